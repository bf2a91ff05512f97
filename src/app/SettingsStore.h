#pragma once

#include <QSettings>

#include <memory>
#include <vector>

// Where the program keeps what it remembers between runs, both in the user's
// configuration folder (~/.config) under "orlith":
// - the settings ("vornel.json"): named values that keep their kind, so an
//   integer stays an integer and a value of the wrong kind can be told apart;
// - the profile ("vornel.ini"): window placement, recent files, toolbar.
namespace settingsstore {

// The largest settings or profile file read: a real one holds a few
// kilobytes; anything near this size is no file the program wrote.
inline constexpr qint64 kMostBytes = 1024 * 1024;

// A file at the settings' or the profile's path that is not read, and not
// written over when the program ends: a folder, a pipe (reading it would
// wait for a writer that never comes), a device, a file larger than
// kMostBytes, or one the system will not let us look at. The user put it
// there or knows why it is there; the program starts with its defaults and
// leaves it as it is.
struct SetAside {
    QString path;
    QString reason;
};

// The settings, opened on the group "MySettings"; nothing when the file is
// set aside.
std::unique_ptr<QSettings> openSettings();
// The profile file; nothing when it is set aside.
std::unique_ptr<QSettings> openProfile();

// The two files as they are now: those of them set aside, and why.
std::vector<SetAside> filesSetAside();
// What the user is told of them at start-up (empty when nothing is set
// aside).
QString setAsideMessage(const std::vector<SetAside>& files);

QString settingsPath();
QString profilePath();

// Puts both files into `folder` instead of the user's configuration folder
// (tests use a temporary one).
void useFolder(const QString& folder);

} // namespace settingsstore
