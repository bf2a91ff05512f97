#pragma once

#include "pattern/PatternLines.h"

#include <cstdint>
#include <memory>
#include <vector>

class CardModel;
namespace line_index {
struct Index;
}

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

    // The lines in the order they were added, a line joined with a new
    // piece moving to the end. Only the two calls above change them: the
    // index below follows every change.
    const std::vector<std::unique_ptr<const PatternSegment>>& segments() const { return segments_; }

private:
    // Where the segments lie along each axis, so that adding one looks only
    // at those it could meet; listed anew when it no longer matches them
    // (after an add that failed half way).
    line_index::Index& index();
    // While the records of a model are added, a line joined with a new
    // piece leaves an empty place behind, and the places are closed once at
    // the end: moving every later line up at each join costs the square of
    // the lines (a crosshatch of strips joins hundreds of thousands).
    void closeGaps();
    std::vector<std::unique_ptr<const PatternSegment>> segments_;
    std::unique_ptr<line_index::Index> index_;
    bool gapsAllowed_ = false;
    std::size_t gaps_ = 0;
    // The order of the line at the first place: while gaps are allowed,
    // every line stands at its order less this.
    std::uint64_t firstOrder_ = 0;
};
