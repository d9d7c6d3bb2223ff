// Helpers for driving the screens as a pupil would: by window coordinates, so that whatever
// lies on top at that point receives the click.
#pragma once

#include "screenregistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWidget>

namespace brassolie::test {

inline void click(QWidget* window, QPoint at) {
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
}

// Clicks the middle of a named control, in window coordinates.
inline void clickControl(QWidget* window, const char* name) {
    auto* w = window->findChild<QWidget*>(QString::fromLatin1(name));
    QVERIFY2(w, name);
    click(window, w->mapTo(window, w->rect().center()));
}

inline void moveTo(QWidget* window, QPoint at) { QTest::mouseMove(window->windowHandle(), at); }

// Lets the screens closed by the last click be destroyed.
inline void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// What a click at this window point reaches: the topmost visible control there.
inline QWidget* topmostAt(QWidget* window, QPoint at) { return window->childAt(at); }

} // namespace brassolie::test
