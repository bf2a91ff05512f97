#include "render/RenderFixture.h"

#include "support/ModelBuilders.h"
#include "structure/StructureDerivation.h"

#include <QImage>
#include <QTemporaryDir>

namespace {

constexpr Rgb kLeft = {255, 0, 255};
constexpr Rgb kRight = {0, 255, 255};
constexpr Rgb kBorder = {0, 160, 0};

// A picture whose left half and right half have different colours.
QString writeTwoColourPicture(const QTemporaryDir& dir)
{
    QImage picture(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            picture.setPixel(x, y, x < 32 ? qRgb(kLeft.r, kLeft.g, kLeft.b) : qRgb(kRight.r, kRight.g, kRight.b));
    }
    const QString path = dir.filePath("two-colours.png");
    EXPECT_TRUE(picture.save(path));
    return path;
}

} // namespace

TEST_F(RenderTest, FrontPictureCoversTheBackAndTheBorderColourTheRest)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ReferenceImage& image = ws.model->frontImage;
    ASSERT_TRUE(image.load(writeTwoColourPicture(dir), ui));
    image.setBorderColour(kBorder.r, kBorder.g, kBorder.b);
    // 40 mm wide around the fold's middle, from height 20 to 60.
    image.x = 0;
    image.y = 20;
    image.width = 40;
    image.height = 40;
    // A face in front of the back is textured where it stands, too: the
    // front of a step from the base to height 50, whose top folds to the
    // back.
    testing_support::appendRect(*ws.model, PlaneKind::Vertical, 30, 40, -30, 70, 20);
    testing_support::appendRect(*ws.model, PlaneKind::Horizontal, 50, 40, 20, 70, 50);
    rebuildStructure(*ws.model);
    ws.state.showEditPlane = false;
    ws.colors.set(colors::VerticalFaces, makeColor(250, 230, 20));

    grab();
    EXPECT_TRUE(closeColour(at({-10, 0, 40}), kLeft));
    EXPECT_TRUE(closeColour(at({10, 0, 40}), kRight));
    EXPECT_TRUE(closeColour(at({-30, 0, 70}), kBorder));
    EXPECT_TRUE(closeColour(at({55, 30, 40}), kBorder));

    // Hidden pictures leave the faces in their own colour.
    ws.state.showReferenceImage = false;
    grab();
    EXPECT_TRUE(closeColour(at({-10, 0, 40}), {250, 230, 20}));
}
