#pragma once

#include "geometry/Points.h"

#include <memory>
#include <vector>

namespace geom {

// One closed contour ("loop"); the closing edge back to the first point is
// implied and the first point is not repeated.
class Polygon {
public:
    Polygon() = default;
    explicit Polygon(std::vector<Point2d> pts, bool hole = false);
    virtual ~Polygon() = default;

    Polygon(const Polygon& other) = default;
    Polygon& operator=(const Polygon& other) = default;

    std::vector<Point2d> points;
    bool isHole = false;
};

// The loops of one face. Owns its loops; copying copies every loop.
class Polygons {
public:
    Polygons() = default;
    virtual ~Polygons() = default;
    Polygons(const Polygons& other);
    Polygons& operator=(const Polygons& other);
    Polygons(Polygons&&) noexcept = default;
    Polygons& operator=(Polygons&&) noexcept = default;

    void add(std::unique_ptr<Polygon> loop) { loops_.push_back(std::move(loop)); }
    Polygon& add(std::vector<Point2d> pts, bool hole);
    void clear() { loops_.clear(); }
    // Gives up all loops, in order, and is left empty.
    std::vector<std::unique_ptr<Polygon>> release() { return std::move(loops_); }

    std::size_t size() const { return loops_.size(); }
    bool empty() const { return loops_.empty(); }
    Polygon& operator[](std::size_t i) { return *loops_[i]; }
    const Polygon& operator[](std::size_t i) const { return *loops_[i]; }

    // Number of loops that are outlines (not holes).
    int outlineCount() const;

    auto begin() { return loops_.begin(); }
    auto end() { return loops_.end(); }
    auto begin() const { return loops_.begin(); }
    auto end() const { return loops_.end(); }

private:
    std::vector<std::unique_ptr<Polygon>> loops_;
};

// A rectangle as one outline.
Polygons rectangle(double x0, double y0, double x1, double y1);

// Whether some side of the loop meets the box from (x0, y0) to (x1, y1),
// if only at its border.
bool sideMeetsBox(const Polygon& loop, double x0, double y0, double x1, double y1);

// Whether p lies inside the loop (an odd number of its sides to the right
// of p); for a point off its sides.
bool encloses(const Polygon& loop, const Point2d& p);

} // namespace geom
