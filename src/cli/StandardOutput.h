#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>

// Whatever the exporter prints on standard output is its answer: findings a
// script reads, the usage text, the version. Output sent to a full disk or a
// closed pipe must not pass for an answer given.

// Flushes `out` and tells whether everything written to it arrived; when
// not, `reason` gets the system's words.
bool everythingArrived(std::FILE* out, QString& reason);

// Prints `text` on standard output. Returns 0 when it arrived, else 1 with a
// message on standard error.
int printOnStandardOutput(const QByteArray& text);
