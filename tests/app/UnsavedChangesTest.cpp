// A design with unsaved changes is never thrown away without a question.

#include "MainFrameFixture.h"

#include "app/CardSizeDialog.h"
#include "app/CommandIds.h"
#include "designfile/DesignFile.h"
#include "resources/StringTable.h"
#include "support/ModelBuilders.h"
#include "support/SampleDesigns.h"
#include "structure/StructureDerivation.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

using testing_support::samplePath;

namespace {

// What gives the design on screen away.
enum class Action { Exit, CloseButton, NewFile, Open, RecentFile, Drop };

struct ActionCase {
    const char* name;
    Action action;
};

} // namespace

// Each test starts with mine.vnl on disk holding two faces and the design on screen holding three,
// marked as changed.
class UnsavedChangesTest : public MainFrameTest {
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        // Shown so act can judge Exit by the window's visibility.
        frame->show();
        // The design was saved once, then changed.
        savedPath = configFolder.filePath("mine.vnl");
        // The Save As dialog is answered with this path, so the document gets a file name and the
        // later question names "mine".
        answerFileDialogWith(savedPath);
        trigger(cmd::SaveAs);
        changeDesign();
    }

    void changeDesign()
    {
        // The snapshot taken before the edit is the state Undo returns to; it equals the saved
        // file, so undoing clears the star.
        editorState().pushSnapshot();
        testing_support::appendRect(model(), PlaneKind::Vertical, 20, -10, -10, 10, 10);
        rebuildStructure(model());
        frame->commands().updateStates();
        trigger(cmd::MakeGridSmaller);  // any command brings the caption up to date
    }

    // Runs the action as the user would; true when it went through (the
    // window closed or another design took the screen's place).
    bool act(Action action)
    {
        // A different model object afterwards means another design replaced this one; a cancelled
        // action keeps the same object.
        const CardModel* before = workspace->model.get();
        switch (action) {
        case Action::Exit:
            trigger(cmd::Exit);
            // Exit replaces no model, so its success shows only in the window having closed.
            return !frame->isVisible();
        case Action::CloseButton:
            // QWidget::close returns false when the close event was ignored, which Cancel or a
            // failed save brings about here.
            return frame->close();
        case Action::NewFile:
            // Armed before the command, since the size dialog opens and waits inside it.
            answerNewCardDialogIfShown();
            trigger(cmd::NewFile);
            break;
        case Action::Open:
            answerFileDialogWith(samplePath("gate.vnl"));
            trigger(cmd::Open);
            break;
        case Action::RecentFile:
            // Puts gate.vnl first in the recent list, the entry RecentFile1 opens.
            frame->recentFiles().add(samplePath("gate.vnl"));
            trigger(cmd::RecentFile1);
            break;
        case Action::Drop: {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(samplePath("gate.vnl"))});
            QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(frame.get(), &enter);
            QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(frame.get(), &drop);
            break;
        }
        }
        return workspace->model.get() != before;
    }

    // The new card's size dialog comes only once the question let it.
    void answerNewCardDialogIfShown()
    {
        // Runs in the dialog's event loop and accepts the visible size dialog with the values it
        // shows.
        QTimer::singleShot(0, [] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<CCardSizeDialog*>(widget); dialog && dialog->isVisible())
                    dialog->accept();
        });
    }

    // Reads the file back with its own state and a recording interface, so reading touches neither
    // the window nor the test's messages; an unreadable file counts as zero faces.
    std::size_t savedFaceCount()
    {
        AppState app;
        RecordingUserInterface quiet;
        const auto saved = readDesign(savedPath, app, quiet);
        return saved ? saved->designFaces.size() : 0;
    }

    QString savedPath;
};

class UnsavedChangesActionTest : public UnsavedChangesTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(UnsavedChangesActionTest, CancelKeepsTheDesignDiscardGoesOnSaveSavesFirst)
{
    const Action action = GetParam().action;
    const std::size_t faces = model().designFaces.size();

    // Cancel must leave everything as it was: one question asked, window open, three faces on
    // screen, the star kept and two faces still on disk.
    ui.saveAnswers = {SaveChoice::Cancel};
    EXPECT_FALSE(act(action));
    EXPECT_EQ(ui.saveQuestions, QStringList{"Save changes to mine?"});
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(model().designFaces.size(), faces);
    EXPECT_EQ(shownTitle(), "mine* - Vornel");
    EXPECT_EQ(savedFaceCount(), 2u);

    // Now Save: the action goes through and the file holds the three faces.
    ui.saveAnswers = {SaveChoice::Save};
    EXPECT_TRUE(act(action));
    EXPECT_EQ(savedFaceCount(), 3u);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('\n').toStdString();
}

TEST_P(UnsavedChangesActionTest, DiscardGoesOnWithoutSaving)
{
    ui.saveAnswers = {SaveChoice::Discard};
    EXPECT_TRUE(act(GetParam().action));
    EXPECT_EQ(ui.saveQuestions.size(), 1);
    EXPECT_EQ(savedFaceCount(), 2u);
}

TEST_P(UnsavedChangesActionTest, AFailedSaveStopsTheAction)
{
    // A folder that is not there cannot take the file, whoever runs this.
    frame->setFileChooser(std::make_unique<ScriptedFileChooser>(configFolder.filePath("gone/mine.vnl"), fileDialog));
    // Saving into a missing folder fails and leaves a message, cleared next so that only the later
    // save's message is compared.
    trigger(cmd::SaveAs);
    ui.messages.clear();
    // A second change: three faces plus one gives the four checked at the end.
    changeDesign();

    ui.saveAnswers = {SaveChoice::Save};
    // Save is chosen but cannot write, so the action must stop and the design stay on screen.
    EXPECT_FALSE(act(GetParam().action));
    EXPECT_EQ(ui.messages, QStringList{strings::text(strings::UnableToOpenFile)});
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(model().designFaces.size(), 4u);
}

// Each case runs all three tests above under its own name.
INSTANTIATE_TEST_SUITE_P(
    Actions, UnsavedChangesActionTest,
    ::testing::Values(ActionCase{"Exit", Action::Exit}, ActionCase{"CloseButton", Action::CloseButton},
                      ActionCase{"NewFile", Action::NewFile}, ActionCase{"Open", Action::Open},
                      ActionCase{"RecentFile", Action::RecentFile}, ActionCase{"Drop", Action::Drop}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnsavedChangesTest, TheTitleMarksChangesUntilSavedAndUndoBackToTheSavedStateClearsIt)
{
    EXPECT_EQ(shownTitle(), "mine* - Vornel");
    trigger(cmd::Save);
    EXPECT_EQ(shownTitle(), "mine - Vornel");
    EXPECT_EQ(savedFaceCount(), 3u);

    changeDesign();
    EXPECT_EQ(shownTitle(), "mine* - Vornel");
    // Undo returns to the snapshot that matches the saved file, so the star goes; Redo brings it
    // back.
    trigger(cmd::Undo);
    EXPECT_EQ(shownTitle(), "mine - Vornel");
    trigger(cmd::Redo);
    EXPECT_EQ(shownTitle(), "mine* - Vornel");

    // An unchanged design goes without a question.
    trigger(cmd::Save);
    // Saved just before, so Open asks nothing and gate replaces the design.
    answerFileDialogWith(samplePath("gate.vnl"));
    trigger(cmd::Open);
    EXPECT_TRUE(ui.saveQuestions.isEmpty());
    EXPECT_EQ(shownTitle(), "gate - Vornel");
}
