/*
 * Draws défis and judges answers to them. tirerDefi fills a Defi from a seeded generator: a
 * Fabriquer target built from the couple's possible and impossible looks, or a Quelle part ?
 * question whose answer is the cross grid's count of boxes. marquer and the three verdict
 * functions compare a child, a « C'est impossible » or a picked share with the défi, taking their
 * sentences from the raisons functions. SerieDeDefis counts draws per kind and level, seeds each
 * défi from the class seed, family number, kind, level and rank, and sends every answer through
 * juger, which keeps the score. etat saves that state, and the second constructor rebuilds it by
 * redrawing the last rank of each kind and level.
 */
#include "defis.h"

#include "chances.h"
#include "echiquier.h"
#include "raisons.h"
#include "resolution.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace brassolie {

namespace {

constexpr std::size_t index(Caractere c) { return static_cast<std::size_t>(c); }

// n must be at least 1: the distribution draws from 0 to n-1 inclusive.
int auHasard(std::size_t n, std::mt19937& hasard) {
    return std::uniform_int_distribution<int>(0, int(n) - 1)(hasard);
}
template <typename T>
T unParmi(const std::vector<T>& v, std::mt19937& hasard) {
    return v[std::size_t(auHasard(v.size(), hasard))];
}

// The looks of each character a child of this couple can and cannot show, worked out once.
struct LooksDuCouple {
    // tous holds every look of each character; possibles and impossibles split those looks by
    // whether chanceDuPhenotype is zero for this couple. possible is indexed by PhenotypeId.
    std::array<std::vector<PhenotypeId>, kNbCaracteres> tous, possibles, impossibles;
    std::array<bool, kNbPhenotypes> possible{};
    std::vector<Caractere> avecUnImpossible; // never the sex: every couple has girls and boys
};

LooksDuCouple compterLesLooks(const Famille& famille) {
    LooksDuCouple l;
    for (std::size_t i = 0; i < kNbPhenotypes; ++i) {
        const auto id = static_cast<PhenotypeId>(i);
        const Caractere c = phenotype(id).caractere;
        l.tous[index(c)].push_back(id);
        l.possible[i] = !chanceDuPhenotype(famille, c, id).nulle();
        (l.possible[i] ? l.possibles : l.impossibles)[index(c)].push_back(id);
    }
    for (Caractere c : kCaracteres)
        if (!l.impossibles[index(c)].empty())
            l.avecUnImpossible.push_back(c);
    return l;
}

// The two families' looks are counted once; a couple of the tree's, each time.
LooksDuCouple looksDuCouple(const Famille& famille) {
    // Built on the first call only, one entry per family in kFamilles, at the slot rangDeLaFamille
    // gives.
    static const auto kLooks = [] {
        std::array<LooksDuCouple, kFamilles.size()> looks;
        for (int n : kFamilles)
            looks[rangDeLaFamille(n)] = compterLesLooks(familleNumero(n));
        return looks;
    }();
    // A couple whose numero is not one of the families is recounted on every call.
    return estUneFamille(famille.numero) ? kLooks[rangDeLaFamille(famille)] : compterLesLooks(famille);
}

bool estLeSexe(PhenotypeId id) { return phenotype(id).caractere == Caractere::Sexe; }
const Tournures& mots(PhenotypeId id) { return phenotype(id).tournures; }

// « a, b et c »
template <typename Mots>
std::string enumerer(const Mots& mots, std::string_view entre, std::string_view dernier) {
    std::string texte;
    for (std::size_t i = 0; i < mots.size(); ++i) {
        if (i > 0)
            texte += i + 1 == mots.size() ? dernier : entre;
        texte += mots[i];
    }
    return texte;
}

// `n` of these characters drawn without repeat, `impose` among them when given.
std::vector<Caractere> sansRepeter(std::vector<Caractere> restants, std::size_t n, std::optional<Caractere> impose,
                                   std::mt19937& hasard) {
    std::vector<Caractere> choisis;
    if (impose) {
        choisis.push_back(*impose);
        // impose must be in restants. Each drawn character is erased, so n may not exceed the
        // characters available.
        restants.erase(std::find(restants.begin(), restants.end(), *impose));
    }
    while (choisis.size() < n) {
        const auto i = restants.begin() + auHasard(restants.size(), hasard);
        choisis.push_back(*i);
        restants.erase(i);
    }
    return choisis;
}

void tirerUneCible(Defi& defi, const Famille& famille, std::mt19937& hasard) {
    const LooksDuCouple looks = looksDuCouple(famille);
    // Both couples have an impossible look at every level (the first lacks red hair, AB and O,
    // the second blond hair); a couple without one would only get possible targets.
    const bool impossible = auHasard(4, hasard) == 0 && !looks.avecUnImpossible.empty();
    const std::optional<Caractere> impose =
        impossible ? std::optional(unParmi(looks.avecUnImpossible, hasard)) : std::nullopt;

    std::vector<Caractere> caracteres;
    if (defi.niveau == 1) {
        // Level 1 keeps one character: the imposed one, or any of kCaracteres.
        caracteres.push_back(impose ? *impose : kCaracteres[std::size_t(auHasard(kNbCaracteres, hasard))]);
    } else if (defi.niveau == 2) {
        // Level 2 draws two characters from kCaracteres past its first element, the imposed one
        // among them when given, then adds Sexe.
        caracteres = sansRepeter({kCaracteres.begin() + 1, kCaracteres.end()}, 2, impose, hasard);
        caracteres.push_back(Caractere::Sexe);
    } else {
        caracteres.assign(kCaracteres.begin(), kCaracteres.end());
    }
    // Sorting by enum value puts the looks in the characters' order, which the recap and the
    // grid's comparisons rely on.
    std::sort(caracteres.begin(), caracteres.end());
    for (Caractere c : caracteres)
        defi.phenotypes.push_back(unParmi((c == impose ? looks.impossibles : looks.possibles)[index(c)], hasard));

    std::vector<std::string_view> avec;
    for (PhenotypeId id : defi.phenotypes)
        if (!estLeSexe(id))
            avec.push_back(mots(id).avec);
    const PhenotypeId premier = defi.phenotypes.front();
    // Appended piece by piece: GCC 12 wrongly warns of overlapping copies on "…" + std::string.
    defi.enonce = "Fabrique ";
    // When the sex sorts first, its defini wording becomes the subject (« Fabrique une fille… »);
    // otherwise the subject is « un enfant ».
    defi.enonce += estLeSexe(premier) ? mots(premier).defini : "un enfant";
    if (!avec.empty()) {
        defi.enonce += ' ';
        defi.enonce += enumerer(avec, ", ", " et ");
    }
    defi.enonce += '.';
    // Records the first look with zero chance, which is the imposed one when there is one.
    for (PhenotypeId id : defi.phenotypes)
        if (!defi.impossible && !looks.possible[static_cast<std::size_t>(id)])
            defi.impossible = id;
}

// What the children asked about are, after « quelle part » or a count of boxes: « aura les yeux
// bleus », « ont des yeux bleus », « sont des filles aux yeux bleus ».
std::string ceQuIlsSont(const std::vector<PhenotypeId>& looks, bool question, int cases) {
    // The verb is plural only in a count above one. For example, cases 1 gives « a » or « est »,
    // and cases 2 gives « ont » or « sont ».
    const bool plusieurs = !question && cases > 1;
    // When the sex is first it names the children, and a second look follows in its avec wording.
    // The function handles at most two looks.
    if (estLeSexe(looks.front())) {
        const Tournures& sexe = mots(looks.front());
        std::string texte = question ? "seront " : plusieurs ? "sont " : "est ";
        texte += question || plusieurs ? sexe.pluriel : sexe.defini;
        if (looks.size() > 1) {
            texte += ' ';
            texte += mots(looks[1]).avec;
        }
        return texte;
    }
    std::string texte = question ? "aura " : plusieurs ? "ont " : "a ";
    if (looks.size() == 1)
        return texte + std::string(question ? mots(looks[0]).defini : mots(looks[0]).indefini);
    // Two looks that are not the sex are joined by « et », both in their defini wording.
    return texte + std::string(mots(looks[0]).defini) + " et " + std::string(mots(looks[1]).defini);
}

// Cross-multiplies. For 3/16 and 1/4, 3·4 = 12 < 1·16 = 16, so 3/16 sorts before 1/4.
bool avant(Fraction a, Fraction b) { return a.numerateur() * b.denominateur() < b.numerateur() * a.denominateur(); }

// The shares one character can give, and those two together can.
const std::vector<Fraction> kPartsDUnLook{{0, 1}, {1, 4}, {1, 2}, {3, 4}, {1, 1}};
// Every share here is a product of two one-look shares. For example, 3/4 · 3/4 = 9/16 and 1/4 ·
// 3/4 = 3/16.
const std::vector<Fraction> kPartsDeDeuxLooks{{0, 1},  {1, 16}, {1, 8}, {3, 16}, {1, 4},
                                              {3, 8},  {1, 2},  {9, 16}, {3, 4}, {1, 1}};
constexpr std::size_t kChoixPourDeuxLooks = 6;

void tirerUneQuestion(Defi& defi, const Famille& famille, std::mt19937& hasard) {
    const LooksDuCouple looks = looksDuCouple(famille);
    std::vector<Caractere> caracteres;
    // Level 1 picks any character, level 2 the blood group or the Rhesus, and level 3 two distinct
    // characters.
    if (defi.niveau == 1)
        caracteres.push_back(kCaracteres[std::size_t(auHasard(kNbCaracteres, hasard))]);
    else if (defi.niveau == 2)
        caracteres.push_back(auHasard(2, hasard) == 0 ? Caractere::GroupeSanguin : Caractere::Rhesus);
    else
        caracteres = sansRepeter({kCaracteres.begin(), kCaracteres.end()}, 2, std::nullopt, hasard);
    std::sort(caracteres.begin(), caracteres.end());
    for (Caractere c : caracteres)
        defi.phenotypes.push_back(unParmi(looks.tous[index(c)], hasard));

    // The share is the grid's count of boxes.
    const ComptesDEchiquier comptes = comptesDeLEchiquier(famille, caracteres.front(), caracteres.back());
    const int boites = comptes.boites;
    int cases = 0;
    // The whole look vectors are compared, so their order must match the grid's. When no part
    // matches, cases stays 0 and the answer is 0 over boites.
    for (const PartDEchiquier& part : comptes.parts)
        if (part.phenotypes == defi.phenotypes)
            cases = part.cases;
    defi.reponse = Fraction(cases, boites);
    defi.enonce = "Parmi les enfants de ce couple, quelle part " + ceQuIlsSont(defi.phenotypes, true, 0) + " ?";
    defi.comptage = std::to_string(cases) + (cases > 1 ? " cases sur " : " case sur ") + std::to_string(boites) +
                    " de l'échiquier " + ceQuIlsSont(defi.phenotypes, false, cases) + " : " +
                    enChiffres(defi.reponse) + ".";

    if (defi.phenotypes.size() == 1) {
        defi.choix = kPartsDUnLook;
    } else {
        // The right share and five others drawn among the shares two characters can give.
        std::vector<Fraction> autres;
        for (Fraction f : kPartsDeDeuxLooks)
            if (!(f == defi.reponse))
                autres.push_back(f);
        // This holds only when the right share equals exactly one of the listed shares.
        assert(autres.size() + 1 == kPartsDeDeuxLooks.size());
        defi.choix = {defi.reponse};
        // The right share plus five others drawn without repeat. Sorting afterwards hides the
        // right share's place among the buttons.
        while (defi.choix.size() < kChoixPourDeuxLooks) {
            const auto i = autres.begin() + auHasard(autres.size(), hasard);
            defi.choix.push_back(*i);
            autres.erase(i);
        }
        std::sort(defi.choix.begin(), defi.choix.end(), avant);
    }
}

Verdict verdict(Verdict::Sorte sorte, std::string_view debut, const std::string& suite) {
    // A space and suite follow debut only when suite is not empty.
    return {sorte, std::string(debut) + (suite.empty() ? "" : " " + suite)};
}

std::size_t rangDeLaSorte(SorteDeDefi sorte, int niveau) {
    // Gives one slot per kind and level, 0 to 5. For example, QuellePart at level 2 gives 1·3 + 1
    // = 4, matching the 2·kNiveauMax vectors.
    return std::size_t(sorte) * std::size_t(kNiveauMax) + std::size_t(niveau - kNiveauMin);
}

// A share's verdict states it; a target's tells whether it could be made only after
// « Si, c'est possible » or « Ce défi était impossible ».
bool montreLaReponse(const Defi& defi, const Verdict& v) {
    return defi.sorte == SorteDeDefi::QuellePart || v.sorte == Verdict::Sorte::SiPossible ||
           v.sorte == Verdict::Sorte::EtaitImpossible;
}

} // namespace

std::vector<Caractere> Defi::caracteres() const {
    std::vector<Caractere> c;
    for (PhenotypeId id : phenotypes)
        c.push_back(phenotype(id).caractere);
    return c;
}

Defi tirerDefi(const Famille& famille, SorteDeDefi sorte, int niveau, std::mt19937& hasard) {
    Defi defi;
    defi.sorte = sorte;
    // Out-of-range levels are drawn as level 1 or 3.
    defi.niveau = std::clamp(niveau, kNiveauMin, kNiveauMax);
    if (sorte == SorteDeDefi::Fabriquer)
        tirerUneCible(defi, famille, hasard);
    else
        tirerUneQuestion(defi, famille, hasard);
    // The recap's wording of every look, made once.
    static const std::array<std::string, kNbPhenotypes> kNoms = [] {
        std::array<std::string, kNbPhenotypes> noms;
        for (std::size_t i = 0; i < kNbPhenotypes; ++i)
            noms[i] = nomDuPhenotype(static_cast<PhenotypeId>(i));
        return noms;
    }();
    std::vector<std::string_view> noms;
    for (PhenotypeId id : defi.phenotypes)
        noms.push_back(kNoms[static_cast<std::size_t>(id)]);
    // Joins the looks with « , » throughout, the last included.
    defi.description = enumerer(noms, ", ", ", ");
    return defi;
}

std::vector<Marque> marquer(const Famille& famille, const Defi& defi, const Enfant& enfant) {
    std::vector<Marque> marques;
    if (defi.sorte != SorteDeDefi::Fabriquer)
        return marques;
    // A Quelle part ? défi returns no marks. A mark's reussi stays empty until phenotypeDeLEnfant
    // decides that character.
    for (PhenotypeId voulu : defi.phenotypes) {
        const Caractere c = phenotype(voulu).caractere;
        Marque m{c, voulu, std::nullopt, {}};
        if (const auto obtenu = phenotypeDeLEnfant(famille, enfant, c)) {
            m.reussi = *obtenu == voulu;
            if (!*m.reussi)
                m.raison = raisonDuRate(famille, c, *enfant.allele(c, Parent::Mere), *enfant.allele(c, Parent::Pere), voulu);
        }
        marques.push_back(std::move(m));
    }
    return marques;
}

Verdict verdictDeLEnfant(const Famille& famille, const Defi& defi, const Enfant& enfant) {
    const std::vector<Marque> marques = marquer(famille, defi, enfant);
    // !m.reussi tests whether the optional is empty, not its value. Aucun is returned only while
    // some character is undecided, and decided misses fall through.
    if (marques.empty() || std::any_of(marques.begin(), marques.end(), [](const Marque& m) { return !m.reussi; }))
        return {};
    // Checked before the misses, so an impossible target is explained rather than being judged on
    // its first miss.
    if (defi.impossible)
        return verdict(Verdict::Sorte::EtaitImpossible, kEtaitImpossible, raisonDImpossible(famille, *defi.impossible));
    // Reports the first miss in target order.
    for (const Marque& m : marques)
        if (!*m.reussi)
            return verdict(Verdict::Sorte::PasEncore, kPasEncore, m.raison);
    return verdict(Verdict::Sorte::Reussi, kReussi, {});
}

Verdict verdictDImpossible(const Famille& famille, const Defi& defi) {
    if (defi.impossible)
        return verdict(Verdict::Sorte::Reussi, kReussi, raisonDImpossible(famille, *defi.impossible));
    std::vector<std::string> choix;
    for (PhenotypeId id : defi.phenotypes)
        choix.push_back(allelesAChoisir(famille, id) + " pour " + std::string(mots(id).defini));
    return verdict(Verdict::Sorte::SiPossible, kSiPossible, "choisis " + enumerer(choix, " ; ", " ; ") + ".");
}

Verdict verdictDeLaPart(const Defi& defi, Fraction reponse) {
    if (reponse == defi.reponse)
        return verdict(Verdict::Sorte::Reussi, kReussi, defi.comptage);
    return verdict(Verdict::Sorte::PasEncore, kPasEncore, defi.comptage);
}

SerieDeDefis::SerieDeDefis(const Famille& famille, std::uint32_t graine, const Enfant& enfantActuel)
    : famille_(&famille), graine_(graine), rangs_(std::size_t(2 * kNiveauMax), 0),
      derniers_(std::size_t(2 * kNiveauMax)), enfant_(enfantActuel) {
    // defi_ still holds its defaults here, so the first défi drawn is Fabriquer at level 1.
    tirer(defi_.sorte, defi_.niveau);
}

std::string texteDuScore(int reussis, int repondus) {
    return "Réussis : " + std::to_string(reussis) + " sur " + std::to_string(repondus);
}

std::string SerieDeDefis::score() const { return texteDuScore(reussis_, repondus_); }

void SerieDeDefis::choisir(SorteDeDefi sorte, int niveau) { tirer(sorte, std::clamp(niveau, kNiveauMin, kNiveauMax)); }

void SerieDeDefis::suivant() { tirer(defi_.sorte, defi_.niveau); }

void SerieDeDefis::tirer(SorteDeDefi sorte, int niveau) {
    // The next ranks until one differs from the last of this kind and level: compared within the
    // kind and level only, so what else was drawn in between changes nothing. Every kind and
    // level has many défis.
    const std::size_t k = rangDeLaSorte(sorte, niveau);
    // Caps the redraws: after 64 draws that all repeat the last défi, the repeat is kept.
    constexpr int kEssais = 64;
    Defi defi;
    for (int essai = 0; essai < kEssais && (essai == 0 || defi.phenotypes == derniers_[k]); ++essai)
        defi = defiDuRang(sorte, niveau, rangs_[k]++);
    derniers_[k] = defi.phenotypes;
    defi_ = std::move(defi);
    verdict_ = {};
    // Marks are taken against the child already on screen. decideAuTirage_ is true when that child
    // already decides every character of the target, and always for Quelle part ?, whose marks are
    // empty.
    marques_ = marquer(*famille_, defi_, enfant_);
    decideAuTirage_ = std::all_of(marques_.begin(), marques_.end(), [](const Marque& m) { return m.reussi; });
    repondu_ = false;
    gagne_ = false;
    reponseMontree_ = false;
}

Defi SerieDeDefis::defiDuRang(SorteDeDefi sorte, int niveau, int rang) const {
    // The same five values always give the same sequence, and so the same défi.
    std::seed_seq graines{graine_, std::uint32_t(famille_->numero), std::uint32_t(sorte), std::uint32_t(niveau),
                          std::uint32_t(rang)};
    std::mt19937 hasard(graines);
    return tirerDefi(*famille_, sorte, niveau, hasard);
}

// Returns why a saved state cannot be restored, or nothing when it can.
std::optional<std::string_view> refusDeLEtat(const EtatDeLaSerie& etat) {
    if (etat.sorte != SorteDeDefi::Fabriquer && etat.sorte != SorteDeDefi::QuellePart)
        return "la sorte de défi est inconnue";
    if (etat.niveau < kNiveauMin || etat.niveau > kNiveauMax)
        return "le niveau des défis est faux";
    long long tires = 0;
    for (int rang : etat.rangs) {
        if (rang < 0 || rang > EtatDeLaSerie::kRangMax)
            return "le nombre de défis tirés est faux";
        tires += rang;
    }
    // The défi shown is the last drawn of its kind and level, so its rank count cannot be 0.
    if (etat.rangs[rangDeLaSorte(etat.sorte, etat.niveau)] == 0)
        return "le défi affiché n'a pas été tiré";
    // reussis ≤ repondus ≤ the défis drawn. gagne needs repondu and at least one success, and
    // repondu needs at least one défi answered.
    if (etat.reussis < 0 || etat.reussis > etat.repondus || etat.repondus > tires || (etat.gagne && !etat.repondu) ||
        (etat.gagne && etat.reussis == 0) || (etat.repondu && etat.repondus == 0))
        return "le score des défis est faux";
    return std::nullopt;
}

SerieDeDefis::SerieDeDefis(const Famille& famille, const EtatDeLaSerie& etat, const Enfant& enfantActuel)
    : famille_(&famille), graine_(etat.graine), rangs_(etat.rangs.begin(), etat.rangs.end()),
      derniers_(std::size_t(2 * kNiveauMax)), enfant_(enfantActuel), decideAuTirage_(etat.decideAuTirage),
      repondu_(etat.repondu), gagne_(etat.gagne), reponseMontree_(etat.reponseMontree), reussis_(etat.reussis),
      repondus_(etat.repondus) {
    // The last défi of each kind and level is the one of its last rank: « défi suivant » goes on
    // from there as it would have.
    for (SorteDeDefi sorte : {SorteDeDefi::Fabriquer, SorteDeDefi::QuellePart})
        for (int niveau = kNiveauMin; niveau <= kNiveauMax; ++niveau) {
            const std::size_t k = rangDeLaSorte(sorte, niveau);
            if (rangs_[k] <= 0)
                continue;
            // rangs_ counts draws made, so the last défi drawn is rank rangs_ − 1. This redraws it
            // exactly.
            Defi defi = defiDuRang(sorte, niveau, rangs_[k] - 1);
            derniers_[k] = defi.phenotypes;
            if (sorte == etat.sorte && niveau == etat.niveau)
                defi_ = std::move(defi);
        }
    // verdict_ is not saved and starts as Aucun.
    marques_ = marquer(*famille_, defi_, enfant_);
}

EtatDeLaSerie SerieDeDefis::etat() const {
    EtatDeLaSerie e;
    e.graine = graine_;
    e.sorte = defi_.sorte;
    e.niveau = defi_.niveau;
    std::copy(rangs_.begin(), rangs_.end(), e.rangs.begin());
    e.reussis = reussis_;
    e.repondus = repondus_;
    e.decideAuTirage = decideAuTirage_;
    e.repondu = repondu_;
    e.gagne = gagne_;
    e.reponseMontree = reponseMontree_;
    return e;
}

bool SerieDeDefis::suivre(const Enfant& enfant) {
    // Returning false here keeps a repeated child from being judged twice.
    if (enfant == enfant_)
        return false;
    enfant_ = enfant;
    // Once the pupil starts from an empty child, what follows is no longer the child present at
    // draw time.
    if (enfant.vide())
        decideAuTirage_ = false; // a new child is all the pupil's doing
    // A Quelle part ? défi still stores the child, so a later Fabriquer défi marks the one on
    // screen.
    if (defi_.sorte != SorteDeDefi::Fabriquer)
        return false;
    marques_ = marquer(*famille_, defi_, enfant);
    Verdict v = verdictDeLEnfant(*famille_, defi_, enfant);
    // A child that already decided the target when it was drawn gets no verdict until
    // enfant.complet() holds.
    if (v.sorte == Verdict::Sorte::Aucun || (decideAuTirage_ && !enfant.complet())) {
        // A new child with nothing given yet clears the last verdict; a child being made keeps it.
        if (!enfant.vide() || verdict_.sorte == Verdict::Sorte::Aucun)
            return false;
        verdict_ = {};
        return true;
    }
    // Another allele that leaves the target as it was is no new answer.
    if (v.sorte == verdict_.sorte && verdict_.texte.starts_with(v.texte))
        return false;
    juger(std::move(v));
    return true;
}

void SerieDeDefis::direImpossible() {
    if (defi_.sorte == SorteDeDefi::Fabriquer)
        juger(verdictDImpossible(*famille_, defi_));
}

void SerieDeDefis::repondre(Fraction part) {
    if (defi_.sorte == SorteDeDefi::QuellePart)
        juger(verdictDeLaPart(defi_, part));
}

void SerieDeDefis::juger(Verdict verdict) {
    // Only the first answer to a défi counts in repondus.
    if (!repondu_) {
        repondu_ = true;
        ++repondus_;
    }
    // A win counts once per défi, and only if no earlier verdict showed the answer. After the
    // answer was shown, every verdict until a win gets kPourTEntrainer.
    if (verdict.gagne() && !gagne_ && !reponseMontree_) {
        gagne_ = true;
        ++reussis_;
    } else if (reponseMontree_ && !gagne_) {
        verdict.texte += ' ';
        verdict.texte += kPourTEntrainer;
    }
    // Set after counting, so the verdict that first shows the answer can still win. For example, a
    // right first pick in Quelle part ? counts; after a wrong pick showed the count, it does not.
    reponseMontree_ = reponseMontree_ || montreLaReponse(defi_, verdict);
    verdict_ = std::move(verdict);
}

} // namespace brassolie
