#include "app/WorkProgressDialog.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <algorithm>
#include <limits>

namespace {

QString stageText(WorkStage stage)
{
    switch (stage) {
    case WorkStage::ReadingDesign:
        return QCoreApplication::translate("WorkProgressDialog", "Opening the design...");
    case WorkStage::DerivingPieces:
        return QCoreApplication::translate("WorkProgressDialog", "Working out the paper pieces...");
    case WorkStage::MakingPattern:
        return QCoreApplication::translate("WorkProgressDialog", "Making the cutting pattern...");
    case WorkStage::WritingOutput:
        break;
    case WorkStage::WritingFile:
        return QCoreApplication::translate("WorkProgressDialog", "Writing the file...");
    case WorkStage::ReadingModel:
        return QCoreApplication::translate("WorkProgressDialog", "Reading the 3D model...");
    case WorkStage::MakingDesign:
        return QCoreApplication::translate("WorkProgressDialog", "Making the faces...");
    }
    return QCoreApplication::translate("WorkProgressDialog", "Writing the pattern...");
}

// The waiting events are let through this often at most, so that a work of
// many small steps does not spend its time on the event loop.
constexpr int kEventPauseMs = 30;

// QProgressDialog counts in int.
int asDialogValue(std::size_t n)
{
    return static_cast<int>(std::min<std::size_t>(n, std::numeric_limits<int>::max()));
}

} // namespace

WorkProgressDialog::WorkProgressDialog(QWidget* parent) : parent_(parent) {}

WorkProgressDialog::~WorkProgressDialog()
{
    delete dialog_.data();
}

bool WorkProgressDialog::stepsDone(WorkStage stage, std::size_t done, std::size_t total)
{
    if (cancelled_)
        return false;
    // The clock starts with the work's first step, not with questions the
    // command asked before it.
    if (!started_.isValid()) {
        started_.start();
        lastEvents_.start();
    }
    if (!dialog_ && started_.elapsed() >= kShowAfterMs) {
        dialog_ = new QProgressDialog(parent_);
        // Modal: the design cannot be edited, nor another file opened, while
        // the work changes it.
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->setAutoReset(false);
        dialog_->setAutoClose(false);
        dialog_->setMinimumDuration(0);
        dialog_->setWindowTitle(QCoreApplication::applicationName());
        dialog_->show();
    }
    if (dialog_) {
        dialog_->setLabelText(stageText(stage));
        dialog_->setMaximum(asDialogValue(total));
        dialog_->setValue(asDialogValue(std::min(done, total)));
    }
    if (lastEvents_.elapsed() >= kEventPauseMs || (dialog_ && done == total)) {
        lastEvents_.restart();
        // Before the dialog shows, a click or key would reach the window and
        // change the design under the work: only painting and timers pass.
        QCoreApplication::processEvents(dialog_ ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    }
    cancelled_ = dialog_ && dialog_->wasCanceled();
    return !cancelled_;
}
