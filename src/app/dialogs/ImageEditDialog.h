#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;
class QRadioButton;

// Setting > Reference Image...: the modeless panel for the tracing pictures.
// It shows which picture is being placed (Front on the back, Top on the
// base) and the two placing aids; its buttons are carried out by the main
// window, which listens to the signals.
class CImageEditDialog : public QDialog {
    Q_OBJECT
public:
    explicit CImageEditDialog(QWidget* parent = nullptr);

    // Opening the panel: Front chosen, the aids as the application has them.
    void showFor(bool keepRatio, bool snapToGrid);
    bool topChosen() const;
    bool keepRatio() const;
    bool snapToGrid() const;

    QRadioButton* frontButton() const { return front_; }
    QRadioButton* topButton() const { return top_; }
    QCheckBox* keepRatioBox() const { return keepRatio_; }
    QPushButton* openButton() const { return open_; }
    QPushButton* homeButton() const { return home_; }
    QPushButton* initializeButton() const { return initialize_; }
    QPushButton* deleteButton() const { return delete_; }
    QPushButton* closeButton() const { return close_; }

signals:
    void sideChosen(bool top);
    void aidsChanged(bool keepRatio, bool snapToGrid);
    void openFileClicked();
    void homePositionClicked();
    void initializeClicked();
    void deleteClicked();
    void closed();

public slots:
    // However the panel goes (Close, the title bar, Esc), it says so.
    void done(int result) override;

private:
    QRadioButton* front_ = nullptr;
    QRadioButton* top_ = nullptr;
    QCheckBox* keepRatio_ = nullptr;
    QCheckBox* snap_ = nullptr;
    QPushButton* open_ = nullptr;
    QPushButton* home_ = nullptr;
    QPushButton* initialize_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* close_ = nullptr;
};
