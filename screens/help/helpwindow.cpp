#include "helpwindow.h"

#include "aide.h"
#include "controls.h"
#include "fonts.h"

#include <QKeyEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace brassolie {

namespace {

const QColor kGround(0x99, 0xC2, 0xF6);
const QColor kTitleInk(0x00, 0x00, 0x80);

QString escaped(const std::string& s) { return toQString(s).toHtmlEscaped(); }

QString html() {
    QString page;
    for (const Rubrique& r : aide(BRASSOLIE_VERSION)) {
        page += QStringLiteral("<h2 style=\"color:%1\">%2</h2>").arg(kTitleInk.name(), escaped(r.titre));
        page += r.etapes ? QStringLiteral("<ol>") : QStringLiteral("<ul>");
        for (const Entree& e : r.entrees) {
            page += QStringLiteral("<li style=\"margin-bottom:4px\">");
            if (!e.terme.empty())
                page += QStringLiteral("<b>%1</b> : ").arg(escaped(e.terme));
            page += escaped(e.texte) + QStringLiteral("</li>");
        }
        page += r.etapes ? QStringLiteral("</ol>") : QStringLiteral("</ul>");
    }
    return page;
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), text_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("FrmAide"));
    setWindowTitle(QStringLiteral("Aide"));
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, kGround);
    ground.setColor(QPalette::Base, kGround);
    ground.setColor(QPalette::Text, Qt::black);
    setPalette(ground);
    setAutoFillBackground(true);

    text_->setObjectName(QStringLiteral("TxtAide"));
    text_->setFrameShape(QFrame::NoFrame);
    text_->setFont(uiFont(FontStyle{.points = 12, .bold = false}));
    text_->setOpenLinks(false);
    text_->setHtml(html());
    text_->setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 4, 8);
    layout->addWidget(text_);
    resize(560, 620);
}

QString HelpWindow::plainText() const { return text_->toPlainText(); }

// Escape closes the help, as it closes the recap panel on a family screen.
void HelpWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace brassolie
