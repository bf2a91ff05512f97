#pragma once

#include "geometry/FlatCellIndex.h"
#include "structure/Box.h"
#include "structure/GridCell.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace structure {

// Boxes, by number, that are all known at once and never change, listed
// under the cells of a uniform grid in one flat list: built with a few
// allocations however many boxes there are (a large piece's holes, listed
// anew each time its gathered faces are cut out). A box that covers many
// cells is kept on a list of its own, which every search looks through.
class FixedBoxGrid {
public:
    // Lists boxes[id] for every id that `listed(id)` accepts and whose box
    // is not empty, on a grid of about as many cells as boxes.
    template <class Listed>
    FixedBoxGrid(std::vector<Box> boxes, Listed listed) : boxes_(std::move(boxes)), spans_(boxes_.size())
    {
        std::vector<bool> wanted(boxes_.size());
        Box area;
        for (std::size_t id = 0; id < boxes_.size(); ++id) {
            wanted[id] = listed(id) && !boxes_[id].empty();
            if (wanted[id])
                area.include(boxes_[id]);
        }
        if (area.empty() || !(area.maxX - area.minX > 0.0) || !(area.maxY - area.minY > 0.0))
            area = Box{0.0, 0.0, 1.0, 1.0};
        area_ = area;
        side_ = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(std::clamp<std::size_t>(boxes_.size(), 1, kMostGridCells)))));
        cellWidth_ = (area_.maxX - area_.minX) / static_cast<double>(side_);
        cellHeight_ = (area_.maxY - area_.minY) / static_cast<double>(side_);
        std::vector<bool> inCells(boxes_.size(), false);
        for (std::size_t id = 0; id < boxes_.size(); ++id) {
            if (!wanted[id])
                continue;
            spans_[id] = spanOf(boxes_[id]);
            if (spans_[id].count() > kWideBoxCells)
                wide_.push_back(id);
            else
                inCells[id] = true;
        }
        cells_ = FlatCellIndex(side_ * side_, boxes_.size(), [&](std::size_t id, auto visit) {
            if (!inCells[id])
                return;
            const Span& s = spans_[id];
            for (std::size_t c = s.c0; c <= s.c1; ++c)
                for (std::size_t r = s.r0; r <= s.r1; ++r)
                    visit(c * side_ + r);
        });
    }

    // Calls visit(id) once for every listed box that meets `box`, if only
    // at a side or a corner.
    template <class Visit>
    void forEachTouching(const Box& box, Visit visit) const
    {
        if (box.empty())
            return;
        const Span s = spanOf(box);
        for (std::size_t c = s.c0; c <= s.c1; ++c)
            for (std::size_t r = s.r0; r <= s.r1; ++r)
                for (auto it = cells_.begin(c * side_ + r); it != cells_.end(c * side_ + r); ++it) {
                    // A box over several cells is taken in the first of
                    // them that the search reaches.
                    const Span& own = spans_[*it];
                    if (c == std::max(own.c0, s.c0) && r == std::max(own.r0, s.r0) && boxes_[*it].touches(box))
                        visit(static_cast<std::size_t>(*it));
                }
        for (const std::size_t id : wide_)
            if (boxes_[id].touches(box))
                visit(id);
    }

private:
    struct Span {
        std::size_t c0 = 0, c1 = 0, r0 = 0, r1 = 0;
        std::size_t count() const { return (c1 - c0 + 1) * (r1 - r0 + 1); }
    };

    Span spanOf(const Box& b) const
    {
        return {gridCell(b.minX, area_.minX, cellWidth_, side_), gridCell(b.maxX, area_.minX, cellWidth_, side_),
                gridCell(b.minY, area_.minY, cellHeight_, side_), gridCell(b.maxY, area_.minY, cellHeight_, side_)};
    }

    std::vector<Box> boxes_;
    std::vector<Span> spans_;  // of the listed boxes
    Box area_;
    std::size_t side_ = 1;
    double cellWidth_ = 1.0;
    double cellHeight_ = 1.0;
    std::vector<std::size_t> wide_;
    FlatCellIndex cells_;
};

} // namespace structure
