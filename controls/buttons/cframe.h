#pragma once
// A rectangular 3D border of eight one-pixel lines, two on each side, each with its own colour,
// and an optional caption in the top-left corner. Giving a line the back colour switches that
// edge off, so one control gives raised, sunken, etched, flat or no borders. It is a container:
// the host places its own controls inside it.
#include "controls/buttons/ButtonDraw.h"
#include "platform/activex/PropertyBag.h"

#include <QLine>
#include <QWidget>

class QLabel;

class cframe : public QWidget, public platform::PersistentControl
{
    Q_OBJECT
    Q_PROPERTY(int Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(uint BottomDarkShadowColor READ BottomDarkShadowColor WRITE setBottomDarkShadowColor)
    Q_PROPERTY(uint BottomShadowColor READ BottomShadowColor WRITE setBottomShadowColor)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QFont Font READ Font WRITE setFontProperty)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(uint LeftHighlightColor READ LeftHighlightColor WRITE setLeftHighlightColor)
    Q_PROPERTY(uint LeftLightShadowColor READ LeftLightShadowColor WRITE setLeftLightShadowColor)
    Q_PROPERTY(uint RightDarkShadowColor READ RightDarkShadowColor WRITE setRightDarkShadowColor)
    Q_PROPERTY(uint RightShadowColor READ RightShadowColor WRITE setRightShadowColor)
    Q_PROPERTY(uint TopHighlightColor READ TopHighlightColor WRITE setTopHighlightColor)
    Q_PROPERTY(uint TopLightShadowColor READ TopLightShadowColor WRITE setTopLightShadowColor)

public:
    using OLE_COLOR = zavctl::OLE_COLOR;
    // The eight lines, outer and inner on each side.
    enum LineId { TopHighlight, TopLightShadow, LeftHighlight, LeftLightShadow, RightShadow, RightDarkShadow,
                  BottomShadow, BottomDarkShadow, LineCount };
    struct Line {
        OLE_COLOR colour = 0;
        bool visible = true;
        QLine twips; // end points in twips from the top-left corner
    };

    explicit cframe(QWidget *parent = nullptr);

    int Alignment() const;
    void setAlignment(int a); // 0 left, 1 right, 2 centre
    OLE_COLOR BackColor() const { return m_back; }
    void setBackColor(OLE_COLOR c);
    QString Caption() const;
    void setCaption(const QString &text);
    QFont Font() const { return m_font; }
    void setFontProperty(const QFont &f);
    OLE_COLOR ForeColor() const { return m_fore; }
    void setForeColor(OLE_COLOR c);
    OLE_COLOR BottomDarkShadowColor() const { return m_lines[BottomDarkShadow].colour; }
    void setBottomDarkShadowColor(OLE_COLOR c) { setLineColour(BottomDarkShadow, c, "BOTTOMDARKSHADOWCOLOR"); }
    OLE_COLOR BottomShadowColor() const { return m_lines[BottomShadow].colour; }
    void setBottomShadowColor(OLE_COLOR c) { setLineColour(BottomShadow, c, "BOTTOMSHADOWCOLOR"); }
    OLE_COLOR LeftHighlightColor() const { return m_lines[LeftHighlight].colour; }
    void setLeftHighlightColor(OLE_COLOR c) { setLineColour(LeftHighlight, c, "LEFTHIGHLIGHTCOLOR"); }
    OLE_COLOR LeftLightShadowColor() const { return m_lines[LeftLightShadow].colour; }
    void setLeftLightShadowColor(OLE_COLOR c) { setLineColour(LeftLightShadow, c, "LEFTLIGHTSHADOWCOLOR"); }
    OLE_COLOR RightDarkShadowColor() const { return m_lines[RightDarkShadow].colour; }
    void setRightDarkShadowColor(OLE_COLOR c) { setLineColour(RightDarkShadow, c, "RIGHTDARKSHADOWCOLOR"); }
    OLE_COLOR RightShadowColor() const { return m_lines[RightShadow].colour; }
    void setRightShadowColor(OLE_COLOR c) { setLineColour(RightShadow, c, "RIGHTSHADOWCOLOR"); }
    OLE_COLOR TopHighlightColor() const { return m_lines[TopHighlight].colour; }
    void setTopHighlightColor(OLE_COLOR c) { setLineColour(TopHighlight, c, "TOPHIGHLIGHTCOLOR"); }
    OLE_COLOR TopLightShadowColor() const { return m_lines[TopLightShadow].colour; }
    void setTopLightShadowColor(OLE_COLOR c) { setLineColour(TopLightShadow, c, "TOPLIGHTSHADOWCOLOR"); }

    void ReadProperties(const platform::PropertyBag &bag) override;
    void WriteProperties(platform::PropertyBag &bag) const override;

    // The lines as the last layout placed them, and the caption label.
    const Line &line(LineId id) const { return m_lines[id]; }
    QLabel *captionLabel() const { return lblDESC; }
    // The line end points for an inner size of W x H twips.
    static void Layout(Line (&lines)[LineCount], int W, int H, OLE_COLOR back);

signals:
    void Click();
    void DblClick();
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void propertyChanged(const QString &key);

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void mouseDoubleClickEvent(QMouseEvent *) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void setLineColour(LineId id, OLE_COLOR c, const char *key);
    void layoutControl();
    void mouseEvent(QMouseEvent *e, bool fromLabel);

    Line m_lines[LineCount];
    QLabel *lblDESC = nullptr;
    OLE_COLOR m_back = 0x8000000F;
    OLE_COLOR m_fore = 0x80000012;
    QFont m_font;
};
