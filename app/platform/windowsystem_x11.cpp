// X11: the keys on the pressed key from the X server's keyboard mapping; nothing to prepare.
#include "windowsystem.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace brassolie {

namespace {

constexpr unsigned kGroupShift = 13; // the layout group in an X key event's state
constexpr unsigned kKeypadDigit0 = 0xFFB0, kKeypadDigit9 = 0xFFB9;
constexpr unsigned kKeypadAdd = 0xFFAB, kKeypadSubtract = 0xFFAD, kKeypadEqual = 0xFFBD;

xcb_connection_t* xConnection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The key's symbols without and with Shift in the event's group, from the server's current
// mapping (asked each time: the pupil may switch layouts while the program runs).
QList<unsigned> keysymsOf(xcb_connection_t* x, quint32 keycode, quint32 state) {
    if (keycode < 8 || keycode > 255)
        return {};
    const auto cookie = xcb_get_keyboard_mapping(x, xcb_keycode_t(keycode), 1);
    const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> reply(
        xcb_get_keyboard_mapping_reply(x, cookie, nullptr), &std::free);
    if (!reply)
        return {};
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply.get());
    const int count = xcb_get_keyboard_mapping_keysyms_length(reply.get());
    // The core mapping lists the first group's two levels, then the second group's.
    const int group = (state >> kGroupShift) & 3;
    const int first = group == 1 && count >= 4 ? 2 : 0;
    QList<unsigned> found;
    for (int i = first; i < first + 2 && i < count; ++i)
        found << syms[i];
    return found;
}

// The Qt key of an X keysym, for the symbols a shortcut can name: printable ASCII and the
// keypad's digits and signs; 0 for any other.
int qtKeyOfKeysym(unsigned keysym) {
    if (keysym >= 0x20 && keysym < 0x7F)
        return keysym >= 'a' && keysym <= 'z' ? int(keysym - 'a' + 'A') : int(keysym);
    if (keysym >= kKeypadDigit0 && keysym <= kKeypadDigit9)
        return Qt::Key_0 + int(keysym - kKeypadDigit0);
    switch (keysym) {
    case kKeypadAdd:
        return Qt::Key_Plus;
    case kKeypadSubtract:
        return Qt::Key_Minus;
    case kKeypadEqual:
        return Qt::Key_Equal;
    default:
        return 0;
    }
}

} // namespace

QList<int> keysOnPressedKey(const QKeyEvent& event) {
    xcb_connection_t* x = event.nativeScanCode() ? xConnection() : nullptr;
    if (!x)
        return {};
    QList<int> keys;
    for (unsigned sym : keysymsOf(x, event.nativeScanCode(), event.nativeModifiers()))
        keys << qtKeyOfKeysym(sym);
    return keys;
}

void prepareWindowSystem() {}

} // namespace brassolie
