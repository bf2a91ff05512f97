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
QString startUsage();
