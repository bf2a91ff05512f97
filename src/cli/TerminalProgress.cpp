#include "cli/TerminalProgress.h"

#include "cli/StopSignals.h"

#include <unistd.h>

namespace {

const char* stageWords(WorkStage stage)
{
    switch (stage) {
    case WorkStage::ReadingDesign:
        return "reading the design";
    case WorkStage::DerivingPieces:
        return "deriving the pieces";
    case WorkStage::MakingPattern:
        return "making the pattern";
    case WorkStage::WritingOutput:
        break;
    case WorkStage::WritingFile:
        return "writing the file";
    case WorkStage::ReadingModel:
        return "reading the model";
    case WorkStage::MakingDesign:
        return "making the design";
    }
    return "writing the output";
}

// A line written this often at most: the terminal is not the work.
constexpr std::chrono::milliseconds kLinePause{100};

} // namespace

TerminalProgress::TerminalProgress(std::FILE* stream)
    : stream_(stream), shown_(isatty(fileno(stream)) == 1)
{
}

TerminalProgress::~TerminalProgress()
{
    finish();
}

bool TerminalProgress::stepsDone(WorkStage stage, std::size_t done, std::size_t total)
{
    // The first signal is the one that stopped the work; a later one finds
    // it stopping already.
    if (stoppedBy_ == 0)
        stoppedBy_ = stopsignals::received();
    if (stoppedBy_ != 0)
        return false;
    if (!shown_)
        return true;
    const auto now = std::chrono::steady_clock::now();
    if (lineOut_ && now - last_ < kLinePause)
        return true;
    last_ = now;
    lineOut_ = true;
    // Carriage return and "erase to the end of the line": the next line
    // stands where this one stood.
    if (total > 0)
        std::fprintf(stream_, "\r\033[Kvornel-export: %s %zu/%zu (%zu%%)", stageWords(stage), done, total,
                     done * 100 / total);
    else
        std::fprintf(stream_, "\r\033[Kvornel-export: %s", stageWords(stage));
    std::fflush(stream_);
    return true;
}

void TerminalProgress::finish()
{
    if (!lineOut_)
        return;
    std::fputs("\r\033[K", stream_);
    std::fflush(stream_);
    lineOut_ = false;
}
