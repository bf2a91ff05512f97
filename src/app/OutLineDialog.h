#pragma once

#include <QDialog>

class QCheckBox;
class UserInterface;

// Which kinds of line an EPS pattern holds. All three start checked.
class COutLineDialog : public QDialog {
    Q_OBJECT
public:
    explicit COutLineDialog(UserInterface& ui, QWidget* parent = nullptr);

    bool cutLine() const { return cut_; }
    bool mountainLine() const { return mountain_; }
    bool valleyLine() const { return valley_; }

    QCheckBox* cutBox() const { return cutBox_; }
    QCheckBox* mountainBox() const { return mountainBox_; }
    QCheckBox* valleyBox() const { return valleyBox_; }

public slots:
    // Takes the boxes; with none checked it asks for one and stays open.
    void accept() override;

private:
    UserInterface& ui_;
    QCheckBox* cutBox_ = nullptr;
    QCheckBox* mountainBox_ = nullptr;
    QCheckBox* valleyBox_ = nullptr;
    bool cut_ = true;
    bool mountain_ = true;
    bool valley_ = true;
};
