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
        auto& all = entries();
        // The application's destructor runs each post routine once and forgets it: register
        // again with every fill after a release.
        if (all.isEmpty())
            qAddPostRoutine(&release);
        all.insert(key, value);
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
    static void release() { entries().clear(); }
};

} // namespace brassolie
