// Opening, saving and dropping designs from the window.

#include "MainFrameFixture.h"

#include "app/CardSizeDialog.h"
#include "app/CommandIds.h"
#include "app/OutLineDialog.h"
#include "app/ProgramPaths.h"
#include "designfile/DesignFile.h"
#include "editing/FaceOperations.h"
#include "output/PatternFileDialog.h"
#include "resources/StringTable.h"
#include "support/ModelBuilders.h"
#include "support/SampleDesigns.h"
#include "structure/StructureDerivation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QDropEvent>
#include <QTest>
#include <QUrl>

using testing_support::samplePath;

namespace {

// The number of faces of the design stored at `path`; 0 when it cannot be read.
std::size_t storedFaceCount(const QString& path)
{
    // A separate AppState and a quiet recording interface keep this read apart from the fixture's
    // window, so a refusal message lands in `quiet` and never in the test's `ui.messages`.
    AppState app;
    RecordingUserInterface quiet;
    const auto stored = readDesign(path, app, quiet);
    // A null result from readDesign counts as zero faces, so a file that cannot be read and a
    // design with no faces both give 0.
    return stored ? stored->designFaces.size() : 0;
}

// The whole file as raw bytes, or an empty array when it cannot be opened, so a missing file never
// equals any non-empty expected content.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The home folder, and with it the documents folder, is `home` while this
// lives, so that nothing is looked for in the real one.
class TemporaryHome {
public:
    // HOME and XDG_CONFIG_HOME are saved before being changed; hadConfig_ tells an unset variable
    // from one set to empty, because qgetenv returns an empty array for both.
    explicit TemporaryHome(const QString& home)
        : oldHome_(qgetenv("HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME")),
          hadConfig_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", home.toLocal8Bit());
        // With XDG_CONFIG_HOME unset, folders derived from the environment follow the temporary
        // HOME rather than a configured one.
        qunsetenv("XDG_CONFIG_HOME");
    }
    ~TemporaryHome()
    {
        qputenv("HOME", oldHome_);
        // XDG_CONFIG_HOME is put back only when it was set before; otherwise it stays unset, as
        // the constructor left it.
        if (hadConfig_)
            qputenv("XDG_CONFIG_HOME", oldConfig_);
    }

private:
    QByteArray oldHome_;
    QByteArray oldConfig_;
    bool hadConfig_;
};

} // namespace

// The open dialog starts in defaultFileDir, and after a good open the setting moves to the opened
// file's folder and the first recent-file item shows the file.
TEST_F(MainFrameTest, OpeningADesignNamesTheWindowAndRemembersTheFolder)
{
    settings->defaultFileDir = "/designs/";
    answerFileDialogWith(samplePath("house.vnl"));
    trigger(cmd::Open);

    EXPECT_EQ(fileDialog.folder, "/designs/");
    EXPECT_EQ(fileDialog.filter, strings::text(strings::DesignOpenFilter));
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(frame->document().title(), "house");
    EXPECT_EQ(shownTitle(), "house - Vornel");
    EXPECT_EQ(frame->document().path(), samplePath("house.vnl"));
    EXPECT_EQ(settings->defaultFileDir, paths::folderOf(samplePath("house.vnl")));
    EXPECT_TRUE(enabled(cmd::RecentFile1));
    EXPECT_TRUE(action(cmd::RecentFile1).text().endsWith("house.vnl"));
    // More than two faces tells the loaded house apart from the fresh card, which stores two faces
    // in the save tests below.
    EXPECT_GT(model().designFaces.size(), 2u);
}

// What the editor held belongs to the card it was made for: an opened design
// starts drawing at the back with nothing selected and nothing to paste, and
// a refused one leaves it all as it was.
TEST_F(MainFrameTest, AnOpenedDesignStartsTheEditorAfreshAndARefusedOneLeavesIt)
{
    // The editor is given every kind of state an open must reset: a selected face, a clipboard
    // copy of it and a horizontal edit plane at offset 30.
    trigger(cmd::ModeSelectFaces);
    Face& face = *model().designFaces[0];
    editorState().setSelected(face, true);
    editorState().collectSelection();
    copySelection(editorState());
    editorState().editPlaneKind = PlaneKind::Horizontal;
    editorState().editPlaneOffset = 30;

    // The text written is not a design, so this open fails with exactly one message, and all of
    // the editor state set above must survive it.
    const QString broken = configFolder.filePath("broken.vnl");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a design");
    file.close();
    answerFileDialogWith(broken);
    trigger(cmd::Open);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(editorState().selectedFaces, std::vector<Face*>{&face});
    EXPECT_EQ(editorState().clipboardFaces.size(), 1u);
    EXPECT_EQ(editorState().editPlaneKind, PlaneKind::Horizontal);
    EXPECT_EQ(editorState().editPlaneOffset, 30);

    // A good open then replaces the card, and the editor returns to its defaults: vertical plane,
    // offset 0, empty selection and clipboard.
    answerFileDialogWith(samplePath("house.vnl"));
    trigger(cmd::Open);
    EXPECT_EQ(shownTitle(), "house - Vornel");
    // Comparing addresses shows the editor is bound to the newly loaded model, so the empty
    // selection below refers to that model.
    EXPECT_EQ(&editorState().card(), &model());
    EXPECT_TRUE(editorState().selectedFaces.empty());
    EXPECT_TRUE(editorState().clipboardFaces.empty());
    EXPECT_EQ(editorState().editPlaneKind, PlaneKind::Vertical);
    EXPECT_EQ(editorState().editPlaneOffset, 0);
}

TEST_F(MainFrameTest, ACorruptDesignIsRefusedAndTheCardStays)
{
    const QString path = configFolder.filePath("broken.vnl");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A text header is followed by bytes the reader refuses; the explicit length keeps the
    // embedded zero bytes that a write of a plain C string would stop at.
    file.write("# Kestrune\nheader\nversion 4 0\nend_header\n\xa0\x00\x00", 45);
    file.close();
    // The model pointer is kept so the check below proves the workspace still holds the very same
    // object, not merely an equal one.
    const CardModel* before = workspace->model.get();
    const QString folderBefore = settings->defaultFileDir;

    answerFileDialogWith(path);
    trigger(cmd::Open);

    EXPECT_EQ(ui.messages, QStringList{strings::text(strings::UnableToOpenFile)});
    EXPECT_EQ(workspace->model.get(), before);
    EXPECT_EQ(shownTitle(), "No Title - Vornel");
    // A refused file moves neither the remembered folder nor the recent list, whose first item
    // stays disabled.
    EXPECT_EQ(settings->defaultFileDir, folderBefore);
    EXPECT_FALSE(enabled(cmd::RecentFile1));
}

TEST_F(MainFrameTest, SaveAsNamesTheWindowAfterTheChosenFile)
{
    // A failed write says so and still names the window after the file.
    const QString unwritable = configFolder.filePath("missing-folder/lost.vnl");
    // The parent folder does not exist, so the write fails.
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
    // Recent files are listed newest first, and the failed path is in the list too.
    EXPECT_EQ(frame->recentFiles().files(), (QStringList{path, unwritable}));

    // Save writes to the same file without asking.
    answerFileDialogWith(QString());
    // The file is removed first, so its return proves Save wrote it; the empty dialog answer would
    // cancel any dialog Save opened.
    QFile::remove(path);
    trigger(cmd::Save);
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(MainFrameTest, SavingAnUntitledCardMakesItThatFileWithTheDesignExtension)
{
    // "mybox" typed with the design type selected.
    const QString path = configFolder.filePath("mybox.vnl");
    // The dialog answers with no extension, so the save must add .vnl: only mybox.vnl exists
    // afterwards and the bare name does not.
    answerFileDialogWith(configFolder.filePath("mybox"));
    trigger(cmd::Save);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('\n').toStdString();
    EXPECT_EQ(fileDialog.filter, strings::text(strings::DesignFileFilter));
    EXPECT_FALSE(QFile::exists(configFolder.filePath("mybox")));
    // A fresh untitled card is stored with two faces.
    EXPECT_EQ(storedFaceCount(path), 2u);
    EXPECT_EQ(shownTitle(), "mybox - Vornel");
    EXPECT_EQ(frame->document().path(), path);
    EXPECT_EQ(frame->recentFiles().files(), QStringList{path});

    // The next Save writes the change there without a dialog.
    editorState().pushSnapshot();
    // After a snapshot one more rectangle gives the card a third face, and rebuildStructure brings
    // the derived structure up to date before the save.
    testing_support::appendRect(model(), PlaneKind::Vertical, 20, -10, -10, 10, 10);
    rebuildStructure(model());
    // The request is cleared and a different path is offered: had Save opened a dialog, the filter
    // would be set and elsewhere.vnl written.
    fileDialog = {};
    answerFileDialogWith(configFolder.filePath("elsewhere.vnl"));
    trigger(cmd::Save);
    EXPECT_EQ(fileDialog.filter, QString()) << "a dialog was shown";
    EXPECT_FALSE(QFile::exists(configFolder.filePath("elsewhere.vnl")));
    EXPECT_EQ(storedFaceCount(path), 3u);
    EXPECT_EQ(shownTitle(), "mybox - Vornel");
}

TEST_F(MainFrameTest, AFirstSaveThatFailsLeavesTheCardUntitledAndTheNextSaveAsksAgain)
{
    // The missing folder makes this first save fail, and the card must then keep no path, no title
    // and no recent entry.
    answerFileDialogWith(configFolder.filePath("missing-folder/first.vnl"));
    trigger(cmd::Save);
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(shownTitle(), "No Title - Vornel");
    EXPECT_TRUE(frame->document().path().isEmpty());
    EXPECT_TRUE(frame->recentFiles().isEmpty());

    // Because the path stayed empty, the next Save opens the dialog again, seen from the filter it
    // was given.
    fileDialog = {};
    const QString path = configFolder.filePath("first.vnl");
    answerFileDialogWith(path);
    trigger(cmd::Save);
    EXPECT_EQ(fileDialog.filter, strings::text(strings::DesignFileFilter));
    EXPECT_EQ(storedFaceCount(path), 2u);
    EXPECT_EQ(shownTitle(), "first - Vornel");
}

TEST_F(MainFrameTest, AFileUnderTheCompletedNameIsReplacedOnlyWhenTheUserSaysSo)
{
    const QString path = configFolder.filePath("mybox.vnl");
    QFile existing(path);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("kept");
    existing.close();
    answerFileDialogWith(configFolder.filePath("mybox"));

    // ui.answers scripts the reply to the overwrite question; answering no must leave the existing
    // bytes "kept" and the card untitled.
    ui.answers = {false};
    trigger(cmd::Save);
    EXPECT_EQ(ui.questions, QStringList{"mybox.vnl already exists.\nDo you want to replace it?"});
    EXPECT_EQ(contentOf(path), "kept");
    EXPECT_EQ(shownTitle(), "No Title - Vornel");

    // The same name asks a second time, and yes replaces "kept" with a stored design of two faces.
    ui.answers = {true};
    trigger(cmd::Save);
    EXPECT_EQ(ui.questions.size(), 2);
    EXPECT_EQ(storedFaceCount(path), 2u);
    EXPECT_EQ(shownTitle(), "mybox - Vornel");

    // A name the dialog returns as it is was asked about by the dialog.
    answerFileDialogWith(path);
    // This name already carries its extension, so the program asks nothing itself and the count
    // stays at two.
    trigger(cmd::SaveAs);
    EXPECT_EQ(ui.questions.size(), 2);
}

TEST_F(MainFrameTest, ANewDesignIsSavedAndExportedFromTheDocumentsFolderElseFromHome)
{
    // A temporary HOME makes the start folder predictable: its Documents folder when present,
    // otherwise HOME itself.
    QTemporaryDir home;
    const TemporaryHome temporaryHome(home.path());
    for (const bool withDocuments : {true, false}) {
        SCOPED_TRACE(withDocuments ? "with a documents folder" : "without");
        const QString documents = QDir(home.path()).filePath("Documents");
        // The first pass creates Documents and the second removes it, so both branches are checked
        // against the same home.
        ASSERT_TRUE(withDocuments ? QDir().mkpath(documents) : QDir(documents).removeRecursively());
        // cleanPath plus a trailing slash matches the form of the folder the window hands to the
        // dialog.
        const QString expected = QDir::cleanPath(withDocuments ? documents : home.path()) + '/';
        for (const int command : {cmd::Save, cmd::SaveAs, cmd::ExportPattern}) {
            SCOPED_TRACE(command);
            // Each command starts from a cleared request and a cancelling answer, so only the
            // start folder and the empty suggested name are checked.
            fileDialog = {};
            answerFileDialogWith(QString());
            trigger(command);
            EXPECT_EQ(fileDialog.folder, expected);
            EXPECT_EQ(fileDialog.fileName, QString());
        }
    }
    // Neither the program folder nor the open dialog's remembered folder is used as the start for
    // a new design.
    EXPECT_NE(fileDialog.folder, paths::programFolder());
    EXPECT_NE(fileDialog.folder, settings->defaultFileDir);
}

TEST_F(MainFrameTest, SaveAsStartsBesideTheDesignAndANewCardWhereTheUserSavedLast)
{
    QTemporaryDir home;
    const TemporaryHome temporaryHome(home.path());
    const QString designs = configFolder.filePath("designs");
    ASSERT_TRUE(QDir().mkpath(designs));
    const QString house = QDir(designs).filePath("house.vnl");
    // The sample is copied into a folder of the test's own, so that folder can be removed later in
    // the test.
    ASSERT_TRUE(QFile::copy(samplePath("house.vnl"), house));
    ASSERT_TRUE(frame->openDesignFile(house));

    answerFileDialogWith(QString());
    trigger(cmd::SaveAs);
    // Save As on an opened design starts in the design's folder with its file name filled in.
    EXPECT_EQ(fileDialog.folder, designs + '/');
    EXPECT_EQ(fileDialog.fileName, "house.vnl");

    // Saved elsewhere, the folder is remembered for a new card.
    const QString saved = configFolder.filePath("saved");
    ASSERT_TRUE(QDir().mkpath(saved));
    answerFileDialogWith(QDir(saved).filePath("copy.vnl"));
    trigger(cmd::SaveAs);
    // NewFile shows the card-size dialog; accepting it replaces the design with a fresh untitled
    // card.
    answerNextDialog<CCardSizeDialog>([](CCardSizeDialog& dialog) { dialog.accept(); });
    trigger(cmd::NewFile);
    ASSERT_EQ(shownTitle(), "No Title - Vornel");
    answerFileDialogWith(QString());
    trigger(cmd::Save);
    // The untitled card's save starts in the folder of the last successful save rather than the
    // home or documents folder.
    EXPECT_EQ(fileDialog.folder, saved + '/');

    // A design whose folder cannot take files (here: it is gone) starts
    // there as well, not in a folder that cannot be written.
    ASSERT_TRUE(frame->openDesignFile(house));
    // The design's folder is removed after the open, so its Save As must fall back to the last
    // saved folder.
    ASSERT_TRUE(QDir(designs).removeRecursively());
    trigger(cmd::SaveAs);
    EXPECT_EQ(fileDialog.folder, saved + '/');
}

TEST_F(MainFrameTest, ExportPatternCompletesATypedNameWithTheSelectedTypeAndStartsWhereTheLastWent)
{
    const QString designs = configFolder.filePath("designs");
    const QString patterns = configFolder.filePath("patterns");
    ASSERT_TRUE(QDir().mkpath(designs) && QDir().mkpath(patterns));
    const QString design = QDir(designs).filePath("box-step.vnl");
    ASSERT_TRUE(QFile::copy(samplePath("box-step.vnl"), design));
    ASSERT_TRUE(frame->openDesignFile(design));

    // Each case gives the name typed, the filter index chosen, the file expected on disk, the text
    // that proves its format and the folder the dialog should start in.
    const struct {
        const char* typed;
        int typeIndex;
        const char* written;
        const char* marker;  // what only a file of that type holds
        const char* startFolder;
    } cases[] = {
        {"cuts", 0, "cuts.svg", "<svg", "designs"},
        {"cuts", 1, "cuts.dxf", "ENTITIES", "patterns"},
        {"plan.DXF", 0, "plan.DXF", "ENTITIES", "patterns"},
    };
    // Case 1 types "cuts" with type 0 and gets cuts.svg, starting beside the design; case 2 picks
    // type 1, gets cuts.dxf and now starts in patterns, where case 1 wrote; case 3 types plan.DXF,
    // which keeps its own extension and is written as DXF although type 0 is chosen.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        answerFileDialogWith(QDir(patterns).filePath(c.typed), c.typeIndex);
        trigger(cmd::ExportPattern);
        // The suggestion stays the design's name with the first type's extension, whatever the
        // previous export chose.
        EXPECT_EQ(fileDialog.fileName, "box-step.svg");
        EXPECT_EQ(fileDialog.folder, configFolder.filePath(c.startFolder) + '/');
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('\n').toStdString();
        EXPECT_TRUE(contentOf(QDir(patterns).filePath(c.written)).contains(c.marker));
    }
    // Exactly three files show that no case also wrote a file under the bare typed name.
    EXPECT_EQ(QDir(patterns).entryList(QDir::Files).size(), 3);
}

// Works the next save dialog, Qt's own, with `act`, handed its type list and
// its name field.
void answerTheRealSaveDialog(std::function<void(QFileDialog&, QComboBox& types, QLineEdit& nameEdit)> act)
{
    // The dialog is found by type once visible; its type list and name field are looked up by the
    // object names Qt's own dialog gives them.
    answerNextDialog<QFileDialog>([act](QFileDialog& dialog) {
        auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
        auto* nameEdit = dialog.findChild<QLineEdit*>("fileNameEdit");
        // Without either widget the dialog is rejected, so the command returns instead of waiting
        // on a modal dialog nobody answers.
        if (!types || !nameEdit) {
            ADD_FAILURE() << "the dialog has no type list or name field";
            dialog.reject();
            return;
        }
        act(dialog, *types, *nameEdit);
    });
}

// The dialog the window uses, as the user works it: it goes to `folder`,
// optionally steps the type list down `typeSteps` times, and types `name`
// and Return.
void workTheSaveDialog(const QString& folder, const QString& name, int typeSteps = 0,
                       QString* suggestedName = nullptr)
{
    // The lambda copies its arguments because it runs later from a timer, after this function has
    // returned.
    answerTheRealSaveDialog([=](QFileDialog& dialog, QComboBox& types, QLineEdit& nameEdit) {
        dialog.setDirectory(folder);
        // The name field is read before any typing, so it holds the dialog's own suggestion.
        if (suggestedName)
            *suggestedName = nameEdit.text();
        // Each Down key moves the type list one entry, ending on the filter at index typeSteps.
        for (int i = 0; i < typeSteps; ++i)
            QTest::keyClick(&types, Qt::Key_Down);
        nameEdit.clear();
        QTest::keyClicks(&nameEdit, name);
        // Return accepts the name; a dialog still visible afterwards refused it, and rejecting it
        // keeps the test from hanging.
        QTest::keyClick(&nameEdit, Qt::Key_Return);
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the dialog did not take the name";
            dialog.reject();
        }
    });
}

TEST_F(MainFrameTest, InTheRealDialogMyboxIsSavedAsMyboxVnlAndTheNextSaveAsksNothing)
{
    QTemporaryDir home;
    const TemporaryHome temporaryHome(home.path());
    // The scripted chooser is replaced by one that shows Qt's own dialog, and the window is shown
    // so that dialog opens over it.
    frame->setFileChooser(std::make_unique<QtFileChooser>(false));
    frame->show();
    // The answer is set up before the command because Save then blocks in the modal dialog until
    // the timer-driven script closes it.
    workTheSaveDialog(configFolder.path(), "mybox");
    trigger(cmd::Save);

    const QString path = QDir(configFolder.path()).filePath("mybox.vnl");
    EXPECT_EQ(storedFaceCount(path), 2u);
    EXPECT_EQ(shownTitle(), "mybox - Vornel");
    EXPECT_EQ(frame->recentFiles().files(), QStringList{path});

    // A dialog now would be a fault: it is turned away and noted.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a dialog was shown";
            modal->close();
        }
    });
    guard.start(0);
    editorState().pushSnapshot();
    testing_support::appendRect(model(), PlaneKind::Vertical, 20, -10, -10, 10, 10);
    rebuildStructure(model());
    trigger(cmd::Save);
    EXPECT_EQ(storedFaceCount(path), 3u);
}

TEST_F(MainFrameTest, InTheRealDialogAPatternNameTakesTheTypeChosenInTheList)
{
    QTemporaryDir home;
    const TemporaryHome temporaryHome(home.path());
    const QString design = configFolder.filePath("box-step.vnl");
    ASSERT_TRUE(QFile::copy(samplePath("box-step.vnl"), design));
    ASSERT_TRUE(frame->openDesignFile(design));
    frame->setFileChooser(std::make_unique<QtFileChooser>(false));
    frame->show();

    QString suggested;
    // One Down step picks the second type, so the typed "cuts" must be written as cuts.dxf and
    // never as a bare "cuts".
    workTheSaveDialog(configFolder.path(), "cuts", 1, &suggested);
    trigger(cmd::ExportPattern);
    // The suggestion read before any step is the design's name with the first type's extension.
    EXPECT_EQ(suggested, "box-step.svg");
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('\n').toStdString();
    EXPECT_TRUE(contentOf(configFolder.filePath("cuts.dxf")).contains("ENTITIES"));
    EXPECT_FALSE(QFile::exists(configFolder.filePath("cuts")));
}

// The suggested name follows the type picked in the list until the user
// types a name of their own; the dialog says what it is for.
TEST_F(MainFrameTest, InTheRealDialogTheSuggestedPatternNameFollowsTheType)
{
    QTemporaryDir home;
    const TemporaryHome temporaryHome(home.path());
    ASSERT_TRUE(frame->openDesignFile(samplePath("house.vnl")));
    frame->setFileChooser(std::make_unique<QtFileChooser>(false));
    frame->show();

    QStringList seen;
    QString title;
    // The suggestion is recorded for the first type, after each Down step through the list, and
    // after one Up step back.
    answerTheRealSaveDialog([&](QFileDialog& dialog, QComboBox& types, QLineEdit& nameEdit) {
        title = dialog.windowTitle();
        seen << nameEdit.text();
        // Starting at 1 makes count() - 1 steps, ending on the last type.
        for (int i = 1; i < types.count(); ++i) {
            QTest::keyClick(&types, Qt::Key_Down);
            seen << nameEdit.text();
        }
        // One Up from the last type lands on the one before it, so house-cut.svg is recorded a
        // second time.
        QTest::keyClick(&types, Qt::Key_Up);
        seen << nameEdit.text();
        // A name of the user's own stays whatever type is picked (the
        // dialog itself gives it the type's extension).
        nameEdit.clear();
        QTest::keyClicks(&nameEdit, "mine.svg");
        // With a name typed, Up moves from the cut SVG entry to the EPS entry, and mine.svg
        // becomes mine.eps.
        QTest::keyClick(&types, Qt::Key_Up);
        seen << nameEdit.text();
        // Rejecting cancels the export, so nothing is written.
        dialog.reject();
    });
    trigger(cmd::ExportPattern);

    EXPECT_EQ(title, "Export Pattern");
    EXPECT_EQ(seen, (QStringList{"house.svg", "house.dxf", "house.bmp", "house.eps", "house-cut.svg", "house.plt",
                                 "house-cut.svg", "mine.eps"}));
}

TEST_F(MainFrameTest, ADroppedDesignOpensWithoutMovingTheOpenFolder)
{
    const QString folderBefore = settings->defaultFileDir;
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(samplePath("gate.vnl"))});
    // A drop goes to the window that accepted the drag when it entered.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so the acceptance is already set when it returns.
    QApplication::sendEvent(frame.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame.get(), &drop);

    EXPECT_EQ(frame->document().title(), "gate");
    // Unlike Open, the drop leaves defaultFileDir as it was, yet still adds one recent entry.
    EXPECT_EQ(settings->defaultFileDir, folderBefore);
    EXPECT_EQ(frame->recentFiles().files().size(), 1);
}

TEST_F(MainFrameTest, ARecentEntryThatNoLongerOpensLeavesTheList)
{
    // Added last, gate.vnl is the first entry, and gone.vnl moves to the second, RecentFile1 + 1.
    frame->recentFiles().add(configFolder.filePath("gone.vnl"));
    frame->recentFiles().add(samplePath("gate.vnl"));
    ASSERT_TRUE(enabled(cmd::RecentFile1 + 1));
    // The missing file fails to open, so its entry is dropped and its menu item hidden.
    trigger(cmd::RecentFile1 + 1);
    EXPECT_EQ(ui.messages, QStringList{strings::text(strings::UnableToOpenFile)});
    EXPECT_EQ(frame->recentFiles().files(), QStringList{samplePath("gate.vnl")});
    EXPECT_FALSE(action(cmd::RecentFile1 + 1).isVisible());

    // The remaining entry, now first, still opens.
    trigger(cmd::RecentFile1);
    EXPECT_EQ(frame->document().title(), "gate");
}

TEST_F(MainFrameTest, ExportPatternOffersTheDesignNameAndAsksForTheLineTypes)
{
    frame->openDesignFile(samplePath("house.vnl"));
    const QString path = configFolder.filePath("house.eps");
    answerFileDialogWith(path);
    // The cut and mountain boxes are unchecked, so only the remaining line types reach the
    // exported EPS.
    answerNextDialog<COutLineDialog>([](COutLineDialog& dialog) {
        dialog.cutBox()->setChecked(false);
        dialog.mountainBox()->setChecked(false);
        dialog.accept();
    });
    trigger(cmd::ExportPattern);

    EXPECT_EQ(fileDialog.fileName, "house.svg");
    EXPECT_EQ(fileDialog.title, "Export Pattern");
    // Each type suggests its own name: the two SVGs do not overwrite each
    // other.
    EXPECT_EQ(fileDialog.typeFileNames,
              (QStringList{"house.svg", "house.dxf", "house.bmp", "house.eps", "house-cut.svg", "house.plt"}));
    // The pattern's own types, followed by those for cutting machines.
    EXPECT_EQ(fileDialog.filter, patternExportFilter());
    EXPECT_TRUE(fileDialog.filter.startsWith(strings::text(strings::PatternFileFilter).chopped(1)));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray eps = written.readAll();
    // One dash pattern must be present and two absent, which the test expects from the boxes left
    // checked and those cleared.
    EXPECT_TRUE(eps.contains("[8 4 4 4] 0 setdash"));
    EXPECT_FALSE(eps.contains("[3 ] 0 setdash"));
    EXPECT_FALSE(eps.contains("[] 0 setdash"));
}
