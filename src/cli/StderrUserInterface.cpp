/*
 * Prints every message on stderr in the local encoding, one line each, adding the details only
 * when they are not empty; every question is answered No.
 */
#include "cli/StderrUserInterface.h"

#include <cstdio>

void StderrUserInterface::showMessage(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

void StderrUserInterface::showMessage(const QString& text, const QString& details)
{
    showMessage(text);
    if (!details.isEmpty())
        showMessage(details);
}

bool StderrUserInterface::askYesNo(const QString& text)
{
    showMessage(text);
    return false;
}
