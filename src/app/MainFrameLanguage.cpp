// Setting > Language...: the choice and the restart that brings it in.

#include "app/CMainFrame.h"

#include "app/SettingsStore.h"
#include "app/dialogs/SelectLanguageDialog.h"
#include "model/UserInterface.h"
#include "resources/StringTable.h"

#include <QCoreApplication>
#include <QProcess>

bool startNewInstance()
{
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
}

void CMainFrame::chooseLanguage()
{
    CSelectLanguageDialog dialog(settings_.uiLanguage, this);
    if (dialog.exec() != QDialog::Accepted || dialog.language() == settings_.uiLanguage)
        return;
    settings_.uiLanguage = dialog.language();
    ui_.showMessage(strings::LanguageChanged);
    restartProgram();
}

void CMainFrame::restartProgram()
{
    // The design on screen goes with this instance. When the user cancels,
    // the program keeps running; the new language comes at the next start.
    if (!maySaveChanges())
        return;
    saveSettings(*settingsstore::openSettings(), settings_, workspace_.colors);
    if (!restarter_()) {
        ui_.showMessage(tr("Vornel could not be started again. Please start it yourself to see the new language."));
        return;
    }
    // The question has been answered; closing must not ask it again.
    restarting_ = true;
    close();
}
