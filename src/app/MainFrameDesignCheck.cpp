// The design check in the window: its result in the status bar at all times,
// the panel that lists the findings, and the marks the picked one puts in
// the 3-D view. The check runs after every derivation of the pieces, found
// by their generation number wherever the derivation came from: a command,
// an edit in the view, undo, a file opened, a new card or a card size.

#include "app/CMainFrame.h"

#include "app/CommandRouter.h"
#include "app/DesignCheckPanel.h"
#include "app/DesignCheckTexts.h"
#include "app/FindingMends.h"
#include "app/UserGuide.h"
#include "view/render/CVornelView.h"
#include "view/render/SheetView.h"

#include <QStatusBar>
#include <QToolButton>

void CMainFrame::createDesignCheck()
{
    checkPanel_ = new DesignCheckPanel(workspace_.designCheck, this);
    addDockWidget(Qt::RightDockWidgetArea, checkPanel_);
    checkPanel_->hide();

    checkStatus_ = new QToolButton(this);
    checkStatus_->setObjectName(QStringLiteral("designCheckStatus"));
    checkStatus_->setAutoRaise(true);
    checkStatus_->setToolTip(tr("Whether the card will stand: click to see the design check"));
    statusBar()->addPermanentWidget(checkStatus_);

    connect(checkStatus_, &QToolButton::clicked, this, [this] { openDesignCheckPanel(); });
    connect(checkPanel_, &DesignCheckPanel::pickChanged, this, [this] { showPickedFinding(); });
    // Looking at a picked finding goes on in the view: turning it, switching
    // the plane with Space.
    connect(checkPanel_, &DesignCheckPanel::findingChosen, this, [this] { view_->setFocus(); });
    connect(checkPanel_, &DesignCheckPanel::guideRequested, this, [this](const QString& anchor) {
        showUserGuide(userGuidePage(checktexts::kDesignCheckGuidePage), urlOpener_, ui_, anchor);
    });
    connect(checkPanel_, &DesignCheckPanel::minimumWidthChanged, this,
            [this](double mm) { minimumWidthChanged(mm); });
    // A frame that derived the pieces anew ran the check itself; the sheet
    // shows the pattern that check made.
    connect(view_, &CVornelView::designChecked, this, [this] {
        showDesignCheck();
        if (sheetView_)
            sheetView_->refresh();
    });
    showDesignCheck();
}

void CMainFrame::refreshDesignCheck()
{
    if (workspace_.designCheck.refresh(model()))
        showDesignCheck();
}

void CMainFrame::showDesignCheck()
{
    const LiveDesignCheck& check = workspace_.designCheck;
    checkStatus_->setText(checktexts::statusText(check.errorCount(), check.warningCount(), check.flapCount()));
    // Errors ruin the card once it is cut; they stand out from the rest of
    // the status bar.
    checkStatus_->setStyleSheet(check.errorCount() > 0 ? QStringLiteral("QToolButton { color: #c00000; }")
                                                       : QString());
    checkPanel_->showFindings();
}

void CMainFrame::openDesignCheckPanel()
{
    checkPanel_->show();
    checkPanel_->raise();
}

void CMainFrame::showPickedFinding()
{
    sheetView_->refresh();
    // A face hidden by later faces has no piece to mark: it is selected, in
    // Select Faces, where the order it needs is changed.
    const check::Finding* picked = workspace_.designCheck.selectedFinding();
    if (picked && picked->face && *picked->face < model().designFaces.size()) {
        if (workspace_.state.editMode != EditMode::SelectFaces)
            setEditMode(EditMode::SelectFaces);
        editorState().selectPositions({*picked->face});
        commands_->updateStates();
    }
    view_->redraw();
    view_->turnToMarkedPieces();
}

void CMainFrame::minimumWidthChanged(double mm)
{
    settings_.checkMinimumWidth = mm;
    refreshDesignCheck();
    view_->redraw();
}
