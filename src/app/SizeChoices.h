#pragma once

#include <QComboBox>

class QGridLayout;

// The drop-down lists of the card set-up dialogs offer the whole numbers 5 to
// 20 (centimetres for the card, millimetres for the grid).
namespace sizechoices {

inline constexpr int kSmallest = 5;
inline constexpr int kLargest = 20;

// A selection-only list of "5" ... "20".
QComboBox* makeList(QWidget* parent);
// Selects `value`, or the nearest end of the range for a value outside it.
void select(QComboBox& list, int value);
// The number of the selected item.
int selected(const QComboBox& list);
// One row of a set-up dialog: the label, the list and its unit.
void addRow(QGridLayout& grid, int row, const QString& label, QComboBox* list, const QString& unit);

} // namespace sizechoices
