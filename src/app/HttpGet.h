#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

// One blocking GET over http or https, with the peer's certificate and host
// name checked and the system's proxy (the usual proxy environment
// variables) used.
struct HttpRequest {
    QByteArray url;
    QByteArray userAgent;
    // Up to an established connection, and for the whole request: a server
    // that never answers must not hold the caller for ever.
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{30'000};
    // The body is read this far and no further; the rest is never fetched.
    qsizetype maxBodyBytes = 1024;
};

struct HttpResponse {
    // False when no answer came: no connection, no such host, a refused
    // certificate, a time-out and the like; `error` then says which.
    bool received = false;
    long status = 0;
    QByteArray body;  // at most maxBodyBytes
    QString error;
};

HttpResponse httpGet(const HttpRequest& request);
