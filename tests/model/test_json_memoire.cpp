// Opening or refusing a work costs at most ten times its file's size in memory, whatever its
// shape: the worst a reader can be given, each up to the limit that stops it, counted in bytes
// asked of the allocator (this program's own operator new) from the bytes read to the answer.
#include "chances.h"
#include "fichierdetravail.h"
#include "json.h"

#include <QtTest>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <random>

using namespace brassolie;

namespace {

// Every block carries its size, so that freeing it can be counted.
struct alignas(std::max_align_t) Entete {
    std::size_t taille;
};
std::atomic<std::size_t> gEnCours{0};
std::atomic<std::size_t> gPic{0};

void* allouer(std::size_t n) {
    auto* e = static_cast<Entete*>(std::malloc(n + sizeof(Entete)));
    if (!e)
        throw std::bad_alloc();
    e->taille = n;
    const std::size_t enCours = gEnCours += n;
    std::size_t pic = gPic.load();
    while (enCours > pic && !gPic.compare_exchange_weak(pic, enCours)) {
    }
    return e + 1;
}

void liberer(void* p) noexcept {
    if (!p)
        return;
    auto* e = static_cast<Entete*>(p) - 1;
    gEnCours -= e->taille;
    std::free(e);
}

} // namespace

// Every replaceable form that allocates, the nothrow ones too (std::stable_sort's buffer takes
// one): what one form allocates, the other frees.
void* operator new(std::size_t n) { return allouer(n); }
void* operator new[](std::size_t n) { return allouer(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return allouer(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return allouer(n);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p, const std::nothrow_t&) noexcept { liberer(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { liberer(p); }
void operator delete(void* p) noexcept { liberer(p); }
void operator delete[](void* p) noexcept { liberer(p); }
void operator delete(void* p, std::size_t) noexcept { liberer(p); }
void operator delete[](void* p, std::size_t) noexcept { liberer(p); }

namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

std::string travailNeuf() { return ecrireTravail(Travail{}); }

std::size_t valeursDUnTravailNeuf() {
    const std::string neuf = travailNeuf();
    std::size_t n = 1;
    while (!lireJson(neuf, kProfondeurMaxJson, n).valeur)
        ++n;
    return n;
}

// A new work with `element` again and again at the start of the list after `cle`, `parElement`
// values each, as many as the value cap and the size limit allow, or `fois` if fewer.
std::string remplie(std::string_view cle, std::string_view element, std::size_t parElement,
                    std::size_t fois = std::size_t(-1)) {
    const std::string neuf = travailNeuf();
    const std::size_t ou = neuf.find(cle) + cle.size();
    fois = std::min({fois, (kValeursMaxJson - valeursDUnTravailNeuf()) / parElement,
                     (kTailleMaxDUnTravail - neuf.size() + 1) / (element.size() + 1)});
    std::string fichier = neuf.substr(0, ou);
    fichier.reserve(kTailleMaxDUnTravail);
    for (std::size_t k = 0; k < fois; ++k) {
        fichier += element;
        fichier += ',';
    }
    if (neuf[neuf.find_first_not_of(" \n", ou)] == ']')
        fichier.pop_back(); // the list was empty
    return fichier + neuf.substr(ou);
}

constexpr std::string_view kFratrie = "\"fratrie\": [";
std::size_t placeLibre() { return kTailleMaxDUnTravail - travailNeuf().size(); }

std::string unTexte() {
    std::string texte(placeLibre(), 'a');
    texte.front() = texte.back() = '"';
    return remplie(kFratrie, texte, 1);
}

std::string unObjetDeClesDistinctes() {
    const std::size_t place = placeLibre();
    std::string objet = "{";
    for (std::size_t k = 0; objet.size() + 16 < place; ++k) {
        objet += '"';
        objet += std::to_string(k);
        objet += "\":0,";
    }
    objet.back() = '}';
    return remplie(kFratrie, objet, 1);
}

std::string plusGrandTravail() {
    Travail t;
    std::mt19937 hasard(5);
    for (int numero : kFamilles) {
        Fratrie fratrie(familleNumero(numero));
        fratrie.ajouterAuHasard(int(Fratrie::kEnfantsMax), hasard);
        t.familles[rangDeLaFamille(numero)].fratrie = fratrie.enfants();
    }
    return ecrireTravail(t);
}

} // namespace

class TestJsonMemoire : public QObject {
    Q_OBJECT
private slots:
    void auPlusDixFoisSaTaille_data() {
        QTest::addColumn<int>("forme");
        QTest::addColumn<QString>("message"); // none: it opens
        const QString pasUnObjet = qs(kAbime) + "« fratrie » n'est pas un objet.";
        QTest::addRow("zéros, jusqu'au plafond de valeurs") << 0 << pasUnObjet;
        QTest::addRow("tableaux vides, jusqu'au plafond de valeurs") << 1 << pasUnObjet;
        QTest::addRow("textes vides, jusqu'au plafond de valeurs") << 2 << pasUnObjet;
        QTest::addRow("petits objets, jusqu'au plafond de valeurs") << 3 << qs(kAbime) + "la clé «  » est inconnue.";
        QTest::addRow("aussi profond que permis, jusqu'au plafond de valeurs") << 4 << pasUnObjet;
        QTest::addRow("un texte, jusqu'à la limite de taille") << 5 << pasUnObjet;
        QTest::addRow("un objet de clés distinctes, jusqu'à la limite de taille")
            << 6 << qs(kAbime) + "la clé « 0 » est inconnue.";
        // A list's length is any file's to claim: it alone reserves nothing.
        QTest::addRow("10 000 enfants annoncés en 20 ko") << 7 << pasUnObjet;
        QTest::addRow("990 personnes annoncées en 5 ko") << 8 << qs(kAbime) + "« personne » n'est pas un objet.";
        QTest::addRow("le plus grand travail") << 9 << QString();
    }
    void auPlusDixFoisSaTaille() {
        QFETCH(int, forme);
        QFETCH(QString, message);
        const std::string profond(std::size_t(kProfondeurMaxJson - 4), '[');
        const std::string fichier = [&] {
            switch (forme) {
            case 0: return remplie(kFratrie, "0", 1);
            case 1: return remplie(kFratrie, "[]", 1);
            case 2: return remplie(kFratrie, "\"\"", 1);
            case 3: return remplie(kFratrie, "{\"\":0}", 2);
            case 4: return remplie(kFratrie, profond + std::string(profond.size(), ']'), profond.size());
            case 5: return unTexte();
            case 6: return unObjetDeClesDistinctes();
            case 7: return remplie(kFratrie, "0", 1, Fratrie::kEnfantsMax);
            case 8: return remplie("\"personnes\": [", "0", 1, 990);
            default: return plusGrandTravail();
            }
        }();
        QVERIFY(fichier.size() <= kTailleMaxDUnTravail);

        const std::size_t repos = gEnCours;
        gPic = repos;
        std::string erreur;
        {
            const std::string lu(fichier); // as read from its file
            LectureDeTravail l = lireTravail(lu);
            erreur = std::move(l.erreur);
        }
        const std::size_t pic = gPic - repos;

        QCOMPARE(qs(erreur), message);
        const double fois = double(pic) / double(fichier.size());
        QVERIFY2(fois <= 10, qPrintable(QStringLiteral("%1 fois la taille du fichier").arg(fois, 0, 'f', 2)));
    }
};

QTEST_GUILESS_MAIN(TestJsonMemoire)
#include "test_json_memoire.moc"
