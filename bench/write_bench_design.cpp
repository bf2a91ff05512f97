// Writes one of the generated designs as a design file, for timing the
// programs on it from the outside (vornel-export, the window):
//   vornel-write-bench-design comb|combs|fan|spreadfan|crosshatch|interleaved|rings|staircase|textAndStaircase SIZE PATH

#include "DesignGenerators.h"
#include "designfile/DesignFile.h"
#include "model/UserInterface.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Prints each message to standard error and answers every question in the negative (no to yes/no,
// Cancel to saving changes), so a write run from a script never waits for a person.
class PrintingUserInterface : public UserInterface {
public:
    void showMessage(const QString& text) override { std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData()); }
    bool askYesNo(const QString&) override { return false; }
    void beep() override {}
    SaveChoice askSaveChanges(const QString&) override { return SaveChoice::Cancel; }
    using UserInterface::showMessage;
};

// Maps the name given on the command line to its generator by exact, case-sensitive comparison;
// any other name gives null, which main reports as an unknown design.
std::unique_ptr<CardModel> generated(const char* name, AppState& app, int size)
{
    if (std::strcmp(name, "comb") == 0)
        return bench_designs::comb(app, size);
    if (std::strcmp(name, "staircase") == 0)
        return bench_designs::staircase(app, size);
    if (std::strcmp(name, "textAndStaircase") == 0)
        return bench_designs::textAndStaircase(app, size);
    if (std::strcmp(name, "fan") == 0)
        return bench_designs::fanOfSlivers(app, size);
    if (std::strcmp(name, "combs") == 0)
        return bench_designs::combBothWays(app, size);
    if (std::strcmp(name, "spreadfan") == 0)
        return bench_designs::spreadFanOfSlivers(app, size);
    if (std::strcmp(name, "interleaved") == 0)
        return bench_designs::interleavedCrosshatch(app, size);
    if (std::strcmp(name, "crosshatch") == 0)
        return bench_designs::crosshatch(app, size);
    if (std::strcmp(name, "rings") == 0)
        return bench_designs::nestedRings(app, size);
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    // Created first and kept until main returns, so the generating and writing below run with a Qt
    // application in place.
    QCoreApplication application(argc, argv);
    // Exit status 2 means wrong usage or an unknown design name, 1 a failed write, 0 a written
    // file.
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s comb|combs|fan|spreadfan|crosshatch|interleaved|rings|staircase|textAndStaircase SIZE PATH\n", argv[0]);
        return 2;
    }
    AppState app;
    // std::atoi turns a SIZE that is not a number into 0, and that 0 is passed to the generator as
    // it is.
    auto model = generated(argv[1], app, std::atoi(argv[2]));
    if (!model) {
        std::fprintf(stderr, "no design called %s\n", argv[1]);
        return 2;
    }
    PrintingUserInterface ui;
    // Anything writeDesign tells the user through ui goes to standard error, so a failed write's
    // reason is printed before the status 1.
    return writeDesign(*model, QString::fromLocal8Bit(argv[3]), ui) ? 0 : 1;
}
