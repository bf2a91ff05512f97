#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Reads the whole of a file that outside input names (a design, a picture),
// and only when it is a plain file: a pipe or a device would block the
// program or never end, and a file larger than `maxBytes` would take more
// memory than any real one needs. A plain file of size 0 is refused as
// well: it holds nothing to read, and the kernel's own files (/proc) report
// that size while they can block or run on without end.
//
// Returns nothing and sets `reason` (the system's words, or why the file was
// refused) when the file is not read.
std::optional<QByteArray> readPlainFile(const QString& path, qint64 maxBytes, QString& reason);
