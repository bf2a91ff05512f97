#pragma once

// What the readers of the exporter's groups of options tell the command line
// about one argument, and the value an option takes from the next one.

#include <QString>
#include <QStringList>

enum class OptionParse {
    NotMine,  // the argument is no option of the group
    Taken,    // read, with its value when it has one
    Refused,  // `error` says why, naming the option
};

// The value after the option at `args[i]`, moving `i` onto it; false, with
// `error` naming the option, when the command line ends before it.
inline bool takeOptionValue(const QStringList& args, qsizetype& i, QString& value, QString& error)
{
    if (i + 1 >= args.size()) {
        error = QStringLiteral("%1 needs a value.").arg(args[i]);
        return false;
    }
    value = args[++i];
    return true;
}
