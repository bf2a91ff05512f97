#include "app/UpdateCheck.h"

#include "app/BusyCursor.h"
#include "app/HttpGet.h"
#include "app/UpdateReply.h"
#include "model/UserInterface.h"

namespace {

const char* const kRequestPath = "/version/vornel4";
const char* const kUserAgent = "HTTP Get Vornel Update Info";
// The only reply format there is.
constexpr int kReplyFormat = 1;
// The release number of this program on the server's scale; a reply above
// it announces a newer one.
constexpr int kThisRelease = 103;
// More than a reply needs; the rest of a longer body is never fetched.
constexpr qsizetype kReplyReadLimit = 1024;
// Redirects and errors alike: the reply is not where it should be.
constexpr long kLastAcceptedStatus = 300;

} // namespace

UpdateCheck::UpdateCheck(UpdateServer server, UserInterface& ui, NoticeDialog notice, UrlOpener openUrl)
    : server_(std::move(server)), ui_(ui), notice_(std::move(notice)), openUrl_(std::move(openUrl))
{
}

QByteArray UpdateCheck::requestAddress() const
{
    QString base = server_.address;
    while (base.endsWith('/'))
        base.chop(1);
    return (base + kRequestPath).toUtf8();
}

bool UpdateCheck::checkForUpdates(bool interactive)
{
    HttpResponse response;
    {
        // The windows cannot answer while the request waits; the cursor says so.
        const BusyCursor busy;
        response = httpGet({.url = requestAddress(),
                            .userAgent = kUserAgent,
                            .connectTimeout = server_.connectTimeout,
                            .totalTimeout = server_.totalTimeout,
                            .maxBodyBytes = kReplyReadLimit});
    }
    if (!response.received) {
        report(interactive, tr("Failed to obtain software update information"), response.error);
        return false;
    }
    if (response.status > kLastAcceptedStatus) {
        report(interactive, strings::text(strings::UpdateInfoFailed));
        return false;
    }
    const QString formatError = tr("Format error of the software update information");
    const std::optional<UpdateReply> reply = parseUpdateReply(response.body);
    if (!reply || reply->formatMarker != kReplyFormat) {
        report(interactive, formatError);
        return false;
    }
    if (reply->latestVersion <= kThisRelease) {
        report(interactive, strings::text(strings::NoUpdatesAvailable));
        return true;
    }
    // Only a web page is ever handed to the browser, whatever the reply says.
    const QUrl page = openableDownloadPage(reply->downloadPage);
    if (!page.isValid()) {
        report(interactive, formatError);
        return false;
    }
    offerDownload(page, interactive);
    return true;
}

void UpdateCheck::checkAtStart(bool firstLaunch)
{
    if (!firstLaunch) {
        if (checkAtStartup_)
            checkForUpdates(false);
        return;
    }
    if (!ui_.askYesNo(strings::AskCheckForUpdates))
        return;
    // A failed check has said what failed; this says that nothing was learnt.
    if (!checkForUpdates(true))
        ui_.showMessage(strings::UpdateInfoFailed);
    checkAtStartup_ = ui_.askYesNo(strings::AskCheckAtStartup);
}

void UpdateCheck::report(bool interactive, const QString& text, const QString& details)
{
    if (!interactive)
        return;
    if (details.isEmpty())
        ui_.showMessage(text);
    else
        ui_.showMessage(text, details);
}

void UpdateCheck::offerDownload(const QUrl& page, bool interactive)
{
    if (interactive) {
        if (ui_.askYesNo(strings::NewVersionReleased))
            openUrl_(page);
        return;
    }
    const NewVersionNoticeAnswer answer = notice_();
    if (answer.openPage)
        openUrl_(page);
    if (answer.doNotShowAgain)
        checkAtStartup_ = false;
}
