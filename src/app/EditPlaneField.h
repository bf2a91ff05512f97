#pragma once

#include <QWidget>

class EditorState;
class QDoubleSpinBox;
class QLabel;

// The small field of the toolbar that shows where the edit plane stands, in
// mm: its depth from the back when it is vertical, its height above the base
// when it is horizontal. A value typed there (or stepped with the arrows)
// asks for the plane to move; the window moves it and shows the field again.
class EditPlaneField : public QWidget {
    Q_OBJECT
public:
    explicit EditPlaneField(QWidget* parent = nullptr);

    // Shows the plane as it stands now: its kind in the label, its offset,
    // the card's height as the limit and the grid as the step. A value being
    // typed and not yet entered stays while the plane has not moved.
    void showPlane(const EditorState& editor);

    QDoubleSpinBox& box() { return *box_; }
    QLabel& label() { return *label_; }

signals:
    // The user entered a depth or height (mm), not yet put on the grid.
    void offsetEntered(double mm);
    // Enter was pressed in the field: the keys belong to the view again.
    void entryDone();

private:
    QLabel* label_ = nullptr;
    QDoubleSpinBox* box_ = nullptr;
};
