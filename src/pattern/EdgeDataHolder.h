#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class CardModel;
namespace line_index {
struct Index;
}

// The numbering shared by every pattern output (dialog check boxes, DXF
// layers, the EPS filter bits).
enum LineType : std::int32_t { CutLine = 0, MountainLine = 1, ValleyLine = 2 };

inline constexpr int kLineTypeCount = 3;

enum class LineKind : std::int32_t;
// The output line type of a pattern record's kind of line.
LineType lineTypeOf(LineKind kind);

// A set of line types: line type t is in it when bit (1 << t) is set.
constexpr unsigned lineFilterBit(LineType type)
{
    return 1u << static_cast<unsigned>(type);
}
inline constexpr unsigned kAllLineTypes = lineFilterBit(CutLine) | lineFilterBit(MountainLine) | lineFilterBit(ValleyLine);

// The set of the chosen line types.
constexpr unsigned lineFilterFor(bool cut, bool mountain, bool valley)
{
    return (cut ? lineFilterBit(CutLine) : 0u) | (mountain ? lineFilterBit(MountainLine) : 0u) |
           (valley ? lineFilterBit(ValleyLine) : 0u);
}

// Which of the pattern's lines an output draws, and whether mirrored left to
// right (for cutting from the back of the sheet). Every output takes it.
struct PatternLines {
    unsigned lineFilter = kAllLineTypes;
    bool mirror = false;
};

// One drawn line of the pattern, in sheet coordinates (mm).
struct PatternSegment {
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    LineType lineType = CutLine;

    friend bool operator==(const PatternSegment&, const PatternSegment&) = default;
};

// The lines that the outputs actually draw: the pattern records flattened
// onto the sheet, exact duplicates dropped and collinear pieces of one type
// that touch or overlap joined into one line.
class CEdgeDataHolder {
public:
    CEdgeDataHolder();
    virtual ~CEdgeDataHolder();
    CEdgeDataHolder(CEdgeDataHolder&&) noexcept;
    CEdgeDataHolder& operator=(CEdgeDataHolder&&) noexcept;

    // Adds the records of the model's last generated pattern, in order:
    // those of the chosen line types, mirrored about the fold's middle when
    // asked (the sheet is centred there, so it stays in place). Watched
    // work (model/WorkProgress.h) may be stopped between records; the lines
    // added until then stay, whole and in order.
    void collectFromModel(const CardModel& model, const PatternLines& lines = {});
    void addSegment(double x1, double y1, double x2, double y2, LineType lineType);

    std::vector<std::unique_ptr<PatternSegment>> segments;

private:
    // Where the segments lie along each axis, so that adding one looks only
    // at those it could meet; rebuilt when `segments` was changed directly.
    line_index::Index& index();
    // While the records of a model are added, a line joined with a new
    // piece leaves an empty place behind, and the places are closed once at
    // the end: moving every later line up at each join costs the square of
    // the lines (a crosshatch of strips joins hundreds of thousands).
    void closeGaps();
    std::unique_ptr<line_index::Index> index_;
    bool gapsAllowed_ = false;
    std::size_t gaps_ = 0;
    // The order of the line at the first place: while gaps are allowed,
    // every line stands at its order less this.
    std::uint64_t firstOrder_ = 0;
};
