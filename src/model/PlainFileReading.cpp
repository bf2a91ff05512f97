#include "model/PlainFileReading.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why a file of this kind and size is not read as a plain file, if it is
// not; an empty one is left to the caller.
std::optional<QString> kindOrSizeRefusal(const struct stat& info, qint64 maxBytes)
{
    if (S_ISDIR(info.st_mode))
        return QCoreApplication::translate("PlainFile", "it is a folder");
    if (!S_ISREG(info.st_mode))
        return QCoreApplication::translate("PlainFile", "it is not a plain file");
    if (info.st_size > maxBytes)
        return QCoreApplication::translate("PlainFile", "it is larger than %1 MB").arg(maxBytes / (1024 * 1024));
    return std::nullopt;
}

} // namespace

std::optional<QString> plainFileRefusal(const QString& path, qint64 maxBytes)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT ? std::nullopt : std::optional<QString>(systemReason(errno));
    return kindOrSizeRefusal(info, maxBytes);
}

std::optional<QByteArray> readPlainFile(const QString& path, qint64 maxBytes, QString& reason)
{
    // Opened without waiting: opening a pipe that nobody writes to would
    // otherwise block before the file could be looked at. What is checked
    // then is the file that was opened, not whatever the path names a
    // moment later.
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        reason = systemReason(errno);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        reason = systemReason(errno);
        return std::nullopt;
    }
    if (std::optional<QString> refusal = kindOrSizeRefusal(info, maxBytes)) {
        reason = *refusal;
        return std::nullopt;
    }
    if (info.st_size == 0) {
        reason = QCoreApplication::translate("PlainFile", "it is empty");
        return std::nullopt;
    }
    // A plain file is read as usual, waiting for the disk where it must.
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        reason = systemReason(errno);
        return std::nullopt;
    }

    // No more than the size seen: a file that grows meanwhile is not
    // followed past it.
    QByteArray bytes(static_cast<qsizetype>(info.st_size), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.get(), bytes.data() + got, static_cast<std::size_t>(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            reason = systemReason(errno);
            return std::nullopt;
        }
        if (n == 0)
            break;  // the file shrank meanwhile: what is there is read
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}
