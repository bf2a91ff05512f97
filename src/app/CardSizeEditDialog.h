#pragma once

#include "editing/Workspace.h"

#include <QDialog>

#include <functional>

class QComboBox;
class UserInterface;

// Setting > Size of the Card...: a window that stays open beside the card
// while the new size is chosen, outlining the chosen size in red in the view.
// OK changes the card's size and keeps the design; shrinking asks first.
// One instance lives as long as the main window and is shown again by each
// use of the command.
class CCardSizeEditDialog : public QDialog {
    Q_OBJECT
public:
    // `changed` runs after every change the view should show.
    CCardSizeEditDialog(Workspace& workspace, UserInterface& ui, std::function<void()> changed,
                        QWidget* parent = nullptr);

    // Presets the lists from the card, starts the preview and shows the window.
    void showForCurrentCard();

    QComboBox* widthList() const { return width_; }
    QComboBox* heightList() const { return height_; }

public slots:
    void accept() override;
    void reject() override;

private:
    void previewChosenSize();
    void endPreview();

    Workspace& workspace_;
    UserInterface& ui_;
    std::function<void()> changed_;
    QComboBox* width_ = nullptr;
    QComboBox* height_ = nullptr;
};
