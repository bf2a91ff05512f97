// libFuzzer target: every input is a 3D model made into a card, the way
// File > Import 3D Model and vornel-export make one. The first bytes choose
// the options (up axis, turn, step, bottom cut, width, make it stand); the
// rest are triangles, nine 32-bit floats each, written as a binary STL file
// and read back through assimp. Points at no place, huge or tiny models,
// flat or degenerate triangles and any options then go through placement,
// the staircase solid, its widening and bracing and the faces; a design that
// is made is derived, its pattern made and checked.
//
// A crash, a sanitizer report, a leak, a time-out or running out of memory
// is a finding; a model refused with a reason is an ordinary outcome.

#include "check/DesignCheck.h"
#include "generate/GeneratedDesign.h"
#include "model/CardModel.h"
#include "pattern/PatternGeneration.h"
#include "structure/StructureDerivation.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr std::size_t kOptionBytes = 6;
constexpr std::size_t kTriangleBytes = 9 * sizeof(float);
// A few thousand triangles at most, so that each input takes milliseconds.
constexpr std::size_t kMostTriangles = 4096;

QTemporaryDir& workFolder()
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/vornel-model-fuzz-XXXXXX"));
    if (!folder.isValid())
        std::abort();
    return folder;
}

// A binary STL file of the triangles: an 80-byte header, the count, and for
// each triangle a normal (left at zero), three corners and two bytes.
QByteArray binaryStl(const std::uint8_t* data, std::size_t count)
{
    QByteArray file(80, '\0');
    const auto count32 = static_cast<std::uint32_t>(count);
    file.append(reinterpret_cast<const char*>(&count32), sizeof count32);
    for (std::size_t t = 0; t < count; ++t) {
        file.append(static_cast<char>(3 * sizeof(float)), '\0');
        file.append(reinterpret_cast<const char*>(data + t * kTriangleBytes), static_cast<qsizetype>(kTriangleBytes));
        file.append(2, '\0');
    }
    return file;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Kept for the whole run, without a display, as in the command-line
    // exporter: the refusals' texts and the files go through Qt.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* application = new QGuiApplication(*argc, *argv);
    (void)application;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < kOptionBytes)
        return 0;
    generate::PlacementOptions placement;
    placement.up = static_cast<generate::UpAxis>(data[0] % 6);
    placement.quarterTurns = (data[0] / 6) % 4;
    generate::GenerationOptions options;
    // 0.5 to 10 mm in steps of an eighth of a millimetre, the finest rarely.
    options.step = generate::kMinStep + (data[1] % 77) * 0.125;
    options.makeItStand = (data[2] & 1) == 0;
    options.minimumWidth = 0.5 + (data[2] >> 1) % 8 * 0.25;
    placement.bottomCut = data[3] * 0.01;
    if (data[4] != 0)
        placement.widthMm = data[4] * 0.5;
    placement.card = {(40 + data[5] % 60) * 2, (20 + data[5] / 60 % 4 * 20) * 2};

    const std::size_t count = std::min((size - kOptionBytes) / kTriangleBytes, kMostTriangles);
    const QString path = workFolder().filePath(QStringLiteral("model.stl"));
    {
        QFile file(path);
        const QByteArray stl = binaryStl(data + kOptionBytes, count);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(stl) != stl.size())
            std::abort();
    }

    generate::GeneratedDesign design = generate::designFromModel(path, placement, options);
    if (!design.made())
        return 0;
    AppState app;
    CardModel card(app, placement.card.width, placement.card.height);
    for (auto& face : design.faces)
        card.designFaces.push_back(std::move(face));
    rebuildStructure(card);
    generatePattern(card);
    (void)check::checkDesign(card, {options.minimumWidth});
    return 0;
}
