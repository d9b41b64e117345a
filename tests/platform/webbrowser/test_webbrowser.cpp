// The browser control over a real engine: one window for all cases, since each engine start
// is costly.
#include "platform/webbrowser/LocalPages.h"
#include "platform/webbrowser/WebBrowser.h"
#include "common/TestEnv.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QLabel>
#include <QTest>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QPointer>

using platform::WebBrowser;

namespace {

struct Loaded {
    explicit Loaded(WebBrowser &b) : spy(&b, &WebBrowser::DocumentComplete) {}
    bool wait() { return testenv::waitFor([&] { return spy.count() > 0; }, 30000); }
    // The completion of the load of a page whose address ends so; one of a load given up
    // before does not count.
    bool waitFor(const QString &ending)
    {
        return testenv::waitFor([&] {
            for (const QList<QVariant> &args : spy)
                if (args.value(0).toString().endsWith(ending))
                    return true;
            return false;
        }, 30000);
    }
    QSignalSpy spy;
};

QString pageText(WebBrowser &b)
{
    QString text;
    bool done = false;
    b.page()->toPlainText([&](const QString &t) { text = t; done = true; });
    (void)testenv::waitFor([&] { return done; }, 10000);
    return text;
}

}

TEST(WebBrowser, NavigatesHistoryTitlesAndLocalRules)
{
    const QString dir = testenv::freshDir("browser");
    ASSERT_TRUE(testenv::writeFile(dir + "/one.tmpfl",
        "<html><head><title>First page</title></head><body><p>one</p>"
        "<script>document.title = document.title + ' ran';</script></body></html>"));
    ASSERT_TRUE(testenv::writeFile(dir + "/two.html", "<html><body><p>two caf\xe9</p></body></html>"));

    WebBrowser b;
    b.resize(400, 300);
    QSignalSpy states(&b, &WebBrowser::CommandStateChange);

    {   // a working copy with an unknown extension shows as HTML, and its scripts run
        Loaded l(b);
        b.Navigate2(QString(dir + "/one.tmpfl").replace('/', '\\').replace(0, 1, "/"));
        ASSERT_TRUE(l.wait());
        EXPECT_EQ(b.Document().Title, "First page ran");
        EXPECT_EQ(b.LocationURL(), QUrl::fromLocalFile(dir + "/one.tmpfl").toString());
        EXPECT_TRUE(b.LocationURL().startsWith("file:///"));
        EXPECT_EQ(pageText(b).trimmed(), "one");
    }
    {   // a page without title answers ""; Windows-1252 bytes are decoded
        Loaded l(b);
        b.Navigate(dir + "/two.html");
        ASSERT_TRUE(l.wait());
        EXPECT_EQ(b.Document().Title, "");
        EXPECT_EQ(pageText(b).trimmed(), QString::fromUtf8("two caf\xc3\xa9"));
    }
    ASSERT_FALSE(states.isEmpty());
    bool backReported = false;
    for (const auto &args : states)
        if (args.at(0).toInt() == WebBrowser::CSC_NAVIGATEBACK && args.at(1).toBool())
            backReported = true;
    EXPECT_TRUE(backReported);
    {
        Loaded l(b);
        b.GoBack();
        ASSERT_TRUE(l.wait());
        EXPECT_EQ(b.LocationURL(), QUrl::fromLocalFile(dir + "/one.tmpfl").toString());
        // history reported after the step: forward now possible
        bool fwd = false;
        for (const auto &args : states)
            if (args.at(0).toInt() == WebBrowser::CSC_NAVIGATEFORWARD && args.at(1).toBool())
                fwd = true;
        EXPECT_TRUE(fwd);
    }
    {   // a missing file shows the engine's error page, nothing worse
        Loaded l(b);
        b.Navigate2(dir + "/missing.html");
        ASSERT_TRUE(l.wait());
    }
    {   // an empty address shows an empty page
        Loaded l(b);
        b.Navigate("");
        ASSERT_TRUE(l.wait());
        EXPECT_EQ(pageText(b).trimmed(), "");
    }
}

TEST(WebBrowser, LocalPageCannotReachRemoteAddress)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    int connections = 0;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        ++connections;
        while (auto *s = server.nextPendingConnection())
            s->deleteLater();
    });
    const QString remote = QString("http://127.0.0.1:%1/x.png").arg(server.serverPort());
    const QString dir = testenv::freshDir("browser-remote");
    ASSERT_TRUE(testenv::writeFile(dir + "/page.html",
        QString("<html><body><img src=\"%1\"><link rel=stylesheet href=\"%1\"></body></html>")
            .arg(remote).toUtf8()));

    WebBrowser b;
    Loaded l(b);
    b.Navigate2(dir + "/page.html");
    ASSERT_TRUE(l.wait());
    // Give a request that slipped through time to arrive; none may.
    QTest::qWait(500);
    EXPECT_EQ(connections, 0);
}

TEST(LocalPages, DecodesByTheProgramsRule)
{
    using platform::localpages::decodePage;
    QString enc;
    EXPECT_EQ(decodePage("caf\xc3\xa9", &enc), QString::fromUtf8("caf\xc3\xa9"));
    EXPECT_EQ(enc, "UTF-8");
    EXPECT_EQ(decodePage("caf\xe9", &enc), QString::fromUtf8("caf\xc3\xa9"));
    EXPECT_EQ(enc, "windows-1252");
    EXPECT_EQ(decodePage("\x93q\x94", &enc), QString::fromUtf8("\xe2\x80\x9cq\xe2\x80\x9d"));
    EXPECT_EQ(decodePage("\xEF\xBB\xBFx", &enc), "x");
    EXPECT_EQ(enc, "UTF-8 BOM");
    // a declared Western charset wins over bytes that happen to be valid UTF-8
    EXPECT_EQ(decodePage("<meta charset=\"iso-8859-1\">\xc3\xa9", &enc).right(2),
              QString::fromUtf8("\xc3\x83\xc2\xa9"));
    EXPECT_EQ(enc, "windows-1252");
    // saving in Windows-1252 keeps characters outside the code page as references
    EXPECT_EQ(platform::localpages::encodePage(QString::fromUtf8("\xe2\x82\xac\xe2\x86\x92"), "windows-1252"),
              QByteArray("\x80&#8594;"));
    EXPECT_EQ(platform::localpages::encodePage(decodePage("caf\xe9", &enc), enc), QByteArray("caf\xe9"));
}

// Page scripts run in the preview: the local-page scheme serves a page only its own folder
// tree, so a downloaded page cannot read the user's other files.
TEST(WebBrowser, APageReadsOnlyFilesOfItsOwnFolderTree)
{
    const QString root = testenv::freshDir("browser-tree");
    ASSERT_TRUE(testenv::writeFile(root + "/site/sub/own.txt", "OWN"));
    ASSERT_TRUE(testenv::writeFile(root + "/sibling/secret.txt", "SIBLING"));
    ASSERT_TRUE(testenv::writeFile(testenv::home() + "/secret.txt", "HOME"));
    const QString home = QUrl::fromLocalFile(testenv::home() + "/secret.txt").path();
    const QString script = QString(R"(
        function viaXhr(u) {
          try { const x = new XMLHttpRequest(); x.open('GET', u, false); x.send(); return x.responseText || '-'; }
          catch (e) { return '-'; }
        }
        function viaFrame(u) {
          return new Promise(function (done) {
            const f = document.createElement('iframe');
            f.onload = function () {
              let t = '-';
              try { t = f.contentDocument.body.textContent || '-'; } catch (e) {}
              done(t);
            };
            f.onerror = function () { done('-'); };
            f.src = u;
            document.body.appendChild(f);
            setTimeout(function () { done('-'); }, 5000);
          });
        }
        const urls = ['sub/own.txt', '../sibling/secret.txt', 'zavlocal:%1', 'file://%1'];
        Promise.all(urls.map(viaFrame)).then(function (frames) {
          document.title = urls.map(viaXhr).join(',') + '|' + frames.join(',');
        });
    )").arg(home);
    ASSERT_TRUE(testenv::writeFile(root + "/site/page.html",
                                   QString("<html><head><title>start</title></head><body><script>%1</script></body></html>")
                                       .arg(script).toUtf8()));
    WebBrowser b;
    b.Navigate2(root + "/site/page.html");
    QString title;
    ASSERT_TRUE(testenv::waitFor([&] {
        title = b.page()->title();
        return title.contains('|');
    }, 30000)) << title.toStdString();
    const QStringList parts = title.split('|');
    const QStringList xhr = parts[0].split(','), frames = parts[1].split(',');
    for (const QStringList &got : {xhr, frames}) {
        SCOPED_TRACE(title.toStdString());
        EXPECT_FALSE(got.contains("SIBLING"));
        EXPECT_FALSE(got.contains("HOME"));
    }
    EXPECT_TRUE(xhr.contains("OWN") || frames.contains("OWN")) << "its own folder tree is served: " << title.toStdString();
}

// A page's own script cannot take the preview to a local file outside its folder tree, by any
// address; it may still go to a page of its own site, and the program may show any page.
TEST(WebBrowser, APageCannotTakeThePreviewOutOfItsFolderTree)
{
    const QString root = testenv::freshDir("browser-leave");
    ASSERT_TRUE(testenv::writeFile(root + "/outside/secret.html", "<html><head><title>SECRET</title></head></html>"));
    ASSERT_TRUE(testenv::writeFile(root + "/site/sub/next.html", "<html><head><title>next</title></head></html>"));
    const QString secret = QUrl::fromLocalFile(root + "/outside/secret.html").path();
    // Each page tries to leave; once the browser has refused, the page goes to a page of its own
    // tree. Had the first step been let through, the page would have gone before its second.
    const struct {
        const char *how;
        QString leave;
    } ways[] = {
        {"the local scheme", QString("location = 'zavlocal:%1';").arg(secret)},
        {"a file address", QString("location.href = 'file://%1';").arg(secret)},
        {"a relative address", QString("location.assign('../outside/secret.html');")},
        {"a link", QString("const a = document.createElement('a'); a.href = '../outside/secret.html';"
                           " document.body.appendChild(a); a.click();")},
        {"a form", QString("const f = document.createElement('form'); f.action = 'zavlocal:%1';"
                           " document.body.appendChild(f); f.submit();").arg(secret)},
    };
    int n = 0;
    WebBrowser b;
    QStringList reached, refused;
    QObject::connect(b.page(), &QWebEnginePage::urlChanged, [&](const QUrl &u) { reached << u.toString(); });
    QObject::connect(&b, &WebBrowser::NavigationRefused, [&](const QUrl &u) { refused << u.toString(); });
    for (const auto &way : ways) {
        SCOPED_TRACE(way.how);
        const QString page = root + QString("/site/page%1.html").arg(++n);
        ASSERT_TRUE(testenv::writeFile(page, QString("<html><body><script>var stayed = 'yes'; %1</script></body></html>")
                                                 .arg(way.leave).toUtf8()));
        reached.clear();
        refused.clear();
        b.Navigate2(page);
        ASSERT_TRUE(testenv::waitFor([&] { return !refused.isEmpty(); }, 60000)) << reached.join(' ').toStdString();
        EXPECT_TRUE(refused.first().contains("secret")) << refused.first().toStdString();
        // The page that tried is still the one shown, its script's state intact.
        QString stayed;
        bool answered = false;
        b.page()->runJavaScript("typeof stayed === 'undefined' ? '' : stayed", [&](const QVariant &v) {
            stayed = v.toString();
            answered = true;
        });
        ASSERT_TRUE(testenv::waitFor([&] { return answered; }, 60000));
        EXPECT_EQ(stayed, "yes");
        b.page()->runJavaScript("location = 'sub/next.html';");
        ASSERT_TRUE(testenv::waitFor([&] {
            return b.LocationURL().endsWith("next.html") || b.LocationURL().endsWith("secret.html");
        }, 60000)) << b.LocationURL().toStdString();
        EXPECT_TRUE(b.LocationURL().endsWith("/site/sub/next.html")) << b.LocationURL().toStdString();
        for (const QString &u : reached)
            EXPECT_FALSE(u.contains("secret")) << u.toStdString();
    }

    // The rule by itself, for a page shown by the program. The pages that tried to leave may
    // still report their own loads' ends meanwhile.
    Loaded l(b);
    b.Navigate2(root + "/site/sub/next.html");
    ASSERT_TRUE(l.waitFor("/site/sub/next.html"));
    const QUrl out = platform::localpages::urlForFile(root + "/outside/secret.html");
    const QUrl own = platform::localpages::urlForFile(root + "/site/sub/other.html");
    const QUrl web("http://example.invalid/page.html");
    for (const auto type : {QWebEnginePage::NavigationTypeLinkClicked, QWebEnginePage::NavigationTypeOther,
                            QWebEnginePage::NavigationTypeFormSubmitted, QWebEnginePage::NavigationTypeRedirect}) {
        EXPECT_FALSE(b.mayNavigate(out, type)) << type;
        EXPECT_FALSE(b.mayNavigate(QUrl::fromLocalFile("/etc/passwd"), type)) << type;
        EXPECT_TRUE(b.mayNavigate(own, type)) << type;
        EXPECT_TRUE(b.mayNavigate(web, type)) << "remote pages are the link rules' concern";
    }
    for (const auto type : {QWebEnginePage::NavigationTypeTyped, QWebEnginePage::NavigationTypeBackForward,
                            QWebEnginePage::NavigationTypeReload})
        EXPECT_TRUE(b.mayNavigate(out, type)) << "the program's and the history's own loads: " << type;
    // And the program itself may show it.
    Loaded shown(b);
    b.Navigate2(root + "/outside/secret.html");
    ASSERT_TRUE(shown.waitFor("/outside/secret.html"));
    EXPECT_EQ(b.Document().Title, "SECRET");
}

// A browser put away gives its page up (the renderer goes) and navigates afresh after it, with
// its history; one on show keeps its page, and a load cut short by it reports nothing later.
TEST(WebBrowser, AReleasedPageGoesAndTheNextNavigationStartsAfresh)
{
    const QString dir = testenv::freshDir("release");
    ASSERT_TRUE(testenv::writeFile(dir + "/a.html", "<html><head><title>A</title></head><body><p>first</p></body></html>"));
    ASSERT_TRUE(testenv::writeFile(dir + "/b.tmpfl", "<html><head><title>B</title></head><body><p>second</p></body></html>"));
    WebBrowser b;
    b.resize(400, 300);
    b.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&b));
    {
        Loaded l(b);
        b.Navigate2(dir + "/a.html");
        ASSERT_TRUE(l.wait());
    }
    b.ReleasePage();
    EXPECT_EQ(b.page()->lifecycleState(), QWebEnginePage::LifecycleState::Active) << "a browser on show keeps its page";
    b.hide();
    b.ReleasePage();
    EXPECT_EQ(b.page()->lifecycleState(), QWebEnginePage::LifecycleState::Discarded);
    EXPECT_FALSE(b.isLoading());
    {
        Loaded l(b);
        b.Navigate2(dir + "/b.tmpfl");
        b.show();
        ASSERT_TRUE(l.wait());
        EXPECT_EQ(b.Document().Title, "B");
        EXPECT_EQ(pageText(b).trimmed(), "second");
        EXPECT_EQ(b.page()->lifecycleState(), QWebEnginePage::LifecycleState::Active);
    }
    {
        Loaded l(b);
        b.GoBack();
        ASSERT_TRUE(l.wait());
        EXPECT_EQ(b.Document().Title, "A");
    }
    // Released in the middle of a load: no load is under way afterwards, and none is reported.
    b.hide();
    Loaded late(b);
    b.Navigate2(dir + "/b.tmpfl");
    b.ReleasePage();
    EXPECT_FALSE(b.isLoading());
    EXPECT_TRUE(b.waitLoaded(1000));
    QTest::qWait(500);
    EXPECT_EQ(late.spy.count(), 0);
}

namespace {

// The engine's page widgets (each with its own drawing buffers) under a browser's view.
QList<QWidget *> pageWidgets(WebBrowser &b)
{
    QList<QWidget *> found;
    for (QWidget *w : b.view()->findChildren<QWidget *>())
        if (w->inherits("QQuickWidget"))
            found << w;
    return found;
}

}

// Put away and shown again many times, as the preview is: each release gives its page widget
// up, so the browser never holds more than the one of the page shown, and the history of all
// the pages shown between the releases stays.
TEST(WebBrowser, ReleasesOneAfterAnotherLeaveOnePageWidgetAndTheHistory)
{
    const QString dir = testenv::freshDir("rounds");
    const int pages = 4;
    for (int i = 0; i < pages; ++i)
        ASSERT_TRUE(testenv::writeFile(dir + QString("/p%1.html").arg(i),
                                       QString("<html><head><title>P%1</title></head><body><p>page %1</p></body></html>")
                                           .arg(i).toUtf8()));
    WebBrowser b;
    b.resize(400, 300);
    b.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&b));
    for (int i = 0; i < pages; ++i) {
        SCOPED_TRACE(i);
        if (i > 0) {
            b.hide();
            b.ReleasePage();
            EXPECT_TRUE(testenv::waitFor([&] { return pageWidgets(b).isEmpty(); }))
                << pageWidgets(b).size() << " page widgets kept by a released browser";
        }
        Loaded l(b);
        b.Navigate2(dir + QString("/p%1.html").arg(i));
        b.show();
        ASSERT_TRUE(l.waitFor(QString("/p%1.html").arg(i)));
        EXPECT_EQ(b.Document().Title, QString("P%1").arg(i));
        // a navigation that changes the page's process gives the widget of the old one up too
        EXPECT_TRUE(testenv::waitFor([&] { return pageWidgets(b).size() == 1; })) << pageWidgets(b).size();
    }
    for (int i = pages - 2; i >= 0; --i) {
        SCOPED_TRACE(i);
        Loaded l(b);
        b.GoBack();
        ASSERT_TRUE(l.waitFor(QString("/p%1.html").arg(i)));
        EXPECT_EQ(b.Document().Title, QString("P%1").arg(i));
        // a navigation that changes the page's process gives the widget of the old one up too
        EXPECT_TRUE(testenv::waitFor([&] { return pageWidgets(b).size() == 1; })) << pageWidgets(b).size();
    }
    Loaded l(b);
    b.GoForward();
    ASSERT_TRUE(l.waitFor("/p1.html"));
    EXPECT_EQ(b.Document().Title, "P1");
}

// A page is in sight as its load begins and once loaded, whether the load works or fails and
// whether the browser comes into sight during it (a big local page goes out of sight while the
// rest parses, a picture of its top kept over it); a browser out of sight keeps its page out of
// sight.
TEST(WebBrowser, APageIsShownAsItsLoadBeginsAndOnceLoadedOnlyInABrowserInSight)
{
    const QString dir = testenv::freshDir("unseen");
    ASSERT_TRUE(testenv::writeFile(dir + "/page.html", "<html><body><p>page</p></body></html>"));
    QByteArray big = "<html><body>";
    for (int i = 0; i < 20000; ++i)
        big += "<p>Paragraph " + QByteArray::number(i) + " of a page that reaches far below the view.</p>\n";
    ASSERT_TRUE(testenv::writeFile(dir + "/big.html", big + "</body></html>"));
    struct Case {
        const char *what;
        QString address;
        bool shownFirst, shownDuring, seenDuring, seenAfter;
    };
    const Case cases[] = {
        {"a local page", dir + "/page.html", true, false, true, true},
        {"a local page that is not there", dir + "/missing.html", true, false, true, true},
        {"a page of another scheme", "data:text/html,<p>data</p>", true, false, true, true},
        {"a local page in a browser out of sight", dir + "/page.html", false, false, false, false},
        {"a local page in a browser shown during the load", dir + "/page.html", false, true, true, true},
        {"a big local page, its top shown as a picture during the load", dir + "/big.html", true, false, true, true},
    };
    WebBrowser b;
    b.resize(400, 300);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.shownFirst) {
            b.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&b));
        } else {
            b.hide();
        }
        bool started = false, seenDuring = !c.seenDuring;
        auto watch = QObject::connect(b.page(), &QWebEnginePage::loadingChanged, &b, [&](const QWebEngineLoadingInfo &info) {
            if (info.status() != QWebEngineLoadingInfo::LoadStartedStatus || started)
                return;
            started = true;
            if (c.shownDuring)
                b.show();
            seenDuring = b.page()->isVisible();
        });
        Loaded l(b);
        if (c.address.startsWith('/'))
            b.Navigate2(c.address);
        else
            b.Navigate(c.address);
        ASSERT_TRUE(l.wait());
        QObject::disconnect(watch);
        EXPECT_TRUE(started);
        EXPECT_EQ(seenDuring, c.seenDuring);
        EXPECT_EQ(b.page()->isVisible(), c.seenAfter);
        // no picture of the top is left over the loaded page
        for (QLabel *cover : b.findChildren<QLabel *>())
            EXPECT_FALSE(cover->isVisible());
    }
}

// A browser whose window goes right after a load, while the page's title is still being asked
// for: nothing is reported from the going browser and its view makes itself no new page.
TEST(WebBrowser, ABrowserGoingRightAfterALoadReportsNothing)
{
    const QString dir = testenv::freshDir("going");
    ASSERT_TRUE(testenv::writeFile(dir + "/page.html", "<html><head><title>T</title></head><body><p>page</p></body></html>"));
    // Counts what is put into the view once its load has finished.
    struct Births : QObject {
        bool finished = false;
        int count = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (finished && e->type() == QEvent::ChildAdded)
                ++count;
            return false;
        }
    };
    Births births;
    auto *window = new QWidget;
    auto *b = new WebBrowser(window);
    window->resize(400, 300);
    b->resize(400, 300);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    b->findChild<QWebEngineView *>()->installEventFilter(&births);
    QSignalSpy complete(b, &WebBrowser::DocumentComplete);
    QSignalSpy states(b, &WebBrowser::CommandStateChange);
    // Connected after the browser's own handler, which has asked for the title by then.
    QObject::connect(b->page(), &QWebEnginePage::loadFinished, window, [&] {
        if (!births.finished)
            window->deleteLater();
        births.finished = true;
        states.clear();   // what the load itself reported
    });
    QPointer<QWidget> alive(window);
    b->Navigate2(dir + "/page.html");
    ASSERT_TRUE(testenv::waitFor([&] { return alive.isNull(); }, 30000));
    EXPECT_TRUE(births.finished);
    EXPECT_EQ(complete.count(), 0);
    EXPECT_EQ(states.count(), 0);
    EXPECT_EQ(births.count, 0) << "the going view made itself a new page";
}
