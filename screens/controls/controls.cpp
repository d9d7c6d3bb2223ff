#include "controls.h"

#include "fonts.h"
#include "pictures.h"
#include "zoom.h"
#include "zoomedgeometry.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <QToolTip>

namespace brassolie {

QColor toQColor(Couleur c) { return QColor::fromRgb(QRgb(c)); }

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

void ClickTracker::press(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton;
    e->accept();
}

bool ClickTracker::release(QWidget* self, QMouseEvent* e) {
    e->accept();
    const bool click = pressed_ && e->button() == Qt::LeftButton && self->rect().contains(e->position().toPoint());
    pressed_ = false;
    return click;
}

namespace {

// Space and Enter act as a click on a control that takes the focus; a held key acts once.
bool clicksOnKey(const QWidget* w, const QKeyEvent* e) {
    const int key = e->key();
    return (w->focusPolicy() & Qt::TabFocus) && !e->isAutoRepeat() &&
           (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter);
}

void placeAndName(QWidget* w, const ControlRecord& record) {
    w->setObjectName(toQString(record.name));
    zoomed::setGeometry(w, QRect(record.x, record.y, record.w, record.h));
    w->setMouseTracking(true);
    if (record.pointer == Pointer::NoDrop)
        w->setCursor(Qt::ForbiddenCursor);
}

// A frame `width` pixels thick just inside the rectangle; one pixel wide at 100 %.
void paintFrame(QPainter& p, const QRect& r, int width, const QColor& colour) {
    p.fillRect(r.x(), r.y(), r.width(), width, colour);
    p.fillRect(r.x(), r.bottom() - width + 1, r.width(), width, colour);
    p.fillRect(r.x(), r.y(), width, r.height(), colour);
    p.fillRect(r.right() - width + 1, r.y(), width, r.height(), colour);
}

} // namespace

// ---------------------------------------------------------------------------------------------
TextLabel::TextLabel(const ControlRecord& record, QWidget* parent)
    : QLabel(toQString(record.caption), parent), back_(toQColor(record.back)), fore_(toQColor(record.fore)),
      border_(record.border),
      align_((record.align == Align::Left ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignTop) {
    placeAndName(this, record);
    zoomed::setFont(this, uiFont(record.font));
    setAlignment(align_);
    setWordWrap(record.wordWrap);
    if (!record.tooltip.empty())
        setToolTip(toQString(record.tooltip));
}

namespace {

// Lays the caption out from the top, line under line at the font's whole-pixel line spacing,
// which keeps two lines inside labels drawn 24 px high.
QSize layoutCaption(QTextLayout& layout, int width, bool wordWrap, Qt::Alignment align) {
    QTextOption option(align & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    const int lineSpacing = QFontMetrics(layout.font()).lineSpacing();
    qreal widest = 0;
    int y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        widest = qMax(widest, line.naturalTextWidth());
        y += lineSpacing;
    }
    layout.endLayout();
    return {int(std::ceil(widest)), y};
}

} // namespace

QSize TextLabel::captionSize(const QFont& font, int width, bool wordWrap, const QString& text) {
    QTextLayout layout(text, font);
    return layoutCaption(layout, width, wordWrap, Qt::AlignHCenter);
}

// A label that takes the keyboard focus gets, when polished, the text editor's machinery a
// selectable label needs: a whole text document per label, the most of a screen's opening
// time. This one draws and clicks by itself and is never selected: it goes without.
bool TextLabel::event(QEvent* e) {
    if (e->type() == QEvent::Polish)
        return QFrame::event(e);
    return QLabel::event(e);
}

// The same machinery again, which a label builds when it gets the focus: the first label a
// screen focuses would pay for it at every opening.
void TextLabel::focusInEvent(QFocusEvent* e) { QFrame::focusInEvent(e); }
void TextLabel::focusOutEvent(QFocusEvent* e) { QFrame::focusOutEvent(e); }

void TextLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), back_);
    QRect inner = rect();
    if (border_) {
        const int line = zoomed::lineWidth();
        paintFrame(p, rect(), line, Qt::black);
        inner.adjust(line, line, -line, -line);
    }
    if (text().isEmpty())
        return;
    QTextLayout layout(text(), font());
    layoutCaption(layout, inner.width(), wordWrap(), align_);
    p.setPen(fore_);
    p.setClipRect(inner);
    layout.draw(&p, inner.topLeft());
}

void TextLabel::mousePressEvent(QMouseEvent* e) { click_.press(e); }
void TextLabel::mouseReleaseEvent(QMouseEvent* e) {
    if (click_.release(this, e))
        emit clicked();
}
void TextLabel::mouseMoveEvent(QMouseEvent* e) { e->accept(); }
void TextLabel::keyPressEvent(QKeyEvent* e) {
    if (!clicksOnKey(this, e))
        return QLabel::keyPressEvent(e);
    e->accept();
    emit clicked();
}

// ---------------------------------------------------------------------------------------------
ClickZone::ClickZone(const ControlRecord& record, QWidget* parent) : QWidget(parent) {
    placeAndName(this, record);
    setToolTip(toQString(record.tooltip));
    setAccessibleName(toolTip());
    setFocusPolicy(Qt::TabFocus);
    setEnabled(record.enabled);
    applyEnabledLook();
}

void ClickZone::applyEnabledLook() {
    if (isEnabled())
        setCursor(Qt::ForbiddenCursor);
    else
        setCursor(Qt::ArrowCursor);
}

bool ClickZone::event(QEvent* e) {
    // A disabled zone is not there for the pupil: no tooltip.
    if (e->type() == QEvent::ToolTip && !isEnabled()) {
        QToolTip::hideText();
        e->ignore();
        return true;
    }
    return QWidget::event(e);
}

void ClickZone::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange)
        applyEnabledLook();
    QWidget::changeEvent(e);
}

void ClickZone::mousePressEvent(QMouseEvent* e) { click_.press(e); }
void ClickZone::mouseReleaseEvent(QMouseEvent* e) {
    if (click_.release(this, e))
        emit clicked();
}
void ClickZone::mouseMoveEvent(QMouseEvent* e) { e->accept(); }
void ClickZone::keyPressEvent(QKeyEvent* e) {
    if (!clicksOnKey(this, e))
        return QWidget::keyPressEvent(e);
    e->accept();
    emit clicked();
}

// ---------------------------------------------------------------------------------------------
PictureBox::PictureBox(std::string_view picture, QWidget* parent) : QWidget(parent), picture_(picture) {}

void PictureBox::setPicture(std::string_view picture) {
    if (picture == picture_)
        return;
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, Pictures::pixmap(picture_, size(), devicePixelRatioF()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) { e->accept(); }

// ---------------------------------------------------------------------------------------------
ColourButton::ColourButton(const ControlRecord& record, QWidget* parent)
    : QAbstractButton(parent), base_(toQColor(record.back)),
      hover_(record.hover == kNoColour ? base_ : toQColor(record.hover)), colour_(base_), picture_(record.picture) {
    placeAndName(this, record);
    // paintEvent() covers the whole button in an opaque colour: a press or a hover repaints the
    // button alone, not the window's background beneath it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setText(toQString(record.caption));
    zoomed::setFont(this, uiFont(record.font));
    setFocusPolicy(Qt::StrongFocus);
    if (!record.tooltip.empty()) {
        setToolTip(toQString(record.tooltip));
        setAccessibleName(toolTip());
    } else if (!record.caption.empty()) {
        setAccessibleName(text());
    }
}

void ColourButton::setColour(const QColor& c) {
    if (c == colour_)
        return;
    colour_ = c;
    update();
}

void ColourButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, colour_);
    // A thin raised bevel, sunk while pressed: the classic look of a graphical button.
    const bool down = isDown();
    const QColor light = down ? QColor(64, 64, 64) : QColor(255, 255, 255);
    const QColor dark = down ? QColor(255, 255, 255) : QColor(64, 64, 64);
    const int line = zoomed::lineWidth();
    const int w = r.width(), h = r.height();
    paintFrame(p, r, line, Qt::black);
    p.fillRect(line, line, w - 3 * line, line, light);
    p.fillRect(line, line, line, h - 3 * line, light);
    p.fillRect(line, h - 2 * line, w - 2 * line, line, dark);
    p.fillRect(w - 2 * line, line, line, h - 2 * line, dark);

    const int shift = down ? line : 0;
    if (!picture_.empty()) {
        const QSize icon = Zoom::program().map(QSize(32, 32));
        const QPixmap pm = Pictures::pixmap(picture_, icon, devicePixelRatioF());
        p.drawPixmap((r.width() - icon.width()) / 2 + shift, (r.height() - icon.height()) / 2 + shift, pm);
    }
    if (!text().isEmpty()) {
        p.setPen(palette().color(QPalette::ButtonText));
        p.setFont(font());
        p.drawText(r.translated(shift, shift), Qt::AlignCenter, text());
    }
    // The keyboard's focus is shown by the window's focus ring, around the button.
}

// Space clicks the focused button (the base class does that); so does Enter.
void ColourButton::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

void ColourButton::mouseMoveEvent(QMouseEvent* e) {
    highlight();
    QAbstractButton::mouseMoveEvent(e);
    e->accept();
}

// ---------------------------------------------------------------------------------------------
FramePanel::FramePanel(const ControlRecord& record, QWidget* parent)
    : QWidget(parent), back_(toQColor(record.back)), fore_(toQColor(record.fore)) {
    placeAndName(this, record);
    zoomed::setFont(this, uiFont(record.font));
    setAccessibleName(toQString(record.caption));
    setWindowTitle(accessibleName());
}

void FramePanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), back_);
    const QFontMetrics fm(font());
    const int lineY = fm.height() / 2;
    // Etched frame line, interrupted where the caption sits.
    const int line = zoomed::lineWidth();
    const QRect frame = rect().adjusted(0, lineY, -line, -line);
    paintFrame(p, frame, line, QColor(128, 128, 128));
    paintFrame(p, frame.translated(line, line), line, Qt::white);
    const QString caption = accessibleName();
    const int captionWidth = fm.horizontalAdvance(caption);
    const Zoom& zoom = Zoom::program();
    const QRect captionRect(zoom.map(8), 0, captionWidth + zoom.map(4), fm.height());
    p.fillRect(captionRect, back_);
    p.setPen(fore_);
    p.setFont(font());
    p.drawText(captionRect, Qt::AlignCenter, caption);
}

void FramePanel::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    emit surfaceMoved();
}

// ---------------------------------------------------------------------------------------------
RectOutline::RectOutline(QWidget* parent) : QWidget(parent) {
    // Drawn only: the panel's surface under it still takes the mouse.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RectOutline::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintFrame(p, rect(), zoomed::lineWidth(), Qt::black);
}

// ---------------------------------------------------------------------------------------------
QWidget* buildControl(const ControlRecord& record, QWidget* container) {
    QWidget* w = nullptr;
    switch (record.kind) {
    case ControlKind::Label:
        w = new TextLabel(record, container);
        break;
    case ControlKind::ClickZone:
        w = new ClickZone(record, container);
        break;
    case ControlKind::Picture: {
        auto* box = new PictureBox(record.picture, container);
        placeAndName(box, record);
        w = box;
        break;
    }
    case ControlKind::Button:
        w = new ColourButton(record, container);
        break;
    case ControlKind::Panel:
        w = new FramePanel(record, container);
        break;
    case ControlKind::Outline:
        w = new RectOutline(container);
        placeAndName(w, record);
        break;
    }
    if (!record.description.empty())
        w->setAccessibleDescription(toQString(record.description));
    w->setEnabled(record.enabled);
    w->setVisible(record.visible);
    return w;
}

} // namespace brassolie
