#pragma once

#include <QSettings>

#include <memory>

// Where the program keeps what it remembers between runs, both in the user's
// configuration folder under "orlith":
// - the settings ("vornel.json"): named values that keep their kind, so an
//   integer stays an integer and a value of the wrong kind can be told apart;
// - the profile ("vornel.ini"): window placement, recent files, toolbar.
namespace settingsstore {

// The settings, opened on the group "MySettings".
std::unique_ptr<QSettings> openSettings();
// The profile file.
std::unique_ptr<QSettings> openProfile();

// Puts both files into `folder` instead of the user's configuration folder
// (tests use a temporary one).
void useFolder(const QString& folder);

} // namespace settingsstore
