#pragma once

// vornel-export run as a program, the way a user or a script runs it, and
// the files the tests hand it and read back.

#include "support/FileBytes.h"
#include "support/SampleDesigns.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QStringList>

#include <functional>

using testing_support::readAll;
using testing_support::writeAll;

struct RunResult {
    int exitCode = -1;  // -1 when the exporter crashed or had to be killed
    QByteArray out;
    QByteArray err;
};

// Runs the exporter with `args`; `inChild`, when given, runs in the new
// process just before the exporter starts (to lower a limit, say). A run
// that does not end within the guard is killed and reported, so that an
// input that blocks cannot hang the suite nor pass as a run that succeeded.
inline RunResult runExporter(const QStringList& args, const std::function<void()>& inChild = {})
{
    QProcess process;
    if (inChild)
        process.setChildProcessModifier(inChild);
    process.start(QStringLiteral(VORNEL_EXPORT_PATH), args);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "vornel-export did not return: " << args.join(u' ').toStdString();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

using testing_support::samplePath;
