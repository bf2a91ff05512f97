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

// Why the file at `path` would not be read as a plain file of at most
// `maxBytes` (a folder, a pipe or device, a larger file: the words
// readPlainFile gives, or the system's), found without opening it, so that
// a pipe there cannot block. Nothing when it is such a file, of any size up
// to that, or when nothing is at the path.
std::optional<QString> plainFileRefusal(const QString& path, qint64 maxBytes);
