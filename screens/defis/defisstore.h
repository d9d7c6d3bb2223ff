// One couple's défis, kept by the screen registry rather than by a window: after « fabriquer un
// autre enfant » the pupil finds the same défi and score; leaving the couple forgets them.
#pragma once

#include "companionmemory.h"
#include "defis.h"

#include <cstdint>
#include <optional>

namespace brassolie {

class DefisStore {
public:
    DefisStore(const Famille& famille, std::uint32_t graine) : famille_(famille), graine_(graine) {}

    const Famille& famille() const { return famille_; }
    // The class's seed, shown in the window so that a teacher can give it to everyone.
    std::uint32_t graine() const { return graine_; }
    // The défis since the window first opened; the first call draws the first défi.
    SerieDeDefis& serie() {
        if (!serie_)
            serie_.emplace(famille_, graine_);
        return *serie_;
    }
    // Whether the pupil left the défis window open, and where.
    CompanionMemory& window() { return window_; }
    // The couple is left: the défis, the score and the open window go.
    void forget() {
        serie_.reset();
        window_.forget();
    }

private:
    const Famille& famille_;
    std::uint32_t graine_;
    std::optional<SerieDeDefis> serie_;
    CompanionMemory window_;
};

} // namespace brassolie
