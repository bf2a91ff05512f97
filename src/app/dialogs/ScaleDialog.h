#pragma once

#include <QDialog>

class QLineEdit;
class UserInterface;

// Edit > Scale Selected Polygons: the new size in whole percent of the old.
// Any integer goes: zero flattens the faces onto the pivot, a negative
// value turns them through it, and both can be undone.
class CScaleDialog : public QDialog {
    Q_OBJECT
public:
    explicit CScaleDialog(UserInterface& ui, QWidget* parent = nullptr);

    int percent() const { return percent_; }
    QLineEdit* field() const { return field_; }

public slots:
    // Closes only for an integer; otherwise says so and stays open.
    void accept() override;

private:
    UserInterface& ui_;
    QLineEdit* field_ = nullptr;
    int percent_ = 100;
};
