/*
 * Implements the render fixture. Each test gets a fresh 160 x 80 card in the workspace and a view
 * of it at the fixed frame size, with a parallel camera tilted 30 degrees. grab() must run before
 * at(), pixel() or anyNear(), because they all read the kept frame. at() and anyNear() map model
 * points through the view's current transform, so changing the camera after grab() makes the
 * probes point at pixels of a different picture. closeColour turns a per-channel comparison into
 * an assertion result with a readable message.
 */
#include "render/RenderFixture.h"

#include <QOpenGLContext>

#include <GL/freeglut.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

void RenderTest::SetUpTestSuite()
{
    // The handles are GLUT solids; GLUT wants its start-up once per process.
    static const bool glutStarted = [] {
        // A nonzero init state means GLUT was already started in this process, so glutInit is
        // skipped rather than run a second time.
        if (glutGet(GLUT_INIT_STATE))
            return true;
        // glutInit takes a writable argc/argv pair like main's, so the name is a static char array
        // and the array ends in a null pointer.
        static char name[] = "render_tests";
        char* argv[] = {name, nullptr};
        int argc = 1;
        glutInit(&argc, argv);
        return true;
    }();
    (void)glutStarted;
}

void RenderTest::SetUp()
{
    ws.startNewCard(std::make_unique<CardModel>(ws.state, 160, 80));
    view = std::make_unique<CVornelView>(ws, ui);
    // The size must equal kWidth x kHeight, because grab() asserts the frame has exactly these
    // dimensions.
    view->resize(kWidth, kHeight);
    view->show();
    setCamera(30.0);
}

void RenderTest::TearDown()
{
    view.reset();
}

void RenderTest::setCamera(double verticalAngle)
{
    Camera& camera = view->camera();
    // resetView runs first so that it cannot overwrite the projection, angle and scale set after
    // it.
    camera.resetView();
    ws.state.orthographicProjection = true;
    camera.verticalAngle = verticalAngle;
    camera.scale = 1.5;
}

void RenderTest::grab()
{
    frame = view->grabFrame();
    // ASSERT in a void helper only returns from grab(), so the calling test carries on unless it
    // checks for a fatal failure.
    ASSERT_FALSE(frame.isNull()) << "no frame: OpenGL is not available on this display";
    ASSERT_NE(view->context(), nullptr);
    ASSERT_TRUE(view->context()->isValid());
    ASSERT_EQ(frame.width(), kWidth);
    ASSERT_EQ(frame.height(), kHeight);
}

Rgb RenderTest::pixel(int x, int y) const
{
    const QRgb c = frame.pixel(x, y);
    return {qRed(c), qGreen(c), qBlue(c)};
}

Rgb RenderTest::at(const Point3d& p) const
{
    const WindowPoint w = view->viewTransform().project(p);
    // floor instead of truncation, so a point at -0.4 gives -1 and is reported off the frame, not
    // taken as column 0.
    const int x = static_cast<int>(std::floor(w.x));
    const int y = static_cast<int>(std::floor(w.y));
    EXPECT_TRUE(x >= 0 && x < kWidth && y >= 0 && y < kHeight) << "probe off the frame: " << x << "," << y;
    // Clamped so that an off-frame probe, already reported as a failure, still reads an edge pixel
    // rather than outside the image.
    return pixel(std::clamp(x, 0, kWidth - 1), std::clamp(y, 0, kHeight - 1));
}

bool RenderTest::anyNear(const Point3d& p, int radius, const std::function<bool(Rgb)>& wanted) const
{
    const WindowPoint w = view->viewTransform().project(p);
    const int cx = static_cast<int>(std::floor(w.x));
    const int cy = static_cast<int>(std::floor(w.y));
    for (int y = cy - radius; y <= cy + radius; ++y) {
        for (int x = cx - radius; x <= cx + radius; ++x) {
            // The search covers a square, not a circle, and skips pixels off the frame; radius 2
            // checks up to 25 pixels.
            if (x >= 0 && x < kWidth && y >= 0 && y < kHeight && wanted(pixel(x, y)))
                return true;
        }
    }
    return false;
}

::testing::AssertionResult closeColour(Rgb actual, Rgb expected, int tolerance)
{
    // Each channel is compared on its own, and the default tolerance of 0 asks for an exact match.
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance
        && std::abs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << actual.r << ", " << actual.g << ", " << actual.b
                                         << ") instead of (" << expected.r << ", " << expected.g << ", "
                                         << expected.b << ")";
}
