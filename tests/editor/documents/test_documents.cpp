// The document service driven as the menus drive it: new, open, save, save as, revert, close
// and the recent files, against real files in a temporary folder.
#include "DocsFixture.h"

#include "common/FileTraps.h"
#include "common/ModalAnswerer.h"
#include "documents/DocumentTabs.h"
#include "documents/InterruptedSave.h"
#include "documents/TextImport.h"
#include "platform/shell/LocalFile.h"
#include "startup/modASSSET.h"

#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLocale>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <functional>

TEST_F(Docs, UneditedDocumentsAreWrittenBackByteForByte)
{
    const QByteArray big = QByteArray("line of a big file \xc3\xa9\r\n").repeated(10 * 1024 * 1024 / 23);
    const struct {
        const char *name;
        QByteArray bytes;
        QByteArray saved; // empty: the same bytes
    } cases[] = {
        {"utf8.txt", "caf\xc3\xa9 \xe2\x82\xac\nline two\n", {}},
        {"utf8bom.xml", "\xef\xbb\xbf<a>\xc3\xa9</a>\r\n", {}},
        {"cp1252.css", "/* caf\xe9 na\xefve \x80 \xa0 */\r\n", {}},
        {"crlf.txt", "one\r\ntwo\r\n", {}},
        {"lf.txt", "one\ntwo\n", {}},
        {"nul.txt", QByteArray("before\0after\n", 13), {}},
        {"noend-crlf.txt", "one\r\ntwo", "one\r\ntwo\r\n"},
        {"noend-lf", "one\ntwo", "one\ntwo\n"},
        {"big.txt", big, {}},
        {"page.html", "<HTML><body class=x data-a='1'>Gr\xfc\xdf Gott&nbsp;</body></HTML>\r\n", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString p = file(c.name, c.bytes);
        svc::clsDOCUMENTS->DocumentOpenType(p);
        ASSERT_TRUE(active());
        EXPECT_EQ(active()->Caption(), p);
        EXPECT_EQ(panel4(), "Original");
        EXPECT_TRUE(svc::clsDOCUMENTS->DocumentSaveExists());
        const QByteArray expect = c.saved.isEmpty() ? c.bytes : c.saved;
        EXPECT_TRUE(testenv::readFile(p) == expect);
        // A second save adds nothing more.
        EXPECT_TRUE(svc::clsDOCUMENTS->DocumentSaveExists());
        EXPECT_TRUE(testenv::readFile(p) == expect);
    }
    // The one file with a NUL byte is no text, and says so when it opens.
    EXPECT_EQ(status->messages, (QList<QPair<long, QString>>{{clsDOCUMENTS::kMessageNotText, dir + "/nul.txt"}}));
}

TEST_F(Docs, AFileWithANulByteIsShownWhole)
{
    svc::clsDOCUMENTS->DocumentOpenType(file("nul.txt", QByteArray("ab\0cd", 5)));
    EXPECT_EQ(active()->DocumentText(), QString::fromLatin1("ab\0cd", 5));
}

TEST_F(Docs, AnEditedDocumentKeepsItsEncodingAndLineEnds)
{
    const QString p = file("edit.txt", "caf\xe9\r\nsecond\r\n");
    svc::clsDOCUMENTS->DocumentOpenType(p);
    type(QStringLiteral(u"more \u00e9"));
    EXPECT_EQ(panel4(), "Modified");
    EXPECT_TRUE(saveEnabled());
    EXPECT_TRUE(svc::clsDOCUMENTS->DocumentSaveExists());
    EXPECT_EQ(testenv::readFile(p), QByteArray("caf\xe9\r\nsecond\r\nmore \xe9\r\n"));
    EXPECT_EQ(panel4(), "Original");
    EXPECT_FALSE(saveEnabled());
}


TEST_F(Docs, ASaveIntoAReadOnlyFolderIsReportedAndLosesNothing)
{
    const QString folder = dir + "/locked";
    const QString p = file("locked/kept.txt", "old text\n");
    svc::clsDOCUMENTS->DocumentOpenType(p);
    type("new line\n");
    bool saved = true;
    {
        testenv::ReadOnlyFolder locked(folder);
        if (!locked.ok())
            GTEST_SKIP() << "no way to make a folder read-only here";
        saved = svc::clsDOCUMENTS->DocumentSaveExists();
    }
    EXPECT_FALSE(saved);
    ASSERT_EQ(status->messages.size(), 1);
    EXPECT_EQ(status->messages[0].first, clsDOCUMENTS::kMessageSaveFailed);
    EXPECT_EQ(status->messages[0].second, p);
    // The system's reason goes with the message, not a guess at one.
    const QStringList readOnlyReasons = {QString::fromLocal8Bit(strerror(EROFS)), QString::fromLocal8Bit(strerror(EPERM)),
                                         QString::fromLocal8Bit(strerror(EACCES))};
    EXPECT_TRUE(readOnlyReasons.contains(status->reasons[0])) << status->reasons[0].toStdString();
    EXPECT_EQ(testenv::readFile(p), QByteArray("old text\n"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"kept.txt"});
    EXPECT_TRUE(active()->blnDOCUNSAVED);
    EXPECT_EQ(active()->Caption(), p);
    EXPECT_EQ(panel4(), "Modified");
    EXPECT_EQ(active()->DocumentText(), "old text\nnew line\n");
}

// A save in place that a crash broke off left the file torn and its earlier content in a copy:
// the next open asks which version the file keeps; the other one is kept, and neither is
// offered again.
TEST_F(Docs, TheEarlierContentABrokenOffSaveLeftIsOfferedAtTheNextOpen)
{
    const QByteArray earlier = "the earlier content\r\nwhole\r\n", torn = "the new cont";
    for (const int answer : {clsSTATUS::vbYes, clsSTATUS::vbNo}) {
        SCOPED_TRACE(answer);
        const QString name = QString("torn%1").arg(answer);
        const QString p = file(name + ".txt", earlier);
        {
            InterruptedSave::Guard copy;
            ASSERT_TRUE(copy.Keep(p, earlier, nullptr));
            ASSERT_TRUE(testenv::writeFile(p, torn));
        } // unreleased, as a crash leaves it
        status->questions.clear();
        status->questionParts.clear();
        status->answers = {answer};
        ASSERT_TRUE(svc::clsDOCUMENTS->DocumentOpenType(p));
        EXPECT_EQ(status->questions, QList<long>{clsDOCUMENTS::kQuestionInterruptedSave});
        EXPECT_EQ(status->questionParts.value(0), p + "\n" + MessageCatalogue::KeptLine(InterruptedSave::KeptFolder()));
        const bool yes = answer == clsSTATUS::vbYes;
        EXPECT_EQ(testenv::readFile(p), yes ? earlier : torn);
        EXPECT_EQ(active()->DocumentText(), yes ? "the earlier content\nwhole\n" : "the new cont");
        const QStringList kept = QDir(InterruptedSave::KeptFolder()).entryList({name + " *.txt"}, QDir::Files);
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(testenv::readFile(InterruptedSave::KeptFolder() + "/" + kept[0]), yes ? torn : earlier);
        EXPECT_TRUE(status->messages.isEmpty());

        svc::clsDOCUMENTS->DocumentWindowClose(active());
        status->questions.clear();
        ASSERT_TRUE(svc::clsDOCUMENTS->DocumentOpenType(p));
        EXPECT_TRUE(status->questions.isEmpty()) << "offered once";
        svc::clsDOCUMENTS->DocumentWindowClose(active());
    }
}

TEST_F(Docs, SaveAsIntoAFolderThatCannotBeWrittenLosesNothing)
{
    svc::clsDOCUMENTS->DocumentCreateTXT();
    const QString untitled = active()->Caption();
    type("precious words");
    const QString target = dir + "/no such folder/out.txt";
    ModalAnswerer answer({chooseFile(target)});
    EXPECT_FALSE(svc::clsDOCUMENTS->DocumentSaveExists());
    EXPECT_EQ(answer.answered(), 1);
    ASSERT_EQ(status->messages.size(), 1);
    EXPECT_EQ(status->messages[0], qMakePair(clsDOCUMENTS::kMessageSaveFailed, target));
    EXPECT_EQ(active()->Caption(), untitled);
    EXPECT_EQ(DocumentTabs::Key(tabs(), tabs()->currentIndex()), untitled);
    EXPECT_TRUE(active()->blnDOCUNSAVED);
    EXPECT_EQ(active()->DocumentText(), "precious words");
    EXPECT_EQ(svc::clsDOCUMENTS->RecentList().count(), 0);
}

TEST_F(Docs, SaveAsRenamesTheWindowAndTabAndRecordsTheFile)
{
    svc::clsDOCUMENTS->DocumentCreateTXT();
    type("hello");
    const QString target = dir + "/named";
    ModalAnswerer answer({chooseFile(target)});
    EXPECT_TRUE(svc::clsDOCUMENTS->DocumentSaveShow());
    EXPECT_EQ(testenv::readFile(target), QByteArray("hello\r\n"));
    EXPECT_EQ(active()->Caption(), target);
    const int i = tabs()->currentIndex();
    EXPECT_EQ(DocumentTabs::Key(tabs(), i), target);
    EXPECT_EQ(tabs()->tabText(i), "named     ");
    EXPECT_EQ(tabs()->tabToolTip(i), target);
    EXPECT_EQ(svc::clsDOCUMENTS->RecentList().path(0), target);
    EXPECT_EQ(panel4(), "Original");
}

TEST_F(Docs, CancelledSaveAsLeavesTheDocumentUntitledAndModified)
{
    svc::clsDOCUMENTS->DocumentCreateTXT();
    type("x");
    ModalAnswerer answer({[](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); }});
    EXPECT_FALSE(svc::clsDOCUMENTS->DocumentSaveExists());
    EXPECT_TRUE(active()->Caption().startsWith("Text Document "));
    EXPECT_TRUE(active()->blnDOCUNSAVED);
    EXPECT_TRUE(status->messages.isEmpty());
    EXPECT_FALSE(blnDOCOPERATION);
}

TEST_F(Docs, WindowsAreNumberedByKindAndNumbersAreNotReused)
{
    svc::clsDOCUMENTS->DocumentCreateTXT();
    EXPECT_EQ(active()->Caption(), "Text Document 1");
    EXPECT_EQ(DocumentTabs::Tag(tabs(), tabs()->currentIndex()), "TXT1");
    EXPECT_EQ(tabs()->tabText(tabs()->currentIndex()), "Text Document 1     ");
    EXPECT_EQ(tabs()->tabToolTip(tabs()->currentIndex()), "Text Document 1");
    EXPECT_EQ(active()->Tag(), "TXT");
    EXPECT_EQ(panel4(), "Original");
    EXPECT_FALSE(saveEnabled());
    EXPECT_TRUE(svc::clsDOCUMENTS->DocumentWindowClose(active()));
    EXPECT_EQ(tabs()->count(), 0);
    EXPECT_FALSE(Form<mdiPRGMAIN>()->cframTABS->isVisible());
    EXPECT_EQ(panel4(), "");
    svc::clsDOCUMENTS->DocumentCreateTXT();
    EXPECT_EQ(active()->Caption(), "Text Document 2");
    EXPECT_EQ(svc::clsDOCUMENTS->frmTXTDOCS[2].data(), active());
    EXPECT_EQ(svc::clsDOCUMENTS->TagWindow("TXT2"), active());
    EXPECT_EQ(svc::clsDOCUMENTS->TagWindow("TXT1"), nullptr);
}

TEST_F(Docs, OpeningAnOpenFileSelectsItsTab)
{
    const QString a = file("a.txt", "a\n"), b = file("b.txt", "b\n");
    svc::clsDOCUMENTS->DocumentOpenFiles({a, b});
    ASSERT_EQ(tabs()->count(), 2);
    EXPECT_EQ(active()->Caption(), b);
    svc::clsDOCUMENTS->DocumentOpenFiles({a});
    EXPECT_EQ(tabs()->count(), 2);
    EXPECT_EQ(Form<mdiPRGMAIN>()->DocumentWindows().size(), 2);
    EXPECT_EQ(DocumentTabs::Key(tabs(), tabs()->currentIndex()), a);
    EXPECT_EQ(active()->Caption(), a);
    // The recent list gained each file once.
    EXPECT_EQ(svc::clsDOCUMENTS->RecentList().count(), 2);
    EXPECT_EQ(svc::clsDOCUMENTS->RecentList().path(0), b);
}

TEST_F(Docs, RecentListKeepsEightMostRecentFirstAcrossARestart)
{
    QStringList files;
    for (int i = 1; i <= 10; ++i)
        files << file(QString("f%1.txt").arg(i), "x\n");
    svc::clsDOCUMENTS->DocumentOpenFiles(files);
    svc::clsDOCUMENTS->RecentFilesListAdd(files[4]);
    // A new run: new service objects over the settings as stored.
    delete svc::clsDOCUMENTS;
    delete svc::clsREGISTRY;
    svc::clsREGISTRY = new clsREGISTRY;
    svc::clsDOCUMENTS = new clsDOCUMENTS;
    svc::clsDOCUMENTS->RecentFilesListLoad();
    const QStringList expect = {files[4], files[9], files[8], files[7], files[6], files[5], files[3], files[2]};
    for (int n = 0; n < 8; ++n) {
        QAction *item = Form<mdiPRGMAIN>()->Item("mnuFILERECENT", n);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->text(), RecentFiles::Prefix(n) + expect[n]);
        EXPECT_TRUE(item->isVisible());
    }
    EXPECT_FALSE(Form<mdiPRGMAIN>()->Item("mnuFILERECENT", 8)->isVisible());
}

TEST_F(Docs, ChoosingARecentFileOpensOrSelectsItOrDropsAGoneOne)
{
    const QString a = file("a.txt", "a\n"), b = file("b.txt", "b\n"), gone = dir + "/gone.txt";
    svc::clsDOCUMENTS->RecentFilesListAdd(gone);
    svc::clsDOCUMENTS->RecentFilesListAdd(b);
    svc::clsDOCUMENTS->RecentFilesListAdd(a); // a, b, gone
    svc::clsDOCUMENTS->RecentFilesListSelectFile("1");
    EXPECT_EQ(active()->Caption(), b);
    EXPECT_EQ(svc::clsDOCUMENTS->RecentList().path(0), b);
    svc::clsDOCUMENTS->RecentFilesListSelectFile("2");
    ASSERT_EQ(status->messages.size(), 1);
    EXPECT_EQ(status->messages[0], qMakePair(8L, gone));
    EXPECT_EQ(svc::clsDOCUMENTS->RecentList().count(), 2);
    svc::clsDOCUMENTS->DocumentOpenType(a);
    svc::clsDOCUMENTS->RecentFilesListSelectFile("0"); // b, open: its tab, no reordering
    EXPECT_EQ(active()->Caption(), b);
    EXPECT_EQ(svc::clsDOCUMENTS->RecentList().path(0), b);
    EXPECT_EQ(tabs()->count(), 2);
}

TEST_F(Docs, CloseAllStopsAtACancelAndKeepsTheWindows)
{
    svc::clsDOCUMENTS->DocumentCreateTXT();
    svc::clsDOCUMENTS->DocumentCreateTXT();
    svc::clsDOCUMENTS->DocumentCreateTXT();
    type("unsaved");
    status->answers = {clsSTATUS::vbCancel};
    EXPECT_FALSE(svc::clsDOCUMENTS->DocumentCloseAll());
    EXPECT_EQ(status->questions, QList<long>{6});
    EXPECT_EQ(Form<mdiPRGMAIN>()->DocumentWindows().size(), 3);
    EXPECT_EQ(tabs()->count(), 3);
    EXPECT_EQ(intCLOSECANCEL, 1);
    EXPECT_TRUE(active()->blnDOCUNSAVED);
    // Answering No closes it without saving and the walk goes on.
    status->answers = {clsSTATUS::vbNo};
    EXPECT_TRUE(svc::clsDOCUMENTS->DocumentCloseAll());
    EXPECT_TRUE(Form<mdiPRGMAIN>()->DocumentWindows().isEmpty());
}

TEST_F(Docs, CloseAllOthersKeepsTheSelectedAndACancelledOne)
{
    svc::clsDOCUMENTS->DocumentCreateTXT();
    type("unsaved");
    svc::clsDOCUMENTS->DocumentCreateTXT();
    svc::clsDOCUMENTS->DocumentCreateTXT();
    QWidget *kept = active();
    status->answers = {clsSTATUS::vbCancel};
    svc::clsDOCUMENTS->DocumentCloseAllOthers();
    EXPECT_EQ(Form<mdiPRGMAIN>()->DocumentWindows().size(), 2);
    EXPECT_EQ(active(), kept);
}

TEST_F(Docs, RevertReloadsTheFileAndShowsOriginal)
{
    const QString p = file("r.txt", "first\n");
    svc::clsDOCUMENTS->DocumentOpenType(p);
    type("changed");
    ASSERT_TRUE(testenv::writeFile(p, "second\n"));
    svc::clsDOCUMENTS->DocumentReOpenType(p);
    EXPECT_EQ(active()->DocumentText(), "second\n");
    EXPECT_FALSE(active()->blnDOCUNSAVED);
    EXPECT_EQ(panel4(), "Original");
    // A file that is gone leaves the text and its mark.
    type("more");
    QFile::remove(p);
    svc::clsDOCUMENTS->DocumentReOpenType(p);
    EXPECT_EQ(active()->DocumentText(), "second\nmore");
    EXPECT_TRUE(active()->blnDOCUNSAVED);
}

TEST_F(Docs, ModifiedIndicatorFollowsTheActiveWindow)
{
    svc::clsDOCUMENTS->DocumentCreateTXT();
    QWidget *first = active();
    type("a");
    EXPECT_EQ(panel4(), "Modified");
    svc::clsDOCUMENTS->DocumentCreateTXT();
    EXPECT_EQ(panel4(), "Original");
    EXPECT_FALSE(saveEnabled());
    svc::clsDOCUMENTS->DocumentWindowFront(first);
    EXPECT_EQ(active(), first);
    EXPECT_EQ(panel4(), "Modified");
    EXPECT_TRUE(saveEnabled());
}

TEST(MultiSelect, SplitsTheDialogsFileNameText)
{
    const QString text = QString("/docs") + QChar(0) + "a.txt" + QChar(0) + "b.html";
    EXPECT_EQ(clsDOCUMENTS::DocumentMultiSelectCount(text), 2);
    EXPECT_EQ(clsDOCUMENTS::DocumentMultiSelectFile(text, 1), "/docs/a.txt");
    EXPECT_EQ(clsDOCUMENTS::DocumentMultiSelectFile(text, 2), "/docs/b.html");
    EXPECT_EQ(clsDOCUMENTS::DocumentMultiSelectCount("/docs/one.txt"), 1);
    EXPECT_EQ(clsDOCUMENTS::DocumentMultiSelectFile("/docs/one.txt", 1), "/docs/one.txt");
}

TEST_F(Docs, PagesOpenThroughThePageWindowMakerAndFallBackToText)
{
    SetHtmlWindowFactory([] { return new FakePage; });
    const QString page = file("p.Html", "<html><body>x</body></html>\n");
    const QString broken = file("q.htm", "no markup here\n");
    const QString other = file("p.html.bak", "<html>\n");
    svc::clsDOCUMENTS->DocumentOpenType(page);
    auto *w = dynamic_cast<FakePage *>(Form<mdiPRGMAIN>()->ActiveForm());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Tag(), "HTML");
    EXPECT_EQ(w->Caption(), page);
    EXPECT_EQ(DocumentTabs::Tag(tabs(), tabs()->currentIndex()), "HTML1");
    EXPECT_FALSE(w->LastModified().isEmpty());
    svc::clsDOCUMENTS->DocumentOpenType(broken);
    ASSERT_TRUE(active());
    EXPECT_EQ(active()->Caption(), broken);
    EXPECT_EQ(DocumentTabs::Tag(tabs(), tabs()->currentIndex()), "TXT1");
    EXPECT_EQ(DocumentTabs::Find(tabs(), "HTML Document 2"), -1);
    svc::clsDOCUMENTS->DocumentOpenType(other);
    EXPECT_TRUE(active());
    EXPECT_EQ(tabs()->count(), 3);
    SetHtmlWindowFactory(nullptr);
}

TEST(DocumentTabsTable, KeysAreUniqueAndTagsNameTheirSlots)
{
    QTabBar bar;
    EXPECT_EQ(DocumentTabs::Add(&bar, "/a/x.txt", "x.txt     "), 0);
    EXPECT_EQ(DocumentTabs::Add(&bar, "/a/x.txt", "again"), -1);
    EXPECT_EQ(DocumentTabs::Add(&bar, "Text Document 2", "Text Document 2     "), 1);
    EXPECT_FALSE(DocumentTabs::Rename(&bar, "Text Document 2", "/a/x.txt"));
    EXPECT_TRUE(DocumentTabs::Rename(&bar, "Text Document 2", "C:\\web\\y.html"));
    EXPECT_EQ(bar.tabText(1), "y.html     ");
    EXPECT_EQ(DocumentTabs::Find(&bar, "C:\\web\\y.html"), 1);
    EXPECT_EQ(DocumentTabs::CaptionOf("/web/page.htm"), "page.htm     ");
    const struct {
        const char *tag;
        int slot;
        bool html;
    } tags[] = {{"HTML12", 12, true}, {"TXT3", 3, false}, {"TXT0", 0, false}, {"HTML257", 0, true}, {"TXTx", 0, false}};
    for (const auto &t : tags) {
        bool html = false;
        EXPECT_EQ(DocumentTabs::TagSlot(t.tag, &html), t.slot) << t.tag;
        EXPECT_EQ(html, t.html) << t.tag;
    }
}

TEST_F(Docs, ANewDocumentTakesTheActiveWindowsStateAndTheTabBandSetting)
{
    auto maximised = [](QWidget *w) { return w->parentWidget()->isMaximized(); };
    svc::clsDOCUMENTS->DocumentCreateTXT();
    EXPECT_TRUE(maximised(active()));
    active()->parentWidget()->showNormal();
    svc::clsDOCUMENTS->DocumentCreateTXT();
    EXPECT_FALSE(maximised(active())) << "a restored window gives a restored new one";

    mdiPRGMAIN *m = Form<mdiPRGMAIN>();
    QAction *tabsItem = m->Item("mnuVIEWTBARTABS");
    const QString key = modTEXTLIB::strREGROOT + "mdiPRGMAIN" + modTEXTLIB::strREGDETAILS;
    SetHtmlWindowFactory([] { return new FakePage; });
    const struct {
        const char *stored;
        bool html, shown, checked;
    } cases[] = {{"False", true, false, false}, {"False", false, true, false}, {"True", true, true, true},
                 // read as a Boolean: a number is one too, 0 being False
                 {"0", true, false, false},   {"-1", true, true, true},    {"false", true, false, false},
                 // neither: the band stays as it was, and the check mark follows it
                 {"maybe", true, false, false}, {"1", true, true, true},   {"yes", true, true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.stored) + (c.html ? " page" : " text"));
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, key, "", c.stored);
        tabsItem->setChecked(!c.checked);
        c.html ? svc::clsDOCUMENTS->DocumentCreatehtml() : svc::clsDOCUMENTS->DocumentCreateTXT();
        EXPECT_EQ(m->cframTABS->isVisibleTo(m), c.shown);
        if (c.html)
            EXPECT_EQ(tabsItem->isChecked(), c.checked);
        else
            EXPECT_EQ(tabsItem->isChecked(), !c.checked) << "a text document leaves the item alone";
    }
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, key, "", "True");
}

// A closing that a later document cancels, at exit or in Close All, leaves every document
// that is still open with its tab.
TEST_F(Docs, ACancelledClosingLeavesEveryOpenDocumentItsTab)
{
    const struct {
        const char *how;
        std::function<void()> close;
        int left;
    } ways[] = {
        {"exit", [] { Form<mdiPRGMAIN>()->close(); }, 3},
        {"Close All", [] { svc::clsDOCUMENTS->DocumentCloseAll(); }, 2},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.how);
        for (const char *name : {"a.txt", "b.txt", "c.txt"}) {
            svc::clsDOCUMENTS->DocumentOpenType(file(name, "text\n"));
            type("edit");
        }
        // The first one asked answers No, the second Cancel.
        status->answers = {clsSTATUS::vbNo, clsSTATUS::vbCancel};
        way.close();
        EXPECT_EQ(status->questions.size(), 2);
        const QList<QWidget *> open = Form<mdiPRGMAIN>()->DocumentWindows();
        EXPECT_EQ(open.size(), way.left);
        EXPECT_EQ(tabs()->count(), open.size());
        for (QWidget *w : open)
            EXPECT_GE(DocumentTabs::Find(tabs(), w->windowTitle()), 0) << w->windowTitle().toStdString();
        EXPECT_TRUE(Form<mdiPRGMAIN>()->isVisible());
        status->questions.clear();
        status->answers = {clsSTATUS::vbNo, clsSTATUS::vbNo, clsSTATUS::vbNo};
        ASSERT_TRUE(svc::clsDOCUMENTS->DocumentCloseAll());
        status->questions.clear();
    }
}

// Save As onto the file of another open document is refused: no two windows share a caption,
// and neither document nor file changes.
TEST_F(Docs, SaveAsOntoAnotherOpenDocumentsFileIsRefused)
{
    const QString other = file("other.txt", "the other file\n");
    svc::clsDOCUMENTS->DocumentOpenType(other);
    QWidget *otherWindow = active();
    svc::clsDOCUMENTS->DocumentCreateTXT();
    const QString untitled = active()->Caption();
    type("mine");
    // An existing file is chosen as after Yes to the dialog's own question whether to replace it.
    auto replace = [](const QString &path) {
        return [path](QWidget *w) {
            if (auto *d = qobject_cast<QFileDialog *>(w))
                d->setOption(QFileDialog::DontConfirmOverwrite);
            chooseFile(path)(w);
        };
    };
    ModalAnswerer answer({replace(other)});
    EXPECT_FALSE(svc::clsDOCUMENTS->DocumentSaveShow());
    EXPECT_EQ(answer.answered(), 1);
    ASSERT_EQ(status->messages.size(), 1);
    EXPECT_EQ(status->messages[0].first, clsDOCUMENTS::kMessageFileOpen);
    EXPECT_EQ(status->messages[0].second, other);
    EXPECT_EQ(active()->Caption(), untitled);
    EXPECT_TRUE(active()->blnDOCUNSAVED);
    EXPECT_EQ(testenv::readFile(other), QByteArray("the other file\n"));
    EXPECT_EQ(otherWindow->windowTitle(), other);
    EXPECT_EQ(tabs()->count(), 2);
    EXPECT_GE(DocumentTabs::Find(tabs(), untitled), 0);
    EXPECT_GE(DocumentTabs::Find(tabs(), other), 0);
    // Its own file is no other document's: saving onto it again works.
    const QString mine = dir + "/mine.txt";
    ModalAnswerer again({chooseFile(mine), replace(mine)});
    EXPECT_TRUE(svc::clsDOCUMENTS->DocumentSaveShow());
    type(" more");
    EXPECT_TRUE(svc::clsDOCUMENTS->DocumentSaveShow());
    EXPECT_EQ(testenv::readFile(mine), QByteArray("mine more\r\n"));
}

// A save that fails, for root too: the chosen path's folder is a file. The document stays
// modified under its name, and its file on disk stays as it was.
TEST_F(Docs, ASaveThatCannotBeWrittenIsReportedAndLosesNothingEvenForRoot)
{
    const QString p = file("kept.txt", "old text\n");
    svc::clsDOCUMENTS->DocumentOpenType(p);
    type("new line\n");
    const QString target = p + "/inside.txt";
    ModalAnswerer answer({chooseFile(target)});
    EXPECT_FALSE(svc::clsDOCUMENTS->DocumentSaveShow());
    ASSERT_EQ(status->messages.size(), 1);
    EXPECT_EQ(status->messages[0].first, clsDOCUMENTS::kMessageSaveFailed);
    EXPECT_EQ(status->messages[0].second, target);
    EXPECT_EQ(testenv::readFile(p), QByteArray("old text\n"));
    EXPECT_TRUE(QFileInfo(p).isFile());
    EXPECT_TRUE(active()->blnDOCUNSAVED);
    EXPECT_EQ(active()->Caption(), p);
    EXPECT_EQ(panel4(), "Modified");
    EXPECT_EQ(active()->DocumentText(), "old text\nnew line\n");
    EXPECT_EQ(svc::clsDOCUMENTS->RecentList().count(), 0) << "a failed save adds nothing";
}

// Once a run has made every page window it may, each way to a new page says so and makes none:
// nothing is loaded, pasted or marked in the page that was active, and no tab changes.
TEST_F(Docs, WithEveryPageWindowUsedUpNothingLandsInTheActivePage)
{
    SetHtmlWindowFactory([] { return new FakePage; });
    const QString mine = file("mine.html", "<html>mine</html>\n");
    svc::clsDOCUMENTS->DocumentOpenType(mine);
    auto *page = dynamic_cast<FakePage *>(Form<mdiPRGMAIN>()->ActiveForm());
    ASSERT_NE(page, nullptr);
    page->SetUnsaved(true);
    svc::clsDOCUMENTS->lngHTMLDOCCOUNT = clsDOCUMENTS::kSlots;
    const QString templ = file("template.html", "<html>template</html>\n");
    const QString text = file("import.txt", "imported line\n");
    const QString other = file("other.html", "<html>other</html>\n");
    const struct {
        const char *what;
        std::function<void()> act;
    } ways[] = {
        {"new page", [] { svc::clsDOCUMENTS->DocumentCreatehtml(); }},
        {"template as new", [&] { svc::clsDOCUMENTS->DocumentOpenTypeAsTemplate(templ); }},
        {"text import", [&] { TextImport::TextFileImport(text); }},
        {"open a page", [&] { svc::clsDOCUMENTS->DocumentOpenFiles({other}); }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.what);
        status->messages.clear();
        page->dhtmlEDITOR->calls.clear();
        way.act();
        ASSERT_EQ(status->messages.size(), 1);
        EXPECT_EQ(status->messages[0].first, clsDOCUMENTS::kMessageWindowsUsedUp);
        EXPECT_EQ(Form<mdiPRGMAIN>()->ActiveForm(), page);
        EXPECT_EQ(Form<mdiPRGMAIN>()->DocumentWindows().size(), 1);
        EXPECT_EQ(tabs()->count(), 1);
        EXPECT_EQ(page->Caption(), mine);
        EXPECT_TRUE(page->Unsaved()) << "the page keeps its modified mark";
        EXPECT_TRUE(page->dhtmlEDITOR->calls.filter("pasteHTML", Qt::CaseInsensitive).isEmpty()) << page->dhtmlEDITOR->calls.join(", ").toStdString();
    }
    EXPECT_EQ(svc::clsDOCUMENTS->RecentList().count(), 0) << "a file that opened nowhere is no recent file";
    // Text windows have their own table: a text document still opens.
    svc::clsDOCUMENTS->DocumentCreateTXT();
    EXPECT_EQ(Form<mdiPRGMAIN>()->DocumentWindows().size(), 2);
}

// A disk that fills up while a document is saved: the message says so in the system's words,
// the file on disk stays whole and the document keeps its text and its mark.
TEST_F(Docs, AFullDiskIsReportedInTheSystemsWordsAndLosesNothing)
{
    const QString folder = dir + "/small disk";
    testenv::FullFolder full(folder, 64 * 1024);
    if (!full.ok())
        GTEST_SKIP() << "neither a small file system nor a file-size limit can be made here";
    SCOPED_TRACE(full.how().toStdString());
    const QString p = file("small disk/notes.txt", "first line\n");
    ASSERT_TRUE(svc::clsDOCUMENTS->DocumentOpenType(p));
    const QString more = QString(200 * 1024, QChar('w')) + "\n";
    type(more);
    EXPECT_FALSE(svc::clsDOCUMENTS->DocumentSaveExists());
    ASSERT_EQ(status->messages.size(), 1);
    EXPECT_EQ(status->messages[0], qMakePair(clsDOCUMENTS::kMessageSaveFailed, p));
    EXPECT_EQ(status->reasons[0], full.reason());
    EXPECT_EQ(testenv::readFile(p), QByteArray("first line\n"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"notes.txt"}) << "no half-written file is left";
    EXPECT_TRUE(active()->blnDOCUNSAVED);
    EXPECT_EQ(panel4(), "Modified");
    EXPECT_EQ(active()->DocumentText(), "first line\n" + more);
}

// A folder the user may not add to, holding files the user may write: Save writes the file
// over, says nothing and clears the mark; a disk that fills up part way leaves the old text.
TEST_F(Docs, ASaveInAFolderThatTakesNoNewFileWritesTheFileOverAndLosesNothingWhenItFails)
{
    const QString folder = dir + "/closed";
    testenv::FullFolder full(folder, 64 * 1024);
    if (!full.ok())
        GTEST_SKIP() << "neither a small file system nor a file-size limit can be made here";
    const QString p = file("closed/notes.txt", "first line\r\n");
    const QString q = file("closed/more.txt", "old words\n");
    testenv::ClosedFolder closed(folder);
    if (!closed.ok())
        GTEST_SKIP() << "no way to close a folder to new files here";
    SCOPED_TRACE((full.how() + " / " + closed.how()).toStdString());

    ASSERT_TRUE(svc::clsDOCUMENTS->DocumentOpenType(p));
    type("second line\n");
    EXPECT_TRUE(svc::clsDOCUMENTS->DocumentSaveExists());
    EXPECT_TRUE(status->messages.isEmpty());
    EXPECT_EQ(testenv::readFile(p), QByteArray("first line\r\nsecond line\r\n"));
    EXPECT_FALSE(active()->blnDOCUNSAVED);
    EXPECT_EQ(panel4(), "Original");

    ASSERT_TRUE(svc::clsDOCUMENTS->DocumentOpenType(q));
    const QString more = QString(200 * 1024, QChar('w')) + "\n";
    type(more);
    EXPECT_FALSE(svc::clsDOCUMENTS->DocumentSaveExists());
    ASSERT_EQ(status->messages.size(), 1);
    EXPECT_EQ(status->messages[0], qMakePair(clsDOCUMENTS::kMessageSaveFailed, q));
    EXPECT_EQ(status->reasons[0], full.reason());
    EXPECT_EQ(testenv::readFile(q), QByteArray("old words\n"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({"more.txt", "notes.txt"}));
    EXPECT_TRUE(active()->blnDOCUNSAVED);
    EXPECT_EQ(panel4(), "Modified");
    EXPECT_EQ(active()->DocumentText(), "old words\n" + more);
}

namespace {
// The paths no document may be opened from, made for real, with what the user must be told.
struct Unopenable {
    const char *what;
    QString path;
};
} // namespace

// Every way a file comes in, the File > Open dialog's list, a second start's hand-over, a
// document link and a direct open: a path that holds no regular file within the size bound is
// refused with the catalogue's message and its reason, and every open document stays as it was.
TEST_F(Docs, OnlyRegularFilesAreOpenedAndARefusalChangesNothing)
{
    const QString mine = file("mine.txt", "my words\n");
    ASSERT_TRUE(svc::clsDOCUMENTS->DocumentOpenType(mine));
    type("unsaved\n");
    frmDOCTXT *kept = active();
    ASSERT_TRUE(kept->blnDOCUNSAVED);
    const int recentBefore = svc::clsDOCUMENTS->RecentList().count();

    testenv::Fifo pipePage(dir + "/pipe.html"), pipeText(dir + "/pipe.txt");
    ASSERT_TRUE(pipePage.ok() && pipeText.ok());
    QDir().mkpath(dir + "/folder.html");
    ASSERT_TRUE(testenv::sparseFile(dir + "/huge.html", platform::localfile::kMaxBytes + 1));
    const Unopenable paths[] = {
        {"a FIFO named as a page", pipePage.path()},
        {"a FIFO named as a text", pipeText.path()},
        {"an endless device", "/dev/zero"},
        {"a folder", dir + "/folder.html"},
        {"a missing page", dir + "/gone.html"},
        {"a page past the size bound", dir + "/huge.html"},
    };
    const struct {
        const char *how;
        std::function<void(const QString &)> open;
    } ways[] = {
        {"the open routine", [](const QString &p) { EXPECT_FALSE(svc::clsDOCUMENTS->DocumentOpenType(p)); }},
        {"the Open dialog's list", [](const QString &p) { svc::clsDOCUMENTS->DocumentOpenFiles({p}); }},
        {"a second start's hand-over", [](const QString &p) { modASSSET::HandedFileOpen(p); }},
    };
    for (const auto &way : ways)
        for (const Unopenable &u : paths) {
            SCOPED_TRACE(std::string(way.how) + ": " + u.what);
            status->messages.clear();
            status->reasons.clear();
            way.open(u.path);
            ASSERT_EQ(status->messages.size(), 1);
            EXPECT_EQ(status->messages[0], qMakePair(clsDOCUMENTS::kMessageOpenFailed, u.path));
            QString reason;
            EXPECT_FALSE(platform::localfile::Readable(u.path, &reason));
            EXPECT_EQ(status->reasons[0], reason);
            EXPECT_EQ(tabs()->count(), 1) << "no window stands for the path";
            EXPECT_EQ(active(), kept);
            EXPECT_TRUE(kept->blnDOCUNSAVED) << "the open document keeps its mark";
            EXPECT_EQ(panel4(), "Modified");
            EXPECT_EQ(kept->DocumentText(), "my words\nunsaved\n");
            EXPECT_EQ(svc::clsDOCUMENTS->RecentList().count(), recentBefore);
        }
}

// A file that has become something else since it was opened is not read back over the text.
TEST_F(Docs, RevertToAFileThatIsNoLongerOneKeepsTheText)
{
    const QString p = file("changing.txt", "on disk\n");
    ASSERT_TRUE(svc::clsDOCUMENTS->DocumentOpenType(p));
    type("typed\n");
    ASSERT_TRUE(QFile::remove(p));
    testenv::Fifo fifo(p);
    ASSERT_TRUE(fifo.ok());
    svc::clsDOCUMENTS->DocumentReOpenType(p);
    ASSERT_EQ(status->messages.size(), 1);
    EXPECT_EQ(status->messages[0], qMakePair(clsDOCUMENTS::kMessageReopenFailed, p));
    EXPECT_FALSE(status->reasons[0].isEmpty());
    EXPECT_EQ(active()->DocumentText(), "on disk\ntyped\n");
    EXPECT_TRUE(active()->blnDOCUNSAVED);
}

// Text files in UTF-16 with CR LF line ends, and a UTF-8 one whose text starts with a second
// byte-order mark, edited and saved: the same encoding, mark and line ends, the typed letter as
// one character of it, and every other byte as it was.
TEST_F(Docs, TextFilesWithAByteOrderMarkAreSavedInTheFormTheyCameIn)
{
    const struct {
        QByteArray encoding;
        QString text;
    } cases[] = {
        {"UTF-16LE", QStringLiteral(u"caf\u00e9 \u041f\u0440\u0438\r\nsecond line\r\n")},
        {"UTF-16BE", QStringLiteral(u"caf\u00e9 \u041f\u0440\u0438\r\nsecond line\r\n")},
        {"UTF-16LE", QStringLiteral(u"\ufeffa second mark\r\n")},
        {"UTF-8", QStringLiteral(u"\ufeffa second mark \u00e9\r\n")},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.encoding.toStdString() + " " + c.text.toStdString());
        status->messages.clear();
        const QString p = file(QString::number(++n) + ".txt", testenv::encodedByHand(c.text, c.encoding, true));
        ASSERT_TRUE(svc::clsDOCUMENTS->DocumentOpenType(p));
        QString shown = c.text;
        shown.replace("\r\n", "\n");
        EXPECT_EQ(active()->DocumentText(), shown);
        type("X");
        ASSERT_TRUE(svc::clsDOCUMENTS->DocumentSaveExists());
        EXPECT_TRUE(status->messages.isEmpty());
        EXPECT_EQ(testenv::readFile(p), testenv::encodedByHand(c.text + "X\r\n", c.encoding, true));
        svc::clsDOCUMENTS->DocumentWindowClose(active());
    }
}

namespace {
// The position in the text box of a byte of a file read as ASCII, UTF-8 or Windows-1252 text:
// a CR LF pair is one character there.
int caretAt(const QByteArray &bytes, qsizetype offset, bool utf8)
{
    const QByteArray before = bytes.left(offset);
    const qsizetype chars = utf8 ? QString::fromUtf8(before).size() : before.size();
    return int(chars - before.count("\r\n"));
}

QByteArray randomBytes(qsizetype n)
{
    QRandomGenerator gen(20261218);
    QByteArray b(n, '\0');
    for (char &c : b)
        c = char(gen.bounded(256));
    return b;
}

QByteArray pngBytes()
{
    QImage img(96, 64, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(x * 2, y * 3, (x * y) % 256));
    QByteArray b;
    QBuffer buffer(&b);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return b;
}

QString sizePanel(qsizetype bytes)
{
    return "File Size: " + QLocale().toString(bytes / 1000.0, 'f', 1) + " Kb";
}
} // namespace

// Real files, each edited by one letter and saved: the file differs from what it was by that
// letter alone. A file that is no text (random bytes, a PNG picture) says so when it opens and
// asks before its text is written over it: a No leaves the file as it was. The status bar shows
// the size the file will have, in bytes.
TEST_F(Docs, AFileEditedByOneLetterDiffersFromItOnlyByThatLetter)
{
    QByteArray mixed;
    for (int i = 0; i < 300; ++i) // mostly CR LF, some LF, a few lone CR, and two-byte letters
        mixed += "Zeile " + QByteArray::number(i) + " gr\xC3\xBC\xC3\x9F" + (i % 7 == 3 ? "\n" : i % 11 == 5 ? "\r" : "\r\n");
    const QByteArray marked = mixed.left(mixed.indexOf("Zeile 150 ")) + "Hier " + mixed.mid(mixed.indexOf("Zeile 150 "));
    const QByteArray random = randomBytes(8192);
    const QByteArray png = pngBytes();
    ASSERT_TRUE(png.startsWith("\x89PNG\r\n\x1A\n"));
    const struct {
        const char *name;
        QByteArray bytes;
        qsizetype at; // where the letter goes
        bool utf8;
        bool text;
    } cases[] = {
        {"mixed.txt", marked, marked.indexOf("Hier ") + 2, true, true},
        {"random.bin", random, 4000, false, false},
        {"picture.png", png, png.size() / 2, false, false},
    };
    for (const auto &c : cases) {
        for (const int answer : c.text ? QList<int>{clsSTATUS::vbYes} : QList<int>{clsSTATUS::vbNo, clsSTATUS::vbYes}) {
            SCOPED_TRACE(std::string(c.name) + (answer == clsSTATUS::vbNo ? ", answered No" : ""));
            ASSERT_FALSE(c.bytes[c.at - 1] == '\r' && c.bytes[c.at] == '\n');
            status->messages.clear();
            status->questions.clear();
            const QString p = file(c.name, c.bytes);
            ASSERT_TRUE(svc::clsDOCUMENTS->DocumentOpenType(p));
            if (c.text)
                EXPECT_TRUE(status->messages.isEmpty());
            else
                EXPECT_EQ(status->messages, (QList<QPair<long, QString>>{{clsDOCUMENTS::kMessageNotText, p}}));

            QPlainTextEdit *box = active()->TextBox();
            QTextCursor cursor = box->textCursor();
            cursor.setPosition(caretAt(c.bytes, c.at, c.utf8));
            box->setTextCursor(cursor);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_X, Qt::NoModifier);
            EXPECT_EQ(panel4(), "Modified");
            EXPECT_EQ(Form<mdiPRGMAIN>()->StatusPanel(5)->text(), sizePanel(c.bytes.size() + 1));

            status->answers = {answer};
            const QByteArray edited = c.bytes.left(c.at) + "x" + c.bytes.mid(c.at);
            EXPECT_EQ(svc::clsDOCUMENTS->DocumentSaveExists(), answer == clsSTATUS::vbYes);
            EXPECT_EQ(status->questions, c.text ? QList<long>{} : QList<long>{clsDOCUMENTS::kQuestionNotText});
            const QByteArray onDisk = testenv::readFile(p);
            EXPECT_TRUE(onDisk == (answer == clsSTATUS::vbYes ? edited : c.bytes))
                << "size " << onDisk.size() << " against " << edited.size();
            EXPECT_EQ(panel4(), answer == clsSTATUS::vbYes ? "Original" : "Modified");
            active()->SetUnsaved(false);
            svc::clsDOCUMENTS->DocumentWindowClose(active());
        }
    }
}

// A file that is no text and was not changed is never written, by Save or by Save All.
TEST_F(Docs, AFileThatIsNoTextIsNotWrittenUnchanged)
{
    const QString p = file("picture.png", pngBytes());
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    const QDateTime stamp = QFileInfo(p).lastModified();
    ASSERT_TRUE(svc::clsDOCUMENTS->DocumentOpenType(p));
    EXPECT_TRUE(svc::clsDOCUMENTS->DocumentSaveExists());
    svc::clsDOCUMENTS->DocumentSaveAll();
    EXPECT_TRUE(status->questions.isEmpty());
    EXPECT_EQ(QFileInfo(p).lastModified(), stamp);
    EXPECT_TRUE(testenv::readFile(p) == pngBytes());
}

// Document windows have no control box: no window menu and no minimise, maximise or close
// buttons, on their own frame or, maximised, in the main window's menu bar.
TEST_F(Docs, DocumentWindowsHaveNoControlBox)
{
    SetHtmlWindowFactory([] { return new FakePage; });
    mdiPRGMAIN *m = Form<mdiPRGMAIN>();
    for (const bool html : {true, false}) {
        SCOPED_TRACE(html ? "page" : "text");
        html ? svc::clsDOCUMENTS->DocumentCreatehtml() : svc::clsDOCUMENTS->DocumentCreateTXT();
        QWidget *sub = m->ActiveForm()->parentWidget();
        ASSERT_TRUE(sub->isMaximized());
        const Qt::WindowFlags flags = sub->windowFlags();
        for (const Qt::WindowType hint : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                          Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
            EXPECT_FALSE(flags.testFlag(hint)) << std::hex << hint;
        for (const Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner}) {
            const QWidget *c = m->menuBar()->cornerWidget(corner);
            EXPECT_TRUE(!c || !c->isVisibleTo(m)) << "corner " << corner;
        }
    }
}

// The main window's caption names the document on show, also after the one before it closed.
TEST_F(Docs, TheMainWindowsCaptionNamesTheDocumentOnShow)
{
    mdiPRGMAIN *m = Form<mdiPRGMAIN>();
    svc::clsDOCUMENTS->DocumentCreateTXT();
    QWidget *first = m->ActiveForm();
    svc::clsDOCUMENTS->DocumentCreateTXT();
    QWidget *second = m->ActiveForm();
    EXPECT_TRUE(m->windowTitle().endsWith(" - [" + second->windowTitle() + "]")) << m->windowTitle().toStdString();
    m->Item("mnuFILECLOSE")->trigger();
    ASSERT_EQ(m->ActiveForm(), first);
    EXPECT_TRUE(m->windowTitle().endsWith(" - [" + first->windowTitle() + "]")) << m->windowTitle().toStdString();
    svc::clsDOCUMENTS->DocumentCreateTXT();
    svc::clsDOCUMENTS->DocumentWindowClose(m->ActiveForm());
    EXPECT_TRUE(m->windowTitle().endsWith(" - [" + first->windowTitle() + "]")) << m->windowTitle().toStdString();
}

namespace {
// Whenever the main window's caption names a document, the names of the documents in the
// strip, as they stand at that moment (what runs as a window comes to the front, a wait for a
// page among it, is drawn so).
class CaptionWatch : public QObject
{
public:
    explicit CaptionWatch(QWidget *main) : m_main(main) { main->installEventFilter(this); }
    ~CaptionWatch() override { m_main->removeEventFilter(this); }
    QStringList missing;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::WindowTitleChange)
            return false;
        const QString title = m_main->windowTitle();
        const qsizetype open = title.indexOf(" - [");
        if (open < 0 || !title.endsWith(']'))
            return false;
        const QString named = title.mid(open + 4, title.size() - open - 5);
        QTabBar *strip = Form<mdiPRGMAIN>()->tabDOCUMENTS;
        for (int i = 0; i < strip->count(); ++i)
            if (DocumentTabs::Key(strip, i) == named)
                return false;
        missing << named;
        return false;
    }

private:
    QWidget *m_main;
};
} // namespace

// A new or opened document is in the strip before it comes to the front: the caption never
// names a window the strip lacks, as it did for the time the window before it waited for its
// page ("[Text Document 1]" beside the start's page alone).
TEST_F(Docs, TheCaptionNeverNamesADocumentTheStripLacks)
{
    SetHtmlWindowFactory([] { return new FakePage; });
    const QString text = file("notes.txt", "notes\n");
    const QString page = file("page.html", "<html><body>x</body></html>\n");
    const struct {
        const char *name;
        std::function<void()> make;
    } ways[] = {
        {"new page", [] { svc::clsDOCUMENTS->DocumentCreatehtml(); }},
        {"new text", [] { svc::clsDOCUMENTS->DocumentCreateTXT(); }},
        {"opened text", [&] { svc::clsDOCUMENTS->DocumentOpenType(text); }},
        {"opened page", [&] { svc::clsDOCUMENTS->DocumentOpenType(page); }},
        {"template as new", [&] { svc::clsDOCUMENTS->DocumentOpenTypeAsTemplate(page); }},
        {"text import", [&] { TextImport::TextFileImport(text); }},
    };
    CaptionWatch watch(Form<mdiPRGMAIN>());
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        way.make();
        EXPECT_TRUE(watch.missing.isEmpty()) << watch.missing.join(", ").toStdString();
        watch.missing.clear();
    }
    EXPECT_EQ(tabs()->count(), 6);
}
