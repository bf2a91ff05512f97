#include "generate/MeshReading.h"

#include "model/PlainFileReading.h"

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace generate {

MeshReading readMesh(const QString& path)
{
    MeshReading reading;
    // A pipe or a device would block assimp, which opens the path itself
    // (it reads side files such as glTF's buffers next to it).
    if (std::optional<QString> refusal = plainFileRefusal(path, kMaxModelBytes)) {
        reading.failure = MeshFailure::Unreadable;
        reading.reason = *refusal;
        return reading;
    }
    Assimp::Importer importer;
    // The nodes' placements are applied to the vertices, so the model stands
    // as its author placed its parts.
    const aiScene* scene = importer.ReadFile(QFile::encodeName(path).constData(),
                                             aiProcess_Triangulate | aiProcess_JoinIdenticalVertices |
                                                 aiProcess_PreTransformVertices);
    if (scene == nullptr) {
        reading.failure = MeshFailure::Unreadable;
        reading.reason = QString::fromUtf8(importer.GetErrorString());
        return reading;
    }
    TriangleMesh& mesh = reading.mesh;
    for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
        const aiMesh& part = *scene->mMeshes[m];
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (unsigned v = 0; v < part.mNumVertices; ++v)
            mesh.vertices.push_back({part.mVertices[v].x, part.mVertices[v].y, part.mVertices[v].z});
        for (unsigned f = 0; f < part.mNumFaces; ++f) {
            const aiFace& face = part.mFaces[f];
            // Points and lines enclose nothing.
            if (face.mNumIndices != 3)
                continue;
            mesh.triangles.push_back({first + face.mIndices[0], first + face.mIndices[1], first + face.mIndices[2]});
        }
    }
    if (mesh.triangles.empty()) {
        reading.failure = MeshFailure::NoTriangles;
        reading.mesh = {};
    }
    return reading;
}

bool isModelFile(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    return !suffix.isEmpty() && Assimp::Importer().IsExtensionSupported(("." + suffix.toLower()).toUtf8().constData());
}

QString meshRefusal(const QString& path, const MeshReading& reading)
{
    const QString file = QDir::toNativeSeparators(path);
    switch (reading.failure) {
    case MeshFailure::None:
        break;
    case MeshFailure::Unreadable:
        return QCoreApplication::translate("GeneratedDesign", "Cannot read the 3D model %1: %2")
            .arg(file, reading.reason);
    case MeshFailure::NoTriangles:
        return QCoreApplication::translate("GeneratedDesign",
                                           "The 3D model %1 has no surfaces to make a card of: it holds no triangles.")
            .arg(file);
    }
    return {};
}

} // namespace generate
