/*
 * Keeps the recent designs newest first, without duplicates and at most kSize long. It also copies
 * the list to and from one profile section whose keys are numbered from 1.
 */
#include "app/RecentFileList.h"

#include <QDir>
#include <QSettings>

namespace {

const char* const kSection = "Recent File List";

QString entryKey(int index)
{
    // Index 0 gives "Recent File List/File1", and index 3 gives "Recent File List/File4".
    return QString("%1/File%2").arg(kSection).arg(index + 1);
}

} // namespace

void RecentFileList::add(const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    // Cleaning first makes two spellings of one path the same entry, so adding it again moves it
    // to the front instead of listing it twice.
    files_.removeAll(clean);
    files_.prepend(clean);
    while (files_.size() > kSize)
        files_.removeLast();
}

void RecentFileList::remove(int index)
{
    if (index >= 0 && index < files_.size())
        files_.removeAt(index);
}

void RecentFileList::load(const QSettings& profile)
{
    files_.clear();
    for (int i = 0; i < kSize; ++i) {
        const QString path = profile.value(entryKey(i)).toString();
        if (!path.isEmpty() && !files_.contains(path))
            files_.append(path);
    }
}

void RecentFileList::save(QSettings& profile) const
{
    // The whole section goes first, so a list shorter than the saved one leaves no stale
    // higher-numbered keys.
    profile.remove(kSection);
    for (int i = 0; i < files_.size(); ++i)
        profile.setValue(entryKey(i), files_[i]);
}
