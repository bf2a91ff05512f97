#pragma once

#include <QString>

#include <string>

#include <sys/mount.h>

namespace testing_support {

// A file system of one page mounted over a folder for the length of a test:
// writes to it fail part way as on a full disk, whatever the user's rights.
// Mounting needs root; `mounted` tells whether it worked.
class TinyFileSystem {
public:
    explicit TinyFileSystem(const QString& folder) : folder_(folder.toStdString())
    {
        mounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=4k") == 0;
    }
    ~TinyFileSystem()
    {
        if (mounted_)
            umount(folder_.c_str());
    }
    TinyFileSystem(const TinyFileSystem&) = delete;
    TinyFileSystem& operator=(const TinyFileSystem&) = delete;
    bool mounted() const { return mounted_; }

private:
    std::string folder_;
    bool mounted_ = false;
};

} // namespace testing_support
