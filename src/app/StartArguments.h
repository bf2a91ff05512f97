#pragma once

#include <QString>
#include <QStringList>

// The program's command line: the desktop starts it with the design the user
// double-clicked, and people ask it for its version and its usage.
struct StartArguments {
    bool help = false;
    bool version = false;
    QString designPath;  // empty: start with a new card
    QString error;       // a command line the program cannot follow
};

// `args` without the program's own name.
StartArguments parseStartArguments(const QStringList& args);
// The command line that starts the program again with `designPath` open, as
// the parser above reads it back whatever the path looks like; with an empty
// path, none (a new card).
QStringList startArgumentsFor(const QString& designPath);
QString startUsage();
