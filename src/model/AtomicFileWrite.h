#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

// Replaces the file at a path in one step: the data go to a temporary file
// beside it that is renamed over the old file only when every byte was
// written and pushed out. Whatever fails on the way (no such folder, no
// right to write, a full disk, the file-size limit), the old file stays as
// it was and the temporary file goes away; `failure` then says why, naming
// the path, for the user.
class AtomicFileWrite {
public:
    explicit AtomicFileWrite(QString path);

    // Makes the temporary file. A path that exists but is no plain file (a
    // pipe, a device, a folder) is refused: the rename would put a plain file
    // in its place.
    bool open();
    // Appends the bytes to the temporary file.
    bool write(const QByteArray& bytes);
    // Pushes out what is buffered, checks it all arrived and then replaces
    // the old file. Going away without committing leaves the old file alone.
    bool commit();

    // Why the file was not written, as "PATH: reason"; empty while nothing
    // failed.
    const QString& failure() const { return failure_; }

private:
    bool fail(const QString& reason);

    QString path_;
    QSaveFile file_;
    QString failure_;
};

// The whole of `bytes` as the new file at `path`, through the steps above.
// False on failure, with the reason ("PATH: reason") in `failure` when given.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* failure = nullptr);
