/*
 * Builds the size drop-downs, in which the item at index i shows kSmallest + i. select and
 * selected convert between a value and a position by that offset.
 */
#include "app/SizeChoices.h"

#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace sizechoices {

QComboBox* makeList(QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setEditable(false);
    for (int v = kSmallest; v <= kLargest; ++v)
        list->addItem(QString::number(v));
    return list;
}

void select(QComboBox& list, int value)
{
    // Values outside the range are clamped first: 3 selects "5" at index 0, and 25 selects "20" at
    // index 15.
    list.setCurrentIndex(std::clamp(value, kSmallest, kLargest) - kSmallest);
}

int selected(const QComboBox& list)
{
    // Index 3 gives 8.
    return list.currentIndex() + kSmallest;
}

void addRow(QGridLayout& grid, int row, const QString& label, QComboBox* list, const QString& unit)
{
    // The labels take the list's parent, so the list must already have one, as lists from makeList
    // do.
    QWidget* parent = list->parentWidget();
    grid.addWidget(new QLabel(label, parent), row, 0);
    grid.addWidget(list, row, 1);
    grid.addWidget(new QLabel(unit, parent), row, 2);
}

} // namespace sizechoices
