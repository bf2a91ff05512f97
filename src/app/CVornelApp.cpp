#include "app/CVornelApp.h"

#include "app/CMainFrame.h"
#include "app/GlutStartup.h"

#include <clocale>

CVornelApp::CVornelApp()
{
    // Texts follow the user's locale, but numbers are always read and
    // written with a decimal point.
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    initGlutOnce();
}

CVornelApp::~CVornelApp() = default;

void CVornelApp::start(const QString& designPath)
{
    frame_ = std::make_unique<CMainFrame>(workspace_, settings_, ui_);
    ui_.setParentWindow(frame_.get());
    frame_->show();
    if (!designPath.isEmpty())
        frame_->openDesignFile(designPath);
}
