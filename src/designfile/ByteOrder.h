#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <string_view>

// Little-endian 32-bit integers and IEEE 754 doubles as the binary part of a
// design file stores them, independent of the machine's own byte order.
namespace designfile {

// Appends values to a byte buffer.
class LittleEndianWriter {
public:
    void appendInt32(std::int32_t value);
    void appendDouble(double value);
    void appendBytes(std::string_view bytes);
    void appendText(std::string_view text) { appendBytes(text); }

    const QByteArray& bytes() const { return bytes_; }
    std::size_t size() const { return static_cast<std::size_t>(bytes_.size()); }

private:
    void appendUnsigned(std::uint64_t value, int byteCount);

    QByteArray bytes_;
};

// Reads values from a byte range and never past its end: every read reports
// whether the bytes were there.
class LittleEndianReader {
public:
    explicit LittleEndianReader(std::string_view bytes) : bytes_(bytes) {}

    bool readInt32(std::int32_t& value);
    bool readDouble(double& value);
    bool readBytes(std::size_t count, std::string_view& out);

    std::size_t remaining() const { return bytes_.size() - position_; }

private:
    bool readUnsigned(int byteCount, std::uint64_t& value);

    std::string_view bytes_;
    std::size_t position_ = 0;
};

} // namespace designfile
