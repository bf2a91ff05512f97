// Placing a reference picture: fitting it to the card, its handles, moving
// and resizing with Keep Ratio and Snap to Grid.

#include "editing/EditorFixture.h"
#include "editing/ImageTool.h"

namespace {

// A picture record with pixels of the given source size.
void givePicture(ReferenceImage& image, int width, int height)
{
    // Only the pixels and the source size are set; the placed width, height and position stay as
    // the caller left them, so a test either sets them itself, as SetUp does, or lets
    // fitImageToCard work them out.
    image.pixels = std::make_unique<PixelBlock>();
    image.sourceWidth = width;
    image.sourceHeight = height;
}

} // namespace

TEST(ImageFitting, APictureFillsTheCardsWidthOrHeightStandingOnTheFold)
{
    // On a 150 x 100 card a 300 x 200 picture has the card's own 3:2 shape and fills it, 150 x
    // 100; a 200 x 400 picture is taller, so its height is held to 100 and its width becomes 50.
    const struct {
        int width, height;
        double fittedWidth, fittedHeight;
    } cases[] = {{300, 200, 150, 100}, {200, 400, 50, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        ReferenceImage image;
        givePicture(image, c.width, c.height);
        // The position starts away from the origin so the expectations show that fitting also
        // moves the picture back to x 0, y 0.
        image.x = 12;
        image.y = 7;
        fitImageToCard(image, 150, 100);
        EXPECT_DOUBLE_EQ(image.width, c.fittedWidth);
        EXPECT_DOUBLE_EQ(image.height, c.fittedHeight);
        EXPECT_EQ(image.x, 0);
        EXPECT_EQ(image.y, 0);
    }
    // A record that never got a picture keeps its placement.
    ReferenceImage empty;
    // This record has no pixels, so the fitting must leave the width it was given, 33, unchanged.
    empty.width = 33;
    fitImageToCard(empty, 150, 100);
    EXPECT_EQ(empty.width, 33);
}

class ImageToolTest : public EditorTest {
protected:
    // The front picture, 100 x 50 mm standing on the fold, seen straight
    // from the front at 5 pixels a millimetre.
    void SetUp() override
    {
        EditorTest::SetUp();
        ReferenceImage& image = model->frontImage;
        // A 200 x 100 source placed at 100 x 50 keeps its 2:1 shape, so the Keep Ratio drag below
        // starts from matching proportions.
        givePicture(image, 200, 100);
        image.width = 100;
        image.height = 50;
        editor.enterMode(EditMode::EditFrontImage);
        // The camera is set after the mode change, because entering the mode turns the camera and
        // would otherwise undo this view.
        useCamera(800, 600, 30.0, 2.0);  // the mode turns the camera to face the back
    }
    ReferenceImage& image() { return model->frontImage; }
    MoveResponse moveTo(ClientPoint p, bool ctrl = false) { return editor.mouseMoved(p, withKeys(ctrl, false, true)); }
};

// The front picture spans x -50 to 50 and heights 0 to 50: corners sit at x ±50 with heights 0 or
// 50, edge middles at height 25 or x 0, and a point inside such as (20, 20) shows the plain arrow.
TEST_F(ImageToolTest, HandlesShowTheirSizingCursorsWithTheDiagonalsTurnedForTheTopPicture)
{
    const struct {
        Point3d at;
        CursorShape front;
    } handles[] = {
        {{50, 0, 50}, CursorShape::SizeNESW}, {{50, 0, 25}, CursorShape::SizeWE}, {{50, 0, 0}, CursorShape::SizeNWSE},
        {{0, 0, 50}, CursorShape::SizeNS},    {{0, 0, 0}, CursorShape::SizeNS},   {{-50, 0, 50}, CursorShape::SizeNWSE},
        {{-50, 0, 25}, CursorShape::SizeWE},  {{-50, 0, 0}, CursorShape::SizeNESW}, {{20, 0, 20}, CursorShape::Arrow},
    };
    for (const auto& h : handles)
        EXPECT_EQ(editor.mouseMoved(at(h.at), withKeys(false, false)).cursor, h.front);

    // The top picture gets pixels and a size but no source size, which is all the handle cursors
    // need.
    model->topImage.pixels = std::make_unique<PixelBlock>();
    model->topImage.width = 100;
    model->topImage.height = 50;
    editor.enterMode(EditMode::EditTopImage);
    newFrame();
    // At the same corner of the fold, x 50, the top picture's handle shows NWSE where the front
    // one shows NESW.
    EXPECT_EQ(editor.mouseMoved(at({50, 50, 0}), withKeys(false, false)).cursor, CursorShape::SizeNWSE);
    EXPECT_EQ(editor.mouseMoved(at({50, 0, 0}), withKeys(false, false)).cursor, CursorShape::SizeNESW);
}

// The right middle handle goes from x 50 to 70, so the width grows from 100 to 120 and Keep Ratio
// scales the height by the same 1.2, from 50 to 60; the left edge stays at -50, so the centre x
// becomes (-50 + 70) / 2 = 10.
TEST_F(ImageToolTest, KeepRatioMakesARightMiddleDragOf120Wide60High)
{
    app.keepRatio = true;
    EXPECT_TRUE(editor.leftButtonPressed(at({50, 0, 25}), withKeys(false, false, true)));
    const MoveResponse moved = moveTo(at({70, 0, 25}));
    EXPECT_TRUE(moved.editingDrag && moved.redraw);
    editor.leftButtonReleased(at({70, 0, 25}), withKeys(false, false));
    EXPECT_NEAR(image().width, 120, 1e-9);
    EXPECT_NEAR(image().height, 60, 1e-9);
    EXPECT_NEAR(image().y, 0, 1e-9);
    EXPECT_NEAR(image().x, 10, 1e-9);
}

// With a 5 mm grid a move of -7 mm along the fold lands on -5 and -8 lands on -10; upward, 12
// lands on 10 and -7 gives 0.
TEST_F(ImageToolTest, MovesSnapAlongTheFoldToTheNearestStepAndUpTowardZero)
{
    model->setGridSize(5);
    app.snapImageToGrid = true;
    const struct {
        int dx, dy;  // millimetres
        double x, y;
    } moves[] = {{-7, -7, -5, 0}, {-8, 0, -10, 0}, {0, 12, 0, 10}};
    for (const auto& m : moves) {
        SCOPED_TRACE(m.dx);
        // Each move starts again from the origin, so one case's result does not carry into the
        // next.
        image().x = 0;
        image().y = 0;
        const ClientPoint press = at({10, 0, 20});
        editor.leftButtonPressed(press, withKeys(false, false, true));
        // 5 pixels a millimetre; the screen's y runs down.
        moveTo({press.x + 5 * m.dx, press.y - 5 * m.dy});
        editor.leftButtonReleased({press.x + 5 * m.dx, press.y - 5 * m.dy}, withKeys(false, false));
        EXPECT_NEAR(image().x, m.x, 1e-9);
        EXPECT_NEAR(image().y, m.y, 1e-9);
        EXPECT_EQ(image().width, 100);  // a move keeps the size
    }
}

// 30 pixels right and 10 up at 5 pixels a millimetre are 6 mm across and 2 mm up; Ctrl keeps only
// the larger, so x becomes 6 and y stays 0.
TEST_F(ImageToolTest, CtrlMovesAlongTheLargerMovementOnlyAndMarksTheDesignChanged)
{
    const std::uint64_t before = model->designState();
    const ClientPoint press = at({10, 0, 20});
    editor.leftButtonPressed(press, withKeys(true, false, true));
    moveTo({press.x + 30, press.y - 10}, true);
    editor.leftButtonReleased({press.x + 30, press.y - 10}, withKeys(true, false));
    EXPECT_NEAR(image().x, 6, 1e-9);
    EXPECT_NEAR(image().y, 0, 1e-9);
    EXPECT_NE(model->designState(), before);
}

TEST_F(ImageToolTest, AnEdgeDraggedPastTheOtherMirrorsThePictureWhichCanStillBePicked)
{
    editor.leftButtonPressed(at({50, 0, 25}), withKeys(false, false, true));
    moveTo(at({-70, 0, 25}));
    editor.leftButtonReleased(at({-70, 0, 25}), withKeys(false, false));
    // The right edge, dragged from 50 to -70, passes the left edge at -50, which leaves a width of
    // -70 - (-50) = -20.
    EXPECT_NEAR(image().width, -20, 1e-9);
    // Inside the mirrored picture a press starts a move.
    const ClientPoint inside = at({-60, 0, 30});
    // The mirrored picture spans x -70 to -50 with its centre at -60, so a 10 pixel (2 mm) move
    // from inside it takes x to -58.
    editor.leftButtonPressed(inside, withKeys(false, false, true));
    moveTo({inside.x + 10, inside.y});
    editor.leftButtonReleased({inside.x + 10, inside.y}, withKeys(false, false));
    EXPECT_NEAR(image().x, -58, 1e-9);
}
