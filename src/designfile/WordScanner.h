#pragma once

#include <optional>
#include <string_view>

namespace designfile {

// Walks a text word by word (words are separated by any white space) and,
// where the format asks for it, line by line.
class WordScanner {
public:
    explicit WordScanner(std::string_view text) : text_(text) {}

    // The next word, or nothing at the end of the text.
    std::optional<std::string_view> nextWord();
    // Moves past the next line feed (or to the end of the text).
    void skipRestOfLine();
    // The text up to the next line feed, which is consumed; a carriage return
    // before it (files written on Windows) is not part of the line. Nothing
    // when the text has ended.
    std::optional<std::string_view> nextLine();

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

} // namespace designfile
