/*
 * Tests how CEdgeDataHolder gathers pattern lines. addSegment is fed pieces one at a time and must
 * drop repeats, join overlapping or touching collinear pieces of one line type, and put a joined
 * line at the end of the list. collectFromModel is run on a card after generatePattern. `contents`
 * copies the held segments out in the holder's order, so the order is checked too, and PrintTo
 * makes a mismatch readable.
 */
#include "pattern/PatternGeneration.h"
#include "support/ModelBuilders.h"
#include "pattern/EdgeDataHolder.h"
#include "support/PatternDesigns.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Found by the test framework's printer through the segment's namespace.
static void PrintTo(const PatternSegment& s, std::ostream* os)
{
    *os << "{(" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ") type " << s.lineType << "}";
}

namespace {

// segments() holds pointers, so each is dereferenced and copied; the list keeps the holder's
// order.
std::vector<PatternSegment> contents(const CEdgeDataHolder& holder)
{
    std::vector<PatternSegment> out;
    for (const auto& s : holder.segments())
        out.push_back(*s);
    return out;
}

struct AddCase {
    const char* name;
    std::vector<PatternSegment> added;
    std::vector<PatternSegment> expected;
};

TEST(EdgeDataHolder, AddSegmentDropsDuplicatesAndJoinsCollinearPiecesOfOneType)
{
    // In the bridge case, the piece from (0,5) to (0,25) overlaps both earlier vertical pieces.
    // All three merge into (0,0)-(0,30), which goes after the slanted line added before it. A gap
    // of 0.001 is past the tolerance and keeps two pieces apart.
    const AddCase cases[] = {
        {"reversed duplicate", {{0, 0, 10, 0, CutLine}, {10, 0, 0, 0, CutLine}}, {{0, 0, 10, 0, CutLine}}},
        {"overlap", {{0, 0, 10, 0, CutLine}, {5, 0, 20, 0, CutLine}}, {{0, 0, 20, 0, CutLine}}},
        {"end to end", {{0, 0, 10, 0, ValleyLine}, {10, 0, 20, 0, ValleyLine}}, {{0, 0, 20, 0, ValleyLine}}},
        {"gap beyond tolerance",
         {{0, 0, 10, 0, CutLine}, {10.001, 0, 20, 0, CutLine}},
         {{0, 0, 10, 0, CutLine}, {10.001, 0, 20, 0, CutLine}}},
        {"types never join",
         {{0, 0, 10, 0, CutLine}, {0, 0, 10, 0, MountainLine}},
         {{0, 0, 10, 0, CutLine}, {0, 0, 10, 0, MountainLine}}},
        {"bridge joins again and moves to the end",
         {{0, 0, 0, 10, CutLine}, {50, 50, 60, 60, CutLine}, {0, 20, 0, 30, CutLine}, {0, 5, 0, 25, CutLine}},
         {{50, 50, 60, 60, CutLine}, {0, 0, 0, 30, CutLine}}},
        {"parallel 0.1 apart",
         {{0, 0, 10, 0, CutLine}, {0, 0.1, 10, 0.1, CutLine}},
         {{0, 0, 10, 0, CutLine}, {0, 0.1, 10, 0.1, CutLine}}},
        {"collinear but apart",
         {{0, 0, 10, 0, CutLine}, {20, 0, 30, 0, CutLine}},
         {{0, 0, 10, 0, CutLine}, {20, 0, 30, 0, CutLine}}},
        {"reversed piece joins low end first", {{5, 0, 20, 0, CutLine}, {10, 0, 0, 0, CutLine}}, {{0, 0, 20, 0, CutLine}}},
        {"contained piece replaces at the end",
         {{0, 0, 20, 0, MountainLine}, {0, 5, 9, 5, MountainLine}, {5, 0, 10, 0, MountainLine}},
         {{0, 5, 9, 5, MountainLine}, {0, 0, 20, 0, MountainLine}}},
        {"slanted pieces join", {{0, 0, 10, 10, CutLine}, {10, 10, 20, 20, CutLine}}, {{0, 0, 20, 20, CutLine}}},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.name);
        CEdgeDataHolder holder;
        for (const PatternSegment& s : c.added)
            holder.addSegment(s.x1, s.y1, s.x2, s.y2, s.lineType);
        // The lists are compared in order, so a correct set of lines in a different order still
        // fails.
        EXPECT_EQ(contents(holder), c.expected);
    }
}

TEST(EdgeDataHolder, PlainCardCollectsIntoFiveLines)
{
    AppState app;
    testing_support::NewCard modelMade(app, 160, 80);
    CardModel& model = modelMade.card;
    // The records must exist before collectFromModel reads them.
    generatePattern(model);
    CEdgeDataHolder holder;
    holder.collectFromModel(model);

    // The sides of the base and the back join across the fold, from the low
    // end up, and so move behind the top edge.
    const std::vector<PatternSegment> expected = {
        {-80, 0, 80, 0, ValleyLine},
        {-80, -80, 80, -80, CutLine},
        {-80, 80, 80, 80, CutLine},
        {-80, -80, -80, 80, CutLine},
        {80, -80, 80, 80, CutLine},
    };
    // The generated records of a new card, a valley and six cut pieces, collapse into five lines.
    // The two halves of each side join into one line.
    EXPECT_EQ(contents(holder), expected);
}

} // namespace
