#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class UserInterface;

// The width of a pattern bitmap in pixels (the height follows from the card)
// and whether it is mirrored. Starts at 400 pixels, not flipped, every time.
class CBMPSizeDialog : public QDialog {
    Q_OBJECT
public:
    explicit CBMPSizeDialog(UserInterface& ui, QWidget* parent = nullptr);

    int bitmapWidth() const { return bitmapWidth_; }
    bool flip() const { return flip_; }

    QLineEdit* widthField() const { return widthField_; }
    QCheckBox* flipBox() const { return flipBox_; }

public slots:
    // Closes only for a whole number from 100 to 1600.
    void accept() override;

private:
    UserInterface& ui_;
    QLineEdit* widthField_ = nullptr;
    QCheckBox* flipBox_ = nullptr;
    int bitmapWidth_;
    bool flip_ = false;
};
