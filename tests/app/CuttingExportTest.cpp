// Export Pattern's files for cutting machines: the file types, the options
// dialog and the choices kept between runs.

#include "MainFrameFixture.h"

#include "app/CommandIds.h"
#include "app/CuttingOptionsDialog.h"
#include "app/CuttingSettings.h"
#include "app/FileTypeExtension.h"
#include "designfile/DesignFile.h"
#include "output/PatternFileDialog.h"
#include "output/PatternFormats.h"
#include "support/LongFoldsDesign.h"
#include "support/FileBytes.h"
#include "support/SampleDesigns.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QRadioButton>
#include <QSettings>

using testing_support::readAll;
using testing_support::samplePath;

namespace {

// The types after the pattern's own: the SVG for a cutting machine, then HPGL.
constexpr int kCuttingSvgType = 4;
constexpr int kHpglType = 5;

} // namespace

TEST(CuttingFileTypes, FollowThePatternsOwnTypes)
{
    const QString pattern = strings::text(strings::PatternFileFilter);
    const QString filter = patternExportFilter();
    EXPECT_TRUE(filter.startsWith(pattern.chopped(1)));
    EXPECT_TRUE(filter.endsWith(u"||"));
    EXPECT_EQ(typeExtensions(filter),
              QList<QStringList>({{"svg"}, {"dxf"}, {"bmp"}, {"eps"}, {"svg"}, {"plt"}}));
    EXPECT_EQ(filterTypes(filter).value(kCuttingSvgType).description, "Cutting machine SVG (*.svg)");
    for (int type = 0; type < 6; ++type)
        EXPECT_EQ(isCuttingMachineSvgType(type), type == kCuttingSvgType) << type;
}

// The command's prompt in the status bar names every format the file
// dialog offers, by the names the table of formats gives them.
TEST_F(MainFrameTest, TheExportPromptNamesEveryFormatOfTheDialog)
{
    const QString prompt = action(cmd::ExportPattern).statusTip();
    for (const PatternFormatInfo& format : patternFormats()) {
        if (format.dialogType) {
            EXPECT_TRUE(prompt.contains(QLatin1String(format.name))) << format.name << " in " << prompt.toStdString();
        }
    }
}

// Which file the chosen type and name give: the same name is the pattern's
// SVG or the cutting machine's by the type, a plt name is HPGL whatever the
// type, and a name without extension takes the type's.
TEST_F(MainFrameTest, TheChosenTypeDecidesTheFile)
{
    frame->openDesignFile(samplePath("house.vnl"));
    const struct {
        const char* name;
        int type;
        bool asksOptions;
        const char* written;
        QByteArray start;
        QByteArray mark;
    } cases[] = {
        {"plain.svg", 0, false, "plain.svg", "<?xml", "stroke-width:0.5"},
        {"machine.svg", kCuttingSvgType, true, "machine.svg", "<?xml", "inkscape:label=\"Cut\""},
        {"machine", kCuttingSvgType, true, "machine.svg", "<?xml", "inkscape:label=\"Valley\""},
        {"cutter", kHpglType, true, "cutter.plt", "IN;", "SP1;"},
        {"cutter2.plt", 0, true, "cutter2.plt", "IN;", "SP2;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answerFileDialogWith(configFolder.filePath(QLatin1String(c.name)), c.type);
        bool asked = false;
        if (c.asksOptions)
            answerNextDialog<CCuttingOptionsDialog>([&asked](CCuttingOptionsDialog& dialog) {
                asked = true;
                dialog.accept();
            });
        trigger(cmd::ExportPattern);
        EXPECT_EQ(asked, c.asksOptions);
        EXPECT_EQ(fileDialog.filter, patternExportFilter());
        const QByteArray file = readAll(configFolder.filePath(QLatin1String(c.written)));
        EXPECT_TRUE(file.startsWith(c.start));
        EXPECT_TRUE(file.contains(c.mark));
    }
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(u'\n').toStdString();
}

// The dialog's choices shape the file, come back as the next export's
// start, and are still there after a restart; Cancel writes nothing.
TEST_F(MainFrameTest, CuttingOptionsAreUsedAndRemembered)
{
    frame->openDesignFile(samplePath("box-step.vnl"));
    const QString path = configFolder.filePath("step.plt");
    answerFileDialogWith(path, kHpglType);
    answerNextDialog<CCuttingOptionsDialog>([](CCuttingOptionsDialog& dialog) {
        EXPECT_TRUE(dialog.scoreButton()->isChecked());
        EXPECT_FALSE(dialog.cutBox()->isEnabled());
        dialog.perforateButton()->setChecked(true);
        EXPECT_TRUE(dialog.cutBox()->isEnabled());
        dialog.cutBox()->setValue(1.5);
        dialog.gapBox()->setValue(0.5);
        dialog.foldsFirstBox()->setChecked(true);
        dialog.accept();
    });
    trigger(cmd::ExportPattern);
    const QByteArray perforated = readAll(path);
    EXPECT_TRUE(perforated.startsWith("IN;PA;SP1;"));
    EXPECT_FALSE(perforated.contains("SP2;"));
    EXPECT_FALSE(perforated.contains("SP3;"));

    restart();
    EXPECT_EQ(settings->cutting, (CuttingOptions{FoldTreatment::Perforate, 1.5, 0.5, true}));
    frame->openDesignFile(samplePath("box-step.vnl"));
    answerFileDialogWith(configFolder.filePath("cancelled.plt"), kHpglType);
    answerNextDialog<CCuttingOptionsDialog>([](CCuttingOptionsDialog& dialog) {
        EXPECT_TRUE(dialog.perforateButton()->isChecked());
        EXPECT_DOUBLE_EQ(dialog.cutBox()->value(), 1.5);
        EXPECT_DOUBLE_EQ(dialog.gapBox()->value(), 0.5);
        EXPECT_TRUE(dialog.foldsFirstBox()->isChecked());
        dialog.noFoldsButton()->setChecked(true);
        dialog.reject();
    });
    trigger(cmd::ExportPattern);
    EXPECT_FALSE(QFile::exists(configFolder.filePath("cancelled.plt")));
    // A cancelled choice is not kept.
    EXPECT_EQ(settings->cutting.folds, FoldTreatment::Perforate);
}

// Folds perforated into more dashes than a file may take: the window says
// so with the dialog's lengths and the count, and writes nothing; coarser
// dashes of the same folds are written.
TEST_F(MainFrameTest, APerforationPastTheLimitIsRefusedWithTheDialogsLengths)
{
    const QString design = configFolder.filePath("long-folds.vnl");
    {
        AppState app;
        RecordingUserInterface writing;
        ASSERT_TRUE(writeDesign(*testing_support::longFoldsCard(app), design, writing));
    }
    frame->openDesignFile(design);
    const struct {
        double cut, gap;
        const char* name;
        bool refused;
    } cases[] = {{0.1, 0.1, "fine.plt", true}, {1, 1, "coarse.plt", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui.messages.clear();
        answerFileDialogWith(configFolder.filePath(QLatin1String(c.name)), kHpglType);
        answerNextDialog<CCuttingOptionsDialog>([&c](CCuttingOptionsDialog& dialog) {
            dialog.perforateButton()->setChecked(true);
            dialog.cutBox()->setValue(c.cut);
            dialog.gapBox()->setValue(c.gap);
            dialog.accept();
        });
        trigger(cmd::ExportPattern);
        EXPECT_EQ(QFile::exists(configFolder.filePath(QLatin1String(c.name))), !c.refused);
        if (!c.refused) {
            EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(u'\n').toStdString();
            continue;
        }
        ASSERT_EQ(ui.messages.size(), 1);
        const QString& message = ui.messages.front();
        EXPECT_TRUE(message.contains(u"cut length of 0.1 mm and a gap of 0.1 mm")) << message.toStdString();
        EXPECT_TRUE(message.contains(u"1,175,000 cuts; at most 1,000,000")) << message.toStdString();
    }
}

// Stored values of the wrong kind or out of range leave the defaults.
TEST(CuttingSettings, RefuseStoredValuesThatCannotBeUsed)
{
    QTemporaryDir dir;
    const struct {
        const char* key;
        QVariant value;
    } cases[] = {
        {"cuttingFolds", 3},         {"cuttingFolds", -1},        {"cuttingFolds", QString("1")},
        {"perforationCut", 0.0},     {"perforationCut", -2.0},    {"perforationGap", 1000},
        {"perforationGap", QString("0.5")}, {"cuttingFoldsFirst", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        QSettings store(dir.filePath("s.ini"), QSettings::IniFormat);
        store.clear();
        store.setValue(c.key, c.value);
        CuttingOptions options;
        loadCuttingOptions(store, options);
        EXPECT_EQ(options, CuttingOptions{});
    }
    QSettings store(dir.filePath("s.ini"), QSettings::IniFormat);
    store.clear();
    saveCuttingOptions(store, {FoldTreatment::None, 0.25, 3, true});
    CuttingOptions read;
    loadCuttingOptions(store, read);
    EXPECT_EQ(read, (CuttingOptions{FoldTreatment::None, 0.25, 3, true}));
}
