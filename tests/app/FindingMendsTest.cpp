// Each kind of finding tells in the panel how to mend it and links to the
// guide's section on it.

#include "GuidePages.h"
#include "ShownMainFrameFixture.h"

#include "app/CommandIds.h"
#include "app/DesignCheckPanel.h"
#include "app/FindingMends.h"
#include "app/UserGuide.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include <set>

TEST(FindingMends, EveryKindHasAMendLineAndASectionOfItsOwnInTheGuide)
{
    const QString page = pageText(checktexts::kDesignCheckGuidePage);
    ASSERT_FALSE(page.isEmpty());
    std::set<QString> anchors;
    for (int k = 0; k <= static_cast<int>(check::FindingKind::HolesPaper); ++k) {
        const auto kind = static_cast<check::FindingKind>(k);
        const checktexts::FindingMend mend = checktexts::findingMend(kind);
        SCOPED_TRACE(mend.guideAnchor.toStdString());
        // A note asks for nothing; anything else says how to mend it.
        const bool note = check::severityOf(kind) == check::Severity::Note;
        EXPECT_TRUE(mend.line.startsWith(note ? "Nothing to mend: " : "To mend it, ")) << mend.line.toStdString();
        // One line in the panel: a sentence, not a page.
        EXPECT_FALSE(mend.line.contains('\n'));
        EXPECT_LE(mend.line.size(), 110);
        EXPECT_TRUE(page.contains(QString("id=\"%1\"").arg(mend.guideAnchor)));
        EXPECT_TRUE(anchors.insert(mend.guideAnchor).second) << "two kinds share a section";
    }
}

TEST_F(ShownMainFrameTest, APickedFindingShowsHowToMendItAndItsLinkOpensTheGuideThere)
{
    QList<QUrl> opened;
    frame->setUrlOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    // A square standing in the air in front of the back: it falls out.
    trigger(cmd::ModeRectangle);
    clickAt({-10, 40, 10});
    clickAt({10, 40, 10});
    clickAt({10, 40, 30});
    frame->designCheckStatus().click();
    DesignCheckPanel& panel = frame->designCheckPanel();
    ASSERT_EQ(panel.findingList().count(), 1);
    const checktexts::FindingMend mend = checktexts::findingMend(check::FindingKind::FallsOut);
    EXPECT_EQ(panel.findingList().item(0)->toolTip(), mend.line);

    EXPECT_FALSE(panel.mendLine().isVisible());
    panel.findingList().setCurrentRow(0);
    ASSERT_TRUE(panel.mendLine().isVisible());
    EXPECT_TRUE(panel.mendLine().text().startsWith(mend.line));
    EXPECT_TRUE(panel.mendLine().text().contains("href=\"falls-out\""));

    // The link opens the guide's page on the check at the section; beside
    // the test program there is no guide, and the message says where the
    // page belongs.
    emit panel.mendLine().linkActivated("falls-out");
    const QString guidePage = userGuidePage(checktexts::kDesignCheckGuidePage);
    if (QFile::exists(guidePage)) {
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened[0].toLocalFile(), guidePage);
        EXPECT_EQ(opened[0].fragment(), "falls-out");
    } else {
        EXPECT_TRUE(opened.isEmpty());
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.messages[0].endsWith(QDir::toNativeSeparators(guidePage)));
    }

    // No pick, no line.
    panel.findingList().setCurrentRow(-1);
    EXPECT_FALSE(panel.mendLine().isVisible());
}
