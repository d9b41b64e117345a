// Insert Picture, Picture Properties and Mouse Over Picture over the recording page editor:
// what each puts into which view, what it marks, the preview and facts, the recent list, and
// the script file.
#include "common/TestEnv.h"
#include "PictureWindowsFixture.h"
#include "DialogChecks.h"
#include "common/ModalAnswerer.h"

#include "pageedit/clsDOCEDIT.h"
#include "pageedit/clsPAGEEDIT.h"
#include "picexplorer/frmPICXPLOR.h"
#include "picinsert/RecentPictures.h"
#include "picinsert/clsPICTURES.h"
#include "picinsert/frmPICINSRT.h"
#include "picinsert/frmPICMODLG.h"
#include "picinsert/frmPICMOPIC.h"
#include "picinsert/frmPICPROPS.h"
#include "platform/shell/Twips.h"
#include "startup/PictureBox.h"
#include "spinner/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

namespace {

// Windows that closed themselves are gone once their deferred deletion ran.
void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

QString fileText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString("<none>");
}

} // namespace

class PictureDialogs : public PictureWindowsTest
{
protected:
    void SetUp() override
    {
        PictureWindowsTest::SetUp();
        QImage wide(200, 100, QImage::Format_RGB32);
        wide.fill(Qt::red);
        ASSERT_TRUE(wide.save(dir + "/wide.png"));
        QImage tall(300, 150, QImage::Format_RGB32);
        tall.fill(Qt::blue);
        ASSERT_TRUE(tall.save(dir + "/pic.png"));
    }
    void TearDown() override
    {
        for (auto unload : {+[] { FormUnload<frmPICINSRT>(); }, +[] { FormUnload<frmPICMOPIC>(); },
                            +[] { FormUnload<frmPICPROPS>(); }})
            unload();
        PictureWindowsTest::TearDown();
    }
    QStringList pasted() const { return PastedHTML(page->dhtmlEDITOR); }
    // A fresh Mouse Over Picture dialog with its three required fields filled.
    static frmPICMOPIC *mouseOverFilled(const QString &name)
    {
        flush();
        frmPICMOPIC *m = frmPICMOPIC::ShowModeless();
        m->txtPICTURE1->setText("a.gif");
        m->txtPICTURE2->setText("b.gif");
        m->txtNAME->setText(name);
        return m;
    }
    static void waitPreview(frmPICINSRT *d)
    {
        ASSERT_TRUE(testenv::waitFor([d] { return !d->Preview()->Pending(); }, 10000));
    }
};

TEST_F(PictureDialogs, InsertPictureGoesIntoAPageOnlyAndMarksItThen)
{
    activate("P");
    frmPICINSRT *d = frmPICINSRT::ShowModeless();
    EXPECT_FALSE(d->btnINSERT->isEnabled());
    d->txtFILENAME->setText(dir + "/wide.png");
    EXPECT_TRUE(d->btnINSERT->isEnabled());
    EXPECT_EQ(d->txtDESCRIPTION->text(), "wide");
    d->cboALIGNMENT->setCurrentText("Middle");
    d->txtHSPACE->setText("4");
    EXPECT_TRUE(d->INSERTPIC());
    EXPECT_EQ(pasted(), QStringList{"<img src=\"wide.png\" alt=\"wide\" hspace=\"4\" border=\"0\" align=\"Middle\">"});
    EXPECT_TRUE(page->blnDOCUNSAVED);
    EXPECT_EQ(page->strLASTEDITED, "PAGEEDIT");

    // Newer source text takes the tag at its caret; the page editor is left alone.
    activate("S");
    EXPECT_TRUE(d->INSERTPIC());
    EXPECT_TRUE(pasted().isEmpty());
    EXPECT_EQ(page->srcTEXT->box()->toPlainText(), "<p>source</p><img src=\"wide.png\" alt=\"wide\" hspace=\"4\" border=\"0\" align=\"Middle\">");
    EXPECT_TRUE(page->blnDOCUNSAVED);

    // A text document takes nothing and is not marked; the user is told.
    activate("T");
    const QString before = text->box->toPlainText();
    {
        ModalAnswerer answer(QStringList{"Close"});
        EXPECT_FALSE(d->INSERTPIC());
        EXPECT_EQ(answer.answered(), 1);
        EXPECT_TRUE(answer.seenTexts().join(' ').contains("cannot be inserted"));
    }
    EXPECT_FALSE(text->blnDOCUNSAVED);
    EXPECT_EQ(text->box->toPlainText(), before);
}

TEST_F(PictureDialogs, PreviewAndFactsFollowTheTypingForLocalFilesOnly)
{
    activate("P");
    frmPICINSRT *d = frmPICINSRT::ShowModeless();
    d->txtFILENAME->setText("wide.png"); // relative to the page
    // Nothing is read while the keys come: the answer follows the pause.
    EXPECT_TRUE(d->Preview()->Pending());
    EXPECT_EQ(d->lblPICTYPE->text(), "Type:");
    waitPreview(d);
    EXPECT_EQ(d->lblPICTYPE->text(), "Type: PNG File");
    EXPECT_EQ(d->lblPICWIDTH->text(), "Width: 200 pixels");
    EXPECT_EQ(d->lblPICHEIGHT->text(), "Height: 100 pixels");
    EXPECT_EQ(d->lblPIXELDEPTH->text(), "Pixel depth: 16 million colors (24 bit)");
    EXPECT_TRUE(d->imgMAIN->isVisibleTo(d));
    EXPECT_EQ(d->imgMAIN->size(), QSize(platform::twipsToPixels(990), platform::twipsToPixels(495)));
    ASSERT_GE(d->cboRECENT->topLevelItemCount(), 1);
    EXPECT_EQ(d->cboRECENT->topLevelItem(0)->text(0), "wide.png");

    // A web address is never fetched: no preview, no facts, and it is kept once it was used.
    d->txtFILENAME->setText("http://127.0.0.1:9/none.png");
    waitPreview(d);
    EXPECT_EQ(d->lblPICTYPE->text(), "Error reading Picture.");
    EXPECT_TRUE(d->lblPICWIDTH->text().isEmpty());
    EXPECT_FALSE(d->imgMAIN->isVisibleTo(d));
    EXPECT_EQ(d->cboRECENT->topLevelItem(0)->text(0), "wide.png");
    EXPECT_TRUE(d->INSERTPIC());
    EXPECT_EQ(pasted().value(0), "<img src=\"http://127.0.0.1:9/none.png\" alt=\"none\" border=\"0\">");
    EXPECT_EQ(d->cboRECENT->topLevelItem(0)->text(0), "http://127.0.0.1:9/none.png");

    EXPECT_EQ(frmPICINSRT::PreviewFit(100, 200), QSizeF(442.5, 885));
    EXPECT_EQ(frmPICINSRT::PreviewFit(50, 50), QSizeF(885, 885));
}

TEST_F(PictureDialogs, TheRecentListKeepsTheLastTwentyAcrossOpenings)
{
    EXPECT_EQ(RecentPictures::Added({"a", "b"}, "b"), QStringList({"a", "b"}));
    EXPECT_EQ(RecentPictures::Added({"a", "b"}, ""), QStringList({"a", "b"}));
    EXPECT_EQ(RecentPictures::Added({"a", "b"}, "B"), QStringList({"B", "a", "b"}));
    EXPECT_EQ(RecentPictures::Raised({"a", "b", "c"}, "c"), QStringList({"c", "a", "b"}));

    activate("P");
    frmPICINSRT *d = frmPICINSRT::ShowModeless();
    d->btnCLEARALL_Click();
    QStringList expected;
    for (int i = 0; i < 25; ++i) {
        const QString name = dir + QString("/p%1.png").arg(i);
        ASSERT_TRUE(testenv::writeFile(name, "not a picture"));
        d->txtFILENAME->setText(name);
        waitPreview(d);
        expected.prepend(name);
    }
    EXPECT_EQ(d->lblPICTYPE->text(), "Error reading Picture."); // a file, though no picture
    expected = expected.mid(0, 20);
    EXPECT_EQ(d->cboRECENT->topLevelItemCount(), 20);
    EXPECT_EQ(RecentPictures::Items(d->cboRECENTA), expected);
    // Clear takes the selected entry from both lists.
    d->cboRECENT->setCurrentItem(d->cboRECENT->topLevelItem(19));
    d->btnCLEAR_Click();
    expected.removeLast();
    EXPECT_EQ(RecentPictures::Items(d->cboRECENTA), expected);
    d->close();
    flush();
    ASSERT_FALSE(FormLoaded<frmPICINSRT>());
    // A picture drawn elsewhere goes to the top of the stored list, which stays at twenty.
    RecentPictures::StoredRaise(dir + "/drawn.bmp");
    expected.prepend(dir + "/drawn.bmp");
    d = frmPICINSRT::ShowModeless();
    EXPECT_EQ(RecentPictures::Items(d->cboRECENTA), expected.mid(0, 20));
}

TEST_F(PictureDialogs, PicturePropertiesRebuildsThePictureAndItsLink)
{
    activate("P");
    svc::clsPICTURES->strIMGSELECTED = "<A class=\"nav\" href=\"x.html\" target=\"_blank\"><IMG id=\"i\" src=\"pic.png\" width=\"80\"></A>";
    ModalAnswerer answer(std::vector<std::function<void(QWidget *)>>{[](QWidget *w) {
        auto *d = qobject_cast<frmPICPROPS *>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->txtIMAGESOURCE->text(), "pic.png");
        EXPECT_EQ(d->OwnWidth(), "300"); // read from the file beside the page
        EXPECT_EQ(d->txtBORDERHYPERLINK->toPlainText(), "x.html");
        EXPECT_EQ(d->cboTARGET->currentText(), "_blank");
        d->txtBORDERHYPERLINK->setPlainText("y.html");
        d->optCustomTarget->setChecked(true);
        d->txtCUSTOM->setText("main");
        d->btnOK->click();
    }});
    svc::clsDOCEDIT->PROPS();
    EXPECT_EQ(answer.answered(), 1);
    const QStringList calls = page->dhtmlEDITOR->calls;
    const qsizetype unlink = calls.indexOf("ExecCommand(5050,0,)");
    const qsizetype clear = calls.indexOf("DOM selection.Clear()");
    ASSERT_GE(unlink, 0) << calls.join('\n').toStdString();
    EXPECT_GT(clear, unlink);
    EXPECT_EQ(pasted(), QStringList{"<A class=\"nav\" href=\"y.html\" target=\"main\"><IMG id=\"i\" src=\"pic.png\" width=\"80\" "
                                    "alt=\"\" border=\"0\"></A>"});
    EXPECT_TRUE(page->blnDOCUNSAVED);

    // Nothing that is no picture opens it.
    svc::clsPICTURES->strIMGSELECTED = "<P>text</P>";
    page->dhtmlEDITOR->calls.clear();
    svc::clsDOCEDIT->PROPS();
    EXPECT_FALSE(FormLoaded<frmPICPROPS>());
    EXPECT_TRUE(pasted().isEmpty());
}

TEST_F(PictureDialogs, PicturePropertiesSizesFollowThePicturesOwnSize)
{
    activate("P");
    svc::clsPICTURES->strIMGSELECTED = "<IMG src=\"pic.png\">";
    frmPICPROPS *d = Form<frmPICPROPS>();
    d->Form_Load();
    EXPECT_EQ(d->findChild<QLabel *>("lblWIDTHORIG")->text(), "300 pixels");
    EXPECT_TRUE(d->btnRESET->isEnabled()); // the empty boxes differ from the own size
    d->btnRESET_Click();
    EXPECT_EQ(d->txtPICWIDTH->text(), "300");
    EXPECT_FALSE(d->btnRESET->isEnabled());
    d->txtPICWIDTH->clear();
    QTest::keyClicks(d->txtPICWIDTH, "151");
    EXPECT_EQ(d->txtPICHEIGHT->text(), "76");
    EXPECT_TRUE(d->txtPICWIDTH->font().bold());
    d->btnTHUMBNAIL_Click();
    EXPECT_EQ(d->txtPICWIDTH->text(), "100");
    EXPECT_EQ(d->txtPICHEIGHT->text(), "50");
    EXPECT_EQ(d->txtBORDERHYPERLINK->toPlainText(), "pic.png");
    EXPECT_EQ(d->cboTARGET->currentText(), "_parent");
    d->chkLOCK->setChecked(false);
    d->btnTHUMBNAIL_Click();
    EXPECT_EQ(d->txtPICWIDTH->text(), "100");
    EXPECT_EQ(d->txtPICHEIGHT->text(), "150");
}

TEST_F(PictureDialogs, MouseOverWritesTheScriptBesideThePageAndAsksBeforeReplacingOne)
{
    activate("P");
    const bool rootScript = QFile::exists("/scripts.js");
    frmPICMOPIC *d = frmPICMOPIC::ShowModeless();
    EXPECT_TRUE(d->optJAVADEFLOCN->isChecked());
    EXPECT_EQ(d->txtJAVADEFLOCN->text(), dir + "/");
    {
        // Each required field in turn.
        ModalAnswerer answer(QStringList{"Close", "Close"});
        d->btnOK->click();
        d->txtPICTURE1->setText("a.gif");
        d->btnOK->click();
        EXPECT_EQ(answer.answered(), 2);
        EXPECT_TRUE(answer.seenTexts().value(0).contains("Picture 1"));
        EXPECT_TRUE(answer.seenTexts().value(1).contains("Picture 2"));
    }
    d->txtPICTURE2->setText("b.gif");
    d->txtNAME->setText("pic1");
    d->btnOK->click();
    EXPECT_EQ(fileText(dir + "/scripts.js"), frmPICMOPIC::ScriptFileText());
    EXPECT_EQ(pasted(), QStringList({"<p>&nbsp;<script language =\"javascript\" src=\"scripts.js\"></script></p>",
                                     "<A onmouseover=\"MM_swapImage('document.pic1','document.pic1','b.gif',1)\"\r\n"
                                     "onmouseout = MM_swapImgRestore()>\r\n<IMG src=\"a.gif\" name=\"pic1\" border=\"0\"></A>"}));
    EXPECT_TRUE(page->blnDOCUNSAVED);
    EXPECT_EQ(QFile::exists("/scripts.js"), rootScript);
    flush();
    EXPECT_FALSE(FormLoaded<frmPICMOPIC>());

    // A page that includes the script already gets the picture alone; a script of its own
    // there is replaced only after a Yes.
    page->dhtmlEDITOR->html = "<HTML><BODY><SCRIPT src=\"scripts.js\"></SCRIPT></BODY></HTML>";
    ASSERT_TRUE(testenv::writeFile(dir + "/scripts.js", "// mine"));
    auto fill = [] { return mouseOverFilled("pic2"); };
    activate("P");
    d = fill();
    {
        ModalAnswerer answer(QStringList{"No"});
        d->btnOK->click();
        EXPECT_EQ(answer.answered(), 1);
    }
    EXPECT_EQ(fileText(dir + "/scripts.js"), "// mine");
    EXPECT_TRUE(pasted().isEmpty());
    EXPECT_TRUE(FormLoaded<frmPICMOPIC>());
    {
        ModalAnswerer answer(QStringList{"Yes"});
        d->btnOK->click();
        EXPECT_EQ(answer.answered(), 1);
    }
    EXPECT_EQ(fileText(dir + "/scripts.js"), frmPICMOPIC::ScriptFileText());
    ASSERT_EQ(pasted().size(), 1);
    EXPECT_TRUE(pasted().value(0).startsWith("<A onmouseover"));

    // Newer source edits are kept: the markup goes in at the source caret.
    activate("S");
    d = fill();
    d->btnOK->click();
    EXPECT_TRUE(pasted().isEmpty());
    EXPECT_TRUE(page->srcTEXT->box()->toPlainText().startsWith("<p>source</p><p>&nbsp;<script"));
    EXPECT_TRUE(page->srcTEXT->box()->toPlainText().endsWith("name=\"pic2\" border=\"0\"></A>"));
}

// The links of the page are listed as the page writes them (the shared link list), the anchor
// takes the address alone from an entry, and the target options follow the shared target rule
// of the link dialogs.
TEST_F(PictureDialogs, MouseOverListsThePagesLinksAsWrittenAndSharesTheTargetRule)
{
    const QString linked = "<html><body><a href=\"page 2.html\" target=\"_top\">two</a>\n"
                               "<A HREF=news.html>news</A>\n<a href='a&amp;b.html'>ab</a>\n</body></html>";
    const struct {
        const char *listed, *written;
    } links[] = {{"\"page 2.html\" target=\"_top\"", "HREF=\"page 2.html\">"},
                 {"'a&amp;b.html'", "HREF=\"a&amp;b.html\">"},
                 {"news.html", "HREF=\"news.html\">"}};
    for (const auto &link : links) {
        SCOPED_TRACE(link.listed);
        activate("P");
        page->dhtmlEDITOR->html = linked;
        frmPICMOPIC *d = frmPICMOPIC::ShowModeless();
        QStringList listed;
        for (int i = 0; i < d->cboHTMLLIST->count(); ++i)
            listed << d->cboHTMLLIST->itemText(i);
        EXPECT_EQ(listed, (QStringList{links[0].listed, links[1].listed, links[2].listed}));

        d->optTARGETCUSTOM->click();
        EXPECT_TRUE(d->txtCUSTOM->isEnabled());
        EXPECT_FALSE(d->cboTARGET->isEnabled());
        EXPECT_EQ(d->cboTARGET->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Button));
        EXPECT_EQ(d->txtCUSTOM->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
        d->optTARGETDEF->click();
        EXPECT_TRUE(d->cboTARGET->isEnabled());
        EXPECT_EQ(d->txtCUSTOM->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Button));

        d->optCURRENTFILE->click();
        d->cboHTMLLIST->setCurrentIndex(d->cboHTMLLIST->findText(link.listed));
        d->txtPICTURE1->setText("a.gif");
        d->txtPICTURE2->setText("b.gif");
        d->txtNAME->setText("pic");
        d->btnOK->click();
        ASSERT_FALSE(pasted().isEmpty());
        EXPECT_TRUE(pasted().last().contains("\r\n" + QString(link.written) + "\r\n<IMG")) << pasted().last().toStdString();
        flush();
        EXPECT_FALSE(FormLoaded<frmPICMOPIC>());
    }
}

// A picture the page does not take leaves no script file behind, and the dialog stays.
TEST_F(PictureDialogs, MouseOverWritesTheScriptOnlyForAPictureThatWentIn)
{
    activate("P");
    frmPICMOPIC *d = frmPICMOPIC::ShowModeless();
    d->txtPICTURE1->setText("a.gif");
    d->txtPICTURE2->setText("b.gif");
    d->txtNAME->setText("pic");
    page->dhtmlEDITOR->failingMembers << "pastehtml";
    {
        ModalAnswerer answer(QStringList{"Close"});
        d->btnOK->click();
        ASSERT_EQ(answer.answered(), 1);
        EXPECT_TRUE(answer.seenTexts().value(0).contains("could not be inserted")) << answer.seenTexts().value(0).toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(dir + "/scripts.js"));
    EXPECT_TRUE(FormLoaded<frmPICMOPIC>() && d->isVisible());
    page->dhtmlEDITOR->failingMembers.clear();
    d->btnOK->click();
    EXPECT_EQ(fileText(dir + "/scripts.js"), frmPICMOPIC::ScriptFileText());
}

// An untitled page without a chosen folder gets the default include and no script file; a
// folder chosen in the folder dialog receives the script whatever is typed afterwards.
TEST_F(PictureDialogs, MouseOverScriptGoesToTheChosenFolderAndNoneWithoutOne)
{
    page->setWindowTitle("HTML Document 1");
    const bool rootScript = QFile::exists("/scripts.js");
    auto fill = [] { return mouseOverFilled("p"); };
    activate("P");
    frmPICMOPIC *d = fill();
    EXPECT_FALSE(d->optJAVADEFLOCN->isEnabled());
    EXPECT_TRUE(d->optJAVACUSTLOCN->isChecked());
    EXPECT_EQ(d->txtJAVALOCN->text(), "");
    {
        ModalAnswerer answer(QStringList{"Close"});
        d->btnOK->click();
        EXPECT_EQ(answer.answered(), 0);
    }
    ASSERT_EQ(pasted().size(), 2);
    EXPECT_EQ(pasted().value(0), "<p>&nbsp;<script language =\"javascript\" src=\"/scripts.js\"></script></p>");
    EXPECT_TRUE(pasted().value(1).startsWith("<A onmouseover"));
    EXPECT_FALSE(QFileInfo::exists(dir + "/scripts.js"));
    EXPECT_EQ(QFile::exists("/scripts.js"), rootScript);
    flush();
    EXPECT_FALSE(FormLoaded<frmPICMOPIC>());

    // The chosen folder (it ends in a slash) takes the script; the include names it.
    const QString js = testenv::freshDir("picturedialogs-js");
    const QString typed = testenv::freshDir("picturedialogs-typed");
    for (const QString &title : {QString("HTML Document 1"), dir + "/page.html"}) {
        SCOPED_TRACE(title.toStdString());
        QFile::remove(js + "/scripts.js");
        page->setWindowTitle(title);
        activate("P");
        d = fill();
        d->ScriptFolderChosen(js + "/", false);
        // Typing afterwards changes only what the box shows.
        d->txtJAVALOCN->setText(typed);
        d->btnOK->click();
        EXPECT_EQ(fileText(js + "/scripts.js"), frmPICMOPIC::ScriptFileText());
        EXPECT_FALSE(QFileInfo::exists(typed + "/scripts.js"));
        EXPECT_EQ(pasted().value(0), "<p>&nbsp;<script language =\"javascript\" src=\"" + js + "//scripts.js\"></script></p>");
        flush();
        EXPECT_FALSE(FormLoaded<frmPICMOPIC>());
    }
}

// A custom location typed as the script file itself takes the script there; a location that
// cannot take it is told before anything goes in, and the dialog stays. Pictures typed by
// their full path inside the site are linked relative to the page.
TEST_F(PictureDialogs, MouseOverTypedLocationTakesTheScriptOrInsertsNothing)
{
    QDir(dir).mkpath("site/img");
    ASSERT_TRUE(testenv::writeFile(dir + "/site/img/a.gif", "GIF89a"));
    ASSERT_TRUE(testenv::writeFile(dir + "/site/img/b.gif", "GIF89a"));
    const struct {
        const char *title; // "" for the saved page
        QString location;
        QString error;      // the path the message names; "" when it goes in
        QString script, src; // the file written and the include's source
    } cases[] = {
        {"", "site/scripts.js", "", dir + "/site/scripts.js", "site/scripts.js"},
        {"", dir + "/site/scripts.js", "", dir + "/site/scripts.js", "site/scripts.js"},
        {"", dir + "/site", "", dir + "/site/scripts.js", "site/scripts.js"},
        {"", "missing/scripts.js", dir + "/missing/scripts.js", "", ""},
        {"", "page.html", dir + "/page.html/scripts.js", "", ""},
        {"", dir + "/site/img/a.gif", dir + "/site/img/a.gif/scripts.js", "", ""},
        {"HTML Document 1", "site", "site", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.location.toStdString());
        QFile::remove(dir + "/site/scripts.js");
        page->setWindowTitle(*c.title ? QString(c.title) : dir + "/page.html");
        activate("P");
        frmPICMOPIC *d = mouseOverFilled("pic");
        d->txtPICTURE1->setText(dir + "/site/img/a.gif");
        d->txtPICTURE2->setText(dir + "/site/img/b.gif");
        d->optJAVACUSTLOCN->click();
        d->txtJAVALOCN->setText(c.location);
        ModalAnswerer answer(QStringList{"Close"});
        d->btnOK->click();
        if (!c.error.isEmpty()) {
            ASSERT_EQ(answer.answered(), 1);
            EXPECT_TRUE(answer.seenTexts().value(0).contains("error with that location")) << answer.seenTexts().value(0).toStdString();
            EXPECT_TRUE(answer.seenTexts().value(0).contains(c.error)) << answer.seenTexts().value(0).toStdString();
            EXPECT_TRUE(pasted().isEmpty()) << "nothing goes in after the error";
            EXPECT_FALSE(page->blnDOCUNSAVED);
            EXPECT_FALSE(QFileInfo::exists(dir + "/site/scripts.js"));
            EXPECT_TRUE(FormLoaded<frmPICMOPIC>() && d->isVisible());
            FormUnload<frmPICMOPIC>();
            continue;
        }
        EXPECT_EQ(answer.answered(), 0) << answer.seenTexts().join(" | ").toStdString();
        EXPECT_EQ(fileText(c.script), frmPICMOPIC::ScriptFileText());
        EXPECT_EQ(pasted(), QStringList({"<p>&nbsp;<script language =\"javascript\" src=\"" + c.src + "\"></script></p>",
                                         "<A onmouseover=\"MM_swapImage('document.pic','document.pic','site/img/b.gif',1)\"\r\n"
                                         "onmouseout = MM_swapImgRestore()>\r\n<IMG src=\"site/img/a.gif\" name=\"pic\" border=\"0\"></A>"}));
        flush();
        EXPECT_FALSE(FormLoaded<frmPICMOPIC>());
    }
}

// The title strip's gradient is painted again at every paint of the window, not at its load
// alone.
TEST_F(PictureDialogs, MouseOverPaintsItsTitleGradientAtEveryPaint)
{
    activate("P");
    frmPICMOPIC *d = frmPICMOPIC::ShowModeless();
    const QImage painted = d->picBORDERTITLE->Image().copy();
    ASSERT_NE(painted.pixel(0, 0), painted.pixel(painted.width() - 1, painted.height() - 1)) << "a gradient";
    d->picBORDERTITLE->Cls();
    ASSERT_NE(d->picBORDERTITLE->Image(), painted);
    d->repaint();
    EXPECT_TRUE(testenv::waitFor([&] { return d->picBORDERTITLE->Image() == painted; }, 2000));
}

// The file dialogs of Picture Properties and Mouse Over Picture stand centred on the screen,
// away from their dialog, and the chosen file goes into the box.
TEST_F(PictureDialogs, PictureBrowseDialogsAreCentred)
{
    activate("P");
    svc::clsPICTURES->strIMGSELECTED = "<IMG src=\"wide.png\">";
    auto properties = [] {
        frmPICPROPS *p = Form<frmPICPROPS>();
        p->Form_Load();
        p->show();
        return static_cast<QWidget *>(p);
    };
    auto mouseOver = [] { return static_cast<QWidget *>(frmPICMOPIC::ShowModeless()); };
    const struct {
        const char *name;
        std::function<QWidget *()> open;
        std::function<void(QWidget *)> browse;
        std::function<QString(QWidget *)> box;
    } cases[] = {
        {"picture source", properties, [](QWidget *w) { static_cast<frmPICPROPS *>(w)->btnBROWSE->click(); },
         [](QWidget *w) { return static_cast<frmPICPROPS *>(w)->txtIMAGESOURCE->text(); }},
        {"picture link", properties, [](QWidget *w) { static_cast<frmPICPROPS *>(w)->btnHTMLOPEN->click(); },
         [](QWidget *w) { return static_cast<frmPICPROPS *>(w)->txtBORDERHYPERLINK->toPlainText(); }},
        {"normal picture", mouseOver, [](QWidget *w) { static_cast<frmPICMOPIC *>(w)->btnPICTURE1->click(); },
         [](QWidget *w) { return static_cast<frmPICMOPIC *>(w)->txtPICTURE1->text(); }},
        {"mouse-over picture", mouseOver, [](QWidget *w) { static_cast<frmPICMOPIC *>(w)->btnPICTURE2->click(); },
         [](QWidget *w) { return static_cast<frmPICMOPIC *>(w)->txtPICTURE2->text(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget *d = c.open();
        d->move(0, 0);
        ModalAnswerer answer({[&](QWidget *w) {
            auto *f = qobject_cast<QFileDialog *>(w);
            ASSERT_TRUE(f);
            EXPECT_TRUE(CentredOnScreen(f)) << f->pos().x() << "," << f->pos().y();
            f->findChild<QLineEdit *>("fileNameEdit")->setText(dir + "/pic.png");
            QMetaObject::invokeMethod(f, "accept");
        }});
        c.browse(d);
        EXPECT_EQ(answer.answered(), 1);
        EXPECT_EQ(c.box(d), "pic.png");
    }
}

// F1 in the script folder dialog opens the Help Center at its home page; the dialog is
// sizeable down to 300 by 200 pixels, with a size grip.
TEST_F(PictureDialogs, ScriptFolderDialogHelpAndSize)
{
    frmPICMODLG d(MainWindowIfLoaded());
    d.show();
    d.resize(100, 50);
    EXPECT_EQ(d.size(), QSize(300, 200));
    EXPECT_TRUE(d.isSizeGripEnabled());
    const QString url = HelpAddressOnF1(&d);
    EXPECT_TRUE(url.endsWith("/help/index.html")) << url.toStdString();
}

// Closing the explorer shows the Insert Picture dialog again over a page and with no document
// open, not over a text document.
TEST_F(PictureDialogs, ClosingTheExplorerShowsInsertPictureOverAPageOrNoDocument)
{
    const struct {
        const char *active;
        bool shown;
    } cases[] = {{"P", true}, {"T", false}, {"", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.active);
        if (*c.active) {
            activate(c.active);
        } else {
            QMdiArea *area = qobject_cast<QMdiSubWindow *>(page->parentWidget())->mdiArea();
            area->closeAllSubWindows();
            flush();
            ASSERT_EQ(clsDOCEDIT::ActiveForm(), nullptr);
        }
        svc::clsPICTURES->blnFORMUNLOAD = false;
        frmPICXPLOR *x = Form<frmPICXPLOR>();
        x->show();
        x->close();
        flush();
        EXPECT_FALSE(FormLoaded<frmPICXPLOR>());
        EXPECT_EQ(FormLoaded<frmPICINSRT>() && FormIfLoaded<frmPICINSRT>()->isVisible(), c.shown);
        FormUnload<frmPICINSRT>();
    }
}
