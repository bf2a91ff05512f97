/*
 * Builds the animation window's slider, degrees box and buttons, and routes them to the
 * OpeningAnimation it owns, passing it the workspace's state. Each action that moves the card
 * follows the same order: tell the animation, show its position with showPosition, then call the
 * redraw callback. A QTimer repeats sweepTick while a sweep runs. Both paths that hide the window
 * stop that timer first.
 */
#include "app/dialogs/AngleDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace {

QPushButton* addButton(QWidget* owner, const QString& text, const char* name)
{
    auto* button = new QPushButton(text, owner);
    button->setObjectName(QString::fromLatin1(name));
    // With auto-default off, Enter presses the Close button, which is the default, rather than
    // whichever button has the focus.
    button->setAutoDefault(false);
    return button;
}

} // namespace

CAngleDialog::CAngleDialog(Workspace& workspace, std::function<void()> redraw, QWidget* parent)
    : QDialog(parent), workspace_(workspace), redraw_(std::move(redraw))
{
    setWindowTitle(tr("Animation"));
    setModal(false);

    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("angleSlider"));
    // The range comes from the animation, and every step and tick is 10 degrees.
    slider_->setRange(OpeningAnimation::kMinimumAngle, OpeningAnimation::kMaximumAngle);
    slider_->setSingleStep(10);
    slider_->setPageStep(10);
    slider_->setTickInterval(10);
    slider_->setTickPosition(QSlider::TicksBelow);
    slider_->setMinimumWidth(240);

    degrees_ = new QLineEdit(this);
    degrees_->setObjectName(QStringLiteral("degreesBox"));
    degrees_->setReadOnly(true);
    degrees_->setAlignment(Qt::AlignRight);
    // The box is wide enough for four digits plus a margin.
    degrees_->setFixedWidth(degrees_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);

    auto* startButton = addButton(this, tr("Start"), "startButton");
    auto* stopButton = addButton(this, tr("Stop"), "stopButton");
    auto* to90Button = addButton(this, tr("90deg."), "to90Button");
    auto* closeButton = addButton(this, tr("Close"), "closeButton");
    closeButton->setDefault(true);

    auto* angleRow = new QHBoxLayout;
    angleRow->addWidget(slider_, 1);
    angleRow->addWidget(degrees_);
    angleRow->addWidget(new QLabel(tr("deg."), this));
    angleRow->addWidget(to90Button);

    auto* sweepRow = new QHBoxLayout;
    sweepRow->addWidget(new QLabel(tr("Animation"), this));
    sweepRow->addWidget(startButton);
    sweepRow->addWidget(stopButton);
    sweepRow->addStretch();
    sweepRow->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(angleRow);
    layout->addLayout(sweepRow);

    // valueChanged follows a drag live as well as keyboard and page steps;
    // the release is taken once more, as the slider stands at its end.
    connect(slider_, &QSlider::valueChanged, this, &CAngleDialog::sliderMoved);
    connect(slider_, &QSlider::sliderReleased, this, [this] { sliderMoved(slider_->value()); });
    connect(startButton, &QPushButton::clicked, this, &CAngleDialog::startSweep);
    connect(stopButton, &QPushButton::clicked, this, &CAngleDialog::stopSweep);
    connect(to90Button, &QPushButton::clicked, this, &CAngleDialog::returnTo90);
    connect(closeButton, &QPushButton::clicked, this, &CAngleDialog::accept);

    // The timer repeats every 50 ms until it is stopped, and only startSweep starts it.
    sweepTimer_.setInterval(kSweepPeriodMs);
    connect(&sweepTimer_, &QTimer::timeout, this, &CAngleDialog::sweepTick);

    // This gives the slider and box the animation's position before the window is first shown.
    showPosition();
}

void CAngleDialog::openAnimation()
{
    // The animation is opened before showPosition, which reads its position.
    animation_.open(workspace_.state);
    showPosition();
    show();
    // These bring an already visible window to the front when the command is chosen again.
    raise();
    activateWindow();
    requestRedraw();
}

void CAngleDialog::leaveForDesignPosition()
{
    // A sweep left running behind the hidden window would swing the card
    // while faces are being edited.
    sweepTimer_.stop();
    animation_.leaveForDesignPosition(workspace_.state);
    hide();
    requestRedraw();
}

void CAngleDialog::sweepTick()
{
    animation_.tick(workspace_.state);
    showPosition();
    requestRedraw();
}

void CAngleDialog::accept()
{
    // QDialog::accept is not called: the window is only hidden and stays alive, keeping its slider
    // for the next showing.
    closeAnimation();
}

void CAngleDialog::reject()
{
    closeAnimation();
}

void CAngleDialog::sliderMoved(int position)
{
    animation_.sliderMoved(position, workspace_.state);
    showPosition();
    requestRedraw();
}

void CAngleDialog::startSweep()
{
    animation_.start(workspace_.state);
    // The animation is told first; the first tick follows one period later.
    sweepTimer_.start();
    requestRedraw();
}

void CAngleDialog::stopSweep()
{
    sweepTimer_.stop();
    animation_.stop();
}

void CAngleDialog::returnTo90()
{
    animation_.returnTo90(workspace_.state);
    showPosition();
    requestRedraw();
}

void CAngleDialog::closeAnimation()
{
    // The timer is stopped first, so no later tick swings the card once it is closed.
    sweepTimer_.stop();
    animation_.close(workspace_.state);
    requestRedraw();
    hide();
}

void CAngleDialog::requestRedraw()
{
    // The callback may be empty, and calling an empty std::function throws.
    if (redraw_)
        redraw_();
}

void CAngleDialog::showPosition()
{
    // Moving the slider from here must not count as the user moving it.
    const QSignalBlocker blocker(slider_);
    // Without the blocker, valueChanged would call sliderMoved, feeding the position back into the
    // animation and redrawing twice.
    slider_->setValue(animation_.sliderPosition());
    degrees_->setText(QString::number(animation_.shownDegrees()));
}
