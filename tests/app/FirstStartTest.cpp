// Where the windows open: the main window on a first start or after a
// placement no screen can show, and the animation panel beside the card.

#include "MainFrameFixture.h"

#include "app/CommandIds.h"
#include "app/WindowPlacement.h"
#include "app/dialogs/AngleDialog.h"
#include "view/render/CVornelView.h"

#include <QScreen>
#include <QTest>

TEST(WindowPlacement, AStoredPlaceIsUsedOnlyWhereItCanBeSeenAtAUsableSize)
{
    // The second screen starts at x 1280, so a window at x 1500 lies on it; at x -600 a strip 300
    // wide still shows, at x -880 only 20.
    const QList<QRect> screens{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)};
    const struct {
        const char* name;
        QRect normal;
        bool usable;
    } cases[] = {
        {"on the first screen", QRect(100, 100, 900, 700), true},
        {"on the second screen", QRect(1500, 100, 900, 700), true},
        {"mostly off the edge but grabbable", QRect(-600, -50, 900, 700), true},
        {"too small", QRect(100, 100, 633, 100), false},
        {"off every screen", QRect(5000, 3000, 900, 700), false},
        {"only a sliver showing", QRect(-880, 100, 900, 700), false},
    };
    // Each case puts its name in the failure message.
    for (const auto& c : cases)
        EXPECT_EQ(isUsablePlacement(c.normal, screens), c.usable) << c.name;
}

TEST(WindowPlacement, AFirstStartTakesThreeQuartersOfTheScreenCentredAndAtLeast800By600)
{
    // Three quarters of 1280 by 1024 is 960 by 768, and centring leaves (1280 - 960) / 2 = 160 and
    // (1024 - 768) / 2 = 128 on each side.
    EXPECT_EQ(firstStartGeometry(QRect(0, 0, 1280, 1024)), QRect(160, 128, 960, 768));
    // Three quarters of 1000 by 700 is 750 by 525, which is raised to the 800 by 600 floor.
    EXPECT_EQ(firstStartGeometry(QRect(0, 0, 1000, 700)).size(), QSize(800, 600));
    // A screen smaller than that still holds the whole window.
    EXPECT_EQ(firstStartGeometry(QRect(0, 0, 700, 500)), QRect(0, 0, 700, 500));
}

TEST(WindowPlacement, APanelGoesBesideWhatItMustNotCoverWhereTheScreenHasRoom)
{
    // The panel keeps 15 px from what it avoids and is centred on its other axis: to the right of
    // x 100..600 it starts at 615, with y 450 - 40 = 410.
    const QRect screen(0, 0, 1280, 1024);
    const QSize panel(400, 80);
    const struct {
        const char* name;
        QRect avoid;
        QPoint expected;
    } cases[] = {
        {"right", QRect(100, 300, 500, 300), QPoint(615, 410)},
        {"left", QRect(700, 300, 500, 300), QPoint(285, 410)},
        {"below", QRect(200, 300, 900, 300), QPoint(450, 615)},
        {"above", QRect(200, 300, 900, 680), QPoint(450, 205)},
        {"nowhere: the corner", QRect(0, 0, 1280, 1024), QPoint(880, 944)},
    };
    // For "below" neither side of x 200..1100 has room for 415 px, so it goes under y 600; for
    // "above" nothing fits below 980, so it sits at 300 - 15 - 80 = 205.
    for (const auto& c : cases)
        EXPECT_EQ(placeBeside(c.avoid, panel, screen), c.expected) << c.name;
}

TEST_F(MainFrameTest, AFirstStartMapsAWindowOfAtLeast800By600OnTheScreen)
{
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    EXPECT_GE(frame->width(), 800);
    EXPECT_GE(frame->height(), 600);
    // The whole window, not just part of it, lies in the screen's available area.
    EXPECT_TRUE(frame->screen()->availableGeometry().contains(frame->geometry()));
}

TEST_F(MainFrameTest, AStoredPlacementOffEveryScreenIsIgnored)
{
    {
        const auto profile = settingsstore::openProfile();
        // The last four numbers put the stored window near 9000, 9000, beyond both screens; the
        // braces end the profile's scope before createFrame reads it.
        profile->setValue("Settings/WindowPos", "2:1:-1:-1:-1:-1:9000:9000:9900:9700");
    }
    createFrame();
    EXPECT_TRUE(frame->screen()->availableGeometry().intersects(frame->geometry()));
    EXPECT_GE(frame->width(), 800);
}

TEST_F(MainFrameTest, TheAnimationPanelOpensBesideTheCardNotOverIt)
{
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    CVornelView& view = frame->view();
    view.grabFrame();
    trigger(cmd::OpenCloseAnimation);
    ASSERT_TRUE(frame->angleDialog().isVisible());

    // The card as the view shows it: the base's and the back's corners.
    QRect card;
    // The card's outline on screen is taken as the bounding box of these four projected corners.
    for (const Point3d& corner : {Point3d{-80, 0, 0}, Point3d{80, 80, 0}, Point3d{-80, 0, 80}, Point3d{80, 0, 80}}) {
        view.grabFrame();
        const WindowPoint w = view.viewTransform().project(corner);
        const QPoint global = view.mapToGlobal(QPoint(int(w.x), int(w.y)));
        // The first corner starts the box and each later one widens it.
        card = card.isNull() ? QRect(global, QSize(1, 1)) : card.united(QRect(global, QSize(1, 1)));
    }
    // frameSize includes the window frame, so the panel's outer rectangle is what must miss the
    // card.
    const QRect panel(frame->angleDialog().pos(), frame->angleDialog().frameSize());
    EXPECT_FALSE(panel.intersects(card)) << "panel " << panel.x() << "," << panel.y() << " " << panel.width()
                                         << "x" << panel.height() << ", card " << card.x() << "," << card.y()
                                         << " " << card.width() << "x" << card.height();
    EXPECT_TRUE(frame->screen()->availableGeometry().contains(panel)) << panel.x() << "," << panel.y() << " " << panel.width() << "x" << panel.height();
}
