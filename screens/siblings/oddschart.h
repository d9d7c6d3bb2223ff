// For every look the couple's children can show, character after character: the share of the
// children made by chance that show it, beside the share the parents' alleles predict. Painted
// with QPainter; every size follows the widget's font.
#pragma once

#include "siblingsstore.h"

#include <QWidget>

namespace brassolie {

class OddsChart : public QWidget {
    Q_OBJECT
public:
    explicit OddsChart(SiblingsStore& store, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void refresh();
    int nameWidth() const;
    int countWidth() const;
    static QString countText(int seen, int total, const ChanceDuPhenotype& phenotype);
    int rowHeight() const;

    SiblingsStore& store_;
};

} // namespace brassolie
