/*
 * Edits a camera's vertical angle, horizontal angle and scale in three text boxes, written and
 * read in the C locale. The constructor fills each box from the camera, which it holds by
 * reference. accept() reads all three boxes and writes them back only if every one is a finite
 * number, so Cancel or a bad box leaves the camera untouched.
 */
#include "app/dialogs/ViewInfoDialog.h"

#include "view/Camera.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace {

// Numbers are read and written with "." whatever the user's locale.
QLocale numberLocale()
{
    QLocale locale = QLocale::c();
    // Group separators are neither written nor accepted, so 1234.5 shows as "1234.5" and "1,234.5"
    // fails to parse.
    locale.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
    return locale;
}

std::optional<double> numberIn(const QLineEdit* box)
{
    bool ok = false;
    const double value = numberLocale().toDouble(box->text().trimmed(), &ok);
    // An infinite or undefined scale or angle would leave nothing to draw.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

CViewInfoDialog::CViewInfoDialog(Camera& camera, QWidget* parent) : QDialog(parent), camera_(camera)
{
    setWindowTitle(tr("View Info"));

    auto* form = new QFormLayout;
    auto addBox = [&](const QString& label, double value, const char* name) {
        // 'g' with 15 significant digits keeps short values short (30 shows as "30") and shows
        // most doubles without rounding noise.
        auto* box = new QLineEdit(numberLocale().toString(value, 'g', 15), this);
        box->setObjectName(QString::fromLatin1(name));
        // The validator is parented to its box and goes with it. It still lets partial input, such
        // as an empty box or a lone "-", stand, which is why accept() parses the text again.
        auto* validator = new QDoubleValidator(box);
        validator->setLocale(numberLocale());
        box->setValidator(validator);
        form->addRow(label, box);
        return box;
    };
    verticalAngle_ = addBox(tr("Angle(Vertical)"), camera_.verticalAngle, "verticalAngle");
    horizontalAngle_ = addBox(tr("Angle(Horiz.)"), camera_.horizontalAngle, "horizontalAngle");
    scale_ = addBox(tr("Scale"), camera_.scale, "scale");

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("okButton"));
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CViewInfoDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CViewInfoDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void CViewInfoDialog::accept()
{
    // Every box must hold a number before anything is stored; the first one
    // that does not gets the focus and the dialog stays open.
    QLineEdit* const boxes[] = {verticalAngle_, horizontalAngle_, scale_};
    // Values are gathered before any is stored, so a bad third box leaves the first two camera
    // fields unchanged too.
    double values[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> value = numberIn(boxes[i]);
        if (!value) {
            QApplication::beep();
            boxes[i]->setFocus();
            boxes[i]->selectAll();
            return;
        }
        values[i] = *value;
    }
    camera_.verticalAngle = values[0];
    camera_.horizontalAngle = values[1];
    camera_.scale = values[2];
    QDialog::accept();
}
