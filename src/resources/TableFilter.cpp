/*
 * Converts between the string table's "description|patterns|...||" form and a list of FilterType.
 * filterTypes() reads the parts two at a time until an empty pair, and tableFilter() joins them
 * back with the same separators.
 */
#include "resources/TableFilter.h"

QList<FilterType> filterTypes(const QString& tableFilter)
{
    const QStringList parts = tableFilter.split('|');
    QList<FilterType> types;
    // Reads pairs. For "A|*.a|B|*.b;*.c||" the parts are A, *.a, B, *.b;*.c, "", "", giving two
    // types before the empty pair stops the loop. An odd trailing part is ignored.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString patterns = parts[i + 1].trimmed();
        // The filter ends with an empty pair ("||").
        if (description.isEmpty() || patterns.isEmpty())
            break;
        QStringList list;
        for (const QString& pattern : patterns.split(';', Qt::SkipEmptyParts))
            list << pattern.trimmed();
        types << FilterType{description, list};
    }
    return types;
}

QString tableFilter(const QList<FilterType>& types)
{
    QString filter;
    for (const FilterType& type : types)
        filter += type.description + u'|' + type.patterns.join(u';') + u'|';
    // The extra '|' after the last pair's own '|' writes the closing "||".
    return filter + u'|';
}
