/*
 * Lists the event's own key first, then the platform's keys for the pressed key, dropping zeros
 * and repeats.
 */
#include "layoutkeys.h"

#include "windowsystem.h"

#include <QKeyEvent>

namespace brassolie {

QList<int> layoutKeys(const QKeyEvent& event) {
    QList<int> keys{event.key()};
    for (int key : keysOnPressedKey(event))
        if (key && !keys.contains(key))
            keys << key;
    return keys;
}

} // namespace brassolie
