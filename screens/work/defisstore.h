// One couple's défis, kept with the couple rather than by a window: the défis judge every child
// made on the family screen, their window open or shut; after « fabriquer un autre enfant » the
// pupil finds the same défi and score; leaving the couple forgets them.
#pragma once

#include "defis.h"
#include "seriedelarbre.h"

#include <QObject>

#include <cstdint>
#include <optional>

namespace brassolie {

class DefisStore : public QObject {
    Q_OBJECT
public:
    // `enfant` is the couple's child being made, which outlives the store.
    DefisStore(const Famille& famille, std::uint32_t graine, const Enfant& enfant)
        : famille_(famille), graine_(graine), enfant_(enfant), arbre_(graine, famille.numero) {}

    const Famille& famille() const { return famille_; }
    // The class's seed, shown in the window so that a teacher can give it to everyone.
    std::uint32_t graine() const { return graine_; }
    // The défis since the window first opened; the first call draws the first défi, marked
    // against the child as it stands.
    SerieDeDefis& serie() {
        if (!serie_)
            serie_.emplace(famille_, graine_, enfant_);
        return *serie_;
    }
    // The défis drawn from the family tree, in the same score; and whether the window shows them.
    SerieDeLArbre& arbre() { return arbre_; }
    bool arbreChoisi() const { return arbreChoisi_; }
    void choisirLArbre(bool choisi) { arbreChoisi_ = choisi; }
    // The couple's child changed (an allele given, or a new child begun).
    void suivre() {
        if (!serie_)
            return;
        serie_->suivre(enfant_);
        emit changed();
    }
    // What a saved work keeps of the défis: none until their window first opened.
    std::optional<EtatDeLaSerie> etat() const {
        return serie_ ? std::optional<EtatDeLaSerie>(serie_->etat()) : std::nullopt;
    }
    // What a saved work keeps of the défis on the tree, against the tree as it now is.
    EtatDeLaSerieDeLArbre etatDeLArbre(const Arbre& arbre) const { return arbre_.etat(arbre); }
    // An opened work's défis on the tree, on the tree it was saved with (none: as a new couple's),
    // and whether the window shows them.
    void restaurerLArbre(const std::optional<EtatDeLaSerieDeLArbre>& etat, const Arbre& arbre, bool choisi) {
        arbre_ = etat ? SerieDeLArbre(famille_.numero, *etat, arbre) : SerieDeLArbre(graine_, famille_.numero);
        arbreChoisi_ = choisi;
        emit changed();
    }
    // An opened work's défis, marked against the couple's child as it now stands.
    void restaurer(const std::optional<EtatDeLaSerie>& etat) {
        if (etat)
            serie_.emplace(famille_, *etat, enfant_);
        else
            serie_.reset();
        emit changed();
    }
    // The couple is left: the défis and the score go.
    void forget() {
        serie_.reset();
        arbre_ = SerieDeLArbre(graine_, famille_.numero);
        arbreChoisi_ = false;
        emit changed();
    }

signals:
    // The défi, its marks, its verdict or the score may read differently.
    void changed();

private:
    const Famille& famille_;
    std::uint32_t graine_;
    const Enfant& enfant_;
    std::optional<SerieDeDefis> serie_;
    SerieDeLArbre arbre_;
    bool arbreChoisi_ = false;
};

} // namespace brassolie
