#pragma once

#include <QDialog>

class QComboBox;

// Setting > Language...: English or Japanese, the one in use selected.
class CSelectLanguageDialog : public QDialog {
    Q_OBJECT
public:
    explicit CSelectLanguageDialog(int current, QWidget* parent = nullptr);

    // The index chosen: 0 English, 1 Japanese.
    int language() const;
    QComboBox* list() const { return list_; }

private:
    QComboBox* list_ = nullptr;
};
