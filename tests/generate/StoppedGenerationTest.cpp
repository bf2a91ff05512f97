// A watcher may stop the reading of a model and the making of its design at
// any of their reports: the stop comes out as WorkCancelled, and an
// unwatched run afterwards makes the whole design.

#include "generate/GeneratedDesign.h"

#include "support/StoppingWatcher.h"

#include <gtest/gtest.h>

namespace {

const QString kAnimal = QStringLiteral("/usr/share/assimp/models/PLY/Wuson.ply");

generate::PlacementOptions zUp()
{
    generate::PlacementOptions placement;
    placement.up = generate::UpAxis::PlusZ;
    return placement;
}

} // namespace

TEST(StoppedGeneration, EveryReportOfReadingAndMakingCanStopTheWork)
{
    const generate::MeshReading reading = generate::readMesh(kAnimal);
    ASSERT_EQ(reading.failure, generate::MeshFailure::None);
    const std::size_t wholeFaces = generate::designFromMesh(reading.mesh, zUp(), {}).faces.size();
    ASSERT_GT(wholeFaces, 0u);

    struct Case {
        const char* name;
        WorkStage stage;
        std::function<void()> work;
    };
    const Case cases[] = {
        {"reading", WorkStage::ReadingModel, [] { generate::readMesh(kAnimal); }},
        {"making", WorkStage::MakingDesign, [&] { generate::designFromMesh(reading.mesh, zUp(), {}); }},
        {"both", WorkStage::MakingDesign, [] { generate::designFromModel(kAnimal, zUp(), {}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // How many reports the work gives, counted by a watcher that never
        // stops.
        StoppingWatcher counter;
        {
            WatchedWork watched(counter);
            c.work();
        }
        ASSERT_TRUE(counter.saw(c.stage));
        for (std::size_t report = 1; report <= counter.reports.size(); ++report) {
            StoppingWatcher stopper = StoppingWatcher::atReport(report);
            WatchedWork watched(stopper);
            EXPECT_THROW(c.work(), WorkCancelled) << "report " << report;
        }
    }
    EXPECT_EQ(generate::designFromMesh(reading.mesh, zUp(), {}).faces.size(), wholeFaces);
}
