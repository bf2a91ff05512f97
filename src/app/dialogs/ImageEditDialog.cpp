/*
 * Builds the modeless reference-picture panel and turns each click on it into a signal; the panel
 * carries out none of the actions itself. The side buttons emit sideChosen, either aid box emits
 * aidsChanged with both current states, and the four action buttons forward their clicks. showFor
 * resets the panel each time it opens. done emits closed after the dialog has shut, whichever way
 * it was closed.
 */
#include "app/dialogs/ImageEditDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CImageEditDialog::CImageEditDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Reference Image"));
    // Modeless, so the main window stays usable while a picture is being placed.
    setModal(false);
    front_ = new QRadioButton(tr("Front"), this);
    top_ = new QRadioButton(tr("Top"), this);
    keepRatio_ = new QCheckBox(tr("Keep Ratio"), this);
    snap_ = new QCheckBox(tr("Snap to Grid"), this);
    open_ = new QPushButton(tr("Open File..."), this);
    home_ = new QPushButton(tr("Home Position"), this);
    initialize_ = new QPushButton(tr("Initialize"), this);
    delete_ = new QPushButton(tr("Delete"), this);
    close_ = new QPushButton(tr("Close"), this);
    // Enter closes the panel.
    close_->setDefault(true);
    // Both radio buttons have this dialog as their parent, so Qt makes them exclusive.
    front_->setChecked(true);

    auto* grid = new QGridLayout;
    grid->addWidget(front_, 0, 0);
    grid->addWidget(top_, 0, 1);
    grid->addWidget(keepRatio_, 1, 0);
    grid->addWidget(snap_, 1, 1);
    grid->addWidget(open_, 2, 0, 1, 2);
    grid->addWidget(home_, 3, 0);
    grid->addWidget(initialize_, 3, 1);
    grid->addWidget(delete_, 4, 0);
    grid->addWidget(close_, 4, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);

    // clicked fires only on a user click, not on setChecked, so showFor's reset emits nothing.
    connect(front_, &QRadioButton::clicked, this, [this] { emit sideChosen(false); });
    connect(top_, &QRadioButton::clicked, this, [this] { emit sideChosen(true); });
    // Either box reports both states, so the listener need not know which one changed.
    const auto aids = [this] { emit aidsChanged(keepRatio(), snapToGrid()); };
    connect(keepRatio_, &QCheckBox::clicked, this, aids);
    connect(snap_, &QCheckBox::clicked, this, aids);
    connect(open_, &QPushButton::clicked, this, &CImageEditDialog::openFileClicked);
    connect(home_, &QPushButton::clicked, this, &CImageEditDialog::homePositionClicked);
    connect(initialize_, &QPushButton::clicked, this, &CImageEditDialog::initializeClicked);
    connect(delete_, &QPushButton::clicked, this, &CImageEditDialog::deleteClicked);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
}

void CImageEditDialog::showFor(bool keepRatio, bool snapToGrid)
{
    // Front is chosen again at each opening; setting the boxes here emits no aidsChanged.
    front_->setChecked(true);
    keepRatio_->setChecked(keepRatio);
    snap_->setChecked(snapToGrid);
    show();
    // Raising and activating brings a panel that is already open to the front.
    raise();
    activateWindow();
}

bool CImageEditDialog::topChosen() const
{
    return top_->isChecked();
}

bool CImageEditDialog::keepRatio() const
{
    return keepRatio_->isChecked();
}

bool CImageEditDialog::snapToGrid() const
{
    return snap_->isChecked();
}

void CImageEditDialog::done(int result)
{
    // The base call comes first, so the panel is already hidden when listeners hear closed.
    QDialog::done(result);
    emit closed();
}
