#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class CardModel;

// The numbering shared by every pattern output (dialog check boxes, DXF
// layers, the EPS filter bits).
enum LineType : std::int32_t { CutLine = 0, MountainLine = 1, ValleyLine = 2 };

inline constexpr int kLineTypeCount = 3;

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
    CEdgeDataHolder() = default;
    virtual ~CEdgeDataHolder();

    // Adds every record of the model's last generated pattern, in order.
    void collectFromModel(const CardModel& model);
    void addSegment(double x1, double y1, double x2, double y2, LineType lineType);

    std::vector<std::unique_ptr<PatternSegment>> segments;
};
