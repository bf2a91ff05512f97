#include "output/ExportEPS.h"

#include "model/CardModel.h"
#include "model/WorkProgress.h"
#include "output/FixedNumber.h"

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

PatternBytes epsPatternFile(const PatternInput& input)
{
    const std::vector<PatternSegment>& segments = input.segments();
    const double width = input.model().cardWidth;
    const double height = input.model().cardHeight;
    constexpr double scaleX = kEpsPointsPerMm;
    constexpr double scaleY = kEpsPointsPerMm;
    const long long boundingWidth = wholePoints((width + 10) * scaleX);
    const long long boundingHeight = wholePoints((2 * height + 10) * scaleY);
    // The sheet's lower left corner sits 5 mm in from the page's origin.
    auto pageX = [&](double x) { return x * scaleX + (width * 0.5 + 5) * scaleX; };
    auto pageY = [&](double y) { return y * scaleY + (height + 5) * scaleY; };

    std::string text = "%!PS-Adobe-2.0 EPSF-2.0\n";
    text += "%%BoundingBox:0 0 " + std::to_string(boundingWidth) + " " + std::to_string(boundingHeight) + "\n";
    // Each line takes about 80 characters.
    text.reserve(text.size() + 128 * segments.size());
    std::size_t written = 0;
    for (const PatternSegment& s : segments) {
        text += '\n';
        text += dashSetting(s.lineType);
        text += '\n';
        appendFixedPoint(text, pageX(s.x1), pageY(s.y1));
        text += " moveto\n";
        appendFixedPoint(text, pageX(s.x2), pageY(s.y2));
        text += " lineto\nstroke";
        // Stopped here, the text is dropped before any file is touched.
        reportProgressEvery(kSmallStepsPerReport, WorkStage::WritingOutput, ++written, segments.size());
    }
    return text;
}
