#include "seriedelarbre.h"

namespace brassolie {

namespace {

// Keeps the tree's seeds apart from the family défis' own, drawn from the same class seed.
constexpr std::uint32_t kDefisDeLArbre = 0xA4B3;

} // namespace

SerieDeLArbre::Empreinte SerieDeLArbre::empreinte(const Arbre& arbre) {
    Empreinte e{{}, arbre.couples()};
    for (const Personne& p : arbre.personnes())
        e.ids.push_back(p.id);
    return e;
}

void SerieDeLArbre::choisir(const Arbre& arbre, SorteDeDefiDeLArbre sorte) {
    sorte_ = sorte;
    tirer(arbre);
}

void SerieDeLArbre::suivant(const Arbre& arbre) { tirer(arbre); }

bool SerieDeLArbre::suivre(const Arbre& arbre) {
    if (tireSur_ && *tireSur_ == empreinte(arbre))
        return false;
    tirer(arbre);
    return true;
}

void SerieDeLArbre::tirer(const Arbre& arbre) {
    // The next ranks until one asks something else than the défi shown: « défi suivant » never
    // shows the same défi twice in a row, unless the tree has only that one to ask.
    constexpr int kEssais = 16;
    const std::string dernier = defi_ ? defi_->enonce : std::string();
    std::uint32_t& rang = rangs_[static_cast<std::size_t>(sorte_)];
    std::optional<DefiDeLArbre> defi;
    for (int essai = 0; essai < kEssais && (essai == 0 || (defi && defi->enonce == dernier)); ++essai) {
        std::seed_seq graines{graine_, std::uint32_t(famille_), kDefisDeLArbre, std::uint32_t(sorte_), rang++};
        std::mt19937 hasard(graines);
        defi = tirerDefiDeLArbre(arbre, sorte_, hasard);
    }
    defi_ = std::move(defi);
    tireSur_ = empreinte(arbre);
    verdict_ = {};
    repondu_ = false;
    gagne_ = false;
}

void SerieDeLArbre::repondre(std::size_t choix) {
    if (!defi_ || choix >= defi_->choix.size())
        return;
    Verdict verdict = verdictDeLArbre(*defi_, choix);
    // Every verdict shows the right answer: only the first answer counts.
    if (!repondu_) {
        repondu_ = true;
        ++repondus_;
        gagne_ = verdict.gagne();
        reussis_ += gagne_ ? 1 : 0;
    } else if (!gagne_) {
        verdict.texte += ' ';
        verdict.texte += kPourTEntrainer;
    }
    verdict_ = std::move(verdict);
}

std::string scoreDeLaFenetre(const SerieDeDefis& defis, const SerieDeLArbre& arbre) {
    return texteDuScore(defis.reussis() + arbre.reussis(), defis.repondus() + arbre.repondus());
}

} // namespace brassolie
