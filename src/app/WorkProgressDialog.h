#pragma once

#include "model/WorkProgress.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>

class QWidget;

// Long work of the window watched by the user: once it has run for half a
// second, a modal progress dialog shows how far it has come and offers
// Cancel, which stops the work at its next report. While it runs the window
// keeps painting: every report lets the waiting events through (no input
// before the dialog shows, and then only the dialog's, as it is modal). The
// paint reads nothing the work has half changed: each piece of work makes
// its result aside and puts it in place at once.
class WorkProgressDialog : public ProgressWatcher {
public:
    explicit WorkProgressDialog(QWidget* parent);
    ~WorkProgressDialog() override;
    WorkProgressDialog(const WorkProgressDialog&) = delete;
    WorkProgressDialog& operator=(const WorkProgressDialog&) = delete;

    bool stepsDone(WorkStage stage, std::size_t done, std::size_t total) override;

    // The dialog once it shows, for the tests; none before.
    QProgressDialog* dialog() const { return dialog_; }
    // Quick work shows nothing: the dialog waits this long.
    static constexpr int kShowAfterMs = 500;

private:
    QWidget* parent_;
    QPointer<QProgressDialog> dialog_;
    QElapsedTimer started_;
    QElapsedTimer lastEvents_;
    bool cancelled_ = false;
};
