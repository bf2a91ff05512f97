// The update server's reply, read field by field as sscanf would, and the
// download addresses that may reach the browser.

#include "app/UpdateReply.h"

#include <gtest/gtest.h>

TEST(UpdateReply, IsReadAsFourFieldsSeparatedByWhiteSpace)
{
    const QByteArray longestPage = "https://a.example/" + QByteArray(kMaxDownloadPageLength - 18, 'x');
    // Rows give the body, whether it reads, then marker, version and page. Reading follows sscanf:
    // a number stops at the first non-digit, so "104w" gives 104 and "w"; one sign is allowed, two
    // are not, and a number out of range is refused. The zero byte within the 26 given bytes ends
    // the reply before the address.
    const struct {
        const char* name;
        QByteArray body;
        bool read;
        int marker, version;
        QByteArray page;
    } cases[] = {
        {"plain", "1 104 w https://a.example/", true, 1, 104, "https://a.example/"},
        {"leading and mixed white space", " \t\r\n1\n\n104\tw\v\fhttps://a.example/\r\n", true, 1, 104,
         "https://a.example/"},
        {"words after the address are ignored", "1 104 w https://a.example/ and more", true, 1, 104,
         "https://a.example/"},
        {"a word glued to a number", "1 104w https://a.example/", true, 1, 104, "https://a.example/"},
        {"signs", "+1 -5 w x", true, 1, -5, "x"},
        {"another format", "2 104 w x", true, 2, 104, "x"},
        {"the longest address", "1 104 w " + longestPage, true, 1, 104, longestPage},
        {"an address one longer", "1 104 w " + longestPage + "y", false, 0, 0, ""},
        {"no address", "1 104 w", false, 0, 0, ""},
        {"no word", "1 104 ", false, 0, 0, ""},
        {"no version", "1", false, 0, 0, ""},
        {"empty", "", false, 0, 0, ""},
        {"only white space", " \n ", false, 0, 0, ""},
        {"not a number", "<html>1 104 w x</html>", false, 0, 0, ""},
        {"a sign alone", "- 104 w x", false, 0, 0, ""},
        {"two signs", "+-1 104 w x", false, 0, 0, ""},
        {"a number out of range", "1 99999999999 w x", false, 0, 0, ""},
        {"cut by a zero byte", QByteArray("1 104 w\0 https://a.example/", 26), false, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<UpdateReply> reply = parseUpdateReply(c.body);
        // A reply that does not read must yield nothing; only replies that read get their fields
        // compared.
        ASSERT_EQ(reply.has_value(), c.read);
        if (!reply)
            continue;
        EXPECT_EQ(reply->formatMarker, c.marker);
        EXPECT_EQ(reply->latestVersion, c.version);
        EXPECT_EQ(reply->downloadPage, c.page);
    }
}

TEST(UpdateReply, OnlyWebPagesWithAHostMayBeOpened)
{
    // Only http or https, in any letter case, with a host may be opened; every other address
    // yields an invalid QUrl.
    const struct {
        const char* address;
        bool openable;
    } cases[] = {
        {"https://www.orlith.example/download/", true},
        {"http://www.orlith.example/download?from=103", true},
        {"HTTPS://www.orlith.example/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://www.orlith.example/vornel.deb", false},
        {"https:/no-host", false},
        {"www.orlith.example/download/", false},
    };
    for (const auto& c : cases) {
        const QUrl page = openableDownloadPage(c.address);
        EXPECT_EQ(page.isValid(), c.openable) << c.address;
        if (c.openable) {
            // An accepted address comes back unchanged.
            EXPECT_EQ(page, QUrl(QString::fromLatin1(c.address))) << c.address;
        }
    }
}
