#pragma once

// A main window of its own for each test, with the settings and the profile
// in a temporary folder and the messages recorded.

#include "app/AppSettings.h"
#include "app/CMainFrame.h"
#include "app/CommandRouter.h"
#include "app/FileChooser.h"
#include "app/SettingsStore.h"
#include "support/RecordingUserInterface.h"
#include "editing/Workspace.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// What a file dialog was opened with.
struct FileDialogRequest {
    QString folder;
    QString fileName;
    QString filter;
    QString title;               // of a save dialog
    QStringList typeFileNames{};  // a save dialog's suggestion for each type
};

// Answers the file dialogs with the path given (empty: cancelled), a save
// dialog with the type of the filter at `typeIndex` selected, and notes how
// the last one was opened.
class ScriptedFileChooser : public FileChooser {
public:
    ScriptedFileChooser(QString answer, FileDialogRequest& request, int typeIndex = 0)
        : answer_(std::move(answer)), request_(request), typeIndex_(typeIndex)
    {
    }
    QString openFileName(QWidget*, const QString& folder, const QString& filter) override
    {
        request_ = {folder, QString(), filter, QString(), {}};
        return answer_;
    }
    ChosenFile saveFileName(QWidget*, const SaveDialogSetup& setup) override
    {
        request_ = {setup.folder, setup.fileName, setup.filter, setup.title, setup.typeFileNames};
        return {answer_, typeIndex_};
    }

private:
    QString answer_;
    FileDialogRequest& request_;
    int typeIndex_;
};

// Looks for a visible dialog of type D after `delay` ms and runs `act` on it;
// until `deadline` the dialog is looked for again, since a command may let
// events through before it opens it (a progress window while a file is
// read, longer under the sanitizers).
template <class D>
void lookForDialog(std::function<void(D&)> act, QDeadlineTimer deadline, int delay)
{
    QTimer::singleShot(delay, [act = std::move(act), deadline]() mutable {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<D*>(widget); dialog && dialog->isVisible()) {
                act(*dialog);
                return;
            }
        }
        if (!deadline.hasExpired()) {
            lookForDialog<D>(std::move(act), deadline, 10);
            return;
        }
        ADD_FAILURE() << "no dialog of the expected kind was shown";
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
}

// Runs `act` on the modal dialog of type D that the next command opens.
template <class D>
void answerNextDialog(std::function<void(D&)> act)
{
    constexpr int kDialogWaitMs = 120000;
    lookForDialog<D>(std::move(act), QDeadlineTimer(kDialogWaitMs), 0);
}

class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(configFolder.isValid());
        settingsstore::useFolder(configFolder.path());
        createFrame();
    }

    void createFrame()
    {
        frame.reset();
        workspace = std::make_unique<Workspace>();
        settings = std::make_unique<AppSettings>();
        frame = std::make_unique<CMainFrame>(*workspace, *settings, ui);
    }

    // Closes the window as the user would and starts the program again.
    void restart()
    {
        frame->close();
        createFrame();
    }

    QAction& action(int id)
    {
        QAction* a = frame->commands().action(id);
        EXPECT_NE(a, nullptr) << id;
        return *a;
    }

    // As the user chooses it; the states are brought up to date first, as
    // when a menu opens.
    void trigger(int id)
    {
        frame->commands().updateStates();
        action(id).trigger();
    }

    bool enabled(int id)
    {
        frame->commands().updateStates();
        return action(id).isEnabled();
    }

    bool checked(int id)
    {
        frame->commands().updateStates();
        return action(id).isChecked();
    }

    void answerFileDialogWith(const QString& path, int typeIndex = 0)
    {
        frame->setFileChooser(std::make_unique<ScriptedFileChooser>(path, fileDialog, typeIndex));
    }

    CardModel& model() { return *workspace->model; }
    EditorState& editorState() { return *workspace->editor; }

    // The caption as the window manager shows it: "*" marks unsaved changes.
    QString shownTitle() const
    {
        return frame->windowTitle().replace("[*]", frame->isWindowModified() ? "*" : "");
    }

    QTemporaryDir configFolder;
    FileDialogRequest fileDialog;
    RecordingUserInterface ui;
    std::unique_ptr<Workspace> workspace;
    std::unique_ptr<AppSettings> settings;
    std::unique_ptr<CMainFrame> frame;
};
