// Setting > Language...: the choice and the restart that brings it in.

#include "app/CMainFrame.h"

#include "app/SettingsStore.h"
#include "app/StartArguments.h"
#include "app/dialogs/SelectLanguageDialog.h"
#include "model/UserInterface.h"
#include "resources/StringTable.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

bool startNewInstance(const QString& designPath)
{
    // Absolute, so that the new instance need not share this one's working
    // folder to find the design.
    const QString absolute = designPath.isEmpty() ? QString() : QFileInfo(designPath).absoluteFilePath();
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), startArgumentsFor(absolute));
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
    // When the user cancels, the program keeps running; the new language
    // comes at the next start.
    if (!maySaveChanges())
        return;
    if (const std::unique_ptr<QSettings> store = settingsstore::openSettings())
        saveSettings(*store, settings_, workspace_.colors);
    // The new instance opens the design from its file, as the answer to the
    // question left it (saved, or saved under a name just given); changes
    // the user discarded stay behind, and a card never saved starts anew.
    if (!restarter_(document_.path())) {
        ui_.showMessage(tr("Vornel could not be started again. Please start it yourself to see the new language."));
        return;
    }
    // The question has been answered; closing must not ask it again.
    restarting_ = true;
    close();
}
