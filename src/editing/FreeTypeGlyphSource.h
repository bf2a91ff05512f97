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

// Glyph outlines of an installed font, unhinted so that the letters keep the
// shapes their designer drew. fontconfig picks the font for the family name
// as every other program on the desktop would: a family that is not
// installed gets its closest installed relative (a sans-serif for a
// sans-serif name), which is no failure.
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

    // Conic and cubic pieces as the font stores them, one record each; the
    // side that closes a contour is left to the contour's closing. The
    // advance is the unrounded one, so that spacing follows the font.
    std::optional<GlyphOutline> glyph(char32_t character) override;

private:
    struct Engine;
    std::unique_ptr<Engine> engine_;
    Status status_ = Status::FontNotCreated;
};
