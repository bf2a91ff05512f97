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

} // namespace testing_support
