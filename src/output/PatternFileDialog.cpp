/*
 * Builds the Export Pattern dialog's filter, its suggested file names and the lookup from a
 * selected type back to a format, all from one list of the rows that have a dialog type; the list
 * is rebuilt and sorted the same way on each call, so a type's index names the same row in the
 * filter, the names and the lookup.
 */
#include "output/PatternFileDialog.h"

#include "output/PatternFormats.h"
#include "resources/TableFilter.h"

#include <algorithm>
#include <vector>

namespace {

// The formats the dialog offers, in the order of their strings and entries.
std::vector<const PatternFormatInfo*> dialogFormats()
{
    std::vector<const PatternFormatInfo*> offered;
    for (const PatternFormatInfo& info : patternFormats())
        if (info.dialogType)
            offered.push_back(&info);
    // Sorted by the filter's string, then by the entry in it, not by table order: the pattern
    // filter's SVG, DXF, EPS and BMP rows, entries 0, 1, 3 and 2, come out as SVG, DXF, BMP, EPS.
    std::ranges::sort(offered, [](const PatternFormatInfo* a, const PatternFormatInfo* b) {
        return std::pair(a->dialogType->filter, a->dialogType->entry) <
               std::pair(b->dialogType->filter, b->dialogType->entry);
    });
    return offered;
}

} // namespace

QString patternExportFilter()
{
    QList<FilterType> types;
    for (const PatternFormatInfo* info : dialogFormats())
        types << filterTypes(strings::text(info->dialogType->filter)).value(info->dialogType->entry);
    return tableFilter(types);
}

QStringList patternExportFileNames(const QString& designName)
{
    QStringList names;
    if (designName.isEmpty())
        return names;
    for (const PatternFormatInfo* info : dialogFormats())
        names << designName + QString::fromUtf8(info->fileNameSuffix) + '.' + info->extensions.value(0);
    return names;
}

PatternFormat patternFormatOfDialogType(int typeIndex)
{
    const std::vector<const PatternFormatInfo*> offered = dialogFormats();
    // A negative or too large index, such as no selection, gives Invalid rather than reading past
    // the list.
    if (typeIndex < 0 || static_cast<std::size_t>(typeIndex) >= offered.size())
        return PatternFormat::Invalid;
    return offered[static_cast<std::size_t>(typeIndex)]->format;
}

bool isCuttingMachineSvgType(int typeIndex)
{
    return patternFormatOfDialogType(typeIndex) == PatternFormat::CuttingSvg;
}
