#include "app/FileChooser.h"

#include "app/FileTypeExtension.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

QString qtFileFilter(const QString& tableFilter)
{
    QStringList filters;
    for (const FilterType& type : filterTypes(tableFilter)) {
        // Qt reads the patterns from the parentheses, so the table's own
        // parenthesised list (which may be comma separated) is replaced.
        QString description = type.description;
        if (const qsizetype open = description.indexOf('('); open >= 0)
            description = description.left(open).trimmed();
        filters << QString("%1 (%2)").arg(description, type.patterns.join(' '));
    }
    return filters.join(";;");
}

QString QtFileChooser::openFileName(QWidget* parent, const QString& folder, const QString& filter)
{
    const QFileDialog::Options options = desktopDialogs_ ? QFileDialog::Options() : QFileDialog::DontUseNativeDialog;
    return QFileDialog::getOpenFileName(parent, QString(), folder, qtFileFilter(filter), nullptr, options);
}

ChosenFile QtFileChooser::saveFileName(QWidget* parent, const SaveDialogSetup& setup)
{
    const QString& filter = setup.filter;
    QFileDialog dialog(parent, setup.title, setup.folder, qtFileFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog, !desktopDialogs_);
    if (!setup.fileName.isEmpty())
        dialog.selectFile(setup.fileName);
    // A name typed without an extension gets the selected type's in the
    // dialog already, so the question about replacing a file is asked for
    // the file that will be written. (Not every desktop dialog does this;
    // the caller completes the name then.)
    const QStringList typeNames = dialog.nameFilters();
    const QList<QStringList> extensions = typeExtensions(filter);
    const auto followType = [&dialog, &typeNames, &extensions](const QString& typeName) {
        const QStringList offered = extensions.value(typeNames.indexOf(typeName));
        dialog.setDefaultSuffix(offered.isEmpty() ? QString() : offered.first());
    };
    followType(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followType);
    // The suggestion follows the type, as long as the field holds one of the
    // suggestions (with whatever extension the dialog itself may have put on
    // it for the type); a name the user typed stays.
    const QStringList& suggested = setup.typeFileNames;
    QStringList suggestedStems;
    for (const QString& name : suggested)
        suggestedStems << QFileInfo(name).completeBaseName();
    const auto followSuggestion = [&dialog, &typeNames, &suggested, &suggestedStems](const QString& typeName) {
        const QStringList inField = dialog.selectedFiles();
        const QFileInfo current(inField.value(0));
        const QString stem = inField.isEmpty() || current.isDir() ? QString() : current.completeBaseName();
        const QString wanted = suggested.value(typeNames.indexOf(typeName));
        if (!wanted.isEmpty() && (stem.isEmpty() || suggestedStems.contains(stem)))
            dialog.selectFile(wanted);
    };
    if (!suggested.isEmpty())
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followSuggestion);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {dialog.selectedFiles().first(), std::max<int>(0, typeNames.indexOf(dialog.selectedNameFilter()))};
}
