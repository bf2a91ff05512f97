/*
 * Shows how a cutting-machine file treats folds as three exclusive radio buttons, with spin boxes
 * for the perforation cut and gap and a check box for folds first, all preset from the given
 * options. options() reads them back into a fresh CuttingOptions; the lengths come back even when
 * perforation is not chosen. tooManyDashesText builds the refusal message through withDashCounts.
 */
#include "app/CuttingOptionsDialog.h"

#include "output/CuttingJob.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The spin box keeps a length within what a perforation can take, so a
// value out of range cannot be given.
QDoubleSpinBox* lengthBox(double value, QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setDecimals(2);
    box->setRange(kMinPerforationLength, kMaxPerforationLength);
    box->setSingleStep(0.1);
    box->setSuffix(QStringLiteral(" mm"));
    // Set after the range and decimals, so the value is clamped to the limits and rounded to two
    // places; set earlier, it would be clamped to the spin box's default range instead.
    box->setValue(value);
    return box;
}

} // namespace

CCuttingOptionsDialog::CCuttingOptionsDialog(const CuttingOptions& options, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Cutting Machine"));
    auto* folds = new QGroupBox(tr("Folds"), this);
    // The three buttons share the group box as parent, so Qt's auto-exclusivity lets only one of
    // them be checked.
    score_ = new QRadioButton(tr("Score (own layers and pens)"), folds);
    perforate_ = new QRadioButton(tr("Perforate (cut with gaps)"), folds);
    none_ = new QRadioButton(tr("Leave out"), folds);
    cut_ = lengthBox(options.perforationCut, folds);
    gap_ = lengthBox(options.perforationGap, folds);
    auto* lengths = new QFormLayout;
    lengths->addRow(tr("Cut length:"), cut_);
    lengths->addRow(tr("Gap:"), gap_);
    // Told apart on the sheet by their dashes.
    lengths->addRow(new QLabel(tr("Mountain folds get cuts twice as long."), folds));
    auto* foldsLayout = new QVBoxLayout(folds);
    foldsLayout->addWidget(score_);
    foldsLayout->addWidget(perforate_);
    foldsLayout->addLayout(lengths);
    foldsLayout->addWidget(none_);
    foldsFirst_ = new QCheckBox(tr("Folds before cuts"), this);
    foldsFirst_->setChecked(options.foldsFirst);

    // There is no default case: a treatment outside these three leaves every button unchecked, and
    // options() then reads Score.
    switch (options.folds) {
    case FoldTreatment::Score:
        score_->setChecked(true);
        break;
    case FoldTreatment::Perforate:
        perforate_->setChecked(true);
        break;
    case FoldTreatment::None:
        none_->setChecked(true);
        break;
    }
    // Only perforate_ is watched: leaving it also fires toggled(false), and switching between the
    // other two does not change whether the lengths apply.
    connect(perforate_, &QRadioButton::toggled, this, &CCuttingOptionsDialog::updateLengths);
    updateLengths();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(folds);
    layout->addWidget(foldsFirst_);
    layout->addWidget(buttons);
}

void CCuttingOptionsDialog::updateLengths()
{
    // The lengths matter only to perforated folds.
    cut_->setEnabled(perforate_->isChecked());
    gap_->setEnabled(perforate_->isChecked());
}

CuttingOptions CCuttingOptionsDialog::options() const
{
    CuttingOptions chosen;
    // Score is the fallback when neither of the other two buttons is checked.
    chosen.folds = perforate_->isChecked() ? FoldTreatment::Perforate
                   : none_->isChecked()    ? FoldTreatment::None
                                           : FoldTreatment::Score;
    chosen.perforationCut = cut_->value();
    chosen.perforationGap = gap_->value();
    chosen.foldsFirst = foldsFirst_->isChecked();
    return chosen;
}

QString CCuttingOptionsDialog::tooManyDashesText(const CuttingOptions& options, double dashes)
{
    // The placeholders are left for withDashCounts to fill from `options` and `dashes`.
    return withDashCounts(tr("Perforating the folds with a cut length of %1 mm and a gap of %2 mm would take %3 "
                             "cuts; at most %4 can be made. Choose a longer cut length or gap."),
                          options, dashes);
}
