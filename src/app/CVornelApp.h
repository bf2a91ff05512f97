#pragma once

#include "app/AppSettings.h"
#include "app/QtUserInterface.h"
#include "app/Workspace.h"

#include <QString>

#include <memory>

class CMainFrame;

// The running program: the workspace every window works on, the remembered
// settings, the message boxes and the main window.
class CVornelApp {
public:
    CVornelApp();
    ~CVornelApp();

    // Creates the main window with the start-up card and shows it; with a
    // design path (from the command line, as the desktop hands over a file)
    // that design is opened as a file given by the system. A design that
    // cannot be read is reported and the new card stays.
    void start(const QString& designPath = {});

    CMainFrame& mainFrame() { return *frame_; }
    Workspace& workspace() { return workspace_; }

private:
    Workspace workspace_;
    AppSettings settings_;
    QtUserInterface ui_;
    std::unique_ptr<CMainFrame> frame_;
};
