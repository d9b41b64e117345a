/*
 * Draws a bitmap stretched to the widget's fixed size and lets the left button drag out a crop
 * rectangle over it. Painting, Displayed() and the crop share the widget's pixel coordinates. A
 * press starts the rectangle, moves size it and the release reports through CropChanged. SetBitmap
 * leaves the rectangle as it is; CropHide removes it.
 */
#include "EditPicture.h"

#include <QMouseEvent>
#include <QPainter>

EditPicture::EditPicture(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::CrossCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void EditPicture::SetBitmap(const QImage &bitmap) { SetBitmap(bitmap, bitmap.size()); }

void EditPicture::SetBitmap(const QImage &bitmap, QSize displayed)
{
    m_bitmap = bitmap;
    setFixedSize(displayed.isValid() ? displayed : QSize(0, 0));
    update();
}

QImage EditPicture::Displayed() const
{
    if (m_bitmap.isNull())
        return {};
    const QImage img = m_bitmap.size() == size()
                           ? m_bitmap
                           : m_bitmap.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return img.format() == QImage::Format_RGB32 ? img : img.convertToFormat(QImage::Format_RGB32);
}

void EditPicture::CropHide()
{
    m_cropShown = false;
    m_dragging = false;
    update();
}

void EditPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_bitmap.isNull()) {
        p.fillRect(rect(), palette().base());
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform, m_bitmap.size() != size());
    p.drawImage(rect(), m_bitmap);
    if (m_cropShown) {
        // A dotted line that shows on dark and light pixels alike.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.setPen(QPen(Qt::white, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen reaches one pixel past the given width and height, so the outline is
        // shrunk to stay on the crop's own pixels.
        p.drawRect(m_crop.adjusted(0, 0, -1, -1));
    }
}

void EditPicture::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    m_cropShown = true;
    m_crop = QRect(e->position().toPoint(), QSize(1, 1));
    update();
}

void EditPicture::mouseMoveEvent(QMouseEvent *e)
{
    if (!m_dragging)
        return;
    setCursor(Qt::SizeAllCursor);
    // The rectangle grows to the right and downwards from its start, within the picture.
    const QPoint p = e->position().toPoint();
    // Starting at x 10 in a picture 200 wide, a pointer at 250 gives 200 - 10 = 190, ending on the
    // last column. Left of the start the result is not positive and the former width stays.
    const int w = std::min(p.x(), width()) - m_crop.left();
    const int h = std::min(p.y(), height()) - m_crop.top();
    if (w > 0)
        m_crop.setWidth(w);
    if (h > 0)
        m_crop.setHeight(h);
    update();
}

void EditPicture::mouseReleaseEvent(QMouseEvent *e)
{
    const bool wasDragging = m_dragging;
    m_dragging = false;
    setCursor(Qt::CrossCursor);
    if (e->button() == Qt::LeftButton && wasDragging) {
        emit CropChanged(true);
    } else {
        // Another button released during a left drag also ends the drag here and drops the
        // rectangle.
        m_cropShown = false;
        update();
        emit CropChanged(false);
    }
}
