#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One type of a file filter in the string table's form
// ("SVG file (*.svg)|*.svg|DXF file (*.dxf)|*.dxf||"): its description and
// its patterns, in the order the filter lists them.
struct FilterType {
    QString description;
    QStringList patterns;
};
QList<FilterType> filterTypes(const QString& tableFilter);

// The types again in the string table's form, ending with the empty pair.
QString tableFilter(const QList<FilterType>& types);
