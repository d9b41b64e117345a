// The page window inside the main window, over the real page editor.
#include "common/FileTraps.h"
#include "common/ModalAnswerer.h"
#include "common/PagePoints.h"
#include "common/QueuedKeys.h"
#include "common/TestEnv.h"

#include "controls/buttons/cframe.h"
#include "controls/buttons/htmlcol/HTMLCol.h"
#include "docwindows/ViewTabs.h"
#include "docwindows/WorkingCopy.h"
#include "docwindows/frmDOCHTML.h"
#include "documents/DocumentTabs.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/frmSTORE.h"
#include "mainwindow/KeyedToolBar.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "platform/dhtmledit/DHTMLEdit.h"
#include "platform/shell/Twips.h"
#include "picexplorer/PictureExplorerRules.h"
#include "platform/webbrowser/LocalPages.h"
#include "platform/webbrowser/SyncWait.h"
#include "platform/webbrowser/WebBrowser.h"
#include "startup/ProgramFolder.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsCOLRSTYLE.h"
#include "startup/clsFILEFOLDR.h"
#include "startup/modGLOBALS.h"
#include "startup/modASSSET.h"
#include "startup/modPRGMAIN.h"
#include "startup/modSYSCOLORS.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QTabBar>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QToolButton>
#include <QShortcut>
#include <QShortcutEvent>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>
#include <QTimer>
#include <QWebEngineScript>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <functional>
#include <tuple>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class AnsweringStatus : public clsSTATUS
{
public:
    int MessageBoxQuestionOpen(long Number, const QString &Part1) override
    {
        questions.push_back(Number);
        (void)Part1;
        if (answers.empty())
            return vbCancel;
        const int a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
    void MessageBoxOpen(long Number, const QString &, const QString &) override { messages.push_back(Number); }
    std::vector<long> questions, messages;
    std::vector<int> answers;
};

struct Services {
    AnsweringStatus status;
    Services()
    {
        svc::clsSTATUS = &status;
        svc::CreateAll();
        modTEXTLIB::TextLibraryLoad();
        QApplication::setQuitOnLastWindowClosed(false);
        frmDOCHTMLRegister();
        Form<mdiPRGMAIN>()->show();
    }
    static Services &get()
    {
        static Services s;
        return s;
    }
};

class PageWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s = &Services::get();
        s->status.questions.clear();
        s->status.answers.clear();
        s->status.messages.clear();
    }
    void TearDown() override
    {
        // Close what a test left open without asking.
        for (QWidget *w : Form<mdiPRGMAIN>()->DocumentWindows())
            if (qobject_cast<frmDOCHTML *>(w)) {
                s->status.answers = {clsSTATUS::vbNo};
                svc::clsDOCUMENTS->DocumentWindowClose(w);
            }
    }
    frmDOCHTML *active() const { return qobject_cast<frmDOCHTML *>(Form<mdiPRGMAIN>()->ActiveForm()); }
    static DHTMLEdit *editor(frmDOCHTML *w) { return qobject_cast<DHTMLEdit *>(w->dhtmlEDITOR); }
    static void view(frmDOCHTML *w, const char *menuItem)
    {
        QAction *a = Form<mdiPRGMAIN>()->Item(menuItem);
        ASSERT_NE(a, nullptr) << menuItem;
        a->trigger();
    }
    static void waitPage(frmDOCHTML *w) { ASSERT_TRUE(editor(w)->waitReady(30000)); }
    // A new page, loaded, in the source view.
    void newPageInSource(frmDOCHTML *&w) const
    {
        svc::clsDOCUMENTS->DocumentCreatehtml();
        w = active();
        ASSERT_NE(w, nullptr);
        waitPage(w);
        view(w, "mnuVIEWSOURCEEDITOR");
        ASSERT_TRUE(w->srcTEXT->isVisible());
    }
    // Puts the page editor's caret at the end of a text it shows.
    static void caretAfter(frmDOCHTML *w, const QString &text)
    {
        DomObject r = editor(w)->DOM().body().createTextRange();
        ASSERT_TRUE(r.findText(text));
        r.collapse(false);
        r.select();
    }
    // Writes a page into a fresh folder, opens it and waits for the page editor.
    frmDOCHTML *openPage(const char *folder, const QByteArray &html)
    {
        const QString path = testenv::freshDir(folder) + "/page.html";
        if (!testenv::writeFile(path, html))
            return nullptr;
        svc::clsDOCUMENTS->DocumentOpenType(path);
        frmDOCHTML *w = active();
        if (w && !editor(w)->waitReady(30000))
            return nullptr;
        return w;
    }
    static bool PageSourceShows(frmDOCHTML *w, const QString &text) { return w->NewestText().contains(text); }
    AnsweringStatus &status() { return s->status; }
    Services *s = nullptr;
};

} // namespace

TEST_F(PageWindow, EveryEditInEveryViewReachesTheSavedFileAndTheWorkingCopyGoesAtClose)
{
    const QString dir = testenv::freshDir("views");
    const QString path = dir + "/page.html";
    ASSERT_TRUE(testenv::writeFile(path, "<html><head><title>T</title></head><body><p>alpha</p></body></html>"));
    svc::clsDOCUMENTS->DocumentOpenType(path);
    frmDOCHTML *w = active();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), path);
    waitPage(w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w->dhtmlEDITOR));

    // Page editor: type after "alpha".
    editor(w)->DOM().parentWindow().focus();
    caretAfter(w, "alpha");
    QTest::keyClicks(editor(w)->view()->focusProxy(), "PAGETYPED");
    ASSERT_TRUE(testenv::waitFor([&] { return editor(w)->DocumentHTML().contains("PAGETYPED"); }, 10000)) << editor(w)->DocumentHTML().toStdString();
    EXPECT_TRUE(testenv::waitFor([&] { return w->blnDOCUNSAVED; }, 10000));

    // Source editor (F7): the page's text is there; type at its end.
    view(w, "mnuVIEWSOURCEEDITOR");
    EXPECT_EQ(w->strTABSEL, "Source Editor");
    ASSERT_TRUE(w->srcTEXT->isVisible());
    EXPECT_TRUE(w->srcTEXT->text().contains("PAGETYPED"));
    QPlainTextEdit *box = w->srcTEXT->box();
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    const QString before = w->srcTEXT->text();
    QTest::keyClicks(box, "<!--SRCTYPED-->");
    EXPECT_EQ(w->srcTEXT->text(), before + "<!--SRCTYPED-->");
    EXPECT_EQ(w->strLASTEDITED, "SOURCEEDIT");

    // Preview (F8) from the working copy beside the page, then the page editor (F6).
    view(w, "mnuVIEWPAGEPREVIEW");
    EXPECT_EQ(w->strTABSEL, "Page Preview");
    EXPECT_TRUE(w->webPREVIEW->isVisible());
    EXPECT_TRUE(w->cframPREVBAR->isVisible());
    EXPECT_TRUE(QFileInfo::exists(path + ".tmpfl"));
    EXPECT_TRUE(testenv::waitFor([&] { return w->webPREVIEW->LocationURL().endsWith("page.html.tmpfl"); }, 30000))
        << w->webPREVIEW->LocationURL().toStdString();
    // Beside its own folder the preview reads the pictures the program drew, and nothing else.
    EXPECT_TRUE(w->webPREVIEW->mayRead(QFileInfo(path).absolutePath() + "/a.png"));
    EXPECT_TRUE(w->webPREVIEW->mayRead(PictureExplorerRules::TempPictureFolder() + "/T1234567.bmp"));
    EXPECT_FALSE(w->webPREVIEW->mayRead(ProgramFolder::Join(ProgramFolder::path(), "secret.txt")));
    view(w, "mnuVIEWPAGEEDITOR");
    EXPECT_EQ(w->strTABSEL, "Page Editor");
    waitPage(w);
    EXPECT_TRUE(w->dhtmlEDITOR->isVisible());
    EXPECT_TRUE(editor(w)->DocumentHTML().contains("SRCTYPED"));

    ASSERT_TRUE(svc::clsDOCUMENTS->DocumentSaveExists());
    const QString saved = QString::fromUtf8(testenv::readFile(path));
    EXPECT_TRUE(saved.contains("alphaPAGETYPED")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("<!--SRCTYPED-->")) << saved.toStdString();
    EXPECT_FALSE(w->blnDOCUNSAVED);

    ASSERT_TRUE(svc::clsDOCUMENTS->DocumentWindowClose(w));
    EXPECT_TRUE(status().questions.empty()) << "a saved page closes without a question";
    EXPECT_FALSE(QFileInfo::exists(path + ".tmpfl"));
}

TEST_F(PageWindow, CloseRightAfterAMenuCommandAsksToSave)
{
    const QString dir = testenv::freshDir("menu");
    const QString path = dir + "/bold.html";
    ASSERT_TRUE(testenv::writeFile(path, "<html><body><p>make me bold</p></body></html>"));
    svc::clsDOCUMENTS->DocumentOpenType(path);
    frmDOCHTML *w = active();
    ASSERT_NE(w, nullptr);
    waitPage(w);
    ASSERT_FALSE(w->blnDOCUNSAVED);
    editor(w)->ExecCommand(DECMD_SELECTALL, OLECMDEXECOPT_DONTPROMPTUSER);
    Form<mdiPRGMAIN>()->Item("mnuFORMATFORMATTINGBOLD")->trigger();
    ASSERT_TRUE(editor(w)->IsDirty()) << "the menu command changed the page";

    status().answers = {clsSTATUS::vbCancel};
    EXPECT_FALSE(svc::clsDOCUMENTS->DocumentWindowClose(w));
    EXPECT_EQ(status().questions, std::vector<long>{6});
    EXPECT_EQ(intCLOSECANCEL, 1);
    EXPECT_EQ(active(), w);

    status().answers = {clsSTATUS::vbYes};
    EXPECT_TRUE(svc::clsDOCUMENTS->DocumentWindowClose(w));
    EXPECT_TRUE(QString::fromUtf8(testenv::readFile(path)).contains("<B>make me bold</B>", Qt::CaseInsensitive))
        << testenv::readFile(path).toStdString();
    EXPECT_FALSE(QFileInfo::exists(path + ".tmpfl"));
}

// Each untitled page writes its own new files in the temporary folder, and they stay there when
// the page closes.
TEST_F(PageWindow, UntitledPagesHaveTheirOwnWorkingCopiesWhichStayInTheTemporaryFolder)
{
    const QString temp = svc::clsFILEFOLDR->TempInternetFolderLocation();
    const QStringList before = QDir(temp).entryList(QDir::Files);
    svc::clsDOCUMENTS->DocumentCreatehtml();
    frmDOCHTML *a = active();
    svc::clsDOCUMENTS->DocumentCreatehtml();
    frmDOCHTML *b = active();
    ASSERT_TRUE(a && b && a != b);
    for (frmDOCHTML *w : {a, b}) {
        svc::clsDOCUMENTS->DocumentWindowFront(w);
        waitPage(w);
        view(w, "mnuVIEWPAGEPREVIEW");
        view(w, "mnuVIEWPAGEEDITOR");
        waitPage(w);
    }
    ASSERT_FALSE(a->WorkingCopies().isEmpty());
    ASSERT_FALSE(b->WorkingCopies().isEmpty());
    for (const QString &p : a->WorkingCopies()) {
        EXPECT_FALSE(b->WorkingCopies().contains(p)) << p.toStdString();
        EXPECT_TRUE(QFileInfo(p).absolutePath() == QDir(temp).absolutePath()) << p.toStdString();
        EXPECT_TRUE(p.endsWith(".html"));
    }
    QStringList copies = a->WorkingCopies() + b->WorkingCopies();
    for (frmDOCHTML *w : {a, b}) {
        status().answers = {clsSTATUS::vbNo};
        w->blnDOCUNSAVED = false;
        EXPECT_TRUE(svc::clsDOCUMENTS->DocumentWindowClose(w));
    }
    for (QString &p : copies)
        p = QFileInfo(p).fileName();
    QStringList expected = before + copies;
    expected.sort();
    QStringList after = QDir(temp).entryList(QDir::Files);
    after.sort();
    EXPECT_EQ(after, expected);
}

TEST_F(PageWindow, ElevenSourceEditsKeepTheLastTenUndoSteps)
{
    frmDOCHTML *w = nullptr;
    ASSERT_NO_FATAL_FAILURE(newPageInSource(w));
    QPlainTextEdit *box = w->srcTEXT->box();
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    const QString start = w->srcTEXT->text();
    QString typed;
    for (int n = 1; n <= 11; ++n) {
        const QString word = QString("w%1 ").arg(n);
        QTest::keyClicks(box, word);
        typed += word;
    }
    ASSERT_EQ(w->srcTEXT->text(), start + typed);
    QAction *undo = Form<mdiPRGMAIN>()->Item("mnuEDITUNDO");
    QAction *redo = Form<mdiPRGMAIN>()->Item("mnuEDITREDO");
    for (int n = 0; n < 10; ++n)
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    // The oldest steps are gone: the first word is as far back as the history reaches.
    EXPECT_EQ(w->srcTEXT->text(), start + "w1 w2");
    EXPECT_FALSE(undo->isEnabled());
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->srcTEXT->text(), start + "w1 w2");
    for (int n = 0; n < 10; ++n)
        QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(w->srcTEXT->text(), start + typed);
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_TRUE(w->blnDOCUNSAVED);
    EXPECT_EQ(w->strLASTEDITED, "SOURCEEDIT");
}

// The source view's undo steps hold the box's text and colours, shared with the box rather than
// copied or written out as rich text, and put back the colours with the text and the caret.
TEST_F(PageWindow, SourceUndoStepsShareTheTextAndPutBackItsColours)
{
    frmDOCHTML *w = nullptr;
    ASSERT_NO_FATAL_FAILURE(newPageInSource(w));
    const UndoSnapshots::Snapshot &start = w->UndoHistory().Current();
    EXPECT_EQ(start.text.constData(), w->srcTEXT->text().constData());
    EXPECT_EQ(start.colours.constData(), w->srcTEXT->Colours().constData());
    EXPECT_EQ(start.palette, w->srcTEXT->boxPalette());

    QPlainTextEdit *box = w->srcTEXT->box();
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    const QString before = w->srcTEXT->TextRTF();
    QTest::keyClicks(box, QStringLiteral("<b class=\"x\">bold</b> <!-- note --> more"));
    const QString after = w->srcTEXT->TextRTF();
    const QString caret = w->srcTEXT->SelStart();
    ASSERT_NE(after, before);
    QAction *undo = Form<mdiPRGMAIN>()->Item("mnuEDITUNDO");
    QAction *redo = Form<mdiPRGMAIN>()->Item("mnuEDITREDO");
    for (int n = 0; n < 10 && undo->isEnabled(); ++n)
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(w->srcTEXT->TextRTF() == before);
    for (int n = 0; n < 10 && redo->isEnabled(); ++n)
        QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_TRUE(w->srcTEXT->TextRTF() == after);
    EXPECT_EQ(w->srcTEXT->SelStart(), caret);
    EXPECT_EQ(w->UndoHistory().Current().text.constData(), w->srcTEXT->text().constData());
}

// A page keeps its own line ends and the charset it declares, whichever editor wrote the text;
// an unedited page is written byte for byte, and a character the charset lacks is kept as a
// character reference.
TEST_F(PageWindow, SavesKeepLineEndsAndTheDeclaredCharset)
{
    const QString dir = testenv::freshDir("charset");
    const QString path = dir + "/cyr.html";
    const QString text = QString::fromUtf8("<html>\n<head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                                           "charset=windows-1251\"><title>T</title></head>\n<body><p>Привет</p></body>\n</html>\n");
    QStringEncoder enc("windows-1251");
    const QByteArray original = enc.encode(text);
    ASSERT_FALSE(enc.hasError());
    ASSERT_TRUE(testenv::writeFile(path, original));
    svc::clsDOCUMENTS->DocumentOpenType(path);
    frmDOCHTML *w = active();
    ASSERT_NE(w, nullptr);
    waitPage(w);
    EXPECT_TRUE(PageSourceShows(w, QString::fromUtf8("Привет")));

    QString error;
    ASSERT_TRUE(w->FileSave(dir + "/unedited.html", &error)) << error.toStdString();
    EXPECT_EQ(testenv::readFile(dir + "/unedited.html"), original);

    view(w, "mnuVIEWSOURCEEDITOR");
    QPlainTextEdit *box = w->srcTEXT->box();
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    for (const QChar ch : QString::fromUtf8("Жñ")) {
        // Letters outside ASCII arrive as text with no key of their own.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
    }
    ASSERT_TRUE(w->blnDOCUNSAVED);
    ASSERT_TRUE(w->FileSave(dir + "/edited.html", &error)) << error.toStdString();
    const QByteArray bytes = testenv::readFile(dir + "/edited.html");
    EXPECT_FALSE(bytes.contains('\r')) << "the page's LF line ends";
    QStringDecoder dec("windows-1251");
    const QString back = dec.decode(bytes);
    EXPECT_TRUE(back.contains(QString::fromUtf8("Привет"))) << back.toStdString();
    EXPECT_TRUE(back.contains(QString::fromUtf8("Ж")));
    EXPECT_FALSE(back.contains(QString::fromUtf8("ñ"))) << "windows-1251 has no ñ";
    EXPECT_TRUE(back.contains("&#241;")) << back.toStdString();
}

// A page whose lines end in CR LF, LF and CR alike, edited by one letter in the source editor:
// the saved file differs from the original only at that letter, twice in a row, and views
// looked at in between change nothing.
TEST_F(PageWindow, ASourceEditKeepsEveryOtherLinesOwnLineEnd)
{
    const QString dir = testenv::freshDir("mixed-ends");
    const QString path = dir + "/mixed.html";
    const QByteArray original = "<html>\r\n<head><title>T</title></head>\n<body>\r<p>one</p>\r\n"
                                "<p>two</p>\n</body>\r</html>\r\n";
    ASSERT_TRUE(testenv::writeFile(path, original));
    svc::clsDOCUMENTS->DocumentOpenType(path);
    frmDOCHTML *w = active();
    ASSERT_NE(w, nullptr);
    waitPage(w);
    view(w, "mnuVIEWSOURCEEDITOR");
    QPlainTextEdit *box = w->srcTEXT->box();
    box->setFocus();
    const auto typeAfter = [&](const QString &where, const char *letter) {
        QTextCursor c = box->document()->find(where);
        ASSERT_FALSE(c.isNull()) << where.toStdString();
        c.clearSelection();
        box->setTextCursor(c);
        QTest::keyClicks(box, letter);
    };
    typeAfter("one", "Z");
    ASSERT_TRUE(w->blnDOCUNSAVED);
    QString error;
    ASSERT_TRUE(w->FileSave(path, &error)) << error.toStdString();
    QByteArray expected = original;
    expected.replace("one</p>", "oneZ</p>");
    EXPECT_EQ(QString::fromLatin1(testenv::readFile(path)), QString::fromLatin1(expected));
    // A new line split from one that ends in CR takes CR; the next save keeps the rest as well.
    typeAfter("<body>", "");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, "<hr>");
    ASSERT_TRUE(w->FileSave(path, &error)) << error.toStdString();
    expected.replace("<body>\r", "<body>\r<hr>\r");
    EXPECT_EQ(QString::fromLatin1(testenv::readFile(path)), QString::fromLatin1(expected));
    // Views looked at without an edit hand the source back as it was typed.
    const QString typed = w->srcTEXT->text();
    const std::vector<std::vector<const char *>> orders = {
        {"mnuVIEWPAGEEDITOR", "mnuVIEWSOURCEEDITOR"},
        {"mnuVIEWPAGEPREVIEW", "mnuVIEWPAGEEDITOR", "mnuVIEWSOURCEEDITOR"},
        {"mnuVIEWPAGEEDITOR", "mnuVIEWPAGEPREVIEW", "mnuVIEWSOURCEEDITOR"},
        {"mnuVIEWPAGEPREVIEW", "mnuVIEWSOURCEEDITOR"},
    };
    for (const auto &order : orders) {
        for (const char *item : order) {
            SCOPED_TRACE(item);
            view(w, item);
            if (QByteArray(item) == "mnuVIEWPAGEEDITOR")
                waitPage(w);
        }
        EXPECT_EQ(w->srcTEXT->text(), typed);
    }
    // Keys that move the caret in the page editor change nothing in it either.
    view(w, "mnuVIEWPAGEEDITOR");
    waitPage(w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w->dhtmlEDITOR));
    editor(w)->DOM().parentWindow().focus();
    QTest::keyClick(editor(w)->view()->focusProxy(), Qt::Key_Down);
    QTest::keyClick(editor(w)->view()->focusProxy(), Qt::Key_End);
    ASSERT_TRUE(testenv::waitFor([&] { return w->strLASTEDITED == "PAGEEDIT"; }, 10000)) << "the keys reached the page";
    view(w, "mnuVIEWSOURCEEDITOR");
    EXPECT_EQ(w->srcTEXT->text(), typed);
    ASSERT_TRUE(w->FileSave(path, &error)) << error.toStdString();
    EXPECT_EQ(QString::fromLatin1(testenv::readFile(path)), QString::fromLatin1(expected));
}

// The page editor's own shortcut keys: a cancelled key never reaches the page, a rewritten one
// arrives as what it was rewritten to.
TEST_F(PageWindow, PageEditorShortcutsCancelAndRewriteKeys)
{
    frmDOCHTML *w = openPage("keys", "<html><body><p>text</p></body></html>");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w->dhtmlEDITOR));
    editor(w)->DOM().parentWindow().focus();
    caretAfter(w, "text");
    QWidget *target = editor(w)->view()->focusProxy();
    // The user's clipboard, with two formats, is kept around the sign's paste and put back whole.
    auto *mine = new QMimeData;
    mine->setText("mine");
    mine->setHtml("<b>mine</b>");
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setMimeData(mine);
    QTest::keyClick(target, Qt::Key_E, Qt::ControlModifier);
    int clipboardSets = 0;
    QObject::connect(clipboard, &QClipboard::dataChanged, w, [&] { ++clipboardSets; });
    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClicks(target, "z");
    ASSERT_TRUE(testenv::waitFor([&] { return editor(w)->DocumentHTML().contains("z"); }, 10000))
        << editor(w)->DocumentHTML().toStdString();
    EXPECT_GE(clipboardSets, 1) << "the clipboard is given back";
    EXPECT_EQ(clipboard->text(), "mine");
    ASSERT_NE(clipboard->mimeData(), nullptr);
    EXPECT_EQ(clipboard->mimeData()->html(), "<b>mine</b>");
    const QString html = editor(w)->DocumentHTML();
    EXPECT_TRUE(html.contains(QString::fromUtf8("text©z")) || html.contains("text&copy;z")) << html.toStdString();
    EXPECT_FALSE(html.contains("texte")) << "Ctrl+E never types";
    EXPECT_TRUE(html.contains("center", Qt::CaseInsensitive)) << "Ctrl+E centres the paragraph: " << html.toStdString();
    EXPECT_TRUE(w->blnDOCUNSAVED);
    EXPECT_EQ(w->strLASTEDITED, "PAGEEDIT");
}

// The list commands from the Format menu and Ctrl+Enter keep the caret where it was: what is
// typed next follows the words, on a new page and after End on a paragraph; Ctrl+Enter's line
// break goes into the item that the key's bullets made.
TEST_F(PageWindow, ListCommandsAndCtrlEnterKeepTheCaret)
{
    const QByteArray paragraphs = "<html><body><p>First paragraph</p><p>Second paragraph</p></body></html>";
    const struct {
        const char *name;
        QByteArray page;   // empty: File > New
        const char *menuItem;   // none: Ctrl+Enter
        const char *body;   // the page's body afterwards
    } cases[] = {
        {"bullets", {}, "mnuFORMATLISTSBULLETS", "<UL><LI>ghijkl</LI></UL>"},
        {"numbering", {}, "mnuFORMATLISTSNUMBERING", "<OL><LI>ghijkl</LI></OL>"},
        {"bullets after End", paragraphs, "mnuFORMATLISTSBULLETS", "<UL><LI>First paragraphjkl</LI></UL><P>Second paragraph</P>"},
        {"numbering after End", paragraphs, "mnuFORMATLISTSNUMBERING", "<OL><LI>First paragraphjkl</LI></OL><P>Second paragraph</P>"},
        {"Ctrl+Enter", {}, nullptr, "<UL><LI>ghi<BR>jkl</LI></UL>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        frmDOCHTML *w = nullptr;
        if (c.page.isEmpty()) {
            svc::clsDOCUMENTS->DocumentCreatehtml();
            w = active();
            ASSERT_NE(w, nullptr);
            waitPage(w);
        } else {
            w = openPage("lists", c.page);
            ASSERT_NE(w, nullptr);
        }
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w->dhtmlEDITOR));
        editor(w)->DOM().parentWindow().focus();
        QWidget *target = editor(w)->view()->focusProxy();
        auto body = [&] { return editor(w)->FilterSourceCode(editor(w)->DOM().body().innerHTML()).trimmed(); };
        if (c.page.isEmpty()) {
            QTest::keyClicks(target, "ghi");
            ASSERT_TRUE(testenv::waitFor([&] { return body().contains("ghi"); }, 10000)) << body().toStdString();
        } else {
            DomObject r = editor(w)->DOM().body().createTextRange();
            ASSERT_TRUE(r.findText("First"));
            r.collapse(true);
            r.select();
            QTest::keyClick(target, Qt::Key_End);
        }
        if (c.menuItem)
            Form<mdiPRGMAIN>()->Item(c.menuItem)->trigger();
        else
            QTest::keyClick(target, Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClicks(target, "jkl");
        EXPECT_TRUE(testenv::waitFor([&] { return body().contains("jkl"); }, 10000));
        EXPECT_EQ(body(), QString(c.body));
        status().answers = {clsSTATUS::vbNo};
        svc::clsDOCUMENTS->DocumentWindowClose(w);
    }
}

// Ctrl+Enter on a clicked object: the bullets its key down switches on and the line break of
// its key press go beside the object, which stays.
TEST_F(PageWindow, CtrlEnterOnASelectedObjectBreaksTheLineAfterIt)
{
    for (const char *object : {"<iframe id=o src=\"missing.html\" width=120 height=50></iframe>",
                               "<input id=o type=text value=\"Ann\">", "<img id=o src=\"missing.gif\" width=40 height=30>"}) {
        SCOPED_TRACE(object);
        frmDOCHTML *w = openPage("objectbreak", QByteArray("<html><body><p>Name: ") + object + " after</p></body></html>");
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w->dhtmlEDITOR));
        editor(w)->DOM().parentWindow().focus();
        QWidget *target = editor(w)->view()->focusProxy();
        QTest::mouseClick(target, Qt::LeftButton, {}, testenv::pointIn(editor(w)->view(), "#o"));
        ASSERT_TRUE(testenv::waitFor([&] {
            try {
                return !editor(w)->DOM().selection().createRange().item(0).isNull();
            } catch (const ComponentError &) {
                return false;
            }
        }, 5000)) << "not selected as an object";
        QTest::keyClick(target, Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClicks(target, "k");
        const QString tag = QString(object).mid(1, QString(object).indexOf(' ') - 1).toUpper();
        const QString expected = "UL(LI(Name: [" + tag + "]/k after))";
        QWebEnginePage *page = editor(w)->view()->page();
        EXPECT_TRUE(testenv::waitFor([&] { return testenv::bodyShape(page) == expected; }, 10000))
            << testenv::bodyShape(page).toStdString() << " instead of " << expected.toStdString();
        status().answers = {clsSTATUS::vbNo};
        svc::clsDOCUMENTS->DocumentWindowClose(w);
    }
}

// The positioning members send their command from the table; indices without one send nothing.
TEST_F(PageWindow, PositioningCommandsActOnTheSelectedElement)
{
    frmDOCHTML *w =
        openPage("abs", "<html><body><p>one</p><div style=\"position: absolute; left: 10px; top: 40px\">box</div></body></html>");
    ASSERT_NE(w, nullptr);
    caretAfter(w, "box");
    ASSERT_EQ(editor(w)->QueryStatus(DECMD_MAKE_ABSOLUTE), DECMDF_LATCHED);
    const QString before = editor(w)->DocumentHTML();
    for (int index : {7, 9, -1})
        w->AbsolutePosSet(index);
    EXPECT_EQ(editor(w)->DocumentHTML(), before) << "indices 7, 9 and -1 send nothing";
    w->AbsolutePosSet(1);
    EXPECT_TRUE(editor(w)->DocumentHTML().contains("z-index: 1")) << editor(w)->DocumentHTML().toStdString();
    w->AbsoluteLock(3); // the switch, not the entry of index 3
    EXPECT_FALSE(editor(w)->DocumentHTML().contains("position")) << editor(w)->DocumentHTML().toStdString();
    EXPECT_LT(editor(w)->QueryStatus(DECMD_MAKE_ABSOLUTE), DECMDF_ENABLED);
}

namespace {

// A key as the keyboard gives it: pressed into the widget that has the focus, and released
// into the one that has it by then, as a view switch moves the focus in between.
void keyboard(Qt::Key key)
{
    auto focused = [] { return QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget *>(Form<mdiPRGMAIN>()); };
    QTest::keyPress(focused(), key);
    QTest::keyRelease(focused(), key);
}

} // namespace

// The views switched by F6, F7 and F8 in every order, with typing into each view right before
// the next switch: the program keeps running and every typed word reaches the saved file.
TEST_F(PageWindow, SwitchingViewsByKeyInEveryOrderLosesNoEdit)
{
    frmDOCHTML *w = openPage("switch", "<html><head><title>T</title></head><body><p>alpha</p><p>omega</p></body></html>");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w->dhtmlEDITOR));
    QApplication::setActiveWindow(Form<mdiPRGMAIN>());
    editor(w)->DOM().parentWindow().focus();
    const std::vector<std::vector<Qt::Key>> orders = {
        {Qt::Key_F6, Qt::Key_F7, Qt::Key_F8}, {Qt::Key_F6, Qt::Key_F8, Qt::Key_F7}, {Qt::Key_F7, Qt::Key_F6, Qt::Key_F8},
        {Qt::Key_F7, Qt::Key_F8, Qt::Key_F6}, {Qt::Key_F8, Qt::Key_F6, Qt::Key_F7}, {Qt::Key_F8, Qt::Key_F7, Qt::Key_F6}};
    QStringList typed;
    int n = 0;
    for (const auto &order : orders)
        for (Qt::Key key : order) {
            keyboard(key);
            const QString word = QString("w%1x").arg(++n);
            if (w->strTABSEL == "Page Editor") {
                waitPage(w);
                caretAfter(w, "alpha");
                QTest::keyClicks(editor(w)->view()->focusProxy(), word);
                typed << word;
            } else if (w->strTABSEL == "Source Editor") {
                QPlainTextEdit *box = w->srcTEXT->box();
                QTextCursor c = box->textCursor();
                const int at = int(w->srcTEXT->text().indexOf("omega"));
                ASSERT_GE(at, 0) << w->srcTEXT->text().toStdString();
                c.setPosition(at);
                box->setTextCursor(c);
                QTest::keyClicks(box, word);
                typed << word;
            } else {
                ASSERT_EQ(w->strTABSEL, "Page Preview");
                // The preview takes no typing; the keys go nowhere.
                QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : w, word);
            }
            // The next switch comes at once, as from a quick typist.
        }
    ASSERT_EQ(active(), w);
    ASSERT_TRUE(svc::clsDOCUMENTS->DocumentSaveExists());
    const QString saved = QString::fromUtf8(testenv::readFile(w->Caption()));
    for (const QString &word : typed)
        EXPECT_TRUE(saved.contains(word)) << word.toStdString() << " missing from " << saved.toStdString();
    EXPECT_FALSE(w->blnDOCUNSAVED);
}

// Keys typed faster than the window answers them, as under X: every one arrives, in order, in
// the source view (where a handler once ran the event loop and so took the next keys in the
// middle of its own work) and in the page editor.
TEST_F(PageWindow, FastTypingArrivesWholeAndInOrderInEveryView)
{
    frmDOCHTML *w = openPage("fasttyping", "<html><head><title>T</title></head><body><p>alpha</p></body></html>");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w->dhtmlEDITOR));
    QApplication::setActiveWindow(Form<mdiPRGMAIN>());
    view(w, "mnuVIEWSOURCEEDITOR");
    ASSERT_EQ(w->strTABSEL, "Source Editor");
    QPlainTextEdit *box = w->srcTEXT->box();
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    const QString before = w->srcTEXT->text();
    const QString typed = "<!-- abc --><p class=\"x\">src</p>";
    {
        QueuedKeys keys(platform::syncWaitInProgress);
        keys.press(Qt::Key_Return);
        keys.type(typed);
        ASSERT_TRUE(keys.deliver());
    }
    EXPECT_EQ(w->srcTEXT->text(), before + "\n" + typed);

    view(w, "mnuVIEWPAGEEDITOR");
    waitPage(w);
    editor(w)->DOM().parentWindow().focus();
    caretAfter(w, "alpha");
    editor(w)->view()->focusProxy()->setFocus();
    {
        QueuedKeys keys(platform::syncWaitInProgress);
        keys.type(" quick-brown <fox>");
        ASSERT_TRUE(keys.deliver());
    }
    EXPECT_TRUE(testenv::waitFor([&] { return editor(w)->DocumentHTML().contains("alpha quick-brown &lt;fox&gt;"); }, 10000))
        << editor(w)->DocumentHTML().toStdString();
}

namespace {
// Which view the window shows, and whether the tab, the View menu and strTABSEL say the same.
QString shownView(frmDOCHTML *w)
{
    const bool page = w->dhtmlEDITOR->isVisible(), source = w->srcTEXT->isVisible(), preview = w->webPREVIEW->isVisible();
    if (page + source + preview != 1)
        return "several views";
    return page ? "Page Editor" : source ? "Source Editor" : "Page Preview";
}

QString viewState(frmDOCHTML *w)
{
    const QString tab = w->cTABS->strip->TABS()->ActiveItem()->Caption().trimmed();
    QStringList menu;
    for (const auto &[item, name] : {std::pair{"mnuVIEWPAGEEDITOR", "Page Editor"}, std::pair{"mnuVIEWSOURCEEDITOR", "Source Editor"},
                                     std::pair{"mnuVIEWPAGEPREVIEW", "Page Preview"}})
        if (Form<mdiPRGMAIN>()->Item(item)->isChecked())
            menu << name;
    return QString("shown %1, tab %2, menu %3, strTABSEL %4").arg(shownView(w), tab, menu.join('+'), w->strTABSEL);
}
} // namespace

// F6, F7 and F8 pressed faster than the views switch, in every order, each run right after
// typing into the view that shows: the window ends in the view of the last key, its tab, View
// menu and strTABSEL agree, and every typed word reaches the saved file.
TEST_F(PageWindow, FastViewSwitchesInEveryOrderEndConsistentAndLoseNoEdit)
{
    frmDOCHTML *w = openPage("fastswitch", "<html><head><title>T</title></head><body><p>alpha</p><p>omega</p></body></html>");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w->dhtmlEDITOR));
    QApplication::setActiveWindow(Form<mdiPRGMAIN>());
    editor(w)->view()->focusProxy()->setFocus();
    const std::vector<std::vector<int>> runs = {
        {Qt::Key_F7, Qt::Key_F6, Qt::Key_F8, Qt::Key_F6}, {Qt::Key_F7, Qt::Key_F8}, {Qt::Key_F6, Qt::Key_F7},
        {Qt::Key_F8, Qt::Key_F7, Qt::Key_F6}, {Qt::Key_F6, Qt::Key_F8, Qt::Key_F7}, {Qt::Key_F7, Qt::Key_F6},
        {Qt::Key_F8, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8}, {Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F7, Qt::Key_F6}};
    const QMap<int, QString> viewOf = {{Qt::Key_F6, "Page Editor"}, {Qt::Key_F7, "Source Editor"}, {Qt::Key_F8, "Page Preview"}};
    QStringList typed;
    int n = 0;
    for (const auto &run : runs) {
        const QString word = QString("w%1x").arg(++n);
        if (w->strTABSEL == "Page Editor") {
            waitPage(w);
            caretAfter(w, "alpha");
            editor(w)->view()->focusProxy()->setFocus();
            QTest::keyClicks(editor(w)->view()->focusProxy(), word);
            ASSERT_TRUE(testenv::waitFor([&] { return editor(w)->DocumentHTML().contains(word); }, 10000));
            typed << word;
        } else if (w->strTABSEL == "Source Editor") {
            QPlainTextEdit *box = w->srcTEXT->box();
            QTextCursor c = box->textCursor();
            c.setPosition(int(w->srcTEXT->text().indexOf("omega")));
            box->setTextCursor(c);
            box->setFocus();
            QTest::keyClicks(box, word);
            typed << word;
        }
        QueuedKeys keys(platform::syncWaitInProgress);
        QStringList pressed;
        for (int key : run) {
            keys.press(key);
            pressed << viewOf[key];
        }
        ASSERT_TRUE(keys.deliver());
        const QString expected = viewOf[run.back()];
        const QString consistent = QString("shown %1, tab %1, menu %1, strTABSEL %1").arg(expected);
        EXPECT_EQ(viewState(w), consistent) << pressed.join(", ").toStdString();
        if (viewState(w) != consistent)
            break;
    }
    ASSERT_TRUE(svc::clsDOCUMENTS->DocumentSaveExists());
    const QString saved = QString::fromUtf8(testenv::readFile(w->Caption()));
    for (const QString &word : typed)
        EXPECT_TRUE(saved.contains(word)) << word.toStdString() << " missing from " << saved.toStdString();
}

// A key held back for the page editor's handlers (F12, Save As) and a shortcut that opens a
// dialog at once (Ctrl+N, New), typed together: the Save As opens after the New dialog has
// closed, never inside it.
TEST_F(PageWindow, AKeyTypedBeforeADialogOpensHasItsHandlerRunAfterTheDialog)
{
    frmDOCHTML *w = openPage("keysbeforedialog", "<html><body><p>alpha</p></body></html>");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w->dhtmlEDITOR));
    QApplication::setActiveWindow(Form<mdiPRGMAIN>());
    editor(w)->view()->focusProxy()->setFocus();
    // Each modal window is looked at as it is shown, before its own code runs: another one
    // open then, or a wait for a page component, means it was opened inside them.
    QStringList seen;
    bool nested = false;
    struct ShowWatch : QObject {
        std::function<void(QWidget *)> shown;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Show && o->isWidgetType()) {
                auto *w = static_cast<QWidget *>(o);
                if (w->isWindow() && w->isModal())
                    shown(w);
            }
            return false;
        }
    } watch;
    // The New dialog's own pause while it loads is no dialog a key opened.
    const auto pause = [](const QWidget *w) { return w->objectName() == "frmPLSEWAIT"; };
    watch.shown = [&](QWidget *top) {
        if (pause(top))
            return;
        int open = 0;
        for (QWidget *t : QApplication::topLevelWidgets())
            open += t != top && t->isVisible() && t->isModal();
        nested = nested || open > 0 || platform::syncWaitInProgress();
    };
    qApp->installEventFilter(&watch);
    auto closeAll = [&](QWidget *top) {
        if (pause(top))
            return; // it closes itself
        QTimer::singleShot(1, top, [&, top] {
            seen << top->metaObject()->className();
            for (QWidget *t : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<QDialog *>(t); d && d->isVisible() && d->isModal())
                    d->reject();
        });
    };
    ModalAnswerer answer({closeAll, closeAll, closeAll});
    {
        QueuedKeys keys(platform::syncWaitInProgress);
        keys.press(Qt::Key_F12);
        keys.press(Qt::Key_N, Qt::ControlModifier);
        ASSERT_TRUE(keys.deliver());
    }
    EXPECT_TRUE(testenv::waitFor([&] { return seen.size() == 2 && !QApplication::activeModalWidget(); }, 10000))
        << seen.join(", ").toStdString();
    qApp->removeEventFilter(&watch);
    EXPECT_FALSE(nested) << seen.join(", ").toStdString();
    EXPECT_EQ(seen.value(0), "frmNEWDOC");
    EXPECT_EQ(seen.value(1), "QFileDialog");
}

// After a visit to the preview a page closes as any other, by the tab's close button, File >
// Close or Exit, and asks to save when it holds an edit.
TEST_F(PageWindow, APageClosesAfterAVisitToThePreview)
{
    mdiPRGMAIN *m = Form<mdiPRGMAIN>();
    auto visitPreview = [&](frmDOCHTML *w) {
        QApplication::setActiveWindow(m);
        editor(w)->DOM().parentWindow().focus();
        keyboard(Qt::Key_F8);
        ASSERT_EQ(w->strTABSEL, "Page Preview");
        keyboard(Qt::Key_F6);
        ASSERT_EQ(w->strTABSEL, "Page Editor");
        waitPage(w);
    };
    const struct {
        const char *how;
        std::function<void()> close;
    } ways[] = {
        {"close button", [&] { m->btnCLOSE->click(); }},
        {"File > Close", [&] { m->Item("mnuFILECLOSE")->trigger(); }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.how);
        frmDOCHTML *w = openPage("preview-close", "<html><body><p>kept</p></body></html>");
        ASSERT_NE(w, nullptr);
        QPointer<frmDOCHTML> alive(w);
        visitPreview(w);
        QTest::qWait(50);   // what the view switch left behind runs
        way.close();
        EXPECT_TRUE(status().questions.empty()) << "an unedited page closes without a question";
        EXPECT_TRUE(testenv::waitFor([&] { return alive.isNull(); }, 5000));
        status().questions.clear();

        w = openPage("preview-close-edited", "<html><body><p>kept</p></body></html>");
        ASSERT_NE(w, nullptr);
        alive = w;
        visitPreview(w);
        caretAfter(w, "kept");
        QTest::keyClicks(editor(w)->view()->focusProxy(), "more");
        ASSERT_TRUE(testenv::waitFor([&] { return w->NewestText().contains("keptmore"); }, 10000));
        status().answers = {clsSTATUS::vbCancel};
        way.close();
        EXPECT_EQ(status().questions, std::vector<long>{6});
        EXPECT_FALSE(alive.isNull());
        status().questions.clear();
        status().answers = {clsSTATUS::vbNo};
        way.close();
        EXPECT_EQ(status().questions, std::vector<long>{6});
        EXPECT_TRUE(testenv::waitFor([&] { return alive.isNull(); }, 5000));
        status().questions.clear();
    }
    // Exit: the question comes, and Cancel keeps the program and the page.
    frmDOCHTML *w = openPage("preview-exit", "<html><body><p>kept</p></body></html>");
    ASSERT_NE(w, nullptr);
    visitPreview(w);
    caretAfter(w, "kept");
    QTest::keyClicks(editor(w)->view()->focusProxy(), "more");
    ASSERT_TRUE(testenv::waitFor([&] { return w->NewestText().contains("keptmore"); }, 10000));
    status().answers = {clsSTATUS::vbCancel};
    m->Item("mnuFILEEXIT")->trigger();
    EXPECT_EQ(status().questions, std::vector<long>{6});
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(active(), w);
}

namespace {
QString previewText(frmDOCHTML *w)
{
    QString text;
    bool done = false;
    w->webPREVIEW->page()->toPlainText([&](const QString &t) {
        text = t;
        done = true;
    });
    (void)testenv::waitFor([&] { return done; }, 10000);
    return text;
}

// Letters outside ASCII arrive as text with no key of their own.
void typeText(QWidget *to, const QString &text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(to, &press);
        QApplication::sendEvent(to, &release);
    }
}
} // namespace

// A page in a charset other than UTF-8, edited in each view in turn: every view shows its
// letters, and the saved file holds them in the page's charset.
TEST_F(PageWindow, APageInItsDeclaredCharsetKeepsEveryLetterThroughEveryView)
{
    const struct {
        const char *charset;
        QString text, sourceTyped;
    } cases[] = {
        {"windows-1252", QString::fromUtf8("caf\u00e9 na\u00efve \u20ac"), QString::fromUtf8("\u00e0\u00df")},
        {"windows-1251", QString::fromUtf8("\u041f\u0440\u0438\u0432\u0435\u0442"), QString::fromUtf8("\u0416\u044f")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.charset);
        const QString page = QString("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=%1\">"
                                     "<title>T</title></head><body><p>%2</p><p>end</p></body></html>\n")
                                 .arg(c.charset, c.text);
        QStringEncoder enc(c.charset);
        const QByteArray original = enc.encode(page);
        frmDOCHTML *w = openPage(c.charset, original);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(PageSourceShows(w, c.text));

        caretAfter(w, "end");
        QTest::keyClicks(editor(w)->view()->focusProxy(), "PE");
        ASSERT_TRUE(testenv::waitFor([&] { return PageSourceShows(w, "endPE"); }, 10000));

        view(w, "mnuVIEWSOURCEEDITOR");
        EXPECT_TRUE(w->srcTEXT->text().contains(c.text)) << w->srcTEXT->text().toStdString();
        QPlainTextEdit *box = w->srcTEXT->box();
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(int(w->srcTEXT->text().indexOf("endPE")));
        box->setTextCursor(cursor);
        typeText(box, c.sourceTyped);
        ASSERT_TRUE(w->srcTEXT->text().contains(c.sourceTyped + "endPE"));

        view(w, "mnuVIEWPAGEPREVIEW");
        ASSERT_TRUE(testenv::waitFor([&] { return previewText(w).contains(c.sourceTyped + "endPE"); }, 30000))
            << previewText(w).toStdString();
        EXPECT_TRUE(previewText(w).contains(c.text)) << previewText(w).toStdString();

        view(w, "mnuVIEWPAGEEDITOR");
        waitPage(w);
        EXPECT_TRUE(PageSourceShows(w, c.text)) << w->NewestText().toStdString();
        EXPECT_TRUE(PageSourceShows(w, c.sourceTyped + "endPE")) << w->NewestText().toStdString();
        caretAfter(w, "endPE");
        QTest::keyClicks(editor(w)->view()->focusProxy(), "X");
        ASSERT_TRUE(testenv::waitFor([&] { return PageSourceShows(w, "endPEX"); }, 10000));

        ASSERT_TRUE(svc::clsDOCUMENTS->DocumentSaveExists());
        const QByteArray bytes = testenv::readFile(w->Caption());
        QStringDecoder dec(c.charset);
        const QString saved = dec.decode(bytes);
        EXPECT_FALSE(dec.hasError());
        EXPECT_TRUE(saved.contains(c.text)) << saved.toStdString();
        EXPECT_TRUE(saved.contains(c.sourceTyped + "endPEX")) << saved.toStdString();
        const QByteArray own = enc.encode(c.text);
        EXPECT_TRUE(bytes.contains(own)) << "written in the page's own charset";
    }
}

// Reverting or reloading a page while its source or its preview is on show ends in the page
// editor, and the view, its tab, the View menu and the next F7 agree with it.
TEST_F(PageWindow, RevertAndReloadFromTheSourceOrThePreviewEndInAConsistentPageEditor)
{
    mdiPRGMAIN *m = Form<mdiPRGMAIN>();
    const struct {
        const char *how;
        std::function<void(frmDOCHTML *)> reload;
    } ways[] = {
        {"File > Revert", [m](frmDOCHTML *) { m->Item("mnuFILEREVERT")->trigger(); }},
        {"the tab menu's Revert", [](frmDOCHTML *) { Form<frmSTORE>()->mnuRCTABREVERT->trigger(); }},
        {"a change on disk", [](frmDOCHTML *w) {
             testenv::writeFile(w->Caption(), "<html><body><p>file text</p><p>on disk</p></body></html>");
             w->NewDocVersCheck();
         }},
    };
    for (const auto &way : ways)
        for (const char *from : {"mnuVIEWSOURCEEDITOR", "mnuVIEWPAGEPREVIEW"}) {
            SCOPED_TRACE(std::string(way.how) + " from " + from);
            frmDOCHTML *w = openPage("revert", "<html><body><p>file text</p></body></html>");
            ASSERT_NE(w, nullptr);
            view(w, "mnuVIEWSOURCEEDITOR");
            QPlainTextEdit *box = w->srcTEXT->box();
            box->moveCursor(QTextCursor::End);
            QTest::keyClicks(box, "<!--discarded-->");
            ASSERT_TRUE(w->blnDOCUNSAVED);
            view(w, from);
            status().answers = {clsSTATUS::vbYes};
            // The reload pauses once the page editor is on show, before the file goes in.
            ModalAnswerer pauses(std::vector<std::function<void(QWidget *)>>{[](QWidget *d) {
                ADD_FAILURE() << "no window to answer: " << d->objectName().toStdString();
                qobject_cast<QDialog *>(d)->reject();
            }});
            way.reload(w);
            waitPage(w);
            EXPECT_EQ(pauses.shownClasses(), QStringList{"frmPLSEWAIT"});
            EXPECT_EQ(w->strTABSEL, "Page Editor");
            ASSERT_TRUE(w->cTABS->strip->TABS()->ActiveItem());
            EXPECT_EQ(w->cTABS->strip->TABS()->ActiveItem()->Caption().trimmed(), "Page Editor");
            EXPECT_TRUE(m->Item("mnuVIEWPAGEEDITOR")->isChecked());
            EXPECT_FALSE(m->Item("mnuVIEWSOURCEEDITOR")->isChecked());
            EXPECT_FALSE(m->Item("mnuVIEWPAGEPREVIEW")->isChecked());
            EXPECT_TRUE(w->dhtmlEDITOR->isVisible());
            EXPECT_FALSE(w->srcTEXT->isVisible());
            EXPECT_FALSE(w->webPREVIEW->isVisible());
            EXPECT_TRUE(w->cframTITLE->isVisible());
            EXPECT_FALSE(w->blnDOCUNSAVED);
            EXPECT_FALSE(PageSourceShows(w, "discarded")) << w->NewestText().toStdString();
            EXPECT_TRUE(PageSourceShows(w, "file text"));
            view(w, "mnuVIEWSOURCEEDITOR");
            EXPECT_EQ(w->strTABSEL, "Source Editor");
            EXPECT_TRUE(w->srcTEXT->isVisible());
            EXPECT_FALSE(w->srcTEXT->text().contains("discarded")) << w->srcTEXT->text().toStdString();
            EXPECT_TRUE(w->srcTEXT->text().contains("file text"));
            status().answers = {clsSTATUS::vbNo};
            ASSERT_TRUE(svc::clsDOCUMENTS->DocumentWindowClose(w));
        }
}

// The title bar's Update writes what the box holds as text: "&" and "<" come back as typed.
TEST_F(PageWindow, TheTitleBarWritesTheTypedTitleAsText)
{
    frmDOCHTML *w = openPage("title", "<html><head><title>Old</title></head><body><p>text</p></body></html>");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtTITLE->text(), "Old");
    const QString typed = "Tom &amp; Jerry &copy; <b> & more";
    w->txtTITLE->setText(typed);
    w->btnUPDATE->click();
    waitPage(w);
    ASSERT_TRUE(testenv::waitFor([&] { return w->txtTITLE->text() != typed || PageSourceShows(w, "Jerry"); }, 10000));
    w->TITLESHOW();
    EXPECT_EQ(w->txtTITLE->text(), typed) << w->NewestText().toStdString();
    EXPECT_FALSE(PageSourceShows(w, "<b>")) << w->NewestText().toStdString();
    EXPECT_TRUE(w->blnDOCUNSAVED);
}
// Switching views on a page nobody edited hands the same text back and forth: the source shows
// the file's own text, not the page editor's rewrite of it, and the page stays unmodified.
TEST_F(PageWindow, ViewSwitchesOnAnUneditedPageChangeNothing)
{
    const QByteArray original = "<html>\n<head><title>Same</title></head>\n<body>\n<p>one</p>\n<p>two</p>\n</body>\n</html>\n";
    frmDOCHTML *w = openPage("roundtrip", original);
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(w->blnDOCUNSAVED);
    const QString page = w->NewestText();
    view(w, "mnuVIEWSOURCEEDITOR");
    const QString first = w->srcTEXT->text();
    ASSERT_EQ(first, QString::fromLatin1(original));
    // The caret stands at the start of the source: its column counts from there.
    QLabel *caret = Form<mdiPRGMAIN>()->StatusPanel(2);
    EXPECT_EQ(caret->text(), "Line: 1, Column: 1");
    for (int round = 1; round <= 3; ++round) {
        view(w, "mnuVIEWPAGEEDITOR");
        waitPage(w);
        EXPECT_FALSE(w->Unsaved()) << "round " << round;
        view(w, "mnuVIEWSOURCEEDITOR");
        EXPECT_EQ(w->srcTEXT->text(), first) << "round " << round;
        EXPECT_FALSE(w->Unsaved()) << "round " << round;
    }
    view(w, "mnuVIEWPAGEEDITOR");
    waitPage(w);
    EXPECT_EQ(w->NewestText(), page);
    EXPECT_FALSE(w->Unsaved());
    EXPECT_EQ(Form<mdiPRGMAIN>()->StatusPanel(4)->text(), "Original");
    // Closing asks nothing, and the file is as it was.
    status().questions.clear();
    ASSERT_TRUE(svc::clsDOCUMENTS->DocumentWindowClose(w));
    EXPECT_TRUE(status().questions.empty());
}

namespace {

// What the page editor's page answers to a script of the application world.
QVariant pageScript(frmDOCHTML *w, const QString &script)
{
    auto answer = std::make_shared<std::pair<bool, QVariant>>(false, QVariant());
    qobject_cast<DHTMLEdit *>(w->dhtmlEDITOR)->view()->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                                                                              [answer](const QVariant &v) {
                                                                                  answer->second = v;
                                                                                  answer->first = true;
                                                                              });
    EXPECT_TRUE(testenv::waitFor([&] { return answer->first; }, 20000)) << "the page script gave no answer";
    return answer->second;
}

// Resize events that reach a widget.
class ResizeCount : public QObject
{
public:
    explicit ResizeCount(QWidget *w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            ++count;
        return false;
    }
};

} // namespace

// An unedited page goes to the source view, the preview and back without the page editor ever
// writing it out whole (a big page's text would stand in memory twice more): the title box, the
// source and the preview's working copy take the file's own text. A letter typed and erased
// again leaves it so.
TEST_F(PageWindow, AnUneditedPageIsNeverWrittenOutWholeOnItsWayThroughTheViews)
{
    const QByteArray original = "<html>\n<head><title>Tom &amp; Jerry</title></head>\n<body>\n<p>one</p>\n</body>\n</html>\n";
    frmDOCHTML *w = openPage("unwritten", original);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w->dhtmlEDITOR));
    EXPECT_EQ(w->txtTITLE->text(), "Tom & Jerry");
    EXPECT_EQ(w->txtTITLE->property("Tag").toString(), "Tom &amp; Jerry");
    // every writing out of the whole page from here on is counted
    ASSERT_EQ(pageScript(w, "(function () { const f = __zav.documentHtml; window.__written = 0;"
                            " __zav.documentHtml = function () { window.__written++; return f.apply(this, arguments); };"
                            " return 1; })()").toInt(), 1);
    const auto written = [&] { return pageScript(w, "window.__written").toInt(); };
    const QString copy = w->Caption() + ".tmpfl";
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        view(w, "mnuVIEWSOURCEEDITOR");
        EXPECT_EQ(w->srcTEXT->text(), QString::fromLatin1(original));
        view(w, "mnuVIEWPAGEPREVIEW");
        EXPECT_TRUE(testenv::waitFor([&] { return w->webPREVIEW->LocationURL().endsWith("page.html.tmpfl"); }, 30000));
        // the file's own text; a working copy is written with CR LF line ends
        EXPECT_EQ(testenv::readFile(copy).replace("\r\n", "\n"), original);
        view(w, "mnuVIEWPAGEEDITOR");
        waitPage(w);
        EXPECT_EQ(w->txtTITLE->text(), "Tom & Jerry");
        if (round == 1) {
            editor(w)->DOM().parentWindow().focus();
            caretAfter(w, "one");
            QTest::keyClick(editor(w)->view()->focusProxy(), 'x');
            ASSERT_TRUE(testenv::waitFor([&] { return editor(w)->IsDirty(); }, 10000));
            QTest::keyClick(editor(w)->view()->focusProxy(), Qt::Key_Backspace);
            ASSERT_TRUE(testenv::waitFor([&] { return editor(w)->SameAsLoaded(); }, 10000));
        }
    }
    EXPECT_EQ(written(), 0);
    EXPECT_EQ(w->NewestText(), QString::fromLatin1(original));
}

// Back in the page editor from the source or the preview, in every order, with nothing changed
// in between: the page is not loaded again, its view was never resized on the way, and the caret
// and the scroll are where they were, so the next key lands after the caret's text and scrolls
// nothing.
TEST_F(PageWindow, BackInThePageEditorTheUnchangedPageKeepsItsSizeCaretAndScroll)
{
    QByteArray html = "<html><head><title>Tall</title></head><body>";
    for (int n = 1; n <= 120; ++n)
        html += "<p>para " + QByteArray::number(n) + " text</p>";
    html += "</body></html>";
    frmDOCHTML *w = openPage("keptplace", html);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w->dhtmlEDITOR));
    QApplication::setActiveWindow(Form<mdiPRGMAIN>());
    caretAfter(w, "para 60");
    pageScript(w, "getSelection().anchorNode.parentElement.scrollIntoView(); true");
    const int scroll = pageScript(w, "scrollY").toInt();
    ASSERT_GT(scroll, 0);
    const QSize size = editor(w)->view()->size();
    int loads = 0;
    QObject::connect(editor(w), &DHTMLEditInterface::DocumentComplete, w, [&] { ++loads; });
    ResizeCount resizes(editor(w)->view());
    const std::vector<std::vector<const char *>> orders = {{"mnuVIEWSOURCEEDITOR"},
                                                           {"mnuVIEWPAGEPREVIEW"},
                                                           {"mnuVIEWSOURCEEDITOR", "mnuVIEWPAGEPREVIEW"},
                                                           {"mnuVIEWPAGEPREVIEW", "mnuVIEWSOURCEEDITOR"}};
    QString typed;
    for (const auto &order : orders) {
        QString way;
        for (const char *item : order) {
            way += QString(item) + " ";
            view(w, item);
            if (w->strTABSEL == "Page Preview")
                ASSERT_TRUE(testenv::waitFor([&] { return !w->webPREVIEW->isLoading(); }, 30000)) << qPrintable(way);
        }
        view(w, "mnuVIEWPAGEEDITOR");
        waitPage(w);
        ASSERT_EQ(w->strTABSEL, "Page Editor") << qPrintable(way);
        EXPECT_EQ(loads, 0) << qPrintable(way);
        EXPECT_EQ(resizes.count, 0) << qPrintable(way);
        EXPECT_EQ(editor(w)->view()->size(), size) << qPrintable(way);
        EXPECT_EQ(pageScript(w, "scrollY").toInt(), scroll) << qPrintable(way);
        const QString letter = QString(QChar(char16_t('a' + typed.size())));
        {
            QueuedKeys keys(platform::syncWaitInProgress);
            keys.type(letter);
            ASSERT_TRUE(keys.deliver());
        }
        typed += letter;
        EXPECT_TRUE(testenv::waitFor([&] { return editor(w)->DocumentHTML().contains("para 60" + typed + " text"); }, 10000))
            << qPrintable(way);
        EXPECT_EQ(pageScript(w, "scrollY").toInt(), scroll) << qPrintable(way);
    }
}

namespace {

// Shortcut events that reach actions and shortcut objects, taken before they act: which
// sequence arrived and whether the shortcut map found it owned more than once.
class ShortcutProbe : public QObject
{
public:
    explicit ShortcutProbe(QWidget *top)
    {
        for (QAction *a : top->findChildren<QAction *>())
            a->installEventFilter(this);
        for (QShortcut *s : top->findChildren<QShortcut *>())
            s->installEventFilter(this);
    }
    QStringList ambiguous;
    int arrived = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        auto *se = static_cast<QShortcutEvent *>(event);
        ++arrived;
        if (se->isAmbiguous())
            ambiguous << se->key().toString() + " (" + watched->objectName() + ")";
        return true;
    }
};

// The key sequences of the visible actions under a window, each with the actions owning it.
QMap<QString, QStringList> shortcutOwners(QWidget *top)
{
    QMap<QString, QStringList> owners;
    for (QAction *a : top->findChildren<QAction *>()) {
        if (!a->isVisible())
            continue;
        const QString name = a->objectName().isEmpty() ? a->text() : a->objectName();
        for (const QKeySequence &k : a->shortcuts())
            if (!k.isEmpty())
                owners[k.toString()] << name + " in " + (a->parent() ? a->parent()->objectName() : QString());
    }
    return owners;
}

} // namespace

// No key is owned twice: not in the menus, not by a document window of either kind, not by a
// document window's own window menu; each one that is owned reaches its one owner.
TEST_F(PageWindow, NoShortcutIsOwnedTwiceAndCtrlWCloses)
{
    mdiPRGMAIN *m = Form<mdiPRGMAIN>();
    frmDOCHTML *page = openPage("keysowned", "<html><body><p>x</p></body></html>");
    ASSERT_NE(page, nullptr);
    svc::clsDOCUMENTS->DocumentCreateTXT();
    QWidget *text = m->ActiveForm();
    ASSERT_NE(text, page);
    m->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m));

    // Each state in which other items are enabled: a text, the page editor, the source editor.
    auto probe = [&](const char *state) {
        const QMap<QString, QStringList> owners = shortcutOwners(m);
        ASSERT_GT(owners.size(), 20) << state;
        for (auto it = owners.cbegin(); it != owners.cend(); ++it)
            EXPECT_EQ(it->size(), 1) << state << ": " << it.key().toStdString() << " owned by "
                                     << it->join(", ").toStdString();
        // From inside the document and from the tab strip: a document window's own keys
        // count only while the focus is within it.
        for (QWidget *target : {m->ActiveForm(), static_cast<QWidget *>(m->tabDOCUMENTS)}) {
            ShortcutProbe p(m);
            target->setFocus();
            for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
                const QKeyCombination k = QKeySequence(it.key())[0];
                QTest::keyClick(target, k.key(), k.keyboardModifiers());
            }
            EXPECT_TRUE(p.ambiguous.isEmpty()) << state << ": " << p.ambiguous.join(", ").toStdString();
            EXPECT_GT(p.arrived, 10) << state;
        }
    };
    probe("text document");
    svc::clsDOCUMENTS->DocumentWindowFront(page);
    ASSERT_EQ(m->ActiveForm(), page);
    probe("page editor");
    view(page, "mnuVIEWSOURCEEDITOR");
    probe("source editor");
    view(page, "mnuVIEWPAGEEDITOR");
    waitPage(page);

    // Ctrl+W closes the active document, the page first and then the text.
    page->setFocus();
    QTest::keyClick(page, Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(testenv::waitFor([&] { return !m->DocumentWindows().contains(page); }, 5000));
    ASSERT_EQ(m->ActiveForm(), text);
    text->setFocus();
    QTest::keyClick(text, Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(testenv::waitFor([&] { return m->DocumentWindows().isEmpty(); }, 5000));
    EXPECT_TRUE(status().questions.empty());
}

// The restore button gives a document its window's design size, whole inside the document
// area, for both kinds of document; maximising again fills the area.
TEST_F(PageWindow, ARestoredDocumentKeepsItsDesignSizeInsideTheArea)
{
    mdiPRGMAIN *m = Form<mdiPRGMAIN>();
    m->resize(1000, 750);
    frmDOCHTML *page = openPage("restore", "<html><body><p>x</p></body></html>");
    ASSERT_NE(page, nullptr);
    svc::clsDOCUMENTS->DocumentCreateTXT();
    QWidget *text = m->ActiveForm();
    struct Case {
        QWidget *form;
        QSize design;
    } cases[] = {{text, QSize(platform::twipsToPixels(8895), platform::twipsToPixels(6030))},
                 {page, QSize(platform::twipsToPixels(9150), platform::twipsToPixels(6450))}};
    for (const Case &c : cases) {
        svc::clsDOCUMENTS->DocumentWindowFront(c.form);
        auto *sub = qobject_cast<QMdiSubWindow *>(c.form->parentWidget());
        ASSERT_TRUE(sub);
        ASSERT_TRUE(sub->isMaximized());
        const QRect area = sub->mdiArea()->viewport()->rect();
        sub->showNormal();
        EXPECT_EQ(sub->size(), c.design.boundedTo(area.size())) << c.form->objectName().toStdString();
        EXPECT_TRUE(area.contains(sub->geometry()));
        sub->showMaximized();
        EXPECT_EQ(sub->size(), area.size());
    }
    status().answers = {clsSTATUS::vbNo};
    svc::clsDOCUMENTS->DocumentWindowClose(text);
}

// The window's fonts and its two bars: an etched top edge, its outer line a darker shade of the
// button face, the inner one in button highlight, every other edge in the button face; the
// preview bar's line under its toolbar in the same shade above a highlight line.
TEST_F(PageWindow, TheWindowsFontsAndBarsAreAsDesigned)
{
    frmDOCHTML *w = openPage("bars", "<html><body><p>x</p></body></html>");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->font().family(), "Tahoma");
    EXPECT_DOUBLE_EQ(w->font().pointSizeF(), 8.25);
    EXPECT_EQ(w->srcTEXT->Font().family(), "Courier New");
    EXPECT_DOUBLE_EQ(w->srcTEXT->Font().pointSizeF(), 9.75);
    EXPECT_EQ(w->lblTITLE->font().family(), "Tahoma");
    EXPECT_EQ(w->lblTITLE->font().pointSize(), 9);
    EXPECT_TRUE(w->lblTITLE->font().bold());
    const qint32 face = modSYSCOLORS::GetSysColor(15);
    const quint32 shade = quint32(svc::clsCOLRSTYLE->ShiftColor(face, -40, true));
    ASSERT_NE(shade, quint32(face));
    for (cframe *bar : {w->cframTITLE, w->cframPREVBAR}) {
        const std::string name = bar->objectName().toStdString();
        EXPECT_EQ(bar->Caption(), "") << name;
        EXPECT_EQ(bar->TopHighlightColor(), shade) << name;
        EXPECT_EQ(bar->TopLightShadowColor(), 0x80000014u) << name;
        for (quint32 c : {bar->LeftHighlightColor(), bar->LeftLightShadowColor(), bar->RightShadowColor(),
                          bar->RightDarkShadowColor(), bar->BottomShadowColor(), bar->BottomDarkShadowColor()})
            EXPECT_EQ(c, 0x8000000Fu) << name;
        EXPECT_EQ(bar->ForeColor(), 0x80000012u) << name;
    }
    const struct {
        const char *name;
        QColor colour;
    } lines[] = {{"lneSEPBOTTM", modSYSCOLORS::ToQColor(qint32(shade))},
                 {"lneSEPBOTTMHL", modSYSCOLORS::ToQColor(modSYSCOLORS::GetSysColor(20))}};
    for (const auto &l : lines) {
        auto *line = w->cframPREVBAR->findChild<QWidget *>(l.name);
        ASSERT_NE(line, nullptr) << l.name;
        EXPECT_EQ(line->palette().color(QPalette::Window), l.colour) << l.name;
    }
}

// When a page window closes, the document window left in front runs maximised, even when the
// windows were restored.
TEST_F(PageWindow, TheWindowInFrontAfterAPageClosesIsMaximised)
{
    frmDOCHTML *a = openPage("maxa", "<html><body><p>a</p></body></html>");
    frmDOCHTML *b = openPage("maxb", "<html><body><p>b</p></body></html>");
    ASSERT_TRUE(a && b);
    auto *subA = qobject_cast<QMdiSubWindow *>(a->parentWidget());
    auto *subB = qobject_cast<QMdiSubWindow *>(b->parentWidget());
    ASSERT_TRUE(subA && subB);
    subB->showNormal();
    subA->showNormal();
    svc::clsDOCUMENTS->DocumentWindowFront(b);
    ASSERT_FALSE(subA->isMaximized());
    ASSERT_FALSE(subB->isMaximized());
    ASSERT_TRUE(svc::clsDOCUMENTS->DocumentWindowClose(b));
    ASSERT_EQ(active(), a);
    EXPECT_TRUE(subA->isMaximized());
}

// A page window coming forward by any way (here the document area's own activation, as the
// Window menu or the closing of another window do it) brings its document tab forward and puts
// the toolbars back in their places.
TEST_F(PageWindow, APageComingForwardSelectsItsTabAndPlacesTheToolbars)
{
    mdiPRGMAIN *m = Form<mdiPRGMAIN>();
    frmDOCHTML *a = openPage("fronta", "<html><body><p>a</p></body></html>");
    frmDOCHTML *b = openPage("frontb", "<html><body><p>b</p></body></html>");
    ASSERT_TRUE(a && b);
    ASSERT_EQ(active(), b);
    ASSERT_EQ(m->tabDOCUMENTS->currentIndex(), DocumentTabs::Find(m->tabDOCUMENTS, b->Caption()));
    m->picframSTANDARD->setFixedHeight(1);
    auto *sub = qobject_cast<QMdiSubWindow *>(a->parentWidget());
    ASSERT_TRUE(sub);
    sub->mdiArea()->setActiveSubWindow(sub);
    ASSERT_EQ(active(), a);
    EXPECT_EQ(m->tabDOCUMENTS->currentIndex(), DocumentTabs::Find(m->tabDOCUMENTS, a->Caption()));
    EXPECT_GT(m->picframSTANDARD->maximumHeight(), 1) << "the toolbars placed again";
}

// A file named at start that is not there: the catalogue's message, then a new untitled page
// in the page editor that closes as any page does.
TEST_F(PageWindow, AMissingFileNamedAtStartGivesTheMessageAndAnUntitledPage)
{
    mdiPRGMAIN *m = Form<mdiPRGMAIN>();
    const QString missing = testenv::freshDir("missing") + "/not-there.html";
    modPRGMAIN::CommandLineOpen("\"" + missing + "\"");
    EXPECT_EQ(status().messages, std::vector<long>{8});
    frmDOCHTML *w = active();
    ASSERT_NE(w, nullptr) << "a page window, with its page editor";
    waitPage(w);
    EXPECT_TRUE(w->Caption().startsWith("HTML Document ")) << w->Caption().toStdString();
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_TRUE(m->Item("mnuFILECLOSE")->isEnabled());
    EXPECT_TRUE(m->cframTABS->isVisible());
    EXPECT_TRUE(status().questions.empty());
    m->Item("mnuFILECLOSE")->trigger();
    EXPECT_FALSE(m->DocumentWindows().contains(w));
}

// A page window starts on its file before it is placed and shows its first tab without the
// page editor: the file named at start still arrives whole, saved, stamped and titled, and the
// source view of it, or of a new page, shows what the page editor holds.
TEST_F(PageWindow, APageNamedAtStartOrNewShowsItsOwnTitleStampAndSource)
{
    mdiPRGMAIN *m = Form<mdiPRGMAIN>();
    const QString path = testenv::freshDir("named-at-start") + "/shop.html";
    ASSERT_TRUE(testenv::writeFile(path, "<html><head><title>Corner Shop</title></head><body><p>Opening hours</p></body></html>\n"));
    const struct {
        const char *name;
        std::function<void()> open;
        QString caption, title, stamp, source;
    } cases[] = {
        {"named at start", [&] { modPRGMAIN::CommandLineOpen("\"" + path + "\""); }, path, "Corner Shop",
         clsDOCUMENTS::FileStamp(path), "<p>Opening hours</p>"},
        {"new page", [] { svc::clsDOCUMENTS->DocumentCreatehtml(); }, "HTML Document ", "", "", "<body>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        frmDOCHTML *w = active();
        ASSERT_NE(w, nullptr);
        waitPage(w);
        EXPECT_TRUE(w->Caption().startsWith(c.caption)) << w->Caption().toStdString();
        EXPECT_EQ(w->txtTITLE->text(), c.title);
        if (!c.stamp.isEmpty()) {
            EXPECT_EQ(w->LastModified(), c.stamp);
        }
        EXPECT_FALSE(w->Unsaved());
        EXPECT_FALSE(w->blnDOCLOADING);
        EXPECT_FALSE(m->Item("mnuEDITUNDO")->isEnabled());
        view(w, "mnuVIEWSOURCEEDITOR");
        ASSERT_EQ(w->strTABSEL, "Source Editor");
        EXPECT_TRUE(w->srcTEXT->text().contains(c.source, Qt::CaseInsensitive)) << w->srcTEXT->text().toStdString();
        view(w, "mnuVIEWPAGEEDITOR");
        EXPECT_FALSE(w->Unsaved()) << "looking at the source changes nothing";
        svc::clsDOCUMENTS->DocumentWindowClose(w);
        EXPECT_FALSE(m->DocumentWindows().contains(w));
    }
}

// A large page just opened shows its title in the title box, the font of the caret in the
// format bar's boxes, and Undo and Redo off in the Edit menu and on the toolbar alike.
TEST_F(PageWindow, AFreshlyOpenedLargePageShowsItsTitleFontsAndUndoStateAtOnce)
{
    mdiPRGMAIN *m = Form<mdiPRGMAIN>();
    QByteArray big = "<html><head><title>Big page</title></head><body>\n";
    for (int i = 0; i < 40000; ++i)
        big += "<p>Paragraph " + QByteArray::number(i) + " with a few words in it.</p>\n";
    big += "</body></html>\n";
    // What the title box shows while the page editor is still loading the page.
    QStringList whileLoading;
    QTimer probe;
    probe.setInterval(20);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (frmDOCHTML *p = active(); p && p->blnDOCLOADING)
            whileLoading << p->txtTITLE->text();
    });
    probe.start();
    frmDOCHTML *w = openPage("bigpage", big);
    probe.stop();
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(whileLoading.isEmpty());
    EXPECT_EQ(whileLoading.filter("Big page").size(), whileLoading.size()) << whileLoading.join('|').toStdString();
    EXPECT_EQ(w->txtTITLE->text(), "Big page");
    for (const auto &[key, item] : {std::pair{"UNDO", "mnuEDITUNDO"}, std::pair{"REDO", "mnuEDITREDO"}}) {
        EXPECT_FALSE(m->Item(item)->isEnabled()) << item;
        EXPECT_FALSE(m->tlbSTANDARD->Button(key)->isEnabled()) << key;
    }
    EXPECT_FALSE(m->cboFONTNAME->currentText().isEmpty());
    EXPECT_EQ(m->cboFONTSIZE->currentText(), "3 (12 pt)");
    // A new text has nothing to undo either, also after its window's activation has switched
    // the menu groups.
    svc::clsDOCUMENTS->DocumentCreateTXT();
    QWidget *text = m->ActiveForm();
    ASSERT_TRUE(QMetaObject::invokeMethod(text, "Form_Activate"));
    for (const auto &[key, item] : {std::pair{"UNDO", "mnuEDITUNDO"}, std::pair{"REDO", "mnuEDITREDO"}}) {
        EXPECT_FALSE(m->Item(item)->isEnabled()) << item;
        EXPECT_FALSE(m->tlbSTANDARD->Button(key)->isEnabled()) << key;
    }
    svc::clsDOCUMENTS->DocumentWindowClose(text);
}

// A page in a folder that no one may write: its working copy is kept in the temporary folder,
// and the preview and the page editor still show its newest text with its pictures, read from
// the page's own folder. Nothing is written into that folder, and nothing is left elsewhere
// once the window closes.
TEST_F(PageWindow, APageInAFolderThatCannotBeWrittenIsPreviewedAndEdited)
{
    const QString dir = testenv::freshDir("locked-page");
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(dir + "/pic.png"));
    const QString path = dir + "/page.html";
    ASSERT_TRUE(testenv::writeFile(path, "<html><head><title>Locked</title></head><body><p>locked text</p>"
                                         "<img src=\"pic.png\"></body></html>"));
    svc::clsDOCUMENTS->DocumentOpenType(path);
    frmDOCHTML *w = active();
    ASSERT_NE(w, nullptr);
    waitPage(w);
    testenv::ReadOnlyFolder locked(dir);
    if (!locked.ok())
        GTEST_SKIP() << "no way to make a folder read-only here";
    SCOPED_TRACE(locked.how().toStdString());
    const QString copy = path + ".tmpfl";

    view(w, "mnuVIEWSOURCEEDITOR");
    ASSERT_EQ(w->strTABSEL, "Source Editor");
    QPlainTextEdit *box = w->srcTEXT->box();
    QTextCursor at = box->document()->find("<img");
    ASSERT_FALSE(at.isNull());
    at.setPosition(at.selectionStart());
    box->setTextCursor(at);
    box->insertPlainText("<p>typed here</p>");

    view(w, "mnuVIEWPAGEPREVIEW");
    ASSERT_EQ(w->strTABSEL, "Page Preview");
    EXPECT_TRUE(status().messages.empty()) << "no message that the document may be read-only";
    ASSERT_TRUE(w->webPREVIEW->waitLoaded());
    EXPECT_TRUE(previewText(w).contains("typed here"));
    EXPECT_EQ(w->webPREVIEW->LocationURL(), QUrl::fromLocalFile(copy).toString()) << "shown in its place beside the page";
    EXPECT_EQ(testenv::firstPictureWidth(w->webPREVIEW->page()), 8) << "the picture comes from the page's folder";
    EXPECT_TRUE(w->webPREVIEW->mayRead(dir + "/pic.png"));
    const QString elsewhere = platform::localpages::servedPath(copy);
    EXPECT_NE(elsewhere, copy);
    EXPECT_TRUE(QFileInfo(elsewhere).isFile());

    view(w, "mnuVIEWPAGEEDITOR");
    ASSERT_EQ(w->strTABSEL, "Page Editor");
    waitPage(w);
    EXPECT_TRUE(status().messages.empty());
    EXPECT_TRUE(PageSourceShows(w, "typed here"));
    EXPECT_EQ(testenv::firstPictureWidth(editor(w)->view()->page()), 8);
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList({"page.html", "pic.png"}));

    status().answers = {clsSTATUS::vbNo};
    QPointer<frmDOCHTML> alive(w);
    svc::clsDOCUMENTS->DocumentWindowClose(w);
    ASSERT_TRUE(testenv::waitFor([&] { return alive.isNull(); }, 5000));
    EXPECT_FALSE(QFileInfo::exists(elsewhere)) << "the copy kept elsewhere goes with the window";
    EXPECT_EQ(platform::localpages::servedPath(copy), copy);
}

// A page edited in the page editor and saved keeps its DOCTYPE as it wrote it: the case of its
// name, its identifiers, the line break between them, in the page's own line ends.
TEST_F(PageWindow, AnEditInThePageEditorKeepsThePagesDoctypeAsItWasWritten)
{
    const QByteArray doctypes[] = {
        "<!DOCTYPE HTML>",
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"\n  \"http://www.w3.org/TR/html4/loose.dtd\">",
    };
    for (const QByteArray &doctype : doctypes) {
        SCOPED_TRACE(doctype.constData());
        frmDOCHTML *w = openPage("doctype", doctype + "\n<html><head><title>T</title></head>\n<body><p>alpha</p></body>\n</html>\n");
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w->dhtmlEDITOR));
        editor(w)->DOM().parentWindow().focus();
        caretAfter(w, "alpha");
        QTest::keyClicks(editor(w)->view()->focusProxy(), "X");
        ASSERT_TRUE(testenv::waitFor([&] { return w->blnDOCUNSAVED; }, 10000));
        ASSERT_TRUE(svc::clsDOCUMENTS->DocumentSaveExists());
        const QByteArray saved = testenv::readFile(w->Caption());
        EXPECT_TRUE(saved.startsWith(doctype + "\n<HTML>")) << saved.constData();
        EXPECT_TRUE(saved.contains("alphaX")) << saved.constData();
        ASSERT_TRUE(svc::clsDOCUMENTS->DocumentWindowClose(w));
    }
}

// The working copy a save from the page editor writes beside the page is known with the others:
// a session end that closes no window removes it.
TEST_F(PageWindow, TheWorkingCopyASaveWritesGoesAtTheSessionEnd)
{
    frmDOCHTML *w = openPage("save-copy", "<html><body><p>alpha</p></body></html>\n");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w->dhtmlEDITOR));
    const QString copy = w->Caption() + ".tmpfl";
    QFile::remove(copy);
    editor(w)->DOM().parentWindow().focus();
    caretAfter(w, "alpha");
    QTest::keyClicks(editor(w)->view()->focusProxy(), "X");
    ASSERT_TRUE(testenv::waitFor([&] { return w->blnDOCUNSAVED; }, 10000));
    ASSERT_TRUE(svc::clsDOCUMENTS->DocumentSaveExists());
    ASSERT_TRUE(QFileInfo::exists(copy));
    WorkingCopy::RemoveAll();
    EXPECT_FALSE(QFileInfo::exists(copy));
}

// A page brought forward by its document tab takes the keys in the view it shows: typed at once,
// they reach its source, never the tab strip.
TEST_F(PageWindow, ATabClickOntoAPageInTheSourceViewGivesTheKeysToTheSource)
{
    mdiPRGMAIN *m = Form<mdiPRGMAIN>();
    frmDOCHTML *a = openPage("tabsource-a", "<html><body><p>alpha</p></body></html>");
    frmDOCHTML *b = openPage("tabsource-b", "<html><body><p>beta</p></body></html>");
    ASSERT_TRUE(a && b);
    QApplication::setActiveWindow(m);
    view(b, "mnuVIEWSOURCEEDITOR");
    const auto clickTab = [m](frmDOCHTML *w) {
        const int at = DocumentTabs::Find(m->tabDOCUMENTS, w->Caption());
        ASSERT_GE(at, 0);
        QTest::mouseClick(m->tabDOCUMENTS, Qt::LeftButton, {}, m->tabDOCUMENTS->tabRect(at).center());
    };
    clickTab(a);
    ASSERT_EQ(active(), a);
    clickTab(b);
    ASSERT_EQ(active(), b);
    ASSERT_EQ(b->strTABSEL, "Source Editor");
    ASSERT_TRUE(QApplication::focusWidget());
    QTest::keyClicks(QApplication::focusWidget(), "TYPED");
    EXPECT_TRUE(b->srcTEXT->text().contains("TYPED")) << b->srcTEXT->text().toStdString();
    EXPECT_EQ(b->strLASTEDITED, "SOURCEEDIT");
}

namespace {

// What the menus and the status bar offer for the document in front: the page editor's own
// items, the source view's formatting, Go To, and the caret and file-size panels.
struct FrontOffer {
    bool paragraph, pageProps, bullets, indent, colors, goTo, panels;
    auto tied() const { return std::tie(paragraph, pageProps, bullets, indent, colors, goTo, panels); }
    bool operator==(const FrontOffer &o) const { return tied() == o.tied(); }
};
std::ostream &operator<<(std::ostream &o, const FrontOffer &f)
{
    return o << "paragraph " << f.paragraph << ", page properties " << f.pageProps << ", bullets " << f.bullets
             << ", indent " << f.indent << ", colours " << f.colors << ", go to " << f.goTo << ", panels " << f.panels;
}
FrontOffer frontOffer()
{
    mdiPRGMAIN *m = Form<mdiPRGMAIN>();
    auto on = [m](const char *item) { return m->Item(item)->isEnabled(); };
    bool panels = true;
    for (int n = 2; n <= 5; ++n)
        panels = panels && !m->StatusPanel(n)->isHidden();
    return {on("mnuFORMATPARAGRAPH"), on("mnuFILEPAGEPROPS"), on("mnuFORMATLISTSBULLETS"), on("mnuFORMATINDENTINCREASE"),
            on("mnuFORMATCOLORS"),    on("mnuEDITGOTO"),      panels};
}
const FrontOffer kText{false, false, false, false, false, true, true};
const FrontOffer kPageEditor{true, true, true, true, true, false, false};
const FrontOffer kSourceEditor{false, false, true, true, true, true, true};

QTabBar *documentTabs() { return Form<mdiPRGMAIN>()->tabDOCUMENTS; }

} // namespace

// However a document comes to the front, the menus and the status bar offer what it offers, not
// what the window in front before offered: a text after a page in either view, and the page
// again after the text.
TEST_F(PageWindow, TheMenusFollowTheDocumentInFrontWhicheverWayItComes)
{
    mdiPRGMAIN *m = Form<mdiPRGMAIN>();
    const QString dir = testenv::freshDir("front-ways");
    const QString textFile = dir + "/ten.txt";
    ASSERT_TRUE(testenv::writeFile(textFile, "ten\n"));
    frmDOCHTML *page = openPage("front-ways-page", "<html><body><p>page</p></body></html>");
    ASSERT_NE(page, nullptr);
    svc::clsDOCUMENTS->DocumentOpenType(textFile);
    QWidget *text = m->ActiveForm();
    ASSERT_TRUE(text && text->property("Tag").toString() == "TXT");

    using Way = std::function<void(QWidget *)>;
    const auto caption = [](QWidget *w) { return w->property("Caption").toString(); };
    const struct {
        const char *name;
        Way way;
    } ways[] = {
        {"its tab clicked",
         [&](QWidget *w) {
             const int i = DocumentTabs::Find(documentTabs(), caption(w));
             QTest::mouseClick(documentTabs(), Qt::LeftButton, {}, documentTabs()->tabRect(i).center());
         }},
        {"the window list",
         [&](QWidget *w) {
             ASSERT_TRUE(QMetaObject::invokeMethod(m, "cbtn1_Click"));
             QMenu *list = m->SubMenu("mnuWINDOWTOP");
             for (QAction *a : list->actions())
                 if (a->text().endsWith(w->windowTitle()))
                     a->trigger();
             list->hide();
         }},
        {"File > Open of the open file", [&](QWidget *w) { svc::clsDOCUMENTS->DocumentOpenFiles({caption(w)}); }},
        {"a recent item",
         [&](QWidget *w) {
             svc::clsDOCUMENTS->RecentFilesListAdd(caption(w));
             svc::clsDOCUMENTS->RecentFilesListSelectFile("0");
         }},
        {"a second start's hand-off", [&](QWidget *w) { modASSSET::HandedFileOpen(caption(w)); }},
    };
    const struct {
        const char *item;
        FrontOffer offer;
    } views[] = {{"mnuVIEWPAGEEDITOR", kPageEditor}, {"mnuVIEWSOURCEEDITOR", kSourceEditor}};
    for (const auto &v : views) {
        for (const auto &w : ways) {
            SCOPED_TRACE(std::string(w.name) + ", the page in " + v.item);
            ways[0].way(page);
            ASSERT_EQ(m->ActiveForm(), page);
            view(page, v.item);
            ASSERT_EQ(frontOffer(), v.offer);
            w.way(text);
            ASSERT_EQ(m->ActiveForm(), text);
            EXPECT_EQ(frontOffer(), kText);
            w.way(page);
            ASSERT_EQ(m->ActiveForm(), page);
            EXPECT_EQ(frontOffer(), v.offer);
        }
        // Windows that come new, and the one left when the one in front closes.
        SCOPED_TRACE(std::string("new windows, the page in ") + v.item);
        const struct {
            const char *name;
            std::function<void()> come;
        } arrivals[] = {
            {"File > New's text document", [] { svc::clsDOCUMENTS->DocumentCreateTXT(); }},
            {"a text file opened", [&] { svc::clsDOCUMENTS->DocumentOpenFiles({dir + "/opened.txt"}); }},
            {"a text file handed over", [&] { modASSSET::HandedFileOpen(dir + "/handed.txt"); }},
        };
        for (const char *f : {"opened.txt", "handed.txt"})
            ASSERT_TRUE(testenv::writeFile(dir + "/" + f, "new\n"));
        for (const auto &a : arrivals) {
            SCOPED_TRACE(a.name);
            ways[0].way(page);
            view(page, v.item);
            a.come();
            QWidget *arrived = m->ActiveForm();
            ASSERT_TRUE(arrived && arrived != page && arrived != text);
            EXPECT_EQ(frontOffer(), kText);
            ASSERT_TRUE(svc::clsDOCUMENTS->DocumentWindowClose(arrived));
        }
        // The page closing leaves the text in front.
        ways[0].way(text);
        ways[0].way(page);
        view(page, v.item);
        frmDOCHTML *closing = page;
        ASSERT_TRUE(svc::clsDOCUMENTS->DocumentWindowClose(closing));
        ASSERT_EQ(m->ActiveForm(), text);
        EXPECT_EQ(frontOffer(), kText) << "after the page in front closed";
        page = openPage("front-ways-page2", "<html><body><p>page</p></body></html>");
        ASSERT_NE(page, nullptr);
    }
    svc::clsDOCUMENTS->DocumentWindowClose(text);
}

// A page window going to the back while its page is on its way (a text document opened or
// handed over while the start's page loads) keeps no caret and waits for nothing: the window
// in front answers at once.
TEST_F(PageWindow, APageWindowGoingToTheBackWaitsForNoPageOnItsWay)
{
    frmDOCHTML *w = openPage("toback", "<html><head><title>B</title></head><body><p>back</p></body></html>");
    ASSERT_NE(w, nullptr);
    const QString next = testenv::freshDir("toback-next") + "/next.html";
    ASSERT_TRUE(testenv::writeFile(next, "<html><head><title>N</title></head><body><p>next</p></body></html>"));
    editor(w)->LoadDocument(next);
    ASSERT_FALSE(editor(w)->isReady());
    svc::clsDOCUMENTS->DocumentCreateTXT();
    QWidget *text = Form<mdiPRGMAIN>()->ActiveForm();
    ASSERT_NE(text, w);
    EXPECT_FALSE(editor(w)->isReady());
    waitPage(w);
    svc::clsDOCUMENTS->DocumentWindowClose(text);
}
