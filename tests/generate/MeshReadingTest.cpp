// Real models of Debian's assimp-testmodels read with their nodes' placements
// applied: instanced parts come once for each node that places them, the
// parts stand where their nodes put them, and files that assimp's own step
// for placements crashes on are read too.

#include "generate/MeshReading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

struct ReadCase {
    const char* file;
    std::size_t triangles;
    Point3d size;  // of the box around every placed vertex, rounded to 3 figures
};

class RealModels : public testing::TestWithParam<ReadCase> {};

double threeFigures(double v)
{
    if (v == 0.0)
        return 0.0;
    const double scale = std::pow(10.0, 2 - std::floor(std::log10(std::fabs(v))));
    return std::round(v * scale) / scale;
}

TEST_P(RealModels, AreReadWithTheirPartsWhereTheirNodesPutThem)
{
    const ReadCase& c = GetParam();
    const QString path = QStringLiteral(VORNEL_ASSIMP_MODELS "/") + c.file;
    const generate::MeshReading reading = generate::readMesh(path);
    ASSERT_EQ(reading.failure, generate::MeshFailure::None) << generate::meshRefusal(path, reading).toStdString();
    EXPECT_EQ(reading.mesh.triangles.size(), c.triangles);
    if (c.size == Point3d{})
        return;
    Point3d low{1e300, 1e300, 1e300};
    Point3d high{-1e300, -1e300, -1e300};
    for (const auto& triangle : reading.mesh.triangles)
        for (const std::uint32_t index : triangle) {
            const Point3d& p = reading.mesh.vertices.at(index);
            low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
        }
    EXPECT_EQ(threeFigures(high.x - low.x), c.size.x);
    EXPECT_EQ(threeFigures(high.y - low.y), c.size.y);
    EXPECT_EQ(threeFigures(high.z - low.z), c.size.z);
}

// The triangles and sizes are those assimp gives with its own step for the
// placements, where it does not crash.
INSTANTIATE_TEST_SUITE_P(
    TestModels, RealModels,
    testing::Values(ReadCase{"Collada/teapot_instancenodes.DAE", 2048, {6.62, 1.74, 2.28}},
                    ReadCase{"glTF2/2CylinderEngine-glTF-Binary/2CylinderEngine.glb", 121496, {743, 273, 268}},
                    ReadCase{"FBX/cubes_with_names.fbx", 420, {20.9, 20.5, 32.8}},
                    ReadCase{"PLY/Wuson.ply", 3732, {0.92, 1.52, 3.24}},
                    // Crashed assimp's step for placements.
                    ReadCase{"RAW/WithColor.raw", 2, {}}, ReadCase{"RAW/WithTexture.raw", 2, {}}));

} // namespace
