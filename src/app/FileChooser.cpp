#include "app/FileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QStringList>

QString qtFileFilter(const QString& tableFilter)
{
    const QStringList parts = tableFilter.split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const QString patterns = parts[i + 1].trimmed();
        if (description.isEmpty() || patterns.isEmpty())
            break;
        // Qt reads the patterns from the parentheses, so the table's own
        // parenthesised list (which may be comma separated) is replaced.
        if (const qsizetype open = description.indexOf('('); open >= 0)
            description = description.left(open).trimmed();
        filters << QString("%1 (%2)").arg(description, patterns.split(';', Qt::SkipEmptyParts).join(' '));
    }
    return filters.join(";;");
}

QString QtFileChooser::openFileName(QWidget* parent, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, QString(), folder, qtFileFilter(filter));
}

QString QtFileChooser::saveFileName(QWidget* parent, const QString& folder, const QString& fileName,
                                    const QString& filter)
{
    const QString start = fileName.isEmpty() ? folder : QDir(folder).filePath(fileName);
    return QFileDialog::getSaveFileName(parent, QString(), start, qtFileFilter(filter));
}
