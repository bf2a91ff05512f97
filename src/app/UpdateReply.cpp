/*
 * Reads the update server's reply body into its four fields and checks the download address before
 * anything may open it. A FieldReader walks the text once, and integer and word both move its
 * single position, so the fields must be read in order. parseUpdateReply first cuts the body at
 * its first zero byte and gives up at the first missing or bad field.
 */
#include "app/UpdateReply.h"

#include <charconv>

namespace {

// White space as the C library's isspace sees it in the "C" locale.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads the fields one after another, skipping white space before each.
class FieldReader {
public:
    explicit FieldReader(QByteArrayView text) : text_(text) {}

    std::optional<int> integer()
    {
        skipSpace();
        const char* begin = text_.data() + pos_;
        const char* end = text_.data() + text_.size();
        // from_chars takes no plus sign, the C library does.
        const char* digits = begin != end && *begin == '+' ? begin + 1 : begin;
        // A sign followed by a minus, as in "+-5", is refused here; from_chars would otherwise
        // read the minus as a negative number.
        if (digits != begin && digits != end && *digits == '-')
            return std::nullopt;
        int value = 0;
        // A number beyond int, such as "99999999999", sets an error, so the reply is refused
        // rather than clamped.
        const auto [stop, error] = std::from_chars(digits, end, value);
        if (error != std::errc())
            return std::nullopt;
        // The position moves only on success; after a failure the reader is not used again.
        pos_ = stop - text_.data();
        return value;
    }

    std::optional<QByteArrayView> word()
    {
        skipSpace();
        const qsizetype start = pos_;
        while (pos_ < text_.size() && !isSpace(text_[pos_]))
            ++pos_;
        if (pos_ == start)
            return std::nullopt;
        return text_.sliced(start, pos_ - start);
    }

private:
    void skipSpace()
    {
        while (pos_ < text_.size() && isSpace(text_[pos_]))
            ++pos_;
    }

    QByteArrayView text_;
    qsizetype pos_ = 0;
};

} // namespace

std::optional<UpdateReply> parseUpdateReply(QByteArrayView body)
{
    const qsizetype end = body.indexOf('\0');
    FieldReader reader(end < 0 ? body : body.first(end));
    const std::optional<int> marker = reader.integer();
    if (!marker)
        return std::nullopt;
    const std::optional<int> version = reader.integer();
    // The third field is required but not kept; "1 104 page" fails for want of a fourth field.
    if (!version || !reader.word())
        return std::nullopt;
    const std::optional<QByteArrayView> page = reader.word();
    if (!page || page->size() > kMaxDownloadPageLength)
        return std::nullopt;
    return UpdateReply{*marker, *version, page->toByteArray()};
}

QUrl openableDownloadPage(const QByteArray& address)
{
    const QUrl url = QUrl::fromEncoded(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // The scheme is lowered first, so "HTTPS" passes; a file address or one without a host gives
    // an empty QUrl.
    if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty())
        return {};
    return url;
}
