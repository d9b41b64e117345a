// The HTML colour manager and its New Color dialog: the component boxes and sliders, the saved
// list, and where Insert sends the code.
#include "InsertsFixture.h"

#include "inserts/frmCCOLRADD.h"
#include "inserts/frmCCOLRINS.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>
#include <QTimer>

class ColourManagerTest : public InsertsTest
{
protected:
    void SetUp() override
    {
        InsertsTest::SetUp();
        strSTARTCOLOR.clear();
        settingSave("frmCCOLRINS", "1", "");
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + "frmCCOLRINS" + modTEXTLIB::strREGITEMSTOTAL,
                                     modTEXTLIB::strLISTTOTAL, "0");
        call("mnuINSERTHTMLCOLORCODE_Click");
        m = FormIfLoaded<frmCCOLRINS>();
        ASSERT_NE(m, nullptr);
    }
    void TearDown() override
    {
        if (FormLoaded<frmCCOLRINS>())
            FormIfLoaded<frmCCOLRINS>()->close();
        QApplication::processEvents();
        InsertsTest::TearDown();
    }
    QStringList items() const
    {
        QStringList out;
        for (int i = 0; i < m->lstWEBCOLORS->count(); ++i)
            out << m->lstWEBCOLORS->item(i)->text();
        return out;
    }
    static QString storedTotal()
    {
        return svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + "frmCCOLRINS" + modTEXTLIB::strREGITEMSTOTAL,
                                            modTEXTLIB::strLISTTOTAL, "<none>");
    }
    frmCCOLRINS *m = nullptr;
};

TEST_F(ColourManagerTest, ComponentBoxesKeepTheirRange)
{
    EXPECT_EQ(m->CurrentCode(), "#000000");
    EXPECT_FALSE(m->btnDELETE->isEnabled());
    const struct {
        const char *typed, *shown;
        int slider;
    } rows[] = {{"300", "255", 255}, {"", "255", 255}, {"a", "255", 255}, {"-4", "0", 0}, {"128", "128", 128}, {"254", "254", 254}};
    for (const auto &r : rows) {
        m->txtRED->setText(r.typed);
        EXPECT_EQ(m->txtRED->text(), QString(r.shown)) << r.typed;
        EXPECT_EQ(m->sldRED->value(), r.slider) << r.typed;
    }
    m->txtGREEN->setText("0");
    QTest::keyClick(m->txtGREEN, Qt::Key_Down);
    EXPECT_EQ(m->txtGREEN->text(), "0");
    QTest::keyClick(m->txtGREEN, Qt::Key_Up);
    QTest::keyClick(m->txtGREEN, Qt::Key_PageUp);
    EXPECT_EQ(m->txtGREEN->text(), "2");
    // After a key in a box the code follows the boxes.
    EXPECT_EQ(m->CurrentCode(), "#FE0200");
}

// "nan" and "inf" read as numbers to the conversion, but no component is one: the box takes the
// rule of a text that is no number, and the code and the list only ever hold hexadecimal codes.
TEST_F(ColourManagerTest, NotAFiniteNumberIsNoComponent)
{
    const QRegularExpression code("^#[0-9A-F]{6}$");
    const struct {
        const char *typed, *shown;
        int slider;
    } rows[] = {{"nan", "255", 255}, {"NaN", "255", 255}, {"inf", "255", 255}, {"-inf", "255", 255},
                {"infinity", "255", 255}, {"1e400", "255", 255}, {"1e2", "1e2", 100}, {"-0", "-0", 0}};
    for (const auto &r : rows) {
        QTest::keyClick(m->txtRED, Qt::Key_End); // a key in the box: the code follows it
        m->txtRED->setText(r.typed);
        EXPECT_EQ(m->txtRED->text(), QString(r.shown)) << r.typed;
        EXPECT_EQ(m->sldRED->value(), r.slider) << r.typed;
        EXPECT_TRUE(code.match(m->CurrentCode()).hasMatch()) << r.typed << ": " << m->CurrentCode().toStdString();
        QTest::keyClick(m->txtRED, Qt::Key_Down);
        EXPECT_EQ(m->sldRED->value(), std::max(0, r.slider - 1)) << r.typed;
        m->btnADD->click();
        ASSERT_FALSE(items().isEmpty());
        EXPECT_TRUE(code.match(items().first()).hasMatch()) << r.typed << ": " << items().first().toStdString();
    }
}

TEST_F(ColourManagerTest, ASliderMovedIsAddedAndInsertedAsText)
{
    m->sldRED->setValue(255); // as the user drags it
    EXPECT_EQ(m->txtRED->text(), "255");
    EXPECT_EQ(m->CurrentCode(), "#FF0000");
    EXPECT_EQ(m->btnADD->text(), frmCCOLRINS::AddCaptionPrefix() + "#FF0000");
    EXPECT_EQ(m->picACTUALCOLOR->property("BackColor").toInt(), 0x0000FF);
    for (const char *view : {"S", "T", "P"}) {
        SCOPED_TRACE(view);
        reset(view);
        m->btnINSERT->click();
        EXPECT_EQ(items(), QStringList{"#FF0000"});
        EXPECT_EQ(boxText(view), QString(QString(view) == "P" ? "" : "hello #FF0000"));
        EXPECT_TRUE(modified(view));
        EXPECT_TRUE(m->isVisible());
    }
    EXPECT_EQ(pasted(), QStringList{"#FF0000"});
    EXPECT_EQ(storedTotal(), "1");
    // Nothing goes into the preview, though the insert marks the document.
    reset("V");
    m->btnINSERT->click();
    EXPECT_TRUE(pasted().isEmpty());
    EXPECT_TRUE(page->blnDOCUNSAVED);
}

TEST_F(ColourManagerTest, ADoubleClickedCodeReplacesTheSelectedTextOfTheFocusedBoxAndCloses)
{
    struct Row {
        const char *view;
        const char *box; // afterwards; the page editor has no selected text to replace
        bool modified;
    };
    const Row rows[] = {{"S", "hello #3A6B9C", true}, {"T", "hello #3A6B9C", true}, {"P", "", false}, {"V", "", false}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.view);
        if (!FormLoaded<frmCCOLRINS>()) {
            call("mnuINSERTHTMLCOLORCODE_Click");
            m = FormIfLoaded<frmCCOLRINS>();
            ASSERT_NE(m, nullptr);
        }
        m->lstWEBCOLORS->clear();
        m->lstWEBCOLORS->addItems({"#3A6B9C", "#FFFFFF"});
        m->sldGREEN->setValue(200); // a colour moved but not added stays out of the list
        reset(r.view);
        m->lstWEBCOLORS->setCurrentRow(0);
        QPointer<frmCCOLRINS> gone(m);
        emit m->lstWEBCOLORS->itemDoubleClicked(m->lstWEBCOLORS->item(0));
        QApplication::processEvents();
        EXPECT_EQ(boxText(r.view), QString(r.box));
        EXPECT_EQ(modified(r.view), r.modified);
        EXPECT_TRUE(pasted().isEmpty());
        EXPECT_TRUE(!gone || !gone->isVisible());
        EXPECT_EQ(storedTotal(), "2") << "the list is kept as it was when the manager closes";
    }
}

TEST_F(ColourManagerTest, TypedValuesNeedAddAndTheListNeverHoldsACodeTwice)
{
    m->txtGREEN->setText("255");
    QTest::keyClick(m->txtGREEN, Qt::Key_Up); // a key lets the code follow
    EXPECT_EQ(m->CurrentCode(), "#00FF00");
    // Not added: Insert has no selected code, so nothing goes in.
    reset("S");
    m->btnINSERT->click();
    EXPECT_EQ(boxText("S"), "hello ");
    EXPECT_FALSE(page->blnDOCUNSAVED);
    m->btnADD->click();
    m->sldBLUE->setValue(16);
    m->btnADD->click();
    EXPECT_EQ(items(), (QStringList{"#00FF10", "#00FF00"}));
    m->lstWEBCOLORS->setCurrentRow(1);
    EXPECT_EQ(m->txtBLUE->text(), "0");
    EXPECT_EQ(m->CurrentCode(), "#00FF00");
    m->btnADD->click();
    EXPECT_EQ(items(), (QStringList{"#00FF00", "#00FF10"}));
    EXPECT_TRUE(m->btnDELETE->isEnabled());

    // Delete without a selection removes the last item; the only item's removal switches the
    // buttons off and the boxes to 0.
    m->lstWEBCOLORS->clearSelection();
    m->btnDELETE->click();
    EXPECT_EQ(items(), QStringList{"#00FF00"});
    m->btnDELETE->click();
    EXPECT_TRUE(items().isEmpty());
    EXPECT_FALSE(m->btnDELETE->isEnabled() || m->btnDELETEALL->isEnabled());
    EXPECT_EQ(m->txtGREEN->text(), "0");
    m->btnADD->click();
    m->btnDELETEALL->click();
    EXPECT_TRUE(items().isEmpty());
    EXPECT_EQ(m->CurrentCode(), "#000000");
    m->close();
    QApplication::processEvents();
    EXPECT_EQ(storedTotal(), "0");
}

TEST_F(ColourManagerTest, NewColorAddsASixDigitCode)
{
    m->btnCODE->click();
    frmCCOLRADD *n = FormIfLoaded<frmCCOLRADD>();
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(m->btnDELETE->isEnabled()); // enabled at once, even if New Color is cancelled
    EXPECT_FALSE(n->btnADD->isEnabled());
    QTest::keyClicks(n->txtCODE, "abc12");
    EXPECT_FALSE(n->btnADD->isEnabled());
    QTest::keyClicks(n->txtCODE, "3g4");
    EXPECT_EQ(n->txtCODE->text(), "ABC123");
    EXPECT_TRUE(n->btnADD->isEnabled());
    n->txtCODE->setText("zz1#2");
    EXPECT_EQ(n->txtCODE->text(), "12");
    n->txtCODE->setText("ABC123");
    n->btnADD->click();
    QApplication::processEvents();
    EXPECT_FALSE(FormLoaded<frmCCOLRADD>());
    EXPECT_EQ(items(), QStringList{"#ABC123"});
    EXPECT_EQ(m->CurrentCode(), "#ABC123");
    EXPECT_EQ(m->txtRED->text(), "171");
    EXPECT_EQ(m->sldBLUE->value(), 0x23);
}

TEST_F(ColourManagerTest, FromTheStyleSheetEditorTheCodeGoesBackIntoItsBox)
{
    m->close();
    QApplication::processEvents();
    QLineEdit box("#3A6B9C");
    QTimer::singleShot(0, [] {
        frmCCOLRINS *modal = FormIfLoaded<frmCCOLRINS>();
        ASSERT_NE(modal, nullptr);
        EXPECT_TRUE(modal->isModal());
        EXPECT_EQ(modal->txtRED->text(), "58");
        EXPECT_EQ(modal->txtGREEN->text(), "107");
        EXPECT_EQ(modal->txtBLUE->text(), "156");
        EXPECT_EQ(modal->CurrentCode(), "#3A6B9C");
        modal->btnADD->click();
        modal->btnINSERT->click();
    });
    reset("S");
    frmCCOLRINS::StyleSheetOpen(main, "Color", &box);
    EXPECT_EQ(box.text(), "#3A6B9C");
    EXPECT_EQ(boxText("S"), "hello "); // the document is not touched
    QApplication::processEvents();
    EXPECT_FALSE(FormLoaded<frmCCOLRINS>());
    // A box with no code in it starts the manager at black.
    QLineEdit words("red");
    QTimer::singleShot(0, [] {
        frmCCOLRINS *modal = FormIfLoaded<frmCCOLRINS>();
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(modal->CurrentCode(), "#000000");
        modal->btnCANCEL->click();
    });
    frmCCOLRINS::StyleSheetOpen(main, "BackColor", &words);
    EXPECT_EQ(words.text(), "red");
    QApplication::processEvents();
    // A code double-clicked in the list goes into the editor's box too, not into the document.
    QTimer::singleShot(0, [] {
        frmCCOLRINS *modal = FormIfLoaded<frmCCOLRINS>();
        ASSERT_NE(modal, nullptr);
        ASSERT_GT(modal->lstWEBCOLORS->count(), 0);
        modal->lstWEBCOLORS->setCurrentRow(0);
        emit modal->lstWEBCOLORS->itemDoubleClicked(modal->lstWEBCOLORS->item(0));
    });
    frmCCOLRINS::StyleSheetOpen(main, "BackColor", &words);
    EXPECT_EQ(words.text(), "#3A6B9C");
    EXPECT_EQ(boxText("S"), "hello ");
    strSTARTCOLOR.clear();
}
