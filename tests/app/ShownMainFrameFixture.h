#pragma once

// A main window shown on the display at a fixed size, its view taking the
// keys, for tests that click and type on the view as the user does.

#include "MainFrameFixture.h"

#include "view/render/CVornelView.h"

#include <QTest>

#include <cmath>

class ShownMainFrameTest : public MainFrameTest {
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        frame->resize(1000, 800);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        frame->view().setFocus();
    }

    // Where a model point shows in the frame the view draws now.
    QPoint onScreen(const Point3d& p)
    {
        frame->view().grabFrame();
        const WindowPoint w = frame->view().viewTransform().project(p);
        return {static_cast<int>(std::lround(w.x)), static_cast<int>(std::lround(w.y))};
    }
    void clickAt(const Point3d& p) { QTest::mouseClick(&frame->view(), Qt::LeftButton, Qt::NoModifier, onScreen(p)); }
    void press(Qt::Key key) { QTest::keyClick(&frame->view(), key); }
};
