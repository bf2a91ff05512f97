/*
 * Builds the colour settings dialog, with one CColorButton for each kButtonPlaces entry, each
 * showing and changing one entry of the workspace's colour table. A chosen colour is written to
 * the table at once, not on OK, and Escape does not take it back. Reset restores the table's
 * defaults and repaints every button from it. OK also passes the two face colours on as border
 * colours of the model's front and top images.
 */
#include "app/dialogs/ColorConfigDialog.h"

#include "app/dialogs/ColorButton.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// This pairs a colour table index with its untranslated label; QT_TRANSLATE_NOOP only marks the
// text, and tr translates it when the label is built.
struct ButtonPlace {
    int colorIndex;
    const char* label;
};

// Top to bottom as the dialog shows them.
constexpr ButtonPlace kButtonPlaces[] = {
    {colors::BackgroundTop, QT_TRANSLATE_NOOP("CColorConfigDialog", "Background (Top)")},
    {colors::BackgroundBottom, QT_TRANSLATE_NOOP("CColorConfigDialog", "Background (Bottom)")},
    {colors::HorizontalFaces, QT_TRANSLATE_NOOP("CColorConfigDialog", "Horizontal Polygons")},
    {colors::VerticalFaces, QT_TRANSLATE_NOOP("CColorConfigDialog", "Vertical Polygons")},
};

ColorValue toColorValue(const QColor& c)
{
    return makeColor(c.red(), c.green(), c.blue());
}

void paintBorder(ReferenceImage& image, ColorValue c)
{
    image.setBorderColour(static_cast<std::uint8_t>(redOf(c)), static_cast<std::uint8_t>(greenOf(c)),
                          static_cast<std::uint8_t>(blueOf(c)));
}

} // namespace

CColorConfigDialog::CColorConfigDialog(Workspace& workspace, QWidget* parent)
    : QDialog(parent),
      workspace_(workspace),
      chooseColor_([](QWidget* owner) { return QColorDialog::getColor(Qt::white, owner); })
{
    setWindowTitle(tr("Color Settings"));

    auto* grid = new QGridLayout;
    // Indexing kButtonPlaces by i requires entries_ to hold no more than its four places.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const ButtonPlace& place = kButtonPlaces[i];
        auto* button = new CColorButton(this);
        // The name carries the colour index, so index 2 gives "colorButton2".
        button->setObjectName(QStringLiteral("colorButton%1").arg(place.colorIndex));
        button->setColor(workspace_.colors.get(place.colorIndex));
        entries_[i] = Entry{place.colorIndex, button};
        const int row = static_cast<int>(i);
        auto* label = new QLabel(tr(place.label), this);
        label->setBuddy(button);
        grid->addWidget(label, row, 0);
        grid->addWidget(button, row, 1);
        // The lambda captures the index and looks up entries_[i] at click time.
        connect(button, &QPushButton::clicked, this, [this, i] { chooseColorFor(entries_[i]); });
    }

    auto* resetButton = new QPushButton(tr("Reset to default"), this);
    resetButton->setObjectName(QStringLiteral("resetButton"));
    resetButton->setAutoDefault(false);
    connect(resetButton, &QPushButton::clicked, this, &CColorConfigDialog::resetToDefaults);

    auto* okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &CColorConfigDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(resetButton);
    buttons->addStretch();
    buttons->addWidget(okButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

CColorButton* CColorConfigDialog::buttonFor(int colorIndex) const
{
    for (const Entry& entry : entries_)
        if (entry.colorIndex == colorIndex)
            return entry.button;
    // Null is returned for a colour index that no button shows.
    return nullptr;
}

void CColorConfigDialog::chooseColorFor(const Entry& entry)
{
    const QColor chosen = chooseColor_(this);
    // An invalid colour means the user cancelled, and the table is left untouched.
    if (!chosen.isValid())
        return;
    const ColorValue color = toColorValue(chosen);
    entry.button->setColor(color);
    workspace_.colors.set(entry.colorIndex, color);
}

void CColorConfigDialog::resetToDefaults()
{
    workspace_.colors.resetToDefaults();
    for (const Entry& entry : entries_)
        entry.button->setColor(workspace_.colors.get(entry.colorIndex));
}

void CColorConfigDialog::accept()
{
    // Without a model only the table changes. The vertical face colour borders the front image and
    // the horizontal one the top image.
    if (workspace_.model) {
        paintBorder(workspace_.model->frontImage, workspace_.colors.get(colors::VerticalFaces));
        paintBorder(workspace_.model->topImage, workspace_.colors.get(colors::HorizontalFaces));
    }
    // The base accept closes the dialog with an accepted result.
    QDialog::accept();
}
