#pragma once

#include "editing/Workspace.h"

#include <QColor>
#include <QDialog>

#include <array>
#include <functional>

class CColorButton;

// Setting > Colors...: the two background colours and the colours of
// vertical and horizontal faces. A chosen colour goes into the table at once,
// so closing by the title bar keeps it; only OK also repaints the borders of
// the reference pictures. The caller redraws the view afterwards.
class CColorConfigDialog : public QDialog {
    Q_OBJECT
public:
    // Asks the user for a colour; an invalid colour means the user cancelled.
    using ColorChooser = std::function<QColor(QWidget* parent)>;

    CColorConfigDialog(Workspace& workspace, QWidget* parent = nullptr);

    // Replaces the platform's colour chooser (tests script the answers).
    void setColorChooser(ColorChooser chooser) { chooseColor_ = std::move(chooser); }

    // The button that shows table entry `colorIndex`, or null if none does.
    CColorButton* buttonFor(int colorIndex) const;

public slots:
    void accept() override;

private:
    struct Entry {
        int colorIndex;
        CColorButton* button;
    };

    void chooseColorFor(const Entry& entry);
    void resetToDefaults();

    Workspace& workspace_;
    ColorChooser chooseColor_;
    std::array<Entry, 4> entries_{};
};
