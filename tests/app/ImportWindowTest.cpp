// File > Import 3D Model and Import Depth Picture in the real window: a real
// model read through assimp, its faces shown in the design while the dialog
// is open, kept as one undo step or taken away without a trace, and a card
// that stands, exports and prints afterwards.

#include "ShownMainFrameFixture.h"

#include "app/CommandIds.h"
#include "app/PatternPrinter.h"
#include "app/dialogs/ImportDialog.h"
#include "app/dialogs/PrintSettingDialog.h"
#include "generate/ModelPlacement.h"
#include "support/MeshFiles.h"
#include "support/RenderedPdf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>

namespace {

const QString kAnimal = QStringLiteral("/usr/share/assimp/models/PLY/Wuson.ply");

void click(CImportDialog& dialog, QDialogButtonBox::StandardButton which)
{
    dialog.buttons()->button(which)->click();
}

// What Cancel must leave as it found it.
struct DesignTrace {
    std::size_t faces = 0;
    std::size_t undoSteps = 0;
    std::size_t redoSteps = 0;
    std::uint64_t state = 0;
    FacePositions selected;

    friend bool operator==(const DesignTrace&, const DesignTrace&) = default;
};

} // namespace

class ImportWindowTest : public ShownMainFrameTest {
protected:
    DesignTrace trace()
    {
        return {model().designFaces.size(), model().undoStack.size(), model().redoStack.size(),
                model().designState(), editorState().selectedPositions()};
    }

    QString statusText() { return frame->designCheckStatus().text(); }

    // The width the core gives the model when none is asked for.
    double largestWidth(const QString& path, generate::UpAxis up)
    {
        generate::PlacementOptions placement;
        placement.up = up;
        placement.card = {model().cardWidth, model().cardHeight};
        const generate::Placement placed = generate::placeModel(generate::readMesh(path).mesh, placement);
        EXPECT_EQ(placed.failure, generate::PlacementFailure::None);
        return placed.model.maxX - placed.model.minX;
    }

    // The planes of the faces added after the first `from`.
    std::vector<std::pair<PlaneKind, double>> planesFrom(std::size_t from)
    {
        std::vector<std::pair<PlaneKind, double>> planes;
        for (std::size_t i = from; i < model().designFaces.size(); ++i)
            planes.emplace_back(model().designFaces[i]->kind, model().designFaces[i]->offset);
        return planes;
    }

    // Imports the file with the dialog answered by `act`.
    void import(int command, const QString& path, std::function<void(CImportDialog&)> act)
    {
        answerFileDialogWith(path);
        answerNextDialog<CImportDialog>(std::move(act));
        trigger(command);
        QApplication::processEvents();
    }

    // A value entered into a field, and the preview it brings.
    static void enter(QDoubleSpinBox* field, double value)
    {
        field->setValue(value);
        QApplication::processEvents();
    }

    // A picture of a white box on black: a relief of one step.
    QString boxPicture()
    {
        QImage picture(60, 40, QImage::Format_RGB32);
        picture.fill(Qt::black);
        QPainter(&picture).fillRect(10, 10, 40, 30, Qt::white);
        const QString path = configFolder.filePath("box.png");
        EXPECT_TRUE(picture.save(path));
        return path;
    }
};

TEST_F(ImportWindowTest, TheAnimalShowsWhileOpenAndOkAddsItSelectedAsOneUndoStep)
{
    const DesignTrace before = trace();
    std::size_t facesAtTwo = 0;
    std::size_t facesAtFive = 0;
    import(cmd::ImportModel, kAnimal, [&](CImportDialog& dialog) {
        EXPECT_EQ(fileDialog.filter.section('|', 1, 1).split(';').contains("*.ply"), true) << fileDialog.filter.toStdString();
        // PLY stands with Z up; the width is the largest that fits with
        // 10 mm either side.
        EXPECT_EQ(dialog.upField()->currentText(), "+Z");
        EXPECT_EQ(dialog.turnField()->currentIndex(), 0);
        EXPECT_NEAR(dialog.widthField()->value(), largestWidth(kAnimal, generate::UpAxis::PlusZ), 0.01);
        EXPECT_DOUBLE_EQ(dialog.stepField()->value(), 2.0);
        EXPECT_DOUBLE_EQ(dialog.stepField()->minimum(), 0.5);
        EXPECT_DOUBLE_EQ(dialog.stepField()->maximum(), 10.0);
        EXPECT_TRUE(dialog.standField()->isChecked());
        EXPECT_TRUE(dialog.sizeLabel()->text().contains("×")) << dialog.sizeLabel()->text().toStdString();
        // The faces stand in the design, and the check speaks of them.
        facesAtTwo = model().designFaces.size() - before.faces;
        EXPECT_GT(facesAtTwo, 10u);
        EXPECT_EQ(dialog.outcomeLabel()->text(), "Stands");
        EXPECT_EQ(statusText(), "Stands");
        EXPECT_GT(model().derivedFaces.size(), 2u);
        // A coarser step makes fewer faces, at once.
        enter(dialog.stepField(), 5.0);
        facesAtFive = model().designFaces.size() - before.faces;
        EXPECT_LT(facesAtFive, facesAtTwo);
        EXPECT_EQ(dialog.outcomeLabel()->text(), statusText());
        click(dialog, QDialogButtonBox::Ok);
    });
    ASSERT_EQ(model().designFaces.size(), before.faces + facesAtFive);
    EXPECT_EQ(statusText(), "Stands");
    EXPECT_EQ(model().undoStack.size(), before.undoSteps + 1);
    EXPECT_EQ(workspace->state.editMode, EditMode::SelectFaces);
    FacePositions added;
    for (std::size_t i = before.faces; i < model().designFaces.size(); ++i)
        added.push_back(i);
    EXPECT_EQ(editorState().selectedPositions(), added);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('\n').toStdString();

    trigger(cmd::Undo);
    EXPECT_EQ(model().designFaces.size(), before.faces);
    EXPECT_EQ(model().undoStack.size(), before.undoSteps);
    EXPECT_EQ(model().designState(), before.state);
}

TEST_F(ImportWindowTest, CancelLeavesTheDesignAndItsHistoryAsTheyWere)
{
    // A face of the user's, selected, with an undo step and a redo step.
    answerFileDialogWith(kAnimal);
    import(cmd::ImportModel, kAnimal, [](CImportDialog& dialog) { click(dialog, QDialogButtonBox::Ok); });
    import(cmd::ImportModel, kAnimal, [](CImportDialog& dialog) { click(dialog, QDialogButtonBox::Ok); });
    trigger(cmd::Undo);
    ASSERT_EQ(model().redoStack.size(), 1u);
    const DesignTrace before = trace();
    const std::size_t pieces = model().derivedFaces.size();
    const QString status = statusText();
    import(cmd::ImportModel, kAnimal, [&](CImportDialog& dialog) {
        EXPECT_GT(model().designFaces.size(), before.faces);
        dialog.turnField()->setCurrentIndex(1);
        QApplication::processEvents();
        EXPECT_GT(model().designFaces.size(), before.faces);
        click(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(trace(), before);
    EXPECT_EQ(model().derivedFaces.size(), pieces);
    EXPECT_EQ(statusText(), status);
    EXPECT_EQ(frame->isWindowModified(), true) << "the earlier import is still unsaved";
    // Redo still brings back the step that was undone.
    trigger(cmd::Redo);
    EXPECT_GT(model().designFaces.size(), before.faces);
}

// Options that make nothing say why and leave OK off; options that do make
// faces again.
TEST_F(ImportWindowTest, OptionsThatMakeNothingSaySoAndOfferNoOk)
{
    const DesignTrace before = trace();
    import(cmd::ImportModel, kAnimal, [&](CImportDialog& dialog) {
        const double width = dialog.widthField()->value();
        enter(dialog.widthField(), 1.0);
        EXPECT_FALSE(dialog.buttons()->button(QDialogButtonBox::Ok)->isEnabled());
        EXPECT_EQ(dialog.outcomeLabel()->text(),
                  "At a step of 2 mm the model makes no step at all: make it larger or the step smaller.");
        EXPECT_EQ(model().designFaces.size(), before.faces);
        enter(dialog.widthField(), width);
        EXPECT_TRUE(dialog.buttons()->button(QDialogButtonBox::Ok)->isEnabled());
        EXPECT_GT(model().designFaces.size(), before.faces);
        click(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(trace(), before);
}

TEST_F(ImportWindowTest, FilesThatMakeNothingAreRefusedAsTheyAreAndChangeNothing)
{
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        const QString path = configFolder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    };
    QImage gray(20, 20, QImage::Format_RGB32);
    gray.fill(QColor(128, 128, 128));
    const QString oneColour = configFolder.filePath("gray.png");
    ASSERT_TRUE(gray.save(oneColour));
    struct Case {
        int command;
        QString path;
        QString message;
    };
    const Case cases[] = {
        {cmd::ImportModel, write("broken.stl", "no model"), "Cannot read the 3D model "},
        {cmd::ImportModel, write("lines.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nl 1 2\nl 2 3\n"),
         "has no surfaces to make a card of: it holds no triangles."},
        {cmd::ImportModel, configFolder.filePath("missing.stl"), "Cannot read the 3D model "},
        {cmd::ImportDepthPicture, oneColour, "is all of one colour"},
        {cmd::ImportDepthPicture, write("broken.png", "no picture"), "Cannot read the depth picture "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ui.messages.clear();
        const DesignTrace before = trace();
        bool dialogShown = false;
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<CImportDialog*>(QApplication::activeModalWidget())) {
                dialogShown = true;
                dialog->reject();
            }
        });
        answerFileDialogWith(c.path);
        trigger(c.command);
        QApplication::processEvents();
        EXPECT_FALSE(dialogShown);
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.messages[0].contains(c.message)) << ui.messages[0].toStdString();
        EXPECT_TRUE(ui.messages[0].contains(QFileInfo(c.path).fileName())) << "the file is named";
        EXPECT_EQ(trace(), before);
    }
}

TEST_F(ImportWindowTest, AnImportedCardExportsAndPrints)
{
    import(cmd::ImportModel, kAnimal, [](CImportDialog& dialog) { click(dialog, QDialogButtonBox::Ok); });
    ASSERT_GT(model().designFaces.size(), 2u);

    const QString svg = configFolder.filePath("animal.svg");
    answerFileDialogWith(svg);
    trigger(cmd::ExportPattern);
    QFile written(svg);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Far more lines than the empty card's outline and fold.
    EXPECT_GT(written.readAll().count("<path"), 50);

    const QString pdf = configFolder.filePath("animal.pdf");
    QPrinter& printer = frame->printing().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    answerNextDialog<CPrintSettingDialog>([](CPrintSettingDialog& dialog) {
        dialog.accept();
        answerNextDialog<QPrintDialog>([](QPrintDialog& print) { print.accept(); });
    });
    trigger(cmd::Print);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('\n').toStdString();
    const QImage page = testing_support::renderPdfPage(pdf, 50);
    ASSERT_FALSE(page.isNull());
    int dark = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            dark += qGray(page.pixel(x, y)) < 128;
    EXPECT_GT(dark, 1000) << "the animal's pattern is on the page";
}

TEST_F(ImportWindowTest, ADepthPictureOfABoxGivesABoxStepThatStands)
{
    const DesignTrace before = trace();
    import(cmd::ImportDepthPicture, boxPicture(), [&](CImportDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Import Depth Picture");
        EXPECT_FALSE(dialog.invertField()->isChecked());
        EXPECT_EQ(dialog.sizeLabel()->text(), "60 × 40 pixels");
        EXPECT_LE(dialog.widthField()->value(), 140.0 + 1e-9);
        EXPECT_EQ(dialog.outcomeLabel()->text(), "Stands");
        // 40 pixels wide and 30 high standing 20 mm deep: 60 mm high at
        // most, so 2 mm a pixel. Inverted, the black frame stands nearest,
        // 60 by 40 pixels: 1.5 mm a pixel.
        EXPECT_DOUBLE_EQ(dialog.widthField()->value(), 80.0);
        EXPECT_EQ(planesFrom(before.faces),
                  (std::vector<std::pair<PlaneKind, double>>{{PlaneKind::Horizontal, 60}, {PlaneKind::Vertical, 20}}));
        dialog.invertField()->setChecked(true);
        QApplication::processEvents();
        EXPECT_DOUBLE_EQ(dialog.widthField()->value(), 90.0);
        dialog.invertField()->setChecked(false);
        enter(dialog.depthField(), 30.0);
        click(dialog, QDialogButtonBox::Ok);
    });
    // The box step: one top face and one front face.
    ASSERT_EQ(model().designFaces.size(), before.faces + 2);
    EXPECT_EQ(statusText(), "Stands");
    EXPECT_EQ(editorState().selectedPositions(), (FacePositions{before.faces, before.faces + 1}));
    trigger(cmd::Undo);
    EXPECT_EQ(trace().faces, before.faces);
}
