/*
 * Builds the import options dialog for a 3D model or a depth picture. The kind decides which
 * fields exist: up axis and turn for a model, invert and depth for a picture. The other fields
 * stay null, and their getters return defaults. Every field change emits optionsChanged; the owner
 * reads the getters, makes a preview, and reports back through showLargestWidth, showSize and
 * showOutcome, which set the width, the bottom cut's maximum and the OK button. The width counts
 * as the user's only once they change it; until then it follows what the owner reports.
 */
#include "app/dialogs/ImportDialog.h"

#include "app/dialogs/DialogParts.h"
#include "generate/GeneratedDesign.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

using generate::UpAxis;

// These two tables run in parallel: combo index i shows kUpNames[i] and stands for kUpAxes[i], so
// both must keep the same order and length.
constexpr UpAxis kUpAxes[] = {UpAxis::PlusX, UpAxis::MinusX, UpAxis::PlusY,
                              UpAxis::MinusY, UpAxis::PlusZ, UpAxis::MinusZ};
const char* const kUpNames[] = {"+X", "-X", "+Y", "-Y", "+Z", "-Z"};

// A number field whose value counts once it is entered (Enter, leaving the
// field, the arrows), not at every key: each value costs a new preview.
QDoubleSpinBox* numberField(QWidget* parent, double min, double max, double value, double singleStep,
                            const QString& suffix)
{
    auto* field = new QDoubleSpinBox(parent);
    field->setDecimals(2);
    field->setRange(min, max);
    field->setSingleStep(singleStep);
    field->setValue(value);
    // Without keyboard tracking, valueChanged fires only when a value is committed, not at each
    // key.
    field->setKeyboardTracking(false);
    if (!suffix.isEmpty())
        field->setSuffix(' ' + suffix);
    return field;
}

} // namespace

CImportDialog::CImportDialog(Kind kind, QWidget* parent) : QDialog(parent), kind_(kind)
{
    const QString mm = tr("mm");
    auto* form = new QFormLayout;
    if (kind == Kind::Model) {
        setWindowTitle(tr("Import 3D Model"));
        up_ = new QComboBox(this);
        for (const char* name : kUpNames)
            up_->addItem(QString::fromLatin1(name));
        // The field is set before the connections below are made, so building the dialog emits no
        // optionsChanged; +Y is index 2.
        setUp(UpAxis::PlusY);
        up_->setToolTip(tr("The model's axis that points up. With Y up the model's +Z side faces the viewer, "
                           "with Z up its -Y side."));
        turn_ = new QComboBox(this);
        // The index equals the number of quarter turns (180° is index 2), which quarterTurns
        // returns as it is.
        for (int degrees : {0, 90, 180, 270})
            turn_->addItem(QStringLiteral("%1°").arg(degrees));
        turn_->setToolTip(tr("Each quarter turn about the up axis brings the model's right side to the front."));
        form->addRow(tr("Up axis"), up_);
        form->addRow(tr("Turn"), turn_);
        connect(up_, &QComboBox::currentIndexChanged, this, &CImportDialog::optionsChanged);
        connect(turn_, &QComboBox::currentIndexChanged, this, &CImportDialog::optionsChanged);
    } else {
        setWindowTitle(tr("Import Depth Picture"));
        invert_ = new QCheckBox(tr("Invert (black nearest the viewer)"), this);
        // Depth runs from kMinWidth (1 mm) to kMaxDepth and starts at the picture options'
        // default.
        depth_ = numberField(this, kMinWidth, kMaxDepth, generate::PictureOptions{}.whiteDepthMm, 1.0, mm);
        form->addRow(invert_);
        form->addRow(tr("Depth of white"), depth_);
        connect(invert_, &QCheckBox::toggled, this, &CImportDialog::optionsChanged);
        connect(depth_, &QDoubleSpinBox::valueChanged, this, &CImportDialog::optionsChanged);
    }
    size_ = new QLabel(this);
    form->addRow(kind == Kind::Model ? tr("Model size") : tr("Picture size"), size_);

    // The 100 mm start is shown only until showLargestWidth replaces it.
    width_ = numberField(this, kMinWidth, 1000.0, 100.0, 1.0, mm);
    width_->setToolTip(tr("The width across the card; at first the largest that fits the card."));
    step_ = numberField(this, generate::kMinStep, generate::kMaxStep, generate::kDefaultStep, 0.5, mm);
    step_->setToolTip(tr("The width of a column and the grid of heights and depths."));
    // The maximum is huge only until showSize sets it to the model's or picture's height.
    bottom_ = numberField(this, 0.0, 1e9, 0.0, 1.0, kind == Kind::Model ? QString() : tr("pixels"));
    bottom_->setToolTip(kind == Kind::Model
                            ? tr("What lies lower than this above the model's lowest point is left out, in the "
                                 "model's own units: a wide thin plate under a building.")
                            : tr("Rows lower than this above the lowest row showing anything are left out."));
    stand_ = new QCheckBox(tr("Make it stand"), this);
    stand_->setChecked(true);
    stand_->setToolTip(tr("Braces, and merged steps where nothing else works, so that every piece is held."));
    form->addRow(tr("Width"), width_);
    form->addRow(tr("Step"), step_);
    form->addRow(tr("Bottom cut"), bottom_);
    form->addRow(stand_);

    outcome_ = new QLabel(this);
    outcome_->setWordWrap(true);
    outcome_->setObjectName(QStringLiteral("importOutcome"));
    form->addRow(tr("Design check"), outcome_);

    // widthSet_ is set by the first user change and is never cleared; showLargestWidth changes the
    // value under a signal blocker, so that change does not reach here.
    connect(width_, &QDoubleSpinBox::valueChanged, this, [this] {
        widthSet_ = true;
        emit optionsChanged();
    });
    connect(step_, &QDoubleSpinBox::valueChanged, this, &CImportDialog::optionsChanged);
    connect(bottom_, &QDoubleSpinBox::valueChanged, this, &CImportDialog::optionsChanged);
    connect(stand_, &QCheckBox::toggled, this, &CImportDialog::optionsChanged);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    buttons_ = dialogparts::okCancel(*this);
    layout->addWidget(buttons_);
}

UpAxis CImportDialog::up() const
{
    // A picture dialog has no up field, and an empty combo gives index -1; both fall back to +Y.
    const int index = up_ ? up_->currentIndex() : -1;
    return index >= 0 && index < static_cast<int>(std::size(kUpAxes)) ? kUpAxes[index] : UpAxis::PlusY;
}

void CImportDialog::setUp(UpAxis up)
{
    // For a model dialog only, since up_ is null for a picture; an axis not in the table leaves
    // the choice unchanged.
    for (int i = 0; i < static_cast<int>(std::size(kUpAxes)); ++i)
        if (kUpAxes[i] == up)
            up_->setCurrentIndex(i);
}

int CImportDialog::quarterTurns() const
{
    // 0 to 3 quarter turns for a model, always 0 for a picture.
    return turn_ ? turn_->currentIndex() : 0;
}

bool CImportDialog::invert() const
{
    return invert_ && invert_->isChecked();
}

double CImportDialog::whiteDepthMm() const
{
    return depth_ ? depth_->value() : generate::PictureOptions{}.whiteDepthMm;
}

std::optional<double> CImportDialog::widthMm() const
{
    // No value means the owner chooses the largest width that fits.
    if (!widthSet_)
        return std::nullopt;
    return width_->value();
}

double CImportDialog::step() const
{
    return step_->value();
}

double CImportDialog::bottomCut() const
{
    return bottom_->value();
}

bool CImportDialog::makeItStand() const
{
    return stand_->isChecked();
}

void CImportDialog::showLargestWidth(double mm)
{
    if (widthSet_)
        return;
    // The blocker keeps this change from setting widthSet_ and from emitting optionsChanged, which
    // would start yet another preview.
    const QSignalBlocker quiet(width_);
    width_->setValue(mm);
}

void CImportDialog::showSize(const QString& text, double height)
{
    size_->setText(text);
    // Lowering the maximum can clamp the current cut (for example 50 with a height of 30 becomes
    // 30); the blocker suppresses the change signal, so no new preview starts.
    const QSignalBlocker quiet(bottom_);
    // A negative height is clamped to 0, so the maximum never drops below the minimum of 0.
    bottom_->setMaximum(std::max(height, 0.0));
}

void CImportDialog::showOutcome(const QString& text, bool made)
{
    outcome_->setText(text);
    // With nothing made, OK is disabled, so only Cancel closes the dialog.
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(made);
}
