#pragma once
// The edited picture of the Picture Explorer's edit mode: a bitmap drawn stretched over the
// control's size (the displayed size), with the crop rectangle dragged out with the left button.
#include <QImage>
#include <QWidget>

class EditPicture : public QWidget
{
    Q_OBJECT
public:
    explicit EditPicture(QWidget *parent = nullptr);

    const QImage &Bitmap() const { return m_bitmap; }
    // A new bitmap, shown at its own size.
    void SetBitmap(const QImage &bitmap);
    // A new bitmap at the given displayed size.
    void SetBitmap(const QImage &bitmap, QSize displayed);
    // The bitmap at its displayed size (what filters, mirrors, crop and save work on).
    QImage Displayed() const;

    // The crop rectangle in displayed pixels; empty while none is drawn.
    QRect CropRect() const { return m_cropShown ? m_crop : QRect(); }
    void CropHide();

signals:
    // A drag ended: with the left button a rectangle stands (Crop is enabled), otherwise none.
    void CropChanged(bool standing);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QImage m_bitmap;
    QRect m_crop;
    bool m_cropShown = false;
    bool m_dragging = false;
};
