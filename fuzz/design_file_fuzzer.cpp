// libFuzzer target: every input is a design file. It goes the way of a file
// the user opens and exports: reading (which rebuilds the structure), then
// Export Pattern in every format of the table of formats (PatternFormats.h)
// - SVG, DXF, EPS, BMP, PDF and, for small patterns, the files for cutting
// machines (HPGL and the SVG with layers, folds scored or perforated as the
// input decides) - through the one function the program and vornel-export
// share.
//
// Each format is written as it comes: the file must then be whole. One
// format, chosen by the input, is then written again over an older file at
// another path, with a write failure planned at a point the input decides (PlannedWriteFailure): at making the
// temporary file, at byte N of the file, or at replacing the old file. When
// that write fails, the older file must be byte for byte as it was, no
// temporary file may be left beside it and the user (or, for a bitmap, the
// caller who asks) must be told; the outcome must never be Written. When the
// planned byte lies beyond the end, the write must succeed with the same
// file as the first time. Bitmaps are kept small, and the PDF and the files
// for cutting machines are left out for large patterns (see below), so that
// each input takes milliseconds.
//
// A crash, a sanitizer report, a leak, a time-out, running out of memory or
// a broken promise above (which aborts with a description) is a finding; a
// design the reader refuses is an ordinary outcome.

#include "designfile/DesignFile.h"
#include "model/CardModel.h"
#include "model/PlannedWriteFailure.h"
#include "model/UserInterface.h"
#include "output/CuttingOptions.h"
#include "output/PatternBitmap.h"
#include "output/PatternExport.h"
#include "output/PatternFormats.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Nobody is there to read messages or answer questions; what was said is
// counted, since a failed write must be told.
class CountingUserInterface final : public UserInterface {
public:
    using UserInterface::askYesNo;
    using UserInterface::showMessage;
    void showMessage(const QString&) override { ++messages; }
    bool askYesNo(const QString&) override { return false; }
    void beep() override {}
    SaveChoice askSaveChanges(const QString&) override { return SaveChoice::Cancel; }

    int messages = 0;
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

void require(bool holds, const char* format, const char* promise)
{
    if (holds)
        return;
    std::fprintf(stderr, "==vornel-fuzz== %s export: %s\n", format, promise);
    std::abort();
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The choices of one export, derived from the input so that a mutation that
// keeps the design still changes where the write fails. Splitmix steps
// spread neighbouring seeds over all bits.
class Choices {
public:
    explicit Choices(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    std::uint64_t below(std::uint64_t bound) { return bound == 0 ? 0 : next() % bound; }

private:
    std::uint64_t state_;
};

std::uint64_t fingerprint(const std::uint8_t* data, std::size_t size)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;  // FNV-1a
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 0x100000001b3ULL;
    return hash;
}

// Pixels in one pattern bitmap at most: a tall, narrow card would otherwise
// make every input that reads it take a good part of a second.
constexpr qint64 kBitmapPixelBudget = 250'000;

// A bitmap width the dialog offers whose bitmap stays within the budget;
// nothing when even the narrowest one is larger (the bitmap is then left
// out for this input).
std::optional<int> bitmapWidth(const CardModel& model, Choices& choices)
{
    int width = kMinBitmapWidth + static_cast<int>(choices.below(kMaxBitmapWidth - kMinBitmapWidth + 1));
    for (;; width = std::max(kMinBitmapWidth, width / 2)) {
        const std::optional<QSize> size = patternBitmapSize(model, width);
        if (!size)
            return std::nullopt;
        if (qint64(size->width()) * size->height() <= kBitmapPixelBudget)
            return width;
        if (width == kMinBitmapWidth)
            return std::nullopt;
    }
}

// The PDF page is drawn with the program's fonts through a paint engine;
// above this many bytes of SVG (some thousand lines) it would take tens of
// milliseconds, and the PDF is left out for this input.
constexpr qsizetype kPdfSvgBudget = 512 * 1024;

// The files for cutting machines join and order the pattern's lines, and
// perforated folds become many short cuts to order among the others; above
// this many bytes of SVG (some hundred lines) that takes more than a few
// milliseconds, and those files are left out for this input.
constexpr qsizetype kCuttingSvgBudget = 48 * 1024;

// Each output the fuzzer writes, every format of the table of formats: its
// folder and name in messages ("svg-with-layers"), the files' suffix, and
// whether it is for cutting machines.
struct Format {
    PatternFormat format;
    QByteArray name;
    QByteArray suffix;
    bool forCuttingMachine;
};

std::vector<Format> fuzzedFormats()
{
    std::vector<Format> formats;
    for (const PatternFormatInfo& info : patternFormats())
        formats.push_back({info.format, QByteArray(info.name).toLower().replace(' ', '-'),
                           info.extensions.value(0).toLatin1(), info.forCuttingMachine});
    return formats;
}

struct ExportAnswers {
    PatternOutputQuestions ask;
    PatternLines lines;
    unsigned epsFilter = kAllLineTypes;  // the line types the EPS question answers
};

ExportAnswers answersFor(Choices& choices, int width)
{
    ExportAnswers answers;
    answers.lines.lineFilter = static_cast<unsigned>(choices.below(kAllLineTypes + 1));
    answers.lines.mirror = choices.below(2) == 1;
    const unsigned epsFilter = static_cast<unsigned>(choices.below(kAllLineTypes + 1));
    answers.epsFilter = epsFilter;
    answers.ask.lineFilter = [epsFilter] { return std::optional<unsigned>(epsFilter); };
    const bool flip = choices.below(2) == 1;
    answers.ask.bitmap = [width, flip] { return std::optional<BitmapChoice>(BitmapChoice{width, flip}); };
    static constexpr std::array papers{QPageSize::A4, QPageSize::A3, QPageSize::A5, QPageSize::Letter};
    PdfPage page;
    page.paper = papers[choices.below(papers.size())];
    page.layout.printFlip = choices.below(2) == 1;
    page.layout.printFitToSheet = choices.below(2) == 1;
    page.layout.printMargin = kMinPrintMargin + static_cast<int>(choices.below(kMaxPrintMargin - kMinPrintMargin + 1));
    page.designName = QStringLiteral("fuzz.vnl");
    answers.ask.pdfPage = [page] { return std::optional<PdfPage>(page); };
    // Folds scored, left out or perforated with moderate dashes, so that a
    // long fold stays a few hundred cuts.
    CuttingOptions cutting;
    static constexpr std::array folds{FoldTreatment::Score, FoldTreatment::Perforate, FoldTreatment::None};
    cutting.folds = folds[choices.below(folds.size())];
    cutting.perforationCut = 2;
    cutting.perforationGap = 1;
    cutting.foldsFirst = choices.below(2) == 1;
    answers.ask.cutting = [cutting] { return std::optional<CuttingOptions>(cutting); };
    return answers;
}

// What a whole file of the format looks like, as far as its own bytes tell.
bool looksWhole(PatternFormat format, const QByteArray& bytes)
{
    switch (format) {
    case PatternFormat::CuttingSvg:
        return bytes.startsWith("<?xml") && bytes.endsWith("</svg>\n");
    case PatternFormat::Plt:
        return bytes.startsWith("IN;PA;") && bytes.endsWith("PU;SP0;\n");
    case PatternFormat::Svg:
        return bytes.startsWith("<?xml") && bytes.endsWith("</svg>\r\n");
    case PatternFormat::Dxf:
        return bytes.startsWith("  0\r\nSECTION\r\n") && bytes.endsWith("  0\r\nEOF\r\n");
    case PatternFormat::Eps:
        return bytes.startsWith("%!PS-Adobe-2.0 EPSF-2.0\n");
    case PatternFormat::Bmp: {
        if (bytes.size() < 54 || !bytes.startsWith("BM"))
            return false;
        const auto byteAt = [&bytes](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])); };
        const std::uint32_t declared = byteAt(2) | byteAt(3) << 8 | byteAt(4) << 16 | byteAt(5) << 24;
        return declared == static_cast<std::uint32_t>(bytes.size());
    }
    case PatternFormat::Pdf:
        return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
    case PatternFormat::Invalid:
        break;
    }
    return false;
}

struct Outcome {
    ExportOutcome outcome;
    int messages = 0;
    QString bitmapFailure;
};

Outcome runExport(CardModel& model, const QString& path, const ExportAnswers& answers)
{
    CountingUserInterface ui;
    Outcome result{};
    PatternOutputQuestions ask = answers.ask;
    ask.bitmapNotWritten = [&result](const QString& failure) { result.bitmapFailure = failure; };
    result.outcome = exportPattern(model, path, ui, ask, answers.lines);
    result.messages = ui.messages;
    return result;
}

bool toldTheUser(const Outcome& result, const QString& path)
{
    if (result.outcome == ExportOutcome::Refused)
        return result.messages > 0;
    if (result.outcome == ExportOutcome::Unreported)
        return result.bitmapFailure.startsWith(QDir::toNativeSeparators(path) + QStringLiteral(": "));
    return false;
}

// The planned failure of the second write: half of the inputs fail at the
// edges (no byte, the last byte, one past the end), the rest anywhere.
std::unique_ptr<PlannedWriteFailure> planFailure(Choices& choices, qint64 fileSize)
{
    using Stage = PlannedWriteFailure::Stage;
    switch (choices.below(8)) {
    case 0:
        return std::make_unique<PlannedWriteFailure>(Stage::Open);
    case 1:
        return std::make_unique<PlannedWriteFailure>(Stage::Commit);
    case 2:
        return std::make_unique<PlannedWriteFailure>(Stage::Write, 0);
    case 3:
        return std::make_unique<PlannedWriteFailure>(Stage::Write, std::max<qint64>(fileSize - 1, 0));
    case 4:
        return std::make_unique<PlannedWriteFailure>(Stage::Write, fileSize);
    default:
        return std::make_unique<PlannedWriteFailure>(Stage::Write,
                                                     static_cast<qint64>(choices.below(std::uint64_t(fileSize) + 1)));
    }
}

bool writeOlderFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// One format's folder, which starts empty: the file written as it comes,
// and the one written over an older file with a planned failure.
struct FormatFiles {
    Format format;
    QDir folder;
    QString first() const { return folder.filePath(QStringLiteral("first.") + QLatin1String(format.suffix)); }
    QString second() const { return folder.filePath(QStringLiteral("second.") + QLatin1String(format.suffix)); }
    // A PDF page may find no room inside the margins; it is then refused.
    bool mayRefuse() const { return format.format == PatternFormat::Pdf; }
};

// The export as it comes; the file written, empty when it was refused.
QByteArray exportWhole(CardModel& model, const FormatFiles& files, const ExportAnswers& answers)
{
    const char* name = files.format.name.constData();
    const Outcome plain = runExport(model, files.first(), answers);
    if (plain.outcome != ExportOutcome::Written) {
        require(files.mayRefuse() && toldTheUser(plain, files.first()), name, "a write that nothing stopped failed");
        require(!QFile::exists(files.first()), name, "a refused export left a file");
        return {};
    }
    const QByteArray written = contents(files.first());
    require(looksWhole(files.format.format, written), name, "a written file is not whole");
    return written;
}

// The same export again over an older file, failing where `plan` says.
void exportFailing(CardModel& model, const FormatFiles& files, const ExportAnswers& answers,
                   const QByteArray& whole, std::unique_ptr<PlannedWriteFailure> plan, const QByteArray& olderFile)
{
    const char* name = files.format.name.constData();
    if (!writeOlderFile(files.second(), olderFile))
        std::abort();
    const Outcome faulted = runExport(model, files.second(), answers);
    const bool struck = plan->struck();
    plan.reset();
    const QByteArray after = contents(files.second());

    if (faulted.outcome == ExportOutcome::Written) {
        require(!struck, name, "a failed write was reported as written");
        require(!whole.isEmpty(), name, "the second write succeeded where the first failed");
        require(looksWhole(files.format.format, after), name, "a written file is not whole");
        // The PDF writer stamps the time and a fresh document id into each
        // file; the other formats are the same bytes every time.
        if (files.mayRefuse())
            require(after.size() == whole.size(), name, "the same export wrote another length");
        else
            require(after == whole, name, "the same export wrote other bytes");
    } else {
        require(struck || whole.isEmpty(), name, "a write failed without a reason");
        require(faulted.outcome != ExportOutcome::Cancelled, name, "a failed write was taken for a cancel");
        require(toldTheUser(faulted, files.second()), name, "a failed write was not told");
        require(after == olderFile, name, "a failed write changed the older file");
    }

    // Only the two files may be there: a temporary file left behind would
    // show up here under another name.
    const QStringList entries = files.folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    require(entries.size() == (whole.isEmpty() ? 1 : 2), name, "a temporary file was left behind");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Kept for the whole run, as in the command-line exporter: it makes Qt's
    // picture decoders available for the pictures a design names, and the
    // fonts for the texts of a PDF page, without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* application = new QGuiApplication(*argc, *argv);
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
    CountingUserInterface ui;
    const std::unique_ptr<CardModel> model = readDesign(designPath, app, ui);
    if (!model)
        return 0;

    // The exports of one input, each format in a folder of its own that
    // starts empty.
    QDir outputs(workFolder().filePath(QStringLiteral("outputs")));
    outputs.removeRecursively();
    if (!QDir().mkpath(outputs.path()))
        std::abort();

    const std::uint64_t seed = fingerprint(data, size);
    const QByteArray olderFile = "an older file at the same path " + QByteArray::number(seed, 16) + '\n';
    Choices choices(seed);
    const std::optional<int> width = bitmapWidth(*model, choices);
    const ExportAnswers answers = answersFor(choices, width.value_or(kDefaultBitmapWidth));

    // Every format is written as it comes; one of them, chosen by the
    // input, is written again with a planned failure. Writing each format
    // twice for every input would halve the inputs a minute tries, and the
    // input chooses another format as soon as it changes.
    static const std::vector<Format> formats = fuzzedFormats();
    const std::size_t failing = choices.below(formats.size());
    qsizetype svgSize = 0;
    for (std::size_t i = 0; i < formats.size(); ++i) {
        const Format& format = formats[i];
        const char* name = format.name.constData();
        // The table lists the pattern's SVG before the others, so its size is
        // known before the budgets below are needed.
        if ((format.format == PatternFormat::Bmp && !width) ||
            (format.format == PatternFormat::Pdf && svgSize > kPdfSvgBudget) ||
            (format.forCuttingMachine && svgSize > kCuttingSvgBudget))
            continue;
        if (!outputs.mkdir(QLatin1String(name)))
            std::abort();
        const FormatFiles files{format, QDir(outputs.filePath(QLatin1String(name)))};
        ExportAnswers formatAnswers = answers;
        formatAnswers.ask.cuttingMachineSvg = format.forCuttingMachine;
        const QByteArray whole = exportWhole(*model, files, formatAnswers);
        if (format.format == PatternFormat::Svg)
            svgSize = whole.size();
        if (format.format == PatternFormat::Eps) {
            // The same text as the writer makes in memory, where nothing
            // can fail.
            const QByteArray eps = patternFileBytes(
                PatternFormat::Eps, *model, {answers.epsFilter & answers.lines.lineFilter, answers.lines.mirror});
            require(whole == eps, name, "the file does not hold the text the writer made");
        }
        if (i == failing)
            exportFailing(*model, files, formatAnswers, whole, planFailure(choices, whole.size()), olderFile);
    }
    return 0;
}
