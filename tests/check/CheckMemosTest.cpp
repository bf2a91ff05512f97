// The memos of the design check (thin paper, hidden faces) change what the
// check costs, never what it finds.

#include "pattern/PatternGeneration.h"
#include "check/DesignCheck.h"
#include "check/HiddenFaceMemo.h"
#include "check/MemoDesigns.h"
#include "check/ThinPaperMemo.h"

#include "DesignGenerators.h"
#include "structure/StructureDerivation.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace testing_support;
using namespace memo_designs;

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
        out << "] face " << (f.face ? static_cast<long long>(*f.face) : -1LL) << ' ' << f.where.minX << ' '
            << f.where.minY << ' ' << f.where.maxX << ' ' << f.where.maxY << ' ' << f.measure << '\n';
    }
    return out.str();
}

// A letter-sized face at depth 30 and a top at height 20 drawn over it on
// the sheet, taking all of it but a sliver.
std::unique_ptr<CardModel> coveredCard(AppState& app)
{
    auto model = std::make_unique<CardModel>(app, 160, 80);
    rebuildStructure(*model);
    appendRect(*model, V, 30, -10, -30, 10, -10);
    appendRect(*model, H, 20, -15, -35, 15, -10.5);
    rebuildStructure(*model);
    return model;
}

using Design = std::function<std::unique_ptr<CardModel>(AppState&)>;
using Edit = std::function<void(CardModel&, check::CheckSettings&)>;

// After any edit the check with memos warmed by the check before it finds
// exactly what the check without them finds.
TEST(CheckMemos, MemoisedCheckFindsWhatThePlainCheckFinds)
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
        {"covered", coveredCard},
        // Letters: the pieces with thin paper and most of the search's work.
        {"textAndStaircase", [](AppState& app) { return bench_designs::textAndStaircase(app, 120); }},
        // Steps whose tops the next row's fronts cover but for a quarter,
        // many of them hidden, and faces overlapping at random.
        {"bench staircase", [](AppState& app) { return bench_designs::staircase(app, 300); }},
        {"overlapping", [](AppState& app) { return bench_designs::overlappingFaces(app, 120); }},
    };
    const struct {
        const char* name;
        Edit edit;
    } edits[] = {
        {"nothing", [](CardModel&, check::CheckSettings&) {}},
        {"a face moved",
         [](CardModel& model, check::CheckSettings&) { moveFace(model, model.designFaces.size() / 2, 0.25); }},
        // The last face drawn takes paper from the faces before it.
        {"the last face moved", [](CardModel& model, check::CheckSettings&) { moveFace(model, model.designFaces.size() - 1, 3.0); }},
        {"a face added",
         [](CardModel& model, check::CheckSettings&) {
             appendRect(model, V, 25, -5, -20, -4.5, -10);
             rebuildStructure(model);
         }},
        {"a face added over others",
         [](CardModel& model, check::CheckSettings&) {
             appendRect(model, H, 20, -30, -40, 30, -2);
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
            check::ThinPaperMemo thinPaper;
            check::HiddenFaceMemo hiddenFaces;
            generatePatternOfPieces(*model);
            EXPECT_EQ(described(check::checkDesign(*model, settings, &thinPaper, &hiddenFaces)),
                      described(check::checkDesign(*model, settings)));
            ASSERT_FALSE(model->designFaces.empty());
            edit.edit(*model, settings);
            generatePatternOfPieces(*model);
            EXPECT_EQ(described(check::checkDesign(*model, settings, &thinPaper, &hiddenFaces)),
                      described(check::checkDesign(*model, settings)));
        }
}

// Moving the top off the face it hid changes both: they are decided again
// and the finding goes, while the card's own sheets are not decided again.
TEST(CheckMemos, HiddenFaceIsDecidedAgainWhenWhatCoversItMoves)
{
    AppState app;
    auto model = coveredCard(app);
    check::HiddenFaceMemo memo;
    const auto hiddenFaces = [&] {
        generatePatternOfPieces(*model);
        std::vector<std::size_t> hidden;
        for (const check::Finding& f : check::checkDesign(*model, {}, nullptr, &memo))
            if (f.kind == check::FindingKind::Hidden)
                hidden.push_back(*f.face);
        return hidden;
    };
    EXPECT_EQ(hiddenFaces(), std::vector<std::size_t>{2});
    const std::size_t decided = memo.searches();
    EXPECT_EQ(decided, model->designFaces.size());

    // Nothing changed: nothing is decided again.
    EXPECT_EQ(hiddenFaces(), std::vector<std::size_t>{2});
    EXPECT_EQ(memo.searches(), decided);
    EXPECT_EQ(memo.reuses(), decided);

    // The top moved 40 mm aside leaves the face its paper.
    moveFace(*model, 3, 40.0);
    EXPECT_EQ(hiddenFaces(), std::vector<std::size_t>{});
    EXPECT_GE(memo.searches() - decided, 2u) << "the face or the top was not decided again";
    EXPECT_LT(memo.searches() - decided, model->designFaces.size()) << "unchanged faces were decided again";
}

} // namespace
