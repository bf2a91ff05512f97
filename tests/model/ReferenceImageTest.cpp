/*
 * Checks ReferenceImage. A picture file is loaded into a square, power-of-two RGB texture with a
 * one-texel border, and failures are reported through a UserInterface while the record already
 * there is kept. It also checks recolouring the border and mapping model points on the front or
 * top side to texture coordinates. Pictures are written into a temporary folder, and each pixel's
 * colour encodes its own column and row, so the tests can say exactly which source pixel each
 * texel was sampled from. RecordingUserInterface collects the messages a load reports.
 */
#include "model/ReferenceImage.h"

#include "support/RecordingUserInterface.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <array>

namespace {

using Rgb = std::array<std::uint8_t, 3>;

Rgb texel(const ReferenceImage& image, int row, int column)
{
    // Texels are stored row by row, three bytes each, so texel (row, column) starts at (row *
    // width + column) * 3.
    const auto* p = image.pixels->rgb.data() + (static_cast<std::size_t>(row) * image.pixels->width + column) * 3;
    return {p[0], p[1], p[2]};
}

// Every pixel tells where it came from: red and blue the column, green the
// row (counted from the top).
QImage codedPicture(int w, int h)
{
    // RGB888 keeps each channel as an exact byte, so the code reads back unchanged.
    QImage picture(w, h, QImage::Format_RGB888);
    for (int row = 0; row < h; ++row)
        for (int column = 0; column < w; ++column)
            picture.setPixel(column, row, qRgb(column % 256, row % 256, column / 256));
    return picture;
}

Rgb codeOf(int column, int row)
{
    // The colour that codedPicture gives the pixel at this column and row.
    return {static_cast<std::uint8_t>(column % 256), static_cast<std::uint8_t>(row % 256),
            static_cast<std::uint8_t>(column / 256)};
}

void expectRing(const ReferenceImage& image, Rgb colour)
{
    // The texture is square, so its width is also its height.
    const int n = image.pixels->width;
    for (int k = 0; k < n; ++k) {
        // Each step k checks row 0, row n - 1, column 0 and column n - 1.
        for (const auto& [row, column] : {std::pair{0, k}, {n - 1, k}, {k, 0}, {k, n - 1}}) {
            ASSERT_EQ(texel(image, row, column), colour) << "row " << row << " column " << column;
        }
    }
}

class ReferenceImageTest : public ::testing::Test {
protected:
    QString save(const QImage& picture, const QString& name)
    {
        // QImage picks the file format from the name's suffix. The path is returned even when
        // saving fails, which only records a test failure.
        const QString path = dir.filePath(name);
        EXPECT_TRUE(picture.save(path)) << name.toStdString();
        return path;
    }

    QTemporaryDir dir;
    RecordingUserInterface ui;
};

TEST_F(ReferenceImageTest, ResamplesIntoSquarePowerOfTwoTextureWithWhiteBorder)
{
    struct Case {
        int w, h, side;
    };
    // The larger side is rounded up to a power of two, but 3000 stops at 1024 and 20 is raised to
    // 64.
    for (const Case c : {Case{300, 200, 512}, Case{3000, 100, 1024}, Case{20, 20, 64}, Case{64, 64, 64},
                         Case{65, 3, 128}}) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        const QString path = save(codedPicture(c.w, c.h), QStringLiteral("coded.png"));
        ReferenceImage image;
        ASSERT_TRUE(image.load(path, ui));
        EXPECT_TRUE(ui.messages.isEmpty());
        EXPECT_EQ(image.path, path);
        EXPECT_EQ(image.sourceWidth, c.w);
        EXPECT_EQ(image.sourceHeight, c.h);
        ASSERT_TRUE(image.hasImage());
        EXPECT_EQ(image.pixels->width, c.side);
        EXPECT_EQ(image.pixels->height, c.side);
        ASSERT_EQ(image.pixels->rgb.size(), std::size_t(c.side) * c.side * 3);
        expectRing(image, {255, 255, 255});

        // Nearest sampling, first texture row at the bottom of the picture.
        const int n = c.side;
        for (int i = 1; i < n - 1; ++i)
            for (int j = 1; j < n - 1; ++j)
                ASSERT_EQ(texel(image, i, j), codeOf(j * c.w / n, c.h * (n - 1 - i) / n)) << i << ", " << j;
    }
}

TEST_F(ReferenceImageTest, SmallSquarePictureMapsRowsUpsideDown)
{
    ReferenceImage image;
    ASSERT_TRUE(image.load(save(codedPicture(64, 64), QStringLiteral("64.png")), ui));
    // With 64 texels for 64 rows, texture row 1 takes picture row 64 * 62 / 64 = 62, and row 62
    // takes picture row 1.
    EXPECT_EQ(texel(image, 1, 1), codeOf(1, 62));
    EXPECT_EQ(texel(image, 62, 62), codeOf(62, 1));
}

TEST_F(ReferenceImageTest, DecodesBmpJpegAndPng)
{
    QImage picture(20, 20, QImage::Format_RGB888);
    picture.fill(qRgb(200, 40, 90));
    for (const char* name : {"p.bmp", "p.jpg", "p.jpeg", "p.png"}) {
        SCOPED_TRACE(name);
        ReferenceImage image;
        ASSERT_TRUE(image.load(save(picture, QString::fromLatin1(name)), ui));
        EXPECT_TRUE(ui.messages.isEmpty());
        // Texel 32, 32 lies well inside the 64-texel texture of a 20 x 20 picture. The tolerance
        // of 6 allows for JPEG's lossy coding.
        const Rgb centre = texel(image, 32, 32);
        EXPECT_NEAR(centre[0], 200, 6);
        EXPECT_NEAR(centre[1], 40, 6);
        EXPECT_NEAR(centre[2], 90, 6);
    }
}

// A record with an earlier picture, to show what a failed load leaves.
ReferenceImage loadedRecord(const QString& path, UserInterface& ui)
{
    ReferenceImage image;
    image.load(path, ui);
    // Placement is set after the load, so a failed load can be shown to leave it alone as well.
    image.x = 3;
    image.y = 4;
    image.width = 50;
    image.height = 60;
    return image;
}

void expectSameRecord(const ReferenceImage& a, const ReferenceImage& b)
{
    EXPECT_EQ(a.path, b.path);
    ASSERT_EQ(a.hasImage(), b.hasImage());
    if (a.hasImage()) {
        EXPECT_EQ(a.pixels->rgb, b.pixels->rgb);
    }
    EXPECT_EQ(a.sourceWidth, b.sourceWidth);
    EXPECT_EQ(a.sourceHeight, b.sourceHeight);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
}

TEST_F(ReferenceImageTest, MissingFileIsReportedAndChangesNothing)
{
    const QString earlier = save(codedPicture(30, 30), QStringLiteral("earlier.png"));
    ReferenceImage image = loadedRecord(earlier, ui);
    // Built the same way, to serve as the unchanged reference.
    const ReferenceImage before = loadedRecord(earlier, ui);

    const QString missing = dir.filePath(QStringLiteral("gone.png"));
    EXPECT_FALSE(image.load(missing, ui));
    // Exactly one message: the fixed text, a newline, then the missing path.
    EXPECT_EQ(ui.messages, QStringList{QStringLiteral("Unable to find image file.\n") + missing});
    expectSameRecord(image, before);
}

TEST_F(ReferenceImageTest, UndecodableFileKeepsTheEarlierPicture)
{
    const QString earlier = save(codedPicture(30, 30), QStringLiteral("earlier.png"));
    ReferenceImage image = loadedRecord(earlier, ui);
    const ReferenceImage before = loadedRecord(earlier, ui);

    const QString broken = dir.filePath(QStringLiteral("broken.png"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Content that starts like a PNG but cannot be decoded.
    file.write("\x89PNG this is no picture");
    file.close();

    EXPECT_FALSE(image.load(broken, ui));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].contains(broken));
    expectSameRecord(image, before);

    // A fresh record gains neither a picture nor a path from a failed load.
    ReferenceImage empty;
    EXPECT_FALSE(empty.load(broken, ui));
    EXPECT_FALSE(empty.hasImage());
    EXPECT_TRUE(empty.path.isEmpty());
}

TEST_F(ReferenceImageTest, APipeOrAFolderIsNotReadAsAPicture)
{
    // Reading a pipe nobody writes to would wait for ever.
    const QString pipe = dir.filePath(QStringLiteral("pipe.png"));
    // mkfifo makes a named pipe at that path, and the folder itself is the second case. Each must
    // fail with one message naming it and leave no picture.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& notAFile : {pipe, dir.path()}) {
        SCOPED_TRACE(notAFile.toStdString());
        ui.messages.clear();
        ReferenceImage image;
        EXPECT_FALSE(image.load(notAFile, ui));
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.messages[0].contains(notAFile));
        EXPECT_FALSE(image.hasImage());
    }
}

TEST_F(ReferenceImageTest, BorderColourPaintsOnlyTheRing)
{
    ReferenceImage image;
    ASSERT_TRUE(image.load(save(codedPicture(100, 40), QStringLiteral("p.png")), ui));
    // Copied beforehand, so every interior byte can be compared afterwards.
    const std::vector<std::uint8_t> before = image.pixels->rgb;

    image.setBorderColour(10, 20, 30);
    expectRing(image, {10, 20, 30});
    const int n = image.pixels->width;
    for (int i = 1; i < n - 1; ++i)
        for (int j = 1; j < n - 1; ++j)
            for (int k = 0; k < 3; ++k) {
                const std::size_t at = (std::size_t(i) * n + j) * 3 + k;
                ASSERT_EQ(image.pixels->rgb[at], before[at]);
            }

    ReferenceImage empty;
    // Without a picture nothing is painted, and the record stays empty.
    empty.setBorderColour(1, 2, 3);
    EXPECT_FALSE(empty.hasImage());
}

TEST(TextureCoordinateTest, MapsModelPointsOntoThePicture)
{
    ReferenceImage image;
    image.x = 0;
    image.y = 0;
    image.width = 100;
    image.height = 50;
    // The expected values fit a picture centred on image.x and starting at image.y, here spanning
    // x -50..50. On the front, x 25 lies three quarters across and z 25 halfway up the 50-high
    // picture. On the top, s runs the other way, so x 25 gives 0.25, while y 25 gives t 0.5.
    const TextureCoordinate front = textureCoordinate({25, 0, 25}, ImageSide::Front, image);
    EXPECT_DOUBLE_EQ(front.s, 0.75);
    EXPECT_DOUBLE_EQ(front.t, 0.5);
    const TextureCoordinate top = textureCoordinate({25, 25, 0}, ImageSide::Top, image);
    EXPECT_DOUBLE_EQ(top.s, 0.25);
    EXPECT_DOUBLE_EQ(top.t, 0.5);

    // The corners of a placed picture are the corners of the texture.
    image.x = -10;
    image.y = 20;
    // Moved to x -10, y 20, the picture spans x -60..40 and y 20..70. x -60 at z 20 is the front's
    // first corner, and x -60 at y 70 is the top's last, since top s runs the other way.
    const TextureCoordinate lowLeft = textureCoordinate({-60, 0, 20}, ImageSide::Front, image);
    EXPECT_DOUBLE_EQ(lowLeft.s, 0.0);
    EXPECT_DOUBLE_EQ(lowLeft.t, 0.0);
    const TextureCoordinate far = textureCoordinate({-60, 70, 0}, ImageSide::Top, image);
    EXPECT_DOUBLE_EQ(far.s, 1.0);
    EXPECT_DOUBLE_EQ(far.t, 1.0);
}

TEST(TextureCoordinateTest, PictureWithoutExtentCoversNothing)
{
    ReferenceImage image;
    image.width = 0;
    image.height = 50;
    const TextureCoordinate flat = textureCoordinate({0, 0, 25}, ImageSide::Front, image);
    // A zero width puts s below 0, outside the texture, while t still follows the height of 50.
    // The second case swaps the roles.
    EXPECT_LT(flat.s, 0.0);
    EXPECT_DOUBLE_EQ(flat.t, 0.5);
    image.width = 100;
    image.height = 0;
    const TextureCoordinate thin = textureCoordinate({0, 0, 0}, ImageSide::Top, image);
    EXPECT_DOUBLE_EQ(thin.s, 0.5);
    EXPECT_LT(thin.t, 0.0);
}

} // namespace
