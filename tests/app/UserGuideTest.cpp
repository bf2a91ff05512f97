// Help shows the user guide shipped with the program.

#include "MainFrameFixture.h"

#include "app/CommandIds.h"
#include "app/UserGuide.h"

#include <QDir>
#include <QFile>

TEST(UserGuide, OpensThePageOrSaysWhereItIs)
{
    QTemporaryDir folder;
    const QString page = folder.filePath("index.html");
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<!DOCTYPE html><title>Vornel</title>");
    file.close();
    RecordingUserInterface ui;
    QList<QUrl> opened;

    showUserGuide(page, [&](const QUrl& url) { opened.push_back(url); return true; }, ui);
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(page)});
    EXPECT_TRUE(ui.messages.isEmpty());

    // At a section of the page: the browser gets the page with its anchor.
    opened.clear();
    showUserGuide(page, [&](const QUrl& url) { opened.push_back(url); return true; }, ui, "too-thin");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toLocalFile(), page);
    EXPECT_EQ(opened[0].fragment(), "too-thin");
    EXPECT_TRUE(ui.messages.isEmpty());

    // No browser took it: the user can still open it by hand.
    showUserGuide(page, [](const QUrl&) { return false; }, ui);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].endsWith(QDir::toNativeSeparators(page)));

    opened.clear();
    showUserGuide(folder.filePath("gone.html"), [&](const QUrl& url) { opened.push_back(url); return true; }, ui);
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_TRUE(ui.messages[1].contains("not found"));
}

TEST(UserGuide, IsTheGuidePageOfTheProgramsData)
{
    EXPECT_TRUE(userGuidePage().endsWith("/guide/index.html"));
}

TEST_F(MainFrameTest, TheHelpCommandShowsTheUserGuide)
{
    QList<QUrl> opened;
    frame->setUrlOpener([&](const QUrl& url) { opened.push_back(url); return true; });
    trigger(cmd::OnlineHelp);
    // Beside the test program there is no guide; the message says where it
    // belongs, and nothing is handed to a browser.
    if (QFile::exists(userGuidePage())) {
        EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(userGuidePage())});
    } else {
        EXPECT_TRUE(opened.isEmpty());
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.messages[0].endsWith(QDir::toNativeSeparators(userGuidePage())));
    }
}
