#include "cli/StopSignals.h"

#include <csignal>

namespace {

// Written by the handler, read by the work: the one type a handler may
// write safely.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void noteStopSignal(int signal)
{
    stopSignal = signal;
}

} // namespace

namespace stopsignals {

void install()
{
    struct sigaction action = {};
    action.sa_handler = noteStopSignal;
    sigemptyset(&action.sa_mask);
    // A read or write the signal interrupts is taken up again, so that only
    // the progress reports decide where the work stops.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int received()
{
    return stopSignal;
}

int exitStatus(int signal)
{
    return 128 + signal;
}

} // namespace stopsignals
