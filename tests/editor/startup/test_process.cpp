// Starts the real executable with a temporary HOME and closes its main window the way the
// desktop does at log-out, then reads the settings file it left.
#include "common/TestEnv.h"
#include "platform/shell/LocalFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

QProcessEnvironment homeEnvironment(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.insert("XDG_DATA_HOME", home + "/.local/share");
    env.insert("XDG_CACHE_HOME", home + "/.cache");
    env.insert("XDG_RUNTIME_DIR", home + "/runtime");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QDir().mkpath(home + "/runtime");
    QFile::setPermissions(home + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return env;
}

QJsonObject storedKeys(const QString &home)
{
    const QByteArray file = testenv::readFile(home + "/.config/pelorin/HKEY_CURRENT_USER.json");
    return QJsonDocument::fromJson(file).object().value("keys").toObject();
}

bool waitFor(const std::function<bool()> &done, int ms)
{
    for (int waited = 0; !done() && waited < ms; waited += 50)
        QThread::msleep(50);
    return done();
}

} // namespace

TEST(Process, ClosingTheMainWindowStoresItsPlacement)
{
    const QString home = testenv::freshDir("process-home");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.insert("XDG_DATA_HOME", home + "/.local/share");
    env.insert("XDG_CACHE_HOME", home + "/.cache");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(PELORINMAIN, {});
    ASSERT_TRUE(p.waitForStarted(60000));
    // The start ends by recording the "Edit with" entry, once its windows stand; a signal before
    // then ends a start that has no placement yet to store (on a busy machine, a fixed wait was
    // sometimes too short).
    ASSERT_TRUE(waitFor([&] {
        return p.waitForFinished(50)
               || storedKeys(home).value("ZAVSoftware\\Details\\PLRAssoc").toObject().contains("Stored");
    }, 60000));
    ASSERT_EQ(p.state(), QProcess::Running) << "the program ended at start";
    p.terminate(); // SIGTERM, as at log-out: the program ends and writes its placement
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);

    const QByteArray file = testenv::readFile(home + "/.config/pelorin/HKEY_CURRENT_USER.json");
    ASSERT_FALSE(file.isEmpty());
    const QJsonObject keys = QJsonDocument::fromJson(file).object().value("keys").toObject();
    const QJsonObject win = keys.value("SOFTWARE\\ZAV Software Dev.\\Pelorin HTML\\mdiPRGMAIN\\Window").toObject();
    EXPECT_EQ(win.value("Window State").toString(), "0");
    for (const char *v : {"Left", "Top", "Width", "Height"})
        EXPECT_FALSE(win.value(v).toString().isEmpty()) << v;
}


TEST(Process, ASecondStartHandsItsFileToTheFirstAndEnds)
{
    const QString home = testenv::freshDir("process-two");
    const QProcessEnvironment env = homeEnvironment(home);
    const QString first = home + "/first.html";
    const QString second = home + "/pages/second page.html";
    ASSERT_TRUE(testenv::writeFile(first, "<html><body><p>one</p></body></html>"));
    ASSERT_TRUE(testenv::writeFile(second, "<html><body><p>two</p></body></html>"));
    const QString assoc = "ZAVSoftware\\Details\\PLRAssoc";

    QProcess one;
    one.setProcessEnvironment(env);
    one.start(PELORINMAIN, {first});
    ASSERT_TRUE(one.waitForStarted(60000));
    // The first instance records its window once it stands, and listens by then.
    ASSERT_TRUE(waitFor([&] { return storedKeys(home).value(assoc).toObject().contains("hwnd"); }, 60000));
    EXPECT_TRUE(QFileInfo(home + "/runtime/pelorin-html.relay").exists());

    // The second start, from another folder with a relative path, hands over and ends.
    QProcess two;
    two.setProcessEnvironment(env);
    two.setWorkingDirectory(home + "/pages");
    two.start(PELORINMAIN, {"second page.html"});
    ASSERT_TRUE(two.waitForStarted(60000));
    ASSERT_TRUE(two.waitForFinished(120000));
    EXPECT_EQ(two.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(two.exitCode(), 0);
    EXPECT_EQ(one.state(), QProcess::Running);

    // The first instance opened it: it heads the recent files.
    const QString recent = "SOFTWARE\\ZAV Software Dev.\\Pelorin HTML\\mdiPRGMAIN\\Recent Files List";
    EXPECT_TRUE(waitFor([&] { return storedKeys(home).value(recent).toObject().value("File 0").toString() == "&1 " + second; },
                        120000))
        << QJsonDocument(storedKeys(home).value(recent).toObject()).toJson().toStdString();

    // The desktop entry was written once, for this program, and the default program is untouched.
    const QByteArray entry = testenv::readFile(home + "/.local/share/applications/pelorin-html.desktop");
    EXPECT_TRUE(entry.contains("Exec=\"" + QFileInfo(PELORINMAIN).absoluteFilePath().toUtf8() + "\" %f")) << entry.toStdString();
    EXPECT_TRUE(entry.contains("Name=Edit with PelorinHTML"));
    EXPECT_FALSE(QFile::exists(home + "/.config/mimeapps.list"));
    EXPECT_EQ(storedKeys(home).value(assoc).toObject().value("Stored").toObject().value("dword").toInt(), 1);

    one.terminate();
    ASSERT_TRUE(one.waitForFinished(120000));
    EXPECT_EQ(one.exitCode(), 0);
    // The socket goes with the instance.
    EXPECT_FALSE(QFileInfo(home + "/runtime/pelorin-html.relay").exists());
}

// A set-up as root starts the editor as root, with nothing in its environment about the engine's
// sandbox, which cannot run for root: the engine refused to start and took the program down.
TEST(Process, AStartAsRootRunsWithoutTheEnginesSandboxFlags)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root";
    const QString home = testenv::freshDir("process-root");
    QProcessEnvironment env = homeEnvironment(home);
    env.remove("QTWEBENGINE_DISABLE_SANDBOX");
    env.insert("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-background-networking");
    const QString page = home + "/page.html";
    ASSERT_TRUE(testenv::writeFile(page, "<html><body><p>one</p></body></html>"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(PELORINMAIN, {page});
    ASSERT_TRUE(p.waitForStarted(60000));
    const QString assoc = "ZAVSoftware\\Details\\PLRAssoc";
    // The start ends by recording the "Edit with" entry, after the page's window has its page.
    ASSERT_TRUE(waitFor([&] {
        return p.waitForFinished(50) || storedKeys(home).value(assoc).toObject().contains("Stored");
    }, 60000));
    p.waitForFinished(1000);
    ASSERT_EQ(p.state(), QProcess::Running) << "the program ended at start";
    p.terminate();
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
}

namespace {
// The next line the process writes, without its line end; "" when none comes in time.
QByteArray nextLine(QProcess &p, QByteArray *buffer, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!buffer->contains('\n') && clock.elapsed() < ms)
        if (!p.waitForReadyRead(int(qMax<qint64>(1, ms - clock.elapsed()))))
            break;
        else
            *buffer += p.readAllStandardOutput();
    const qsizetype end = buffer->indexOf('\n');
    if (end < 0)
        return {};
    const QByteArray line = buffer->left(end);
    buffer->remove(0, end + 1);
    return line;
}
} // namespace

// A second start whose path cannot be opened while an instance runs: it ends, and the running
// instance, still the only one, tells the user why with the catalogue's message.
TEST(Process, ASecondStartWithAPathThatCannotBeOpenedEndsAndTheRunningInstanceSaysWhy)
{
    const QString home = testenv::freshDir("process-refused");
    const QString pages = home + "/pages";
    const QString first = pages + "/first.html";
    ASSERT_TRUE(testenv::writeFile(first, "<html><body><p>one</p></body></html>"));
    QDir().mkpath(pages + "/a folder");

    QProcess one;
    one.setProcessEnvironment(homeEnvironment(home));
    one.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    one.setChildProcessModifier([] { ::setpgid(0, 0); });
    one.start(DRIVENRUN, {"messages", first});
    ASSERT_TRUE(one.waitForStarted(60000));
    const pid_t group = pid_t(one.processId());
    const auto reap = qScopeGuard([group] { ::kill(-group, SIGKILL); });
    QByteArray said;
    ASSERT_EQ(nextLine(one, &said, 120000), "READY");

    const struct {
        const char *what;
        QStringList args; // from the pages folder
        QString path;     // as the message names it
    } cases[] = {
        {"a missing file", {"gone.html"}, pages + "/gone.html"},
        {"a folder", {"a folder"}, pages + "/a folder"},
        {"two words, neither a file", {"no such", "page.html"}, pages + "/no such page.html"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QString reason;
        ASSERT_FALSE(platform::localfile::Readable(c.path, &reason));
        QProcess two;
        two.setProcessEnvironment(homeEnvironment(home));
        two.setWorkingDirectory(pages);
        two.start(PELORINMAIN, c.args);
        ASSERT_TRUE(two.waitForStarted(60000));
        const bool ended = two.waitForFinished(30000);
        if (!ended)
            two.kill();
        ASSERT_TRUE(ended) << "the second start stayed as an editor of its own";
        EXPECT_EQ(two.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(two.exitCode(), 0);
        const QString message = QString::fromUtf8(nextLine(one, &said, 60000));
        EXPECT_TRUE(message.startsWith("MODAL The document cannot be opened.")) << message.toStdString();
        EXPECT_TRUE(message.contains(c.path)) << message.toStdString();
        EXPECT_TRUE(message.contains(reason)) << message.toStdString();
        EXPECT_EQ(one.state(), QProcess::Running);
    }
    EXPECT_EQ(QDir(home + "/runtime").entryList({"*.relay"}, QDir::System), QStringList{"pelorin-html.relay"});
}

namespace {
struct SessionEndCase {
    const char *name;
    bool group;    // to the program's whole process group, as at log-out
    bool question; // the close question stands open when the signal comes
};

class SessionEnd : public ::testing::TestWithParam<SessionEndCase>
{
};
} // namespace

// The desktop ends the session with two edited pages open: the program ends at once, asks
// nothing, leaves both files as they were and no working copy anywhere, removes its socket and
// writes its placement. (A program that waited on its page views, whose helper processes may
// be gone already, would stay for good: the bound is far above what the end takes on a busy
// machine, not a measure of it.)
TEST_P(SessionEnd, SigtermEndsTheProgramAtOnceAndLosesNothing)
{
    const SessionEndCase c = GetParam();
    const QString home = testenv::freshDir(QString("process-end-") + (c.group ? "group" : "alone") + (c.question ? "-question" : ""));
    const QByteArray one = "<html><head><title>One</title></head><body><p>first page</p></body></html>\n";
    const QByteArray two = "<!DOCTYPE HTML>\r\n<html><body><p>second page</p></body></html>\r\n";
    const QString first = home + "/pages/one.html", second = home + "/pages/two.html";
    ASSERT_TRUE(testenv::writeFile(first, one));
    ASSERT_TRUE(testenv::writeFile(second, two));

    QProcess p;
    p.setProcessEnvironment(homeEnvironment(home));
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A process group of its own, with the page views' helper processes in it, as a desktop
    // session's programs have.
    p.setChildProcessModifier([] { ::setpgid(0, 0); });
    p.start(DRIVENRUN, {c.question ? "question" : "edit", first, second});
    ASSERT_TRUE(p.waitForStarted(60000));
    // Whatever the test ends with, nothing of the group outlives it.
    const pid_t group = pid_t(p.processId());
    const auto reap = qScopeGuard([group] { ::kill(-group, SIGKILL); });
    QByteArray said;
    while (!said.contains('\n') && p.waitForReadyRead(120000))
        said += p.readAllStandardOutput();
    ASSERT_EQ(said, "READY\n");
    ASSERT_TRUE(QFileInfo::exists(first + ".tmpfl"));
    ASSERT_TRUE(QFileInfo::exists(second + ".tmpfl"));
    ASSERT_TRUE(QFileInfo(home + "/runtime/pelorin-html.relay").exists());

    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(::kill(c.group ? -group : group, SIGTERM), 0);
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_LT(clock.elapsed(), 15000);
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);

    EXPECT_EQ(testenv::readFile(first), one);
    EXPECT_EQ(testenv::readFile(second), two);
    EXPECT_EQ(QDir(home + "/pages").entryList(QDir::Files | QDir::Hidden), QStringList({"one.html", "two.html"}));
    const QString temporary = home + "/.local/share/ZAV Software Dev./Pelorin HTML/Templates/Temporary Files";
    EXPECT_TRUE(QDir(temporary).entryList(QDir::Files | QDir::Hidden).isEmpty()) << QDir(temporary).entryList(QDir::Files).join(", ").toStdString();
    EXPECT_FALSE(QFileInfo(home + "/runtime/pelorin-html.relay").exists());
    const QJsonObject win = storedKeys(home).value("SOFTWARE\\ZAV Software Dev.\\Pelorin HTML\\mdiPRGMAIN\\Window").toObject();
    EXPECT_FALSE(win.value("Window State").toString().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Process, SessionEnd,
                         ::testing::Values(SessionEndCase{"group", true, false}, SessionEndCase{"alone", false, false},
                                           SessionEndCase{"groupWithAQuestionOpen", true, true}),
                         [](const auto &info) { return std::string(info.param.name); });

namespace {
// An X display of the test's own with a window manager that frames windows as a desktop does:
// Xvfb on a free display number, openbox on it. ok() is false where either is missing.
class FramedDisplay
{
public:
    FramedDisplay()
    {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb"), openbox = QStandardPaths::findExecutable("openbox");
        m_xprop = QStandardPaths::findExecutable("xprop");
        if (xvfb.isEmpty() || openbox.isEmpty() || m_xprop.isEmpty()) {
            why = "Xvfb, openbox or xprop is not installed";
            return;
        }
        for (int n = 150; n < 200 && m_name.isEmpty(); ++n) {
            if (QFileInfo::exists(QString("/tmp/.X%1-lock").arg(n)))
                continue;
            // The server writes its number once it takes connections.
            m_x.start(xvfb, {":" + QString::number(n), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-displayfd", "1"});
            QByteArray said;
            while (m_x.waitForStarted(10000) && !said.contains('\n') && m_x.waitForReadyRead(10000))
                said += m_x.readAllStandardOutput();
            if (said.trimmed() == QByteArray::number(n)) {
                m_name = ":" + QString::number(n);
            } else {
                m_x.kill();
                m_x.waitForFinished();
            }
        }
        if (m_name.isEmpty()) {
            why = "no display number is free";
            return;
        }
        m_wm.setProcessEnvironment(environment(QProcessEnvironment::systemEnvironment()));
        m_wm.start(openbox, {"--sm-disable"});
        // The manager has taken the display once it names itself on the root window.
        if (!waitFor([this] { return managed(); }, 20000))
            why = "openbox did not take the display";
    }
    ~FramedDisplay()
    {
        for (QProcess *p : {&m_wm, &m_x}) {
            p->terminate();
            if (!p->waitForFinished(10000))
                p->kill();
        }
    }
    bool ok() const { return why.isEmpty(); }
    QString name() const { return m_name; }
    // The window manager stopped or let go on: meanwhile windows are neither framed nor activated.
    void holdManager(bool hold) const { ::kill(pid_t(m_wm.processId()), hold ? SIGSTOP : SIGCONT); }
    QProcessEnvironment environment(QProcessEnvironment env) const
    {
        env.insert("DISPLAY", m_name);
        env.insert("QT_QPA_PLATFORM", "xcb");
        return env;
    }
    QString why;

private:
    bool managed()
    {
        QProcess xprop;
        xprop.setProcessEnvironment(environment(QProcessEnvironment::systemEnvironment()));
        xprop.start(m_xprop, {"-root", "_NET_SUPPORTING_WM_CHECK"});
        return xprop.waitForFinished(10000) && xprop.readAllStandardOutput().contains("window id");
    }
    QProcess m_x, m_wm;
    QString m_name, m_xprop;
};

struct PlacementCase {
    const char *name;
    const char *left, *top, *width, *height; // stored, in twips
    bool keepsItsCorner;                      // the frame's top left corner is the area's
};

// A suite whose tests run on one framed display of its own.
template <class Base> class OnFramedDisplay : public Base
{
protected:
    static void SetUpTestSuite() { display = new FramedDisplay; }
    static void TearDownTestSuite()
    {
        delete display;
        display = nullptr;
    }
    static inline FramedDisplay *display = nullptr;
};

class Placement : public OnFramedDisplay<::testing::TestWithParam<PlacementCase>>
{
};
} // namespace

// A stored placement that, with the frame the desktop adds, would not fit the screen's free
// area: the whole frame, title bar included, lies inside it.
TEST_P(Placement, TheWholeFrameOfTheMainWindowLiesInsideTheFreeArea)
{
    if (!display->ok())
        GTEST_SKIP() << display->why.toStdString();
    const PlacementCase c = GetParam();
    const QString home = testenv::freshDir(QString("process-placement-") + c.name);
    const QProcessEnvironment env = display->environment(homeEnvironment(home));
    const QJsonObject window{{"Window State", "0"}, {"Left", c.left}, {"Top", c.top}, {"Width", c.width}, {"Height", c.height}};
    const QJsonObject keys{{"SOFTWARE\\ZAV Software Dev.\\Pelorin HTML\\mdiPRGMAIN\\Window", window}};
    ASSERT_TRUE(testenv::writeFile(home + "/.config/pelorin/HKEY_CURRENT_USER.json",
                                   QJsonDocument(QJsonObject{{"format", "pelorin-registry 1"}, {"keys", keys}}).toJson()));

    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setChildProcessModifier([] { ::setpgid(0, 0); });
    p.start(DRIVENRUN, {"placement", ""});
    ASSERT_TRUE(p.waitForStarted(60000));
    const pid_t group = pid_t(p.processId());
    const auto reap = qScopeGuard([group] { ::kill(-group, SIGKILL); });
    QByteArray said;
    const QList<QByteArray> words = nextLine(p, &said, 120000).split(' ');
    ASSERT_EQ(words.size(), 10) << said.toStdString();
    ASSERT_EQ(words[0], "FRAME");
    const QRect frame(words[1].toInt(), words[2].toInt(), words[3].toInt(), words[4].toInt());
    const QRect area(words[6].toInt(), words[7].toInt(), words[8].toInt(), words[9].toInt());
    EXPECT_TRUE(area.contains(frame)) << words.join(' ').toStdString();
    if (c.keepsItsCorner)
        EXPECT_EQ(frame.topLeft(), area.topLeft()) << words.join(' ').toStdString();
    ::kill(group, SIGTERM);
    EXPECT_TRUE(p.waitForFinished(60000));
}

INSTANTIATE_TEST_SUITE_P(Process, Placement,
                         ::testing::Values(PlacementCase{"largerThanTheScreen", "0", "0", "30000", "30000", false},
                                           PlacementCase{"inTheTopLeftCorner", "0", "0", "9000", "6000", true}),
                         [](const auto &info) { return std::string(info.param.name); });

namespace {
template <class Param> class DrivenOnAPage : public OnFramedDisplay<::testing::TestWithParam<Param>>
{
protected:
    // The driven program in `mode` on the display, on a page of one paragraph, with the
    // arguments of the case; its process group, or 0 when it did not start.
    static pid_t startOnAPage(QProcess &p, const char *mode, const QStringList &arguments)
    {
        const QString home = testenv::freshDir(QString("process-") + mode);
        const QString page = home + "/page.html";
        if (!testenv::writeFile(page, "<html><head><title>t</title></head><body><p>Before.</p></body></html>"))
            return 0;
        p.setProcessEnvironment(DrivenOnAPage::display->environment(homeEnvironment(home)));
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.setChildProcessModifier([] { ::setpgid(0, 0); });
        p.start(DRIVENRUN, QStringList{mode, page} + arguments);
        return p.waitForStarted(60000) ? pid_t(p.processId()) : 0;
    }
};

// The menu item of the case opens a tool window.
class ToolWindowKeys : public DrivenOnAPage<const char *>
{
protected:
    // The menu item with keys typed on at once, while a desktop takes `desktopMs` to put the
    // window on show and make it active: the keys go to the tool window, the page is left as it
    // was.
    static void keysTypedWhileItComesUp(const char *item, int desktopMs)
    {
        if (!display->ok())
            GTEST_SKIP() << display->why.toStdString();
        QProcess p;
        const pid_t group = startOnAPage(p, "toolkeys", {item});
        ASSERT_GT(group, 0);
        const auto reap = qScopeGuard([group] {
            display->holdManager(false);
            ::kill(-group, SIGKILL);
        });
        QByteArray said;
        const QByteArray focused = nextLine(p, &said, 120000);
        ASSERT_EQ(focused, "FOCUSED") << said.toStdString();
        // A desktop that takes its time over the new window: the program has handled the keys
        // typed meanwhile before the window is active, unless it holds them.
        display->holdManager(true);
        p.write("go\n");
        const QByteArray shown = nextLine(p, &said, 60000);
        ASSERT_EQ(shown, "SHOWN") << said.toStdString();
        QThread::msleep(desktopMs);
        display->holdManager(false);
        const QByteArray tool = nextLine(p, &said, 60000);
        EXPECT_EQ(tool, "TOOL hello") << said.toStdString();
        const QByteArray body = nextLine(p, &said, 60000);
        EXPECT_TRUE(body.startsWith("PAGE ")) << body.toStdString() << said.toStdString();
        EXPECT_FALSE(body.contains("hello")) << body.toStdString();
        ::kill(group, SIGTERM);
        EXPECT_TRUE(p.waitForFinished(60000));
    }
};
} // namespace

// Keys typed on at once after a tool window was asked for reach the X server before the desktop
// has made the new window the active one, addressed to the page below: they go to the tool
// window, and the page is left as it was.
TEST_P(ToolWindowKeys, KeysTypedWhileAToolWindowComesUpGoToIt)
{
    keysTypedWhileItComesUp(GetParam(), 100);
}

// The same on a busy machine, where the desktop may take seconds before the window is on show:
// the keys wait for it however long that takes.
TEST_P(ToolWindowKeys, KeysTypedWhileADesktopTakesSecondsOverAToolWindowGoToIt)
{
    keysTypedWhileItComesUp(GetParam(), 3000);
}

// A dialog of the program's own kind (the Marquee) and a window of the toolkit's (the profile).
INSTANTIATE_TEST_SUITE_P(Process, ToolWindowKeys, ::testing::Values("mnuINSERTMARQUEE", "mnuTOOLSMYPROFILE"),
                         [](const auto &info) { return std::string(info.param); });

// Keys typed on at once after Esc closes a tool window go to the page below; the toolkit handed
// them to the window gone until the X server had said that the focus left it.
TEST_P(ToolWindowKeys, KeysTypedAfterEscClosedAToolWindowGoToThePage)
{
    if (!display->ok())
        GTEST_SKIP() << display->why.toStdString();
    QProcess p;
    const pid_t group = startOnAPage(p, "closekeys", {GetParam()});
    ASSERT_GT(group, 0);
    const auto reap = qScopeGuard([group] { ::kill(-group, SIGKILL); });
    QByteArray said;
    const QByteArray body = nextLine(p, &said, 120000);
    ASSERT_TRUE(body.startsWith("PAGE ")) << body.toStdString() << said.toStdString();
    EXPECT_TRUE(body.contains("hello")) << body.toStdString();
    ::kill(group, SIGTERM);
    EXPECT_TRUE(p.waitForFinished(60000));
}

namespace {
struct CommandKeys {
    const char *name;
    const char *keys;  // typed in one go: the command's keys and what follows ("M-" Alt, "C-" Ctrl)
    const char *box;   // the box with the focus holds it afterwards
    const char *page;  // the page's body holds it afterwards
};

class KeysTypedWithACommand : public DrivenOnAPage<CommandKeys>
{
};
} // namespace

// Keys typed on in one go with the keys of a command that opens a window are read together
// with them, addressed to the page: they go to the window, a modal one too, and a mnemonic
// there acts before the keys after it.
TEST_P(KeysTypedWithACommand, GoToTheWindowItOpens)
{
    if (!display->ok())
        GTEST_SKIP() << display->why.toStdString();
    const CommandKeys c = GetParam();
    QProcess p;
    const pid_t group = startOnAPage(p, "commandkeys", {c.keys, c.box, c.page});
    ASSERT_GT(group, 0);
    const auto reap = qScopeGuard([group] { ::kill(-group, SIGKILL); });
    QByteArray said;
    ASSERT_EQ(nextLine(p, &said, 120000), "FOCUSED") << said.toStdString();
    p.write("go\n");
    EXPECT_EQ(nextLine(p, &said, 60000), QByteArray("BOX ") + c.box) << said.toStdString();
    const QByteArray body = nextLine(p, &said, 60000);
    EXPECT_TRUE(body.startsWith("PAGE ") && body.contains(c.page)) << body.toStdString();
    ::kill(group, SIGTERM);
    EXPECT_TRUE(p.waitForFinished(60000));
}

INSTANTIATE_TEST_SUITE_P(Process, KeysTypedWithACommand,
                         ::testing::Values(CommandKeys{"NewTable", "M-t t 4 5", "45", "<P>Before.</P>"},
                                           CommandKeys{"Replace", "C-h a b c", "abc", "<P>Before.</P>"},
                                           CommandKeys{"Paragraph", "M-o p M-e Return", "", "text-align: center"}),
                         [](const auto &info) { return std::string(info.param.name); });

namespace {
struct ModalKeys {
    const char *name;
    const char *item;   // the menu item that opens a modal window
    const char *keys;   // typed as it is shown (sendKeyScript)
    const char *box;    // the box with the focus there holds it
    const char *files;  // the pages in the page's folder afterwards
};

class KeysTypedWhileAModalWindowComesUp : public DrivenOnAPage<ModalKeys>
{
};
} // namespace

// Keys typed on at once after a command that opens a modal window, read before the desktop has
// made it the active window: the toolkit hands them to the window that has the focus, which the
// modal one blocks and has drop them. They go to the modal window, in order, Return included.
TEST_P(KeysTypedWhileAModalWindowComesUp, GoToIt)
{
    if (!display->ok())
        GTEST_SKIP() << display->why.toStdString();
    const ModalKeys c = GetParam();
    QProcess p;
    const pid_t group = startOnAPage(p, "modalkeys", {c.item, c.keys, c.box});
    ASSERT_GT(group, 0);
    const auto reap = qScopeGuard([group] {
        display->holdManager(false);
        ::kill(-group, SIGKILL);
    });
    QByteArray said;
    ASSERT_EQ(nextLine(p, &said, 120000), "FOCUSED") << said.toStdString();
    // The desktop gives the modal window the focus only after the keys have been read.
    display->holdManager(true);
    p.write("go\n");
    ASSERT_EQ(nextLine(p, &said, 60000), "SHOWN") << said.toStdString();
    QThread::msleep(100);
    display->holdManager(false);
    EXPECT_EQ(nextLine(p, &said, 60000), QByteArray("BOX ") + c.box) << said.toStdString();
    EXPECT_EQ(nextLine(p, &said, 60000), QByteArray("FILES ") + c.files) << said.toStdString();
    ::kill(group, SIGTERM);
    EXPECT_TRUE(p.waitForFinished(60000));
}

INSTANTIATE_TEST_SUITE_P(Process, KeysTypedWhileAModalWindowComesUp,
                         ::testing::Values(ModalKeys{"SaveAs", "mnuFILESAVEAS", "s a v e d . h t m l Return", "saved.html",
                                                     "page.html saved.html"},
                                           ModalKeys{"Open", "mnuFILEOPEN", "o t h e r", "other", "page.html"}),
                         [](const auto &info) { return std::string(info.param.name); });

namespace {
struct OwnerFocusCase {
    const char *name;   // the window that hands the focus back (the driven program's)
    const char *after;  // the driven program's next line: the caret it moves, the document it opens
};

class OwnerFocus : public OnFramedDisplay<::testing::TestWithParam<OwnerFocusCase>>
{
};
} // namespace

// A window of ours that hands the focus back to the main window makes it the active window, also
// where the desktop focused that window later than every event the program had read (the keys
// that close it typed at once with those that opened it): the toolkit gave the focus to the
// window's owner with the time of its last event, which the server ignored, and the keys typed on
// stayed in the window (Find Line in Go To, Open in the style sheet manager).
TEST_P(OwnerFocus, MainWindowBecomesActiveWhateverTheWindowsFocusTime)
{
    if (!display->ok())
        GTEST_SKIP() << display->why.toStdString();
    const OwnerFocusCase c = GetParam();
    const QString home = testenv::freshDir(QString("process-ownerfocus-") + c.name);
    const QString text = home + "/lines.txt", sheet = home + "/look.css";
    ASSERT_TRUE(testenv::writeFile(text, "one\ntwo\nthree\nfour\n"));
    ASSERT_TRUE(testenv::writeFile(sheet, "p { color: red; }\n"));
    QProcess p;
    p.setProcessEnvironment(display->environment(homeEnvironment(home)));
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setChildProcessModifier([] { ::setpgid(0, 0); });
    p.start(DRIVENRUN, {"ownerfocus", text, c.name, sheet});
    ASSERT_TRUE(p.waitForStarted(60000));
    const pid_t group = pid_t(p.processId());
    const auto reap = qScopeGuard([group] { ::kill(-group, SIGKILL); });
    QByteArray said;
    EXPECT_EQ(nextLine(p, &said, 120000), "ACTIVE yes") << said.toStdString();
    EXPECT_EQ(nextLine(p, &said, 60000), c.after) << said.toStdString();
    ::kill(group, SIGTERM);
    EXPECT_TRUE(p.waitForFinished(60000));
}

INSTANTIATE_TEST_SUITE_P(Process, OwnerFocus,
                         ::testing::Values(OwnerFocusCase{"GoTo", "CARET 8"},
                                           OwnerFocusCase{"StyleSheetOpen", "DOCUMENT look.css"}),
                         [](const auto &info) { return std::string(info.param.name); });

namespace {
class KeysTypedAfterOpenAsDocument : public DrivenOnAPage<const char *>
{
};
} // namespace

// Keys typed on at once after Alt+O (Open as Document) in the style sheet manager, read with it:
// the toolkit delivers them to the manager, which stays open, after Open has handed the focus
// to the main window. They go where the focus went, to the sheet opened, and Ctrl+S saves it.
TEST_P(KeysTypedAfterOpenAsDocument, GoToTheSheet)
{
    if (!display->ok())
        GTEST_SKIP() << display->why.toStdString();
    const QString sheet = testenv::freshDir("process-handbacksheet") + "/look.css";
    ASSERT_TRUE(testenv::writeFile(sheet, "p { color: red; }\n"));
    QProcess p;
    const pid_t group = startOnAPage(p, "handbackkeys", {sheet, GetParam(), "xyzp"});
    ASSERT_GT(group, 0);
    const auto reap = qScopeGuard([group] {
        display->holdManager(false);
        ::kill(-group, SIGKILL);
    });
    QByteArray said;
    ASSERT_EQ(nextLine(p, &said, 120000), "READY") << said.toStdString();
    // Nothing but the program moves the focus meanwhile.
    display->holdManager(true);
    p.write("go\n");
    EXPECT_EQ(nextLine(p, &said, 60000), ("BOX " + sheet).toUtf8()) << said.toStdString();
    EXPECT_EQ(nextLine(p, &said, 60000), "FILE xyzp { color: red; }") << said.toStdString();
    display->holdManager(false);
    ::kill(group, SIGTERM);
    EXPECT_TRUE(p.waitForFinished(60000));
}

INSTANTIATE_TEST_SUITE_P(Process, KeysTypedAfterOpenAsDocument, ::testing::Values("x y z C-s"),
                         [](const auto &) { return std::string("LettersAndCtrlS"); });

namespace {
// A program of the test's own that holds the clipboard and the mouse selection of a display and
// gives its text to whoever asks, or, given none, never answers, as a program that hangs does.
// It notes the property each request names: the toolkit's own, or the probe of a bounded paste.
class ClipboardHolder
{
public:
    ClipboardHolder(const QString &display, const QByteArray &text) : m_text(text)
    {
        m_c = xcb_connect(display.toUtf8().constData(), nullptr);
        if (xcb_connection_has_error(m_c))
            return;
        const xcb_window_t w = xcb_generate_id(m_c);
        xcb_create_window(m_c, 0, w, xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        for (const char *selection : {"CLIPBOARD", "PRIMARY"})
            xcb_set_selection_owner(m_c, w, atom(selection), XCB_CURRENT_TIME);
        m_targets = atom("TARGETS");
        m_utf8 = atom("UTF8_STRING");
        xcb_get_selection_owner_reply_t *r = xcb_get_selection_owner_reply(m_c, xcb_get_selection_owner(m_c, atom("CLIPBOARD")), nullptr);
        m_ok = r && r->owner == w;
        std::free(r);
        if (m_ok && !m_text.isEmpty())
            m_server = std::thread([this] { serve(); });
    }
    ~ClipboardHolder()
    {
        if (m_server.joinable()) {
            ::shutdown(xcb_get_file_descriptor(m_c), SHUT_RDWR);
            m_server.join();
        }
        xcb_disconnect(m_c);
    }
    bool ok() const { return m_ok; }
    // The properties the requests so far named (a silent holder reads them only now).
    QStringList asked()
    {
        if (!m_server.joinable())
            while (xcb_generic_event_t *e = xcb_poll_for_event(m_c))
                note(e);
        const std::lock_guard<std::mutex> hold(m_lock);
        return m_asked;
    }

private:
    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    }
    // Frees the event; a request comes back, or null.
    xcb_selection_request_event_t *note(xcb_generic_event_t *e)
    {
        if ((e->response_type & 0x7f) != XCB_SELECTION_REQUEST) {
            std::free(e);
            return nullptr;
        }
        auto *r = reinterpret_cast<xcb_selection_request_event_t *>(e);
        xcb_get_atom_name_reply_t *n = xcb_get_atom_name_reply(m_c, xcb_get_atom_name(m_c, r->property), nullptr);
        const std::lock_guard<std::mutex> hold(m_lock);
        m_asked << (n ? QString::fromLatin1(xcb_get_atom_name_name(n), xcb_get_atom_name_name_length(n)) : QString());
        std::free(n);
        return r;
    }
    void serve()
    {
        while (xcb_generic_event_t *e = xcb_wait_for_event(m_c)) {
            xcb_selection_request_event_t *r = note(e);
            if (!r)
                continue;
            xcb_selection_notify_event_t answer{};
            answer.response_type = XCB_SELECTION_NOTIFY;
            answer.time = r->time;
            answer.requestor = r->requestor;
            answer.selection = r->selection;
            answer.target = r->target;
            answer.property = r->property;
            const xcb_atom_t offered[] = {m_targets, m_utf8};
            if (r->target == m_targets)
                xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, r->requestor, r->property, XCB_ATOM_ATOM, 32, 2, offered);
            else if (r->target == m_utf8)
                xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, r->requestor, r->property, m_utf8, 8,
                                    uint32_t(m_text.size()), m_text.constData());
            else
                answer.property = XCB_NONE;
            xcb_send_event(m_c, 0, r->requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&answer));
            xcb_flush(m_c);
            std::free(r);
        }
    }
    xcb_connection_t *m_c = nullptr;
    QByteArray m_text;
    xcb_atom_t m_targets = XCB_ATOM_NONE, m_utf8 = XCB_ATOM_NONE;
    bool m_ok = false;
    std::thread m_server;
    std::mutex m_lock;
    QStringList m_asked;
};

class Paste : public OnFramedDisplay<::testing::TestWithParam<const char *>>
{
};
} // namespace

// Every way to paste into the text box, the page and a line of text, while another program holds
// the clipboard: one that answers gets its text pasted, each time; one that never answers gets
// nothing pasted and is asked only by the bounded probe, never by the toolkit, whose wait would
// hold the window for seconds.
TEST_P(Paste, APasteFromAProgramThatDoesNotAnswerPastesNothingAndTheWindowGoesOn)
{
    if (!display->ok())
        GTEST_SKIP() << display->why.toStdString();
    const QByteArray text = GetParam();
    ClipboardHolder holder(display->name(), text);
    ASSERT_TRUE(holder.ok());
    const QString home = testenv::freshDir(QString("process-paste-") + (text.isEmpty() ? "silent" : "answering"));
    const QString file = home + "/notes.txt", page = home + "/page.html";
    ASSERT_TRUE(testenv::writeFile(file, "start\n"));
    ASSERT_TRUE(testenv::writeFile(page, "<html><head><title>t</title></head><body><p>Before.</p></body></html>"));
    QProcess p;
    p.setProcessEnvironment(display->environment(homeEnvironment(home)));
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setChildProcessModifier([] { ::setpgid(0, 0); });
    p.start(DRIVENRUN, {"paste", file, page});
    ASSERT_TRUE(p.waitForStarted(60000));
    const pid_t group = pid_t(p.processId());
    const auto reap = qScopeGuard([group] { ::kill(-group, SIGKILL); });
    QByteArray said;
    const QByteArray box = nextLine(p, &said, 120000), body = nextLine(p, &said, 120000), title = nextLine(p, &said, 60000);
    ASSERT_TRUE(box.startsWith("TEXT ")) << box.toStdString() << said.toStdString();
    ASSERT_TRUE(body.startsWith("PAGE ")) << body.toStdString() << said.toStdString();
    ASSERT_TRUE(title.startsWith("TITLE ")) << title.toStdString() << said.toStdString();
    // Kept and given back: what could be read, and nothing from a program that does not answer.
    EXPECT_EQ(nextLine(p, &said, 60000), "KEPT " + text) << said.toStdString();
    // Ctrl+V, Shift+Insert, Edit > Paste and the middle button; a line of text takes the keys and
    // the middle button.
    const qsizetype times = text.isEmpty() ? 0 : 4;
    EXPECT_EQ(box.count("pasted"), times) << box.toStdString();
    EXPECT_EQ(body.count("pasted"), times) << body.toStdString();
    EXPECT_EQ(title.count("pasted"), text.isEmpty() ? 0 : 2) << title.toStdString();
    EXPECT_TRUE(box.contains("start")) << box.toStdString();
    EXPECT_TRUE(body.contains("Before.")) << body.toStdString();
    const QStringList asked = holder.asked();
    EXPECT_FALSE(asked.isEmpty());
    if (text.isEmpty())
        EXPECT_EQ(asked.filter("PELORIN_PASTE_PROBE").size(), asked.size()) << asked.join(", ").toStdString();
    ::kill(group, SIGTERM);
    EXPECT_TRUE(p.waitForFinished(60000));
}

INSTANTIATE_TEST_SUITE_P(Process, Paste, ::testing::Values("", "pasted"),
                         [](const auto &info) { return std::string(*info.param ? "answering" : "silent"); });
