#pragma once

#include <QtGlobal>

// A write failure planned on purpose, so that the fuzzer and the tests can
// see what every writer does when the disk refuses its file part way, without
// filling a real disk. While a `PlannedWriteFailure` is in force, the
// AtomicFileWrite objects of its thread fail as the plan says: at making the
// temporary file, after a given number of bytes have reached it (the bytes
// before that really are written, as on a disk that fills up), or at the
// last step that would replace the old file. Everything after the planned
// failure - removing the temporary file, keeping the old one, telling the
// user - is the program's own code.
//
// Without a plan in force a write pays one look at a thread-local pointer.
class PlannedWriteFailure {
public:
    enum class Stage {
        Open,    // the temporary file cannot be made
        Write,   // the disk fills up after `byte` bytes of the file
        Commit,  // every byte arrived, but the old file cannot be replaced
    };

    // A plan made while another is in force replaces it until it goes away.
    explicit PlannedWriteFailure(Stage stage, qint64 byte = 0);
    ~PlannedWriteFailure();
    PlannedWriteFailure(const PlannedWriteFailure&) = delete;
    PlannedWriteFailure& operator=(const PlannedWriteFailure&) = delete;

    // Whether a write has failed by the plan (a file shorter than `byte`
    // written whole does not).
    bool struck() const { return struck_; }

    // The plan in force on this thread, if any; for AtomicFileWrite.
    static PlannedWriteFailure* current();

    // At making the temporary file: true when it must fail now.
    bool failsAtOpen();
    // Before `size` more bytes go to the file: how many of them may reach
    // it; fewer than `size` means the write fails after those.
    qint64 bytesAllowed(qint64 size);
    // At replacing the old file: true when it must fail now.
    bool failsAtCommit();

private:
    Stage stage_;
    qint64 bytesLeft_;
    bool struck_ = false;
    PlannedWriteFailure* previous_;
};
