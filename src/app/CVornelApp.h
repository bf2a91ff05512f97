#pragma once

#include "app/AppSettings.h"
#include "app/InterfaceLanguage.h"
#include "app/QtUserInterface.h"
#include "editing/Workspace.h"

#include <QString>

#include <memory>

class CMainFrame;

// The running program: the workspace every window works on, the remembered
// settings, the message boxes and the main window.
class CVornelApp {
public:
    // Chooses the language: the stored one, else the locale's; its
    // catalogue is looked for in `catalogueFolder`.
    explicit CVornelApp(const QString& catalogueFolder = language::catalogueFolder());
    ~CVornelApp();

    // Creates the main window with the start-up card and shows it; with a
    // design path (from the command line, as the desktop hands over a file)
    // that design is opened as a file given by the system. A design that
    // cannot be read is reported and the new card stays. A settings file
    // set aside (see SettingsStore.h) is told of once the window is up.
    void start(const QString& designPath = {});
    // After start: the update questions and the check at start-up, run by
    // the event loop once it has put the window up. Left to the program
    // itself, since nobody would answer them in a test or a screenshot run.
    void checkForUpdatesOnceShown();

    CMainFrame& mainFrame() { return *frame_; }
    Workspace& workspace() { return workspace_; }
    const AppSettings& settings() const { return settings_; }

private:
    language::Catalogues catalogues_;
    Workspace workspace_;
    AppSettings settings_;
    QtUserInterface ui_;
    std::unique_ptr<CMainFrame> frame_;
};
