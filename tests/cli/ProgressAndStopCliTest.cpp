// vornel-export on a terminal shows how far it has come on standard error,
// and shows nothing where standard error is no terminal. Ctrl+C, SIGINT or
// SIGTERM stop it cleanly: no output file, an earlier one byte for byte,
// no temporary file, and the exit status of the signal (130 for Ctrl+C).
// The terminal is a real pseudo-terminal, made by script(1).

#include "support/FileBytes.h"
#include "support/SlowDesign.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <string>
#include <thread>
#include <sys/types.h>

using namespace testing_support;

namespace {

// A guard against a run that never ends, not a measure of speed.
constexpr int kGuardMs = 120000;

// Takes a few seconds to export: long enough to be stopped part way.
constexpr int kSlowFaces = 15000;

QString quoted(const QString& text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// The exporter with standard input, output and error on a pseudo-terminal;
// script's -e hands back the exporter's exit status.
void startOnTerminal(QProcess& process, const QString& design, const QString& output)
{
    const QString command = QStringLiteral("exec ") + quoted(QStringLiteral(VORNEL_EXPORT_PATH)) + ' ' +
                            quoted(design) + ' ' + quoted(output);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("script"), {QStringLiteral("-qec"), command, QStringLiteral("/dev/null")});
}

// Reads the terminal until `text` appears (true) or the run ends (false).
bool waitForText(QProcess& process, QByteArray& seen, const QByteArray& text)
{
    const QDeadlineTimer guard(kGuardMs);
    while (!seen.contains(text)) {
        if (process.state() == QProcess::NotRunning || guard.hasExpired())
            return false;
        process.waitForReadyRead(200);
        seen += process.readAll();
    }
    return true;
}

// CPU seconds the process has used, from /proc.
double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0.0;
    const QByteArray line = stat.readAll();
    // The fields after the command name (which may hold spaces) in brackets.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0.0;
    return (fields[11].toDouble() + fields[12].toDouble()) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

class ProgressAndStopCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        designs = dir.filePath(QStringLiteral("designs"));
        outputs = dir.filePath(QStringLiteral("out"));
        ASSERT_TRUE(QDir().mkpath(designs) && QDir().mkpath(outputs));
    }

    QString slowDesign()
    {
        const QString path = designs + QStringLiteral("/slow.vnl");
        if (!QFile::exists(path)) {
            EXPECT_TRUE(writeSlowDesign(path, kSlowFaces));
        }
        return path;
    }
    QString smallDesign()
    {
        const QString path = designs + QStringLiteral("/small.vnl");
        if (!QFile::exists(path)) {
            EXPECT_TRUE(writeSlowDesign(path, 300));
        }
        return path;
    }

    QTemporaryDir dir;
    QString designs;
    QString outputs;
};

} // namespace

TEST_F(ProgressAndStopCli, ATerminalSeesTheProgressLineClearedAtTheEnd)
{
    const QString output = outputs + QStringLiteral("/p.svg");
    QProcess process;
    startOnTerminal(process, smallDesign(), output);
    ASSERT_TRUE(process.waitForFinished(kGuardMs));
    const QByteArray seen = process.readAll();
    EXPECT_EQ(process.exitCode(), 0) << seen.toStdString();
    EXPECT_TRUE(seen.contains("vornel-export: reading the design 1/302")) << seen.toStdString();
    // The line is written over, and cleared when the work ends.
    EXPECT_TRUE(seen.startsWith("\r\033[K")) << seen.toStdString();
    EXPECT_TRUE(seen.endsWith("\r\033[K")) << seen.toStdString();
    EXPECT_FALSE(seen.contains('\n')) << seen.toStdString();
    EXPECT_TRUE(QFile::exists(output));
}

TEST_F(ProgressAndStopCli, WithoutATerminalStandardErrorStaysEmpty)
{
    const QString output = outputs + QStringLiteral("/p.svg");
    QProcess process;
    process.start(QStringLiteral(VORNEL_EXPORT_PATH), {smallDesign(), output});
    ASSERT_TRUE(process.waitForFinished(kGuardMs));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardError(), QByteArray());
    EXPECT_EQ(process.readAllStandardOutput(), QByteArray());
    EXPECT_TRUE(QFile::exists(output));
}

TEST_F(ProgressAndStopCli, CtrlCOnTheTerminalStopsWithoutAFile)
{
    const QString design = slowDesign();
    for (const bool earlierFile : {false, true}) {
        SCOPED_TRACE(earlierFile ? "over an earlier file" : "no file before");
        const QString output = outputs + QStringLiteral("/stopped.svg");
        QFile::remove(output);
        const QByteArray earlier("an earlier pattern\n");
        if (earlierFile) {
            ASSERT_NO_FATAL_FAILURE(writeAll(output, earlier));
        }
        QProcess process;
        startOnTerminal(process, design, output);
        QByteArray seen;
        // Under way: the handler is in place before the first report.
        ASSERT_TRUE(waitForText(process, seen, "deriving the pieces")) << seen.toStdString();
        // Ctrl+C typed on the terminal: its line discipline sends SIGINT.
        process.write("\x03");
        ASSERT_TRUE(process.waitForFinished(kGuardMs));
        seen += process.readAll();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 130) << seen.toStdString();
        EXPECT_TRUE(seen.endsWith("\r\033[K")) << seen.toStdString();
        EXPECT_EQ(filesIn(outputs), earlierFile ? QStringList{QStringLiteral("stopped.svg")} : QStringList{});
        if (earlierFile) {
            EXPECT_EQ(readAll(output), earlier);
        }
    }
}

TEST_F(ProgressAndStopCli, SignalsStopARunWithoutATerminalWithoutAFileOrAWord)
{
    const QString design = slowDesign();
    struct Case {
        const char* output;
        int signal;
        int status;
    };
    for (const Case& c : {Case{"p.svg", SIGINT, 130}, Case{"p.eps", SIGTERM, 143}, Case{"p.pdf", SIGINT, 130}}) {
        SCOPED_TRACE(std::string(c.output) + " stopped by signal " + std::to_string(c.signal));
        const QString output = outputs + '/' + QLatin1String(c.output);
        QFile::remove(output);
        QProcess process;
        process.start(QStringLiteral(VORNEL_EXPORT_PATH), {design, output});
        ASSERT_TRUE(process.waitForStarted(kGuardMs));
        // A second of work done: well past starting up, far from the end.
        const QDeadlineTimer guard(kGuardMs);
        while (cpuSeconds(process.processId()) < 1.0 && process.state() == QProcess::Running && !guard.hasExpired())
            process.waitForFinished(50);
        ASSERT_EQ(process.state(), QProcess::Running) << "the export ended before it could be stopped";
        ::kill(static_cast<pid_t>(process.processId()), c.signal);
        ASSERT_TRUE(process.waitForFinished(kGuardMs));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), c.status);
        EXPECT_EQ(process.readAllStandardError(), QByteArray());
        EXPECT_EQ(filesIn(outputs), QStringList{});
    }
}

namespace {

// A design that takes a second or so to export: long enough that signals
// spread over the run land in every stage, short enough for many runs.
constexpr int kMediumFaces = 2500;

// Moments in a run, as parts of its length in hundredths: from early on
// (the handler is in place once the application object is made), most of
// them close to the end, where the file is written and put in place.
constexpr int kMoments[] = {20, 50, 75, 88, 94, 98};

struct FormatRun {
    const char* output;
    QStringList options;
};

// The PDF writer stamps the time and a fresh document id into each file;
// the other formats are the same bytes every time.
bool isWholeFile(const QByteArray& written, const QByteArray& whole, const QString& output)
{
    if (output.endsWith(QStringLiteral(".pdf")))
        return written.size() == whole.size() && written.startsWith("%PDF-") && written.trimmed().endsWith("%%EOF");
    return written == whole;
}

} // namespace

// SIGINT or SIGTERM at any moment of an export, in every format: either it
// stopped the work (status 128 + the signal) and the earlier file is there
// byte for byte, or it came too late to stop anything and the whole new file
// is there with status 0. Never a stop status over a new file, never a
// temporary file left.
TEST_F(ProgressAndStopCli, ASignalAtAnyMomentStopsWithTheEarlierFileOrComesAfterTheWholeFile)
{
    const QString design = designs + QStringLiteral("/medium.vnl");
    ASSERT_TRUE(writeSlowDesign(design, kMediumFaces));
    const FormatRun formats[] = {
        {"p.svg", {}},
        {"p.dxf", {}},
        {"p.eps", {}},
        {"p.bmp", {QStringLiteral("--width"), QStringLiteral("1600")}},
        {"p.pdf", {}},
        {"p.plt", {QStringLiteral("--folds=perforate=2,1")}},
        {"m.svg", {QStringLiteral("--machine")}},
    };
    const QByteArray earlier("an earlier pattern\n");
    int stopped = 0;
    int written = 0;
    for (const FormatRun& format : formats) {
        SCOPED_TRACE(format.output);
        const QString output = outputs + '/' + QLatin1String(format.output);
        const QString whole = outputs + QStringLiteral("/whole-") + QLatin1String(format.output);
        QElapsedTimer clock;
        clock.start();
        QProcess reference;
        reference.start(QStringLiteral(VORNEL_EXPORT_PATH), QStringList{design, whole} + format.options);
        ASSERT_TRUE(reference.waitForFinished(kGuardMs));
        ASSERT_EQ(reference.exitCode(), 0) << reference.readAllStandardError().toStdString();
        const qint64 runMs = clock.elapsed();
        const QByteArray wholeBytes = readAll(whole);

        for (std::size_t i = 0; i < std::size(kMoments); ++i) {
            const int signal = i % 2 == 0 ? SIGINT : SIGTERM;
            const qint64 atMs = runMs * kMoments[i] / 100;
            SCOPED_TRACE("signal " + std::to_string(signal) + " after " + std::to_string(atMs) + " ms");
            ASSERT_NO_FATAL_FAILURE(writeAll(output, earlier));
            QProcess process;
            process.start(QStringLiteral(VORNEL_EXPORT_PATH), QStringList{design, output} + format.options);
            ASSERT_TRUE(process.waitForStarted(kGuardMs));
            std::this_thread::sleep_for(std::chrono::milliseconds(atMs));
            if (process.state() == QProcess::Running)
                ::kill(static_cast<pid_t>(process.processId()), signal);
            ASSERT_TRUE(process.waitForFinished(kGuardMs));
            const QByteArray after = readAll(output);
            // A signal before the handler is in place ends the program as
            // the system does; it has written nothing either.
            if (process.exitStatus() == QProcess::CrashExit || process.exitCode() == 128 + signal) {
                ++stopped;
                EXPECT_EQ(after, earlier);
            } else {
                ++written;
                EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
                EXPECT_TRUE(isWholeFile(after, wholeBytes, output)) << after.size() << " bytes";
            }
            EXPECT_EQ(filesIn(outputs), QStringList({QLatin1String(format.output),
                                                     QStringLiteral("whole-") + QLatin1String(format.output)}));
        }
        QFile::remove(output);
        QFile::remove(whole);
    }
    // The early signals at least came while there was work to stop; where
    // the late ones land depends on the machine.
    EXPECT_GE(stopped, static_cast<int>(std::size(formats)));
    RecordProperty("stopped", stopped);
    RecordProperty("written", written);
}
