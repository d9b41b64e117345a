// The mouse handlers' records over the real page editor: asked of the page in one call, they are
// the very records the markup of the element, its parent, its table and the selection give, on
// small elements and on big ones (whose markup is read only when a command asks for a record).
#include "common/TestEnv.h"
#include "docwindows/MouseRecords.h"
#include "docwindows/PageSelectionRecords.h"
#include "picinsert/clsPICTURES.h"
#include "platform/dhtmledit/ComponentStep.h"
#include "platform/dhtmledit/DHTMLEdit.h"
#include "platform/dhtmledit/DomObject.h"
#include "startup/Services.h"
#include "startup/modGLOBALS.h"

#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// The records as the handlers made them from the whole markup of each element they looked at.
struct Records {
    std::optional<QString> hover;
    QString link, table, picture;
};

Records byMarkup(DHTMLEditInterface *ed, const DomObject &element)
{
    Records r;
    QString filtered, parentFiltered, parentTag, hoverHtml, hoverText, html, text;
    step([&] { filtered = ed->FilterSourceCode(element.outerHTML()); });
    step([&] {
        const DomObject parent = element.parentElement();
        parentTag = parent.tagName();
        parentFiltered = ed->FilterSourceCode(parent.outerHTML());
    });
    step([&] {
        const DomObject range = ed->DOM().selection().createRange();
        hoverHtml = range.htmlText();
        hoverText = range.text();
    });
    step([&] {
        const DomObject range = ed->DOM().selection().createRange();
        const QString h = range.htmlText();
        const QString t = range.text();
        html = h.isNull() ? QString("") : h;
        text = t.isNull() ? QString("") : t;
    });
    r.hover = PageSelectionRecords::HoverLinkAddress(filtered, parentFiltered, hoverHtml, hoverText);
    r.link = PageSelectionRecords::LinkText(filtered, parentFiltered, html, text);
    r.picture = PageSelectionRecords::PictureSelected(filtered, parentTag, parentFiltered);
    QStringList outers;
    DomObject e = element;
    for (int level = 0; level <= 9 && !e.isNull(); ++level) {
        QString outer;
        if (!step([&] { outer = e.outerHTML(); }))
            break;
        outers << outer;
        if (outer.contains(QLatin1String("<TABLE")) || !step([&] { e = e.parentElement(); }))
            break;
    }
    r.table = PageSelectionRecords::TableSelected(outers);
    return r;
}

QString repeat(int n, const std::function<QString(int)> &piece)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += piece(i);
    return s;
}

// Small elements of all kinds, and big ones: a body of many paragraphs with links, tables,
// lists and pictures; a big list of links holding no block; a big table; a big block without a
// link; and texts that look like markup (in text, a comment, a script, an attribute).
QByteArray smallPage()
{
    return "<html><head><title>t</title></head><body>\n"
           "<p id=\"p1\">Text <a id=\"l1\" href=\"x.html?a=1&amp;b=2\" target=\"_blank\">the <b id=\"b1\">link</b></a> on.</p>\n"
           "<ul id=\"u1\"><li id=\"li1\"><a id=\"l2\" href=\"y.html\">Y</a></li><li id=\"li2\">plain</li></ul>\n"
           "<table id=\"t1\" border=\"1\"><tr><td id=\"c1\">cell <img id=\"i1\" src=\"p.png\" alt=\"P\"></td></tr></table>\n"
           "<a id=\"l3\" href=\"z.html\"><img id=\"i2\" src=\"q.png\" width=\"10\"></a>\n"
           "<div id=\"d1\">plain <span id=\"s1\">words</span></div>\n"
           "<a id=\"l4\" href=\"\">empty address</a>\n"
           "</body></html>\n";
}

QByteArray bigPage()
{
    QString body;
    body += "<h1 id=\"h1\">Big page</h1>\n";
    body += repeat(300, [](int i) {
        return QString("<p id=\"bp%1\">Paragraph %1 with <a href=\"page%1.html\">a link</a> and <i>words</i>.</p>\n").arg(i);
    });
    body += "<table id=\"bt\" border=\"1\">" + repeat(300, [](int i) {
        return QString("<tr><td id=\"btc%1\">cell %1</td><td><img src=\"c%1.png\"></td></tr>").arg(i);
    }) + "</table>\n";
    body += "<ul id=\"bu\">" + repeat(300, [](int i) {
        return QString("<li id=\"bli%1\"><a href=\"item%1.html\">item %1</a></li>").arg(i);
    }) + "</ul>\n";
    body += "<div id=\"bd\">" + repeat(300, [](int i) {
        return QString("<span id=\"bs%1\">span %1 </span>").arg(i);
    }) + "</div>\n";
    body += "<p id=\"tail\">The end.</p>\n";
    return ("<html><head><title>big</title></head><body>\n" + body + "</body></html>\n").toUtf8();
}

// No link and no table element, only texts that name them.
QByteArray bigPlainPage()
{
    QString body = repeat(500, [](int i) {
        return QString("<p id=\"q%1\">Words %1 about nothing.</p>\n").arg(i);
    });
    return ("<html><head><title>plain</title></head><body>\n<div id=\"wrap\">" + body
            + "<p id=\"says\">It says href and &lt;TABLE in its text.</p>"
              "<!-- <TABLE> in a comment --><script>var t = '<TABLE>';</script>"
              "<p id=\"att\" title=\"a <TABLE here\">attribute</p></div></body></html>\n")
        .toUtf8();
}

// No link, no table and no text naming them; a link in a template only.
QByteArray bigBarePage()
{
    QString body = repeat(500, [](int i) { return QString("<p id=\"n%1\">Words %1 about nothing.</p>\n").arg(i); });
    body += "<section id=\"tpl\">" + repeat(450, [](int i) { return QString("<span id=\"ts%1\">t%1 </span>").arg(i); })
            + "<template><a href=\"inside.html\">in a template</a></template></section>\n";
    return ("<html><head><title>bare</title></head><body>\n" + body + "</body></html>\n").toUtf8();
}

// Selections, as the page is told to make them.
const char *kCollapsed = "(function (id) { const e = document.getElementById(id); const r = document.createRange();"
                         " r.selectNodeContents(e); r.collapse(true); getSelection().removeAllRanges(); getSelection().addRange(r); })";
const char *kContents = "(function (id) { const e = document.getElementById(id); const r = document.createRange();"
                        " r.selectNodeContents(e); getSelection().removeAllRanges(); getSelection().addRange(r); })";
const char *kFromTo = "(function (id) { const ps = document.getElementsByTagName('p'); const r = document.createRange();"
                      " r.setStart(document.getElementById(id), 0); r.setEnd(ps[ps.length - 1], 0);"
                      " getSelection().removeAllRanges(); getSelection().addRange(r); })";
const char *kAll = "(function (id) { const r = document.createRange(); r.selectNodeContents(document.body);"
                   " getSelection().removeAllRanges(); getSelection().addRange(r); })";

struct Case {
    const char *page;     // small, big, plain, bare
    const char *element;  // id; "BODY" for the body
    const char *selection;
    const char *selectAt; // id the selection is made at
    bool big;             // some record stands on a big element's markup
};

std::ostream &operator<<(std::ostream &os, const Case &c)
{
    return os << c.page << " " << c.element << " at " << c.selectAt;
}

} // namespace

class MouseRecordsOnAPage : public ::testing::TestWithParam<Case>
{
protected:
    static void SetUpTestSuite()
    {
        host = new QWidget;
        host->resize(900, 700);
        editor = new DHTMLEdit(host);
        editor->resize(900, 700);
        host->show();
        if (!svc::clsPICTURES)
            svc::clsPICTURES = new clsPICTURES;
    }
    static void TearDownTestSuite()
    {
        delete host;
        host = nullptr;
    }
    static void load(const char *name)
    {
        if (loaded == name)
            return;
        const QByteArray n(name);
        const QByteArray text = n == "small" ? smallPage() : n == "big" ? bigPage() : n == "plain" ? bigPlainPage() : bigBarePage();
        const QString path = testenv::freshDir(QString("mouse-records-") + name) + "/page.html";
        ASSERT_TRUE(testenv::writeFile(path, text));
        bool done = false;
        auto c = QObject::connect(editor, &DHTMLEditInterface::DocumentComplete, [&] { done = true; });
        editor->LoadDocument(path);
        ASSERT_TRUE(testenv::waitFor([&] { return done; }, 60000));
        QObject::disconnect(c);
        loaded = name;
    }
    static void js(const QString &script)
    {
        bool done = false;
        editor->view()->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant &) { done = true; });
        ASSERT_TRUE(testenv::waitFor([&] { return done; }, 10000));
    }
    static DomObject element(const QString &id)
    {
        DomObject body = editor->DOM().body();
        if (id == "BODY")
            return body;
        for (const DomObject &e : body.getElementsByTagName(elementTag(id)))
            if (e.getAttribute("id").toString() == id)
                return e;
        return {};
    }
    static QString elementTag(const QString &id)
    {
        QString tag;
        bool done = false;
        editor->view()->page()->runJavaScript(QString("document.getElementById('%1').tagName").arg(id),
                                               QWebEngineScript::ApplicationWorld, [&](const QVariant &v) {
                                                   tag = v.toString();
                                                   done = true;
                                               });
        testenv::waitFor([&] { return done; }, 10000);
        return tag;
    }
    static QWidget *host;
    static DHTMLEdit *editor;
    static QByteArray loaded;
};
QWidget *MouseRecordsOnAPage::host = nullptr;
DHTMLEdit *MouseRecordsOnAPage::editor = nullptr;
QByteArray MouseRecordsOnAPage::loaded;

TEST_P(MouseRecordsOnAPage, AreTheRecordsOfTheWholeMarkup)
{
    const Case c = GetParam();
    load(c.page);
    const DomObject e = element(c.element);
    ASSERT_FALSE(e.isNull());
    js(QString("%1('%2'); true").arg(c.selection, c.selectAt));
    const Records want = byMarkup(editor, e);

    EXPECT_EQ(MouseRecords::Hover(editor, e), want.hover);
    strLINKTEXT = strTABLESELECTED = svc::clsPICTURES->strIMGSELECTED = "before";
    MouseRecords::Release(editor, e);
    // A big element's records wait for a command to ask for them.
    EXPECT_EQ(bool(fnMOUSERECORDSPENDING), c.big);
    MouseRecordsRead();
    EXPECT_FALSE(bool(fnMOUSERECORDSPENDING));
    EXPECT_EQ(strLINKTEXT, want.link);
    EXPECT_EQ(strTABLESELECTED, want.table);
    EXPECT_EQ(svc::clsPICTURES->strIMGSELECTED, want.picture);
}

INSTANTIATE_TEST_SUITE_P(
    SmallAndBig, MouseRecordsOnAPage,
    ::testing::Values(
        // small elements
        Case{"small", "p1", kCollapsed, "p1", false}, Case{"small", "l1", kCollapsed, "l1", false},
        Case{"small", "b1", kContents, "b1", false}, Case{"small", "l1", kContents, "p1", false},
        Case{"small", "li1", kCollapsed, "li1", false}, Case{"small", "li2", kContents, "li2", false},
        Case{"small", "l2", kCollapsed, "l2", false}, Case{"small", "c1", kCollapsed, "c1", false},
        Case{"small", "i1", kCollapsed, "c1", false}, Case{"small", "i2", kCollapsed, "p1", false},
        Case{"small", "t1", kContents, "c1", false}, Case{"small", "s1", kContents, "d1", false},
        Case{"small", "l4", kCollapsed, "l4", false}, Case{"small", "BODY", kCollapsed, "p1", false},
        Case{"small", "d1", kAll, "d1", true},
        // the parent, the table or the selection is big (above: the whole body selected)
        Case{"big", "bp3", kCollapsed, "bp3", true}, Case{"big", "bp4", kContents, "bp4", true},
        Case{"big", "h1", kFromTo, "h1", true}, Case{"big", "BODY", kCollapsed, "bp1", true},
        Case{"big", "btc7", kCollapsed, "btc7", true}, Case{"big", "bt", kCollapsed, "btc2", true},
        Case{"big", "bli5", kCollapsed, "bli5", true}, Case{"big", "bu", kCollapsed, "bli1", true},
        Case{"big", "bs4", kContents, "bs4", true}, Case{"big", "bd", kAll, "bd", true},
        Case{"big", "tail", kCollapsed, "tail", true},
        // nothing names a link or a table but texts
        Case{"plain", "q3", kCollapsed, "q3", true}, Case{"plain", "wrap", kCollapsed, "q9", true},
        Case{"plain", "says", kContents, "says", true}, Case{"plain", "att", kCollapsed, "att", true},
        Case{"plain", "BODY", kAll, "q1", true},
        // nothing at all, but a link in a template
        Case{"bare", "n7", kCollapsed, "n7", true}, Case{"bare", "BODY", kCollapsed, "n2", true},
        Case{"bare", "ts3", kContents, "ts3", true}, Case{"bare", "tpl", kCollapsed, "ts1", true}));
