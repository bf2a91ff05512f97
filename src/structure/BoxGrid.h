#pragma once

#include "structure/Box.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace structure {

// Boxes, by number, listed under the cells of a uniform grid that they
// cover, so that a box finds the others reaching it without looking at all
// of them. A box that covers many cells is kept on a list of its own, which
// every search looks through.
class BoxGrid {
public:
    // A grid of about `cells` cells over `area`; boxes beyond it share the
    // cells at its border. The grid grows finer as more boxes are listed
    // than it has cells.
    BoxGrid(const Box& area, std::size_t cells);

    void insert(std::size_t id, const Box& box);
    void erase(std::size_t id);
    void move(std::size_t id, const Box& box);
    const Box& box(std::size_t id) const { return entries_[id].box; }

    // Calls visit(id) once for every listed box that meets `box`, if only
    // at a side or a corner.
    template <class Visit>
    void forEachTouching(const Box& box, Visit visit)
    {
        if (box.empty())
            return;
        ++search_;
        const auto take = [&](std::size_t id) {
            Entry& e = entries_[id];
            if (e.seen == search_)
                return;
            e.seen = search_;
            if (e.box.touches(box))
                visit(id);
        };
        const Span s = spanOf(box);
        for (std::size_t c = s.c0; c <= s.c1; ++c)
            for (std::size_t r = s.r0; r <= s.r1; ++r)
                for (const std::size_t id : cells_[c * rows_ + r])
                    take(id);
        for (const std::size_t id : wide_)
            take(id);
    }

private:
    struct Entry {
        Box box;
        bool listed = false;
        bool wide = false;
        std::uint64_t seen = 0;
        // Where the box stands in each list it is on: in `wide_`, or in the
        // cells of its span, column by column, so that erasing it takes no
        // search through a crowded cell.
        std::vector<std::size_t> at;
    };
    struct Span {
        std::size_t c0, c1, r0, r1;
        std::size_t count() const { return (c1 - c0 + 1) * (r1 - r0 + 1); }
    };

    Span spanOf(const Box& box) const;
    void setSide(std::size_t side);
    void list(std::size_t id);
    // Takes the entry at `at` off `ids` by moving the last one into its
    // place, and tells that one where it stands now.
    void takeOff(std::vector<std::size_t>& ids, std::size_t at, std::size_t cell);
    // Four times as many cells, every listed box listed again.
    void growFiner();
    std::size_t column(double x) const;
    std::size_t row(double y) const;

    Box area_;
    std::size_t columns_ = 1;
    std::size_t rows_ = 1;
    double cellWidth_ = 1.0;
    double cellHeight_ = 1.0;
    std::vector<std::vector<std::size_t>> cells_;
    std::vector<std::size_t> wide_;
    std::vector<Entry> entries_;
    std::size_t listedCount_ = 0;
    std::uint64_t search_ = 0;
};

} // namespace structure
