#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pattern {

// A cell of a grid over one, two or three coordinates.
using Cell = std::array<std::int64_t, 3>;

// The cell of a coordinate along one axis of cells of `size`. Coordinates
// beyond any card (or not numbers at all) share the outermost cells; the
// exact tests decide about them.
inline std::int64_t cellIndex(double v, double size)
{
    constexpr double kLimit = 1e15;
    const double q = std::floor(v / size);
    if (!(q > -kLimit))
        return static_cast<std::int64_t>(-kLimit);
    if (!(q < kLimit))
        return static_cast<std::int64_t>(kLimit);
    return static_cast<std::int64_t>(q);
}

// Entries listed under the cells of a grid. Every entry sits in one flat
// list, linked to the entry listed before it under the same cell, and the
// cells are found through one open table: listing an entry allocates
// nothing once the lists have grown, where a map of vectors allocates for
// every cell. The entries of a cell are visited newest first.
template <class Entry>
class CellLists {
public:
    void reserve(std::size_t entries)
    {
        entries_.reserve(entries);
        std::size_t capacity = 16;
        while (capacity < 2 * entries)
            capacity *= 2;
        if (capacity > table_.size())
            rehash(capacity);
    }

    void add(const Cell& cell, const Entry& entry)
    {
        if (2 * (used_ + 1) > table_.size())
            rehash(table_.empty() ? 16 : 2 * table_.size());
        Slot& slot = find(cell);
        if (slot.head == kNone) {
            slot.cell = cell;
            ++used_;
        }
        entries_.push_back({entry, slot.head});
        slot.head = static_cast<std::uint32_t>(entries_.size() - 1);
    }

    template <class Visit>
    void forEach(const Cell& cell, Visit visit) const
    {
        if (table_.empty())
            return;
        for (std::uint32_t i = findConst(cell).head; i != kNone; i = entries_[i].next)
            visit(entries_[i].entry);
    }

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    struct Listed {
        Entry entry;
        std::uint32_t next;
    };
    struct Slot {
        Cell cell{};
        std::uint32_t head = kNone;
    };

    static std::size_t hash(const Cell& c)
    {
        std::uint64_t h = 0x9E3779B97F4A7C15ULL;
        for (const std::int64_t v : c)
            h = (h ^ static_cast<std::uint64_t>(v)) * 0x100000001B3ULL;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }

    static bool same(const Cell& a, const Cell& b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }

    // The slot of the cell, or the empty slot where it would go.
    std::size_t slotOf(const Cell& cell) const
    {
        const std::size_t mask = table_.size() - 1;
        std::size_t i = hash(cell) & mask;
        while (table_[i].head != kNone && !same(table_[i].cell, cell))
            i = (i + 1) & mask;
        return i;
    }
    Slot& find(const Cell& cell) { return table_[slotOf(cell)]; }
    const Slot& findConst(const Cell& cell) const { return table_[slotOf(cell)]; }

    void rehash(std::size_t capacity)
    {
        std::vector<Slot> old(capacity);
        old.swap(table_);
        for (const Slot& slot : old)
            if (slot.head != kNone)
                find(slot.cell) = slot;
    }

    std::vector<Listed> entries_;
    std::vector<Slot> table_;  // a power of two in size, never more than half full
    std::size_t used_ = 0;
};

} // namespace pattern
