#pragma once
// The separator controls: lnev (a vertical pair of lines, for the grid's header columns), lneh
// (a horizontal line with a caption at its left end, for the colour palette window), sepbar (a
// captioned horizontal bar: a frame's caption and etched top edge) and sepvbar (a vertical
// etched line). lnev and lneh choose between the flat and the classic etched look at every
// layout; sepbar and sepvbar look as a frame border does.
#include "controls/buttons/ButtonDraw.h"
#include "platform/activex/PropertyBag.h"

#include <QLine>
#include <QWidget>

class QLabel;

namespace zavctl {
// Shadow and highlight colours of a separator's two lines.
struct SeparatorColours {
    OLE_COLOR shadow;
    OLE_COLOR highlight;
};
// The flat look shades the system face by step and hides the highlight in the back colour;
// the classic look etches with the system shadow and highlight.
SeparatorColours SeparatorLineColours(bool flat, int step, OLE_COLOR backColor);
// A caption as lneh and sepbar store it: trimmed, followed by two blanks.
QString SeparatorCaption(const QString &text);
// The inset of lneh's lines, in twips, from the metrics size in twips and twips per pixel.
int SeparatorInset(int metricsTwips, double twipsPerPixel);
} // namespace zavctl

class lnev : public QWidget, public platform::PersistentControl
{
    Q_OBJECT
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
public:
    explicit lnev(QWidget *parent = nullptr);
    zavctl::OLE_COLOR BackColor() const { return m_back; }
    void setBackColor(zavctl::OLE_COLOR c);
    void InitProperties() override { layoutLines(); }
    void ReadProperties(const platform::PropertyBag &bag) override;
    void WriteProperties(platform::PropertyBag &bag) const override;

    // Line positions (twips) and colours as the last layout left them.
    QLineF shadowLine() const { return m_shadow; }
    QLineF highlightLine() const { return m_highlight; }
    zavctl::SeparatorColours lineColours() const { return m_colours; }
    void layoutLines();

signals:
    void propertyChanged(const QString &key);

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override { layoutLines(); }

private:
    zavctl::OLE_COLOR m_back = 0x8000000F;
    QLineF m_shadow, m_highlight;
    zavctl::SeparatorColours m_colours{0x80000010, 0x80000014};
};

class lneh : public QWidget, public platform::PersistentControl
{
    Q_OBJECT
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QFont Font READ Font WRITE setFontProperty)
public:
    explicit lneh(QWidget *parent = nullptr);
    zavctl::OLE_COLOR BackColor() const { return m_back; }
    void setBackColor(zavctl::OLE_COLOR c);
    QString Caption() const;
    void setCaption(const QString &text);
    QFont Font();
    void setFontProperty(const QFont &f);
    void ReadProperties(const platform::PropertyBag &bag) override;
    void WriteProperties(platform::PropertyBag &bag) const override;

    QLineF shadowLine() const { return m_shadow; }
    QLineF highlightLine() const { return m_highlight; }
    zavctl::SeparatorColours lineColours() const { return m_colours; }
    QLabel *captionLabel() const { return lblCAPTION; }
    void layoutLines();

signals:
    void propertyChanged(const QString &key);

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override { layoutLines(); }

private:
    void FrameFit();
    void applyBack();

    QLabel *lblCAPTION = nullptr;
    zavctl::OLE_COLOR m_back = 0x8000000F;
    QFont m_font;
    QLineF m_shadow, m_highlight;
    zavctl::SeparatorColours m_colours{0x80000010, 0x80000014};
    QSize m_framNameSize; // the hidden frame that mirrors the caption (twips)
};

class sepbar : public QWidget, public platform::PersistentControl
{
    Q_OBJECT
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QFont Font READ Font WRITE setFontProperty)
public:
    explicit sepbar(QWidget *parent = nullptr);
    zavctl::OLE_COLOR BackColor() const { return m_back; }
    void setBackColor(zavctl::OLE_COLOR c);
    QString Caption() const { return zavctl::SeparatorCaption(m_caption); }
    void setCaption(const QString &text);
    QFont Font() const { return m_font; }
    void setFontProperty(const QFont &f);
    void ReadProperties(const platform::PropertyBag &bag) override;
    void WriteProperties(platform::PropertyBag &bag) const override;
    // The caption exactly as the bar shows it.
    QString shownCaption() const { return m_caption; }

signals:
    void propertyChanged(const QString &key);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    zavctl::OLE_COLOR m_back = 0x8000000F;
    QString m_caption;
    QFont m_font;
};

class sepvbar : public QWidget
{
    Q_OBJECT
public:
    explicit sepvbar(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;
};
