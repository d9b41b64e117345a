// The page editor reads local files of the page's own folder tree only: pictures and frames
// from elsewhere on the disk are not shown, whatever address the page gives them.
#include "platform/dhtmledit/DHTMLEdit.h"
#include "platform/webbrowser/LocalPages.h"
#include "common/PagePoints.h"
#include "common/TestEnv.h"

#include <QImage>
#include <QTest>
#include <QUrl>
#include <QWebEngineView>

using namespace platform;

namespace {
QVariant inPage(DHTMLEdit &ed, const QString &script) { return testenv::scriptAnswer(ed.view()->page(), script); }

bool picture(const QString &path)
{
    testenv::writeFile(path, ""); // makes the folder
    QImage image(5, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    return image.save(path, "PNG");
}
} // namespace

TEST(PageEditorFiles, PicturesAndFramesComeFromThePagesFolderTreeOnly)
{
    const QString root = testenv::freshDir("editor-tree");
    const QString outside = root + "/outside";
    for (const QString &p : {root + "/site/own.png", root + "/site/sub/deep.png", outside + "/secret.png",
                             root + "/drawn/drawn.png"})
        ASSERT_TRUE(picture(p)) << p.toStdString();
    // Each framed page holds a frame of its own: the number of frames a frame holds is seen across
    // origins, so a file:// frame shows whether it was read even where its text cannot be seen.
    ASSERT_TRUE(testenv::writeFile(root + "/site/own.html", "<html><body>OWN<iframe></iframe></body></html>"));
    ASSERT_TRUE(testenv::writeFile(outside + "/secret.html", "<html><body>SECRET<iframe></iframe></body></html>"));
    const QString local = QUrl::fromLocalFile(outside).path();
    const QString site = QUrl::fromLocalFile(root + "/site").path();
    const QString page = QString("<html><body>"
                                 "<img id=own src=\"own.png\"><img id=deep src=\"sub/deep.png\">"
                                 "<img id=up src=\"../outside/secret.png\">"
                                 "<img id=scheme src=\"zavlocal:%1/secret.png\">"
                                 "<img id=file src=\"file://%1/secret.png\">"
                                 "<img id=drawn src=\"zavlocal:%2/drawn.png\">"
                                 "<iframe id=fown src=\"own.html\"></iframe>"
                                 "<iframe id=ffileown src=\"file://%3/own.html\"></iframe>"
                                 "<iframe id=fout src=\"zavlocal:%1/secret.html\"></iframe>"
                                 "<iframe id=fup src=\"../outside/secret.html\"></iframe>"
                                 "<iframe id=ffile src=\"file://%1/secret.html\"></iframe>"
                                 "</body></html>")
                             .arg(local, QUrl::fromLocalFile(root + "/drawn").path(), site);
    ASSERT_TRUE(testenv::writeFile(root + "/site/page.html", page.toUtf8()));

    DHTMLEdit ed;
    ed.resize(600, 400);
    ed.setLocalFolders({root + "/drawn"});
    ed.LoadDocument(root + "/site/page.html");
    ASSERT_TRUE(ed.waitReady(30000));
    // Every picture has loaded or failed, every frame has left its first empty page (a frame of
    // another origin, or one refused, shows no document), and the frames of the page's own tree
    // show their page.
    const QString settled = R"(
        Array.from(document.images).every(function (i) { return i.complete; })
        && Array.from(document.querySelectorAll('iframe')).every(function (f) {
             try { const d = f.contentDocument; return !d || d.URL != 'about:blank'; } catch (e) { return true; } })
        && document.getElementById('fown').contentDocument.body.textContent == 'OWN'
        && document.getElementById('ffileown').contentWindow.length == 1)";
    ASSERT_TRUE(testenv::waitFor([&] { return inPage(ed, settled).toBool(); }, 30000));
    const struct {
        const char *id;
        int width;
    } pictures[] = {{"own", 5}, {"deep", 5}, {"up", 0}, {"scheme", 0}, {"file", 0}, {"drawn", 5}};
    for (const auto &p : pictures)
        EXPECT_EQ(inPage(ed, QString("document.getElementById('%1').naturalWidth").arg(p.id)).toInt(), p.width) << p.id;
    for (const char *frame : {"fout", "fup", "ffile"}) {
        const QString script = QString("(function () { const f = document.getElementById('%1'); let t = '';"
                                       " try { t = f.contentDocument ? f.contentDocument.body.textContent : ''; } catch (e) {}"
                                       " return t + '|' + f.contentWindow.length; })()")
                                   .arg(frame);
        EXPECT_EQ(inPage(ed, script).toString(), "|0") << frame << ": nothing of the page outside is read";
    }

    // The rule by itself: the page's folder, or its base folder once one is set, and the
    // folders open to every page.
    const QUrl pageUrl = localpages::urlForFile(root + "/site/page.html");
    const struct {
        QString path;
        bool mayRead;
    } rows[] = {
        {root + "/site/own.png", true},
        {root + "/site/sub/deep.png", true},
        {root + "/site/../outside/secret.png", false},
        {outside + "/secret.png", false},
        {"/etc/passwd", false},
        {root + "/drawn/drawn.png", true},
        {root + "/sitex/own.png", false},
    };
    for (const auto &r : rows)
        EXPECT_EQ(ed.mayRead(r.path, pageUrl), r.mayRead) << r.path.toStdString();
    ed.setBaseURL(outside + "/");
    EXPECT_TRUE(ed.mayRead(outside + "/secret.png", pageUrl)) << "the base folder is the page's now";
    EXPECT_FALSE(ed.mayRead(root + "/site/own.png", pageUrl));
}
