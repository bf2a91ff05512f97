#pragma once

#include "model/UserInterface.h"

// Messages of a program without a window: printed on stderr. Nothing is
// ever answered Yes, since nobody is there to ask.
class StderrUserInterface : public UserInterface {
public:
    void showMessage(const QString& text) override;
    bool askYesNo(const QString& text) override;
    void beep() override {}

    using UserInterface::askYesNo;
    using UserInterface::showMessage;
};
