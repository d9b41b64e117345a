// Check For Updates against a server on this machine: the replies it can get and how each is
// read, and that the window goes on working while the server is silent.
#include "MainWindowFixture.h"
#include "common/DesktopRecorder.h"
#include "common/ModalAnswerer.h"
#include "platform/inet/LoopbackHttpServer.h"

#include "mainwindow/UpdateCheck.h"
#include "platform/inet/Inet.h"
#include "startup/MakerAddresses.h"
#include "startup/clsREGISTRY.h"
#include "status/MessageCatalogue.h"
#include "status/frmPRGUPDAT.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpSocket>

namespace {

using O = frmPRGUPDAT::Outcome;

// Runs the event loop in short turns of up to 20 ms, so that sockets and timers of this thread get
// on while the test waits. The condition is asked once more at the end, so the result is true also
// when it came about in the last turn.
bool spinUntil(const std::function<bool()> &done, int ms = 20000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// The reply one check brings back from a server.
QString fetch(const QString &server, int timeoutMs = 5000)
{
    // Declared before the check, which holds a pointer to it, and so destroyed after it.
    platform::Inet net;
    UpdateCheck check(&net);
    check.timeoutMs = timeoutMs;
    // The spy must listen before Start, or a signal sent from within Start would be missed.
    QSignalSpy done(&check, &UpdateCheck::Finished);
    check.Start(server);
    spinUntil([&] { return done.count() > 0; });
    // A failed check still signals, with an empty text. The marker keeps that apart from a check
    // that never finished.
    return done.isEmpty() ? QStringLiteral("<no signal>") : done.at(0).at(0).toString();
}

QString hostOf(const LoopbackHttpServer &s) { return QStringLiteral("127.0.0.1:%1").arg(s.serverPort()); }

} // namespace

TEST(UpdateCheck, RepliesOfALoopbackServer)
{
    // The versions are compared as decimal numbers, not part by part: 1.2 is newer than 1.10
    // because .2 is more than .10, and 1.10 is newer than 1.002006 because .10 is more than
    // .002006. The last row is one byte over the limit and counts as no reply, although it is all
    // digits.
    struct Row {
        const char *what;
        LoopbackHttpServer::Handler handler;
        QString running;
        O outcome;
    } rows[] = {
        {"a newer number", LoopbackHttpServer::reply(200, "1.000001"), "1.000000", O::Newer},
        {"the same number and notes", LoopbackHttpServer::reply(200, "1.000000\r\nFixes."), "1.000000", O::Latest},
        {"an older number", LoopbackHttpServer::reply(200, "0.009000"), "1.000000", O::Latest},
        {"Error", LoopbackHttpServer::reply(200, "Error: no such file"), "1.000000", O::NoReply},
        {"an HTML page", LoopbackHttpServer::reply(200, "<html><body>Welcome</body></html>"), "1.000000", O::NotAVersion},
        {"an HTTP error page", LoopbackHttpServer::reply(404, "<html>Not Found</html>"), "1.000000", O::NoReply},
        {"1.2 against 1.10", LoopbackHttpServer::reply(200, "1.2"), "1.10", O::Newer},
        {"1.10 against 1.2", LoopbackHttpServer::reply(200, "1.10"), "1.2", O::Latest},
        {"1.10 against 1.002006", LoopbackHttpServer::reply(200, "1.10"), "1.002006", O::Newer},
        {"a reply too large", LoopbackHttpServer::reply(200, QByteArray(UpdateCheck::MaxReplyBytes + 1, '9')),
         "1.000000", O::NoReply},
    };
    for (const Row &r : rows) {
        LoopbackHttpServer server;
        server.route("/updateplr.txt", r.handler);
        const QString reply = fetch(hostOf(server));
        // UpdateOutcome sees only the text. A 404 page is NoReply while a page sent with 200 is
        // NotAVersion, so the difference has to come from what the check hands on. The casts let a
        // failure print plain numbers.
        EXPECT_EQ(int(frmPRGUPDAT::UpdateOutcome(reply, r.running)), int(r.outcome)) << r.what << ": " << reply.toStdString();
    }

    // No answer at all, and nobody listening.
    LoopbackHttpServer silent;
    silent.route("/updateplr.txt", LoopbackHttpServer::silent());
    // The short time-out of 300 ms ends the check long before spinUntil gives up, and the silence
    // arrives as an empty text.
    EXPECT_EQ(fetch(hostOf(silent), 300), "");
    // The port comes from a server that is gone at the end of the block, so it was valid a moment
    // ago and nobody listens on it now.
    quint16 closedPort = 0;
    {
        LoopbackHttpServer gone;
        closedPort = gone.serverPort();
    }
    EXPECT_EQ(fetch(QStringLiteral("127.0.0.1:%1").arg(closedPort)), "");
    // No server set, or one that is no web address.
    EXPECT_EQ(fetch(""), "");
    EXPECT_FALSE(UpdateCheck::VersionFileUrl("ftp://example.org").isValid());
    // A bare host name gets http. In the next case the scheme and the port 8443 stay, while the
    // path and query "/x?y" give way to the fixed file name.
    EXPECT_EQ(UpdateCheck::VersionFileUrl("updates.example.org").toString(), "http://updates.example.org/updateplr.txt");
    EXPECT_EQ(UpdateCheck::VersionFileUrl("https://updates.example.org:8443/x?y").toString(),
              "https://updates.example.org:8443/updateplr.txt");
}

TEST(UpdateCheck, VersionsReadAsDecimalNumbers)
{
    QString whole, fraction;
    EXPECT_TRUE(frmPRGUPDAT::DecimalLead("1.002006", &whole, &fraction));
    EXPECT_EQ(whole, "1");
    EXPECT_EQ(fraction, "002006");
    EXPECT_TRUE(frmPRGUPDAT::DecimalLead("  1.10.3 beta", &whole, &fraction));
    // Leading spaces are skipped and reading stops at the second point, so "  1.10.3 beta" gives 1
    // and 10.
    EXPECT_EQ(whole + "|" + fraction, "1|10");
    // The two output pointers may be left out when only the yes or no is wanted.
    EXPECT_TRUE(frmPRGUPDAT::DecimalLead("2\n"));
    EXPECT_TRUE(frmPRGUPDAT::DecimalLead("1."));
    EXPECT_TRUE(frmPRGUPDAT::DecimalLead(".5"));
    EXPECT_FALSE(frmPRGUPDAT::DecimalLead("v1.2"));
    // One digit on either side of the point is enough, as "1." and ".5" show, but a point alone is
    // no number.
    EXPECT_FALSE(frmPRGUPDAT::DecimalLead("."));
    EXPECT_EQ(frmPRGUPDAT::DecimalCompare("1.2", "1.200"), 0);
    EXPECT_GT(frmPRGUPDAT::DecimalCompare("1.2", "1.10"), 0);
    // Both numbers are beyond 32 bits and differ in the last digit, which must still decide.
    EXPECT_LT(frmPRGUPDAT::DecimalCompare("12345678901", "12345678902"), 0);
}

TEST_F(MainWindowTest, CheckForUpdatesKeepsTheWindowWorkingAndShowsTheResult)
{
    // The server holds its answer until the test gives it.
    LoopbackHttpServer server;
    // Becomes null if the socket is deleted, so the wait below looks at a live connection.
    QPointer<QTcpSocket> waiting;
    server.route("/updateplr.txt", [&](QTcpSocket *s) { waiting = s; });
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL, "Update Server",
                                 hostOf(server));

    QString shown;
    const auto answer = [&](QWidget *w) {
        if (w->objectName() != "frmPRGUPDAT")
            return;
        // The text has to be read before the button is pressed, since that closes the window.
        shown = ModalAnswerer::windowText(w);
        ModalAnswerer::pressButton(w, "No");
    };
    ModalAnswerer answerer(std::vector<std::function<void(QWidget *)>>{answer, answer, answer});

    // The server answers only when told to, so a command that waited for the answer would come
    // back with its time-out message.
    main->Item("mnuHELPUPDATECHECK")->trigger();
    EXPECT_TRUE(shown.isEmpty()) << "the command returns before the answer: " << shown.toStdString();
    ASSERT_TRUE(spinUntil([&] { return !waiting.isNull(); }));
    EXPECT_EQ(main->StatusPanel(1)->text(), "Checking for a newer version...");
    // A second click while it runs starts nothing more.
    main->Item("mnuHELPUPDATECHECK")->trigger();
    // reply builds a handler, which is called here by hand on the socket held back so far.
    LoopbackHttpServer::reply(200, "99.000000")(waiting);
    ASSERT_TRUE(spinUntil([&] { return !shown.isEmpty(); }));
    EXPECT_TRUE(shown.contains("There is a newer version available.")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("New Version: 99.000000")) << shown.toStdString();
    // The text is noted while the window is still open. The status line is checked only once the
    // window has gone.
    spinUntil([] { return QApplication::activeModalWidget() == nullptr; });
    EXPECT_EQ(main->StatusPanel(1)->text(), "");
    // The server ends with this test, so its address must not stay in the settings for a later
    // one.
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL, "Update Server", "");
}

TEST_F(MainWindowTest, TheMakersAddressesAreSettingsAndAnEmptyOneIsSaidToBe)
{
    MessageLog log;
    clsSTATUS *saved = svc::clsSTATUS;
    svc::clsSTATUS = &log;
    DesktopRecorder desktop;
    const QString key = modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL;
    // The order of the rows matters: the defaults can be seen only before the later rows store
    // something. A null setting leaves the store alone, and a support address of blanks counts as
    // emptied.
    struct Row {
        const char *item, *setting, *value;
        QUrl opened;  // empty: nothing opens
        long message; // 0: none
    } rows[] = {
        // Never set: the defaults.
        {"mnuHELPZAVSOFTWAREONLINE", nullptr, nullptr, QUrl(MakerAddresses::Default(MakerAddresses::HomePage)), 0},
        {"mnuHELPEMAILSUPPORT", nullptr, nullptr, QUrl("mailto:" + MakerAddresses::Default(MakerAddresses::SupportMail)), 0},
        // Set: what the setting holds.
        {"mnuHELPZAVSOFTWAREONLINE", "Home Page", "https://pelorin.example.org/", QUrl("https://pelorin.example.org/"), 0},
        {"mnuHELPEMAILSUPPORT", "Support Email", "help@example.org", QUrl("mailto:help@example.org"), 0},
        // Emptied: said so, and nothing opens or starts.
        {"mnuHELPZAVSOFTWAREONLINE", "Home Page", "", QUrl(), MessageCatalogue::HomePageNotSetMessage},
        {"mnuHELPEMAILSUPPORT", "Support Email", "  ", QUrl(), MessageCatalogue::SupportMailNotSetMessage},
        {"mnuHELPUPDATECHECK", "Update Server", "", QUrl(), MessageCatalogue::UpdateServerNotSetMessage},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.item) + " " + (r.value ? r.value : "(default)"));
        if (r.setting)
            svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, key, r.setting, r.value);
        // Both records are emptied before each command, so each row is judged by its own effects.
        desktop.opened.clear();
        log.messages.clear();
        main->Item(r.item)->trigger();
        // The whole list is compared, so an address opened twice or beside the expected one fails
        // too.
        EXPECT_EQ(desktop.opened, r.opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{r.opened});
        if (r.message) {
            ASSERT_EQ(log.messages.size(), 1u);
            EXPECT_EQ(log.messages[0].first, r.message);
        } else {
            EXPECT_TRUE(log.messages.empty());
        }
    }
    EXPECT_EQ(main->StatusPanel(1)->text(), "") << "no check started";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The log is a local object, so the global pointer has to be put back before it goes.
    svc::clsSTATUS = saved;
}
