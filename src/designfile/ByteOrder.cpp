/*
 * Turns values into little-endian bytes and back. The writer grows a QByteArray by appending each
 * value lowest byte first. The reader walks a borrowed byte range with a position that moves only
 * after a read has found enough bytes. Both classes pass integers and doubles through one unsigned
 * helper, doubles by their exact bit pattern.
 */
#include "designfile/ByteOrder.h"

#include <bit>

namespace designfile {

void LittleEndianWriter::appendUnsigned(std::uint64_t value, int byteCount)
{
    // Lowest byte first: 0x01020304 with a byteCount of 4 appends 04 03 02 01.
    for (int i = 0; i < byteCount; ++i)
        bytes_.append(static_cast<char>((value >> (8 * i)) & 0xffu));
}

void LittleEndianWriter::appendInt32(std::int32_t value)
{
    appendUnsigned(static_cast<std::uint32_t>(value), 4);
}

void LittleEndianWriter::appendDouble(double value)
{
    appendUnsigned(std::bit_cast<std::uint64_t>(value), 8);
}

void LittleEndianWriter::appendBytes(std::string_view bytes)
{
    bytes_.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

bool LittleEndianReader::readUnsigned(int byteCount, std::uint64_t& value)
{
    // On a short range nothing is read and the position stays put, so the caller can report the
    // truncation.
    if (remaining() < static_cast<std::size_t>(byteCount))
        return false;
    value = 0;
    for (int i = 0; i < byteCount; ++i)
        value |= std::uint64_t(static_cast<unsigned char>(bytes_[position_ + i])) << (8 * i);
    position_ += byteCount;
    return true;
}

bool LittleEndianReader::readInt32(std::int32_t& value)
{
    std::uint64_t raw = 0;
    if (!readUnsigned(4, raw))
        return false;
    // Going through uint32 makes the bytes ff ff ff ff read back as -1.
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(raw));
    return true;
}

bool LittleEndianReader::readDouble(double& value)
{
    std::uint64_t raw = 0;
    if (!readUnsigned(8, raw))
        return false;
    value = std::bit_cast<double>(raw);
    return true;
}

bool LittleEndianReader::readBytes(std::size_t count, std::string_view& out)
{
    if (remaining() < count)
        return false;
    out = bytes_.substr(position_, count);
    position_ += count;
    return true;
}

} // namespace designfile
