#include "output/ExportEPS.h"

#include "model/CardModel.h"
#include "model/WorkProgress.h"
#include "output/FixedNumber.h"

#include <QFileDevice>
#include <QIODevice>

#include <algorithm>
#include <string>

namespace {

const char* dashSetting(LineType type)
{
    switch (type) {
    case MountainLine:
        return "[3 ] 0 setdash";
    case ValleyLine:
        return "[8 4 4 4] 0 setdash";
    case CutLine:
        break;
    }
    return "[] 0 setdash";
}

// A bounding box side in whole points, cut toward zero. Sizes beyond any
// page are held at a bound so that the conversion stays defined.
long long wholePoints(double points)
{
    constexpr double kLargest = 1e15;
    return static_cast<long long>(std::clamp(points, 0.0, kLargest));
}

} // namespace

CExportEPS::~CExportEPS() = default;

int CExportEPS::write(QIODevice& file, const CardModel& model, const PatternLines& lines)
{
    CEdgeDataHolder holder;
    holder.collectFromModel(model, lines);

    const double width = model.cardWidth;
    const double height = model.cardHeight;
    boundingWidth_ = wholePoints((width + 10) * scaleX_);
    boundingHeight_ = wholePoints((2 * height + 10) * scaleY_);
    // The sheet's lower left corner sits 5 mm in from the page's origin.
    auto pageX = [&](double x) { return x * scaleX_ + (width * 0.5 + 5) * scaleX_; };
    auto pageY = [&](double y) { return y * scaleY_ + (height + 5) * scaleY_; };

    std::string text = "%!PS-Adobe-2.0 EPSF-2.0\n";
    text += "%%BoundingBox:0 0 " + std::to_string(boundingWidth_) + " " + std::to_string(boundingHeight_) + "\n";
    // Each line takes about 80 characters.
    text.reserve(text.size() + 128 * holder.segments.size());
    std::size_t written = 0;
    for (const auto& s : holder.segments) {
        text += '\n';
        text += dashSetting(s->lineType);
        text += '\n';
        appendFixedPoint(text, pageX(s->x1), pageY(s->y1));
        text += " moveto\n";
        appendFixedPoint(text, pageX(s->x2), pageY(s->y2));
        text += " lineto\nstroke";
        // Stopped here, the text is dropped and the device is not written.
        reportProgressEvery(kSmallStepsPerReport, WorkStage::WritingOutput, ++written, holder.segments.size());
    }

    const QByteArray bytes = QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size()));
    if (file.write(bytes) != bytes.size())
        return 1;
    // A file buffers what it is given; push it out so that a full disk shows
    // here and not only when the caller closes the file.
    if (auto* device = qobject_cast<QFileDevice*>(&file); device && !device->flush())
        return 1;
    return 0;
}
