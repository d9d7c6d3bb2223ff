/*
 * Shows the help rubrics from aide() as HTML in a frameless text browser, in its own window with a
 * light blue ground. The window deletes itself when closed, and Escape closes it. The constructor
 * sets the palette and font, then fitSpacing builds the page. Zoom::changed calls fitSpacing
 * again, so the margins and the entry spacing follow the zoom.
 */
#include "helpwindow.h"

#include "aide.h"
#include "controls.h"
#include "fonts.h"
#include "zoom.h"
#include "zoomedgeometry.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace brassolie {

namespace {

const QColor kGround(0x99, 0xC2, 0xF6);
const QColor kTitleInk(0x00, 0x00, 0x80);

QString escaped(const std::string& s) { return toQString(s).toHtmlEscaped(); }

// Writes one heading per rubric, then an ordered list when its entries are steps, else a bulleted
// list. Each item is spaced 4 px at the zoom, and the bold term with its colon is written only
// when the term is non-empty. All text is HTML-escaped.
QString html(const Zoom& zoom) {
    QString page;
    for (const Rubrique& r : aide(BRASSOLIE_VERSION)) {
        page += QStringLiteral("<h2 style=\"color:%1\">%2</h2>").arg(kTitleInk.name(), escaped(r.titre));
        page += r.etapes ? QStringLiteral("<ol>") : QStringLiteral("<ul>");
        for (const Entree& e : r.entrees) {
            page += QStringLiteral("<li style=\"margin-bottom:%1px\">").arg(zoom.map(4));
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
    zoomed::setFont(text_, uiFont(FontStyle{.points = 12, .bold = false}));
    text_->setOpenLinks(false);
    text_->setAccessibleName(windowTitle());
    layout_ = new QVBoxLayout(this);
    layout_->addWidget(text_);
    fitSpacing();
    // At the program's zoom like every window: the text's font here, its spacing below, and
    // the window's size.
    zoomed::follow(this);
    zoomed::fitWindow(this, kSize);
    connect(&Zoom::program(), &Zoom::changed, this, &HelpWindow::fitSpacing);
}

// The margins and the space between entries, in layout pixels at the zoom.
void HelpWindow::fitSpacing() {
    const Zoom& zoom = Zoom::program();
    layout_->setContentsMargins(zoom.map(12), zoom.map(8), zoom.map(4), zoom.map(8));
    // Replacing the HTML can move the scroll bar, so its value is saved and put back. This keeps
    // the reader's place across a zoom change.
    const int scrolled = text_->verticalScrollBar()->value();
    text_->setHtml(html(zoom));
    text_->verticalScrollBar()->setValue(scrolled);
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
