// Printing a page window through the File menu, over the real page editor: the source view
// prints its coloured source on the PDF printer page for page as the preview and Word Count
// count it; the page editor's preview and page setup leave the document's files alone.
#include "PrintFixture.h"

#include "common/ModalAnswerer.h"
#include "controls/buttons/htmlcol/HTMLCol.h"
#include "docwindows/frmDOCHTML.h"
#include "docwindows/frmWORDCONT.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/KeyedToolBar.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "platform/dhtmledit/DHTMLEdit.h"
#include "printing/frmPRNTPRVW.h"
#include "startup/Forms.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>

namespace {

class PagePrinting : public PrintTest
{
protected:
    static void SetUpTestSuite()
    {
        PrintServices::get();
        frmDOCHTMLRegister();
        Form<mdiPRGMAIN>()->show();
    }
    void TearDown() override
    {
        for (QWidget *w : Form<mdiPRGMAIN>()->DocumentWindows())
            if (auto *page = qobject_cast<frmDOCHTML *>(w)) {
                page->blnDOCUNSAVED = false;
                svc::clsDOCUMENTS->DocumentWindowClose(w);
            }
    }
    frmDOCHTML *openPage(const QString &path)
    {
        svc::clsDOCUMENTS->DocumentOpenType(path);
        auto *w = qobject_cast<frmDOCHTML *>(Form<mdiPRGMAIN>()->ActiveForm());
        if (w && !qobject_cast<platform::DHTMLEdit *>(w->dhtmlEDITOR)->waitReady(30000))
            return nullptr;
        return w;
    }
    static void menu(const char *item) { Form<mdiPRGMAIN>()->Item(item)->trigger(); }
    static QByteArray page300()
    {
        QByteArray html = "<html><head><title>Printing</title></head><body>\n";
        for (int i = 1; i <= 298; ++i)
            html += "<p class=\"line\">Source line " + QByteArray::number(i) + " of the page</p>\n";
        return html + "</body></html>\n";
    }
};

TEST_F(PagePrinting, SourceViewPrintsAsThePreviewAndWordCountCountIt)
{
    headerFooter({{"chkTitle", "1"}, {"txtTitle", "Site Source"}, {"chkField2", "1"}, {"chkPgNo", "1"}});
    const QString path = testenv::freshDir("page-print") + "/site.html";
    ASSERT_TRUE(testenv::writeFile(path, page300()));
    frmDOCHTML *w = openPage(path);
    ASSERT_NE(w, nullptr);
    menu("mnuVIEWSOURCEEDITOR");
    ASSERT_EQ(w->strTABSEL, "Source Editor");
    ASSERT_GE(w->srcTEXT->text().count('\n'), 299);

    // File > Print with the print dialog, on the PDF printer.
    const QString file = pdfFile("page-print-pdf");
    ModalAnswerer print({"Print"});
    menu("mnuFILEPRINT");
    ASSERT_EQ(print.answered(), 1);
    const int printed = pdf::pages(file);
    ASSERT_GT(printed, 3);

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
    EXPECT_TRUE(pdf::text(file, printed).contains("Source line 298 of the page"));
}

// The toolbar's Print asks nothing and prints the source view and a text document at once.
TEST_F(PagePrinting, TheToolbarsPrintPrintsTheSourceViewAndATextDocumentWithoutADialog)
{
    const QString folder = testenv::freshDir("toolbar-print");
    ASSERT_TRUE(testenv::writeFile(folder + "/menu.html", "<html><body><p>Soup of the day</p></body></html>\n"));
    ASSERT_TRUE(testenv::writeFile(folder + "/notes.txt", "Opening hours from nine\nto five\n"));
    int asked = 0;
    ModalAnswerer noDialog({[&](QWidget *w) {
        ++asked;
        w->close();
    }});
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
    const QByteArray workingCopy = "the working copy as the page window wrote it";
    ASSERT_TRUE(testenv::writeFile(path + ".tmpfl", workingCopy));
    const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);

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
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), before);

    ModalAnswerer cancelSetup({"Cancel"});
    menu("mnuFILEPAGESETUP");
    EXPECT_EQ(cancelSetup.answered(), 1);
    EXPECT_EQ(testenv::readFile(path + ".tmpfl"), workingCopy);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), before);
    EXPECT_EQ(w->strTABSEL, "Page Editor");
}

} // namespace
