#include "app/CuttingFileTypes.h"

#include "app/FileTypeExtension.h"
#include "resources/StringTable.h"

QString patternExportFilter()
{
    QString filter = strings::text(strings::PatternFileFilter);
    // The table's filter ends with an empty pair ("||"); the cutting
    // machine's types take its place and bring their own.
    if (filter.endsWith(u'|'))
        filter.chop(1);
    return filter + strings::text(strings::CuttingFileFilter);
}

bool isCuttingMachineSvgType(int typeIndex)
{
    return typeIndex == filterTypes(strings::text(strings::PatternFileFilter)).size();
}
