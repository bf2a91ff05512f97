// Designs beyond any real card are refused with the reason before any work
// that grows with them.

#include "designfile/DesignFile.h"
#include "designfile/DesignLimits.h"
#include "designfile/DesignReading.h"

#include "support/ModelBuilders.h"
#include "support/RecordingUserInterface.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// A usual card with one extra face, changed as a case says, then saved.
struct LimitCase {
    const char* name;
    std::function<void(CardModel&)> change;
    const char* reason;  // empty: within bounds
};

// Builds count points spaced evenly round a circle of the given radius, centred 40 below the
// origin. For count 4 and radius 30 the points are about (30, -40), (0, -10), (-30, -40) and (0,
// -70). A count of 0 gives an empty list because the loop never runs.
std::vector<Point2d> circle(std::size_t count, double radius)
{
    std::vector<Point2d> points;
    for (std::size_t i = 0; i < count; ++i) {
        // Both operands are cast to double so that i / count is not integer division, which would
        // give 0 for every i below count.
        const double a = 2 * M_PI * static_cast<double>(i) / static_cast<double>(count);
        points.push_back({radius * std::cos(a), radius * std::sin(a) - 40});
    }
    return points;
}

} // namespace

TEST(DesignLimits, DesignsBeyondAnyCardAreRefusedWithTheReason)
{
    // Most bounds come as a pair of cases, one just inside the bound and one just past it. The
    // cases inside a bound must read with no message at all.
    const LimitCase cases[] = {
        {"a usual card", [](CardModel&) {}, ""},
        {"at the bounds", [](CardModel& m) {
             // Sets every bound at once: a 10000 by 10000 card, the smallest grid and a point at
             // (-10000, -10000). The next case shows that one more millimetre of width is refused.
             m.cardWidth = 10000;
             m.cardHeight = 10000;
             m.setGridSize(designfile::kMinGridMm);
             m.designFaces.back()->loops[0].points[0] = {-10000, -10000};
         }, ""},
        {"a card of 10 m and a millimetre", [](CardModel& m) { m.cardWidth = 10001; }, "larger than any card"},
        {"a card of 2^31 - 1 mm", [](CardModel& m) { m.cardHeight = 2147483647; }, "larger than any card"},
        {"a grid of 1e-300 mm", [](CardModel& m) { m.setGridSize(1e-300); }, "grid"},
        {"a face 20 m in front", [](CardModel& m) { m.designFaces.back()->offset = 20000; }, "face lies more than"},
        {"a point 100 m away", [](CardModel& m) { m.designFaces.back()->loops[0].points[1] = {1e5, 0}; },
         "point lies more than"},
        {"a face of 100,001 points", [](CardModel& m) {
             // Replaces the rectangle's four corners with kMaxPointsInFace + 1 points on a circle,
             // so this single face is one point over its bound. The expected detail names that
             // count.
             m.designFaces.back()->loops[0].points = circle(designfile::kMaxPointsInFace + 1, 30);
         }, "100001 points"},
        {"a face of 100,001 empty loops", [](CardModel& m) {
             // Adds kMaxPointsInFace empty loops beside the rectangle's loop. An empty loop is
             // weighed as a point, so these loops carry the face past the same bound that real
             // points would.
             for (std::size_t i = 0; i < designfile::kMaxPointsInFace; ++i)
                 m.designFaces.back()->loops.add({}, false);
         }, "100001 points"},
        {"a zig-zag of nanometre teeth", [](CardModel& m) {
             // The teeth are added after the rectangle's own corners in the same loop.
             std::vector<Point2d>& points = m.designFaces.back()->loops[0].points;
             // Each step goes 1e-3 mm to the left while y alternates between 10 and 10 + 1e-6.
             // Every even index is a low point, which gives kMaxLowPointsInFace + 5 of them among
             // the 2 * kMaxLowPointsInFace + 10 points added.
             for (std::size_t i = 0; i < 2 * designfile::kMaxLowPointsInFace + 10; ++i)
                 points.push_back({10 - static_cast<double>(i) * 1e-3, 10 + static_cast<double>(i % 2) * 1e-6});
         }, "falling to rising"},
        {"a zig-zag of as many teeth as a face may have", [](CardModel& m) {
             std::vector<Point2d>& points = m.designFaces.back()->loops[0].points;
             // Twenty points fewer than the case above leaves about kMaxLowPointsInFace - 5 low
             // points, so this face stays within its bound.
             for (std::size_t i = 0; i < 2 * designfile::kMaxLowPointsInFace - 10; ++i)
                 points.push_back({10 - static_cast<double>(i) * 1e-3, 10 + static_cast<double>(i % 2) * 1e-6});
         }, ""},
        // Faces closer than any grid: every one of them is clipped against
        // all those before it.
        {"copies of the face a nanometre apart", [](CardModel& m) {
             // Each of the 300 copies is shifted 1e-6 mm further along x. Their corners therefore
             // fall well within the 0.0001 mm named in the refusal.
             for (int i = 1; i <= 300; ++i)
                 testing_support::appendRect(m, PlaneKind::Vertical, 20, -10 + i * 1e-6, -10, 10 + i * 1e-6, 10);
         }, "points lie within 0.0001 mm of other points"},
        {"copies of the face a micrometre apart", [](CardModel& m) {
             // With steps of 1e-3 mm the copies are ten times farther apart than 0.0001 mm, so the
             // design is accepted.
             for (int i = 1; i <= 300; ++i)
                 testing_support::appendRect(m, PlaneKind::Vertical, 20, -10 + i * 1e-3, -10, 10 + i * 1e-3, 10);
         }, ""},
        {"101 planes a nanometre apart", [](CardModel& m) {
             // i runs from 0 to 100, which gives 101 horizontal planes. Their offsets span only
             // 100 * 1e-6 = 1e-4 mm, which lies within 0.01 mm.
             for (int i = 0; i <= 100; ++i)
                 testing_support::appendRect(m, PlaneKind::Horizontal, 20 + i * 1e-6, -10 + i * 1e-2, 10, 10, 20);
         }, "101 planes lie within 0.01 mm"},
        {"100 planes a nanometre apart", [](CardModel& m) {
             // i runs from 1 to 99 here. Together with the vertical face at 20 added for every
             // case, that makes exactly 100 vertical planes within 0.01 mm, and 100 is accepted.
             for (int i = 1; i < 100; ++i)
                 testing_support::appendRect(m, PlaneKind::Vertical, 20 + i * 1e-6, -10 + i * 1e-2, 10, 10, 20);
         }, ""},
    };
    // One directory serves all the cases; each case writes over the same file name.
    QTemporaryDir dir;
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh AppState and a fresh card, so no change made by one case
        // reaches the next.
        AppState app;
        testing_support::NewCard designMade(app, 160, 80);
        CardModel& design = designMade.card;
        // This rectangle is designFaces.back() when c.change runs, so a change edits this face
        // unless it appends faces of its own.
        testing_support::appendRect(design, PlaneKind::Vertical, 20, -10, -10, 10, 10);
        c.change(design);
        RecordingUserInterface ui;
        const QString path = dir.filePath("design.vnl");
        // Writing must succeed even for the designs that are refused later, so the bounds are
        // enforced when the file is read.
        ASSERT_TRUE(writeDesign(design, path, ui));

        const std::unique_ptr<CardModel> read = readDesign(path, app, ui);
        // An empty reason is told apart by its first character alone.
        if (*c.reason == '\0') {
            EXPECT_NE(read, nullptr);
            EXPECT_TRUE(ui.messages.isEmpty());
        } else {
            EXPECT_EQ(read, nullptr);
            // A refusal shows exactly one message, the general one for a file that cannot be
            // opened. The reason only appears in the details.
            EXPECT_EQ(ui.messages, QStringList{strings::text(strings::UnableToOpenFile)});
            ASSERT_EQ(ui.messageDetails.size(), 1);
            // The detail is streamed out so that a failed match shows the actual text.
            EXPECT_TRUE(ui.messageDetails[0].contains(c.reason)) << ui.messageDetails[0].toStdString();
        }
    }
}

TEST(DesignLimits, TheWholeDesignHasABoundToo)
{
    AppState app;
    testing_support::NewCard designMade(app, 160, 80);
    CardModel& design = designMade.card;
    // Eleven faces at the bound of one face each.
    for (int i = 0; i < 11; ++i) {
        // The eleven faces stand at offsets 10 to 20, so no two of them share a plane.
        auto face = std::make_unique<Face>(PlaneKind::Vertical, 10 + i);
        // kMaxPointsInFace - 2 points keep each face just inside its own bound. Eleven such faces
        // together pass the bound for the whole design.
        face->loops.add(circle(designfile::kMaxPointsInFace - 2, 30), false);
        design.designFaces.push_back(std::move(face));
    }
    const std::optional<QString> reason = designfile::designBeyondLimits(design, {});
    ASSERT_TRUE(reason);
    EXPECT_TRUE(reason->contains("more than 1000000")) << reason->toStdString();
    // Removing the eleventh face must bring the design back within its bound.
    design.designFaces.pop_back();
    EXPECT_FALSE(designfile::designBeyondLimits(design, {}));

    // Faces without loops and empty loops weigh a point each: the room left
    // is taken by them as it would be by points.
    std::size_t left = designfile::kMaxPointsInDesign;
    // Counts the room still left in the design with the same weighting the bound uses: a loop
    // weighs its point count, or 1 if it is empty.
    for (const auto& face : design.designFaces)
        for (const auto& loop : face->loops)
            left -= std::max<std::size_t>(loop->points.size(), 1);
    // Half of the room is filled by faces without loops, each of which weighs one point.
    for (std::size_t i = 0; i < left / 2; ++i)
        design.designFaces.push_back(std::make_unique<Face>(PlaneKind::Vertical, 10));
    auto emptyLoops = std::make_unique<Face>(PlaneKind::Vertical, 10);
    // The other half, rounded up, is filled by empty loops on a single face. For left = 7 that
    // means 3 loopless faces and 4 empty loops, which fills the room exactly.
    for (std::size_t i = 0; i < left - left / 2; ++i)
        emptyLoops->loops.add({}, false);
    design.designFaces.push_back(std::move(emptyLoops));
    // A design that lands exactly on kMaxPointsInDesign is still accepted.
    EXPECT_FALSE(designfile::designBeyondLimits(design, {}));
    // One more loopless face puts the design one point over the bound.
    design.designFaces.push_back(std::make_unique<Face>(PlaneKind::Horizontal, 0));
    const std::optional<QString> beyond = designfile::designBeyondLimits(design, {});
    ASSERT_TRUE(beyond);
    EXPECT_TRUE(beyond->contains("more than 1000000")) << beyond->toStdString();
}
