// The order a pupil reads a window in, which is the order Tab visits its controls.
#pragma once

#include "controlrecord.h"

#include <QRect>

#include <functional>
#include <span>
#include <string_view>
#include <vector>

class QWidget;

namespace brassolie {

struct ReadingPlace {
    QWidget* control = nullptr;
    int group = 0; // read group by group, the lowest first (the mother's, the father's, the buttons)
    QRect rect;    // where the control's layout record places it in the window
};

// By group; inside a group, column by column from the left, where controls whose horizontal
// spans overlap make one column; inside a column from the top, then from the left.
std::vector<QWidget*> readingOrder(std::vector<ReadingPlace> places);

// The places of the window's controls built from these records that take the focus: each
// record's rectangle moved by its containers', in the group the window reads it in. `named`
// gives the control built from a record.
using ReadingGroup = std::function<int(const ControlRecord&)>;
using ControlNamed = std::function<QWidget*(std::string_view)>;
std::vector<ReadingPlace> readingPlaces(std::span<const ControlRecord> records, const ControlNamed& named,
                                        const ReadingGroup& group);

} // namespace brassolie
