#pragma once
// The arrow button of a colour row (Insert Table, Table Properties, Marquee): its caption, ten
// blanks and a Webdings "6", stands for a drop arrow at its right end. The free Webdings has no
// blank, so the button draws its face and the arrow itself and shows no caption text; the
// swatch lies over the left part of the face, the etched line between swatch and arrow.
#include <QPushButton>

class DropArrowButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *) override;
};

// The short etched line between a colour button's swatch and its arrow: one line in the system
// shadow colour beside one in the highlight colour.
class EtchedLine : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override;
};
