// What the program remembers between runs: settings, placement, recent
// files and the toolbar.

#include "MainFrameFixture.h"

#include "app/ProgramPaths.h"
#include "app/WindowPlacement.h"
#include "view/ColorHolder.h"

#include <QToolBar>

// Each kind of remembered value is changed through the running frame before restart(), and each
// expectation after it checks that one value came back, so the frame's close must write them all
// and the next start must read them all.
TEST_F(MainFrameTest, ClosingWritesWhatTheNextStartReads)
{
    // A fresh profile starts as a first launch, with the sample_data folder as the file folder;
    // both must read differently after the restart.
    EXPECT_TRUE(settings->firstLaunch);
    EXPECT_EQ(settings->defaultFileDir, paths::dataFolder("sample_data"));
    // The frame is shown before its geometry is set, so the placement written on close is that of
    // a visible window at 40, 50 with size 700 x 500.
    frame->show();
    frame->setGeometry(40, 50, 700, 500);
    settings->defaultFileDir = "/designs/cards/";
    settings->defaultImageDir = "/pictures/";
    settings->tenkaizuSizeRatio = 70;
    workspace->colors.set(colors::BackgroundTop, makeColor(10, 20, 30));
    frame->recentFiles().add("/designs/cards/house.vnl");
    // The toolbar is hidden rather than left at its default, so isVisibleTo(frame) after the
    // restart shows that the hidden state itself was restored.
    frame->toolBar().hide();

    restart();

    EXPECT_FALSE(settings->firstLaunch);
    EXPECT_EQ(settings->defaultFileDir, "/designs/cards/");
    EXPECT_EQ(settings->defaultImageDir, "/pictures/");
    EXPECT_EQ(settings->tenkaizuSizeRatio, 70);
    EXPECT_EQ(workspace->colors.get(colors::BackgroundTop), makeColor(10, 20, 30));
    EXPECT_EQ(frame->recentFiles().files(), QStringList{"/designs/cards/house.vnl"});
    EXPECT_EQ(frame->geometry(), QRect(40, 50, 700, 500));
    EXPECT_FALSE(frame->toolBar().isVisibleTo(frame.get()));
    // The card is never part of the settings.
    EXPECT_EQ(model().cardWidth, 160);
}

// Values of the wrong type or out of range are written straight into the store and then loaded
// into fresh objects; each one must fall back to its default instead of being converted.
TEST_F(MainFrameTest, StoredValuesOfTheWrongKindKeepTheirDefaults)
{
    {
        // The store lives in its own block, so it is destroyed, and QSettings writes its values
        // back, before loadSettings opens the store again.
        const std::unique_ptr<QSettings> store = settingsstore::openSettings();
        store->setValue("tenkaizuSizeRatio", QString("70"));
        store->setValue("bFirstLaunch", 0);
        store->setValue("isReverseTenkaizu", QString("true"));
        store->setValue("defaultFileDir", 12);
        // This string has the right type but 260 characters, and defaultImageDir must still keep
        // its default.
        store->setValue("defaultImageDir", QString(260, 'x'));
        store->setValue("color12", QString("255"));
        // This is an int, like the accepted color0, yet color13 must keep its default, so a
        // negative colour is refused as well.
        store->setValue("color13", -1);
        store->setValue("color0", static_cast<int>(makeColor(1, 2, 3)));
    }
    AppSettings loaded;
    CColorHolder colors;
    // loadSettings fills the objects it is given, so fresh AppSettings and CColorHolder start at
    // their defaults and any refused value stays there.
    loadSettings(settingsstore::openSettings().get(), loaded, colors);

    const AppSettings defaults;
    EXPECT_EQ(loaded.tenkaizuSizeRatio, defaults.tenkaizuSizeRatio);
    EXPECT_EQ(loaded.firstLaunch, defaults.firstLaunch);
    EXPECT_EQ(loaded.isReverseTenkaizu, defaults.isReverseTenkaizu);
    EXPECT_EQ(loaded.defaultFileDir, paths::dataFolder("sample_data"));
    EXPECT_EQ(loaded.defaultImageDir, defaults.defaultImageDir);
    EXPECT_EQ(colors.get(12), CColorHolder::getDefault(12));
    EXPECT_EQ(colors.get(13), CColorHolder::getDefault(13));
    // The one value of the right kind is taken.
    EXPECT_EQ(colors.get(0), makeColor(1, 2, 3));
}

// The ninth field of the stored placement is "x", so the new frame must come up exactly where the
// one before it was.
TEST_F(MainFrameTest, ACorruptPlacementIsIgnored)
{
    const QRect before = frame->geometry();
    settingsstore::openProfile()->setValue("Settings/WindowPos", "2:1:-1:-1:-1:-1:40:50:x:550");
    createFrame();
    EXPECT_EQ(frame->geometry(), before);
}

// The last four integers are the left, top, right and bottom of the normal rectangle, so
// "10:20:410:320" gives 400 x 300 at (10, 20); a hexadecimal field is taken too, so "-5:0:95:0x40"
// gives 100 x 64.
TEST(WindowPlacement, TakesExactlyTenIntegersOfAWindowWithSize)
{
    // Refused cases: nine or eleven fields, a non-integer, a right edge equal to the left (width
    // 0), and empty text.
    const struct {
        const char* text;
        std::optional<QRect> normal;
    } cases[] = {
        {"2:1:-1:-1:-1:-1:10:20:410:320", QRect(10, 20, 400, 300)},
        {"0:3:0:0:0:0:-5:0:95:0x40", QRect(-5, 0, 100, 64)},
        {"2:1:-1:-1:-1:-1:10:20:410", std::nullopt},
        {"2:1:-1:-1:-1:-1:10:20:410:320:7", std::nullopt},
        {"2:1:-1:-1:-1:-1:10:20:410:3.5", std::nullopt},
        {"2:1:-1:-1:-1:-1:10:20:10:320", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<WindowPlacement> p = WindowPlacement::fromText(c.text);
        ASSERT_EQ(p.has_value(), c.normal.has_value());
        if (p) {
            EXPECT_EQ(p->normal, *c.normal);
            // Writing the placement back with toText and reading it again must give the same
            // rectangle, so the two directions agree.
            EXPECT_EQ(WindowPlacement::fromText(p->toText())->normal, *c.normal);
        }
    }
}
