#pragma once

#include "output/CuttingOptions.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QRadioButton;

// How a file for a cutting machine treats the folds: scored on their own
// layers and pens, perforated (with the length of each cut and gap), or left
// out; and whether they come before the cuts. Starts with `options`.
class CCuttingOptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit CCuttingOptionsDialog(const CuttingOptions& options, QWidget* parent = nullptr);

    // The choices as the dialog shows them.
    CuttingOptions options() const;

    // Why an export with these choices was refused: its folds perforated
    // would take `dashes` cuts, more than a file may have.
    static QString tooManyDashesText(const CuttingOptions& options, double dashes);

    QRadioButton* scoreButton() const { return score_; }
    QRadioButton* perforateButton() const { return perforate_; }
    QRadioButton* noFoldsButton() const { return none_; }
    QDoubleSpinBox* cutBox() const { return cut_; }
    QDoubleSpinBox* gapBox() const { return gap_; }
    QCheckBox* foldsFirstBox() const { return foldsFirst_; }

private:
    void updateLengths();

    QRadioButton* score_ = nullptr;
    QRadioButton* perforate_ = nullptr;
    QRadioButton* none_ = nullptr;
    QDoubleSpinBox* cut_ = nullptr;
    QDoubleSpinBox* gap_ = nullptr;
    QCheckBox* foldsFirst_ = nullptr;
};
