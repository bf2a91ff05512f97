#pragma once

#include <QString>

class QWidget;

// The file dialogs of the File commands; tests hand in the answers.
// An empty result means the user cancelled.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // `filter` is in the string table's form "Text|pattern;pattern|...||".
    virtual QString openFileName(QWidget* parent, const QString& folder, const QString& filter) = 0;
    // Asks before replacing an existing file.
    virtual QString saveFileName(QWidget* parent, const QString& folder, const QString& fileName,
                                 const QString& filter) = 0;
};

class QtFileChooser : public FileChooser {
public:
    QString openFileName(QWidget* parent, const QString& folder, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& folder, const QString& fileName,
                         const QString& filter) override;
};

// "Vornel (*.vnl)|*.vnl||" becomes "Vornel (*.vnl)"; several types are
// joined with ";;" and a pattern list "*.a;*.b" becomes "(*.a *.b)".
QString qtFileFilter(const QString& tableFilter);
