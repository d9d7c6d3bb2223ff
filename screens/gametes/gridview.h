// « L'échiquier »: the character chooser (and a second one, for older pupils), the cross grid
// as an accessible table, and under it one line per look with its share.
#pragma once

#include "gridmodel.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QTableView;

namespace brassolie {

class GridView : public QWidget {
    Q_OBJECT
public:
    GridView(const Famille& famille, QWidget* parent);
    void setEnfant(const Enfant& enfant);
    // Chooses the grid as the combo boxes do; a second character equal to the first is none.
    void choose(Caractere premier, std::optional<Caractere> second = std::nullopt);
    Caractere premier() const;
    std::optional<Caractere> second() const;

    const GridModel& model() const { return *model_; }
    QTableView* table() const { return table_; }

protected:
    void changeEvent(QEvent* e) override;

private:
    void offerSeconds();
    void chosen();
    void fitTable();

    GridModel* model_;
    QComboBox* caractere_;
    QComboBox* avec_;
    QTableView* table_;
    QLabel* outlined_;
    QLabel* parts_;
    QLabel* partsMore_;
    QLabel* independance_;
    bool offering_ = false; // « avec » is put back to « aucun » by « Caractère », not by the pupil
};

} // namespace brassolie
