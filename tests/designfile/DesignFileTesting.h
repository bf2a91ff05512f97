#pragma once

// Helpers shared by the design file tests.

#include "model/CardModel.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace testing_support {

inline QByteArray readFileBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

inline void writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Doubles compared bit for bit (so 0.0 and -0.0 differ).
inline std::uint64_t bitsOf(double v)
{
    return std::bit_cast<std::uint64_t>(v);
}

// The stored part of the design faces: order, kinds, offsets, loops, hole
// flags and every point, bit for bit.
inline void expectSameStoredFaces(const CardModel& expected, const CardModel& actual)
{
    ASSERT_EQ(expected.designFaces.size(), actual.designFaces.size());
    for (std::size_t f = 0; f < expected.designFaces.size(); ++f) {
        SCOPED_TRACE(testing::Message() << "face " << f);
        const Face& a = *expected.designFaces[f];
        const Face& b = *actual.designFaces[f];
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_EQ(bitsOf(a.offset), bitsOf(b.offset));
        ASSERT_EQ(a.loops.size(), b.loops.size());
        for (std::size_t l = 0; l < a.loops.size(); ++l) {
            EXPECT_EQ(a.loops[l].isHole, b.loops[l].isHole);
            ASSERT_EQ(a.loops[l].points.size(), b.loops[l].points.size());
            for (std::size_t p = 0; p < a.loops[l].points.size(); ++p) {
                EXPECT_EQ(bitsOf(a.loops[l].points[p].x), bitsOf(b.loops[l].points[p].x));
                EXPECT_EQ(bitsOf(a.loops[l].points[p].y), bitsOf(b.loops[l].points[p].y));
            }
        }
    }
}

} // namespace testing_support
