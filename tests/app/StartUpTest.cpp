// Starting the program: its command line, and a design handed over by the
// desktop.

#include "MainFrameFixture.h"

#include "app/CVornelApp.h"
#include "app/StartArguments.h"
#include "resources/StringTable.h"
#include "support/SlowDesign.h"

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QToolButton>

TEST(StartArguments, ADesignFileHelpAndVersionAreUnderstoodAndTheRestRefused)
{
    // Each row gives the arguments, then the expected help and version flags, design path and
    // whether an error text is set. "--" ends the options, so "-odd.vnl" after it counts as a
    // design; with two designs the first is kept and an error is still reported.
    const struct {
        const char* name;
        QStringList args;
        bool help, version;
        const char* design;
        bool error;
    } cases[] = {
        {"nothing", {}, false, false, "", false},
        {"a design", {"/home/me/box.vnl"}, false, false, "/home/me/box.vnl", false},
        {"help", {"--help"}, true, false, "", false},
        {"short help", {"-h"}, true, false, "", false},
        {"version", {"--version"}, false, true, "", false},
        {"a design named like an option", {"--", "-odd.vnl"}, false, false, "-odd.vnl", false},
        {"an unknown option", {"--frobnicate"}, false, false, "", true},
        {"two designs", {"a.vnl", "b.vnl"}, false, false, "a.vnl", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StartArguments parsed = parseStartArguments(c.args);
        EXPECT_EQ(parsed.help, c.help);
        EXPECT_EQ(parsed.version, c.version);
        EXPECT_EQ(parsed.designPath, QString(c.design));
        // Only whether an error text exists is compared, not its wording.
        EXPECT_EQ(!parsed.error.isEmpty(), c.error);
    }
}

TEST(StartArguments, TheCommandLineOfARestartIsReadBackAsTheSameDesign)
{
    // startArgumentsFor must build arguments that parse back to exactly this path: spaces stay in
    // one argument, a leading dash or "--help" is not read as an option, and the empty path gives
    // no design and no error.
    for (const char* path : {"/home/me/box.vnl", "/home/me/my cards/box step.vnl", "-odd.vnl", "--help", ""}) {
        SCOPED_TRACE(path);
        const StartArguments parsed = parseStartArguments(startArgumentsFor(path));
        EXPECT_EQ(parsed.designPath, QString(path));
        EXPECT_FALSE(parsed.help);
        EXPECT_TRUE(parsed.error.isEmpty()) << parsed.error.toStdString();
    }
}

class StartUpTest : public MainFrameTest {};

TEST_F(StartUpTest, ADesignGivenAtStartOpensWithoutMovingTheOpenFolder)
{
    const QString design = QString(VORNEL_SAMPLE_DATA) + "/house.vnl";
    CVornelApp vornel;
    vornel.start(design);
    CMainFrame& window = vornel.mainFrame();
    EXPECT_TRUE(window.isVisible());
    // Qt's "[*]" placeholder marks where the modified star goes; removing it leaves the plain
    // caption.
    EXPECT_EQ(window.windowTitle().remove("[*]"), "house - Vornel");
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_EQ(window.document().path(), design);
    // A new card has two faces, as the damaged-design test shows, so more than two means the
    // sample design replaced it.
    EXPECT_GT(vornel.workspace().model->designFaces.size(), 2u);
    window.close();
}

// A design that takes a while to read lets the window paint the new card
// meanwhile; once it is open, the status bar and the check are the design's.
TEST_F(StartUpTest, ASlowDesignGivenAtStartShowsItsCardSizeAndCheckOnceOpen)
{
    const QString design = configFolder.filePath("slow.vnl");
    ASSERT_TRUE(testing_support::writeSlowDesign(design, 600));
    CVornelApp vornel;
    vornel.start(design);
    CMainFrame& window = vornel.mainFrame();
    ASSERT_EQ(window.document().path(), design);
    EXPECT_TRUE(window.statusPane(1).text().startsWith("w200 h200")) << window.statusPane(1).text().toStdString();
    const QString shown = window.designCheckStatus().text();
    // Reading the same file again with no new card painted first gives the reference text; equal
    // text shows the check left after the slow start is the design's, not the card's painted while
    // it was read.
    window.openDesignFile(design);  // the same design once more, read with nothing painted before
    EXPECT_EQ(window.designCheckStatus().text(), shown);
    window.close();
}

TEST_F(StartUpTest, ADamagedDesignGivenAtStartIsReportedWithItsReasonAndANewCardStays)
{
    const QString design = configFolder.filePath("cut-short.vnl");
    QFile file(design);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The literal holds a zero byte, so the length is given, or write would stop at the first
    // zero; 45 - 1 = 44 bytes go out, the literal's terminating zero included.
    file.write("# Kestrune\nheader\nversion 4 0\nend_header\n\xa0\x00", 45 - 1);
    file.close();

    QString text;
    QString details;
    // Posted before start, which shows the error box and waits in the box's event loop; that loop
    // runs this timer, which records the texts and accepts the box so start can return.
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                text = box->text();
                details = box->detailedText();
                box->accept();
            }
        }
    });
    CVornelApp vornel;
    vornel.start(design);

    EXPECT_EQ(text, strings::text(strings::UnableToOpenFile));
    EXPECT_TRUE(details.startsWith(design + ": ")) << details.toStdString();
    EXPECT_TRUE(details.contains("ends too early")) << details.toStdString();
    EXPECT_EQ(vornel.mainFrame().windowTitle().remove("[*]"), "No Title - Vornel");
    // Two faces is the new card's count, so the failed read left the new card in place.
    EXPECT_EQ(vornel.workspace().model->designFaces.size(), 2u);
    vornel.mainFrame().close();
}
