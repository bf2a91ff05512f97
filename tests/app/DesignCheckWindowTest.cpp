// The design check in the real window: a piece drawn with the mouse that
// would fall out of the cut card is counted in the status bar, listed in
// the Design Check panel and marked in the 3-D view when picked there.

#include "ShownMainFrameFixture.h"

#include "app/CommandIds.h"
#include "app/DesignCheckPanel.h"
#include "app/DesignCheckTexts.h"
#include "designfile/DesignFile.h"
#include "editing/EditorState.h"
#include "structure/StructureDerivation.h"
#include "support/ModelBuilders.h"
#include "support/SampleDesigns.h"
#include "view/render/CVornelView.h"

#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QListWidget>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

namespace {

QRgb rgbOf(ColorValue c)
{
    return qRgb(redOf(c), greenOf(c), blueOf(c));
}

// The square drawn in the tests: 20 mm on the upright plane 40 mm in front
// of the back, 10 to 30 mm above the base. Nothing folds it to the card,
// and it stays inside the closed card.
constexpr double kSquareDepth = 40;
// A point of the square off the grid lines and the outline.
const Point3d kInsideSquare{5, kSquareDepth, 15};

} // namespace

TEST(DesignCheckStatusText, FollowsTheCountsOfErrorsAndWarnings)
{
    const struct {
        std::size_t errors;
        std::size_t warnings;
        std::size_t flaps;
        const char* text;
    } cases[] = {
        {0, 0, 0, "Stands"},  {1, 0, 0, "1 error"},    {3, 0, 0, "3 errors"},           {0, 1, 0, "1 warning"},
        {0, 2, 0, "2 warnings"}, {1, 1, 0, "1 error, 1 warning"}, {2, 5, 0, "2 errors, 5 warnings"},
        // Flaps swing as they are meant to: the card stands with them.
        {0, 0, 1, "Stands (1 flap)"}, {0, 0, 2, "Stands (2 flaps)"}, {1, 0, 2, "1 error"}, {0, 1, 1, "1 warning"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checktexts::statusText(c.errors, c.warnings, c.flaps), QString(c.text))
            << c.errors << " " << c.warnings << " " << c.flaps;
}

TEST(DesignCheckFindingText, SaysWhatTheFindingMeansWithItsMeasureInMillimetres)
{
    const struct {
        check::FindingKind kind;
        double measure;
        const char* start;
        const char* part;
    } cases[] = {
        {check::FindingKind::FallsOut, 0, "Error: ", "falls out when cut: nothing folds it to the card"},
        {check::FindingKind::Swings, 0, "Warning: ", "swings on a single fold"},
        {check::FindingKind::NotHeld, 0, "Warning: ", "Stiff paper and sharp creases often hold it anyway"},
        {check::FindingKind::Protrudes, 7, "Error: ", "sticks out of the closed card by 7 mm"},
        {check::FindingKind::TooThin, 0.5, "Warning: ", "only 0.5 mm wide"},
        {check::FindingKind::TooThin, 0.25, "Warning: ", "only 0.25 mm wide"},
        {check::FindingKind::Hidden, 0, "Warning: ", "is hidden by later faces"},
        {check::FindingKind::Hidden, 0, "Warning: ", "move it up in the order"},
        {check::FindingKind::Flap, 0, "Note: ", "a flap in an opening"},
        {check::FindingKind::HolesPaper, 0, "Note: ", "drops out when cut, as the hole asks"},
    };
    for (const auto& c : cases) {
        check::Finding finding;
        finding.kind = c.kind;
        finding.severity = check::severityOf(c.kind);
        finding.measure = c.measure;
        const QString text = checktexts::findingText(finding);
        SCOPED_TRACE(text.toStdString());
        EXPECT_TRUE(text.startsWith(c.start));
        EXPECT_TRUE(text.contains(c.part));
    }
}

class DesignCheckWindowTest : public ShownMainFrameTest {
protected:
    // Three clicks of the Rectangle mode on the upright edit plane, which a
    // new card puts 40 mm in front of the back; then the edit plane is
    // hidden, so that neither its grid nor the mouse marker covers the
    // faces.
    void drawLooseSquare()
    {
        trigger(cmd::ModeRectangle);
        ASSERT_EQ(editorState().editPlaneKind, PlaneKind::Vertical);
        ASSERT_DOUBLE_EQ(editorState().editPlaneOffset, kSquareDepth);
        clickAt({-10, kSquareDepth, 10});
        clickAt({10, kSquareDepth, 10});
        clickAt({10, kSquareDepth, 30});
        ASSERT_EQ(model().designFaces.size(), 3u);
        trigger(cmd::HideEditPlane);
        QApplication::processEvents();
    }

    QString statusText() { return frame->designCheckStatus().text(); }
    QListWidget& findings() { return frame->designCheckPanel().findingList(); }

    // The colour the view shows where the square's inside is drawn, at the
    // opening angle the workspace has.
    QRgb colourInsideSquare()
    {
        const Point2d onSheet = modelToSheet(kInsideSquare);
        const Face* piece = nullptr;
        for (const auto& face : model().derivedFaces)
            if (face->kind == PlaneKind::Vertical && face->offset == kSquareDepth)
                piece = face.get();
        EXPECT_NE(piece, nullptr);
        if (!piece)
            return 0;
        const QPoint p = onScreen(piece->sheetToModel(onSheet, workspace->state.openingAngle));
        return frame->view().grabFrame().pixel(p) & 0xFFFFFF;
    }
};

TEST_F(DesignCheckWindowTest, ACutOutSquareIsOneErrorListedInThePanelAndMarkedWhenPicked)
{
    EXPECT_EQ(statusText(), QString("Stands"));
    EXPECT_TRUE(frame->statusBar()->isVisible());

    drawLooseSquare();
    EXPECT_EQ(statusText(), QString("1 error"));
    // The status opens the panel, which lists the finding.
    frame->designCheckStatus().click();
    ASSERT_EQ(findings().count(), 1);
    EXPECT_EQ(findings().item(0)->text(),
              QString("Error: This piece falls out when cut: nothing folds it to the card."));

    // The square no longer seems to stand: it takes the loose-piece colour
    // until the finding is picked, then the mark colour.
    ASSERT_FALSE(workspace->state.showInternalStructure);
    EXPECT_EQ(colourInsideSquare(), rgbOf(colors::kLoosePiece) & 0xFFFFFF);
    findings().setCurrentRow(0);
    EXPECT_EQ(colourInsideSquare(), rgbOf(colors::kMarkedPiece) & 0xFFFFFF);

    // In the other display mode and while the card moves, too.
    trigger(cmd::InternalStructure);
    EXPECT_EQ(colourInsideSquare(), rgbOf(colors::kMarkedPiece) & 0xFFFFFF);
    trigger(cmd::FinishedDesignPreview);
    workspace->state.openingAngle = 60;
    EXPECT_EQ(colourInsideSquare(), rgbOf(colors::kMarkedPiece) & 0xFFFFFF);
    workspace->state.openingAngle = 90;

    // Undo takes the square back and the card stands again.
    trigger(cmd::Undo);
    EXPECT_EQ(statusText(), QString("Stands"));
    EXPECT_EQ(findings().count(), 0);

    // A hidden panel lists what the check found meanwhile once it shows.
    trigger(cmd::DesignCheck);
    ASSERT_FALSE(frame->designCheckPanel().isVisible());
    trigger(cmd::Redo);
    EXPECT_EQ(statusText(), QString("1 error"));
    trigger(cmd::DesignCheck);
    EXPECT_EQ(findings().count(), 1);
}

TEST_F(DesignCheckWindowTest, TheHouseStandsWithItsWindowFlap)
{
    frame->openDesignFile(testing_support::samplePath("house.vnl"));
    EXPECT_EQ(statusText(), QString("Stands (1 flap)"));
    frame->designCheckStatus().click();
    ASSERT_EQ(findings().count(), 1);
    EXPECT_EQ(findings().item(0)->text(),
              QString("Note: This piece is a flap in an opening: it swings on its fold, as a door or a window does."));
}

// Picking a face hidden by later faces selects it in Select Faces, where
// its place in the order is changed; the face is named by its number.
TEST_F(DesignCheckWindowTest, PickingAHiddenFaceSelectsIt)
{
    {
        AppState app;
        testing_support::NewCard made(app, 160, 80);
        testing_support::appendRect(made.card, PlaneKind::Vertical, 30, -10, -30, 10, -10);
        testing_support::appendRect(made.card, PlaneKind::Horizontal, 20, -15, -35, 15, -5);
        rebuildStructure(made.card);
        ASSERT_TRUE(writeDesign(made.card, configFolder.filePath("hidden.vnl"), ui));
    }
    frame->openDesignFile(configFolder.filePath("hidden.vnl"));
    ASSERT_EQ(statusText(), QString("1 error, 1 warning"));
    frame->designCheckStatus().click();
    ASSERT_EQ(findings().count(), 2);
    EXPECT_TRUE(findings().item(1)->text().startsWith("Warning: Face 3 is hidden by later faces"))
        << findings().item(1)->text().toStdString();
    ASSERT_NE(workspace->state.editMode, EditMode::SelectFaces);

    findings().setCurrentRow(1);
    EXPECT_EQ(workspace->state.editMode, EditMode::SelectFaces);
    ASSERT_EQ(editorState().selectedFaces.size(), 1u);
    EXPECT_EQ(editorState().selectedFaces[0], model().designFaces[2].get());
    // The pick is kept: selecting derived nothing.
    EXPECT_EQ(workspace->designCheck.selected(), std::optional<std::size_t>(1));
}

TEST_F(DesignCheckWindowTest, AFindingNeverKeepsTheDesignFromBeingSavedOrExported)
{
    drawLooseSquare();
    ASSERT_EQ(statusText(), QString("1 error"));

    const QString design = configFolder.filePath("loose.vnl");
    answerFileDialogWith(design);
    trigger(cmd::SaveAs);
    const QString pattern = configFolder.filePath("loose.svg");
    answerFileDialogWith(pattern);
    trigger(cmd::ExportPattern);

    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join("\n").toStdString();
    EXPECT_GT(QFileInfo(design).size(), 0);
    EXPECT_GT(QFileInfo(pattern).size(), 0);
    EXPECT_FALSE(frame->isWindowModified());
    EXPECT_EQ(statusText(), QString("1 error"));
}

TEST_F(DesignCheckWindowTest, PickingAPieceHiddenFromTheCameraTurnsTheViewToIt)
{
    drawLooseSquare();
    frame->designCheckStatus().click();
    ASSERT_EQ(findings().count(), 1);

    // Seen from the front as the card starts, the square shows: picking it
    // leaves the camera where it is.
    Camera& camera = frame->view().camera();
    const double startAngle = camera.verticalAngle;
    findings().setCurrentRow(0);
    EXPECT_EQ(camera.verticalAngle, startAngle);
    EXPECT_EQ(camera.horizontalAngle, 0.0);
    findings().setCurrentRow(-1);

    // From behind the card the back hides it: picking it turns the view to
    // face the square's plane, where the mark shows.
    camera.verticalAngle = 0;
    camera.horizontalAngle = 180;
    findings().setCurrentRow(0);
    EXPECT_EQ(camera.horizontalAngle, 0.0);
    EXPECT_EQ(colourInsideSquare(), rgbOf(colors::kMarkedPiece) & 0xFFFFFF);
}

TEST_F(DesignCheckWindowTest, TheStatusOpensThePanelAndTheViewMenuShowsAndHidesIt)
{
    DesignCheckPanel& panel = frame->designCheckPanel();
    EXPECT_FALSE(panel.isVisible());
    frame->designCheckStatus().click();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(checked(cmd::DesignCheck));
    trigger(cmd::DesignCheck);
    EXPECT_FALSE(panel.isVisible());
    trigger(cmd::DesignCheck);
    EXPECT_TRUE(panel.isVisible());
}

TEST_F(DesignCheckWindowTest, TheMinimumWidthIsKeptInTheSettingsWithinItsRange)
{
    QDoubleSpinBox& box = frame->designCheckPanel().minimumWidthBox();
    EXPECT_EQ(box.value(), 1.0);
    EXPECT_EQ(box.minimum(), 0.1);
    EXPECT_EQ(box.maximum(), 10.0);
    box.setValue(2.5);
    EXPECT_EQ(workspace->designCheck.minimumWidth(), 2.5);

    restart();
    EXPECT_EQ(settings->checkMinimumWidth, 2.5);
    EXPECT_EQ(workspace->designCheck.minimumWidth(), 2.5);
    EXPECT_EQ(frame->designCheckPanel().minimumWidthBox().value(), 2.5);
}

// Once a finding is picked with the mouse or chosen with Enter, the keys go
// to the view again: Space switches the edit plane there, not the list's
// current item.
TEST_F(DesignCheckWindowTest, AfterAFindingIsPickedTheKeysGoToTheView)
{
    drawLooseSquare();
    frame->designCheckStatus().click();
    ASSERT_EQ(findings().count(), 1);
    QApplication::processEvents();

    const std::function<void()> picks[] = {
        [this] {
            const QPoint item = findings().visualItemRect(findings().item(0)).center();
            QTest::mouseClick(findings().viewport(), Qt::LeftButton, Qt::NoModifier, item);
        },
        [this] {
            findings().setCurrentRow(0);
            QTest::keyClick(&findings(), Qt::Key_Return);
        },
    };
    for (const auto& pick : picks) {
        findings().setCurrentRow(-1);
        findings().setFocus();
        ASSERT_EQ(frame->focusWidget(), &findings());
        pick();
        EXPECT_EQ(findings().currentRow(), 0);
        ASSERT_EQ(frame->focusWidget(), &frame->view());

        const PlaneKind before = editorState().editPlaneKind;
        QTest::keyClick(frame->focusWidget(), Qt::Key_Space);
        EXPECT_NE(editorState().editPlaneKind, before);
        EXPECT_EQ(findings().currentRow(), 0);
    }
}
