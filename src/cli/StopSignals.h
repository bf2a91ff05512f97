#pragma once

// Ctrl+C (SIGINT) and SIGTERM ask the exporter to stop. The handler only
// notes the signal in a flag; the work sees it at its next progress report
// and stops there, so the file being written is dropped as any failed write
// is, and no half file is ever left at the output path. A signal after the
// last report, when the file is in place, stops nothing.
namespace stopsignals {

// Catches SIGINT and SIGTERM from now on.
void install();
// The signal that asked to stop, or 0 while none has.
int received();
// The exit status of a run stopped by `signal`: 128 plus its number, as a
// shell reports a program the signal ended (130 for Ctrl+C).
int exitStatus(int signal);

} // namespace stopsignals
