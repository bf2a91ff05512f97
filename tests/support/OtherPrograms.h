#pragma once

// Programs the tests run besides ours: readers of our outputs, lupdate, the
// stand-in update server.

#include <QProcess>
#include <QProcessEnvironment>

namespace testing_support {

// Starts a program that is not under test. The sanitizer runtime that the
// sanitized GUI suites preload must not follow it: its leaks are not ours
// and would fail the run.
inline void startOtherProgram(QProcess& process, const QString& program, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LD_PRELOAD"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
}

// What a program not under test did: its exit status (-1 when it crashed or
// did not end within the guard) and what it wrote.
struct ToolRun {
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

// Runs a program that is not under test to its end, started as
// startOtherProgram starts it. Given a `home`, it keeps its settings there
// and sees no display (Inkscape, which would otherwise open a window and
// write into the user's own settings).
inline ToolRun runTool(const QString& program, const QStringList& arguments, const QString& home = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!home.isEmpty()) {
        environment.insert(QStringLiteral("HOME"), home);
        environment.remove(QStringLiteral("DISPLAY"));
    }
    environment.remove(QStringLiteral("LD_PRELOAD"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ToolRun result;
    // A guard against a program that hangs, not a measure of speed.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.output = process.readAllStandardOutput();
    result.errors = process.readAllStandardError();
    return result;
}

} // namespace testing_support
