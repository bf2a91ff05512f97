/*
 * Keeps one watcher per thread in a pointer that each WatchedWork sets and restores when
 * destroyed, so nested watches unwind in order.
 */
#include "model/WorkProgress.h"

namespace {

thread_local ProgressWatcher* watcherInForce = nullptr;

} // namespace

WatchedWork::WatchedWork(ProgressWatcher& watcher) : previous_(watcherInForce)
{
    watcherInForce = &watcher;
}

WatchedWork::~WatchedWork()
{
    watcherInForce = previous_;
}

ProgressWatcher* WatchedWork::current()
{
    return watcherInForce;
}

void reportProgress(WorkStage stage, std::size_t done, std::size_t total)
{
    ProgressWatcher* watcher = watcherInForce;
    // With no watcher the report returns at once and never throws.
    if (watcher && !watcher->stepsDone(stage, done, total))
        throw WorkCancelled();
}
