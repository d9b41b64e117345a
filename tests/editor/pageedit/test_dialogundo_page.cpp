// The dialogs that change the page editor's page, each closed with OK on the real page editor:
// one Undo gives back the very page before the OK, one Redo the page the OK made.
#include "RealPageFixture.h"
#include "common/ModalAnswerer.h"

#include "inserts/frmMARQUEE.h"
#include "pageedit/frmFNTPROPS.h"
#include "pageedit/frmHYPERLNK.h"
#include "pageedit/frmPARAGRPH.h"
#include "picinsert/frmDRAWTEXT.h"
#include "picinsert/frmPICMOPIC.h"
#include "picinsert/frmPICPROPS.h"
#include "tables/frmTBLCRNEW.h"
#include "tables/frmTBLPROPS.h"
#include "spinner/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace {

// Drives each dialog on the one page window the suite shares and compares the page body's markup
// before OK, after OK, after Undo and after Redo. Each table entry pairs a start page with a
// function that makes a selection, opens a dialog, fills it and closes it; one loop then runs the
// same checks on all entries. Dialogs that block go through modal(), those the menu leaves open
// beside the page through opened(). The helpers are static, so the table's functions can call them
// without capturing the test.
class DialogUndo : public RealPageEditor
{
protected:
    // This hides the base class's function of the same name, so the base one must be called here,
    // and first: it opens g_page, whose caption gives the folder. The picture goes beside the page
    // so that the relative address a.png resolves.
    static void SetUpTestSuite()
    {
        RealPageEditor::SetUpTestSuite();
        QImage picture(60, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        picture.save(QFileInfo(g_page->Caption()).absolutePath() + "/a.png");
    }
    static QWidget *target() { return ed().view()->focusProxy(); }
    // A click on the dialog's button, as the user gives it.
    static void press(QPushButton *b) { QTest::mouseClick(b, Qt::LeftButton); }
    // The picture has its size before anyone clicks it.
    static bool shows(const QString &selector)
    {
        return testenv::waitFor([&] { return pointIn(selector).y() > 0; }, 10000);
    }
    // A modal dialog that the menu item or the double click opens, filled in and closed by OK.
    template <class D> static void modal(const std::function<void()> &open, const std::function<void(D *)> &fill)
    {
        // The answerer must exist before open() runs, because a modal dialog can hold that call
        // until it is closed.
        ModalAnswerer answer({[fill](QWidget *w) {
            auto *d = qobject_cast<D *>(w);
            ASSERT_NE(d, nullptr);
            fill(d);
            press(d->btnOK);
        }});
        open();
        // The double click may reach the page only after open() has returned, so the wait keeps
        // the answerer alive until it has dealt with the dialog.
        ASSERT_TRUE(testenv::waitFor([&] { return answer.answered() == 1; }, 15000)) << D::staticMetaObject.className();
    }
    // The word "two" linked to new.html by the Hyperlink dialog; recorded: what the mouse
    // release records of the selection.
    static void linkTwo(const char *recorded)
    {
        select("two");
        // A selection made by script has no mouse release, so its record is written by hand:
        // "old.html|two|" for a word already linked, "|two|" with an empty address for plain text.
        strLINKTEXT = recorded;
        frmHYPERLNK *d = opened<frmHYPERLNK>("mnuINSERTHYPERLINK");
        ASSERT_NE(d, nullptr);
        d->optWebsiteAddress->setChecked(true);
        d->txtHYPERLINK->setText("new.html");
        press(d->btnOK);
    }
    // A modeless one, as the menu item opens it.
    template <class D> static D *opened(const char *menuItem)
    {
        item(menuItem);
        D *d = FormIfLoaded<D>();
        // An ASSERT cannot be used in a function that returns a value, so a dialog that is not
        // loaded comes back as null and the callers check for it.
        EXPECT_TRUE(d && testenv::waitFor([d] { return d->isVisible(); }, 10000)) << menuItem;
        return d;
    }
};

} // namespace

TEST_F(DialogUndo, OneUndoTakesBackTheWholeOkAndOneRedoGivesItAgain)
{
    const struct {
        const char *name, *page;
        std::function<void()> ok;
    } cases[] = {
        {"picture width", "<p>one <img id=\"p\" src=\"a.png\"> two</p>",
         [] {
             ASSERT_TRUE(shows("#p"));
             // The picture is 60 pixels wide, so 120 gives OK a real change to make.
             modal<frmPICPROPS>([] { testenv::doubleClick(target(), pointIn("#p")); },
                                [](frmPICPROPS *d) { d->txtPICWIDTH->setText("120"); });
         }},
        {"picture link", "<p>one <a href=\"x.html\"><img id=\"p\" src=\"a.png\"></a> two</p>",
         [] {
             ASSERT_TRUE(shows("#p"));
             modal<frmPICPROPS>([] { testenv::doubleClick(target(), pointIn("#p")); },
                                [](frmPICPROPS *d) { d->txtBORDERHYPERLINK->setPlainText("z.html"); });
         }},
        {"hyperlink on a link", "<p>one <a href=\"old.html\">two</a> three</p>", [] { linkTwo("old.html|two|"); }},
        {"hyperlink on text", "<p>one two three</p>", [] { linkTwo("|two|"); }},
        {"font", "<p>one two three</p>",
         [] {
             select("two");
             modal<frmFNTPROPS>([] { item("mnuFORMATFONTS"); }, [](frmFNTPROPS *d) {
                 // Three changes in one OK, which a single Undo must take back together.
                 d->chkBOLD->setChecked(true);
                 d->chkITALIC->setChecked(true);
                 d->cboFONTSIZE->setCurrentIndex(4);
             });
         }},
        {"paragraph", "<p>one two three</p>",
         [] {
             select("two");
             modal<frmPARAGRPH>([] { item("mnuFORMATPARAGRAPH"); }, [](frmPARAGRPH *d) {
                 d->optALIGN[1]->setChecked(true);
                 d->optBULLSTD->setChecked(true);
             });
         }},
        {"table properties", "<table id=\"t\" border=\"1\" cellpadding=\"1\"><tr><td>a</td><td>b</td></tr></table>",
         [] {
             // One pixel in from the corner lies on the table's edge, outside the cells.
             testenv::doubleClick(target(), testenv::pointIn(ed().view(), "#t", 0, 0) + QPoint(1, 1));
             // A double click opens this modeless dialog, not a menu item, so opened() does not
             // fit and the wait is made here.
             ASSERT_TRUE(testenv::waitFor([] { return FormLoaded<frmTBLPROPS>() && FormIfLoaded<frmTBLPROPS>()->isVisible(); }, 10000));
             frmTBLPROPS *d = FormIfLoaded<frmTBLPROPS>();
             d->udnCELLPAD->setText("6");
             d->udnBORDERSIZE->setText("3");
             press(d->btnOK);
         }},
        {"new table over a word", "<p>one two three</p>",
         [] {
             select("two");
             frmTBLCRNEW *d = opened<frmTBLCRNEW>("mnuTABLEINSERTNEWTABLE");
             ASSERT_NE(d, nullptr);
             d->udnROWS->setText("2");
             d->udnCOLS->setText("2");
             press(d->btnINSERT);
             d->btnCLosetable->click();
         }},
        {"mouse over picture over a word", "<p>one two three</p>",
         [] {
             select("two");
             frmPICMOPIC *d = opened<frmPICMOPIC>("mnuINSERTMOPICTURE");
             ASSERT_NE(d, nullptr);
             d->txtPICTURE1->setText("a.png");
             d->txtPICTURE2->setText("a.png");
             d->txtNAME->setText("over");
             press(d->btnOK);
         }},
        {"marquee over a word", "<p>one two three</p>",
         [] {
             select("two");
             frmMARQUEE *d = opened<frmMARQUEE>("mnuINSERTMARQUEE");
             ASSERT_NE(d, nullptr);
             d->txtTEXTBAR->setText("news");
             press(d->btnINSERT);
             // The dialog may still be showing after the insertion; it is closed before the Undo
             // checks begin.
             if (d->isVisible())
                 d->btnCANCEL->click();
         }},
        {"draw text over a selected picture", "<p>one <img id=\"p\" src=\"a.png\"> two</p>",
         [] {
             ASSERT_TRUE(shows("#p"));
             // A click selects the picture itself, and the dialog's own defaults are then inserted
             // unchanged.
             clickOn("#p");
             frmDRAWTEXT *d = opened<frmDRAWTEXT>("mnuINSERTDRAWTEXT");
             ASSERT_NE(d, nullptr);
             press(d->btnINS);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        page(c.page);
        // Read back rather than taken from the table, since the editor returns its own spelling of
        // the markup, such as <P> for <p>.
        const QString before = body();
        c.ok();
        // Without this check an OK that did nothing would pass the first Undo comparison. An
        // ASSERT failing inside c.ok() leaves only that function, so such a case also ends up
        // here, and a failure here ends the whole table.
        ASSERT_TRUE(testenv::waitFor([&] { return body() != before; }, 10000)) << "OK changed nothing";
        const QString after = body();
        ed().setFocus();
        item("mnuEDITUNDO");
        EXPECT_TRUE(bodyIs(before)) << "after one Undo: " << body().toStdString() << "\nafter OK: " << after.toStdString();
        item("mnuEDITREDO");
        EXPECT_TRUE(bodyIs(after)) << "after one Redo: " << body().toStdString();
        // Shows that Redo put the step back where Undo can reach it.
        item("mnuEDITUNDO");
        EXPECT_TRUE(bodyIs(before)) << "after Undo again: " << body().toStdString();
    }
}

// What the user does after the dialog's OK is a step of its own: a click into the page ends the
// dialog's action, and the next command is undone alone.
TEST_F(DialogUndo, AClickInThePageAfterOkEndsTheDialogsStep)
{
    page("<p>one <a href=\"old.html\">two</a> three</p>");
    const QString before = body();
    linkTwo("old.html|two|");
    ASSERT_TRUE(bodyIs("<P>one <A href=\"new.html\">two</A> three</P>")) << body().toStdString();
    const QString linked = body();
    // The click has to come between the OK and the bold command, as it is what separates the two
    // steps.
    clickOn("a");
    select("one");
    format("BOLD");
    ASSERT_TRUE(bodyIs("<P><B>one</B> <A href=\"new.html\">two</A> three</P>")) << body().toStdString();
    // Only the bold goes and the link stays on new.html; had the steps been joined, this Undo
    // would already give old.html. The next Undo takes back the link.
    item("mnuEDITUNDO");
    EXPECT_TRUE(bodyIs(linked)) << body().toStdString();
    item("mnuEDITUNDO");
    EXPECT_TRUE(bodyIs(before)) << body().toStdString();
}
