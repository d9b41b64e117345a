// The CSS Manager and its rename dialog: the list kept in the settings, the commands on its
// files, and the entries the editor adds while it is open.
#include "common/TestEnv.h"
#include "StyleSheetsFixture.h"

#include "documents/DocumentTabs.h"
#include "platform/webbrowser/WebBrowser.h"
#include "status/MessageCatalogue.h"
#include "status/frmHELPDLOG.h"
#include "stylesheets/frmCSSMGR.h"
#include "stylesheets/frmCSSNEW.h"
#include "stylesheets/frmCSSRENM.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

class CssManager : public StyleSheetsTest
{
protected:
    void TearDown() override
    {
        if (frmCSSMGR *m = FormIfLoaded<frmCSSMGR>()) {
            m->blnCHANGES = false;
            FormUnload<frmCSSMGR>();
        }
        StyleSheetsTest::TearDown();
    }
    frmCSSMGR *manager()
    {
        frmCSSMGR::ManagerShow();
        return FormIfLoaded<frmCSSMGR>();
    }
    static QStringList entries(frmCSSMGR *m)
    {
        QStringList out;
        for (int i = 0; i < m->lstCSSFILES->count(); ++i)
            out << m->lstCSSFILES->item(i)->text();
        return out;
    }
    // Opens the rename dialog on the manager's file-name box and runs an action on it.
    void rename(frmCSSMGR *m, const std::function<void(frmCSSRENM *)> &action)
    {
        ModalAnswerer a({[&](QWidget *w) {
            auto *d = qobject_cast<frmCSSRENM *>(w);
            ASSERT_NE(d, nullptr);
            action(d);
            if (d->isVisible())
                d->btnCANCEL_Click();
        }});
        m->btnRENAME_Click();
        EXPECT_EQ(a.answered(), 1);
    }
};

TEST_F(CssManager, AnEmptyListLeavesOnlyAddSaveAndClose)
{
    main->Item("mnuFORMATCSSMANAGE")->setEnabled(true);
    main->Item("mnuFORMATCSSMANAGE")->trigger();
    frmCSSMGR *m = FormIfLoaded<frmCSSMGR>();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(m->windowTitle(), "CSS Manager");
    EXPECT_FALSE(m->isModal());
    EXPECT_EQ(m->parentWidget(), main);
    for (QWidget *w : std::initializer_list<QWidget *>{m->btnREMOVE, m->btnREMOVEALL, m->btnRENAME, m->btnDELETE,
                                                       m->btnCSSCOPY, m->txtSELCT, m->btnINSERT, m->btnOPEN})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    for (QWidget *w : std::initializer_list<QWidget *>{m->btnADD, m->btnSAVE, m->btnCANCEL})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(m->btnINSERT->isDefault());
    // A second use brings the same window forward.
    EXPECT_EQ(manager(), m);
}

TEST_F(CssManager, EditsTheListAndAsksBeforeClosingWithChanges)
{
    listStore({"/a.css", "/b.css", "/c.css"});
    frmCSSMGR *m = manager();
    EXPECT_EQ(entries(m), QStringList({"/a.css", "/b.css", "/c.css"}));
    EXPECT_FALSE(m->blnCHANGES);
    // Delete without a selection takes the last entry.
    m->btnREMOVE_Click();
    EXPECT_EQ(entries(m), QStringList({"/a.css", "/b.css"}));
    m->lstCSSFILES->setCurrentRow(0);
    EXPECT_EQ(m->txtSELCT->text(), "/a.css");
    EXPECT_TRUE(m->btnINSERT->isEnabled());
    m->btnREMOVE_Click();
    EXPECT_EQ(entries(m), QStringList({"/b.css"}));
    EXPECT_TRUE(m->blnCHANGES);
    // Cancel keeps it open, No closes with the store as it was.
    status.answers = {clsSTATUS::vbCancel};
    m->btnCANCEL_Click();
    QApplication::processEvents();
    ASSERT_TRUE(FormLoaded<frmCSSMGR>());
    EXPECT_TRUE(m->isVisible());
    status.answers = {clsSTATUS::vbNo};
    m->btnCANCEL_Click();
    QApplication::processEvents();
    EXPECT_FALSE(FormLoaded<frmCSSMGR>());
    EXPECT_EQ(StyleSheetList::Entries(), QStringList({"/a.css", "/b.css", "/c.css"}));
    // Yes saves; after Delete All the file-name box keeps its path for Apply and Open.
    m = manager();
    m->lstCSSFILES->setCurrentRow(1);
    m->btnREMOVEALL_Click();
    EXPECT_EQ(m->txtSELCT->text(), "/b.css");
    EXPECT_TRUE(m->btnINSERT->isEnabled());
    EXPECT_TRUE(m->btnOPEN->isEnabled());
    EXPECT_FALSE(m->btnRENAME->isEnabled());
    status.answers = {clsSTATUS::vbYes};
    m->btnCANCEL_Click();
    QApplication::processEvents();
    EXPECT_FALSE(FormLoaded<frmCSSMGR>());
    EXPECT_EQ(StyleSheetList::Entries(), QStringList());
    EXPECT_EQ(status.questions, QList<long>({13, 13, 13}));
}

TEST_F(CssManager, KeepsWhatTheEditorAddsWhileItIsOpen)
{
    listStore({"/a.css"});
    frmCSSMGR *m = manager();
    // Every save of the editor adds one entry, also for a file listed already.
    EXPECT_TRUE(StyleSheetList::Append("/new.css"));
    EXPECT_TRUE(StyleSheetList::Append("/new.css"));
    EXPECT_EQ(entries(m), QStringList({"/a.css", "/new.css", "/new.css"}));
    EXPECT_EQ(StyleSheetList::Entries(), QStringList({"/a.css", "/new.css", "/new.css"}));
    EXPECT_FALSE(m->blnCHANGES);
    m->lstCSSFILES->setCurrentRow(0);
    m->btnREMOVE_Click();
    m->btnSAVE_Click();
    EXPECT_EQ(StyleSheetList::Entries(), QStringList({"/new.css", "/new.css"}));
    EXPECT_EQ(storedCount(), "2");
}

TEST_F(CssManager, AddPutsTheChosenFileOnTopAlsoWhenItIsListed)
{
    const QString a = file("a.css"), b = file("b.css");
    listStore({a});
    frmCSSMGR *m = manager();
    m->lstCSSFILES->setCurrentRow(0);
    for (const QString &f : {b, a}) {
        ModalAnswerer choose({answerFile(f)});
        m->btnADD_Click();
        EXPECT_EQ(choose.answered(), 1);
    }
    EXPECT_EQ(entries(m), QStringList({a, b, a}));
    EXPECT_TRUE(m->blnCHANGES);
    EXPECT_EQ(globalSetting(modTEXTLIB::strCMDOPENFOLDER), dir + "/");
    // The selection and the file-name box stay with the entry they showed.
    EXPECT_EQ(m->lstCSSFILES->currentRow(), 2);
    EXPECT_EQ(m->txtSELCT->text(), a);
    // Cancelled: nothing added.
    m->blnCHANGES = false;
    {
        ModalAnswerer cancel({answerFile(QString())});
        m->btnADD_Click();
        EXPECT_EQ(cancel.answered(), 1);
    }
    EXPECT_EQ(entries(m).size(), 3);
    EXPECT_FALSE(m->blnCHANGES);
}

TEST_F(CssManager, RenameChangesTheListOnlyWhenTheFileWasRenamed)
{
    const QString a = file("a.css"), taken = file("taken.css");
    listStore({a});
    frmCSSMGR *m = manager();
    m->lstCSSFILES->setCurrentRow(0);
    rename(m, [](frmCSSRENM *d) {
        EXPECT_EQ(d->txtRENAME->text(), "a.css");
        EXPECT_EQ(d->txtRENAME->selectedText(), "a.css");
        EXPECT_FALSE(d->btnRENAME->isEnabled());
        d->txtRENAME->setText("");
        EXPECT_FALSE(d->btnRENAME->isEnabled());
        d->txtRENAME->setText("a.css");
        EXPECT_FALSE(d->btnRENAME->isEnabled());
        // Refused names and a name taken: told, and nothing changes.
        for (const char *bad : {"sub/b.css", "..", "back\\slash.css", "taken.css"}) {
            d->txtRENAME->setText(QString::fromLatin1(bad));
            ASSERT_TRUE(d->btnRENAME->isEnabled()) << bad;
            d->btnRENAME_Click();
            EXPECT_TRUE(d->isVisible()) << bad;
        }
    });
    EXPECT_EQ(status.numbers(), QList<long>({42, 42, 42, 35}));
    EXPECT_EQ(entries(m), QStringList({a}));
    EXPECT_FALSE(m->blnCHANGES);
    EXPECT_TRUE(QFileInfo::exists(a));
    EXPECT_EQ(testenv::readFile(taken), "Body { }\r\n");
    status.messages.clear();

    rename(m, [](frmCSSRENM *d) {
        d->txtRENAME->setText("A.css");
        d->btnRENAME_Click();
        EXPECT_FALSE(d->isVisible());
    });
    const QString renamed = dir + "/A.css";
    EXPECT_TRUE(QFileInfo::exists(renamed));
    EXPECT_FALSE(QFileInfo::exists(a));
    EXPECT_EQ(entries(m), QStringList({renamed}));
    EXPECT_EQ(m->txtSELCT->text(), renamed);
    EXPECT_TRUE(m->blnCHANGES);

    // A file that is gone: the rename fails, is reported, and the list stays.
    m->blnCHANGES = false;
    m->txtSELCT->setText(dir + "/gone.css");
    rename(m, [](frmCSSRENM *d) {
        d->txtRENAME->setText("still.css");
        d->btnRENAME_Click();
    });
    EXPECT_EQ(status.numbers(), QList<long>({31}));
    EXPECT_EQ(entries(m), QStringList({renamed}));
    EXPECT_FALSE(m->blnCHANGES);

    // No entry selected, a path typed into the file-name box: that file is renamed, no entry
    // changes, the list counts as changed all the same, and the box then shows the selected
    // entry, which is none.
    const QString typed = file("typed.css");
    m->lstCSSFILES->setCurrentRow(-1);
    m->lstCSSFILES->clearSelection();
    m->txtSELCT->setText(typed);
    rename(m, [](frmCSSRENM *d) {
        d->txtRENAME->setText("typed2.css");
        d->btnRENAME_Click();
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_TRUE(QFileInfo::exists(dir + "/typed2.css"));
    EXPECT_EQ(entries(m), QStringList({renamed}));
    EXPECT_TRUE(m->blnCHANGES);
    EXPECT_EQ(m->txtSELCT->text(), "");
    // Cancel changes nothing and marks nothing.
    m->blnCHANGES = false;
    m->lstCSSFILES->setCurrentRow(0);
    rename(m, [](frmCSSRENM *d) { d->txtRENAME->setText("other.css"); });
    EXPECT_TRUE(QFileInfo::exists(renamed));
    EXPECT_FALSE(m->blnCHANGES);
}

TEST_F(CssManager, ExportCopiesTheFileAndListsTheCopyOnTop)
{
    const QString a = file("a.css", "H1 { }\r\n");
    listStore({a});
    frmCSSMGR *m = manager();
    // With no entry selected there is nothing to copy: no dialog.
    {
        ModalAnswerer none({answerFile(QString())});
        m->btnCSSCOPY_Click();
        EXPECT_EQ(none.answered(), 0);
    }
    m->lstCSSFILES->setCurrentRow(0);
    QDir().mkpath(dir + "/out");
    settingSave(modTEXTLIB::strCMDSAVEFOLDER, dir + "/");
    // The dialog starts with the name the shared dialog held last.
    main->cdlDIALOG.FileName = dir + "/last.css";
    const QString copy = dir + "/out/copy.css";
    QString proposed, title;
    {
        ModalAnswerer save({answerFile(copy, &proposed, &title)});
        m->btnCSSCOPY_Click();
        EXPECT_EQ(save.answered(), 1);
    }
    EXPECT_EQ(title, "Copy CSS to");
    EXPECT_EQ(proposed, "last.css");
    EXPECT_EQ(testenv::readFile(copy), "H1 { }\r\n");
    EXPECT_EQ(entries(m), QStringList({copy, a}));
    EXPECT_TRUE(m->blnCHANGES);
    EXPECT_EQ(globalSetting(modTEXTLIB::strCMDSAVEFOLDER), dir + "/out/");
    // Exported again to the same file: listed on top once more.
    m->lstCSSFILES->setCurrentRow(1);
    {
        ModalAnswerer save({answerFile(copy, &proposed)});
        m->btnCSSCOPY_Click();
        EXPECT_EQ(save.answered(), 1);
    }
    EXPECT_EQ(proposed, "copy.css");
    EXPECT_EQ(entries(m), QStringList({copy, copy, a}));
    // A copy that cannot be written is reported and not listed.
    m->lstCSSFILES->setCurrentRow(2);
    {
        ModalAnswerer save({answerFile("/proc/pelorin-copy.css")});
        m->btnCSSCOPY_Click();
    }
    EXPECT_EQ(status.numbers(), QList<long>({31}));
    EXPECT_EQ(entries(m), QStringList({copy, copy, a}));
}

TEST_F(CssManager, RecycleAsksAndSendsTheFileToTheTrashKeepingItsEntry)
{
    const QString a = file("recycled.css");
    listStore({a});
    frmCSSMGR *m = manager();
    // With no entry selected there is nothing to delete, also for a path in the file-name box.
    m->txtSELCT->setText(a);
    status.answers = {clsSTATUS::vbYes};
    m->btnDELETE_Click();
    EXPECT_TRUE(status.questions.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(a));
    m->lstCSSFILES->setCurrentRow(0);
    status.answers = {clsSTATUS::vbNo, clsSTATUS::vbYes};
    m->btnDELETE_Click();
    EXPECT_TRUE(QFileInfo::exists(a));
    m->btnDELETE_Click();
    EXPECT_FALSE(QFileInfo::exists(a));
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files";
    bool inTrash = false;
    for (QDirIterator it(trash); it.hasNext();)
        inTrash |= it.next().contains("recycled");
    EXPECT_TRUE(inTrash);
    EXPECT_EQ(status.questions, QList<long>({2, 2}));
    EXPECT_EQ(entries(m), QStringList({a}));
    EXPECT_FALSE(m->blnCHANGES);
}

TEST_F(CssManager, OpensTheFileAsADocumentOnceAndAppliesItToThePage)
{
    const QString css = file("site.css");
    listStore({css});
    frmCSSMGR *m = manager();
    m->lstCSSFILES->setCurrentRow(0);
    const int before = main->tabDOCUMENTS->count();
    m->btnOPEN_Click();
    ASSERT_EQ(main->tabDOCUMENTS->count(), before + 1);
    EXPECT_EQ(main->ActiveForm()->property("Tag").toString(), "TXT");
    EXPECT_EQ(DocumentTabs::Find(main->tabDOCUMENTS, css), before);
    m->btnOPEN_Click();
    EXPECT_EQ(main->tabDOCUMENTS->count(), before + 1);
    // Apply on a text document: message 15.
    m->btnINSERT_Click();
    EXPECT_EQ(status.numbers(), QList<long>({15}));
    // A double click links the entry into the active page; the manager stays open.
    CssPage *page = pageOpen("index.html", "<HEAD></HEAD>", "S");
    activate(page);
    m->lstCSSFILES_DblClick();
    EXPECT_EQ(page->srcTEXT->text(), "<HEAD>\n<link href=\"site.css\" rel=\"stylesheet\" type=\"text/css\"/></HEAD>");
    EXPECT_TRUE(m->isVisible());
}

TEST_F(CssManager, AStyleSheetGoneFromDiskIsNeitherOpenedNorLinked)
{
    const QString gone = dir + "/gone.css";
    listStore({gone});
    CssPage *page = pageOpen("index.html", "<HEAD></HEAD>", "P");
    activate(page);
    frmCSSMGR *m = manager();
    m->lstCSSFILES->setCurrentRow(0);
    ASSERT_EQ(m->txtSELCT->text(), gone);
    const int before = main->tabDOCUMENTS->count();
    m->btnOPEN_Click();
    m->btnINSERT_Click();
    m->lstCSSFILES_DblClick();
    EXPECT_EQ(main->tabDOCUMENTS->count(), before);
    EXPECT_EQ(page->srcTEXT->text(), "<HEAD></HEAD>");
    EXPECT_FALSE(page->blnDOCUNSAVED);
    EXPECT_TRUE(page->windowCalls.isEmpty());
    using Messages = QList<QPair<long, QString>>;
    const QPair<long, QString> missing{MessageCatalogue::StyleSheetMissingMessage, gone};
    EXPECT_EQ(status.messages, Messages({missing, missing, missing}));

    // A folder is no style sheet either.
    m->txtSELCT->setText(dir);
    m->btnINSERT_Click();
    EXPECT_EQ(status.messages.size(), 4);

    // A window that holds the file is brought forward, also once the file has gone.
    const QString css = file("site.css");
    m->txtSELCT->setText(css);
    m->btnOPEN_Click();
    ASSERT_EQ(main->tabDOCUMENTS->count(), before + 1);
    QWidget *sheet = main->ActiveForm();
    ASSERT_TRUE(QFile::remove(css));
    activate(page);
    m->btnOPEN_Click();
    EXPECT_EQ(status.messages.size(), 4);
    EXPECT_EQ(main->tabDOCUMENTS->count(), before + 1);
    EXPECT_EQ(main->ActiveForm(), sheet);
}

// F1 in the manager, in its rename dialog and in the style-sheet editor opens the help index.
TEST_F(CssManager, F1OpensTheHelpIndex)
{
    listStore({file("a.css")});
    frmCSSMGR *m = manager();
    m->lstCSSFILES->setCurrentRow(0);
    QStringList seen;
    auto help = [&](QWidget *w) {
        auto *h = qobject_cast<frmHELPDLOG *>(w);
        ASSERT_NE(h, nullptr) << w->metaObject()->className();
        (void)testenv::waitFor([&] { return h->webWINDOW->LocationURL().endsWith(".html"); }, 20000);
        seen << h->webWINDOW->LocationURL().section('/', -1);
        h->close();
    };
    {
        ModalAnswerer a({help});
        QTest::keyClick(m->lstCSSFILES, Qt::Key_F1);
        EXPECT_EQ(a.answered(), 1);
    }
    {
        ModalAnswerer a({[&](QWidget *w) {
                             auto *d = qobject_cast<frmCSSRENM *>(w);
                             ASSERT_NE(d, nullptr);
                             // The key comes from the dialog's own loop once this answer returns.
                             QTimer::singleShot(0, d, [d] {
                                 QTest::keyClick(d->txtRENAME, Qt::Key_F1);
                                 d->btnCANCEL_Click();
                             });
                         },
                         help});
        m->btnRENAME_Click();
        EXPECT_EQ(a.answered(), 2);
    }
    frmCSSNEW::ShowNew();
    {
        ModalAnswerer a({help});
        QTest::keyClick(FormIfLoaded<frmCSSNEW>()->tvwTAGS, Qt::Key_F1);
        EXPECT_EQ(a.answered(), 1);
    }
    FormUnload<frmCSSNEW>();
    EXPECT_EQ(seen, QStringList({"index.html", "index.html", "index.html"}));
}

TEST_F(CssManager, TheStyleSheetWindowsOpenOverTheMainWindowUntilTheyHaveAPlace)
{
    // Within the test screen, which moves a window that reaches past it.
    main->setGeometry(50, 50, 700, 500);
    struct Window {
        const char *name;
        std::function<QDialog *()> show;
        std::function<void(QDialog *)> close;
    };
    const Window windows[] = {
        {"frmCSSMGR", [this] { return static_cast<QDialog *>(manager()); },
         [](QDialog *d) { static_cast<frmCSSMGR *>(d)->btnCANCEL_Click(); }},
        {"frmCSSNEW",
         [] {
             frmCSSNEW::ShowNew();
             return static_cast<QDialog *>(FormIfLoaded<frmCSSNEW>());
         },
         [](QDialog *d) { static_cast<frmCSSNEW *>(d)->btnCANCEL_Click(); }},
    };
    for (const Window &w : windows) {
        for (const char *v : {"Left", "Top"})
            svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + w.name + modTEXTLIB::strREGWINDOW, v,
                                         "");
        QDialog *d = w.show();
        ASSERT_NE(d, nullptr) << w.name;
        EXPECT_LE((d->frameGeometry().center() - main->frameGeometry().center()).manhattanLength(), 40) << w.name;
        d->move(40, 50);
        const QPoint stored = d->pos();
        w.close(d);
        QApplication::processEvents();
        d = w.show();
        ASSERT_NE(d, nullptr) << w.name;
        EXPECT_LE((d->pos() - stored).manhattanLength(), 2) << w.name;
        w.close(d);
        QApplication::processEvents();
    }
}

TEST(StyleSheetHelp, EveryDialogHasItsPageAndTheHomePageLinksThem)
{
    const QString help = qEnvironmentVariable("PELORIN_DATA_DIR") + "/help/";
    const QByteArray index = testenv::readFile(help + "index.html");
    for (const char *page : {"menutoolsstylesheetsnew.html", "menutoolsstylesheetsmanage.html"}) {
        const QByteArray text = testenv::readFile(help + page);
        EXPECT_TRUE(text.contains("<h1>")) << page;
        EXPECT_TRUE(text.contains("href=\"index.html\"")) << page;
        EXPECT_TRUE(index.contains(QByteArray("href=\"") + page + "\"")) << page;
    }
}
