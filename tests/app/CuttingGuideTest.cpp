// The user guide's page on cutting machines: linked from the guide, naming
// what the window and the exporter offer, its links leading somewhere.

#include "GuidePages.h"

#include "app/FileTypeExtension.h"
#include "output/PatternFileDialog.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

TEST(CuttingGuide, NamesTheFileTypesAndTheOptions)
{
    const QString page = pageText("cutting-machines.html");
    ASSERT_FALSE(page.isEmpty());
    EXPECT_TRUE(page.contains("<h1>Cutting with a machine</h1>"));
    // The dialog's types as the window lists them.
    for (const FilterType& type : filterTypes(patternExportFilter()).mid(4))
        EXPECT_TRUE(page.contains(type.description)) << type.description.toStdString();
    for (const char* text : {"<code>--machine</code>", "<code>--folds score</code>", "<code>--folds perforate</code>",
                             "<code>--folds none</code>", "<code>--folds-first</code>", "Cut length", "Gap",
                             "Folds before cuts", "Inkscape", "HPGL", "pen 1", "<code>Cut</code>",
                             "<code>Mountain</code>", "<code>Valley</code>"})
        EXPECT_TRUE(page.contains(QLatin1String(text))) << text;
}

// Every link between the guide's pages reaches a page that is there, and an
// anchor that page has.
TEST(CuttingGuide, LinksBetweenThePagesLeadSomewhere)
{
    const QString index = pageText("index.html");
    EXPECT_TRUE(index.contains("href=\"cutting-machines.html\""));
    const QRegularExpression link(QStringLiteral("href=\"([^\"#:]*)(#[^\"]*)?\""));
    for (const QString& name : {QStringLiteral("index.html"), QStringLiteral("cutting-machines.html")}) {
        const QString text = pageText(name);
        for (auto it = link.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString target = m.captured(1).isEmpty() ? name : m.captured(1);
            SCOPED_TRACE(name.toStdString() + " -> " + m.captured(0).toStdString());
            ASSERT_TRUE(QFileInfo::exists(guideFile(target)));
            if (m.hasCaptured(2)) {
                EXPECT_TRUE(pageText(target).contains("id=\"" + m.captured(2).mid(1) + "\""));
            }
        }
    }
}

} // namespace
