/*
 * Keeps a picture in memory and paints it over the back colour; drawing code writes to the image
 * and then asks for a repaint.
 */
#include "PictureBox.h"

#include <QPainter>

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {}

QImage &PictureBox::Image()
{
    // At least 1 x 1, since a QImage without size is null and cannot be painted on.
    const QSize s = size().expandedTo(QSize(1, 1));
    if (m_image.size() != s) {
        QImage grown(s, QImage::Format_RGB32);
        grown.fill(palette().color(backgroundRole()));
        if (!m_image.isNull()) {
            QPainter p(&grown);
            // After a resize the old picture stays at the top left; a smaller box cuts it off.
            p.drawImage(0, 0, m_image);
        }
        m_image = grown;
    }
    return m_image;
}

void PictureBox::Cls()
{
    Image().fill(palette().color(backgroundRole()));
    update();
}

void PictureBox::Refresh() { repaint(); }

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(backgroundRole()));
    if (!m_image.isNull())
        p.drawImage(0, 0, m_image);
}
