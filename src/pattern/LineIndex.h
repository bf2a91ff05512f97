#pragma once

// The index through which CEdgeDataHolder finds the lines a new piece may
// repeat or join, without looking at every line it holds. Only
// EdgeDataHolder.cpp and LineIndex.cpp include it: the outputs see the
// lines, never the index.

#include "pattern/PatternLines.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace line_index {

// Ends closer than this are one point, and lines this close run together.
inline constexpr double kJoinTolerance = 1e-4;

struct SheetPoint {
    double x;
    double y;
};

// How many directions of a half turn long slanted lines are told apart by
// (LineIndex.cpp says why they are listed by direction).
inline constexpr int kDirections = 1024;

struct CellHash {
    std::size_t operator()(const std::pair<std::int64_t, std::int64_t>& c) const noexcept
    {
        return std::hash<std::uint64_t>{}(static_cast<std::uint64_t>(c.first) * 0x9E3779B97F4A7C15ULL ^
                                          static_cast<std::uint64_t>(c.second));
    }
};

// The segments of each line type by where they lie. Every search of
// addSegment looks for segments that reach near the new piece: a duplicate
// has its ends within the tolerance of the piece's, and a piece that may be
// joined lies, all along, within 2 tolerance / length of the piece's line
// and overlaps it along its axis. The exact tests then run on those alone,
// and "first in the list" is the one added earliest, since the list only
// ever grows at its end.
struct Index {
    struct Listed {
        const PatternSegment* segment = nullptr;
        std::uint64_t order = 0;
        std::uint64_t seen = 0;

        SheetPoint from() const { return {segment->x1, segment->y1}; }
        SheetPoint to() const { return {segment->x2, segment->y2}; }
    };
    using Cell = std::pair<std::int64_t, std::int64_t>;
    // The lines of one band by where they start along it, the long ones
    // apart: a search looks at the short lines starting near its stretch
    // and at the few long ones, not at every line of the band (a weave has
    // a short piece of cut per strip in every band).
    struct Band {
        std::multimap<double, Listed*> shortLines;  // by their low end
        std::vector<Listed*> longLines;
        double longestShort = 0.0;  // of the short lines ever listed
    };
    struct Layer {
        std::unordered_map<Cell, std::vector<Listed*>, CellHash> cells;
        std::unordered_map<std::int64_t, Band> rows;     // along x, by their y
        std::unordered_map<std::int64_t, Band> columns;  // along y, by their x
        // Long slanted lines by direction and distance, how many there are
        // of each direction, and how far any of them strays across its band
        // from its middle.
        std::unordered_map<Cell, Band, CellHash> slanted;
        std::vector<std::uint32_t> slantedCount = std::vector<std::uint32_t>(kDirections, 0);
        double slantedStray = 0.0;
        std::vector<Listed*> wide;
    };

    // Entries stay where they are while others come and go (a map's
    // elements do), so the lists below point at them.
    std::unordered_map<const PatternSegment*, Listed> listed;
    std::array<Layer, kLineTypeCount> layers;
    std::uint64_t nextOrder = 0;
    std::uint64_t search = 0;

    Layer& layer(LineType type) { return layers.at(static_cast<std::size_t>(type)); }

    // Lists the segment as the latest added.
    void add(const PatternSegment* s);
    void remove(const PatternSegment* s);

    // The segments of the type that pass through the box and that `matter`
    // takes, each once, in no particular order; for a search on behalf of
    // `piece`, lines along or across the fold that it cannot join or repeat
    // may be left out unasked. `all` is every segment listed (empty places
    // allowed), looked through when the box is too wide to search by cells.
    void within(LineType type, double xlo, double ylo, double xhi, double yhi, const PatternSegment& piece,
                const std::vector<std::unique_ptr<const PatternSegment>>& all,
                const std::function<bool(const PatternSegment&)>& matter, std::vector<const Listed*>& found);
};

}  // namespace line_index
