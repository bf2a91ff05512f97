#pragma once

#include "editing/GlyphOutline.h"

#include <QString>
#include <QStringList>

#include <memory>

// The em of a font of the given size in points, in whole pixels of a screen
// of 96 pixels per inch (size 30: 40 pixels). The text tool takes a pixel
// for a millimetre.
int emPixelsForPointSize(int pointSize);

// The families the Font list offers: every family of an installed outline
// font, by each of its names (vertical-writing "@" names left out), without
// repeats and in no particular order.
QStringList scalableFontFamilies();

// The family to offer first for texts in `language` (an RFC 3066 tag such
// as "ja"): `family` itself when the font fontconfig picks for it has that
// language's characters, otherwise fontconfig's choice among the fonts that
// have them (IPAGothic for Japanese on a desktop with DejaVu and the IPA
// fonts). `family` when no installed font has them.
QString familyForLanguage(const QString& family, const QString& language);

// Glyph outlines of an installed font, unhinted so that the letters keep the
// shapes their designer drew. fontconfig picks the font for the family name
// as every other program on the desktop would: a family that is not
// installed gets its closest installed relative (a sans-serif for a
// sans-serif name), which is no failure. A character that font lacks comes
// from the font fontconfig falls back to for that character (a Japanese
// font for Japanese letters after a Latin family), as text in other
// programs does; a character no installed font has gets no outline at all,
// never the font's empty missing-character box.
class FreeTypeGlyphSource : public GlyphSource {
public:
    enum class Status {
        Ready,
        // No font file could be found or opened for the name; every glyph
        // then fails.
        FontNotCreated,
        // The font would not take the size; every glyph then fails.
        SizeNotSet,
    };

    FreeTypeGlyphSource(const QString& family, int pointSize);
    ~FreeTypeGlyphSource() override;
    FreeTypeGlyphSource(const FreeTypeGlyphSource&) = delete;
    FreeTypeGlyphSource& operator=(const FreeTypeGlyphSource&) = delete;

    Status status() const { return status_; }
    // The family of the font in use, empty when there is none.
    QString familyName() const;
    // The family whose outline `character` gets, the chosen font's or a
    // fallback's; empty when no installed font has the character.
    QString familyFor(char32_t character);
    // The first character of `text` that no installed font has; none when
    // every character can be made. Always none without a usable font.
    std::optional<char32_t> firstCharacterWithoutFont(const QString& text);

    // Conic and cubic pieces as the font stores them, one record each; the
    // side that closes a contour is left to the contour's closing. The
    // advance is the unrounded one, so that spacing follows the font.
    std::optional<GlyphOutline> glyph(char32_t character) override;

private:
    struct Engine;
    struct FontFace;
    // The face that draws `character`; null when no font has it.
    FontFace* faceFor(char32_t character);

    std::unique_ptr<Engine> engine_;
    Status status_ = Status::FontNotCreated;
};
