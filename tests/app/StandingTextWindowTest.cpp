// Text stood on a strip in the real window: Edit > Input Text Shape with
// the box ticked gives a card the status bar says stands, and every letter
// keeps its outline in the exported pattern.

#include "GuidePages.h"
#include "ShownMainFrameFixture.h"

#include "app/CommandIds.h"
#include "app/dialogs/InputStringDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QToolButton>

#include <set>

namespace {

constexpr double kDepth = 40;

struct Segment {
    double x1, y1, x2, y2;
    // Either way round, to a hundredth of a millimetre.
    QString key() const
    {
        QString a = QString::asprintf("%.2f %.2f", x1, y1);
        QString b = QString::asprintf("%.2f %.2f", x2, y2);
        return a < b ? a + " " + b : b + " " + a;
    }
};

struct SvgPattern {
    double height = 0;  // of the page, mm
    std::vector<Segment> segments;
};

SvgPattern readSvg(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QString text = QString::fromUtf8(file.readAll());
    SvgPattern svg;
    const QRegularExpression height(R"(height="([0-9.]+)mm")");
    svg.height = height.match(text).captured(1).toDouble();
    const QRegularExpression path_(R"(d="M ([-0-9.]+) ([-0-9.]+) L ([-0-9.]+) ([-0-9.]+) ")");
    for (auto it = path_.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        svg.segments.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                                m.captured(4).toDouble()});
    }
    return svg;
}

std::set<QString> keysOf(const SvgPattern& svg)
{
    std::set<QString> keys;
    for (const Segment& s : svg.segments)
        keys.insert(s.key());
    return keys;
}

} // namespace

class StandingTextWindowTest : public ShownMainFrameTest {
protected:
    // "Pop" in DejaVu Sans at 30 pt on the upright plane 40 mm in front of
    // the back, standing on a strip or not, its insides filled or not.
    void typePop(bool stand, bool fill)
    {
        editorState().editPlaneKind = PlaneKind::Vertical;
        editorState().editPlaneOffset = kDepth;
        answerNextDialog<CInputString>([stand, fill](CInputString& dialog) {
            EXPECT_TRUE(dialog.standField()->isEnabled());
            dialog.textField()->setText("Pop");
            dialog.fontField()->setCurrentText("DejaVu Sans");
            dialog.sizeField()->setValue(30);
            dialog.standField()->setChecked(stand);
            (fill ? dialog.fillField() : dialog.cutOutField())->setChecked(true);
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        trigger(cmd::InputTextShape);
        frame->view().grabFrame();
        QApplication::processEvents();
    }

    SvgPattern exported(const QString& name)
    {
        const QString path = configFolder.filePath(name);
        answerFileDialogWith(path);
        trigger(cmd::ExportPattern);
        return readSvg(path);
    }

    QString statusText() { return frame->designCheckStatus().text(); }
};

TEST_F(StandingTextWindowTest, PopOnAStripStandsAndKeepsEveryLetter)
{
    // The box is ticked and the insides filled at first.
    answerNextDialog<CInputString>([](CInputString& dialog) {
        EXPECT_TRUE(dialog.standField()->isChecked());
        EXPECT_TRUE(dialog.fillField()->isChecked());
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });
    editorState().editPlaneOffset = kDepth;
    trigger(cmd::InputTextShape);

    typePop(true, true);
    EXPECT_EQ(statusText(), QString("Stands"));
    const std::size_t history = model().undoStack.size();
    const SvgPattern filled = exported("filled.svg");
    trigger(cmd::Undo);
    EXPECT_EQ(model().designFaces.size(), 2u) << "one undo step takes the whole standing text back";
    EXPECT_EQ(model().undoStack.size(), history - 1);

    typePop(true, false);
    const SvgPattern cutOut = exported("cut-out.svg");
    trigger(cmd::Undo);

    // The letters alone, standing on the base.
    typePop(false, true);
    EXPECT_NE(statusText(), QString("Stands"));
    const SvgPattern alone = exported("alone.svg");
    trigger(cmd::Undo);

    const SvgPattern empty = exported("empty.svg");

    // Every side of the letters alone is in the pattern of the standing
    // text, except at their feet, where they join the strip, and, with the
    // insides filled, the outlines of the insides. On the strip the line is
    // lifted until the p's descender stands on the base.
    const double cardHeight = model().cardHeight;
    const auto sheetY = [&](const SvgPattern& svg, double y) { return svg.height - cardHeight - 5 - y; };
    const std::set<QString> emptyKeys = keysOf(empty);
    ASSERT_EQ(alone.height, filled.height);
    double lowest = 0.0;
    for (const Segment& s : alone.segments)
        if (!emptyKeys.count(s.key()))
            lowest = std::min({lowest, sheetY(alone, s.y1) + kDepth, sheetY(alone, s.y2) + kDepth});
    ASSERT_LT(lowest, -1.0) << "the p hangs below the baseline";
    const auto has = [](const SvgPattern& svg, const Segment& wanted) {
        constexpr double kNear = 0.02;
        const auto near = [](double a, double b) { return std::fabs(a - b) <= kNear; };
        return std::any_of(svg.segments.begin(), svg.segments.end(), [&](const Segment& s) {
            return (near(s.x1, wanted.x1) && near(s.y1, wanted.y1) && near(s.x2, wanted.x2) && near(s.y2, wanted.y2)) ||
                   (near(s.x1, wanted.x2) && near(s.y1, wanted.y2) && near(s.x2, wanted.x1) && near(s.y2, wanted.y1));
        });
    };
    int letterSides = 0;
    int keptCutOut = 0;
    int keptFilled = 0;
    for (const Segment& s : alone.segments) {
        if (emptyKeys.count(s.key()))
            continue;
        // Up to 6 mm above the base the letters meet the strip.
        const double low = std::min(sheetY(alone, s.y1), sheetY(alone, s.y2)) - lowest;
        if (low <= -kDepth + 6)
            continue;
        ++letterSides;
        const Segment lifted{s.x1, s.y1 + lowest, s.x2, s.y2 + lowest};
        keptCutOut += has(cutOut, lifted);
        keptFilled += has(filled, lifted) || has(cutOut, lifted);
    }
    EXPECT_GT(letterSides, 100);
    // Top paper too narrow to cut (in the notch where the p's arch meets its
    // stem, under the o near the strip) is given to the letters, which
    // changes a few of their sides there; every other side is kept.
    EXPECT_GE(keptCutOut, 0.8 * letterSides);
    EXPECT_GE(keptFilled, 0.8 * letterSides);
    // The insides of the P, the o and the p are cut out with their letters.
    EXPECT_GT(cutOut.segments.size(), filled.segments.size());
}

// On a flat plane, or at the back, there is no room for a top: the box is
// off and cannot be ticked, and the text is made as always.
TEST_F(StandingTextWindowTest, WithoutRoomForATopTheBoxCannotBeTicked)
{
    for (const auto& [kind, offset] : {std::pair{PlaneKind::Horizontal, 30.0}, std::pair{PlaneKind::Vertical, 0.0}}) {
        editorState().editPlaneKind = kind;
        editorState().editPlaneOffset = offset;
        answerNextDialog<CInputString>([](CInputString& dialog) {
            EXPECT_FALSE(dialog.standField()->isEnabled());
            EXPECT_FALSE(dialog.standField()->isChecked());
            EXPECT_FALSE(dialog.standOnStrip());
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        });
        trigger(cmd::InputTextShape);
    }
}

// The guide's mend for text names the dialog's choices as the dialog shows
// them.
TEST(StandingTextGuide, TheMendForTextNamesTheDialogsChoices)
{
    RecordingUserInterface said;
    CInputString dialog("DejaVu Sans", 30, said);
    const QString page = pageText("design-check.html").simplified();
    ASSERT_FALSE(page.isEmpty());
    for (const QString& words : {dialog.standField()->text(), dialog.fillField()->text(), dialog.cutOutField()->text()})
        EXPECT_TRUE(page.contains("<strong>" + words + "</strong>")) << words.toStdString();
}
