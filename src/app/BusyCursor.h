#pragma once

#include <QCursor>
#include <QGuiApplication>

// The wait cursor over the program's windows while a blocking call keeps
// them from answering; the previous cursor comes back however the call ends.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
