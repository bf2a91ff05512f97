#include "output/CuttingSvg.h"

#include "output/CuttingProgress.h"

#include "output/FixedNumber.h"
#include "output/SvgSheetPage.h"

namespace {

struct Layer {
    LineType type;
    const char* id;
    const char* label;
    const char* colour;  // as in the pattern's SVG
};

constexpr Layer kLayers[] = {
    {CutLine, "cut", "Cut", "#000000"},
    {MountainLine, "mountain", "Mountain", "#ff0000"},
    {ValleyLine, "valley", "Valley", "#0000ff"},
};

} // namespace

std::string cuttingSvgText(const CuttingJob& job)
{
    const SvgSheetPage page(job.cardWidth, job.cardHeight);
    // By points rather than paths, since one ring of a finely sampled
    // outline may hold more points than the rest of the job.
    CuttingProgress progress(pointCount(job));

    std::string text;
    text += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
            "<!-- Created with Vornel (https://www.orlith.example/vornel/) for a cutting machine -->\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\"\n"
            "     xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\"\n"
            "     width=\"";
    text += fixedNumber(page.width) + "mm\" height=\"" + fixedNumber(page.height) + "mm\"\n     viewBox=\"0 0 " +
            fixedNumber(page.width) + " " + fixedNumber(page.height) + "\" version=\"1.1\">\n";

    std::vector<const Layer*> layers;
    if (job.foldsFirst)
        layers = {&kLayers[1], &kLayers[2], &kLayers[0]};
    else
        layers = {&kLayers[0], &kLayers[1], &kLayers[2]};
    for (const Layer* layer : layers) {
        text += "<g inkscape:groupmode=\"layer\" id=\"layer-";
        text += layer->id;
        text += "\" inkscape:label=\"";
        text += layer->label;
        text += "\">\n";
        // Each path carries its own style: software that reads a path's
        // colour to choose the tool need not follow the group's.
        std::string style = " style=\"fill:none;stroke:";
        style += layer->colour;
        style += ";stroke-width:0.1;stroke-linecap:butt;stroke-linejoin:miter\"";
        int number = 0;
        for (const CutPath& path : job.paths) {
            if (path.type != layer->type)
                continue;
            text += "  <path id=\"";
            text += layer->id;
            text += std::to_string(++number);
            text += '"';
            text += style;
            text += " d=\"M ";
            for (std::size_t i = 0; i < path.points.size(); ++i) {
                if (i > 0)
                    text += " L ";
                appendFixedPoint(text, page.x(path.points[i].x), page.y(path.points[i].y));
                progress.itemDone();
            }
            text += path.closed ? " Z\"/>\n" : "\"/>\n";
        }
        text += "</g>\n";
    }
    text += "</svg>\n";
    return text;
}
