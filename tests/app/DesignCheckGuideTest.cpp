// The user guide's page on the design check: linked from the guide, quoting
// the words the window uses for each finding, each with its picture.

#include "GuidePages.h"

#include "app/DesignCheckTexts.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The finding's words up to the end of the first sentence, without the
// "Error: " or "Warning: " in front.
QString firstSentence(check::FindingKind kind, double measure)
{
    check::Finding finding;
    finding.kind = kind;
    finding.severity = check::severityOf(kind);
    finding.measure = measure;
    const QString text = checktexts::findingText(finding).section(": ", 1);
    return text.left(text.indexOf(". ") < 0 ? text.size() : text.indexOf(". ") + 1);
}

TEST(DesignCheckGuide, ExplainsEveryFindingInTheWindowsWordsWithAPicture)
{
    // Words as a browser reads them: a line break is a space.
    const QString page = pageText("design-check.html").simplified();
    ASSERT_FALSE(page.isEmpty());
    EXPECT_TRUE(pageText("index.html").contains("href=\"design-check.html\""));
    for (const QString& words :
         {QStringLiteral("<strong>Stands</strong>"), QStringLiteral("View &gt; Design Check"),
          QStringLiteral("Minimum width of paper"), QStringLiteral("<code>vornel-export --check DESIGN.vnl</code>")})
        EXPECT_TRUE(page.contains(words)) << words.toStdString();

    const struct {
        check::FindingKind kind;
        double measure;
        const char* anchor;
    } findings[] = {
        {check::FindingKind::FallsOut, 0, "falls-out"}, {check::FindingKind::Swings, 0, "swings"},
        {check::FindingKind::NotHeld, 0, "not-held"},   {check::FindingKind::Protrudes, 7, "protrudes"},
        {check::FindingKind::TooThin, 0.5, "too-thin"}, {check::FindingKind::Flap, 0, "notes"},
        {check::FindingKind::HolesPaper, 0, "notes"},
    };
    for (const auto& f : findings) {
        SCOPED_TRACE(f.anchor);
        const QString words = firstSentence(f.kind, f.measure);
        EXPECT_TRUE(page.contains(words)) << words.toStdString();
        EXPECT_TRUE(page.contains(QString("<h2 id=\"%1\">").arg(f.anchor)));
    }

    // A hidden face is named by its number, the third face here.
    {
        check::Finding hidden;
        hidden.kind = check::FindingKind::Hidden;
        hidden.severity = check::severityOf(hidden.kind);
        hidden.face = 2;
        const QString text = checktexts::findingText(hidden).section(": ", 1);
        const QString words = text.left(text.indexOf(". ") + 1);
        EXPECT_TRUE(page.contains(words)) << words.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("<h2 id=\"hidden\">")));
        EXPECT_TRUE(page.contains(QStringLiteral("<strong>Stands (1 flap)</strong>")));
    }

    // Every picture the page shows is there.
    const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
    int pictures = 0;
    for (auto it = image.globalMatch(page); it.hasNext(); ++pictures) {
        const QString name = it.next().captured(1);
        EXPECT_TRUE(QFileInfo(guideFile(name)).size() > 0) << name.toStdString();
    }
    EXPECT_GE(pictures, 5);
}

} // namespace
