// The page editor over the real engine, headless. One editor serves all cases: each engine
#include <iostream>
// start is costly.
#include "platform/dhtmledit/DHTMLEdit.h"
#include "platform/dhtmledit/EditAction.h"
#include "platform/dhtmledit/HtmlForms.h"
#include "common/ModalAnswerer.h"
#include "common/PagePoints.h"
#include "common/TestEnv.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>
#include <QWebEngineLoadingInfo>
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
        const bool done = testenv::waitFor([&] { return status >= 0; }, 180000);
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
    // Loads a page and shows it with the focus in it.
    void loadShown(const QString &name, const QByteArray &html)
    {
        ASSERT_NO_FATAL_FAILURE(load(name, html));
        ed().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ed()));
        ed().DOM().parentWindow().focus();
    }
    // Loads a page, shows it with the focus in it and the caret before a text, to type into.
    void loadForTyping(const QString &name, const QByteArray &html, const QString &caretBefore)
    {
        ASSERT_NO_FATAL_FAILURE(loadShown(name, html));
        ASSERT_NO_FATAL_FAILURE(selectText(caretBefore, true));
    }
    // Puts a caret right after the element of that id, where a click beside it lands.
    void caretAfter(const char *id)
    {
        testenv::scriptAnswer(ed().view()->page(),
                              QStringLiteral("(function () { const r = document.createRange();"
                                             " r.setStartAfter(document.getElementById('%1')); r.collapse(true);"
                                             " getSelection().removeAllRanges(); getSelection().addRange(r); return 1; })()")
                                  .arg(QLatin1String(id)));
    }
    // Replaces the page at once (no load): each case of a table gets a page of its own.
    void setBody(const QString &body)
    {
        ed().setDocumentHTML("<html><head></head><body>" + body + "</body></html>");
    }
    QString body() { return ed().FilterSourceCode(ed().DOM().body().innerHTML()); }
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
    // The states asked at once are the ones asked one by one, an unknown command's too.
    const QList<int> asked = {DECMD_BOLD, DECMD_CUT, DECMD_INSERTROW, DECMD_MAKE_ABSOLUTE, DECMD_BRING_TO_FRONT,
                              DECMD_UNDO, 4999, DECMD_JUSTIFYLEFT};
    const auto statesAgree = [&](const char *where) {
        QList<int> single;
        for (const int command : asked)
            single << ed().QueryStatus(command);
        EXPECT_EQ(ed().QueryStatusMany(asked), single) << where;
    };
    selectText("words");
    EXPECT_EQ(ed().QueryStatus(DECMD_BOLD), DECMDF_ENABLED);
    ed().ExecCommand(DECMD_BOLD, OLECMDEXECOPT_DONTPROMPTUSER);
    EXPECT_EQ(ed().QueryStatus(DECMD_BOLD), DECMDF_LATCHED);
    statesAgree("bold words selected");
    EXPECT_TRUE(ed().DocumentHTML().contains("<B>words</B>"));
    EXPECT_TRUE(ed().IsDirty());
    EXPECT_EQ(ed().QueryStatus(DECMD_CUT), DECMDF_ENABLED);
    EXPECT_EQ(ed().QueryStatus(DECMD_INSERTROW), DECMDF_DISABLED);

    // a row inserted above the caret's row, with as many cells
    selectText("a1", true);
    EXPECT_EQ(ed().QueryStatus(DECMD_INSERTROW), DECMDF_ENABLED);
    statesAgree("caret in a cell");
    ed().ExecCommand(DECMD_INSERTROW);
    EXPECT_TRUE(ed().DocumentHTML().contains("<TR><TD><BR></TD><TD><BR></TD></TR><TR><TD>a1</TD>"));
    ed().ExecCommand(DECMD_INSERTCOL);
    EXPECT_TRUE(ed().DocumentHTML().contains("<TR><TD><BR></TD><TD>a1</TD><TD>b1</TD></TR>"));

    // a positioned element: latched, layered, then back into the flow
    selectText("box", true);
    EXPECT_EQ(ed().QueryStatus(DECMD_MAKE_ABSOLUTE), DECMDF_LATCHED);
    EXPECT_EQ(ed().QueryStatus(DECMD_BRING_TO_FRONT), DECMDF_ENABLED);
    statesAgree("caret in a positioned element");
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

// Edits made within one EditStep come back with one undo, pairs nested or not; the elements of
// a tag are handed out in page order, and the page's attributes, not the editor's aids, can be
// written and removed.
TEST_F(PageEditor, EditStepsAttributesAndElementsByTag)
{
    setBody("<table id=t border=1><tr><td>a</td><td></td></tr><tr><td><table><tr><td>in</td></tr></table></td></tr></table>");
    const QString start = body();
    const QList<DomObject> cells = ed().DOM().body().getElementsByTagName("td");
    ASSERT_EQ(cells.size(), 4);
    EXPECT_EQ(cells[0].innerHTML(), "a");
    EXPECT_EQ(cells[1].innerHTML(), "");
    EXPECT_EQ(cells[3].innerHTML(), "in");
    DomObject table = cells[0].parentElement().parentElement().parentElement();
    ASSERT_EQ(table.tagName(), "TABLE");
    {
        EditStep outer(&ed());
        table.setAttribute("cellPadding", "4");
        table.removeAttribute("border");
        {
            EditStep inner(&ed());
            cells[1].setInnerHTML("&nbsp;");
        }
        cells[2].setInnerHTML("x");
    }
    EXPECT_EQ(body(), "<TABLE id=\"t\" cellpadding=\"4\"><TBODY><TR><TD>a</TD><TD>&nbsp;</TD></TR><TR><TD>x</TD></TR></TBODY></TABLE>");
    EXPECT_TRUE(ed().IsDirty());
    ed().ExecCommand(DECMD_UNDO);
    EXPECT_EQ(body(), start);
    EXPECT_LT(ed().QueryStatus(DECMD_UNDO), DECMDF_ENABLED);
    ed().ExecCommand(DECMD_REDO);
    EXPECT_TRUE(body().contains("cellpadding=\"4\""));
    // The editor's own marks and invalid names are refused.
    EXPECT_THROW(table.setAttribute("data-zav-selected", "1"), ComponentError);
    EXPECT_THROW(table.setAttribute("a b", "1"), ComponentError);
    EXPECT_THROW(table.removeAttribute("contentEditable"), ComponentError);
    // A step begun on a page that is then replaced ends harmlessly; the next edits are steps again.
    {
        EditStep left(&ed());
        setBody("<p>fresh</p>");
    }
    selectText("fresh");
    ed().ExecCommand(DECMD_BOLD, OLECMDEXECOPT_DONTPROMPTUSER);
    ed().ExecCommand(DECMD_UNDO);
    EXPECT_EQ(body(), "<P>fresh</P>");
}

// The calls made for one action of the user's are one step of the history, however many they
// are; a call for another action, one for none, or an undo between begins a step of its own.
TEST_F(PageEditor, TheCallsOfOneActionAreOneStep)
{
    auto format = [this](const char *text, int command) {
        return [this, text, command] {
            selectText(text);
            ed().ExecCommand(command, OLECMDEXECOPT_DONTPROMPTUSER);
        };
    };
    const std::function<void()> begin = [] { EditAction::Begin(); }, end = [] { EditAction::End(); };
    const std::function<void()> bold = format("one", DECMD_BOLD), italic = format("two", DECMD_ITALIC),
                                underline = format("three", DECMD_UNDERLINE);
    const std::function<void()> undoRedo = [this] {
        ed().ExecCommand(DECMD_UNDO);
        ed().ExecCommand(DECMD_REDO);
    };
    const std::function<void()> replace = [this] {
        ed().DOM().selection().Clear();
        ed().DOM().selection().createRange().pasteHTML("<IMG src=\"b.png\">");
    };
    const struct {
        const char *name;
        std::vector<std::function<void()>> calls;
        int steps;
    } cases[] = {
        {"no action", {end, bold, italic, underline}, 3},
        {"one action", {begin, bold, italic, underline, end}, 1},
        {"two actions", {begin, bold, italic, begin, underline, end}, 2},
        {"an action ended", {begin, bold, end, italic, underline}, 3},
        {"an undo between", {begin, bold, undoRedo, italic, underline, end}, 3},
        {"an edit step inside", {begin, bold, [&] { EditStep s(&ed()); italic(); underline(); }, end}, 1},
        {"a selection replaced", {[this] { selectText("two"); }, begin, replace, end}, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        setBody("<p>one two three</p>");
        const QString start = body();
        for (const auto &call : c.calls)
            call();
        EditAction::End();
        const QString after = body();
        int steps = 0;
        for (; ed().QueryStatus(DECMD_UNDO) == DECMDF_ENABLED && steps < 10; ++steps)
            ed().ExecCommand(DECMD_UNDO);
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(body(), start);
        for (int i = 0; i < steps; ++i)
            ed().ExecCommand(DECMD_REDO);
        EXPECT_EQ(body(), after);
    }
}

// The commands on the selection, each on a page of its own: what the page holds afterwards
// and what QueryStatus answers then.
TEST_F(PageEditor, EachCommandChangesThePageAndStatusReportsIt)
{
    const QString table = "<table border=1><tr><td>a1</td><td>b1</td></tr><tr><td>a2</td><td>b2</td></tr></table>";
    const QString layers = "<div style=\"position:absolute; z-index:1\">one</div>"
                           "<div style=\"position:absolute; z-index:2\">two</div>"
                           "<div style=\"position:absolute; z-index:3\">three</div>";
    auto cells = [](const QString &rows) { return "<TABLE border=\"1\"><TBODY>" + rows + "</TBODY></TABLE>"; };
    // the layers' markup with new z-index values; the one changed is rewritten by the engine
    auto zIndexes = [](int a, int b, int c) {
        QString out;
        const char *names[] = {"one", "two", "three"};
        const int z[] = {a, b, c}, was[] = {1, 2, 3};
        for (int i = 0; i < 3; ++i)
            out += z[i] == was[i] ? QString("<DIV style=\"position:absolute; z-index:%1\">%2</DIV>").arg(z[i]).arg(names[i])
                                  : QString("<DIV style=\"position: absolute; z-index: %1;\">%2</DIV>").arg(z[i]).arg(names[i]);
        return out;
    };
    const struct {
        const char *name;
        QString page;     // the body
        const char *at;   // the text selected, or with caret the place before it
        bool caret;
        int id;
        QVariant value;
        QString expect;   // the body's markup afterwards, form F
        QList<QPair<int, int>> status;
        int query = 0;    // a GET command, and what it answers afterwards
        QVariant answer = {};
    } cases[] = {
        {"italic", "<p>one two</p>", "two", false, DECMD_ITALIC, {}, "<P>one <I>two</I></P>", {{DECMD_ITALIC, 7}, {DECMD_BOLD, 3}}},
        {"underline", "<p>one two</p>", "two", false, DECMD_UNDERLINE, {}, "<P>one <U>two</U></P>", {{DECMD_UNDERLINE, 7}}},
        {"bold off", "<p>one <b>two</b></p>", "two", false, DECMD_BOLD, {}, "<P>one two</P>", {{DECMD_BOLD, 3}}},
        {"centre", "<p>one</p>", "one", true, DECMD_JUSTIFYCENTER, {}, "<P style=\"text-align: center;\">one</P>", {{DECMD_JUSTIFYCENTER, 7}, {DECMD_JUSTIFYLEFT, 3}}},
        {"right", "<p>one</p>", "one", true, DECMD_JUSTIFYRIGHT, {}, "<P style=\"text-align: right;\">one</P>", {{DECMD_JUSTIFYRIGHT, 7}, {DECMD_JUSTIFYLEFT, 3}}},
        {"left", "<p align=center>one</p>", "one", true, DECMD_JUSTIFYLEFT, {}, "<P align=\"center\" style=\"text-align: left;\">one</P>", {{DECMD_JUSTIFYLEFT, 7}, {DECMD_JUSTIFYCENTER, 3}}},
        {"numbered list", "<p>one</p>", "one", true, DECMD_ORDERLIST, {}, "<OL><LI>one</LI></OL>", {{DECMD_ORDERLIST, 7}, {DECMD_UNORDERLIST, 3}}},
        {"bulleted list", "<p>one</p>", "one", true, DECMD_UNORDERLIST, {}, "<UL><LI>one</LI></UL>", {{DECMD_UNORDERLIST, 7}, {DECMD_ORDERLIST, 3}}},
        {"numbered to bulleted", "<ol><li>one</li></ol>", "one", true, DECMD_UNORDERLIST, {}, "<UL><LI>one</LI></UL>", {{DECMD_UNORDERLIST, 7}}},
        {"indent", "<p>one</p>", "one", true, DECMD_INDENT, {}, "<BLOCKQUOTE style=\"margin: 0 0 0 40px; border: none; padding: 0px;\"><P>one</P></BLOCKQUOTE>", {{DECMD_INDENT, 3}, {DECMD_OUTDENT, 3}}},
        {"outdent", "<blockquote><p>one</p></blockquote>", "one", true, DECMD_OUTDENT, {}, "<P>one</P>", {{DECMD_INDENT, 3}}},
        {"remove format", "<p><b><i>one</i></b> two</p>", "one", false, DECMD_REMOVEFORMAT, {}, "<P>one two</P>", {{DECMD_BOLD, 3}, {DECMD_ITALIC, 3}}},
        {"font name", "<p>one two</p>", "two", false, DECMD_SETFONTNAME, "Arial", "<P>one <FONT face=\"Arial\">two</FONT></P>", {}, DECMD_GETFONTNAME, "Arial"},
        {"font size", "<p>one two</p>", "two", false, DECMD_SETFONTSIZE, 5, "<P>one <FONT size=\"5\">two</FONT></P>", {}, DECMD_GETFONTSIZE, 5},
        {"text colour", "<p>one two</p>", "two", false, DECMD_SETFORECOLOR, "#FF0000", "<P>one <FONT color=\"#ff0000\">two</FONT></P>", {}, DECMD_GETFORECOLOR, "#FF0000"},
        {"background colour", "<p>one two</p>", "two", false, DECMD_SETBACKCOLOR, "#00FF00", "<P>one <SPAN style=\"background-color: rgb(0, 255, 0);\">two</SPAN></P>", {}, DECMD_GETBACKCOLOR, "#00FF00"},
        {"delete", "<p>one two</p>", "two", false, DECMD_DELETE, {}, "<P>one&nbsp;</P>", {{DECMD_CUT, 1}}},
        {"delete at a caret", "<p>one two</p>", "two", true, DECMD_DELETE, {}, "<P>one two</P>", {}},
        {"insert cell", table, "a1", true, DECMD_INSERTCELL, {}, cells("<TR><TD></TD><TD>a1</TD><TD>b1</TD></TR><TR><TD>a2</TD><TD>b2</TD></TR>"), {}},
        {"delete cells", table, "a1", true, DECMD_DELETECELLS, {}, cells("<TR><TD>b1</TD></TR><TR><TD>a2</TD><TD>b2</TD></TR>"), {}},
        {"delete columns", table, "a1", true, DECMD_DELETECOLS, {}, cells("<TR><TD>b1</TD></TR><TR><TD>b2</TD></TR>"), {}},
        {"delete rows", table, "a1", true, DECMD_DELETEROWS, {}, cells("<TR><TD>a2</TD><TD>b2</TD></TR>"), {}},
        {"last row deleted", "<p>x</p><table><tr><td>a1</td></tr></table>", "a1", true, DECMD_DELETEROWS, {}, "<P>x</P>", {{DECMD_INSERTROW, 1}}},
        {"merge cells", table, "a1b1", false, DECMD_MERGECELLS, {}, cells("<TR><TD colspan=\"2\">a1b1</TD></TR><TR><TD>a2</TD><TD>b2</TD></TR>"), {}},
        {"split cell", table, "a1", true, DECMD_SPLITCELL, {}, cells("<TR><TD>a1</TD><TD></TD><TD>b1</TD></TR><TR><TD>a2</TD><TD>b2</TD></TR>"), {}},
        {"split spanning cell", "<table><tr><td colspan=4>a</td></tr></table>", "a", true, DECMD_SPLITCELL, {}, "<TABLE><TBODY><TR><TD colspan=\"2\">a</TD><TD colspan=\"2\"></TD></TR></TBODY></TABLE>", {}},
        {"send backward", layers, "two", true, DECMD_SEND_BACKWARD, {}, zIndexes(1, 0, 3), {{DECMD_MAKE_ABSOLUTE, 7}, {DECMD_SEND_BACKWARD, 3}, {DECMD_BRING_TO_FRONT, 3}, {DECMD_LOCK_ELEMENT, 3}}},
        {"bring forward", layers, "two", true, DECMD_BRING_FORWARD, {}, zIndexes(1, 4, 3), {}},
        {"send to back", layers, "three", true, DECMD_SEND_TO_BACK, {}, zIndexes(1, 2, 0), {}},
        {"bring above text", "<div style=\"position:absolute; z-index:-1\">one</div>", "one", true, DECMD_BRING_ABOVE_TEXT, {}, "<DIV style=\"position: absolute; z-index: 0;\">one</DIV>", {}},
        {"unlink at a caret", "<p>a <a href=\"x.html\">link</a> b</p>", "ink", true, DECMD_UNLINK, {}, "<P>a link b</P>", {}},
        {"unlink a selection", "<p><a href=\"x.html\">one</a> <a href=\"y.html\">two</a></p>", "one two", false, DECMD_UNLINK, {}, "<P>one two</P>", {}},
        {"unlink without a link", "<p>one</p>", "one", true, DECMD_UNLINK, {}, "<P>one</P>", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        setBody(c.page);
        selectText(c.at, c.caret);
        try {
            ed().ExecCommand(c.id, OLECMDEXECOPT_DONTPROMPTUSER, c.value);
        } catch (const ComponentError &e) {
            ADD_FAILURE() << "failed: " << e.what();
        }
        const QString after = body();
        EXPECT_EQ(after, c.expect);
        for (const auto &st : c.status)
            EXPECT_EQ(ed().QueryStatus(st.first), st.second) << "status of " << st.first;
        if (c.query)
            EXPECT_EQ(ed().ExecCommand(c.query, OLECMDEXECOPT_DONTPROMPTUSER), c.answer);
    }

    // Each block format gives its markup and is read back by its name ("Paragraph" reads as
    // "Normal"); a mixed selection has none.
    const QStringList markup = {"<P>text</P>", "<PRE>text</PRE>", "<ADDRESS>text</ADDRESS>",
                                "<H1>text</H1>", "<H2>text</H2>", "<H3>text</H3>", "<H4>text</H4>",
                                "<H5>text</H5>", "<H6>text</H6>", "<OL><LI>text</LI></OL>",
                                "<UL><LI>text</LI></UL>", "<DIR><LI>text</LI></DIR>",
                                "<MENU><LI>text</LI></MENU>", "<DL><DT>text</DT></DL>",
                                "<DL><DD>text</DD></DL>", "<P>text</P>"};
    const QStringList names = blockFormatNames();
    ASSERT_EQ(names.size(), markup.size());
    for (int i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        setBody(i == 0 || i == 15 ? "<h1>text</h1>" : "<p>text</p>");
        selectText("text", true);
        ed().ExecCommand(DECMD_SETBLOCKFMT, OLECMDEXECOPT_DONTPROMPTUSER, names[i]);
        EXPECT_EQ(body(), markup[i]);
        EXPECT_EQ(ed().ExecCommand(DECMD_GETBLOCKFMT, OLECMDEXECOPT_DONTPROMPTUSER).toString(),
                  i == 15 ? names[0] : names[i]);
    }
    setBody("<h1>one</h1><p>two</p>");
    selectText("onetwo");
    EXPECT_TRUE(ed().ExecCommand(DECMD_GETBLOCKFMT, OLECMDEXECOPT_DONTPROMPTUSER).isNull());
}

// Every block command leaves the caret and the selection on the characters they were on, also
// where the engine makes the block afresh (a list item): what is typed next lands there.
TEST_F(PageEditor, BlockCommandsKeepTheCaretAndTheSelection)
{
    ASSERT_NO_FATAL_FAILURE(loadShown("blocks.html", "<html><body></body></html>"));
    QWidget *target = ed().view()->focusProxy();
    ASSERT_NE(target, nullptr);
    const QString plain = "<p>one</p><p>ab ghi</p><p>two</p>";
    struct Command {
        QString name;
        int id;   // 0: the object model's JustifyFull
        QVariant value;
        QString page;
    };
    QList<Command> commands = {
        {"bullets", DECMD_UNORDERLIST, {}, plain},
        {"numbering", DECMD_ORDERLIST, {}, plain},
        {"bullets off", DECMD_UNORDERLIST, {}, "<p>one</p><ul><li>ab ghi</li></ul><p>two</p>"},
        {"bullets to numbering", DECMD_ORDERLIST, {}, "<p>one</p><ul><li>ab ghi</li></ul><p>two</p>"},
        {"centre", DECMD_JUSTIFYCENTER, {}, plain},
        {"right", DECMD_JUSTIFYRIGHT, {}, plain},
        {"left", DECMD_JUSTIFYLEFT, {}, "<p>one</p><p align=center>ab ghi</p><p>two</p>"},
        {"justify", 0, {}, plain},
        {"indent", DECMD_INDENT, {}, plain},
        {"outdent", DECMD_OUTDENT, {}, "<p>one</p><blockquote><p>ab ghi</p></blockquote><p>two</p>"},
    };
    for (const QString &name : blockFormatNames())
        commands.append({name, DECMD_SETBLOCKFMT, name,
                         name == "Normal" || name == "Paragraph" ? "<p>one</p><h2>ab ghi</h2><p>two</p>" : plain});
    // Where in "ab ghi" the caret or the selection is: the characters before it, the ones
    // selected; what is selected after the command; the line after typing XY.
    const struct {
        const char *name;
        int before, length;
        const char *selected, *typed;
    } places[] = {
        {"caret at the start", 0, 0, "", "XYab ghi"},
        {"caret inside", 4, 0, "", "ab gXYhi"},
        {"caret at the end", 6, 0, "", "ab ghiXY"},
        {"selection", 3, 2, "gh", "ab XYi"},
    };
    for (const Command &c : commands) {
        for (const auto &at : places) {
            SCOPED_TRACE(c.name.toStdString() + ", " + at.name);
            setBody(c.page);
            ed().DOM().parentWindow().focus();
            DomObject r = ed().DOM().body().createTextRange();
            const QString line = "ab ghi";
            ASSERT_TRUE(r.findText(at.before < 6 ? line.mid(at.before, at.length ? at.length : -1) : line));
            if (!at.length)
                r.collapse(at.before < 6);
            r.select();
            try {
                if (c.id)
                    ed().ExecCommand(c.id, OLECMDEXECOPT_DONTPROMPTUSER, c.value);
                else
                    ed().DOM().execCommand("JustifyFull");
            } catch (const ComponentError &e) {
                ADD_FAILURE() << "failed: " << e.what();
            }
            EXPECT_EQ(ed().DOM().selection().createRange().text(), at.selected) << body().toStdString();
            QTest::keyClicks(target, "XY");
            const QString expected = "one\r\n" + QString(at.typed) + "\r\ntwo";
            auto text = [&] { return ed().DOM().body().createTextRange().text(); };
            EXPECT_TRUE(testenv::waitFor([&] { return text().contains('Y'); }, 10000));
            EXPECT_EQ(text(), expected) << body().toStdString();
        }
    }
}

// The list commands keep what a paragraph or an item says of itself (its alignment, as the
// Paragraph dialog sets it before the list, its style, class and id): a paragraph made an item,
// an item moved to a list of the other kind, an item made a paragraph again. Undo gives the page
// back.
TEST_F(PageEditor, ListCommandsKeepTheAttributesOfTheBlocks)
{
    ASSERT_NO_FATAL_FAILURE(loadShown("list-attributes.html", "<html><body></body></html>"));
    const struct {
        const char *page;
        QList<int> commands;   // run with the caret before "ghi"
        const char *after;
    } cases[] = {
        {"<p>one</p><p>ab ghi</p><p>two</p>", {DECMD_JUSTIFYCENTER, DECMD_UNORDERLIST},
         "<P>one</P><UL><LI style=\"text-align: center;\">ab ghi</LI></UL><P>two</P>"},
        {"<p>one</p><p>ab ghi</p><p>two</p>", {DECMD_JUSTIFYRIGHT, DECMD_ORDERLIST},
         "<P>one</P><OL><LI style=\"text-align: right;\">ab ghi</LI></OL><P>two</P>"},
        {"<p align=right class=k id=z style=\"color:red\">ab ghi</p>", {DECMD_UNORDERLIST},
         "<UL><LI class=\"k\" id=\"z\" style=\"color: red; text-align: right;\">ab ghi</LI></UL>"},
        {"<p align=center>a1<br>ab ghi</p>", {DECMD_UNORDERLIST},
         "<P align=\"center\">a1<BR></P><UL><LI style=\"text-align: center;\">ab ghi</LI></UL>"},
        {"<ul><li>one</li><li style=\"text-align:center\" class=k>ab ghi</li><li>two</li></ul>", {DECMD_ORDERLIST},
         "<UL><LI>one</LI></UL><OL><LI class=\"k\" style=\"text-align:center\">ab ghi</LI></OL><UL><LI>two</LI></UL>"},
        {"<ol><li>one</li><li align=right>ab ghi</li><li>two</li></ol>", {DECMD_ORDERLIST},
         "<OL><LI>one</LI></OL><P align=\"right\">ab ghi</P><OL><LI>two</LI></OL>"},
        {"<p>one</p><p>ab ghi</p>", {DECMD_JUSTIFYCENTER, DECMD_UNORDERLIST, DECMD_UNORDERLIST},
         "<P>one</P><P style=\"text-align: center;\">ab ghi</P>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        setBody(c.page);
        const QString page = body();
        ed().DOM().parentWindow().focus();
        ASSERT_NO_FATAL_FAILURE(selectText("ghi", true));
        for (int id : c.commands)
            ed().ExecCommand(id, OLECMDEXECOPT_DONTPROMPTUSER);
        EXPECT_EQ(body(), QString(c.after));
        EXPECT_EQ(ed().QueryStatus(DECMD_JUSTIFYCENTER) == DECMDF_LATCHED, QString(c.after).contains("center"));
        for (int n = 0; n < c.commands.size(); ++n)
            ed().ExecCommand(DECMD_UNDO);
        EXPECT_EQ(body(), page);
    }
}

// A block format on a list item takes the item out of its list as a block of that format, the
// list split around it, instead of putting the item's list inside a heading or a paragraph; a
// list format puts it into a list of that kind, a term becomes a definition in its own list. The
// caret stays in the words, the format box names the new format, and Undo gives the page back.
TEST_F(PageEditor, BlockFormatsOnListItemsMakeTheItemsBlocks)
{
    ASSERT_NO_FATAL_FAILURE(loadShown("item-formats.html", "<html><body></body></html>"));
    QWidget *target = ed().view()->focusProxy();
    const struct {
        const char *page, *format;   // the caret before "ghi"
        const char *after;   // then XY typed
    } cases[] = {
        {"<ul><li>one</li><li>ab ghi</li><li>two</li></ul>", "Heading 1", "<UL><LI>one</LI></UL><H1>ab XYghi</H1><UL><LI>two</LI></UL>"},
        {"<ul><li>one</li><li>ab ghi</li><li>two</li></ul>", "Normal", "<UL><LI>one</LI></UL><P>ab XYghi</P><UL><LI>two</LI></UL>"},
        {"<ol><li>one</li><li class=k>ab ghi</li><li>two</li></ol>", "Formatted", "<OL><LI>one</LI></OL><PRE class=\"k\">ab XYghi</PRE><OL><LI>two</LI></OL>"},
        {"<ul><li>one</li><li>ab ghi</li></ul>", "Definition Term", "<UL><LI>one</LI></UL><DL><DT>ab XYghi</DT></DL>"},
        {"<dl><dt>one</dt><dt>ab ghi</dt><dd>two</dd></dl>", "Definition", "<DL><DT>one</DT><DD>ab XYghi</DD><DD>two</DD></DL>"},
        {"<dl><dt>one</dt><dd>ab ghi</dd></dl>", "Heading 2", "<DL><DT>one</DT></DL><H2>ab XYghi</H2>"},
        {"<dir><li>one</li><li>ab ghi</li></dir>", "Bulleted List", "<DIR><LI>one</LI></DIR><UL><LI>ab XYghi</LI></UL>"},
        {"<menu><li>one</li><li>ab ghi</li></menu>", "Numbered List", "<MENU><LI>one</LI></MENU><OL><LI>ab XYghi</LI></OL>"},
        {"<ol><li>one</li><li>ab ghi</li><li>two</li></ol>", "Menu List", "<OL><LI>one</LI></OL><MENU><LI>ab XYghi</LI></MENU><OL><LI>two</LI></OL>"},
        {"<ul><li>one<ul><li>ab ghi</li><li>x</li></ul></li></ul>", "Heading 3", "<UL><LI>one<H3>ab XYghi</H3><UL><LI>x</LI></UL></LI></UL>"},
        {"<ul><li>ab ghi<ul><li>sub</li></ul></li><li>two</li></ul>", "Address", "<ADDRESS>ab XYghi</ADDRESS><UL><LI>sub</LI></UL><UL><LI>two</LI></UL>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.format);
        setBody(c.page);
        const QString page = body();
        ed().DOM().parentWindow().focus();
        ASSERT_NO_FATAL_FAILURE(selectText("ghi", true));
        ed().ExecCommand(DECMD_SETBLOCKFMT, OLECMDEXECOPT_DONTPROMPTUSER, QString(c.format));
        EXPECT_EQ(ed().ExecCommand(DECMD_GETBLOCKFMT, OLECMDEXECOPT_DONTPROMPTUSER).toString(), QString(c.format));
        QTest::keyClicks(target, "XY");
        EXPECT_TRUE(testenv::waitFor([&] { return body().contains('Y'); }, 10000));
        EXPECT_EQ(body(), QString(c.after));
        ed().ExecCommand(DECMD_UNDO);
        ed().ExecCommand(DECMD_UNDO);
        EXPECT_EQ(body(), page);
    }
    // The whole of a page, paragraphs and items: each block is one heading, in its place.
    setBody("<p>zero</p><ul><li>one</li><li>two</li></ul><p>three</p>");
    ed().ExecCommand(DECMD_SELECTALL);
    ed().ExecCommand(DECMD_SETBLOCKFMT, OLECMDEXECOPT_DONTPROMPTUSER, QString("Heading 2"));
    EXPECT_EQ(body(), "<H2>zero</H2><H2>one</H2><H2>two</H2><H2>three</H2>");
    EXPECT_EQ(ed().DOM().selection().createRange().text(), "zero\r\none\r\ntwo\r\nthree");
}

// The clipboard is filled and read before the command returns; the find prompt searches
// forward from the selection; the object model's own commands; commands that cannot run fail.
TEST_F(PageEditor, ClipboardFindAndObjectModelCommands)
{
    QClipboard *clip = QGuiApplication::clipboard();
    setBody("<p>one <b>two</b> three</p>");
    selectText("one two");
    ed().ExecCommand(DECMD_COPY);
    EXPECT_EQ(clip->text(), "one two");
    EXPECT_TRUE(clip->mimeData()->html().contains("<B>two</B>")) << clip->mimeData()->html().toStdString();
    clip->clear();
    selectText("three", true);
    ed().ExecCommand(DECMD_COPY);   // nothing selected: the clipboard stays as it was
    EXPECT_TRUE(clip->text().isEmpty());
    selectText("three");
    EXPECT_EQ(ed().QueryStatus(DECMD_CUT), DECMDF_ENABLED);
    ed().ExecCommand(DECMD_CUT);
    EXPECT_EQ(clip->text(), "three");
    EXPECT_EQ(body(), "<P>one <B>two</B>&nbsp;</P>");

    // pasting: plain text escaped with its line ends as BR, HTML as it is, rich text converted
    auto paste = [&](QMimeData *data) {
        clip->setMimeData(data);
        setBody("<p>[]</p>");
        selectText("]", true);
        ed().ExecCommand(DECMD_PASTE);
        return body();
    };
    auto *plain = new QMimeData;
    plain->setText("a\r\nb<c");
    EXPECT_EQ(paste(plain), "<P>[a<BR>b&lt;c]</P>");
    auto *html = new QMimeData;
    html->setHtml("<i onclick=\"x()\">it</i>");
    html->setText("it");
    EXPECT_EQ(paste(html), "<P>[<I onclick=\"x()\">it</I>]</P>");
    auto *rtf = new QMimeData;
    rtf->setData("text/rtf", "{\\rtf1\\ansi {\\b bold} plain}");
    EXPECT_TRUE(paste(rtf).contains("<B>bold</B>")) << body().toStdString();

    // the component's own find prompt, then the same search again without it
    setBody("<p>a cat, <b>cat</b> and <i>Cat</i></p>");
    selectText("a", true);
    ModalAnswerer answer(std::vector<std::function<void(QWidget *)>>{[](QWidget *w) {
        auto *what = w->findChild<QLineEdit *>("findWhat");
        ASSERT_NE(what, nullptr);
        what->setText("cat");
        ModalAnswerer::pressButton(w, "Find Next");
        ModalAnswerer::pressButton(w, "Cancel");
    }});
    ed().ExecCommand(DECMD_FINDTEXT);
    EXPECT_EQ(answer.answered(), 1);
    DomObject hit = ed().DOM().selection().createRange();
    EXPECT_EQ(hit.text(), "cat");
    EXPECT_EQ(hit.parentElement().tagName(), "P");
    ed().ExecCommand(DECMD_FINDTEXT, OLECMDEXECOPT_DONTPROMPTUSER);
    EXPECT_EQ(ed().DOM().selection().createRange().parentElement().tagName(), "B");
    ed().ExecCommand(DECMD_FINDTEXT, OLECMDEXECOPT_DONTPROMPTUSER);
    EXPECT_EQ(ed().DOM().selection().createRange().parentElement().tagName(), "I");

    // select all, and the object model's commands and their state
    ed().ExecCommand(DECMD_SELECTALL);
    EXPECT_EQ(ed().DOM().selection().createRange().text(), "a cat, cat and Cat");
    EXPECT_EQ(ed().QueryStatus(DECMD_SELECTALL), DECMDF_ENABLED);
    setBody("<p>x2 y</p>");
    const DomObject doc = ed().DOM();
    selectText("2");
    doc.execCommand("SuperScript");
    EXPECT_TRUE(doc.queryCommandValue("SuperScript"));
    EXPECT_EQ(body(), "<P>x<SUP>2</SUP> y</P>");
    doc.execCommand("SubScript");
    EXPECT_TRUE(doc.queryCommandValue("SubScript"));
    EXPECT_FALSE(doc.queryCommandValue("SuperScript"));
    EXPECT_EQ(body(), "<P>x<SUB>2</SUB> y</P>");
    doc.execCommand("JustifyFull");
    EXPECT_TRUE(doc.queryCommandValue("JustifyFull"));
    EXPECT_TRUE(body().contains("text-align: justify")) << body().toStdString();

    // the typing colour at a caret changes nothing; bad values and missing targets fail
    setBody("<p>one</p>");
    selectText("one", true);
    ed().ExecCommand(DECMD_SETFORECOLOR, OLECMDEXECOPT_DONTPROMPTUSER, 0);
    EXPECT_FALSE(ed().IsDirty());
    EXPECT_EQ(body(), "<P>one</P>");
    EXPECT_THROW(ed().ExecCommand(DECMD_SETFONTSIZE, OLECMDEXECOPT_DONTPROMPTUSER, 8), ComponentError);
    EXPECT_THROW(ed().ExecCommand(DECMD_SETBLOCKFMT, OLECMDEXECOPT_DONTPROMPTUSER, ""), ComponentError);
    EXPECT_THROW(ed().ExecCommand(DECMD_INSERTCELL), ComponentError);
    EXPECT_EQ(ed().QueryStatus(DECMD_INSERTROW), DECMDF_DISABLED);
    setBody("<table><tr><td>a1</td><td>b1</td></tr></table>");
    selectText("a1", true);
    EXPECT_THROW(ed().ExecCommand(DECMD_MERGECELLS), ComponentError);
    EXPECT_FALSE(ed().IsDirty());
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

// A line break pasted at the caret starts a new line that takes what is typed next, also at
// the end of a block, where a lone line break shows no new line.
TEST_F(PageEditor, ALineBreakPastedAtTheCaretTakesTheTypingOnItsNewLine)
{
    ASSERT_NO_FATAL_FAILURE(loadShown("breaks.html", "<html><body></body></html>"));
    QWidget *target = ed().view()->focusProxy();
    const struct {
        const char *page, *caretAfter, *expect;
    } cases[] = {
        {"<p>abc</p><p>next</p>", "abc", "<P>abc<BR>X</P><P>next</P>"},
        {"<p>abc</p>", "ab", "<P>ab<BR>Xc</P>"},
        {"<ul><li><b>abc</b></li></ul>", "abc", "<UL><LI><B>abc<BR>X</B></LI></UL>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        setBody(c.page);
        ed().DOM().parentWindow().focus();
        DomObject r = ed().DOM().body().createTextRange();
        ASSERT_TRUE(r.findText(c.caretAfter));
        r.collapse(false);
        r.select();
        ed().DOM().selection().createRange().pasteHTML("<BR>");
        QTest::keyClicks(target, "X");
        EXPECT_TRUE(testenv::waitFor([&] { return body().contains('X'); }, 10000));
        EXPECT_EQ(body(), QString(c.expect));
    }
}

// A PRE, TEXTAREA or LISTING whose text begins with a blank line keeps it through edits and
// saves: the saved file reads back as the same text each time; one without gains none.
TEST_F(PageEditor, PreformattedTextKeepsItsFirstBlankLineThroughSaves)
{
    ASSERT_NO_FATAL_FAILURE(load("pre.html", "<html><body><p>edit</p>\n<pre>\n\nfirst</pre>\n"
                                             "<textarea>\n\nsecond</textarea>\n<listing>\n\nthird</listing>\n"
                                             "<pre>plain</pre>\n</body></html>\n"));
    const QString path = m_path;
    auto texts = [&] {
        return testenv::scriptAnswer(ed().view()->page(),
                                     "Array.from(document.querySelectorAll('pre,textarea,listing')).map(function (e) {"
                                     " return e.tagName + ' ' + JSON.stringify(e.textContent); }).join(', ')")
            .toString();
    };
    const QString read = "PRE \"\\nfirst\", TEXTAREA \"\\nsecond\", LISTING \"\\nthird\", PRE \"plain\"";
    ASSERT_EQ(texts(), read);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        selectText("edit", true);
        ed().DOM().selection().createRange().pasteHTML(QString::number(round));
        ed().SaveDocument(path);
        const QByteArray saved = testenv::readFile(path);
        for (const char *kept : {"<PRE>\n\nfirst</PRE>", "<TEXTAREA>\n\nsecond</TEXTAREA>", "<LISTING>\n\nthird</LISTING>",
                                 "<PRE>plain</PRE>"})
            EXPECT_TRUE(saved.contains(kept)) << kept << " in " << saved.toStdString();
        bool complete = false;
        auto c = QObject::connect(&ed(), &DHTMLEditInterface::DocumentComplete, [&] { complete = true; });
        ed().LoadDocument(path);
        EXPECT_TRUE(testenv::waitFor([&] { return complete; }, 60000));
        QObject::disconnect(c);
        EXPECT_EQ(texts(), read);
    }
}

// Enter just before a blank: the blank begins the new line, where it shows and stays when a
// letter is typed before it, once; a blank that ends the line stays on the line it ends.
TEST_F(PageEditor, EnterBeforeABlankKeepsItOnTheNewLine)
{
    ASSERT_NO_FATAL_FAILURE(loadShown("blank-enter.html", "<html><body></body></html>"));
    QWidget *target = ed().view()->focusProxy();
    const struct {
        const char *page, *expect;   // Enter after "before", then k
    } cases[] = {
        {"<p><b>before</b> after</p>", "<P><B>before</B></P><P>k after</P>"},
        {"<p><a href=\"x\">before</a> after</p>", "<P><A href=\"x\">before</A></P><P>k after</P>"},
        {"<ul><li><b>before</b> after</li></ul>", "<UL><LI><B>before</B></LI><LI>k after</LI></UL>"},
        {"<div><b>before</b>\n after</div>", "<DIV><B>before</B></DIV><DIV>k after</DIV>"},
        {"<p>before<span> after</span></p>", "<P>before</P><P><SPAN>k after</SPAN></P>"},
        {"<p>before <b>after</b></p>", "<P>before</P><P>k&nbsp;<B>after</B></P>"},
        {"<p>before </p><p>next</p>", "<P>before </P><P>k</P><P>next</P>"},
        {"<pre><b>before</b> after</pre>", "<PRE><B>before</B></PRE><PRE>k after</PRE>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        setBody(c.page);
        const QString page = body();
        ed().DOM().parentWindow().focus();
        DomObject r = ed().DOM().body().createTextRange();
        ASSERT_TRUE(r.findText("before"));
        r.collapse(false);
        r.select();
        QTest::keyClick(target, Qt::Key_Return);
        QTest::keyClicks(target, "k");
        EXPECT_TRUE(testenv::waitFor([&] { return body().contains('k'); }, 10000));
        EXPECT_EQ(body(), QString(c.expect));
        // the letter, then the new line with its blank, are undone
        ed().ExecCommand(DECMD_UNDO);
        ed().ExecCommand(DECMD_UNDO);
        EXPECT_EQ(body(), page);
    }
}

// Keys typed while a page loads (right after the OK of a dialog that reloads the page) go into
// the new page once it has come and the window's handler of its arrival has given it the focus.
TEST_F(PageEditor, KeysTypedWhileAPageLoadsGoIntoThatPage)
{
    ASSERT_NO_FATAL_FAILURE(loadShown("before-load.html", "<html><body><p>old page</p></body></html>"));
    auto c = QObject::connect(&ed(), &DHTMLEditInterface::DocumentComplete, [&] { ed().DOM().parentWindow().focus(); });
    for (const char *page : {"<html><body><p>new page</p></body></html>", "<html><body></body></html>"}) {
        SCOPED_TRACE(page);
        const QString path = testenv::freshDir("while-loading") + "/page.html";
        ASSERT_TRUE(testenv::writeFile(path, page));
        ed().LoadDocument(path);
        QTest::keyClicks(ed().view()->focusProxy(), "typed");
        EXPECT_TRUE(testenv::waitFor([&] { return ed().waitReady(1) && body().contains("typed"); }, 20000)) << body().toStdString();
        EXPECT_TRUE(ed().DocumentHTML().contains("typed"));
    }
    QObject::disconnect(c);
    ed().hide();
}

TEST_F(PageEditor, KeysReachHandlersFirstAndACancelledKeyNeverArrives)
{
    ASSERT_NO_FATAL_FAILURE(loadForTyping("keys.html", "<html><body><p>ab</p></body></html>", "b"));
    // The handlers read the event through the object model, as the window's handlers do: a
    // cancelled key down (x), a cancelled key press (q), a replaced character (z becomes w),
    // a line feed (Ctrl+J) turned into a plain Enter, and Ctrl+Enter, which comes as Enter with
    // Ctrl held and is cancelled here as the window cancels it.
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
        DomObject ev = ed().DOM().parentWindow().event();
        if (seen.last() == "p10")
            ev.setKeyCode(13);
        else if (seen.last() == "p13" && ev.ctrlKey())
            ev.setKeyCode(0);
    });
    auto c3 = QObject::connect(&ed(), &DHTMLEditInterface::onkeyup, [&] { log("u", 0, 0, 0); });
    QWidget *target = ed().view()->focusProxy();
    ASSERT_NE(target, nullptr);
    QTest::keyClicks(target, "xyqz");
    QTest::keyClick(target, Qt::Key_J, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(testenv::waitFor([&] { return ed().DocumentHTML().contains("<P>ayw</P><P>b</P>"); }, 10000))
        << ed().DocumentHTML().toStdString();
    QObject::disconnect(c1);
    QObject::disconnect(c2);
    QObject::disconnect(c3);
    EXPECT_EQ(seen, QStringList({"d88", "u88", "d89", "p121", "u89", "d81", "p113", "u81",
                                 "d90", "p122", "u90", "d74", "p10", "u74", "d13", "p13", "u13"}));
    EXPECT_TRUE(ed().IsDirty());

    // Typing is undone too: the new paragraph, then the characters typed on in one go, the
    // second time by the editor's own Ctrl+Z; Ctrl+Y brings them back.
    ed().ExecCommand(DECMD_UNDO);
    EXPECT_TRUE(ed().DocumentHTML().contains("<P>aywb</P>")) << ed().DocumentHTML().toStdString();
    QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(testenv::waitFor([&] { return ed().DocumentHTML().contains("<P>ab</P>"); }, 10000))
        << ed().DocumentHTML().toStdString();
    QTest::keyClick(target, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(testenv::waitFor([&] { return ed().DocumentHTML().contains("<P>aywb</P>"); }, 10000))
        << ed().DocumentHTML().toStdString();
    ed().hide();
}

static QPoint pointIn(DHTMLEdit &ed, const QString &selector, double fx = 0.5, double fy = 0.5)
{
    return testenv::pointIn(ed.view(), selector, fx, fy);
}

// A double click as a widget window gets it: press, release, double click, release. (QTest's
// sends the double click event alone, which the engine does not count as a second click.)
using testenv::doubleClick;

// Clicks, double clicks, right clicks and moves of the mouse reach their handlers, which read
// the element and the keys held through the event object; clicks make object selections, and
// positioned elements are dragged on the grid unless locked.
TEST_F(PageEditor, MouseEventsReachTheirHandlersWithTheEventObject)
{
    load("mouse.html",
         "<html><body style=\"margin:0\"><p id=t style=\"margin:0\">some <b>bold</b> text</p>"
         "<table id=tb border=1 cellspacing=10><tr><td>cell</td></tr></table>"
         "<img id=pic width=40 height=30 style=\"border:1px solid black\">"
         "<div id=box style=\"position:absolute; left:300px; top:200px; width:60px; height:30px\">box</div>"
         "</body></html>");
    ed().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ed()));
    QWidget *target = ed().view()->focusProxy();
    QStringList seen;
    auto record = [&](const char *what) {
        return [&, what] {
            DomObject ev = ed().DOM().parentWindow().event();
            seen << QString("%1 %2%3").arg(what, ev.srcElement().tagName(), ev.ctrlKey() ? " ctrl" : "");
        };
    };
    QList<QMetaObject::Connection> cs = {
        QObject::connect(&ed(), &DHTMLEditInterface::onclick, record("click")),
        QObject::connect(&ed(), &DHTMLEditInterface::ondblclick, record("dblclick")),
        QObject::connect(&ed(), &DHTMLEditInterface::onmouseup, record("up")),
        QObject::connect(&ed(), &DHTMLEditInterface::ShowContextMenu, record("menu")),
    };
    auto waitSeen = [&](const QString &last) {
        return testenv::waitFor([&] { return seen.contains(last); }, 10000);
    };

    // a Ctrl+click on bold text, then a click on the table itself (between its cells)
    QTest::mouseClick(target, Qt::LeftButton, Qt::ControlModifier, pointIn(ed(), "b"));
    ASSERT_TRUE(waitSeen("click B ctrl")) << seen.join(", ").toStdString();
    EXPECT_EQ(seen, QStringList({"up B ctrl", "click B ctrl"}));
    seen.clear();
    QTest::mouseClick(target, Qt::LeftButton, {}, pointIn(ed(), "#tb", 0.02, 0.5));
    ASSERT_TRUE(waitSeen("click TABLE")) << seen.join(", ").toStdString();
    EXPECT_THROW(ed().DOM().selection().createRange().text(), ComponentError);   // the table is selected
    QTest::mouseClick(target, Qt::LeftButton, {}, pointIn(ed(), "td"));
    ASSERT_TRUE(waitSeen("click TD"));
    EXPECT_EQ(ed().DOM().selection().createRange().parentElement().tagName(), "TD");   // a caret in the cell

    // a double click on the picture keeps it selected as an object
    seen.clear();
    doubleClick(target, pointIn(ed(), "#pic"));
    ASSERT_TRUE(waitSeen("dblclick IMG")) << seen.join(", ").toStdString();
    EXPECT_THROW(ed().DOM().selection().createRange().pasteHTML("x"), ComponentError);
    EXPECT_LT(ed().QueryStatus(DECMD_SETBLOCKFMT), DECMDF_ENABLED);
    EXPECT_LT(ed().QueryStatus(DECMD_BOLD), DECMDF_ENABLED);
    EXPECT_EQ(ed().QueryStatus(DECMD_CUT), DECMDF_ENABLED);
    EXPECT_EQ(ed().QueryStatus(DECMD_MAKE_ABSOLUTE), DECMDF_ENABLED);
    ed().ExecCommand(DECMD_MAKE_ABSOLUTE);
    EXPECT_EQ(ed().QueryStatus(DECMD_MAKE_ABSOLUTE), DECMDF_LATCHED);
    EXPECT_TRUE(ed().DocumentHTML().contains(QRegularExpression("<IMG id=\"pic\" [^>]*position: absolute; left: \\d+px; top: \\d+px;")))
        << ed().DocumentHTML().toStdString();

    // a right click asks for the context menu with the element under the mouse
    seen.clear();
    QTest::mouseClick(target, Qt::RightButton, {}, pointIn(ed(), "#t", 0.9, 0.5));
    ASSERT_TRUE(waitSeen("menu P")) << seen.join(", ").toStdString();

    // moves reach onmousemove and onmouseover
    int moves = 0, overs = 0;
    cs << QObject::connect(&ed(), &DHTMLEditInterface::onmousemove, [&] { ++moves; });
    cs << QObject::connect(&ed(), &DHTMLEditInterface::onmouseover, [&] {
        if (ed().DOM().parentWindow().event().srcElement().tagName() == "TD")
            ++overs;
    });
    // The engine joins moves that arrive within one frame: the second waits for the first.
    QTest::mouseMove(target, pointIn(ed(), "td", 0.3));
    EXPECT_TRUE(testenv::waitFor([&] { return moves >= 1; }, 10000));
    QTest::mouseMove(target, pointIn(ed(), "td", 0.7));
    EXPECT_TRUE(testenv::waitFor([&] { return moves >= 2 && overs >= 1; }, 10000)) << moves << " " << overs;

    // a positioned element dragged lands on the grid; locked, it stays
    ed().setSnapToGrid(true);
    auto drag = [&](QPoint from, QPoint by) {
        QTest::mousePress(target, Qt::LeftButton, {}, from);
        QTest::mouseMove(target, from + by / 2);
        QTest::mouseMove(target, from + by);
        QTest::mouseRelease(target, Qt::LeftButton, {}, from + by);
    };
    seen.clear();
    drag(pointIn(ed(), "#box"), QPoint(-170, -60));
    ASSERT_TRUE(waitSeen("up DIV")) << seen.join(", ").toStdString();
    EXPECT_TRUE(ed().DocumentHTML().contains("left: 150px; top: 150px;")) << ed().DocumentHTML().toStdString();
    ed().ExecCommand(DECMD_LOCK_ELEMENT);
    seen.clear();
    drag(pointIn(ed(), "#box"), QPoint(120, 60));
    ASSERT_TRUE(testenv::waitFor([&] { return !seen.filter("up ").isEmpty(); }, 10000));   // released beside the box
    EXPECT_TRUE(ed().DocumentHTML().contains("left: 150px; top: 150px;"));
    ed().setSnapToGrid(false);
    for (const auto &c : cs)
        QObject::disconnect(c);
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

// A page is in sight as its load begins, so that its top is drawn as soon as the engine has
// it, and in sight by the time the editor reports it complete.
TEST_F(PageEditor, APageIsInSightAsItsLoadBeginsAndWhenItIsReportedComplete)
{
    ed().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ed()));
    bool seenDuring = false, seenAtComplete = false;
    auto started = QObject::connect(ed().view()->page(), &QWebEnginePage::loadingChanged, [&](const QWebEngineLoadingInfo &info) {
        if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
            seenDuring = ed().view()->page()->isVisible();
    });
    auto complete = QObject::connect(&ed(), &DHTMLEditInterface::DocumentComplete, [&] {
        seenAtComplete = ed().view()->page()->isVisible();
    });
    load("insight.html", "<html><body><p>in sight</p></body></html>");
    QObject::disconnect(started);
    QObject::disconnect(complete);
    ed().hide();
    EXPECT_TRUE(seenAtComplete);
    EXPECT_TRUE(seenDuring);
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
    EXPECT_TRUE(testenv::waitFor([&] { return done.count() > 0; }, 5000));
}


// Comments before and after the root element are the user's text too: they survive a load and
// a write of the whole document, each on its side of the root.
TEST_F(PageEditor, CommentsAroundTheRootElementAreKept)
{
    load("around.html", "<!-- made by hand --><html><body><p>x</p></body></html>\n<!-- end of page -->");
    const QString loaded = ed().DocumentHTML();
    const int before = int(loaded.indexOf("<!-- made by hand -->")), root = int(loaded.indexOf("<HTML>")),
              after = int(loaded.indexOf("<!-- end of page -->"));
    EXPECT_TRUE(before >= 0 && before < root && root < after) << loaded.toStdString();
    ed().setDocumentHTML("<!-- a --><html><body><p>y</p></body></html><!-- b -->");
    const QString written = ed().DocumentHTML();
    EXPECT_TRUE(written.startsWith("<!-- a -->")) << written.toStdString();
    EXPECT_TRUE(written.endsWith("<!-- b -->")) << written.toStdString();
    EXPECT_FALSE(written.contains("made by hand")) << "the old page's comments go with it";
}

// What a page shows by itself is no act of the user's: an element that an animation moves under a
// pointer standing still raises none of the page editor's events; a move of the pointer, a click
// and a key still raise theirs.
TEST_F(PageEditor, APageMovingUnderAStillPointerRaisesNoEvent)
{
    ASSERT_NO_FATAL_FAILURE(loadShown("moving.html",
                                      "<html><head><style>@keyframes k { from { margin-left: 0 } to { margin-left: 300px } }"
                                      " #m { animation: k 0.8s linear infinite alternate; width: 100px }</style></head>"
                                      "<body><p id=\"s\">Start here.</p><div id=\"t\"><div id=\"m\">moves</div></div>"
                                      "<p>End.</p></body></html>"));
    // The engine looks under the pointer again only in an active window; one shown again is not
    // made active by itself here.
    QApplication::setActiveWindow(&ed());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ed()));
    QWidget *target = ed().view()->focusProxy();
    ASSERT_NE(target, nullptr);
    int displays = 0, overs = 0, moves = 0, ups = 0;
    struct Connections : QList<QMetaObject::Connection> {
        ~Connections() { for (const auto &c : *this) QObject::disconnect(c); }
    } cs;
    cs << QObject::connect(&ed(), &DHTMLEditInterface::DisplayChanged, [&] { ++displays; });
    cs << QObject::connect(&ed(), &DHTMLEditInterface::onmouseover, [&] { ++overs; });
    cs << QObject::connect(&ed(), &DHTMLEditInterface::onmousemove, [&] { ++moves; });
    cs << QObject::connect(&ed(), &DHTMLEditInterface::onmouseup, [&] { ++ups; });
    // The pointer comes onto the mover's track from another element: that is the user's.
    QTest::mouseMove(target, testenv::pointIn(ed().view(), "#s"));
    ASSERT_TRUE(testenv::waitFor([&] { return moves >= 1; }, 10000));
    const QPoint still = testenv::pointFrom(ed().view(), "(function () { const t = document.querySelector('#t');"
                                                         " return [t.offsetLeft + 250, t.offsetTop + t.offsetHeight / 2]; })()");
    overs = 0;
    QTest::mouseMove(target, still);
    ASSERT_TRUE(testenv::waitFor([&] { return moves >= 2 && overs >= 1; }, 10000)) << moves << " " << overs;
    // The engine tells the page each time the mover comes under the pointer and goes.
    testenv::scriptAnswer(ed().view()->page(),
                          "window.__passes = 0; document.addEventListener('mouseover', function () { window.__passes++; }); 1");
    displays = overs = moves = 0;
    ASSERT_TRUE(testenv::waitFor([&] { return testenv::scriptAnswer(ed().view()->page(), "window.__passes").toInt() >= 4; },
                                 60000));
    const int idle = displays;
    // A click where the pointer stands: its events come after whatever the page sent before.
    QTest::mouseClick(target, Qt::LeftButton, {}, still);
    ASSERT_TRUE(testenv::waitFor([&] { return ups >= 1; }, 10000));
    EXPECT_EQ(overs, 0);
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(idle, 0);
    EXPECT_TRUE(testenv::waitFor([&] { return displays >= 1; }, 10000));
    const int clicked = displays;
    QTest::keyClicks(target, "k");
    EXPECT_TRUE(testenv::waitFor([&] { return displays > clicked; }, 10000));
    EXPECT_TRUE(ed().DOM().body().innerHTML().contains("k")) << ed().DOM().body().innerHTML().toStdString();
    // and the pointer moved on enters the element under it
    QTest::mouseMove(target, testenv::pointIn(ed().view(), "#s"));
    EXPECT_TRUE(testenv::waitFor([&] { return moves >= 1 && overs >= 1; }, 10000)) << moves << " " << overs;
    ed().hide();
}

// The window's menus and buttons follow what is typed: every key that changes the page raises
// DisplayChanged, and its handlers then find the letter in the page.
TEST_F(PageEditor, TypingRaisesDisplayChangedWithTheLetterIn)
{
    ASSERT_NO_FATAL_FAILURE(loadForTyping("typed.html", "<html><body><p>ab</p></body></html>", "b"));
    QStringList seen;
    auto c = QObject::connect(&ed(), &DHTMLEditInterface::DisplayChanged, [&] {
        seen << ed().DOM().body().innerHTML();
    });
    QWidget *target = ed().view()->focusProxy();
    ASSERT_NE(target, nullptr);
    for (const char *key : {"x", "y"}) {
        seen.clear();
        QTest::keyClicks(target, key);
        ASSERT_TRUE(testenv::waitFor([&] { return !seen.isEmpty() && seen.last().contains(key); }, 10000))
            << key << ": " << seen.join('|').toStdString();
    }
    QObject::disconnect(c);
    ed().hide();
}

// On a page that moves by itself (a marquee) the view draws a frame after a frame; a call waits
// for no frame of it: the view draws none while a call waits for the page, and goes on after.
TEST_F(PageEditor, AMovingPageIsNotDrawnWhileACallWaitsForIt)
{
    ASSERT_NO_FATAL_FAILURE(loadShown("marquee.html", "<html><body><p>Start here.</p><MARQUEE>hello</MARQUEE>"
                                                      "<p>End.</p></body></html>"));
    QWidget *drawing = ed().view()->focusProxy();
    ASSERT_NE(drawing, nullptr);
    struct Frames : QObject {
        bool calling = false;
        int during = 0, between = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                ++(calling ? during : between);
            return false;
        }
    } frames;
    drawing->installEventFilter(&frames);
    ASSERT_TRUE(testenv::waitFor([&] { return frames.between >= 3; }, 20000));
    for (int i = 0; i < 100; ++i) {
        frames.calling = true;
        EXPECT_EQ(ed().QueryStatus(DECMD_BOLD), DECMDF_ENABLED);
        frames.calling = false;
    }
    EXPECT_EQ(frames.during, 0);
    const int drawn = frames.between;
    EXPECT_TRUE(testenv::waitFor([&] { return frames.between >= drawn + 3; }, 20000));
    ed().hide();
}

// The handlers of DisplayChanged ask the page many things, and while a call waits the view
// draws nothing: a DisplayChanged after a key comes once the view has drawn a frame after the
// key (or after the editor's half second for a page that draws none), also one raised just
// before the key and delivered after it.
TEST_F(PageEditor, DisplayChangedAfterAKeyWaitsForTheFrameThatShowsIt)
{
    const struct {
        const char *name;
        QByteArray html;
        bool raisedBefore;
    } cases[] = {
        {"raised just before the key", "<html><body><p>ab</p></body></html>", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(loadForTyping("frame.html", c.html, "b"));
        QWidget *drawing = ed().view()->focusProxy();
        ASSERT_NE(drawing, nullptr);
        QElapsedTimer clock;
        clock.start();
        struct Draws : QObject {
            QElapsedTimer *clock;
            std::vector<qint64> at;
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Paint || e->type() == QEvent::UpdateRequest)
                    at.push_back(clock->nsecsElapsed());
                return false;
            }
        } draws;
        draws.clock = &clock;
        drawing->installEventFilter(&draws);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            if (c.raisedBefore)
                ed().DOM().body().setAttribute("data-n", QString::number(i));
            qint64 keyAt = -1, shownAt = -1;
            auto shown = QObject::connect(&ed(), &DHTMLEditInterface::DisplayChanged, [&] {
                if (keyAt >= 0 && shownAt < 0)
                    shownAt = clock.nsecsElapsed();
            });
            QTest::keyClick(drawing, char('p' + i));
            keyAt = clock.nsecsElapsed();
            // A call hands the key on at once and waits meanwhile: the change raised before the
            // key comes after the call.
            if (c.raisedBefore)
                EXPECT_EQ(ed().QueryStatus(DECMD_BOLD), DECMDF_ENABLED);
            const bool came = testenv::waitFor([&] { return shownAt >= 0; }, 20000);
            QObject::disconnect(shown);
            ASSERT_TRUE(came);
            const bool drawnBetween = std::any_of(draws.at.begin(), draws.at.end(), [&](qint64 t) {
                return t >= keyAt && t <= shownAt;
            });
            EXPECT_TRUE(drawnBetween || shownAt - keyAt >= 500 * 1000000LL)
                << "DisplayChanged " << (shownAt - keyAt) / 1e6 << " ms after the key, nothing drawn meanwhile";
        }
        drawing->removeEventFilter(&draws);
        EXPECT_TRUE(ed().DOM().body().innerHTML().contains("apqrsb"));
        ed().hide();
    }
}

// The states a handler of DisplayChanged asks are those of the page as it is at the question,
// also after the handler itself has changed it.
TEST_F(PageEditor, StatesAskedInDisplayChangedFollowWhatTheHandlerDid)
{
    load("states.html", "<html><body><p>plain words here</p></body></html>");
    selectText("words");
    QList<int> seen;
    bool once = false;
    auto c = QObject::connect(&ed(), &DHTMLEditInterface::DisplayChanged, [&] {
        if (once)
            return;
        once = true;
        seen << ed().QueryStatus(DECMD_BOLD) << ed().QueryStatus(DECMD_UNDO);
        ed().ExecCommand(DECMD_BOLD, OLECMDEXECOPT_DONTPROMPTUSER);
        seen << ed().QueryStatus(DECMD_BOLD) << ed().QueryStatus(DECMD_UNDO);
    });
    ed().ExecCommand(DECMD_SELECTALL);
    ASSERT_TRUE(testenv::waitFor([&] { return seen.size() == 4; }, 10000));
    QObject::disconnect(c);
    EXPECT_EQ(seen, QList<int>({DECMDF_ENABLED, DECMDF_DISABLED, DECMDF_LATCHED, DECMDF_ENABLED}));
    EXPECT_EQ(ed().QueryStatus(DECMD_BOLD), DECMDF_LATCHED);
}

// A handler of DisplayChanged asks the selection's font, size, colours and block format: those
// questions change nothing, so they raise no new DisplayChanged (which would run the handler
// again and again).
TEST_F(PageEditor, QuestionsAboutTheSelectionRaiseNoDisplayChanged)
{
    setBody("<p>one <b>two</b></p>");
    selectText("two");
    // What the load and the selection raised goes by first.
    auto settle = [] {
        bool later = false;
        QTimer::singleShot(200, [&] { later = true; });
        return testenv::waitFor([&] { return later; }, 10000);
    };
    ASSERT_TRUE(settle());
    int runs = 0;
    auto c = QObject::connect(&ed(), &DHTMLEditInterface::DisplayChanged, [&] {
        // Bounded, so that a handler raised again and again still ends.
        if (++runs > 20)
            return;
        for (int id : {DECMD_GETFONTSIZE, DECMD_GETFONTNAME, DECMD_GETFORECOLOR, DECMD_GETBACKCOLOR, DECMD_GETBLOCKFMT})
            ed().ExecCommand(id, OLECMDEXECOPT_DONTPROMPTUSER);
    });
    ed().ExecCommand(DECMD_SELECTALL);
    ASSERT_TRUE(testenv::waitFor([&] { return runs >= 1; }, 10000));
    // Once what the command raised has gone by, the handler's questions raise nothing more.
    ASSERT_TRUE(settle());
    const int settled = runs;
    ASSERT_TRUE(settle());
    EXPECT_EQ(runs, settled);
    EXPECT_LE(settled, 2); // the command's own and the page's selection change
    QObject::disconnect(c);
}

// The page text handed out follows every kind of change of the page, however it came (a key,
// a command, an object model write, undo, a new page), and the same page gives the same text;
// display settings change nothing of it.
TEST_F(PageEditor, DocumentHtmlFollowsEveryChangeAndOnlyChanges)
{
    load("follow.html", "<html><head><title>T</title></head><body><p id=\"a\">alpha</p><p>beta</p></body></html>");
    ed().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ed()));
    const QString first = ed().DocumentHTML();
    EXPECT_EQ(ed().DocumentHTML(), first);
    ed().setShowBorders(true);
    ed().setShowDetails(true);
    EXPECT_EQ(ed().DocumentHTML(), first);
    ed().setShowBorders(false);
    ed().setShowDetails(false);
    const struct {
        const char *what;
        std::function<void()> change;
        const char *expected;
    } changes[] = {
        {"a key", [&] { ed().DOM().parentWindow().focus(); selectText("alpha", true);
                        QTest::keyClick(ed().view()->focusProxy(), 'x'); }, "xalpha"},
        {"a command", [&] { selectText("beta"); ed().ExecCommand(DECMD_BOLD, OLECMDEXECOPT_DONTPROMPTUSER); }, "<B>beta</B>"},
        {"an object model write", [&] { ed().DOM().body().setInnerHTML("<P>gamma</P>"); }, "<P>gamma</P>"},
        {"undo", [&] { ed().ExecCommand(DECMD_UNDO); }, "<B>beta</B>"},
        {"a new page", [&] { setBody("<p>delta</p>"); }, "<P>delta</P>"},
    };
    QString before = ed().DocumentHTML();
    for (const auto &c : changes) {
        SCOPED_TRACE(c.what);
        c.change();
        ASSERT_TRUE(testenv::waitFor([&] { return ed().DocumentHTML() != before; }, 5000)) << before.toStdString();
        const QString now = ed().DocumentHTML();
        EXPECT_TRUE(now.contains(c.expected)) << now.toStdString();
        EXPECT_EQ(ed().FilterSourceCode(now), now);
        EXPECT_EQ(ed().DocumentHTML(), now);
        before = now;
    }
    ed().hide();
}

// Show Borders draws a borderless table's frame and the edges of its cells, and nothing over a
// table with a border of its own; shown or not, the page's text is the same.
TEST_F(PageEditor, ShowBordersDrawsTheLinesOfABorderlessTable)
{
    ASSERT_NO_FATAL_FAILURE(loadShown("borders.html",
                                      "<html><body style=\"margin:20px; background:#ffffff\">"
                                      "<table id=\"t\" border=\"0\" cellspacing=\"12\"><tr><td id=\"c\" style=\"width:120px; height:60px\"></td></tr></table>"
                                      "<table id=\"b\" border=\"0\" style=\"border:0\" cellspacing=\"0\"><tr><td>x</td></tr></table>"
                                      "</body></html>"));
    const QString text = ed().DocumentHTML();
    // the caret away from the lines looked at
    ASSERT_NO_FATAL_FAILURE(selectText("x", true));
    // A frame drawn after this moment, as a picture of the view.
    const auto picture = [&] {
        testenv::scriptAnswer(ed().view()->page(), "window.__drawn = false; requestAnimationFrame(() =>"
                                                   " requestAnimationFrame(() => { window.__drawn = true; })); 1");
        EXPECT_TRUE(testenv::waitFor([&] { return testenv::scriptAnswer(ed().view()->page(), "window.__drawn").toBool(); }, 10000));
        return ed().view()->grab().toImage();
    };
    const auto edge = [&](const char *id, bool left) {
        return testenv::pointFrom(ed().view(), QString("(function () { const r = document.getElementById('%1').getBoundingClientRect();"
                                                       " return [%2, r.top + r.height / 2]; })()")
                                                   .arg(id, left ? "r.left" : "r.left + r.width / 2"));
    };
    // white along three pixels down from p (a dotted line leaves every other one white)
    const auto white = [](const QImage &img, QPoint p) {
        for (int dy = 0; dy < 3; ++dy)
            if (img.pixelColor(p + QPoint(0, dy)).lightness() <= 250)
                return false;
        return true;
    };
    for (bool on : {true, false, true}) {
        SCOPED_TRACE(on ? "shown" : "hidden");
        ed().setShowBorders(on);
        // the view gets the page's frames a moment after the page has drawn them
        QImage img;
        const auto drawnAs = [&] { return white(img, edge("t", true)) == !on && white(img, edge("c", true)) == !on; };
        EXPECT_TRUE(testenv::waitFor([&] { img = picture(); return drawnAs(); }, 10000))
            << "the table's frame and the cell's edge drawn: " << !white(img, edge("t", true)) << " " << !white(img, edge("c", true));
        EXPECT_TRUE(white(img, edge("c", false))) << "inside the cell";
        EXPECT_EQ(ed().DocumentHTML(), text);
    }
    ed().setShowBorders(false);
    ed().hide();
}

// The page tells whether it is as it was loaded, handed over or saved, without writing itself out:
// a change taken back again (by hand or by undo) leaves it so, the editing aids do not count,
// and any change that stays is one.
TEST_F(PageEditor, ThePageKnowsWhetherItIsAsItWasLoaded)
{
    ASSERT_NO_FATAL_FAILURE(loadForTyping("asloaded.html",
                                          "<html><head><title>Tom &amp; Jerry</title></head><body>"
                                          "<p id=\"a\">alpha</p><!-- note --><table><tr><td>cell</td></tr></table></body></html>",
                                          "alpha"));
    EXPECT_TRUE(ed().SameAsLoaded());
    EXPECT_EQ(ed().TitleHTML(), "<TITLE>Tom &amp; Jerry</TITLE>");
    ed().setShowBorders(true);
    ed().setShowDetails(true);
    EXPECT_TRUE(ed().SameAsLoaded()) << "the aids are no change";
    QWidget *keys = ed().view()->focusProxy();
    const struct {
        const char *what;
        std::function<void()> change, back;
    } cases[] = {
        {"a letter and BackSpace", [&] { QTest::keyClick(keys, 'x'); }, [&] { QTest::keyClick(keys, Qt::Key_Backspace); }},
        {"a letter and undo", [&] { QTest::keyClick(keys, 'y'); }, [&] { ed().ExecCommand(DECMD_UNDO); }},
        {"bold and undo", [&] { selectText("cell"); ed().ExecCommand(DECMD_BOLD, OLECMDEXECOPT_DONTPROMPTUSER); },
         [&] { ed().ExecCommand(DECMD_UNDO); }},
        {"an attribute and its removal", [&] { ed().DOM().body().setAttribute("bgcolor", "#ff0000"); },
         [&] { ed().DOM().body().removeAttribute("bgcolor"); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        selectText("alpha", true);
        c.change();
        EXPECT_TRUE(testenv::waitFor([&] { return ed().IsDirty(); }, 5000));
        EXPECT_FALSE(ed().SameAsLoaded());
        c.back();
        EXPECT_TRUE(testenv::waitFor([&] { return ed().SameAsLoaded(); }, 5000)) << body().toStdString();
    }
    // a change that stays, and the page saved with it: that is the page as it is now
    selectText("alpha", true);
    QTest::keyClick(keys, 'z');
    ASSERT_TRUE(testenv::waitFor([&] { return body().contains("zalpha"); }, 5000));
    EXPECT_FALSE(ed().SameAsLoaded());
    ed().SaveDocument(m_path);
    EXPECT_TRUE(ed().SameAsLoaded());
    QTest::keyClick(keys, Qt::Key_Backspace);
    ASSERT_TRUE(testenv::waitFor([&] { return !body().contains("zalpha"); }, 5000));
    EXPECT_FALSE(ed().SameAsLoaded()) << "the page as saved held the letter";
    setBody("<p>new</p>");
    EXPECT_TRUE(ed().SameAsLoaded());
    EXPECT_EQ(ed().TitleHTML(), "");
    ed().setShowBorders(false);
    ed().setShowDetails(false);
    ed().hide();
}

// The page's DOCTYPE comes back as the page wrote it, after an edit too, though the object model
// keeps only its name and identifiers; a page handed over whole brings its own.
TEST_F(PageEditor, ThePagesOwnDoctypeTextComesBackAfterAnEdit)
{
    const char *doctypes[] = {
        "<!DOCTYPE HTML>",
        "<!doctype html>",
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"\n   \"http://www.w3.org/TR/html4/loose.dtd\">",
        "<!DOCTYPE html SYSTEM 'about:legacy-compat'>",
    };
    int n = 0;
    for (const char *doctype : doctypes) {
        SCOPED_TRACE(doctype);
        ASSERT_NO_FATAL_FAILURE(load(QString("doctype%1.html").arg(++n), QByteArray(doctype) + "\n<html><body><p>some words</p></body></html>\n"));
        selectText("words");
        ed().ExecCommand(DECMD_BOLD, OLECMDEXECOPT_DONTPROMPTUSER);
        ASSERT_TRUE(ed().IsDirty());
        const QString html = ed().DocumentHTML();
        EXPECT_TRUE(html.startsWith(dhtml::toCrLf(doctype) + "\r\n<HTML>")) << html.toStdString();
        EXPECT_TRUE(html.contains("<B>words</B>")) << html.toStdString();
        EXPECT_EQ(ed().FilterSourceCode(html), html);
    }
    const QString other = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">";
    ed().setDocumentHTML(other + "\r\n<html><body><p>new</p></body></html>");
    EXPECT_TRUE(ed().DocumentHTML().startsWith(other + "\r\n<HTML>")) << ed().DocumentHTML().toStdString();
    ed().setDocumentHTML("<html><body><p>none</p></body></html>");
    EXPECT_TRUE(ed().DocumentHTML().startsWith("<HTML>")) << ed().DocumentHTML().toStdString();
}

// A frame, an embedded object, a video, a picture drawn by a canvas or in SVG is one object of
// the page: a click on it selects it whole, and the keys typed next act on the page, never
// inside the frame's own document.
TEST_F(PageEditor, AClickOnAFrameOrAnEmbeddedObjectSelectsItAndKeysStayInThePage)
{
    const struct {
        const char *element;
        const char *tag; // the tag name the selected object reports
    } cases[] = {
        {"<iframe id=o src=\"missing-toc.html\" width=300 height=120></iframe>", "IFRAME"},
        {"<object id=o type=\"text/html\" data=\"data:text/html,<p>inside</p>\" width=300 height=120></object>", "OBJECT"},
        {"<embed id=o src=\"missing.swf\" width=300 height=120>", "EMBED"},
        {"<video id=o controls width=300 height=120></video>", "VIDEO"},
        {"<audio id=o controls style=\"width:300px\"></audio>", "AUDIO"},
        // With no scripts run a canvas shows what it holds for browsers without them.
        {"<canvas id=o width=300 height=120>A drawing of the plan</canvas>", "CANVAS"},
        {"<svg id=o width=300 height=120><rect width=300 height=120 fill=\"#08f\"></rect></svg>", "SVG"},
    };
    ed().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ed()));
    QWidget *target = ed().view()->focusProxy();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tag);
        setBody(QString("<p>before</p>%1<p>the last paragraph.</p>").arg(c.element));
        ed().DOM().parentWindow().focus();
        QTest::mouseClick(target, Qt::LeftButton, {}, pointIn(ed(), "#o"));
        ASSERT_TRUE(testenv::waitFor([&] {
            try {
                return ed().DOM().selection().createRange().item(0).tagName() == c.tag;
            } catch (const ComponentError &) {
                return false;
            }
        }, 5000)) << "not selected as an object";
        QTest::keyClick(target, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(target, "zq");
        ASSERT_TRUE(testenv::waitFor([&] { return body().contains("the last paragraph.zq</P>"); }, 5000))
            << body().toStdString();
        EXPECT_EQ(ed().DOM().body().getElementsByTagName(QString(c.tag).toLower()).size(), 1) << body().toStdString();
    }
    ed().hide();
}

// A clicked object is selected whole, of whatever kind: it is drawn as selected, never as a
// field with the caret in it, and a key acts on it as on any selected object. Delete and
// BackSpace take it away; a letter or Enter goes beside it, after it; the arrows to either
// side put the caret there; Cut and Paste take it away and put it back.
TEST_F(PageEditor, KeysOnASelectedObjectOfEveryKind)
{
    ed().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ed()));
    QWidget *target = ed().view()->focusProxy();
    const struct {
        const char *element;
        bool block;   // stands between paragraphs
        double fx = 0.5;   // where in it the click goes
    } kinds[] = {
        {"<img id=o src=\"missing.gif\" width=40 height=30 style=\"border:1px solid\">", false},
        {"<input id=o type=text name=n value=\"Ann\">", false},
        {"<input id=o type=password value=\"x\">", false},
        {"<input id=o type=checkbox checked>", false},
        {"<input id=o type=radio>", false},
        {"<input id=o type=submit>", false},
        {"<input id=o type=reset>", false},
        {"<input id=o type=button value=\"Go\">", false},
        {"<input id=o type=image src=\"missing.gif\" width=40 height=30>", false},
        {"<input id=o type=file>", false},
        {"<select id=o><option>One</option><option>Two</option></select>", false},
        {"<textarea id=o>some text</textarea>", false},
        {"<button id=o>Press</button>", false},
        {"<iframe id=o src=\"missing.html\" width=120 height=50></iframe>", false},
        {"<embed id=o src=\"missing.swf\" width=120 height=50>", false},
        {"<object id=o type=\"text/html\" data=\"data:text/html,<p>inside</p>\" width=120 height=50></object>", false},
        {"<marquee id=o width=200>moving</marquee>", false},
        {"<hr id=o>", true},
        {"<table id=o border=1 cellspacing=10><tr><td>cell</td></tr></table>", true, 0.02},
    };
    const struct {
        const char *name;
        QList<QPair<int, Qt::KeyboardModifiers>> keys;   // then "k" is typed
        const char *inLine, *between;   // the body afterwards, the object in a line or between paragraphs
    } keys[] = {
        {"a letter", {}, "P(Name: [%1]k after)P(next)", "P(before)[%1]P(knext)"},
        {"Enter", {{Qt::Key_Return, {}}}, "P(Name: [%1])P(k after)P(next)", "P(before)[%1]P(/)P(knext)"},
        {"Delete", {{Qt::Key_Delete, {}}}, "P(Name: k after)P(next)", "P(before)P(knext)"},
        {"BackSpace", {{Qt::Key_Backspace, {}}}, "P(Name: k after)P(next)", "P(before)P(knext)"},
        {"Left", {{Qt::Key_Left, {}}}, "P(Name: k[%1] after)P(next)", "P(before)k[%1]P(next)"},
        {"Right", {{Qt::Key_Right, {}}}, "P(Name: [%1]k after)P(next)", "P(before)[%1]P(knext)"},
        {"Cut and Paste", {{Qt::Key_X, Qt::ControlModifier}, {Qt::Key_V, Qt::ControlModifier}},
         "P(Name: [%1]k after)P(next)", "P(before)[%1]P(knext)"},
    };
    for (const auto &kind : kinds) {
        for (const auto &key : keys) {
            SCOPED_TRACE(std::string(kind.element) + ", " + key.name);
            setBody(kind.block ? QString("<p>before</p>%1<p>next</p>").arg(kind.element)
                               : QString("<p>Name: %1 after</p><p>next</p>").arg(kind.element));
            ed().DOM().parentWindow().focus();
            QTest::mouseClick(target, Qt::LeftButton, {}, pointIn(ed(), "#o", kind.fx, 0.5));
            QString tag;
            ASSERT_TRUE(testenv::waitFor([&] {
                try {
                    tag = ed().DOM().selection().createRange().item(0).tagName();
                    return true;
                } catch (const ComponentError &) {
                    return false;
                }
            }, 5000)) << "not selected as an object";
            // drawn in the selection's colours, the engine's own marks of a selection hidden,
            // and no field has the focus
            const QString look = testenv::scriptAnswer(ed().view()->page(), R"((function () {
                const o = document.getElementById('o');
                return [getComputedStyle(o).filter !== 'none', getComputedStyle(o, '::selection').backgroundColor,
                        document.activeElement === o].join(' ');
            })())").toString();
            EXPECT_EQ(look, "true rgba(0, 0, 0, 0) false");
            for (const auto &k : key.keys)
                QTest::keyClick(target, Qt::Key(k.first), k.second);
            QTest::keyClicks(target, "k");
            const QString expected = QString(kind.block ? key.between : key.inLine).arg(tag);
            QWebEnginePage *page = ed().view()->page();
            EXPECT_TRUE(testenv::waitFor([&] { return testenv::bodyShape(page) == expected; }, 5000))
                << testenv::bodyShape(page).toStdString() << " instead of " << expected.toStdString();
        }
    }
    ed().hide();
}

// Between the elements of a page stand the blanks and line ends of its source, a comment, a
// script: a letter typed there and its BackSpace leave the page as it was, and no blank becomes
// a no-break space. With the marks of scripts shown, Delete before the mark removes the script
// alone, as one step that Undo takes back.
TEST_F(PageEditor, TypingBetweenElementsKeepsCommentsScriptsAndBlanks)
{
    ASSERT_NO_FATAL_FAILURE(loadShown("between.html",
                                      "<!DOCTYPE html>\n<html>\n<head><title>m3</title></head>\n<body>\n"
                                      "<p>Press Esc to hide this help</p>\n"
                                      "        <input type=\"checkbox\" id=\"a\" class=\"hidden\">\n\n"
                                      "        <!-- a note the author keeps -->\n"
                                      "        <script>var x = 1;</script>\n"
                                      "        <div><svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 448 512\">"
                                      "<path d=\"M0 96C0 78 14 64 32 64H416c17 0 32 14 32 32s-14 32-32 32H32C14 128 0 113 0 96z\"></path></svg></div>\n"
                                      "</body>\n</html>\n"));
    const QString original = ed().DocumentHTML();
    QWidget *target = ed().view()->focusProxy();
    // The caret right after the check box, where a click in the blank space below puts it.
    const auto caretAfterCheckBox = [&] { caretAfter("a"); };
    const struct {
        const char *typed;
        const char *shows; // the page holds this right after the typing
    } cases[] = {{"q", "class=\"hidden\">q\r\n"}, {"hello world", "class=\"hidden\">hello world\r\n"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        caretAfterCheckBox();
        QTest::keyClicks(target, c.typed);
        ASSERT_TRUE(testenv::waitFor([&] { return ed().DocumentHTML().contains(c.shows); }, 5000))
            << ed().DocumentHTML().toStdString();
        EXPECT_TRUE(ed().DocumentHTML().contains("<!-- a note the author keeps -->"));
        EXPECT_FALSE(ed().DocumentHTML().contains("&nbsp;")) << ed().DocumentHTML().toStdString();
        for (int i = 0; i < int(strlen(c.typed)); ++i)
            QTest::keyClick(target, Qt::Key_Backspace);
        ASSERT_TRUE(testenv::waitFor([&] { return ed().DocumentHTML() == original; }, 5000))
            << ed().DocumentHTML().toStdString();
    }

    ed().setShowDetails(true);
    caretAfterCheckBox();
    QTest::keyClick(target, Qt::Key_Delete);
    ASSERT_TRUE(testenv::waitFor([&] { return !ed().DocumentHTML().contains("<script>", Qt::CaseInsensitive); }, 5000))
        << ed().DocumentHTML().toStdString();
    QString after = original;
    after.remove(QRegularExpression("<script>var x = 1;</script>", QRegularExpression::CaseInsensitiveOption));
    EXPECT_EQ(ed().DocumentHTML(), after);
    ed().ExecCommand(DECMD_UNDO);
    EXPECT_EQ(ed().DocumentHTML(), original);
    ed().setShowDetails(false);
    ed().hide();
}

// Typing, clicking elsewhere and typing on at once: each key lands where the caret stood when it
// was typed, never at the place of a click that came after it.
TEST_F(PageEditor, KeysTypedBeforeAClickLandBeforeIt)
{
    setBody("<p id=a>abcdefghij</p><p id=b>klmnopqrst</p>");
    ed().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ed()));
    ed().DOM().parentWindow().focus();
    QWidget *target = ed().view()->focusProxy();
    const QPoint endOfA = pointIn(ed(), "#a", 0.9), endOfB = pointIn(ed(), "#b", 0.9);
    for (int i = 1; i <= 3; ++i) {
        QTest::mouseClick(target, Qt::LeftButton, {}, endOfA);
        QTest::keyClicks(target, QString("X%1").arg(i));
        QTest::mouseClick(target, Qt::LeftButton, {}, endOfB);
        QTest::keyClicks(target, QString("1%1").arg(i));
    }
    ASSERT_TRUE(testenv::waitFor([&] { return body().contains("13"); }, 5000)) << body().toStdString();
    EXPECT_EQ(body(), "<P id=\"a\">abcdefghijX1X2X3</P><P id=\"b\">klmnopqrst111213</P>");
    ed().hide();
}

// BackSpace at the start of a paragraph and Delete at the end of one join two paragraphs; a
// comment or a script between them stays, after the joined paragraph, and Undo gives the page
// back. With the marks shown, the key takes the script's mark beside the caret instead, alone.
TEST_F(PageEditor, JoiningParagraphsKeepsTheCommentsAndScriptsBetween)
{
    ed().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ed()));
    QWidget *target = ed().view()->focusProxy();
    const auto caretAtEndOf = [&](const QString &text) {
        DomObject r = ed().DOM().body().createTextRange();
        ASSERT_TRUE(r.findText(text));
        r.collapse(false);
        r.select();
    };
    // BackSpace before "two" or Delete after "one" on a page of its own, which it changes.
    const auto press = [&](const QString &page, bool back, bool marks) {
        ed().setShowDetails(marks);
        setBody(page);
        const QString original = body();
        ed().DOM().parentWindow().focus();
        if (back)
            ASSERT_NO_FATAL_FAILURE(selectText("two", true));
        else
            ASSERT_NO_FATAL_FAILURE(caretAtEndOf("one"));
        QTest::keyClick(target, back ? Qt::Key_Backspace : Qt::Key_Delete);
        ASSERT_TRUE(testenv::waitFor([&] { return body() != original; }, 5000));
    };
    const struct {
        const char *between;
        bool back;
        bool marks;
        const char *joined; // the page holds this after the key
        const char *kept;   // and still holds this
    } cases[] = {
        {"<!-- keep me -->", true, false, "<P>onetwo</P>", "<!-- keep me -->"},
        {"<!-- keep me -->", false, false, "<P>onetwo</P>", "<!-- keep me -->"},
        {"<script>var k = 2;</script>", true, false, "<P>onetwo</P>", "<SCRIPT>var k = 2;</SCRIPT>"},
        {"<!-- a --><style>p{}</style>", false, false, "<P>onetwo</P>", "<!-- a --><STYLE>p{}</STYLE>"},
        {"<!-- a --><script>var k = 2;</script>", true, true, "<P>one</P>\r\n<!-- a -->\r\n<P>two</P>", "<P>two</P>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.between) + (c.back ? " BackSpace" : " Delete") + (c.marks ? " marks" : ""));
        const QString page = QString("<p>one</p>\n%1\n<p>two</p>\n<p>three</p>").arg(c.between);
        setBody(page);
        const QString original = body();
        ASSERT_NO_FATAL_FAILURE(press(page, c.back, c.marks));
        const QString after = body();
        EXPECT_TRUE(after.contains(c.joined)) << after.toStdString();
        EXPECT_TRUE(after.contains(c.kept)) << after.toStdString();
        EXPECT_TRUE(after.contains("<P>three</P>")) << after.toStdString();
        if (c.marks)
            EXPECT_FALSE(after.contains("<SCRIPT", Qt::CaseInsensitive)) << after.toStdString();
        ed().ExecCommand(DECMD_UNDO);
        EXPECT_EQ(body(), original);
    }

    // A no-break space or a line break that shows a line, between the caret and the edge, is
    // what the key takes: the blocks stay apart and what stands between them stays where it is.
    // A line break that only ends its block is no character: the blocks join.
    const struct {
        const char *page;
        bool back;   // BackSpace before "two", else Delete after "one"
        bool marks;
        const char *after;
    } edges[] = {
        {"<p>one</p><script>var k;</script><p>&nbsp;two</p>", true, true, "<P>one</P><SCRIPT>var k;</SCRIPT><P>two</P>"},
        {"<p>one</p><script>var k;</script><p><br>two</p>", true, true, "<P>one</P><SCRIPT>var k;</SCRIPT><P>two</P>"},
        {"<p>one</p><!--c--><p>&nbsp;two</p><p>three</p>", true, false, "<P>one</P><!--c--><P>two</P><P>three</P>"},
        {"<p>one</p><!--c--><p><br>two</p><p>three</p>", true, false, "<P>one</P><!--c--><P>two</P><P>three</P>"},
        {"<p>one&nbsp;</p><!--c--><p>two</p>", false, false, "<P>one</P><!--c--><P>two</P>"},
        {"<p>one&nbsp;</p><script>var k;</script><p>two</p>", false, true, "<P>one</P><SCRIPT>var k;</SCRIPT><P>two</P>"},
        {"<p>one<br></p><!--c--><p>two</p>", false, false, "<P>onetwo</P><!--c-->"},
    };
    for (const auto &c : edges) {
        SCOPED_TRACE(std::string(c.page) + (c.back ? " BackSpace" : " Delete") + (c.marks ? " marks" : ""));
        ASSERT_NO_FATAL_FAILURE(press(c.page, c.back, c.marks));
        EXPECT_EQ(body(), QString(c.after));
    }
    ed().setShowDetails(false);
    ed().hide();
}

// With the marks of scripts shown, End on the mark's line puts the caret at the end of the
// script's own text, beside the mark as the user sees it: what is typed there goes beside the
// mark, and the script keeps its text.
TEST_F(PageEditor, TypingAfterEndOnAScriptsLineGoesBesideTheMark)
{
    ASSERT_NO_FATAL_FAILURE(loadShown("end-mark.html",
                                      "<!DOCTYPE html>\n<html>\n<head><title>e</title></head>\n<body>\n"
                                      "<p>Text</p>\n"
                                      "        <input type=\"checkbox\" id=\"a\">\n"
                                      "        <script>var x = 1;</script>\n"
                                      "        <div>after</div>\n"
                                      "</body>\n</html>\n"));
    ed().setShowDetails(true);
    caretAfter("a");
    QWidget *target = ed().view()->focusProxy();
    QTest::keyClick(target, Qt::Key_End);
    QTest::keyClicks(target, "more");
    ASSERT_TRUE(QTest::qWaitFor([&] { return ed().DocumentHTML().contains("more"); }, 5000))
        << ed().DocumentHTML().toStdString();
    const QString html = ed().DocumentHTML();
    EXPECT_TRUE(html.contains("<script>var x = 1;</script>", Qt::CaseInsensitive)) << html.toStdString();
    EXPECT_TRUE(html.contains("<div>after</div>", Qt::CaseInsensitive)) << html.toStdString();

    // Enter there, then a word: a new line after the mark takes it; the script stays one script
    // with its own text, and nothing else moves.
    const QString before = ed().DocumentHTML();
    QTest::keyClick(target, Qt::Key_Return);
    QTest::keyClicks(target, "next");
    ASSERT_TRUE(QTest::qWaitFor([&] { return ed().DocumentHTML().contains("next"); }, 5000))
        << ed().DocumentHTML().toStdString();
    const QString entered = ed().DocumentHTML();
    EXPECT_EQ(entered.count("<script", Qt::CaseInsensitive), 1) << entered.toStdString();
    EXPECT_TRUE(entered.contains("<script>var x = 1;</script>", Qt::CaseInsensitive)) << entered.toStdString();
    QString rest = entered;
    rest.remove(QRegularExpression("<p>next</p>", QRegularExpression::CaseInsensitiveOption));
    EXPECT_EQ(rest, before) << "the new paragraph is all that changed";

    // Enter inside a text beside the mark: the words after the caret go into the new paragraph.
    setBody("<input id=\"b\">Zeds<script>var y;</script>\n<div>after</div>");
    ed().DOM().parentWindow().focus();
    ASSERT_NO_FATAL_FAILURE(selectText("ds", true));
    QTest::keyClick(target, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return body().contains("<P>ds</P>", Qt::CaseInsensitive); }, 5000))
        << body().toStdString();
    EXPECT_TRUE(body().contains("Ze<P>ds</P><SCRIPT>var y;</SCRIPT>\r\n<DIV>after</DIV>", Qt::CaseInsensitive))
        << body().toStdString();

    // Enter in a paragraph or a list item that holds a comment or a script splits it, as
    // anywhere in a paragraph: no paragraph inside a paragraph, the comment and the script kept.
    const struct {
        const char *page;
        const char *caretBefore;
        const char *kept;
        const char *split;
    } inBlocks[] = {
        {"<p>After <!-- inline --> the table.</p><p>last</p>", "ble.", "<P>After <!-- inline --> the ta</P>", "<P>ble.</P><P>last</P>"},
        {"<p>Text<script>var z;</script> more words</p>", "words", "<P>Text<SCRIPT>var z;</SCRIPT> more", "</P><P>words</P>"},
        {"<ul><li>one <!-- c --> two</li></ul>", "two", "<!-- c -->", "</LI><LI>"},
        {"<div>Text<script>var q;</script> beside a script</div>", "script", "<DIV>Text<SCRIPT>var q;</SCRIPT> beside a", "</DIV><DIV>script</DIV>"},
    };
    for (const auto &c : inBlocks) {
        SCOPED_TRACE(c.page);
        setBody(c.page);
        ed().DOM().parentWindow().focus();
        ed().DOM().parentWindow().focus();
        ASSERT_NO_FATAL_FAILURE(selectText(c.caretBefore, true));
        const QString page = body();
        QTest::keyClick(target, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return body() != page; }, 5000));
        const QString split = body();
        EXPECT_TRUE(split.contains(c.kept)) << split.toStdString();
        EXPECT_TRUE(split.contains(c.split)) << split.toStdString();
        EXPECT_EQ(split.count("<P>"), split.count("</P>")) << split.toStdString();
        EXPECT_FALSE(QRegularExpression("<P>[^/]*<P>").match(split).hasMatch()) << split.toStdString();
    }
    ed().setShowDetails(false);
    ed().hide();
}

// In a table cell Tab goes to the next cell, across to the next row, and Shift+Tab to the one
// before; the last cell keeps the caret. No tab character is written into a cell.
TEST_F(PageEditor, TabInATableCellGoesToTheNextCell)
{
    setBody("<p>before</p><table border=1><tr><td>a1</td><td>b1</td></tr><tr><td>a2</td><td>b2</td></tr></table><p>after</p>");
    ed().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ed()));
    ed().DOM().parentWindow().focus();
    DomObject r = ed().DOM().body().createTextRange();
    ASSERT_TRUE(r.findText("a1"));
    r.collapse(false);
    r.select();
    QWidget *target = ed().view()->focusProxy();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        char letter;
    } steps[] = {{Qt::Key_Tab, {}, 'w'}, {Qt::Key_Tab, {}, 'x'}, {Qt::Key_Backtab, Qt::ShiftModifier, 'y'},
                 {Qt::Key_Tab, {}, 0}, {Qt::Key_Tab, {}, 0}, {Qt::Key_Tab, {}, 'z'}};
    for (const auto &s : steps) {
        QTest::keyClick(target, s.key, s.mods);
        if (s.letter)
            QTest::keyClick(target, s.letter);
    }
    const QString table = "<TR><TD>a1</TD><TD>b1wy</TD></TR><TR><TD>a2x</TD><TD>b2z</TD></TR>";
    ASSERT_TRUE(testenv::waitFor([&] { return body().contains(table); }, 5000)) << body().toStdString();
    EXPECT_FALSE(body().contains("white-space")) << body().toStdString();
    ed().hide();
}

// A click where the engine puts no caret (beside the text, in a margin, below a box) puts it into the text nearest to the click, rows first, as a look at every
// text of the page finds it: the search near the click misses none that is nearer.
TEST_F(PageEditor, AClickAwayFromTheTextPutsTheCaretIntoTheNearestText)
{
    ASSERT_NO_FATAL_FAILURE(load("nearest.html",
                                 "<html><head><title>n</title><style>body{margin:0 0 0 120px} p{margin:28px 0}"
                                 " #gap{height:150px} #box{float:right; width:90px; margin-right:60px} td{padding:0 30px}</style></head><body>\n"
                                 "<div id=\"box\">boxed</div>\n"
                                 "<p id=\"one\">A first paragraph of several words.</p>\n"
                                 "<p id=\"two\">x<span>y</span>z</p>\n"
                                 "<table><tr><td>c1</td><td>c2</td></tr></table>\n"
                                 "<div id=\"gap\"></div>\n"
                                 "<p id=\"last\">The last words.</p>\n"
                                 "</body></html>\n"));
    ed().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ed()));
    ed().DOM().parentWindow().focus();
    QWebEnginePage *page = ed().view()->page();
    // The number of the text that holds the caret, and that of the text every text's boxes
    // put nearest to a point.
    const QString texts = "(function () { const w = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT); const l = [];"
                          " let n; while ((n = w.nextNode())) if (!n.parentElement.closest('script,style,[data-zav-aid]')) l.push(n); return l; })()";
    const auto caretText = [&] {
        return testenv::scriptAnswer(page, "(function () { const l = " + texts + "; const s = getSelection();"
                                           " return s.rangeCount ? l.indexOf(s.getRangeAt(0).startContainer) : -2; })()").toInt();
    };
    const auto nearestText = [&](QPoint at) {
        return testenv::scriptAnswer(page, QString("(function (x, y) { const l = %1; let best = -1, score = Infinity;"
                                                   " l.forEach(function (n, i) { const r = document.createRange(); r.selectNodeContents(n);"
                                                   "  for (const b of r.getClientRects()) { if (!(b.width > 0 && b.height > 0)) continue;"
                                                   "   const dy = y < b.top ? b.top - y : (y > b.bottom ? y - b.bottom : 0);"
                                                   "   const dx = x < b.left ? b.left - x : (x > b.right ? x - b.right : 0);"
                                                   "   if (dy * 100000 + dx < score) { score = dy * 100000 + dx; best = i; } } });"
                                                   " return best; })(%2, %3)").arg(texts).arg(at.x()).arg(at.y())).toInt();
    };
    // Points beside elements, in the view's coordinates.
    const auto beside = [&](const char *id, const char *how) {
        return testenv::pointFrom(ed().view(), QString("(function () { const r = document.getElementById('%1').getBoundingClientRect();"
                                                       " return %2; })()").arg(id, how));
    };
    const struct {
        const char *name;
        QPoint at;
    } cases[] = {
        {"far left of the first paragraph", beside("one", "[10, Math.round(r.top + r.height / 2)]")},
        {"far right of the short paragraph", beside("two", "[Math.round(r.left + 330), Math.round(r.top + r.height / 2)]")},
        {"between the paragraphs", beside("two", "[Math.round(r.left + 5), Math.round(r.top - 12)]")},
        {"far left of the last words", beside("last", "[20, Math.round(r.top + 3)]")},
        {"below the box", beside("box", "[Math.round(r.left + 40), Math.round(r.bottom + 14)]")},
    };
    QWidget *target = ed().view()->focusProxy();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const int want = nearestText(c.at);
        ASSERT_GE(want, 0);
        QTest::mouseClick(target, Qt::LeftButton, {}, c.at);
        EXPECT_TRUE(testenv::waitFor([&] { return caretText() == want; }, 5000)) << caretText() << " for " << want;
    }
    ed().hide();
}
