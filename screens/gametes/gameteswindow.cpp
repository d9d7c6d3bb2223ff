#include "gameteswindow.h"

#include "gametesaccessibility.h"
#include "gametespages.h"
#include "gametesview.h"
#include "gridview.h"
#include "screenground.h"
#include "sheetprinting.h"
#include "zoomedgeometry.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>

namespace brassolie {

GametesWindow::GametesWindow(const Famille& famille, QWidget* parent)
    : QWidget(parent, Qt::Window), famille_(famille) {
    build();
}

GametesWindow::GametesWindow(const Arbre& arbre, std::size_t couple, QWidget* parent)
    : QWidget(parent, Qt::Window), couple_(std::make_unique<const FamilleDuCouple>(arbre, couple)),
      famille_(couple_->famille()) {
    build();
}

void GametesWindow::build() {
    installGametesAccessibility();
    setObjectName(estUneFamille(famille_.numero) ? QStringLiteral("FrmGametes%1").arg(famille_.numero)
                                                 : QStringLiteral("FrmGametesArbre"));
    setWindowTitle(QStringLiteral("Gamètes et échiquier — ") + QString::fromStdString(nomDuCouple(famille_)));
    useScreenGround(*this);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("OngGametes"));
    gametes_ = new GametesView(tabs_);
    grid_ = new GridView(famille_, tabs_);
    // Each page scrolls rather than growing the window past its screen at a large zoom.
    for (auto [page, title] : {std::pair<QWidget*, const char*>{gametes_, "Les gamètes"}, {grid_, "L'échiquier"}}) {
        auto* scroll = new QScrollArea(tabs_);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        // Tab goes from the page's controls to the tabs, not to the page itself.
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setWidget(page);
        // The pages show the window's ground, not the style's pane colour.
        page->setAutoFillBackground(true);
        tabs_->addTab(scroll, QString::fromUtf8(title));
    }
    auto* whole = new QVBoxLayout(this);
    whole->addWidget(tabs_);
    setEnfant(enfant_);
    // The program's zoom, as on every window: texts, and with them the cells and the grid.
    zoomed::follow(this);
}

void GametesWindow::setEnfant(const Enfant& enfant) {
    enfant_ = enfant;
    gametes_->setEnfant(enfant);
    grid_->setEnfant(enfant);
}

void GametesWindow::print() {
    // The page is drawn from copies: the child may change while the dialog is open. A couple of
    // the tree is this window's own; the dialog is its child and ends with it.
    const Famille& famille = famille_;
    if (shownTab() == Tab::Gametes) {
        SheetPrinting::print(this, printName("gametes"),
                             [&famille, enfant = enfant_](QPagedPaintDevice& device, const QRectF& paper) {
                                 QPainter painter;
                                 if (painter.begin(&device))
                                     GametesPages::paintGametes(painter, paper, famille, enfant);
                             });
    } else {
        SheetPrinting::print(this, printName("echiquier"),
                             [&famille, echiquier = grid_->model().echiquier(), place = grid_->model().thisChild()](
                                 QPagedPaintDevice& device, const QRectF& paper) {
                                 QPainter painter;
                                 if (painter.begin(&device))
                                     GametesPages::paintGrid(painter, paper, famille, echiquier, place);
                             });
    }
}

// « gametes-famille-1 », « echiquier-II-2-et-II-5 »: the name the print dialog offers.
QString GametesWindow::printName(const char* what) const {
    const QString who = estUneFamille(famille_.numero) ? QStringLiteral("famille-%1").arg(famille_.numero)
                                                       : QString::fromStdString(nomDuCouple(famille_));
    return QString::fromUtf8(what) + QLatin1Char('-') + QString(who).replace(QLatin1Char(' '), QLatin1Char('-'));
}

void GametesWindow::showTab(Tab tab) { tabs_->setCurrentIndex(tab == Tab::Gametes ? 0 : 1); }

GametesWindow::Tab GametesWindow::shownTab() const { return tabs_->currentIndex() == 0 ? Tab::Gametes : Tab::Grid; }

void GametesWindow::showGrid(Caractere premier, std::optional<Caractere> second) {
    showTab(Tab::Grid);
    grid_->choose(premier, second);
    activateWindow();
    grid_->table()->setFocus(Qt::OtherFocusReason);
}

GametesPage GametesWindow::page() const { return {shownTab(), grid_->premier(), grid_->second()}; }

void GametesWindow::showPage(const GametesPage& page) {
    grid_->choose(page.premier, page.second);
    showTab(page.tab);
}

void GametesWindow::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Print)) {
        print();
        return;
    }
    // Escape closes it, as it closes the help.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace brassolie
