#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Items, by number, listed under the cells of a fixed grid in one flat
// list: the items of each cell are counted first and then filled in, so
// the whole index takes two allocations however many cells it has.
class FlatCellIndex {
public:
    // No cells, until one is assigned.
    FlatCellIndex() = default;

    // `forEachCell(item, visit)` calls visit(cell) for every cell (below
    // `cells`) that the item is listed under; it is asked twice per item.
    template <class ForEachCell>
    FlatCellIndex(std::size_t cells, std::size_t items, ForEachCell forEachCell) : cellStart_(cells + 1, 0)
    {
        for (std::size_t item = 0; item < items; ++item)
            forEachCell(item, [&](std::size_t cell) { ++cellStart_[cell + 1]; });
        for (std::size_t k = 1; k < cellStart_.size(); ++k)
            cellStart_[k] += cellStart_[k - 1];
        listed_.resize(cellStart_.back());
        std::vector<std::uint32_t> next(cellStart_.begin(), cellStart_.end() - 1);
        for (std::size_t item = 0; item < items; ++item)
            forEachCell(item, [&](std::size_t cell) { listed_[next[cell]++] = static_cast<std::uint32_t>(item); });
    }

    // The items of the cell, in the order of their numbers.
    const std::uint32_t* begin(std::size_t cell) const { return listed_.data() + cellStart_[cell]; }
    const std::uint32_t* end(std::size_t cell) const { return listed_.data() + cellStart_[cell + 1]; }

private:
    std::vector<std::uint32_t> cellStart_;
    std::vector<std::uint32_t> listed_;
};
