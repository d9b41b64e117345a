// Draw Text: the looks as print lists, the looks rendered offscreen, and the window over the
// recording page editor: the selection, moving the text, saving and inserting its pictures.
#include "PictureWindowsFixture.h"
#include "DialogChecks.h"
#include "common/ModalAnswerer.h"

#include "controls/colourbutton/cbtnddp.h"
#include "mainwindow/KeyedToolBar.h"
#include "pageedit/clsPAGEEDIT.h"
#include "picexplorer/PictureExplorerRules.h"
#include "picinsert/RecentPictures.h"
#include "picinsert/TextEffects.h"
#include "picinsert/frmDRAWTEXT.h"
#include "startup/modGLOBALS.h"
#include "startup/modMETRICS.h"
#include "startup/clsREGISTRY.h"
#include "startup/modTEXTLIB.h"

#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QImageReader>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

using TextEffects::Print;

namespace {

// Measuring from the start point lets the expected tables below be written relative to the text.
// The order of the prints is kept, so comparing the lists also checks which copy is painted first.
QList<QPoint> offsets(const QList<Print> &prints, QPoint start)
{
    QList<QPoint> out;
    for (const Print &p : prints)
        out << QPoint(p.x, p.y) - start;
    return out;
}

} // namespace

TEST(TextEffects, GradientBlendsFromTheBackToTheForeColour)
{
    // Colours hold red in the low byte, then green, then blue. This blends from green at the back
    // to pure blue in front. A distance of 7 gives eight copies, 0 to 7, each one pixel further
    // right and down.
    const QList<Print> prints = TextEffects::Gradient(0xFF0000, 0x00FF00, 7, 10, 20);
    ASSERT_EQ(prints.size(), 8);
    // Each step changes a channel by 255 / 7, about 36.43, rounded from the exact value: blue is
    // 36 at step 1, 72.86 or 73 at step 2 and 109.29 or 109 at step 3.
    const int green[] = {255, 219, 182, 146, 109, 73, 36, 0};
    const int blue[] = {0, 36, 73, 109, 146, 182, 219, 255};
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(prints[k].x, 10 + k);
        EXPECT_EQ(prints[k].y, 20 + k);
        // Shifts bind tighter than the bitwise or, so no brackets are needed. Copy 1 has green 219
        // and blue 36, which makes 0x24DB00.
        EXPECT_EQ(prints[k].colour, green[k] << 8 | blue[k] << 16);
    }
    // Distance 0 has nothing to blend over: the one copy in the fore colour; below 0 none.
    EXPECT_EQ(TextEffects::Gradient(0x123456, 0xFFFFFF, 0, 3, 4), (QList<Print>{{3, 4, 0x123456}}));
    EXPECT_TRUE(TextEffects::Gradient(0x123456, 0xFFFFFF, -1, 3, 4).isEmpty());
    // Halves of a blend go to the even neighbour: (0 - 5) / 2 + 5 = 2.5 gives 2.
    EXPECT_EQ(TextEffects::Gradient(0, 5, 2, 0, 0)[1].colour, 2);
}

TEST(TextEffects, ShadowAndGlowPrintTheirCopiesAroundTheText)
{
    // The start differs in x and y, so a look that swapped the two would not pass.
    const QPoint at(40, 30);
    struct Case {
        const char *name;
        QList<Print> prints;
        QList<QPoint> where;
        QList<qint32> colours; // one per print, or the glow colour then the text's
    };
    // The expected copies for a glow of 2, built round by round. The distances equal i / 2 with
    // halves going to the even neighbour: 0, 0.5, 1, 1.5 and 2 give 0, 0, 1, 2 and 2.
    QList<QPoint> glow2;
    const int ds[] = {0, 0, 1, 2, 2};
    // Each round adds nine copies, with e running from -2 to 2. For i = 3, d is 2 and e is 1, so
    // the round starts with (0, 2), (-2, 1) and (0, -2).
    for (int i = 0; i < 5; ++i) {
        const int d = ds[i], e = i - 2;
        glow2 << QPoint(0, d) << QPoint(-d, e) << QPoint(0, -d) << QPoint(-d, -e) << QPoint(d, 0) << QPoint(d, -e)
              << QPoint(d, e) << QPoint(-d, 0) << QPoint(-d, -e);
    }
    // The text itself comes last, at the start point, so it is painted over the 45 glow copies.
    // That makes 46 prints.
    glow2 << QPoint(0, 0);
    // The single round for a glow of 0 has d = 0 and e = -2, so its nine copies fall on (0, 0),
    // (0, -2) and (0, 2). The tenth entry is the text.
    const QList<QPoint> glow0 = {{0, 0}, {0, -2}, {0, 0}, {0, 2}, {0, 0}, {0, 2}, {0, -2}, {0, 0}, {0, 2}, {0, 0}};
    // In all the calls 1 is the text's colour and 2 the shadow's or glow's, so {2, 1} means that
    // the shadow is printed first and the text over it.
    const Case cases[] = {
        {"shadow 3", TextEffects::DropShadow(1, 2, 3, at.x(), at.y()), {{3, 3}, {0, 0}}, {2, 1}},
        {"shadow 0 lies under the text", TextEffects::DropShadow(1, 2, 0, at.x(), at.y()), {{0, 0}, {0, 0}}, {2, 1}},
        {"shadow -2 above and left", TextEffects::DropShadow(1, 2, -2, at.x(), at.y()), {{-2, -2}, {0, 0}}, {2, 1}},
        {"glow 2", TextEffects::OuterGlow(1, 2, 2, at.x(), at.y()), glow2, {}},
        {"glow 0 still makes one round", TextEffects::OuterGlow(1, 2, 0, at.x(), at.y()), glow0, {}},
        {"glow -1 is the text alone", TextEffects::OuterGlow(1, 2, -1, at.x(), at.y()), {{0, 0}}, {1}},
        {"normal", TextEffects::Normal(1, at.x(), at.y()), {{0, 0}}, {1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(offsets(c.prints, at), c.where);
        QList<qint32> colours = c.colours;
        // The glow rows leave their colours empty because the list depends on the number of
        // prints: all but the last are 2 and the last is 1. For a glow of 2 that is 45 twos and a
        // one.
        if (colours.isEmpty()) {
            colours.fill(2, c.prints.size() - 1);
            colours << 1;
        }
        QList<qint32> got;
        for (const Print &p : c.prints)
            got << p.colour;
        EXPECT_EQ(got, colours);
    }
}

TEST(TextEffects, ColourSplitGivesBlueGreenAndRed)
{
    // Blue is the high byte and red the low one, the reverse of Qt's qRgb. The mixed colour
    // 0x123456 has three different bytes, so two swapped channels would show.
    const struct {
        qint32 colour, blue, green, red;
    } cases[] = {{0, 0, 0, 0}, {0xFF0000, 255, 0, 0}, {0x00FF00, 0, 255, 0}, {0x0000FF, 0, 0, 255}, {0x123456, 0x12, 0x34, 0x56}};
    for (const auto &c : cases) {
        const TextEffects::Split s = TextEffects::ColorSplitRGB(c.colour);
        EXPECT_EQ(QList<qint32>({s.blue, s.green, s.red}), QList<qint32>({c.blue, c.green, c.red})) << c.colour;
    }
}

// Each look of "Hello": the pixels change inside the boxes of its prints and nowhere else.
TEST(TextEffects, EachLookDrawsInsideItsPrintsOnly)
{
    // White is the same in either byte order, so it can be compared with Qt's white below without
    // swapping channels.
    const qint32 back = 0xFFFFFF;
    for (auto look : {frmDRAWTEXT::FXNORMAL, frmDRAWTEXT::FXGRADIENT, frmDRAWTEXT::FXSHADOW, frmDRAWTEXT::FXGLOW}) {
        SCOPED_TRACE(int(look));
        frmDRAWTEXT::Drawing d;
        d.text = "Hello";
        d.font = QFont("DejaVu Sans", 18);
        d.look = look;
        d.backColour = back;
        d.textColour = 0xFF0000;
        d.shadowColour = 0x00FF00;
        // This position is in pixels. It is the same place as the window's first text position of
        // 540 by 405 twips, at 15 twips to the pixel.
        d.at = QPoint(36, 27);
        const QImage picture = frmDRAWTEXT::DrawingRender(d, QSize(300, 120));
        ASSERT_EQ(picture.size(), QSize(300, 120));
        // Where the prints lie: the glyphs' ink from each print's top-left corner, a pixel of
        // smoothing around it.
        const QFontMetrics m(d.font, &picture);
        // The region joins the boxes of all copies, which may overlap. The tight box is measured
        // from the baseline while a print gives the top-left corner, so the ascent is added to y.
        QRegion boxes;
        for (const Print &p : frmDRAWTEXT::LookPrints(d))
            boxes += m.tightBoundingRect("Hello").translated(p.x, p.y + m.ascent()).adjusted(-1, -1, 1, 1);
        // Every pixel that is not plain white counts as drawn, smoothed edges included, and goes
        // to one of the two counters.
        int inside = 0, outside = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) != QColor(Qt::white).rgb())
                    ++(boxes.contains(QPoint(x, y)) ? inside : outside);
        // Without this lower bound a picture left blank would pass, since it has no pixels outside
        // the boxes either.
        EXPECT_GT(inside, 100);
        EXPECT_EQ(outside, 0);
        // The front copy is in the text colour (blue): the gradient's lies 7 pixels on.
        const QPoint front = look == frmDRAWTEXT::FXGRADIENT ? QPoint(43, 34) : QPoint(36, 27);
        const QRect frontBox = m.tightBoundingRect("Hello").translated(front.x(), front.y() + m.ascent());
        // Only pure blue pixels count, because smoothed edges are blends. A lower bound is used
        // because the exact number depends on how the font is rendered.
        int blue = 0;
        for (int y = frontBox.top(); y <= frontBox.bottom(); ++y)
            for (int x = frontBox.left(); x <= frontBox.right(); ++x)
                blue += picture.pixel(x, y) == qRgb(0, 0, 255);
        EXPECT_GT(blue, 20);
    }
    // An empty text leaves the background alone; a background picture lies under the text.
    frmDRAWTEXT::Drawing empty;
    // Red sits in the low byte here, so 0x0000FF must come out as Qt's red. Opposite corners are
    // sampled to show that the fill reaches the whole picture.
    empty.backColour = 0x0000FF;
    const QImage plain = frmDRAWTEXT::DrawingRender(empty, QSize(20, 10));
    EXPECT_EQ(plain.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(plain.pixel(19, 9), qRgb(255, 0, 0));
}

// ---- the window ----------------------------------------------------------------------------

namespace {

// Sends one mouse event straight to the widget, handled before the call returns. The point is in
// the widget's own pixels; button is the one that changed and held is the state after the event,
// so a release passes no held button and a move passes no changed one.
void mouse(QWidget *w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at)
{
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The drag makes a single move, straight to the end point. Tests that need a path with several
// moves send the events themselves.
void drag(QWidget *w, Qt::MouseButton button, QPoint from, QPoint to)
{
    mouse(w, QEvent::MouseButtonPress, button, button, from);
    mouse(w, QEvent::MouseMove, Qt::NoButton, button, to);
    mouse(w, QEvent::MouseButtonRelease, button, Qt::NoButton, to);
}

// Objects given to deleteLater normally wait for the event loop, which a test body does not return
// to. This deletes them now, so a pointer to a closed window must not be used afterwards unless it
// is a QPointer.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Reads the list afresh on every call through a throwaway combo box, so it shows what has been
// stored and not what some open window holds. The newest picture is at index 0.
QStringList storedRecent()
{
    QComboBox list;
    list.setObjectName(RecentPictures::ListName);
    RecentPictures::Load(&list);
    return RecentPictures::Items(&list);
}

// QImage's comparison also requires equal formats, and a picture read back from a file may have
// another one than the drawing. Converting both sides leaves only size and colours to compare.
QImage rgb(const QImage &i) { return i.convertToFormat(QImage::Format_RGB32); }

} // namespace

// Each test starts without pictures in the temporary folder and ends with the Draw Text window
// gone. The window is unloaded and its deferred delete carried out before the base fixture tears
// down its own windows.
class DrawTextWindow : public PictureWindowsTest
{
protected:
    void SetUp() override
    {
        PictureWindowsTest::SetUp();
        QDir(PictureExplorerRules::TempPictureFolder()).removeRecursively();
    }
    void TearDown() override
    {
        FormUnload<frmDRAWTEXT>();
        flushDeletes();
        PictureWindowsTest::TearDown();
    }
    // Waits until the window is on screen, since the tests read the drawing area's size and
    // picture at once. EXPECT is used because ASSERT cannot stand in a function that returns a
    // value.
    frmDRAWTEXT *show()
    {
        frmDRAWTEXT *d = frmDRAWTEXT::ShowModeless();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
        return d;
    }
    // The address a pasted tag names, resolved against the page's folder.
    QString pastedPicture() const
    {
        const QStringList tags = PastedHTML(page->dhtmlEDITOR);
        // There must be exactly one pasted tag and it must hold nothing but src. Otherwise the
        // result starts with "<", so the caller's check for a file fails and its message shows
        // what was pasted.
        if (tags.size() != 1 || !tags[0].startsWith("<img src=\"") || !tags[0].endsWith("\">"))
            return "<" + tags.join('|') + ">";
        // The opening part up to the quote has 10 characters and the closing quote and bracket 2,
        // hence the 12 taken off the length. A relative address is marked rather than resolved, so
        // it fails the file check too.
        const QString src = tags[0].mid(10, tags[0].size() - 12);
        return QDir::isAbsolutePath(src) ? src : "<relative " + src + ">";
    }
};

TEST_F(DrawTextWindow, OpensAfreshAndEveryChangeRedrawsAndDropsTheSelection)
{
    frmDRAWTEXT *d = show();
    EXPECT_EQ(d->txtMAIN->text(), "Text Here");
    // The text position is in twips, 15 to the pixel here: pixel (36, 27).
    EXPECT_EQ(d->TextPosition(), QPoint(540, 405));
    EXPECT_EQ(d->cboFONTSIZE->currentText(), "18");
    EXPECT_EQ(d->Current().look, frmDRAWTEXT::FXNORMAL);
    EXPECT_FALSE(d->tlbDRAWTEXT->Button("SHADOWCOLOR")->isEnabled());
    EXPECT_TRUE(d->btnINS->isEnabled());
    EXPECT_FALSE(d->btnSEL->isEnabled());
    EXPECT_EQ(d->picMAINWINDOW->Picture().size(), d->picMAINWINDOW->size());
    // What the window shows must equal a fresh rendering of its current settings at the same size,
    // so saved and inserted pictures can be compared with Picture().
    EXPECT_EQ(d->picMAINWINDOW->Picture(), frmDRAWTEXT::DrawingRender(d->Current(), d->picMAINWINDOW->size()));

    // Each change: a selection made before it is gone, and the picture follows the change.
    const std::pair<const char *, std::function<void()>> changes[] = {
        {"text", [d] { d->txtMAIN->setText("Other"); }},
        {"look", [d] { d->tlbDRAWTEXT->Button("FXGLOW")->trigger(); }},
        {"bold", [d] { d->tlbDRAWTEXT->Button("BOLD")->trigger(); }},
        {"size", [d] { d->tlbDRAWTEXT->Button("FONTUP")->trigger(); }},
        {"window size", [d] { d->resize(d->width() + 40, d->height() + 30); }},
    };
    // The changes build on each other: glow and bold stay on for the later rows, and the checks
    // after the loop rely on that. Each row makes its own selection first, because the change
    // before it dropped the last one.
    for (const auto &[name, change] : changes) {
        SCOPED_TRACE(name);
        drag(d->picMAINWINDOW, Qt::LeftButton, {20, 20}, {90, 70});
        ASSERT_TRUE(d->btnSEL->isEnabled());
        const QImage before = d->picMAINWINDOW->Picture();
        change();
        // Lets pending layout and resize events run, which the window size row needs before the
        // picture has its new size.
        QCoreApplication::processEvents();
        EXPECT_FALSE(d->btnSEL->isEnabled());
        EXPECT_TRUE(d->Selection().isEmpty());
        EXPECT_NE(d->picMAINWINDOW->Picture(), before);
        EXPECT_EQ(d->picMAINWINDOW->Picture().size(), d->picMAINWINDOW->size());
    }
    EXPECT_EQ(d->Current().look, frmDRAWTEXT::FXGLOW);
    EXPECT_TRUE(d->tlbDRAWTEXT->Button("SHADOWCOLOR")->isEnabled());
    EXPECT_TRUE(d->Current().font.bold());
    // One press of FONTUP moves one entry down the list from 18, whatever size that entry holds.
    EXPECT_EQ(d->cboFONTSIZE->currentText(), d->cboFONTSIZE->itemText(d->cboFONTSIZE->findText("18") + 1));

    // No text: nothing to insert, the background alone.
    d->txtMAIN->clear();
    EXPECT_FALSE(d->btnINS->isEnabled());
    const QImage blank = d->picMAINWINDOW->Picture();
    EXPECT_EQ(blank.pixel(0, 0), blank.pixel(blank.width() / 2, blank.height() / 2));

    // Closing and opening again starts afresh.
    d->close();
    // The old window is deleted here, so d is dangling until the next line assigns the new one.
    flushDeletes();
    d = show();
    EXPECT_EQ(d->txtMAIN->text(), "Text Here");
    EXPECT_EQ(d->Current().look, frmDRAWTEXT::FXNORMAL);
    EXPECT_FALSE(d->Current().font.bold());
}

TEST_F(DrawTextWindow, TheLeftButtonMarksAPartAndTheRightOneMovesTheText)
{
    frmDRAWTEXT *d = show();
    QWidget *area = d->picMAINWINDOW;
    // A drag from (30, 30) to (80, 60) starts at 30 * 15 = 450 twips. It covers 750 by 450 twips,
    // and the selection is one pixel, 15 twips, smaller each way: 735 by 435. Width 0 becomes 1
    // twip, but height 0 gives no selection.
    const struct {
        const char *name;
        QPoint from, to;
        QRect selection; // twips; empty for none
    } drags[] = {
        {"a click", {30, 30}, {30, 30}, {}},
        {"sideways only", {30, 30}, {80, 30}, {}},
        {"down only keeps one twip of width", {30, 30}, {30, 60}, {450, 450, 1, 435}},
        {"right and down", {30, 30}, {80, 60}, {450, 450, 735, 435}},
    };
    for (const auto &c : drags) {
        SCOPED_TRACE(c.name);
        drag(area, Qt::LeftButton, c.from, c.to);
        // For the first two rows this asks for a default rectangle, not just one without area: an
        // empty rectangle that kept the press point would fail.
        EXPECT_EQ(d->Selection(), c.selection);
        EXPECT_EQ(d->btnSEL->isEnabled(), !c.selection.isEmpty());
    }
    // Moving back up or left of the start keeps the last size.
    mouse(area, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {30, 30});
    mouse(area, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {80, 60});
    mouse(area, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {10, 10});
    mouse(area, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {10, 10});
    EXPECT_EQ(d->Selection(), QRect(450, 450, 735, 435));

    // The right button takes the text's top-left corner to the pointer, drawing all the way.
    const QImage before = d->picMAINWINDOW->Picture();
    // The press alone already moves the text: pixel (100, 50) is 1500 by 750 twips.
    mouse(area, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {100, 50});
    EXPECT_EQ(d->TextPosition(), QPoint(1500, 750));
    mouse(area, QEvent::MouseMove, Qt::NoButton, Qt::RightButton, {120, 60});
    EXPECT_EQ(d->TextPosition(), QPoint(1800, 900));
    mouse(area, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {120, 60});
    // The selection left by the left button above must go once the text moves, since its outline
    // would mark a different part of the drawing.
    EXPECT_TRUE(d->Selection().isEmpty());
    EXPECT_NE(d->picMAINWINDOW->Picture(), before);
    // The drawing settings give the position in pixels, while TextPosition gives twips: 1800 / 15
    // = 120 and 900 / 15 = 60.
    EXPECT_EQ(d->Current().at, QPoint(120, 60));
    // A move with no button held moves nothing.
    mouse(area, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {5, 5});
    EXPECT_EQ(d->TextPosition(), QPoint(1800, 900));
}

TEST_F(DrawTextWindow, InsertAllPutsANewBitmapIntoThePageByItsFullPath)
{
    activate("P");
    QStringList files;
    // The second round shows that each insert writes a file of its own and goes to the front of
    // the recent list.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Clears what the round before left, so that the single pasted tag and the unsaved mark
        // can only come from this round.
        page->dhtmlEDITOR->calls.clear();
        page->blnDOCUNSAVED = false;
        frmDRAWTEXT *d = show();
        // The image is held by value because the window may be deleted by the time it is compared.
        const QImage drawn = d->picMAINWINDOW->Picture();
        // The QPointer turns null when the window is deleted, so the check below accepts both a
        // deleted and a hidden window without touching freed memory.
        QPointer<frmDRAWTEXT> alive(d);
        d->btnINS->click();
        flushDeletes();
        EXPECT_TRUE(alive.isNull() || !alive->isVisible());
        const QString file = pastedPicture();
        ASSERT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
        EXPECT_EQ(QFileInfo(file).absolutePath(), QFileInfo(PictureExplorerRules::TempPictureFolder()).absoluteFilePath());
        EXPECT_EQ(QImageReader(file).format(), "bmp");
        EXPECT_EQ(rgb(QImage(file)), rgb(drawn));
        EXPECT_TRUE(page->blnDOCUNSAVED);
        EXPECT_EQ(page->strLASTEDITED, "PAGEEDIT");
        EXPECT_EQ(storedRecent().value(0), file);
        files << file;
    }
    EXPECT_NE(files[0], files[1]);
    EXPECT_EQ(storedRecent().mid(0, 2), QStringList({files[1], files[0]}));

    // Newer source text takes the tag at its caret.
    activate("S");
    frmDRAWTEXT *d = show();
    d->btnINS->click();
    flushDeletes();
    // The tag must go to one editor only. The activate call emptied the recorded calls, so
    // anything found here would come from this insert.
    EXPECT_TRUE(PastedHTML(page->dhtmlEDITOR).isEmpty());
    const QString source = page->srcTEXT->box()->toPlainText();
    // The fixture put the caret at the end of the source, so the tag follows the existing text
    // directly.
    EXPECT_TRUE(source.startsWith("<p>source</p><img src=\"")) << source.toStdString();
    EXPECT_TRUE(page->blnDOCUNSAVED);
}

TEST_F(DrawTextWindow, InsertSelectionCutsThePartInsideTheOutline)
{
    activate("P");
    frmDRAWTEXT *d = show();
    drag(d->picMAINWINDOW, Qt::LeftButton, {30, 30}, {80, 60});
    const QImage drawn = d->picMAINWINDOW->Picture();
    d->btnSEL->click();
    flushDeletes();
    const QString file = pastedPicture();
    ASSERT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
    // A rectangle of 735 x 435 twips gives a picture of 49 x 29 pixels: the 48 x 28 inside
    // its outline, from the press point, stretched to it.
    const QImage inserted(file);
    EXPECT_EQ(inserted.size(), QSize(49, 29));
    // Scaling uses QImage's defaults, which ignore the aspect ratio and copy pixels without
    // smoothing, so the result can be compared exactly.
    EXPECT_EQ(rgb(inserted), rgb(drawn.copy(30, 30, 48, 28).scaled(49, 29)));
    EXPECT_TRUE(page->blnDOCUNSAVED);
}

TEST_F(DrawTextWindow, ATextDocumentTakesNoPictureAndKeepsItsClipboard)
{
    activate("T");
    // The clipboard takes ownership of this object, so the test must not delete it.
    auto *mine = new QMimeData;
    mine->setText("the user's text");
    QGuiApplication::clipboard()->setMimeData(mine);
    const QString before = text->box->toPlainText();
    frmDRAWTEXT *d = show();
    {
        // The answerer has to exist before the click, because the message opens during it. Exactly
        // one message is expected, answered with Close.
        ModalAnswerer answer(QStringList{"Close"});
        d->btnINS->click();
        EXPECT_EQ(answer.answered(), 1);
        EXPECT_TRUE(answer.seenTexts().join(' ').contains("kept but not inserted"));
    }
    flushDeletes();
    EXPECT_FALSE(text->blnDOCUNSAVED);
    EXPECT_EQ(text->box->toPlainText(), before);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "the user's text");
    // The picture is kept all the same, as the first recent picture, and the window stays.
    const QString kept = storedRecent().value(0);
    EXPECT_TRUE(QFileInfo(kept).isFile()) << kept.toStdString();
    EXPECT_EQ(QFileInfo(kept).absolutePath(), QFileInfo(PictureExplorerRules::TempPictureFolder()).absoluteFilePath());
    // This must stop the test if the window is gone, since the next line uses d.
    ASSERT_TRUE(FormLoaded<frmDRAWTEXT>());
    EXPECT_TRUE(d->isVisible());
}

// The open and save dialogs stand centred on the screen. A cancelled picture dialog removes
// the background picture and keeps the stored folder; a cancelled Save As writes nothing and
// removes the selection all the same.
TEST_F(DrawTextWindow, SaveAsWritesABitmapAndACancelledPictureDialogRemovesThePicture)
{
    frmDRAWTEXT *d = show();
    // In the screen's corner, a dialog placed over its owner would not stand at the screen's
    // centre, so the position checks can tell the two apart.
    d->move(0, 0);
    QImage back(40, 30, QImage::Format_RGB32);
    back.fill(Qt::yellow);
    ASSERT_TRUE(back.save(dir + "/back.png"));
    const QString folderKey = modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL;
    auto stored = [&](const QString &value) {
        return svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, folderKey, value, "<none>");
    };
    // The returned handler keeps its own copy of the path, as it runs later, when the dialog
    // opens. It types into Qt's file name box and calls accept by name, because QFileDialog does
    // not make accept public.
    auto choose = [](const QString &path) {
        return [path](QWidget *w) {
            auto *f = qobject_cast<QFileDialog *>(w);
            ASSERT_TRUE(f);
            EXPECT_TRUE(CentredOnScreen(f)) << f->pos().x() << "," << f->pos().y();
            f->findChild<QLineEdit *>("fileNameEdit")->setText(path);
            QMetaObject::invokeMethod(f, "accept");
        };
    };
    auto cancel = [](QWidget *w) {
        ASSERT_TRUE(qobject_cast<QFileDialog *>(w));
        EXPECT_TRUE(CentredOnScreen(w)) << w->pos().x() << "," << w->pos().y();
        QMetaObject::invokeMethod(w, "reject");
    };
    // Pixel (39, 29) is the last one of the 40 by 30 background picture. Its colour is noted first
    // so that the test can tell whether a cancel brings it back.
    const QRgb plain = d->picMAINWINDOW->Picture().pixel(39, 29);
    ASSERT_NE(plain, qRgb(255, 255, 0));
    {
        // The handlers are used in order: the first PICTURE dialog chooses the file, the second is
        // cancelled.
        ModalAnswerer answer(std::vector<std::function<void(QWidget *)>>{choose(dir + "/back.png"), cancel});
        d->tlbDRAWTEXT->Button("PICTURE")->trigger();
        EXPECT_EQ(d->strBACKPICTURE, dir + "/back.png");
        EXPECT_EQ(d->picMAINWINDOW->Picture().pixel(39, 29), qRgb(255, 255, 0));
        EXPECT_EQ(stored(modTEXTLIB::strCMDOPENFOLDER), dir);
        d->tlbDRAWTEXT->Button("PICTURE")->trigger();
        EXPECT_EQ(answer.answered(), 2);
    }
    EXPECT_EQ(d->strBACKPICTURE, "");
    EXPECT_EQ(d->picMAINWINDOW->Picture().pixel(39, 29), plain);
    EXPECT_EQ(stored(modTEXTLIB::strCMDOPENFOLDER), dir);

    // Save As writes a bitmap whatever the name says; with a selection only the marked part.
    drag(d->picMAINWINDOW, Qt::LeftButton, {10, 10}, {60, 40});
    // The drag spans 50 by 30 pixels, so the saved part is 49 by 29, as for an inserted selection.
    const QImage drawn = d->picMAINWINDOW->Picture();
    {
        ModalAnswerer answer(std::vector<std::function<void(QWidget *)>>{choose(dir + "/part.png")});
        d->btnSAVE->click();
        ASSERT_EQ(answer.answered(), 1);
        EXPECT_TRUE(answer.seenTexts().join(' ').contains("Save Selection As"));
    }
    EXPECT_EQ(QImageReader(dir + "/part.png").format(), "bmp");
    // The format is named because the file's suffix says png while its contents are a bitmap.
    EXPECT_EQ(rgb(QImage(dir + "/part.png", "BMP")), rgb(drawn.copy(10, 10, 48, 28).scaled(49, 29)));
    EXPECT_EQ(stored(modTEXTLIB::strCMDSAVEFOLDER), dir);
    // Saving drops the selection, which is why the next Save As writes the whole picture.
    EXPECT_TRUE(d->Selection().isEmpty());
    {
        ModalAnswerer answer(std::vector<std::function<void(QWidget *)>>{choose(dir + "/all.bmp")});
        d->btnSAVE->click();
        ASSERT_EQ(answer.answered(), 1);
    }
    EXPECT_EQ(rgb(QImage(dir + "/all.bmp")), rgb(d->picMAINWINDOW->Picture()));
    EXPECT_TRUE(d->isVisible());

    // A new selection is needed, since the saves above left none for the cancel to remove.
    drag(d->picMAINWINDOW, Qt::LeftButton, {10, 10}, {60, 40});
    ASSERT_FALSE(d->Selection().isEmpty());
    {
        ModalAnswerer answer(std::vector<std::function<void(QWidget *)>>{cancel});
        d->btnSAVE->click();
        ASSERT_EQ(answer.answered(), 1);
    }
    EXPECT_TRUE(d->Selection().isEmpty());
    EXPECT_FALSE(d->btnSEL->isEnabled());
    EXPECT_EQ(stored(modTEXTLIB::strCMDSAVEFOLDER), dir);
}

// The custom colour dialog stands centred on the screen; a colour chosen there becomes the
// button's, a cancel keeps the button's colour.
TEST_F(DrawTextWindow, CustomColourDialogIsCentredAndACancelKeepsTheColour)
{
    frmDRAWTEXT *d = show();
    d->move(0, 0);
    const int before = d->btndTEXTCOLORdraw->SelectedColor();
    auto answer = [](bool pick) {
        return [pick](QWidget *w) {
            auto *c = qobject_cast<QColorDialog *>(w);
            ASSERT_TRUE(c);
            EXPECT_EQ(c->windowTitle(), "Custom Color");
            EXPECT_TRUE(CentredOnScreen(c)) << c->pos().x() << "," << c->pos().y();
            // The colour is changed before a cancel as well, so the cancelled case shows that a
            // colour picked in the dialog is discarded.
            c->setCurrentColor(QColor(10, 20, 30));
            QMetaObject::invokeMethod(c, pick ? "accept" : "reject");
        };
    };
    {
        ModalAnswerer cancel(std::vector<std::function<void(QWidget *)>>{answer(false)});
        // Emitting the button's signal opens the dialog without going through the button's popup.
        emit d->btndTEXTCOLORdraw->MoreClick();
        ASSERT_EQ(cancel.answered(), 1);
    }
    EXPECT_EQ(d->btndTEXTCOLORdraw->SelectedColor(), before);
    {
        ModalAnswerer pick(std::vector<std::function<void(QWidget *)>>{answer(true)});
        emit d->btndTEXTCOLORdraw->MoreClick();
        ASSERT_EQ(pick.answered(), 1);
    }
    // Red 10 goes to the low byte, green 20 to the middle and blue 30 to the high one, giving
    // 0x1E140A.
    EXPECT_EQ(d->btndTEXTCOLORdraw->SelectedColor(), 30 << 16 | 20 << 8 | 10);
}

// In the system's message font, the font the program starts with, the window's first size
// holds its whole toolbar: no button waits behind the toolbar's overflow arrow.
TEST_F(DrawTextWindow, TheWholeToolbarShowsAtTheFirstSize)
{
    // The font globals are changed only while the window opens and put back before any toolbar
    // check, so a failure below cannot pass the changed font on to other tests.
    const QString face = strUIFONTNAME;
    const long size = lngUIFONTSIZE;
    strUIFONTNAME = modMETRICS::MessageFontName();
    lngUIFONTSIZE = modMETRICS::MessageFontSize().toLong();
    frmDRAWTEXT *d = show();
    strUIFONTNAME = face;
    lngUIFONTSIZE = size;
    QApplication::processEvents();
    // An action without a widget on the toolbar is skipped. A button that does not fit is hidden
    // by Qt, so its visibility shows whether the toolbar had room.
    for (QAction *a : d->tlbDRAWTEXT->actions())
        if (QWidget *w = d->tlbDRAWTEXT->widgetForAction(a))
            EXPECT_TRUE(w->isVisible()) << a->objectName().toStdString() << " " << a->toolTip().toStdString();
    // This is the name Qt gives its overflow button. If there is none, there is nothing to check.
    if (auto *more = d->tlbDRAWTEXT->findChild<QWidget *>("qt_toolbar_ext_button"))
        EXPECT_FALSE(more->isVisible()) << "the toolbar's overflow arrow";
}
