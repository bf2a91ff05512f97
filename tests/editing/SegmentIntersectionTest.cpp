/*
 * Checks segmentsIntersect on ten pairs of segments, each pair once with touching counted and once
 * without. Only a proper crossing passes the strict test; an end resting on the other segment, a
 * shared corner, collinear overlap and collinear ends that meet pass only when touching counts.
 */
#include "editing/SegmentIntersection.h"

#include <gtest/gtest.h>

namespace {

TEST(SegmentsIntersect, CrossingsTouchesAndMisses)
{
    struct Case {
        const char* name;
        Point2d p1, p2, p3, p4;
        bool touching;     // result when touching counts
        bool strict;       // result when it does not
    };
    // In the last case the bounding boxes of (0,0)-(10,10) and (6,0)-(10,4) overlap, but both ends
    // of the second lie below the diagonal, so overlapping boxes alone must not count as a hit.
    const Case cases[] = {
        {"T-touch, end of the second on the first", {0, 0}, {10, 0}, {5, 0}, {5, 5}, true, false},
        {"T-touch, end of the first on the second", {5, 0}, {5, 5}, {0, 0}, {10, 0}, true, false},
        {"collinear, boxes apart", {0, 0}, {10, 0}, {20, 0}, {30, 0}, false, false},
        {"collinear overlap", {0, 0}, {10, 0}, {5, 0}, {15, 0}, true, false},
        {"collinear, ends meet", {0, 0}, {10, 0}, {10, 0}, {20, 0}, true, false},
        {"proper crossing", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true, true},
        {"shared corner", {0, 0}, {10, 0}, {10, 0}, {10, 10}, true, false},
        {"parallel", {0, 0}, {10, 0}, {0, 1}, {10, 1}, false, false},
        {"would cross if extended", {0, 0}, {10, 0}, {5, 1}, {5, 5}, false, false},
        {"boxes overlap, no crossing", {0, 0}, {10, 10}, {6, 0}, {10, 4}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(segmentsIntersect(c.p1, c.p2, c.p3, c.p4, true), c.touching);
        EXPECT_EQ(segmentsIntersect(c.p1, c.p2, c.p3, c.p4, false), c.strict);
    }
}

} // namespace
