// Glyph outlines from FreeType, fonts found by fontconfig.

#include "editing/FreeTypeGlyphSource.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <QSet>

#include <cmath>

namespace {

constexpr double kScreenPixelsPerInch = 96.0;
constexpr double kPointsPerInch = 72.0;

// FreeType gives scaled outline coordinates in 1/64 pixel.
double pixels(FT_Pos value)
{
    return static_cast<double>(value) / 64.0;
}

Point2d point(const FT_Vector* v)
{
    return {pixels(v->x), pixels(v->y)};
}

GlyphOutline& outlineOf(void* user)
{
    return *static_cast<GlyphOutline*>(user);
}

int moveTo(const FT_Vector* to, void* user)
{
    outlineOf(user).contours.push_back({point(to), {}});
    return 0;
}

int lineTo(const FT_Vector* to, void* user)
{
    std::vector<OutlineRecord>& records = outlineOf(user).contours.back().records;
    // Sides in a row make one polyline.
    if (records.empty() || records.back().type != OutlineRecord::Type::Line)
        records.push_back({OutlineRecord::Type::Line, {}});
    records.back().points.push_back(point(to));
    return 0;
}

int conicTo(const FT_Vector* control, const FT_Vector* to, void* user)
{
    outlineOf(user).contours.back().records.push_back({OutlineRecord::Type::Conic, {point(control), point(to)}});
    return 0;
}

int cubicTo(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user)
{
    outlineOf(user).contours.back().records.push_back(
        {OutlineRecord::Type::Cubic, {point(control1), point(control2), point(to)}});
    return 0;
}

// FreeType ends every contour with the side back to its start; here the
// contour closes by itself, so a closing straight side is left out.
void dropClosingSides(GlyphOutline& outline)
{
    for (OutlineContour& contour : outline.contours) {
        if (contour.records.empty() || contour.records.back().type != OutlineRecord::Type::Line)
            continue;
        std::vector<Point2d>& points = contour.records.back().points;
        if (points.back() == contour.start)
            points.pop_back();
        if (points.empty())
            contour.records.pop_back();
    }
}

// The file and face index fontconfig chooses for the family name.
struct FontFile {
    QByteArray path;
    int index = 0;
};

std::optional<FontFile> matchFont(const QString& family)
{
    if (!FcInit())
        return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    if (!pattern)
        return std::nullopt;
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return std::nullopt;

    std::optional<FontFile> found;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
        found = FontFile{QByteArray(reinterpret_cast<const char*>(file)), 0};
        FcPatternGetInteger(match, FC_INDEX, 0, &found->index);
    }
    FcPatternDestroy(match);
    return found;
}

} // namespace

int emPixelsForPointSize(int pointSize)
{
    return static_cast<int>(std::lround(pointSize * kScreenPixelsPerInch / kPointsPerInch));
}

QStringList scalableFontFamilies()
{
    QStringList families;
    if (!FcInit())
        return families;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    if (pattern && objects) {
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
        if (FcFontSet* fonts = FcFontList(nullptr, pattern, objects)) {
            QSet<QString> seen;
            for (int f = 0; f < fonts->nfont; ++f) {
                FcChar8* name = nullptr;
                for (int i = 0; FcPatternGetString(fonts->fonts[f], FC_FAMILY, i, &name) == FcResultMatch; ++i) {
                    const QString family = QString::fromUtf8(reinterpret_cast<const char*>(name));
                    if (family.isEmpty() || family.startsWith('@') || seen.contains(family))
                        continue;
                    seen.insert(family);
                    families.push_back(family);
                }
            }
            FcFontSetDestroy(fonts);
        }
    }
    if (objects)
        FcObjectSetDestroy(objects);
    if (pattern)
        FcPatternDestroy(pattern);
    return families;
}

struct FreeTypeGlyphSource::Engine {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    ~Engine()
    {
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

FreeTypeGlyphSource::FreeTypeGlyphSource(const QString& family, int pointSize) : engine_(std::make_unique<Engine>())
{
    const std::optional<FontFile> file = matchFont(family);
    if (!file || FT_Init_FreeType(&engine_->library) != 0 ||
        FT_New_Face(engine_->library, file->path.constData(), file->index, &engine_->face) != 0) {
        engine_->face = nullptr;
        status_ = Status::FontNotCreated;
        return;
    }
    const int em = emPixelsForPointSize(pointSize);
    if (em <= 0 || FT_Set_Pixel_Sizes(engine_->face, 0, static_cast<FT_UInt>(em)) != 0) {
        status_ = Status::SizeNotSet;
        return;
    }
    status_ = Status::Ready;
}

FreeTypeGlyphSource::~FreeTypeGlyphSource() = default;

QString FreeTypeGlyphSource::familyName() const
{
    if (!engine_->face || !engine_->face->family_name)
        return {};
    return QString::fromUtf8(engine_->face->family_name);
}

std::optional<GlyphOutline> FreeTypeGlyphSource::glyph(char32_t character)
{
    if (status_ != Status::Ready)
        return std::nullopt;
    FT_Face face = engine_->face;
    // A character the font lacks gets the font's own missing-glyph shape,
    // as in every other program.
    const FT_UInt index = FT_Get_Char_Index(face, character);
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return std::nullopt;

    GlyphOutline outline;
    FT_Outline_Funcs funcs{};
    funcs.move_to = moveTo;
    funcs.line_to = lineTo;
    funcs.conic_to = conicTo;
    funcs.cubic_to = cubicTo;
    if (FT_Outline_Decompose(&face->glyph->outline, &funcs, &outline) != 0)
        return std::nullopt;
    dropClosingSides(outline);
    outline.advance = static_cast<double>(face->glyph->linearHoriAdvance) / 65536.0;
    return outline;
}
