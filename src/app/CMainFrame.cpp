#include "app/CMainFrame.h"

#include "app/CardSizeEditDialog.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "app/EditPlaneField.h"
#include "app/FileChooser.h"
#include "app/GlutStartup.h"
#include "app/InterfaceLanguage.h"
#include "app/SettingsStore.h"
#include "app/ToolbarIcons.h"
#include "app/WatchedEditingInput.h"
#include "app/WindowPlacement.h"
#include "app/dialogs/AngleDialog.h"
#include "app/dialogs/ImageEditDialog.h"
#include "editing/EditController.h"
#include "editing/FreeTypeGlyphSource.h"
#include "resources/StringTable.h"
#include "view/render/CVornelView.h"
#include "view/render/SheetView.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <algorithm>

namespace {

constexpr int kCardPaneWidth = 150;
const char* const kPlacementKey = "Settings/WindowPos";
const char* const kToolBarStateKey = "ControlBars/State";

// The toolbar from left to right; 0 stands for a separator.
constexpr int kToolBarLayout[] = {
    cmd::NewFile,          cmd::Open,           cmd::Save,          cmd::Print,         0,
    cmd::ResetView,        cmd::OpenCloseAnimation, cmd::Undo,      0,
    cmd::MakeGridSmaller,  cmd::MakeGridLarger, 0,
    cmd::EditPlaneVertical, cmd::EditPlaneHorizontal, 0,
    cmd::ModePolygon,      cmd::ModeRectangle,  cmd::ModeOpening,   cmd::ModeMoveVertex, cmd::ModeSubdivide,
    cmd::ModeTrim,         cmd::ModeSelectFaces, cmd::InputTextShape, 0,
    cmd::MirrorEdit,       cmd::ShowReferenceImage, 0,
    cmd::FinishedDesignPreview, cmd::InternalStructure,
};

} // namespace

CMainFrame::CMainFrame(Workspace& workspace, AppSettings& settings, UserInterface& ui, QWidget* parent)
    : QMainWindow(parent),
      workspace_(workspace),
      settings_(settings),
      ui_(ui),
      fileChooser_(std::make_unique<QtFileChooser>()),
      urlOpener_([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      restarter_(startNewInstance)
{
    initGlutOnce();
    setWindowIcon(toolbaricons::programIcon());
    // The start-up card is in place before anything looks at it.
    workspace_.startNewCard(std::make_unique<CardModel>(workspace_.state, 160, 80));
    document_.markSaved(model());

    view_ = new CVornelView(workspace_, ui_, this);
    setCentralWidget(view_);
    editor_ = std::make_unique<EditController>(
        workspace_.state, [this] { return workspace_.editor.get(); }, view_->viewTransform(), view_->camera(), ui_);
    watchedEditing_ = watchedEditing();
    view_->setEditingInput(watchedEditing_.get());
    view_->installEventFilter(this);
    // A zoom or turn moves the plane under a mouse that stands still.
    // A handle drag moves the plane in the middle of a drag; the field shows
    // it frame by frame.
    connect(view_, &CVornelView::frameSwapped, this, [this] {
        showPointUnderMouse();
        showEditPlanePosition();
    });
    commands_ = new CommandRouter(watchedCommands(commandTable()), *this, *menuBar());
    connect(commands_, &CommandRouter::commandDone, this, [this] { afterChange(); });
    createToolBar();
    createStatusBar();
    createDesignCheck();
    createSheetView();

    // A file set aside leaves the defaults; start-up tells of it (see
    // CVornelApp::start).
    const std::unique_ptr<QSettings> profile = settingsstore::openProfile();
    if (profile)
        recentFiles_.load(*profile);
    restorePlacement();
    if (profile)
        restoreState(profile->value(kToolBarStateKey).toByteArray());
    setAcceptDrops(true);

    loadSettings(settingsstore::openSettings().get(), settings_, workspace_.colors);
    workspace_.designCheck.setMinimumWidth(settings_.checkMinimumWidth);
    // The first text starts in a font that has the letters of the
    // interface's language; English keeps the usual default.
    if (settings_.uiLanguage == language::kJapanese)
        textShape_.lastTextFont = familyForLanguage(textShape_.lastTextFont, QStringLiteral("ja"));

    angleDialog_ = new CAngleDialog(workspace_, [this] { view_->redraw(); }, this);
    cardSizeEditDialog_ = new CCardSizeEditDialog(workspace_, ui_, [this] { afterChange(); }, this);
    createImageEditDialog();

    updateCaption();
    afterChange();
    // The keys of the drawing tools go to the view from the start.
    view_->setFocus();
}

CMainFrame::~CMainFrame()
{
    // The view outlives this object's members by a moment.
    view_->setEditingInput(nullptr);
}

void CMainFrame::setFileChooser(std::unique_ptr<FileChooser> chooser)
{
    fileChooser_ = std::move(chooser);
}

void CMainFrame::createToolBar()
{
    toolBar_ = addToolBar(tr("Toolbar"));
    toolBar_->setObjectName("MainToolBar");
    toolBar_->setIconSize(QSize(toolbaricons::kWidth, toolbaricons::kHeight));
    toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
    planeField_ = new EditPlaneField(toolBar_);
    connect(planeField_, &EditPlaneField::offsetEntered, this, &CMainFrame::moveEditPlaneTo);
    connect(planeField_, &EditPlaneField::entryDone, this, [this] { view_->setFocus(); });
    for (const int id : kToolBarLayout) {
        if (id == 0) {
            toolBar_->addSeparator();
            continue;
        }
        QAction* action = commands_->action(id);
        action->setIcon(toolbaricons::iconFor(id));
        toolBar_->addAction(action);
        // The plane's depth or height beside the buttons that turn it.
        if (id == cmd::EditPlaneHorizontal)
            toolBar_->addWidget(planeField_);
    }
    // The field keeps the toolbar as high as its buttons, so the views below
    // keep their size.
    if (const QWidget* button = toolBar_->widgetForAction(commands_->action(cmd::NewFile)))
        planeField_->setMaximumHeight(button->sizeHint().height());
}

void CMainFrame::createStatusBar()
{
    promptPane_ = new QLabel(strings::text(strings::StatusPrompt), this);
    cardPane_ = new QLabel(this);
    // A language whose text runs longer than the English one gets the
    // difference on top, so its text is not cut short either.
    const auto widest = [this](const QString& format) {
        return cardPane_->fontMetrics().horizontalAdvance(
            QString::asprintf(format.toUtf8().constData(), 200, 200, 20.0));
    };
    const int longer = widest(strings::text(strings::StatusCardAndGrid)) -
                       widest(strings::englishText(strings::StatusCardAndGrid));
    cardPane_->setFixedWidth(kCardPaneWidth + std::max(0, longer));
    statusBar()->addWidget(promptPane_, 1);
    statusBar()->addPermanentWidget(cardPane_);
}

QLabel& CMainFrame::statusPane(int index)
{
    return index == 0 ? *promptPane_ : *cardPane_;
}

QString CMainFrame::cardStatusText() const
{
    const CardModel& m = *workspace_.model;
    // Formatted the way the string table has it; Qt's own formatting uses
    // the decimal point whatever the user's locale.
    return QString::asprintf(strings::text(strings::StatusCardAndGrid).toUtf8().constData(), m.cardWidth,
                             m.cardHeight, m.gridSize);
}

void CMainFrame::showPointUnderMouse()
{
    const std::optional<PointUnderMouse> under = editor_->pointUnderMouse();
    promptPane_->setText(under ? pointUnderMouseText(*under) : strings::text(strings::StatusPrompt));
}

void CMainFrame::schedulePointUnderMouse()
{
    // The view hands the event to the tools after this filter has seen it.
    if (pointUpdatePending_)
        return;
    pointUpdatePending_ = true;
    QTimer::singleShot(0, this, [this] {
        pointUpdatePending_ = false;
        showPointUnderMouse();
    });
}

void CMainFrame::showEditPlanePosition()
{
    planeField_->showPlane(editorState());
}

void CMainFrame::moveEditPlaneTo(double mm)
{
    editorState().moveEditPlaneTo(mm);
    // The field shows the grid step the plane took, also when it stayed.
    afterChange();
}

void CMainFrame::afterChange()
{
    refreshDesignCheck();
    sheetView_->refresh();
    commands_->updateStates();
    cardPane_->setText(cardStatusText());
    showEditPlanePosition();
    showPointUnderMouse();
    updateCaption();
    view_->redraw();
}

void CMainFrame::updateCaption()
{
    setWindowTitle(document_.title() + "[*] - " + strings::text(strings::ApplicationTitle));
    setWindowModified(document_.isModified(model()));
}

void CMainFrame::scheduleStateUpdate()
{
    // The view's own handling of an event may change what the commands can
    // do (a face drawn makes Undo possible); look once it has finished.
    if (stateUpdatePending_)
        return;
    stateUpdatePending_ = true;
    QTimer::singleShot(0, this, [this] {
        stateUpdatePending_ = false;
        refreshDesignCheck();
        sheetView_->refresh();
        commands_->updateStates();
        cardPane_->setText(cardStatusText());
        showEditPlanePosition();
        updateCaption();
    });
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_) {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
        case QEvent::Wheel:
            scheduleStateUpdate();
            schedulePointUnderMouse();
            break;
        case QEvent::MouseMove:
        case QEvent::Leave:
            schedulePointUnderMouse();
            break;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::restorePlacement()
{
    setMinimumSize(kMinimumWindowSize);
    const std::unique_ptr<QSettings> profile = settingsstore::openProfile();
    const std::optional<WindowPlacement> placement =
        profile ? WindowPlacement::fromText(profile->value(kPlacementKey).toString()) : std::nullopt;
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.push_back(screen->availableGeometry());
    // The window comes up normal as the program was started; only the place
    // and size are taken over, and only when the window would show there.
    if (placement && isUsablePlacement(placement->normal, screens)) {
        setGeometry(placement->normal);
        return;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(firstStartGeometry(screen->availableGeometry()));
}

void CMainFrame::openAnimationPanel()
{
    // The first time, beside the card rather than over it, where the screen
    // has room.
    const QScreen* screen = view_->screen();
    if (!animationPanelPlaced_ && screen && view_->viewTransform().frame().viewport.width > 0) {
        const CardModel& card = model();
        const double w = card.cardWidth / 2;
        const double h = card.cardHeight;
        QRect shown;
        for (const Point3d& corner : {Point3d{-w, 0, 0}, Point3d{w, 0, 0}, Point3d{-w, h, 0}, Point3d{w, h, 0},
                                      Point3d{-w, 0, h}, Point3d{w, 0, h}}) {
            const WindowPoint p = view_->viewTransform().project(corner);
            const QRect dot(view_->mapToGlobal(QPoint(int(p.x), int(p.y))), QSize(1, 1));
            shown = shown.isNull() ? dot : shown.united(dot);
        }
        angleDialog_->adjustSize();
        angleDialog_->move(placeBeside(shown, angleDialog_->frameSize(), screen->availableGeometry()));
        animationPanelPlaced_ = true;
    }
    angleDialog_->openAnimation();
}

void CMainFrame::savePlacement()
{
    WindowPlacement placement;
    placement.flags = kRestoreToMaximized;
    placement.showCommand = isMaximized() ? 3 : isMinimized() ? 2 : 1;
    placement.normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    const std::unique_ptr<QSettings> profile = settingsstore::openProfile();
    if (!profile)
        return;
    profile->setValue(kPlacementKey, placement.toText());
    profile->setValue(kToolBarStateKey, saveState());
    recentFiles_.save(*profile);
    profile->sync();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (!restarting_ && !maySaveChanges()) {
        event->ignore();
        return;
    }
    if (const std::unique_ptr<QSettings> store = settingsstore::openSettings())
        saveSettings(*store, settings_, workspace_.colors);
    savePlacement();
    cardSizeEditDialog_->hide();
    angleDialog_->hide();
    imageEditDialog_->hide();
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!maySaveChanges()) {
        event->ignore();
        return;
    }
    for (const QUrl& url : urls)
        if (url.isLocalFile())
            openDesignFile(url.toLocalFile());
    event->acceptProposedAction();
    afterChange();
}
