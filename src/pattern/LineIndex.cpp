// How the index of the line collection lists its lines and finds those near
// a new piece.

#include "pattern/LineIndex.h"

#include "pattern/CellLists.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace line_index {

namespace {

// Side of the square cells under which segments are listed, and how many
// cells a segment may cross, or a search may cover, before it is kept on a
// list of its own, or the search looks at every segment of its type.
constexpr double kCell = 2.0;
constexpr std::int64_t kMaxColumns = 16384;
constexpr std::int64_t kMaxSearchCells = 256;

std::int64_t cellOf(double v)
{
    return pattern::cellIndex(v, kCell);
}

// Slanted lines at least kBandLine long are listed under the band of their
// direction (one of kDirections steps of a half turn) and of their distance
// from the origin across it, in cells of kCell: a long line that grows piece
// by piece is then not listed again under every cell along it at each join,
// and a search near many crossing lines (the middle of a star) looks only at
// those running its way. (kDirections is in LineIndex.h, for the count of
// the lines of each direction.)
constexpr double kDirectionStep = std::numbers::pi / kDirections;
constexpr double kBandLine = 2 * kCell;

// The unit vector of a direction's middle: along it a line's stretch is
// measured, across it (turned a quarter left) its distance.
struct Frame {
    double x;
    double y;

    double along(double px, double py) const { return x * px + y * py; }
    double across(double px, double py) const { return x * py - y * px; }
};

const Frame& frameOf(int direction)
{
    static const std::array<Frame, kDirections> frames = [] {
        std::array<Frame, kDirections> f{};
        for (int d = 0; d < kDirections; ++d) {
            const double angle = (d + 0.5) * kDirectionStep;
            f[static_cast<std::size_t>(d)] = {std::cos(angle), std::sin(angle)};
        }
        return f;
    }();
    return frames[static_cast<std::size_t>(direction)];
}

// The angle of the line from (0, 0) to (dx, dy), either way round: from 0
// up to a half turn.
double directionAngle(double dx, double dy)
{
    double angle = std::atan2(dy, dx);
    if (angle < 0.0)
        angle += std::numbers::pi;
    return angle;
}

int directionOf(double dx, double dy)
{
    return std::clamp(static_cast<int>(directionAngle(dx, dy) / kDirectionStep), 0, kDirections - 1);
}

// Calls visit(column, row) for every cell the segment passes through, and
// the cells beside them across its course. Returns false, visiting nothing,
// for a segment crossing too many cells or reaching beyond all numbers.
template <class Visit>
bool forCellsAlong(const PatternSegment& s, Visit visit)
{
    if (!std::isfinite(s.x1) || !std::isfinite(s.y1) || !std::isfinite(s.x2) || !std::isfinite(s.y2))
        return false;
    const bool alongX = std::abs(s.x2 - s.x1) >= std::abs(s.y2 - s.y1);
    // Walk along the longer axis, one column of cells at a time.
    double a1 = alongX ? s.x1 : s.y1, b1 = alongX ? s.y1 : s.x1;
    double a2 = alongX ? s.x2 : s.y2, b2 = alongX ? s.y2 : s.x2;
    if (a2 < a1) {
        std::swap(a1, a2);
        std::swap(b1, b2);
    }
    const std::int64_t first = cellOf(a1);
    const std::int64_t last = cellOf(a2);
    if (last - first + 1 > kMaxColumns)
        return false;
    const double slope = a2 > a1 ? (b2 - b1) / (a2 - a1) : 0.0;
    for (std::int64_t k = first; k <= last; ++k) {
        const double from = std::max(a1, static_cast<double>(k) * kCell);
        const double to = std::min(a2, static_cast<double>(k + 1) * kCell);
        const double bFrom = b1 + (from - a1) * slope;
        const double bTo = b1 + (to - a1) * slope;
        const std::int64_t low = cellOf(std::min(bFrom, bTo)) - 1;
        const std::int64_t high = cellOf(std::max(bFrom, bTo)) + 1;
        for (std::int64_t j = low; j <= high; ++j)
            alongX ? visit(k, j) : visit(j, k);
    }
    return true;
}

// Most lines run exactly along or across the fold. Such a line is listed
// once, under the band of cells it lies in, instead of under every cell
// it passes; a long fold that grows piece by piece is then not listed
// again along its whole length at every join.
enum class Course { Along, Across, Slanted };

// Lines of a band up to this long are listed by where they start, longer
// ones apart (Index::Band); a search widens the stretch it looks along by
// the hair of kBandMargin against rounding.
constexpr double kShortLine = 8 * kCell;
constexpr double kBandMargin = 1e-6;

// Where a long slanted line is listed: its band, its stretch along the
// band's direction, and how far it strays across from its middle.
struct SlantedPlace {
    Index::Cell band;
    double low;
    double high;
    double stray;
};

bool slantedPlace(const PatternSegment& s, SlantedPlace& place)
{
    if (!(std::hypot(s.x2 - s.x1, s.y2 - s.y1) >= kBandLine))
        return false;
    const int direction = directionOf(s.x2 - s.x1, s.y2 - s.y1);
    const Frame& f = frameOf(direction);
    const double a1 = f.along(s.x1, s.y1), a2 = f.along(s.x2, s.y2);
    const double c1 = f.across(s.x1, s.y1), c2 = f.across(s.x2, s.y2);
    const double middle = (c1 + c2) * 0.5;
    if (!std::isfinite(a1) || !std::isfinite(a2) || !std::isfinite(middle))
        return false;
    place = {{direction, cellOf(middle)}, std::min(a1, a2), std::max(a1, a2), std::abs(c1 - c2) * 0.5};
    return true;
}

void list(Index::Band& band, double low, double high, Index::Listed* l)
{
    if (high - low <= kShortLine) {
        band.shortLines.emplace(low, l);
        band.longestShort = std::max(band.longestShort, high - low);
    } else {
        band.longLines.push_back(l);
    }
}

void unlist(Index::Band& band, double low, double high, Index::Listed* l)
{
    if (high - low <= kShortLine) {
        const auto [from, to] = band.shortLines.equal_range(low);
        for (auto it = from; it != to; ++it)
            if (it->second == l) {
                band.shortLines.erase(it);
                return;
            }
        return;
    }
    const auto it = std::find(band.longLines.begin(), band.longLines.end(), l);
    if (it != band.longLines.end()) {
        *it = band.longLines.back();
        band.longLines.pop_back();
    }
}

// A line along the fold and one across it fail the parallel test of
// addSegment unless the product of their lengths is within its
// tolerance: a line across of kCrossingLength or more cannot join or
// repeat one along of more than kTinyLine, nor the other way round.
// Lines that short are listed under cells, where any search finds them.
constexpr double kTinyLine = 2e-3;
constexpr double kCrossingLength = 0.1;
static_assert(kTinyLine * kCrossingLength > kJoinTolerance);

Course courseOf(const PatternSegment& s)
{
    if (!std::isfinite(s.x1) || !std::isfinite(s.y1) || !std::isfinite(s.x2) || !std::isfinite(s.y2))
        return Course::Slanted;
    if (s.y1 == s.y2 && std::abs(s.x2 - s.x1) > kTinyLine)
        return Course::Along;
    if (s.x1 == s.x2 && std::abs(s.y2 - s.y1) > kTinyLine)
        return Course::Across;
    return Course::Slanted;
}

// The long slanted lines, listed by direction, that pass through the box
// and run the piece's way closely enough to join or repeat it: the
// parallel test bounds the sine between the two by tolerance / (both
// lengths), and a line repeating the piece has its ends within the
// tolerance of the piece's.
template <class TakeFromBand>
void takeSlanted(const Index::Layer& ly, const PatternSegment& piece, double xlo, double ylo, double xhi, double yhi,
                 TakeFromBand takeFromBand)
{
    if (ly.slanted.empty())
        return;
    const double dx = piece.x2 - piece.x1;
    const double dy = piece.y2 - piece.y1;
    const double sine = 1.001 *
        std::max(kJoinTolerance / (std::hypot(dx, dy) * kBandLine),
                 2 * kJoinTolerance / (kBandLine - 2 * kJoinTolerance));
    // The turn widened a little against rounding (asin x < 1.01 x for a
    // small x).
    const double turn = (sine < 0.01 ? 1.01 * sine : sine < 0.5 ? std::asin(sine) : std::numbers::pi) + 1e-9;
    const double angle = directionAngle(dx, dy);
    const auto first = static_cast<std::int64_t>(std::floor((angle - turn) / kDirectionStep));
    const auto last = static_cast<std::int64_t>(std::floor((angle + turn) / kDirectionStep));
    const std::int64_t directions = std::min<std::int64_t>(last - first + 1, kDirections);
    const auto runsItsWay = [&](std::int64_t direction) {
        return directions == kDirections || (direction - first + 2 * kDirections) % kDirections <= last - first;
    };
    const auto direction = [](std::int64_t k) {
        return static_cast<std::size_t>((k % kDirections + kDirections) % kDirections);
    };
    bool anyHere = false;
    for (std::int64_t k = first; k < first + directions && !anyHere; ++k)
        anyHere = ly.slantedCount[direction(k)] > 0;
    if (!anyHere)
        return;
    const double margin = ly.slantedStray + 1e-3;
    const auto span = [&](const Frame& f, auto measure, double& low, double& high) {
        const std::array<double, 4> m{(f.*measure)(xlo, ylo), (f.*measure)(xhi, ylo), (f.*measure)(xlo, yhi),
                                      (f.*measure)(xhi, yhi)};
        low = *std::min_element(m.begin(), m.end());
        high = *std::max_element(m.begin(), m.end());
    };
    const auto take = [&](const Index::Band& band, const Frame& f) {
        double low = 0.0, high = 0.0;
        span(f, &Frame::along, low, high);
        takeFromBand(
            band, [&f](const PatternSegment& s) { return std::min(f.along(s.x1, s.y1), f.along(s.x2, s.y2)); },
            [&f](const PatternSegment& s) { return std::max(f.along(s.x1, s.y1), f.along(s.x2, s.y2)); }, low, high);
    };
    const auto acrossCells = [&](const Frame& f, std::int64_t& from, std::int64_t& to) {
        double low = 0.0, high = 0.0;
        span(f, &Frame::across, low, high);
        from = cellOf(low - margin);
        to = cellOf(high + margin);
    };
    const double probes =
        static_cast<double>(directions) * ((std::hypot(xhi - xlo, yhi - ylo) + 2 * margin) / kCell + 2);
    if (probes > static_cast<double>(ly.slanted.size())) {
        for (const auto& [key, band] : ly.slanted) {
            if (!runsItsWay(key.first))
                continue;
            const Frame& f = frameOf(static_cast<int>(key.first));
            std::int64_t from = 0, to = 0;
            acrossCells(f, from, to);
            if (key.second >= from && key.second <= to)
                take(band, f);
        }
        return;
    }
    for (std::int64_t k = first; k < first + directions; ++k) {
        const std::size_t d = direction(k);
        if (ly.slantedCount[d] == 0)
            continue;
        const Frame& f = frameOf(static_cast<int>(d));
        std::int64_t from = 0, to = 0;
        acrossCells(f, from, to);
        for (std::int64_t cell = from; cell <= to; ++cell) {
            const auto it = ly.slanted.find({static_cast<std::int64_t>(d), cell});
            if (it != ly.slanted.end())
                take(it->second, f);
        }
    }
}

}  // namespace

void Index::add(const PatternSegment* s)
{
    Listed* l = &listed[s];
    *l = Listed{s, nextOrder++, 0};
    Layer& ly = layer(s->lineType);
    switch (courseOf(*s)) {
    case Course::Along:
        list(ly.rows[cellOf(s->y1)], std::min(s->x1, s->x2), std::max(s->x1, s->x2), l);
        return;
    case Course::Across:
        list(ly.columns[cellOf(s->x1)], std::min(s->y1, s->y2), std::max(s->y1, s->y2), l);
        return;
    case Course::Slanted:
        break;
    }
    if (SlantedPlace place{}; slantedPlace(*s, place)) {
        list(ly.slanted[place.band], place.low, place.high, l);
        ++ly.slantedCount[static_cast<std::size_t>(place.band.first)];
        ly.slantedStray = std::max(ly.slantedStray, place.stray);
        return;
    }
    if (!forCellsAlong(*s, [&](std::int64_t cx, std::int64_t cy) { ly.cells[{cx, cy}].push_back(l); }))
        ly.wide.push_back(l);
}

void Index::remove(const PatternSegment* s)
{
    Listed* l = &listed.at(s);
    const auto drop = [l](std::vector<Listed*>& list) {
        const auto it = std::find(list.begin(), list.end(), l);
        if (it != list.end()) {
            *it = list.back();
            list.pop_back();
        }
    };
    Layer& ly = layer(s->lineType);
    switch (courseOf(*s)) {
    case Course::Along:
        unlist(ly.rows.at(cellOf(s->y1)), std::min(s->x1, s->x2), std::max(s->x1, s->x2), l);
        listed.erase(s);
        return;
    case Course::Across:
        unlist(ly.columns.at(cellOf(s->x1)), std::min(s->y1, s->y2), std::max(s->y1, s->y2), l);
        listed.erase(s);
        return;
    case Course::Slanted:
        break;
    }
    if (SlantedPlace place{}; slantedPlace(*s, place)) {
        unlist(ly.slanted.at(place.band), place.low, place.high, l);
        --ly.slantedCount[static_cast<std::size_t>(place.band.first)];
        listed.erase(s);
        return;
    }
    const bool listedInCells = forCellsAlong(*s, [&](std::int64_t cx, std::int64_t cy) {
        const auto it = ly.cells.find({cx, cy});
        if (it != ly.cells.end())
            drop(it->second);
    });
    if (!listedInCells)
        drop(ly.wide);
    listed.erase(s);
}

void Index::within(LineType type, double xlo, double ylo, double xhi, double yhi, const PatternSegment& piece,
                   const std::vector<std::unique_ptr<const PatternSegment>>& all,
                   const std::function<bool(const PatternSegment&)>& matter, std::vector<const Listed*>& found)
{
    found.clear();
    const std::int64_t c0 = cellOf(xlo), c1 = cellOf(xhi), r0 = cellOf(ylo), r1 = cellOf(yhi);
    const bool tooWide = !(xhi - xlo < kCell * kMaxSearchCells) || !(yhi - ylo < kCell * kMaxSearchCells) ||
        (c1 - c0 + 1) * (r1 - r0 + 1) > kMaxSearchCells;
    if (tooWide) {
        // (Places left empty by joined lines hold no line.)
        for (const auto& s : all)
            if (s && s->lineType == type) {
                if (matter(*s))
                    found.push_back(&listed.at(s.get()));
            }
        return;
    }
    ++search;
    // A line listed under several cells may be met more than once.
    const auto takeOnce = [&](Listed* l, const PatternSegment& ends) {
        if (matter(ends) && l->seen != search) {
            l->seen = search;
            found.push_back(l);
        }
    };
    // A listed line (its ends are numbers) that passes its cells away
    // from the box is not asked.
    const auto take = [&](Listed* l) {
        const PatternSegment& s = *l->segment;
        if (std::max(s.x1, s.x2) >= xlo && std::min(s.x1, s.x2) <= xhi && std::max(s.y1, s.y2) >= ylo &&
            std::min(s.y1, s.y2) <= yhi)
            takeOnce(l, s);
    };
    Layer& ly = layer(type);
    // A line listed under a band is taken when it passes through the
    // box: its band is one of the box's, and its stretch along the band
    // reaches the box's (widened by a hair against rounding where the
    // band runs slanted).
    const auto takeFromBand = [&](const Band& band, auto low, auto high, double spanLow, double spanHigh) {
        const double reachLow = spanLow - kBandMargin;
        const double reachHigh = spanHigh + kBandMargin;
        const auto reaches = [&](const Listed* l) {
            return high(*l->segment) >= reachLow && low(*l->segment) <= reachHigh;
        };
        // A short line that starts further back ends before the stretch.
        const auto end = band.shortLines.upper_bound(reachHigh);
        for (auto line = band.shortLines.lower_bound(reachLow - band.longestShort); line != end; ++line)
            if (reaches(line->second))
                take(line->second);
        for (Listed* l : band.longLines)
            if (reaches(l))
                take(l);
    };
    const auto takeBand = [&](const auto& bands, std::int64_t from, std::int64_t to, auto low, auto high,
                              double spanLow, double spanHigh) {
        for (std::int64_t band = from; band <= to; ++band) {
            const auto it = bands.find(band);
            if (it != bands.end())
                takeFromBand(it->second, low, high, spanLow, spanHigh);
        }
    };
    const Course course = courseOf(piece);
    if (!(course == Course::Across && std::abs(piece.y2 - piece.y1) >= kCrossingLength))
        takeBand(
            ly.rows, r0, r1, [](const PatternSegment& s) { return std::min(s.x1, s.x2); },
            [](const PatternSegment& s) { return std::max(s.x1, s.x2); }, xlo, xhi);
    if (!(course == Course::Along && std::abs(piece.x2 - piece.x1) >= kCrossingLength))
        takeBand(
            ly.columns, c0, c1, [](const PatternSegment& s) { return std::min(s.y1, s.y2); },
            [](const PatternSegment& s) { return std::max(s.y1, s.y2); }, ylo, yhi);
    for (std::int64_t cx = c0; cx <= c1; ++cx)
        for (std::int64_t cy = r0; cy <= r1; ++cy) {
            const auto it = ly.cells.find({cx, cy});
            if (it != ly.cells.end())
                for (Listed* l : it->second)
                    take(l);
        }
    takeSlanted(ly, piece, xlo, ylo, xhi, yhi, takeFromBand);
    for (Listed* l : ly.wide)
        takeOnce(l, *l->segment);
}

}  // namespace line_index
