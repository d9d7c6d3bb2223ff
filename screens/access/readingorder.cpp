/*
 * Turns controls' rectangles into a keyboard reading order: groups first, then columns within a
 * group from left to right, then each column from top to bottom and left to right. readingPlaces
 * builds those rectangles from records whose coordinates are relative to a named container, and
 * readingOrder sorts them.
 */
#include "readingorder.h"

#include <QWidget>

#include <algorithm>

namespace brassolie {

std::vector<QWidget*> readingOrder(std::vector<ReadingPlace> places) {
    std::stable_sort(places.begin(), places.end(), [](const ReadingPlace& a, const ReadingPlace& b) {
        return a.group != b.group ? a.group < b.group : a.rect.left() < b.rect.left();
    });
    // Number the columns: a control that starts right of everything seen so far in its group
    // starts a new one.
    std::vector<int> column(places.size());
    int current = -1;
    int right = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const bool newGroup = i == 0 || places[i].group != places[i - 1].group;
        // In one group, say A spans left 0 to right 100, B 50 to 150, and C 200 to 300. A opens
        // column 0. B starts at 50 ≤ 100, so it joins column 0 and right grows to 150. C starts at
        // 200 > 150, so it opens column 1.
        if (newGroup || places[i].rect.left() > right) {
            ++current;
            right = places[i].rect.right();
        }
        right = std::max(right, places[i].rect.right());
        column[i] = current;
    }
    std::vector<std::size_t> index(places.size());
    for (std::size_t i = 0; i < index.size(); ++i)
        index[i] = i;
    // Stable, so controls with equal column, top and left keep the order from the first sort.
    std::stable_sort(index.begin(), index.end(), [&](std::size_t a, std::size_t b) {
        if (column[a] != column[b])
            return column[a] < column[b];
        if (places[a].rect.top() != places[b].rect.top())
            return places[a].rect.top() < places[b].rect.top();
        return places[a].rect.left() < places[b].rect.left();
    });
    std::vector<QWidget*> order;
    order.reserve(index.size());
    for (std::size_t i : index)
        order.push_back(places[i].control);
    return order;
}

std::vector<ReadingPlace> readingPlaces(std::span<const ControlRecord> records, const ControlNamed& named,
                                        const ReadingGroup& group) {
    std::vector<ReadingPlace> places;
    for (const ControlRecord& record : records) {
        QWidget* control = named(record.name);
        if (!control || !(control->focusPolicy() & Qt::TabFocus))
            continue;
        QRect rect(record.x, record.y, record.w, record.h);
        // Walks up the chain of containers, adding each one's offset, so the rectangle ends in the
        // outermost container's coordinates. A container name missing from the records stops the
        // walk there.
        for (std::string_view in = record.container; !in.empty();) {
            const auto container = std::find_if(records.begin(), records.end(),
                                                [in](const ControlRecord& r) { return r.name == in; });
            if (container == records.end())
                break;
            rect.translate(container->x, container->y);
            in = container->container;
        }
        places.push_back({control, group(record), rect});
    }
    return places;
}

} // namespace brassolie
