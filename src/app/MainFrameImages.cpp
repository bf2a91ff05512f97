// The reference pictures: the Reference Image panel and what its buttons do.

#include "app/CMainFrame.h"

#include "app/FileChooser.h"
#include "app/ProgramPaths.h"
#include "app/dialogs/ImageEditDialog.h"
#include "editing/EditController.h"
#include "editing/ImageTool.h"
#include "resources/StringTable.h"

// Each handler below ends in afterChange, directly or through pictureChanged, so the window shows
// the new state. Handlers that touch a picture reach it through imageBeingPlaced, so the current
// edit mode decides which picture they change.
void CMainFrame::createImageEditDialog()
{
    imageEditDialog_ = new CImageEditDialog(this);
    // Choosing a side only switches the edit mode; that mode is what later makes imageBeingPlaced
    // return the top or the front picture.
    connect(imageEditDialog_, &CImageEditDialog::sideChosen, this, [this](bool top) {
        setEditMode(top ? EditMode::EditTopImage : EditMode::EditFrontImage);
        afterChange();
    });
    connect(imageEditDialog_, &CImageEditDialog::aidsChanged, this, [this](bool keepRatio, bool snapToGrid) {
        workspace_.state.keepRatio = keepRatio;
        workspace_.state.snapImageToGrid = snapToGrid;
        afterChange();
    });
    connect(imageEditDialog_, &CImageEditDialog::openFileClicked, this, [this] { importReferenceImage(); });
    connect(imageEditDialog_, &CImageEditDialog::homePositionClicked, this, [this] {
        ReferenceImage& image = imageBeingPlaced();
        // Home moves only the picture's position to 0,0; its size stays as it was.
        image.x = 0;
        image.y = 0;
        pictureChanged();
    });
    connect(imageEditDialog_, &CImageEditDialog::initializeClicked, this, [this] {
        fitImageToCard(imageBeingPlaced(), model().cardWidth, model().cardHeight);
        pictureChanged();
    });
    connect(imageEditDialog_, &CImageEditDialog::deleteClicked, this, [this] {
        // The path stays, so the design still names the picture it used.
        imageBeingPlaced().pixels.reset();
        pictureChanged();
    });
    connect(imageEditDialog_, &CImageEditDialog::closed, this, [this] {
        // Closing the dialog ends picture placement and goes back to polygon editing.
        setEditMode(EditMode::Polygon);
        afterChange();
    });
}

void CMainFrame::showImageEditDialog()
{
    // The dialog always opens on the front picture, and its aids start from the values stored in
    // the workspace.
    setEditMode(EditMode::EditFrontImage);
    imageEditDialog_->showFor(workspace_.state.keepRatio, workspace_.state.snapImageToGrid);
}

ReferenceImage& CMainFrame::imageBeingPlaced()
{
    // Any mode other than EditTopImage, Polygon included, gives the front picture.
    return workspace_.state.editMode == EditMode::EditTopImage ? model().topImage : model().frontImage;
}

void CMainFrame::pictureChanged()
{
    // Unlike afterChange alone, this also marks the model as changed.
    model().markChanged();
    afterChange();
}

void CMainFrame::importReferenceImage()
{
    // The dialog's state is stored before the file chooser opens, so the chosen side and aids
    // still hold when the chooser is cancelled.
    workspace_.state.keepRatio = imageEditDialog_->keepRatio();
    workspace_.state.snapImageToGrid = imageEditDialog_->snapToGrid();
    const bool top = imageEditDialog_->topChosen();
    setEditMode(top ? EditMode::EditTopImage : EditMode::EditFrontImage);

    const QString folder = settings_.defaultImageDir.isEmpty() ? paths::programFolder() : settings_.defaultImageDir;
    const QString file = fileChooser_->openFileName(this, folder, strings::text(strings::ImageFileFilter));
    if (file.isEmpty()) {
        afterChange();
        return;
    }
    // The folder is remembered only once a file has been chosen.
    settings_.defaultImageDir = paths::folderOf(file);
    ReferenceImage& image = imageBeingPlaced();
    // A picture that cannot be read keeps the one before, which is then
    // placed as a new one would be.
    image.load(file, ui_);
    fitImageToCard(image, model().cardWidth, model().cardHeight);
    // The border takes the face colour of the chosen side: horizontal faces for the top picture,
    // vertical faces for the front one.
    const ColorValue border = workspace_.colors.get(top ? colors::HorizontalFaces : colors::VerticalFaces);
    image.setBorderColour(static_cast<std::uint8_t>(redOf(border)), static_cast<std::uint8_t>(greenOf(border)),
                          static_cast<std::uint8_t>(blueOf(border)));
    pictureChanged();
}
