/*
 * Turns a filter in the string table's form into one list of extensions per type, then uses those
 * lists to complete a saved path. Only patterns of the form "*.ext" whose extension holds no
 * wildcard count.
 */
#include "app/FileTypeExtension.h"

#include <QFileInfo>

QList<QStringList> typeExtensions(const QString& tableFilter)
{
    QList<QStringList> types;
    for (const FilterType& type : filterTypes(tableFilter)) {
        QStringList extensions;
        for (const QString& pattern : type.patterns) {
            if (!pattern.startsWith(u"*."))
                continue;
            const QString extension = pattern.mid(2);
            if (!extension.isEmpty() && !extension.contains(u'*') && !extension.contains(u'?'))
                extensions << extension;
        }
        // An empty list is kept for a type that offers no extension, so list positions match the
        // dialog's type indices.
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
    // An index out of range gives an empty list, and the path comes back as typed.
    const QStringList selected = types.value(typeIndex);
    if (selected.isEmpty())
        return path;
    // "mybox." ends in a dot the user typed as the start of an extension.
    return (path.endsWith(u'.') ? path : path + u'.') + selected.first();
}
