/*
 * Lists numbered boxes under the cells of a square grid over an area, or on the wide_ list when
 * they span many cells. Each entry stores its position in every list it is on, so erasing swaps
 * the last element into its slot instead of searching. When listed boxes exceed twice the cell
 * count, insert() quadruples the cells and every box is listed again.
 */
#include "structure/BoxGrid.h"

#include "structure/GridCell.h"

#include <algorithm>
#include <cmath>

namespace structure {
BoxGrid::BoxGrid(const Box& area, std::size_t cells) : area_(area)
{
    // An empty area, or one of zero or NaN width or height, is replaced by the unit box so that
    // cell sizes stay positive.
    if (area_.empty() || !(area_.maxX - area_.minX > 0.0) || !(area_.maxY - area_.minY > 0.0))
        area_ = Box{0.0, 0.0, 1.0, 1.0};
    const std::size_t wanted = std::clamp<std::size_t>(cells, 1, kMostGridCells);
    // Uses a square side of ceil(sqrt(cells)): 10 requested cells give side 4, that is 16 cells.
    setSide(static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(wanted)))));
}

void BoxGrid::setSide(std::size_t side)
{
    columns_ = rows_ = side;
    cellWidth_ = (area_.maxX - area_.minX) / static_cast<double>(columns_);
    cellHeight_ = (area_.maxY - area_.minY) / static_cast<double>(rows_);
    cells_.assign(columns_ * rows_, {});
    wide_.clear();
}

void BoxGrid::growFiner()
{
    setSide(2 * columns_);
    for (std::size_t id = 0; id < entries_.size(); ++id)
        if (entries_[id].listed)
            list(id);
}

std::size_t BoxGrid::column(double x) const
{
    return gridCell(x, area_.minX, cellWidth_, columns_);
}

std::size_t BoxGrid::row(double y) const
{
    return gridCell(y, area_.minY, cellHeight_, rows_);
}

BoxGrid::Span BoxGrid::spanOf(const Box& box) const
{
    return {column(box.minX), column(box.maxX), row(box.minY), row(box.maxY)};
}

void BoxGrid::insert(std::size_t id, const Box& box)
{
    if (id >= entries_.size())
        entries_.resize(id + 1);
    Entry& e = entries_[id];
    e.box = box;
    e.listed = !box.empty();
    if (!e.listed)
        return;
    // A 4x4 grid grows to 8x8 at its 33rd listed box, if 64 cells stay within kMostGridCells.
    // growFiner relists this box too, since its listed flag is already set, so it must not be
    // listed again here.
    if (++listedCount_ > 2 * columns_ * rows_ && 4 * columns_ * rows_ <= kMostGridCells) {
        growFiner();
        return;
    }
    list(id);
}

void BoxGrid::list(std::size_t id)
{
    Entry& e = entries_[id];
    const Span s = spanOf(e.box);
    // Wideness depends on the current grid, so after growFiner a box may move onto or off the wide
    // list.
    e.wide = s.count() > kWideBoxCells;
    e.at.clear();
    if (e.wide) {
        e.at.push_back(wide_.size());
        wide_.push_back(id);
        return;
    }
    for (std::size_t c = s.c0; c <= s.c1; ++c)
        for (std::size_t r = s.r0; r <= s.r1; ++r) {
            // Positions are pushed column by column, then row by row; takeOff and erase rebuild
            // the same order to find them.
            std::vector<std::size_t>& cell = cells_[c * rows_ + r];
            e.at.push_back(cell.size());
            cell.push_back(id);
        }
}

void BoxGrid::takeOff(std::vector<std::size_t>& ids, std::size_t at, std::size_t cell)
{
    const std::size_t moved = ids.back();
    ids[at] = moved;
    ids.pop_back();
    // When the taken entry was itself the last, nothing moved and no position needs fixing.
    if (at == ids.size())
        return;
    Entry& m = entries_[moved];
    if (m.wide) {
        m.at[0] = at;
        return;
    }
    const Span s = spanOf(m.box);
    const std::size_t c = cell / rows_, r = cell % rows_;
    // Finds the cell's index in the moved box's column-major span. For columns 2..3 and rows 5..7,
    // the cell at column 3, row 6 is (3-2)*3+(6-5)=4.
    m.at[(c - s.c0) * (s.r1 - s.r0 + 1) + (r - s.r0)] = at;
}

void BoxGrid::erase(std::size_t id)
{
    if (id >= entries_.size())
        return;
    Entry& e = entries_[id];
    if (!e.listed)
        return;
    e.listed = false;
    --listedCount_;
    if (e.wide) {
        // The cell argument is not read for wide entries, since their only position is at[0].
        takeOff(wide_, e.at[0], 0);
        return;
    }
    // Gives the same span list() used, because the box and grid are unchanged since the box was
    // last listed.
    const Span s = spanOf(e.box);
    std::size_t k = 0;
    for (std::size_t c = s.c0; c <= s.c1; ++c)
        for (std::size_t r = s.r0; r <= s.r1; ++r)
            takeOff(cells_[c * rows_ + r], e.at[k++], c * rows_ + r);
}

void BoxGrid::move(std::size_t id, const Box& box)
{
    if (id < entries_.size() && entries_[id].listed) {
        const Box& old = entries_[id].box;
        // An identical box keeps its lists. Otherwise the box is erased and inserted again, which
        // counts it anew and may grow the grid.
        if (old.minX == box.minX && old.minY == box.minY && old.maxX == box.maxX && old.maxY == box.maxY)
            return;
    }
    erase(id);
    insert(id, box);
}

} // namespace structure
