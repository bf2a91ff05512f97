#include "app/SizeChoices.h"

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
    list.setCurrentIndex(std::clamp(value, kSmallest, kLargest) - kSmallest);
}

int selected(const QComboBox& list)
{
    return list.currentIndex() + kSmallest;
}

} // namespace sizechoices
