// The kinds of control the screens are made of. Each paints itself exactly (no style shading)
// and takes the mouse moves over it, so that only the bare background restores hover colours.
#pragma once

#include "controlrecord.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

#include <string>

namespace brassolie {

QColor toQColor(Couleur c);
QString toQString(std::string_view text);

// Emits clicked() when a press and its release both fall on the control, as a pupil's click.
class ClickTracker {
public:
    void press(QMouseEvent* e);
    bool release(QWidget* self, QMouseEvent* e);
private:
    bool pressed_ = false;
};

class TextLabel : public QLabel {
    Q_OBJECT
public:
    explicit TextLabel(const ControlRecord& record, QWidget* parent);
    // The room a caption takes when laid out as a label of this width draws it: whole lines
    // at the font's integer line spacing, wrapped at word boundaries when asked.
    static QSize captionSize(const QFont& font, int width, bool wordWrap, const QString& text);
signals:
    void clicked();
protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
private:
    QColor back_, fore_;
    bool border_;
    Qt::Alignment align_;
    ClickTracker click_;
};

// A transparent zone over the parents' portrait: no tooltip and the arrow while disabled.
// Space and Enter click it, as they click a label that acts on a click.
class ClickZone : public QWidget {
    Q_OBJECT
public:
    explicit ClickZone(const ControlRecord& record, QWidget* parent);
signals:
    void clicked();
protected:
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
private:
    void applyEnabledLook();
    ClickTracker click_;
};

class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(std::string_view picture, QWidget* parent);
    std::string_view picture() const { return picture_; }
    // Shows another picture at this box's own place and size.
    void setPicture(std::string_view picture);
protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
private:
    std::string_view picture_;
};

// A push button showing its icon (or caption) centred on an exact back colour.
class ColourButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ColourButton(const ControlRecord& record, QWidget* parent);
    QColor colour() const { return colour_; }
    void setColour(const QColor& c);
    void highlight() { setColour(hover_); }
    void restore() { setColour(base_); }
    QSize sizeHint() const override { return size(); }
protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
private:
    QColor base_, hover_, colour_;
    std::string_view picture_;
};

// A framed panel with its caption set into the top frame line.
class FramePanel : public QWidget {
    Q_OBJECT
public:
    explicit FramePanel(const ControlRecord& record, QWidget* parent);
signals:
    void surfaceMoved();
protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
private:
    QColor back_, fore_;
};

class RectOutline : public QWidget {
    Q_OBJECT
public:
    explicit RectOutline(QWidget* parent);
protected:
    void paintEvent(QPaintEvent*) override;
};

// Creates the widget a record describes, with its name, place, state, texts and pointer.
QWidget* buildControl(const ControlRecord& record, QWidget* container);

} // namespace brassolie
