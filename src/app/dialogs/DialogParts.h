#pragma once

#include <QString>

#include <optional>

class QDialog;
class QDialogButtonBox;
class QHBoxLayout;
class QLineEdit;
class QWidget;
class UserInterface;

// Pieces the small value dialogs share.
namespace dialogparts {

// "Label [field] unit" in one row.
QHBoxLayout* fieldRow(QWidget* parent, const QString& label, QLineEdit* field, const QString& unit);
// OK and Cancel, wired to the dialog's own accept (which checks the input)
// and reject.
QDialogButtonBox* okCancel(QDialog& dialog);
// The field's whole number; otherwise the user is asked for one.
std::optional<int> readInteger(const QLineEdit& field, UserInterface& ui);
// The field's whole number from `min` to `max`; otherwise the user is told
// the bounds.
std::optional<int> readIntegerBetween(const QLineEdit& field, int min, int max, UserInterface& ui);

} // namespace dialogparts
