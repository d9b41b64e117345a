// The Page Properties dialog over a page window with the recording page editor: what it shows,
// its pages and keys, the keyword commands and files, the colour rows, and what OK and Cancel
// leave in the page and on disk.
#include "DialogFakes.h"
#include "common/ModalAnswerer.h"
#include "common/TestEnv.h"

#include "controls/buttons/htmlcol/HTMLCol.h"
#include "controls/colourbutton/cbtnddp.h"
#include "docwindows/WorkingCopy.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "pageprops/frmPAGPROPS.h"
#include "platform/dhtmledit/FakeDHTMLEdit.h"
#include "platform/webbrowser/LocalPages.h"
#include "spinner/UpDown.h"
#include "startup/Forms.h"
#include "startup/clsFILEFOLDR.h"
#include "startup/Services.h"
#include "status/MessageCatalogue.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace PagePropsText;

namespace {

// The values are picked to test the reading as well as the display. The keywords have uneven
// blanks and a trailing comma, topmargin is an unquoted zero, and the text, vlink, alink,
// marginwidth and marginheight attributes are absent, so those must fall back to initial values.
const char *const kPage = "<html><head><title>My Page</title>\n"
                          "<meta name=\"description\" content=\"A page\">\n"
                          "<meta name=\"keywords\" content=\"red, green ,blue,\">\n"
                          "</head>\n<body bgcolor=\"#000080\" link=\"#FF0000\" background=\"images/bg.gif\" "
                          "topmargin=0 leftmargin=\"5\">\n<p>Hello</p>\n</body></html>";

// One dialog over one page window, built by open(). The dialog is declared after the services, so
// it is destroyed before them. doc is a plain pointer to the page that open() made last; a second
// open() in a test moves it to a new page, whose list of loaded files starts empty.
struct PropsTest : ::testing::Test {
    DialogServices s;
    TestPageWindow *doc = nullptr;
    std::unique_ptr<frmPAGPROPS> dlg;

    // The view the main window shows: the page editor, or the source view.
    void view(bool pageEditor)
    {
        // The two menu items and the page's own tab name are set together, so that they agree on
        // the view. The tests rely on this choice: OK closes the dialog in the page editor, and
        // leaves it open in the source view.
        mdiPRGMAIN *m = Form<mdiPRGMAIN>();
        m->Item("mnuVIEWPAGEEDITOR")->setChecked(pageEditor);
        m->Item("mnuVIEWSOURCEEDITOR")->setChecked(!pageEditor);
        doc->strTABSEL = pageEditor ? "Page Editor" : "Source Editor";
    }
    void open(const QString &source, bool pageEditor = true, const QString &caption = QString())
    {
        // The order matters. The page needs its caption, its source and its view before Form_Load
        // runs, because the tests expect the boxes to be filled from them as soon as open()
        // returns. An empty caption stands for a page that was never saved; otherwise the caption
        // is the full path of the file.
        doc = s.NewPage();
        if (!caption.isEmpty())
            doc->SetCaption(caption);
        doc->source->setText(source);
        view(pageEditor);
        dlg = std::make_unique<frmPAGPROPS>();
        // The unique_ptr owns the dialog. If closing deleted it, the tests that read result() or
        // WorkingCopy() after OK would use a dead object, and the pointer would delete it a second
        // time.
        dlg->setAttribute(Qt::WA_DeleteOnClose, false);
        dlg->Form_Load();
    }
    QString savedPage(const char *name, const QByteArray &bytes)
    {
        // Each test passes its own folder name, so a working copy left by one test is not found
        // beside another's page. The bytes are written as given, which lets a test choose the
        // charset and the line ends.
        const QString file = testenv::freshDir(name) + "/page.html";
        testenv::writeFile(file, bytes);
        return file;
    }
    QStringList keywords() const
    {
        // The items in list order, so that a comparison checks the order and any duplicates as
        // well as the words.
        QStringList items;
        for (int i = 0; i < dlg->lstKEYWORDS->count(); ++i)
            items << dlg->lstKEYWORDS->item(i)->text();
        return items;
    }
    QString pageShown() const { return dlg->lblTITLE->text(); }
};

QStringList temporaryFiles()
{
    // Files only, by name. A test takes the list before and after an action, and equal lists mean
    // that no file was added or removed.
    return QDir(svc::clsFILEFOLDR->TempInternetFolderLocation()).entryList(QDir::Files);
}

} // namespace

TEST_F(PropsTest, OpensOnThePagesValues)
{
    open(kPage);
    EXPECT_EQ(dlg->windowTitle(), "Page Properties");
    // A fixed dialog with a close box only.
    EXPECT_TRUE(dlg->windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_FALSE(dlg->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(dlg->windowFlags() & Qt::WindowCloseButtonHint);
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(dlg->minimumSize(), dlg->maximumSize());
    EXPECT_EQ(dlg->txtBORDERMETATITLE->toPlainText(), "My Page");
    EXPECT_EQ(dlg->lblTTLCNT->text(), "7 Chars");
    EXPECT_EQ(dlg->txtBORDERMETADESC->toPlainText(), "A page");
    EXPECT_EQ(dlg->txtMETAAUTHOR->text(), "");
    // The blanks around the words are dropped and the trailing comma gives no fourth, empty
    // keyword. The 12 characters in the label below are the words alone: 3 + 5 + 4, without
    // separators.
    EXPECT_EQ(keywords(), QStringList({"red", "green", "blue"}));
    EXPECT_EQ(dlg->lblKEYWORDSLIST->text(), "&List: (3 words)  12 characters");
    // Colours are held with red in the lowest byte and blue in the highest, the reverse of the
    // page's notation: #000080 is read as 0x800000, and #FF0000 as 0xFF.
    EXPECT_EQ(dlg->cbtndBACKGROUNDCOLOR->SelectedColor(), 0x800000);
    EXPECT_EQ(frmPAGPROPS::SwatchColour(dlg->picBACK), 0x800000);
    EXPECT_EQ(dlg->btndLINKCOLOR->SelectedColor(), 0xFF) << "#FF0000 is red";
    EXPECT_EQ(frmPAGPROPS::SwatchColour(dlg->picTEXT), 0) << "a colour the page lacks keeps its initial value";
    EXPECT_EQ(frmPAGPROPS::SwatchColour(dlg->picVLINK), 0x800080);
    // The stored colour alone would not prove that the swatch is painted, so the widget is drawn
    // into an image and its middle pixel is read, away from any frame.
    const QImage face = dlg->picLINK->grab().toImage();
    EXPECT_EQ(face.pixelColor(face.width() / 2, face.height() / 2), QColor(255, 0, 0)) << "the swatch shows its colour";
    EXPECT_EQ(dlg->lblHLINKCOL->palette().color(QPalette::WindowText), QColor(255, 0, 0)) << "the preview follows";
    EXPECT_EQ(dlg->picCOLORWINDOW->palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_TRUE(dlg->chkBACKPIC->isChecked());
    EXPECT_EQ(dlg->txtBACKPIC->text(), "images/bg.gif");
    EXPECT_TRUE(dlg->btnBROWSE->isEnabled());
    EXPECT_TRUE(dlg->chkMARGINS->isChecked());
    // The zero comes from the page and must not be taken for a missing value. The margin height,
    // which the page lacks, shows the initial 1, and its box is enabled all the same because one
    // checkbox governs the four margins.
    EXPECT_EQ(dlg->udnTOPMARGIN->Text(), "0");
    EXPECT_EQ(dlg->udnLEFTMARGIN->Text(), "5");
    EXPECT_EQ(dlg->udnMARGINHEIGHT->Text(), "1");
    EXPECT_TRUE(dlg->udnMARGINWIDTH->Enabled());
    EXPECT_EQ(pageShown(), "Colors");
    EXPECT_TRUE(dlg->picframCOLORS->isVisibleTo(dlg.get()));
    EXPECT_FALSE(dlg->picframDETAILS->isVisibleTo(dlg.get()));
    EXPECT_EQ(doc->source->text(), QString(kPage)) << "opening changes nothing";
}

TEST_F(PropsTest, APageWithoutValuesOpensOnTheInitialOnes)
{
    open("<html><head></head><body></body></html>");
    // An empty box shows a bare 0, while a filled one shows its number with a word, as in "7
    // Chars".
    EXPECT_EQ(dlg->lblTTLCNT->text(), "0");
    EXPECT_EQ(dlg->lblDSCCNT->text(), "0");
    EXPECT_EQ(dlg->lstKEYWORDS->count(), 0);
    EXPECT_FALSE(dlg->btnDEleteAllpropkey->isEnabled());
    EXPECT_FALSE(dlg->chkBACKPIC->isChecked());
    EXPECT_FALSE(dlg->txtBACKPIC->isEnabled());
    EXPECT_FALSE(dlg->chkMARGINS->isChecked());
    EXPECT_FALSE(dlg->udnTOPMARGIN->Enabled());
    EXPECT_FALSE(dlg->lblTOPMARGIN->isEnabled());
    EXPECT_EQ(dlg->udnTOPMARGIN->Text(), "1");
    // In row order: background, text, link, visited link, active link. With red in the lowest
    // byte, 0xFF0000 is the blue of a link and 0xFF the red of an active one. OK writes these same
    // values as LINK=0000FF and ALINK=FF0000.
    const std::array<qint32, ColourRows> initial = {0xFFFFFF, 0, 0xFF0000, 0x800080, 0xFF};
    for (int r = 0; r < ColourRows; ++r)
        EXPECT_EQ(frmPAGPROPS::SwatchColour(dlg->ColourSwatch(r)), initial[r]) << r;
}

TEST_F(PropsTest, PagesSwitchByTheListAndCtrlTab)
{
    open(kPage);
    // The rows are 0 Colors, 1 Details, 2 Keywords, 3 Background and 4 Margins. Other tests choose
    // their page by these numbers too, so a new order of the list means changing them there as
    // well.
    dlg->lstOPTIONS->setCurrentRow(2);
    EXPECT_EQ(pageShown(), "Keywords");
    EXPECT_TRUE(dlg->picframKEYWORDS->isVisibleTo(dlg.get()));
    EXPECT_FALSE(dlg->picframCOLORS->isVisibleTo(dlg.get()));
    dlg->lstOPTIONS->setCurrentRow(4);
    // The key goes to a control inside the page, not to the dialog, since that is where the
    // keyboard is in use. Tab and Backtab would otherwise only move the focus. The last step sends
    // the key to the list itself and expects the same switch.
    QTest::keyClick(dlg->udnTOPMARGIN, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pageShown(), "Colors") << "from the last page to the first";
    QTest::keyClick(dlg->btnTEXTCOL, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(pageShown(), "Margins") << "from the first page to the last";
    QTest::keyClick(dlg->lstOPTIONS, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(pageShown(), "Background");
    EXPECT_TRUE(dlg->picframBACKGROUND->isVisibleTo(dlg.get()));
}

TEST_F(PropsTest, CancelLeavesThePageAndTheDiskAlone)
{
    const QString file = savedPage("cancel", kPage);
    // Taken before the dialog opens, so that a file made by opening it would show up as well as
    // one made by Cancel.
    const QStringList temporary = temporaryFiles();
    open(kPage, true, file);
    dlg->txtBORDERMETATITLE->setPlainText("Other");
    dlg->btnCANCEL->click();
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    EXPECT_FALSE(QFileInfo::exists(file + ".tmpfl")) << "no working copy beside the user's file";
    EXPECT_EQ(temporaryFiles(), temporary);
    EXPECT_EQ(doc->source->text(), QString(kPage));
    EXPECT_TRUE(doc->loaded().isEmpty());
    EXPECT_FALSE(doc->Unsaved());
}

TEST_F(PropsTest, OkInThePageEditorWritesTheWorkingCopyInThePagesCharsetAndReloads)
{
    // The page declares windows-1252 and has a CR LF line end. Both matter below: the accented
    // letter must reach the disk as the single byte E9, and the line end must become a plain line
    // feed in the source box and CR LF again in the file.
    const QByteArray bytes = "<html><head><meta charset=\"windows-1252\"><title>Old</title></head>\r\n<body>x</body></html>";
    const QString file = savedPage("ok", bytes);
    open(QString::fromLatin1(bytes), true, file);
    dlg->txtBORDERMETATITLE->setPlainText(QString::fromUtf8("Caf\u00e9 \"Chez Nous\""));
    dlg->txtBORDERMETADESC->setPlainText("A \"quoted\" word");
    // Green is the middle byte, so this value reads the same in the dialog's byte order and in the
    // page's.
    dlg->cbtndBACKGROUNDCOLOR->setSelectedColor(0x00FF00);
    EXPECT_TRUE(dlg->btnOKfrmFILPRP_Click());
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(dlg->WorkingCopy(), file + ".tmpfl");
    // The source box holds "\n" line ends; what OK adds follows them.
    const QByteArray expected = "<html><head>\n<meta name=\"description\" content=\"A &quot;quoted&quot; word\"/>\n"
                                "<meta charset=\"windows-1252\"><title>Caf\xe9 \"Chez Nous\"\n</title></head>\n"
                                "<body BGCOLOR=00FF00 TEXT=000000 LINK=0000FF VLINK=800080 ALINK=FF0000>x</body></html>";
    // The working copy is written as the page window writes its own: CR LF, no line end after.
    QByteArray onDisk = expected;
    // replace() changes onDisk itself. That is why it is a copy: expected keeps its plain line
    // feeds for the comparison with the source box below.
    EXPECT_EQ(testenv::readFile(file + ".tmpfl"), onDisk.replace("\n", "\r\n"))
        << "written in the charset the page declares";
    EXPECT_EQ(doc->loaded(), QStringList{file + ".tmpfl"});
    // Latin-1 serves for the comparison because the accented letter has the same code, E9, in
    // Latin-1 and in windows-1252.
    EXPECT_EQ(doc->source->text(), QString::fromLatin1(expected));
    EXPECT_TRUE(doc->Unsaved());
    EXPECT_EQ(testenv::readFile(file), bytes) << "the file itself waits for Save";
}

// OK in the page editor reloads the page and marks it modified also when its text stays as it
// was; in the source view an unchanged text is not written again.
TEST_F(PropsTest, OkWithNothingToChangeStillReloadsAndMarksThePage)
{
    // The body already carries the initial colours in the very form OK writes them, so writing
    // them again gives the same text. Any other notation, such as quotes or a leading #, would
    // make this a changed page.
    const QString page = "<html><head></head><body BGCOLOR=FFFFFF TEXT=000000 LINK=0000FF VLINK=800080 ALINK=FF0000></body></html>";
    const QString file = savedPage("unchanged", page.toLatin1());
    open(page, true, file);
    EXPECT_TRUE(dlg->btnOKfrmFILPRP_Click());
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(doc->source->text(), page);
    EXPECT_EQ(doc->loaded(), QStringList{file + ".tmpfl"});
    EXPECT_TRUE(doc->Unsaved());

    // The same page again in a new window and a new dialog, now in the source view. Nothing may be
    // loaded, and the page must stay unmodified.
    open(page, false);
    EXPECT_TRUE(dlg->btnOKfrmFILPRP_Click());
    EXPECT_EQ(doc->source->text(), page);
    EXPECT_TRUE(doc->loaded().isEmpty());
    EXPECT_FALSE(doc->Unsaved());
}

// Where the working copy cannot lie beside the page, it goes to the temporary folder, read by
// the page editor as if it lay beside the page.
TEST_F(PropsTest, AWorkingCopyThatCannotLieBesideThePageGoesElsewhere)
{
    const QString file = savedPage("blocked-beside", kPage);
    // A folder stands where the working copy would go.
    ASSERT_TRUE(QDir().mkpath(file + ".tmpfl"));
    open(kPage, true, file);
    dlg->txtBORDERMETATITLE->setPlainText("New");
    EXPECT_TRUE(dlg->btnOKfrmFILPRP_Click());
    EXPECT_TRUE(s.status->messages.isEmpty());
    const QString copy = dlg->WorkingCopy();
    EXPECT_EQ(QFileInfo(copy).absolutePath(), QFileInfo(svc::clsFILEFOLDR->TempInternetFolderLocation()).absoluteFilePath());
    // The page editor is given the copy in the temporary folder, but under the address it would
    // have had beside the page. Relative locations in the page, such as images/bg.gif, are
    // resolved against that address and so still lead to the user's folder.
    EXPECT_EQ(platform::localpages::servedPath(file + ".tmpfl"), copy);
    EXPECT_EQ(platform::localpages::urlForFile(copy), platform::localpages::urlForFile(file + ".tmpfl"));
    EXPECT_TRUE(testenv::readFile(copy).contains("<title>New"));
    EXPECT_EQ(doc->loaded(), QStringList{copy});
    EXPECT_TRUE(doc->Unsaved());
    // Remove is called with the name beside the page, not with the real place of the copy. It must
    // delete the file in the temporary folder and also drop the redirection, so that the name
    // stands for itself again.
    WorkingCopy::Remove(file + ".tmpfl");
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_EQ(platform::localpages::servedPath(file + ".tmpfl"), file + ".tmpfl");
}

TEST_F(PropsTest, AWorkingCopyThatCanGoNowhereIsReportedAndChangesNothing)
{
    const QString file = savedPage("blocked", kPage);
    // A folder stands where the working copy would go, and a file where the temporary folder is.
    ASSERT_TRUE(QDir().mkpath(file + ".tmpfl"));
    // Removing the folder would not be enough, as it could be created again. A plain file under
    // the same name keeps a folder from being made there, so both places for the working copy are
    // closed.
    const QString temporary = svc::clsFILEFOLDR->TempInternetFolderLocation();
    ASSERT_TRUE(QDir(temporary).removeRecursively());
    ASSERT_TRUE(testenv::writeFile(temporary, "no folder"));
    open(kPage, true, file);
    dlg->txtBORDERMETATITLE->setPlainText("New");
    EXPECT_FALSE(dlg->btnOKfrmFILPRP_Click());
    EXPECT_EQ(s.status->messages, QList<long>{clsDOCUMENTS::kMessageSaveFailed});
    EXPECT_EQ(dlg->result(), 0) << "the dialog stays open";
    EXPECT_EQ(doc->source->text(), QString(kPage));
    EXPECT_TRUE(doc->loaded().isEmpty());
    EXPECT_FALSE(doc->Unsaved());
    // The file must go, or it would stand in the way of the temporary folder for the tests that
    // run after this one in the same process.
    QFile::remove(temporary);
}

TEST_F(PropsTest, OkInTheSourceViewChangesTheSourceAndASecondOkReplacesWhatTheFirstWrote)
{
    open("<html><head>\n</head><body>x</body></html>", false);
    dlg->txtBORDERMETATITLE->setPlainText("T");
    dlg->txtBORDERMETADESC->setPlainText("D");
    dlg->txtMETAAUTHOR->setText("A");
    dlg->txtKEYADD->setText("k");
    dlg->btnAdd_Click();
    EXPECT_TRUE(dlg->btnOKfrmFILPRP_Click());
    EXPECT_EQ(dlg->result(), 0) << "the dialog stays open in the source view";
    EXPECT_TRUE(doc->loaded().isEmpty());
    // The first result is kept as the measure for the second OK. After a change of one letter
    // group, D to D2, the second text must equal the first except at that place.
    const QString once = doc->source->text();
    EXPECT_TRUE(once.contains("<title>T\n</title>"));
    dlg->txtBORDERMETADESC->setPlainText("D2");
    dlg->btnOKfrmFILPRP_Click();
    const QString twice = doc->source->text();
    EXPECT_EQ(twice.count("<title>"), 1);
    EXPECT_EQ(twice.count("name=\"description\""), 1);
    EXPECT_EQ(twice.count("name=\"author\""), 1);
    EXPECT_EQ(twice.count("name=\"Keywords\""), 1);
    EXPECT_TRUE(twice.contains("content=\"D2\""));
    // Stricter than the counts above: with D2 turned back into D the texts must match to the last
    // character, so a second OK that added a blank or another line end would fail here.
    EXPECT_EQ(QString(twice).replace("D2", "D"), once);
}

TEST_F(PropsTest, AColourUnderThePointerIsShownButOnlyAPickedOneIsWritten)
{
    open("<html><head></head><body></body></html>", false);
    cbtnddp *link = dlg->btndLINKCOLOR;
    link->ShowPopUp();
    QWidget *palette = link->paletteWindow();
    ASSERT_TRUE(palette && palette->isVisible());
    const zavddp::PaletteCell *hovered = nullptr;
    // The first valid cell with a colour other than the link's own. With 0xFF0000 itself the
    // swatch would look the same before, during and after the press, and the checks would prove
    // nothing.
    for (const zavddp::PaletteCell &c : link->paletteGrid().celPALETTE())
        if (c.blnVALID && c.lngCOLOR != 0xFF0000) {
            hovered = &c;
            break;
        }
    ASSERT_NE(hovered, nullptr);
    const zavddp::CellRect r = hovered->rctCELL;
    // Pressed on a cell, the swatch shows its colour; the palette then closes without the
    // release that picks it, as when the window system closes it.
    QTest::mousePress(palette, Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    EXPECT_EQ(frmPAGPROPS::SwatchColour(dlg->picLINK), hovered->lngCOLOR) << "the swatch shows the colour under the pointer";
    palette->hide();
    EXPECT_EQ(frmPAGPROPS::SwatchColour(dlg->picLINK), 0xFF0000) << "the swatch shows the chosen colour again";
    EXPECT_EQ(dlg->lblHLINKCOL->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    dlg->btnOKfrmFILPRP_Click();
    // The search text also occurs as the tail of VLINK= and ALINK=, but those hold 800080 and
    // FF0000 here, so 0000FF can only be the link colour. It shows that the colour under the
    // pointer was not kept.
    EXPECT_TRUE(doc->source->text().contains("LINK=0000FF ")) << doc->source->text().toStdString();
}

TEST_F(PropsTest, DefaultsAndTheCustomColourDialog)
{
    // Each of the five colours differs from its initial value, so a row that the button forgets
    // shows. The background is the exception that is meant to stay: it keeps 0x202020 while the
    // other four return to their initial values.
    open("<body bgcolor=\"#202020\" text=\"#FFFFFF\" link=\"#FFFF00\" vlink=\"#00FFFF\" alink=\"#00FF00\">", false);
    dlg->btnRESET->click();
    const std::array<qint32, ColourRows> defaults = {0x202020, 0, 0xFF0000, 0x800080, 0xFF};
    for (int r = 0; r < ColourRows; ++r) {
        EXPECT_EQ(dlg->ColourDropDown(r)->SelectedColor(), defaults[r]) << r;
        EXPECT_EQ(frmPAGPROPS::SwatchColour(dlg->ColourSwatch(r)), defaults[r]) << r;
    }
    EXPECT_EQ(dlg->lblTEXTCOL->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(dlg->picCOLORWINDOW->palette().color(QPalette::Window), QColor(0x20, 0x20, 0x20)) << "background stays";

    QColor started;
    // The answerer has to exist before the call that opens the dialog, because a modal dialog
    // returns only once it has been closed. The colour is chosen with three different bytes, so a
    // swapped order shows: 12 34 56 must arrive as 0x563412.
    ModalAnswerer pick({[&](QWidget *w) {
        auto *c = qobject_cast<QColorDialog *>(w);
        ASSERT_NE(c, nullptr);
        started = c->currentColor();
        c->setCurrentColor(QColor(0x12, 0x34, 0x56));
        c->accept();
    }});
    dlg->ColourMoreClick(Link);
    EXPECT_EQ(started, QColor(0, 0, 255)) << "the dialog starts from the row's colour";
    EXPECT_EQ(dlg->btndLINKCOLOR->SelectedColor(), 0x563412);
    EXPECT_EQ(dlg->lblHLINKCOL->palette().color(QPalette::WindowText), QColor(0x12, 0x34, 0x56));
    ModalAnswerer cancel({CancelDialog()});
    dlg->ColourMoreClick(Link);
    EXPECT_EQ(cancel.answered(), 1);
    EXPECT_EQ(dlg->btndLINKCOLOR->SelectedColor(), 0x563412) << "a cancelled dialog keeps the colour";
}

TEST_F(PropsTest, TheBlankLabelsToggleTheirGroups)
{
    open("<body>", false);
    dlg->show();
    // The page has no margins and no picture, so both groups start switched off. The first click
    // on a label must check the box and enable the fields, and the second must undo both. The
    // dialog is shown first because the clicks go through real mouse events.
    QTest::mouseClick(dlg->lblMARGINS, Qt::LeftButton);
    EXPECT_TRUE(dlg->chkMARGINS->isChecked());
    EXPECT_TRUE(dlg->udnTOPMARGIN->Enabled());
    EXPECT_TRUE(dlg->lblMARGINHEIGHT->isEnabled());
    QTest::mouseClick(dlg->lblMARGINS, Qt::LeftButton);
    EXPECT_FALSE(dlg->udnMARGINWIDTH->Enabled());
    QTest::mouseClick(dlg->lblPIC, Qt::LeftButton);
    EXPECT_TRUE(dlg->chkBACKPIC->isChecked());
    EXPECT_TRUE(dlg->txtBACKPIC->isEnabled());
    EXPECT_TRUE(dlg->lblBACKPICTURE->isEnabled());
    dlg->hide();
}

TEST_F(PropsTest, KeywordCommands)
{
    open("<head><meta name=\"keywords\" content=\"red\"></head>");
    // one keyword: both deletes, neither move
    EXPECT_TRUE(dlg->btnDEletepropkey->isEnabled());
    EXPECT_TRUE(dlg->btnDEleteAllpropkey->isEnabled());
    EXPECT_FALSE(dlg->btnMOVEUP->isEnabled());
    EXPECT_FALSE(dlg->btnMOVEDOWN->isEnabled());
    EXPECT_FALSE(dlg->btnAdd->isEnabled());
    dlg->txtKEYADD->setText("red");
    EXPECT_TRUE(dlg->btnAdd->isEnabled());
    // The word is in the list already, so nothing is added, but its row becomes the current one.
    dlg->btnAdd->click();
    EXPECT_EQ(keywords(), QStringList({"red"})) << "no keyword twice";
    EXPECT_EQ(dlg->lstKEYWORDS->currentRow(), 0);
    // "Red" is added beside "red": the test for a word already listed tells capitals from small
    // letters.
    for (const char *k : {"Red", "green", "blue"}) {
        dlg->txtKEYADD->setText(k);
        dlg->btnAdd->click();
    }
    EXPECT_EQ(keywords(), QStringList({"red", "Red", "green", "blue"}));
    EXPECT_EQ(dlg->lblKEYWORDSLIST->text(), "&List: (4 words)");
    // move the last down, the first up: nothing moves and the item stays selected
    dlg->btnMOVEDOWN->click();
    EXPECT_EQ(keywords(), QStringList({"red", "Red", "green", "blue"}));
    EXPECT_EQ(dlg->lstKEYWORDS->currentRow(), 3);
    EXPECT_FALSE(dlg->btnMOVEDOWN->isEnabled());
    // The selected word is "blue" in row 3, the last one added. It changes places with "green" and
    // stays selected, now in row 2. The character count returns with the selection: 3 + 3 + 4 + 5
    // = 15, where after Add the label gives the words only.
    dlg->btnMOVEUP->click();
    EXPECT_EQ(keywords(), QStringList({"red", "Red", "blue", "green"}));
    EXPECT_EQ(dlg->txtKEYADD->text(), "blue") << "a selection from code shows the item";
    EXPECT_EQ(dlg->lblKEYWORDSLIST->text(), "&List: (4 words)  15 characters");
    dlg->lstKEYWORDS->setCurrentRow(0);
    dlg->btnMOVEUP->click();
    EXPECT_EQ(keywords().first(), "red");
    EXPECT_EQ(dlg->lstKEYWORDS->currentRow(), 0);
    // delete with nothing selected removes the last
    dlg->lstKEYWORDS->clearSelection();
    dlg->btnDEletepropkey->click();
    EXPECT_EQ(keywords(), QStringList({"red", "Red", "blue"}));
    EXPECT_EQ(dlg->lstKEYWORDS->selectedItems().size(), 0);
    EXPECT_EQ(dlg->lblKEYWORDSLIST->text(), "&List: (3 words)");
    dlg->btnDEleteAllpropkey->click();
    EXPECT_EQ(dlg->lstKEYWORDS->count(), 0);
    EXPECT_FALSE(dlg->btnDEletepropkey->isEnabled());
    // The box holds "red" since row 0 was selected above, which copied the word into it.
    EXPECT_EQ(dlg->txtKEYADD->text(), "red") << "Delete All keeps the entry box";
}

TEST_F(PropsTest, ReturnInTheNewBoxAddsAndACommaEntryAddsEachWord)
{
    // The page editor view is used on purpose: there OK would close the dialog with Accepted, so a
    // Return that got through to the OK button would show in the checks on isVisible() and
    // result().
    open("<head><meta name=\"keywords\" content=\"red\"></head>");
    dlg->show();
    dlg->lstOPTIONS->setCurrentRow(2);
    ASSERT_EQ(pageShown(), "Keywords");
    struct Case {
        const char *typed;
        QStringList list;
        const char *selected;
    };
    // Each row builds on the list the one before it left. The selected word is the last one of the
    // entry, even if it was listed already: " blue ,red," adds only "blue", yet "red" ends up
    // selected. The blanks around a word are dropped, and the empty part after the last comma is
    // ignored.
    const Case cases[] = {{"green", {"red", "green"}, "green"},
                          {"x, y", {"red", "green", "x", "y"}, "y"},
                          // a word there already is not added twice; a lone comma adds nothing
                          {" blue ,red,", {"red", "green", "x", "y", "blue"}, "red"},
                          {",", {"red", "green", "x", "y", "blue"}, "red"}};
    for (const Case &c : cases) {
        dlg->txtKEYADD->setFocus();
        // Whatever an earlier round left in the box is selected, so the typing replaces it instead
        // of adding to it.
        dlg->txtKEYADD->selectAll();
        QTest::keyClicks(dlg->txtKEYADD, c.typed);
        QTest::keyClick(dlg->txtKEYADD, Qt::Key_Return);
        EXPECT_EQ(keywords(), c.list) << c.typed;
        EXPECT_EQ(dlg->lstKEYWORDS->currentItem()->text(), c.selected) << c.typed;
        EXPECT_TRUE(dlg->isVisible()) << c.typed << ": the dialog stays open";
        EXPECT_EQ(dlg->result(), 0) << c.typed;
    }
    EXPECT_EQ(dlg->lblKEYWORDSLIST->text(), "&List: (5 words)");
    // the Add button takes the same entry
    dlg->txtKEYADD->setText("a,b");
    dlg->btnAdd->click();
    EXPECT_EQ(keywords().mid(5), QStringList({"a", "b"}));
    dlg->hide();
}

// Enter in the title or the description box is the dialog's: it runs OK and puts no line break
// of its own into the page; Ctrl+Enter starts a new line in the box.
TEST_F(PropsTest, EnterInTheTitleAndDescriptionBoxesRunsOk)
{
    // The boxes are given as pointers to members because each round opens a new dialog; a plain
    // widget pointer taken here would belong to no dialog yet. The line end before the closing
    // title tag is the one OK writes itself, not one from the key.
    const struct {
        QPlainTextEdit *frmPAGPROPS::*box;
        const char *page;
        const char *written;
    } cases[] = {
        {&frmPAGPROPS::txtBORDERMETATITLE, "Details", "<title>Harbour &amp; Walks\n</title>"},
        {&frmPAGPROPS::txtBORDERMETADESC, "Details", "content=\"Harbour &amp; Walks\"/>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.written);
        // In the source view OK writes into the source box and keeps the dialog open, so the
        // result can be read straight after the key.
        open("<html><head><title>Old</title></head><body></body></html>", false);
        dlg->show();
        dlg->lstOPTIONS->setCurrentRow(1);
        ASSERT_EQ(pageShown(), c.page);
        QPlainTextEdit *box = dlg.get()->*c.box;
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, "Harbour");
        QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(box->toPlainText(), "Harbour\n") << "Ctrl+Enter starts a line";
        box->selectAll();
        QTest::keyClicks(box, "Harbour & Walks");
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->toPlainText(), "Harbour & Walks") << "no line break from Enter";
        EXPECT_TRUE(doc->source->text().contains(c.written)) << doc->source->text().toStdString();
        dlg->hide();
    }
}

// Typed as a user types: keys go to whatever has the keyboard. After each Add, by a click, by
// its shortcut or by Return, the box is empty and keeps the keyboard, so the next word typed
// lands in it whole.
TEST_F(PropsTest, AfterAddTheNextWordTypedLandsInTheEmptiedBox)
{
    open("<head><meta name=\"keywords\" content=\"red\"></head>");
    dlg->show();
    // A window has a focus widget only while it is active, and the activation arrives later
    // through the event loop. Without the wait the focus checks below would depend on timing.
    QApplication::setActiveWindow(dlg.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    dlg->lstOPTIONS->setCurrentRow(2);
    ASSERT_EQ(pageShown(), "Keywords");
    ASSERT_EQ(QApplication::focusWidget(), dlg->txtKEYADD);
    // The focus widget is asked for again before each letter. If the keyboard moved away in the
    // middle of a word, the rest would go elsewhere, and the check on the box's text would fail.
    auto type = [](const QString &text) {
        for (const QChar c : text) {
            QWidget *to = QApplication::focusWidget();
            ASSERT_NE(to, nullptr);
            QTest::keyClick(to, c.toLatin1());
        }
    };
    struct Case {
        const char *how;
        std::function<void()> add;
    };
    const Case cases[] = {
        {"a click on Add", [&] { QTest::mouseClick(dlg->btnAdd, Qt::LeftButton); }},
        {"Alt+A", [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier); }},
        {"Return", [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }},
        // a word listed already is selected, and the box is emptied all the same
        {"a click on Add for a word listed already", [&] { QTest::mouseClick(dlg->btnAdd, Qt::LeftButton); }},
    };
    // Word i is added in the way that case i describes. The fourth, "red", is in the list from the
    // start, so the expected list does not grow in that round, but the word must be selected and
    // the box emptied.
    const char *words[] = {"alpha", "beta", "gamma", "red"};
    QStringList expected = {"red"};
    for (int i = 0; i < 4; ++i) {
        type(QString::fromLatin1(words[i]));
        EXPECT_EQ(dlg->txtKEYADD->text(), words[i]) << cases[i].how;
        cases[i].add();
        if (QString::fromLatin1(words[i]) != "red")
            expected << words[i];
        // a shortcut clicks its button a moment later
        EXPECT_TRUE(testenv::waitFor([&] { return keywords() == expected; }, 5000)) << cases[i].how;
        EXPECT_EQ(dlg->lstKEYWORDS->currentItem()->text(), words[i]) << cases[i].how;
        EXPECT_TRUE(testenv::waitFor([&] { return QApplication::focusWidget() == dlg->txtKEYADD; }, 5000))
            << cases[i].how << ": the keyboard is at " << (QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName()) : "nothing");
        EXPECT_EQ(dlg->txtKEYADD->text(), "") << cases[i].how;
        EXPECT_FALSE(dlg->btnAdd->isEnabled()) << cases[i].how;
        EXPECT_TRUE(dlg->isVisible()) << cases[i].how;
    }
    // One more word after the last round shows that the box also takes typing after an Add that
    // added nothing.
    type("delta");
    EXPECT_EQ(dlg->txtKEYADD->text(), "delta");
    dlg->hide();
}

TEST_F(PropsTest, KeywordFilesExportAndImport)
{
    open("<head><meta name=\"keywords\" content=\"red,light blue\"></head>");
    const QString dir = testenv::freshDir("kwldialog");
    {
        ModalAnswerer answer({ChooseFile(dir + "/mine.kwl")});
        dlg->btnEXPORT->click();
        EXPECT_EQ(answer.answered(), 1);
    }
    // One keyword per line, each line ended by CR LF, the last one too. The blank inside "light
    // blue" needs no quotes.
    EXPECT_EQ(testenv::readFile(dir + "/mine.kwl"), QByteArray("red\r\nlight blue\r\n"));
    // The file tests what Import accepts: commas and line ends both separate, an empty line gives
    // no keyword, and quotes keep "a, b" in one piece. The file replaces the old list, and its
    // second "red" is kept, although Add would refuse it.
    testenv::writeFile(dir + "/other.kwl", "red, green\r\n\r\n\"a, b\"\r\nred\r\n");
    dlg->txtKEYADD->setText("typed");
    {
        ModalAnswerer answer({ChooseFile(dir + "/other.kwl")});
        dlg->btnIMPORT->click();
    }
    EXPECT_EQ(keywords(), QStringList({"red", "green", "a, b", "red"}));
    EXPECT_EQ(dlg->txtKEYADD->text(), "");
    EXPECT_EQ(dlg->lblKEYWORDSLIST->text(), "&List: (4 words)  15 characters");
    EXPECT_TRUE(s.status->messages.isEmpty());

    // A cancelled dialog changes nothing.
    {
        ModalAnswerer answer({CancelDialog()});
        dlg->btnIMPORT->click();
        EXPECT_EQ(answer.answered(), 1);
    }
    EXPECT_EQ(keywords().size(), 4);
}

TEST_F(PropsTest, KeywordFilesThatCannotBeUsedAreReportedAndTheListKept)
{
    open("<head><meta name=\"keywords\" content=\"red,blue\"></head>");
    const QString dir = testenv::freshDir("kwlfail");
    // The length is given because the data holds zero bytes; without it the array would end at the
    // first one.
    testenv::writeFile(dir + "/picture.kwl", QByteArray("\x89PNG\0\0", 6));
    dlg->txtKEYADD->setText("typed");
    {
        ModalAnswerer answer({ChooseFile(dir + "/picture.kwl")});
        dlg->btnIMPORT->click();
    }
    EXPECT_EQ(keywords(), QStringList({"red", "blue"}));
    EXPECT_EQ(dlg->txtKEYADD->text(), "typed");
    // The chosen folder is gone by the time the list is written.
    const QString gone = dir + "/gone";
    QDir().mkpath(gone);
    {
        // The folder has to exist while the file is being chosen and be gone when the list is
        // written. Removing it within the answer, just after the choice, places the failure
        // exactly between the two.
        ModalAnswerer answer({[&](QWidget *w) {
            ChooseFile(gone + "/mine.kwl")(w);
            QDir(gone).removeRecursively();
        }});
        dlg->btnEXPORT->click();
        EXPECT_EQ(answer.answered(), 1);
    }
    // In the order of the actions: the unreadable file from Import first, then the failed write
    // from Export. Each failure gives one message, and the list survives both.
    EXPECT_EQ(s.status->messages,
              QList<long>({MessageCatalogue::KeywordListUnreadableMessage, MessageCatalogue::KeywordListUnwritableMessage}));
    EXPECT_EQ(keywords(), QStringList({"red", "blue"}));
}

TEST_F(PropsTest, BrowseGivesThePicturesLocationSeenFromThePage)
{
    const QString file = savedPage("browse", "<body>");
    const QString pictures = QFileInfo(file).absolutePath() + "/images";
    QDir().mkpath(pictures);
    testenv::writeFile(pictures + "/bg.gif", "GIF89a");
    open("<body>", true, file);
    EXPECT_FALSE(dlg->btnBROWSE->isEnabled()) << "offered with the picture box checked";
    // Checking the picture box is what enables Browse. The picture lies in a folder below the
    // page's own, so its location seen from the page is images/bg.gif.
    dlg->chkBACKPIC->click();
    {
        ModalAnswerer answer({ChooseFile(pictures + "/bg.gif")});
        dlg->btnBROWSE->click();
    }
    EXPECT_EQ(dlg->txtBACKPIC->text(), "images/bg.gif");
    {
        ModalAnswerer answer({CancelDialog()});
        dlg->btnBROWSE->click();
    }
    EXPECT_EQ(dlg->txtBACKPIC->text(), "images/bg.gif");

    // A page never saved gets the full path.
    dlg->reject();
    // Without a caption the page has no folder that a relative location could start from, so the
    // same picture is given by its full path.
    open("<body>");
    dlg->chkBACKPIC->click();
    {
        ModalAnswerer answer({ChooseFile(pictures + "/bg.gif")});
        dlg->btnBROWSE->click();
    }
    EXPECT_EQ(dlg->txtBACKPIC->text(), pictures + "/bg.gif");
}


