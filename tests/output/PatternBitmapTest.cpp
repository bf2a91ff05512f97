/*
 * Tests the bitmap form of the pattern. patternBitmapSize works out the pixel size from the card
 * and a chosen width, and isMakeableBitmap judges that size. makePatternBitmap draws the generated
 * pattern, or gives a null image when the size is refused. The drawn image is checked pixel by
 * pixel for its frame, fold line and mirroring. bmpFileBytes then turns it into file bytes and
 * writeFileAtomically stores them, and the file is checked field by field and read back through
 * Qt. Each test builds its own AppState and model and runs generatePattern, after rebuildStructure
 * when it adds shapes, before drawing.
 */
#include "pattern/PatternGeneration.h"
#include "support/ModelBuilders.h"
#include "OutputTestSupport.h"

#include "output/PatternBitmap.h"
#include "output/PatternExport.h"
#include "support/RecordingUserInterface.h"
#include "support/PatternDesigns.h"
#include "structure/StructureDerivation.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>

using namespace output_testing;
using namespace testing_support;

namespace {

// The comparison is exact, so a grey pixel counts as neither black nor white.
bool isBlack(const QImage& image, int x, int y)
{
    return image.pixel(x, y) == qRgb(0, 0, 0);
}

bool isWhite(const QImage& image, int x, int y)
{
    return image.pixel(x, y) == qRgb(255, 255, 255);
}

// Every expected size fits height = 20 + 2 × cardHeight × (width − 20) / cardWidth. For example,
// 20 + 2·80·380/160 = 400. For the kilometre card the product 2·1000000·1580 is 3.16e9, past the
// signed 32-bit range.
TEST(PatternBitmap, SizesAreWorkedOutIn64BitsAndBitmapsTooLargeAreNeverMade)
{
    const struct {
        const char* name;
        int cardWidth, cardHeight, bitmapWidth;
        QSize size;
        bool makeable;
    } cases[] = {
        {"the usual card", 160, 80, 400, QSize(400, 400), true},
        {"a narrow, tall card", 2, 426, 1600, QSize(1600, 673100), false},
        {"a legal but narrow card", 2, 200, 1600, QSize(1600, 316020), false},
        // 2 * height * (width - 20) is beyond 32 bits here.
        {"a card of a kilometre", 1000000, 1000000, 1600, QSize(1600, 3180), true},
        {"a side too long", 100, 1700, 1000, QSize(1000, 33340), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppState app;
        CardModel model(app);
        model.cardWidth = c.cardWidth;
        model.cardHeight = c.cardHeight;
        const std::optional<QSize> size = patternBitmapSize(model, c.bitmapWidth);
        // A size is expected for every case, even one too large to make; only isMakeableBitmap
        // refuses it.
        ASSERT_TRUE(size);
        EXPECT_EQ(*size, c.size);
        EXPECT_EQ(isMakeableBitmap(*size), c.makeable);
        generatePattern(model);
        // makePatternBitmap refuses exactly the sizes isMakeableBitmap rejects, by returning a
        // null image.
        EXPECT_EQ(makePatternBitmap(model, c.bitmapWidth, {}).isNull(), !c.makeable);
    }
}

TEST(PatternBitmap, ExportRefusesABitmapTooLargeWithAMessage)
{
    AppState app;
    testing_support::NewCard modelMade(app, 2, 426);
    CardModel& model = modelMade.card;
    QTemporaryDir dir;
    RecordingUserInterface ui;
    PatternOutputQuestions ask;
    // A width of 1600 on a 2 × 426 card gives the 1600 x 673100 size that the message must quote.
    ask.bitmap = [] { return std::optional<BitmapChoice>({1600, false}); };
    const QString path = dir.filePath("tall.bmp");
    EXPECT_EQ(exportPattern(model, path, ui, ask), ExportOutcome::Refused);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].contains("1600 x 673100 pixels")) << ui.messages[0].toStdString();
    // A refused bitmap leaves no file at the path.
    EXPECT_FALSE(QFile::exists(path));
}

// The sheet spans pixels 10..far. For 160 × 80 at width 400, 380 pixels cover 160 mm, which is
// 2.375 pixels per mm, so the fold falls at 10 + 80 × 2.375 = 200. For 100 × 50 at width 100 it is
// 0.8 pixels per mm, so the fold is at 10 + 50 × 0.8 = 50.
TEST(PatternBitmap, SheetIsFramedByTenPixelsWithTheFoldAcrossTheMiddle)
{
    const struct {
        int cardWidth, cardHeight, bitmapWidth;
        int far;   // last pixel of the sheet, right and bottom (the first is 10)
        int fold;  // pixel row of the fold
    } cases[] = {
        {160, 80, 400, 390, 200},
        {100, 50, 100, 90, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cardWidth);
        AppState app;
        testing_support::NewCard modelMade(app, c.cardWidth, c.cardHeight);
        CardModel& model = modelMade.card;
        generatePattern(model);
        const QImage image = makePatternBitmap(model, c.bitmapWidth, {});

        ASSERT_EQ(image.size(), QSize(c.far + 10, c.far + 10));
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        // For the first case, (10 + 200) / 2 = 105.
        const int middle = (10 + c.fold) / 2;  // a row of the back away from every edge
        // The cut outline, two pixels wide, ends on pixels 10 and `far`.
        EXPECT_TRUE(isBlack(image, 10, middle));
        EXPECT_TRUE(isWhite(image, 8, middle));
        EXPECT_TRUE(isBlack(image, c.far, middle));
        EXPECT_TRUE(isWhite(image, c.far + 1, middle));
        // Column `fold` is only a point well inside the sheet; these checks test the outline's top
        // edge at row 10 and its bottom edge at row `far`.
        EXPECT_TRUE(isBlack(image, c.fold, 10));
        EXPECT_TRUE(isWhite(image, c.fold, 8));
        EXPECT_TRUE(isBlack(image, c.fold, c.far));
        EXPECT_TRUE(isWhite(image, c.fold, c.far + 1));

        // The fold is the only line in its rows: dotted on its own row,
        // nothing on the rows beside it.
        int black = 0;
        // Starting at 14 and stopping 4 short of `far` keeps the scan clear of the two-pixel side
        // strokes.
        const int from = 14;
        const int to = c.far - 4;
        for (int x = from; x < to; ++x) {
            black += isBlack(image, x, c.fold) ? 1 : 0;
            EXPECT_TRUE(isWhite(image, x, c.fold - 1)) << x;
            EXPECT_TRUE(isWhite(image, x, c.fold + 1)) << x;
        }
        // A dotted line is between a quarter and three quarters black; a solid line or an empty
        // row fails one of the two bounds.
        EXPECT_GT(black, (to - from) / 4);
        EXPECT_LT(black, (to - from) * 3 / 4);
    }
}

TEST(PatternBitmap, FlipMirrorsLeftAndRightButKeepsTopAndBottom)
{
    // A window over sheet x -30..-10, y 20..40 on the left of the back. At
    // 2.375 pixels per mm its sides land on columns 128 and 176, mirrored on
    // 271 and 223; its lower edge (a dashed fold) on row 152 either way.
    AppState app;
    testing_support::NewCard modelMade(app, 160, 80);
    CardModel& model = modelMade.card;
    appendRect(model, PlaneKind::Horizontal, 20, -30, 20, -10, 40);
    rebuildStructure(model);
    generatePattern(model);
    const QImage plain = makePatternBitmap(model, 400, {});
    const QImage flipped = makePatternBitmap(model, 400, {kAllLineTypes, true});

    // At 2.375 pixels per mm below the fold row 200, sheet y 40 falls on row 105 and y 20 on row
    // 152, so row 130 crosses the window's sides.
    const int row = 130;
    for (int column : {128, 176}) {
        EXPECT_TRUE(isBlack(plain, column, row)) << column;
        EXPECT_TRUE(isWhite(flipped, column, row)) << column;
    }
    for (int column : {271, 223}) {
        EXPECT_TRUE(isWhite(plain, column, row)) << column;
        EXPECT_TRUE(isBlack(flipped, column, row)) << column;
    }
    auto blackInRow = [](const QImage& image, int y, int from, int to) {
        int n = 0;
        for (int x = from; x <= to; ++x)
            n += isBlack(image, x, y) ? 1 : 0;
        return n;
    };
    // Columns 130..174 lie inside the window, clear of its sides at 128 and 176. The fold must
    // appear there only in the plain image, which shows the flip moves the line rather than
    // copying it.
    EXPECT_GT(blackInRow(plain, 152, 130, 174), 0);
    EXPECT_GT(blackInRow(flipped, 152, 225, 269), 0);
    EXPECT_EQ(blackInRow(flipped, 152, 130, 174), 0);
}

TEST(PatternBitmap, BmpFileHasThe32BitLayoutAndReadsBackAsDrawn)
{
    // Not square and not symmetric top to bottom, so that a swapped size or
    // row order shows.
    AppState app;
    testing_support::NewCard modelMade(app, 200, 50);
    CardModel& model = modelMade.card;
    appendRect(model, PlaneKind::Horizontal, 20, -10, 20, 10, 40);
    rebuildStructure(model);
    generatePattern(model);
    const QImage image = makePatternBitmap(model, 220, {});
    // At width 220 the 200 × 50 card gives 20 + 2·50·200/200 = 120 rows.
    ASSERT_EQ(image.size(), QSize(220, 120));

    QTemporaryDir dir;
    const QString path = dir.filePath("pattern.bmp");
    ASSERT_TRUE(writeFileAtomically(path, bmpFileBytes(image)));
    const QByteArray bytes = readAll(path);

    // Four bytes a pixel make 880-byte rows, already a multiple of four, so the rows carry no
    // padding.
    const std::uint32_t imageSize = 4 * 220 * 120;
    ASSERT_EQ(static_cast<std::uint32_t>(bytes.size()), 54 + imageSize);
    // Reads `size` bytes starting at `at` as a little-endian number.
    auto word = [&bytes](int at, int size) {
        std::uint32_t v = 0;
        for (int i = size - 1; i >= 0; --i)
            v = (v << 8) | static_cast<std::uint8_t>(bytes[at + i]);
        return v;
    };
    EXPECT_EQ(bytes.left(2), "BM");
    // These are the BITMAPINFOHEADER fields: file size, reserved, pixel offset, header size,
    // width, a positive (bottom-up) height, planes, bits per pixel, no compression, image size,
    // and zero resolutions and colour counts.
    const struct {
        int offset, size;
        std::uint32_t value;
    } fields[] = {
        {2, 4, 54 + imageSize}, {6, 4, 0}, {10, 4, 54}, {14, 4, 40}, {18, 4, 220}, {22, 4, 120}, {26, 2, 1},
        {28, 2, 32}, {30, 4, 0}, {34, 4, imageSize}, {38, 4, 0}, {42, 4, 0}, {46, 4, 0}, {50, 4, 0},
    };
    for (const auto& f : fields)
        EXPECT_EQ(word(f.offset, f.size), f.value) << "at byte " << f.offset;
    // The first stored row is the bottom one: blue, green, red, zero.
    const QRgb bottomLeft = image.pixel(0, 119);
    EXPECT_EQ(word(54, 4), static_cast<std::uint32_t>(qBlue(bottomLeft) | qGreen(bottomLeft) << 8 | qRed(bottomLeft) << 16));

    QImage readBack(path);
    ASSERT_FALSE(readBack.isNull());
    // Qt reads the file back pixel for pixel the same as the drawn image.
    EXPECT_EQ(readBack.convertToFormat(QImage::Format_RGB32), image);
}

TEST(PatternBitmap, BmpFileThatCannotBeCreatedIsReported)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("no-such-folder/pattern.bmp");
    // A missing folder makes the atomic write fail, and it leaves no file behind.
    EXPECT_FALSE(writeFileAtomically(path, bmpFileBytes(QImage(100, 100, QImage::Format_RGB32))));
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
