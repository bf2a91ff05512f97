/*
 * Holds the one table of pattern file formats and answers from it: a row by format, the list of
 * extensions, the format a path names, and a format's bytes made without asking or writing
 * anything. Every lookup scans the rows in table order, which matters where two rows share an
 * extension, as svg does. The table is a function-local static built once, so pointers to its rows
 * stay valid to the exit.
 */
#include "output/PatternFormats.h"

#include "output/CuttingFiles.h"
#include "output/ExportEPS.h"
#include "output/ExporterDXF.h"
#include "output/ExporterSVG.h"
#include "output/PatternBitmap.h"
#include "output/PatternPdf.h"

const std::vector<PatternFormatInfo>& patternFormats()
{
    using enum FormatQuestion;
    // Built on the first call and kept; fields a row leaves out keep their defaults, so SVG, DXF
    // and BMP open their file only together with the bytes, and SVG and DXF ask nothing.
    static const std::vector<PatternFormatInfo> formats = {
        {.format = PatternFormat::Svg,
         .name = "SVG",
         .extensions = {"svg"},
         .dialogType = FileDialogType{strings::PatternFileFilter, 0},
         .writer = svgPatternFile},
        {.format = PatternFormat::Dxf,
         .name = "DXF",
         .extensions = {"dxf"},
         .dialogType = FileDialogType{strings::PatternFileFilter, 1},
         .writer = dxfPatternFile},
        {.format = PatternFormat::Eps,
         .name = "EPS",
         .extensions = {"eps"},
         .dialogType = FileDialogType{strings::PatternFileFilter, 3},
         .writer = epsPatternFile,
         .questions = {LineFilter},
         .opening = FileOpening::BeforeQuestions},
        {.format = PatternFormat::Bmp,
         .name = "BMP",
         .extensions = {"bmp"},
         .dialogType = FileDialogType{strings::PatternFileFilter, 2},
         .writer = bmpPatternFile,
         .questions = {BitmapSize},
         .failureUnreported = true},
        {.format = PatternFormat::Pdf,
         .name = "PDF",
         .extensions = {"pdf"},
         .writer = pdfPatternFile,
         .questions = {PdfPage},
         .opening = FileOpening::AfterQuestions},
        {.format = PatternFormat::CuttingSvg,
         .name = "SVG with layers",
         .extensions = {"svg"},
         .dialogType = FileDialogType{strings::CuttingFileFilter, 0},
         .writer = cuttingSvgPatternFile,
         .questions = {Cutting},
         .forCuttingMachine = true,
         .fileNameSuffix = "-cut",
         .opening = FileOpening::BeforeQuestions},
        {.format = PatternFormat::Plt,
         .name = "HPGL",
         .extensions = {"plt"},
         .dialogType = FileDialogType{strings::CuttingFileFilter, 1},
         .writer = hpglPatternFile,
         .questions = {Cutting},
         .forCuttingMachine = true,
         .opening = FileOpening::BeforeQuestions},
    };
    return formats;
}

const PatternFormatInfo* patternFormatInfo(PatternFormat format)
{
    // The first row with the format; Invalid has no row, so it gives null.
    for (const PatternFormatInfo& info : patternFormats())
        if (info.format == format)
            return &info;
    return nullptr;
}

QStringList patternExtensions()
{
    QStringList extensions;
    // svg stands in two rows but is kept once, giving svg, dxf, eps, bmp, pdf, plt.
    for (const PatternFormatInfo& info : patternFormats())
        for (const QString& extension : info.extensions)
            if (!extensions.contains(extension))
                extensions << extension;
    return extensions;
}

PatternFormat patternFormatForPath(const QString& path, bool cuttingMachine)
{
    // Only the text after the last dot counts, even inside a folder name: "my.dir/house" gives
    // "dir/house", which no row has, so Invalid; a trailing dot gives an empty extension, also
    // Invalid.
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return PatternFormat::Invalid;
    const QString extension = path.mid(dot + 1);
    // Of two formats with the extension, the one for cutting machines or
    // not as asked; a single one whichever is asked.
    PatternFormat found = PatternFormat::Invalid;
    // Traced for "house.SVG": asked for a cutting machine, the SVG row matches the extension but
    // not the wish and is kept as found, then the CuttingSvg row matches both and is returned; not
    // asked, the SVG row is returned at once. "house.plt" not asked keeps Plt as found and returns
    // it after the loop.
    for (const PatternFormatInfo& info : patternFormats()) {
        if (!info.extensions.contains(extension, Qt::CaseInsensitive))
            continue;
        if (info.forCuttingMachine == cuttingMachine)
            return info.format;
        if (found == PatternFormat::Invalid)
            found = info.format;
    }
    return found;
}

QByteArray patternFileBytes(PatternFormat format, const CardModel& model, const PatternLines& lines,
                            const FormatAnswers& answers)
{
    const PatternFormatInfo* info = patternFormatInfo(format);
    // With no row, the writer is not called and the bytes are empty.
    if (!info)
        return {};
    // A writer's exceptions, such as PatternNotMade from the PDF writer, are not caught here and
    // reach the caller.
    const PatternBytes bytes = info->writer(PatternInput(model, lines, answers));
    // A copy of its own: the writer's text goes away here.
    QByteArray copy = bytesOf(bytes);
    // bytesOf over a string only points into it, and `bytes` is destroyed on return; detach makes
    // the copy own its data before that.
    copy.detach();
    return copy;
}
