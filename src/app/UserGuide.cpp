/*
 * Finds the guide pages shipped with the program and hands one to a browser callback, falling back
 * to a message that shows its path.
 */
#include "app/UserGuide.h"

#include "app/ProgramPaths.h"
#include "model/UserInterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString userGuidePage(const QString& fileName)
{
    return paths::dataFolder(QStringLiteral("guide")) + fileName;
}

void showUserGuide(const QString& page, const std::function<bool(const QUrl&)>& openUrl, UserInterface& ui,
                   const QString& anchor)
{
    // Both messages show the path with the platform's separators, such as backslashes on Windows,
    // so it can be pasted.
    const QString shownPath = QDir::toNativeSeparators(page);
    if (!QFileInfo(page).isFile()) {
        ui.showMessage(QCoreApplication::translate("UserGuide", "The user guide was not found. It belongs here:\n%1").arg(shownPath));
        return;
    }
    QUrl url = QUrl::fromLocalFile(page);
    // An empty anchor adds no fragment, so the page opens at its top.
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    if (!openUrl(url))
        ui.showMessage(
            QCoreApplication::translate("UserGuide", "No web browser could show the user guide. Open this page in one:\n%1").arg(shownPath));
}
