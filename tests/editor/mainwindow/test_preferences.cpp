// The Preferences dialog: what it shows of the store, what OK writes and applies.
#include "MainWindowFixture.h"
#include "common/TestEnv.h"

#include "controls/colourbutton/cbtnddp.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/frmSTORE.h"
#include "platform/registry/Registry.h"
#include "startup/clsREGISTRY.h"
#include "startup/frmPREFRNCE.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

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

class PreferencesTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        auto &reg = platform::Registry::instance();
        for (const char *owner : {"frmPREFRNCE", "MDIFPRGMAIN", "frmSPELLING"})
            reg.deleteKey(platform::Registry::HKEY_CURRENT_USER, key(owner));
        reg.deleteKey(platform::Registry::HKEY_CURRENT_USER, "Software\\Microsoft\\Internet Explorer\\International\\Scripts\\3");
        saved = svc::clsSTATUS;
        svc::clsSTATUS = &recorder;
    }
    void TearDown() override
    {
        svc::clsSTATUS = saved;
        if (FormLoaded<frmPREFRNCE>())
            FormUnload<frmPREFRNCE>();
        MainWindowTest::TearDown();
    }
    MessageRecorder recorder;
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
    EXPECT_EQ(p->cboFONTNAMEHTML->currentIndex(), -1);
    EXPECT_EQ(p->lblTITLE->text(), "General");
    EXPECT_TRUE(p->picframPALETTES->isVisibleTo(p));
    EXPECT_FALSE(p->picframFONTS->isVisibleTo(p));
    // There is no Internet Options panel to start on this system.
    EXPECT_EQ(p->findChild<QPushButton *>("btnPROPS"), nullptr);

    p->btnOK->click();
    EXPECT_FALSE(FormLoaded<frmPREFRNCE>() && Form<frmPREFRNCE>()->isVisible());
    EXPECT_EQ(stored("MDIFPRGMAIN", "ICONMENU"), "1");
    EXPECT_EQ(stored("frmSPELLING", "Spelling Language Version"), "Wordslst_US.dct");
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
    EXPECT_EQ(bytWORDWRAP, 2);
}

TEST_F(PreferencesTest, AFontNotInstalledIsKeptAndTheDictionaryIsReadInAnyCase)
{
    storePreference("frmPREFRNCE", "Text Font Name", "No Such Font Here");
    storePreference("frmPREFRNCE", "Text Font Size", "13.5");
    storePreference("frmSPELLING", "Spelling Language Version", "wordslst_uk.dct");
    storePreference("frmPREFRNCE", "Palette Size", "9");
    storePreference("frmPREFRNCE", "Number Check", "yes");
    blnDICTIONARYLOADED = true;
    frmPREFRNCE *p = Form<frmPREFRNCE>();
    EXPECT_EQ(p->cboFONTNAMETXT->currentIndex(), -1);
    EXPECT_EQ(p->cboFONTSIZETXT->currentText(), "10");
    EXPECT_TRUE(p->optDICTUK->isChecked());
    EXPECT_TRUE(p->optPALETTE3->isChecked());
    EXPECT_FALSE(p->chkCUSTNOS->isChecked());
    p->btnOK->click();
    EXPECT_EQ(stored("frmPREFRNCE", "Text Font Name"), "No Such Font Here");
    EXPECT_EQ(stored("frmPREFRNCE", "Text Font Size"), "10");
    EXPECT_EQ(stored("frmSPELLING", "Spelling Language Version"), "Wordslst_UK.dct");
    EXPECT_TRUE(blnDICTIONARYLOADED) << "the same dictionary stays loaded";
    EXPECT_EQ(stored("frmPREFRNCE", "Palette Size"), "3");
    EXPECT_EQ(stored("frmPREFRNCE", "Number Check"), "0");

    // Another dictionary is loaded by the next check.
    p = Form<frmPREFRNCE>();
    p->optDICTUSA->setChecked(true);
    p->btnOK->click();
    EXPECT_FALSE(blnDICTIONARYLOADED);
    EXPECT_EQ(stored("frmSPELLING", "Spelling Language Version"), "Wordslst_US.dct");
}

TEST_F(PreferencesTest, PagesByListAndKeysAndTheButtonsThatActAtOnce)
{
    frmPREFRNCE *p = Form<frmPREFRNCE>();
    p->show();
    p->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));
    QTest::keyClick(p, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(p->lblTITLE->text(), "Spelling");
    EXPECT_TRUE(p->picframSPELL->isVisible());
    p->lstOPTIONS->setCurrentRow(3);
    EXPECT_EQ(p->lblTITLE->text(), "Fonts");
    QTest::keyClick(p, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(p->lblTITLE->text(), "General");
    QTest::keyClick(p, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(p->lblTITLE->text(), "Fonts");
    EXPECT_TRUE(p->picframFONTS->isVisible());
    EXPECT_FALSE(p->picframPALETTES->isVisible());

    // Clear Recent List acts at once and Cancel does not undo it.
    svc::clsDOCUMENTS->RecentFilesListAdd(testenv::home() + "/a.html");
    p->btnOPENLST->click();
    EXPECT_EQ(recorder.messages, std::vector<long>({6}));
    p->chkICONMENUS->setChecked(false);
    p->btnCANCEL->click();
    EXPECT_EQ(svc::clsDOCUMENTS->RecentList().count(), 0);
    EXPECT_EQ(stored("MDIFPRGMAIN", "ICONMENU"), "<none>") << "Cancel writes nothing";
}

TEST_F(PreferencesTest, IconsInMenusTakeEffectAtOk)
{
    frmSTORE *store = Form<frmSTORE>();
    QAction *mainItem = main->Item("mnuFILENEW");
    QAction *contextItem = store->findChild<QAction *>("mnuRCTABSAVE");
    ASSERT_NE(mainItem, nullptr);
    ASSERT_NE(contextItem, nullptr);
    ASSERT_TRUE(mainItem->icon().isNull()) << "no pictures before the preference asks for them";

    // Cancel applies nothing.
    frmPREFRNCE *p = Form<frmPREFRNCE>();
    ASSERT_TRUE(p->chkICONMENUS->isChecked());
    p->btnCANCEL->click();
    EXPECT_TRUE(mainItem->icon().isNull());

    p = Form<frmPREFRNCE>();
    p->btnOK->click();
    EXPECT_FALSE(mainItem->icon().isNull()) << "the main menus show their pictures at OK";
    EXPECT_FALSE(contextItem->icon().isNull()) << "and so do the context menus";

    p = Form<frmPREFRNCE>();
    ASSERT_TRUE(p->chkICONMENUS->isChecked());
    p->chkICONMENUS->setChecked(false);
    p->btnOK->click();
    EXPECT_EQ(stored("MDIFPRGMAIN", "ICONMENU"), "0");
    EXPECT_TRUE(mainItem->icon().isNull());
    EXPECT_TRUE(contextItem->icon().isNull());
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
    EXPECT_EQ(main->cbtndTEXTCOLOR->property("Palette").toInt(), 5);
    EXPECT_EQ(main->cbtndBACKCOLOR->property("Palette").toInt(), 5);
    EXPECT_EQ(bytWORDWRAP, 1);
    for (const char *name : {"txtTEXTMAIN", "txtTEXTMAINWRAPPED"}) {
        auto *box = doc->findChild<QPlainTextEdit *>(name);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->font().pointSizeF(), 14.0) << name;
    }
    EXPECT_TRUE(doc->findChild<QPlainTextEdit *>("txtTEXTMAIN")->isVisibleTo(doc));
    svc::clsDOCUMENTS->DocumentCloseAll();
}
