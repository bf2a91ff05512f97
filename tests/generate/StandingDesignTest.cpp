// Every design made here, from models built in the tests and from real ones
// of Debian's assimp-testmodels, made to stand: the real derivation,
// pattern and design check find no error and no warning at the default
// minimum width. The plain staircase of stairs is a chain that folds on
// itself, which the check does find.

#include "generate/GeneratedDesign.h"

#include "support/MeshFiles.h"

#include "check/DesignCheck.h"
#include "editing/FacesFromOutlines.h"
#include "model/CardModel.h"
#include "pattern/PatternGeneration.h"
#include "structure/StructureDerivation.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

using generate::GeneratedDesign;
using generate::UpAxis;

// Errors and warnings of the design on a new 160 x 80 card, as text.
std::string notStanding(GeneratedDesign design)
{
    AppState app;
    CardModel card(app, 160, 80);
    rebuildStructure(card);
    addDesignFaces(card, std::move(design.faces));
    rebuildStructure(card);
    generatePattern(card);
    std::ostringstream text;
    for (const check::Finding& finding : check::checkDesign(card))
        if (finding.severity != check::Severity::Note)
            text << "kind " << static_cast<int>(finding.kind) << " at " << finding.where.minX << ","
                 << finding.where.minY << " " << finding.where.maxX << "," << finding.where.maxY << "; ";
    return text.str();
}

struct StandingCase {
    const char* name;
    // Writes the model or picture into the folder and makes its design.
    std::function<GeneratedDesign(const QTemporaryDir& dir, const generate::GenerationOptions& options)> make;
};

std::function<GeneratedDesign(const QTemporaryDir&, const generate::GenerationOptions&)> built(
    std::vector<testing_support::MeshTriangle> mesh, double bottomCut = 0.0)
{
    return [mesh, bottomCut](const QTemporaryDir& dir, const generate::GenerationOptions& options) {
        const QString path = dir.filePath("built.obj");
        EXPECT_TRUE(testing_support::writeMesh(path, testing_support::MeshFormat::Obj, mesh));
        generate::PlacementOptions placement;
        placement.up = UpAxis::PlusZ;
        placement.bottomCut = bottomCut;
        return generate::designFromModel(path, placement, options);
    };
}

std::function<GeneratedDesign(const QTemporaryDir&, const generate::GenerationOptions&)> real(const char* relative,
                                                                                               UpAxis up)
{
    const QString path = QStringLiteral(VORNEL_ASSIMP_MODELS "/") + relative;
    return [path, up](const QTemporaryDir&, const generate::GenerationOptions& options) {
        generate::PlacementOptions placement;
        placement.up = up;
        return generate::designFromModel(path, placement, options);
    };
}

std::vector<testing_support::MeshTriangle> threeStairs()
{
    return testing_support::boxes({{{{-15, 0, 0}, {15, 30, 10}}},
                                   {{{-15, 10, 10}, {15, 30, 20}}},
                                   {{{-15, 20, 20}, {15, 30, 30}}}});
}

std::vector<StandingCase> standingCases()
{
    std::vector<testing_support::MeshTriangle> onPlate = testing_support::box({-50, 0, 0}, {50, 60, 1});
    for (const auto& t : threeStairs()) {
        testing_support::MeshTriangle raised = t;
        for (Point3d& p : raised)
            p.z += 1;
        onPlate.push_back(raised);
    }
    return {
        {"ThreeStairs", built(threeStairs())},
        {"Blocks", built(testing_support::boxes({{{{-30, 10, 0}, {-5, 40, 35}}}, {{{-5, 0, 0}, {40, 40, 12}}}}))},
        {"StairsOnAPlate", built(onPlate)},
        {"StairsCutFromTheirPlate", built(onPlate, 1.0)},
        {"DepthPicture",
         [](const QTemporaryDir& dir, const generate::GenerationOptions& options) {
             // A tower and two lower wings, the tower nearest the viewer.
             QImage picture(90, 50, QImage::Format_RGB32);
             picture.fill(Qt::black);
             QPainter painter(&picture);
             painter.fillRect(5, 30, 80, 20, QColor(100, 100, 100));
             painter.fillRect(35, 5, 20, 45, Qt::white);
             painter.end();
             const QString path = dir.filePath("relief.png");
             EXPECT_TRUE(picture.save(path));
             return generate::designFromPicture(path, false, {}, options);
         }},
        {"Animal", real("PLY/Wuson.ply", UpAxis::PlusZ)},
        {"Duck", real("Collada/duck.dae", UpAxis::PlusY)},
        {"Building", real("IFC/AC14-FZK-Haus.ifc", UpAxis::PlusY)},
        {"Vehicle", real("glTF/CesiumMilkTruck/CesiumMilkTruck.gltf", UpAxis::PlusY)},
        {"Largest", real("BLEND/SuzanneSubdiv_252.blend", UpAxis::PlusZ)},
    };
}

// Steps finer than the 1 mm minimum width too: there making it stand must not
// bring two pieces together along one step (the animal at 0.8 mm did).
class StandingDesigns : public testing::TestWithParam<std::tuple<StandingCase, double>> {};

TEST_P(StandingDesigns, HaveNoErrorOrWarning)
{
    const auto& [c, step] = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    GeneratedDesign design = c.make(dir, {.step = step, .makeItStand = true});
    ASSERT_TRUE(design.made()) << design.refusal.toStdString();
    ASSERT_TRUE(design.stand);
    EXPECT_EQ(design.stand->heldAfter, design.stand->piecesAfter);
    EXPECT_EQ(notStanding(std::move(design)), "");
}

INSTANTIATE_TEST_SUITE_P(Designs, StandingDesigns,
                         testing::Combine(testing::ValuesIn(standingCases()), testing::Values(0.5, 0.8, 1.0, 2.0, 5.0)),
                         [](const testing::TestParamInfo<std::tuple<StandingCase, double>>& info) {
                             // 0.5 mm as "Step0_5"
                             const double step = std::get<1>(info.param);
                             const int tenths = static_cast<int>(std::lround(step * 10.0));
                             return std::string(std::get<0>(info.param).name) + "Step" + std::to_string(tenths / 10) +
                                    (tenths % 10 ? "_" + std::to_string(tenths % 10) : "");
                         });

// Without braces the three stairs are one chain from the back to the base:
// the check finds it can fold on itself, so the braces above are what holds it.
TEST(StandingDesigns, PlainStairsAreAChainTheCheckFinds)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    GeneratedDesign design = built(threeStairs())(dir, {.step = 5, .makeItStand = false});
    ASSERT_TRUE(design.made()) << design.refusal.toStdString();
    EXPECT_NE(notStanding(std::move(design)), "");
}

} // namespace
