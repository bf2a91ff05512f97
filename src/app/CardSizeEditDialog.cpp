/*
 * Lets the card size be chosen while the view outlines it: the chosen size goes into the workspace
 * state as a preview, and the change callback lets the view redraw. showForCurrentCard presets the
 * lists and turns the preview on, and each list change updates it. Accept resizes the card through
 * the editor, reject leaves the card as it was, and both turn the preview off.
 */
#include "app/CardSizeEditDialog.h"

#include "app/SizeChoices.h"
#include "editing/DesignHistory.h"
#include "model/UserInterface.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QVBoxLayout>

CCardSizeEditDialog::CCardSizeEditDialog(Workspace& workspace, UserInterface& ui, std::function<void()> changed,
                                         QWidget* parent)
    : QDialog(parent), workspace_(workspace), ui_(ui), changed_(std::move(changed))
{
    setWindowTitle(tr("Size of Base Sheet"));
    setModal(false);
    width_ = sizechoices::makeList(this);
    height_ = sizechoices::makeList(this);

    auto* grid = new QGridLayout;
    sizechoices::addRow(*grid, 0, tr("Width"), width_, tr("cm"));
    sizechoices::addRow(*grid, 1, tr("Height"), height_, tr("cm"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CCardSizeEditDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CCardSizeEditDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);

    connect(width_, &QComboBox::currentIndexChanged, this, &CCardSizeEditDialog::previewChosenSize);
    connect(height_, &QComboBox::currentIndexChanged, this, &CCardSizeEditDialog::previewChosenSize);
}

void CCardSizeEditDialog::showForCurrentCard()
{
    const CardModel& model = *workspace_.model;
    {
        // Blocked while presetting, so previewChosenSize does not write the preview before it is
        // set from the model below.
        const QSignalBlocker blockWidth(width_);
        const QSignalBlocker blockHeight(height_);
        // The lists are in centimetres, so integer division turns a width of 148 into 14.
        sizechoices::select(*width_, model.cardWidth / 10);
        sizechoices::select(*height_, model.cardHeight / 10);
    }
    AppState& state = workspace_.state;
    // The preview starts at the card's exact size, not the rounded list value, so the outline
    // matches the card until a list changes.
    state.sizePreviewWidth = model.cardWidth;
    state.sizePreviewHeight = model.cardHeight;
    state.sizePreviewActive = true;
    changed_();
    show();
    raise();
    activateWindow();
}

void CCardSizeEditDialog::previewChosenSize()
{
    workspace_.state.sizePreviewWidth = sizechoices::selected(*width_) * 10;
    workspace_.state.sizePreviewHeight = sizechoices::selected(*height_) * 10;
    changed_();
}

void CCardSizeEditDialog::accept()
{
    const int width = sizechoices::selected(*width_) * 10;
    const int height = sizechoices::selected(*height_) * 10;
    CardModel& model = *workspace_.model;
    // Only a smaller width or height asks; a No keeps the dialog open with the preview still on.
    if ((width < model.cardWidth || height < model.cardHeight) && !ui_.askYesNo(strings::ModelMayDropOut))
        return;
    ::resizeCard(*workspace_.editor, width, height);
    endPreview();
    QDialog::accept();
}

void CCardSizeEditDialog::reject()
{
    endPreview();
    QDialog::reject();
}

void CCardSizeEditDialog::endPreview()
{
    workspace_.state.sizePreviewActive = false;
    changed_();
}
