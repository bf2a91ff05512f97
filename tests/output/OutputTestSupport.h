#pragma once

#include "model/AtomicFileWrite.h"
#include "output/PatternFormats.h"
#include "support/FileBytes.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace output_testing {

using testing_support::readAll;
using testing_support::writeAll;

inline QString goldenPath(const char* name)
{
    return QStringLiteral(VORNEL_TEST_DATA "/golden/") + QLatin1String(name);
}

// The file of `format` for the model's pattern, made before, written at
// `path` through the one atomic write: 0 when written, 1 when not.
inline int writePatternFile(PatternFormat format, const QString& path, const CardModel& model,
                            const PatternLines& lines = {})
{
    return writeFileAtomically(path, patternFileBytes(format, model, lines)) ? 0 : 1;
}

} // namespace output_testing
