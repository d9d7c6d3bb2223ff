/*
 * Catches Ctrl+S, Ctrl+Shift+S and Ctrl+O, read through layoutKeys, and queues the matching
 * WorkFile call so it runs after the key event is handled; any other key passes on.
 */
#include "workkeys.h"

#include "layoutkeys.h"
#include "workfile.h"

#include <QKeyEvent>
#include <QMetaObject>

namespace brassolie {

WorkKeys::WorkKeys(WorkFile& file, QObject* parent) : QObject(parent), file_(file) {}

bool WorkKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    if (!(modifiers & Qt::ControlModifier) || (modifiers & (Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const QList<int> keys = layoutKeys(*key);
    void (*action)(WorkFile&) = nullptr;
    // Shift with S picks saveAs, and Ctrl+Shift+O is not taken, so it goes on to the widgets.
    if (keys.contains(Qt::Key_S))
        action = (modifiers & Qt::ShiftModifier) ? [](WorkFile& f) { f.saveAs(); } : [](WorkFile& f) { f.save(); };
    else if (keys.contains(Qt::Key_O) && !(modifiers & Qt::ShiftModifier))
        action = [](WorkFile& f) { f.open(); };
    if (!action)
        return false;
    // A held key asks once; the dialogs and the windows an opened work replaces wait until the
    // key is handled.
    if (!key->isAutoRepeat())
        QMetaObject::invokeMethod(&file_, [action, file = &file_] { action(*file); }, Qt::QueuedConnection);
    // A repeated key is still taken, though it asks nothing, so a held Ctrl+S never reaches the
    // widgets.
    return true;
}

} // namespace brassolie
