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

std::optional<DefiDeLArbre> SerieDeLArbre::defiDuRang(const Arbre& arbre, std::uint32_t rang) const {
    std::seed_seq graines{graine_, std::uint32_t(famille_), kDefisDeLArbre, std::uint32_t(sorte_), rang};
    std::mt19937 hasard(graines);
    return tirerDefiDeLArbre(arbre, sorte_, hasard);
}

void SerieDeLArbre::tirer(const Arbre& arbre) {
    // The next ranks until one asks something else than the défi shown: « défi suivant » never
    // shows the same défi twice in a row, unless the tree has only that one to ask.
    constexpr int kEssais = 16;
    const std::string dernier = defi_ ? defi_->enonce : std::string();
    std::uint32_t& rang = rangs_[static_cast<std::size_t>(sorte_)];
    std::optional<DefiDeLArbre> defi;
    for (int essai = 0; essai < kEssais && (essai == 0 || (defi && defi->enonce == dernier)); ++essai)
        defi = defiDuRang(arbre, rang++);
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

std::optional<std::string_view> refusDeLEtat(const EtatDeLaSerieDeLArbre& etat) {
    const auto sorte = static_cast<std::size_t>(etat.sorte);
    if (sorte >= etat.rangs.size())
        return "la sorte de défi est inconnue";
    long long tires = 0;
    for (int rang : etat.rangs) {
        if (rang < 0 || rang > EtatDeLaSerieDeLArbre::kRangMax)
            return "le nombre de défis tirés est faux";
        tires += rang;
    }
    if (etat.defiTire && etat.rangs[sorte] == 0)
        return "le défi affiché n'a pas été tiré";
    if (etat.reussis < 0 || etat.reussis > etat.repondus || etat.repondus > tires || (etat.gagne && !etat.repondu) ||
        (etat.repondu && !etat.defiTire) || (etat.gagne && etat.reussis == 0) || (etat.repondu && etat.repondus == 0))
        return "le score des défis est faux";
    return std::nullopt;
}

SerieDeLArbre::SerieDeLArbre(int famille, const EtatDeLaSerieDeLArbre& etat, const Arbre& arbre)
    : graine_(etat.graine), famille_(famille), sorte_(etat.sorte), reussis_(etat.reussis), repondus_(etat.repondus) {
    for (std::size_t k = 0; k < rangs_.size(); ++k)
        rangs_[k] = std::uint32_t(etat.rangs[k]);
    if (!etat.defiTire)
        return;
    // The défi shown is its kind's last rank, drawn on this same tree.
    defi_ = defiDuRang(arbre, rangs_[static_cast<std::size_t>(sorte_)] - 1);
    tireSur_ = empreinte(arbre);
    repondu_ = etat.repondu && defi_;
    gagne_ = etat.gagne && repondu_;
}

EtatDeLaSerieDeLArbre SerieDeLArbre::etat(const Arbre& arbre) const {
    EtatDeLaSerieDeLArbre e;
    e.graine = graine_;
    e.sorte = sorte_;
    for (std::size_t k = 0; k < rangs_.size(); ++k)
        e.rangs[k] = int(rangs_[k]);
    e.reussis = reussis_;
    e.repondus = repondus_;
    // A défi drawn on another tree is drawn again at the next look: whether it was answered no
    // longer matters.
    e.defiTire = tireSur_ && *tireSur_ == empreinte(arbre);
    e.repondu = e.defiTire && repondu_;
    e.gagne = e.defiTire && gagne_;
    return e;
}

std::string scoreDeLaFenetre(const SerieDeDefis& defis, const SerieDeLArbre& arbre) {
    return texteDuScore(defis.reussis() + arbre.reussis(), defis.repondus() + arbre.repondus());
}

} // namespace brassolie
