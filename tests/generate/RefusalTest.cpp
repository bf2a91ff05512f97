// Files that make no design are refused with words that name the file and
// say why; nothing is made of them.

#include "generate/GeneratedDesign.h"

#include "support/MeshFiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct RefusalCase {
    const char* name;
    const char* file;
    // Writes the file into the folder (nothing for a file that is not there).
    std::function<void(const QString& path)> make;
    bool picture;
    const char* because;  // words the refusal must hold besides the file's name
};

void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

std::vector<RefusalCase> refusalCases()
{
    const auto text = [](QByteArray bytes) { return [bytes](const QString& path) { writeText(path, bytes); }; };
    const auto oneColour = [](const QString& path) {
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(QColor(128, 128, 128));
        ASSERT_TRUE(picture.save(path));
    };
    return {
        {"MissingModel", "absent.obj", nullptr, false, "Cannot read the 3D model"},
        {"ModelOfNoKnownFormat", "junk.xyzw", text("these are words, not a model\n"), false, "Cannot read the 3D model"},
        {"BrokenStl", "broken.stl", text("solid broken\nfacet normal 0 0 1\nouter loop\nvertex 0 0\n"), false,
         "Cannot read the 3D model"},
        {"FolderAsModel", "folder.obj", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }, false,
         "Cannot read the 3D model"},
        {"PointsOnly", "points.obj", text("v 0 0 0\nv 1 0 0\nv 0 1 0\np 1\np 2\np 3\n"), false, "no triangles"},
        {"LinesOnly", "lines.obj", text("v 0 0 0\nv 1 0 0\nv 0 1 0\nl 1 2\nl 2 3\n"), false, "no triangles"},
        {"MissingPicture", "absent.png", nullptr, true, "Cannot read the depth picture"},
        {"TextAsPicture", "words.png", text("these are words, not a picture\n"), true, "Cannot read the depth picture"},
        {"PictureOfOneColour", "gray.png", oneColour, true, "all of one colour"},
    };
}

class Refusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, NameTheFileAndSayWhy)
{
    const RefusalCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(c.file);
    if (c.make)
        c.make(path);
    const generate::GenerationOptions options;
    const generate::GeneratedDesign design =
        c.picture ? generate::designFromPicture(path, false, {}, options)
                  : generate::designFromModel(path, generate::PlacementOptions{}, options);
    EXPECT_FALSE(design.made());
    EXPECT_TRUE(design.faces.empty());
    const std::string refusal = design.refusal.toStdString();
    EXPECT_NE(refusal.find(QDir::toNativeSeparators(path).toStdString()), std::string::npos) << refusal;
    EXPECT_NE(refusal.find(c.because), std::string::npos) << refusal;
    // The reader's own reason follows the file's name.
    EXPECT_GT(refusal.size(), refusal.find(QDir::toNativeSeparators(path).toStdString()) + path.size() + 3)
        << refusal;
}

INSTANTIATE_TEST_SUITE_P(Files, Refusals, testing::ValuesIn(refusalCases()),
                         [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// A bottom cut above the whole model, and a picture whiter than the closed
// card is deep, leave nothing that could stand.
TEST(Refusals, CutAboveTheModelAndTooDeepAPictureAreRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString model = dir.filePath("tri.obj");
    writeText(model, "v 0 0 0\nv 1 0 0\nv 0 1 1\nf 1 2 3\n");
    generate::PlacementOptions high;
    high.bottomCut = 2.0;
    const generate::GeneratedDesign cut = generate::designFromModel(model, high, {});
    EXPECT_EQ(cut.refusal.toStdString(),
              generate::placementRefusal(generate::PlacementFailure::NothingAboveCut).toStdString());
    EXPECT_TRUE(cut.cutTooHigh);

    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::black);
    picture.setPixel(5, 5, qRgb(255, 255, 255));
    const QString path = dir.filePath("deep.png");
    ASSERT_TRUE(picture.save(path));
    generate::PictureOptions deep;
    deep.whiteDepthMm = 80;
    EXPECT_EQ(generate::designFromPicture(path, false, deep, {}).refusal.toStdString(),
              generate::picturePlacementRefusal(generate::PicturePlacementFailure::TooDeep).toStdString());
}

// A plate one 0.5 mm step thick and deep has no paper as wide as the 1 mm
// the check asks for: nothing is made to stand of it at that step, and the
// user is told why; the plain staircase, asked for, is made.
TEST(Refusals, ModelWithNoPartAsWideAsTheMinimumWidthIsRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString model = dir.filePath("plate.obj");
    ASSERT_TRUE(testing_support::writeMesh(model, testing_support::MeshFormat::Obj,
                                           testing_support::box({-10, 0, 0}, {10, 0.5, 0.5})));
    generate::PlacementOptions placement;
    placement.up = generate::UpAxis::PlusZ;
    placement.widthMm = 20.0;
    const generate::GeneratedDesign fine = generate::designFromModel(model, placement, {.step = 0.5});
    EXPECT_FALSE(fine.made());
    EXPECT_TRUE(fine.faces.empty());
    EXPECT_NE(fine.refusal.toStdString().find("as wide as the narrowest paper"), std::string::npos)
        << fine.refusal.toStdString();
    const generate::GeneratedDesign plain =
        generate::designFromModel(model, placement, {.step = 0.5, .makeItStand = false});
    EXPECT_TRUE(plain.made()) << plain.refusal.toStdString();
}

} // namespace
