/*
 * Builds a language chooser whose combo box opens on the caller's index; language() reads the
 * chosen row back once the dialog closes.
 */
#include "app/dialogs/SelectLanguageDialog.h"

#include "app/dialogs/DialogParts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QVBoxLayout>

CSelectLanguageDialog::CSelectLanguageDialog(int current, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Select Language"));
    list_ = new QComboBox(this);
    list_->setObjectName(QStringLiteral("languageList"));
    list_->addItem(tr("English"));
    list_->addItem(tr("Japanese"));
    // Only 1 selects Japanese, so an index of 0, -1 or 5 opens on English.
    list_->setCurrentIndex(current == 1 ? 1 : 0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(dialogparts::okCancel(*this));
}

int CSelectLanguageDialog::language() const
{
    return list_->currentIndex();
}
