#pragma once

#include <QString>

class QWidget;

// What the user answered a save dialog with.
struct ChosenFile {
    QString path;       // empty: the user cancelled
    int typeIndex = 0;  // the file type selected in the dialog, counted in the filter's order
};

// The file dialogs of the File commands; tests hand in the answers.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // `filter` is in the string table's form "Text|pattern;pattern|...||".
    // An empty result means the user cancelled.
    virtual QString openFileName(QWidget* parent, const QString& folder, const QString& filter) = 0;
    // Starts in `folder` with `fileName` filled in and the filter's first type
    // selected, and asks before replacing an existing file. The caller puts
    // the selected type's extension on a name that has none (see
    // FileTypeExtension.h).
    virtual ChosenFile saveFileName(QWidget* parent, const QString& folder, const QString& fileName,
                                    const QString& filter) = 0;
};

class QtFileChooser : public FileChooser {
public:
    // The desktop's own dialogs where it has them; Qt's dialog otherwise, or
    // always when `desktopDialogs` is false.
    explicit QtFileChooser(bool desktopDialogs = true) : desktopDialogs_(desktopDialogs) {}

    QString openFileName(QWidget* parent, const QString& folder, const QString& filter) override;
    ChosenFile saveFileName(QWidget* parent, const QString& folder, const QString& fileName,
                            const QString& filter) override;

private:
    bool desktopDialogs_;
};

// "Vornel (*.vnl)|*.vnl||" becomes "Vornel (*.vnl)"; several types are
// joined with ";;" and a pattern list "*.a;*.b" becomes "(*.a *.b)".
QString qtFileFilter(const QString& tableFilter);
