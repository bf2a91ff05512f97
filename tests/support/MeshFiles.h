#pragma once

// Small models built in the tests and written as the formats assimp reads.

#include "geometry/Points.h"

#include <QString>

#include <array>
#include <vector>

namespace testing_support {

using MeshTriangle = std::array<Point3d, 3>;

// An axis-aligned box from `low` to `high`, its twelve triangles facing out.
std::vector<MeshTriangle> box(const Point3d& low, const Point3d& high);

// Several boxes as one mesh.
std::vector<MeshTriangle> boxes(const std::vector<std::array<Point3d, 2>>& corners);

enum class MeshFormat { Obj, Stl, Ply, Off };

// Writes the triangles to `path` in the format (ASCII), vertices shared
// where they coincide for the indexed formats. False when not written.
bool writeMesh(const QString& path, MeshFormat format, const std::vector<MeshTriangle>& triangles);

const char* extensionOf(MeshFormat format);

} // namespace testing_support
