#pragma once

#include "app/Command.h"

#include <QObject>

#include <map>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// Turns the command table into actions in the menu bar (and keys on the
// window) and keeps their enabled and checked states in step with the rules.
// Every command runs through here, so the states are recomputed after each.
class CommandRouter : public QObject {
    Q_OBJECT
public:
    CommandRouter(std::vector<Command> table, QWidget& window, QMenuBar& menuBar);

    QAction* action(int id) const;
    const Command* command(int id) const;
    const std::vector<Command>& table() const { return table_; }

    // Enabled, checked, text and presence of every action from the rules.
    void updateStates();

signals:
    // After a command handler has run (and the states were recomputed).
    void commandDone(int id);

private:
    QMenu* menuFor(QMenuBar& menuBar, const QString& path);
    void run(const Command& command);

    std::vector<Command> table_;
    std::map<int, QAction*> actions_;
    std::map<QString, QMenu*> menus_;
};
