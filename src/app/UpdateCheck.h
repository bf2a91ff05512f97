#pragma once

#include "app/UpdateServer.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QUrl>

#include <functional>

class UserInterface;

// How the new-version notice of the silent check was closed.
struct NewVersionNoticeAnswer {
    bool openPage = false;        // Yes
    bool doNotShowAgain = false;  // the check box, taken with either button
};

// Asks the maker's server whether a newer version is out and offers its
// download page. The interactive check (the Help menu, the first start)
// reports every outcome; the silent one (every later start) speaks only of a
// newer version. Both block the caller until the reply or a time-out.
class UpdateCheck {
    Q_DECLARE_TR_FUNCTIONS(UpdateCheck)
public:
    using NoticeDialog = std::function<NewVersionNoticeAnswer()>;
    using UrlOpener = std::function<bool(const QUrl&)>;

    UpdateCheck(UpdateServer server, UserInterface& ui, NoticeDialog notice, UrlOpener openUrl);

    void setServer(UpdateServer server) { server_ = std::move(server); }
    // The address asked: the server followed by this program's own path.
    QByteArray requestAddress() const;

    // True when a reply in the known format came, with a newer version or
    // without; false on every failure.
    bool checkForUpdates(bool interactive);

    // Once the main window is shown. On the first start the user decides
    // whether to check now and whether to check at every start; later starts
    // check silently while checkAtStartup holds.
    void checkAtStart(bool firstLaunch);

    // True at every start of the program; never stored.
    bool checkAtStartup() const { return checkAtStartup_; }

private:
    // Only the interactive check tells the user what went wrong.
    void report(bool interactive, const QString& text, const QString& details = {});
    void offerDownload(const QUrl& page, bool interactive);

    UpdateServer server_;
    UserInterface& ui_;
    NoticeDialog notice_;
    UrlOpener openUrl_;
    bool checkAtStartup_ = true;
};
