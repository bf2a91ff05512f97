// Opening, saving and dropping designs from the window.

#include "MainFrameFixture.h"

#include "app/CommandIds.h"
#include "app/OutLineDialog.h"
#include "app/ProgramPaths.h"
#include "resources/StringTable.h"

#include <QCheckBox>
#include <QFile>
#include <QMimeData>
#include <QDropEvent>
#include <QUrl>

namespace {

QString sample(const char* name)
{
    return QString(VORNEL_SAMPLE_DATA) + "/" + name;
}

} // namespace

TEST_F(MainFrameTest, OpeningADesignNamesTheWindowAndRemembersTheFolder)
{
    settings->defaultFileDir = "/designs/";
    answerFileDialogWith(sample("house.vnl"));
    trigger(cmd::Open);

    EXPECT_EQ(fileDialog.folder, "/designs/");
    EXPECT_EQ(fileDialog.filter, strings::text(strings::DesignOpenFilter));
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(frame->document().title(), "house");
    EXPECT_EQ(shownTitle(), "house - Vornel");
    EXPECT_EQ(frame->document().path(), sample("house.vnl"));
    EXPECT_EQ(settings->defaultFileDir, paths::folderOf(sample("house.vnl")));
    EXPECT_TRUE(enabled(cmd::RecentFile1));
    EXPECT_TRUE(action(cmd::RecentFile1).text().endsWith("house.vnl"));
    EXPECT_GT(model().designFaces.size(), 2u);
}

TEST_F(MainFrameTest, ACorruptDesignIsRefusedAndTheCardStays)
{
    const QString path = configFolder.filePath("broken.vnl");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# Kestrune\nheader\nversion 4 0\nend_header\n\xa0\x00\x00", 45);
    file.close();
    const CardModel* before = workspace->model.get();
    const QString folderBefore = settings->defaultFileDir;

    answerFileDialogWith(path);
    trigger(cmd::Open);

    EXPECT_EQ(ui.messages, QStringList{strings::text(strings::UnableToOpenFile)});
    EXPECT_EQ(workspace->model.get(), before);
    EXPECT_EQ(shownTitle(), "No Title - Vornel");
    EXPECT_EQ(settings->defaultFileDir, folderBefore);
    EXPECT_FALSE(enabled(cmd::RecentFile1));
}

TEST_F(MainFrameTest, SaveAsNamesTheWindowAfterTheChosenFile)
{
    // A failed write says so and still names the window after the file.
    const QString unwritable = configFolder.filePath("missing-folder/lost.vnl");
    answerFileDialogWith(unwritable);
    trigger(cmd::SaveAs);
    EXPECT_EQ(ui.messages, QStringList{strings::text(strings::UnableToOpenFile)});
    EXPECT_EQ(frame->document().title(), "lost");
    EXPECT_FALSE(QFile::exists(unwritable));

    const QString path = configFolder.filePath("card.vnl");
    answerFileDialogWith(path);
    trigger(cmd::SaveAs);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(shownTitle(), "card - Vornel");
    EXPECT_EQ(frame->recentFiles().files(), (QStringList{path, unwritable}));

    // Save writes to the same file without asking.
    answerFileDialogWith(QString());
    QFile::remove(path);
    trigger(cmd::Save);
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(MainFrameTest, SavingAnUntitledCardKeepsItUntitled)
{
    const QString path = configFolder.filePath("first.vnl");
    answerFileDialogWith(path);
    trigger(cmd::Save);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(frame->document().title(), "No Title");
    EXPECT_TRUE(frame->document().path().isEmpty());
}

TEST_F(MainFrameTest, ADroppedDesignOpensWithoutMovingTheOpenFolder)
{
    const QString folderBefore = settings->defaultFileDir;
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(sample("gate.vnl"))});
    // A drop goes to the window that accepted the drag when it entered.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame.get(), &drop);

    EXPECT_EQ(frame->document().title(), "gate");
    EXPECT_EQ(settings->defaultFileDir, folderBefore);
    EXPECT_EQ(frame->recentFiles().files().size(), 1);
}

TEST_F(MainFrameTest, ARecentEntryThatNoLongerOpensLeavesTheList)
{
    frame->recentFiles().add(configFolder.filePath("gone.vnl"));
    frame->recentFiles().add(sample("gate.vnl"));
    ASSERT_TRUE(enabled(cmd::RecentFile1 + 1));
    trigger(cmd::RecentFile1 + 1);
    EXPECT_EQ(ui.messages, QStringList{strings::text(strings::UnableToOpenFile)});
    EXPECT_EQ(frame->recentFiles().files(), QStringList{sample("gate.vnl")});
    EXPECT_FALSE(action(cmd::RecentFile1 + 1).isVisible());

    trigger(cmd::RecentFile1);
    EXPECT_EQ(frame->document().title(), "gate");
}

TEST_F(MainFrameTest, ExportPatternOffersTheDesignNameAndAsksForTheLineTypes)
{
    frame->openDesignFile(sample("house.vnl"));
    const QString path = configFolder.filePath("house.eps");
    answerFileDialogWith(path);
    answerNextDialog<COutLineDialog>([](COutLineDialog& dialog) {
        dialog.cutBox()->setChecked(false);
        dialog.mountainBox()->setChecked(false);
        dialog.accept();
    });
    trigger(cmd::ExportPattern);

    EXPECT_EQ(fileDialog.fileName, "house");
    EXPECT_EQ(fileDialog.filter, strings::text(strings::PatternFileFilter));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray eps = written.readAll();
    EXPECT_TRUE(eps.contains("[8 4 4 4] 0 setdash"));
    EXPECT_FALSE(eps.contains("[3 ] 0 setdash"));
    EXPECT_FALSE(eps.contains("[] 0 setdash"));
}
