// A cache of rendered pictures that lives exactly as long as the application object: pixmaps
// belong to the window system, so they are let go while the application still runs its
// shut-down, never after it. A later application object in the same process fills it afresh.
#pragma once

#include <QCoreApplication>
#include <QHash>

#include <optional>

namespace brassolie {

template <typename Key, typename Value>
class ApplicationCache {
public:
    static std::optional<Value> find(const Key& key) {
        const auto& all = entries();
        if (auto found = all.constFind(key); found != all.constEnd())
            return *found;
        return std::nullopt;
    }

    static void insert(const Key& key, const Value& value) {
        // The application's destructor runs each post routine once and forgets it: registered
        // once per application object, not again when a zoom change empties the cache.
        if (!releaseRegistered()) {
            qAddPostRoutine(&release);
            releaseRegistered() = true;
        }
        entries().insert(key, value);
    }

    static qsizetype size() { return entries().size(); }
    // The sum of `measure` over the values held.
    template <typename Measure>
    static qint64 total(Measure measure) {
        qint64 sum = 0;
        for (const Value& v : entries())
            sum += measure(v);
        return sum;
    }
    static void clear() { entries().clear(); }

private:
    static QHash<Key, Value>& entries() {
        static QHash<Key, Value> all;
        return all;
    }
    static bool& releaseRegistered() {
        static bool registered = false;
        return registered;
    }
    static void release() {
        entries().clear();
        releaseRegistered() = false;
    }
};

} // namespace brassolie
