// The print engine on the PDF printer: what prints, page for page, against the preview and
// Word Count; the print dialog's answer and choices; failures that print nothing.
#include "common/TestEnv.h"
#include "PrintFixture.h"

#include "startup/clsDLGHOOK.h"

#include "common/ModalAnswerer.h"
#include "docwindows/WordCount.h"
#include "printing/frmPRNTPRVW.h"
#include "status/MessageCatalogue.h"

#include <QComboBox>
#include <QDir>
#include <QPrinterInfo>
#include <pwd.h>
#include <unistd.h>
#include <QLineEdit>
#include <QPrintDialog>
#include <QScreen>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTextCursor>

namespace {

// Opens the preview of a control and reads the page box while it is open.
int previewPages(clsPRINTING *printing, QObject *control, const QString &tag)
{
    int pages = -1;
    ModalAnswerer close({[&](QWidget *w) {
        auto *preview = qobject_cast<frmPRNTPRVW *>(w);
        if (preview) {
            pages = preview->cbocPAGENO->count();
            EXPECT_EQ(printing->lngPAGETOTAL, pages);
        }
        w->close();
    }});
    printing->PrintPreview(control, tag);
    return pages;
}

// Where the print server's PDF queue writes the jobs of this user: the "Out" folder of its
// settings, with the user's home and name put in.
QString queueOutputFolder()
{
    const passwd *pw = getpwuid(getuid());
    const QString home = pw ? QString::fromLocal8Bit(pw->pw_dir) : QDir::homePath();
    const QString user = pw ? QString::fromLocal8Bit(pw->pw_name) : QString();
    QString out = home + "/PDF";
    for (const QString &line : QString::fromUtf8(testenv::readFile("/etc/cups/cups-pdf.conf")).split('\n'))
        if (line.startsWith("Out "))
            out = line.mid(4).trimmed();
    out.replace("${HOME}", home);
    out.replace("${USER}", user);
    return out;
}

} // namespace

TEST_F(PrintTest, ThreeHundredLinesPrintAsThePreviewAndWordCountCountThem)
{
    headerFooter({{"chkTitle", "1"}, {"txtTitle", "Quarterly Figures"}, {"chkField1", "1"}, {"txtField1", "Jane Doe"},
                  {"chkField2", "1"}, {"chkPgNo", "1"}, {"chkDate", "1"}, {"chkHLine", "1"}, {"chkFLine", "1"}});
    strPRINTFILENAME = "figures.txt";
    const auto box = textBox(numberedLines(300));
    const QString file = pdfFile("print-300");
    printing->PagesPrint(box.get(), true, "TXT");
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_TRUE(s->status.messages.empty());

    const int printed = pdf::pages(file);
    ASSERT_GT(printed, 3);
    EXPECT_EQ(printing->PagesCount(1, 1, 1, 1), printed);
    EXPECT_EQ(previewPages(printing, box.get(), "TXT"), printed);
    const WordCount::Figures f =
        WordCount::Count(box->toPlainText(), QString(), box->font(), WordCount::MarginsLoad());
    EXPECT_EQ(f.pages, printed);

    // The first sheet holds the first lines, the header and the footer: no blank sheet first.
    const QString first = pdf::text(file, 1);
    EXPECT_TRUE(first.contains("Line 1 of the printed text")) << first.toStdString();
    EXPECT_TRUE(first.contains("Quarterly Figures"));
    EXPECT_TRUE(first.contains("Jane Doe"));
    EXPECT_TRUE(first.contains("figures.txt")) << first.toStdString();
    EXPECT_TRUE(first.contains(QDate::currentDate().toString("dd/MM/yyyy")));
    EXPECT_FALSE(first.contains("Line 300 of"));
    const QString last = pdf::text(file, printed);
    EXPECT_TRUE(last.contains("Line 300 of the printed text"));
    EXPECT_TRUE(last.contains(QString::number(printed)));
    // Every line prints once: no line is lost or doubled between the sheets.
    QString all;
    for (int p = 1; p <= printed; ++p)
        all += pdf::text(file, p);
    for (int line : {1, 57, 58, 150, 299, 300})
        EXPECT_EQ(all.count(QStringLiteral("Line %1 of").arg(line)), 1) << line;
}

TEST_F(PrintTest, CancelInThePrintDialogPrintsNothing)
{
    const auto box = textBox(numberedLines(20));
    const QString file = pdfFile("print-cancel");
    // The print dialog opens in the middle of the screen, as every common dialog does.
    QPoint at, centre;
    ModalAnswerer cancel({[&](QWidget *w) {
        at = w->pos();
        int x = 0, y = 0;
        const QRect screen = w->screen()->geometry();
        ModDLGHOOK::CentrePosition(screen.width(), screen.height(), w->frameGeometry().width(),
                                   w->frameGeometry().height(), 1440.0 / w->screen()->logicalDotsPerInchX(), &x, &y);
        centre = screen.topLeft() + QPoint(x, y);
        ModalAnswerer::pressButton(w, "Cancel");
    }});
    printing->PagesPrint(box.get(), false, "TXT");
    EXPECT_EQ(cancel.answered(), 1);
    EXPECT_EQ(at, centre);
    EXPECT_FALSE(ModDLGHOOK::HookInstalled());
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_TRUE(s->status.messages.empty());
}

TEST_F(PrintTest, TheDialogsChoiceIsWhatPrints)
{
    const auto box = textBox(numberedLines(300));
    const int pages = [&] {
        printing->PagesInit(box.get(), "TXT");
        return printing->PagesCount(1, 1, 1, 1);
    }();
    ASSERT_GT(pages, 3);

    // A page range: pages 2 and 3 only, with their own page numbers.
    headerFooter({{"chkPgNo", "1"}});
    const QString range = pdfFile("print-range");
    ModalAnswerer pickRange({[](QWidget *w) {
        auto *from = w->findChild<QSpinBox *>("from");
        auto *to = w->findChild<QSpinBox *>("to");
        auto *choice = w->findChild<QRadioButton *>("printRange");
        ASSERT_TRUE(from && to && choice);
        choice->setChecked(true);
        to->setValue(3);
        from->setValue(2);
        ModalAnswerer::pressButton(w, "Print");
    }});
    printing->PagesPrint(box.get(), false, "TXT");
    ASSERT_EQ(pdf::pages(range), 2);
    EXPECT_FALSE(pdf::text(range, 1).contains("Line 1 of"));
    EXPECT_TRUE(pdf::text(range, 2).trimmed().endsWith("3"));

    // A selection opens the dialog on "Selection" and prints only the selection.
    QTextCursor c = box->textCursor();
    c.setPosition(box->toPlainText().indexOf("Line 100 of"));
    c.setPosition(box->toPlainText().indexOf("Line 103 of"), QTextCursor::KeepAnchor);
    box->setTextCursor(c);
    const QString selection = pdfFile("print-selection");
    bool selectionChosen = false;
    ModalAnswerer print({[&](QWidget *w) {
        auto *choice = w->findChild<QRadioButton *>("printSelection");
        selectionChosen = choice && choice->isChecked();
        ModalAnswerer::pressButton(w, "Print");
    }});
    printing->PagesPrint(box.get(), false, "TXT");
    EXPECT_TRUE(selectionChosen);
    ASSERT_EQ(pdf::pages(selection), 1);
    const QString text = pdf::text(selection, 1);
    EXPECT_TRUE(text.contains("Line 100 of") && text.contains("Line 102 of"));
    EXPECT_FALSE(text.contains("Line 103 of") || text.contains("Line 99 of"));

    // "All" with the same selection prints the whole text.
    const QString all = pdfFile("print-all");
    ModalAnswerer printAll({[](QWidget *w) {
        if (auto *choice = w->findChild<QRadioButton *>("printAll"))
            choice->setChecked(true);
        ModalAnswerer::pressButton(w, "Print");
    }});
    printing->PagesPrint(box.get(), false, "TXT");
    EXPECT_EQ(pdf::pages(all), pages);
}

TEST_F(PrintTest, NothingToPrintOrNoRoomOpensNoJob)
{
    const auto empty = textBox(QString());
    const QString none = pdfFile("print-empty");
    printing->PagesPrint(empty.get(), true, "TXT");
    EXPECT_FALSE(QFileInfo::exists(none));
    EXPECT_TRUE(s->status.messages.empty());

    // Margins wider than the paper: the user is told, nothing is printed, nothing hangs.
    setting(marginsKey(), "Page Margin 0", "5");
    setting(marginsKey(), "Page Margin 1", "5");
    const auto box = textBox(numberedLines(5));
    const QString file = pdfFile("print-noroom");
    printing->PagesPrint(box.get(), true, "TXT");
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(s->status.messages, std::vector<long>{MessageCatalogue::PrintNoRoomMessage});
}

TEST_F(PrintTest, AFileThatCannotBeWrittenIsReported)
{
    const auto box = textBox(numberedLines(5));
    printing->Printer().SetOutputFileName(testenv::home() + "/no/such/folder/out.pdf");
    printing->PagesPrint(box.get(), true, "TXT");
    EXPECT_EQ(s->status.messages, std::vector<long>{MessageCatalogue::PrintFailedMessage});
}

TEST_F(PrintTest, MarginsWithFractionsAndDamagedValues)
{
    setting(marginsKey(), "Page Margin 0", "1.5");
    setting(marginsKey(), "Page Margin 1", "none");
    setting(marginsKey(), "Page Margin 2", "");
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, marginsKey(), "Page Margin 3", "0.7");
    printing->PaperMarginsGet();
    EXPECT_DOUBLE_EQ(printing->dblMARGINLEFT, 1.5);
    EXPECT_DOUBLE_EQ(printing->dblMARGINRIGHT, 0);
    EXPECT_DOUBLE_EQ(printing->dblMARGINTOP, 0);
    EXPECT_DOUBLE_EQ(printing->dblMARGINBOTTOM, 0.7);
    // Letter on the PDF printer, which reaches the whole sheet.
    printing->PagesInit(textBox("x").get(), "TXT");
    printing->PagesCount(1.5, 0.5, 1, 2);
    EXPECT_EQ(printing->rcRENDER, (PageGeometry::Rect{2160, 720, 12240 - 1440, 15840 - 2880}));
    EXPECT_EQ(printing->lngCURRENTPAGE, 1);
}

TEST_F(PrintTest, PrintersAndPaper)
{
    const QString list = printing->PrinterAvailableCheck();
    EXPECT_TRUE(list.endsWith(PrinterDevice::PdfPrinterName() + " On FILE:\r\n")) << list.toStdString();
    PrinterDevice &p = printing->Printer();
    EXPECT_EQ(p.PaperSize(), 1);
    EXPECT_EQ(printing->PaperSizeText(), "8.50 X 11.00 inches");
    ASSERT_TRUE(p.SetPaperSize(9));
    EXPECT_EQ(p.PaperSize(), 9);
    EXPECT_EQ(printing->PaperSizeText(), "8.27 X 11.69 inches");
    // Codes of one size keep the one chosen.
    ASSERT_TRUE(p.SetPaperSize(10));
    EXPECT_EQ(p.PaperSize(), 10);
    // The user-defined size has no measure to set: refused, the size in force stays.
    EXPECT_FALSE(p.SetPaperSize(256));
    EXPECT_EQ(p.PaperSize(), 10);
    ASSERT_TRUE(p.SetOrientation(2));
    EXPECT_EQ(p.Paper().width, 16838);
    EXPECT_EQ(p.Paper().height, 11906);
    EXPECT_DOUBLE_EQ(printing->PageConversion(p.PhysicalWidthPixels(), true), 16838.0 / 1440);
}

TEST_F(PrintTest, PrintsThroughTheQueueOfARealPrintServer)
{
    const QString queue = "PelorinPDF";
    if (QPrinterInfo::printerInfo(queue).isNull())
        GTEST_SKIP() << "no print server with the PDF queue here (tools/printserver.sh starts one)";
    ASSERT_TRUE(printing->PrinterAvailableCheck().startsWith(queue + " On ") ||
                printing->PrinterAvailableCheck().contains("\r\n" + queue + " On "));
    ASSERT_TRUE(printing->Printer().Select(queue));
    EXPECT_FALSE(printing->Printer().IsPdf());
    EXPECT_EQ(printing->Printer().DeviceName(), queue);
    headerFooter({{"chkTitle", "1"}, {"txtTitle", "Queued Report"}});
    const QString token = QStringLiteral("pelorinqueue%1").arg(QDateTime::currentMSecsSinceEpoch());
    strPRINTFILENAME = token;
    const auto box = textBox(numberedLines(150));
    printing->PagesInit(box.get(), "TXT");
    const int pages = printing->PagesCount(1, 1, 1, 1);
    printing->PagesPrint(box.get(), true, "TXT");
    EXPECT_TRUE(s->status.messages.empty());

    const QString folder = queueOutputFolder();
    QString done;
    const bool written = testenv::waitFor(
        [&] {
            for (const QString &name : QDir(folder).entryList({token + "*.pdf"}, QDir::Files))
                if (pdf::pages(folder + "/" + name) > 0)
                    done = folder + "/" + name;
            return !done.isEmpty();
        },
        120000);
    ASSERT_TRUE(written) << "no job output in " << folder.toStdString();
    EXPECT_EQ(pdf::pages(done), pages);
    // The queue's PDF keeps no readable text; its first sheet is looked at instead.
    const QImage first = pdf::image(done, 1);
    ASSERT_FALSE(first.isNull());
    int dark = 0, top = first.height();
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            if (qGray(first.pixel(x, y)) < 160) {
                ++dark;
                top = qMin(top, y);
            }
    EXPECT_GT(dark, 200);
    // The header's title stands above the body's one-inch margin.
    EXPECT_LT(top, first.height() * 0.8 / 11);
    if (!HasFailure())
        QFile::remove(done);
}
