#pragma once

// Faces as text that compares whole: plane and corners, in any order.

#include "model/Face.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

// The face's plane and the corners of its loops, each loop's corners
// sorted so that the starting corner does not matter.
inline std::string planeAndCorners(PlaneKind kind, double offset, const std::vector<std::vector<Point2d>>& loops)
{
    std::ostringstream text;
    text << (kind == PlaneKind::Vertical ? "V" : "H") << offset << ":";
    for (std::vector<Point2d> corners : loops) {
        std::sort(corners.begin(), corners.end(),
                  [](const Point2d& a, const Point2d& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
        text << " [";
        for (const Point2d& p : corners)
            text << " (" << p.x << "," << p.y << ")";
        text << " ]";
    }
    return text.str();
}

// Every face so described, sorted.
inline std::vector<std::string> describedFaces(const std::vector<std::unique_ptr<Face>>& faces)
{
    std::vector<std::string> out;
    for (const auto& face : faces) {
        std::vector<std::vector<Point2d>> loops;
        for (const auto& loop : face->loops)
            loops.push_back(loop->points);
        out.push_back(planeAndCorners(face->kind, face->offset, loops));
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace testing_support
