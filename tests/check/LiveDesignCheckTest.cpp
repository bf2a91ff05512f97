#include "check/LiveDesignCheck.h"

#include "designfile/DesignFile.h"
#include "support/ModelBuilders.h"
#include "support/RecordingUserInterface.h"
#include "structure/StructureDerivation.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using testing_support::appendRect;

namespace {

// A new 160 x 80 card with a 20 mm square standing in the air on the plane
// 40 mm in front of the back: it falls out when cut. With `swinging`, a
// second square at depth 30 stands on the base on its foot alone.
std::unique_ptr<CardModel> looseSquareCard(AppState& app, bool swinging = false)
{
    auto model = std::make_unique<CardModel>(app, 160, 80);
    rebuildStructure(*model);
    appendRect(*model, PlaneKind::Vertical, 40, -10, -30, 10, -10);
    if (swinging)
        appendRect(*model, PlaneKind::Vertical, 30, 20, -30, 40, -10);
    rebuildStructure(*model);
    return model;
}

std::size_t pieceAt(const CardModel& model, double depth)
{
    for (std::size_t i = 0; i < model.derivedFaces.size(); ++i)
        if (model.derivedFaces[i]->kind == PlaneKind::Vertical && model.derivedFaces[i]->offset == depth)
            return i;
    ADD_FAILURE() << "no piece at depth " << depth;
    return 0;
}

TEST(LiveDesignCheck, ChecksAgainOnlyAfterADerivationOrAChangeOfWidth)
{
    AppState app;
    auto model = looseSquareCard(app);
    LiveDesignCheck check;
    EXPECT_FALSE(check.isCurrentFor(*model));
    EXPECT_TRUE(check.refresh(*model));
    ASSERT_EQ(check.findings().size(), 1u);
    EXPECT_EQ(check.findings()[0].kind, check::FindingKind::FallsOut);
    EXPECT_FALSE(check.refresh(*model)) << "nothing changed";

    // A move without deriving leaves the pieces as they were checked.
    model->designFaces.back()->offset = 50;
    EXPECT_FALSE(check.refresh(*model));
    rebuildStructure(*model);
    EXPECT_TRUE(check.refresh(*model));

    check.setMinimumWidth(2.0);
    EXPECT_TRUE(check.refresh(*model));
    check.setMinimumWidth(2.0);
    EXPECT_FALSE(check.refresh(*model)) << "the same width again";

    // Another card in the same place is checked whatever its number.
    check.forget();
    EXPECT_TRUE(check.findings().empty());
    EXPECT_TRUE(check.refresh(*model));
}

// A flap is counted apart from the errors and warnings, and drawn loose as
// the swinging piece it is; so is the paper of a hole.
TEST(LiveDesignCheck, CountsFlapsApartAndMarksThemLoose)
{
    AppState app;
    RecordingUserInterface ui;
    auto model = readDesign(QDir(VORNEL_SAMPLE_DATA).filePath("house.vnl"), app, ui);
    ASSERT_TRUE(model);
    LiveDesignCheck check;
    check.refresh(*model);
    EXPECT_EQ(check.errorCount(), 0u);
    EXPECT_EQ(check.warningCount(), 0u);
    EXPECT_EQ(check.flapCount(), 1u);
    ASSERT_EQ(check.findings().size(), 1u);
    const std::vector<PieceMark> marks = check.pieceMarks(*model);
    ASSERT_EQ(check.findings()[0].pieces.size(), 1u);
    EXPECT_EQ(marks.at(check.findings()[0].pieces[0]), PieceMark::Loose);
}

TEST(LiveDesignCheck, KeepsTheMinimumWidthWithinItsRange)
{
    const struct {
        double asked;
        double kept;
    } cases[] = {{1.0, 1.0}, {0.5, 0.5}, {0.1, 0.1}, {0.05, 0.1}, {-3, 0.1}, {10, 10}, {12.5, 10}};
    for (const auto& c : cases) {
        LiveDesignCheck check;
        check.setMinimumWidth(c.asked);
        EXPECT_EQ(check.minimumWidth(), c.kept) << c.asked;
    }
}

TEST(LiveDesignCheck, MarksLoosePiecesAndThoseOfThePickedFinding)
{
    AppState app;
    auto model = looseSquareCard(app, true);
    LiveDesignCheck check;
    check.refresh(*model);
    EXPECT_EQ(check.errorCount(), 1u);
    EXPECT_EQ(check.warningCount(), 1u);

    const std::size_t falling = pieceAt(*model, 40);
    const std::size_t swinging = pieceAt(*model, 30);
    std::vector<PieceMark> marks = check.pieceMarks(*model);
    ASSERT_EQ(marks.size(), model->derivedFaces.size());
    for (std::size_t i = 0; i < marks.size(); ++i)
        EXPECT_EQ(marks[i], i == falling || i == swinging ? PieceMark::Loose : PieceMark::None) << i;

    // Errors come first: the piece that falls out.
    check.select(0);
    marks = check.pieceMarks(*model);
    EXPECT_EQ(marks[falling], PieceMark::Marked);
    EXPECT_EQ(marks[swinging], PieceMark::Loose);

    check.select(7);
    EXPECT_EQ(check.selected(), std::nullopt) << "no such finding";

    // The findings of one card mark nothing on another.
    auto other = looseSquareCard(app, true);
    EXPECT_TRUE(check.pieceMarks(*other).empty());
}

TEST(LiveDesignCheck, APickedFindingStaysPickedWhileItIsFoundAgain)
{
    AppState app;
    auto model = looseSquareCard(app, true);
    LiveDesignCheck check;
    check.refresh(*model);
    check.select(1);

    // The same design derived again: the same finding.
    rebuildStructure(*model);
    ASSERT_TRUE(check.refresh(*model));
    EXPECT_EQ(check.selected(), std::optional<std::size_t>(1));

    // The picked swinging square taken away: nothing is picked.
    model->designFaces.pop_back();
    rebuildStructure(*model);
    ASSERT_TRUE(check.refresh(*model));
    EXPECT_EQ(check.findings().size(), 1u);
    EXPECT_EQ(check.selected(), std::nullopt);
}

// The check remembers what it found of each piece's thin paper for the next
// refresh, and lets it go with the card and with a change of width; the
// findings are always those of a check that knew nothing before.
TEST(LiveDesignCheck, RemembersThinPaperOnlyForTheCardAndWidthChecked)
{
    AppState app;
    // A step whose top is 0.5 mm deep, and a square beside it.
    auto model = std::make_unique<CardModel>(app, 160, 80);
    rebuildStructure(*model);
    appendRect(*model, PlaneKind::Horizontal, 20, -20, 19.5, 20, 20);
    appendRect(*model, PlaneKind::Vertical, 0.5, -20, -0.5, 20, 19.5);
    appendRect(*model, PlaneKind::Vertical, 40, 30, -30, 50, -10);
    rebuildStructure(*model);
    const auto thinCount = [](const LiveDesignCheck& check) {
        return std::count_if(check.findings().begin(), check.findings().end(),
                             [](const check::Finding& f) { return f.kind == check::FindingKind::TooThin; });
    };

    LiveDesignCheck check;
    ASSERT_TRUE(check.refresh(*model));
    EXPECT_EQ(thinCount(check), 1);
    EXPECT_EQ(check.thinPaperMemo().size(), model->derivedFaces.size());

    // The square moved: the pieces it does not touch are not searched again,
    // and the findings are those of a new check.
    const std::size_t searched = check.thinPaperMemo().searches();
    for (auto& loop : model->designFaces.back()->loops)
        for (Point2d& p : loop->points)
            p.x -= 5;
    model->designFaces.back()->tessellate();
    rebuildStructure(*model);
    ASSERT_TRUE(check.refresh(*model));
    EXPECT_LT(check.thinPaperMemo().searches() - searched, model->derivedFaces.size());
    LiveDesignCheck fresh;
    fresh.refresh(*model);
    ASSERT_EQ(check.findings().size(), fresh.findings().size());
    for (std::size_t i = 0; i < check.findings().size(); ++i) {
        EXPECT_EQ(check.findings()[i].pieces, fresh.findings()[i].pieces);
        EXPECT_EQ(check.findings()[i].where, fresh.findings()[i].where);
        EXPECT_EQ(check.findings()[i].measure, fresh.findings()[i].measure);
    }

    // At 0.4 mm the step's top is wide enough.
    check.setMinimumWidth(0.4);
    EXPECT_EQ(check.thinPaperMemo().size(), 0u);
    ASSERT_TRUE(check.refresh(*model));
    EXPECT_EQ(thinCount(check), 0);

    check.forget();
    EXPECT_EQ(check.thinPaperMemo().size(), 0u);
}

} // namespace
