#pragma once

#include "model/WorkProgress.h"
#include "output/CuttingJob.h"

#include <cstddef>

// The progress of a cutting job's text (HPGL, the SVG with layers) as it is
// made: one step per point of its paths, reported a few hundred at a time.
// By points rather than paths, since one ring of a finely sampled outline
// may hold more points than the rest of the job.
class CuttingTextProgress {
public:
    explicit CuttingTextProgress(const CuttingJob& job)
    {
        for (const CutPath& path : job.paths)
            total_ += path.points.size();
    }

    // Told after each point; throws WorkCancelled when the work is stopped.
    void pointDone() { reportProgressEvery(kSmallStepsPerReport, WorkStage::WritingOutput, ++done_, total_); }

private:
    std::size_t done_ = 0;
    std::size_t total_ = 0;
};
