#pragma once

#include <QString>

#include <functional>
#include <optional>

class CardModel;
class UserInterface;

// What the BMP Size dialog returns.
struct BitmapChoice {
    int width = 0;
    bool flip = false;
};

// The questions a pattern output asks on the way; an empty answer means the
// user cancelled.
struct PatternOutputQuestions {
    std::function<std::optional<unsigned>()> lineFilter;  // EPS: which lines
    std::function<std::optional<BitmapChoice>()> bitmap;  // BMP: size, flip
};

// File > Export Pattern after the file was chosen: the format follows the
// extension (svg, eps, dxf, bmp, in any case); anything else is refused with
// message 186. The pattern is generated right before it is written.
void exportPattern(CardModel& model, const QString& path, UserInterface& ui, const PatternOutputQuestions& ask);

// Edit > Copy the Pattern to Clipboard: the pattern bitmap on the clipboard.
void copyPatternToClipboard(CardModel& model, UserInterface& ui, const PatternOutputQuestions& ask);
