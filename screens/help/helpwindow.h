// « Aide »: how to play, the words of heredity, the keys and about the program, in French,
// built into the program.
#pragma once

#include <QWidget>

class QTextBrowser;
class QVBoxLayout;

namespace brassolie {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kSize{560, 620}; // at 100 %

    explicit HelpWindow(QWidget* parent = nullptr);
    // The help as the pupil reads it, without layout.
    QString plainText() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void fitSpacing();

    QTextBrowser* text_;
    QVBoxLayout* layout_;
};

} // namespace brassolie
