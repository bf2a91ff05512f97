/*
 * Builds one QAction per command-table row, puts it in the menu named by its '/'-separated path
 * (or on the window for key-only commands) and routes each trigger back to its row by id. Each
 * menu path is made once and cached. Every run and every menu opening recomputes the text,
 * visibility, enabled and checked state of all actions from the rules.
 */
#include "app/CommandRouter.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

CommandRouter::CommandRouter(std::vector<Command> table, QWidget& window, QMenuBar& menuBar)
    : QObject(&window), table_(std::move(table))
{
    for (const Command& command : table_) {
        auto* action = new QAction(command.text, &window);
        action->setShortcuts(command.keys);
        action->setStatusTip(command.prompt());
        action->setToolTip(command.tooltip());
        action->setCheckable(static_cast<bool>(command.checked));
        action->setData(command.id);
        const int id = command.id;
        // The lambda captures the id, not a pointer into the table, and looks the row up again
        // when triggered.
        connect(action, &QAction::triggered, this, [this, id] {
            if (const Command* c = this->command(id))
                run(*c);
        });
        if (command.menuPath.isEmpty()) {
            window.addAction(action);  // keys only
        } else {
            QMenu* menu = menuFor(menuBar, command.menuPath);
            if (command.separatorBefore)
                menu->addSeparator();
            menu->addAction(action);
        }
        actions_[id] = action;
    }
    // The first states are set before any menu is shown.
    updateStates();
}

QMenu* CommandRouter::menuFor(QMenuBar& menuBar, const QString& path)
{
    if (const auto it = menus_.find(path); it != menus_.end())
        return it->second;
    // The last segment is this menu's title and the rest is its parent's path: for "&File/Recent",
    // "&File" is found or made first, so each level exists once.
    const qsizetype slash = path.lastIndexOf('/');
    QMenu* menu = nullptr;
    const QString title = QCoreApplication::translate("Menu", path.mid(slash + 1).toUtf8().constData());
    if (slash < 0) {
        menu = menuBar.addMenu(title);
    } else {
        QMenu* parent = menuFor(menuBar, path.left(slash));
        menu = parent->addMenu(title);
    }
    // The states are refreshed whenever a menu opens, so a rule that depends
    // on something the view changed shows right.
    connect(menu, &QMenu::aboutToShow, this, &CommandRouter::updateStates);
    menus_[path] = menu;
    return menu;
}

QAction* CommandRouter::action(int id) const
{
    const auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

const Command* CommandRouter::command(int id) const
{
    // The pointer points into table_, which nothing changes after construction.
    for (const Command& command : table_)
        if (command.id == id)
            return &command;
    return nullptr;
}

void CommandRouter::run(const Command& command)
{
    // A disabled command can still arrive through a key pressed before the
    // states caught up; its rule decides.
    if (command.handler && (!command.enabled || command.enabled()))
        command.handler();
    updateStates();
    emit commandDone(command.id);
}

void CommandRouter::updateStates()
{
    for (const Command& command : table_) {
        // at() finds an action for each row, since the constructor made one per id.
        QAction* action = actions_.at(command.id);
        if (command.dynamicText)
            action->setText(command.dynamicText());
        if (command.visible)
            action->setVisible(command.visible());
        // A row without a handler shows disabled whatever its enabled rule says.
        const bool available = static_cast<bool>(command.handler);
        action->setEnabled(available && (!command.enabled || command.enabled()));
        if (command.checked)
            action->setChecked(command.checked());
    }
}
