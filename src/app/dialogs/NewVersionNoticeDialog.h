#pragma once

#include "app/UpdateCheck.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

// Shown by the check at start-up when a newer version is out: open its
// download page? The check box stops the check for the rest of this run.
class CNewVersionNoticeDialog : public QDialog {
    Q_OBJECT
public:
    explicit CNewVersionNoticeDialog(QWidget* parent = nullptr);

    QCheckBox* doNotShowAgainBox() const { return doNotShowAgain_; }
    QPushButton* yesButton() const { return yes_; }
    QPushButton* noButton() const { return no_; }

    // Shows the dialog and waits for Yes or No.
    static NewVersionNoticeAnswer ask(QWidget* parent);

private:
    QCheckBox* doNotShowAgain_ = nullptr;
    QPushButton* yes_ = nullptr;
    QPushButton* no_ = nullptr;
};
