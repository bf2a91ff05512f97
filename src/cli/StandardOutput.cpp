#include "cli/StandardOutput.h"

#include <cerrno>
#include <cstring>

bool everythingArrived(std::FILE* out, QString& reason)
{
    // A write that failed before (the buffer full mid-text) leaves its mark
    // and its errno; the flush fails afresh with its own.
    const bool flushed = std::fflush(out) == 0;
    const int error = errno;
    if (flushed && !std::ferror(out))
        return true;
    reason = error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : QStringLiteral("the system refused the write");
    return false;
}

int printOnStandardOutput(const QByteArray& text)
{
    errno = 0;
    std::fputs(text.constData(), stdout);
    QString reason;
    if (everythingArrived(stdout, reason))
        return 0;
    std::fprintf(stderr, "vornel-export: could not write to standard output: %s\n", reason.toLocal8Bit().constData());
    return 1;
}
