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

// Every edit, the engine's own commands and those the bridge makes, is one step of the
// editor's history: undo gives back the page as it was, redo the page as it became.
TEST_F(PageEditor, UndoAndRedoCoverEveryKindOfEdit)
{
    load("undo.html",
         "<html><body><p>plain words here</p>"
         "<table border=1><tr><td>a1</td><td>b1</td></tr><tr><td>a2</td><td>b2</td></tr></table>"
         "<div style=\"position:absolute; left:10px; top:20px\">box</div>"
         "<div style=\"position:absolute; left:50px; top:60px; z-index:2\">other</div>"
         "<p>after <a href=\"x.html\">the link</a></p></body></html>");
    EXPECT_LT(ed().QueryStatus(DECMD_UNDO), DECMDF_ENABLED);
    EXPECT_LT(ed().QueryStatus(DECMD_REDO), DECMDF_ENABLED);
    auto *table = new DEInsertTableParam;
    table->setNumRows(1);
    table->setNumCols(2);
    auto command = [&](int id, QVariant value = QVariant()) {
        return [this, id, value] { ed().ExecCommand(id, OLECMDEXECOPT_DONTPROMPTUSER, value); };
    };
    auto caretElement = [&] { return ed().DOM().selection().createRange().parentElement(); };
    const struct {
        const char *name;
        const char *at;   // the caret goes before this text (a selection of it with select)
        bool select;
        std::function<void()> edit;
    } cases[] = {
        {"bold", "words", true, command(DECMD_BOLD)},
        {"insert row", "a1", false, command(DECMD_INSERTROW)},
        {"insert column", "b2", false, command(DECMD_INSERTCOL)},
        {"insert cell", "a2", false, command(DECMD_INSERTCELL)},
        {"delete rows", "a2", false, command(DECMD_DELETEROWS)},
        {"delete columns", "b1", false, command(DECMD_DELETECOLS)},
        {"delete cells", "b2", false, command(DECMD_DELETECELLS)},
        {"split cell", "a1", false, command(DECMD_SPLITCELL)},
        {"insert table", "after", false, command(DECMD_INSERTTABLE, QVariant::fromValue<QObject *>(table))},
        {"back into the flow", "box", false, command(DECMD_MAKE_ABSOLUTE)},
        {"bring to front", "box", false, command(DECMD_BRING_TO_FRONT)},
        {"send below text", "other", false, command(DECMD_SEND_BELOW_TEXT)},
        {"block format", "after", false, command(DECMD_SETBLOCKFMT, "Heading 2")},
        {"directory list", "after", false, command(DECMD_SETBLOCKFMT, "Directory List")},
        {"unlink", "link", false, command(DECMD_UNLINK)},
        {"pasted markup", "here", true, [&] { ed().DOM().selection().createRange().pasteHTML("<I>new</I>"); }},
        {"table colour", "a1", false, [&] { caretElement().parentElement().parentElement().parentElement().setBgColor("#FF0000"); }},
        {"body markup", "after", false, [&] { ed().DOM().body().setInnerHTML("<P>all new</P>"); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        selectText(c.at, !c.select);
        const QString before = ed().DocumentHTML();
        c.edit();
        const QString after = ed().DocumentHTML();
        ASSERT_NE(after, before);
        EXPECT_EQ(ed().QueryStatus(DECMD_UNDO), DECMDF_ENABLED);
        EXPECT_LT(ed().QueryStatus(DECMD_REDO), DECMDF_ENABLED);
        ed().ExecCommand(DECMD_UNDO);
        EXPECT_EQ(ed().DocumentHTML(), before);
        EXPECT_EQ(ed().QueryStatus(DECMD_REDO), DECMDF_ENABLED);
        ed().ExecCommand(DECMD_REDO);
        EXPECT_EQ(ed().DocumentHTML(), after);
        EXPECT_LT(ed().QueryStatus(DECMD_REDO), DECMDF_ENABLED);
        ed().ExecCommand(DECMD_UNDO);   // the next case starts from the loaded page
        ASSERT_EQ(ed().DocumentHTML(), before);
    }
    delete table;

    // Steps of both kinds taken back in turn; a new edit drops what could be redone.
    const QString loaded = ed().DocumentHTML();
    selectText("words");
    ed().ExecCommand(DECMD_ITALIC, OLECMDEXECOPT_DONTPROMPTUSER);
    selectText("a1", true);
    ed().ExecCommand(DECMD_INSERTROW);
    const QString both = ed().DocumentHTML();
    ed().ExecCommand(DECMD_UNDO);
    EXPECT_TRUE(ed().DocumentHTML().contains("<I>words</I>"));
    ed().ExecCommand(DECMD_UNDO);
    EXPECT_EQ(ed().DocumentHTML(), loaded);
    EXPECT_LT(ed().QueryStatus(DECMD_UNDO), DECMDF_ENABLED);
    ed().ExecCommand(DECMD_REDO);
    ed().ExecCommand(DECMD_REDO);
    EXPECT_EQ(ed().DocumentHTML(), both);
    ed().ExecCommand(DECMD_UNDO);
    selectText("b1", true);
    ed().ExecCommand(DECMD_INSERTCELL);
    EXPECT_LT(ed().QueryStatus(DECMD_REDO), DECMDF_ENABLED);

    // The design lock is not saved, yet it is a step of its own too.
    selectText("box", true);
    ed().ExecCommand(DECMD_LOCK_ELEMENT);
    EXPECT_EQ(caretElement().getAttribute("data-zav-locked").toString(), "1");
    ed().ExecCommand(DECMD_UNDO);
    EXPECT_TRUE(caretElement().getAttribute("data-zav-locked").isNull());
    ed().ExecCommand(DECMD_REDO);
    EXPECT_EQ(caretElement().getAttribute("data-zav-locked").toString(), "1");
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

    // Typing is undone too: the new paragraph, then the characters typed on in one go, the
    // second time by the editor's own Ctrl+Z; Ctrl+Y brings them back.
    ed().ExecCommand(DECMD_UNDO);
    EXPECT_TRUE(ed().DocumentHTML().contains("<P>aywb</P>")) << ed().DocumentHTML().toStdString();
    QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ed().DocumentHTML().contains("<P>ab</P>"); }, 10000))
        << ed().DocumentHTML().toStdString();
    QTest::keyClick(target, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ed().DocumentHTML().contains("<P>aywb</P>"); }, 10000))
        << ed().DocumentHTML().toStdString();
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

