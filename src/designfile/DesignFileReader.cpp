// Opening a design file: choosing the format, building the new model and
// making it ready for editing.

#include "designfile/DesignFile.h"

#include "designfile/DesignLimits.h"
#include "designfile/DesignReading.h"
#include "designfile/LostFaces.h"
#include "model/PieceBudget.h"
#include "model/PlainFileReading.h"
#include "model/UserInterface.h"
#include "model/WorkProgress.h"
#include "structure/StructureDerivation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace designfile {
namespace {

void placeImage(ReferenceImage& image, const StoredImage& stored, const QDir& designFolder, UserInterface& ui)
{
    if (!stored.present)
        return;
    // A picture stored by a relative path lies beside the design, so a design
    // and its picture can move together (the shipped samples rely on it).
    const QString picturePath =
        stored.path.isEmpty() || QDir::isAbsolutePath(stored.path) ? stored.path : designFolder.filePath(stored.path);
    // A picture that cannot be found or decoded is reported by the loader
    // and left out; its placement is kept all the same.
    image.load(picturePath, ui);
    image.x = stored.x;
    image.y = stored.y;
    image.width = stored.width;
    image.height = stored.height;
}

std::unique_ptr<CardModel> readModel(const QString& path, AppState& app, UserInterface& ui, QString& failure)
{
    const std::optional<QByteArray> contents = readPlainFile(path, kMaxFileBytes, failure);
    if (!contents)
        return nullptr;
    const std::string_view bytes(contents->constData(), static_cast<std::size_t>(contents->size()));

    StoredImages images;
    auto model = std::make_unique<CardModel>(app);
    const TextReadResult text = readTextDesign(bytes, *model, images, ui, failure);
    if (text == TextReadResult::Failed)
        return nullptr;
    if (text == TextReadResult::IsVersion4) {
        images = {};
        model = std::make_unique<CardModel>(app);
        if (!readBinaryDesign(bytes, *model, images, failure))
            return nullptr;
    }

    // Checked before any work that grows with the design.
    if (const std::optional<QString> beyond = designBeyondLimits(*model, images)) {
        failure = *beyond;
        return nullptr;
    }
    const std::size_t faces = model->designFaces.size();
    std::size_t done = 0;
    for (const auto& face : model->designFaces) {
        // A face of a hundred thousand points is tessellated in many parts.
        face->tessellate([&] { reportProgress(WorkStage::ReadingDesign, done, faces); });
        reportProgress(WorkStage::ReadingDesign, ++done, faces);
    }
    if (const std::optional<QString> lost = lostFacesNote(*model))
        ui.showMessage(QCoreApplication::translate("DesignFile", "Some faces of the design are left out."),
                       fileFailure(path, *lost));

    const QDir designFolder = QFileInfo(path).absoluteDir();
    placeImage(model->frontImage, images.front, designFolder, ui);
    placeImage(model->topImage, images.top, designFolder, ui);
    try {
        PieceBudget budget(kMaxPieces);
        rebuildStructure(*model);
    } catch (const TooManyPieces&) {
        failure = QCoreApplication::translate("DesignFile", "the design cuts the sheet into more than %1 pieces")
                      .arg(kMaxPieces);
        return nullptr;
    }
    return model;
}

} // namespace
} // namespace designfile

std::unique_ptr<CardModel> readDesign(const QString& path, AppState& app, UserInterface& ui)
{
    // Building a model switches mirror editing off; a failed read must not.
    const bool mirrorEditBefore = app.mirrorEdit;
    QString failure;
    std::unique_ptr<CardModel> model;
    try {
        model = designfile::readModel(path, app, ui, failure);
    } catch (const WorkCancelled&) {
        // Stopped by the user: nothing to tell, and nothing of the caller's
        // changed.
        app.mirrorEdit = mirrorEditBefore;
        throw;
    }
    if (!model) {
        app.mirrorEdit = mirrorEditBefore;
        if (failure.isEmpty())
            failure = QCoreApplication::translate("DesignFile", "it cannot be read as a design");
        ui.showMessage(strings::text(strings::UnableToOpenFile), fileFailure(path, failure));
    }
    return model;
}
