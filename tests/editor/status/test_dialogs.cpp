/*
 * Drives the wait windows, Help Center, About box and update result with real events, keys and
 * clicks. Each fixture test first makes sure the shared services are installed. Since a modal call
 * blocks until its window closes, a test sets up a ModalAnswerer beforehand; its handler works the
 * window from inside that call, notes what it saw in local flags and closes it, and the flags are
 * mostly checked afterwards. Settings go in through svc::clsREGISTRY, and a RecordingOpener shows
 * which addresses were opened. The last test reads the help pages from disk and needs no window.
 */
#include "StatusFixture.h"
#include "common/ModalAnswerer.h"
#include "controls/buttons/cbtn.h"
#include "platform/webbrowser/WebBrowser.h"
#include "startup/Forms.h"
#include "status/frmABOUTPLR.h"
#include "status/frmHELPDLOG.h"
#include "status/frmMESSGBOX.h"
#include "status/frmPLSEWAIT.h"
#include "status/frmPRGUPDAT.h"
#include "status/StatusDialogs.h"

#include "common/QueuedKeys.h"
#include "common/TestEnv.h"
#include "platform/webbrowser/SyncWait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QFileInfo>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
// SetUp runs before each test, but the installation does its work only once per process. Settings
// saved by one test can therefore still be there for the next, so a test saves the value it
// depends on.
struct Dialogs : ::testing::Test {
    void SetUp() override { statusServicesInstall(); }
};

// Only the end is compared, because the front of the address depends on where the program folder
// lies.
bool urlEnds(platform::WebBrowser *b, const QString &page) { return b->LocationURL().endsWith("/help/" + page); }

// What a page script evaluates to, once the page has answered.
QVariant pageValue(platform::WebBrowser *b, const QString &script)
{
    QVariant value;
    bool done = false;
    // The answer comes later through the event loop, so the function has to keep that loop turning
    // until the callback has run. If nothing comes within 10 seconds the value stays invalid, and
    // toInt() on it gives 0.
    b->page()->runJavaScript(script, [&](const QVariant &v) {
        value = v;
        done = true;
    });
    (void)testenv::waitFor([&] { return done; }, 10000);
    return value;
}

// Puts the keys into the page, as a click into it does; true once the page's view has them.
bool focusInPage(frmHELPDLOG *help)
{
    QWidget *view = help->webWINDOW->view();
    help->activateWindow();
    view->setFocus(Qt::MouseFocusReason);
    return testenv::waitFor([&] {
        const QWidget *f = QApplication::focusWidget();
        // The web view may pass the focus on to a child widget of its own, so a descendant counts
        // as well as the view itself.
        return f && (f == view || view->isAncestorOf(f));
    }, 10000);
}
} // namespace

TEST_F(Dialogs, ModalWaitLetsPendingEventsRunAndEndsAtItsTick)
{
    for (int round = 0; round < 2; ++round) { // a second show loads it afresh and waits again
        bool timerRan = false;
        // Set before exec(), which blocks; the timer can fire only if the modal wait keeps
        // handling events.
        QTimer::singleShot(50, [&] { timerRan = true; });
        QElapsedTimer clock;
        clock.start();
        Form<frmPLSEWAIT>()->exec();
        EXPECT_TRUE(timerRan) << "pending events ran during the pause";
        // The window's timer has an interval of 500 ms, so 400 leaves room for an early tick while
        // still failing a wait that returns at once.
        EXPECT_GE(clock.elapsed(), 400) << "the modal show returns at the first tick";
        // The form may still be loaded for a moment after exec() returns, so this polls instead of
        // checking once. It also makes sure the second round starts with a fresh form.
        QTRY_VERIFY_WITH_TIMEOUT(!FormLoaded<frmPLSEWAIT>(), 5000);
    }
}

// Keys typed while a pause is up wait for it, as keys wait during every hold-back, and then
// reach the box that has the focus; the pause's speck never takes them.
TEST_F(Dialogs, KeysTypedDuringAModalWaitReachTheFocusedBoxAfterIt)
{
    QWidget window;
    auto *box = new QLineEdit(&window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    // Held back during the pause; then, as the type-ahead does under X, they go to the window
    // the desktop activates once the speck is gone.
    QueuedKeys keys([] { return platform::syncWaitInProgress() || !QApplication::activeWindow(); });
    keys.type("abc");
    // At 100 ms the pause is still up and the hold-back condition is true, so this attempt should
    // leave the keys queued. The exact "abc" at the end shows that none were lost or typed twice.
    QTimer::singleShot(100, [&keys] { keys.deliver(0); }); // typed while the pause is up
    Form<frmPLSEWAIT>()->exec();
    window.activateWindow(); // as the desktop does once the speck is gone
    ASSERT_TRUE(keys.deliver(5000));
    EXPECT_EQ(box->text(), "abc");
}

TEST_F(Dialogs, ModelessWaitGoesByItselfAndAnUnloadEndsIt)
{
    Form<frmPLSEWAIT>()->show();
    EXPECT_TRUE(FormLoaded<frmPLSEWAIT>());
    QTRY_VERIFY_WITH_TIMEOUT(!FormLoaded<frmPLSEWAIT>(), 5000);

    // Fires at 20 ms, well before the window's own 500 ms tick, so the unload happens inside the
    // running exec(), which still has to return.
    QTimer::singleShot(20, [] { FormUnload<frmPLSEWAIT>(); });
    QElapsedTimer clock;
    clock.start();
    Form<frmPLSEWAIT>()->exec();
    EXPECT_FALSE(FormLoaded<frmPLSEWAIT>());
    FormUnload<frmPLSEWAIT>(); // when it is not loaded, nothing happens

    for (bool modal : {false, true}) {
        QWidget owner;
        auto *w = Form<frmPLSWAIT2>();
        // The flags are passed along because setParent() with a parent alone would clear the
        // window flags and turn the dialog into a child embedded in the owner.
        w->setParent(&owner, w->windowFlags());
        if (modal)
            w->exec();
        else
            w->show();
        // Has to finish before the round ends, since the owner is destroyed there and would take a
        // child that still exists with it.
        QTRY_VERIFY_WITH_TIMEOUT(!FormLoaded<frmPLSWAIT2>(), 5000);
    }
}

TEST_F(Dialogs, WaitWindowsAreSpecksThatShowNothingToRead)
{
    // Built directly and never shown, so the timer can be seen in the state it has before loading.
    frmPLSEWAIT wait;
    EXPECT_EQ(wait.size(), QSize(statusdlg::px(30), statusdlg::px(30)));
    EXPECT_FALSE(wait.tmrWAITING->isActive()) << "off until the window loads";
    EXPECT_EQ(wait.tmrWAITING->interval(), 500);
    // The labels and the bar exist and carry text, but their places lie wholly outside the
    // window's area, so the user sees none of them.
    for (QWidget *w : std::initializer_list<QWidget *>{wait.lblPLEASEWAIT1, wait.lblPLEASEWAIT2, wait.prgWAITING})
        EXPECT_FALSE(wait.rect().intersects(w->geometry())) << w->objectName().toStdString() << " lies outside the speck";
    EXPECT_EQ(wait.lblPLEASEWAIT1->text(), "Please wait .....");
    frmPLSWAIT2 wait2;
    EXPECT_EQ(wait2.size(), QSize(statusdlg::px(90), statusdlg::px(90)));
    EXPECT_TRUE(wait2.findChildren<QWidget *>().isEmpty());
}

TEST_F(Dialogs, HelpCenterNavigatesBetweenPagesAndBack)
{
    bool home = false, backOn = false, backHome = false, forwardOn = false, startsEmpty = false;
    // Each flag starts at the value that fails its check. readsOther therefore starts true, and a
    // handler that never ran cannot pass.
    bool readsHelp = false, readsOther = true;
    ModalAnswerer answer({[&](QWidget *w) {
        auto *help = qobject_cast<frmHELPDLOG *>(w);
        ASSERT_TRUE(help);
        platform::WebBrowser *web = help->webWINDOW;
        home = testenv::waitFor([&] { return !web->isLoading() && urlEnds(web, "index.html"); }, 20000);
        // A help page reads the help folder and nothing beside it.
        readsHelp = web->mayRead(ProgramFolder::Join(ProgramFolder::path(), "help/menuinsertmyprofile.html"));
        readsOther = web->mayRead(ProgramFolder::Join(ProgramFolder::path(), "secret.txt"));
        // With only the first page visited there is nowhere to go either way. The state is waited
        // for because the buttons follow the navigation with a delay.
        startsEmpty = testenv::waitFor([&] { return !help->btnBACK->isEnabled() && !help->btnFORWARD->isEnabled(); }, 10000);
        web->Navigate2(ProgramFolder::Join(ProgramFolder::path(), "help/menuinsertmyprofile.html"));
        backOn = testenv::waitFor([&] { return urlEnds(web, "menuinsertmyprofile.html") && help->btnBACK->isEnabled(); }, 20000);
        help->btnBACK->click();
        backHome = testenv::waitFor([&] { return urlEnds(web, "index.html"); }, 20000);
        // Going back is what creates a page to go forward to, so Forward comes on only now.
        forwardOn = testenv::waitFor([&] { return help->btnFORWARD->isEnabled(); }, 20000);
        // Ends the modal call below; without it HelpCenterOpen would not return.
        help->btnCLOSE->click();
    }});
    svc::clsLIBRARY->HelpCenterOpen("index.html");
    EXPECT_EQ(answer.answered(), 1);
    EXPECT_TRUE(home);
    EXPECT_TRUE(startsEmpty);
    EXPECT_TRUE(backOn);
    EXPECT_TRUE(backHome);
    EXPECT_TRUE(forwardOn);
    EXPECT_TRUE(readsHelp);
    EXPECT_FALSE(readsOther);
    EXPECT_FALSE(FormLoaded<frmHELPDLOG>()) << "closing unloads it";
}

TEST_F(Dialogs, HelpCenterOpensOnAMissingPageAndF1GoesHome)
{
    bool shown = false, home = false;
    ModalAnswerer answer({[&](QWidget *w) {
        auto *help = qobject_cast<frmHELPDLOG *>(w);
        shown = help && help->isVisible();
        // The result is left unused, because all that matters is that the attempt to load the
        // missing page is over before F1 is pressed.
        testenv::waitFor([&] { return !help->webWINDOW->isLoading(); }, 20000);
        QTest::keyClick(help->btnBACK, Qt::Key_F1);
        home = testenv::waitFor([&] { return urlEnds(help->webWINDOW, "index.html"); }, 20000);
        help->close();
    }});
    svc::clsLIBRARY->HelpCenterOpen("no-such-page.html");
    EXPECT_TRUE(shown);
    EXPECT_TRUE(home);
}

TEST_F(Dialogs, HelpCenterTakesF1AndEscWithTheFocusInItsPage)
{
    bool inPage = false, pageHasKeys = false, home = false, closed = false;
    ModalAnswerer answer({[&](QWidget *w) {
        auto *help = qobject_cast<frmHELPDLOG *>(w);
        ASSERT_TRUE(help);
        platform::WebBrowser *web = help->webWINDOW;
        (void)testenv::waitFor([&] { return !web->isLoading() && urlEnds(web, "menuinsertmyprofile.html"); }, 20000);
        inPage = focusInPage(help);
        // The keys sent to the window go where a typed key goes: the page counts them.
        pageValue(web, "window.keysSeen = 0; document.addEventListener('keydown', function () { window.keysSeen++; }); 0");
        // Sent to the window and not to a widget, so that Qt passes it to whatever has the focus.
        // Once the page has counted this key, it is known that F1 and Esc start out in the page as
        // well.
        QTest::keyClick(help->windowHandle(), Qt::Key_Down);
        pageHasKeys = testenv::waitFor([&] { return pageValue(web, "window.keysSeen").toInt() >= 1; }, 10000);
        QTest::keyClick(help->windowHandle(), Qt::Key_F1);
        home = testenv::waitFor([&] { return !web->isLoading() && urlEnds(web, "index.html"); }, 20000);
        // F1 has loaded another page in between, so the focus is put into the page again before
        // Esc is tried.
        focusInPage(help);
        QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
        closed = !help->isVisible();
        // Closes the window when Esc did not, since the modal call would otherwise never end and
        // the failure would show up as a hang.
        if (!closed)
            help->close();
    }});
    svc::clsLIBRARY->HelpCenterOpen("menuinsertmyprofile.html");
    EXPECT_EQ(answer.answered(), 1);
    EXPECT_TRUE(inPage);
    EXPECT_TRUE(pageHasKeys);
    EXPECT_TRUE(home) << "F1 in the page goes home";
    EXPECT_TRUE(closed) << "Esc in the page closes the Help Center";
    EXPECT_FALSE(FormLoaded<frmHELPDLOG>());
}

TEST_F(Dialogs, HelpCenterEnterPressesTheFocusedButtonAndHomeIsTheDefault)
{
    bool homeDefault = false, closed = false;
    ModalAnswerer answer({[&](QWidget *w) {
        auto *help = qobject_cast<frmHELPDLOG *>(w);
        homeDefault = help->btnHOME->isDefault();
        help->activateWindow();
        // Close has the focus while Home is the default. If Enter went to the default button, the
        // window would stay open and closed would be false.
        help->btnCLOSE->setFocus(Qt::TabFocusReason);
        QTest::keyClick(help->windowHandle(), Qt::Key_Return);
        closed = !help->isVisible();
        if (!closed)
            help->close();
    }});
    svc::clsLIBRARY->HelpCenterOpen("index.html");
    EXPECT_TRUE(homeDefault);
    EXPECT_TRUE(closed) << "Enter on Close closes";
}

TEST_F(Dialogs, HelpCenterComesBackWhereTheUserLeftItAndTheBrowserKeepsItsMargins)
{
    const int margin = statusdlg::px(90);
    // Filled by the first handler and compared by the second. The handlers serve the two
    // HelpCenterOpen calls in order, so the second sees a window opened anew.
    QRect left;
    ModalAnswerer answer({[&](QWidget *w) {
                              auto *help = qobject_cast<frmHELPDLOG *>(w);
                              help->move(help->pos() + QPoint(17, 11));
                              help->resize(520, 410);
                              left = QRect(help->pos(), help->size()); // the frame's place, the inner size
                              help->close();
                          },
                          [&](QWidget *w) {
                              auto *help = qobject_cast<frmHELPDLOG *>(w);
                              EXPECT_EQ(help->size(), left.size());
                              // The place is the frame's; where the platform tells the frame only once
                              // the window is on show, the place may be off by the frame's width.
                              const QPoint off = help->pos() - left.topLeft();
                              // The frame's width at the left edge is the tolerance, with at least
                              // 2 pixels where the platform reports no frame.
                              const int frame = std::max(2, help->geometry().x() - help->frameGeometry().x());
                              EXPECT_LE(std::abs(off.x()), frame) << off.x();
                              EXPECT_LE(std::abs(off.y()), frame) << off.y();
                              const QRect web = help->webWINDOW->geometry();
                              EXPECT_EQ(web.topLeft(), QPoint(0, statusdlg::px(450)));
                              // QRect::right() is the last column inside, x + width - 1, so 1 is
                              // added to get the edge; bottom() works the same way.
                              EXPECT_EQ(web.right() + 1, help->width() - margin);
                              EXPECT_EQ(web.bottom() + 1, help->height() - margin);
                              // The buttons keep their places whatever the size.
                              EXPECT_EQ(help->btnFORWARD->geometry(), statusdlg::tw(3825, 45, 1140, 375));
                              EXPECT_FALSE(help->isSizeGripEnabled());
                              help->resize(100, 100);
                              EXPECT_EQ(help->size(), QSize(300, 200)) << "never smaller than 300 x 200";
                              help->close();
                          }});
    svc::clsLIBRARY->HelpCenterOpen("index.html");
    svc::clsLIBRARY->HelpCenterOpen("index.html");
    EXPECT_EQ(answer.answered(), 2);
}

TEST_F(Dialogs, AboutShowsTheRunningVersionAndMailsSupport)
{
    RecordingOpener rec;
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL, "Support Email",
                                 "support@example.org");
    frmABOUTPLR about;
    EXPECT_EQ(about.lblVERSION->text(), modTEXTLIB::strVERSIONLABEL);
    EXPECT_TRUE(about.lblVERSION->text().startsWith("Version: "));
    EXPECT_FALSE(about.lblWARNING->text().isEmpty());
    EXPECT_FALSE(about.lblDISC->text().isEmpty());
    // Calls the click handler directly; the next test sends a real mouse click to the same button.
    about.cbtnEMAIL_Click();
    EXPECT_EQ(rec.opened, QList<QUrl>({QUrl("mailto:support@example.org")}));
    EXPECT_TRUE(about.btnCLOSE->isDefault());
}

TEST_F(Dialogs, AboutSupportButtonMailsSupportOnAClickAndTheBoxStays)
{
    RecordingOpener rec;
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL, "Support Email",
                                 "help@example.org");
    frmABOUTPLR about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    QTest::mouseClick(about.cbtnEMAIL, Qt::LeftButton, Qt::NoModifier, about.cbtnEMAIL->rect().center());
    EXPECT_EQ(rec.opened, QList<QUrl>({QUrl("mailto:help@example.org")}));
    EXPECT_TRUE(about.isVisible()) << "the box stays open";
    // An emptied setting is told, and nothing opens.
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL, "Support Email", "");
    // Has to exist before the click, which does not return until the message box is closed.
    ModalAnswerer answer(QStringList{"Close"});
    QTest::mouseClick(about.cbtnEMAIL, Qt::LeftButton, Qt::NoModifier, about.cbtnEMAIL->rect().center());
    ASSERT_EQ(answer.answered(), 1);
    EXPECT_TRUE(answer.seenTexts().value(0).contains("No support e-mail address is set."));
    // Still the one address from the first click.
    EXPECT_EQ(rec.opened.size(), 1);
}

TEST_F(Dialogs, AboutClosesOnEscAndEnterWhateverHasTheFocus)
{
    // Return is the main key and Enter the one on the number pad; Qt reports them as different
    // keys, so both are tried.
    const Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter};
    for (const char *focus : {"cbtnEMAIL", "btnCLOSE"})
        for (Qt::Key key : keys) {
            // A new box for each pair, six in all, because every key is expected to close it.
            frmABOUTPLR about;
            about.show();
            about.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
            // With the e-mail button focused, Enter must still close the box and not press that
            // button.
            about.findChild<QWidget *>(focus)->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget()->objectName(), focus);
            QTest::keyClick(about.windowHandle(), key);
            EXPECT_FALSE(about.isVisible()) << focus << " " << QKeySequence(key).toString().toStdString();
        }
}

TEST_F(Dialogs, F1InAboutAndUpdateResultOpensTheHelpCenterHomeAndLeavesTheDialog)
{
    const struct {
        const char *name;
        std::function<QDialog *()> make;
        const char *focus;
    } rows[] = {
        {"frmABOUTPLR", [] { return new frmABOUTPLR; }, "cbtnEMAIL"},
        {"frmPRGUPDAT", [] { return new frmPRGUPDAT; }, "btnYES"},
    };
    for (const auto &r : rows) {
        std::unique_ptr<QDialog> d(r.make());
        d->show();
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
        d->findChild<QWidget *>(r.focus)->setFocus(Qt::TabFocusReason);
        bool home = false;
        ModalAnswerer answer({[&](QWidget *w) {
            auto *help = qobject_cast<frmHELPDLOG *>(w);
            ASSERT_TRUE(help);
            home = testenv::waitFor([&] { return urlEnds(help->webWINDOW, "index.html"); }, 20000);
            help->close();
        }});
        QTest::keyClick(d->windowHandle(), Qt::Key_F1);
        // The Help Center may open only after the key press has returned, so the answer is waited
        // for.
        EXPECT_TRUE(testenv::waitFor([&] { return answer.answered() == 1; }, 20000)) << r.name << " " << r.focus;
        EXPECT_TRUE(home) << r.name;
        EXPECT_TRUE(d->isVisible()) << r.name << " " << r.focus << ": the dialog stays open";
    }
}

TEST_F(Dialogs, UpdateResultFaces)
{
    const QString running = modTEXTLIB::strVERSION;
    using O = frmPRGUPDAT::Outcome;
    // An older version counts as the latest, and text after the number is ignored, as in "2.000000
    // new". "Error 404" and an empty reply count as no reply, but a plain "error" is merely not a
    // version.
    const std::pair<QString, O> cases[] = {
        {running, O::Latest},      {"0.5", O::Latest},          {"abc", O::NotAVersion},
        {"99.000001", O::Newer},   {"Error 404", O::NoReply},   {"", O::NoReply},
        {"error", O::NotAVersion}, {"2.000000 new", O::Newer},  {running + "\r\nnotes", O::Latest},
    };
    for (const auto &[reply, outcome] : cases)
        EXPECT_EQ(frmPRGUPDAT::UpdateOutcome(reply, running), outcome) << reply.toStdString();
    // Both read as decimal numbers: equal counts as not older, and the digits after the point
    // weigh as decimals do ("1.1" is above "1.002006" and "1.10").
    const struct {
        // Comparing part by part would go wrong here: "1.2" against "1.10" would set 2 against 10
        // and call it older, while as decimals 1.2 is above 1.1. The pair of thirteen-digit
        // numbers differs only in the last digit, which single precision would lose.
        const char *reply, *running;
        O outcome;
    } decimals[] = {
        {"1.002006", "1.002006", O::Latest}, {"1.002007", "1.002006", O::Newer}, {"1.1", "1.002006", O::Newer},
        {"1.10", "1.1", O::Latest},          {"1.2", "1.10", O::Newer},          {"1.002005", "1.002006", O::Latest},
        {"10", "9.999999", O::Newer},        {"01.5", "1.500", O::Latest},       {".5", "0.4", O::Newer},
        {"1.", "1", O::Latest},              {" 2.0", "1.9", O::Newer},          {"v2.0", "1.0", O::NotAVersion},
        {"123456789012.5", "123456789012.4", O::Newer},
    };
    for (const auto &d : decimals)
        EXPECT_EQ(frmPRGUPDAT::UpdateOutcome(d.reply, d.running), d.outcome) << d.reply << " against " << d.running;
    EXPECT_EQ(frmPRGUPDAT::DecimalCompare("abc", "0"), 0) << "a text without a number reads as 0";
    // The empty text also reads as 0, which is below 0.000001, so the result is negative.
    EXPECT_LT(frmPRGUPDAT::DecimalCompare("", "0.000001"), 0);

    frmPRGUPDAT latest;
    EXPECT_EQ(latest.lblCURRENT->text(), "Current Version: " + modTEXTLIB::strVERSION);
    // Builds the text from the build's own version numbers, so it also catches a wrong strVERSION,
    // which the check above would let through. Minor and patch are padded with zeros to three
    // digits.
    EXPECT_EQ(latest.lblCURRENT->text(),
              QStringLiteral("Current Version: %1.%2%3")
                  .arg(PELORIN_VERSION_MAJOR)
                  .arg(PELORIN_VERSION_MINOR, 3, 10, QChar('0'))
                  .arg(PELORIN_VERSION_PATCH, 3, 10, QChar('0')));
    latest.UpdateResultSet(running);
    EXPECT_EQ(latest.lblDESCRIPTION->text(), "You have the latest version.");
    EXPECT_EQ(latest.lblHELPTEXT->text(), "If you need updates then please contact support.");
    EXPECT_EQ(latest.lblPROGNO->text(), "New Version: " + running);
    // isHidden() is used because the dialog has not been shown: isVisible() would be false for
    // every child, hidden on purpose or not.
    EXPECT_TRUE(latest.btnYES->isHidden());
    EXPECT_EQ(latest.btnNO->text(), "&Close");

    frmPRGUPDAT none;
    none.UpdateResultSet("");
    EXPECT_EQ(none.lblDESCRIPTION->text(), "There is an error accessing, please try later.");
    EXPECT_EQ(none.lblHELPTEXT->text(), "If this persists please check your connection.");
    // The label stays but carries no number, because there was no reply to take one from.
    EXPECT_EQ(none.lblPROGNO->text(), "New Version: ");
    EXPECT_TRUE(none.btnYES->isHidden());

    RecordingOpener rec;
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL, "Download Page",
                                 "https://example.org/download");
    frmPRGUPDAT newer;
    newer.UpdateResultSet("99.0");
    EXPECT_EQ(newer.lblDESCRIPTION->text(), "There is a newer version available.");
    EXPECT_EQ(newer.lblPROGNO->text(), "New Version: 99.0");
    EXPECT_FALSE(newer.btnYES->isHidden());
    EXPECT_EQ(newer.btnNO->text(), "&No");
    newer.show();
    newer.btnYES->click();
    EXPECT_EQ(rec.opened, QList<QUrl>({QUrl("https://example.org/download")}));
    EXPECT_FALSE(newer.isVisible()) << "Yes closes the dialog";

    // No download page set: Yes says so and opens nothing.
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL, "Download Page", "");
    frmPRGUPDAT noPage;
    noPage.UpdateResultSet("99.0");
    noPage.show();
    {
        ModalAnswerer answer(QStringList{"Close"});
        noPage.btnYES->click();
        ASSERT_EQ(answer.answered(), 1);
        EXPECT_TRUE(answer.seenTexts().value(0).contains("No download page is set.")) << answer.seenTexts().value(0).toStdString();
    }
    // The recorder has been listening since the case before, so the count of 1 is that case's
    // download page and nothing was added.
    EXPECT_EQ(rec.opened.size(), 1);
}

TEST_F(Dialogs, WindowStylesHaveNoMinimiseOrMaximiseBox)
{
    // What the window manager is told: the flags Qt turns into the window's hints.
    enum Frame { Title, Frameless };
    struct Row {
        const char *name;
        std::function<QDialog *()> make;
        Frame frame;
        bool resizable;
    };
    const Row rows[] = {
        {"frmMESSGBOX", [] { return new frmMESSGBOX; }, Title, false},
        {"frmHELPDLOG", [] { return new frmHELPDLOG; }, Title, true},
        {"frmABOUTPLR", [] { return new frmABOUTPLR; }, Title, false},
        {"frmPRGUPDAT", [] { return new frmPRGUPDAT; }, Title, false},
        {"frmPLSEWAIT", [] { return new frmPLSEWAIT; }, Frameless, false},
        {"frmPLSWAIT2", [] { return new frmPLSWAIT2; }, Frameless, false},
    };
    for (const Row &r : rows) {
        // The factory returns a bare pointer to a dialog without a parent, so the unique_ptr takes
        // over deleting it.
        std::unique_ptr<QDialog> w(r.make());
        const Qt::WindowFlags f = w->windowFlags();
        EXPECT_EQ(w->objectName(), r.name);
        EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint) << r.name;
        EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint) << r.name;
        // The window type is several bits, some shared between types, so it is masked out and
        // compared whole; testing with & alone would also match other types.
        EXPECT_EQ((f & Qt::WindowType_Mask), Qt::Dialog) << r.name;
        EXPECT_EQ(bool(f & Qt::FramelessWindowHint), r.frame == Frameless) << r.name;
        if (r.frame == Title)
            EXPECT_TRUE(f & Qt::WindowCloseButtonHint) << r.name;
        // A window of fixed size has equal minimum and maximum sizes, so any difference between
        // them means it can be resized.
        EXPECT_EQ(w->minimumSize() != w->maximumSize(), r.resizable) << r.name;
    }
    frmMESSGBOX message;
    EXPECT_EQ(message.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(message.parentWidget(), nullptr);
    frmHELPDLOG help;
    EXPECT_EQ(help.minimumSize(), QSize(300, 200));
}

TEST(HelpPages, EveryDialogHasItsPageAndTheHomePageLinksThem)
{
    const QString help = qEnvironmentVariable("PELORIN_DATA_DIR") + "/help/";
    const QByteArray index = testenv::readFile(help + "index.html");
    // Stops here when the index is empty, for instance with PELORIN_DATA_DIR unset, when the path
    // shrinks to "/help/"; the loop below would otherwise report every page.
    ASSERT_FALSE(index.isEmpty());
    for (const char *page : {"menufilenewtemplates.html", "menufilesaveasnewencoding.html", "menueditgoto.html",
                             "menutoolswordcount.html", "menuinsertmyprofile.html", "menutoolspreferences.html",
                             "menufilenewframeset.html", "menufilepagesetup.html", "menufilepagesetupheaderfooter.html",
                             "menufileprintpreviewdlg.html", "menuinsertpictureexplorer.html", "menutoolsspelling.html"}) {
        const QByteArray text = testenv::readFile(help + page);
        EXPECT_TRUE(text.contains("<h1>")) << page;
        // Links are checked both ways: each listed page leads back to the index, and the index
        // leads to it.
        EXPECT_TRUE(text.contains("href=\"index.html\"")) << page;
        EXPECT_TRUE(index.contains(QByteArray("href=\"") + page + "\"")) << page;
    }
    // Every page the home page links to is there.
    QRegularExpression link("href=\"([a-z]+\\.html)\"");
    for (auto m = link.globalMatch(QString::fromUtf8(index)); m.hasNext();) {
        const QString page = m.next().captured(1);
        EXPECT_TRUE(QFileInfo::exists(help + page)) << page.toStdString();
    }
}
