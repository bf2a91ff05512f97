#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class UserInterface;

// The user guide shipped with the program: an HTML page in the data folder
// "guide".
QString userGuidePage();

// Shows the guide with `openUrl` (the desktop's browser in the program).
// When the page is missing or nothing could show it, the user is told where
// it is, so it can still be opened by hand.
void showUserGuide(const QString& page, const std::function<bool(const QUrl&)>& openUrl, UserInterface& ui);
