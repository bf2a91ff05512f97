// Every list of the pattern formats says what the table of formats says:
// the file dialog of Export Pattern, the exporter's usage text and its
// manual page. A format added to the table and forgotten in one of them,
// or one dropped from the table and still promised there, shows here.

#include "ExporterRun.h"

#include "output/PatternFileDialog.h"
#include "output/PatternFormats.h"
#include "resources/StringTable.h"
#include "resources/TableFilter.h"

#include <QFile>
#include <QRegularExpression>

#include <string>

#include <gtest/gtest.h>

namespace {

// A list as the failure message shows it.
std::string shown(const QStringList& list)
{
    return list.join(u' ').toStdString();
}

// The extensions listed between `open` and `close` in `text`, split at any
// of `separators` (a last "or" included).
QStringList listedBetween(const QString& text, const QString& open, const QString& close, const QString& separators)
{
    const qsizetype start = text.indexOf(open);
    if (start < 0)
        return {};
    const qsizetype end = text.indexOf(close, start + open.size());
    if (end < 0)
        return {};
    QString list = text.mid(start + open.size(), end - start - open.size());
    list.replace(QStringLiteral(" or "), separators.left(1));
    QStringList words;
    for (const QString& word : list.split(QRegularExpression(QStringLiteral("[%1]").arg(separators))))
        if (!word.trimmed().isEmpty())
            words << word.trimmed();
    return words;
}

// The formats of the manual page: the ".TP" items after "The format follows
// the extension", up to the paragraph after them.
QStringList manualFormats(const QString& manual)
{
    const qsizetype start = manual.indexOf(QStringLiteral("The format follows the extension"));
    if (start < 0)
        return {};
    const QStringList lines = manual.mid(start).split(u'\n');
    QStringList formats;
    for (qsizetype i = 0; i + 1 < lines.size() && lines[i] != u".PP"; ++i)
        if (lines[i] == u".TP" && lines[i + 1].startsWith(u".B "))
            formats << lines[i + 1].mid(3).trimmed();
    return formats;
}

TEST(PatternFormatLists, TheUsageTextAndTheManualPageNameTheTablesFormats)
{
    const std::string extensions = shown(patternExtensions());
    ASSERT_FALSE(patternExtensions().isEmpty());

    const RunResult help = runExporter({QStringLiteral("--help")});
    ASSERT_EQ(help.exitCode, 0);
    const QString usage = QString::fromUtf8(help.out);
    EXPECT_EQ(shown(listedBetween(usage, QStringLiteral("OUTPUT.("), QStringLiteral(")"), QStringLiteral("|"))),
              extensions);
    EXPECT_EQ(shown(listedBetween(usage, QStringLiteral("extension ("), QStringLiteral(", in any case)"),
                                  QStringLiteral(", \n"))),
              extensions);

    QFile manual(QStringLiteral(VORNEL_SAMPLE_DATA "/../packaging/vornel-export.1.in"));
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly));
    EXPECT_EQ(shown(manualFormats(QString::fromUtf8(manual.readAll()))), extensions);
}

// The dialog offers the table's formats that have a type there, each with
// the patterns of its extensions, and the type selected is that format
// again; the filter is the fixed texts of the string table, pattern types
// before those for cutting machines.
TEST(PatternFormatLists, TheFileDialogOffersTheTablesFormats)
{
    const QString filter = patternExportFilter();
    EXPECT_EQ(filter, strings::text(strings::PatternFileFilter).chopped(1) + strings::text(strings::CuttingFileFilter));

    const QList<FilterType> types = filterTypes(filter);
    int offered = 0;
    for (const PatternFormatInfo& format : patternFormats()) {
        if (!format.dialogType)
            continue;
        SCOPED_TRACE(format.name);
        ++offered;
        int index = -1;
        for (int i = 0; i < types.size(); ++i)
            if (patternFormatOfDialogType(i) == format.format)
                index = i;
        ASSERT_GE(index, 0);
        QStringList patterns;
        for (const QString& extension : format.extensions)
            patterns << QStringLiteral("*.") + extension;
        EXPECT_EQ(types[index].patterns, patterns);
        EXPECT_TRUE(types[index].description.contains(QStringLiteral("(%1)").arg(patterns.join(u';'))))
            << types[index].description.toStdString();
        // Each extension chosen by its path alone, or with the type selected.
        for (const QString& extension : format.extensions)
            EXPECT_EQ(patternFormatForPath(QStringLiteral("a.") + extension.toUpper(), format.forCuttingMachine),
                      format.format);
    }
    EXPECT_EQ(offered, types.size());
    EXPECT_EQ(patternFormatOfDialogType(-1), PatternFormat::Invalid);
    EXPECT_EQ(patternFormatOfDialogType(offered), PatternFormat::Invalid);
}

} // namespace
