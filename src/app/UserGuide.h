#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class UserInterface;

// The user guide shipped with the program: HTML pages in the data folder
// "guide", the contents on "index.html".
QString userGuidePage(const QString& fileName = QStringLiteral("index.html"));

// Shows the guide's page with `openUrl` (the desktop's browser in the
// program), at the section whose id is `anchor` when one is given. When the
// page is missing or nothing could show it, the user is told where it is, so
// it can still be opened by hand.
void showUserGuide(const QString& page, const std::function<bool(const QUrl&)>& openUrl, UserInterface& ui,
                   const QString& anchor = QString());
