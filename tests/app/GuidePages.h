#pragma once

// The user guide's pages as they stand in the source tree (docs/guide).

#include <QFile>
#include <QString>

// Where the guide's file `name` lies.
inline QString guideFile(const QString& name)
{
    return QStringLiteral(VORNEL_SOURCE_DIR "/../docs/guide/") + name;
}

// The page's text, or nothing when it cannot be read.
inline QString pageText(const QString& name)
{
    QFile file(guideFile(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
