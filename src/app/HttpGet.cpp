#include "app/HttpGet.h"

#include <QCoreApplication>

#include <curl/curl.h>

#include <cstdlib>
#include <memory>

namespace {

// libcurl's global state is set up once, on first use, and released when
// the program ends, so that nothing of it is left behind at exit.
bool curlReady()
{
    static const bool ready = [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            return false;
        std::atexit([] { curl_global_cleanup(); });
        return true;
    }();
    return ready;
}

struct BodyBuffer {
    QByteArray data;
    qsizetype limit = 0;
    bool full = false;  // the limit was reached and the rest refused
};

// Taking fewer bytes than offered makes libcurl stop the transfer, so a long
// body is never read beyond the limit.
size_t takeBody(char* bytes, size_t size, size_t count, void* target)
{
    auto& buffer = *static_cast<BodyBuffer*>(target);
    const size_t offered = size * count;
    const auto room = static_cast<size_t>(buffer.limit - buffer.data.size());
    const size_t taken = offered < room ? offered : room;
    buffer.data.append(bytes, static_cast<qsizetype>(taken));
    if (taken < offered)
        buffer.full = true;
    return taken;
}

struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

} // namespace

HttpResponse httpGet(const HttpRequest& request)
{
    HttpResponse response;
    const std::unique_ptr<CURL, CurlDeleter> curl(curlReady() ? curl_easy_init() : nullptr);
    if (!curl) {
        response.error = QCoreApplication::translate("HttpGet", "The HTTP library could not be started.");
        return response;
    }
    CURL* handle = curl.get();
    BodyBuffer body{{}, request.maxBodyBytes, false};
    char errorText[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(handle, CURLOPT_URL, request.url.constData());
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(handle, CURLOPT_USERAGENT, request.userAgent.constData());
    // Nothing but web addresses, checked as strictly as a browser would.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeout.count()));
    // The program's own signal handling stays untouched.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, takeBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode result = curl_easy_perform(handle);
    // Stopping at the limit is how a long body is cut short, not a failure.
    if (result != CURLE_OK && !(result == CURLE_WRITE_ERROR && body.full)) {
        response.error = QString::fromUtf8(errorText[0] != '\0' ? errorText : curl_easy_strerror(result));
        return response;
    }
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
    response.received = true;
    response.body = std::move(body.data);
    return response;
}
