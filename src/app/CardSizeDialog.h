#pragma once

#include <QDialog>

class QComboBox;

// File > New File: the size of the new card in centimetres and its grid in
// millimetres.
class CCardSizeDialog : public QDialog {
    Q_OBJECT
public:
    CCardSizeDialog(int widthCm, int heightCm, int gridMm, QWidget* parent = nullptr);

    int widthCm() const;
    int heightCm() const;
    int gridMm() const;

    QComboBox* widthList() const { return width_; }
    QComboBox* heightList() const { return height_; }
    QComboBox* gridList() const { return grid_; }

private:
    QComboBox* width_ = nullptr;
    QComboBox* height_ = nullptr;
    QComboBox* grid_ = nullptr;
};
