// Window subclassing: the registry of subclassed windows, the Subclass object and the
// procedures they chain, checked through the messages the windows receive.
#include "sizeguard/Subclass.h"
#include "sizeguard/modPRGMAIN.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace zavsizeguard;

namespace {

// This is 1024 in decimal, the number that the log entries below show; the test's second, unlisted
// message is 1025.
constexpr int WM_USER_TEST = 0x400;

// A window procedure that logs what reaches it and answers a fixed result.
struct Recorder {
    // Borrowed from the fixture. The recorder is copied into the window procedure, and the copies
    // share this one log, which outlives the windows held by a test body.
    QStringList *log;
    QString name;
    qintptr answer;
    qintptr operator()(QWidget *, int msg, qintptr, qintptr) const
    {
        *log << name + ":" + QString::number(msg);
        return answer;
    }
};

// Window procedures and handlers write to one common log, so its entries show the order in which a
// message passed through them and not only who received it.
class SubclassTest : public ::testing::Test
{
protected:
    // The default answer of 7 differs from the 0 of an unanswered message and from the handlers'
    // own answers, so a result tells who gave it.
    std::unique_ptr<QWidget> window(const QString &name, qintptr answer = 7)
    {
        auto w = std::make_unique<QWidget>();
        // The recorder is installed before a Subclass attaches, which makes it the previous
        // procedure that unlisted messages and CallWndProc end up in.
        SetWindowProc(w.get(), Recorder{&log, name, answer});
        return w;
    }
    // Logs the listed messages that reach a Subclass and answers them.
    void listen(Subclass &s, const QString &name, qintptr answer, bool callOld = false)
    {
        // The arguments arrive by reference, and res is the only way to answer. With callOld set,
        // res is left alone, so the sender gets 0 whatever the old procedure returned.
        QObject::connect(&s, &Subclass::WndProc, [this, &s, name, answer, callOld](int &m, qintptr &w, qintptr &l, qintptr &res) {
            log << name + ":" + QString::number(m);
            if (callOld)
                log << "old gave " + QString::number(s.CallWndProc(m, w, l));
            else
                res = answer;
        });
    }
    QStringList log;
};

} // namespace

TEST_F(SubclassTest, AWindowWithoutAnEntryIsAnsweredZero)
{
    auto w = window("own");
    // The window has a procedure of its own but was never attached. Calling the subclass procedure
    // directly must not fall through to it, as the empty log proves.
    EXPECT_EQ(modPRGMAIN::SubclassWindowProc(w.get(), WM_USER_TEST, 0, 0), 0);
    EXPECT_TRUE(log.isEmpty()) << "nothing else is called";
    Subclass detached;
    int m = WM_USER_TEST;
    qintptr wp = 0, lp = 0;
    EXPECT_EQ(detached.CallWndProc(m, wp, lp), 0);
}

TEST_F(SubclassTest, ListedMessagesGoToTheHandlerOthersToThePreviousProcedure)
{
    auto w = window("own", 7);
    Subclass s;
    listen(s, "handler", 42);
    // Only 1024 is listed. It gets the handler's 42, while 1025 passes by the handler and gets the
    // 7 of the window's own procedure.
    s.setMessages(WM_USER_TEST, true);
    s.sethWnd(w.get());
    EXPECT_EQ(SendMessage(w.get(), WM_USER_TEST, 0, 0), 42);
    EXPECT_EQ(SendMessage(w.get(), WM_USER_TEST + 1, 0, 0), 7);
    EXPECT_EQ(log, (QStringList{"handler:1024", "own:1025"}));

    log.clear();
    Subclass quiet; // a handler that sets nothing answers 0
    QObject::connect(&quiet, &Subclass::WndProc, [this](int &m, qintptr &, qintptr &, qintptr &) { log << "quiet:" + QString::number(m); });
    quiet.setMessages(WM_USER_TEST, true);
    // The second Subclass takes over the window from s. The log then holds one entry, so neither
    // the first handler nor the window's own procedure was called on the way.
    quiet.sethWnd(w.get());
    EXPECT_EQ(SendMessage(w.get(), WM_USER_TEST, 0, 0), 0);
    EXPECT_EQ(log, QStringList{"quiet:1024"});
}

TEST_F(SubclassTest, AHandlerReachesThePreviousProcedureOnlyThroughCallWndProc)
{
    auto w = window("own", 7);
    Subclass s;
    // The last argument makes the handler call the old procedure itself. That is why own:1024
    // stands in the log between the handler's entry and the 7 it got back.
    listen(s, "handler", 0, true);
    s.setMessages(WM_USER_TEST, true);
    s.sethWnd(w.get());
    EXPECT_EQ(SendMessage(w.get(), WM_USER_TEST, 0, 0), 0) << "the handler's result, not the old one";
    EXPECT_EQ(log, (QStringList{"handler:1024", "own:1024", "old gave 7"}));
}

TEST_F(SubclassTest, SettingHWndAttachesAndDetaches)
{
    auto w = window("own");
    Subclass s;
    s.sethWnd(w.get());
    s.sethWnd(w.get()); // the same value changes nothing
    EXPECT_EQ(modPRGMAIN::SubclassedWindows(), QList<QWidget *>{w.get()});
    s.sethWnd(nullptr);
    EXPECT_TRUE(modPRGMAIN::SubclassedWindows().isEmpty());
    EXPECT_EQ(SendMessage(w.get(), WM_USER_TEST, 0, 0), 7) << "the previous procedure is back";
    EXPECT_EQ(log, QStringList{"own:1024"});
}

TEST_F(SubclassTest, ASecondAttachReplacesTheFirstOwner)
{
    auto w = window("own");
    Subclass first, second;
    listen(first, "first", 1);
    first.setMessages(WM_USER_TEST, true);
    first.sethWnd(w.get());
    // The second owner lists no messages, so 1024 goes to the previous procedure. The answer of 7
    // and not 1 shows that this is the window's own procedure and that the first owner's handler
    // is not part of the chain.
    second.sethWnd(w.get());
    EXPECT_EQ(modPRGMAIN::SubclassedWindows().size(), 1);
    EXPECT_EQ(first.hWnd(), w.get()) << "the first keeps its handle";
    EXPECT_EQ(SendMessage(w.get(), WM_USER_TEST, 0, 0), 7) << "the window's original procedure answers";
    EXPECT_EQ(log, QStringList{"own:1024"});
    first.sethWnd(nullptr); // removes whichever entry holds the window
    EXPECT_TRUE(modPRGMAIN::SubclassedWindows().isEmpty());
    // The entry was already removed through the first owner, so this covers detaching when there
    // is nothing left to remove.
    second.sethWnd(nullptr);
}

TEST_F(SubclassTest, TheWindowsLastMessageDetachesIt)
{
    auto w = window("own");
    Subclass s;
    s.sethWnd(w.get());
    // Destroying the widget sends it a last message, 130 in the log, and that makes the Subclass
    // clear its handle so that it keeps no pointer to a dead window.
    w.reset();
    EXPECT_EQ(s.hWnd(), nullptr);
    EXPECT_TRUE(modPRGMAIN::SubclassedWindows().isEmpty());
    EXPECT_EQ(log, QStringList{"own:130"}) << "an unlisted last message reaches the previous procedure first";
}

TEST_F(SubclassTest, TheMessageListKeepsItsOrderWithoutDuplicates)
{
    Subclass s;
    s.setMessages(1, true);
    s.setMessages(2, true);
    // Had the repeated 2 been stored twice, the single removal below would leave one behind and
    // Messages(2) would still be true. Removing 9, which was never added, must change nothing.
    s.setMessages(2, true);
    s.setMessages(3, true);
    s.setMessages(9, false);
    s.setMessages(2, false);
    EXPECT_TRUE(s.Messages(1));
    EXPECT_FALSE(s.Messages(2));
    EXPECT_TRUE(s.Messages(3));
    EXPECT_FALSE(s.Messages(9));
}

TEST_F(SubclassTest, RemovingTheMiddleOfThreeKeepsTheOthers)
{
    auto a = window("a"), b = window("b"), c = window("c");
    Subclass sa, sb, sc;
    listen(sa, "sa", 1);
    listen(sc, "sc", 3);
    for (Subclass *s : {&sa, &sb, &sc})
        s->setMessages(WM_USER_TEST, true);
    sa.sethWnd(a.get());
    sb.sethWnd(b.get());
    sc.sethWnd(c.get());
    // The entry of c lies behind the removed one, so a mix-up in the registry would show in its
    // answer. sb has no handler and would answer 0 if still attached; the 7 from b proves that it
    // is gone.
    sb.sethWnd(nullptr);
    EXPECT_EQ(modPRGMAIN::SubclassedWindows(), (QList<QWidget *>{a.get(), c.get()}));
    EXPECT_EQ(SendMessage(a.get(), WM_USER_TEST, 0, 0), 1);
    EXPECT_EQ(SendMessage(b.get(), WM_USER_TEST, 0, 0), 7);
    EXPECT_EQ(SendMessage(c.get(), WM_USER_TEST, 0, 0), 3);
    EXPECT_EQ(log, (QStringList{"sa:1024", "b:1024", "sc:1024"}));
}

TEST_F(SubclassTest, AnOwnerThatEndsDetaches)
{
    auto w = window("own");
    {
        // The inner scope ends the Subclass while the window lives on. Its end must remove the
        // entry, or the next message would be routed to an object that no longer exists.
        Subclass s;
        s.sethWnd(w.get());
    }
    EXPECT_TRUE(modPRGMAIN::SubclassedWindows().isEmpty());
    EXPECT_EQ(SendMessage(w.get(), WM_USER_TEST, 0, 0), 7);
}
