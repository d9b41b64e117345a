// Typing, deleting, pasting and the caret in a page window over the real page editor, driven
// by key events as the window system hands them over: each key changes only what the user
// pointed at, and the caret stays where the user left it.
#include "common/ModalAnswerer.h"
#include "common/PagePoints.h"
#include "common/QueuedKeys.h"
#include "common/TestEnv.h"

#include "controls/buttons/htmlcol/HTMLCol.h"
#include "docwindows/frmDOCHTML.h"
#include "docwindows/frmDOCTXT.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "platform/dhtmledit/DHTMLEdit.h"
#include "platform/webbrowser/SyncWait.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/modASSSET.h"
#include "startup/modPRGMAIN.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QWindow>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QQuickWidget>
#include <QWebEngineView>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class QuietStatus : public clsSTATUS
{
public:
    int MessageBoxQuestionOpen(long, const QString &) override { return vbNo; }
    void MessageBoxOpen(long Number, const QString &, const QString &) override { messages << int(Number); }
    QList<int> messages;
};

struct Services {
    QuietStatus status;
    Services()
    {
        svc::clsSTATUS = &status;
        svc::CreateAll();
        modTEXTLIB::TextLibraryLoad();
        QApplication::setQuitOnLastWindowClosed(false);
        frmDOCHTMLRegister();
        mdiPRGMAIN *m = Form<mdiPRGMAIN>();
        m->resize(1000, 700);
        m->show();
    }
    static Services &get()
    {
        static Services s;
        return s;
    }
};

// The text a key carries as the X server hands it over: a letter its letter (also with Alt),
// Ctrl with a letter its control code, Delete the DEL character.
QString xText(Qt::Key key, Qt::KeyboardModifiers mods)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        if (mods & Qt::ControlModifier)
            return QString(QChar(char16_t(1 + key - Qt::Key_A)));
        const QChar c(char16_t('a' + key - Qt::Key_A));
        return (mods & Qt::ShiftModifier) ? QString(c.toUpper()) : QString(c);
    }
    switch (key) {
    case Qt::Key_Space: return QStringLiteral(" ");
    case Qt::Key_Delete: return QString(QChar(0x7f));
    case Qt::Key_Backspace: return QStringLiteral("\b");
    case Qt::Key_Return: return QStringLiteral("\r");
    default: return QString();
    }
}

class PageEditing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s = &Services::get();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main()));
        QApplication::setActiveWindow(main());
    }
    void TearDown() override
    {
        for (QWidget *w : main()->DocumentWindows())
            if (auto *page = qobject_cast<frmDOCHTML *>(w)) {
                page->blnDOCUNSAVED = false;
                page->srcTEXT->setProperty("Tag", "0");
                svc::clsDOCUMENTS->DocumentWindowClose(w);
            }
    }
    static mdiPRGMAIN *main() { return Form<mdiPRGMAIN>(); }
    static DHTMLEdit &ed(frmDOCHTML *w) { return *qobject_cast<DHTMLEdit *>(w->dhtmlEDITOR); }
    static QWidget *target(frmDOCHTML *w) { return ed(w).view()->focusProxy(); }
    frmDOCHTML *active() const { return qobject_cast<frmDOCHTML *>(main()->ActiveForm()); }

    // Writes a page into a fresh folder, opens it as the user does and waits for it.
    frmDOCHTML *openPage(const char *folder, const QByteArray &html)
    {
        const QString path = testenv::freshDir(folder) + "/page.html";
        if (!testenv::writeFile(path, html))
            return nullptr;
        svc::clsDOCUMENTS->DocumentOpenType(path);
        frmDOCHTML *w = active();
        if (!w || !ed(w).waitReady(30000) || !QTest::qWaitForWindowExposed(w->dhtmlEDITOR))
            return nullptr;
        return w;
    }
    // A page of one paragraph, "start", with the focus in it and the caret after the word.
    frmDOCHTML *openStartPage(const char *folder)
    {
        frmDOCHTML *w = openPage(folder, "<html><head><title>S</title></head><body><p>start</p></body></html>");
        if (!w)
            return nullptr;
        target(w)->setFocus();
        if (!testenv::waitFor([&] { return QApplication::focusWidget() == target(w); }, 10000))
            return nullptr;
        DomObject r = ed(w).DOM().body().createTextRange();
        if (!r.findText("start"))
            return nullptr;
        r.collapse(false);
        r.select();
        return w;
    }
    // One key pressed and released into the widget that has the focus, with the text the X
    // server gives it.
    static void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : main();
        const QString text = xText(k, mods);
        QTest::sendKeyEvent(QTest::Press, to, k, text, mods);
        QTest::sendKeyEvent(QTest::Release, QApplication::focusWidget() ? QApplication::focusWidget() : main(), k, text, mods);
    }
    static void type(const QString &letters)
    {
        for (QChar c : letters)
            key(c == ' ' ? Qt::Key_Space : Qt::Key(Qt::Key_A + (c.toLower().unicode() - 'a')),
                c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
    }
    static QString body(frmDOCHTML *w) { return ed(w).FilterSourceCode(ed(w).DOM().body().innerHTML()); }
    static int scrollY(frmDOCHTML *w) { return testenv::pointFrom(ed(w).view(), "[window.scrollX, window.scrollY]").y(); }
    static void scrollTo(frmDOCHTML *w, int y)
    {
        testenv::pointFrom(ed(w).view(), QString("window.scrollTo(0, %1), [0, 0]").arg(y));
        ASSERT_TRUE(testenv::waitFor([&] { return scrollY(w) == y; }, 5000));
    }
    Services *s = nullptr;
};

// The text around the first occurrence of a letter, for failure messages.
QString around(const QString &text, const QString &letter)
{
    const int at = int(text.indexOf(letter));
    return at < 0 ? QString("(no %1)").arg(letter) : text.mid(qMax(0, at - 60), 80);
}

QByteArray fixture(const char *name)
{
    return testenv::readFile(QString(EDITING_PAGES_DIR) + "/" + name);
}

} // namespace

// A pause in the typing shows the size of the markup around the caret (two levels above its
// element): of a small one its saved form; of a big one the length of the page's markup, which
// is not read out of the page for it.
TEST_F(PageEditing, APauseInTheTypingShowsTheSizeOfTheMarkupAroundTheCaret)
{
    QByteArray big = "<html><head><title>big</title></head><body>\n";
    for (int i = 0; i < 600; ++i)
        big += "<p>Paragraph " + QByteArray::number(i) + " of <B>some</B> words.</p>\n";
    big += "</body></html>\n";
    const struct {
        const char *folder;
        QByteArray html;
        bool big;
    } pages[] = {{"size-small", "<html><head><title>s</title></head><body><p>Some <B>words</B>.</p></body></html>", false},
                 {"size-big", big, true}};
    for (const auto &p : pages) {
        SCOPED_TRACE(p.folder);
        frmDOCHTML *w = openPage(p.folder, p.html);
        ASSERT_NE(w, nullptr);
        QLabel *panel = main()->StatusPanel(5);
        ASSERT_NE(panel, nullptr);
        QTest::mouseClick(target(w), Qt::LeftButton, {}, testenv::pointIn(ed(w).view(), "p", 0.3, 0.5));
        // letters, more letters (the size kept from the last pause), a new paragraph, letters
        for (const char *typed : {"x", "yz", "\n", "abc"}) {
            SCOPED_TRACE(typed);
            panel->setText(QString());
            if (QByteArray(typed) == "\n")
                key(Qt::Key_Return);
            else
                type(typed);
            ASSERT_TRUE(testenv::waitFor([&] { return !panel->text().isEmpty(); }, 10000));
            const qsizetype size = p.big ? testenv::pointFrom(ed(w).view(), "[document.documentElement.outerHTML.length, 0]").x()
                                         : ed(w).FilterSourceCode(ed(w).DOM().body().parentElement().outerHTML()).size();
            EXPECT_EQ(panel->text(), "File Size: " + QString::number(size / 1000.0, 'f', 1) + " Kb");
        }
    }
}

// A letter typed at the place clicked and taken back with BackSpace leaves the page as it was:
// the letter goes to the text nearest the click (not to the start of the page, where the load
// put the caret), the view does not jump to the top, the saved file is the original to the
// byte, and the next letter lands where the first one was. Clicked: on the page's large icon,
// and in the blank space between two paragraphs.
TEST_F(PageEditing, ALetterAndItsBackSpaceLeaveThePageAsItWas)
{
    const QByteArray original = fixture("bar-and-paragraphs.html");
    ASSERT_FALSE(original.isEmpty());
    const struct {
        int scroll;
        int paragraph; // nearest the bottom right of the view
    } clicks[] = {{0, 0}, {1500, 29}};
    for (const auto &click : clicks) {
        SCOPED_TRACE(click.scroll);
        frmDOCHTML *w = openPage("letterback", original);
        ASSERT_NE(w, nullptr);
        QWebEngineView *view = ed(w).view();
        ASSERT_EQ(view->size(), QSize(1000, 558)) << "the paragraphs nearest the click are those of this size";
        scrollTo(w, click.scroll);
        QTest::mouseClick(target(w), Qt::LeftButton, Qt::NoModifier, QPoint(view->width() - 30, view->height() - 30));
        ASSERT_TRUE(testenv::waitFor([&] { return QApplication::focusWidget() == target(w); }, 5000));
        key(Qt::Key_Q);
        const QString para = QString("Paragraph number %1 with some words in it.").arg(click.paragraph);
        EXPECT_TRUE(body(w).contains("<P>" + para + "q</P>")) << around(body(w), "q").toStdString();
        key(Qt::Key_Backspace);
        EXPECT_TRUE(body(w).contains("<P>" + para + "</P>"));
        EXPECT_FALSE(body(w).contains("q")) << around(body(w), "q").toStdString();
        EXPECT_GE(scrollY(w), click.scroll) << "the view does not jump to the top";
        ASSERT_TRUE(svc::clsDOCUMENTS->DocumentSaveExists());
        EXPECT_EQ(QString::fromUtf8(testenv::readFile(w->Caption())), QString::fromUtf8(original));
        key(Qt::Key_Z);
        EXPECT_TRUE(body(w).contains("<P>" + para + "z</P>")) << around(body(w), "z").toStdString();
        svc::clsDOCUMENTS->DocumentWindowClose(w);
    }
}

namespace {

// A small page with text before a table, the table and a heading after it.
const char *kChordPage = "<p>alpha beta gamma</p>"
                         "<table border=\"1\"><tbody><tr><td>a1 a2</td><td>b1</td></tr><tr><td>c1</td><td>d1</td></tr></tbody></table>"
                         "<h2>after table</h2>";
const QString kTable = "<TABLE border=\"1\"><TBODY><TR><TD>a1 a2</TD><TD>b1</TD></TR><TR><TD>c1</TD><TD>d1</TD></TR></TBODY></TABLE>";
const QString kAfter = "<H2>after table</H2>";

struct Chord {
    const char *name;
    const char *at;         // the caret goes after this text
    const char *selected;   // or this text is selected
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    QString expected;       // the body after the chord, Shift and Ctrl alone, and the letter k
};

} // namespace

// Each editing chord, in a paragraph and in a table cell, changes only what its command says:
// the keys that follow it (Shift, Ctrl alone, a letter) type only the letter, at the caret,
// and no control character reaches the page.
TEST_F(PageEditing, EachEditingChordChangesOnlyWhatItsCommandSays)
{
    frmDOCHTML *w = openPage("chords", QByteArray("<html><head><title>C</title></head><body>") + kChordPage + "</body></html>");
    ASSERT_NE(w, nullptr);
    QClipboard *clip = QGuiApplication::clipboard();
    const QString P = "<P>alpha beta gamma</P>";
    const std::vector<Chord> chords = {
        {"BackSpace", "alpha beta", nullptr, Qt::Key_Backspace, Qt::NoModifier, "<P>alpha betk gamma</P>" + kTable + kAfter},
        {"Delete", "alpha beta", nullptr, Qt::Key_Delete, Qt::NoModifier, "<P>alpha betakgamma</P>" + kTable + kAfter},
        {"Ctrl+Delete", "alpha beta", nullptr, Qt::Key_Delete, Qt::ControlModifier, "<P>alpha betak</P>" + kTable + kAfter},
        {"Alt+Delete", "alpha beta", nullptr, Qt::Key_Delete, Qt::AltModifier, "<P>alpha betak gamma</P>" + kTable + kAfter},
        {"Ctrl+BackSpace", "alpha beta", nullptr, Qt::Key_Backspace, Qt::ControlModifier, "<P>alpha k gamma</P>" + kTable + kAfter},
        {"Shift+Delete", nullptr, "beta", Qt::Key_Delete, Qt::ShiftModifier, "<P>alpha k gamma</P>" + kTable + kAfter},
        {"Ctrl+X", nullptr, "beta", Qt::Key_X, Qt::ControlModifier, "<P>alpha k gamma</P>" + kTable + kAfter},
        {"Ctrl+C", nullptr, "beta", Qt::Key_C, Qt::ControlModifier, "<P>alpha k gamma</P>" + kTable + kAfter},
        {"Ctrl+V", "alpha beta", nullptr, Qt::Key_V, Qt::ControlModifier, "<P>alpha betaXYk gamma</P>" + kTable + kAfter},
        {"table BackSpace", "a1", nullptr, Qt::Key_Backspace, Qt::NoModifier,
         P + "<TABLE border=\"1\"><TBODY><TR><TD>ak a2</TD><TD>b1</TD></TR><TR><TD>c1</TD><TD>d1</TD></TR></TBODY></TABLE>" + kAfter},
        {"table Delete", "a1", nullptr, Qt::Key_Delete, Qt::NoModifier,
         P + "<TABLE border=\"1\"><TBODY><TR><TD>a1ka2</TD><TD>b1</TD></TR><TR><TD>c1</TD><TD>d1</TD></TR></TBODY></TABLE>" + kAfter},
        {"table Ctrl+Delete", "a1", nullptr, Qt::Key_Delete, Qt::ControlModifier,
         P + "<TABLE border=\"1\"><TBODY><TR><TD>kc1</TD><TD>d1</TD></TR></TBODY></TABLE>" + kAfter},
        {"table Alt+Delete", "a1", nullptr, Qt::Key_Delete, Qt::AltModifier,
         P + "<TABLE border=\"1\"><TBODY><TR><TD>kb1</TD></TR><TR><TD>d1</TD></TR></TBODY></TABLE>" + kAfter},
        {"table Ctrl+BackSpace", "a1", nullptr, Qt::Key_Backspace, Qt::ControlModifier,
         P + "<TABLE border=\"1\"><TBODY><TR><TD>k a2</TD><TD>b1</TD></TR><TR><TD>c1</TD><TD>d1</TD></TR></TBODY></TABLE>" + kAfter},
        {"table Shift+Delete", nullptr, "a2", Qt::Key_Delete, Qt::ShiftModifier,
         P + "<TABLE border=\"1\"><TBODY><TR><TD>a1 k</TD><TD>b1</TD></TR><TR><TD>c1</TD><TD>d1</TD></TR></TBODY></TABLE>" + kAfter},
        {"table Ctrl+X", nullptr, "a2", Qt::Key_X, Qt::ControlModifier,
         P + "<TABLE border=\"1\"><TBODY><TR><TD>a1 k</TD><TD>b1</TD></TR><TR><TD>c1</TD><TD>d1</TD></TR></TBODY></TABLE>" + kAfter},
        {"table Ctrl+V", "a1", nullptr, Qt::Key_V, Qt::ControlModifier,
         P + "<TABLE border=\"1\"><TBODY><TR><TD>a1XYk a2</TD><TD>b1</TD></TR><TR><TD>c1</TD><TD>d1</TD></TR></TBODY></TABLE>" + kAfter},
    };
    for (const Chord &c : chords) {
        SCOPED_TRACE(c.name);
        ed(w).setDocumentHTML(QString("<html><head><title>C</title></head><body>") + kChordPage + "</body></html>");
        target(w)->setFocus();
        ASSERT_TRUE(testenv::waitFor([&] { return QApplication::focusWidget() == target(w); }, 5000));
        // the page loaded anew has the caret in its first paragraph, outside the table
        ASSERT_TRUE(testenv::waitFor([&] { return !main()->Item("mnuTABLEDELETECELLS")->isEnabled(); }, 10000));
        DomObject r = ed(w).DOM().body().createTextRange();
        ASSERT_TRUE(r.findText(c.at ? c.at : c.selected));
        if (c.at)
            r.collapse(false);
        r.select();
        // the Table items follow the caret, as the user sees them before the next key
        const bool inTable = QString(c.name).startsWith("table");
        ASSERT_TRUE(testenv::waitFor([&] { return main()->Item("mnuTABLEDELETECELLS")->isEnabled() == inTable; }, 10000));
        auto *data = new QMimeData;
        data->setText("XY");
        clip->setMimeData(data);
        key(c.key, c.mods);
        const QString html = ed(w).DocumentHTML();
        for (const QChar ch : html)
            ASSERT_FALSE((ch.unicode() < 0x20 && ch != '\r' && ch != '\n' && ch != '\t') || ch.unicode() == 0x7f)
                << "a control character reached the page: " << html.toStdString();
        if (c.key == Qt::Key_X || c.key == Qt::Key_C || c.mods == Qt::ShiftModifier) {
            EXPECT_EQ(clip->text(), c.selected);
            EXPECT_FALSE(clip->mimeData()->html().contains("style", Qt::CaseInsensitive)) << clip->mimeData()->html().toStdString();
        }
        key(Qt::Key_Shift, Qt::ShiftModifier);
        key(Qt::Key_Control, Qt::ControlModifier);
        key(Qt::Key_K);
        EXPECT_EQ(body(w), c.expected);
    }
    // The last row: the table goes, and the heading after it keeps its tag and its words.
    ed(w).setDocumentHTML("<html><body><p>alpha</p><table border=\"1\"><tbody><tr><td>a1</td></tr></tbody></table>"
                          "<h2>after table</h2></body></html>");
    target(w)->setFocus();
    ASSERT_TRUE(testenv::waitFor([&] { return !main()->Item("mnuTABLEDELETECELLS")->isEnabled(); }, 10000));
    DomObject r = ed(w).DOM().body().createTextRange();
    ASSERT_TRUE(r.findText("a1"));
    r.select();
    ASSERT_TRUE(testenv::waitFor([&] { return main()->Item("mnuTABLEDELETECELLS")->isEnabled(); }, 10000));
    key(Qt::Key_Delete, Qt::ControlModifier);
    key(Qt::Key_Shift, Qt::ShiftModifier);
    key(Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(body(w), "<P>alpha</P><H2>after table</H2>");
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(body(w), "<P>alpha</P><H2>after table</H2>");
}

// Typing is undone and redone by Ctrl+Z and Ctrl+Y, and nothing else is.
TEST_F(PageEditing, UndoAndRedoKeysTakeBackOnlyTheTyping)
{
    frmDOCHTML *w = openPage("undokeys", QByteArray("<html><head><title>C</title></head><body>") + kChordPage + "</body></html>");
    ASSERT_NE(w, nullptr);
    target(w)->setFocus();
    DomObject r = ed(w).DOM().body().createTextRange();
    ASSERT_TRUE(r.findText("alpha beta"));
    r.collapse(false);
    r.select();
    type("kk");
    EXPECT_EQ(body(w), "<P>alpha betakk gamma</P>" + kTable + kAfter);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(body(w), "<P>alpha beta gamma</P>" + kTable + kAfter);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(body(w), "<P>alpha betakk gamma</P>" + kTable + kAfter);
    key(Qt::Key_M);
    EXPECT_EQ(body(w), "<P>alpha betakkm gamma</P>" + kTable + kAfter);
}

// Text copied in the page comes back as the markup it was: a word of a heading pasted after a
// typed blank at the end of that heading stays in it, as does the caret after it.
TEST_F(PageEditing, TextCopiedInThePageComesBackAsItWasWhereTheCaretIs)
{
    frmDOCHTML *w = openPage("paste", "<html><head><title>P</title></head><body><h1>Alpha beta</h1><p>one <b>two</b> three</p></body></html>");
    ASSERT_NE(w, nullptr);
    target(w)->setFocus();
    DomObject r = ed(w).DOM().body().createTextRange();
    ASSERT_TRUE(r.findText("beta"));
    r.select();
    key(Qt::Key_C, Qt::ControlModifier);
    body(w); // the key has been handled once the page has been read
    ASSERT_EQ(QGuiApplication::clipboard()->text(), "beta");
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->html().contains("style")) << QGuiApplication::clipboard()->mimeData()->html().toStdString();
    r = ed(w).DOM().body().createTextRange();
    ASSERT_TRUE(r.findText("Alpha beta"));
    r.collapse(false);
    r.select();
    key(Qt::Key_Space);
    key(Qt::Key_V, Qt::ControlModifier);
    key(Qt::Key_X);
    const QString b = body(w);
    EXPECT_TRUE(b == "<H1>Alpha beta&nbsp;betax</H1><P>one <B>two</B> three</P>" || b == "<H1>Alpha beta betax</H1><P>one <B>two</B> three</P>")
        << b.toStdString();
    EXPECT_FALSE(b.contains("style", Qt::CaseInsensitive));

    // formatted text keeps its own markup and nothing more
    r = ed(w).DOM().body().createTextRange();
    ASSERT_TRUE(r.findText("one two"));
    r.select();
    key(Qt::Key_C, Qt::ControlModifier);
    r = ed(w).DOM().body().createTextRange();
    ASSERT_TRUE(r.findText("three"));
    r.collapse(false);
    r.select();
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(body(w).section("</H1>", 1), "<P>one <B>two</B> threeone <B>two</B></P>");
    key(Qt::Key_X);
    // after what was pasted; typed on in its formatting, as the engine types after bold text
    EXPECT_TRUE(body(w).section("</H1>", 1).startsWith("<P>one <B>two</B> threeone <B>twox</B>")
                || body(w).section("</H1>", 1).startsWith("<P>one <B>two</B> threeone <B>two</B>x"))
        << body(w).toStdString();

    // what a browser's clipboard wraps around a fragment stays out, and a lone block pasted in
    // a paragraph gives it its words
    auto *data = new QMimeData;
    data->setHtml("<meta charset=\"utf-8\"><!--StartFragment--><h1 style=\"color: rgb(0, 0, 0);\">new</h1><!--EndFragment-->");
    data->setText("new");
    QGuiApplication::clipboard()->setMimeData(data);
    r = ed(w).DOM().body().createTextRange();
    ASSERT_TRUE(r.findText("one"));
    r.collapse(true);
    r.select();
    key(Qt::Key_V, Qt::ControlModifier);
    key(Qt::Key_X);
    EXPECT_TRUE(body(w).section("</H1>", 1).startsWith("<P>newxone <B>two</B>")) << body(w).toStdString();
    EXPECT_FALSE(body(w).contains("META", Qt::CaseInsensitive)) << body(w).toStdString();
    EXPECT_FALSE(body(w).contains("Fragment")) << body(w).toStdString();
}

// Every Update of the title band writes the typed title, from the button and from Enter in the
// box, also after the Page Title and the Page Properties dialogs.
TEST_F(PageEditing, EveryTitleUpdateWritesTheTypedTitle)
{
    frmDOCHTML *w = openPage("title", "<html><head><title>Old</title></head><body><p>text</p></body></html>");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->txtTITLE->text(), "Old");
    int round = 0;
    for (const char *title : {"First", "Second", "Third", "Fourth", "After the title dialog", "After the properties"}) {
        SCOPED_TRACE(title);
        if (round == 4) {
            ModalAnswerer answer(std::vector<std::function<void(QWidget *)>>{[](QWidget *d) {
                auto *box = d->findChild<QPlainTextEdit *>("txtBORDERMETATITLE");
                ASSERT_NE(box, nullptr);
                box->setPlainText("From the dialog");
                ModalAnswerer::pressButton(d, "OK");
            }});
            main()->Item("mnuTOOLSPTITLE")->trigger();
            ASSERT_EQ(answer.answered(), 1);
            ASSERT_TRUE(ed(w).waitReady(30000));
            ASSERT_TRUE(testenv::waitFor([&] { return w->txtTITLE->text() == "From the dialog"; }, 10000)) << w->txtTITLE->text().toStdString();
        } else if (round == 5) {
            ModalAnswerer answer(QStringList{"OK"});
            main()->Item("mnuFILEPAGEPROPS")->trigger();
            ASSERT_EQ(answer.answered(), 1);
            ASSERT_TRUE(ed(w).waitReady(30000));
        }
        w->txtTITLE->setFocus();
        w->txtTITLE->selectAll();
        QTest::keyClicks(w->txtTITLE, title);
        if (++round % 2)
            w->btnUPDATE->click();
        else
            QTest::keyClick(w->txtTITLE, Qt::Key_Return);
        ASSERT_TRUE(ed(w).waitReady(30000));
        EXPECT_TRUE(testenv::waitFor([&] { return ed(w).DOM().title().trimmed() == title; }, 10000)) << ed(w).DocumentHTML().toStdString();
        EXPECT_EQ(w->txtTITLE->text(), title);
        EXPECT_TRUE(ed(w).DocumentHTML().contains(QString("<TITLE>") + title + "\r\n</TITLE>")) << ed(w).DocumentHTML().toStdString();
    }
    EXPECT_TRUE(w->blnDOCUNSAVED);
}

// Back in the page editor from any other view the caret and the view are where they were, so
// the next letter lands where the user left off, and a page editor that holds the text already
// is not loaded again; after an edit of the source the caret is at the same place in the text.
TEST_F(PageEditing, TheCaretAndTheViewComeBackFromEveryView)
{
    frmDOCHTML *w = openPage("caretback", fixture("bar-and-paragraphs.html"));
    ASSERT_NE(w, nullptr);
    int loads = 0;
    QObject counting;
    QObject::connect(&ed(w), &DHTMLEditInterface::DocumentComplete, &counting, [&] { ++loads; });
    const std::vector<std::vector<Qt::Key>> ways = {
        {Qt::Key_F7, Qt::Key_F6}, {Qt::Key_F8, Qt::Key_F6}, {Qt::Key_F7, Qt::Key_F8, Qt::Key_F6}, {Qt::Key_F8, Qt::Key_F7, Qt::Key_F6}};
    int n = 0;
    QString typed; // each word goes in front of the words typed before it
    for (const auto &way : ways) {
        const QString word = QString("zz") + QChar(char16_t(u'a' + n++));
        SCOPED_TRACE(word.toStdString());
        target(w)->setFocus();
        DomObject r = ed(w).DOM().body().createTextRange();
        ASSERT_TRUE(r.findText("Paragraph number 30 with"));
        r.collapse(false);
        r.select();
        scrollTo(w, 1800);
        loads = 0;
        for (Qt::Key k : way) {
            key(k);
            ASSERT_TRUE(ed(w).waitReady(30000));
        }
        ASSERT_EQ(w->strTABSEL, "Page Editor");
        EXPECT_EQ(loads, 0) << "the page editor holds the page already";
        // its undo steps are kept, and the menus say so again
        if (!typed.isEmpty()) {
            EXPECT_TRUE(testenv::waitFor([&] { return main()->Item("mnuEDITUNDO")->isEnabled(); }, 5000));
        }
        // The page is back when the first letter typed lands where the caret was.
        ASSERT_TRUE(testenv::waitFor([&] { return QApplication::focusWidget() == target(w); }, 10000));
        ASSERT_TRUE(testenv::waitFor([&] { return scrollY(w) == 1800; }, 10000));
        type(word);
        typed.prepend(word);
        EXPECT_TRUE(body(w).contains("Paragraph number 30 with" + typed + " some")) << around(body(w), word).toStdString();
        EXPECT_EQ(scrollY(w), 1800);
    }

    // An edit in the source above the caret: the caret is found by the text around it.
    DomObject r = ed(w).DOM().body().createTextRange();
    ASSERT_TRUE(r.findText("number 40 with"));
    r.collapse(false);
    r.select();
    key(Qt::Key_F7);
    ASSERT_EQ(w->strTABSEL, "Source Editor");
    QString src = w->srcTEXT->text();
    const int at = int(src.indexOf("<P>Paragraph number 0 "));
    ASSERT_GE(at, 0) << src.toStdString();
    src.insert(at, "<P>A new first paragraph</P>\r\n");
    w->srcTEXT->setText(src);
    loads = 0;
    key(Qt::Key_F6);
    ASSERT_TRUE(ed(w).waitReady(30000));
    ASSERT_TRUE(testenv::waitFor([&] { return QApplication::focusWidget() == target(w); }, 10000));
    ASSERT_TRUE(testenv::waitFor([&] { return body(w).contains("A new first paragraph"); }, 10000));
    EXPECT_EQ(loads, 1) << "a changed text is loaded";
    type("q");
    EXPECT_TRUE(body(w).contains("Paragraph number 40 withq some")) << around(body(w), "withq").toStdString();
}

// The keys go to the page whenever the page editor is on show: in a new page, after Undo from
// the Edit menu; Alt with a letter that opens no menu types nothing.
TEST_F(PageEditing, TheKeysGoToThePageEditorOnShow)
{
    svc::clsDOCUMENTS->DocumentCreatehtml();
    frmDOCHTML *w = active();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(ed(w).waitReady(30000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w->dhtmlEDITOR));
    ASSERT_TRUE(testenv::waitFor([&] { return QApplication::focusWidget() == target(w); }, 10000))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "no focus");
    type("abc");
    EXPECT_TRUE(body(w).contains("abc")) << body(w).toStdString();
    EXPECT_TRUE(w->txtTITLE->text().isEmpty()) << w->txtTITLE->text().toStdString();

    key(Qt::Key_Q, Qt::AltModifier);
    key(Qt::Key_D);
    EXPECT_TRUE(body(w).contains("abcd")) << body(w).toStdString();
    EXPECT_FALSE(body(w).contains("q")) << body(w).toStdString();

    // The menus follow the page's report of the change, as a user sees Undo turn on.
    ASSERT_TRUE(testenv::waitFor([&] { return main()->Item("mnuEDITUNDO")->isEnabled(); }, 10000));
    main()->Item("mnuEDITUNDO")->trigger();
    const QString undone = body(w);
    EXPECT_FALSE(undone.contains("abcd")) << undone.toStdString();
    ASSERT_TRUE(testenv::waitFor([&] { return QApplication::focusWidget() == target(w); }, 10000));
    type("e");
    EXPECT_NE(body(w), undone) << "typing after Undo reaches the page";
    EXPECT_TRUE(body(w).contains("e")) << body(w).toStdString();
}

// A word, Ctrl+Tab and another word typed at once into a page: the first word goes into that
// page, the second into the page Ctrl+Tab brought forward, which has the focus.
TEST_F(PageEditing, KeysTypedAfterCtrlTabGoToThePageItBringsForward)
{
    frmDOCHTML *first = openPage("ctrltab-first", "<html><body><p>first</p></body></html>");
    ASSERT_NE(first, nullptr);
    frmDOCHTML *second = openPage("ctrltab-second", "<html><body><p>second</p></body></html>");
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(testenv::waitFor([&] { return QApplication::focusWidget() == target(second); }, 10000));
    QWidget *to = target(second);
    const auto send = [to](QTest::KeyAction a, Qt::Key k, Qt::KeyboardModifiers mods) {
        QTest::sendKeyEvent(a, to, k, xText(k, mods), mods);
    };
    for (Qt::Key k : {Qt::Key_X, Qt::Key_Y}) {
        send(QTest::Press, k, Qt::NoModifier);
        send(QTest::Release, k, Qt::NoModifier);
    }
    send(QTest::Press, Qt::Key_Control, Qt::ControlModifier);
    send(QTest::Press, Qt::Key_Tab, Qt::ControlModifier);
    send(QTest::Release, Qt::Key_Tab, Qt::ControlModifier);
    send(QTest::Release, Qt::Key_Control, Qt::NoModifier);
    for (Qt::Key k : {Qt::Key_Q, Qt::Key_W}) {
        send(QTest::Press, k, Qt::NoModifier);
        send(QTest::Release, k, Qt::NoModifier);
    }
    ASSERT_TRUE(testenv::waitFor([&] { return body(first).contains("qw") || body(second).contains("qw"); }, 10000))
        << body(first).toStdString() << " / " << body(second).toStdString();
    EXPECT_EQ(active(), first);
    EXPECT_TRUE(body(first).contains("qw")) << body(first).toStdString();
    EXPECT_EQ(body(second), "<P>xysecond</P>");
}

// A name typed at once after Ctrl+S on a page that has no file yet is the Save As dialog's:
// the keys read together with Ctrl+S, while its handler opens the dialog, go to the dialog,
// and its Return saves the page under that name.
TEST_F(PageEditing, ANameTypedAtOnceAfterCtrlSGoesToTheSaveAsDialog)
{
    modPRGMAIN::CommandLineOpen("");
    frmDOCHTML *w = active();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(ed(w).waitReady(30000));
    ASSERT_FALSE(QFileInfo::exists(w->Caption()));
    target(w)->setFocus();
    ASSERT_TRUE(testenv::waitFor([&] { return QApplication::focusWidget() == target(w); }, 10000));
    const QString path = testenv::freshDir("ctrls") + "/named.html";
    QueuedKeys keys([] { return platform::syncWaitInProgress(); });
    keys.type("xy");
    keys.press(Qt::Key_S, Qt::ControlModifier);
    keys.type(path);
    keys.press(Qt::Key_Return);
    // Against a hang: the dialogs the keys did not close are closed, each in its turn.
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    guard.start(5000);
    ASSERT_TRUE(keys.deliver());
    guard.stop();
    ASSERT_TRUE(testenv::waitFor([&] { return QFileInfo::exists(path); }, 10000)) << body(w).toStdString();
    EXPECT_EQ(w->Caption(), path);
    EXPECT_TRUE(QString::fromUtf8(testenv::readFile(path)).contains("xy"));
    EXPECT_FALSE(body(w).contains("named")) << body(w).toStdString();
}

// A text file named on the command line takes the typing at once.
TEST_F(PageEditing, TheKeysGoToATextFileOpenedAtStart)
{
    const QString path = testenv::freshDir("textstart") + "/note.txt";
    ASSERT_TRUE(testenv::writeFile(path, "first line\r\n"));
    modPRGMAIN::CommandLineOpen(path);
    auto *w = qobject_cast<frmDOCTXT *>(main()->ActiveForm());
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(testenv::waitFor([&] { return QApplication::focusWidget() == w->TextBox(); }, 10000))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "no focus");
    type("ab");
    EXPECT_EQ(w->TextBox()->toPlainText(), "abfirst line\n");
    w->blnDOCUNSAVED = false;
    svc::clsDOCUMENTS->DocumentWindowClose(w);
}

namespace {

// What a user types at once, right after the way into the page.
const QString kBurst = "abcdefghij klm nop";

// A click on a window's button.
std::function<void(QWidget *)> press(const QString &button)
{
    return [button](QWidget *w) { EXPECT_TRUE(ModalAnswerer::pressButton(w, button)) << button.toStdString(); };
}

// A window of that class in sight, if any.
QWidget *shownWindow(const char *className)
{
    for (QWidget *t : QApplication::topLevelWidgets())
        if (t->isVisible() && t->inherits(className))
            return t;
    return nullptr;
}

// The keys wait for a dialog to come up and take them; once it has, they wait only while the
// user is busy with another modal window it opens (a file dialog, a wizard).
std::function<bool()> heldFor(const char *className)
{
    auto seen = std::make_shared<bool>(false);
    return [seen, className] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!*seen) {
            *seen = QApplication::activeWindow() && QApplication::activeWindow()->inherits(className);
            return !*seen;
        }
        return modal && !modal->inherits(className);
    };
}

bool heldWhileModal() { return QApplication::activeModalWidget() != nullptr; }

// As the window manager does when a window closes: the window below it takes the focus.
void focusWindowBelow()
{
    if (QApplication::activeWindow())
        return;
    QWidget *modal = QApplication::activeModalWidget();
    QApplication::setActiveWindow(modal ? modal : Form<mdiPRGMAIN>());
}

// The user's answer to a modal window of a class, once it shows.
using Answer = std::pair<const char *, std::function<void(QWidget *)>>;

// Answers each modal window of the classes given, once, as it comes up; others are the keys'.
class Answers : public QObject
{
public:
    explicit Answers(std::vector<Answer> answers) : m_open(std::move(answers)) { startTimer(20); }
    bool allGiven() const { return m_open.empty(); }

protected:
    void timerEvent(QTimerEvent *) override
    {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        for (auto it = m_open.begin(); it != m_open.end(); ++it)
            if (w->inherits(it->first)) {
                // Outside this timer's event: an answer that opens the next window waits in it.
                QTimer::singleShot(0, w, [w, action = it->second] { action(w); });
                m_open.erase(it);
                return;
            }
    }

private:
    std::vector<Answer> m_open;
};

// One way into the page: what the user did before the burst.
struct Entry {
    QList<QPair<int, Qt::KeyboardModifiers>> keys; // typed right before the burst, at once
    std::vector<Answer> answers;                   // the user's answers to the modal windows
    std::function<bool()> held;                    // the keys wait while this holds
    QString lands;                                 // a pattern the page's body matches, %1 the burst
    bool afterAnswers = false;                     // the keys wait for the answers and the dialogs to close
};

class WaysIntoThePage;
struct Way {
    const char *name;
    std::function<Entry(WaysIntoThePage &)> enter;
};
void PrintTo(const Way &way, std::ostream *os) { *os << way.name; }

class WaysIntoThePage : public PageEditing, public ::testing::WithParamInterface<Way>
{
public:
    using PageEditing::main;
    using PageEditing::openPage;
    // A page with text, and one of each kind of object a click selects.
    static QByteArray page()
    {
        return "<html><head><title>W</title></head><body><p>alpha beta</p>"
               "<p>pic <img id=\"img\" width=\"40\" height=\"30\" style=\"border:1px solid\"> end</p>"
               "<iframe id=\"frame\" src=\"missing.html\" width=\"200\" height=\"60\"></iframe>"
               "<p>box <input id=\"input\" type=\"text\"> end</p>"
               "<table id=\"table\" border=\"4\" cellspacing=\"8\"><tbody><tr><td>cell</td></tr></tbody></table>"
               "<hr id=\"hr\"><marquee id=\"marquee\">moving</marquee>"
               "<p>mark<script>var x = 1;</script> after</p></body></html>";
    }
    static QString write(const char *folder, const char *name, const QByteArray &bytes)
    {
        const QString path = testenv::freshDir(folder) + "/" + name;
        EXPECT_TRUE(testenv::writeFile(path, bytes));
        return path;
    }
    // A page open with the caret after "alpha", where the user left it.
    frmDOCHTML *openWithCaret(const char *folder)
    {
        frmDOCHTML *w = openPage(folder, page());
        if (!w)
            return nullptr;
        target(w)->setFocus();
        DomObject r = ed(w).DOM().body().createTextRange();
        EXPECT_TRUE(r.findText("alpha"));
        r.collapse(false);
        r.select();
        return w;
    }
    // The start-up page, then File > New; the keys go to the New dialog once it is up.
    Entry fileNew(QList<QPair<int, Qt::KeyboardModifiers>> keys, const QString &lands,
                  std::function<bool()> held = heldFor("frmNEWDOC"))
    {
        modPRGMAIN::CommandLineOpen("");
        EXPECT_TRUE(active() && ed(active()).waitReady(30000));
        QTimer::singleShot(0, main()->Item("mnuFILENEW"), &QAction::trigger);
        return {keys, {}, held, lands};
    }
    // The start-up page, File > New and a click on one of its buttons, then the dialogs it
    // opens answered; the keys come after them.
    Entry fileNewBy(const QString &button, std::vector<Answer> answers, const QString &lands)
    {
        Entry e = fileNew({}, lands, {});
        answers.insert(answers.begin(), {"frmNEWDOC", press(button)});
        e.answers = answers;
        e.afterAnswers = true;
        return e;
    }
    // The page open and a click on one of its objects.
    Entry clickOn(const char *selector, const QString &lands, double fx = 0.5)
    {
        frmDOCHTML *w = openWithCaret("objects");
        EXPECT_NE(w, nullptr);
        if (!w)
            return {};
        ed(w).setShowDetails(true);
        QTest::mouseClick(target(w), Qt::LeftButton, {}, testenv::pointIn(ed(w).view(), selector, fx, 0.5));
        return {{}, {}, {}, lands};
    }
    // A dialog of the Insert or Format menu, opened from its menu and closed by a button (a
    // window of its own that stays after its OK, by its Close too).
    Entry dialog(const char *item, const char *className, bool modal, const QString &button,
                 const std::function<void(QWidget *)> &fill = {}, const QString &close = {})
    {
        frmDOCHTML *w = openWithCaret("dialogs");
        EXPECT_NE(w, nullptr);
        QAction *a = main()->Item(item);
        EXPECT_TRUE(a && a->isEnabled()) << item;
        if (!w || !a)
            return {};
        const auto answer = [fill, button](QWidget *d) {
            if (fill)
                fill(d);
            press(button)(d);
        };
        Entry e{{}, {}, {}, "alpha.*%1.*beta"};
        QTimer::singleShot(0, a, &QAction::trigger);
        if (modal) {
            e.answers = {{className, answer}};
            e.afterAnswers = true;
            return e;
        }
        EXPECT_TRUE(testenv::waitFor([&] { return shownWindow(className); }, 10000)) << className;
        if (QWidget *d = shownWindow(className)) {
            answer(d);
            if (d->isVisible() && !close.isEmpty())
                press(close)(d);
            EXPECT_FALSE(d->isVisible()) << className;
        }
        return e;
    }
    // A small picture for the picture dialogs.
    static QString picture()
    {
        const QString path = testenv::freshDir("pictures") + "/dot.png";
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(path));
        return path;
    }
};

// Writes into a dialog's text box, as the user types there.
std::function<void(QWidget *)> fillIn(QList<QPair<const char *, QString>> boxes)
{
    return [boxes](QWidget *d) {
        for (const auto &[name, text] : boxes) {
            auto *box = d->findChild<QLineEdit *>(name);
            ASSERT_TRUE(box) << name;
            box->setText(text);
        }
    };
}

} // namespace

// Every way into a page, through the main window as the user goes: a word typed at once right
// after it, with real key events that come while the windows open, load and close, lands whole
// where the caret is (or right after the selected object), none of it in the Page Title box,
// and is in the saved file.
TEST_P(WaysIntoThePage, ABurstTypedAtOnceLandsWholeAtTheCaretAndIsSaved)
{
    Entry e = GetParam().enter(*this);
    ASSERT_FALSE(HasFailure());
    Answers answers(e.answers);
    const std::function<bool()> held = e.held;
    // Keys typed after a click that closed a dialog come with the next events the program
    // reads, not with those of the click.
    auto answered = std::make_shared<int>(e.afterAnswers ? 0 : 2);
    QueuedKeys keys([&answers, held, answered] {
        focusWindowBelow();
        if (*answered == 0 && answers.allGiven() && !heldWhileModal()) {
            *answered = 1;
            QTimer::singleShot(0, [answered] { *answered = 2; });
        }
        return platform::syncWaitInProgress() || (held && held()) || *answered < 2;
    });
    for (const auto &k : e.keys)
        keys.press(k.first, k.second);
    keys.type(kBurst);
    // Against a hang: a dialog the keys did not close is closed in the end.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        while (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    guard.start(20000);
    ASSERT_TRUE(keys.deliver());
    guard.stop();
    EXPECT_TRUE(answers.allGiven());
    frmDOCHTML *w = active();
    ASSERT_NE(w, nullptr);
    const QString now = body(w);
    EXPECT_TRUE(now.contains(QRegularExpression(QString(e.lands).replace("%1", QRegularExpression::escape(kBurst)),
                                                QRegularExpression::DotMatchesEverythingOption)))
        << e.lands.toStdString() << " in " << now.toStdString();
    EXPECT_FALSE(w->txtTITLE->text().contains("abc")) << w->txtTITLE->text().toStdString();

    // saved in its own file, or under the name the user gives
    if (QFileInfo::exists(w->Caption())) {
        ASSERT_TRUE(svc::clsDOCUMENTS->DocumentSaveExists());
    } else {
        ModalAnswerer name({chooseFile(testenv::freshDir("saved") + "/saved.html")});
        ASSERT_TRUE(svc::clsDOCUMENTS->DocumentSaveShow());
    }
    EXPECT_TRUE(QString::fromUtf8(testenv::readFile(w->Caption())).contains(kBurst)) << w->Caption().toStdString();
}

namespace {

using Ways = WaysIntoThePage;
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;

// The New dialog's Templates page with the first template of its Pages subject chosen.
void chooseTemplate(QWidget *d)
{
    auto *options = d->findChild<QListWidget *>("lstOPTIONS");
    auto *templates = d->findChild<QListWidget *>("lsvTEMPLATES");
    ASSERT_TRUE(options && templates);
    options->setCurrentRow(1);
    ASSERT_GT(templates->count(), 0);
    templates->setCurrentRow(0);
    emit templates->itemClicked(templates->item(0));
    templates->setFocus();
}

// The frameset wizard's first layout, a file for each frame, and Create.
void chooseFrameset(QWidget *d)
{
    auto *layouts = d->findChild<QListWidget *>("lsvTEMPLATES");
    ASSERT_TRUE(layouts && layouts->count() > 0);
    layouts->setCurrentRow(0);
    emit layouts->itemClicked(layouts->item(0));
    for (int n = 1; n <= 4; ++n)
        if (auto *name = d->findChild<QLineEdit *>(QString("txtFILENAME%1").arg(n)))
            name->setText(QString("frame%1.html").arg(n));
    press("Create")(d);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(
    , WaysIntoThePage,
    ::testing::Values(
        Way{"StartUpPage", [](Ways &) {
                modPRGMAIN::CommandLineOpen("");
                return Entry{{}, {}, {}, "^%1$"};
            }},
        Way{"FileNewBlankPageByReturn", [](Ways &t) { return t.fileNew({{Qt::Key_Return, kNone}}, "^%1$"); }},
        Way{"FileNewTemplate", [](Ways &t) {
                QDir().mkpath(modTEXTLIB::strTEMPLATESFOLDER + "/Pages");
                EXPECT_TRUE(testenv::writeFile(modTEXTLIB::strTEMPLATESFOLDER + "/Pages/A Page.html",
                                               "<html><head><title>A</title></head><body><h1>Heading</h1><p>Text</p></body></html>"));
                // the user picks the template with the mouse, then presses Return and types
                auto chosen = std::make_shared<bool>(false);
                Entry e = t.fileNew({{Qt::Key_Return, kNone}}, "^<H1>%1Heading</H1>", [chosen] {
                    QWidget *d = shownWindow("frmNEWDOC");
                    auto *ok = d ? d->findChild<QPushButton *>("btnOK") : nullptr;
                    *chosen = *chosen || (ok && ok->isEnabled() && QApplication::activeWindow() == d);
                    return !*chosen;
                });
                e.answers = {{"frmNEWDOC", chooseTemplate}};
                return e;
            }},
        Way{"FileNewHtmlFromText", [](Ways &t) {
                const QString text = Ways::write("fromtext", "notes.txt", "first line\r\nsecond line\r\n");
                return t.fileNewBy("New HTML from Text...", {{"QFileDialog", chooseFile(text)}}, "second line%1<BR>\\s*$");
            }},
        Way{"FileNewOpenDocument", [](Ways &t) {
                const QString page = Ways::write("newopen", "page.html", Ways::page());
                return t.fileNewBy("Open Document...", {{"QFileDialog", chooseFile(page)}}, "^<P>%1alpha beta");
            }},
        Way{"CommandLine", [](Ways &) {
                modPRGMAIN::CommandLineOpen(Ways::write("cmdline", "page.html", Ways::page()));
                return Entry{{}, {}, {}, "^<P>%1alpha beta"};
            }},
        Way{"FileOpen", [](Ways &t) {
                modPRGMAIN::CommandLineOpen("");
                const QString page = Ways::write("fileopen", "page.html", Ways::page());
                QTimer::singleShot(0, Ways::main()->Item("mnuFILEOPEN"), &QAction::trigger);
                return Entry{{}, {{"QFileDialog", chooseFile(page)}}, {}, "^<P>%1alpha beta", true};
            }},
        Way{"SecondStart", [](Ways &t) {
                modPRGMAIN::CommandLineOpen("");
                modASSSET::HandedFileOpen(Ways::write("second", "page.html", Ways::page()));
                return Entry{{}, {}, {}, "^<P>%1alpha beta"};
            }},
        Way{"TabSwitch", [](Ways &t) {
                frmDOCHTML *first = t.openWithCaret("tabfirst");
                EXPECT_NE(t.openPage("tabsecond", "<html><body><p>second page</p></body></html>"), nullptr);
                QTabBar *tabs = Ways::main()->tabDOCUMENTS;
                int at = -1;
                for (int i = 0; i < tabs->count(); ++i)
                    if (tabs->tabToolTip(i) == (first ? first->Caption() : QString()))
                        at = i;
                EXPECT_GE(at, 0);
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(at).center());
                return Entry{{}, {}, {}, "alpha%1 beta"};
            }},
        // the views switched first (the focus passes through the title box on the way back),
        // then the other page and back by its tab
        Way{"TabSwitchAfterTheViews", [](Ways &t) {
                frmDOCHTML *first = t.openWithCaret("tabviews");
                EXPECT_NE(first, nullptr);
                if (!first)
                    return Entry{};
                for (const auto &[key, view] : {std::pair{Qt::Key_F8, "Page Preview"}, {Qt::Key_F7, "Source Editor"},
                                                {Qt::Key_F6, "Page Editor"}}) {
                    QWidget *to = QApplication::focusWidget();
                    QTest::keyClick(to ? to : static_cast<QWidget *>(Ways::main()), key);
                    EXPECT_TRUE(testenv::waitFor([first, view = QString(view)] { return first->strTABSEL == view; }, 20000));
                }
                EXPECT_NE(t.openPage("tabviews2", "<html><body><p>second page</p></body></html>"), nullptr);
                QTabBar *tabs = Ways::main()->tabDOCUMENTS;
                int at = -1;
                for (int i = 0; i < tabs->count(); ++i)
                    if (tabs->tabToolTip(i) == first->Caption())
                        at = i;
                EXPECT_GE(at, 0);
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(at).center());
                return Entry{{}, {}, {}, "alpha%1 beta"};
            }},
        Way{"F7ThenF6", [](Ways &t) {
                t.openWithCaret("f7f6");
                return Entry{{{Qt::Key_F7, kNone}, {Qt::Key_F6, kNone}}, {}, {}, "alpha%1 beta"};
            }},
        Way{"F8ThenF6", [](Ways &t) {
                t.openWithCaret("f8f6");
                return Entry{{{Qt::Key_F8, kNone}, {Qt::Key_F6, kNone}}, {}, {}, "alpha%1 beta"};
            }},
        Way{"FileNewFrameset", [](Ways &t) {
                const QString index = testenv::freshDir("frameset") + "/index.html";
                return t.fileNewBy("Frameset...", {{"frmFRAMESET", chooseFrameset}, {"QFileDialog", chooseFile(index)}}, "%1");
            }},
        // typed on a selected object, the letters go right after it, which stays
        Way{"ClickOnPicture", [](Ways &t) { return t.clickOn("#img", "pic <IMG id=\"img\"[^>]*>%1 end"); }},
        Way{"ClickOnFrame", [](Ways &t) { return t.clickOn("#frame", "</IFRAME>%1<P>box"); }},
        Way{"ClickOnTextBox", [](Ways &t) { return t.clickOn("#input", "box <INPUT id=\"input\"[^>]*>%1 end"); }},
        Way{"ClickOnTableBorder", [](Ways &t) { return t.clickOn("#table", "</TABLE>%1<HR", 0.02); }},
        Way{"ClickOnLine", [](Ways &t) { return t.clickOn("#hr", "<HR id=\"hr\">%1<MARQUEE"); }},
        Way{"ClickOnMarquee", [](Ways &t) { return t.clickOn("#marquee", "</MARQUEE>%1<P>mark"); }},
        // a script's mark takes no caret: the letters go after it
        Way{"ClickOnScriptMark", [](Ways &t) { return t.clickOn("script", "</SCRIPT>%1 after"); }},
        // the dialogs of the Insert menu, each closed by OK and by Cancel
        Way{"InsertPictureOk", [](Ways &t) {
                return t.dialog("mnuINSERTPICTURE", "frmPICINSRT", false, "Insert", fillIn({{"txtFILENAME", Ways::picture()}}), "Close");
            }},
        Way{"InsertPictureCancel", [](Ways &t) { return t.dialog("mnuINSERTPICTURE", "frmPICINSRT", false, "Close"); }},
        Way{"InsertMouseOverPictureOk", [](Ways &t) {
                const QString pic = Ways::picture();
                return t.dialog("mnuINSERTMOPICTURE", "frmPICMOPIC", false, "OK",
                                fillIn({{"txtPICTURE1", pic}, {"txtPICTURE2", pic}, {"txtNAME", "over"}}), "Cancel");
            }},
        Way{"InsertMouseOverPictureCancel", [](Ways &t) { return t.dialog("mnuINSERTMOPICTURE", "frmPICMOPIC", false, "Cancel"); }},
        Way{"InsertDrawTextOk", [](Ways &t) { return t.dialog("mnuINSERTDRAWTEXT", "frmDRAWTEXT", false, "Insert All", {}, "Close"); }},
        Way{"InsertDrawTextCancel", [](Ways &t) { return t.dialog("mnuINSERTDRAWTEXT", "frmDRAWTEXT", false, "Close"); }},
        Way{"InsertHyperlinkOk", [](Ways &t) {
                return t.dialog("mnuINSERTHYPERLINK", "frmHYPERLNK", false, "OK",
                                fillIn({{"txtPAGETEXT", "link"}, {"txtHYPERLINK", "http://example.com/"}}), "Cancel");
            }},
        Way{"InsertHyperlinkCancel", [](Ways &t) { return t.dialog("mnuINSERTHYPERLINK", "frmHYPERLNK", false, "Cancel"); }},
        Way{"InsertFontCharactersOk", [](Ways &t) { return t.dialog("mnuINSERTFONTCHARS", "frmFONTCHRS", false, "Insert", {}, "Close"); }},
        Way{"InsertFontCharactersCancel", [](Ways &t) { return t.dialog("mnuINSERTFONTCHARS", "frmFONTCHRS", false, "Close"); }},
        Way{"InsertMarqueeOk", [](Ways &t) {
                return t.dialog("mnuINSERTMARQUEE", "frmMARQUEE", false, "Insert", fillIn({{"txtTEXTBAR", "news"}}), "Close");
            }},
        Way{"InsertMarqueeCancel", [](Ways &t) { return t.dialog("mnuINSERTMARQUEE", "frmMARQUEE", false, "Close"); }},
        Way{"InsertDateOk", [](Ways &t) { return t.dialog("mnuINSERTDATE", "frmDATEINST", false, "Insert", {}, "Close"); }},
        Way{"InsertDateCancel", [](Ways &t) { return t.dialog("mnuINSERTDATE", "frmDATEINST", false, "Close"); }},
        Way{"InsertTimeOk", [](Ways &t) { return t.dialog("mnuINSERTTIME", "frmTIMEINST", false, "Insert", {}, "Close"); }},
        Way{"InsertTimeCancel", [](Ways &t) { return t.dialog("mnuINSERTTIME", "frmTIMEINST", false, "Close"); }},
        Way{"InsertFilesOk", [](Ways &t) {
                const QString file = Ways::write("insertfile", "part.html", "<p>inserted part</p>");
                Entry e = t.dialog("mnuINSERTFILES", "QFileDialog", true, "");
                e.answers = {{"QFileDialog", chooseFile(file)}};
                return e;
            }},
        Way{"InsertFilesCancel", [](Ways &t) { return t.dialog("mnuINSERTFILES", "QFileDialog", true, "Cancel"); }},
        // and those of the Format menu
        Way{"FormatParagraphOk", [](Ways &t) { return t.dialog("mnuFORMATPARAGRAPH", "frmPARAGRPH", true, "OK"); }},
        Way{"FormatParagraphCancel", [](Ways &t) { return t.dialog("mnuFORMATPARAGRAPH", "frmPARAGRPH", true, "Cancel"); }},
        Way{"FormatSnapSettingsOk", [](Ways &t) { return t.dialog("mnuARRANGESETTINGS", "frmARNGSNAP", true, "OK"); }},
        Way{"FormatSnapSettingsCancel", [](Ways &t) { return t.dialog("mnuARRANGESETTINGS", "frmARNGSNAP", true, "Cancel"); }},
        Way{"FormatColorsOk", [](Ways &t) { return t.dialog("mnuFORMATCOLORS", "QColorDialog", true, "OK"); }},
        Way{"FormatColorsCancel", [](Ways &t) { return t.dialog("mnuFORMATCOLORS", "QColorDialog", true, "Cancel"); }},
        Way{"FormatFontOk", [](Ways &t) { return t.dialog("mnuFORMATFONTS", "frmFNTPROPS", true, "OK"); }},
        Way{"FormatFontCancel", [](Ways &t) { return t.dialog("mnuFORMATFONTS", "frmFNTPROPS", true, "Cancel"); }}
    ),
    [](const auto &info) { return std::string(info.param.name); });

namespace {

// An engine slow to take its keys, as on a busy machine: the keys the page editor hands to the
// page reach it only once the editor asks the page how many keys it has taken, so a call sent
// after them meets the page without them.
class LateKeys : public QObject
{
public:
    explicit LateKeys(QWebEngineView *view) : m_view(view), m_proxy(view->focusProxy())
    {
        testenv::pointFrom(view, "window.__countAsked = false; for (const name of ['keysSeen', 'keyupsSeen']) {"
                                 " let n = __zav[name]; Object.defineProperty(__zav, name, { configurable: true,"
                                 " get() { window.__countAsked = true; return n; }, set(v) { n = v; } }); } [0, 0]");
        m_proxy->installEventFilter(this);
        QObject::connect(&m_poll, &QTimer::timeout, this, [this] { poll(); });
        m_poll.start(1);
    }
    ~LateKeys() override
    {
        m_poll.stop();
        if (m_proxy)
            m_proxy->removeEventFilter(this);
        release();
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
            return false;
        m_held.emplace_back(static_cast<QKeyEvent *>(e)->clone());
        return true;
    }

private:
    void poll()
    {
        if (m_asking || m_held.empty())
            return;
        m_asking = true;
        QPointer<LateKeys> self(this);
        m_view->page()->runJavaScript("[window.__countAsked, window.__countAsked = false][0]", QWebEngineScript::ApplicationWorld,
                                      [self](const QVariant &asked) {
                                          if (!self)
                                              return;
                                          self->m_asking = false;
                                          if (asked.toBool())
                                              self->release();
                                      });
    }
    // The keys go to the engine past the widget, where the page editor takes no key again.
    void release()
    {
        auto *quick = qobject_cast<QQuickWidget *>(m_proxy.data());
        std::deque<std::unique_ptr<QKeyEvent>> held;
        held.swap(m_held);
        for (auto &k : held)
            if (quick)
                QCoreApplication::sendEvent(quick->quickWindow(), k.get());
    }
    QWebEngineView *m_view;
    QPointer<QWidget> m_proxy;
    std::deque<std::unique_ptr<QKeyEvent>> m_held;
    QTimer m_poll;
    bool m_asking = false;
};

} // namespace

// Letters typed at once before a key that acts on the page are in the page before it acts,
// also when the engine takes its keys late: Ctrl+S writes them into the file, Ctrl+Alt+R puts
// its sign after them.
TEST_F(PageEditing, AKeyThatActsOnThePageFindsTheLettersTypedBeforeIt)
{
    const struct {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char *body;
        bool saved;
    } cases[] = {
        {"save", Qt::Key_S, Qt::ControlModifier, "<P>startuvwxyz</P>", true},
        {"registered", Qt::Key_R, Qt::ControlModifier | Qt::AltModifier, "<P>startuvwxyz\u00AE</P>", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        frmDOCHTML *w = openStartPage(c.name);
        ASSERT_NE(w, nullptr);
        const QString path = w->Caption();
        {
            LateKeys late(ed(w).view());
            QueuedKeys keys([] { return platform::syncWaitInProgress(); });
            keys.type("uvwxyz");
            keys.press(c.key, c.mods);
            ASSERT_TRUE(keys.deliver());
            // a read of the page runs the handlers of the keys held so far
            EXPECT_EQ(body(w), QString::fromUtf8(c.body));
        }
        const QString file = QString::fromUtf8(testenv::readFile(path));
        EXPECT_EQ(file.contains(QString::fromUtf8(c.body)), c.saved) << file.toStdString();
        EXPECT_EQ(w->blnDOCUNSAVED, !c.saved);
    }
}

// A letter typed twice in quick succession: the X server's release of the first and press of
// the second come at one time, which the toolkit reports as the key repeating, and the engine
// hands the page no release of a repeating key. A read of the page waits for no such release:
// once the page has taken every key it gets, the editor asks it no more.
TEST_F(PageEditing, AReadWaitsForNoReleaseOfARepeatingKey)
{
    frmDOCHTML *w = openStartPage("repeat");
    ASSERT_NE(w, nullptr);
    // The editor's questions for the page's key counts once the page has all it gets: two
    // presses, one release.
    testenv::pointFrom(ed(w).view(), "window.__asksAfterAll = 0; { let ups = __zav.keyupsSeen;"
                                     " Object.defineProperty(__zav, 'keyupsSeen', { configurable: true,"
                                     " get() { if (__zav.keysSeen === 2 && ups === 1) __asksAfterAll++; return ups; },"
                                     " set(v) { ups = v; } }); } [0, 0]");
    const auto send = [&](QEvent::Type type, bool repeating) {
        QKeyEvent e(type, Qt::Key_L, Qt::NoModifier, "l", repeating);
        QSpontaneKeyEvent::setSpontaneous(&e);
        QApplication::sendEvent(target(w), &e);
    };
    send(QEvent::KeyPress, false);
    send(QEvent::KeyRelease, true);
    send(QEvent::KeyPress, true);
    send(QEvent::KeyRelease, false);
    EXPECT_EQ(body(w), "<P>startll</P>");
    EXPECT_EQ(body(w), "<P>startll</P>");
    EXPECT_LE(testenv::pointFrom(ed(w).view(), "[__asksAfterAll, 0]").x(), 1);
}
