#pragma once
// A picture box with a persistent image: drawing goes into a memory image of the box's size,
// which the box paints whenever it repaints. The gradient painter and the system icons draw
// into it; windows place it like any other control.
#include <QImage>
#include <QWidget>

class PictureBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool AutoRedraw MEMBER AutoRedraw)
public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Drawing persists in the image while set.
    bool AutoRedraw = false;
    // The persistent image, as large as the box, filled with the back colour where new.
    QImage &Image();
    // Empties the image to the back colour.
    void Cls();
    // Repaints the box now from its image.
    void Refresh();

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QImage m_image;
};
