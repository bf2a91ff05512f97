#pragma once

#include "model/WorkProgress.h"

#include <cstddef>
#include <optional>
#include <vector>

// Watches long work as the window's progress dialog does, and asks it to
// stop at the first report of `stage` that has at least `step` steps done
// (or at the report of a given count), as a user pressing Cancel then
// would. It records every report it saw.
class StoppingWatcher : public ProgressWatcher {
public:
    struct Report {
        WorkStage stage;
        std::size_t done;
        std::size_t total;
    };

    StoppingWatcher() = default;  // never stops: only records
    StoppingWatcher(WorkStage stage, std::size_t step) : stopAt_(Stop{stage, step}) {}

    // Asks to stop at the `count`th report (from 1), whatever its stage: a
    // stop at every moment the work looks for one, one run each.
    static StoppingWatcher atReport(std::size_t count)
    {
        StoppingWatcher watcher;
        watcher.stopAtReport_ = count;
        return watcher;
    }

    bool stepsDone(WorkStage stage, std::size_t done, std::size_t total) override
    {
        reports.push_back({stage, done, total});
        if (reports.size() == stopAtReport_ ||
            (stopAt_ && stopAt_->stage == stage && done >= stopAt_->step)) {
            stopped = true;
            return false;
        }
        return true;
    }

    bool saw(WorkStage stage) const
    {
        for (const Report& r : reports)
            if (r.stage == stage)
                return true;
        return false;
    }

    std::vector<Report> reports;
    bool stopped = false;

private:
    struct Stop {
        WorkStage stage;
        std::size_t step;
    };
    std::optional<Stop> stopAt_;
    std::size_t stopAtReport_ = 0;  // 0: at no report by count
};
