#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at `path` with `bytes` in one step: the data go to a
// temporary file beside it that is renamed over the old file only when every
// byte was written. Returns false when the file could not be created or
// written; an old file at the path is then left as it was.
bool writeFileAtomically(const QString& path, const QByteArray& bytes);
