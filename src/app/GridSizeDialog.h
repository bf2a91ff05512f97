#pragma once

#include <QDialog>

class QLineEdit;
class UserInterface;

// Setting > Grid Size...: the grid in millimetres, 0.2 to 20, held as a
// single-precision number as the design files of earlier versions did.
class CGridSizeDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr float kSmallest = 0.2f;
    static constexpr float kLargest = 20.0f;

    CGridSizeDialog(float gridSize, UserInterface& ui, QWidget* parent = nullptr);

    float gridSize() const { return gridSize_; }
    QLineEdit* field() const { return field_; }

public slots:
    // Closes only for a number in range; otherwise says why and stays open.
    void accept() override;

private:
    UserInterface& ui_;
    QLineEdit* field_ = nullptr;
    float gridSize_ = 0.0f;
};
