#include "pattern/PatternGeneration.h"
#include "check/DesignCheck.h"
#include "check/ThinPaperMemo.h"
#include "designfile/DesignFile.h"
#include "support/ModelBuilders.h"
#include "support/RecordingUserInterface.h"

#include "DesignGenerators.h"
#include "structure/StructureDerivation.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

constexpr auto V = PlaneKind::Vertical;
constexpr auto H = PlaneKind::Horizontal;

// Every finding to the last bit of its numbers, so that two lists compare
// exactly and a difference reads plainly.
std::string described(const std::vector<check::Finding>& findings)
{
    std::ostringstream out;
    out << std::hexfloat;
    for (const check::Finding& f : findings) {
        out << static_cast<int>(f.kind) << '/' << static_cast<int>(f.severity) << " [";
        for (std::size_t piece : f.pieces)
            out << piece << ' ';
        out << "] " << f.where.minX << ' ' << f.where.minY << ' ' << f.where.maxX << ' ' << f.where.maxY << ' '
            << f.measure << '\n';
    }
    return out.str();
}

std::unique_ptr<CardModel> sample(AppState& app, const char* file)
{
    RecordingUserInterface ui;
    return readDesign(QDir(VORNEL_SAMPLE_DATA).filePath(file), app, ui);
}

// A top of two pads joined along the front's fold by a neck `neck` mm wide,
// above a front at depth 10.
std::unique_ptr<CardModel> neckCard(AppState& app, double neck)
{
    auto model = std::make_unique<CardModel>(app, 160, 80);
    rebuildStructure(*model);
    appendFace(*model, makeFace(H, 20, {{-23, 10}, {23, 10}, {23, 20}, {3, 20}, {3, 10 + neck}, {-3, 10 + neck},
                                        {-3, 20}, {-23, 20}}));
    appendRect(*model, V, 10, -23, -10, 23, 10);
    rebuildStructure(*model);
    return model;
}

void moveFace(CardModel& model, std::size_t index, double dx)
{
    Face& face = *model.designFaces.at(index);
    for (auto& loop : face.loops)
        for (Point2d& p : loop->points)
            p.x += dx;
    face.tessellate();
    rebuildStructure(model);
}

using Design = std::function<std::unique_ptr<CardModel>(AppState&)>;
using Edit = std::function<void(CardModel&, check::CheckSettings&)>;

// After any edit the check with a memo warmed by the check before it finds
// exactly what the check without one finds.
TEST(ThinPaperMemo, MemoisedCheckFindsWhatThePlainCheckFinds)
{
    const struct {
        const char* name;
        Design design;
    } designs[] = {
        {"box-step", [](AppState& app) { return sample(app, "box-step.vnl"); }},
        {"gate", [](AppState& app) { return sample(app, "gate.vnl"); }},
        {"house", [](AppState& app) { return sample(app, "house.vnl"); }},
        {"staircase", [](AppState& app) { return sample(app, "staircase.vnl"); }},
        {"traced-step", [](AppState& app) { return sample(app, "traced-step.vnl"); }},
        {"neck", [](AppState& app) { return neckCard(app, 0.7); }},
        // Letters: the pieces with thin paper and most of the search's work.
        {"textAndStaircase", [](AppState& app) { return bench_designs::textAndStaircase(app, 120); }},
    };
    const struct {
        const char* name;
        Edit edit;
    } edits[] = {
        {"nothing", [](CardModel&, check::CheckSettings&) {}},
        {"a face moved",
         [](CardModel& model, check::CheckSettings&) { moveFace(model, model.designFaces.size() / 2, 0.25); }},
        {"a face added",
         [](CardModel& model, check::CheckSettings&) {
             appendRect(model, V, 25, -5, -20, -4.5, -10);
             rebuildStructure(model);
         }},
        {"a face deleted",
         [](CardModel& model, check::CheckSettings&) {
             model.designFaces.erase(model.designFaces.begin() + static_cast<std::ptrdiff_t>(model.designFaces.size() / 2));
             rebuildStructure(model);
         }},
        {"the width changed", [](CardModel&, check::CheckSettings& settings) { settings.minimumWidth = 2.5; }},
    };
    for (const auto& design : designs)
        for (const auto& edit : edits) {
            SCOPED_TRACE(std::string(design.name) + ", " + edit.name);
            AppState app;
            auto model = design.design(app);
            ASSERT_TRUE(model) << "the design could not be made";
            rebuildStructure(*model);
            check::CheckSettings settings;
            check::ThinPaperMemo memo;
            generatePatternOfPieces(*model);
            EXPECT_EQ(described(check::checkDesign(*model, settings, &memo)),
                      described(check::checkDesign(*model, settings)));
            ASSERT_FALSE(model->designFaces.empty());
            edit.edit(*model, settings);
            generatePatternOfPieces(*model);
            EXPECT_EQ(described(check::checkDesign(*model, settings, &memo)),
                      described(check::checkDesign(*model, settings)));
        }
}

// Narrowing the neck changes the top alone: that piece is searched again and
// its finding follows, while the pieces unchanged are not searched again.
TEST(ThinPaperMemo, ChangedPieceIsSearchedAgain)
{
    AppState app;
    auto model = neckCard(app, 0.7);
    check::ThinPaperMemo memo;
    generatePatternOfPieces(*model);
    auto findings = check::checkDesign(*model, {}, &memo);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_NEAR(findings[0].measure, 0.7, 0.005);
    const std::size_t pieces = model->derivedFaces.size();
    EXPECT_EQ(memo.searches(), pieces);
    EXPECT_EQ(memo.reuses(), 0u);

    // The same pieces again: nothing is searched.
    check::checkDesign(*model, {}, &memo);
    EXPECT_EQ(memo.searches(), pieces);
    EXPECT_EQ(memo.reuses(), pieces);

    // The neck's two inner corners come 0.2 mm down.
    Face& top = *model->designFaces.at(model->designFaces.size() - 2);
    ASSERT_EQ(top.kind, H);
    for (auto& loop : top.loops)
        for (Point2d& p : loop->points)
            if (std::abs(p.y - 10.7) < 1e-9)
                p.y = 10.5;
    top.tessellate();
    rebuildStructure(*model);
    generatePatternOfPieces(*model);
    const std::size_t searchedBefore = memo.searches();
    findings = check::checkDesign(*model, {}, &memo);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_NEAR(findings[0].measure, 0.5, 0.005);
    EXPECT_GE(memo.searches() - searchedBefore, 1u) << "the changed top was not searched again";
    EXPECT_LT(memo.searches() - searchedBefore, model->derivedFaces.size()) << "unchanged pieces were searched again";
}

// The memo keeps the last check's pieces alone: after a large design, a
// small one leaves no more than its own pieces in it.
TEST(ThinPaperMemo, KeepsOnlyTheLastCheck)
{
    AppState app;
    auto large = bench_designs::textAndStaircase(app, 120);
    ASSERT_TRUE(large);
    rebuildStructure(*large);
    generatePatternOfPieces(*large);
    check::ThinPaperMemo memo;
    check::checkDesign(*large, {}, &memo);
    // Pieces alike share one result.
    EXPECT_GT(memo.size(), 100u);
    EXPECT_LE(memo.size(), large->derivedFaces.size());

    auto small = neckCard(app, 0.7);
    generatePatternOfPieces(*small);
    check::checkDesign(*small, {}, &memo);
    EXPECT_EQ(memo.size(), small->derivedFaces.size());
}

} // namespace
