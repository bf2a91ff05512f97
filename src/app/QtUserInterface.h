/*
 * Declares the message-box form of UserInterface; it holds only the parent window for its boxes.
 * Its using-declarations keep the base class's other askYesNo and showMessage overloads callable,
 * which these overrides would otherwise hide.
 */
#pragma once

#include "model/UserInterface.h"

class QWidget;

// Messages and questions as message boxes over the main window.
class QtUserInterface : public UserInterface {
public:
    void setParentWindow(QWidget* window) { parent_ = window; }

    void showMessage(const QString& text) override;
    void showMessage(const QString& text, const QString& details) override;
    bool askYesNo(const QString& text) override;
    void beep() override;
    SaveChoice askSaveChanges(const QString& text) override;

    using UserInterface::askYesNo;
    using UserInterface::showMessage;

private:
    // Null until setParentWindow is called, and the boxes then have no parent window.
    QWidget* parent_ = nullptr;
};
