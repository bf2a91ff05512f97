// Every menu item with its exact text and keys, and the toolbar.

#include "MainFrameFixture.h"

#include "app/CommandIds.h"
#include "app/EditPlaneField.h"

#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {

// One expected menu entry: where it sits, its exact text with any tab-separated key label, its
// command id and each of its shortcuts in order.
struct MenuItem {
    const char* menuPath;  // titles separated by '/'
    const char* text;
    int id;
    // Empty when the item has no shortcut; Undo has two, and their order must match shortcuts().
    std::vector<const char*> keys;
};

// Listed in menu order for reading, but each item is found by path and text, so the order here is
// not itself checked.
const MenuItem kMenu[] = {
    {"&File", "&New File\tCtrl+N", cmd::NewFile, {"Ctrl+N"}},
    {"&File", "&Open...\tCtrl+O", cmd::Open, {"Ctrl+O"}},
    {"&File", "&Save\tCtrl+S", cmd::Save, {"Ctrl+S"}},
    {"&File", "Save &As...", cmd::SaveAs, {}},
    {"&File", "Import 3D &Model...", cmd::ImportModel, {}},
    {"&File", "Import &Depth Picture...", cmd::ImportDepthPicture, {}},
    {"&File", "&Export Pattern...", cmd::ExportPattern, {}},
    {"&File", "&Print...\tCtrl+P", cmd::Print, {"Ctrl+P"}},
    {"&File", "Print pre&view", cmd::PrintPreview, {}},
    {"&File", "P&rinter Setting...", cmd::PrinterSetting, {}},
    {"&File", "Resentry Used File", cmd::RecentFile1, {}},
    {"&File", "E&xit", cmd::Exit, {}},
    {"&Edit/Switch Edit Plane\tSpace", "Vertical", cmd::EditPlaneVertical, {}},
    {"&Edit/Switch Edit Plane\tSpace", "Horizontal", cmd::EditPlaneHorizontal, {}},
    {"&Edit/Edit Mode\tCtrl+Space", "Polygon", cmd::ModePolygon, {}},
    {"&Edit/Edit Mode\tCtrl+Space", "Rectangle(click 3 points)", cmd::ModeRectangle, {}},
    {"&Edit/Edit Mode\tCtrl+Space", "Opening", cmd::ModeOpening, {}},
    {"&Edit/Edit Mode\tCtrl+Space", "Trim", cmd::ModeTrim, {}},
    {"&Edit/Edit Mode\tCtrl+Space", "Select Faces", cmd::ModeSelectFaces, {}},
    {"&Edit/Edit Mode\tCtrl+Space", "Move Vertex", cmd::ModeMoveVertex, {}},
    {"&Edit/Edit Mode\tCtrl+Space", "Subdivide Between 2 Points", cmd::ModeSubdivide, {}},
    {"&Edit/Edit Mode\tCtrl+Space", "Edit Front Reference Image", cmd::ModeEditFrontImage, {}},
    {"&Edit/Edit Mode\tCtrl+Space", "Edit Top Reference Image", cmd::ModeEditTopImage, {}},
    {"&Edit", "&Mirror Edit", cmd::MirrorEdit, {}},
    {"&Edit", "&Input Text Shape", cmd::InputTextShape, {}},
    {"&Edit", "&Scale Selected Polygons", cmd::ScaleSelection, {}},
    {"&Edit", "&Copy Selected Polygons\tCtrl+C", cmd::CopySelection, {"Ctrl+C"}},
    {"&Edit", "Cut Selected Polygons(&X)\tCtrl+X", cmd::CutSelection, {"Ctrl+X"}},
    {"&Edit", "Paste Polygons(&V)\tCtrl+V", cmd::PastePolygons, {"Ctrl+V"}},
    {"&Edit", "&Delete Selected Polygons\tCtrl+D", cmd::DeleteSelection, {"Ctrl+D"}},
    {"&Edit/Change &Order of Selected Polygons", "Move To Top", cmd::MoveToTop, {}},
    {"&Edit/Change &Order of Selected Polygons", "Up", cmd::MoveUp, {}},
    {"&Edit/Change &Order of Selected Polygons", "Down", cmd::MoveDown, {}},
    {"&Edit/Change &Order of Selected Polygons", "Move To Bottom", cmd::MoveToBottom, {}},
    {"&Edit", "&Undo\tCtrl+Z", cmd::Undo, {"Ctrl+Z", "Alt+Backspace"}},
    {"&Edit", "&Redo\tCtrl+Y", cmd::Redo, {"Ctrl+Y"}},
    {"&Edit", "Copy the Pattern to C&lipboard", cmd::CopyPatternToClipboard, {}},
    {"&View/Display Mode", "Internal Structure", cmd::InternalStructure, {}},
    {"&View/Display Mode", "Finished Design Preview", cmd::FinishedDesignPreview, {}},
    {"&View", "&Reset View", cmd::ResetView, {}},
    {"&View", "&Zoom to Fit\tCtrl+F", cmd::ZoomToFit, {"Ctrl+F"}},
    {"&View", "Orthogonal Projection\tCtrl+R", cmd::OrthogonalProjection, {"Ctrl+R"}},
    {"&View", "&View Info", cmd::ViewInfo, {}},
    {"&View", "&Show Reference Image", cmd::ShowReferenceImage, {}},
    {"&View", "Open/Close &Animation", cmd::OpenCloseAnimation, {}},
    {"&View", "&Design Check", cmd::DesignCheck, {}},
    {"&View", "Show &Toolbar", cmd::ShowToolbar, {}},
    {"Edit &Plane", "Make Grid &Smaller\tCtrl+K", cmd::MakeGridSmaller, {"Ctrl+K"}},
    {"Edit &Plane", "Make Grid &Larger\tCtrl+L", cmd::MakeGridLarger, {"Ctrl+L"}},
    {"Edit &Plane", "&Hide Edit Plane\tCtrl+H", cmd::HideEditPlane, {"Ctrl+H"}},
    {"&Setting", "&Grid Size...", cmd::GridSize, {}},
    {"&Setting", "C&olors...", cmd::Colors, {}},
    {"&Setting", "&Reference Image...", cmd::ReferenceImage, {}},
    {"&Setting", "&Size of the Card...", cmd::SizeOfCard, {}},
    {"&Setting", "Language...", cmd::Language, {}},
    {"&Help", "&Open Online Help Page...", cmd::OnlineHelp, {}},
    {"&Help", "&Check for application updates...", cmd::CheckForUpdates, {}},
    {"&Help", "&Version Info...", cmd::VersionInfo, {}},
};

// Returns the first action that has a submenu and whose text, ampersands included, equals title; a
// plain action with the same text is passed over.
QMenu* submenu(const QList<QAction*>& actions, const QString& title)
{
    for (QAction* a : actions)
        if (a->menu() && a->text() == title)
            return a->menu();
    return nullptr;
}

// Walks the path from the menu bar through submenus, then finds the item by exact text, returning
// null when any step is missing. Only '/' splits, so a title with a tab such as "Edit
// Mode\tCtrl+Space" is matched whole.
QAction* findItem(QMenuBar& bar, const QString& path, const QString& text)
{
    const QStringList titles = path.split('/');
    QMenu* menu = submenu(bar.actions(), titles.front());
    for (qsizetype i = 1; menu && i < titles.size(); ++i)
        menu = submenu(menu->actions(), titles[i]);
    if (!menu)
        return nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// Each key string becomes a QKeySequence in the same order, for comparison with
// QAction::shortcuts().
QList<QKeySequence> sequences(const std::vector<const char*>& keys)
{
    QList<QKeySequence> list;
    for (const char* k : keys)
        list << QKeySequence(k);
    return list;
}

} // namespace

TEST_F(MainFrameTest, EveryMenuItemHasItsTextAndKeys)
{
    for (const MenuItem& item : kMenu) {
        // The trace names the item, since the first failing ASSERT ends the test and the rest are
        // not checked.
        SCOPED_TRACE(QString("%1 > %2").arg(item.menuPath, item.text).toStdString());
        QAction* a = findItem(*frame->menuBar(), item.menuPath, item.text);
        ASSERT_NE(a, nullptr);
        // The command id is read from each action's data.
        EXPECT_EQ(a->data().toInt(), item.id);
        EXPECT_EQ(a->shortcuts(), sequences(item.keys));
    }
    // The menu bar must hold exactly these top-level menus, in this order, with nothing more.
    const QStringList titles = {"&File", "&Edit", "&View", "Edit &Plane", "&Setting", "&Help"};
    QStringList barTitles;
    for (QAction* a : frame->menuBar()->actions())
        barTitles << a->text();
    EXPECT_EQ(barTitles, titles);
}

TEST_F(MainFrameTest, StandardClipboardKeysAreTakenWithoutEffect)
{
    const struct {
        int id;
        const char* key;
    } keys[] = {{cmd::StandardCopy, "Ctrl+Ins"}, {cmd::StandardCut, "Shift+Del"}, {cmd::StandardPaste, "Shift+Ins"}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        // Each standard key belongs to its own action with that one shortcut only.
        EXPECT_EQ(action(k.id).shortcuts(), QList<QKeySequence>{QKeySequence(k.key)});
        // The action is added to the window itself, so its shortcut is taken even though no menu
        // holds it.
        EXPECT_TRUE(frame->actions().contains(&action(k.id)));
    }
}

TEST_F(MainFrameTest, ToolbarButtonsStandInOrderWithPicturesAndTooltips)
{
    // Not a button: the field with the edit plane's depth or height.
    constexpr int kPlaneField = -1;
    // 0 marks a separator and kPlaneField the embedded field; every other entry is a command id
    // whose button needs an icon, a tooltip and a status tip.
    const int order[] = {cmd::NewFile, cmd::Open, cmd::Save, cmd::Print, 0, cmd::ResetView, cmd::OpenCloseAnimation,
                         cmd::Undo, 0, cmd::MakeGridSmaller, cmd::MakeGridLarger, 0, cmd::EditPlaneVertical,
                         cmd::EditPlaneHorizontal, kPlaneField, 0, cmd::ModePolygon, cmd::ModeRectangle, cmd::ModeOpening,
                         cmd::ModeMoveVertex, cmd::ModeSubdivide, cmd::ModeTrim, cmd::ModeSelectFaces,
                         cmd::InputTextShape, 0, cmd::MirrorEdit, cmd::ShowReferenceImage, 0,
                         cmd::FinishedDesignPreview, cmd::InternalStructure};
    const QList<QAction*> buttons = frame->toolBar().actions();
    // Sizes are compared first, so the loop below cannot index past the end of order.
    ASSERT_EQ(buttons.size(), static_cast<qsizetype>(std::size(order)));
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(i);
        if (order[i] == 0) {
            EXPECT_TRUE(buttons[i]->isSeparator());
            continue;
        }
        if (order[i] == kPlaneField) {
            // widgetForAction gives the widget behind a toolbar action, which must be the window's
            // edit plane field.
            EXPECT_EQ(frame->toolBar().widgetForAction(buttons[i]), &frame->editPlaneField());
            continue;
        }
        EXPECT_EQ(buttons[i]->data().toInt(), order[i]);
        EXPECT_FALSE(buttons[i]->icon().isNull());
        EXPECT_FALSE(buttons[i]->toolTip().isEmpty());
        EXPECT_FALSE(buttons[i]->statusTip().isEmpty());
    }
    // Both tips carry the command's plain name, without the menu's ampersand or key label.
    EXPECT_EQ(action(cmd::MakeGridSmaller).toolTip(), "Make Grid Smaller");
    EXPECT_EQ(action(cmd::MakeGridSmaller).statusTip(), "Make Grid Smaller");
}
