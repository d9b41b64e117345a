#pragma once
// The gradient painter of the dialogs' title strips and the calculator's panel: lines
// perpendicular to the direction Angle (degrees, counter-clockwise from rightwards on the
// screen), blended from Color1 to Color2, drawn into a picture box's persistent image.
// Reach it through modPRGMAIN::PictureGradientDraw.
#include <QPointF>
#include <QVector>

class QPainter;
class QWidget;

class clsPICGRDNT
{
public:
    virtual ~clsPICGRDNT() = default;

    // Kept in 0 up to 360: 370 reads back 10, -90 reads 270.
    void setAngle(float fData);
    float Angle() const { return m_angle; }
    // A system-colour value (index 0..24) is resolved when written; other values stay as given.
    void setColor1(qint32 lData);
    qint32 Color1() const { return m_color1; }
    void setColor2(qint32 lData);
    qint32 Color2() const { return m_color2; }

    // lSteps colours (at least 2) from lColor1 to lColor2 into laRetColors; returns the count.
    qint32 BlendColors(qint32 lColor1, qint32 lColor2, qint32 lSteps, QVector<qint32> &laRetColors);
    // Paints a picture box (a PictureBox) of at least 2 x 2 pixels; true when painted.
    bool Draw(QWidget *picObj);

private:
    struct PointSng {
        float x = 0, y = 0;
    };
    qint32 GradientPaint(QPainter &dc, qint32 w, qint32 h);
    static void PointRotate(const PointSng &centre, PointSng &pt, float a);
    static double DivideSafe(double a, double b);

    qint32 m_color1 = 0xFFFFD0;
    qint32 m_color2 = 0x400000;
    float m_angle = 315;
};
