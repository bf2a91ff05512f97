// The update check against a stand-in server on this machine
// (update_server.py): what the user is told and asked, what is opened, and
// the questions of the first start through the main window.

#include "MainFrameFixture.h"

#include "app/CommandIds.h"
#include "app/UpdateCheck.h"
#include "app/dialogs/NewVersionNoticeDialog.h"
#include "resources/StringTable.h"
#include "support/OtherPrograms.h"

#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>

#include <deque>
#include <memory>

using namespace std::chrono_literals;

namespace {

// Messages the check shows itself, written out here rather than taken from the string table.
const QString kFailed = "Failed to obtain software update information";
const QString kFormatError = "Format error of the software update information";
// Format marker 1, version 104 and a page address; the cases show 104 counts as newer and 103 not.
// It is 44 bytes long, which truncatedLongPage relies on.
const QByteArray kNewerReply = "1 104 w https://www.orlith.example/download/";
const QUrl kDownloadPage("https://www.orlith.example/download/");

// The stand-in server, one per test suite; it lives while the suite runs.
class TestServer {
public:
    // Starts the server script and reads its first output line, which names two ports: the one it
    // listens on and one on which nothing listens.
    void start()
    {
        // The requests go straight to this machine, whatever proxy is set.
        qputenv("no_proxy", "127.0.0.1");
        testing_support::startOtherProgram(process_, "/usr/bin/python3",
                                           {QDir(VORNEL_TEST_DATA).filePath("../app/update_server.py")});
        ASSERT_TRUE(process_.waitForStarted());
        // Waits for a whole line, up to 10 s per wait; on a time-out the assertion shows what the
        // script wrote to standard error.
        while (!process_.canReadLine())
            ASSERT_TRUE(process_.waitForReadyRead(10'000)) << process_.readAllStandardError().toStdString();
        const QList<QByteArray> ports = process_.readLine().trimmed().split(' ');
        ASSERT_EQ(ports.size(), 2);
        port_ = ports[0].toInt();
        unusedPort_ = ports[1].toInt();
        ASSERT_GT(port_, 0);
        ASSERT_GT(unusedPort_, 0);
    }
    // Closing its input asks the server to end; after 10 s it is killed, and the last wait
    // collects the ended process.
    ~TestServer()
    {
        // The server ends when its input closes.
        process_.closeWriteChannel();
        if (!process_.waitForFinished(10'000))
            process_.kill();
        process_.waitForFinished();
    }

    // The server address that makes the stand-in behave as `behaviour` says.
    UpdateServer at(const QByteArray& behaviour, std::chrono::milliseconds totalTimeout = 30s) const
    {
        // The behaviour goes in the path; the server value takes the address, a fixed 10 s and the
        // given total time-out.
        return {QString("http://127.0.0.1:%1/%2").arg(port_).arg(QString::fromLatin1(behaviour)), 10s, totalTimeout};
    }
    // Percent-encoded so any reply bytes survive in the path.
    UpdateServer replying(const QByteArray& body) const { return at("reply=" + body.toPercentEncoding()); }
    // Accepts the request and never answers: only the time-out ends the wait.
    UpdateServer silent() const { return at("silent", 1500ms); }
    // A port on which nothing listens.
    UpdateServer nobodyListening() const { return {QString("http://127.0.0.1:%1").arg(unusedPort_), 2s, 2s}; }

private:
    QProcess process_;
    int port_ = 0;
    int unusedPort_ = 0;
};

// The body of /long as far as the check reads it: 1024 bytes.
QUrl truncatedLongPage()
{
    // The /long reply is kNewerReply followed by 'a's; of its first 1024 bytes the address is the
    // page plus the 'a's that fit. With kNewerReply at 44 bytes, 980 'a's follow, giving an
    // address of 36 + 980 = 1016 bytes.
    return QUrl(QString::fromLatin1(kDownloadPage.toEncoded() + QByteArray(1024 - kNewerReply.size(), 'a')));
}

} // namespace

// A test fixture with the stand-in server running for its whole suite.
template <class Fixture>
class WithTestServer : public Fixture {
protected:
    // Runs once before the suite's first test; the static member is per template instance, so each
    // fixture type gets its own server.
    static void SetUpTestSuite()
    {
        server_ = std::make_unique<TestServer>();
        server_->start();
    }
    static void TearDownTestSuite() { server_.reset(); }

    static inline std::unique_ptr<TestServer> server_;
    // Bound as each test object is built, after SetUpTestSuite has started the server.
    const TestServer& server = *server_;
};

class UpdateCheckTest : public WithTestServer<::testing::Test> {
protected:
    // One check with the user's answers to the dialog of the silent check.
    struct Run {
        RecordingUserInterface ui;
        QList<QUrl> opened;
        int notices = 0;
        NewVersionNoticeAnswer noticeAnswer;
        UpdateCheck check{{}, ui,
                          [this] {
                              // Counts the notices and answers with noticeAnswer as it stands when
                              // the notice comes, so it can be set after construction.
                              ++notices;
                              return noticeAnswer;
                          },
                          [this](const QUrl& url) {
                              opened.push_back(url);
                              // Opening is recorded and reported as done.
                              return true;
                          }};
    };
};

TEST_F(UpdateCheckTest, TheInteractiveCheckReportsEveryOutcome)
{
    const QString newer = strings::text(strings::NewVersionReleased);
    // Each row gives the server, answers queued for yes/no questions, expected result, messages,
    // questions asked and pages opened. A file or script address is refused as a format error even
    // with Yes queued; the /long body opens only as far as its first 1024 bytes.
    const struct {
        const char* name;
        UpdateServer server;
        std::deque<bool> answers;
        bool result;
        QStringList messages;
        QStringList questions;
        QList<QUrl> opened;
    } cases[] = {
        {"newer, Yes", server.replying(kNewerReply), {true}, true, {}, {newer}, {kDownloadPage}},
        {"newer, No", server.replying(kNewerReply), {false}, true, {}, {newer}, {}},
        {"the latest", server.replying("1 103 w https://www.orlith.example/download/"), {}, true,
         {strings::text(strings::NoUpdatesAvailable)}, {}, {}},
        {"another format", server.replying("2 104 w https://www.orlith.example/download/"), {}, false,
         {kFormatError}, {}, {}},
        {"status 404", server.at("status=404"), {}, false, {strings::text(strings::UpdateInfoFailed)}, {}, {}},
        {"garbage", server.replying("<html><body>Hello</body></html>"), {}, false, {kFormatError}, {}, {}},
        {"an empty body", server.replying(""), {}, false, {kFormatError}, {}, {}},
        {"a body over 1024 bytes is read that far", server.at("long"), {true}, true, {}, {newer},
         {truncatedLongPage()}},
        {"a local file", server.replying("1 104 w file:///etc/passwd"), {true}, false, {kFormatError}, {}, {}},
        {"a script", server.replying("1 104 w javascript:alert(1)"), {true}, false, {kFormatError}, {}, {}},
        {"a server that never answers", server.silent(), {}, false, {kFailed}, {}, {}},
        {"nobody listening", server.nobodyListening(), {}, false, {kFailed}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Run run;
        run.check.setServer(c.server);
        run.ui.answers = c.answers;
        // true asks for the interactive check, which reports every outcome through ui; the notice
        // callback is never used, so notices stays 0.
        EXPECT_EQ(run.check.checkForUpdates(true), c.result);
        EXPECT_EQ(run.ui.messages, c.messages);
        EXPECT_EQ(run.ui.questions, c.questions);
        EXPECT_EQ(run.opened, c.opened);
        EXPECT_EQ(run.notices, 0);
        // The wait cursor is gone once the check is over.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST_F(UpdateCheckTest, TheSilentCheckSpeaksOnlyOfANewerVersion)
{
    // Answer pairs read {open the page, do not show again}: ticking the box turns off the start-up
    // check, and every case without a notice leaves it on.
    const struct {
        const char* name;
        UpdateServer server;
        NewVersionNoticeAnswer answer;
        bool result;
        int notices;
        QList<QUrl> opened;
        bool checkAtStartup;
    } cases[] = {
        {"newer, Yes", server.replying(kNewerReply), {true, false}, true, 1, {kDownloadPage}, true},
        {"newer, Yes, not again", server.replying(kNewerReply), {true, true}, true, 1, {kDownloadPage}, false},
        {"newer, No, not again", server.replying(kNewerReply), {false, true}, true, 1, {}, false},
        {"the latest", server.replying("1 103 w https://www.orlith.example/download/"), {true, true}, true, 0, {},
         true},
        {"another format", server.replying("2 104 w https://www.orlith.example/download/"), {true, true}, false, 0,
         {}, true},
        {"status 404", server.at("status=404"), {true, true}, false, 0, {}, true},
        {"garbage", server.replying("Hello"), {true, true}, false, 0, {}, true},
        {"a local file", server.replying("1 104 w file:///etc/passwd"), {true, true}, false, 0, {}, true},
        {"a server that never answers", server.silent(), {true, true}, false, 0, {}, true},
        {"nobody listening", server.nobodyListening(), {true, true}, false, 0, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Run run;
        run.check.setServer(c.server);
        run.noticeAnswer = c.answer;
        // false is the silent check: only a newer version reaches the user, through the notice,
        // never through ui.
        EXPECT_EQ(run.check.checkForUpdates(false), c.result);
        EXPECT_EQ(run.notices, c.notices);
        EXPECT_EQ(run.opened, c.opened);
        EXPECT_EQ(run.check.checkAtStartup(), c.checkAtStartup);
        EXPECT_TRUE(run.ui.messages.isEmpty()) << run.ui.messages.join('|').toStdString();
        EXPECT_TRUE(run.ui.questions.isEmpty());
    }
}

// The window fixture with the shared server; every address the frame opens is recorded in opened.
class UpdateCheckWindowTest : public WithTestServer<MainFrameTest> {
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        watchBrowser();
    }

    // A fresh main window, as at a new start of the program.
    void startAgain()
    {
        // A new frame has its own opener, so watchBrowser runs again; the answers, questions and
        // messages of the previous case are dropped.
        createFrame();
        watchBrowser();
        ui = RecordingUserInterface();
        opened.clear();
    }

    void watchBrowser()
    {
        frame->setUrlOpener([this](const QUrl& url) {
            opened.push_back(url);
            return true;
        });
    }

    QList<QUrl> opened;
};

TEST_F(UpdateCheckWindowTest, TheFirstStartAsksWhetherToCheckNowAndAtEveryStart)
{
    const QString checkNow = strings::text(strings::AskCheckForUpdates);
    const QString everyStart = strings::text(strings::AskCheckAtStartup);
    const QString failed = strings::text(strings::UpdateInfoFailed);
    // Answering No to checking now asks nothing more and keeps the start-up check on; Yes goes on
    // to ask about every start, and that answer sets it.
    const struct {
        const char* name;
        std::deque<bool> answers;
        QStringList questions;
        QStringList messages;
        bool checkAtStartup;
    } cases[] = {
        {"not now", {false}, {checkNow}, {}, true},
        // Offline: the check's own failure, then the general one.
        {"now, and at every start", {true, true}, {checkNow, everyStart}, {kFailed, failed}, true},
        {"now, but not at every start", {true, false}, {checkNow, everyStart}, {kFailed, failed}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startAgain();
        // Each case needs the first-start questions, so no earlier case may have ended the first
        // launch.
        ASSERT_TRUE(settings->firstLaunch);
        ui.answers = c.answers;
        frame->updateCheck().setServer(server.nobodyListening());
        frame->checkForUpdatesAtStart();
        EXPECT_EQ(ui.questions, c.questions);
        EXPECT_EQ(ui.messages, c.messages);
        EXPECT_EQ(frame->updateCheck().checkAtStartup(), c.checkAtStartup);
    }
}

TEST_F(UpdateCheckWindowTest, TheHelpCommandChecksAndOffersTheDownloadPage)
{
    frame->updateCheck().setServer(server.replying(kNewerReply));
    ui.answers = {true};
    trigger(cmd::CheckForUpdates);
    EXPECT_EQ(ui.questions, QStringList{strings::text(strings::NewVersionReleased)});
    EXPECT_EQ(opened, QList<QUrl>{kDownloadPage});
}

TEST_F(UpdateCheckWindowTest, ALaterStartShowsTheNoticeWhoseCheckBoxEndsTheChecksOfThisRun)
{
    const struct {
        const char* name;
        bool tick;
        bool yes;
        QList<QUrl> opened;
        bool checkAtStartup;
    } cases[] = {
        {"Yes", false, true, {kDownloadPage}, true},
        {"No, not again", true, false, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startAgain();
        // Not the first start: no questions are asked, the check runs silently and a newer version
        // shows the notice dialog.
        settings->firstLaunch = false;
        frame->updateCheck().setServer(server.replying(kNewerReply));
        // Answers the dialog when it appears during the check: its texts are compared, the box set
        // as the case says and Yes or No clicked.
        answerNextDialog<CNewVersionNoticeDialog>([&](CNewVersionNoticeDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Update Information");
            EXPECT_EQ(dialog.findChild<QLabel*>()->text(),
                      "A new version of the software has been released.\n Would you like to open the web page?");
            EXPECT_EQ(dialog.doNotShowAgainBox()->text(), "Do not show this dialog in the future.");
            EXPECT_EQ(dialog.yesButton()->text(), "Yes");
            EXPECT_EQ(dialog.noButton()->text(), "No");
            // The user is asked with the ordinary cursor.
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
            dialog.doNotShowAgainBox()->setChecked(c.tick);
            (c.yes ? dialog.yesButton() : dialog.noButton())->click();
        });
        frame->checkForUpdatesAtStart();
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(frame->updateCheck().checkAtStartup(), c.checkAtStartup);
        EXPECT_TRUE(ui.questions.isEmpty());
        EXPECT_TRUE(ui.messages.isEmpty());
    }
}
