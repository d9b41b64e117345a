// The file-browser side panel: its layout from the splitter's place, its two settings, the
// collapse button, dragging, and opening a file from its list.
#include "MainWindowFixture.h"
#include "common/TestEnv.h"

#include "controls/buttons/cbtn.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/ContactsPanel.h"
#include "platform/registry/Registry.h"
#include "platform/shell/Twips.h"
#include "startup/clsREGISTRY.h"

#include <QListWidget>
#include <QTabBar>
#include <QTreeView>

namespace {

using platform::twipsToPixels;

QString key() { return modTEXTLIB::strREGROOT + "mdiPRGIDX\\Details"; }

QString setting(const char *name) { return svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, key(), name, "<none>"); }
void settingSet(const char *name, const QString &v) { svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, key(), name, v); }

class PanelTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        platform::Registry::instance().deleteKey(platform::Registry::HKEY_CURRENT_USER, key());
    }
    static QString caption(ContactsPanel &p) { return p.btnCLOSE->property("Caption").toString(); }
    static void expectLayout(ContactsPanel &p, double left)
    {
        EXPECT_EQ(p.L(), left);
        EXPECT_EQ(p.width(), twipsToPixels(int(left + 195)));
        EXPECT_EQ(p.ftvFOLDERS->isVisibleTo(&p), left >= 100);
        EXPECT_EQ(p.flbFILES->isVisibleTo(&p), left >= 100);
        if (left >= 100)
            EXPECT_EQ(p.flbFILES->width(), twipsToPixels(int(left)));
    }
};

} // namespace

TEST_F(PanelTest, FirstRunCollapseReopenAndDrag)
{
    ContactsPanel p;
    p.resize(p.width(), 400);
    p.show();
    expectLayout(p, 3585);
    EXPECT_EQ(setting("Contacts Panel Width"), "3585");
    EXPECT_EQ(setting("MINIMIZED"), "3585");
    EXPECT_EQ(caption(p), "<");

    p.setL(4000);
    p.SplitterBar();
    p.btnCLOSE_Click();
    expectLayout(p, 0);
    EXPECT_EQ(setting("Contacts Panel Width"), "4000");
    EXPECT_EQ(setting("MINIMIZED"), "0");
    EXPECT_EQ(caption(p), ">");
    p.btnCLOSE_Click();
    expectLayout(p, 4000);
    EXPECT_EQ(caption(p), "<");

    // Dragged to 50: the tree and list go; a click reopens at the smallest open width.
    // A move to the left of the splitter moves it; the release lays the panel out.
    p.picHSPLITBARMDI_MouseMove(Qt::LeftButton, 50 - 4000 + 0.25 * 195);
    EXPECT_EQ(p.L(), 50);
    p.picHSPLITBARMDI_MouseUp();
    expectLayout(p, 50);
    p.btnCLOSE_Click();
    expectLayout(p, 3300);
    // Only a move with the left button alone drags; past the left edge it stops at 0.
    p.picHSPLITBARMDI_MouseMove(Qt::RightButton, -5000);
    EXPECT_EQ(p.L(), 3300);
    p.picHSPLITBARMDI_MouseMove(Qt::LeftButton, 0);
    p.picHSPLITBARMDI_MouseMove(Qt::LeftButton, -4000);
    p.picHSPLITBARMDI_MouseUp();
    expectLayout(p, 0);
}

TEST_F(PanelTest, StartsAsItWasLeft)
{
    settingSet("MINIMIZED", "0");
    settingSet("Contacts Panel Width", "1200");
    {
        ContactsPanel p;
        p.show();
        expectLayout(p, 0);
        EXPECT_EQ(caption(p), ">");
        p.btnCLOSE_Click();
        expectLayout(p, 3300);
    }
    settingSet("MINIMIZED", "4200");
    settingSet("Contacts Panel Width", "4200");
    ContactsPanel open;
    expectLayout(open, 4200);
    settingSet("MINIMIZED", "not a number");
    ContactsPanel collapsed;
    expectLayout(collapsed, 0);
}

TEST_F(PanelTest, ADoubleClickOnAFileAlreadyOpenBringsItForward)
{
    const QString dir = testenv::freshDir("panel-files");
    ASSERT_TRUE(testenv::writeFile(dir + "/a.txt", "a"));
    ASSERT_TRUE(testenv::writeFile(dir + "/b.txt", "b"));
    ContactsPanel p;
    p.show();
    // The tree's folder fills the list.
    p.FolderSelect(dir);
    EXPECT_EQ(p.FolderSelected(), dir);
    ASSERT_EQ(p.FilesPath(), dir);
    ASSERT_EQ(p.flbFILES->count(), 2);
    p.flbFILES->setCurrentRow(0);
    p.flbFILES_DblClick();
    p.flbFILES->setCurrentRow(1);
    p.flbFILES_DblClick();
    ASSERT_EQ(main->tabDOCUMENTS->count(), 2);
    p.flbFILES->setCurrentRow(0);
    p.flbFILES_DblClick();
    EXPECT_EQ(main->tabDOCUMENTS->count(), 2);
    EXPECT_EQ(main->ActiveForm()->property("Caption").toString(), dir + "/a.txt");
    // Nothing chosen opens nothing.
    p.flbFILES->setCurrentRow(-1);
    p.flbFILES_DblClick();
    EXPECT_EQ(main->tabDOCUMENTS->count(), 2);
    svc::clsDOCUMENTS->DocumentCloseAll();

    // The main window's own panel is there and hidden.
    ASSERT_NE(main->ContactsPanel1, nullptr);
    EXPECT_FALSE(main->ContactsPanel1->isVisible());
}
