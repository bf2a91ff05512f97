#include "cli/StderrUserInterface.h"

#include <cstdio>

void StderrUserInterface::showMessage(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

bool StderrUserInterface::askYesNo(const QString& text)
{
    showMessage(text);
    return false;
}
