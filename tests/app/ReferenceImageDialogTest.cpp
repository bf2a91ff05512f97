// Tracing pictures through the window: the Reference Image panel and placing
// a picture with the mouse on the real view.

#include "MainFrameFixture.h"

#include "app/CommandIds.h"
#include "app/dialogs/ImageEditDialog.h"
#include "view/render/CVornelView.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Every written picture is filled with this one colour, so a pixel of it can be recognised in a
// grabbed frame.
constexpr QRgb kPictureColour = qRgb(255, 0, 255);

// Writes a picture of one colour at the given pixel size and returns its path; a failed save is
// reported but the path is still returned.
QString writePicture(const QTemporaryDir& dir, const char* name, int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(kPictureColour);
    const QString path = dir.filePath(name);
    EXPECT_TRUE(picture.save(path));
    return path;
}

} // namespace

class ReferenceImageDialogTest : public MainFrameTest {
protected:
    // Triggering the command in SetUp means every test starts with the panel open in front-picture
    // mode.
    void SetUp() override
    {
        MainFrameTest::SetUp();
        ASSERT_TRUE(pictures.isValid());
        trigger(cmd::ReferenceImage);
    }
    CImageEditDialog& panel() { return frame->imageEditDialog(); }
    void openPicture(const QString& path)
    {
        // The answer is queued before the click because the file dialog is asked for during the
        // click.
        answerFileDialogWith(path);
        panel().openButton()->click();
    }

    QTemporaryDir pictures;
};

TEST_F(ReferenceImageDialogTest, OpeningThePanelPlacesTheFrontPicture)
{
    EXPECT_TRUE(panel().isVisible());
    EXPECT_EQ(panel().windowTitle(), "Reference Image");
    EXPECT_TRUE(panel().frontButton()->isChecked());
    EXPECT_EQ(workspace->state.editMode, EditMode::EditFrontImage);
    // Both commands stay disabled until a picture is open, and the checks after opening show them
    // enabled.
    EXPECT_FALSE(enabled(cmd::ModeEditFrontImage));
    EXPECT_FALSE(enabled(cmd::ShowReferenceImage));

    openPicture(writePicture(pictures, "wide.png", 300, 200));
    const ReferenceImage& front = model().frontImage;
    ASSERT_TRUE(front.hasImage());
    // 300 x 200 on a 160 x 80 card fills its height.
    EXPECT_DOUBLE_EQ(front.height, 80);
    // A 300 x 200 picture has ratio 1.5; the card height limits it to 80, so the width is 80 × 1.5
    // = 120.
    EXPECT_DOUBLE_EQ(front.width, 120);
    EXPECT_EQ(fileDialog.filter, strings::text(strings::ImageFileFilter));
    // The folder of the opened picture is remembered with a trailing separator.
    EXPECT_EQ(settings->defaultImageDir, pictures.path() + "/");
    EXPECT_TRUE(enabled(cmd::ModeEditFrontImage));
    EXPECT_TRUE(enabled(cmd::ShowReferenceImage));
    EXPECT_TRUE(shownTitle().startsWith("No Title*"));

    // Home Position keeps the size, Initialize fits again.
    model().frontImage.x = 30;
    model().frontImage.width = 10;
    panel().homeButton()->click();
    EXPECT_EQ(front.x, 0);
    // Home moves x back to 0 but keeps the width of 10 set above; Initialize then fits the picture
    // again, giving 120.
    EXPECT_EQ(front.width, 10);
    panel().initializeButton()->click();
    EXPECT_DOUBLE_EQ(front.width, 120);
}

TEST_F(ReferenceImageDialogTest, TopAndFrontAreTheirOwnAndDeleteKeepsThePath)
{
    openPicture(writePicture(pictures, "front.png", 100, 100));
    panel().topButton()->click();
    EXPECT_EQ(workspace->state.editMode, EditMode::EditTopImage);
    const QString topPath = writePicture(pictures, "top.png", 200, 100);
    openPicture(topPath);
    ASSERT_TRUE(model().topImage.hasImage());
    // A 200 x 100 picture has ratio 2; the card width limits it to 160, so the height is 80.
    EXPECT_DOUBLE_EQ(model().topImage.width, 160);

    panel().deleteButton()->click();
    EXPECT_FALSE(model().topImage.hasImage());
    // Delete removes the image but keeps its path, and the front picture is untouched.
    EXPECT_EQ(model().topImage.path, topPath);
    EXPECT_TRUE(model().frontImage.hasImage());

    // The aids go to the application; Close leaves the picture modes.
    panel().keepRatioBox()->click();
    EXPECT_TRUE(workspace->state.keepRatio);
    panel().closeButton()->click();
    EXPECT_FALSE(panel().isVisible());
    // Closing returns the edit mode to Polygon.
    EXPECT_EQ(workspace->state.editMode, EditMode::Polygon);
}

TEST_F(ReferenceImageDialogTest, APictureThatCannotBeReadKeepsTheOneBefore)
{
    const QString broken = pictures.filePath("broken.png");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file starts like a PNG but holds no image, so reading it fails.
    file.write("\x89PNG no picture here");
    file.close();

    // Without a picture before, nothing is placed.
    model().frontImage.width = 7;
    openPicture(broken);
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_FALSE(model().frontImage.hasImage());
    // The width of 7 left alone shows that nothing was placed.
    EXPECT_EQ(model().frontImage.width, 7);

    openPicture(writePicture(pictures, "good.png", 100, 100));
    model().frontImage.width = 7;
    openPicture(broken);
    EXPECT_TRUE(model().frontImage.hasImage());
    // The 100 x 100 picture is placed as 80 x 80, so a width of 80 in place of 7 shows it was
    // placed again.
    EXPECT_DOUBLE_EQ(model().frontImage.width, 80);  // the earlier picture, placed anew
}

TEST_F(ReferenceImageDialogTest, AHandleDraggedOnTheViewResizesThePictureShownWhereTheModelSays)
{
    openPicture(writePicture(pictures, "square.png", 100, 100));
    frame->resize(1000, 800);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    CVornelView& view = frame->view();
    view.grabFrame();
    const auto onScreen = [&](const Point3d& p) {
        // Grabbing first makes the projection use the transform of the frame drawn now.
        view.grabFrame();
        const WindowPoint w = view.viewTransform().project(p);
        return QPoint(static_cast<int>(std::lround(w.x)), static_cast<int>(std::lround(w.y)));
    };
    // The 80 x 80 mm picture's right-middle handle, dragged 20 mm out.
    const QPoint handle = onScreen({40, 0, 40});
    // The picture spans x from −40 to 40, so dragging its right edge to 60 leaves the left edge at
    // −40: the width becomes 100 and the centre x becomes 10.
    const QPoint target = onScreen({60, 0, 40});
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, handle);
    // The move carries the held left button, so the view treats it as a drag of the handle.
    QMouseEvent move(QEvent::MouseMove, QPointF(target), QPointF(view.mapToGlobal(target)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
    // The horizontal resize cursor shows that the press landed on a side handle.
    EXPECT_EQ(view.cursor().shape(), Qt::SizeHorCursor);
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, target);
    EXPECT_NEAR(model().frontImage.width, 100, 1.0);
    EXPECT_NEAR(model().frontImage.x, 10, 0.5);

    // The frame shows the picture between its new edges, seen from the front.
    workspace->state.showEditPlane = false;
    const QImage shot = view.grabFrame();
    // x = 50 lies beyond the old right edge at 40 but inside the new one at 60, so the colour is
    // only there if the picture is drawn at its new width.
    const QPoint inside = onScreen({50, 0, 20});
    EXPECT_EQ(shot.pixel(inside), kPictureColour);
}
