// Printing a page window through the File menu, over the real page editor: the source view
// prints its coloured source on the PDF printer page for page as the preview and Word Count
// count it; the page editor's preview and page setup leave the document's files alone.
#include "PrintFixture.h"

#include "common/FileTraps.h"
#include "common/ModalAnswerer.h"
#include "common/PagePoints.h"
#include "controls/buttons/htmlcol/HTMLCol.h"
#include "docwindows/frmDOCHTML.h"
#include "docwindows/frmWORDCONT.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/KeyedToolBar.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "platform/dhtmledit/DHTMLEdit.h"
#include "platform/webbrowser/WebBrowser.h"
#include "printing/frmPRNTPRVW.h"
#include "startup/Forms.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVector>
#include <iterator>

namespace {

// Each test runs PrintTest's SetUp first, so it starts from Letter, portrait, one-inch margins and
// every header and footer switch off. The main window is shared by the whole suite, and TearDown
// closes the page windows a test leaves in it.
class PagePrinting : public PrintTest
{
protected:
    // Runs once, before the first SetUp, so it makes the services itself; the later
    // PrintServices::get() in SetUp hands back the same static object.
    static void SetUpTestSuite()
    {
        PrintServices::get();
        frmDOCHTMLRegister();
        Form<mdiPRGMAIN>()->show();
    }
    // Closes page windows only. A test that opens a text document has to close it itself, or it
    // stays open for the next test.
    void TearDown() override
    {
        for (QWidget *w : Form<mdiPRGMAIN>()->DocumentWindows())
            if (auto *page = qobject_cast<frmDOCHTML *>(w)) {
                // The flag is cleared before the close, so the window is not closed as an unsaved
                // document.
                page->blnDOCUNSAVED = false;
                svc::clsDOCUMENTS->DocumentWindowClose(w);
            }
    }
    // Takes whatever window is active after the open. Gives null when that is not a page window,
    // or when the page editor is not ready within 30 seconds, so callers assert on the result
    // before using it.
    frmDOCHTML *openPage(const QString &path)
    {
        svc::clsDOCUMENTS->DocumentOpenType(path);
        auto *w = qobject_cast<frmDOCHTML *>(Form<mdiPRGMAIN>()->ActiveForm());
        if (w && !qobject_cast<platform::DHTMLEdit *>(w->dhtmlEDITOR)->waitReady(30000))
            return nullptr;
        return w;
    }
    // The command has run to its end when this returns, including any dialog it opened. A
    // ModalAnswerer therefore has to exist before the call, and its results can be read straight
    // after it.
    static void menu(const char *item) { Form<mdiPRGMAIN>()->Item(item)->trigger(); }
    // Gives 300 line ends: one after the opening tags, 298 paragraphs and one after the closing
    // tags. Paragraph numbers 1 and 298 mark the two ends of the printout.
    static QByteArray page300()
    {
        QByteArray html = "<html><head><title>Printing</title></head><body>\n";
        for (int i = 1; i <= 298; ++i)
            html += "<p class=\"line\">Source line " + QByteArray::number(i) + " of the page</p>\n";
        return html + "</body></html>\n";
    }
    // A page of many paragraphs in a known font, with no margins of its own: what it prints
    // lies where the sheet's margins put it.
    static QByteArray gardenPage()
    {
        // Seventy rows are sure to need a second sheet: counting just 12 points of type and a 6
        // point gap for each gives 1260 points, and a whole Letter sheet is 792 points high.
        QByteArray html = "<html><head><title>Garden</title></head>"
                          "<body style=\"margin:0;font:12pt 'Liberation Serif'\">\n";
        for (int i = 1; i <= 70; ++i)
            html += "<p style=\"margin:0 0 6pt 0\">Row " + QByteArray::number(i) +
                    " of the garden beds, with words enough to run past the right margin of the sheet"
                    " and on to the next line.</p>\n";
        return html + "</body></html>\n";
    }
};

// About 2.83 points; the tolerance for where the body's words may lie against the margins.
constexpr double kMillimetre = 72 / 25.4; // in points

// The two views that show the rendered page.
const struct {
    // The menu item that switches to the view, and the text strTABSEL holds once the switch is
    // done.
    const char *item, *view;
} kPageViews[] = {{"mnuVIEWPAGEEDITOR", "Page Editor"}, {"mnuVIEWPAGEPREVIEW", "Page Preview"}};

} // namespace

// The same source is counted three ways, by the printed PDF, the preview's page box and Word
// Count, under one set of margins and header settings. The printed count is the one the other two
// are held against.
TEST_F(PagePrinting, SourceViewPrintsAsThePreviewAndWordCountCountIt)
{
    headerFooter({{"chkTitle", "1"}, {"txtTitle", "Site Source"}, {"chkField2", "1"}, {"chkPgNo", "1"}});
    const QString path = testenv::freshDir("page-print") + "/site.html";
    ASSERT_TRUE(testenv::writeFile(path, page300()));
    frmDOCHTML *w = openPage(path);
    ASSERT_NE(w, nullptr);
    menu("mnuVIEWSOURCEEDITOR");
    ASSERT_EQ(w->strTABSEL, "Source Editor");
    // One less than the 300 line ends written, so a last line end that the source view does not
    // keep is no failure.
    ASSERT_GE(w->srcTEXT->text().count('\n'), 299);

    // File > Print with the print dialog, on the PDF printer.
    const QString file = pdfFile("page-print-pdf");
    ModalAnswerer print({"Print"});
    menu("mnuFILEPRINT");
    ASSERT_EQ(print.answered(), 1);
    const int printed = pdf::pages(file);
    // Several sheets are needed for the comparisons below to mean anything; with a single sheet
    // almost any way of counting would agree.
    ASSERT_GT(printed, 3);

    // Stays -1 when the window that opens is not the print preview, so the comparison below fails
    // instead of passing by chance.
    int previewed = -1;
    ModalAnswerer preview({[&](QWidget *window) {
        if (auto *p = qobject_cast<frmPRNTPRVW *>(window))
            previewed = p->cbocPAGENO->count();
        window->close();
    }});
    menu("mnuFILEPRINTPREVIEW");
    EXPECT_EQ(previewed, printed);

    frmWORDCONT::Texts texts;
    ASSERT_TRUE(frmWORDCONT::DocumentTexts(w, true, &texts));
    frmWORDCONT count;
    count.WordCountShow(texts);
    EXPECT_EQ(count.txtDOCPAGES->text(), QString::number(printed));

    const QString first = pdf::text(file, 1);
    EXPECT_TRUE(first.contains("Source line 1 of the page")) << first.toStdString();
    EXPECT_TRUE(first.contains("Site Source"));
    EXPECT_TRUE(first.contains("site.html")); // the footer's file name: the document's name
    // The last paragraph on the last sheet shows that the end of the source is not cut off and
    // that no blank sheet follows it.
    EXPECT_TRUE(pdf::text(file, printed).contains("Source line 298 of the page"));
}

// The toolbar's Print asks nothing and prints the source view and a text document at once.
TEST_F(PagePrinting, TheToolbarsPrintPrintsTheSourceViewAndATextDocumentWithoutADialog)
{
    const QString folder = testenv::freshDir("toolbar-print");
    ASSERT_TRUE(testenv::writeFile(folder + "/menu.html", "<html><body><p>Soup of the day</p></body></html>\n"));
    ASSERT_TRUE(testenv::writeFile(folder + "/notes.txt", "Opening hours from nine\nto five\n"));
    // A dialog that did open would be counted and closed, so the test fails on the count at the
    // end instead of waiting for an answer.
    int asked = 0;
    ModalAnswerer noDialog({[&](QWidget *w) {
        ++asked;
        w->close();
    }});
    // An ASSERT inside a lambda leaves only the lambda. With the button disabled nothing is
    // triggered, the test goes on, and the page count that follows fails as well.
    auto print = [] {
        QAction *button = Form<mdiPRGMAIN>()->tlbSTANDARD->Button("PRINT");
        ASSERT_TRUE(button->isEnabled());
        button->trigger();
    };

    frmDOCHTML *w = openPage(folder + "/menu.html");
    ASSERT_NE(w, nullptr);
    menu("mnuVIEWSOURCEEDITOR");
    ASSERT_EQ(w->strTABSEL, "Source Editor");
    const QString source = pdfFile("toolbar-print-source");
    print();
    EXPECT_EQ(pdf::pages(source), 1);
    EXPECT_TRUE(pdf::text(source, 1).contains("Soup of the day")) << pdf::text(source, 1).toStdString();

    svc::clsDOCUMENTS->DocumentOpenType(folder + "/notes.txt");
    ASSERT_EQ(Form<mdiPRGMAIN>()->ActiveForm()->property("Tag").toString(), "TXT");
    const QString text = pdfFile("toolbar-print-text");
    print();
    EXPECT_EQ(pdf::pages(text), 1);
    EXPECT_TRUE(pdf::text(text, 1).contains("Opening hours from nine")) << pdf::text(text, 1).toStdString();
    EXPECT_EQ(asked, 0);
    // TearDown passes over this window because it is not a page window.
    if (QWidget *t = Form<mdiPRGMAIN>()->ActiveForm())
        svc::clsDOCUMENTS->DocumentWindowClose(t);
}

TEST_F(PagePrinting, PageEditorPreviewAndPageSetupLeaveTheDocumentsFilesAlone)
{
    const QString folder = testenv::freshDir("page-preview");
    const QString path = folder + "/shop.html";
    ASSERT_TRUE(testenv::writeFile(path, "<html><body><p>Opening hours</p></body></html>\n"));
    frmDOCHTML *w = openPage(path);
    ASSERT_NE(w, nullptr);
    // Any known bytes will do: they differ from the page's own text, so a preview or page setup
    // that rewrote the working copy would show in the comparisons below.
    const QByteArray workingCopy = "the working copy as the page window wrote it";
    ASSERT_TRUE(testenv::writeFile(path + ".tmpfl", workingCopy));
    // Taken after the working copy is written, so that file belongs to the expected list. Hidden
    // files are listed too, because the preview's copy may have a name that begins with a dot.
    const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);

    // Without this flag a preview that never opened would skip the check inside the answer
    // unnoticed.
    bool previewShown = false;
    ModalAnswerer closePreview({[&](QWidget *window) {
        previewShown = true;
        // While the preview is open its temporary copy holds the page editor's document.
        const QStringList now = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(now.size(), before.size() + 1);
        window->close();
    }});
    menu("mnuFILEPRINTPREVIEW");
    EXPECT_TRUE(previewShown);
    EXPECT_EQ(testenv::readFile(path + ".tmpfl"), workingCopy);
    // The extra file counted while the preview was open has to be gone again once it closes.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), before);

    ModalAnswerer cancelSetup({[](QWidget *w) { ModalAnswerer::pressButton(w, "Cancel"); }});
    menu("mnuFILEPAGESETUP");
    EXPECT_EQ(cancelSetup.answered(), 1);
    EXPECT_EQ(testenv::readFile(path + ".tmpfl"), workingCopy);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), before);
    EXPECT_EQ(w->strTABSEL, "Page Editor");
}

// Print Preview pauses for the wait window before the source view's and the page preview's
// previews, Page Setup before the page editor's; the page editor's preview does not.
TEST_F(PagePrinting, PrintPreviewAndPageSetupPauseFirstWhereTheyShouldAndThePreviewShowsNoMaximiseBox)
{
    // Installed on the application, the filter sees the events of every widget, so the wait window
    // needs no pointer and may be created at any moment. It returns false so that each event still
    // reaches its receiver.
    struct WaitWindows : QObject {
        int shown = 0;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Show && o->objectName() == QLatin1String("frmPLSEWAIT"))
                ++shown;
            return false;
        }
    } waits;
    const QString path = testenv::freshDir("page-pauses") + "/pause.html";
    ASSERT_TRUE(testenv::writeFile(path, "<html><body><p>Pause here</p></body></html>\n"));
    frmDOCHTML *w = openPage(path);
    ASSERT_NE(w, nullptr);
    qApp->installEventFilter(&waits);
    // Each row gives the view to switch to, the command to run there and how many times the wait
    // window has to appear.
    const struct {
        const char *view, *command;
        int waits;
    } cases[] = {{"mnuVIEWPAGEEDITOR", "mnuFILEPRINTPREVIEW", 0}, {"mnuVIEWSOURCEEDITOR", "mnuFILEPRINTPREVIEW", 1},
                 {"mnuVIEWPAGEPREVIEW", "mnuFILEPRINTPREVIEW", 1}, {"mnuVIEWPAGEEDITOR", "mnuFILEPAGESETUP", 1},
                 {"mnuVIEWSOURCEEDITOR", "mnuFILEPAGESETUP", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.view) + " " + c.command);
        menu(c.view);
        // Set back after the view is switched, so a wait window shown by the switch itself is not
        // counted for the command.
        waits.shown = 0;
        Qt::WindowFlags flags;
        ModalAnswerer close({[&](QWidget *window) {
            // Read while the window is open. If no window came, the flags would stay empty and
            // pass the last check, which is why the answered count is checked too.
            flags = window->windowFlags();
            // A window without a Cancel button is closed directly, so one answer serves both the
            // preview and Page Setup.
            if (!ModalAnswerer::pressButton(window, "Cancel"))
                window->close();
        }});
        menu(c.command);
        EXPECT_EQ(close.answered(), 1);
        EXPECT_EQ(waits.shown, c.waits);
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    }
    qApp->removeEventFilter(&waits);
}

// A page in a folder no one may write: the print preview's copy lies in the temporary folder,
// read as if it lay beside the page, so the page's pictures still show; the page's folder is
// left as it was.
TEST_F(PagePrinting, APageInAFolderThatCannotBeWrittenIsPreviewedForPrintWithItsPictures)
{
    const QString folder = testenv::freshDir("page-preview-locked");
    // An uneven small size, so that a width of 9 found in the preview can be told from a picture
    // that did not load.
    QImage picture(9, 7, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(folder + "/logo.png"));
    const QString path = folder + "/shop.html";
    ASSERT_TRUE(testenv::writeFile(path, "<html><body><p>Opening hours</p><img src=\"logo.png\"></body></html>\n"));
    frmDOCHTML *w = openPage(path);
    ASSERT_NE(w, nullptr);
    // Locked only after the picture and the page are written and the page is open, as the writing
    // needs the folder open to it.
    testenv::ReadOnlyFolder locked(folder);
    if (!locked.ok())
        GTEST_SKIP() << "no way to make a folder read-only here";
    const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);

    QString shownAt;
    int width = -1;
    ModalAnswerer closePreview({[&](QWidget *window) {
        // Both values have to be read while the preview is open. The address names a file beside
        // the page, and that is what makes the relative logo.png resolve to the picture in the
        // page's folder.
        shownAt = w->webPREVIEW->LocationURL();
        width = testenv::firstPictureWidth(w->webPREVIEW->page());
        window->close();
    }});
    menu("mnuFILEPRINTPREVIEW");
    ASSERT_EQ(closePreview.answered(), 1);
    EXPECT_EQ(shownAt, QUrl::fromLocalFile(folder + "/.shop.html.print.tmpfl").toString());
    EXPECT_EQ(width, 9) << "the picture beside the page";
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), before);
}

// The page editor and the preview print the rendered page as text and lines, inside the
// Page Setup margins, with the header and footer on every sheet.
TEST_F(PagePrinting, TheRenderedPagePrintsAsTextInsideTheMarginsWithItsHeaderAndFooter)
{
    // Four different margins, so that two swapped sides cannot pass. Settings 0 to 3 are left,
    // right, top and bottom, and the values saved below must match these numbers.
    const double left = 1.5, right = 0.75, top = 1.25, bottom = 1;
    setting(marginsKey(), "Page Margin 0", "1.5");
    setting(marginsKey(), "Page Margin 1", "0.75");
    setting(marginsKey(), "Page Margin 2", "1.25");
    setting(marginsKey(), "Page Margin 3", "1");
    headerFooter({{"chkTitle", "1"}, {"txtTitle", "Garden Notes"}, {"chkField2", "1"}, {"chkPgNo", "1"}});
    const QString path = testenv::freshDir("page-pdf") + "/garden.html";
    ASSERT_TRUE(testenv::writeFile(path, gardenPage()));
    frmDOCHTML *w = openPage(path);
    ASSERT_NE(w, nullptr);

    for (const auto &v : kPageViews) {
        SCOPED_TRACE(v.view);
        menu(v.item);
        ASSERT_EQ(w->strTABSEL, v.view);
        const QString file = pdfFile("page-pdf-out");
        ModalAnswerer print({"Print"});
        menu("mnuFILEPRINT");
        ASSERT_EQ(print.answered(), 1);
        const QVector<pdf::Sheet> sheets = pdf::words(file);
        ASSERT_GE(sheets.size(), 2);
        // The count is -1 when the tool fails, so 0 means that it ran and listed no picture.
        EXPECT_EQ(pdf::images(file), 0) << "text and lines, no picture of the page";
        for (int i = 0; i < sheets.size(); ++i) {
            SCOPED_TRACE(i + 1);
            const pdf::Sheet &sheet = sheets[i];
            ASSERT_NEAR(sheet.width, 612, 1); // Letter
            // In points from the sheet's top-left corner, on a Letter sheet of 612 by 792: left
            // 108, top 90, right 612 - 54 = 558, bottom 792 - 72 = 720.
            const double bodyLeft = left * 72, bodyTop = top * 72;
            const double bodyRight = sheet.width - right * 72, bodyBottom = sheet.height - bottom * 72;
            // The starting values are out of reach, so a sheet with no words in its body fails the
            // left and top checks.
            double minX = 1e9, minY = 1e9, maxX = 0, maxY = 0;
            bool title = false, number = false, fileName = false;
            for (const pdf::Word &word : sheet.words) {
                // Only a word that ends above the body counts as header. One that crosses the
                // margin falls through to the body and pulls minY up, so an overlap shows as a
                // wrong top margin.
                if (word.yMax <= bodyTop) { // the header
                    // The PDF tool gives one word at a time, so the title is known by its first
                    // word.
                    title = title || word.text == "Garden";
                    continue;
                }
                if (word.yMin >= bodyBottom) { // the footer
                    number = number || word.text == QString::number(i + 1);
                    fileName = fileName || word.text == "garden.html";
                    continue;
                }
                minX = qMin(minX, word.xMin);
                minY = qMin(minY, word.yMin);
                maxX = qMax(maxX, word.xMax);
                maxY = qMax(maxY, word.yMax);
            }
            EXPECT_NEAR(minX, bodyLeft, kMillimetre) << "left margin";
            EXPECT_NEAR(minY, bodyTop, kMillimetre) << "top margin";
            EXPECT_LE(maxX, bodyRight + kMillimetre) << "right margin";
            // Lines break between words and seldom end exactly at the margin, so the longest may
            // stop up to an inch short. A page laid out too narrow still fails.
            EXPECT_GE(maxX, bodyRight - 72) << "the lines run out to the right margin";
            EXPECT_LE(maxY, bodyBottom + kMillimetre) << "bottom margin";
            EXPECT_TRUE(title) << "the header's title";
            EXPECT_TRUE(number) << "the footer's page number";
            EXPECT_TRUE(fileName) << "the footer's file name";
        }
        const QString text = pdf::text(file, 1) + pdf::text(file, sheets.size());
        EXPECT_TRUE(text.contains("Row 1 of the garden beds"));
        EXPECT_TRUE(text.contains("Row 70 of the garden beds"));
    }
}

// The preview of the rendered page shows the sheets that print, each whole on its picture.
TEST_F(PagePrinting, ThePreviewOfTheRenderedPageShowsTheSheetsThatPrint)
{
    headerFooter({{"chkTitle", "1"}, {"txtTitle", "Garden Notes"}, {"chkPgNo", "1"}});
    const QString path = testenv::freshDir("page-preview-sheets") + "/garden.html";
    ASSERT_TRUE(testenv::writeFile(path, gardenPage()));
    frmDOCHTML *w = openPage(path);
    ASSERT_NE(w, nullptr);
    const QString file = pdfFile("page-preview-print");
    ModalAnswerer print({"Print"});
    menu("mnuFILEPRINT");
    ASSERT_EQ(print.answered(), 1);
    const int printed = pdf::pages(file);
    ASSERT_GE(printed, 2);

    // The sheet is drawn as large as the zoom shows it: first at the default 75 %, then anew
    // at 200 %, 2 pixels to 15 twips, so the text stays sharp there. Letter is 8.5 by 11 inches.
    const struct {
        // Letter is 12240 by 15840 twips, and 2 pixels to 15 twips gives 1632 by 2112 at 200 %. At
        // 75 % it is 0.375 of that, 612 by 792.
        const char *zoom;
        QSize pixels;
    } kZooms[] = {{"75 %", QSize(612, 792)}, {"200 %", QSize(1632, 2112)}};
    for (const auto &v : kPageViews) {
        SCOPED_TRACE(v.view);
        menu(v.item);
        // The first view's preview closes at 200 %, so this is set again for each view.
        setting(marginsKey(), "Zoom", kZooms[0].zoom); // the preview keeps the zoom it closed at
        int pages = -1;
        QVector<QImage> sheets;
        QVector<QSize> shown;
        std::vector<std::function<void(QWidget *)>> answers;
        answers.push_back([&](QWidget *window) {
            if (auto *p = qobject_cast<frmPRNTPRVW *>(window)) {
                pages = p->cbocPAGENO->count();
                for (const auto &z : kZooms) {
                    p->ComboTextSet(p->cbocPAGEZOOM, z.zoom);
                    // The picture is kept at each zoom, because the next zoom draws a new one and
                    // the window is gone when the checks run.
                    sheets << p->picSTOREPAGE;
                    shown << p->imgPAGEMAIN->size();
                }
            }
            window->close();
        });
        ModalAnswerer preview(answers);
        menu("mnuFILEPRINTPREVIEW");
        ASSERT_EQ(preview.answered(), int(answers.size()));
        EXPECT_EQ(pages, printed);
        // With no pictures the loop below would check nothing and pass.
        ASSERT_EQ(sheets.size(), int(std::size(kZooms)));
        for (int i = 0; i < sheets.size(); ++i) {
            SCOPED_TRACE(kZooms[i].zoom);
            const QImage &sheet = sheets[i];
            EXPECT_EQ(sheet.size(), kZooms[i].pixels);
            EXPECT_EQ(shown[i], kZooms[i].pixels) << "drawn at the size it is shown";
            // Ink inside the margins (1 inch: 192 pixels at 200 %) and in the header above
            // them, none in the left margin below the header.
            const double k = sheet.width() / 1632.0;
            // Takes a rectangle in 200 % pixels and scales it to the sheet at hand: at 75 % k is
            // 0.375, so the 192 pixel margin becomes 72. It looks at every second pixel both ways,
            // so the result is about a quarter of the dark pixels.
            auto inkIn = [&](const QRect &at200) {
                const QRect r(QPoint(qRound(at200.left() * k), qRound(at200.top() * k)),
                              QPoint(qRound(at200.right() * k), qRound(at200.bottom() * k)));
                int dark = 0;
                for (int y = r.top(); y <= r.bottom(); y += 2)
                    for (int x = r.left(); x <= r.right(); x += 2)
                        dark += qGray(sheet.pixel(x, y)) < 160;
                return dark;
            };
            // The least amount of ink shrinks with the area, by k squared: 1000 samples at 200 %
            // become 141 at 75 %, and the header's 20 become 3.
            EXPECT_GT(inkIn(QRect(192, 192, 1632 - 384, 2112 - 384)), qRound(1000 * k * k)) << "the page's text";
            EXPECT_GT(inkIn(QRect(192, 60, 1632 - 384, 130)), qRound(20 * k * k)) << "the header's title";
            // The strip is 180 pixels wide, 12 short of the margin, so the soft edges of letters
            // do not count. It runs from 200 to 1912, clear of the header above 192 and the footer
            // below 1920.
            EXPECT_EQ(inkIn(QRect(0, 200, 180, 2112 - 400)), 0) << "nothing in the left margin";
        }
    }
}
