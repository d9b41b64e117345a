// The Print Preview window, Page Setup and the Header and Footer dialog, driven as a user
// drives them while they are open.
#include "PrintFixture.h"

#include "common/ModalAnswerer.h"
#include "startup/Forms.h"
#include "startup/modGLOBALS.h"
#include "mainwindow/KeyedToolBar.h"
#include "platform/dhtmledit/FakeDHTMLEdit.h"
#include "printing/frmPAGHFSET.h"
#include "printing/frmPAGSETUP.h"
#include "printing/frmPRNTPRVW.h"
#include "spinner/UpDown.h"

#include <QAction>
#include <QBuffer>
#include <QPdfWriter>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace {

struct Buttons {
    bool first, previous, next, last;
};

Buttons buttons(frmPRNTPRVW *w)
{
    auto on = [w](const char *key) { return w->tlbPRINTPREVIEW->Button(key)->isEnabled(); };
    return {on("PAGEFIRST"), on("PAGEPREVIOUS"), on("PAGENEXT"), on("PAGELAST")};
}

// Share of the image's pixels that are not white.
double ink(const QImage &img)
{
    qint64 dark = 0;
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3)
            dark += qGray(img.pixel(x, y)) < 200;
    return double(dark) / ((img.height() / 3) * (img.width() / 3));
}

} // namespace

// The toolbar's Print prints the page editor's page as it is, without the print dialog; File >
// Print asks first, and its Cancel prints nothing.
TEST_F(PrintTest, TheToolbarsPrintAsksNothingInThePageEditor)
{
    QWidget page;
    page.setProperty("Tag", "HTML");
    page.setProperty("strTABSEL", "Page Editor");
    auto *editor = new platform::FakeDHTMLEdit(&page);
    editor->setObjectName("dhtmlEDITOR");
    QByteArray onePage;
    {
        QBuffer buffer(&onePage);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        painter.drawText(QPointF(100, 100), "toolbar print");
    }
    editor->dom.insert("printtopdf", onePage);
    const QString out = pdfFile("toolbar-print");
    int dialogs = 0;
    ModalAnswerer answers({[&](QWidget *w) {
        ++dialogs;
        ModalAnswerer::pressButton(w, "Cancel");
    }});
    printing->ToolbarPrint(&page);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(editor->calls.filter("PrintToPdf").size(), 1);
    EXPECT_TRUE(pdf::text(out, 1).contains("toolbar print")) << "printed to the current printer";

    QFile::remove(out);
    printing->FilePrint(&page);
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(QFileInfo::exists(out)) << "a cancelled dialog prints nothing";
}

TEST_F(PrintTest, PreviewPagesZoomsAndKeepsItsZoom)
{
    headerFooter({{"chkPgNo", "1"}});
    setting(marginsKey(), "Zoom", "33 %"); // no entry: the preview still shows a page
    const auto box = textBox(numberedLines(300));
    QStringList seen;
    ModalAnswerer drive({[&](QWidget *window) {
        auto *w = qobject_cast<frmPRNTPRVW *>(window);
        ASSERT_NE(w, nullptr);
        const int n = w->cbocPAGENO->count();
        ASSERT_GT(n, 3);
        EXPECT_EQ(w->cbocPAGEZOOM->currentText(), "75 %");
        EXPECT_GT(w->PictureWidth(), 0);
        EXPECT_EQ(w->PictureWidth(), qRound(w->StorePageTwips.width() * 0.75));
        EXPECT_EQ(w->StatusPanel(2)->text(), "8.50 X 11.00 inches");
        EXPECT_EQ(w->StatusPanel(5)->text(), "1");
        EXPECT_EQ(w->StatusPanel(7)->text(), QString::number(n));
        Buttons b = buttons(w);
        EXPECT_TRUE(!b.first && !b.previous && b.next && b.last);
        const QImage first = w->picSTOREPAGE;
        EXPECT_GT(ink(first), 0.001);

        // Next Page keeps the zoom and the picture's place, and renders the next page.
        const QPoint place(w->PictureLeft(), w->PictureTop());
        w->tlbPRINTPREVIEW_ButtonClick("PAGENEXT");
        EXPECT_EQ(w->cbocPAGENO->currentText(), "2");
        EXPECT_EQ(w->StatusPanel(5)->text(), "2");
        EXPECT_EQ(QPoint(w->PictureLeft(), w->PictureTop()), place);
        EXPECT_NE(w->picSTOREPAGE, first);
        b = buttons(w);
        EXPECT_TRUE(b.first && b.previous && b.next && b.last);

        // End from the keyboard, then the last page's states; Page Down does nothing there.
        w->picFRAMEPREVIEW->setFocus();
        QTest::keyClick(w->picFRAMEPREVIEW, Qt::Key_End);
        EXPECT_EQ(w->cbocPAGENO->currentText(), QString::number(n));
        b = buttons(w);
        EXPECT_TRUE(b.first && b.previous && !b.next && !b.last);
        QTest::keyClick(w->picFRAMEPREVIEW, Qt::Key_PageDown);
        EXPECT_EQ(w->cbocPAGENO->currentText(), QString::number(n));
        EXPECT_GT(ink(w->picSTOREPAGE), 0.0005); // the last page is not blank either
        QTest::keyClick(w->picFRAMEPREVIEW, Qt::Key_Home);
        EXPECT_EQ(w->cbocPAGENO->currentText(), "1");

        // Zoom steps stop at either end.
        for (int i = 0; i < 6; ++i)
            w->tlbPRINTPREVIEW_ButtonClick("ZOOMIN");
        EXPECT_EQ(w->cbocPAGEZOOM->currentText(), "200 %");
        // Drawn anew for the zoom: as many pixels as shown, none scaled up.
        EXPECT_EQ(w->picSTOREPAGE.size(), w->imgPAGEMAIN->size() * w->imgPAGEMAIN->devicePixelRatioF());
        EXPECT_GT(ink(w->picSTOREPAGE), 0.001);
        EXPECT_FALSE(w->tlbPRINTPREVIEW->Button("ZOOMIN")->isEnabled());
        EXPECT_TRUE(w->vscBAR->isEnabled());
        EXPECT_EQ(w->PictureLeft(), 0);
        w->vscBAR->setValue(1000);
        EXPECT_EQ(w->PictureTop(), -1015);
        for (int i = 0; i < 6; ++i)
            w->tlbPRINTPREVIEW_ButtonClick("ZOOMOUT");
        EXPECT_EQ(w->cbocPAGEZOOM->currentText(), "25 %");
        EXPECT_FALSE(w->tlbPRINTPREVIEW->Button("ZOOMOUT")->isEnabled());
        w->tlbPRINTPREVIEW_ButtonClick("ZOOMIN");
        seen << w->cbocPAGEZOOM->currentText();
        w->tlbPRINTPREVIEW_ButtonClick("CLOSE");
    }});
    printing->PrintPreview(box.get(), "TXT");
    ASSERT_EQ(drive.answered(), 1);
    EXPECT_EQ(seen, QStringList{"50 %"});
    EXPECT_EQ(stored(marginsKey(), "Zoom"), "50 %");
}

TEST_F(PrintTest, PreviewOfOnePageAndOfASelection)
{
    const auto box = textBox(numberedLines(300));
    QTextCursor c = box->textCursor();
    c.setPosition(0);
    c.setPosition(40, QTextCursor::KeepAnchor);
    box->setTextCursor(c);
    ModalAnswerer drive({[&](QWidget *window) {
        auto *w = qobject_cast<frmPRNTPRVW *>(window);
        ASSERT_NE(w, nullptr);
        // The preview shows what would print: the selection, one page.
        EXPECT_EQ(w->cbocPAGENO->count(), 1);
        const Buttons b = buttons(w);
        EXPECT_TRUE(!b.first && !b.previous && !b.next && !b.last);
        QTest::keyClick(w->picFRAMEPREVIEW, Qt::Key_End);
        EXPECT_EQ(w->cbocPAGENO->currentText(), "1");
        w->close();
    }});
    printing->PrintPreview(box.get(), "TXT");
    EXPECT_EQ(drive.answered(), 1);
}

TEST_F(PrintTest, PageSetupCancelPutsThePrinterBack)
{
    PrinterDevice &p = printing->Printer();
    ASSERT_EQ(p.Orientation(), 1);
    ModalAnswerer cancel({[](QWidget *window) {
        auto *d = qobject_cast<frmPAGSETUP *>(window);
        ASSERT_NE(d, nullptr);
        d->optORIENTLAND->click();
        EXPECT_EQ(svc::clsPRINTING->Printer().Orientation(), 2); // applied at once, for the sample
        EXPECT_GT(d->SampleShown().page.width, d->SampleShown().page.height);
        d->udnLEFT->setText("3");
        ModalAnswerer::pressButton(d, "Cancel");
    }});
    printing->PageSettings();
    ASSERT_EQ(cancel.answered(), 1);
    EXPECT_EQ(p.Orientation(), 1);
    EXPECT_EQ(stored(marginsKey(), "Page Margin 0"), "1");
}

TEST_F(PrintTest, PageSetupOkStoresTheMarginsAndKeepsThePaper)
{
    PrinterDevice &p = printing->Printer();
    ModalAnswerer ok({[](QWidget *window) {
        auto *d = qobject_cast<frmPAGSETUP *>(window);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->cboPRINTER->currentText(), PrinterDevice::PdfPrinterName());
        EXPECT_EQ(d->cboPAPERSIZE->count(), 39);
        EXPECT_EQ(d->cboPAPERSIZE->currentText(), "Letter, 8 1/2 X 11 in");
        EXPECT_EQ(d->lblSAMPLEWIDTH->text(), "Width 8.50\"");
        EXPECT_EQ(d->lblSAMPLEHEIGHT->text(), "Height 11.00\"");
        // A size the printer refuses: the error line, no OK, no margins.
        d->cboPAPERSIZE->setCurrentText("User-defined ");
        d->cboPAPERSIZE_Click();
        EXPECT_TRUE(d->lblPRINTERROR->isVisibleTo(d));
        EXPECT_EQ(d->lblPRINTERROR->text(), "Printer unable to use this paper size.");
        EXPECT_FALSE(d->btnOKfrmFILPGS->isEnabled());
        EXPECT_FALSE(d->picPAGESAMPLE->isVisibleTo(d));
        // A usable one brings everything back and goes to the printer.
        d->cboPAPERSIZE->setCurrentText("A4, 210 X 297 mm");
        d->cboPAPERSIZE_Click();
        EXPECT_FALSE(d->lblPRINTERROR->isVisibleTo(d));
        EXPECT_TRUE(d->btnOKfrmFILPGS->isEnabled());
        EXPECT_EQ(d->lblSAMPLEWIDTH->text(), "Width 8.27\"");
        EXPECT_EQ(d->lblSAMPLEHEIGHT->text(), "Height 11.69\"");
        // 8.27 x 11.69 inches: a 9 x 12 inch sample.
        EXPECT_DOUBLE_EQ(d->SampleShown().page.width, 9 * 210);
        EXPECT_DOUBLE_EQ(d->SampleShown().page.height, 12 * 210);
        d->udnTOP->setText("1.25");
        d->udnLEFT->setText(""); // emptied: the sample shows it as 0
        EXPECT_DOUBLE_EQ(d->SampleShown().marginArea.left, -15);
        ModalAnswerer::pressButton(d, "OK");
    }});
    printing->PageSettings();
    ASSERT_EQ(ok.answered(), 1);
    EXPECT_EQ(stored(marginsKey(), "Page Margin 2"), "1.25");
    // stored as typed, empty and all; the printing reads the empty margin as 0
    EXPECT_EQ(stored(marginsKey(), "Page Margin 0"), "");
    printing->PaperMarginsGet();
    EXPECT_DOUBLE_EQ(printing->dblMARGINLEFT, 0);
    EXPECT_DOUBLE_EQ(printing->dblMARGINTOP, 1.25);
    EXPECT_EQ(p.PaperSize(), 9);
    EXPECT_EQ(frmPAGSETUP::strLASTPAPERSIZE, "9");

    // The next opening applies the kept paper again, whatever the printer was set to since.
    ASSERT_TRUE(p.SetPaperSize(1));
    ModalAnswerer look({[](QWidget *window) {
        auto *d = qobject_cast<frmPAGSETUP *>(window);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->cboPAPERSIZE->currentText(), "A4, 210 X 297 mm");
        EXPECT_EQ(d->udnTOP->Text(), "1.25");
        ModalAnswerer::pressButton(d, "Cancel");
    }});
    printing->PageSettings();
    EXPECT_EQ(look.answered(), 1);
    frmPAGSETUP::strLASTPAPERSIZE.clear();
    frmPAGSETUP::strLASTORIENTATION.clear();
}

TEST_F(PrintTest, HeaderAndFooterDialogShowsAndStoresTheSettings)
{
    headerFooter({{"chkTitle", "1"}, {"txtTitle", "  My Own Title "}, {"chkPgNo", "2"}, {"txtField1", "Kim"}});
    strPRINTFILENAME = "notes.txt";
    ModalAnswerer edit({[](QWidget *window) {
        auto *d = qobject_cast<frmPAGHFSET *>(window);
        ASSERT_NE(d, nullptr);
        // What is stored shows; nothing is put back to its default.
        EXPECT_EQ(d->txtHEADTITLE->text(), "My Own Title");
        EXPECT_EQ(d->txtFOOTNAME->text(), "Kim");
        EXPECT_EQ(d->txtFOOTFILENAME->text(), "notes.txt");
        EXPECT_TRUE(d->chkHEADTITLE->isChecked());
        EXPECT_EQ(d->chkFOOTPGNO->checkState(), Qt::PartiallyChecked);
        EXPECT_TRUE(d->txtHEADTITLE->isEnabled());
        EXPECT_FALSE(d->txtFOOTNAME->isEnabled());
        EXPECT_FALSE(d->btnOK->isEnabled());
        d->chkFOOTNAME->click();
        EXPECT_TRUE(d->btnOK->isEnabled());
        EXPECT_TRUE(d->txtFOOTNAME->isEnabled());
        EXPECT_TRUE(d->shpNAME->isVisibleTo(d));
        d->chkHEADLINE->click();
        EXPECT_TRUE(d->lneHEADERSAMPLE->isVisibleTo(d));
        d->txtFOOTFILENAME->setText("/no/such/folder/page.html");
        ModalAnswerer::pressButton(d, "OK");
    }});
    (new frmPAGHFSET)->exec();
    ASSERT_EQ(edit.answered(), 1);
    const QString key = HeaderFooter::SettingsKey();
    EXPECT_EQ(stored(key, "chkField1"), "1");
    EXPECT_EQ(stored(key, "chkHLine"), "1");
    EXPECT_EQ(stored(key, "chkPgNo"), "2");
    EXPECT_EQ(stored(key, "txtTitle"), "My Own Title");
    EXPECT_EQ(stored(key, "txtField2"), "/no/such/folder/page.html"); // no such file: as typed
    // A stored "2" draws nothing.
    EXPECT_FALSE(HeaderFooter::Load("x").pageNumber);

    ModalAnswerer cancel({[](QWidget *window) {
        auto *d = qobject_cast<frmPAGHFSET *>(window);
        ASSERT_NE(d, nullptr);
        d->chkHEADDATE->click();
        ModalAnswerer::pressButton(d, "Cancel");
    }});
    (new frmPAGHFSET)->exec();
    EXPECT_EQ(stored(key, "chkDate"), "0");
}

namespace {
QStringList *g_warnings = nullptr;
void keepWarning(QtMsgType, const QMessageLogContext &, const QString &text)
{
    if (g_warnings)
        g_warnings->append(text);
}
} // namespace

// The window's font routine redraws the status bar's panels through the bar: every panel
// takes the window font and reads whole in it, and no call goes to a member nothing has.
TEST_F(PrintTest, PreviewStatusBarRedrawsItsPanelsInTheWindowFont)
{
    FormUnload<frmPRNTPRVW>();
    const QString face = strUIFONTNAME;
    const long size = lngUIFONTSIZE;
    strUIFONTNAME = "DejaVu Sans";
    lngUIFONTSIZE = 14;
    QStringList warnings;
    g_warnings = &warnings;
    const QtMessageHandler before = qInstallMessageHandler(keepWarning);
    frmPRNTPRVW *w = Form<frmPRNTPRVW>();
    qInstallMessageHandler(before);
    g_warnings = nullptr;
    strUIFONTNAME = face;
    lngUIFONTSIZE = size;
    for (const QString &text : warnings)
        EXPECT_FALSE(text.contains("No such method")) << text.toStdString();
    w->show();
    QApplication::processEvents();
    for (int i = 1; i <= 7; ++i) {
        QLabel *panel = w->StatusPanel(i);
        ASSERT_NE(panel, nullptr) << i;
        EXPECT_EQ(panel->font().family(), "DejaVu Sans") << i;
        EXPECT_EQ(panel->font().pointSize(), 14) << i;
        EXPECT_LE(panel->fontMetrics().horizontalAdvance(panel->text()), panel->contentsRect().width())
            << i << " " << panel->text().toStdString();
    }
    FormUnload<frmPRNTPRVW>();
}
