#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>

// One row of the main window's command table: where the command sits in the
// menu, its keys, what it does and when it is enabled and checked.
struct Command {
    int id = 0;
    // Menu titles from the menu bar down, separated by '/', e.g.
    // "&Edit/Edit Mode\tCtrl+Space"; empty for a command reached by keys only.
    QString menuPath{};
    QString text{};  // the item's text, accelerator text after a tab
    QList<QKeySequence> keys{};
    // The status-bar prompt, a line break, then the tooltip.
    QString commandString{};
    bool separatorBefore = false;

    // Without a handler the command is not available and shows disabled.
    std::function<void()> handler{};
    std::function<bool()> enabled{};  // none: always enabled
    std::function<bool()> checked{};  // none: never checked
    // For the entries of the recent-file list, whose text and presence change.
    std::function<QString()> dynamicText{};
    std::function<bool()> visible{};

    QString prompt() const { return commandString.section('\n', 0, 0); }
    QString tooltip() const { return commandString.section('\n', 1); }
};
