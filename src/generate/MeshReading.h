#pragma once

// Triangle meshes read from the 3D model files that assimp reads (OBJ, STL,
// PLY, glTF/GLB, OFF, 3MF, DAE and more).

#include "geometry/Points.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace generate {

// The triangles of every mesh of a model, in the model's own units and
// axes, with the nodes' placements applied.
struct TriangleMesh {
    std::vector<Point3d> vertices;
    std::vector<std::array<std::uint32_t, 3>> triangles;  // indices into `vertices`
};

enum class MeshFailure {
    None,
    Unreadable,   // not a plain file, or assimp could not read it (`reason` says why)
    NoTriangles,  // read, but only points and lines, or nothing at all
};

struct MeshReading {
    TriangleMesh mesh;
    MeshFailure failure = MeshFailure::None;
    QString reason;  // the system's or assimp's words when Unreadable
};

// The model file at `path`; polygons are cut into triangles, and points
// and lines are left out.
MeshReading readMesh(const QString& path);

// Whether assimp reads files with the extension of `path`.
bool isModelFile(const QString& path);

// The extensions of the files assimp reads, lower case without the dot
// ("obj", "stl", ...), for a file dialog's filter.
QStringList modelFileExtensions();

// The refusal for the user when the model was not read, naming the file.
QString meshRefusal(const QString& path, const MeshReading& reading);

// The largest model file read (glTF's and OBJ's side files aside).
inline constexpr qint64 kMaxModelBytes = qint64(1) << 30;

} // namespace generate
