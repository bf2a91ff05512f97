/*
 * Writes the pattern's segments as one SVG document with CRLF line ends. The root element takes
 * its size and viewBox from SvgSheetPage, which also maps each pattern point to page coordinates.
 * All paths sit in a single Inkscape layer, and each path is a straight move-and-line whose stroke
 * colour follows the segment's line type. The path counter also serves as the progress count.
 */
#include "output/ExporterSVG.h"

#include "model/CardModel.h"
#include "model/WorkProgress.h"
#include "output/FixedNumber.h"
#include "output/SvgSheetPage.h"
#include "pattern/PatternLines.h"

#include <string>

namespace {

// Types other than mountain and valley fall through to black, the cut colour.
const char* strokeColour(LineType type)
{
    switch (type) {
    case MountainLine:
        return "rgb(255, 0, 0)";
    case ValleyLine:
        return "rgb(0, 0, 255)";
    case CutLine:
        break;
    }
    return "rgb(0, 0, 0)";
}

} // namespace

PatternBytes svgPatternFile(const PatternInput& input)
{
    const std::vector<PatternSegment>& segments = input.segments();
    // Both the page size and the mapping of every point come from this object, so the viewBox and
    // the coordinates always agree.
    const SvgSheetPage page(input.model().cardWidth, input.model().cardHeight);

    std::string text;
    // Each line takes about 220 characters.
    text.reserve(1024 + 256 * segments.size());
    // Appends one line and its CRLF, for the header and footer lines that are built whole.
    auto line = [&text](const std::string& s) {
        text += s;
        text += "\r\n";
    };
    line(R"(<?xml version="1.0" encoding="UTF-8" standalone="no"?>)");
    line("<!-- Created with Vornel (https://www.orlith.example/vornel/) -->");
    line("<svg");
    line(R"(xmlns="http://www.w3.org/2000/svg")");
    line(R"(xmlns:inkscape="https://www.inkscape.org/namespaces/inkscape")");
    line("width=\"" + fixedNumber(page.width) + "mm\"");
    line("height=\"" + fixedNumber(page.height) + "mm\"");
    line("viewBox=\"" + fixedNumber(0) + " " + fixedNumber(0) + " " + fixedNumber(page.width) + " " +
         fixedNumber(page.height) + "\"");
    line(R"(version="1.1")");
    line(R"(id="svg1")");
    line(">");
    line(R"(<g inkscape:groupmode="layer" id="1" inkscape:label="1">)");
    // Numbers the paths "path1", "path2" and so on in segment order. The same value is the count
    // of segments done when progress is reported.
    int number = 0;
    for (const PatternSegment& s : segments) {
        ++number;
        text += "  <path\r\nstyle=\"stroke:";
        text += strokeColour(s.lineType);
        text += ";stroke-width:0.5;stroke-linecap:butt;stroke-linejoin:miter;stroke-opacity:1\"\r\n"
                "fill=\"none\"\r\n"
                "id=\"path";
        text += std::to_string(number);
        text += "\"\r\nd=\"M ";
        // Each segment becomes a single move to its first end followed by a line to its second
        // end, with no joining of neighbouring segments.
        appendFixedPoint(text, page.x(s.x1), page.y(s.y1));
        text += " L ";
        appendFixedPoint(text, page.x(s.x2), page.y(s.y2));
        text += " \"/>\r\n";
        // Stopped here, the text is dropped before any file is touched.
        reportProgressEvery(kSmallStepsPerReport, WorkStage::WritingOutput, static_cast<std::size_t>(number),
                            segments.size());
    }
    // Closes the layer group and the root element, which were opened before the loop, so an empty
    // pattern still yields a well-formed document.
    line("</g>");
    line("</svg>");
    return text;
}
