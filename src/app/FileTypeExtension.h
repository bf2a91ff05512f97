#pragma once

#include "resources/TableFilter.h"

#include <QList>
#include <QString>
#include <QStringList>

// The extensions a file filter in the string table's form
// ("SVG file (*.svg)|*.svg|DXF file (*.dxf)|*.dxf||") offers, type by type
// ("svg", then "dxf"); a pattern such as "*" or "*.*" offers none.
QList<QStringList> typeExtensions(const QString& tableFilter);

// The path a save dialog's answer stands for when type `typeIndex` of
// `tableFilter` was selected. A name that already ends in an extension the
// filter offers (in any case) stays as typed, so "plan.dxf" is a DXF file
// whichever type was selected; any other name gets the selected type's
// extension, so "mybox" becomes "mybox.vnl" and "box.v2" becomes
// "box.v2.vnl". Without it the file would be hidden by the filter the next
// time, or refused as a file of no known type.
QString withTypeExtension(const QString& path, const QString& tableFilter, int typeIndex);
