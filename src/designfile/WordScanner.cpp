/*
 * Keeps one position in a string_view and hands out views into that same text, so the text must
 * outlive every word and line taken from it. Words and lines advance the same position, so calls
 * can be mixed in the order the format needs.
 */
#include "designfile/WordScanner.h"

namespace designfile {
namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

std::optional<std::string_view> WordScanner::nextWord()
{
    // White space here is the six characters of isSpace, not the locale's.
    while (position_ < text_.size() && isSpace(text_[position_]))
        ++position_;
    if (position_ == text_.size())
        return std::nullopt;
    const std::size_t start = position_;
    while (position_ < text_.size() && !isSpace(text_[position_]))
        ++position_;
    // A view into the text, not a copy.
    return text_.substr(start, position_ - start);
}

void WordScanner::skipRestOfLine()
{
    // With no line feed left, the position goes to the end of the text.
    const std::size_t feed = text_.find('\n', position_);
    position_ = feed == std::string_view::npos ? text_.size() : feed + 1;
}

std::optional<std::string_view> WordScanner::nextLine()
{
    if (position_ == text_.size())
        return std::nullopt;
    const std::size_t start = position_;
    skipRestOfLine();
    std::string_view line = text_.substr(start, position_ - start);
    // A last line with no line feed is returned whole.
    if (!line.empty() && line.back() == '\n')
        line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

} // namespace designfile
