#pragma once

// The designs shipped in sample_data, for the test programs that are told
// where they are (VORNEL_SAMPLE_DATA).

#include <QDir>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace testing_support {

// The path of one shipped design (or picture).
inline QString samplePath(const char* name)
{
    return QDir(QStringLiteral(VORNEL_SAMPLE_DATA)).filePath(QString::fromLatin1(name));
}

// Every shipped design, by name. None at all fails the calling test: a
// loop over an empty or missing folder would otherwise pass having checked
// nothing.
inline QStringList samplePaths()
{
    const QDir folder(QStringLiteral(VORNEL_SAMPLE_DATA));
    QStringList paths;
    for (const QString& name : folder.entryList({QStringLiteral("*.vnl")}, QDir::Files, QDir::Name))
        paths << folder.filePath(name);
    EXPECT_FALSE(paths.isEmpty()) << "no sample designs in " << VORNEL_SAMPLE_DATA;
    return paths;
}

} // namespace testing_support
