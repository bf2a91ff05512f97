// The command table of the main window: every menu item, toolbar button and
// key with what it does and when it is enabled and checked. The texts are
// translated where they are written; the menu titles when the menus are made.

#include "editing/FaceOperations.h"
#include "app/CMainFrame.h"

#include "app/AboutDialog.h"
#include "app/CardSizeEditDialog.h"
#include "app/CommandIds.h"
#include "app/DesignCheckPanel.h"
#include "editing/DesignHistory.h"
#include "editing/EditPlaneSwitch.h"
#include "app/dialogs/AngleDialog.h"
#include "app/dialogs/ColorConfigDialog.h"
#include "app/dialogs/ViewInfoDialog.h"
#include "editing/EditController.h"
#include "view/render/CVornelView.h"

#include <QDockWidget>
#include <QDir>
#include <QToolBar>

namespace {

// Menu titles, translated one by one when the menus are made.
const QString kFile = QT_TRANSLATE_NOOP("Menu", "&File");
// Each title stays untranslated here and only marked for the "Menu" context, so a composed path
// can still be translated part by part when the menus are made.
const QString kEdit = QT_TRANSLATE_NOOP("Menu", "&Edit");
// A submenu path is the parent title, a slash, then the submenu title, for example "&Edit/Switch
// Edit Plane\tSpace". The tab part is the shortcut hint shown in the menu.
const QString kEditPlaneSwitch = kEdit + '/' + QT_TRANSLATE_NOOP("Menu", "Switch Edit Plane\tSpace");
const QString kEditMode = kEdit + '/' + QT_TRANSLATE_NOOP("Menu", "Edit Mode\tCtrl+Space");
const QString kChangeOrder = kEdit + '/' + QT_TRANSLATE_NOOP("Menu", "Change &Order of Selected Polygons");
const QString kView = QT_TRANSLATE_NOOP("Menu", "&View");
// Display Mode is nested under View, while the Edit Plane menu below is a top-level menu of its
// own.
const QString kDisplayMode = kView + '/' + QT_TRANSLATE_NOOP("Menu", "Display Mode");
const QString kEditPlane = QT_TRANSLATE_NOOP("Menu", "Edit &Plane");
const QString kSetting = QT_TRANSLATE_NOOP("Menu", "&Setting");
const QString kHelp = QT_TRANSLATE_NOOP("Menu", "&Help");

// Turns a braced list of key sequences into the QList that a Command's keys field takes. This lets
// one command carry more than one shortcut, as Undo does with Ctrl+Z and Alt+Backspace.
QList<QKeySequence> keys(std::initializer_list<QKeySequence> list)
{
    return QList<QKeySequence>(list);
}

} // namespace

// The groups are joined in this order, and the Edit menu draws its items from three of them in
// turn. editCommands ends with Input Text Shape, selectionCommands follows, and historyCommands
// starts with Undo, so the selection commands fall between Input Text Shape and Undo. Each call
// builds every group afresh, with new lambdas.
std::vector<Command> CMainFrame::commandTable()
{
    // Holds the joined commands; entries are moved in, so no Command is shared between the table
    // and the groups.
    std::vector<Command> table;
    // Each element of an initializer_list is const, so "auto part" takes a non-const copy of each
    // group's vector. That copy is what lets the inner loop move the commands out.
    for (auto part : {fileCommands(), editCommands(), selectionCommands(), historyCommands(), viewCommands(),
                      settingCommands()})
        for (Command& command : part)
            table.push_back(std::move(command));
    return table;
}

// The handlers and predicates capture this, so every command built here may only be run while this
// window exists.
std::vector<Command> CMainFrame::fileCommands()
{
    // The fixed File items come first; the recent-file slots and Exit are appended after them,
    // which puts them at the end of the menu.
    std::vector<Command> table = {
        {.id = cmd::NewFile, .menuPath = kFile, .text = tr("&New File\tCtrl+N"), .keys = keys({QKeySequence("Ctrl+N")}),
         .commandString = tr("Start a new card of a chosen size\nNew File"),
         .handler = [this] { newFile(); }},
        {.id = cmd::Open, .menuPath = kFile, .text = tr("&Open...\tCtrl+O"), .keys = keys({QKeySequence("Ctrl+O")}),
         .commandString = tr("Open a design file\nOpen"), .handler = [this] { open(); }},
        {.id = cmd::Save, .menuPath = kFile, .text = tr("&Save\tCtrl+S"), .keys = keys({QKeySequence("Ctrl+S")}),
         .commandString = tr("Save the design\nSave"), .handler = [this] { save(); }},
        {.id = cmd::SaveAs, .menuPath = kFile, .text = tr("Save &As..."),
         .commandString = tr("Save the design under a new name\nSave As"), .handler = [this] { saveAs(); }},
        {.id = cmd::ImportModel, .menuPath = kFile, .text = tr("Import 3D &Model..."),
         .commandString = tr("Make faces that stand from a 3D model (OBJ, STL, PLY, glTF, OFF, 3MF, DAE and more)\n"
                             "Import 3D Model"),
         .separatorBefore = true, .handler = [this] { importModel(); }},
        {.id = cmd::ImportDepthPicture, .menuPath = kFile, .text = tr("Import &Depth Picture..."),
         .commandString = tr("Make faces that stand from a grayscale picture, white nearest the viewer\n"
                             "Import Depth Picture"),
         .handler = [this] { importDepthPicture(); }},
        {.id = cmd::ExportPattern, .menuPath = kFile, .text = tr("&Export Pattern..."),
         .commandString = tr("Write the cutting pattern as SVG, DXF, EPS or BMP, or for a cutting machine as SVG with layers or "
                                   "HPGL\nExport Pattern"),
         .separatorBefore = true, .handler = [this] { exportPatternFile(); }},
        {.id = cmd::Print, .menuPath = kFile, .text = tr("&Print...\tCtrl+P"), .keys = keys({QKeySequence("Ctrl+P")}),
         .commandString = tr("Print the cutting pattern\nPrint"), .separatorBefore = true,
         .handler = [this] { printing_.print(model(), document_.title(), ui_, this); }},
        {.id = cmd::PrintPreview, .menuPath = kFile, .text = tr("Print pre&view"),
         .commandString = tr("Show the printed page\nPrint Preview"),
         .handler = [this] { printing_.preview(model(), document_.title(), ui_, this); }},
        {.id = cmd::PrinterSetting, .menuPath = kFile, .text = tr("P&rinter Setting..."),
         .commandString = tr("Choose the printer and its paper\nPrinter Setting"),
         .handler = [this] { printing_.chooseSetup(this); }},
    };
    // One entry per recent-file slot, with consecutive ids RecentFile1 + i, so the ids of all
    // slots must be contiguous. If the list holds two files, slots 0 and 1 are shown and enabled
    // and every later slot is hidden. If the list is empty, slot 0 alone stays visible but
    // disabled, with its placeholder text.
    for (int i = 0; i < cmd::kRecentFileCount; ++i) {
        // Only the first slot gets a separator, and i is captured by value so each slot keeps its
        // own index.
        table.push_back(
            {.id = cmd::RecentFile1 + i, .menuPath = kFile, .text = tr("Resentry Used File"),
             .commandString = tr("Open this design\nOpen Recent File"), .separatorBefore = i == 0,
             .handler = [this, i] { openRecentFile(i); },
             .enabled = [this, i] { return i < recentFiles_.files().size(); },
             .dynamicText =
                 [this, i] {
                     // The label is recomputed from the current list each time it is asked for, so
                     // the entries follow files added to or removed from the list without
                     // rebuilding the table.
                     const QStringList& files = recentFiles_.files();
                     // Slot 0 is shown even with an empty list, so its text must not index into
                     // the list.
                     if (i >= files.size())
                         return tr("Resentry Used File");
                     // The slot number becomes the mnemonic and the path uses the platform's
                     // separators. For example, for i = 0 and "C:/cards/tree" on Windows this
                     // gives "&1 C:\cards\tree".
                     return QString("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(files[i]));
                 },
             .visible = [this, i] { return i == 0 || i < recentFiles_.files().size(); }});
    }
    // Exit closes the window through close(), after a separator below the recent files.
    table.push_back({.id = cmd::Exit, .menuPath = kFile, .text = tr("E&xit"), .commandString = tr("Close Vornel\nExit"),
                     .separatorBefore = true, .handler = [this] { close(); }});
    return table;
}

// editCommands fills the Edit menu up to Input Text Shape: the two plane entries, the edit modes,
// Mirror Edit and Input Text Shape.
std::vector<Command> CMainFrame::editCommands()
{
    // Builds the checked predicate for one mode. The inner lambda keeps its own copy of mode and
    // reads editMode only when it is asked, so each mode item is checked exactly while that mode
    // is active.
    const auto modeIs = [this](EditMode mode) { return [this, mode] { return workspace_.state.editMode == mode; }; };
    // A lambda that captures this reference by reference refers to workspace_.state itself, not to
    // the local name. It therefore stays valid after this function returns, for as long as the
    // workspace lives.
    AppState& state = workspace_.state;
    // Both plane entries run the same handler, and which of the two is checked follows
    // editPlaneKind. The reference-image modes are enabled only while their picture is loaded, and
    // Mirror Edit is disabled in Select Faces.
    return {
        {.id = cmd::EditPlaneVertical, .menuPath = kEditPlaneSwitch, .text = tr("Vertical"),
         .commandString = tr("Switch the edit plane between vertical and horizontal\nVertical Edit Plane"),
         .handler = [this] { switchEditPlane(editorState()); },
         .checked = [this] { return editorState().editPlaneKind == PlaneKind::Vertical; }},
        {.id = cmd::EditPlaneHorizontal, .menuPath = kEditPlaneSwitch, .text = tr("Horizontal"),
         .commandString = tr("Switch the edit plane between vertical and horizontal\nHorizontal Edit Plane"),
         .handler = [this] { switchEditPlane(editorState()); },
         .checked = [this] { return editorState().editPlaneKind == PlaneKind::Horizontal; }},

        {.id = cmd::ModePolygon, .menuPath = kEditMode, .text = tr("Polygon"),
         .commandString = tr("Draw a face point by point\nPolygon"),
         .handler = [this] { setEditMode(EditMode::Polygon); }, .checked = modeIs(EditMode::Polygon)},
        {.id = cmd::ModeRectangle, .menuPath = kEditMode, .text = tr("Rectangle(click 3 points)"),
         .commandString = tr("Draw a rectangle by three corners\nRectangle"),
         .handler = [this] { setEditMode(EditMode::Rectangle); }, .checked = modeIs(EditMode::Rectangle)},
        {.id = cmd::ModeOpening, .menuPath = kEditMode, .text = tr("Opening"),
         .commandString = tr("Cut an opening that folds out of the plane behind\nOpening"),
         .handler = [this] { setEditMode(EditMode::Opening); }, .checked = modeIs(EditMode::Opening)},
        {.id = cmd::ModeTrim, .menuPath = kEditMode, .text = tr("Trim"),
         .commandString = tr("Cut a rectangle out of the faces on the edit plane\nTrim"),
         .handler = [this] { setEditMode(EditMode::Trim); }, .checked = modeIs(EditMode::Trim)},
        {.id = cmd::ModeSelectFaces, .menuPath = kEditMode, .text = tr("Select Faces"),
         .commandString = tr("Select faces to move, copy or delete them\nSelect Faces"), .separatorBefore = true,
         .handler = [this] { setEditMode(EditMode::SelectFaces); },
         .checked = modeIs(EditMode::SelectFaces)},
        {.id = cmd::ModeMoveVertex, .menuPath = kEditMode, .text = tr("Move Vertex"),
         .commandString = tr("Drag the corners of a face\nMove Vertex"),
         .handler = [this] { setEditMode(EditMode::MoveVertex); },
         .checked = modeIs(EditMode::MoveVertex)},
        {.id = cmd::ModeSubdivide, .menuPath = kEditMode, .text = tr("Subdivide Between 2 Points"),
         .commandString = tr("Split a face between two of its corners\nSubdivide"),
         .handler = [this] { setEditMode(EditMode::Subdivide); },
         .checked = modeIs(EditMode::Subdivide)},
        {.id = cmd::ModeEditFrontImage, .menuPath = kEditMode, .text = tr("Edit Front Reference Image"),
         .commandString = tr("Place the picture on the back\nEdit Front Reference Image"), .separatorBefore = true,
         .handler = [this] { setEditMode(EditMode::EditFrontImage); },
         .enabled = [this] { return model().frontImage.hasImage(); },
         .checked = modeIs(EditMode::EditFrontImage)},
        {.id = cmd::ModeEditTopImage, .menuPath = kEditMode, .text = tr("Edit Top Reference Image"),
         .commandString = tr("Place the picture on the base\nEdit Top Reference Image"),
         .handler = [this] { setEditMode(EditMode::EditTopImage); },
         .enabled = [this] { return model().topImage.hasImage(); }, .checked = modeIs(EditMode::EditTopImage)},

        {.id = cmd::MirrorEdit, .menuPath = kEdit, .text = tr("&Mirror Edit"),
         .commandString = tr("Draw every face together with its mirror image\nMirror Edit"),
         .handler = [&state] { state.mirrorEdit = !state.mirrorEdit; },
         .enabled = [&state] { return state.editMode != EditMode::SelectFaces; },
         .checked = [&state] { return state.mirrorEdit; }},
        {.id = cmd::InputTextShape, .menuPath = kEdit, .text = tr("&Input Text Shape"),
         .commandString = tr("Make faces from the letters of a text\nInput Text Shape"), .separatorBefore = true,
         .handler = [this] { inputTextShape(); }},
    };
}

// Undo, Redo and the pattern on the clipboard close the Edit menu.
std::vector<Command> CMainFrame::historyCommands()
{
    // Undo, Redo and the clipboard pattern are the last items of the Edit menu; the three standard
    // clipboard commands have no menu path.
    return {
        {.id = cmd::Undo, .menuPath = kEdit, .text = tr("&Undo\tCtrl+Z"),
         .keys = keys({QKeySequence("Ctrl+Z"), QKeySequence(Qt::ALT | Qt::Key_Backspace)}),
         .commandString = tr("Take back the last change\nUndo"), .separatorBefore = true,
         .handler =
             [this] {
                 ::undo(editorState());
                 // The drag is interrupted only after the history step, so no drag begun on the
                 // old design goes on over the restored one.
                 editor_->interruptDrags();
             },
         .enabled = [this] { return model().canUndo(); }},
        {.id = cmd::Redo, .menuPath = kEdit, .text = tr("&Redo\tCtrl+Y"), .keys = keys({QKeySequence("Ctrl+Y")}),
         .commandString = tr("Do the undone change again\nRedo"),
         .handler =
             [this] {
                 ::redo(editorState());
                 // Redo does the same as Undo, in the same order: history step first, then the
                 // drags stop.
                 editor_->interruptDrags();
             },
         .enabled = [this] { return model().canRedo(); }},
        {.id = cmd::CopyPatternToClipboard, .menuPath = kEdit, .text = tr("Copy the Pattern to C&lipboard"),
         .commandString = tr("Put the cutting pattern on the clipboard as a picture\nCopy the Pattern"),
         .separatorBefore = true,
         .handler = [this] { copyPatternToClipboard(model(), ui_, outputQuestions()); }},

        // The standard clipboard keys reach the window but do nothing here,
        // so they do not fall through to the view as Delete or Insert.
        {.id = cmd::StandardCopy, .keys = keys({QKeySequence(Qt::CTRL | Qt::Key_Insert)}),
         .commandString = tr("Copy\nCopy"), .handler = [] {}},
        {.id = cmd::StandardCut, .keys = keys({QKeySequence(Qt::SHIFT | Qt::Key_Delete)}),
         .commandString = tr("Cut\nCut"), .handler = [] {}},
        {.id = cmd::StandardPaste, .keys = keys({QKeySequence(Qt::SHIFT | Qt::Key_Insert)}),
         .commandString = tr("Paste\nPaste"), .handler = [] {}},
    };
}

// The commands on selected faces. They sit in the Edit menu between Input
// Text Shape and Undo, and work in every edit mode.
std::vector<Command> CMainFrame::selectionCommands()
{
    // One predicate is shared by every command that needs a selection; it reads the selection each
    // time it is asked, so the items follow selection changes.
    const auto hasSelection = [this] { return !editorState().selectedFaces.empty(); };
    // Builds one handler per order change; change is copied into the inner lambda so each submenu
    // item keeps its own direction.
    const auto reorder = [this](OrderChange change) { return [this, change] { reorderSelection(editorState(), change); }; };
    // Paste depends on clipboardFaces rather than on the selection, so it stays enabled with
    // nothing selected once faces have been copied or cut.
    return {
        {.id = cmd::ScaleSelection, .menuPath = kEdit, .text = tr("&Scale Selected Polygons"),
         .commandString = tr("Enlarge or reduce the selected faces\nScale"), .handler = [this] { scaleSelection(); },
         .enabled = hasSelection},
        {.id = cmd::CopySelection, .menuPath = kEdit, .text = tr("&Copy Selected Polygons\tCtrl+C"),
         .keys = keys({QKeySequence("Ctrl+C")}), .commandString = tr("Copy the selected faces\nCopy"),
         .separatorBefore = true, .handler = [this] { copySelection(editorState()); }, .enabled = hasSelection},
        {.id = cmd::CutSelection, .menuPath = kEdit, .text = tr("Cut Selected Polygons(&X)\tCtrl+X"),
         .keys = keys({QKeySequence("Ctrl+X")}), .commandString = tr("Copy the selected faces and remove them\nCut"),
         .handler = [this] { cutSelection(editorState()); }, .enabled = hasSelection},
        {.id = cmd::PastePolygons, .menuPath = kEdit, .text = tr("Paste Polygons(&V)\tCtrl+V"),
         .keys = keys({QKeySequence("Ctrl+V")}), .commandString = tr("Insert the copied faces\nPaste"),
         .handler = [this] { pasteClipboard(editorState()); },
         .enabled = [this] { return !editorState().clipboardFaces.empty(); }},
        {.id = cmd::DeleteSelection, .menuPath = kEdit, .text = tr("&Delete Selected Polygons\tCtrl+D"),
         .keys = keys({QKeySequence("Ctrl+D")}), .commandString = tr("Remove the selected faces\nDelete"),
         .handler = [this] { deleteSelection(editorState()); }, .enabled = hasSelection},
        {.id = cmd::MoveToTop, .menuPath = kChangeOrder, .text = tr("Move To Top"),
         .commandString = tr("Put the selected faces in front of all others\nMove To Top"),
         .handler = reorder(OrderChange::Top), .enabled = hasSelection},
        {.id = cmd::MoveUp, .menuPath = kChangeOrder, .text = tr("Up"),
         .commandString = tr("Move the selected faces one place forward\nUp"), .handler = reorder(OrderChange::Up),
         .enabled = hasSelection},
        {.id = cmd::MoveDown, .menuPath = kChangeOrder, .text = tr("Down"),
         .commandString = tr("Move the selected faces one place back\nDown"), .handler = reorder(OrderChange::Down),
         .enabled = hasSelection},
        {.id = cmd::MoveToBottom, .menuPath = kChangeOrder, .text = tr("Move To Bottom"),
         .commandString = tr("Put the selected faces behind all others\nMove To Bottom"),
         .handler = reorder(OrderChange::Bottom), .enabled = hasSelection},
    };
}

// viewCommands fills the View menu, including Display Mode, and the Edit Plane menu.
std::vector<Command> CMainFrame::viewCommands()
{
    // As in editCommands, the lambdas reach workspace_.state through this reference, not through a
    // copy.
    AppState& state = workspace_.state;
    // Both Display Mode items read one flag, one directly and one negated, so exactly one of them
    // is checked at any time.
    return {
        {.id = cmd::InternalStructure, .menuPath = kDisplayMode, .text = tr("Internal Structure"),
         .commandString = tr("Show the faces as they were drawn\nInternal Structure"),
         .handler = [this] { showInternalStructure(); },
         .checked = [&state] { return state.showInternalStructure; }},
        {.id = cmd::FinishedDesignPreview, .menuPath = kDisplayMode, .text = tr("Finished Design Preview"),
         .commandString = tr("Show the pop-up as the cut sheet forms it\nFinished Design Preview"),
         .handler = [this] { showFinishedDesign(); },
         .checked = [&state] { return !state.showInternalStructure; }},
        {.id = cmd::ResetView, .menuPath = kView, .text = tr("&Reset View"),
         .commandString = tr("Return the camera to its start position\nReset View"),
         .handler = [this] { view_->resetView(); }},
        {.id = cmd::ZoomToFit, .menuPath = kView, .text = tr("&Zoom to Fit\tCtrl+F"),
         .keys = keys({QKeySequence("Ctrl+F")}),
         .commandString = tr("Show the whole card as large as the view allows\nZoom to Fit"),
         .handler = [this] { zoomToFit(); }},
        {.id = cmd::OrthogonalProjection, .menuPath = kView, .text = tr("Orthogonal Projection\tCtrl+R"),
         .keys = keys({QKeySequence("Ctrl+R")}),
         .commandString = tr("Switch between parallel and perspective projection\nOrthogonal Projection"),
         .handler = [&state] { state.orthographicProjection = !state.orthographicProjection; },
         .checked = [&state] { return state.orthographicProjection; }},
        {.id = cmd::ViewInfo, .menuPath = kView, .text = tr("&View Info"),
         .commandString = tr("Set the view angles and scale as numbers\nView Info"),
         .handler = [this] { CViewInfoDialog(view_->camera(), this).exec(); }},
        {.id = cmd::ShowReferenceImage, .menuPath = kView, .text = tr("&Show Reference Image"),
         .commandString = tr("Show or hide the reference pictures\nShow Reference Image"),
         .handler = [&state] { state.showReferenceImage = !state.showReferenceImage; },
         .enabled = [this] { return model().frontImage.hasImage() || model().topImage.hasImage(); },
         .checked = [&state] { return state.showReferenceImage; }},
        {.id = cmd::OpenCloseAnimation, .menuPath = kView, .text = tr("Open/Close &Animation"),
         .commandString = tr("Open and close the card\nAnimation"), .handler = [this] { openAnimationPanel(); }},
        {.id = cmd::DesignCheck, .menuPath = kView, .text = tr("&Design Check"),
         .commandString = tr("Show whether the card will stand and what may keep it from standing\nDesign Check"),
         .handler = [this] { checkPanel_->setVisible(!checkPanel_->isVisibleTo(this)); },
         .checked = [this] { return checkPanel_ && checkPanel_->isVisibleTo(this); }},
        {.id = cmd::SheetView, .menuPath = kView, .text = tr("&Sheet"),
         .commandString = tr("Show or hide the flat sheet with its cuts and folds\nSheet"),
         .handler = [this] { sheetDock_->setVisible(!sheetDock_->isVisibleTo(this)); },
         .checked = [this] { return sheetDock_ && sheetDock_->isVisibleTo(this); }},
        {.id = cmd::ShowToolbar, .menuPath = kView, .text = tr("Show &Toolbar"),
         .commandString = tr("Show or hide the toolbar\nToolbar"), .separatorBefore = true,
         .handler = [this] { toolBar_->setVisible(!toolBar_->isVisibleTo(this)); },
         .checked = [this] { return toolBar_ && toolBar_->isVisibleTo(this); }},

        {.id = cmd::MakeGridSmaller, .menuPath = kEditPlane, .text = tr("Make Grid &Smaller\tCtrl+K"),
         .keys = keys({QKeySequence("Ctrl+K")}), .commandString = tr("Make Grid Smaller\nMake Grid Smaller"),
         .handler = [this] { model().makeGridSmaller(); },
         .enabled = [this] { return model().canMakeGridSmaller(); }},
        {.id = cmd::MakeGridLarger, .menuPath = kEditPlane, .text = tr("Make Grid &Larger\tCtrl+L"),
         .keys = keys({QKeySequence("Ctrl+L")}), .commandString = tr("Make Grid Larger\nMake Grid Larger"),
         .handler = [this] { editorState().makeGridLarger(); },
         .enabled = [this] { return model().canMakeGridLarger(); }},
        {.id = cmd::HideEditPlane, .menuPath = kEditPlane, .text = tr("&Hide Edit Plane\tCtrl+H"),
         .keys = keys({QKeySequence("Ctrl+H")}), .commandString = tr("Hide or show the edit plane\nHide Edit Plane"),
         .handler =
             [this, &state] {
                 // Toggling the flag makes Hide Edit Plane checked while the plane is hidden,
                 // since its checked predicate negates showEditPlane.
                 state.showEditPlane = !state.showEditPlane;
                 // Points already entered for a face are dropped on every toggle, so a half-drawn
                 // face does not stay on a plane that is hidden or shown anew.
                 editorState().clearInputPoints();
             },
         .checked = [&state] { return !state.showEditPlane; }},
    };
}

// settingCommands fills the Setting and Help menus; all of their items are always enabled, since
// none of them sets an enabled predicate.
std::vector<Command> CMainFrame::settingCommands()
{
    // The Colors and Version Info dialogs are modal, built on the stack and shown with exec(). The
    // card size dialog is a member that is reused each time.
    return {
        {.id = cmd::GridSize, .menuPath = kSetting, .text = tr("&Grid Size..."),
         .commandString = tr("Set the grid of the edit plane\nGrid Size"), .handler = [this] { chooseGridSize(); }},
        {.id = cmd::Colors, .menuPath = kSetting, .text = tr("C&olors..."),
         .commandString = tr("Choose the colours of the view\nColors"),
         .handler = [this] { CColorConfigDialog(workspace_, this).exec(); }},
        {.id = cmd::ReferenceImage, .menuPath = kSetting, .text = tr("&Reference Image..."),
         .commandString = tr("Lay pictures on the back and the base for tracing\nReference Image"),
         .handler = [this] { showImageEditDialog(); }},
        {.id = cmd::SizeOfCard, .menuPath = kSetting, .text = tr("&Size of the Card..."),
         .commandString = tr("Change the size of the card and keep the design\nSize of the Card"),
         .handler = [this] { cardSizeEditDialog_->showForCurrentCard(); }},
        {.id = cmd::Language, .menuPath = kSetting, .text = tr("Language..."),
         .commandString = tr("Choose the language of the program\nLanguage"), .handler = [this] { chooseLanguage(); }},

        {.id = cmd::OnlineHelp, .menuPath = kHelp, .text = tr("&Open Online Help Page..."),
         .commandString = tr("Open the how-to page in the web browser\nOnline Help"), .handler = [this] { openHelpPage(); }},
        {.id = cmd::CheckForUpdates, .menuPath = kHelp, .text = tr("&Check for application updates..."),
         .commandString = tr("Ask whether a newer version of Vornel is out\nCheck for Updates"),
         .handler = [this] { updateCheck().checkForUpdates(true); }},
        {.id = cmd::VersionInfo, .menuPath = kHelp, .text = tr("&Version Info..."),
         .commandString = tr("Show the version of Vornel\nVersion Info"),
         .handler = [this] { CAboutDialog(this).exec(); }},
    };
}
