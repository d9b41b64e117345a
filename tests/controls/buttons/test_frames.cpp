// The frame, separators and dialog panel.
#include "ButtonTestHost.h"

#include "controls/buttons/Separators.h"
#include "controls/buttons/cframe.h"
#include "controls/buttons/pnl.h"
#include "platform/activex/ControlFactory.h"
#include "platform/shell/Twips.h"

#include <QLabel>
#include <cmath>
#include <QTest>
#include <gtest/gtest.h>

using namespace zavctl;

namespace {
// Turns pixels into twips, the unit of the frame's events and of the line positions. The sizes
// below work with 15 twips to a pixel.
int tw(int px) { return platform::pixelsToTwips(px); }
}

TEST(cframe, NewControlIsSunkenAnEmptyBagRaised)
{
    ButtonTestHost host;
    cframe *f = new cframe(&host.window);
    EXPECT_EQ(f->TopHighlightColor(), 0x80000010u);
    EXPECT_EQ(f->RightDarkShadowColor(), 0x80000014u);
    EXPECT_EQ(f->Caption(), "");
    // Reading an empty bag is not the same as a new control: the shadow colour on top becomes the
    // highlight, which turns the sunken look into a raised one, and the caption becomes "VBAR".
    f->ReadProperties(platform::PropertyBag());
    EXPECT_EQ(f->TopHighlightColor(), 0x80000014u);
    EXPECT_EQ(f->TopLightShadowColor(), 0x80000016u);
    EXPECT_EQ(f->RightDarkShadowColor(), 0x80000015u);
    EXPECT_EQ(f->BottomShadowColor(), 0x80000010u);
    EXPECT_EQ(f->ForeColor(), 0x80000008u);
    EXPECT_EQ(f->Caption(), "VBAR");
}

TEST(cframe, LinePlacesAndTheInnerTopLine)
{
    cframe::Line l[cframe::LineCount];
    const OLE_COLOR back = 0x8000000F;
    for (auto &x : l)
        x.colour = 0x80000010;
    // Layout() works on a bare array of lines, so no control is needed. The outer right line lies
    // 12 twips inside the width, 1500 - 12 = 1488, and the inner one 25 twips inside, 1500 - 25 =
    // 1475.
    cframe::Layout(l, 1500, 600, back);
    EXPECT_EQ(l[cframe::RightDarkShadow].twips, QLine(1488, 0, 1488, 588));
    EXPECT_EQ(l[cframe::RightShadow].twips, QLine(1475, 15, 1475, 575));
    EXPECT_EQ(l[cframe::BottomDarkShadow].twips, QLine(0, 588, 1500, 588));
    EXPECT_EQ(l[cframe::TopLightShadow].twips, QLine(25, 15, 1500 - 37, 15));
    // With both of these lines in the back colour, the inner top line grows at both ends: it runs
    // from 15 to 1500 - 15 = 1485 instead of from 25 to 1463.
    l[cframe::LeftHighlight].colour = back;
    l[cframe::RightDarkShadow].colour = back;
    cframe::Layout(l, 1500, 600, back);
    EXPECT_EQ(l[cframe::TopLightShadow].twips, QLine(15, 15, 1485, 15));
}

TEST(cframe, BackColourHidesOnlyThreeLinesAndOnlyWhenSet)
{
    ButtonTestHost host;
    cframe *f = new cframe(&host.window);
    // The back colour has to be set first, because a line's visibility is judged when its own
    // colour is set.
    f->setBackColor(0x123456);
    f->setLeftHighlightColor(0x123456);
    f->setTopHighlightColor(0x123456);
    f->setRightShadowColor(0x123456);
    EXPECT_FALSE(f->line(cframe::LeftHighlight).visible);
    EXPECT_FALSE(f->line(cframe::RightShadow).visible);
    EXPECT_TRUE(f->line(cframe::TopHighlight).visible) << "drawn in the surface colour instead";
    f->setBackColor(0x654321);
    EXPECT_FALSE(f->line(cframe::LeftHighlight).visible) << "a back colour change re-judges nothing";
}

TEST(cframe, CaptionWidthAndMouseCoordinates)
{
    ButtonTestHost host;
    cframe *f = new cframe(&host.window);
    f->setGeometry(0, 0, 200, 60);
    f->show();
    QCoreApplication::sendPostedEvents();
    QLabel *label = f->captionLabel();
    // The 200 pixels are 3000 twips, which leaves 2875 for the label.
    EXPECT_EQ(label->width(), platform::twipsToPixels(tw(200) - 125));
    const int before = label->width();
    // 120 - 125 would be negative, so the label is left as it was.
    f->resize(8, 60); // 120 twips: the label keeps its width
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(label->width(), before);

    QList<QPointF> downs;
    QObject::connect(f, &cframe::MouseDown, [&](int, int, float x, float y) { downs << QPointF(x, y); });
    int clicks = 0, doubles = 0;
    QObject::connect(f, &cframe::Click, [&] { ++clicks; });
    QObject::connect(f, &cframe::DblClick, [&] { ++doubles; });
    // Makes the frame wide again before the clicks, so that the label and the frame's own area can
    // both be hit.
    f->resize(200, 60);
    QCoreApplication::sendPostedEvents();
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, 3));
    QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(2, 40));
    ASSERT_EQ(downs.size(), 2);
    // Each event is in twips from the corner of the part that was clicked, so pixel (2, 3) of the
    // label gives (30, 45) and not a position in the frame.
    EXPECT_EQ(downs[0], QPointF(tw(2), tw(3))) << "label coordinates";
    EXPECT_EQ(downs[1], QPointF(tw(2), tw(40))) << "frame coordinates";
    EXPECT_EQ(clicks, 2);
    QTest::mouseDClick(label, Qt::LeftButton, {}, QPoint(2, 3));
    EXPECT_EQ(doubles, 0) << "the label raises no double click";
    QTest::mouseDClick(f, Qt::LeftButton, {}, QPoint(2, 40));
    EXPECT_EQ(doubles, 1);
}

TEST(cframe, BagRoundTrip)
{
    ButtonTestHost host;
    cframe *a = new cframe(&host.window);
    // Empty differs from the "VBAR" that a missing entry gives, so it must be written or it would
    // come back as "VBAR".
    a->setCaption("");
    a->setAlignment(2);
    a->setForeColor(0x8000000F);
    a->setBottomDarkShadowColor(0x00FF00);
    a->setRightShadowColor(0x8000000F);
    platform::PropertyBag bag;
    a->WriteProperties(bag);
    EXPECT_TRUE(bag.contains("CAPTION")) << "an empty caption is stored";
    EXPECT_FALSE(bag.contains("BACKCOLOR"));
    cframe *b = new cframe(&host.window);
    b->ReadProperties(bag);
    // TopHighlightColor was not set here, but it has to be saved all the same: a new frame holds
    // 0x80000010, while an empty bag would give 0x80000014.
    for (const char *p : {"Alignment", "Caption", "ForeColor", "BackColor", "BottomDarkShadowColor", "RightShadowColor",
                          "TopHighlightColor", "LeftLightShadowColor", "Font"})
        EXPECT_EQ(b->property(p), a->property(p)) << p;
    EXPECT_NE(platform::ControlFactory::create("ZAVControls.cframe"), nullptr);
}

TEST(Separators, CaptionFormAndInset)
{
    struct Case { const char *in, *out; };
    // Spaces at both ends are removed and two are added after the text. Spaces inside stay, and an
    // empty caption becomes just the two.
    for (const Case &c : {Case{"  word ", "word  "}, Case{"", "  "}, Case{" ", "  "}, Case{"a b", "a b  "}})
        EXPECT_EQ(SeparatorCaption(c.in), QString(c.out)) << c.in;
    // The four calls describe the same width in pixels: 5100 / 15, 4080 / 12, 3400 / 10 and 2550 /
    // 7.5 are all 340. Only the twips per pixel differ, and 7.5 gives the small inset.
    EXPECT_EQ(SeparatorInset(5100, 15), 25);
    EXPECT_EQ(SeparatorInset(4080, 12), 25);
    EXPECT_EQ(SeparatorInset(3400, 10), 25);
    EXPECT_EQ(SeparatorInset(2550, 7.5), 3);
    // The classic look ignores the shift and the given colour and uses two system colours. The
    // flat look shifts the button face for the shadow and takes the given colour as the highlight.
    const SeparatorColours classic = SeparatorLineColours(false, -25, 0x123456);
    EXPECT_EQ(classic.shadow, 0x80000010u);
    EXPECT_EQ(classic.highlight, 0x80000014u);
    const SeparatorColours flat = SeparatorLineColours(true, -25, 0x123456);
    EXPECT_EQ(flat.shadow, ShiftColor(GetSysColor(COLOR_BTNFACE), -25, true));
    EXPECT_EQ(flat.highlight, 0x123456u);
}

TEST(Separators, VerticalLinePlaces)
{
    ButtonTestHost host;
    lnev *v = new lnev(&host.window);
    v->resize(6, 140); // 90 twips wide
    // The control is not shown, and Qt holds back resize events for hidden widgets, so the layout
    // is called directly.
    v->layoutLines();
    EXPECT_DOUBLE_EQ(v->shadowLine().x1(), 20);
    // The highlight lies 15 twips, one pixel, to the right of the shadow.
    EXPECT_DOUBLE_EQ(v->highlightLine().x1(), 35);
    EXPECT_EQ(v->lineColours().highlight, v->BackColor()) << "this system has the flat look";
}

TEST(Separators, HorizontalLineWithCaption)
{
    ButtonTestHost host;
    lneh *l = new lneh(&host.window);
    l->resize(200, 25);
    l->layoutLines();
    const int W = tw(200);
    // Of the 3000 twips, 90 stay free on the left and 50 on the right. The highlight is moved by
    // 12.5 twips each way, so positions must keep their fractions.
    EXPECT_DOUBLE_EQ(l->shadowLine().x1(), 90);
    EXPECT_DOUBLE_EQ(l->shadowLine().x2(), W - 50);
    EXPECT_DOUBLE_EQ(l->highlightLine().x1(), 102.5);
    EXPECT_DOUBLE_EQ(l->highlightLine().y1() - l->shadowLine().y1(), 12.5);
    l->setCaption("  A&B ");
    EXPECT_EQ(l->Caption(), "A&B  ");
    EXPECT_EQ(l->captionLabel()->text(), "A&B  ") << "the ampersand shows as it is";
    l->setBackColor(0x00FFFF);
    // Setting the back colour leaves this value in the shadow. The next layout computes it again
    // from the button face, shifted by -30.
    EXPECT_EQ(l->lineColours().shadow, 0xBFD0D0u) << "until the next layout";
    l->layoutLines();
    EXPECT_EQ(l->lineColours().shadow, ShiftColor(GetSysColor(COLOR_BTNFACE), -30, true));

    lneh *fresh = new lneh(&host.window);
    fresh->ReadProperties(platform::PropertyBag());
    EXPECT_EQ(fresh->captionLabel()->text(), "TEXT SEPARATOR");
    platform::PropertyBag bag;
    bag.WriteProperty("CAPTION", "Raw");
    fresh->ReadProperties(bag);
    // Reading a bag puts the stored text on the label unchanged, while Caption() gives the
    // separator form with two spaces at the end.
    EXPECT_EQ(fresh->captionLabel()->text(), "Raw") << "shown as stored";
    EXPECT_EQ(fresh->Caption(), "Raw  ");
}

TEST(Separators, HorizontalLineShowsShadowAboveHighlight)
{
    struct Case { int height; OLE_COLOR back; };
    const Case cases[] = {{25, 0xFFFFFF}, {25, 0x8000000F}, {17, 0x00FFFF}};
    for (const Case &c : cases) {
        ButtonTestHost host;
        lneh *l = new lneh(&host.window);
        l->resize(200, c.height);
        l->setBackColor(c.back);
        l->layoutLines();
        // grab() paints the control into an image although it is not shown.
        const QImage image = l->grab().toImage();
        const int x = 190; // right of the caption
        // The lines are 12.5 twips apart and a pixel is 15, so rounding down could put both on one
        // row: 30 gives row 2, and 42.5 / 15 = 2.83 gives row 2 again. The checks ask for two
        // separate rows.
        const int row = int(std::floor(l->shadowLine().y1() / platform::twipsPerPixel()));
        EXPECT_EQ(image.pixelColor(x, row), ToQColor(TranslateColor(l->lineColours().shadow)))
            << "height " << c.height << ": the shadow line shows";
        EXPECT_EQ(image.pixelColor(x, row + 1), ToQColor(TranslateColor(l->lineColours().highlight)))
            << "height " << c.height << ": the highlight lies just below it";
    }
}

TEST(Separators, SepbarBag)
{
    ButtonTestHost host;
    sepbar *s = new sepbar(&host.window);
    s->ReadProperties(platform::PropertyBag());
    EXPECT_EQ(s->shownCaption(), "");
    s->setCaption(" Options ");
    s->setBackColor(0x00FF00);
    platform::PropertyBag bag;
    s->WriteProperties(bag);
    // The font was left alone, and a default is not written.
    EXPECT_FALSE(bag.contains("FONT"));
    sepbar *t = new sepbar(&host.window);
    t->ReadProperties(bag);
    EXPECT_EQ(t->Caption(), "Options  ");
    EXPECT_EQ(t->BackColor(), 0x00FF00u);
    EXPECT_NE(platform::ControlFactory::create("ZAVControls.sepbar"), nullptr);
    EXPECT_NE(platform::ControlFactory::create("ZAVControls.sepvbar"), nullptr);
}

TEST(pnl, GripChoiceTable)
{
    // The grip is 0 for none, 1 for the classic and 2 for the flat one. The text must be exactly
    // "True", upper and lower case included.
    struct Case { bool flat; const char *tag; int grip; };
    for (const Case &c : {Case{true, "True", 2}, Case{true, "False", 0}, Case{false, "True", 1}, Case{false, "False", 0},
                          Case{true, "TRUE", 0}, Case{false, "", 0}})
        EXPECT_EQ(pnl::GripChoice(c.flat, c.tag), c.grip) << c.flat << " " << c.tag;
    // This reading ignores case, unlike the grip choice, so "TRUE" switches resizing on without
    // showing a grip.
    EXPECT_TRUE(pnl::TagValue("TRUE"));
    EXPECT_FALSE(pnl::TagValue("maybe"));
}

TEST(pnl, LayoutAndGrips)
{
    ButtonTestHost host;
    pnl *p = new pnl(&host.window);
    p->setGeometry(0, 0, platform::twipsToPixels(5610), 20);
    p->show();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(p->height(), platform::twipsToPixels(525)) << "grows back to 525 twips";
    // Both grips keep a fixed distance from the right edge: 5610 - 380 = 5230 for the classic one
    // and 5610 - 410 = 5200 for the flat one.
    EXPECT_EQ(p->classicGrip()->x(), platform::twipsToPixels(5230));
    EXPECT_EQ(p->xpGrip()->x(), platform::twipsToPixels(5200));
    EXPECT_EQ(p->classicGrip()->y(), platform::twipsToPixels(105));
    EXPECT_FALSE(p->classicGrip()->isVisible());
    EXPECT_FALSE(p->xpGrip()->isVisible());
    p->setDialogResize(true);
    EXPECT_TRUE(p->xpGrip()->isVisible()) << "this system has the flat look";
    EXPECT_FALSE(p->classicGrip()->isVisible());
    p->setBackColor(0x00FF00);
    // Colours go to both grips, so whichever is shown later already matches the panel.
    EXPECT_EQ(p->classicGrip()->BackColor(), 0x00FF00u) << "the hidden grip too";

    platform::PropertyBag bag;
    bag.WriteProperty("DIALOGRESIZE", "TRUE");
    p->ReadProperties(bag);
    EXPECT_TRUE(p->DialogResize());
    EXPECT_FALSE(p->xpGrip()->isVisible()) << "only the exact text True shows a grip";
    // The grip is chosen from the raw text, which is empty and so hides it, while the stored
    // setting becomes True.
    bag.WriteProperty("DIALOGRESIZE", "");
    p->ReadProperties(bag);
    EXPECT_FALSE(p->xpGrip()->isVisible());
    EXPECT_TRUE(p->DialogResize()) << "an empty setting reads True and is stored so";
    // One more pixel of width causes a resize, which chooses the grip again, now from the stored
    // True.
    p->resize(p->width() + 1, p->height());
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(p->xpGrip()->isVisible());

    // Set again after the two reads, so the round trip does not depend on the colour they left.
    p->setBackColor(0x00FF00);
    platform::PropertyBag out;
    p->WriteProperties(out);
    pnl *q = new pnl(&host.window);
    q->ReadProperties(out);
    EXPECT_TRUE(q->DialogResize());
    EXPECT_EQ(q->BackColor(), 0x00FF00u);
    pnl *fresh = new pnl(&host.window);
    fresh->ReadProperties(platform::PropertyBag());
    EXPECT_FALSE(fresh->DialogResize());
    EXPECT_EQ(fresh->BackColor(), 0x8000000Fu);
}
