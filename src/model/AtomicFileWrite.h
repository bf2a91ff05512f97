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
//
// Watched work (WorkProgress.h) may be stopped while the bytes go out and
// up to the moment the old file is replaced, never after: WorkCancelled then
// leaves, and the old file stays as it was, as after a failure, but without
// a reason. Once `commit` has replaced the file, the file is written.
class AtomicFileWrite {
public:
    explicit AtomicFileWrite(QString path);

    // Makes the temporary file. A path that exists but is no plain file (a
    // pipe, a device, a folder) is refused: the rename would put a plain file
    // in its place.
    bool open();
    // Appends the bytes to the temporary file, a large buffer in pieces with
    // a report between them.
    bool write(const QByteArray& bytes);
    // Pushes out what is buffered, checks it all arrived, looks a last time
    // whether the work was asked to stop and then replaces the old file.
    // Going away without committing leaves the old file alone.
    bool commit();

    // Why the file was not written, as "PATH: reason"; empty while nothing
    // failed.
    const QString& failure() const { return failure_; }

private:
    bool fail(const QString& reason);

    QString path_;
    QSaveFile file_;
    QString failure_;
    qint64 written_ = 0;  // bytes that reached the temporary file
};

// The whole of `bytes` as the new file at `path`, through the steps above.
// False on failure, with the reason ("PATH: reason") in `failure` when given.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* failure = nullptr);
