// The command table of the main window: every menu item, toolbar button and
// key with what it does and when it is enabled and checked. Commands whose
// tools are not part of the program yet have no handler and show disabled.

#include "app/CMainFrame.h"

#include "app/AboutDialog.h"
#include "app/CardSizeEditDialog.h"
#include "app/CommandIds.h"
#include "editing/EditPlaneSwitch.h"
#include "app/dialogs/AngleDialog.h"
#include "app/dialogs/ColorConfigDialog.h"
#include "app/dialogs/ViewInfoDialog.h"
#include "editing/EditController.h"
#include "view/render/CVornelView.h"

#include <QDir>
#include <QToolBar>

namespace {

const QString kFile = "&File";
const QString kEdit = "&Edit";
const QString kEditPlaneSwitch = "&Edit/Switch Edit Plane\tSpace";
const QString kEditMode = "&Edit/Edit Mode\tCtrl+Space";
const QString kChangeOrder = "&Edit/Change &Order of Selected Polygons";
const QString kView = "&View";
const QString kDisplayMode = "&View/Display Mode";
const QString kEditPlane = "Edit &Plane";
const QString kSetting = "&Setting";
const QString kHelp = "&Help";

QList<QKeySequence> keys(std::initializer_list<QKeySequence> list)
{
    return QList<QKeySequence>(list);
}

} // namespace

std::vector<Command> CMainFrame::commandTable()
{
    std::vector<Command> table;
    for (auto part : {fileCommands(), editCommands(), selectionCommands(), historyCommands(), viewCommands(),
                      settingCommands()})
        for (Command& command : part)
            table.push_back(std::move(command));
    return table;
}

std::vector<Command> CMainFrame::fileCommands()
{
    std::vector<Command> table = {
        {.id = cmd::NewFile, .menuPath = kFile, .text = "&New File\tCtrl+N", .keys = keys({QKeySequence("Ctrl+N")}),
         .commandString = "Start a new card of a chosen size\nNew File",
         .handler = [this] { newFile(); }},
        {.id = cmd::Open, .menuPath = kFile, .text = "&Open...\tCtrl+O", .keys = keys({QKeySequence("Ctrl+O")}),
         .commandString = "Open a design file\nOpen", .handler = [this] { open(); }},
        {.id = cmd::Save, .menuPath = kFile, .text = "&Save\tCtrl+S", .keys = keys({QKeySequence("Ctrl+S")}),
         .commandString = "Save the design\nSave", .handler = [this] { save(); }},
        {.id = cmd::SaveAs, .menuPath = kFile, .text = "Save &As...",
         .commandString = "Save the design under a new name\nSave As", .handler = [this] { saveAs(); }},
        {.id = cmd::ExportPattern, .menuPath = kFile, .text = "&Export Pattern...",
         .commandString = "Write the cutting pattern as SVG, DXF, EPS or BMP\nExport Pattern",
         .separatorBefore = true, .handler = [this] { exportPatternFile(); }},
        {.id = cmd::Print, .menuPath = kFile, .text = "&Print...\tCtrl+P", .keys = keys({QKeySequence("Ctrl+P")}),
         .commandString = "Print the cutting pattern\nPrint", .separatorBefore = true},
        {.id = cmd::PrintPreview, .menuPath = kFile, .text = "Print pre&view",
         .commandString = "Show the printed page\nPrint Preview"},
        {.id = cmd::PrinterSetting, .menuPath = kFile, .text = "P&rinter Setting...",
         .commandString = "Choose the printer and its paper\nPrinter Setting"},
    };
    for (int i = 0; i < cmd::kRecentFileCount; ++i) {
        table.push_back(
            {.id = cmd::RecentFile1 + i, .menuPath = kFile, .text = "Resentry Used File",
             .commandString = "Open this design\nOpen Recent File", .separatorBefore = i == 0,
             .handler = [this, i] { openRecentFile(i); },
             .enabled = [this, i] { return i < recentFiles_.files().size(); },
             .dynamicText =
                 [this, i] {
                     const QStringList& files = recentFiles_.files();
                     if (i >= files.size())
                         return QString("Resentry Used File");
                     return QString("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(files[i]));
                 },
             .visible = [this, i] { return i == 0 || i < recentFiles_.files().size(); }});
    }
    table.push_back({.id = cmd::Exit, .menuPath = kFile, .text = "E&xit", .commandString = "Close Vornel\nExit",
                     .separatorBefore = true, .handler = [this] { close(); }});
    return table;
}

std::vector<Command> CMainFrame::editCommands()
{
    const auto modeIs = [this](EditMode mode) { return [this, mode] { return workspace_.state.editMode == mode; }; };
    AppState& state = workspace_.state;
    return {
        {.id = cmd::EditPlaneVertical, .menuPath = kEditPlaneSwitch, .text = "Vertical",
         .commandString = "Switch the edit plane between vertical and horizontal\nVertical Edit Plane",
         .handler = [this] { switchEditPlane(model()); },
         .checked = [this] { return model().editPlaneKind == PlaneKind::Vertical; }},
        {.id = cmd::EditPlaneHorizontal, .menuPath = kEditPlaneSwitch, .text = "Horizontal",
         .commandString = "Switch the edit plane between vertical and horizontal\nHorizontal Edit Plane",
         .handler = [this] { switchEditPlane(model()); },
         .checked = [this] { return model().editPlaneKind == PlaneKind::Horizontal; }},

        {.id = cmd::ModePolygon, .menuPath = kEditMode, .text = "Polygon",
         .commandString = "Draw a face point by point\nPolygon",
         .handler = [this] { setEditMode(EditMode::Polygon); }, .checked = modeIs(EditMode::Polygon)},
        {.id = cmd::ModeRectangle, .menuPath = kEditMode, .text = "Rectangle(click 3 points)",
         .commandString = "Draw a rectangle by three corners\nRectangle",
         .handler = [this] { setEditMode(EditMode::Rectangle); }, .checked = modeIs(EditMode::Rectangle)},
        {.id = cmd::ModeOpening, .menuPath = kEditMode, .text = "Opening",
         .commandString = "Cut an opening that folds out of the plane behind\nOpening",
         .handler = [this] { setEditMode(EditMode::Opening); }, .checked = modeIs(EditMode::Opening)},
        {.id = cmd::ModeTrim, .menuPath = kEditMode, .text = "Trim",
         .commandString = "Cut a rectangle out of the faces on the edit plane\nTrim",
         .handler = [this] { setEditMode(EditMode::Trim); }, .checked = modeIs(EditMode::Trim)},
        {.id = cmd::ModeSelectFaces, .menuPath = kEditMode, .text = "Select Faces",
         .commandString = "Select faces to move, copy or delete them\nSelect Faces", .separatorBefore = true,
         .handler = [this] { setEditMode(EditMode::SelectFaces); },
         .checked = modeIs(EditMode::SelectFaces)},
        {.id = cmd::ModeMoveVertex, .menuPath = kEditMode, .text = "Move Vertex",
         .commandString = "Drag the corners of a face\nMove Vertex",
         .handler = [this] { setEditMode(EditMode::MoveVertex); },
         .checked = modeIs(EditMode::MoveVertex)},
        {.id = cmd::ModeSubdivide, .menuPath = kEditMode, .text = "Subdivide Between 2 Points",
         .commandString = "Split a face between two of its corners\nSubdivide",
         .handler = [this] { setEditMode(EditMode::Subdivide); },
         .checked = modeIs(EditMode::Subdivide)},
        {.id = cmd::ModeEditFrontImage, .menuPath = kEditMode, .text = "Edit Front Reference Image",
         .commandString = "Place the picture on the back\nEdit Front Reference Image", .separatorBefore = true,
         .handler = [this] { setEditMode(EditMode::EditFrontImage); },
         .enabled = [this] { return model().frontImage.hasImage(); },
         .checked = modeIs(EditMode::EditFrontImage)},
        {.id = cmd::ModeEditTopImage, .menuPath = kEditMode, .text = "Edit Top Reference Image",
         .commandString = "Place the picture on the base\nEdit Top Reference Image",
         .handler = [this] { setEditMode(EditMode::EditTopImage); },
         .enabled = [this] { return model().topImage.hasImage(); }, .checked = modeIs(EditMode::EditTopImage)},

        {.id = cmd::MirrorEdit, .menuPath = kEdit, .text = "&Mirror Edit",
         .commandString = "Draw every face together with its mirror image\nMirror Edit",
         .handler = [&state] { state.mirrorEdit = !state.mirrorEdit; },
         .enabled = [&state] { return state.editMode != EditMode::SelectFaces; },
         .checked = [&state] { return state.mirrorEdit; }},
        {.id = cmd::InputTextShape, .menuPath = kEdit, .text = "&Input Text Shape",
         .commandString = "Make faces from the letters of a text\nInput Text Shape", .separatorBefore = true,
         .handler = [this] { inputTextShape(); }},
    };
}

// Undo, Redo and the pattern on the clipboard close the Edit menu.
std::vector<Command> CMainFrame::historyCommands()
{
    return {
        {.id = cmd::Undo, .menuPath = kEdit, .text = "&Undo\tCtrl+Z",
         .keys = keys({QKeySequence("Ctrl+Z"), QKeySequence(Qt::ALT | Qt::Key_Backspace)}),
         .commandString = "Take back the last change\nUndo", .separatorBefore = true,
         .handler =
             [this] {
                 model().undo();
                 editor_->interruptDrags();
             },
         .enabled = [this] { return model().canUndo(); }},
        {.id = cmd::Redo, .menuPath = kEdit, .text = "&Redo\tCtrl+Y", .keys = keys({QKeySequence("Ctrl+Y")}),
         .commandString = "Do the undone change again\nRedo",
         .handler =
             [this] {
                 model().redo();
                 editor_->interruptDrags();
             },
         .enabled = [this] { return model().canRedo(); }},
        {.id = cmd::CopyPatternToClipboard, .menuPath = kEdit, .text = "Copy the Pattern to C&lipboard",
         .commandString = "Put the cutting pattern on the clipboard as a picture\nCopy the Pattern",
         .separatorBefore = true,
         .handler = [this] { copyPatternToClipboard(model(), ui_, outputQuestions()); }},

        // The standard clipboard keys reach the window but do nothing here,
        // so they do not fall through to the view as Delete or Insert.
        {.id = cmd::StandardCopy, .keys = keys({QKeySequence(Qt::CTRL | Qt::Key_Insert)}),
         .commandString = "Copy\nCopy", .handler = [] {}},
        {.id = cmd::StandardCut, .keys = keys({QKeySequence(Qt::SHIFT | Qt::Key_Delete)}),
         .commandString = "Cut\nCut", .handler = [] {}},
        {.id = cmd::StandardPaste, .keys = keys({QKeySequence(Qt::SHIFT | Qt::Key_Insert)}),
         .commandString = "Paste\nPaste", .handler = [] {}},
    };
}

// The commands on selected faces. They sit in the Edit menu between Input
// Text Shape and Undo, and work in every edit mode.
std::vector<Command> CMainFrame::selectionCommands()
{
    const auto hasSelection = [this] { return !model().selectedFaces.empty(); };
    const auto reorder = [this](OrderChange change) { return [this, change] { model().reorderSelection(change); }; };
    return {
        {.id = cmd::ScaleSelection, .menuPath = kEdit, .text = "&Scale Selected Polygons",
         .commandString = "Enlarge or reduce the selected faces\nScale", .handler = [this] { scaleSelection(); },
         .enabled = hasSelection},
        {.id = cmd::CopySelection, .menuPath = kEdit, .text = "&Copy Selected Polygons\tCtrl+C",
         .keys = keys({QKeySequence("Ctrl+C")}), .commandString = "Copy the selected faces\nCopy",
         .separatorBefore = true, .handler = [this] { model().copySelection(); }, .enabled = hasSelection},
        {.id = cmd::CutSelection, .menuPath = kEdit, .text = "Cut Selected Polygons(&X)\tCtrl+X",
         .keys = keys({QKeySequence("Ctrl+X")}), .commandString = "Copy the selected faces and remove them\nCut",
         .handler = [this] { model().cutSelection(); }, .enabled = hasSelection},
        {.id = cmd::PastePolygons, .menuPath = kEdit, .text = "Paste Polygons(&V)\tCtrl+V",
         .keys = keys({QKeySequence("Ctrl+V")}), .commandString = "Insert the copied faces\nPaste",
         .handler = [this] { model().pasteClipboard(); },
         .enabled = [this] { return !model().clipboardFaces.empty(); }},
        {.id = cmd::DeleteSelection, .menuPath = kEdit, .text = "&Delete Selected Polygons\tCtrl+D",
         .keys = keys({QKeySequence("Ctrl+D")}), .commandString = "Remove the selected faces\nDelete",
         .handler = [this] { model().deleteSelection(); }, .enabled = hasSelection},
        {.id = cmd::MoveToTop, .menuPath = kChangeOrder, .text = "Move To Top",
         .commandString = "Put the selected faces in front of all others\nMove To Top",
         .handler = reorder(OrderChange::Top), .enabled = hasSelection},
        {.id = cmd::MoveUp, .menuPath = kChangeOrder, .text = "Up",
         .commandString = "Move the selected faces one place forward\nUp", .handler = reorder(OrderChange::Up),
         .enabled = hasSelection},
        {.id = cmd::MoveDown, .menuPath = kChangeOrder, .text = "Down",
         .commandString = "Move the selected faces one place back\nDown", .handler = reorder(OrderChange::Down),
         .enabled = hasSelection},
        {.id = cmd::MoveToBottom, .menuPath = kChangeOrder, .text = "Move To Bottom",
         .commandString = "Put the selected faces behind all others\nMove To Bottom",
         .handler = reorder(OrderChange::Bottom), .enabled = hasSelection},
    };
}

std::vector<Command> CMainFrame::viewCommands()
{
    AppState& state = workspace_.state;
    return {
        {.id = cmd::InternalStructure, .menuPath = kDisplayMode, .text = "Internal Structure",
         .commandString = "Show the faces as they were drawn\nInternal Structure",
         .handler = [this] { showInternalStructure(); },
         .checked = [&state] { return state.showInternalStructure; }},
        {.id = cmd::FinishedDesignPreview, .menuPath = kDisplayMode, .text = "Finished Design Preview",
         .commandString = "Show the pop-up as the cut sheet forms it\nFinished Design Preview",
         .handler = [this] { showFinishedDesign(); },
         .checked = [&state] { return !state.showInternalStructure; }},
        {.id = cmd::ResetView, .menuPath = kView, .text = "&Reset View",
         .commandString = "Return the camera to its start position\nReset View",
         .handler = [this] { view_->resetView(); }},
        {.id = cmd::OrthogonalProjection, .menuPath = kView, .text = "Orthogonal Projection\tCtrl+R",
         .keys = keys({QKeySequence("Ctrl+R")}),
         .commandString = "Switch between parallel and perspective projection\nOrthogonal Projection",
         .handler = [&state] { state.orthographicProjection = !state.orthographicProjection; },
         .checked = [&state] { return state.orthographicProjection; }},
        {.id = cmd::ViewInfo, .menuPath = kView, .text = "&View Info",
         .commandString = "Set the view angles and scale as numbers\nView Info",
         .handler = [this] { CViewInfoDialog(view_->camera(), this).exec(); }},
        {.id = cmd::ShowReferenceImage, .menuPath = kView, .text = "&Show Reference Image",
         .commandString = "Show or hide the reference pictures\nShow Reference Image",
         .handler = [&state] { state.showReferenceImage = !state.showReferenceImage; },
         .enabled = [this] { return model().frontImage.hasImage() || model().topImage.hasImage(); },
         .checked = [&state] { return state.showReferenceImage; }},
        {.id = cmd::OpenCloseAnimation, .menuPath = kView, .text = "Open/Close &Animation",
         .commandString = "Open and close the card\nAnimation", .handler = [this] { openAnimationPanel(); }},
        {.id = cmd::ShowToolbar, .menuPath = kView, .text = "Show &Toolbar",
         .commandString = "Show or hide the toolbar\nToolbar", .separatorBefore = true,
         .handler = [this] { toolBar_->setVisible(!toolBar_->isVisibleTo(this)); },
         .checked = [this] { return toolBar_ && toolBar_->isVisibleTo(this); }},

        {.id = cmd::MakeGridSmaller, .menuPath = kEditPlane, .text = "Make Grid &Smaller\tCtrl+K",
         .keys = keys({QKeySequence("Ctrl+K")}), .commandString = "Make Grid Smaller\nMake Grid Smaller",
         .handler = [this] { model().makeGridSmaller(); },
         .enabled = [this] { return model().canMakeGridSmaller(); }},
        {.id = cmd::MakeGridLarger, .menuPath = kEditPlane, .text = "Make Grid &Larger\tCtrl+L",
         .keys = keys({QKeySequence("Ctrl+L")}), .commandString = "Make Grid Larger\nMake Grid Larger",
         .handler = [this] { model().makeGridLarger(); },
         .enabled = [this] { return model().canMakeGridLarger(); }},
        {.id = cmd::HideEditPlane, .menuPath = kEditPlane, .text = "&Hide Edit Plane\tCtrl+H",
         .keys = keys({QKeySequence("Ctrl+H")}), .commandString = "Hide or show the edit plane\nHide Edit Plane",
         .handler =
             [this, &state] {
                 state.showEditPlane = !state.showEditPlane;
                 model().clearInputPoints();
             },
         .checked = [&state] { return !state.showEditPlane; }},
    };
}

std::vector<Command> CMainFrame::settingCommands()
{
    return {
        {.id = cmd::GridSize, .menuPath = kSetting, .text = "&Grid Size...",
         .commandString = "Set the grid of the edit plane\nGrid Size", .handler = [this] { chooseGridSize(); }},
        {.id = cmd::Colors, .menuPath = kSetting, .text = "C&olors...",
         .commandString = "Choose the colours of the view\nColors",
         .handler = [this] { CColorConfigDialog(workspace_, this).exec(); }},
        {.id = cmd::ReferenceImage, .menuPath = kSetting, .text = "&Reference Image...",
         .commandString = "Lay pictures on the back and the base for tracing\nReference Image",
         .handler = [this] { showImageEditDialog(); }},
        {.id = cmd::SizeOfCard, .menuPath = kSetting, .text = "&Size of the Card...",
         .commandString = "Change the size of the card and keep the design\nSize of the Card",
         .handler = [this] { cardSizeEditDialog_->showForCurrentCard(); }},
        {.id = cmd::Language, .menuPath = kSetting, .text = "Language...",
         .commandString = "Choose the language of the program\nLanguage"},

        {.id = cmd::OnlineHelp, .menuPath = kHelp, .text = "&Open Online Help Page...",
         .commandString = "Open the how-to page in the web browser\nOnline Help", .handler = [this] { openHelpPage(); }},
        {.id = cmd::CheckForUpdates, .menuPath = kHelp, .text = "&Check for application updates...",
         .commandString = "Ask whether a newer version of Vornel is out\nCheck for Updates"},
        {.id = cmd::VersionInfo, .menuPath = kHelp, .text = "&Version Info...",
         .commandString = "Show the version of Vornel\nVersion Info",
         .handler = [this] { CAboutDialog(this).exec(); }},
    };
}
