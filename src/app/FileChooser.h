#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// What the user answered a save dialog with.
struct ChosenFile {
    QString path;       // empty: the user cancelled
    int typeIndex = 0;  // the file type selected in the dialog, counted in the filter's order
};

// How a save dialog starts.
struct SaveDialogSetup {
    QString title{};  // empty: the toolkit's own ("Save As")
    QString folder{};
    QString fileName{};  // filled in; the filter's first type is selected
    // `filter` is in the string table's form "Text|pattern;pattern|...||".
    QString filter{};
    // The name to suggest for each type of the filter, in its order: when
    // the user picks another type while the suggestion of one is still in
    // the name field, the new type's suggestion takes its place. A name the
    // user typed stays. Empty: the name field follows no type.
    QStringList typeFileNames{};
};

// The file dialogs of the File commands; tests hand in the answers.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // `filter` is in the string table's form "Text|pattern;pattern|...||".
    // An empty result means the user cancelled.
    virtual QString openFileName(QWidget* parent, const QString& folder, const QString& filter) = 0;
    // Starts as `setup` says and asks before replacing an existing file. The
    // caller puts the selected type's extension on a name that has none (see
    // FileTypeExtension.h).
    virtual ChosenFile saveFileName(QWidget* parent, const SaveDialogSetup& setup) = 0;
};

class QtFileChooser : public FileChooser {
public:
    // The desktop's own dialogs where it has them; Qt's dialog otherwise, or
    // always when `desktopDialogs` is false.
    explicit QtFileChooser(bool desktopDialogs = true) : desktopDialogs_(desktopDialogs) {}

    QString openFileName(QWidget* parent, const QString& folder, const QString& filter) override;
    ChosenFile saveFileName(QWidget* parent, const SaveDialogSetup& setup) override;

private:
    bool desktopDialogs_;
};

// "Vornel (*.vnl)|*.vnl||" becomes "Vornel (*.vnl)"; several types are
// joined with ";;" and a pattern list "*.a;*.b" becomes "(*.a *.b)".
QString qtFileFilter(const QString& tableFilter);
