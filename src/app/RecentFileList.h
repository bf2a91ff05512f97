#pragma once

#include <QStringList>

class QSettings;

// The designs opened or saved most recently, newest first, at most four.
class RecentFileList {
public:
    static constexpr int kSize = 4;

    void add(const QString& path);
    void remove(int index);
    const QStringList& files() const { return files_; }
    bool isEmpty() const { return files_.isEmpty(); }

    // Section "Recent File List" of the profile, keys File1..File4.
    void load(const QSettings& profile);
    void save(QSettings& profile) const;

private:
    QStringList files_;
};
