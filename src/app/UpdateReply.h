#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QUrl>

#include <optional>

// The update server's answer: "FORMAT VERSION WORD ADDRESS", read the way
// sscanf reads "%d %d %s %s".
struct UpdateReply {
    int formatMarker = 0;     // 1 for the only format this program knows
    int latestVersion = 0;    // e.g. 104 for a version after this one (103)
    QByteArray downloadPage;  // the page that offers the new version
};

// The longest download page address taken; a longer one is a damaged reply.
constexpr qsizetype kMaxDownloadPageLength = 1023;

// All four fields, or nothing: a reply cut short, a number out of range or
// an over-long address is not a reply. Reading stops at the first zero byte,
// as it would in a C string.
std::optional<UpdateReply> parseUpdateReply(QByteArrayView body);

// The download page as a web address the browser may be handed, or an
// invalid QUrl when it is anything but an http or https address with a host
// (a local file or a script must never be opened on the server's word).
QUrl openableDownloadPage(const QByteArray& address);
