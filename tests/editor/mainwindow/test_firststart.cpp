// A first start with an empty settings store.
#include "MainWindowFixture.h"

#include "mainwindow/KeyedToolBar.h"
#include "mainwindow/WindowPlacement.h"

#include <QComboBox>
#include <QScreen>
#include <QStatusBar>

TEST_F(MainWindowTest, FirstStartShowsTheStandardToolbarOnly)
{
    EXPECT_FALSE(main->cframSTANDARD->isHidden());
    EXPECT_TRUE(main->cframFORMAT->isHidden());
    EXPECT_TRUE(main->stbSTATUSMDI->isHidden());
    EXPECT_TRUE(main->cframTABS->isHidden());
    EXPECT_FALSE(main->Item("mnuARRANGESNAP")->isChecked());
    EXPECT_TRUE(main->Item("mnuTABLEVIEWBORDERS")->isChecked());
    EXPECT_TRUE(main->Item("mnuVIEWPAGEDETAILS")->isChecked());
    EXPECT_EQ(KeyedToolBar::Value(main->tlbSTANDARD->Button("SHOWBORDERS")), 1);
    EXPECT_EQ(KeyedToolBar::Value(main->tlbSTANDARD->Button("SHOWPAGEDETAILS")), 1);
    // No menu pictures without the preference.
    EXPECT_FALSE(main->Item("mnuFILENEW")->property("PictureIndex").isValid());
    EXPECT_TRUE(main->Item("mnuFILENEW")->icon().isNull());
    // Page Clean waits for the engine's first run.
    EXPECT_FALSE(main->Item("mnuTOOLSPAGECLEAN")->isEnabled());
    EXPECT_FALSE(main->tlbSTANDARD->Button("PAGECLEAN")->isEnabled());
    EXPECT_EQ(main->cboFONTSIZE->count(), 7);
    EXPECT_EQ(main->cboFONTSIZE->itemText(6), "7 (36 pt)");
    EXPECT_GT(main->cboFONTNAME->count(), 0);
}

// With no placement stored, the window takes most of the screen, whole on it.
TEST_F(MainWindowTest, FirstStartTakesMostOfTheScreenPlacedWhole)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect first = WindowPlacement::FirstMainWindow(available);
    EXPECT_EQ(main->size(), first.size());
    EXPECT_TRUE(available.contains(main->frameGeometry()));
    // Where the frame goes is the placement's: the window manager only adds its border.
    EXPECT_EQ(main->frameGeometry().topLeft(), first.topLeft());
}
