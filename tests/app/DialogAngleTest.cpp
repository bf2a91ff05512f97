/*
 * Tests the opening-angle dialog against a bare Workspace, with no window around it. The fixture
 * builds the dialog with a callback that only counts redraws, finds the slider and the degrees box
 * by object name, and presses buttons by name. Each test opens the dialog with openAnimation and
 * moves the angle by slider, button or a direct sweepTick call, so no test waits on the timer.
 * After each step, expectShown checks that the state, the slider, the box and the redraw count
 * agree. Every way of closing must stop the sweep and put the angle back to 90.
 */
#include "app/dialogs/AngleDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace {

class DialogAngleTest : public ::testing::Test {
protected:
    // The redraw callback only counts. expectShown compares that count with the last one seen, so
    // each checked step must have redrawn at least once.
    DialogAngleTest() : dialog(workspace, [this] { ++redraws; }, nullptr)
    {
        // findChild gives null when no child has that object name. ControlsAndTheirTexts asserts
        // both pointers before use; the other tests use them directly.
        slider = dialog.findChild<QSlider*>(QStringLiteral("angleSlider"));
        degrees = dialog.findChild<QLineEdit*>(QStringLiteral("degreesBox"));
    }

    // If the button is missing, ASSERT_NE returns from this void helper only, so the calling test
    // goes on.
    void press(const char* name)
    {
        auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }

    // The angle is the same in the state, on the slider and in the box, and
    // the view was redrawn for it.
    void expectShown(int angle)
    {
        EXPECT_EQ(workspace.state.openingAngle, angle);
        EXPECT_EQ(slider->value(), angle);
        EXPECT_EQ(degrees->text().toStdString(), std::to_string(angle));
        // Greater than, not equal, because a step may redraw more than once. redrawsSeen then
        // moves up, so the next call needs a fresh redraw.
        EXPECT_GT(redraws, redrawsSeen);
        redrawsSeen = redraws;
    }

    Workspace workspace;
    int redraws = 0;
    int redrawsSeen = 0;
    // Declared after workspace and redraws, because members are built in declaration order and the
    // dialog's constructor uses both.
    CAngleDialog dialog;
    QSlider* slider = nullptr;
    QLineEdit* degrees = nullptr;
};

TEST_F(DialogAngleTest, ControlsAndTheirTexts)
{
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(degrees, nullptr);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Animation");
    EXPECT_FALSE(dialog.isModal());
    EXPECT_EQ(slider->minimum(), 1);
    EXPECT_EQ(slider->maximum(), 180);
    EXPECT_EQ(slider->value(), 90);
    EXPECT_EQ(slider->tickInterval(), 10);
    EXPECT_EQ(slider->singleStep(), 10);
    EXPECT_EQ(slider->pageStep(), 10);
    EXPECT_TRUE(degrees->isReadOnly());
    EXPECT_EQ(degrees->text().toStdString(), "90");
    EXPECT_EQ(degrees->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    // The structured binding runs over std::pair<const char*, const char*>, and the button texts
    // are compared as std::string.
    for (const auto& [name, text] : {std::pair{"startButton", "Start"}, std::pair{"stopButton", "Stop"},
                                     std::pair{"to90Button", "90deg."}, std::pair{"closeButton", "Close"}}) {
        auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text().toStdString(), text);
    }
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        labels << label->text();
    // Labels are found by their text, not their object name, so any QLabel carrying these texts
    // counts.
    EXPECT_TRUE(labels.contains("deg.") && labels.contains("Animation")) << labels.join(", ").toStdString();
}

TEST_F(DialogAngleTest, OpeningPausesEditingAndReopeningShowsTheSliderAngle)
{
    workspace.state.editMode = EditMode::SelectFaces;
    workspace.state.showInternalStructure = true;

    // Opening switches editing to a plain mode: Select Faces becomes Polygon, and both the
    // internal structure and the edit plane are hidden.
    dialog.openAnimation();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(workspace.state.editMode, EditMode::Polygon);
    EXPECT_FALSE(workspace.state.showInternalStructure);
    EXPECT_FALSE(workspace.state.showEditPlane);
    expectShown(90);

    slider->setValue(45);  // a drag reports every position on the way
    expectShown(45);

    // Closing stands the card back at 90 in the state but leaves the slider at 45, which the next
    // openAnimation shows again.
    press("closeButton");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(workspace.state.openingAngle, 90);
    EXPECT_TRUE(workspace.state.showEditPlane) << "the edit plane comes back as it was";
    EXPECT_EQ(slider->value(), 45);

    dialog.openAnimation();
    expectShown(45);
}

TEST_F(DialogAngleTest, SweepBouncesAtTheEndsAndStops)
{
    dialog.openAnimation();
    // Starting two below the top shows the bounce: 179, then 180 twice as the direction turns,
    // then 179 and 178 on the way down.
    slider->setValue(178);
    workspace.state.showEditPlane = true;  // shown again by the user while the dialog is open
    press("startButton");
    EXPECT_TRUE(dialog.isSweepTimerActive());
    EXPECT_FALSE(workspace.state.showEditPlane);

    for (int expected : {179, 180, 180, 179, 178}) {
        SCOPED_TRACE(expected);
        dialog.sweepTick();
        expectShown(expected);
    }

    // The 90deg. button sets the angle but keeps the direction of the sweep, so the next tick goes
    // down from 90 to 89.
    press("to90Button");
    expectShown(90);
    EXPECT_TRUE(dialog.isSweepTimerActive()) << "the sweep goes on from 90";
    dialog.sweepTick();
    expectShown(89);

    press("stopButton");
    EXPECT_FALSE(dialog.isSweepTimerActive());
    // Stop keeps the angle where the sweep left it; only closing returns it to 90.
    EXPECT_EQ(workspace.state.openingAngle, 89);
}

TEST_F(DialogAngleTest, EveryWayOfClosingStopsTheSweepAndStandsTheCardUp)
{
    struct Way {
        const char* name;
        std::function<void(CAngleDialog&)> close;
    };
    const Way ways[] = {
        {"Close button", [](CAngleDialog& d) { d.findChild<QPushButton*>("closeButton")->click(); }},
        {"title bar", [](CAngleDialog& d) { d.close(); }},
        {"Escape", [](CAngleDialog& d) { d.reject(); }},
    };
    // One dialog is reopened for each way of closing. Setting showEditPlane true first means each
    // close must bring the plane back.
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        workspace.state.showEditPlane = true;
        dialog.openAnimation();
        press("startButton");
        dialog.sweepTick();
        // One tick moves the angle off 90, so a 90 after closing shows the close reset it.
        // Resetting redrawsSeen means the close itself must redraw.
        ASSERT_NE(workspace.state.openingAngle, 90);
        redrawsSeen = redraws;

        way.close(dialog);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(dialog.isSweepTimerActive());
        EXPECT_EQ(workspace.state.openingAngle, 90);
        EXPECT_TRUE(workspace.state.showEditPlane);
        EXPECT_GT(redraws, redrawsSeen);
    }
}

TEST_F(DialogAngleTest, LeavingForTheDesignPositionStopsTheSweepButKeepsThePlaneHidden)
{
    dialog.openAnimation();
    press("startButton");
    dialog.sweepTick();
    redrawsSeen = redraws;

    // Unlike a close, this path stops the sweep and resets the angle with a redraw, but leaves the
    // edit plane hidden.
    dialog.leaveForDesignPosition();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.isSweepTimerActive());
    EXPECT_EQ(workspace.state.openingAngle, 90);
    EXPECT_FALSE(workspace.state.showEditPlane);
    EXPECT_GT(redraws, redrawsSeen);
}

} // namespace
