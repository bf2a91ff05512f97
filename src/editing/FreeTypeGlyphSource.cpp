// Glyph outlines from FreeType, fonts found by fontconfig.

#include "editing/FreeTypeGlyphSource.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <QSet>

#include <map>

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

// The file and face index of a font fontconfig chooses.
struct FontFile {
    QByteArray path;
    int index = 0;
    QString family;
};

// The pattern asking for an outline font of the family, with what else the
// caller adds, completed by the user's and the system's rules.
template <class AddWishes>
FcPattern* wantedFont(const QString& family, AddWishes addWishes)
{
    if (!FcInit())
        return nullptr;
    FcPattern* pattern = FcPatternCreate();
    if (!pattern)
        return nullptr;
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    addWishes(pattern);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    return pattern;
}

// The installed font that fits the wish best.
template <class AddWishes>
FcPattern* matchFor(const QString& family, AddWishes addWishes)
{
    FcPattern* pattern = wantedFont(family, addWishes);
    if (!pattern)
        return nullptr;
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    return match;
}

QString familyOf(FcPattern* match)
{
    FcChar8* name = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &name) != FcResultMatch || !name)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(name));
}

std::optional<FontFile> fileOf(FcPattern* match)
{
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch || !file)
        return std::nullopt;
    FontFile found{QByteArray(reinterpret_cast<const char*>(file)), 0, familyOf(match)};
    FcPatternGetInteger(match, FC_INDEX, 0, &found.index);
    return found;
}

std::optional<FontFile> matchFont(const QString& family)
{
    FcPattern* match = matchFor(family, [](FcPattern*) {});
    if (!match)
        return std::nullopt;
    std::optional<FontFile> found = fileOf(match);
    FcPatternDestroy(match);
    return found;
}

// fontconfig's fallback for a character the family's font lacks: the font
// most like the family among those that have the character; none when no
// installed font has it (the best match then lacks it too).
std::optional<FontFile> matchFontWith(const QString& family, char32_t character)
{
    FcPattern* match = matchFor(family, [character](FcPattern* pattern) {
        if (FcCharSet* wanted = FcCharSetCreate()) {
            FcCharSetAddChar(wanted, character);
            FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
            FcCharSetDestroy(wanted);
        }
    });
    if (!match)
        return std::nullopt;
    std::optional<FontFile> found;
    FcCharSet* has = nullptr;
    if (FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch && has && FcCharSetHasChar(has, character))
        found = fileOf(match);
    FcPatternDestroy(match);
    return found;
}

bool hasLanguage(FcPattern* match, const FcChar8* language)
{
    FcLangSet* languages = nullptr;
    return FcPatternGetLangSet(match, FC_LANG, 0, &languages) == FcResultMatch && languages &&
           FcLangSetHasLang(languages, language) != FcLangDifferentLang;
}

} // namespace

int emPixelsForPointSize(int pointSize)
{
    return static_cast<int>(std::lround(pointSize * kScreenPixelsPerInch / kPointsPerInch));
}

QString familyForLanguage(const QString& family, const QString& language)
{
    const QByteArray tag = language.toUtf8();
    const auto* lang = reinterpret_cast<const FcChar8*>(tag.constData());
    // The family keeps its name when its own font has the language (a
    // family fontconfig knows by another name stays as typed).
    if (FcPattern* own = matchFor(family, [](FcPattern*) {})) {
        const bool covered = hasLanguage(own, lang);
        FcPatternDestroy(own);
        if (covered)
            return family;
    }
    FcPattern* pattern = wantedFont(family, [lang](FcPattern* wish) { FcPatternAddString(wish, FC_LANG, lang); });
    if (!pattern)
        return family;
    // The fonts in the order fontconfig would fall back through them for
    // this family; an installed family outranks the language there, so the
    // first font that has the language is looked for.
    FcResult result = FcResultNoMatch;
    FcFontSet* sorted = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    FcPatternDestroy(pattern);
    if (!sorted)
        return family;
    QString found = family;
    for (int f = 0; f < sorted->nfont; ++f) {
        if (hasLanguage(sorted->fonts[f], lang)) {
            found = familyOf(sorted->fonts[f]);
            break;
        }
    }
    FcFontSetDestroy(sorted);
    return found.isEmpty() ? family : found;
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

struct FreeTypeGlyphSource::FontFace {
    FT_Face face = nullptr;
    QString family;
};

struct FreeTypeGlyphSource::Engine {
    FT_Library library = nullptr;
    QString family;
    int em = 0;
    FontFace chosen;
    // The fallback fonts opened so far, by file and face index, and the face
    // found for each character the chosen font lacks (null: no font has it).
    std::map<std::pair<QByteArray, int>, FontFace> fallbacks;
    std::map<char32_t, FontFace*> fallbackFor;

    ~Engine()
    {
        for (auto& [file, fallback] : fallbacks)
            if (fallback.face)
                FT_Done_Face(fallback.face);
        if (chosen.face)
            FT_Done_Face(chosen.face);
        if (library)
            FT_Done_FreeType(library);
    }

    // The face of the file at the em size; null when it cannot be opened or
    // sized.
    FT_Face open(const FontFile& file) const
    {
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.path.constData(), file.index, &face) != 0)
            return nullptr;
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(em)) != 0) {
            FT_Done_Face(face);
            return nullptr;
        }
        return face;
    }
};

FreeTypeGlyphSource::FreeTypeGlyphSource(const QString& family, int pointSize) : engine_(std::make_unique<Engine>())
{
    engine_->family = family;
    engine_->em = emPixelsForPointSize(pointSize);
    const std::optional<FontFile> file = matchFont(family);
    FT_Face& face = engine_->chosen.face;
    if (!file || FT_Init_FreeType(&engine_->library) != 0 ||
        FT_New_Face(engine_->library, file->path.constData(), file->index, &face) != 0) {
        face = nullptr;
        status_ = Status::FontNotCreated;
        return;
    }
    engine_->chosen.family = face->family_name ? QString::fromUtf8(face->family_name) : QString();
    if (engine_->em <= 0 || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(engine_->em)) != 0) {
        status_ = Status::SizeNotSet;
        return;
    }
    status_ = Status::Ready;
}

FreeTypeGlyphSource::~FreeTypeGlyphSource() = default;

QString FreeTypeGlyphSource::familyName() const
{
    return engine_->chosen.family;
}

FreeTypeGlyphSource::FontFace* FreeTypeGlyphSource::faceFor(char32_t character)
{
    if (status_ != Status::Ready)
        return nullptr;
    if (FT_Get_Char_Index(engine_->chosen.face, character) != 0)
        return &engine_->chosen;
    if (const auto known = engine_->fallbackFor.find(character); known != engine_->fallbackFor.end())
        return known->second;

    FontFace* found = nullptr;
    if (const std::optional<FontFile> file = matchFontWith(engine_->family, character)) {
        FontFace& fallback = engine_->fallbacks[{file->path, file->index}];
        if (!fallback.face) {
            fallback.face = engine_->open(*file);
            fallback.family = file->family;
        }
        if (fallback.face && FT_Get_Char_Index(fallback.face, character) != 0)
            found = &fallback;
    }
    engine_->fallbackFor[character] = found;
    return found;
}

QString FreeTypeGlyphSource::familyFor(char32_t character)
{
    const FontFace* face = faceFor(character);
    return face ? face->family : QString();
}

std::optional<char32_t> FreeTypeGlyphSource::firstCharacterWithoutFont(const QString& text)
{
    if (status_ != Status::Ready)
        return std::nullopt;
    for (const uint character : text.toUcs4())
        if (!faceFor(static_cast<char32_t>(character)))
            return static_cast<char32_t>(character);
    return std::nullopt;
}

std::optional<GlyphOutline> FreeTypeGlyphSource::glyph(char32_t character)
{
    const FontFace* font = faceFor(character);
    if (!font)
        return std::nullopt;
    FT_Face face = font->face;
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
