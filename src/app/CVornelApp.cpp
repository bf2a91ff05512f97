/*
 * Prepares the program before any window exists: the locale, the interface language and GLUT. The
 * language comes from the stored setting when the settings open and hold one, otherwise from the
 * system locale. start then creates and shows the main window. It must run before
 * checkForUpdatesOnceShown, which uses frame_.
 */
#include "app/CVornelApp.h"

#include "app/CMainFrame.h"
#include "app/GlutStartup.h"
#include "app/SettingsStore.h"

#include <QLocale>
#include <QTimer>

#include <clocale>

CVornelApp::CVornelApp(const QString& catalogueFolder)
{
    // Texts follow the user's locale, but numbers are always read and
    // written with a decimal point.
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    const std::unique_ptr<QSettings> store = settingsstore::openSettings();
    const std::optional<int> stored = store ? language::storedLanguage(*store) : std::nullopt;
    settings_.uiLanguage =
        catalogues_.install(stored.value_or(language::languageOfLocale(QLocale::system())), catalogueFolder);
    initGlutOnce();
}

CVornelApp::~CVornelApp() = default;

void CVornelApp::start(const QString& designPath)
{
    frame_ = std::make_unique<CMainFrame>(workspace_, settings_, ui_);
    ui_.setParentWindow(frame_.get());
    frame_->show();
    if (const QString setAside = settingsstore::setAsideMessage(settingsstore::filesSetAside()); !setAside.isEmpty())
        ui_.showMessage(setAside);
    if (!designPath.isEmpty())
        frame_->openDesignFile(designPath);
}

void CVornelApp::checkForUpdatesOnceShown()
{
    // The zero-delay timer runs once the event loop is going. Because it is tied to frame_, it is
    // dropped if the frame is destroyed first.
    QTimer::singleShot(0, frame_.get(), [this] { frame_->checkForUpdatesAtStart(); });
}
