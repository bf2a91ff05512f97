// libFuzzer target: every input is a design file. It goes the way of a file
// the user opens and exports: reading (which rebuilds the structure), the
// cutting pattern, then the SVG, DXF and EPS writers. Only a crash, a
// sanitizer report, a leak, a time-out or running out of memory counts as a
// finding; a file the reader refuses is an ordinary outcome.

#include "designfile/DesignFile.h"
#include "model/UserInterface.h"
#include "output/ExportEPS.h"
#include "output/ExporterDXF.h"
#include "output/ExporterSVG.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// Nobody is there to read messages or answer questions.
class SilentUserInterface final : public UserInterface {
public:
    using UserInterface::askYesNo;
    using UserInterface::showMessage;
    void showMessage(const QString&) override {}
    bool askYesNo(const QString&) override { return false; }
    void beep() override {}
    SaveChoice askSaveChanges(const QString&) override { return SaveChoice::Cancel; }
};

// The files of one fuzzer process, removed when it ends normally. Inputs may
// name pictures by relative paths; they are looked for in this folder.
QTemporaryDir& workFolder()
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/vornel-fuzz-XXXXXX"));
    if (!folder.isValid())
        std::abort();
    return folder;
}

// A picture the seed designs name (the traced sample uses sun.png), so that
// loading and resampling a picture is reached, not only the missing-file path.
void placePicture()
{
    QImage picture(24, 16, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    for (int x = 0; x < picture.width(); ++x)
        picture.setPixel(x, x % picture.height(), qRgb(200, 40, 0));
    if (!picture.save(workFolder().filePath(QStringLiteral("sun.png"))))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Kept for the whole run, as in the command-line exporter: it makes Qt's
    // picture decoders available for the pictures a design names.
    static QCoreApplication* application = new QCoreApplication(*argc, *argv);
    (void)application;
    placePicture();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString designPath = workFolder().filePath(QStringLiteral("design.vnl"));
    {
        QFile file(designPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size))
            std::abort();
    }

    AppState app;
    SilentUserInterface ui;
    const std::unique_ptr<CardModel> model = readDesign(designPath, app, ui);
    if (!model)
        return 0;

    model->generatePattern();
    CExporterSVG(workFolder().filePath(QStringLiteral("pattern.svg"))).write(*model);
    // The mirror image takes its own path through the line collection.
    CExporterDXF(workFolder().filePath(QStringLiteral("pattern.dxf"))).write(*model, {kAllLineTypes, true});
    QBuffer eps;
    eps.open(QIODevice::WriteOnly);
    CExportEPS().write(eps, *model, {});
    return 0;
}
