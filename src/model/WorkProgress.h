#pragma once

#include <cstddef>
#include <exception>

// Long work that can be watched and stopped: opening a design, deriving its
// pieces, making the pattern and writing an output. The work reports its
// steps at a coarse grain (a face, a piece, a few hundred lines); while a
// `WatchedWork` is in force on the thread, its watcher sees every report and
// may ask the work to stop, and the report then throws `WorkCancelled`.
// Each piece of work leaves what it was changing as it found it when that
// happens, so the caller that catches it carries on with the state from
// before.
//
// Without a watcher a report costs one look at a thread-local pointer.

// The kind of work a report comes from, for the words a watcher shows.
enum class WorkStage {
    ReadingDesign,   // a design file: its faces made ready one by one
    DerivingPieces,  // the paper pieces: the design faces inserted one by one
    MakingPattern,   // the cutting pattern: the pieces' edges one by one
    WritingOutput,   // an output: its lines one by one
    WritingFile,     // a file: its bytes going to the disk, then replacing the old file
    ReadingModel,    // a 3D model file read for an import
    MakingDesign,    // the faces made of a model or a depth picture
};

// What the user asked for when stopping the work; nothing was left
// half-changed.
class WorkCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "work cancelled"; }
};

class ProgressWatcher {
public:
    virtual ~ProgressWatcher() = default;
    // `done` of `total` steps of `stage` are done (total 0: unknown). False
    // asks the work to stop.
    virtual bool stepsDone(WorkStage stage, std::size_t done, std::size_t total) = 0;
};

// The watcher of this thread's long work while the object lives. One made
// while another is in force replaces it until it goes away.
class WatchedWork {
public:
    explicit WatchedWork(ProgressWatcher& watcher);
    ~WatchedWork();
    WatchedWork(const WatchedWork&) = delete;
    WatchedWork& operator=(const WatchedWork&) = delete;

    static ProgressWatcher* current();

private:
    ProgressWatcher* previous_;
};

// Work that cannot be taken back once begun, such as a page going to a
// printer: while the object lives, the watcher in force still sees every
// report (the user sees how far it is), but a stop it asks for is not obeyed
// before the object is gone; the next report after it then stops.
class UnstoppableWork : private ProgressWatcher {
public:
    UnstoppableWork() : outer_(WatchedWork::current()), watched_(*this) {}

private:
    bool stepsDone(WorkStage stage, std::size_t done, std::size_t total) override
    {
        if (outer_)
            outer_->stepsDone(stage, done, total);
        return true;
    }

    ProgressWatcher* outer_;
    WatchedWork watched_;
};

// Told by long work after a step: throws WorkCancelled when the watcher asks
// to stop.
void reportProgress(WorkStage stage, std::size_t done, std::size_t total);

// Small steps (the lines of an output, the rows of a bitmap) are reported
// this many at a time.
constexpr std::size_t kSmallStepsPerReport = 256;

// The same every `every` steps only (and at the last), for work whose steps
// are small.
inline void reportProgressEvery(std::size_t every, WorkStage stage, std::size_t done, std::size_t total)
{
    if (done % every == 0 || done == total)
        reportProgress(stage, done, total);
}
