#include "model/AtomicFileWrite.h"

#include "model/PlannedWriteFailure.h"
#include "model/UserInterface.h"
#include "model/WorkProgress.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <utility>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A large file (a bitmap of hundreds of megabytes) goes out this much at a
// time, so that a stop asked meanwhile is noticed within a fraction of a
// second rather than after the whole file.
constexpr qint64 kBytesPerReport = 1024 * 1024;

} // namespace

AtomicFileWrite::AtomicFileWrite(QString path) : path_(std::move(path)), file_(path_) {}

bool AtomicFileWrite::open()
{
    // The path is looked at through links: a link to a plain file is written
    // through, as the save file does.
    struct stat info {};
    if (::stat(QFile::encodeName(path_).constData(), &info) == 0 && !S_ISREG(info.st_mode))
        return fail(QCoreApplication::translate("PlainFile", "it is not a plain file"));
    if (PlannedWriteFailure* plan = PlannedWriteFailure::current(); plan && plan->failsAtOpen())
        return fail(qt_error_string(EACCES));
    // Unbuffered, every write reaches the system at once, and a failing one
    // comes back with the system's reason rather than at some later flush.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file_.errorString());
    return true;
}

bool AtomicFileWrite::write(const QByteArray& bytes)
{
    // A write cut short (the disk filled up, the size limit was reached)
    // returns what it wrote and no reason; writing the rest then fails at
    // once, and that failure carries the system's reason.
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    PlannedWriteFailure* plan = PlannedWriteFailure::current();
    while (left > 0) {
        if (data != bytes.constData())
            reportProgress(WorkStage::WritingFile, static_cast<std::size_t>(written_),
                           static_cast<std::size_t>(written_ + left));
        const qint64 piece = std::min(left, kBytesPerReport);
        // A planned full disk takes part of the bytes, then none.
        const qint64 allowed = plan ? plan->bytesAllowed(piece) : piece;
        if (allowed == 0)
            return fail(qt_error_string(ENOSPC));
        const qint64 written = file_.write(data, allowed);
        if (written <= 0)
            return fail(file_.errorString());
        data += written;
        left -= written;
        written_ += written;
    }
    return true;
}

bool AtomicFileWrite::commit()
{
    // Checked before committing: in the Qt versions we build with, the save
    // file does not notice when pushing out its buffer at commit fails, and
    // a full disk would leave an empty file in place of the old one.
    if (!file_.flush() || file_.error() != QFileDevice::NoError)
        return fail(file_.errorString());
    if (PlannedWriteFailure* plan = PlannedWriteFailure::current(); plan && plan->failsAtCommit())
        return fail(qt_error_string(EIO));
    // The save file pushes the bytes to the disk before it renames, which
    // for a large file takes long; done here first, the wait lies before the
    // last look below, where a stop still keeps the old file. (The save file
    // does not mind when pushing fails, e.g. where a file system cannot;
    // neither do we.)
    ::fsync(file_.handle());
    // The last moment a stop keeps the old file: from the rename on, the new
    // file is there and the work is done.
    reportProgress(WorkStage::WritingFile, static_cast<std::size_t>(written_), static_cast<std::size_t>(written_));
    if (!file_.commit())
        return fail(file_.errorString());
    return true;
}

bool AtomicFileWrite::fail(const QString& reason)
{
    // The save file removes its temporary file when it is not committed.
    failure_ = fileFailure(path_, reason);
    return false;
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* failure)
{
    AtomicFileWrite file(path);
    const bool written = file.open() && file.write(bytes) && file.commit();
    if (!written && failure)
        *failure = file.failure();
    return written;
}
