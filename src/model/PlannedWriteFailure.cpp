/*
 * Plans stack per thread: each links to the plan it displaces and puts it back when destroyed, so
 * only the newest answers current().
 */
#include "model/PlannedWriteFailure.h"

#include <algorithm>

namespace {

thread_local PlannedWriteFailure* planInForce = nullptr;

} // namespace

PlannedWriteFailure::PlannedWriteFailure(Stage stage, qint64 byte)
    : stage_(stage), bytesLeft_(std::max<qint64>(byte, 0)), previous_(planInForce)
{
    planInForce = this;
}

PlannedWriteFailure::~PlannedWriteFailure()
{
    planInForce = previous_;
}

PlannedWriteFailure* PlannedWriteFailure::current()
{
    return planInForce;
}

bool PlannedWriteFailure::failsAtOpen()
{
    if (stage_ != Stage::Open)
        return false;
    struck_ = true;
    return true;
}

qint64 PlannedWriteFailure::bytesAllowed(qint64 size)
{
    if (stage_ != Stage::Write)
        return size;
    // With byte 10, writes of 6 then 6 are allowed 6 and then 4; the second marks the plan struck,
    // and later writes get 0.
    const qint64 allowed = std::min(size, bytesLeft_);
    bytesLeft_ -= allowed;
    if (allowed < size)
        struck_ = true;
    return allowed;
}

bool PlannedWriteFailure::failsAtCommit()
{
    if (stage_ != Stage::Commit)
        return false;
    struck_ = true;
    return true;
}
