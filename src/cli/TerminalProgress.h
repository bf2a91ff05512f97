#pragma once

#include "model/WorkProgress.h"

#include <chrono>
#include <cstdio>

// The exporter's progress: one line on a terminal's standard error that is
// written over as the work goes on, and cleared when it ends. Where standard
// error is no terminal (a script, a log, the tests) nothing is written.
// Either way the work stops at its next report once a stop signal came.
// A signal that comes after the last report (the file already in place)
// stops nothing, and the run ends as the work did.
class TerminalProgress : public ProgressWatcher {
public:
    // Shows the line when `stream` is a terminal.
    explicit TerminalProgress(std::FILE* stream);
    ~TerminalProgress() override;
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    bool stepsDone(WorkStage stage, std::size_t done, std::size_t total) override;
    // Clears the line, so that the messages after it stand alone.
    void finish();
    // The signal for which a report was told to stop, or 0 while none was:
    // what the exit status tells, since only a stop at a report drops the
    // work.
    int stoppedBy() const { return stoppedBy_; }

private:
    std::FILE* stream_;
    bool shown_ = false;  // on a terminal at all
    bool lineOut_ = false;
    int stoppedBy_ = 0;
    std::chrono::steady_clock::time_point last_{};
};
