// Help > Check for application updates and the check once the window is up.

#include "app/CMainFrame.h"

#include "app/dialogs/NewVersionNoticeDialog.h"

UpdateCheck& CMainFrame::updateCheck()
{
    if (!updateCheck_)
        updateCheck_ = std::make_unique<UpdateCheck>(
            defaultUpdateServer(), ui_, [this] { return CNewVersionNoticeDialog::ask(this); },
            // The opener of the moment, which tests may have replaced.
            [this](const QUrl& url) { return urlOpener_(url); });
    return *updateCheck_;
}

void CMainFrame::checkForUpdatesAtStart()
{
    updateCheck().checkAtStart(settings_.firstLaunch);
}
