#pragma once

#include "model/WorkProgress.h"

#include <cstddef>

// The progress of one pass of planning a cutting job over `total` items
// (lines, paths, folds). Besides the items, the small pieces of work within
// an item count (each line of a long path tested against the cut around
// it), so that the watcher is asked every few hundred of them however
// unevenly the work is spread over the items, and a stop is answered soon.
class CuttingProgress {
public:
    explicit CuttingProgress(std::size_t total) : total_(total) {}

    // `done` items are done.
    void itemsDone(std::size_t done)
    {
        done_ = done;
        smallStep();
        // The last item is told too (unless that step was just told), so that
        // a job of few steps reports at all.
        if (done_ == total_ && steps_ % kSmallStepsPerReport != 0)
            reportProgress(WorkStage::WritingOutput, done_, total_);
    }

    // One more item is done.
    void itemDone() { itemsDone(done_ + 1); }

    void smallStep() { smallSteps(1); }

    void smallSteps(std::size_t count)
    {
        const std::size_t before = steps_ / kSmallStepsPerReport;
        steps_ += count;
        if (steps_ / kSmallStepsPerReport != before)
            reportProgress(WorkStage::WritingOutput, done_, total_);
    }

private:
    std::size_t total_ = 0;
    std::size_t done_ = 0;
    std::size_t steps_ = 0;
};
