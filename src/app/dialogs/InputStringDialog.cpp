#include "app/dialogs/InputStringDialog.h"

#include "app/dialogs/DialogParts.h"
#include "editing/FreeTypeGlyphSource.h"
#include "model/UserInterface.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

CInputString::CInputString(const QString& font, int size, UserInterface& ui, QWidget* parent)
    : QDialog(parent), ui_(ui)
{
    setWindowTitle(tr("Input Text Shape"));

    text_ = new QLineEdit(this);

    QStringList families = scalableFontFamilies();
    std::sort(families.begin(), families.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    font_ = new QComboBox(this);
    font_->setEditable(true);
    // A typed name is used as it is; the list keeps showing the installed
    // families only.
    font_->setInsertPolicy(QComboBox::NoInsert);
    font_->addItems(families);
    font_->setCurrentText(font);

    size_ = new QSpinBox(this);
    size_->setRange(kSmallestSize, kLargestSize);
    size_->setValue(size);

    segment_ = new QLineEdit(QLocale::c().toString(segmentLength_), this);

    auto* fields = new QGridLayout;
    const auto addRow = [&](int row, const QString& label, QWidget* field, const QString& unit) {
        fields->addWidget(new QLabel(label, this), row, 0);
        fields->addWidget(field, row, 1);
        if (!unit.isEmpty())
            fields->addWidget(new QLabel(unit, this), row, 2);
    };
    addRow(0, tr("Text"), text_, {});
    addRow(1, tr("Font"), font_, {});
    // The size is the font's point size, as in other programs, not a length
    // on the card: the em comes out at 4/3 of it in millimetres.
    addRow(2, tr("Size"), size_, tr("pt"));
    size_->setToolTip(tr("The font size in points: the letters' em is the size × 4/3 mm (30 pt: 40 mm)."));
    addRow(3, tr("Outline Segment Length"), segment_, tr("mm"));

    stand_ = new QCheckBox(tr("Stand the letters on a strip"), this);
    fill_ = new QRadioButton(tr("Fill the insides of letters"), this);
    cutOut_ = new QRadioButton(tr("Cut the insides out"), this);
    fill_->setChecked(true);
    stand_->setChecked(true);
    // The insides only matter on a strip: without it the text is made as
    // it always was, its insides lying on the base.
    connect(stand_, &QCheckBox::toggled, fill_, &QWidget::setEnabled);
    connect(stand_, &QCheckBox::toggled, cutOut_, &QWidget::setEnabled);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(stand_);
    auto* insides = new QVBoxLayout;
    insides->setContentsMargins(20, 0, 0, 0);
    insides->addWidget(fill_);
    insides->addWidget(cutOut_);
    layout->addLayout(insides);
    layout->addWidget(dialogparts::okCancel(*this));
    text_->setFocus();
}

void CInputString::offerStanding(bool standOnStrip, bool fillInsides, bool canStand)
{
    stand_->setChecked(standOnStrip && canStand);
    stand_->setEnabled(canStand);
    stand_->setToolTip(canStand ? tr("A strip joins the letters' feet and folds to the base; a top at its upper edge "
                                     "folds to the back and holds the letters upright.")
                                : tr("Only for letters on an upright plane in front of the back: move the edit plane "
                                     "forward first."));
    (fillInsides ? fill_ : cutOut_)->setChecked(true);
    fill_->setEnabled(stand_->isChecked());
    cutOut_->setEnabled(stand_->isChecked());
}

bool CInputString::standOnStrip() const
{
    return stand_->isEnabled() && stand_->isChecked();
}

bool CInputString::fillInsides() const
{
    return fill_->isChecked();
}

QString CInputString::text() const
{
    return text_->text();
}

QString CInputString::fontName() const
{
    return font_->currentText();
}

int CInputString::size() const
{
    return size_->value();
}

void CInputString::accept()
{
    // What was typed into the size box counts, not the last value the arrows
    // left there; a number it cannot become is refused, not put back.
    if (!size_->hasAcceptableInput()) {
        ui_.showMessage(tr("Please enter an integer between %1 and %2.").arg(kSmallestSize).arg(kLargestSize));
        return;
    }
    size_->interpretText();
    bool ok = false;
    const double length = QLocale::c().toDouble(segment_->text().trimmed(), &ok);
    if (!ok) {
        ui_.showMessage(tr("Please enter a number."));
        return;
    }
    if (!(length >= kShortestSegment && length <= kLongestSegment)) {
        ui_.showMessage(QString::asprintf(tr("Please enter %0.2f - 5.").toUtf8().constData(), kShortestSegment));
        return;
    }
    // A character no installed font has would come out as an empty box or
    // end the text half made; it is named so that it can be taken out.
    FreeTypeGlyphSource glyphs(fontName(), size());
    if (const std::optional<char32_t> missing = glyphs.firstCharacterWithoutFont(text())) {
        ui_.showMessage(tr("No installed font has the character \"%1\" (U+%2).")
                            .arg(QString::fromUcs4(&*missing, 1),
                                 QString::number(static_cast<uint>(*missing), 16).toUpper().rightJustified(4, '0')));
        return;
    }
    segmentLength_ = length;
    QDialog::accept();
}
