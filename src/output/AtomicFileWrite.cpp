#include "output/AtomicFileWrite.h"

#include <QSaveFile>

bool writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The save file buffers small writes and, in the Qt versions we build
    // with, does not notice when pushing that buffer out at commit fails (a
    // full disk would leave an empty file in place of the old one). Pushing
    // it out here makes every failure visible before the file is replaced.
    // An uncommitted save file removes its temporary copy when it goes away.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError)
        return false;
    return file.commit();
}
