// The program's screens: at most one window each, created on demand in their initial state.
#pragma once

#include "screenwindow.h"
#include "navigator.h"
#include "pupilwork.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <cstdint>
#include <memory>

namespace brassolie {

class ScreenRegistry : public QObject, public Navigator {
    Q_OBJECT
public:
    // One seed for everything drawn by chance: the défis and the children made by chance. The
    // same seed and the same clicks give the same défis and the same siblings.
    explicit ScreenRegistry(std::uint32_t graine = graineAuHasard());
    ~ScreenRegistry() override;

    void show(ScreenId id) override;
    void close(ScreenId id) override;
    void reopen(ScreenId id) override;
    void endProgram() override;
    void showTree() override;
    void showTreeGametes(int mere, int pere, std::optional<Caractere> grid) override;
    WorkActions* work() override { return work_; }

    // What the windows' file buttons reach; it outlives the registry's windows.
    void setWork(WorkActions* work) { work_ = work; }
    // The work's file name, said in the screens' and the tree window's titles; empty: no file.
    void setWorkName(const QString& name);

    // The tree window and its gametes window go (an opened work has another tree).
    void closeTreeWindows();
    // Asked before the program ends (STOP, or the last screen's close box): false keeps it
    // running, every window as it was.
    void setLeaveCheck(std::function<bool()> check) { leaveCheck_ = std::move(check); }

    // The open window of a screen, or nullptr when the screen is closed.
    ScreenWindow* window(ScreenId id) const { return screens_[index(id)]; }
    int openCount() const;
    // The pupil's work, whatever screen is open: what the screens show, what a file keeps.
    PupilWork& pupilWork() const { return *pupilWork_; }
    // What the program keeps for the couple of family 1 or 2, whatever screen is open.
    CoupleState& couple(int numero) const { return pupilWork_->couple(numero); }
    SiblingsStore& siblings(int numero) const { return couple(numero).siblings(); }
    // The family tree, kept across both couples until the program ends.
    TreeStore& tree() const { return pupilWork_->tree(); }
    // The tree window while it is open, else nullptr.
    QWidget* treeWindow() const { return treeWindow_; }
    // The gametes window of a couple of the tree while it is open, else nullptr.
    QWidget* treeGametesWindow() const { return treeGametes_; }
    std::uint32_t graine() const { return pupilWork_->graine(); }

    // A fresh seed for a run given none.
    static std::uint32_t graineAuHasard();

signals:
    // The last open screen was closed, or the program was ended: time to quit.
    void finished();

private:
    static std::size_t index(ScreenId id) { return static_cast<std::size_t>(id); }
    ScreenWindow* create(ScreenId id);
    void forgetCouple(ScreenId id);
    // « Arbre de famille — essai.brassolie », or the window's own title while there is no file.
    void nameWindow(QWidget* window) const;

    // Declared first: the screens that show it go before it.
    std::unique_ptr<PupilWork> pupilWork_;
    std::array<QPointer<ScreenWindow>, 3> screens_{};
    QPointer<QWidget> treeWindow_;
    QPointer<QWidget> treeGametes_;
    CoupleDeLArbre treeGametesCouple_{};
    std::function<bool()> leaveCheck_;
    WorkActions* work_ = nullptr;
    QString workName_;
};

} // namespace brassolie
