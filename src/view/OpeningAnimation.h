#pragma once

#include "model/AppState.h"

// The state behind the Animation dialog: the slider, the degrees shown beside
// it and the sweep that swings the card between closed and flat. The dialog
// forwards its buttons here and its 50 ms timer calls `tick` while
// `isSweeping` holds; every call that changes `openingAngle` needs a redraw.
// One instance lives as long as the main window, so the slider position and
// the sweep direction survive closing and reopening the dialog.
class OpeningAnimation {
public:
    static constexpr int kMinimumAngle = 1;
    static constexpr int kMaximumAngle = 180;
    static constexpr int kDesignAngle = 90;

    // View > Open/Close Animation: hides the edit plane (remembering it) and
    // the internal structure, leaves Select Faces, and shows the card at the
    // slider's angle.
    void open(AppState& app);
    // The slider dragged or released at `position` (1..180).
    void sliderMoved(int position, AppState& app);
    void start(AppState& app);
    void stop();
    // One step of the sweep; the end angles show for two ticks.
    void tick(AppState& app);
    // "90deg.": back to the design position; a running sweep goes on from
    // there.
    void returnTo90(AppState& app);
    // Close, or the title bar's close button: stops the sweep, stands the card
    // at 90 degrees and gives back the edit plane.
    void close(AppState& app);
    // The commands that edit at the design position hide the dialog. They
    // leave the edit plane hidden, but stop the sweep: a tick behind a hidden
    // dialog would swing the card while faces are being edited.
    void leaveForDesignPosition(AppState& app);

    int sliderPosition() const { return position_; }
    int shownDegrees() const { return shownDegrees_; }
    int step() const { return step_; }
    bool isSweeping() const { return sweeping_; }

private:
    void showAngle(int position, AppState& app);

    int position_ = kDesignAngle;
    int shownDegrees_ = kDesignAngle;
    int step_ = 1;
    bool sweeping_ = false;
    bool savedShowEditPlane_ = true;
};
