/*
 * Writes the pattern's segments as DXF text. A HEADER section naming AC1009 comes first, then an
 * empty BLOCKS section, then an ENTITIES section holding one LINE per segment. layerOf picks each
 * segment's layer and colour, and drawingX and drawingY shift every end point onto the drawing.
 * Every group ends in CRLF, and progress is reported once per segment.
 */
#include "output/ExporterDXF.h"

#include "model/CardModel.h"
#include "model/WorkProgress.h"
#include "output/FixedNumber.h"
#include "pattern/PatternLines.h"

#include <string>
#include <string_view>

namespace {

struct Layer {
    const char* name;
    const char* colour;  // AutoCAD colour index
};

// Any type other than a mountain or valley fold leaves the switch and lands on the "CutLine"
// layer.
Layer layerOf(LineType type)
{
    switch (type) {
    case MountainLine:
        return {"MountainLine", "1"};
    case ValleyLine:
        return {"ValleyLine", "5"};
    case CutLine:
        break;
    }
    return {"CutLine", "8"};
}

} // namespace

PatternBytes dxfPatternFile(const PatternInput& input)
{
    const std::vector<PatternSegment>& segments = input.segments();
    const double width = input.model().cardWidth;
    const double height = input.model().cardHeight;
    // The sheet's lower left corner sits 5 mm in from the drawing's origin.
    auto drawingX = [&](double x) { return x + width * 0.5 + 5; };
    auto drawingY = [&](double y) { return y + height + 5; };

    std::string text;
    // Each line takes about 150 characters.
    text.reserve(1024 + 192 * segments.size());
    // Each group is a right-aligned code line followed by its value line.
    auto group = [&text](const char* code, const std::string_view value) {
        text += code;
        text += "\r\n";
        text += value;
        text += "\r\n";
    };
    // Numbers are written in the locale-free fixed form of appendFixedNumber, so a decimal comma
    // never appears in the file.
    auto numberGroup = [&text](const char* code, double value) {
        text += code;
        text += "\r\n";
        appendFixedNumber(text, value);
        text += "\r\n";
    };
    group("  0", "SECTION");
    group("  2", "HEADER");
    group("  9", "$ACADVER");
    group("  1", "AC1009");
    group("  0", "ENDSEC");
    group("  0", "SECTION");
    group("  2", "BLOCKS");
    group("  0", "ENDSEC");
    group("  0", "SECTION");
    group("  2", "ENTITIES");
    std::size_t written = 0;
    // In the standard DXF group codes, 8 is the layer, 6 the linetype, 62 the colour index, and
    // 10/20 and 11/21 the x and y of the start and end.
    for (const PatternSegment& s : segments) {
        const Layer layer = layerOf(s.lineType);
        group("  0", "LINE");
        group("  8", layer.name);
        group("  6", "CONTINUOUS");
        group(" 62", layer.colour);
        numberGroup(" 10", drawingX(s.x1));
        numberGroup(" 20", drawingY(s.y1));
        numberGroup(" 11", drawingX(s.x2));
        numberGroup(" 21", drawingY(s.y2));
        // Stopped here, the text is dropped before any file is touched.
        reportProgressEvery(kSmallStepsPerReport, WorkStage::WritingOutput, ++written, segments.size());
    }
    // The ENTITIES section is closed even when there are no segments, so an empty pattern still
    // yields a complete file.
    group("  0", "ENDSEC");
    group("  0", "EOF");
    return text;
}
