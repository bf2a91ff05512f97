// Long work in the window: opening a slow design, an export of a design
// whose pieces must be derived first, a file for a cutting machine, and a
// change that derives a slow design again show the progress dialog after
// half a second, the window keeps painting meanwhile, and Cancel leaves
// everything as it was before.

#include "MainFrameFixture.h"

#include "app/CommandIds.h"
#include "app/CuttingOptionsDialog.h"
#include "app/WorkProgressDialog.h"
#include "support/SlowDesign.h"
#include "view/render/CVornelView.h"
#include "structure/StructureDerivation.h"

#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

using namespace testing_support;

namespace {

// Takes seconds to open and to derive: far beyond the half second after
// which the dialog shows.
constexpr int kSlowFaces = 15000;

// Watches for the progress dialog while the work runs (its reports let the
// timer through), asks the window for a frame once it shows, and presses
// Cancel with the mouse once that frame was drawn.
class CancelWhenShown {
public:
    explicit CancelWhenShown(CVornelView& view) : view_(view)
    {
        QObject::connect(&view_, &CVornelView::frameSwapped, &timer_, [this] { ++frames_; });
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { look(); });
        timer_.start(20);
    }

    bool shown = false;
    bool paintedMeanwhile = false;
    QString label;

private:
    void look()
    {
        QProgressDialog* dialog = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QProgressDialog*>(widget); d && d->isVisible())
                dialog = d;
        if (!dialog)
            return;
        if (!shown) {
            shown = true;
            label = dialog->labelText();
            framesAtShow_ = frames_;
            view_.update();
            return;
        }
        if (frames_ == framesAtShow_)
            return;  // not yet painted: look again
        paintedMeanwhile = true;
        timer_.stop();
        auto* cancel = dialog->findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
    }

    CVornelView& view_;
    QTimer timer_;
    int frames_ = 0;
    int framesAtShow_ = 0;
};

std::vector<const Face*> piecesOf(const CardModel& model)
{
    std::vector<const Face*> pieces;
    for (const auto& piece : model.derivedFaces)
        pieces.push_back(piece.get());
    return pieces;
}

class LongWorkTest : public MainFrameTest {
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        slowPath = configFolder.filePath(QStringLiteral("slow.vnl"));
        ASSERT_TRUE(writeSlowDesign(slowPath, kSlowFaces));
    }

    void openSlowDesign()
    {
        ASSERT_TRUE(frame->openDesignFile(slowPath));
        ASSERT_EQ(model().designFaces.size(), static_cast<std::size_t>(kSlowFaces) + 2);
    }

    QString slowPath;
};

} // namespace

TEST_F(LongWorkTest, CancelWhileOpeningKeepsTheEarlierDesignAndItsTitle)
{
    ASSERT_TRUE(frame->openDesignFile(QString(VORNEL_SAMPLE_DATA) + "/house.vnl"));
    const CardModel* before = &model();
    const std::size_t faces = model().designFaces.size();
    const std::uint64_t state = model().designState();
    const QString title = shownTitle();
    const QStringList recent = frame->recentFiles().files();

    CancelWhenShown canceller(frame->view());
    answerFileDialogWith(slowPath);
    trigger(cmd::Open);

    EXPECT_TRUE(canceller.shown);
    EXPECT_TRUE(canceller.paintedMeanwhile);
    EXPECT_FALSE(canceller.label.isEmpty());
    EXPECT_EQ(&model(), before);
    EXPECT_EQ(model().designFaces.size(), faces);
    EXPECT_EQ(model().designState(), state);
    EXPECT_EQ(shownTitle(), title);
    EXPECT_EQ(frame->recentFiles().files(), recent);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('\n').toStdString();
    // The dialog is gone with the work.
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QProgressDialog*>(widget) && widget->isVisible());
}

TEST_F(LongWorkTest, CancelWhileExportingWritesNothingAndKeepsAnEarlierFile)
{
    openSlowDesign();
    // In the internal structure view a move leaves the pieces as they were
    // until an output needs them: the export derives them first.
    trigger(cmd::InternalStructure);
    ASSERT_TRUE(workspace->state.showInternalStructure);
    model().designFaces[5]->offset += 10;
    ASSERT_FALSE(structureIsCurrent(model()));

    const QString outputs = configFolder.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(outputs));
    const QString output = outputs + QStringLiteral("/slow.svg");
    const QByteArray earlier("an earlier pattern\n");
    {
        QFile file(output);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    CancelWhenShown canceller(frame->view());
    answerFileDialogWith(output);
    trigger(cmd::ExportPattern);

    EXPECT_TRUE(canceller.shown);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('\n').toStdString();
    EXPECT_EQ(QDir(outputs).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("slow.svg")});
    QFile file(output);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), earlier);
}

// The files for cutting machines are chosen by type in the same dialog (the
// SVG with layers, then HPGL after the pattern's own types) and then ask
// their options: the work after the answer runs watched as every export.
TEST_F(LongWorkTest, CancelWhileWritingAFileForACuttingMachineKeepsAnEarlierFile)
{
    openSlowDesign();
    // As above: the export derives the pieces first, long enough for the
    // dialog; a stopped derivation leaves them to be derived by the next.
    trigger(cmd::InternalStructure);
    model().designFaces[5]->offset += 10;
    ASSERT_FALSE(structureIsCurrent(model()));
    const QString outputs = configFolder.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(outputs));
    const struct {
        const char* file;
        int type;
    } cases[] = {{"slow.svg", 4}, {"slow.plt", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString output = outputs + '/' + QLatin1String(c.file);
        const QByteArray earlier("an earlier file for the cutter\n");
        {
            QFile file(output);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(earlier);
        }
        answerFileDialogWith(output, c.type);
        bool asked = false;
        answerNextDialog<CCuttingOptionsDialog>([&asked](CCuttingOptionsDialog& dialog) {
            asked = true;
            dialog.accept();
        });
        CancelWhenShown canceller(frame->view());
        trigger(cmd::ExportPattern);

        EXPECT_TRUE(asked);
        EXPECT_TRUE(canceller.shown);
        EXPECT_TRUE(canceller.paintedMeanwhile);
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('\n').toStdString();
        EXPECT_EQ(QDir(outputs).entryList(QDir::Files | QDir::Hidden), QStringList{QLatin1String(c.file)});
        QFile file(output);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), earlier);
        QFile::remove(output);
    }
}

TEST_F(LongWorkTest, CancelWhileAChangeDerivesUndoesTheChangeAndLeavesNoRedoStep)
{
    openSlowDesign();
    const std::size_t faces = model().designFaces.size();
    const std::uint64_t state = model().designState();
    const std::vector<const Face*> pieces = piecesOf(model());
    const QString title = shownTitle();

    trigger(cmd::ModeSelectFaces);
    editorState().setSelected(*model().designFaces[7], true);
    editorState().collectSelection();
    ASSERT_TRUE(enabled(cmd::DeleteSelection));
    CancelWhenShown canceller(frame->view());
    trigger(cmd::DeleteSelection);

    EXPECT_TRUE(canceller.shown);
    EXPECT_EQ(model().designFaces.size(), faces);
    EXPECT_EQ(model().designState(), state);
    EXPECT_EQ(piecesOf(model()), pieces);
    EXPECT_TRUE(structureIsCurrent(model()));
    EXPECT_FALSE(model().canUndo());
    EXPECT_FALSE(model().canRedo());
    EXPECT_FALSE(enabled(cmd::Undo));
    EXPECT_EQ(shownTitle(), title);
}
