// Small helpers shared by the reliability tests.
#pragma once

#include <QtGlobal>
#include <QString>

namespace brassolie::test {

// A positive whole number from the environment, or the fallback.
inline int envInt(const char* name, int fallback) {
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

// The offscreen platform cannot raise a window and says so every time a screen is shown; that
// says nothing about the program and would drown the test's own output. Call it once QtTest has
// started logging (in initTestCase), so that every other message still reaches the log.
namespace detail {
inline QtMessageHandler previousHandler = nullptr;
inline void dropRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text == QLatin1String("This plugin does not support raise()"))
        return;
    previousHandler(type, context, text);
}
} // namespace detail
inline void quietPlatform() {
    if (!detail::previousHandler)
        detail::previousHandler = qInstallMessageHandler(detail::dropRaiseWarnings);
}

} // namespace brassolie::test
