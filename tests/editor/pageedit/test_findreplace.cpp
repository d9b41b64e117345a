// The Find and Replace dialog and the Edit menu's Find, Find Next and Replace over the stand-in
// document windows: the boxes and their histories, the routing by view, the option boxes by
// their captions, each document's own search place, the modified mark, Page Clean and Insert
// Files.
#include "common/TestEnv.h"
#include "ActivateWindow.h"
#include "PageEditFixture.h"

#include "common/ModalAnswerer.h"
#include "docwindows/CaretStatus.h"
#include "pageedit/FindState.h"
#include "pageedit/clsDOCEDIT.h"
#include "pageedit/clsFINDREPL.h"
#include "pageedit/clsPAGEEDIT.h"
#include "pageedit/frmFINDREPL.h"
#include "spelling/clsSPELLING.h"
#include "startup/clsREGISTRY.h"
#include "status/frmPLSEWAIT.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>

namespace {

struct RecordingStatus : clsSTATUS {
    QStringList messages; // "number:part1:part2"
    void MessageBoxOpen(long n, const QString &p1, const QString &p2) override
    {
        messages << QString("%1:%2:%3").arg(n).arg(p1, p2);
    }
};

QString selection(QPlainTextEdit *box)
{
    const QTextCursor c = box->textCursor();
    return QString("%1,%2").arg(c.selectionStart()).arg(c.selectionEnd() - c.selectionStart());
}

void setText(QPlainTextEdit *box, const QString &text)
{
    const QSignalBlocker block(box);
    box->setPlainText(text);
    box->moveCursor(QTextCursor::Start);
}

QString setting(const QString &key, const QString &value)
{
    return svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + key, value, "<none>");
}

} // namespace

class FindReplace : public PageEditTest
{
protected:
    void SetUp() override
    {
        PageEditTest::SetUp();
        m_status = svc::clsSTATUS;
        svc::clsSTATUS = &status;
        if (FormLoaded<frmFINDREPL>())
            FormUnload<frmFINDREPL>();
        page = open<FakePage>("/tmp/site/page.html");
        text = open<FakeText>("/tmp/site/notes.txt");
        blnUNDOPENDING = true;
        blnUNDOGROUP = false;
        svc::clsSPELLING->lngFINDFLAGS = 0;
        // a page with text, which the recording page editor gives every range
        page->dhtmlEDITOR->dom.insert("text", "cat cat");
    }
    void TearDown() override
    {
        if (FormLoaded<frmFINDREPL>())
            FormUnload<frmFINDREPL>();
        svc::clsSTATUS = m_status;
        PageEditTest::TearDown();
    }
    void view(const char *v)
    {
        const QString s = v;
        page->strTABSEL = s == "S" ? "Source Editor" : s == "V" ? "Page Preview" : "Page Editor";
        setView(s == "S" ? "mnuVIEWSOURCEEDITOR" : s == "V" ? "mnuVIEWPAGEPREVIEW" : "mnuVIEWPAGEEDITOR");
        activate(s == "T" ? static_cast<QWidget *>(text) : page);
    }
    frmFINDREPL *dialog(const QString &find, const QString &with = QString())
    {
        frmFINDREPL *d = Form<frmFINDREPL>();
        d->cboFINDWHAT->setEditText(find);
        d->cboREPLACEWITH->setEditText(with);
        return d;
    }
    QStringList history(QComboBox *box)
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
    RecordingStatus status;
    FakePage *page = nullptr;
    FakeText *text = nullptr;

private:
    clsSTATUS *m_status = nullptr;
};

TEST_F(FindReplace, TheBoxesEnableTheButtonsAndTheHistoriesOutliveTheDialog)
{
    frmFINDREPL *d = Form<frmFINDREPL>();
    EXPECT_EQ(d->windowTitle(), "Find") << "a freshly loaded dialog is in its Find layout";
    EXPECT_TRUE(d->cboFINDWHAT->currentText().isEmpty());
    for (QWidget *w : {static_cast<QWidget *>(d->btnFINDNEXT), static_cast<QWidget *>(d->btnREPLACE),
                       static_cast<QWidget *>(d->btnREPLACEALL), static_cast<QWidget *>(d->cboREPLACEWITH)})
        EXPECT_FALSE(w->isEnabled()) << qPrintable(w->objectName());
    EXPECT_EQ(d->cboREPLACEWITH->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Button));

    d->cboFINDWHAT->setEditText("abc");
    EXPECT_TRUE(d->btnFINDNEXT->isEnabled());
    EXPECT_TRUE(d->btnREPLACE->isEnabled());
    EXPECT_TRUE(d->cboREPLACEWITH->isEnabled());
    EXPECT_EQ(setting("frmFINDREPL\\Details", "Find What Last Item"), "abc");
    d->cboREPLACEWITH->setEditText("abc");
    EXPECT_FALSE(d->btnREPLACE->isEnabled()) << "replacing a text by itself";
    EXPECT_FALSE(d->btnREPLACEALL->isEnabled());
    d->cboFINDWHAT->setEditText("");
    EXPECT_FALSE(d->btnFINDNEXT->isEnabled());
    EXPECT_FALSE(d->cboREPLACEWITH->isEnabled());

    // each text a search used goes to the top of its history, once
    view("T");
    setText(text->box, "abc xyz");
    for (const char *find : {"abc", "abc", "xyz"}) {
        d->cboFINDWHAT->setEditText(find);
        d->btnFINDNEXT->click();
    }
    EXPECT_EQ(history(d->cboFINDWHAT), QStringList({"xyz", "abc"}));
    d->ModeSet(true);
    d->cboFINDWHAT->setEditText("abc");
    d->cboREPLACEWITH->setEditText("def");
    d->btnREPLACE->click();
    d->ShowModeless();
    d->move(123, 145);
    d->close();
    ASSERT_TRUE(testenv::waitFor([] { return !FormLoaded<frmFINDREPL>(); }, 5000));
    EXPECT_EQ(setting("frmFINDREPL\\Items Total", "cboFINDWHATList Total"), "2");
    EXPECT_EQ(setting("frmFINDREPL\\Details", "cboFINDWHAT1"), "abc");
    EXPECT_EQ(setting("frmFINDREPL\\Details", "cboREPLACEWITH1"), "def");

    // loaded again: the newest texts in the boxes, in the Find layout
    d = Form<frmFINDREPL>();
    EXPECT_EQ(d->cboFINDWHAT->currentText(), "abc");
    EXPECT_EQ(d->cboREPLACEWITH->currentText(), "def");
    EXPECT_EQ(history(d->cboFINDWHAT), QStringList({"abc", "xyz"}));
    EXPECT_FALSE(d->cboREPLACEWITH->isVisibleTo(d)) << "loading the history leaves the layout as it was";
    d->ShowModeless();
    EXPECT_EQ(d->pos(), QPoint(123, 145));
}

TEST_F(FindReplace, TheBoxesSearchExactlyWhatWasTypedNotAHistoryEntryLikeIt)
{
    view("T");
    frmFINDREPL *d = Form<frmFINDREPL>();
    d->ModeSet(true);
    d->ShowModeless();
    d->cboFINDWHAT->addItem("Café");
    d->cboREPLACEWITH->addItem("Bistro ✓");
    d->cboFINDWHAT->setEditText("");
    d->cboREPLACEWITH->setEditText("");
    d->chkWHOLEWORD->click();
    setText(text->box, "Café café");

    QLineEdit *find = d->cboFINDWHAT->lineEdit();
    find->setFocus();
    QTest::keyClicks(find, "caf");
    EXPECT_EQ(d->cboFINDWHAT->currentText(), "caf") << "not completed from the history";
    QTest::sendKeyEvent(QTest::Click, find, Qt::Key_Eacute, QString("é"), Qt::NoModifier);
    // Return ends the edit, which must not swap the text for an entry that differs in case
    QTest::keyClick(find, Qt::Key_Return);
    EXPECT_EQ(d->cboFINDWHAT->currentText(), "café");
    EXPECT_EQ(selection(text->box), "5,4") << "Return is Find Next, on the text as typed";

    QLineEdit *with = d->cboREPLACEWITH->lineEdit();
    with->setFocus();
    QTest::keyClicks(with, "Bistro");
    EXPECT_EQ(d->cboREPLACEWITH->currentText(), "Bistro");
    d->btnREPLACEALL->click();
    EXPECT_EQ(text->box->toPlainText(), "Café Bistro");
}

TEST_F(FindReplace, TheOpenedDialogSelectsTheOldTextSoTypingReplacesIt)
{
    view("T");
    setText(text->box, "one two");
    frmFINDREPL *d = dialog("one", "uno");
    d->btnFINDNEXT->click();
    d->close();
    ASSERT_TRUE(testenv::waitFor([] { return !FormLoaded<frmFINDREPL>(); }, 5000));

    // loaded afresh, and again while it shows; Replace seeded by the document's selection
    // leaves the replacement to type, except straight after the Find layout, where the replace
    // box is still hidden when its focus is asked for
    struct Case {
        const char *name;
        void (clsFINDREPL::*open)();
        bool seeded;
        bool replaceBox;
    };
    const Case cases[] = {{"Find", &clsFINDREPL::FCNFINDDLG, false, false},
                           {"Find again", &clsFINDREPL::FCNFINDDLG, false, false},
                           {"Replace seeded after Find", &clsFINDREPL::REPLACE, true, false},
                           {"Replace", &clsFINDREPL::REPLACE, false, false},
                           {"Replace seeded", &clsFINDREPL::REPLACE, true, true}};
    for (const Case &c : cases) {
        if (c.seeded)
            text->box->selectAll();
        else
            text->box->moveCursor(QTextCursor::End);
        (svc::clsFINDREPL->*c.open)();
        d = Form<frmFINDREPL>();
        QComboBox *box = c.replaceBox ? d->cboREPLACEWITH : d->cboFINDWHAT;
        const QString old = box->currentText();
        ASSERT_FALSE(old.isEmpty()) << c.name;
        EXPECT_EQ(box->lineEdit()->selectedText(), old) << c.name;
        EXPECT_TRUE(d->focusWidget() == box || d->focusWidget() == box->lineEdit()) << c.name;
        QTest::keyClicks(box->lineEdit(), "new");
        EXPECT_EQ(box->currentText(), "new") << c.name;
        box->setEditText(old);
    }
}

TEST_F(FindReplace, TheOptionBoxesMeanWhatTheirCaptionsSayInEveryView)
{
    frmFINDREPL *d = dialog("cat");
    EXPECT_EQ(d->chkWHOLEWORD->text(), "Match text ca&se");
    EXPECT_EQ(d->chkMATCHCASE->text(), "Match whole words &only");

    d->chkWHOLEWORD->click();
    EXPECT_EQ(svc::clsSPELLING->lngFINDFLAGS, 4) << "the page view's options";
    for (const char *v : {"S", "T"}) {
        view(v);
        QPlainTextEdit *box = QString(v) == "S" ? page->srcTEXT->box() : text->box;
        if (QString(v) == "S") {
            page->blnTABSELECT = true;
            page->srcTEXT->setText("Cat cat");
            page->blnTABSELECT = false;
            page->srcTEXT->setSelStart("0");
        } else {
            setText(box, "Cat cat");
        }
        d->btnFINDNEXT->click();
        EXPECT_EQ(selection(box), "4,3") << v << ": case-sensitive";
    }
    d->chkWHOLEWORD->click();
    d->chkMATCHCASE->click();
    EXPECT_EQ(svc::clsSPELLING->lngFINDFLAGS, 2);
    setText(text->box, "concat cat");
    d->btnFINDNEXT->click();
    EXPECT_EQ(selection(text->box), "7,3") << "whole words only";

    // the page view gets the find text and the options
    view("P");
    page->dhtmlEDITOR->calls.clear();
    d->btnFINDNEXT->click();
    EXPECT_TRUE(page->dhtmlEDITOR->calls.join('|').contains("findText(cat,1073741823,2)"))
        << qPrintable(page->dhtmlEDITOR->calls.join('\n'));
}

TEST_F(FindReplace, EachDocumentSearchesOnFromItsOwnPlace)
{
    FakeText *other = open<FakeText>("/tmp/site/other.txt");
    setText(text->box, "x cat y cat z cat");
    setText(other->box, "cat cat");
    frmFINDREPL *d = dialog("cat");
    activate(text);
    d->btnFINDNEXT->click();
    d->btnFINDNEXT->click();
    EXPECT_EQ(selection(text->box), "8,3");
    activate(other);
    d->btnFINDNEXT->click();
    EXPECT_EQ(selection(other->box), "0,3") << "the other document starts at its own caret";
    activate(text);
    d->btnFINDNEXT->click();
    EXPECT_EQ(selection(text->box), "14,3") << "and this one goes on where it was";
    // a caret the user moves is where the search goes on from
    QTextCursor c = text->box->textCursor();
    c.setPosition(3);
    text->box->setTextCursor(c);
    d->btnFINDNEXT->click();
    EXPECT_EQ(selection(text->box), "8,3");
    EXPECT_TRUE(status.messages.isEmpty());
}

// Replace and Replace All mark the document on every click, also one that replaced nothing.
TEST_F(FindReplace, EveryReplaceClickMarksTheDocument)
{
    view("T");
    frmFINDREPL *d = dialog("cat", "dog");
    d->ModeSet(true);
    setText(text->box, "a cow");
    for (QPushButton *b : {d->btnREPLACE, d->btnREPLACEALL}) {
        text->blnDOCUNSAVED = false;
        b->click();
        EXPECT_TRUE(text->blnDOCUNSAVED) << qPrintable(b->text()) << ": nothing was replaced";
    }
    EXPECT_EQ(text->box->toPlainText(), "a cow");

    // Replace All without a selection finds the first match and replaces nothing
    setText(text->box, "cat 1 cat 2 cat");
    QTextCursor c = text->box->textCursor();
    c.setPosition(5);
    text->box->setTextCursor(c);
    text->blnDOCUNSAVED = false;
    d->btnREPLACEALL->click();
    EXPECT_EQ(text->box->toPlainText(), "cat 1 cat 2 cat");
    EXPECT_EQ(selection(text->box), "6,3");
    EXPECT_TRUE(text->blnDOCUNSAVED);
    // the second click replaces from the selected match to the end, as one undo step, and
    // searches no more
    text->snapshots = 0;
    status.messages.clear();
    d->btnREPLACEALL->click();
    EXPECT_EQ(text->box->toPlainText(), "cat 1 dog 2 dog");
    EXPECT_TRUE(text->blnDOCUNSAVED);
    EXPECT_EQ(text->snapshots, 1);
    EXPECT_EQ(status.messages, QStringList({"23::cat"}));
    EXPECT_EQ(text->box->toPlainText(), "cat 1 dog 2 dog");

    // Replace replaces the selected match and selects the next
    setText(text->box, "cat cat");
    text->blnDOCUNSAVED = false;
    d->btnFINDNEXT->click();
    d->btnREPLACE->click();
    EXPECT_EQ(text->box->toPlainText(), "dog cat");
    EXPECT_EQ(selection(text->box), "4,3");
    EXPECT_TRUE(text->blnDOCUNSAVED);

    // the page view likewise
    view("P");
    page->blnDOCUNSAVED = false;
    page->dhtmlEDITOR->dom.insert("text", "x");
    page->dhtmlEDITOR->dom.insert("textreplaceall", 0);
    d->btnREPLACEALL->click();
    EXPECT_TRUE(page->blnDOCUNSAVED);
    page->blnDOCUNSAVED = false;
    page->dhtmlEDITOR->dom.insert("textreplaceall", 3);
    d->btnREPLACEALL->click();
    EXPECT_TRUE(page->blnDOCUNSAVED);
    EXPECT_EQ(page->strLASTEDITED, "PAGEEDIT");
    EXPECT_TRUE(page->dhtmlEDITOR->calls.contains("TextReplaceAll(cat,dog,0)")) << qPrintable(page->dhtmlEDITOR->calls.join('\n'));
}

TEST_F(FindReplace, ThePreviewSearchesWhereTheNewestTextIs)
{
    frmFINDREPL *d = dialog("cat", "dog");
    view("V");
    page->blnTABSELECT = true;
    page->srcTEXT->setText("<p>cat</p>");
    page->blnTABSELECT = false;
    page->strLASTEDITED = "SOURCEEDIT";
    page->dhtmlEDITOR->calls.clear();
    page->srcTEXT->setSelStart("0");
    d->btnFINDNEXT->click();
    EXPECT_EQ(page->srcTEXT->SelText(), "cat") << "the source box holds the newer text";
    EXPECT_FALSE(page->dhtmlEDITOR->calls.join('|').contains("findText"));
    d->btnREPLACEALL->click();
    EXPECT_EQ(page->srcTEXT->text(), "<p>dog</p>");
    EXPECT_EQ(page->strLASTEDITED, "SOURCEEDIT");
    page->strLASTEDITED = "PAGEEDIT";
    d->btnFINDNEXT->click();
    EXPECT_TRUE(page->dhtmlEDITOR->calls.join('|').contains("findText(cat"));
}

TEST_F(FindReplace, TheEditMenuCommandsSeedOpenAndRepeat)
{
    // Find with a page editor selection: its text, and the clipboard stays the user's
    view("P");
    QApplication::clipboard()->setText("the user's");
    page->dhtmlEDITOR->dom.insert("text", "abc");
    svc::clsFINDREPL->FCNFINDDLG();
    frmFINDREPL *d = Form<frmFINDREPL>();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), "Find");
    EXPECT_EQ(d->cboFINDWHAT->currentText(), "abc");
    EXPECT_FALSE(d->cboREPLACEWITH->isVisible());
    EXPECT_EQ(QApplication::clipboard()->text(), "the user's");
    EXPECT_EQ(d->parentWidget(), main) << "owned by the main window";
    EXPECT_FALSE(d->isModal());

    // nothing selected keeps the find text; Replace switches the layout
    page->dhtmlEDITOR->dom.insert("text", "");
    svc::clsFINDREPL->REPLACE();
    EXPECT_EQ(d->windowTitle(), "Replace");
    EXPECT_EQ(d->cboFINDWHAT->currentText(), "abc");
    EXPECT_TRUE(d->cboREPLACEWITH->isVisible());
    EXPECT_TRUE(d->btnREPLACEALL->isVisible());
    // a seeded Replace leaves the replacement to type
    view("T");
    setText(text->box, "one two");
    text->box->selectAll();
    svc::clsFINDREPL->REPLACE();
    EXPECT_EQ(d->cboFINDWHAT->currentText(), "one two");
    EXPECT_TRUE(d->focusWidget() == d->cboREPLACEWITH || d->focusWidget() == d->cboREPLACEWITH->lineEdit());

    // Find Next: the page view searches the text as typed and keeps it trimmed in the history
    d->hide();
    view("P");
    page->dhtmlEDITOR->dom.insert("text", "cat");
    d = dialog("  cat ");
    page->dhtmlEDITOR->calls.clear();
    svc::clsFINDREPL->FCNFINDa();
    EXPECT_FALSE(d->isVisible()) << "Find Next searches without the dialog";
    EXPECT_TRUE(page->dhtmlEDITOR->calls.join('|').contains("findText(  cat ,"));
    EXPECT_EQ(history(d->cboFINDWHAT).value(0), "cat");
    EXPECT_TRUE(blnFINDNEXTENABLED);
    EXPECT_TRUE(main->Item("mnuEDITFINDNEXT")->isEnabled());
    CaretStatus::TextSelectStatus(5, 0);
    EXPECT_TRUE(main->Item("mnuEDITFINDNEXT")->isEnabled()) << "on in every text once a search has run";
    CaretStatus::TextSelectStatus(0, 0);
    EXPECT_FALSE(main->Item("mnuEDITFINDNEXT")->isEnabled()) << "an empty text has nothing to find";
    // with nothing to search for it opens the dialog instead, as it was left: the page's
    // selection does not go into it
    page->dhtmlEDITOR->dom.insert("text", "selected");
    d->cboFINDWHAT->setEditText("   ");
    svc::clsFINDREPL->FCNFINDa();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->cboFINDWHAT->currentText(), "   ");
    // in the source view and a text window an empty find text finds nothing, and no dialog opens
    for (const char *v : {"S", "T"}) {
        SCOPED_TRACE(v);
        view(v);
        d->hide();
        status.messages.clear();
        d->cboFINDWHAT->setEditText("");
        svc::clsFINDREPL->FCNFINDa();
        EXPECT_FALSE(d->isVisible());
        EXPECT_TRUE(status.messages.isEmpty());
    }
    // in a text window the history keeps the text as typed
    view("T");
    setText(text->box, "a  cat");
    d->cboFINDWHAT->setEditText(" cat");
    svc::clsFINDREPL->FCNFINDa();
    EXPECT_EQ(selection(text->box), "2,4");
    EXPECT_EQ(history(d->cboFINDWHAT).value(0), " cat");
}

TEST_F(FindReplace, PageCleanIsOneUndoStepOfTheSourceBox)
{
    view("S");
    page->blnTABSELECT = true;
    page->srcTEXT->setText("<p>a  b</p>\n<pre>x  y\n z</pre>");
    page->blnTABSELECT = false;
    page->blnDOCUNSAVED = false;
    page->snapshots = 0;
    blnUNDOPENDING = false;
    blnUNDOGROUP = false;
    main->stbSTATUSMDI->showMessage("a menu's help line");
    svc::clsDOCEDIT->PAGECLEAN();
    EXPECT_EQ(page->srcTEXT->text(), "<p>a b</p>\n<pre>x  y\n z</pre>");
    EXPECT_EQ(page->snapshots, 1) << "the text before the clean-up is a step";
    EXPECT_TRUE(blnUNDOPENDING) << "and the cleaned text the next one";
    EXPECT_EQ(page->srcTEXT->property("Tag").toString(), "1");
    EXPECT_TRUE(page->blnDOCUNSAVED);
    ASSERT_EQ(status.messages.size(), 1);
    EXPECT_TRUE(status.messages[0].startsWith("32:Reduced file size by : 0.001 Kb")) << qPrintable(status.messages[0]);
    EXPECT_TRUE(main->stbSTATUSMDI->currentMessage().isEmpty()) << "the panels show again";
    EXPECT_EQ(main->StatusPanel(5)->text(), "File Size: 0.0 Kb");
    EXPECT_TRUE(page->dhtmlEDITOR->calls.filter("DocumentHTML").isEmpty()) << "the page editor's older text is not taken";
}

class InsertFiles : public FindReplace
{
protected:
    void SetUp() override
    {
        FindReplace::SetUp();
        folder = testenv::freshDir("insertfiles");
        testenv::writeFile(folder + "/a.txt", "one <b>&\n");
        testenv::writeFile(folder + "/b.txt", "two");
        testenv::writeFile(folder + "/c.html", "<html><head><title>t</title></head><body><p>cee</p></body></html>");
        testenv::writeFile(folder + "/d.htm", "<p>dee</p>");
        testenv::writeFile(folder + "/pic.gif", "GIF89a");
        testenv::writeFile(folder + "/bin.dat", QByteArray("x\0y", 3));
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL,
                                     modTEXTLIB::strCMDOPENFOLDER, "/tmp");
    }
    // Chooses the files in the open dialog as the user does, or cancels it.
    void insert(const QStringList &names)
    {
        const QString dir = folder;
        bool centred = false;
        ModalAnswerer answer({[names, dir, &centred](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            ASSERT_TRUE(d);
            centred = CentredOnScreen(w);
            if (names.isEmpty()) {
                d->reject();
                return;
            }
            d->setDirectory(dir);
            QStringList quoted;
            for (const QString &n : names)
                quoted << '"' + n + '"';
            d->findChild<QLineEdit *>("fileNameEdit")->setText(quoted.join(' '));
            QMetaObject::invokeMethod(d, "accept");
        }});
        svc::clsPAGEEDIT->InsertFiles();
        ASSERT_EQ(answer.answered(), 1);
        EXPECT_TRUE(centred) << "the open dialog opens centred";
    }
    QString openFolder() { return setting("GLOBAL\\Details", modTEXTLIB::strCMDOPENFOLDER); }
    QString folder;
};

TEST_F(InsertFiles, TextFilesGoInOneAfterAnotherAndACancelInsertsNothing)
{
    view("T");
    setText(text->box, "[]");
    text->box->moveCursor(QTextCursor::NextCharacter);
    text->blnDOCUNSAVED = false;
    insert({});
    EXPECT_EQ(text->box->toPlainText(), "[]");
    EXPECT_TRUE(text->blnDOCUNSAVED) << "every run marks the document, a cancel too";
    EXPECT_EQ(openFolder(), "") << "a cancel leaves no start folder";
    EXPECT_EQ(main->cdlDIALOG.InitDir, "");

    text->snapshots = 0;
    insert({"a.txt", "pic.gif", "b.txt"});
    EXPECT_EQ(text->box->toPlainText(), "[one <b>&\ntwo]") << "the picture is passed over, the text taken as it is";
    EXPECT_TRUE(text->blnDOCUNSAVED);
    EXPECT_EQ(text->snapshots, 1);
    EXPECT_EQ(openFolder(), folder);
    EXPECT_TRUE(status.messages.isEmpty());

    // only a picture: nothing goes in, the run still marks the document
    text->blnDOCUNSAVED = false;
    insert({"pic.gif"});
    EXPECT_EQ(text->box->toPlainText(), "[one <b>&\ntwo]");
    EXPECT_TRUE(text->blnDOCUNSAVED);

    // a file that is no text: nothing goes in, the document stays as it was, the user is told
    text->blnDOCUNSAVED = false;
    insert({"a.txt", "bin.dat"});
    EXPECT_EQ(text->box->toPlainText(), "[one <b>&\ntwo]");
    EXPECT_FALSE(text->blnDOCUNSAVED);
    EXPECT_EQ(status.messages, QStringList({"71:" + folder + "/bin.dat:"}));
}

TEST_F(InsertFiles, ThePageTakesPicturesAsLinksHtmlAsMarkupAndTextEscaped)
{
    view("P");
    page->setWindowTitle(folder + "/site/page.html");
    page->blnDOCUNSAVED = false;
    insert({"pic.gif", "a.txt", "c.html", "d.htm"});
    const QStringList pastes = page->dhtmlEDITOR->calls.filter(".pasteHTML(");
    ASSERT_EQ(pastes.size(), 1) << "one insertion, one undo step: " << qPrintable(page->dhtmlEDITOR->calls.join('\n'));
    // in the folder's listing order, whatever order they were picked in
    EXPECT_EQ(pastes[0], "DOM range.pasteHTML(one &lt;b&gt;&amp;<BR><p>cee</p>&lt;p&gt;dee&lt;/p&gt;<IMG src=\"../pic.gif\">)");
    EXPECT_EQ(page->strLASTEDITED, "PAGEEDIT");
    EXPECT_TRUE(page->blnDOCUNSAVED);

    // a picture in the source view is refused, and nothing of the other files goes in
    view("S");
    page->blnTABSELECT = true;
    page->srcTEXT->setText("<p></p>");
    page->blnTABSELECT = false;
    page->blnDOCUNSAVED = false;
    insert({"a.txt", "pic.gif"});
    EXPECT_EQ(page->srcTEXT->text(), "<p></p>");
    EXPECT_FALSE(page->blnDOCUNSAVED);
    EXPECT_EQ(status.messages, QStringList({"70:" + folder + "/pic.gif:"}));
    // text files go into the source box as text, after a pause for pending paints
    insert({"b.txt"});
    EXPECT_EQ(page->srcTEXT->text(), "two<p></p>");
    EXPECT_TRUE(page->blnDOCUNSAVED);
    EXPECT_EQ(page->srcTEXT->property("Tag").toString(), "1");
    EXPECT_TRUE(FormLoaded<frmPLSEWAIT>());
    EXPECT_TRUE(testenv::waitFor([] { return !FormLoaded<frmPLSEWAIT>(); }, 10000)) << "the pause ends by itself";
}

// Pictures are the files the dialog offers under All Pictures, BMP, JPG, PNG and GIF; another
// picture file is a file like any other, and one that holds no text is refused.
TEST_F(InsertFiles, OnlyThePicturesOfTheDialogAreTakenAsPictures)
{
    view("P");
    page->setWindowTitle(folder + "/page.html");
    for (const char *name : {"p.bmp", "p.jpg", "p.png", "p.gif", "p.jpeg"})
        testenv::writeFile(folder + "/" + name, QByteArray("\x89PIC\0", 6));
    insert({"p.bmp", "p.jpg", "p.png", "p.gif"});
    EXPECT_EQ(page->dhtmlEDITOR->calls.filter(".pasteHTML(").value(0),
              "DOM range.pasteHTML(<IMG src=\"p.bmp\"><IMG src=\"p.gif\"><IMG src=\"p.jpg\"><IMG src=\"p.png\">)");
    status.messages.clear();
    insert({"p.jpeg"});
    EXPECT_EQ(status.messages, QStringList({"71:" + folder + "/p.jpeg:"}));
}

TEST(MouseOverScript, EighteenLinesDefineTheTwoFunctions)
{
    const QString script = clsPAGEEDIT::JavaScriptMouseOverFile();
    const QStringList lines = script.split("\r\n");
    EXPECT_EQ(lines.size(), 18);
    EXPECT_FALSE(script.endsWith("\r\n"));
    EXPECT_FALSE(script.contains(QRegularExpression("[^\r]\n")));
    EXPECT_TRUE(lines[0].startsWith("function MM_swapImage()"));
    EXPECT_TRUE(lines[14].startsWith("function MM_swapImgRestore()"));
    EXPECT_EQ(script.count('{'), script.count('}'));
}
