#pragma once

// Layout facts of the version-4 design file shared by its reader and writer.

#include <cstddef>
#include <cstdint>

namespace designfile {

// The four text lines in front of the binary records.
inline constexpr char kHeaderLines[] = "# Kestrune\nheader\nversion 4 0\nend_header\n";
inline constexpr int kHeaderLineCount = 4;

// Stored picture paths are at most this many bytes (UTF-8).
inline constexpr std::int32_t kMaxStoredPathBytes = 259;

// Smallest records: a face without loops (kind, offset, loop count), a loop
// without points (hole flag, point count), and one point (x, y).
inline constexpr std::size_t kMinFaceRecordSize = 4 + 8 + 4;
inline constexpr std::size_t kMinLoopRecordSize = 4 + 4;
inline constexpr std::size_t kPointRecordSize = 8 + 8;

} // namespace designfile
