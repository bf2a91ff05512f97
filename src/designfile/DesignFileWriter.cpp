// Saving a design as version 4.

#include "designfile/DesignFile.h"

#include "designfile/ByteOrder.h"
#include "designfile/DesignFormat.h"
#include "model/AtomicFileWrite.h"
#include "model/UserInterface.h"

#include <QCoreApplication>
#include <QStringList>

namespace designfile {
namespace {

// False when the picture had to be left out because its path is longer
// than a design file can hold: such a file could not be read again, and the
// design matters more than its tracing picture.
bool appendImage(LittleEndianWriter& out, const ReferenceImage& image)
{
    if (!image.hasImage()) {
        out.appendInt32(0);
        return true;
    }
    const QByteArray path = image.path.toUtf8();
    if (path.size() > kMaxStoredPathBytes) {
        out.appendInt32(0);
        return false;
    }
    out.appendInt32(1);
    out.appendDouble(image.x);
    out.appendDouble(image.y);
    out.appendDouble(image.width);
    out.appendDouble(image.height);
    out.appendInt32(static_cast<std::int32_t>(path.size()));
    out.appendBytes(std::string_view(path.constData(), static_cast<std::size_t>(path.size())));
    return true;
}

void appendFace(LittleEndianWriter& out, const Face& face)
{
    out.appendInt32(face.kind == PlaneKind::Horizontal ? 1 : 0);
    out.appendDouble(face.offset);
    out.appendInt32(static_cast<std::int32_t>(face.loops.size()));
    for (const auto& loop : face.loops) {
        out.appendInt32(loop->isHole ? 1 : 0);
        out.appendInt32(static_cast<std::int32_t>(loop->points.size()));
        for (const Point2d& p : loop->points) {
            out.appendDouble(p.x);
            out.appendDouble(p.y);
        }
    }
}

} // namespace
} // namespace designfile

bool writeDesign(const CardModel& model, const QString& path, UserInterface& ui)
{
    using namespace designfile;
    AtomicFileWrite file(path);
    if (!file.open()) {
        ui.showMessage(strings::text(strings::UnableToOpenFile), file.failure());
        return false;
    }

    LittleEndianWriter out;
    out.appendText(kHeaderLines);
    out.appendInt32(model.cardWidth);
    out.appendInt32(model.cardHeight);
    out.appendDouble(model.baseGridSize);
    QStringList leftOut;
    for (const ReferenceImage* image : {&model.frontImage, &model.topImage}) {
        if (!appendImage(out, *image))
            leftOut.push_back(image->path);
    }
    out.appendInt32(static_cast<std::int32_t>(model.designFaces.size()));
    for (const auto& face : model.designFaces)
        appendFace(out, *face);

    // Nothing replaces the earlier file unless every byte was written.
    if (!file.write(out.bytes()) || !file.commit()) {
        ui.showMessage(strings::text(strings::UnableToOpenFile), file.failure());
        return false;
    }
    for (const QString& picture : leftOut)
        ui.showMessage(QCoreApplication::translate("DesignFile", "The path of this picture is too long to be kept in the design file; "
                                                                "the design was saved without it:\n") +
                       picture);
    return true;
}
