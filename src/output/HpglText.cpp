#include "output/HpglText.h"

#include "output/CuttingProgress.h"

#include <cmath>
#include <string>

namespace {

int penOf(LineType type)
{
    switch (type) {
    case MountainLine:
        return 2;
    case ValleyLine:
        return 3;
    case CutLine:
        break;
    }
    return 1;
}

struct Units {
    long x = 0;
    long y = 0;
    friend bool operator==(const Units&, const Units&) = default;
};

void appendUnits(std::string& text, const Units& u)
{
    text += std::to_string(u.x);
    text += ',';
    text += std::to_string(u.y);
}

} // namespace

std::string hpglText(const CuttingJob& job)
{
    // Plotter units count from the page's lower left corner, x to the
    // right and y UP, as on a plotter's bed and in the DXF file (the
    // SVG counts y down from the top instead). hp2xx draws them the same
    // way up, so its picture of the file is the pattern as the SVG shows it.
    auto units = [&](const Point2d& p) {
        return Units{std::lround((p.x - job.home.x) * kHpglUnitsPerMm), std::lround((p.y - job.home.y) * kHpglUnitsPerMm)};
    };

    // By points rather than paths, since one ring of a finely sampled
    // outline may hold more points than the rest of the job.
    CuttingProgress progress(pointCount(job));
    std::string text = "IN;PA;";
    int pen = 0;
    for (const CutPath& path : job.paths) {
        if (penOf(path.type) != pen) {
            pen = penOf(path.type);
            text += "SP" + std::to_string(pen) + ";\n";
        }
        const Units start = units(path.points.front());
        text += "PU";
        appendUnits(text, start);
        text += ";PD";
        // Points that round to the unit just drawn to are left out; a path
        // shorter than a unit is still put down once where it lies.
        Units last = start;
        bool any = false;
        auto drawTo = [&](const Units& u) {
            if (u == last)
                return;
            if (any)
                text += ',';
            appendUnits(text, u);
            last = u;
            any = true;
        };
        progress.itemDone();
        for (std::size_t i = 1; i < path.points.size(); ++i) {
            drawTo(units(path.points[i]));
            progress.itemDone();
        }
        if (path.closed)
            drawTo(start);
        if (!any)
            appendUnits(text, start);
        text += ";\n";
    }
    text += "PU;SP0;\n";
    return text;
}
