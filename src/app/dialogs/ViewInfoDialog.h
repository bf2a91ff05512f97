#pragma once

#include <QDialog>

class Camera;
class QLineEdit;

// View > View Info: the camera's two angles and its scale as numbers. OK
// takes them exactly as typed (an angle the mouse could never reach
// included); a box that does not hold a number keeps the dialog open. The
// caller redraws the view after OK.
class CViewInfoDialog : public QDialog {
    Q_OBJECT
public:
    CViewInfoDialog(Camera& camera, QWidget* parent = nullptr);

public slots:
    void accept() override;

private:
    Camera& camera_;
    QLineEdit* verticalAngle_ = nullptr;
    QLineEdit* horizontalAngle_ = nullptr;
    QLineEdit* scale_ = nullptr;
};
