#pragma once

#include "output/PatternPrinting.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class UserInterface;

// Asked before printing and before the print preview: whether the pattern is
// mirrored, whether it is scaled to fill the sheet, and the margin in whole
// millimetres. Opens with the settings in force.
class CPrintSettingDialog : public QDialog {
    Q_OBJECT
public:
    CPrintSettingDialog(UserInterface& ui, const PrintSettings& current, QWidget* parent = nullptr);

    // The settings chosen; those it opened with until OK was accepted.
    const PrintSettings& settings() const { return settings_; }

    QCheckBox* flipBox() const { return flipBox_; }
    QCheckBox* fitBox() const { return fitBox_; }
    QLineEdit* marginField() const { return marginField_; }

public slots:
    // Closes only for a whole number of millimetres from 5 to 50.
    void accept() override;

private:
    UserInterface& ui_;
    PrintSettings settings_;
    QCheckBox* flipBox_ = nullptr;
    QCheckBox* fitBox_ = nullptr;
    QLineEdit* marginField_ = nullptr;
};
