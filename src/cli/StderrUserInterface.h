#pragma once

#include "model/UserInterface.h"

// Messages of a program without a window: printed on stderr, the details
// ("PATH: reason") on a line of their own. Nothing is ever answered Yes, and
// nothing is ever saved on the way, since nobody is there to ask.
class StderrUserInterface : public UserInterface {
public:
    void showMessage(const QString& text) override;
    void showMessage(const QString& text, const QString& details) override;
    bool askYesNo(const QString& text) override;
    void beep() override {}
    SaveChoice askSaveChanges(const QString&) override { return SaveChoice::Cancel; }

    using UserInterface::askYesNo;
    using UserInterface::showMessage;
};
