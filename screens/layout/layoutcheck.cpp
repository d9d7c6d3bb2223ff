/*
 * Checks a family screen's layout table against every control name the family rules use. Checker
 * first checks the table's own container order and kinds. Then layoutProblems passes each name the
 * rules use to Checker::expect, with the control kinds that name may have. These names are the
 * pair access zones, the chromosome bars and allele labels, the token moves, the portrait
 * pictures, the command buttons and the fixed faces and labels. Each mismatch appends one line to
 * problems, and that vector is moved out at the end.
 */
#include "layoutcheck.h"

#include "controlrecord.h"
#include "familyrules.h"

#include <algorithm>
#include <initializer_list>

namespace brassolie {

namespace {

// Holds only a reference to the layout, so the ScreenLayout must outlive the Checker.
class Checker {
public:
    explicit Checker(const ScreenLayout& layout) : layout_(layout) {}

    // The control must exist and be of one of the kinds the rule uses it as.
    void expect(std::string_view name, std::initializer_list<ControlKind> kinds, std::string_view use) {
        // Takes the first record with that name, so of duplicate names only the earliest is
        // checked.
        const ControlRecord* record = find(name);
        if (!record)
            report(use, name, "is not in the layout table");
        else if (std::find(kinds.begin(), kinds.end(), record->kind) == kinds.end())
            report(use, name, "is not the kind of control the rule needs");
    }

    // A container is listed before its children, and is a panel or a picture.
    void containers() {
        // Children are checked in table order; a record with an empty container sits directly in
        // the window.
        for (auto it = layout_.controls.begin(); it != layout_.controls.end(); ++it) {
            if (it->container.empty())
                continue;
            // The search stops at the child itself. A container listed later, the child itself, or
            // a name missing from the table all give "not listed before it".
            const auto container = std::find_if(layout_.controls.begin(), it, [&](const ControlRecord& c) {
                return c.name == it->container;
            });
            if (container == it)
                report("container of " + std::string(it->name), it->container, "is not listed before it");
            else if (container->kind != ControlKind::Panel && container->kind != ControlKind::Picture)
                report("container of " + std::string(it->name), it->container, "is neither a panel nor a picture");
        }
    }

    // Public so that layoutProblems can move the collected lines out once every check has run.
    std::vector<std::string> problems;

private:
    const ControlRecord* find(std::string_view name) const {
        const auto it = std::find_if(layout_.controls.begin(), layout_.controls.end(),
                                     [&](const ControlRecord& c) { return c.name == name; });
        return it == layout_.controls.end() ? nullptr : &*it;
    }
    // Builds one line as layout name, colon, use, the quoted control name, then the complaint, for
    // example: FrmParents1: recap panel "…" is not in the layout table.
    void report(std::string_view use, std::string_view name, std::string_view what) {
        problems.push_back(std::string(layout_.name) + ": " + std::string(use) + " \"" + std::string(name) + "\" " +
                           std::string(what));
    }

    const ScreenLayout& layout_;
};

} // namespace

std::vector<std::string> layoutProblems(const ScreenLayout& layout, const Famille& famille) {
    using enum ControlKind;
    Checker check(layout);
    check.containers();
    // Every parent and every character has its own genotype, and each supplies three names per
    // allele plus its access control.
    for (Parent p : kParents) {
        for (Caractere c : kCaracteres) {
            const GenotypeParent& g = famille.genotype(p, c);
            check.expect(g.acces, {ClickZone, Label}, "way to a pair");
            for (const AlleleSurBarre* a : {&g.gauche, &g.droite}) {
                check.expect(a->barre, {Label}, "chromosome bar");
                check.expect(a->etiquette, {Label}, "allele label");
            }
        }
    }
    for (const TokenMove& move : tokenMoves(famille)) {
        check.expect(move.label, {Label}, "allele label of a token move");
        check.expect(move.token, {Label}, "recap token");
    }
    // Walks phenotype ids 0 to kNbPhenotypes - 1. Phenotypes with no portrait rule change nothing
    // on the face and are skipped.
    for (std::size_t i = 0; i < kNbPhenotypes; ++i) {
        const PortraitRule* rule = portraitRule(static_cast<PhenotypeId>(i));
        if (!rule)
            continue;
        for (const ChildChange* change : {&rule->fille, &rule->garcon}) {
            // An empty name marks an unused slot in the rule, so it is not looked up.
            if (!change->holder.empty())
                check.expect(change->holder, {Picture}, "hair picture holder");
            for (std::string_view picture : change->pictures)
                if (!picture.empty())
                    check.expect(picture, {Picture}, "part picture");
            if (!change->resultLabel.empty())
                check.expect(change->resultLabel, {Label}, "result label");
        }
    }
    for (const CommandButton& command : commandButtons())
        check.expect(command.name, {Button}, "command button");
    check.expect(kFaceFille, {Picture}, "girl's face");
    check.expect(kFaceGarcon, {Picture}, "boy's face");
    check.expect(kConsignes, {Label}, "instruction label");
    check.expect(kRecapPanel, {Panel}, "recap panel");
    // The Checker is local, so its problems vector can be moved rather than copied.
    return std::move(check.problems);
}

} // namespace brassolie
