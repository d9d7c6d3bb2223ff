// Windows. The key pressed, from its virtual key: the key's place, whatever the layout. On a
// French AZERTY keyboard Ctrl with the « à 0 » key arrives as « à », but its virtual key is '0'.
#include "windowsystem.h"

#include <QKeyEvent>
#include <QtGlobal>

namespace brassolie {

namespace {

// winuser.h's values, named here so that the rest of the program needs no Windows header.
constexpr quint32 kVkNumpad0 = 0x60, kVkNumpad9 = 0x69;
constexpr quint32 kVkAdd = 0x6B, kVkSubtract = 0x6D;
constexpr quint32 kVkOemPlus = 0xBB, kVkOemMinus = 0xBD; // the « = + » and « - _ » keys (US)

int qtKeyOfVirtualKey(quint32 vk) {
    if (vk >= '0' && vk <= '9')
        return Qt::Key_0 + int(vk - '0');
    if (vk >= kVkNumpad0 && vk <= kVkNumpad9)
        return Qt::Key_0 + int(vk - kVkNumpad0);
    switch (vk) {
    case kVkAdd:
        return Qt::Key_Plus;
    case kVkSubtract:
    case kVkOemMinus:
        return Qt::Key_Minus;
    case kVkOemPlus:
        return Qt::Key_Equal;
    default:
        return 0;
    }
}

} // namespace

QList<int> keysOnPressedKey(const QKeyEvent& event) {
    if (!event.nativeVirtualKey())
        return {};
    return {qtKeyOfVirtualKey(event.nativeVirtualKey())};
}

void prepareWindowSystem() {
    // FreeType draws the letters, as on Linux: Windows' own engines round each letter's advance
    // to whole pixels and make the narrow captions wider, so that some wrap. A platform the
    // user names (QT_QPA_PLATFORM) is left as it is.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
}

} // namespace brassolie
