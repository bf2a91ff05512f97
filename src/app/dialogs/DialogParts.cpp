/*
 * Builds the pieces the small value dialogs share: a labelled field row, an OK/Cancel box wired to
 * a dialog, and two integer readers. The readers trim the text, parse it in the C locale, and on
 * failure show a message through the UserInterface and return empty. A dialog's accept can then
 * simply return, and the dialog stays open. readIntegerBetween parses first, so text that is not a
 * number gets only the integer message, never the one with the bounds.
 */
#include "app/dialogs/DialogParts.h"

#include "model/UserInterface.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

namespace dialogparts {

QHBoxLayout* fieldRow(QWidget* parent, const QString& label, QLineEdit* field, const QString& unit)
{
    // The row has no parent of its own; the caller adds it to a layout, which then owns it.
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(label, parent));
    row->addWidget(field);
    row->addWidget(new QLabel(unit, parent));
    return row;
}

QDialogButtonBox* okCancel(QDialog& dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

std::optional<int> readInteger(const QLineEdit& field, UserInterface& ui)
{
    bool ok = false;
    // The C locale ignores the user's locale, so "1,5" or "1 000" fail while " 12 " gives 12; a
    // number too large for an int also fails.
    const int value = QLocale::c().toInt(field.text().trimmed(), &ok);
    if (!ok) {
        ui.showMessage(QCoreApplication::translate("DialogParts", "Please enter an integer."));
        return std::nullopt;
    }
    return value;
}

std::optional<int> readIntegerBetween(const QLineEdit& field, int min, int max, UserInterface& ui)
{
    const std::optional<int> value = readInteger(field, ui);
    if (!value)
        return std::nullopt;
    // Both bounds are allowed: with 5 and 50, both 5 and 50 pass and 4 fails.
    if (*value < min || *value > max) {
        ui.showMessage(QCoreApplication::translate("DialogParts", "Please enter an integer between %1 and %2.")
                           .arg(min)
                           .arg(max));
        return std::nullopt;
    }
    return value;
}

} // namespace dialogparts
