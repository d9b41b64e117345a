// The page editor over the real engine, headless. One editor serves all cases: each engine
// start is costly.
#include "platform/dhtmledit/DHTMLEdit.h"
#include "common/TestEnv.h"

#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>
#include <QWebEnginePage>
#include <QWebEngineScript>

using namespace platform;

namespace {

DHTMLEdit *g_editor = nullptr;

class PageEditor : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { g_editor = new DHTMLEdit; g_editor->resize(600, 400); }
    static void TearDownTestSuite() { delete g_editor; g_editor = nullptr; }

    DHTMLEdit &ed() { return *g_editor; }

    void load(const QString &name, const QByteArray &html)
    {
        const QString path = testenv::freshDir("pages-" + name) + "/" + name;
        ASSERT_TRUE(testenv::writeFile(path, html));
        // the handler of DocumentComplete may call the editor at once
        int status = -1;
        auto c = QObject::connect(&ed(), &DHTMLEditInterface::DocumentComplete,
                                  [&] { status = ed().QueryStatus(DECMD_SELECTALL); });
        ed().LoadDocument(path);
        const bool done = QTest::qWaitFor([&] { return status >= 0; }, 30000);
        QObject::disconnect(c);
        ASSERT_TRUE(done);
        ASSERT_EQ(status, DECMDF_ENABLED);
        m_path = path;
    }
    // Puts the caret (or a selection) on the first occurrence of a text.
    void selectText(const QString &text, bool collapse = false)
    {
        DomObject r = ed().DOM().body().createTextRange();
        ASSERT_TRUE(r.findText(text));
        if (collapse)
            r.collapse(true);
        r.select();
    }
    QString m_path;
};

}

TEST_F(PageEditor, WorksRightAfterCreationWhileHidden)
{
    ASSERT_FALSE(ed().isVisible());
    DomObject body = ed().DOM().body();
    EXPECT_EQ(body.tagName(), "BODY");
    EXPECT_EQ(body.innerHTML(), "");
    EXPECT_TRUE(ed().DocumentHTML().contains("<HTML><HEAD>"));
    EXPECT_FALSE(ed().IsDirty());
    EXPECT_EQ(ed().QueryStatus(DECMD_SELECTALL), DECMDF_ENABLED);
}

TEST_F(PageEditor, LoadKeepsScriptsVerbatimRunsNoneAndHandsOutBothForms)
{
    EXPECT_THROW(ed().LoadDocument(testenv::home() + "/no-such-file.html"), ComponentError);
    load("page.tmpfl",
         "<!DOCTYPE html>\n<html><head><title>Old</title>\n"
         "<meta name=\"author\" content=\"Ann\"></head>\n"
         "<body onload=\"document.title='ran'\" bgcolor=#ffffff>\n"
         "<p id=p1>Hello caf\xe9</p>\n"
         "<script>document.body.innerHTML = 'script ran';</script>\n"
         "<table cellspacing=2 border=1 width=\"80%\"><tr><td>c1</td><td>c2</td></tr></table>\n"
         "<a href=\"docs/page2.html\" target=_blank onmouseover=\"x()\">Next</a>\n"
         "</body></html>\n");
    EXPECT_FALSE(ed().IsDirty());
    const QString html = ed().DocumentHTML();
    EXPECT_TRUE(html.startsWith("<!DOCTYPE html>\r\n<HTML><HEAD><TITLE>Old</TITLE>\r\n")) << html.toStdString();
    EXPECT_TRUE(html.contains("<script>document.body.innerHTML = 'script ran';</script>", Qt::CaseInsensitive));
    EXPECT_TRUE(html.contains(QString::fromUtf8("<P id=\"p1\">Hello caf\xc3\xa9</P>")));
    EXPECT_TRUE(html.contains("<BODY onload=\"document.title='ran'\" bgcolor=\"#ffffff\">"));
    EXPECT_TRUE(html.contains("<A href=\"docs/page2.html\" target=\"_blank\" onmouseover=\"x()\">Next</A>"));
    EXPECT_TRUE(html.toLower().contains("<meta name=\"author\""));
    EXPECT_FALSE(html.contains("zav"));
    EXPECT_FALSE(html.contains('\n' + QString()) && html.contains(QRegularExpression("[^\r]\n")));
    EXPECT_EQ(ed().DOM().title(), "Old");   // the page's own script and onload did not run
    EXPECT_TRUE(ed().DOM().body().createTextRange().text().contains("Hello"));

    // form D from the object model
    selectText("c1", true);
    DomObject cell = ed().DOM().selection().createRange().parentElement();
    EXPECT_EQ(cell.tagName(), "TD");
    DomObject table = cell.parentElement().parentElement().parentElement();
    EXPECT_EQ(table.tagName(), "TABLE");
    EXPECT_TRUE(table.outerHTML().startsWith("<TABLE cellSpacing=2 border=1 width=\"80%\">")) << table.outerHTML().toStdString();
    EXPECT_EQ(ed().FilterSourceCode(cell.outerHTML()), "<TD>c1</TD>");
    EXPECT_FALSE(ed().IsDirty());
}

TEST_F(PageEditor, CommandsChangeThePageAndStatusFollows)
{
    load("cmd.html",
         "<html><body><p>plain words here</p>"
         "<table border=0><tr><td>a1</td><td>b1</td></tr></table>"
         "<div id=box style=\"position:absolute; left:10px; top:20px\">box</div>"
         "<p>after</p></body></html>");
    selectText("words");
    EXPECT_EQ(ed().QueryStatus(DECMD_BOLD), DECMDF_ENABLED);
    ed().ExecCommand(DECMD_BOLD, OLECMDEXECOPT_DONTPROMPTUSER);
    EXPECT_EQ(ed().QueryStatus(DECMD_BOLD), DECMDF_LATCHED);
    EXPECT_TRUE(ed().DocumentHTML().contains("<B>words</B>"));
    EXPECT_TRUE(ed().IsDirty());
    EXPECT_EQ(ed().QueryStatus(DECMD_CUT), DECMDF_ENABLED);
    EXPECT_EQ(ed().QueryStatus(DECMD_INSERTROW), DECMDF_DISABLED);

    // a row inserted above the caret's row, with as many cells
    selectText("a1", true);
    EXPECT_EQ(ed().QueryStatus(DECMD_INSERTROW), DECMDF_ENABLED);
    ed().ExecCommand(DECMD_INSERTROW);
    EXPECT_TRUE(ed().DocumentHTML().contains("<TR><TD></TD><TD></TD></TR><TR><TD>a1</TD>"));
    ed().ExecCommand(DECMD_INSERTCOL);
    EXPECT_TRUE(ed().DocumentHTML().contains("<TR><TD></TD><TD>a1</TD><TD>b1</TD></TR>"));

    // a positioned element: latched, layered, then back into the flow
    selectText("box", true);
    EXPECT_EQ(ed().QueryStatus(DECMD_MAKE_ABSOLUTE), DECMDF_LATCHED);
    EXPECT_EQ(ed().QueryStatus(DECMD_BRING_TO_FRONT), DECMDF_ENABLED);
    ed().ExecCommand(DECMD_BRING_TO_FRONT);
    EXPECT_TRUE(ed().DocumentHTML().contains("z-index: 1"));
    ed().ExecCommand(DECMD_SEND_BELOW_TEXT);
    EXPECT_TRUE(ed().DocumentHTML().contains("z-index: -1"));
    ed().ExecCommand(DECMD_MAKE_ABSOLUTE);
    EXPECT_FALSE(ed().DocumentHTML().contains("position"));
    EXPECT_LT(ed().QueryStatus(DECMD_MAKE_ABSOLUTE), DECMDF_ENABLED);
    EXPECT_THROW(ed().ExecCommand(DECMD_MAKE_ABSOLUTE), ComponentError);

    // block formats
    auto *names = new DEGetBlockFmtNamesParam;
    ed().ExecCommand(DECMD_GETBLOCKFMTNAMES, 2, QVariant::fromValue<QObject *>(names));
    EXPECT_EQ(names->Names().size(), 16);
    selectText("after", true);
    EXPECT_EQ(ed().ExecCommand(DECMD_GETBLOCKFMT, 2).toString(), "Normal");
    ed().ExecCommand(DECMD_SETBLOCKFMT, 2, "Heading 2");
    EXPECT_EQ(ed().ExecCommand(DECMD_GETBLOCKFMT, 2).toString(), "Heading 2");
    EXPECT_TRUE(ed().DocumentHTML().contains("<H2>after</H2>"));
    EXPECT_THROW(ed().ExecCommand(DECMD_SETBLOCKFMT, 2, "Nonsense"), ComponentError);
    EXPECT_EQ(ed().ExecCommand(DECMD_GETFORECOLOR, 2).toString(), "#000000");
    EXPECT_EQ(ed().ExecCommand(DECMD_GETBACKCOLOR, 2).toString(), "#FFFFFF");
    delete names;

    // a table inserted from its parameter object, caret in its first cell
    auto *tp = new DEInsertTableParam;
    tp->setNumRows(2);
    tp->setNumCols(2);
    tp->setTableAttrs("BORDER=\"0\" CELLSPACING=\"1\"");
    tp->setCellAttrs(" VALIGN=\"Top\"");
    ed().ExecCommand(DECMD_INSERTTABLE, 2, QVariant::fromValue<QObject *>(tp));
    EXPECT_TRUE(ed().DocumentHTML().contains(
        "<TABLE border=\"0\" cellspacing=\"1\"><TBODY><TR><TD valign=\"Top\"></TD><TD valign=\"Top\"></TD></TR>"));
    EXPECT_EQ(ed().DOM().selection().createRange().parentElement().tagName(), "TD");
    tp->setNumRows(0);
    EXPECT_THROW(ed().ExecCommand(DECMD_INSERTTABLE, 2, QVariant::fromValue<QObject *>(tp)), ComponentError);
    delete tp;
    EXPECT_THROW(ed().ExecCommand(4999), ComponentError);

    // saving writes the saved form and clears the change mark
    const QString out = testenv::freshDir("saved") + "/out.html";
    ed().SaveDocument(out);
    EXPECT_FALSE(ed().IsDirty());
    EXPECT_TRUE(testenv::readFile(out).contains("<B>words</B>"));
}

TEST_F(PageEditor, PastedMarkupKeepsScriptsAndHandlers)
{
    load("paste.html", "<html><body><p>one two</p></body></html>");
    selectText("two");
    ed().DOM().selection().createRange().pasteHTML(
        "<IMG src=\"a.gif\" onclick=\"x()\"><script>var a=1;</script><b>2</b>");
    const QString html = ed().DocumentHTML();
    EXPECT_TRUE(html.contains("onclick=\"x()\"")) << html.toStdString();
    EXPECT_TRUE(html.contains("<B>2</B>"));
    EXPECT_TRUE(ed().IsDirty());
    EXPECT_TRUE(html.contains("<P>one <IMG src=\"a.gif\" onclick=\"x()\"><SCRIPT>var a=1;</SCRIPT><B>2</B></P>"))
        << html.toStdString();
}

TEST_F(PageEditor, KeysReachHandlersFirstAndACancelledKeyNeverArrives)
{
    load("keys.html", "<html><body><p>ab</p></body></html>");
    ed().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ed()));
    ed().DOM().parentWindow().focus();
    selectText("b", true);
    // The handlers read the event through the object model, as the window's handlers do: a
    // cancelled key down (x), a cancelled key press (q), a replaced character (z becomes w)
    // and Ctrl+Enter's line feed turned into a plain Enter.
    QStringList seen;
    auto log = [&](const char *what, int cancel, int from, int to) {
        DomObject ev = ed().DOM().parentWindow().event();
        const int code = ev.keyCode();
        if (code == 17)
            return;   // Ctrl alone
        seen << QString("%1%2").arg(what).arg(code);
        if (code == cancel)
            ev.setKeyCode(0);
        else if (code == from)
            ev.setKeyCode(to);
    };
    auto c1 = QObject::connect(&ed(), &DHTMLEditInterface::onkeydown, [&] { log("d", 'X', 0, 0); });
    auto c2 = QObject::connect(&ed(), &DHTMLEditInterface::onkeypress, [&] {
        log("p", 'q', 'z', 'w');
        if (seen.last() == "p10")
            ed().DOM().parentWindow().event().setKeyCode(13);
    });
    auto c3 = QObject::connect(&ed(), &DHTMLEditInterface::onkeyup, [&] { log("u", 0, 0, 0); });
    QWidget *target = ed().view()->focusProxy();
    ASSERT_NE(target, nullptr);
    QTest::keyClicks(target, "xyqz");
    QTest::keyClick(target, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ed().DocumentHTML().contains("<P>ayw</P><P>b</P>"); }, 10000))
        << ed().DocumentHTML().toStdString();
    QObject::disconnect(c1);
    QObject::disconnect(c2);
    QObject::disconnect(c3);
    EXPECT_EQ(seen, QStringList({"d88", "u88", "d89", "p121", "u89", "d81", "p113", "u81",
                                 "d90", "p122", "u90", "d13", "p10", "u13"}));
    EXPECT_TRUE(ed().IsDirty());
    ed().hide();
}

TEST_F(PageEditor, LargePageLoadsWhole)
{
    QByteArray big = "<html><body>";
    while (big.size() < 2 * 1024 * 1024)
        big += "<p>Some text of a large page, line after line.</p>\n";
    big += "<p>THE END</p></body></html>";
    load("big.html", big);
    EXPECT_TRUE(ed().DocumentHTML().contains("<P>THE END</P></BODY></HTML>"));
}

TEST_F(PageEditor, DocumentHtmlWriteReplacesThePageAtOnce)
{
    QSignalSpy done(&ed(), &DHTMLEditInterface::DocumentComplete);
    DomObject old = ed().DOM().body();
    ed().setDocumentHTML("<html><head><title>New</title></head><body><p>fresh</p></body></html>");
    EXPECT_EQ(ed().DOM().title(), "New");
    EXPECT_EQ(ed().DOM().body().innerHTML(), "<P>fresh</P>");
    EXPECT_FALSE(ed().IsDirty());
    EXPECT_THROW(old.tagName(), ComponentError);   // a handle of the page before
    EXPECT_TRUE(QTest::qWaitFor([&] { return done.count() > 0; }, 5000));
}

