// Designs made from models built here and written in the formats assimp
// reads, and from depth pictures, through the real reading, derivation,
// pattern and design check.

#include "generate/GeneratedDesign.h"

#include "FaceDescriptions.h"
#include "support/MeshFiles.h"

#include "check/DesignCheck.h"
#include "editing/FacesFromOutlines.h"
#include "model/CardModel.h"
#include "pattern/PatternGeneration.h"
#include "structure/StructureDerivation.h"
#include "support/PatternDesigns.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using generate::GeneratedDesign;
using generate::GenerationOptions;
using generate::PlacementOptions;
using generate::UpAxis;
using testing_support::describedFaces;
using testing_support::MeshFormat;
using testing_support::MeshTriangle;

// Models built Z up, the viewer in front of their -Y side, the back at +Y.
std::vector<MeshTriangle> boxModel()
{
    return testing_support::box({-20, 0, 0}, {20, 20, 20});
}

// Three stairs rising away from the viewer, 10 mm each way, 30 mm wide.
std::vector<MeshTriangle> threeStairs()
{
    return testing_support::boxes({{{{-15, 0, 0}, {15, 30, 10}}},
                                   {{{-15, 10, 10}, {15, 30, 20}}},
                                   {{{-15, 20, 20}, {15, 30, 30}}}});
}

PlacementOptions zUp(std::optional<double> width)
{
    PlacementOptions placement;
    placement.up = UpAxis::PlusZ;
    placement.widthMm = width;
    return placement;
}

GenerationOptions plain(double step)
{
    return {.step = step, .makeItStand = false};
}

class GeneratedDesigns : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString written(const std::vector<MeshTriangle>& mesh, MeshFormat format, const QString& name = "model")
    {
        const QString path = dir.filePath(name + "." + testing_support::extensionOf(format));
        EXPECT_TRUE(testing_support::writeMesh(path, format, mesh)) << path.toStdString();
        return path;
    }

    QString savedPicture(const QImage& picture, const QString& name)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
        return path;
    }

    QTemporaryDir dir;
};

// The design's faces on a new 160 x 80 card, derived, with the design
// check's findings.
std::vector<check::Finding> findingsOf(std::vector<std::unique_ptr<Face>> faces)
{
    AppState app;
    CardModel card(app, 160, 80);
    rebuildStructure(card);
    addDesignFaces(card, std::move(faces));
    rebuildStructure(card);
    generatePattern(card);
    return check::checkDesign(card);
}

TEST_F(GeneratedDesigns, BoxMeshMakesExactlyTheBoxStep)
{
    AppState app;
    const auto handMade = testing_support::boxStepCard(app);
    std::vector<std::unique_ptr<Face>> boxStep;
    for (const auto& face : handMade->designFaces)
        if (!face->isBaseSheet)
            boxStep.push_back(std::make_unique<Face>(*face));
    for (const bool stand : {false, true}) {
        SCOPED_TRACE(stand ? "made to stand" : "plain");
        GeneratedDesign design = generate::designFromModel(written(boxModel(), MeshFormat::Obj), zUp(40),
                                                           {.step = 4, .makeItStand = stand});
        ASSERT_TRUE(design.made()) << design.refusal.toStdString();
        EXPECT_EQ(describedFaces(design.faces), describedFaces(boxStep));
        EXPECT_TRUE(findingsOf(std::move(design.faces)).empty());
    }
}

// Every format gives the same faces of the same model: the formats differ
// in how they index and write vertices, never in the design.
TEST_F(GeneratedDesigns, EveryFormatGivesTheSameDesign)
{
    const struct {
        const char* name;
        std::vector<MeshTriangle> mesh;
    } models[] = {
        {"box", boxModel()},
        {"stairs", threeStairs()},
        // A tower beside a lower, deeper block, off the middle.
        {"blocks", testing_support::boxes({{{{-30, 10, 0}, {-5, 40, 35}}}, {{{-5, 0, 0}, {40, 40, 12}}}})},
    };
    for (const auto& model : models) {
        SCOPED_TRACE(model.name);
        std::vector<std::string> first;
        for (const MeshFormat format : {MeshFormat::Obj, MeshFormat::Stl, MeshFormat::Ply, MeshFormat::Off}) {
            SCOPED_TRACE(testing_support::extensionOf(format));
            const GeneratedDesign design =
                generate::designFromModel(written(model.mesh, format), zUp(std::nullopt), plain(2));
            ASSERT_TRUE(design.made()) << design.refusal.toStdString();
            ASSERT_FALSE(design.faces.empty());
            if (first.empty())
                first = describedFaces(design.faces);
            else
                EXPECT_EQ(describedFaces(design.faces), first);
        }
    }
}

// A picture 60 mm wide whose white box, 40 mm wide and 20 high on the
// bottom edge, stands 20 mm deep: the box of the box mesh. Inverted, a black
// box on white is the same.
TEST_F(GeneratedDesigns, DepthPictureOfABoxMakesTheBoxMeshDesign)
{
    const GeneratedDesign fromMesh =
        generate::designFromModel(written(boxModel(), MeshFormat::Stl), zUp(40), plain(4));
    ASSERT_TRUE(fromMesh.made()) << fromMesh.refusal.toStdString();
    for (const bool invert : {false, true}) {
        SCOPED_TRACE(invert ? "inverted" : "white nearest");
        QImage picture(60, 30, QImage::Format_RGB32);
        picture.fill(invert ? Qt::white : Qt::black);
        QPainter(&picture).fillRect(10, 10, 40, 20, invert ? Qt::black : Qt::white);
        generate::PictureOptions options;
        options.widthMm = 60;
        options.whiteDepthMm = 20;
        const GeneratedDesign fromPicture =
            generate::designFromPicture(savedPicture(picture, "box.png"), invert, options, plain(4));
        ASSERT_TRUE(fromPicture.made()) << fromPicture.refusal.toStdString();
        EXPECT_EQ(describedFaces(fromPicture.faces), describedFaces(fromMesh.faces));
    }
}

// A building on a plate much wider than itself: at the default width the
// plate takes the card's width and the building shrinks; cut off, the plate
// leaves the design the building alone makes.
TEST_F(GeneratedDesigns, BottomCutLeavesOutAWideThinPlate)
{
    const std::vector<MeshTriangle> building = testing_support::box({-10, 40, 1}, {10, 60, 31});
    std::vector<MeshTriangle> onPlate = testing_support::box({-50, 0, 0}, {50, 60, 1});
    onPlate.insert(onPlate.end(), building.begin(), building.end());
    const QString path = written(onPlate, MeshFormat::Obj, "onplate");

    PlacementOptions cut = zUp(std::nullopt);
    cut.bottomCut = 1.0;
    const GeneratedDesign withCut = generate::designFromModel(path, cut, plain(2));
    const GeneratedDesign alone =
        generate::designFromModel(written(building, MeshFormat::Obj, "alone"), zUp(std::nullopt), plain(2));
    const GeneratedDesign withPlate = generate::designFromModel(path, zUp(std::nullopt), plain(2));
    ASSERT_TRUE(withCut.made() && alone.made() && withPlate.made());
    EXPECT_EQ(describedFaces(withCut.faces), describedFaces(alone.faces));

    // With the plate the staircase spans the plate, and the building's top
    // stands lower than it does alone.
    const auto highest = [](const generate::StaircaseSolid& solid) {
        int top = 0;
        for (const auto& column : solid.tops)
            top = std::max(top, column.empty() ? 0 : column.front());
        return top;
    };
    EXPECT_GT(withPlate.solid.tops.size(), 2 * alone.solid.tops.size());
    EXPECT_LT(highest(withPlate.solid), highest(alone.solid));
}

// A depth picture's plate is a band of rows along its foot, cut off in
// pixels: the box above it is then the box alone, standing on the base.
TEST_F(GeneratedDesigns, BottomCutLeavesOutAPicturesPlate)
{
    const auto relief = [](bool plate) {
        QImage picture(60, 33, QImage::Format_RGB32);
        picture.fill(Qt::black);
        QPainter painter(&picture);
        painter.fillRect(10, 10, 40, 20, Qt::white);
        if (plate)
            painter.fillRect(0, 30, 60, 3, QColor(60, 60, 60));
        return picture;
    };
    generate::PictureOptions options;
    options.widthMm = 60;
    options.whiteDepthMm = 20;
    const GeneratedDesign alone = generate::designFromPicture(savedPicture(relief(false), "alone.png"), false,
                                                              options, plain(4));
    const QString onPlate = savedPicture(relief(true), "plate.png");
    const GeneratedDesign withPlate = generate::designFromPicture(onPlate, false, options, plain(4));
    options.bottomCut = 3;
    const GeneratedDesign cut = generate::designFromPicture(onPlate, false, options, plain(4));
    ASSERT_TRUE(alone.made() && withPlate.made() && cut.made());
    EXPECT_EQ(describedFaces(cut.faces), describedFaces(alone.faces));
    EXPECT_NE(describedFaces(withPlate.faces), describedFaces(alone.faces));
}

} // namespace
