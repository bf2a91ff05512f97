#include "generate/MeshReading.h"

#include "model/PlainFileReading.h"

#include "model/WorkProgress.h"

#include <assimp/Importer.hpp>
#include <assimp/ProgressHandler.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace generate {

namespace {

// Every mesh a node holds, its vertices placed by the node's transform and
// those of the nodes above it, so the model stands as its author placed its
// parts; a mesh that several nodes hold comes once for each. The tree is
// walked without recursion: a file may nest its nodes deeper than the stack.
void appendPlacedMeshes(const aiScene& scene, TriangleMesh& mesh)
{
    if (scene.mRootNode == nullptr)
        return;
    std::vector<std::pair<const aiNode*, aiMatrix4x4>> pending{{scene.mRootNode, scene.mRootNode->mTransformation}};
    while (!pending.empty()) {
        const auto [node, placement] = pending.back();
        pending.pop_back();
        // Some readers (RAW) count children they never made.
        for (unsigned i = 0; node->mChildren != nullptr && i < node->mNumChildren; ++i)
            if (const aiNode* child = node->mChildren[i])
                pending.emplace_back(child, placement * child->mTransformation);
        for (unsigned i = 0; node->mMeshes != nullptr && i < node->mNumMeshes; ++i) {
            if (node->mMeshes[i] >= scene.mNumMeshes || scene.mMeshes[node->mMeshes[i]] == nullptr)
                continue;
            const aiMesh& part = *scene.mMeshes[node->mMeshes[i]];
            const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
            for (unsigned v = 0; v < part.mNumVertices; ++v) {
                const aiVector3D p = placement * part.mVertices[v];
                mesh.vertices.push_back({p.x, p.y, p.z});
            }
            for (unsigned f = 0; f < part.mNumFaces; ++f) {
                const aiFace& face = part.mFaces[f];
                // Points and lines enclose nothing; a damaged file may
                // point past its vertices.
                if (face.mNumIndices != 3 || face.mIndices[0] >= part.mNumVertices ||
                    face.mIndices[1] >= part.mNumVertices || face.mIndices[2] >= part.mNumVertices)
                    continue;
                mesh.triangles.push_back(
                    {first + face.mIndices[0], first + face.mIndices[1], first + face.mIndices[2]});
            }
        }
    }
}

// Tells the watcher of the work how far assimp has come, and asks assimp to
// give up when the watcher asks to stop. The stop is not thrown through
// assimp's code: its readers are not all written for that.
class WatchedReading : public Assimp::ProgressHandler {
public:
    bool Update(float share) override
    {
        if (stopped)
            return false;
        // A share below 0 is unknown.
        constexpr std::size_t kSteps = 1000;
        const auto done = static_cast<std::size_t>(std::clamp(share, 0.0f, 1.0f) * kSteps);
        try {
            reportProgress(WorkStage::ReadingModel, done, kSteps);
        } catch (const WorkCancelled&) {
            stopped = true;
        }
        return !stopped;
    }
    bool stopped = false;
};

} // namespace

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
    // The importer owns its progress handler and deletes it.
    auto* watched = std::make_unique<WatchedReading>().release();
    importer.SetProgressHandler(watched);
    // The nodes' placements are applied here rather than by assimp's own
    // step for it, which crashes on some files it reads (RAW among them).
    const aiScene* scene = importer.ReadFile(QFile::encodeName(path).constData(),
                                             aiProcess_Triangulate | aiProcess_JoinIdenticalVertices);
    if (watched->stopped)
        throw WorkCancelled();
    if (scene == nullptr) {
        reading.failure = MeshFailure::Unreadable;
        reading.reason = QString::fromUtf8(importer.GetErrorString());
        return reading;
    }
    appendPlacedMeshes(*scene, reading.mesh);
    TriangleMesh& mesh = reading.mesh;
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

QStringList modelFileExtensions()
{
    std::string list;
    Assimp::Importer().GetExtensionList(list);
    QStringList extensions;
    // "*.3ds;*.obj;..."
    for (const QString& pattern : QString::fromStdString(list).split(';', Qt::SkipEmptyParts))
        extensions.push_back(pattern.section('.', 1).toLower());
    extensions.removeDuplicates();
    extensions.removeAll(QString());
    return extensions;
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
