#include "app/FileTypeExtension.h"

#include <QFileInfo>

QList<QStringList> typeExtensions(const QString& tableFilter)
{
    const QStringList parts = tableFilter.split('|');
    QList<QStringList> types;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = parts[i + 1].trimmed();
        if (parts[i].trimmed().isEmpty() || patterns.isEmpty())
            break;
        QStringList extensions;
        for (const QString& pattern : patterns.split(';', Qt::SkipEmptyParts)) {
            const QString trimmed = pattern.trimmed();
            if (!trimmed.startsWith(u"*."))
                continue;
            const QString extension = trimmed.mid(2);
            if (!extension.isEmpty() && !extension.contains(u'*') && !extension.contains(u'?'))
                extensions << extension;
        }
        types << extensions;
    }
    return types;
}

QString withTypeExtension(const QString& path, const QString& tableFilter, int typeIndex)
{
    const QList<QStringList> types = typeExtensions(tableFilter);
    const QString suffix = QFileInfo(path).suffix();
    if (!suffix.isEmpty()) {
        for (const QStringList& extensions : types)
            if (extensions.contains(suffix, Qt::CaseInsensitive))
                return path;
    }
    const QStringList selected = types.value(typeIndex);
    if (selected.isEmpty())
        return path;
    // "mybox." ends in a dot the user typed as the start of an extension.
    return (path.endsWith(u'.') ? path : path + u'.') + selected.first();
}
