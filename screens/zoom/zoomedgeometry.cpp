#include "zoomedgeometry.h"

#include "zoom.h"

#include <QEvent>
#include <QHash>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace brassolie::zoomed {

namespace {

// What a control or a window was given at 100 %. Kept beside it rather than as dynamic
// properties: a family screen gives its controls some 480 rectangles and font sizes at each
// opening, and every QObject::setProperty looks the name up among the class's properties and
// sends an event, a tenth of the opening's work.
struct Logical {
    QPointer<QWidget> widget; // null once the control is gone: its address may be reused
    std::optional<QRect> rect;
    std::optional<int> pixelSize;
    // A top-level window of its own size (fitWindow), kept within its screen less the margin.
    std::optional<QSize> windowSize;
    QSize windowMargin;
    bool fitOnShow = false; // zoomed while the pupil had hidden it
};

class LogicalTable {
public:
    Logical& of(QWidget* w) {
        if (table_.size() >= nextSweep_)
            sweep();
        Logical& entry = table_[w];
        if (entry.widget != w) {
            entry = Logical();
            entry.widget = w;
        }
        return entry;
    }

    Logical* find(const QWidget* w) {
        const auto it = table_.find(w);
        return it != table_.end() && it->widget == w ? &*it : nullptr;
    }

    // Drops the entries of controls that are gone, with the guards they hold: done when a
    // window goes, so that they leave memory with their controls, and once the table has
    // doubled since the last time, for controls that go while their window stays.
    void sweep() {
        table_.removeIf([](const auto& entry) { return entry.value().widget.isNull(); });
        nextSweep_ = std::max<qsizetype>(1024, 2 * table_.size());
    }

private:
    QHash<const QWidget*, Logical> table_;
    qsizetype nextSweep_ = 1024;
};

// Plain data, used on the GUI thread only; no QObject lives in it.
LogicalTable& logicals() {
    static LogicalTable table;
    return table;
}

// The window's size at the zoom: the size given at 100 % zoomed, grown to what its layout
// asks, within the available area of the screen it is on less the margin.
void fitToScreen(QWidget* window, const Zoom& zoom) {
    const Logical* logical = logicals().find(window);
    if (!logical || !logical->windowSize)
        return;
    // Copied: what resizing the window sets off may add to the table and move its entries.
    const QSize margin = logical->windowMargin;
    // The layout's minimum follows the new fonts now, not at its next pass: zooming out, the
    // window would keep the larger minimum of the step before.
    if (QLayout* layout = window->layout())
        layout->activate();
    QSize size = zoom.map(*logical->windowSize).expandedTo(window->sizeHint());
    const QScreen* screen = window->screen();
    if (!screen) {
        window->resize(size);
        return;
    }
    const QRect free = screen->availableGeometry();
    // The title bar and borders, once the window manager has framed the window.
    const QSize frame = window->isVisible() ? window->frameGeometry().size() - window->geometry().size() : QSize();
    size = size.boundedTo(free.size() - margin - frame);
    window->resize(size);
    // Grown where it stands, it is moved back inside the screen, frame included. A window the
    // pupil hid has no frame to count now: it is fitted again when it shows.
    if (window->isVisible()) {
        const QSize framed = window->frameGeometry().size();
        QPoint at = window->pos();
        at.setX(std::max(free.left(), std::min(at.x(), free.right() + 1 - framed.width())));
        at.setY(std::max(free.top(), std::min(at.y(), free.bottom() + 1 - framed.height())));
        window->move(at);
    } else if (window->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
        logicals().of(window).fitOnShow = true;
    }
}

void applyTo(QWidget* w, const Zoom& zoom) {
    const Logical* logical = logicals().find(w);
    if (!logical)
        return;
    // Copied: what moving the control sets off may add to the table and move its entries.
    const std::optional<QRect> rect = logical->rect;
    const std::optional<int> pixelSize = logical->pixelSize;
    if (rect)
        w->setGeometry(zoom.map(*rect));
    if (pixelSize) {
        QFont font = w->font();
        font.setPixelSize(std::max(1, zoom.map(*pixelSize)));
        w->setFont(font);
    }
}

// Fits a window zoomed while it was hidden once it shows again, its frame known; when the
// window goes, its controls' entries go from the table.
class FitOnShow : public QObject {
public:
    using QObject::QObject;
    // Made after the window's controls, it is destroyed after them.
    ~FitOnShow() override { logicals().sweep(); }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Show)
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (Logical* logical = logicals().find(window); logical && logical->fitOnShow) {
            logical->fitOnShow = false;
            fitToScreen(window, Zoom::program());
        }
        return false;
    }
};

} // namespace

void setGeometry(QWidget* w, const QRect& logical) {
    logicals().of(w).rect = logical;
    w->setGeometry(Zoom::program().map(logical));
}

QRect geometry(const QWidget* w) {
    const Logical* logical = logicals().find(w);
    return logical && logical->rect ? *logical->rect : w->geometry();
}

void move(QWidget* w, QPoint logical) { setGeometry(w, QRect(logical, geometry(w).size())); }

void resize(QWidget* w, QSize logical) { setGeometry(w, QRect(geometry(w).topLeft(), logical)); }

void setFont(QWidget* w, const QFont& logical) {
    logicals().of(w).pixelSize = logical.pixelSize();
    QFont font = logical;
    font.setPixelSize(std::max(1, Zoom::program().map(logical.pixelSize())));
    w->setFont(font);
}

int lineWidth() { return std::max(1, Zoom::program().map(1)); }

void fitWindow(QWidget* window, QSize logical, QSize margin) {
    Logical& entry = logicals().of(window);
    entry.windowSize = logical;
    entry.windowMargin = margin;
    fitToScreen(window, Zoom::program());
}

void apply(QWidget* window) {
    const Zoom& zoom = Zoom::program();
    // The window's own font, if it has one, spreads to the controls that have none.
    applyTo(window, zoom);
    for (QWidget* w : window->findChildren<QWidget*>())
        applyTo(w, zoom);
    fitToScreen(window, zoom);
    window->update();
}

void follow(QWidget* window) {
    QObject::connect(&Zoom::program(), &Zoom::changed, window, [window] { apply(window); });
    window->installEventFilter(new FitOnShow(window));
}

} // namespace brassolie::zoomed
