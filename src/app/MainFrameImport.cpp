// File > Import 3D Model and File > Import Depth Picture: a model or a
// picture made into faces that stand. While the dialog is open its options'
// faces stand in the design on trial, derived and checked as they would be
// added, so the 3-D view, the sheet and the design check show them; OK keeps
// them as one undo step, Cancel takes them away without a trace.

#include "app/CMainFrame.h"

#include "app/DesignCheckTexts.h"
#include "app/WorkProgressDialog.h"
#include "app/dialogs/ImportDialog.h"
#include "editing/FacesOnTrial.h"
#include "generate/GeneratedDesign.h"
#include "generate/MeshReading.h"
#include "model/UserInterface.h"
#include "model/WorkProgress.h"
#include "view/render/CVornelView.h"

#include <QDoubleSpinBox>
#include <QImageReader>
#include <QTimer>

namespace {

// "Text|*.a;*.b|All files|*.*||", the form the file choosers take.
QString openFilter(const QString& text, const QStringList& extensions)
{
    QStringList patterns;
    for (const QString& extension : extensions)
        patterns.push_back("*." + extension);
    return text + '|' + patterns.join(';') + '|' + CMainFrame::tr("All files") + "|*||";
}

QStringList pictureExtensions()
{
    QStringList extensions;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        extensions.push_back(QString::fromLatin1(format).toLower());
    return extensions;
}

QString number(double value)
{
    return QString::number(value, 'g', 4);
}

} // namespace

void CMainFrame::importModel()
{
    const QString path = fileChooser_->openFileName(
        this, designFolder(), openFilter(tr("3D models"), generate::modelFileExtensions()));
    if (path.isEmpty())
        return;
    generate::MeshReading reading;
    {
        // Reading a large model takes a while, and the user may stop it:
        // then nothing happened.
        WorkProgressDialog progress(this);
        try {
            WatchedWork watched(progress);
            reading = generate::readMesh(path);
        } catch (const WorkCancelled&) {
            return;
        }
    }
    if (reading.failure != generate::MeshFailure::None) {
        ui_.showMessage(generate::meshRefusal(path, reading));
        return;
    }
    CImportDialog dialog(CImportDialog::Kind::Model, this);
    dialog.setUp(generate::guessedUpAxis(path));
    const generate::TriangleMesh& mesh = reading.mesh;
    runImportDialog(dialog, [this, &mesh](CImportDialog& options) {
        generate::PlacementOptions placement;
        placement.up = options.up();
        placement.quarterTurns = options.quarterTurns();
        placement.card = {model().cardWidth, model().cardHeight};
        const Point3d size = generate::modelSize(mesh, placement);
        options.showSize(tr("%1 × %2 × %3 (width × depth × height, in the model's units)")
                             .arg(number(size.x), number(size.y), number(size.z)),
                         size.z);
        const generate::Placement largest = generate::placeModel(mesh, placement);
        if (largest.failure == generate::PlacementFailure::None)
            options.showLargestWidth(largest.model.maxX - largest.model.minX);
        placement.widthMm = options.widthMm();
        placement.bottomCut = options.bottomCut();
        return generate::designFromMesh(mesh, placement,
                                        {.step = options.step(),
                                         .makeItStand = options.makeItStand(),
                                         .minimumWidth = workspace_.designCheck.minimumWidth()});
    });
}

void CMainFrame::importDepthPicture()
{
    const QString path =
        fileChooser_->openFileName(this, designFolder(), openFilter(tr("Pictures"), pictureExtensions()));
    if (path.isEmpty())
        return;
    const generate::PictureReading reading = generate::readDepthPicture(path, false);
    if (reading.failure != generate::PictureFailure::None) {
        ui_.showMessage(generate::pictureRefusal(path, reading));
        return;
    }
    CImportDialog dialog(CImportDialog::Kind::Picture, this);
    dialog.showSize(tr("%1 × %2 pixels").arg(reading.picture.columns).arg(reading.picture.rows),
                    reading.picture.rows);
    runImportDialog(dialog, [this, path](CImportDialog& options) {
        generate::PictureOptions picture;
        picture.whiteDepthMm = options.whiteDepthMm();
        picture.bottomCut = options.bottomCut();
        picture.card = {model().cardWidth, model().cardHeight};
        picture.widthMm = options.widthMm();
        const generate::GenerationOptions generation{.step = options.step(),
                                                     .makeItStand = options.makeItStand(),
                                                     .minimumWidth = workspace_.designCheck.minimumWidth()};
        generate::GeneratedDesign design = generate::designFromPicture(path, options.invert(), picture, generation);
        if (!options.widthMm()) {
            // The largest width is what the picture takes when none is set.
            if (const auto* left = design.made() ? &design.solid : nullptr; left && !left->tops.empty())
                options.showLargestWidth(static_cast<double>(left->tops.size()) * left->step);
        }
        return design;
    });
}

void CMainFrame::runImportDialog(CImportDialog& dialog,
                                 const std::function<generate::GeneratedDesign(CImportDialog&)>& make)
{
    dialog.widthField()->setMaximum(model().cardWidth);
    FacesOnTrial trial(editorState());
    const auto preview = [&] {
        WorkProgressDialog progress(this);
        try {
            WatchedWork watched(progress);
            generate::GeneratedDesign design = make(dialog);
            const bool made = design.made();
            trial.show(std::move(design.faces));
            afterChange();
            const LiveDesignCheck& check = workspace_.designCheck;
            dialog.showOutcome(made ? checktexts::statusText(check.errorCount(), check.warningCount(),
                                                             check.flapCount())
                                    : design.refusal,
                               made);
        } catch (const WorkCancelled&) {
            afterChange();
            dialog.showOutcome(tr("Stopped: the card shows the faces of the options before. Try a larger step."),
                               trial.showing());
        }
    };
    // Options changed in one go (a typed value and a tick) make one preview;
    // none comes once the dialog is closed.
    bool pending = false;
    bool closed = false;
    QObject::connect(&dialog, &CImportDialog::optionsChanged, &dialog, [&] {
        if (pending || closed)
            return;
        pending = true;
        QTimer::singleShot(0, &dialog, [&] {
            pending = false;
            if (!closed)
                preview();
        });
    });
    preview();
    const bool accepted = dialog.exec() == QDialog::Accepted;
    closed = true;
    if (accepted && trial.showing()) {
        trial.keep();
        // Selected, ready to be moved, scaled and edited together, as a text
        // shape is.
        workspace_.state.editMode = EditMode::SelectFaces;
        workspace_.state.showInternalStructure = true;
    } else {
        WorkProgressDialog progress(this);
        WatchedWork watched(progress);
        // The design as it was must come back whole: the derivation of its
        // pieces is shown, not stopped.
        UnstoppableWork unstoppable;
        trial.withdraw();
    }
    afterChange();
}
