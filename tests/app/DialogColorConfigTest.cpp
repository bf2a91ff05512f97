/*
 * Tests the colour settings dialog against a Workspace whose model holds 4 by 4 white front and
 * top pictures. The fixture replaces the colour chooser with a scripted one, so no real colour
 * dialog opens. A chosen colour goes into the workspace's colour table at once, and a cancelled
 * choice leaves the table alone. Reset restores every entry in the table. Only OK paints the
 * pictures, which the tests check through the top-left pixel.
 */
#include "app/dialogs/ColorButton.h"
#include "app/dialogs/ColorConfigDialog.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

std::unique_ptr<PixelBlock> whiteBlock(int side)
{
    auto block = std::make_unique<PixelBlock>();
    block->width = side;
    block->height = side;
    // side * side * 3 is worked out in int before the cast; for side 4 that is 48 bytes, all 255,
    // so every pixel starts white.
    block->rgb.assign(static_cast<std::size_t>(side * side * 3), 255);
    return block;
}

// Reads the top-left pixel from the first three bytes of the RGB data.
ColorValue cornerOf(const ReferenceImage& image)
{
    const auto& rgb = image.pixels->rgb;
    return makeColor(rgb[0], rgb[1], rgb[2]);
}

class DialogColorConfigTest : public ::testing::Test {
protected:
    DialogColorConfigTest()
    {
        // A fresh model with both pictures set white means each test starts from white corners.
        workspace.replaceModel(std::make_unique<CardModel>(workspace.state));
        workspace.model->frontImage.pixels = whiteBlock(4);
        workspace.model->topImage.pixels = whiteBlock(4);
    }

    // A chooser that answers with `answer` and counts how often it was asked.
    void scriptChooser(CColorConfigDialog& dialog, QColor answer)
    {
        // The chooser receives a parent widget and returns a QColor; this lambda ignores the
        // parent.
        dialog.setColorChooser([this, answer](QWidget*) {
            ++chooserCalls;
            return answer;
        });
    }

    QPushButton* pushButton(CColorConfigDialog& dialog, const char* name)
    {
        auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
        EXPECT_NE(button, nullptr) << name;
        return button;
    }

    Workspace workspace;
    int chooserCalls = 0;
};

TEST_F(DialogColorConfigTest, EachLabelledButtonSetsItsTableEntryAtOnce)
{
    struct Case {
        const char* label;
        int index;
    };
    const Case cases[] = {
        {"Background (Top)", 12},
        {"Background (Bottom)", 13},
        {"Horizontal Polygons", 1},
        {"Vertical Polygons", 0},
    };
    // Entry 12 gets a value the test chose, so the button's check shows it reads the table, not
    // the defaults.
    workspace.colors.set(12, makeColor(1, 2, 3));
    CColorConfigDialog dialog(workspace, nullptr);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Color Settings");
    const auto labels = dialog.findChildren<QLabel*>();
    // Each case gets its own colour (10, 11, 12, then 20, 21, 22 and so on), so a write to the
    // wrong entry would show.
    int shade = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CColorButton* button = dialog.buttonFor(c.index);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->color(), workspace.colors.get(c.index));
        const auto label = std::find_if(labels.begin(), labels.end(),
                                        [&](const QLabel* l) { return l->text() == c.label; });
        ASSERT_NE(label, labels.end());
        // The label's buddy is what ties each label text to its button.
        EXPECT_EQ((*label)->buddy(), button);

        scriptChooser(dialog, QColor(shade, shade + 1, shade + 2));
        button->click();
        const ColorValue chosen = makeColor(shade, shade + 1, shade + 2);
        EXPECT_EQ(workspace.colors.get(c.index), chosen);
        EXPECT_EQ(button->color(), chosen);
        shade += 10;
    }
    EXPECT_EQ(chooserCalls, 4);
    // Each answer is applied at once. The dialog was never closed, so its result is still
    // Rejected.
    EXPECT_EQ(dialog.result(), QDialog::Rejected) << "the dialog itself is still open";
}

TEST_F(DialogColorConfigTest, CancelledChooserChangesNothing)
{
    CColorConfigDialog dialog(workspace, nullptr);
    // A default QColor is invalid, and the dialog treats it as a cancelled choice.
    scriptChooser(dialog, QColor());
    dialog.buttonFor(colors::VerticalFaces)->click();
    EXPECT_EQ(chooserCalls, 1);
    EXPECT_EQ(workspace.colors.get(colors::VerticalFaces), CColorHolder::getDefault(colors::VerticalFaces));
    EXPECT_EQ(dialog.buttonFor(colors::VerticalFaces)->color(),
              CColorHolder::getDefault(colors::VerticalFaces));
}

TEST_F(DialogColorConfigTest, ResetRestoresAllSixteenEntries)
{
    // Entry i gets red value i, so each entry holds a value the test set before Reset.
    for (int i = 0; i < colors::kCount; ++i)
        workspace.colors.set(i, makeColor(i, 7, 7));
    CColorConfigDialog dialog(workspace, nullptr);
    pushButton(dialog, "resetButton")->click();
    for (int i = 0; i < colors::kCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(workspace.colors.get(i), CColorHolder::getDefault(i));
    }
    // The buttons shown in the dialog follow the reset too, not only the table.
    for (int index : {0, 1, 12, 13})
        EXPECT_EQ(dialog.buttonFor(index)->color(), CColorHolder::getDefault(index)) << index;
}

TEST_F(DialogColorConfigTest, OkPaintsPictureBordersButTitleBarCloseDoesNot)
{
    const ColorValue white = makeColor(255, 255, 255);
    workspace.colors.set(colors::HorizontalFaces, makeColor(0, 0, 200));
    {
        CColorConfigDialog dialog(workspace, nullptr);
        scriptChooser(dialog, QColor(200, 0, 0));
        dialog.buttonFor(colors::VerticalFaces)->click();
        dialog.show();
        // Closing from the title bar gives Rejected: the chosen colour stays in the table, but the
        // pictures stay white.
        dialog.close();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_EQ(workspace.colors.get(colors::VerticalFaces), makeColor(200, 0, 0)) << "kept in the table";
    EXPECT_EQ(cornerOf(workspace.model->frontImage), white);
    EXPECT_EQ(cornerOf(workspace.model->topImage), white);

    CColorConfigDialog dialog(workspace, nullptr);
    pushButton(dialog, "okButton")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // OK paints the front picture's corner in the vertical-face colour and the top picture's
    // corner in the horizontal-face colour.
    EXPECT_EQ(cornerOf(workspace.model->frontImage), makeColor(200, 0, 0));
    EXPECT_EQ(cornerOf(workspace.model->topImage), makeColor(0, 0, 200));
}

} // namespace
