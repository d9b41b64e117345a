/*
 * Checks how a fetch ends, using real connections to a loopback server. OpenURL returns the
 * finished result, yet the server answers from this same thread, so events have to be processed
 * while the call waits. Limits and time-outs are set on the Inet object and apply to the calls
 * that follow.
 */
#include "platform/inet/Inet.h"
#include "LoopbackHttpServer.h"

#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

using platform::Inet;
using Outcome = platform::Inet::Outcome;

TEST(Inet, PagesStatusesRedirectsLimitsTimeoutsAndCancel)
{
    LoopbackHttpServer server;
    ASSERT_TRUE(server.isListening());
    const QByteArray page = "<html><body>Hello \xC3\xA9</body></html>";
    server.route("/page", LoopbackHttpServer::reply(200, page));
    server.route("/missing", LoopbackHttpServer::reply(404, "<h1>Not here</h1>"));
    server.route("/moved", LoopbackHttpServer::reply(302, "", "Location: /page\r\n"));
    server.route("/big", LoopbackHttpServer::reply(200, QByteArray(300 * 1024, 'x')));
    // Announces 50 MB but sends six bytes. The fetch must give up on the announced length, or it
    // would sit until the time-out.
    server.route("/announced", LoopbackHttpServer::trickle("<html>", 50 * 1024 * 1024));
    server.route("/silent", LoopbackHttpServer::silent());
    server.route("/stall", LoopbackHttpServer::trickle("<html><body>partial", 100000));

    struct Case { QString path; Outcome outcome; int status; };
    const Case cases[] = {
        {"/page", Outcome::Ok, 200},       {"/missing", Outcome::HttpError, 404}, {"/moved", Outcome::Ok, 200},
        {"/big", Outcome::TooLarge, 200},  {"/announced", Outcome::TooLarge, 200}, {"/silent", Outcome::Timeout, 0},
    };
    Inet net;
    net.maxBytes = 100 * 1024;
    for (const Case &c : cases) {
        // only the server that never answers waits for the time-out
        net.timeoutMs = c.outcome == Outcome::Timeout ? 700 : 60000;
        const Inet::Result r = net.OpenURL(QUrl(server.url(c.path)));
        EXPECT_EQ(r.outcome, c.outcome) << c.path.toStdString();
        EXPECT_EQ(r.httpStatus, c.status) << c.path.toStdString();
        if (c.outcome == Outcome::Ok)
            EXPECT_EQ(r.data, page);
        else
            EXPECT_TRUE(r.data.isEmpty()) << "no partial page is handed out";
    }
    EXPECT_EQ(net.OpenURL(QUrl(server.url("/moved"))).finalUrl.path(), "/page");

    // Cancel while the body is still coming, with progress reported before it.
    net.timeoutMs = 60000;
    // Attached before the call, since progress is reported while OpenURL is still running.
    QSignalSpy progress(&net, &Inet::progress);
    // the user cancels once the first bytes have come
    QObject::connect(&net, &Inet::progress, &net, &Inet::Cancel, Qt::QueuedConnection);
    // The announced 100000 bytes stay under the limit of 102400, so the fetch keeps waiting and
    // only Cancel can end it early.
    const Inet::Result cancelled = net.OpenURL(QUrl(server.url("/stall")));
    EXPECT_EQ(cancelled.outcome, Outcome::Cancelled);
    EXPECT_FALSE(net.StillExecuting());
    EXPECT_GE(progress.count(), 1);
}

TEST(Inet, OnlyWebAddressesAreFetched)
{
    Inet net;
    // The last address has an allowed scheme but no host, so checking the scheme alone would not
    // refuse it.
    for (const char *u : {"file:///etc/passwd", "ftp://example.org/x", "javascript:alert(1)", "not a url", "http://"}) {
        const Inet::Result r = net.OpenURL(QUrl(QString::fromLatin1(u)));
        EXPECT_EQ(r.outcome, Outcome::BadAddress) << u;
        EXPECT_FALSE(r.errorText.isEmpty());
    }
    EXPECT_TRUE(Inet::Allowed(QUrl("https://example.org/page.html")));
}
