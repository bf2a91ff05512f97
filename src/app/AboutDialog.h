#pragma once

#include <QDialog>

// Help > Version Info...: the program's name and version.
class CAboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDialog(QWidget* parent = nullptr);
};
