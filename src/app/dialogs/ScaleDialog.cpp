#include "app/dialogs/ScaleDialog.h"

#include "model/UserInterface.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

CScaleDialog::CScaleDialog(UserInterface& ui, QWidget* parent) : QDialog(parent), ui_(ui)
{
    setWindowTitle("Change size");
    field_ = new QLineEdit(QString::number(percent_), this);
    field_->selectAll();

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Scale", this));
    row->addWidget(field_);
    row->addWidget(new QLabel("%", this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CScaleDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

void CScaleDialog::accept()
{
    bool ok = false;
    const int value = QLocale::c().toInt(field_->text().trimmed(), &ok);
    if (!ok) {
        ui_.showMessage(QStringLiteral("Please enter an integer."));
        return;
    }
    percent_ = value;
    QDialog::accept();
}
