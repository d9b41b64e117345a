/*
 * Ties a tab collection to an off-screen surface and a host widget. Signals of the collection
 * start the layout, which measures captions on the surface, and the redraw, in which Render calls
 * back into drawTab; the host's next paint event then copies the result. Input runs the other way:
 * eventFilter turns presses and arrow keys into activations on the collection, whose signals bring
 * the redraw. Layout has to come before drawing, because drawTab uses the stored rectangles as
 * they are.
 */
#include "cmTABS.h"

#include "TabLayout.h"
#include "cmMEMORY.h"

#include "platform/activex/ControlFactory.h"
#include "platform/shell/Twips.h"

#include <QFrame>
#include <QKeyEvent>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <cmath>

using pagetabs::cmMEMORY;

namespace {

constexpr qint32 kButtonFace = qint32(0x8000000F);
constexpr qint32 kButtonHighlight = qint32(0x80000014);
constexpr qint32 kDarkShadow = qint32(0x80000015);
constexpr qint32 k3DLight = qint32(0x80000016);
constexpr qint32 kWindow = qint32(0x80000005);
constexpr qint32 kBlack = 0;
constexpr qint32 kNone = -1;

const platform::ControlRegistration registration(
    QStringLiteral("prjPAGETABS.cmTABS"), [](QWidget *parent) -> QObject * { return new cmTABS(parent); });

// Layout and drawing both select this font, so the measured widths fit the drawn captions. It is
// selected anew each time because a re-created surface starts without one.
void setFont(cmMEMORY &surface) { surface.SetFont(QStringLiteral("arial"), 8, false, false, false, false, 0); }

// The property of that name, letter case aside; an invalid one when the object has none.
QMetaProperty propertyNamed(const QObject *o, const char *name)
{
    // Qt's own lookup by name is case-sensitive, hence the loop. Inherited properties have the
    // lower indexes, so they win if two names differ only in case.
    const QMetaObject *mo = o->metaObject();
    for (int i = 0; i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        if (qstricmp(p.name(), name) == 0)
            return p;
    }
    return QMetaProperty();
}

void writeIfPresent(QObject *o, const char *name, const QVariant &value)
{
    const QMetaProperty p = propertyNamed(o, name);
    if (p.isValid() && p.isWritable())
        p.write(o, value);
}

} // namespace

cmTABS::cmTABS(QObject *parent)
    : QObject(parent), m_items(new cmITEMS), m_surface(std::make_unique<cmMEMORY>())
{
    connect(m_items.get(), &cmITEMS::RenderItem, this, &cmTABS::drawTab);
    connect(m_items.get(), &cmITEMS::ItemDeactivate, this, &cmTABS::TabDeactivated);
    connect(m_items.get(), &cmITEMS::ItemActivate, this, [this](cmTAB *tab) {
        RebuildImage();
        emit TabActivated(tab);
    });
    // A changed caption or order moves the tabs, so they are placed again before the redraw.
    connect(m_items.get(), &cmITEMS::ItemChanged, this, [this] {
        LayoutTabs();
        RebuildImage();
    });
    // A new tab is placed but not drawn; it appears with the next RebuildImage.
    connect(m_items.get(), &cmITEMS::ItemAdded, this, [this](cmTAB *tab) {
        tab->MoveToTop(pagetabs::kTabTop);
        LayoutTabs();
    });
    // TextWidth returns 0 without a picture, so even this one pixel matters: it lets tabs added
    // before LinkControl get their proper widths.
    m_surface->Create(1, 1);
    RebuildImage();
}

cmTABS::~cmTABS()
{
    // The host may outlive the strip, so its events are cut off before the surface they draw on is
    // released.
    unlink();
    m_surface.reset();
    m_items->disconnect(this);
    m_items.reset();
}

void cmTABS::unlink()
{
    if (m_PICBOX)
        m_PICBOX->removeEventFilter(this);
    m_PICBOX = nullptr;
}

void cmTABS::LinkControl(QObject *OCANVAS)
{
    if (!OCANVAS)
        return;
    unlink();
    if (auto *host = qobject_cast<QWidget *>(OCANVAS)) {
        if (auto *frame = qobject_cast<QFrame *>(host))
            frame->setFrameShape(QFrame::NoFrame);
        host->setFixedHeight(pagetabs::kStripHeight);
        // A picture box takes the focus when clicked or tabbed to; the arrow keys need it.
        if (host->focusPolicy() == Qt::NoFocus)
            host->setFocusPolicy(Qt::StrongFocus);
        // Read after the frame is gone, so that its border no longer narrows the contents.
        m_stripWidth = host->contentsRect().width();
        m_PICBOX = host;
        // Installed last, so resize events sent directly by the changes above do not reach
        // eventFilter.
        host->installEventFilter(this);
    } else {
        writeIfPresent(OCANVAS, "BorderStyle", 0);
        writeIfPresent(OCANVAS, "Height", platform::pixelsToTwips(pagetabs::kStripHeight));
        writeIfPresent(OCANVAS, "ScaleMode", 3);
        // Without a ScaleWidth property the strip keeps the width it had.
        const QMetaProperty width = propertyNamed(OCANVAS, "ScaleWidth");
        if (width.isValid())
            m_stripWidth = int(std::lrint(width.read(OCANVAS).toDouble()));
    }
    // A host of width 0 gets no picture here; a later resize to a real width creates one.
    m_surface->Create(m_stripWidth, pagetabs::kStripHeight);
}

void cmTABS::BlitImage()
{
    // A widget is drawn on only inside its paint event, which copies the picture.
    if (m_PICBOX)
        m_PICBOX->update();
}

void cmTABS::paintHost()
{
    QPainter p(m_PICBOX);
    // Zero asks for the surface's own size. BlitImage writes that size back, so it needs
    // variables.
    int w = 0;
    int h = 0;
    m_surface->BlitImage(&p, 0, 0, w, h);
}

void cmTABS::LayoutTabs()
{
    int x = pagetabs::kFirstTabLeft;
    setFont(*m_surface);
    for (cmTAB *tab : m_items->NewEnum()) {
        const pagetabs::TabSpan span =
            pagetabs::PlaceTab(x, m_surface->TextWidth(tab->Caption()), tab->ImageIndex() != -1);
        // Moving the left edge shifts the right one along, so the right edge must be set
        // afterwards.
        tab->MoveToLeft(span.Left);
        tab->SetRight(span.Right);
        // SetHeight puts the bottom at its argument less 1, so the added 1 makes the bottom
        // exactly kTabBottom.
        tab->SetHeight(pagetabs::kTabBottom + 1);
    }
    m_layoutCursor = x;
}

void cmTABS::RebuildImage()
{
    cmMEMORY &s = *m_surface;
    s.Clear();
    setFont(s);
    m_items->Render();
    // Render raises a signal that others can handle too, so the font is selected again for the
    // active tab below.
    setFont(s);
    s.DrawLine(0, 0, m_stripWidth, 0, k3DLight, 1);
    s.DrawLine(0, 1, m_stripWidth, 1, kButtonHighlight, 1);
    // The two lines were drawn across the tabs. Drawing the active tab once more puts it on top of
    // them.
    if (cmTAB *active = m_items->ActiveItem())
        drawTab(active);
    BlitImage();
}

void cmTABS::drawTab(cmTAB *tab)
{
    cmMEMORY &s = *m_surface;
    const QRect r = tab->GetRect();
    const int L = r.left(), T = r.top(), R = r.right(), B = r.bottom();
    const bool active = tab->IsActive();
    const qint32 fill = active ? kWindow : kButtonFace;
    const qint32 ink = active ? kBlack : kDarkShadow;

    s.DrawLine(L - 3, T, L + 5, B, kButtonFace, 1);
    s.DrawLine(R + 3, T, R - 5, B, kButtonFace, 1);

    // The body hangs from the strip's top edge; its right side slants up and outwards.
    s.SetSolidBrush(fill);
    // With L 10 and R 60 the body is 41 pixels from corner to corner at the bottom (10 to 51) and
    // 61 at the top (10 to 71). The slant reaches past R, so a tab drawn later can cover part of
    // its neighbour.
    if (pagetabs::MemoryDC *dc = s.hdc())
        pagetabs::PolyPolygon(*dc, {QPolygon({QPoint(L, T - 3), QPoint(L, B), QPoint(R - 9, B), QPoint(R + 11, T - 3)})});
    s.RestoreBrush();

    int bottom = B + 1;
    // The caption is centred vertically, so 8 more pixels of height lower it by half of that.
    if (active && m_focus)
        bottom += 8; // the focused strip shows its active caption 4 pixels lower
    // The box keeps the tab's width but starts 6 pixels further left, which shifts the centred
    // caption away from the slanted side.
    s.DrawText(tab->Caption(), L - 6, T + 1, R - L, bottom - (T + 1), ink, kNone, 0);
}

void cmTABS::Resize(int LWIDTH, int LHEIGHT)
{
    m_surface->setBackColor(kButtonFace);
    // RebuildImage draws the top lines to this width, so it is set before the redraw.
    m_stripWidth = LWIDTH;
    m_surface->Resize(LWIDTH, LHEIGHT);
    RebuildImage();
}

void cmTABS::keyDown(int key)
{
    cmTAB *active = m_items->ActiveItem();
    if (!active)
        return;
    const int n = active->INDEX();
    cmTAB *next = nullptr;
    // The ends do not wrap: Left on the first tab and Right on the last do nothing. The int passed
    // to Item is taken as a position, not as a key.
    if (key == Qt::Key_Left && n > 1)
        next = m_items->Item(n - 1);
    else if (key == Qt::Key_Right && n < m_items->Count())
        next = m_items->Item(n + 1);
    if (next)
        next->SetActive();
}

bool cmTABS::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_PICBOX)
        return false;
    switch (event->type()) {
    case QEvent::Paint:
        paintHost();
        return true; // the picture covers the host; nothing else paints it
    case QEvent::Resize:
        // The surface keeps the fixed strip height, whatever height the host was given.
        Resize(m_PICBOX->contentsRect().width(), pagetabs::kStripHeight);
        break;
    case QEvent::FocusIn:
        // The flag changes before the redraw, because drawTab reads it to place the active
        // caption.
        m_focus = true;
        RebuildImage();
        break;
    case QEvent::FocusOut:
        m_focus = false;
        RebuildImage();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: { // the second press of a double click is a press too
        const QPointF at = static_cast<QMouseEvent *>(event)->position();
        // The picture is copied to (0, 0), so host positions are surface positions too. A press
        // that hits no tab gives 0, which leaves the active tab as it is.
        m_items->HitTest(int(std::lrint(at.x())), int(std::lrint(at.y())));
        break;
    }
    case QEvent::KeyPress:
        keyDown(static_cast<QKeyEvent *>(event)->key());
        break;
    default:
        break;
    }
    // Apart from painting, the host still handles its events itself.
    return false;
}
