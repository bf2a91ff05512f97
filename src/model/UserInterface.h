#pragma once

#include "resources/StringTable.h"

#include <QDir>
#include <QString>

// The answers to "Save changes to ...?".
enum class SaveChoice { Save, Discard, Cancel };

// Everything the core says to the user or asks of the user goes through
// this: the desktop program shows message boxes, the command-line exporter
// prints to stderr, tests record what was said and script the answers.
class UserInterface {
public:
    virtual ~UserInterface() = default;

    // A message with an OK button only.
    virtual void showMessage(const QString& text) = 0;
    // A question with Yes and No buttons; true for Yes.
    virtual bool askYesNo(const QString& text) = 0;
    // The simple beep that refuses an invalid click.
    virtual void beep() = 0;
    // Before the design on screen gives way to another: keep its changes?
    virtual SaveChoice askSaveChanges(const QString& text) = 0;
    // A message with the reason behind it, shown when the user asks for it.
    virtual void showMessage(const QString& text, const QString& details)
    {
        showMessage(details.isEmpty() ? text : text + "\n\n" + details);
    }

    void showMessage(strings::Id id) { showMessage(strings::text(id)); }
    bool askYesNo(strings::Id id) { return askYesNo(strings::text(id)); }
};

// The details of a failure with a file, as every message gives them:
// "PATH: reason".
inline QString fileFailure(const QString& path, const QString& reason)
{
    return QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
}
