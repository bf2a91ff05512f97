#pragma once

#include <QString>

#include <chrono>

// Where the update check asks, and how long it waits for an answer.
struct UpdateServer {
    QString address;  // scheme and host, e.g. "https://www.orlith.example"
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{30'000};
};

// The maker's server, as this build was configured (VORNEL_UPDATE_SERVER).
UpdateServer defaultUpdateServer();
