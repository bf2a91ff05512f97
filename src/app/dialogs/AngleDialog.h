#pragma once

#include "view/OpeningAnimation.h"
#include "editing/Workspace.h"

#include <QDialog>
#include <QTimer>

#include <functional>

class QLineEdit;
class QSlider;

// View > Open/Close Animation: a modeless window that opens and closes the
// card by a slider or sweeps it back and forth. It lives hidden as long as
// the main window does, so the slider and the sweep direction are kept
// between showings. Every change of the opening angle or of the edit plane's
// visibility calls `redraw`.
class CAngleDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSweepPeriodMs = 50;

    CAngleDialog(Workspace& workspace, std::function<void()> redraw, QWidget* parent = nullptr);

    // The Open/Close Animation command: pauses editing (the edit plane is
    // hidden and Select Faces left) and shows the card at the slider's angle.
    void openAnimation();
    // Select Faces, Move Vertex, Subdivide and the Internal Structure display
    // edit at 90 degrees: they stop the sweep, stand the card up and hide the
    // window, but leave the edit plane hidden.
    void leaveForDesignPosition();

    OpeningAnimation& animation() { return animation_; }
    bool isSweepTimerActive() const { return sweepTimer_.isActive(); }

public slots:
    // One step of the sweep; the 50 ms timer calls it.
    void sweepTick();
    // "Close", Enter, Escape and the title bar's close button all close the
    // window the same way: the sweep stops, the card stands at 90 degrees and
    // the edit plane comes back as it was before opening.
    void accept() override;
    void reject() override;

private:
    void sliderMoved(int position);
    void startSweep();
    void stopSweep();
    void returnTo90();
    void closeAnimation();
    void requestRedraw();
    // Shows the animation's position on the slider and in the degrees box.
    void showPosition();

    Workspace& workspace_;
    std::function<void()> redraw_;
    OpeningAnimation animation_;
    QTimer sweepTimer_;
    QSlider* slider_ = nullptr;
    QLineEdit* degrees_ = nullptr;
};
