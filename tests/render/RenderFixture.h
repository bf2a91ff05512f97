#pragma once

#include "support/RecordingUserInterface.h"
#include "editing/Workspace.h"
#include "view/render/CVornelView.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Red, green, blue bytes of one pixel.
struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

inline Rgb rgbOf(ColorValue c)
{
    return {redOf(c), greenOf(c), blueOf(c)};
}

// A view of a fresh 160 x 80 card at a fixed size, seen through a parallel
// camera, whose frames the tests grab and probe. Frames come from the real
// GL stack of the virtual display; without it the tests fail.
class RenderTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 300;

    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Looks at the card from the front, tilted down by `verticalAngle`.
    void setCamera(double verticalAngle);
    // Draws a frame and keeps it; fails the test when GL did not draw.
    void grab();
    // The pixel where a model-space point of the frame just grabbed appears.
    Rgb at(const Point3d& p) const;
    // Whether a pixel within `radius` of the point satisfies `wanted`.
    bool anyNear(const Point3d& p, int radius, const std::function<bool(Rgb)>& wanted) const;
    Rgb pixel(int x, int y) const;

    Workspace ws;
    RecordingUserInterface ui;
    std::unique_ptr<CVornelView> view;
    QImage frame;
};

// Colour channels within `tolerance` of each other.
::testing::AssertionResult closeColour(Rgb actual, Rgb expected, int tolerance = 0);
