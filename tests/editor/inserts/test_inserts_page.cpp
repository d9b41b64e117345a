// The inserts over the real page editor, inside the main window: what they put into the page
// reaches the saved file, escaped, and each is one step of the page editor's undo.
#include "../pageedit/PageEditFixture.h"

#include "docwindows/frmDOCHTML.h"
#include "documents/clsDOCUMENTS.h"
#include "inserts/InsertMenu.h"
#include "inserts/frmDATEINST.h"
#include "inserts/frmMARQUEE.h"
#include "platform/dhtmledit/DHTMLEdit.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace platform;

// Drives the insert dialogs against a page loaded from disk and checks the result in the editor's
// HTML and in the file written back. Each test starts with a fresh main window; openPage must come
// first, since it sets the path that the saved file is later read from, and caretAfter then
// decides where the inserts land. The dialogs are filled in and clicked through their own widgets,
// so text passes from dialog to editor to file as it would for a user.
class InsertsPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PageEditServices::get();
        frmDOCHTMLRegister();
        blnPRGBUSY = false;
        main = Form<mdiPRGMAIN>();
        main->show();
    }
    void TearDown() override
    {
        // A test can end with a page still marked as changed, so the mark is cleared on each
        // document window before the main window unloads.
        for (QWidget *w : main->DocumentWindows())
            w->setProperty("blnDOCUNSAVED", false);
        FormUnload<mdiPRGMAIN>();
        QApplication::processEvents();
    }
    // Returns null when the file cannot be written, when the active window is not a page window,
    // or when the editor is not ready within 30 seconds. The path is kept only on success.
    frmDOCHTML *openPage(const QByteArray &html)
    {
        const QString path = testenv::freshDir("insertspage") + "/page.html";
        if (!testenv::writeFile(path, html))
            return nullptr;
        svc::clsDOCUMENTS->DocumentOpenType(path);
        auto *w = qobject_cast<frmDOCHTML *>(main->ActiveForm());
        if (!w || !editor(w)->waitReady(30000))
            return nullptr;
        m_path = path;
        return w;
    }
    static DHTMLEdit *editor(frmDOCHTML *w) { return qobject_cast<DHTMLEdit *>(w->dhtmlEDITOR); }
    static void caretAfter(frmDOCHTML *w, const QString &text)
    {
        DomObject r = editor(w)->DOM().body().createTextRange();
        ASSERT_TRUE(r.findText(text));
        // Collapsing to the end, not the start, puts the caret behind the found text.
        r.collapse(false);
        r.select();
    }
    mdiPRGMAIN *main = nullptr;
    QString m_path;
};

TEST_F(InsertsPage, MarqueeAndDateReachTheSavedFile)
{
    frmDOCHTML *w = openPage("<html><head><title>T</title></head><body><p>Start here</p></body></html>");
    ASSERT_NE(w, nullptr);
    caretAfter(w, "Start here");

    InsertMenu::MarqueeShow(main);
    frmMARQUEE *marquee = FormIfLoaded<frmMARQUEE>();
    ASSERT_NE(marquee, nullptr);
    marquee->txtTEXTBAR->setText("Tom &amp; <b>Jerry</b>");
    marquee->btnINSERT->click();
    EXPECT_TRUE(w->property("blnDOCUNSAVED").toBool());
    marquee->close();

    // A fixed day and fixed English names keep the expected strings independent of the run date
    // and the machine's locale.
    frmDATEINST::Today() = [] { return QDate(2006, 3, 1); };
    frmDATEINST::NamesSource() = [] { return DateRender::Names::FromLocale(QLocale(QLocale::English, QLocale::UnitedKingdom)); };
    InsertMenu::DateShow(main);
    frmDATEINST *date = FormIfLoaded<frmDATEINST>();
    ASSERT_NE(date, nullptr);
    date->lstDATEFORMATS->setCurrentRow(0);
    date->btnINSERT->click();
    // Row 0 gives "Wednesday 1 March 2006" and row 22 "01-03-2006". Nothing is typed between the
    // two inserts, so they join as "200601-03-2006".
    date->lstDATEFORMATS->setCurrentRow(22);
    date->btnINSERT->click();
    date->close();

    QString page = editor(w)->DocumentHTML();
    EXPECT_TRUE(page.contains("Tom &amp; <b>Jerry</b>", Qt::CaseInsensitive)) << page.toStdString();
    EXPECT_TRUE(page.contains("Wednesday 1 March 200601-03-2006")) << page.toStdString();
    // One insert, one undo step: the second date goes, the first and the marquee stay.
    editor(w)->ExecCommand(DECMD_UNDO);
    page = editor(w)->DocumentHTML();
    EXPECT_FALSE(page.contains("01-03-2006"));
    EXPECT_TRUE(page.contains("Wednesday 1 March 2006"));
    // The second date must be back before saving, as the file is expected to hold both.
    editor(w)->ExecCommand(DECMD_REDO);

    ASSERT_TRUE(svc::clsDOCUMENTS->DocumentSaveExists());
    const QString saved = QString::fromUtf8(testenv::readFile(m_path));
    EXPECT_TRUE(saved.contains("<MARQUEE")) << saved.toStdString();
    // The attributes are matched quoted and in either case, the form they have in the saved page.
    EXPECT_TRUE(saved.contains("bgcolor=\"#FFFFFF\"", Qt::CaseInsensitive)) << saved.toStdString();
    EXPECT_TRUE(saved.contains("scrollamount=\"6\"", Qt::CaseInsensitive)) << saved.toStdString();
    // Markup typed as the marquee's text is markup in the page.
    EXPECT_TRUE(saved.contains("Tom &amp; <b>Jerry</b>", Qt::CaseInsensitive)) << saved.toStdString();
    EXPECT_TRUE(saved.contains("direction=\"left\"", Qt::CaseInsensitive)) << saved.toStdString();
    EXPECT_TRUE(saved.contains("Wednesday 1 March 200601-03-2006")) << saved.toStdString();
    // Saving clears the mark the inserts had set.
    EXPECT_FALSE(w->property("blnDOCUNSAVED").toBool());
}
