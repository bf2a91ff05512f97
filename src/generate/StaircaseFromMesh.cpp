#include "generate/StaircaseFromMesh.h"

#include "generate/TopField.h"

#include <algorithm>
#include <cmath>

namespace generate {

namespace {

// Raises the field to the triangle's height at each column and cell middle
// its outline seen from above covers (its sides included).
void raiseUnder(const PlacedTriangle& t, TopField& field)
{
    const Point3d& a = t[0];
    const Point3d& b = t[1];
    const Point3d& c = t[2];
    const double area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    // Seen from above, a standing triangle covers no area: the ones around
    // it give its height.
    if (area == 0.0)
        return;
    const double step = field.step;
    // The first and last middles the triangle reaches, kept within the
    // field before they become whole numbers: a point far off the card
    // (a model scaled up from a sliver) lies beyond any int.
    const auto index = [](double middle, double offset, int count) {
        return static_cast<int>(std::clamp(middle - offset, -1.0, static_cast<double>(count)));
    };
    const auto firstMiddle = [step](double low) { return std::ceil(low / step - 0.5); };
    const auto lastMiddle = [step](double high) { return std::floor(high / step - 0.5); };
    const int c0 = std::max(0, index(firstMiddle(std::min({a.x, b.x, c.x})), field.firstColumn, field.columns));
    const int c1 = std::min(field.columns - 1,
                            index(lastMiddle(std::max({a.x, b.x, c.x})), field.firstColumn, field.columns));
    const int k0 = std::max(0, index(firstMiddle(std::min({a.y, b.y, c.y})), 0.0, field.cells));
    const int k1 = std::min(field.cells - 1, index(lastMiddle(std::max({a.y, b.y, c.y})), 0.0, field.cells));
    for (int column = c0; column <= c1; ++column) {
        const double x = field.columnMiddle(column);
        for (int cell = k0; cell <= k1; ++cell) {
            const double y = field.cellMiddle(cell);
            // Barycentric weights of the middle; all of one sign inside.
            const double wa = ((b.x - x) * (c.y - y) - (c.x - x) * (b.y - y)) / area;
            const double wb = ((c.x - x) * (a.y - y) - (a.x - x) * (c.y - y)) / area;
            const double wc = 1.0 - wa - wb;
            if (wa < 0.0 || wb < 0.0 || wc < 0.0)
                continue;
            double& top = field.at(column, cell);
            top = std::max(top, wa * a.z + wb * b.z + wc * c.z);
        }
    }
}

} // namespace

StaircaseSolid staircaseOfModel(const PlacedModel& model, double step)
{
    TopField field = emptyField(model.minX, model.maxX, step, model.card);
    for (const PlacedTriangle& triangle : model.triangles)
        raiseUnder(triangle, field);
    return staircaseOfField(field, model.card);
}

} // namespace generate
