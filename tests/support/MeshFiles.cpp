/*
 * Builds axis-aligned box meshes for tests and writes triangle lists to disk as ASCII OBJ, STL,
 * PLY or OFF. writeMesh first runs the triangles through indexed, which merges coinciding corners
 * into one shared vertex list. OBJ, PLY and OFF write that list and refer to it by index, while
 * STL writes every triangle's corners in full. Coordinates are printed with 17 significant digits,
 * so a reader gets back the same doubles.
 */
#include "support/MeshFiles.h"

#include <QFile>
#include <QTextStream>

#include <map>
#include <tuple>

namespace testing_support {

std::vector<MeshTriangle> box(const Point3d& l, const Point3d& h)
{
    // Corners 0 to 3 lie at low z and 4 to 7 at high z, each set going around the base in the same
    // order; for example p[1] is (h.x, l.y, l.z).
    const Point3d p[8] = {{l.x, l.y, l.z}, {h.x, l.y, l.z}, {h.x, h.y, l.z}, {l.x, h.y, l.z},
                          {l.x, l.y, h.z}, {h.x, l.y, h.z}, {h.x, h.y, h.z}, {l.x, h.y, h.z}};
    // Each side's corners anticlockwise seen from outside.
    const int sides[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {2, 3, 7, 6}, {1, 2, 6, 5}, {0, 4, 7, 3}};
    std::vector<MeshTriangle> out;
    // Each quad becomes the triangles (0,1,2) and (0,2,3), which keep its winding, so six sides
    // give twelve outward-facing triangles.
    for (const auto& s : sides) {
        out.push_back({p[s[0]], p[s[1]], p[s[2]]});
        out.push_back({p[s[0]], p[s[2]], p[s[3]]});
    }
    return out;
}

std::vector<MeshTriangle> boxes(const std::vector<std::array<Point3d, 2>>& corners)
{
    std::vector<MeshTriangle> out;
    // The boxes are only concatenated here; corners they share are merged later, when indexed runs
    // at write time.
    for (const auto& [low, high] : corners) {
        const std::vector<MeshTriangle> one = box(low, high);
        out.insert(out.end(), one.begin(), one.end());
    }
    return out;
}

const char* extensionOf(MeshFormat format)
{
    switch (format) {
    case MeshFormat::Obj: return "obj";
    case MeshFormat::Stl: return "stl";
    case MeshFormat::Ply: return "ply";
    case MeshFormat::Off: return "off";
    }
    // Reached only for a value outside the four enumerators.
    return "";
}

namespace {

struct Indexed {
    std::vector<Point3d> vertices;
    std::vector<std::array<int, 3>> faces;
};

Indexed indexed(const std::vector<MeshTriangle>& triangles)
{
    Indexed out;
    // Keys are exact coordinates, so points that differ only by rounding stay separate vertices;
    // indices follow first-seen order.
    std::map<std::tuple<double, double, double>, int> seen;
    for (const MeshTriangle& t : triangles) {
        std::array<int, 3> face{};
        for (int i = 0; i < 3; ++i) {
            const auto key = std::make_tuple(t[i].x, t[i].y, t[i].z);
            // On a repeated point emplace keeps the earlier entry; a new point gets the current
            // vertex count, which is the position push_back then gives it.
            auto [it, added] = seen.emplace(key, static_cast<int>(out.vertices.size()));
            if (added)
                out.vertices.push_back(t[i]);
            face[i] = it->second;
        }
        out.faces.push_back(face);
    }
    return out;
}

void writePoint(QTextStream& out, const Point3d& p)
{
    // Seventeen significant digits are enough to round-trip any double exactly.
    out << QString::number(p.x, 'g', 17) << ' ' << QString::number(p.y, 'g', 17) << ' '
        << QString::number(p.z, 'g', 17);
}

// The vertices one a line, then the faces as "3 A B C" from index 0, as
// PLY and OFF both list them.
void writeIndexedBody(QTextStream& out, const Indexed& mesh)
{
    for (const Point3d& v : mesh.vertices) {
        writePoint(out, v);
        out << '\n';
    }
    for (const auto& f : mesh.faces)
        out << "3 " << f[0] << ' ' << f[1] << ' ' << f[2] << '\n';
}

} // namespace

bool writeMesh(const QString& path, MeshFormat format, const std::vector<MeshTriangle>& triangles)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&file);
    const Indexed mesh = indexed(triangles);
    switch (format) {
    case MeshFormat::Obj:
        for (const Point3d& v : mesh.vertices) {
            out << "v ";
            writePoint(out, v);
            out << '\n';
        }
        for (const auto& f : mesh.faces)
            out << "f " << f[0] + 1 << ' ' << f[1] + 1 << ' ' << f[2] + 1 << '\n';
        break;
    case MeshFormat::Stl:
        out << "solid test\n";
        for (const MeshTriangle& t : triangles) {
            // The normal is written as zero, and each triangle repeats its own corners with no
            // sharing.
            out << "facet normal 0 0 0\nouter loop\n";
            for (const Point3d& p : t) {
                out << "vertex ";
                writePoint(out, p);
                out << '\n';
            }
            out << "endloop\nendfacet\n";
        }
        out << "endsolid test\n";
        break;
    case MeshFormat::Ply:
        // The header counts must match the lines writeIndexedBody writes next; an empty list still
        // gives a valid header with zero counts.
        out << "ply\nformat ascii 1.0\nelement vertex " << mesh.vertices.size()
            << "\nproperty float x\nproperty float y\nproperty float z\nelement face " << mesh.faces.size()
            << "\nproperty list uchar int vertex_indices\nend_header\n";
        writeIndexedBody(out, mesh);
        break;
    case MeshFormat::Off:
        // The third header number is the edge count, given as 0.
        out << "OFF\n" << mesh.vertices.size() << ' ' << mesh.faces.size() << " 0\n";
        writeIndexedBody(out, mesh);
        break;
    }
    out.flush();
    // Errors from the stream's writes only show in the file after the flush.
    return file.error() == QFile::NoError;
}

} // namespace testing_support
