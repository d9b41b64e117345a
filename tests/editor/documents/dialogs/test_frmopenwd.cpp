/*
 * Fetches pages over HTTP from a server on this machine and checks what the Open from Web dialog
 * does with the replies. Pressing OK starts the transfer and returns at once, so the tests wait
 * until Loading() turns false before they look at results. A good reply is written to a temporary
 * file, opened as a page and accepted, with the address put at the top of the recent list. A
 * failure shows message 18 and leaves the dialog open with its address.
 */
#include "DialogFakes.h"
#include "LoopbackHttpServer.h"
#include "common/TestEnv.h"
#include "documents/frmOPENWD.h"
#include "platform/dhtmledit/FakeDHTMLEdit.h"
#include "startup/Services.h"
#include "startup/clsREGISTRY.h"
#include "startup/modTEXTLIB.h"

#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Compared byte for byte with the temporary file, and short enough to stay under the 1000 byte
// limit set in SetUp.
const QByteArray kPage = "<html><head><title>Loopback</title></head><body><p>Served here.</p></body></html>\r\n";

class OpenFromWeb : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server.route("/page", LoopbackHttpServer::reply(200, kPage));
        server.route("/missing", LoopbackHttpServer::reply(404, "<html>not here</html>"));
        // The target has no host, so the client has to resolve it against the address it asked
        // for.
        server.route("/moved", LoopbackHttpServer::reply(302, "", "Location: /page\r\n"));
        // Five times the 1000 bytes the dialog accepts here, so this reply fails on its size
        // although its status is 200.
        server.route("/big", LoopbackHttpServer::reply(200, QByteArray(5000, 'x')));
        server.route("/empty", LoopbackHttpServer::reply(200, ""));
        server.route("/silent", LoopbackHttpServer::silent());
        server.route("/trickle", LoopbackHttpServer::trickle("<html><body>" + QByteArray(2000, 'x'), 10000));
        // Each test starts from an empty stored list.
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + "frmOPENWD" + modTEXTLIB::strREGITEMSTOTAL,
                                     modTEXTLIB::strLISTTOTAL, "0");
        // Created after the stored total was reset, because Form_Load reads the list. TearDown
        // deletes it, so closing must not.
        dlg = new frmOPENWD;
        dlg->setAttribute(Qt::WA_DeleteOnClose, false);
        dlg->Inet1.maxBytes = 1000;
        // Longer than the 20 seconds the tests wait, so a transfer that hangs fails the wait and
        // does not pass for an ordinary failure.
        dlg->Inet1.timeoutMs = 60000;
        dlg->Form_Load();
    }
    // Runs before the members are destroyed, so the server and the services are still there while
    // the dialog goes.
    void TearDown() override { delete dlg; }

    // Opens an address and waits until the fetch has ended.
    void open(const QString &path)
    {
        dlg->txtURL->setText(server.url(path));
        dlg->btnOK_Click();
        // A failed ASSERT leaves this helper but not the test that called it, whose own checks
        // still run.
        ASSERT_TRUE(testenv::waitFor([&] { return !dlg->Loading(); }, 20000));
    }

    // Reads a numbered entry of the stored recent list; "1" is the top one. "missing" stands for a
    // value that was never stored.
    QString stored(const QString &item)
    {
        return svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + "frmOPENWD" + modTEXTLIB::strREGDETAILS,
                                            item, "missing");
    }

    DialogServices services;
    LoopbackHttpServer server;
    frmOPENWD *dlg = nullptr;
};
} // namespace

TEST_F(OpenFromWeb, APageOpensFromItsTemporaryFile)
{
    open("/page");
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_TRUE(services.status->messages.isEmpty());
    ASSERT_EQ(services.documents->opened.size(), 1);
    const QString file = services.documents->opened[0];
    EXPECT_EQ(file, dlg->LastFile());
    // The temporary file lies below the templates folder, and its .html ending goes with its being
    // opened as a page.
    EXPECT_TRUE(file.startsWith(modTEXTLIB::strTEMPLATESFOLDER + "/Temporary Files/"));
    EXPECT_TRUE(file.endsWith(".html"));
    EXPECT_EQ(testenv::readFile(file), kPage) << "the reply's bytes unchanged";
    TestPageWindow *doc = services.Page(0);
    ASSERT_TRUE(doc) << "opened as a page";
    EXPECT_EQ(doc->Caption(), file) << "whose file is the temporary file";
    EXPECT_EQ(doc->editor->html.toUtf8(), kPage);
    EXPECT_FALSE(doc->Unsaved());
    EXPECT_EQ(dlg->lstRECENT->item(0)->text(), server.url("/page"));
    EXPECT_EQ(stored("1"), server.url("/page")) << "the list is stored when the dialog closes";
}

TEST_F(OpenFromWeb, ARedirectIsFollowed)
{
    // The server answers 302 first, and the client fetches /page by itself. The recent list keeps
    // the address that was asked for, not the one that delivered the page.
    open("/moved");
    ASSERT_EQ(services.documents->opened.size(), 1);
    EXPECT_EQ(testenv::readFile(services.documents->opened[0]), kPage);
    EXPECT_EQ(dlg->lstRECENT->item(0)->text(), server.url("/moved")) << "the address as typed";
}

TEST_F(OpenFromWeb, FailuresShowTheMessageAndOpenNothing)
{
    // Three ways to fail with one outcome: an error status, a reply over the size limit, and a
    // server that does not answer in time. The same dialog serves all three, which also shows that
    // it can be used again after a failure.
    for (const char *path : {"/missing", "/big", "/silent"}) {
        // The messages add up over the rounds, so they are cleared to check for exactly one per
        // failure.
        services.status->messages.clear();
        // only the server that never answers waits for the time-out
        dlg->Inet1.timeoutMs = QByteArray(path) == "/silent" ? 400 : 60000;
        open(path);
        EXPECT_EQ(services.status->messages, QList<long>{18}) << path;
        EXPECT_TRUE(services.documents->opened.isEmpty()) << path;
        EXPECT_TRUE(services.Windows().isEmpty()) << path;
        EXPECT_NE(dlg->result(), QDialog::Accepted) << "the dialog stays open: " << path;
        EXPECT_EQ(dlg->txtURL->text(), server.url(path)) << "the address stays";
        EXPECT_EQ(dlg->lstRECENT->count(), 0) << "and is not added";
        EXPECT_TRUE(dlg->btnOK->isEnabled());
    }
}

TEST_F(OpenFromWeb, AnEmptyReplyOpensAnEmptyPageAndSaysItCannotBeOpened)
{
    // A reply of no bytes counts as fetched, so unlike the failures above it leaves a file and an
    // open page; the message and the open dialog come on top of that.
    open("/empty");
    ASSERT_EQ(services.documents->opened.size(), 1);
    EXPECT_EQ(testenv::readFile(services.documents->opened[0]), QByteArray());
    ASSERT_TRUE(services.Page(0)) << "an empty page opens";
    EXPECT_EQ(services.status->messages, QList<long>{18}) << "then the message";
    EXPECT_NE(dlg->result(), QDialog::Accepted) << "the dialog stays open";
    EXPECT_EQ(dlg->txtURL->text(), server.url("/empty"));
    EXPECT_EQ(dlg->lstRECENT->count(), 0) << "the address is not added";
}

TEST_F(OpenFromWeb, AnAddressWithoutItsSchemeIsFetchedOverHttp)
{
    const QString address = server.url("/page").mid(QStringLiteral("http://").size());
    dlg->txtURL->setText(address);
    dlg->btnOK_Click();
    ASSERT_TRUE(testenv::waitFor([&] { return !dlg->Loading(); }, 20000));
    EXPECT_TRUE(services.status->messages.isEmpty());
    ASSERT_EQ(services.documents->opened.size(), 1);
    EXPECT_EQ(testenv::readFile(services.documents->opened[0]), kPage);
    EXPECT_EQ(dlg->lstRECENT->item(0)->text(), address) << "listed as typed";
}

TEST_F(OpenFromWeb, ARefusedConnectionShowsTheMessage)
{
    // A port that was just free: nothing listens there.
    QTcpServer probe;
    // With no port given the system picks a free one. Once the probe is closed a connection there
    // is refused, so the failure comes well before the 60 second time-out.
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    const QString address = QStringLiteral("http://127.0.0.1:%1/page").arg(port);
    dlg->txtURL->setText(address);
    dlg->btnOK_Click();
    ASSERT_TRUE(testenv::waitFor([&] { return !dlg->Loading(); }, 20000));
    EXPECT_EQ(services.status->messages, QList<long>{18});
    EXPECT_TRUE(services.documents->opened.isEmpty());
    EXPECT_NE(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(dlg->txtURL->text(), address);
}

TEST_F(OpenFromWeb, CancelStopsTheTransferAndKeepsTheDialog)
{
    dlg->Inet1.timeoutMs = 60000;
    // Raised from 1000, because the slow reply carries more than that and would otherwise end as a
    // size failure before Cancel is pressed.
    dlg->Inet1.maxBytes = 1000000;
    dlg->txtURL->setText(server.url("/trickle"));
    dlg->btnOK_Click();
    // OK has returned while the transfer is still running, and the button is off so that no second
    // one can be started.
    EXPECT_TRUE(dlg->Loading());
    EXPECT_FALSE(dlg->prgLOADING->isHidden()) << "progress shows while it loads";
    EXPECT_FALSE(dlg->btnOK->isEnabled());
    // A maximum above 0 means the bar has a real range, and a value above 0 that bytes have
    // arrived, so the Cancel below hits a transfer in progress.
    ASSERT_TRUE(testenv::waitFor([&] { return dlg->prgLOADING->maximum() > 0 && dlg->prgLOADING->value() > 0; }, 20000))
        << "the bar follows the bytes received";
    // Cancel has two meanings: during a transfer it stops the transfer, with nothing loading it
    // closes the dialog.
    dlg->btnCANCEL_Click();
    EXPECT_FALSE(dlg->Loading());
    EXPECT_TRUE(dlg->prgLOADING->isHidden());
    EXPECT_NE(dlg->result(), QDialog::Accepted);
    EXPECT_TRUE(services.status->messages.isEmpty()) << "a cancel is not a failure to report";
    EXPECT_TRUE(services.documents->opened.isEmpty());
    EXPECT_TRUE(dlg->btnOK->isEnabled());
    dlg->btnCANCEL_Click();
    EXPECT_EQ(dlg->result(), QDialog::Rejected) << "a second Cancel closes";
}

TEST_F(OpenFromWeb, OpenIsEnabledOnlyWithAnAddress)
{
    EXPECT_FALSE(dlg->btnOK->isEnabled());
    // One character is enough: the button asks whether there is text, not whether it is a valid
    // address.
    dlg->txtURL->setText("h");
    EXPECT_TRUE(dlg->btnOK->isEnabled());
    dlg->txtURL->clear();
    EXPECT_FALSE(dlg->btnOK->isEnabled());
}

TEST_F(OpenFromWeb, TheRecentList)
{
    // The list grows from b to a, b. Adding b again moves it up and gives b, a, still two entries.
    dlg->txtURL->setText("http://b.example/");
    dlg->btnADD_Click();
    dlg->txtURL->setText("http://a.example/");
    dlg->btnADD_Click();
    dlg->txtURL->setText("http://b.example/");
    dlg->btnADD_Click();
    ASSERT_EQ(dlg->lstRECENT->count(), 2);
    EXPECT_EQ(dlg->lstRECENT->item(0)->text(), "http://b.example/") << "moved to the top, once";
    EXPECT_EQ(dlg->lstRECENT->currentRow(), 0);
    // Adding selects the new top entry, so the selection has to be removed to try Clear without
    // one.
    dlg->lstRECENT->clearSelection();
    dlg->btnCLEAR_Click();
    EXPECT_EQ(dlg->lstRECENT->count(), 2) << "Clear with nothing selected does nothing";
    // Closing stores the list in its present order, so b is saved as "1" and a as "2".
    dlg->btnCANCEL_Click();
    frmOPENWD again;
    // This dialog lives on the stack, so a close that deleted it would free memory that was not
    // allocated on the heap.
    again.setAttribute(Qt::WA_DeleteOnClose, false);
    again.Form_Load();
    ASSERT_EQ(again.lstRECENT->count(), 2);
    EXPECT_EQ(again.lstRECENT->item(0)->text(), "http://a.example/") << "stored entries come back sorted";
    again.btnCLEARALL_Click();
    again.btnCANCEL_Click();
    // The default "x" shows that the "0" was really stored and is not just a fallback.
    EXPECT_EQ(svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + "frmOPENWD" + modTEXTLIB::strREGITEMSTOTAL,
                                           modTEXTLIB::strLISTTOTAL, "x"), "0");
    EXPECT_EQ(stored("1"), "http://b.example/") << "old values stay in the store";
}
