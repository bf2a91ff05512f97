#pragma once

#include "app/AppSettings.h"
#include "app/CVornelDoc.h"
#include "app/Command.h"
#include "app/FileChooser.h"
#include "app/PatternClipboard.h"
#include "app/PatternPrinter.h"
#include "app/RecentFileList.h"
#include "app/UpdateCheck.h"
#include "app/dialogs/InputStringDialog.h"
#include "editing/Workspace.h"

#include <QMainWindow>
#include <QUrl>

#include <functional>

#include <memory>
#include <vector>

class CAngleDialog;
class CImportDialog;
namespace generate {
struct GeneratedDesign;
}
class CImageEditDialog;
class ReferenceImage;
class CCardSizeEditDialog;
class DesignCheckPanel;
class EditPlaneField;
class QDockWidget;
class SheetView;
class CVornelView;
class CommandRouter;
class EditController;
class FileChooser;
class QLabel;
class QToolButton;
class QToolBar;
class UserInterface;
class WatchedEditingInput;

// Starts the program again as a separate process, with the design at
// `designPath` open when one is given; false when it cannot.
bool startNewInstance(const QString& designPath);

// The main window: menu, toolbar, status bar and the 3-D view of the card.
// Every command of the menu, the toolbar and the keys is routed from here to
// the part of the program that carries it out. Creating the window loads the
// settings and the profile and puts the start-up card in place; closing it
// writes them back.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    CMainFrame(Workspace& workspace, AppSettings& settings, UserInterface& ui, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CVornelView& view() { return *view_; }
    EditController& editor() { return *editor_; }
    CVornelDoc& document() { return document_; }
    CommandRouter& commands() { return *commands_; }
    QToolBar& toolBar() { return *toolBar_; }
    RecentFileList& recentFiles() { return recentFiles_; }
    CCardSizeEditDialog& cardSizeEditDialog() { return *cardSizeEditDialog_; }
    CAngleDialog& angleDialog() { return *angleDialog_; }
    CImageEditDialog& imageEditDialog() { return *imageEditDialog_; }
    // Pane 0 shows the prompt, pane 1 the card size and grid.
    QLabel& statusPane(int index);
    // The printer and the print settings, kept from start to exit.
    PatternPrinter& printing() { return printing_; }
    // View > Design Check and its result in the status bar, which opens it.
    DesignCheckPanel& designCheckPanel() { return *checkPanel_; }
    QToolButton& designCheckStatus() { return *checkStatus_; }
    // The toolbar's field with the edit plane's depth or height.
    EditPlaneField& editPlaneField() { return *planeField_; }
    SheetView& sheetView() { return *sheetView_; }
    QDockWidget& sheetDock() { return *sheetDock_; }

    // Tests answer the file dialogs themselves.
    void setFileChooser(std::unique_ptr<FileChooser> chooser);
    // How web pages are shown (the desktop's browser); tests look instead.
    void setUrlOpener(std::function<bool(const QUrl&)> opener) { urlOpener_ = std::move(opener); }
    // Help > Check for application updates; tests point it at their own server.
    UpdateCheck& updateCheck();
    // The update questions and the silent check, once the window is shown.
    void checkForUpdatesAtStart();
    // How a new instance is started for a change of language, given the
    // path of the design to open (empty: a new card); false when it could not
    // be. Tests look instead.
    void setRestarter(std::function<bool(const QString&)> restarter) { restarter_ = std::move(restarter); }

    // Opens a design the way a dropped file or a recent-file entry does: the
    // design folder of the Open dialog is left alone. On failure the user has
    // been told and the current card stays.
    bool openDesignFile(const QString& path);

    // Card size and grid for pane 1, e.g. "w160 h80 grid10.00    ".
    QString cardStatusText() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // MainFrameCommands.cpp: the command table.
    std::vector<Command> commandTable();
    std::vector<Command> fileCommands();
    std::vector<Command> editCommands();
    std::vector<Command> viewCommands();
    std::vector<Command> settingCommands();
    std::vector<Command> selectionCommands();
    std::vector<Command> historyCommands();

    // MainFrameFiles.cpp: the File menu.
    // Asks whether to save a modified design before it gives way; false
    // when the user cancels or the save fails.
    bool maySaveChanges();
    void newFile();
    void open();
    bool save();
    bool saveAs();
    enum class SaveResult { Saved, Failed, Cancelled };
    // Writes the design; a write the user cancels keeps the earlier file,
    // says nothing and leaves the design on screen as it is.
    SaveResult writeDocument(const QString& path);
    void exportPatternFile();
    void openRecentFile(int index);
    QString designFolder() const;
    QString saveFolder() const;
    QString exportFolder() const;
    // The save dialog's answer with the selected type's extension on a name
    // typed without one; empty when the user cancelled or would not replace
    // the file under the completed name.
    // `typeIndex`, when given, receives the file type selected in the dialog.
    QString chooseSavePath(const SaveDialogSetup& setup, int* typeIndex = nullptr);
    // The design is now the file at `path`: title, recent list, later Saves.
    void adoptPath(const QString& path);
    PatternOutputQuestions outputQuestions();

    // MainFrameProgress.cpp: long work watched by a progress dialog.
    enum class OpenResult { Opened, Failed, Cancelled };
    // Opens a design with the progress dialog; a cancelled opening keeps
    // the design on screen.
    OpenResult openDesign(const QString& path);
    // Runs the work of a command or an edit; when the user cancels it, the
    // change it made goes back with its undo step. False then.
    bool runWatched(const std::function<void()>& work);
    // The command table with every handler run watched.
    std::vector<Command> watchedCommands(std::vector<Command> table);
    // The editing tools with every call run watched.
    std::unique_ptr<WatchedEditingInput> watchedEditing();

    // MainFrameCardSetup.cpp: modes, display and grid commands.
    void setEditMode(EditMode mode);
    void showFinishedDesign();
    void showInternalStructure();
    void chooseGridSize();
    void openHelpPage();
    void zoomToFit();
    void scaleSelection();

    // MainFrameImages.cpp: the reference pictures.
    void createImageEditDialog();
    void showImageEditDialog();
    void importReferenceImage();
    ReferenceImage& imageBeingPlaced();
    void pictureChanged();

    // MainFrameText.cpp: Edit > Input Text Shape.
    void inputTextShape();

    // MainFrameImport.cpp: File > Import 3D Model and Import Depth Picture.
    void importModel();
    void importDepthPicture();
    // Runs the import dialog, showing in the design the faces its options
    // make (`make` makes them); OK keeps them as one undo step, selected.
    void runImportDialog(CImportDialog& dialog,
                         const std::function<generate::GeneratedDesign(CImportDialog&)>& make);

    // MainFrameDesignCheck.cpp: the design check's panel and status.
    void createDesignCheck();
    // The Sheet view docked beside the 3-D view (MainFrameSheet.cpp).
    void createSheetView();
    // A click on a piece of the sheet selects the faces it was made from.
    void selectFacesOfSheetPiece(const std::vector<Face*>& faces);
    // Runs the check when the pieces changed since it last ran.
    void refreshDesignCheck();
    void showDesignCheck();
    void openDesignCheckPanel();
    void showPickedFinding();
    void minimumWidthChanged(double mm);

    // MainFrameLanguage.cpp: Setting > Language... and the restart.
    void chooseLanguage();
    void restartProgram();

    void createToolBar();
    void createStatusBar();
    void restorePlacement();
    void openAnimationPanel();
    void savePlacement();
    void afterChange();
    void updateCaption();
    void scheduleStateUpdate();
    // Pane 0 reads out the grid point a click would place while the mouse
    // is over the edit plane, else the prompt.
    void showPointUnderMouse();
    void schedulePointUnderMouse();
    // The toolbar's field follows the plane wherever it moved.
    void showEditPlanePosition();
    void moveEditPlaneTo(double mm);

    CardModel& model() { return *workspace_.model; }
    // What the editor holds of the current card: selection, edit plane, ...
    EditorState& editorState() { return *workspace_.editor; }

    Workspace& workspace_;
    AppSettings& settings_;
    UserInterface& ui_;
    CVornelDoc document_;
    RecentFileList recentFiles_;
    std::unique_ptr<FileChooser> fileChooser_;
    std::function<bool(const QUrl&)> urlOpener_;
    std::unique_ptr<UpdateCheck> updateCheck_;  // made on first use
    std::function<bool(const QString&)> restarter_;
    bool restarting_ = false;
    // Where the user last saved a design and last exported a pattern in
    // this session; empty until then.
    QString lastSaveFolder_;
    QString lastExportFolder_;
    CVornelView* view_ = nullptr;
    std::unique_ptr<EditController> editor_;
    std::unique_ptr<WatchedEditingInput> watchedEditing_;
    CommandRouter* commands_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    EditPlaneField* planeField_ = nullptr;
    QLabel* promptPane_ = nullptr;
    QLabel* cardPane_ = nullptr;
    CAngleDialog* angleDialog_ = nullptr;
    CImageEditDialog* imageEditDialog_ = nullptr;
    CCardSizeEditDialog* cardSizeEditDialog_ = nullptr;
    DesignCheckPanel* checkPanel_ = nullptr;
    QToolButton* checkStatus_ = nullptr;
    QDockWidget* sheetDock_ = nullptr;
    SheetView* sheetView_ = nullptr;
    bool stateUpdatePending_ = false;
    bool pointUpdatePending_ = false;
    bool animationPanelPlaced_ = false;
    TextShapeChoice textShape_;
    PatternPrinter printing_;
};
