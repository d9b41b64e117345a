/*
 * Drives real buttons in a shown window with simulated input and direct calls, and checks their
 * access keys, events, painted faces and saved properties. Event tests bring the button into a
 * known state, start an EventLog, send input and look at the text recorded since. Painting a face
 * can raise mouse events too, so an exact list depends on the face shown before as well as on the
 * input. Face tests compare images or single pixels from faceImage(), and bag tests write one
 * button's properties and read them into another.
 */
#include "ButtonTestHost.h"

#include "platform/activex/ControlFactory.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace zavctl;

TEST(cbtnAccessKey, CaptionTable)
{
    // Ampersands are read in pairs from the left, and a pair is a literal one. In "&&&Y" the first
    // two form a pair and the third marks Y. A single ampersand at the end marks nothing, and the
    // key is given in lower case.
    struct Case { const char *caption; QChar key; };
    const Case cases[] = {{"E&xit", 'x'},     {"Save && E&xit", 'x'}, {"Save && Exit", QChar()}, {"Fil&", QChar()},
                          {"&", QChar()},     {"A&&B&&C", QChar()},   {"&Open", 'o'},            {"&&&Y", 'y'},
                          {"", QChar()},      {"x", QChar()}};
    for (const Case &c : cases)
        EXPECT_EQ(AccessKeyOf(c.caption), c.key) << c.caption;
    ButtonTestHost host;
    cbtn *b = host.button();
    b->setCaption("Save && E&xit");
    EXPECT_EQ(b->accessKey(), QChar('x'));
    // The new caption has no access key, so the 'x' of the caption before it must be cleared.
    b->setCaption("A&&B&&C");
    EXPECT_TRUE(b->accessKey().isNull());
}

TEST(cbtnAccessKey, AltKeyClicksTheButton)
{
    ButtonTestHost host;
    cbtn *b = host.button();
    b->setCaption("E&xit");
    host.window.activateWindow();
    // Qt matches shortcuts in the active window, so without this wait the key could be lost and
    // the test would fail for the wrong reason.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.window));
    int clicks = 0;
    QObject::connect(b, &cbtn::Click, [&] { ++clicks; });
    // The key goes to the window and not to the button, so the click can come only through the
    // access key.
    QTest::keyClick(&host.window, Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(b->hasFocus());
}

TEST(cbtnEvents, LeftClickOrder)
{
    ButtonTestHost host;
    cbtn *b = host.button();
    b->setFocus(); // taking the focus paints the face too
    EventLog log(b);
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(10, 12));
    // Painting the pressed face raises the first MouseDown, with zero coordinates. The second is
    // the real press and carries the position.
    EXPECT_EQ(log.take(), QStringList({"MouseDown(1,0,0,0)", "MouseDown(1,0,10,12)"}));
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(10, 12));
    // The normal face is painted before MouseUp is raised, and Click comes last, so a Click
    // handler finds the button already released.
    EXPECT_EQ(log.take(), QStringList({"MouseOut(1,0,0,0)", "MouseUp(1,0,10,12)", "Click"}));
}

TEST(cbtnEvents, PressMoveOutReleaseGivesNoClick)
{
    ButtonTestHost host;
    cbtn *b = host.button();
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(10, 12));
    // lastState() gives 2 for pressed, 1 for hot and 0 for normal. The press sets 2, moving out
    // with the button held gives 1, and the release outside gives 0.
    EXPECT_EQ(b->lastState(), 2);
    EventLog log(b);
    QTest::mouseMove(b, QPoint(-20, 5));
    EXPECT_EQ(b->lastState(), 1) << "hot while outside with the button held";
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(-20, 5));
    EXPECT_EQ(b->lastState(), 0);
    EXPECT_FALSE(log.events.contains("Click"));
}

TEST(cbtnEvents, RightPressNeverClicksButTheAccessKeyStillDoes)
{
    ButtonTestHost host;
    cbtn *b = host.button();
    b->setFocus();
    EventLog log(b);
    QTest::mouseClick(b, Qt::RightButton, {}, QPoint(5, 5));
    // The normal face is already shown, so the right press paints nothing and raises no
    // painter event.
    EXPECT_EQ(log.take(), QStringList({"MouseDown(2,0,5,5)", "MouseUp(2,0,5,5)"}));
    // click() raises Click without MouseDown or MouseUp. The MouseOut before it comes from
    // painting the normal face.
    b->click();
    EXPECT_EQ(log.take(), QStringList({"MouseOut(1,0,0,0)", "Click"}));
}

TEST(cbtnEvents, HoverEntersAndLeaves)
{
    ButtonTestHost host;
    cbtn *b = host.button(20, 20, Toolbar);
    // Kept from before the mouse arrives, to show that the face changes on entering and is exactly
    // restored on leaving.
    const QImage normal = b->faceImage();
    EventLog log(b);
    QTest::mouseMove(b, QPoint(10, 10));
    EXPECT_EQ(log.take(), QStringList({"MouseMove(0,0,10,10)", "MouseOut(0,0,10,10)"}));
    EXPECT_TRUE(b->MousePosnONOUT());
    EXPECT_TRUE(b->property("MousePosn").toBool());
    EXPECT_TRUE(b->property("CFm_MousePosnONOUT").toBool());
    EXPECT_EQ(QWidget::mouseGrabber(), b) << "the button follows the mouse while it is over it";
    EXPECT_NE(b->faceImage(), normal) << "a toolbar button shows its border only when hot";
    // x = 90 lies beyond the 75 pixel width. A real mouse reaches the button there only because of
    // the grab, which is how it learns that the mouse has left.
    QTest::mouseMove(b, QPoint(90, 10));
    // The middle MouseOut, with button 1 and zero coordinates, is raised by painting the normal
    // face. The last one carries the mouse position.
    EXPECT_EQ(log.take(), QStringList({"MouseMove(0,0,90,10)", "MouseOut(1,0,0,0)", "MouseOut(0,0,90,10)"}));
    EXPECT_FALSE(b->MousePosnONOUT());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(b->faceImage(), normal);
}

TEST(cbtnEvents, SpaceKeyPressesAndClicks)
{
    ButtonTestHost host;
    cbtn *b = host.button();
    b->setFocus();
    EventLog log(b);
    QTest::keyPress(b, Qt::Key_Space);
    // The key's own press is reported as MouseDown(1,1,1,1), which tells it apart from the
    // painter's MouseDown(1,0,0,0). KeyPress comes after both.
    EXPECT_EQ(log.take(), QStringList({"KeyDown(32,0)", "MouseDown(1,0,0,0)", "MouseDown(1,1,1,1)", "KeyPress(32)"}));
    EXPECT_EQ(b->lastState(), 2);
    QTest::keyRelease(b, Qt::Key_Space);
    // The face goes back to normal before KeyUp is raised, and Click again comes last.
    EXPECT_EQ(log.take(), QStringList({"MouseOut(1,0,0,0)", "KeyUp(32,0)", "MouseUp(1,1,1,1)", "Click"}));
}

TEST(cbtnEvents, HostCancelsTheKeyAndAnUnpairedKeyUpDoesNotClick)
{
    ButtonTestHost host;
    cbtn *b = host.button();
    b->setFocus();
    // The key code is passed by reference, so a handler cancels the key by setting it to 0. This
    // one is connected before the log, so the log sees the changed code.
    QMetaObject::Connection c = QObject::connect(b, &cbtn::KeyDown, b, [](int &k, int &) { k = 0; });
    EventLog log(b);
    QTest::keyPress(b, Qt::Key_Space);
    QTest::keyRelease(b, Qt::Key_Space);
    EXPECT_FALSE(log.events.contains("MouseDown(1,1,1,1)")) << log.events.join(' ').toStdString();
    EXPECT_FALSE(log.events.contains("Click"));
    QObject::disconnect(c);
    log.take();
    // No handler cancels anything now, so it is the missing press alone that must prevent the
    // click.
    QTest::keyRelease(b, Qt::Key_Space);
    EXPECT_FALSE(log.events.contains("Click"));
}

// Every character key raises KeyPress: one the host cancelled at KeyDown, and one with no key
// code of its own.
TEST(cbtnEvents, EveryCharacterKeyRaisesKeyPress)
{
    ButtonTestHost host;
    cbtn *b = host.button();
    b->setFocus();
    // Cancels the A key alone, so that the other two rows run without a cancelled KeyDown.
    QObject::connect(b, &cbtn::KeyDown, b, [](int &k, int &) {
        if (k == 'A')
            k = 0;
    });
    EventLog log(b);
    struct {
        Qt::Key key;
        QString text;
        QString press;
    } cases[] = {
        {Qt::Key_A, QStringLiteral("a"), QStringLiteral("KeyPress(97)")},
        {Qt::Key_Eacute, QStringLiteral("\u00E9"), QStringLiteral("KeyPress(233)")},
        {Qt::Key_B, QStringLiteral("b"), QStringLiteral("KeyPress(98)")},
    };
    for (const auto &c : cases) {
        // The text is given explicitly because KeyPress reports the character and not the key:
        // Key_A is 65, but the text "a" gives 97, and é gives 233.
        QTest::sendKeyEvent(QTest::Press, b, c.key, c.text, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, b, c.key, c.text, Qt::NoModifier);
        EXPECT_TRUE(log.take().contains(c.press)) << c.press.toStdString();
    }
}

TEST(cbtnEvents, ArrowsMoveTheFocusEnterDoesNothing)
{
    ButtonTestHost host;
    // Created from left to right, so creation order and position agree.
    cbtn *a = host.button(10, 10), *b = host.button(100, 10), *c = host.button(200, 10);
    host.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.window));
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Right);
    EXPECT_TRUE(c->hasFocus());
    // Nothing lies above c, yet Up goes back to b: the arrows step through the order of the
    // buttons and do not search by direction.
    QTest::keyClick(c, Qt::Key_Up);
    EXPECT_TRUE(b->hasFocus());
    QTest::keyClick(b, Qt::Key_Left);
    EXPECT_TRUE(a->hasFocus());
    int clicks = 0;
    QObject::connect(a, &cbtn::Click, [&] { ++clicks; });
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_TRUE(a->hasFocus());
    EXPECT_EQ(clicks, 0);
}

TEST(cbtnEvents, DisabledButtonRaisesEverythingButClick)
{
    ButtonTestHost host;
    cbtn *b = host.button();
    const QImage enabled = b->faceImage();
    // QWidget drops mouse and key input for a widget that Qt itself regards as disabled, so a
    // button that must still raise these events cannot leave the matter to Qt's own enabled state.
    b->setEnabledProperty(false);
    EXPECT_NE(b->faceImage(), enabled);
    EventLog log(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(b, QPoint(6, 6));
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Space);
    b->click();
    // Looks for each event on its own, so neither the order nor the number of events is fixed
    // here.
    for (const char *e : {"MouseDown(1,0,5,5)", "MouseUp(1,0,5,5)", "MouseMove(0,0,6,6)", "MouseOut(0,0,6,6)", "KeyDown(32,0)",
                          "KeyUp(32,0)"})
        EXPECT_TRUE(log.events.contains(e)) << e;
    EXPECT_FALSE(log.events.contains("Click"));
    EXPECT_FALSE(log.events.contains("MouseDown(1,0,0,0)")) << "a disabled paint raises nothing";
}

TEST(cbtnPaint, CaptionAloneIsNotRedrawnUntilAForcedRepaint)
{
    ButtonTestHost host;
    cbtn *b = host.button();
    b->setCaption("One");
    const QImage one = b->faceImage(); // the first caption is not drawn yet either
    // A new caption waits for the next forced paint, so the face stays the same image until
    // RefreshItem().
    b->setCaption("Other");
    EXPECT_EQ(b->faceImage(), one);
    b->RefreshItem();
    const QImage refreshed = b->faceImage();
    EXPECT_NE(refreshed, one);
    b->setButtonType(1); // a reset and a paint
    EXPECT_NE(b->faceImage(), one);
}

TEST(cbtnPaint, HostBackColourShowsUntilTheNextColourRefresh)
{
    ButtonTestHost host;
    cbtn *b = host.button(20, 20, ToolbarTabSelect); // a style that keeps its face fill
    // Colours are 0xBBGGRR, so this is a red of 192. The painted face and the stored colour part
    // here: the face shows the red, while BackColor() already gives the system face.
    b->setBackColor(0x0000C0);
    EXPECT_EQ(ButtonDraw::PixelRead(b->faceImage(), 10, 10), 0x0000C0u) << "the host colour shows";
    EXPECT_EQ(b->BackColor(), GetSysColor(COLOR_BTNFACE)) << "the stored colour is the system face again";
    b->SetColors(); // what the colour timer does every second
    // Setting the style it already has forces a paint, which brings the refreshed colours onto the
    // face.
    b->setButtonType(ToolbarTabSelect);
    EXPECT_EQ(ButtonDraw::PixelRead(b->faceImage(), 10, 10), GetSysColor(COLOR_BTNFACE));

    // With the custom flag on, the face is the fixed 0xEDEFEF, whatever colour the host sets.
    b->setBackColorCUSTOM(true);
    b->setBackColor(0x0000C0);
    b->SetColors();
    b->setButtonType(ToolbarTabSelect);
    EXPECT_EQ(ButtonDraw::PixelRead(b->faceImage(), 10, 10), 0xEDEFEFu) << "the custom face stays";
}

TEST(cbtnPaint, PaletteChangeRepaintsAtOnce)
{
    const QPalette saved = QApplication::palette();
    {
        // The inner block destroys the buttons before the saved palette comes back.
        ButtonTestHost host;
        cbtn *tab = host.button(20, 20, ToolbarTabSelect);
        cbtn *push = host.button(20, 60, CButton);
        QPalette p = saved;
        p.setColor(QPalette::Button, QColor(30, 140, 60));
        QApplication::setPalette(p);
        // Delivers queued events without waiting a second, so the colour timer cannot be what
        // repaints the faces.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(ButtonDraw::PixelRead(tab->faceImage(), 10, 10), FromQColor(QColor(30, 140, 60)));
        EXPECT_EQ(ButtonDraw::PixelRead(push->faceImage(), 10, 10), FromQColor(QColor(30, 140, 60)));
    }
    QApplication::setPalette(saved);
}

TEST(cbtnPaint, DisabledPictureIsRecoloured)
{
    ButtonTestHost host;
    cbtn *b = host.button();
    QImage pic(11, 11, QImage::Format_RGB32);
    pic.fill(Qt::magenta);
    // One red pixel in a magenta picture. The picture starts at (3, 3) on the face, so its pixel
    // (0, 0) is read at (3, 3) and this one at (4, 3).
    pic.setPixel(1, 0, qRgb(255, 0, 0));
    b->setPicture(pic);
    b->setPictureVisible(true);
    b->setPictureDisabled(pic);
    b->setEnabledProperty(false);
    const QImage face = b->faceImage();
    EXPECT_EQ(ButtonDraw::PixelRead(face, 3, 3), GetSysColor(COLOR_BTNFACE)) << "magenta becomes the face";
    EXPECT_EQ(ButtonDraw::PixelRead(face, 4, 3), GetSysColor(COLOR_BTNSHADOW)) << "red becomes the shadow";
    b->setEnabledProperty(true);
    EXPECT_EQ(ButtonDraw::PixelRead(b->faceImage(), 4, 3), 0x0000FFu) << "the enabled picture keeps its red";
}

TEST(cbtnPaint, MousePointerRejectsUnknownNumbers)
{
    ButtonTestHost host;
    cbtn *b = host.button();
    EXPECT_TRUE(b->setMousePointer(11));
    EXPECT_EQ(b->cursor().shape(), Qt::WaitCursor);
    // A refused number returns false and leaves the earlier pointer, 11, in place.
    EXPECT_FALSE(b->setMousePointer(42));
    EXPECT_EQ(b->MousePointer(), 11);
}

TEST(cbtnBag, RoundTripAndDefaults)
{
    ButtonTestHost host;
    cbtn *a = host.button();
    a->setButtonType(WindowsXP);
    a->setCaption("&Go");
    a->setToolTipText("Go there");
    a->setFocusRect(false);
    QFont f("DejaVu Sans", 13);
    a->setFontProperty(f);
    a->setForeColor(0x00FF00);
    a->setMaskHLightColor(0x123456);
    a->setMousePointer(2);
    QImage pic(8, 8, QImage::Format_RGB32);
    pic.fill(Qt::red);
    a->setPicture(pic);
    a->setPictureVisible(true);
    a->setEnabledProperty(false);
    platform::PropertyBag bag;
    a->WriteProperties(bag);
    EXPECT_FALSE(bag.contains("MouseIcon")) << "a default is not written";

    cbtn *b = new cbtn(&host.window);
    QStringList marked;
    QObject::connect(b, &cbtn::propertyChanged, b, [&](const QString &key) { marked << key; });
    b->ReadProperties(bag);
    // The bag holds no MouseIcon, yet reading reports it as changed.
    EXPECT_TRUE(marked.contains("MouseIcon"));
    EXPECT_FALSE(marked.contains("MousePointer")) << "reading the pointer back is no change of it";
    for (const char *p : {"ButtonType", "Caption", "ToolTip", "FocusRect", "Font", "ForeColor", "MaskHLightColor",
                          "MousePointer", "Picture", "PictureVisible", "Enabled", "BackColor", "BackColorCUSTOM"})
        EXPECT_EQ(b->property(p), a->property(p)) << p;
    // Reading the properties also starts the timer that refreshes the colours once a second.
    EXPECT_TRUE(b->colourTimer()->isActive());
    EXPECT_EQ(b->colourTimer()->interval(), 1000);

    cbtn *fresh = new cbtn(&host.window);
    fresh->ReadProperties(platform::PropertyBag());
    EXPECT_EQ(fresh->ButtonType(), 1);
    EXPECT_EQ(fresh->Caption(), "Button");
    EXPECT_EQ(fresh->ToolTip(), "");
    EXPECT_TRUE(fresh->Enabled());
    EXPECT_TRUE(fresh->FocusRect());
    EXPECT_FALSE(fresh->PictureVisible());
    // The mask colour stays a system colour number, while the back and text colours below are
    // already resolved to plain colours.
    EXPECT_EQ(fresh->MaskHLightColor(), 0x8000000Fu);
    EXPECT_EQ(fresh->BackColor(), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(fresh->ForeColor(), GetSysColor(COLOR_BTNTEXT));
    EXPECT_EQ(fresh->MousePointer(), 0);
}

TEST(cbtnBag, SavedForeignBackColourComesBackAsTheSystemFace)
{
    ButtonTestHost host;
    cbtn *a = host.button();
    a->setForeColor(0x00A000);
    platform::PropertyBag bag;
    a->WriteProperties(bag);
    cbtn *b = new cbtn(&host.window);
    b->ReadProperties(bag);
    EXPECT_EQ(b->ForeColor(), 0x00A000u) << "a saved ForeColor alone survives";
    // The bag still holds the green ForeColor that b read back. A back colour other than the
    // system face makes the reader drop both, so c gets the system text colour too.
    bag.WriteProperty("BACKCOLOR", 0x0000C0u);
    cbtn *c = new cbtn(&host.window);
    c->ReadProperties(bag);
    EXPECT_EQ(c->BackColor(), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(c->ForeColor(), GetSysColor(COLOR_BTNTEXT));
}

TEST(cbtnFactory, CreatedByProgId)
{
    QObject *o = platform::ControlFactory::create("zavcontrols.CBTN");
    ASSERT_NE(o, nullptr);
    EXPECT_NE(qobject_cast<cbtn *>(o), nullptr);
    // The button was created without a parent, so the test has to delete it.
    delete o;
}

TEST(cbtnEvents, LosingTheFocusReleasesAndReportsTwice)
{
    ButtonTestHost host;
    host.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.window));
    cbtn *a = host.button(10, 10), *b = host.button(100, 10);
    a->setFocus();
    EventLog log(a);
    b->setFocus();
    // The repaint without the focus is a normal-state paint, which reports MouseOut too.
    EXPECT_EQ(log.take(), QStringList({"FocusLost", "MouseUp(1,0,0,0)", "MouseOut(1,0,0,0)", "FocusLost"}));
}

TEST(cbtnPaint, StylesOutsideTheTableDrawAPlainFace)
{
    ButtonTestHost host;
    // The drawn styles run from 1 to 14, so these are the numbers just outside on either side.
    for (int type : {0, 15}) {
        cbtn *b = host.button(10, 10, 1);
        EventLog log(b);
        b->setButtonType(type);
        const QImage face = b->faceImage();
        // The whole image must equal one flat fill, so a border, caption or focus frame would fail
        // the test.
        EXPECT_EQ(face, [&] {
            QImage plain(face.size(), QImage::Format_RGB32);
            plain.fill(ToQColor(GetSysColor(COLOR_BTNFACE)));
            return plain;
        }()) << type;
        EXPECT_TRUE(log.events.contains("MouseOut(1,0,0,0)")) << type;
        delete b;
    }
}

TEST(cbtnPaint, XPGradientRows)
{
    ButtonTestHost host;
    cbtn *b = host.button(10, 10, WindowsXP); // 23 pixels high: one step a row
    const auto grey = [](int v) { return OLE_COLOR(v | (v << 8) | (v << 16)); };
    // Each row is one step darker than the one above: row 5 has 255 - 5 = 250 and row 22 has 255 -
    // 22 = 233.
    EXPECT_EQ(ButtonDraw::PixelRead(b->faceImage(), 1, 5), grey(250));
    EXPECT_EQ(ButtonDraw::PixelRead(b->faceImage(), 1, 22), grey(233));
    EXPECT_EQ(ButtonDraw::PixelRead(b->faceImage(), 0, 0), GetSysColor(COLOR_BTNFACE)) << "a rounded corner";
    // A point inside the button makes it hot, and the point (-5, -5) further down makes it normal
    // again.
    b->UserControlMouseOut(0, 0, 5, 5);
    // Blue follows the scaled shift: 255 * 22 / 192 is 29 after the cut, so 255 - 29 = 226, while
    // red and green lose just 22.
    EXPECT_EQ(ButtonDraw::PixelRead(b->faceImage(), 1, 22), OLE_COLOR(233 | (233 << 8) | (226 << 16)))
        << "the hot rows lose more blue";
    b->UserControlMouseOut(0, 0, -5, -5);
    b->resize(75, 50); // above 45 pixels the face is flat white
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(ButtonDraw::PixelRead(b->faceImage(), 1, 30), grey(255));
}
