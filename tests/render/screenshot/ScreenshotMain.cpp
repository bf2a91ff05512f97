// Takes the pictures of the main window shown in the documentation: the
// program's own windows with a design open, grabbed once the view has drawn
// it. With --select-last the design's last face is selected in Select Faces
// mode, so the picture shows the selection box and the move handle; with
// --text the text is put in front of the design by Edit > Input Text Shape
// in DejaVu Sans at the program's first size, standing on the base, or with
// --stand on a strip 40 mm in front of the back. With --check the Design Check
// panel is open and its first finding picked, so that the view marks its
// pieces; --example NAME draws one of the small designs of the user guide's
// page on the design check on a new card instead of the design's faces.
// Run by docs/make-screenshot.sh on a virtual display.
//
//   vornel-screenshot DESIGN.vnl OUTPUT.png [--select-last | --text TEXT [--stand]]
//                     [--check [--example NAME]]

#include "editing/FacesFromOutlines.h"
#include "app/CMainFrame.h"
#include "app/CVornelApp.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "app/DesignCheckPanel.h"
#include "app/FileChooser.h"
#include "app/dialogs/ImportDialog.h"
#include "app/dialogs/InputStringDialog.h"
#include "geometry/Polygon.h"
#include "view/render/CVornelView.h"
#include "structure/StructureDerivation.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The small designs of the guide's page on the design check, on a new
// 160 x 80 card: each gives the finding it is named after.
bool drawExample(const QString& name, Workspace& workspace)
{
    struct Rect {
        PlaneKind kind;
        double offset;
        double x0, y0, x1, y1;
    };
    constexpr auto V = PlaneKind::Vertical;
    constexpr auto H = PlaneKind::Horizontal;
    std::vector<Rect> faces;
    if (name == "falls-out")  // a square standing in the air
        faces = {{V, 40, -10, -30, 10, -10}};
    else if (name == "swings")  // a square standing on one fold
        faces = {{V, 30, -10, -30, 10, -10}};
    else if (name == "protrudes")  // depth 37 plus height 50 is 7 mm too much
        faces = {{H, 50, -20, 13, 20, 50}, {V, 37, -20, -37, 20, 13}};
    else if (name == "too-thin")  // a step whose top is half a millimetre deep
        faces = {{H, 20, -20, 19.5, 20, 20}, {V, 0.5, -20, -0.5, 20, 19.5}};
    else if (name == "mended")  // an empty card for a text stood on a strip (--text --stand)
        faces = {};
    else
        return false;
    workspace.startNewCard(std::make_unique<CardModel>(workspace.state, 160, 80));
    CardModel& model = *workspace.model;
    for (const Rect& r : faces) {
        auto face = std::make_unique<Face>(r.kind, r.offset);
        for (const auto& loop : geom::rectangle(r.x0, r.y0, r.x1, r.y1))
            face->addLoop(loop->points, loop->isHole);
        addDesignFace(model, std::move(face));
    }
    rebuildStructure(model);
    return true;
}

} // namespace

// Answers File > Import 3D Model with the model given on the command line.
class GivenFile : public FileChooser {
public:
    explicit GivenFile(QString path) : path_(std::move(path)) {}
    QString openFileName(QWidget*, const QString&, const QString&) override { return path_; }
    ChosenFile saveFileName(QWidget*, const SaveDialogSetup&) override { return {}; }

private:
    QString path_;
};

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName("orlith");
    QApplication::setApplicationName("vornel");
    bool selectLast = false;
    bool showCheck = false;
    bool stand = false;
    bool finished = false;
    int opening = -1;
    QString importedModel;
    QString text;
    QString example;
    bool usable = argc >= 3;
    for (int i = 3; usable && i < argc; ++i) {
        if (std::strcmp(argv[i], "--select-last") == 0)
            selectLast = true;
        else if (std::strcmp(argv[i], "--stand") == 0)
            stand = true;
        else if (std::strcmp(argv[i], "--check") == 0)
            showCheck = true;
        else if (std::strcmp(argv[i], "--finished") == 0)
            finished = true;
        else if (std::strcmp(argv[i], "--opening") == 0 && i + 1 < argc)
            opening = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--import-model") == 0 && i + 1 < argc)
            importedModel = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--text") == 0 && i + 1 < argc)
            text = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--example") == 0 && i + 1 < argc)
            example = QString::fromLocal8Bit(argv[++i]);
        else
            usable = false;
    }
    const bool placeText = !text.isEmpty();
    if (!usable) {
        std::fprintf(stderr,
                     "usage: %s DESIGN.vnl OUTPUT.png [--select-last | --text TEXT [--stand]] [--check [--example NAME]]\n"
                     "       [--finished [--opening DEGREES]] [--import-model MODEL]\n",
                     argv[0]);
        return 2;
    }
    const QString design = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    // A missing design would stop at a message box nobody can close.
    if (!QFileInfo(design).isFile()) {
        std::fprintf(stderr, "%s: no design file %s\n", argv[0], argv[1]);
        return 1;
    }

    CVornelApp vornel;
    vornel.start();
    CMainFrame& frame = vornel.mainFrame();
    frame.resize(1000, 700);
    // A model is imported onto the new card the window starts with, so that
    // the check's line speaks of the model alone.
    if (importedModel.isEmpty() && !frame.openDesignFile(design))
        return 1;
    if (!example.isEmpty() && !drawExample(example, vornel.workspace())) {
        std::fprintf(stderr, "%s: no example design %s\n", argv[0], example.toLocal8Bit().constData());
        return 2;
    }
    // Turned a little, so that the pop-up shows its depth.
    frame.view().camera().horizontalAngle = -25;
    if (selectLast) {
        frame.commands().action(cmd::ModeSelectFaces)->trigger();
        EditorState& editor = *vornel.workspace().editor;
        editor.setSelected(*vornel.workspace().model->designFaces.back(), true);
        editor.collectSelection();
        frame.commands().updateStates();
    }
    if (placeText) {
        // Standing on the base in front of the design, or on a strip where
        // the guide stands it.
        vornel.workspace().editor->editPlaneKind = PlaneKind::Vertical;
        vornel.workspace().editor->editPlaneOffset = stand ? 40 : 50;
        QTimer::singleShot(0, [text, stand] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<CInputString*>(widget); dialog && dialog->isVisible()) {
                    dialog->textField()->setText(text);
                    dialog->fontField()->setCurrentText("DejaVu Sans");
                    dialog->standField()->setChecked(stand);
                    dialog->accept();
                }
            }
        });
        frame.commands().action(cmd::InputTextShape)->trigger();
        if (stand) {
            // The finished card, as it will stand once cut and folded.
            vornel.workspace().editor->clearSelection();
            frame.commands().updateStates();
            frame.commands().action(cmd::FinishedDesignPreview)->trigger();
            frame.commands().action(cmd::HideEditPlane)->trigger();
        }
    }
    if (finished) {
        // The card as it will stand once cut and folded, opened as far as
        // asked (90 degrees, fully open, at first).
        frame.commands().action(cmd::FinishedDesignPreview)->trigger();
        frame.commands().action(cmd::HideEditPlane)->trigger();
        if (opening >= 0)
            vornel.workspace().state.openingAngle = opening;
    }
    frame.view().redraw();
    if (showCheck) {
        frame.commands().action(cmd::DesignCheck)->trigger();
        // The panel is filled once the view has drawn the card and checked it.
        QTimer::singleShot(300, [&frame] { frame.designCheckPanel().findingList().setCurrentRow(0); });
    }

    int status = 1;
    if (!importedModel.isEmpty()) {
        // File > Import 3D Model with its dialog open over the window and the
        // model's faces on trial in the view: the screen is taken, the
        // dialog cancelled.
        frame.setFileChooser(std::make_unique<GivenFile>(importedModel));
        QTimer::singleShot(0, [&frame] { frame.commands().action(cmd::ImportModel)->trigger(); });
        QTimer::singleShot(2500, [&] {
            CImportDialog* dialog = nullptr;
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* found = qobject_cast<CImportDialog*>(widget); found && found->isVisible())
                    dialog = found;
            // The dialog in the window's lower right corner, over the Sheet
            // view, leaving the card in the 3-D view to be seen.
            if (dialog) {
                const QRect window = frame.frameGeometry();
                dialog->move(window.right() - dialog->frameGeometry().width() - 10,
                             window.bottom() - dialog->frameGeometry().height() - 40);
                QApplication::processEvents();
            }
            const QRect area = frame.frameGeometry().united(dialog ? dialog->frameGeometry() : QRect());
            const QImage shot =
                frame.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
            if (dialog && !shot.isNull() && shot.save(output))
                status = 0;
            else
                std::fprintf(stderr, "could not take the import dialog into %s\n", argv[2]);
            if (dialog)
                dialog->reject();
            QApplication::exit(status);
        });
        QApplication::exec();
        return status;
    }
    // Let the window settle and the view draw before the picture is taken.
    QTimer::singleShot(1000, [&] {
        const QImage shot = frame.grab().toImage();
        if (!shot.isNull() && shot.save(output))
            status = 0;
        else
            std::fprintf(stderr, "could not write %s\n", argv[2]);
        QApplication::exit(status);
    });
    QApplication::exec();
    return status;
}
