// Find and replace, Page Clean and Insert Files on the real page editor, through the Find and
// Replace dialog, the menus and the keys, in the page window the folder's cases share.
#include "common/TestEnv.h"
#include "RealPageFixture.h"

#include "common/ModalAnswerer.h"
#include "pageedit/frmFINDREPL.h"
#include "platform/webbrowser/WebBrowser.h"
#include "spelling/clsSPELLING.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QWebEnginePage>

namespace {

// The selection's text and where it starts in the page text: "text@offset".
QString selected(DHTMLEdit &ed)
{
    // The range is made anew from the live selection, so moving its start in the last step leaves
    // what is selected in the page as it was.
    DomObject r = ed.DOM().selection().createRange();
    const QString text = r.text();
    // moveStart returns how many characters it really moved, negative when going back, and stops
    // at the start of the page. Asking for far more than a page holds therefore yields the offset
    // once negated: with Cat selected in "cat Cat" the start moves by -4 and the result is
    // "Cat@4". A bare caret gives an empty text before the "@".
    return text + "@" + QString::number(-r.moveStart("character", -100000000));
}

frmFINDREPL *findDialog(const QString &find, const QString &with, bool matchCase, bool whole)
{
    frmFINDREPL *d = Form<frmFINDREPL>();
    d->cboFINDWHAT->setEditText(find);
    d->cboREPLACEWITH->setEditText(with);
    // the options take effect when a box is clicked, as the user sets them
    if (d->chkWHOLEWORD->isChecked() != matchCase)
        d->chkWHOLEWORD->click();
    if (d->chkMATCHCASE->isChecked() != whole)
        d->chkMATCHCASE->click();
    svc::clsSPELLING->WebFindResetVals();
    return d;
}

// Counts with regard to case and also inside longer words, so the words looked for must not occur
// in the filler text around them.
int count(const QString &text, const QString &word) { return int(text.count(word)); }

} // namespace

TEST_F(RealPageEditor, PageViewFindNextCyclesThroughTheHitsInEachMode)
{
    item("mnuVIEWPAGEEDITOR");
    // Offsets count from the start of the page text, "cat Cat cAT xcat.": the words begin at 0, 4,
    // 8 and 12, and the cat inside xcat at 13. Each list is in page order, which is also the order
    // the presses must follow.
    const struct {
        bool matchCase, whole;
        QStringList hits;
    } modes[] = {
        {false, false, {"cat@0", "Cat@4", "cAT@8", "cat@13"}},
        {false, true, {"cat@0", "Cat@4", "cAT@8"}},
        {true, false, {"cat@0", "cat@13"}},
        {true, true, {"cat@0"}},
    };
    for (const auto &m : modes) {
        SCOPED_TRACE(QString("case %1 whole %2").arg(m.matchCase).arg(m.whole).toStdString());
        page("<p>cat Cat cAT xcat.</p>");
        frmFINDREPL *d = findDialog("cat", "", m.matchCase, m.whole);
        g_status->messages.clear();
        QStringList seen;
        // One press for each expected hit and no more, so a message in this stretch would mean
        // that the search ended too early.
        for (int i = 0; i < m.hits.size(); ++i) {
            d->btnFINDNEXT->click();
            seen << selected(ed());
        }
        EXPECT_EQ(seen, m.hits);
        EXPECT_TRUE(g_status->messages.isEmpty());
        // In the first mode this is the fifth press after four hits: it reports the end, and the
        // sixth selects cat@0 again.
        d->btnFINDNEXT->click();
        EXPECT_EQ(g_status->messages, QStringList({"22::cat"})) << "the press after the last hit";
        d->btnFINDNEXT->click();
        EXPECT_EQ(selected(ed()), m.hits.first()) << "and the next starts again at the top";
    }

    // a cycle counts up to the selected hit: with Cat selected, cat and Cat, then the end
    page("<p>cat Cat cAT xcat.</p>");
    frmFINDREPL *d = findDialog("cat", "", false, false);
    DomObject r = ed().DOM().body().createTextRange();
    // The range has to land on the capitalised word at 4, not on the cat at 0, or the cycle below
    // would begin on another hit and end after a different number of presses.
    ASSERT_TRUE(r.findText("Cat", 1073741823, 4));
    r.select();
    g_status->messages.clear();
    d->btnFINDNEXT->click();
    EXPECT_EQ(selected(ed()), "cat@0");
    d->btnFINDNEXT->click();
    EXPECT_EQ(selected(ed()), "Cat@4");
    // The third press already reports the end, although cAT@8 and cat@13 lie further on, because
    // the selection stood on the second hit when the cycle began.
    d->btnFINDNEXT->click();
    EXPECT_EQ(g_status->messages, QStringList({"22::cat"}));
}

TEST_F(RealPageEditor, PageViewReplaceTakesTheHitFindNextSelectedAndInsertsText)
{
    item("mnuVIEWPAGEEDITOR");
    page("<p>cat Cat <b>cAT</b> concatenate</p>");
    // Cleared after the page is filled, so that the check further down can only be met by what the
    // dialog does.
    g_page->blnDOCUNSAVED = false;
    frmFINDREPL *d = findDialog("cat", "dog", false, true);
    d->ModeSet(true);
    d->btnFINDNEXT->click();
    d->btnFINDNEXT->click();
    ASSERT_EQ(selected(ed()), "Cat@4");
    d->btnREPLACE->click();
    EXPECT_EQ(body(), "<P>cat dog <B>cAT</B> concatenate</P>")
        << "whole words without case: the hit selected is the one replaced";
    // The replacement is as long as the word it replaces, so cAT still starts at 8 after the
    // change.
    EXPECT_EQ(selected(ed()), "cAT@8") << "and the next hit is selected";
    EXPECT_TRUE(g_page->blnDOCUNSAVED);
    EXPECT_EQ(g_page->strLASTEDITED, "PAGEEDIT");

    // Replace All puts the replacement in as HTML, keeps the markup around each hit, is one
    // undo step, and the caret goes back behind the earlier selection
    page("<p>cat <b>cat</b> x</p><p>concat cat</p>");
    // This refills the dialog that d already points to, so its result is not needed.
    findDialog("cat", "<b>dog</b>", false, true);
    select("x");
    g_status->messages.clear();
    d->btnREPLACEALL->click();
    EXPECT_EQ(body(), "<P><B>dog</B> <B><B>dog</B></B> x</P><P>concat <B>dog</B></P>");
    EXPECT_EQ(g_status->messages, QStringList({"23::cat"}));
    // The text before the "@" is empty because the selection has collapsed to a caret. "dog dog x"
    // has nine characters, so the caret is expected at 9, right behind the x.
    EXPECT_EQ(selected(ed()), "@" + QString::number(QString("dog dog x").size()));
    item("mnuEDITUNDO");
    EXPECT_TRUE(bodyIs("<P>cat <B>cat</B> x</P><P>concat cat</P>"));

    // no hit: message 23, and the page is not changed, though the click marks it
    page("<p>nothing here</p>");
    g_page->blnDOCUNSAVED = false;
    g_status->messages.clear();
    d->btnREPLACEALL->click();
    EXPECT_EQ(body(), "<P>nothing here</P>");
    EXPECT_EQ(g_status->messages, QStringList({"23::cat"}));
    EXPECT_TRUE(g_page->blnDOCUNSAVED);
}

TEST_F(RealPageEditor, ReplaceAllInALargePageIsOneUndoStep)
{
    item("mnuVIEWPAGEEDITOR");
    QString html;
    int needles = 0;
    // The needles fall on paragraphs 0, 130, 260 and so on up to 12870. The page needs a little
    // over 13000 paragraphs to reach its size, so without the cap paragraph 13000 would add a
    // needle and break the count of 100.
    for (int k = 0; html.size() < 1000000; ++k) {
        const bool needle = k % 130 == 0 && needles < 100;
        needles += needle;
        html += QString("<p>Paragraph %1 with <b>bold</b> words%2 and more text to fill the page</p>\n")
                    .arg(k)
                    .arg(needle ? " needle" : "");
    }
    ASSERT_EQ(count(html, "needle"), 100);
    page(html);
    frmFINDREPL *d = findDialog("needle", "thread", false, true);
    g_status->messages.clear();
    d->btnREPLACEALL->click();
    EXPECT_EQ(g_status->messages, QStringList({"23::needle"}));
    // The text is read through a range over the body, so only the words of the page are counted
    // and not its markup.
    const QString replaced = ed().DOM().body().createTextRange().text();
    EXPECT_EQ(count(replaced, "needle"), 0);
    EXPECT_EQ(count(replaced, "thread"), 100);

    ed().ExecCommand(DECMD_UNDO);
    const QString back = ed().DOM().body().createTextRange().text();
    EXPECT_EQ(count(back, "needle"), 100) << "one Undo takes every replacement back";
    EXPECT_EQ(count(back, "thread"), 0);
    ed().ExecCommand(DECMD_REDO);
    EXPECT_EQ(count(ed().DOM().body().createTextRange().text(), "thread"), 100);
}

TEST_F(RealPageEditor, PageCleanKeepsPreformattedTextAndScriptsAndUndoesInOneStep)
{
    // The double blanks, the tab and the line breaks here, and the double blank in the script, are
    // what a cleaner that squeezes white space would lose. The paragraph with three blanks is the
    // counterpart that has to shrink.
    const QString pre = "<pre>  two  blanks\n\tand a tab\n</pre>";
    const QString script = "<script>\nif (a  < b) {\n  go();\n}\n</script>";
    const QString source = "<html>\n<head>\n" + script + "\n</head>\n<body>\n<p>one   two</p>\n" + pre + "\n</body>\n</html>";
    item("mnuVIEWSOURCEEDITOR");
    ASSERT_EQ(g_page->strTABSEL, "Source Editor");
    g_page->srcTEXT->setText(source);
    g_page->blnDOCUNSAVED = false;
    g_status->messages.clear();
    item("mnuTOOLSPAGECLEAN");
    const QString cleaned = g_page->srcTEXT->text();
    EXPECT_TRUE(cleaned.contains(pre)) << qPrintable(cleaned);
    EXPECT_TRUE(cleaned.contains(script)) << qPrintable(cleaned);
    EXPECT_TRUE(cleaned.contains("<p>one two</p>")) << qPrintable(cleaned);
    // This must stop the case when it fails, as the next check reads the first message.
    ASSERT_EQ(g_status->messages.size(), 1);
    EXPECT_TRUE(g_status->messages[0].startsWith("32:Reduced file size by : ")) << qPrintable(g_status->messages[0]);
    EXPECT_TRUE(g_page->blnDOCUNSAVED);

    item("mnuEDITUNDO");
    EXPECT_EQ(g_page->srcTEXT->text(), source) << "one Undo brings the page back as it was";
    item("mnuEDITREDO");
    EXPECT_EQ(g_page->srcTEXT->text(), cleaned);

    // back in the page editor, the cleaned page shows, its preformatted text whole
    item("mnuVIEWPAGEEDITOR");
    ASSERT_TRUE(ed().waitReady(30000));
    ASSERT_TRUE(testenv::waitFor([] { return body().contains("<PRE>"); }, 20000)) << qPrintable(body());
    // The body read from the page editor has upper-case tags and \r\n line ends, so the same text
    // is compared in another spelling than in the source view.
    EXPECT_TRUE(body().contains("<PRE>  two  blanks\r\n\tand a tab\r\n</PRE>")) << qPrintable(body());
}

TEST_F(RealPageEditor, CtrlHInThePageEditorOpensReplaceSeededWithTheSelection)
{
    item("mnuVIEWPAGEEDITOR");
    page("<p>alpha beta</p>");
    // An earlier case may have left the dialog open; hidden first, it can only be visible later
    // because the key opened it.
    if (FormLoaded<frmFINDREPL>())
        FormIfLoaded<frmFINDREPL>()->hide();
    // the keys go to the page editor of the active main window, as the user types them
    main()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main()));
    // A web view hands its input to an inner widget, its focus proxy, so keys sent to the view
    // itself may not reach the page. The view serves only when there is no proxy.
    QWidget *target = ed().view()->focusProxy() ? ed().view()->focusProxy() : ed().view();
    ed().view()->setFocus();
    select("beta");
    QTest::keyClick(target, Qt::Key_H, Qt::ControlModifier);
    ASSERT_TRUE(testenv::waitFor([] { return FormLoaded<frmFINDREPL>() && Form<frmFINDREPL>()->isVisible(); }, 10000));
    frmFINDREPL *d = Form<frmFINDREPL>();
    EXPECT_EQ(d->windowTitle(), "Replace");
    EXPECT_EQ(d->cboFINDWHAT->currentText(), "beta") << "seeded with the selection";
    EXPECT_EQ(body(), "<P>alpha beta</P>") << "the key does nothing to the page";
    d->hide();
}

TEST_F(RealPageEditor, InsertFilesPutsPicturesMarkupAndEscapedTextIntoThePage)
{
    item("mnuVIEWPAGEEDITOR");
    // The window title holds the page's path. With the files written beside the page, the
    // picture's address comes out as plain "p.gif".
    const QString folder = QFileInfo(g_page->windowTitle()).absolutePath();
    testenv::writeFile(folder + "/note.txt", "a <b> & c");
    testenv::writeFile(folder + "/part.html", "<html><head><title>t</title></head><body><i>part</i></body></html>");
    testenv::writeFile(folder + "/p.gif", "GIF89a");
    page("<p>x</p>");
    select("x");
    g_page->blnDOCUNSAVED = false;
    // Set up before the menu item is triggered, since the modal dialog holds up the test until
    // something closes it.
    ModalAnswerer answer({[folder](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        ASSERT_TRUE(d);
        d->setDirectory(folder);
        // Several names, each in quotes, select several files at once. The field is found by the
        // object name it has in Qt's own file dialog.
        d->findChild<QLineEdit *>("fileNameEdit")->setText("\"p.gif\" \"note.txt\" \"part.html\"");
        // accept is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(d, "accept");
    }});
    item("mnuINSERTFILES");
    ASSERT_EQ(answer.answered(), 1);
    // in the order the dialog gives the files
    EXPECT_TRUE(bodyIs("<P>a &lt;b&gt; &amp; c<IMG src=\"p.gif\"><I>part</I></P>")) << qPrintable(body());
    EXPECT_TRUE(g_page->blnDOCUNSAVED);
    item("mnuEDITUNDO");
    EXPECT_TRUE(bodyIs("<P>x</P>")) << "one insertion, one undo step: " << qPrintable(body());
}

// The script the picture tools write: swapping a picture on and back again, reached either way
// the pages' handlers name it.
TEST_F(RealPageEditor, MouseOverScriptSwapsPicturesAndPutsThemBack)
{
    const QString dir = testenv::freshDir("mouseover");
    ASSERT_TRUE(testenv::writeFile(dir + "/scripts.js", clsPAGEEDIT::JavaScriptMouseOverFile().toUtf8()));
    ASSERT_TRUE(testenv::writeFile(dir + "/page.html", "<html><head><script src=\"scripts.js\"></script></head>"
                                                       "<body><img name=\"a\" src=\"a.gif\"></body></html>"));
    platform::WebBrowser b;
    // The spy has to listen before the navigation starts, or the signal could pass unseen.
    QSignalSpy loaded(&b, &platform::WebBrowser::DocumentComplete);
    b.Navigate2(dir + "/page.html");
    ASSERT_TRUE(testenv::waitFor([&] { return loaded.count() > 0; }, 30000));
    // Runs a script and waits for its result, which arrives later through the callback. The result
    // is the value of the last expression, here the picture's full address, and the part after the
    // last slash is kept, as in "b.gif".
    auto run = [&](const QString &script) {
        QVariant answer;
        bool done = false;
        b.page()->runJavaScript(script, [&](const QVariant &v) {
            answer = v;
            done = true;
        });
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda has to
        // return a string.
        EXPECT_TRUE(testenv::waitFor([&] { return done; }, 10000));
        return answer.toString().section('/', -1);
    };
    EXPECT_EQ(run("MM_swapImage('document.a','document.a','b.gif'); document.a.src"), "b.gif");
    EXPECT_EQ(run("MM_swapImgRestore(); document.a.src"), "a.gif");
    // a layer reference of an older browser is read as a reference into the document
    EXPECT_EQ(run("MM_swapImage(\"document.layers['x'].document.a\",\"document.all['a']\",'c.gif'); document.a.src"),
              "c.gif");
    // Coming back to a.gif shows that the second swap, too, kept the picture that was there before
    // it.
    EXPECT_EQ(run("MM_swapImgRestore(); document.a.src"), "a.gif");
}
