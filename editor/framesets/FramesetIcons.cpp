/*
 * Draws a template's icon by running the real layout on a default sample, scaling the resulting
 * frames and bars from twips to page pixels, and painting text lines, bars and outline in that
 * order.
 */
#include "FramesetIcons.h"

#include "FramesetLayout.h"

#include <QPainter>

namespace FramesetIcons {

namespace {
const QColor kOutline(0, 0, 128);
const QColor kText(128, 160, 255);
const QColor kPaper(Qt::white);

// The visible part of the sample, mapped onto the page.
constexpr float kVisibleWidth = 3135;
constexpr float kVisibleHeight = 1980;

QRectF onPage(const FramesetLayout::Rect &r)
{
    // The visible size is a float, so this is no integer division: 76 / 3135 is about 0.024 pixels
    // per twip.
    const double sx = kPageWidth / kVisibleWidth;
    const double sy = kPageHeight / kVisibleHeight;
    return QRectF(kPageLeft + r.Left * sx, kPageTop + r.Top * sy, r.Width * sx, r.Height * sy);
}
} // namespace

QImage TemplateIcon(int number)
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const QRect page(kPageLeft, kPageTop, kPageWidth, kPageHeight);
    p.fillRect(page, kPaper);
    // Horizontal bars can be wider than the visible sample and would otherwise run off the page.
    p.setClipRect(page);

    using namespace FramesetLayout;
    const TemplateInfo *t = Template(number);
    const Sample s = ResizeAll(number, Setup(number, Sample()));
    // Lines of text in every frame.
    p.setPen(QPen(kText, 1));
    for (int k = 0; t && k < t->Frames; ++k) {
        const QRectF f = onPage(s.Frames[k]).adjusted(2, 2, -2, -1);
        // Stepping by 3 flips the parity of y, so every second line is drawn at 70 per cent
        // length. A very low frame gets none.
        for (double y = f.top() + 1; y < f.bottom(); y += 3)
            p.drawLine(QPointF(f.left(), y + 0.5), QPointF(f.left() + f.width() * (int(y) % 2 ? 0.7 : 1.0), y + 0.5));
    }
    // The bars as the lines between the frames.
    p.setPen(QPen(kOutline, 1));
    for (int b = 0; b < kBarCount; ++b) {
        if (!s.Bars[b].Visible)
            continue;
        const QRectF bar = onPage(s.Bars[b].Place);
        if (b == 1)
            p.drawLine(QPointF(bar.center().x(), bar.top()), QPointF(bar.center().x(), bar.bottom()));
        else
            p.drawLine(QPointF(bar.left(), bar.center().y()), QPointF(bar.right(), bar.center().y()));
    }
    p.setClipping(false);
    // A one-pixel pen paints one pixel beyond the rectangle's size, hence the shrink by 1.
    p.drawRect(page.adjusted(0, 0, -1, -1));
    return image;
}

} // namespace FramesetIcons
