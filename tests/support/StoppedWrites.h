#pragma once

#include "model/WorkProgress.h"
#include "support/FileBytes.h"
#include "support/StoppingWatcher.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace testing_support {

// Runs `write`, which replaces the file at `path` and makes `reports`
// reports, once for each of them, stopped there, over an earlier file: each
// run must leave by WorkCancelled, with the earlier file byte for byte and
// no temporary file beside it.
inline void expectEachStopKeepsTheEarlierFile(const QString& path, std::size_t reports,
                                              const std::function<void()>& write)
{
    const QByteArray earlier("the earlier file, which must stay as it is\n");
    const QDir folder = QFileInfo(path).dir();
    for (std::size_t count = 1; count <= reports; ++count) {
        SCOPED_TRACE("stopped at report " + std::to_string(count) + " of " + std::to_string(reports));
        ASSERT_NO_FATAL_FAILURE(writeAll(path, earlier));
        StoppingWatcher watcher = StoppingWatcher::atReport(count);
        {
            WatchedWork watched(watcher);
            EXPECT_THROW(write(), WorkCancelled);
        }
        EXPECT_EQ(readAll(path), earlier);
        EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
    }
}

} // namespace testing_support
