/*
 * Keeps the Animation dialog's slider, the degrees shown beside it and the card's opening angle in
 * step, with every angle change going through showAngle. open saves the edit plane's visibility
 * and hides it, and close gives it back. tick sweeps back and forth between the two end angles.
 */
#include "view/OpeningAnimation.h"

void OpeningAnimation::showAngle(int position, AppState& app)
{
    position_ = position;
    shownDegrees_ = position;
    app.openingAngle = position;
}

void OpeningAnimation::open(AppState& app)
{
    savedShowEditPlane_ = app.showEditPlane;
    app.showEditPlane = false;
    app.showInternalStructure = false;
    if (app.editMode == EditMode::SelectFaces)
        app.editMode = EditMode::Polygon;
    // Showing the dialog puts the card where the slider stands.
    showAngle(position_, app);
}

void OpeningAnimation::sliderMoved(int position, AppState& app)
{
    showAngle(position, app);
}

void OpeningAnimation::start(AppState& app)
{
    app.showEditPlane = false;
    sweeping_ = true;
}

void OpeningAnimation::stop()
{
    sweeping_ = false;
}

void OpeningAnimation::tick(AppState& app)
{
    int position = position_ + step_;
    // Worked case: at 180 with step 1, the sum 181 is held to 180 and the step turns to -1, so the
    // next tick shows 179.
    if (position > kMaximumAngle) {
        step_ = -1;
        position = kMaximumAngle;
    } else if (position < kMinimumAngle) {
        step_ = 1;
        position = kMinimumAngle;
    }
    showAngle(position, app);
}

void OpeningAnimation::returnTo90(AppState& app)
{
    showAngle(kDesignAngle, app);
}

void OpeningAnimation::close(AppState& app)
{
    // position_ is left alone, so reopening the dialog shows the card at the slider's last angle
    // again while the card stands at 90 meanwhile.
    sweeping_ = false;
    app.openingAngle = kDesignAngle;
    app.showEditPlane = savedShowEditPlane_;
}

void OpeningAnimation::leaveForDesignPosition(AppState& app)
{
    sweeping_ = false;
    app.openingAngle = kDesignAngle;
}
