// The Preferences dialog: what it shows of the store, what OK writes and applies.
#include "MainWindowFixture.h"
#include "common/TestEnv.h"

#include "controls/colourbutton/cbtnddp.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/frmSTORE.h"
#include "platform/registry/Registry.h"
#include "startup/clsREGISTRY.h"
#include "platform/shell/Twips.h"
#include "profile/frmMYPROFSET.h"
#include "startup/PictureBox.h"
#include "startup/frmPREFRNCE.h"
#include "tables/frmTBLPAINT.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// A page's source box as OK reaches it: by name, its Font and its ColorUpdate.
class SourceBoxFake : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QFont Font READ Font WRITE setBoxFont)
public:
    // The box is a child of the page, so the page deletes it and a search by name under the page
    // can find it.
    explicit SourceBoxFake(QWidget *parent) : QWidget(parent)
    {
        setObjectName("srcTEXT");
        // The starting font differs in family, size and slant from what the source view test
        // expects after OK, so both a changed and an untouched box can be told by their values.
        m_font = QFont("DejaVu Serif", 7);
        m_font.setItalic(true);
    }
    QFont Font() const { return m_font; }
    void setBoxFont(const QFont &f) { m_font = f; }
    // Q_INVOKABLE lets the method be called by its name through the meta-object, with no shared
    // C++ type. The counter shows how often that happened.
    Q_INVOKABLE void ColorUpdate() { ++colourings; }
    int colourings = 0;

private:
    QFont m_font;
};

// Keeps the number of each message box in the order they come and drops the texts, so a test can
// compare the whole list at once.
struct MessageRecorder : RecordingStatus {
    std::vector<long> messages;
    void MessageBoxOpen(long Number, const QString &, const QString &) override { messages.push_back(Number); }
};

QString key(const QString &owner) { return modTEXTLIB::strREGROOT + owner + "\\Details"; }
QString stored(const QString &owner, const QString &name)
{
    return svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, key(owner), name, "<none>");
}
void storePreference(const QString &owner, const QString &name, const QString &value)
{
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, key(owner), name, value);
}
// A closed dialog is deleted later; the next opening gets a new one, as the Tools menu's does.
frmPREFRNCE *opened()
{
    // The old dialog goes first, because Form hands back a loaded one as it is. What a test puts
    // in the store before this call is therefore what the new dialog reads.
    if (FormLoaded<frmPREFRNCE>())
        FormUnload<frmPREFRNCE>();
    return Form<frmPREFRNCE>();
}

// Starts each test with none of the preferences stored and with a recorder in place of the status
// object, and undoes the latter at the end.
class PreferencesTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        auto &reg = platform::Registry::instance();
        // What OK wrote in an earlier test would otherwise be shown in the next one in place of
        // the defaults.
        for (const char *owner : {"frmPREFRNCE", "MDIFPRGMAIN", "frmSPELLING"})
            reg.deleteKey(platform::Registry::HKEY_CURRENT_USER, key(owner));
        // The HTML font is kept outside the program's own registry root, so the loop above does
        // not reach it.
        reg.deleteKey(platform::Registry::HKEY_CURRENT_USER, "Software\\Microsoft\\Internet Explorer\\International\\Scripts\\3");
        saved = svc::clsSTATUS;
        // Done after the base SetUp, so that the object saved is the one the base fixture works
        // with.
        svc::clsSTATUS = &recorder;
    }
    void TearDown() override
    {
        // The recorder is a member of the fixture and dies with it, so the global pointer must not
        // go on pointing at it. The base TearDown also gets back the object it knows.
        svc::clsSTATUS = saved;
        if (FormLoaded<frmPREFRNCE>())
            FormUnload<frmPREFRNCE>();
        MainWindowTest::TearDown();
    }
    MessageRecorder recorder;
    // Only borrowed while a test runs; the fixture does not delete it.
    clsSTATUS *saved = nullptr;
};

} // namespace

TEST_F(PreferencesTest, AnEmptyStoreShowsTheDefaultsAndOkWritesThem)
{
    frmPREFRNCE *p = Form<frmPREFRNCE>();
    EXPECT_TRUE(p->optWINDOWWRAP->isChecked());
    EXPECT_TRUE(p->optPALETTE3->isChecked());
    EXPECT_TRUE(p->optDICTUSA->isChecked());
    for (QCheckBox *c : {p->chkCUSTNOS, p->chkCUSTCHARS, p->chkCUSTUPCASE, p->chkICONMENUS})
        EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
    EXPECT_EQ(p->cboFONTSIZETXT->currentText(), "10");
    // An index of -1 means that no entry is chosen. OK then writes no HTML font, as the end of
    // this test checks.
    EXPECT_EQ(p->cboFONTNAMEHTML->currentIndex(), -1);
    EXPECT_EQ(p->lblTITLE->text(), "General");
    // The dialog has not been shown, so isVisible would be false for every page. isVisibleTo tells
    // whether the page would appear together with the dialog.
    EXPECT_TRUE(p->picframPALETTES->isVisibleTo(p));
    EXPECT_FALSE(p->picframFONTS->isVisibleTo(p));
    // There is no Internet Options panel to start on this system.
    EXPECT_EQ(p->findChild<QPushButton *>("btnPROPS"), nullptr);

    p->btnOK->click();
    // Both an unloaded and a hidden dialog count as closed. FormLoaded has to come first, since
    // Form would load a new dialog if there were none.
    EXPECT_FALSE(FormLoaded<frmPREFRNCE>() && Form<frmPREFRNCE>()->isVisible());
    EXPECT_EQ(stored("MDIFPRGMAIN", "ICONMENU"), "1");
    EXPECT_EQ(stored("frmSPELLING", "Spelling Language Version"), "Wordslst_US.dct");
    // The values are compared as stored texts: the check boxes of this list give "1", but the
    // spelling entry gives the word "True".
    const std::pair<const char *, const char *> values[] = {
        {"Palette Size", "3"},  {"Number Check", "1"},          {"Capitals Check", "1"}, {"Character Check", "1"},
        {"Spell Check Load on First", "True"}, {"Text Font Name", "Courier New"}, {"Text Font Size", "10"},
        {"Word Wrap Version", "2"}};
    for (const auto &[name, value] : values)
        EXPECT_EQ(stored("frmPREFRNCE", name), value) << name;
    // No HTML font was chosen: none is written.
    EXPECT_EQ(svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, "Software\\Microsoft\\Internet Explorer\\International\\Scripts\\3",
                                           "IEPropFontName", "<none>"),
              "<none>");
    // The global follows the choice as soon as OK is pressed: 2 goes with optWINDOWWRAP, and a
    // later test gets 1 with optNOWORDWRAP.
    EXPECT_EQ(bytWORDWRAP, 2);
}

TEST_F(PreferencesTest, AFontNotInstalledIsKeptAndStoredTextsThatFitNoControlGiveTheDesign)
{
    storePreference("frmPREFRNCE", "Text Font Name", "No Such Font Here");
    storePreference("frmPREFRNCE", "Text Font Size", "13.5");
    storePreference("frmPREFRNCE", "Palette Size", "9");
    // A text that is not understood leaves the box unchecked, although the same box is checked
    // when nothing is stored. OK then turns "yes" into "0".
    storePreference("frmPREFRNCE", "Number Check", "yes");
    frmPREFRNCE *p = Form<frmPREFRNCE>();
    // A name that is not in the list leaves the combo box without a choice, and OK keeps the
    // stored name. Size and palette go the other way: "13.5" becomes "10" and "9" becomes "3",
    // because their controls fall back to the design and OK writes what they show.
    EXPECT_EQ(p->cboFONTNAMETXT->currentIndex(), -1);
    EXPECT_EQ(p->cboFONTSIZETXT->currentText(), "10");
    EXPECT_TRUE(p->optPALETTE3->isChecked());
    EXPECT_FALSE(p->chkCUSTNOS->isChecked());
    p->btnOK->click();
    EXPECT_EQ(stored("frmPREFRNCE", "Text Font Name"), "No Such Font Here");
    EXPECT_EQ(stored("frmPREFRNCE", "Text Font Size"), "10");
    EXPECT_EQ(stored("frmPREFRNCE", "Palette Size"), "3");
    EXPECT_EQ(stored("frmPREFRNCE", "Number Check"), "0");
}

// The stored dictionary is the UK one only when it reads "Wordslst_UK.dct" exactly; the loaded
// dictionary is let go only when the choice differs from what was stored.
TEST_F(PreferencesTest, TheDictionaryIsUKOnlyByItsExactNameAndIsReloadedOnlyWhenChanged)
{
    // One round of storing a text, opening the dialog, perhaps choosing another dictionary, and
    // pressing OK.
    struct Case {
        const char *stored; // nullptr: none stored
        bool shownUK;
        int choose; // 0: as shown, 1: US, 2: UK
        const char *written;
        bool stillLoaded;
    } cases[] = {
        {nullptr, false, 0, "Wordslst_US.dct", true},
        {"Wordslst_UK.dct", true, 0, "Wordslst_UK.dct", true},
        {"wordslst_uk.dct", false, 0, "Wordslst_US.dct", true},
        {"Wordslst_UK.dct ", false, 0, "Wordslst_US.dct", true},
        {"Wordslst_US.dct", false, 2, "Wordslst_UK.dct", false},
        {"Wordslst_UK.dct", true, 1, "Wordslst_US.dct", false},
        {"wordslst_uk.dct", false, 2, "Wordslst_UK.dct", false},
    };
    for (const Case &c : cases) {
        const std::string label = c.stored ? c.stored : "(none)";
        if (c.stored)
            storePreference("frmSPELLING", "Spelling Language Version", c.stored);
        else
            platform::Registry::instance().deleteValue(platform::Registry::HKEY_CURRENT_USER, key("frmSPELLING"),
                                                      "Spelling Language Version");
        // Set again in each round, since a round that changes the dictionary leaves it false. Only
        // the flag is needed here; no dictionary has to be loaded.
        blnDICTIONARYLOADED = true;
        frmPREFRNCE *p = opened();
        EXPECT_EQ(p->optDICTUK->isChecked(), c.shownUK) << label;
        // The two buttons exclude each other, so the US one must be checked exactly when the UK
        // one is not.
        EXPECT_NE(p->optDICTUSA->isChecked(), c.shownUK) << label;
        if (c.choose == 1)
            p->optDICTUSA->setChecked(true);
        else if (c.choose == 2)
            p->optDICTUK->setChecked(true);
        p->btnOK->click();
        EXPECT_EQ(stored("frmSPELLING", "Spelling Language Version"), c.written) << label;
        // A changed text alone does not drop the dictionary. With "wordslst_uk.dct" stored and
        // nothing chosen, OK writes "Wordslst_US.dct" but the flag stays true, because the stored
        // text already counted as US. Choosing UK on the same stored text clears it.
        EXPECT_EQ(blnDICTIONARYLOADED, c.stillLoaded) << label;
    }
}

TEST_F(PreferencesTest, PagesByListAndKeysAndTheButtonsThatActAtOnce)
{
    frmPREFRNCE *p = Form<frmPREFRNCE>();
    p->show();
    p->activateWindow();
    // The key clicks are meant for an active window, and the isVisible checks below hold only for
    // a dialog that is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));
    QTest::keyClick(p, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(p->lblTITLE->text(), "Spelling");
    EXPECT_TRUE(p->picframSPELL->isVisible());
    // Row 3 is the last page, which puts the next two key clicks at the edge: Ctrl+Tab goes round
    // from Fonts to General, and Ctrl+Shift+Tab goes back from General to Fonts.
    p->lstOPTIONS->setCurrentRow(3);
    EXPECT_EQ(p->lblTITLE->text(), "Fonts");
    QTest::keyClick(p, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(p->lblTITLE->text(), "General");
    // Qt reports Tab with Shift held as Key_Backtab, so the click has to be sent as that key.
    QTest::keyClick(p, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(p->lblTITLE->text(), "Fonts");
    EXPECT_TRUE(p->picframFONTS->isVisible());
    EXPECT_FALSE(p->picframPALETTES->isVisible());

    // Clear Recent List acts at once and Cancel does not undo it.
    svc::clsDOCUMENTS->RecentFilesListAdd(testenv::home() + "/a.html");
    p->btnOPENLST->click();
    // The whole list is compared, so a second message would fail the test as well.
    EXPECT_EQ(recorder.messages, std::vector<long>({6}));
    // Makes a change for Cancel to throw away; the store must still have no value afterwards.
    p->chkICONMENUS->setChecked(false);
    p->btnCANCEL->click();
    EXPECT_EQ(svc::clsDOCUMENTS->RecentList().count(), 0);
    EXPECT_EQ(stored("MDIFPRGMAIN", "ICONMENU"), "<none>") << "Cancel writes nothing";
}

// OK stores the choice; the main window and the context menus read it when they load, so the
// pictures come (or go) at the next start, as the dialog says.
TEST_F(PreferencesTest, IconsInMenusTakeEffectWhenTheMenusNextLoad)
{
    // A store form left loaded could have built its menus under another setting. This one is
    // loaded with no preference stored.
    if (FormLoaded<frmSTORE>())
        FormUnload<frmSTORE>();
    frmSTORE *store = Form<frmSTORE>();
    QAction *mainItem = main->Item("mnuFILENEW");
    QAction *contextItem = store->findChild<QAction *>("mnuRCTABSAVE");
    ASSERT_NE(mainItem, nullptr);
    ASSERT_NE(contextItem, nullptr);
    // With nothing stored the menus have no pictures, yet the dialog below shows its box checked.
    // Pressing OK without touching anything is therefore enough to turn the pictures on.
    ASSERT_TRUE(mainItem->icon().isNull()) << "no pictures before the preference asks for them";

    // Cancel writes nothing.
    frmPREFRNCE *p = opened();
    ASSERT_TRUE(p->chkICONMENUS->isChecked());
    p->btnCANCEL->click();
    EXPECT_EQ(stored("MDIFPRGMAIN", "ICONMENU"), "<none>");

    p = opened();
    p->btnOK->click();
    EXPECT_EQ(stored("MDIFPRGMAIN", "ICONMENU"), "1");
    EXPECT_TRUE(mainItem->icon().isNull()) << "the open menus keep their look until the next start";
    EXPECT_TRUE(contextItem->icon().isNull());

    // The action belongs to the form, so the old pointer is of no use after the unload and the
    // item is looked up again in the new form.
    FormUnload<frmSTORE>();
    contextItem = Form<frmSTORE>()->findChild<QAction *>("mnuRCTABSAVE");
    EXPECT_FALSE(contextItem->icon().isNull()) << "the context menus show them when they load again";
    FormUnload<mdiPRGMAIN>();
    // The fixture's pointer must follow the new main window, because the lines below reach the
    // menus through it.
    main = Form<mdiPRGMAIN>();
    main->show();
    EXPECT_FALSE(main->Item("mnuFILENEW")->icon().isNull()) << "and so does the main window";

    p = opened();
    ASSERT_TRUE(p->chkICONMENUS->isChecked());
    p->chkICONMENUS->setChecked(false);
    p->btnOK->click();
    EXPECT_EQ(stored("MDIFPRGMAIN", "ICONMENU"), "0");
    EXPECT_FALSE(main->Item("mnuFILENEW")->icon().isNull()) << "until the next start";
    FormUnload<frmSTORE>();
    EXPECT_TRUE(Form<frmSTORE>()->findChild<QAction *>("mnuRCTABSAVE")->icon().isNull());
    FormUnload<frmSTORE>();
}

// With a page active, OK lets the page's colour dialogs go, so that they take the new palette
// when they are next loaded: an open Table Paint window closes. Beside a text document it stays.
TEST_F(PreferencesTest, OkClosesAnOpenTablePaintWindowWhenAPageIsActive)
{
    for (const char *tag : {"TXT", "HTML"}) {
        open(tag, QString(tag) + " document");
        frmTBLPAINT::ShowModeless();
        // The guarded pointer becomes null when the window is deleted, so the test can watch for
        // that without touching a dead object.
        QPointer<frmTBLPAINT> paint = FormIfLoaded<frmTBLPAINT>();
        ASSERT_TRUE(paint && paint->isVisible()) << tag;
        opened()->btnOK->click();
        const bool page = QString(tag) == "HTML";
        // The form counts as unloaded as soon as OK returns, while the object itself may be
        // deleted later by the event loop. That is why the next check waits, for up to five
        // seconds.
        EXPECT_EQ(FormLoaded<frmTBLPAINT>(), !page) << tag;
        if (page)
            EXPECT_TRUE(testenv::waitFor([&] { return paint.isNull(); }, 5000)) << "the window is unloaded";
        else
            EXPECT_TRUE(paint && paint->isVisible()) << tag;
        // After the text round the window is still loaded. It is removed so that the page round
        // opens its own.
        if (FormLoaded<frmTBLPAINT>())
            FormUnload<frmTBLPAINT>();
    }
}

// OK gives a page's source box the text font only while the source view is shown, and then
// colours it again in the new font; in the page editor the box is left alone.
TEST_F(PreferencesTest, OkGivesAPagesSourceBoxTheTextFontOnlyInTheSourceView)
{
    storePreference("frmPREFRNCE", "Text Font Name", "Courier New");
    for (bool sourceView : {false, true}) {
        FakeDocument *page = open("HTML", sourceView ? "source.html" : "page.html");
        auto *src = new SourceBoxFake(page);
        // setChecked marks the two items without triggering them, so the test sets both by hand
        // and keeps them opposite, as one view excludes the other.
        main->Item("mnuVIEWSOURCEEDITOR")->setChecked(sourceView);
        main->Item("mnuVIEWPAGEEDITOR")->setChecked(!sourceView);
        frmPREFRNCE *p = opened();
        // findText gives -1 for a missing entry, which the next line stops at. The size 16 is
        // neither the default 10 nor the 7 of the fake box, so it can only come from this choice.
        const int size = p->cboFONTSIZETXT->findText("16");
        ASSERT_GE(size, 0);
        p->cboFONTSIZETXT->setCurrentIndex(size);
        p->btnOK->click();
        if (sourceView) {
            EXPECT_EQ(src->Font().family(), "Courier New");
            EXPECT_EQ(src->Font().pointSizeF(), 16.0);
            EXPECT_FALSE(src->Font().italic());
            // Exactly one call is expected: a missing one would leave the old colouring, and a
            // second would colour the whole text twice.
            EXPECT_EQ(src->colourings, 1);
        } else {
            EXPECT_EQ(src->Font().family(), "DejaVu Serif") << "the page editor's view keeps the box as it is";
            EXPECT_EQ(src->Font().pointSizeF(), 7.0);
            EXPECT_EQ(src->colourings, 0);
        }
    }
    main->Item("mnuVIEWSOURCEEDITOR")->setChecked(false);
}

// The window as designed: the title strip, the page containers, the buttons and the samples.
TEST_F(PreferencesTest, TheDesignPlacesAndTheSamples)
{
    frmPREFRNCE *p = Form<frmPREFRNCE>();
    // The places are given in twips, and each of the four measures is converted to pixels on its
    // own, so any rounding happens per number and not on sums such as x + w.
    const auto tw = [](int x, int y, int w, int h) {
        return QRect(platform::twipsToPixels(x), platform::twipsToPixels(y), platform::twipsToPixels(w),
                     platform::twipsToPixels(h));
    };
    EXPECT_EQ(p->lstOPTIONS->geometry(), tw(135, 135, 1455, 4695));
    EXPECT_EQ(p->picBORDERTITLE->geometry(), tw(1755, 135, 5055, 375));
    // All the pages share one place and only one is shown at a time. Their sizes are not compared,
    // so the zero width and height passed here do not matter.
    for (QWidget *page : {p->picframPALETTES, p->picframSPELL, p->picframCOLORS, p->picframFONTS})
        EXPECT_EQ(page->pos(), tw(1620, 540, 0, 0).topLeft()) << page->objectName().toStdString();
    EXPECT_EQ(p->btnOK->geometry(), tw(3240, 4995, 1140, 375));
    EXPECT_EQ(p->btnCANCEL->geometry(), tw(4455, 4995, 1140, 375));
    EXPECT_EQ(p->btnHELP->geometry(), tw(5670, 4995, 1140, 375));
    for (QLineEdit *sample : {p->txtSAMPLETEXT, p->txtSAMPLEHTML}) {
        EXPECT_EQ(sample->text(), "Abc 123 XYZ");
        EXPECT_FALSE(sample->isReadOnly()) << "a text box like any other";
    }
}

// Cancel (and Esc) unload the profile window; the close box leaves it loaded.
TEST_F(PreferencesTest, CancelUnloadsTheProfileWindowTheCloseBoxLeavesIt)
{
    struct Case {
        const char *how;
        bool profileStays;
    } cases[] = {{"Cancel", false}, {"Esc", false}, {"close box", true}};
    for (const Case &c : cases) {
        frmPREFRNCE *p = Form<frmPREFRNCE>();
        p->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(p));
        // Loading is enough; the profile window need not be shown, since the test asks only
        // whether it is still loaded.
        Form<frmMYPROFSET>();
        const std::string how = c.how;
        if (how == "Cancel")
            p->btnCANCEL->click();
        else if (how == "Esc")
            QTest::keyClick(p, Qt::Key_Escape);
        else
            p->close();
        // Closing may finish in the event loop, so the state is polled. A hidden dialog is
        // accepted too, because the close box need not unload it.
        EXPECT_TRUE(testenv::waitFor([] { return !FormLoaded<frmPREFRNCE>() || !Form<frmPREFRNCE>()->isVisible(); }, 5000))
            << c.how;
        EXPECT_EQ(FormLoaded<frmMYPROFSET>(), c.profileStays) << c.how;
        if (FormLoaded<frmMYPROFSET>())
            FormUnload<frmMYPROFSET>();
        // Each round must begin with a new dialog, whatever the way of closing left behind.
        if (FormLoaded<frmPREFRNCE>())
            FormUnload<frmPREFRNCE>();
    }
}

TEST_F(PreferencesTest, OkAppliesThePaletteTheWrapAndTheTextFontToTheActiveDocument)
{
    svc::clsDOCUMENTS->DocumentCreateTXT();
    QWidget *doc = main->ActiveForm();
    ASSERT_NE(doc, nullptr);
    frmPREFRNCE *p = Form<frmPREFRNCE>();
    p->optPALETTE4->setChecked(true);
    p->optNOWORDWRAP->setChecked(true);
    const int size = p->cboFONTSIZETXT->findText("14");
    ASSERT_GE(size, 0);
    p->cboFONTSIZETXT->setCurrentIndex(size);
    p->btnOK->click();
    // The property is not the number in the option's name: optPALETTE4 gives 5 on both colour
    // buttons of the main window.
    EXPECT_EQ(main->cbtndTEXTCOLOR->property("Palette").toInt(), 5);
    EXPECT_EQ(main->cbtndBACKCOLOR->property("Palette").toInt(), 5);
    EXPECT_EQ(bytWORDWRAP, 1);
    // The document has one box for each wrap mode. Both must take the font, not just the one in
    // view, or the text would change size when the wrap is switched.
    for (const char *name : {"txtTEXTMAIN", "txtTEXTMAINWRAPPED"}) {
        auto *box = doc->findChild<QPlainTextEdit *>(name);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->font().pointSizeF(), 14.0) << name;
    }
    // With wrapping off, the plain box is the one the document shows.
    EXPECT_TRUE(doc->findChild<QPlainTextEdit *>("txtTEXTMAIN")->isVisibleTo(doc));
    svc::clsDOCUMENTS->DocumentCloseAll();
}

#include "test_preferences.moc"
