#pragma once
// A colour row of the format dialogs: a push button whose face shows the colour in a strip
// (the swatch) beside a drop arrow, over a hidden colour drop-down whose palette the button
// opens. A palette cell or the palette's custom colour ("Custom..." or Alt+M, or M on the
// drop-down) gives the row its colour; a cancelled custom colour dialog gives it the
// drop-down's colour the dialog opened with.
#include <QPushButton>

class cbtnddp;
class QFrame;

class ColourRow : public QPushButton
{
    Q_OBJECT
public:
    // name: the button's name ("btnTEXTCOLOR"); swatchName and dropDownName the strip's and
    // the drop-down's ("picTEXTCOLOR", "cbtndTEXTCOLOR").
    ColourRow(const QString &name, const QString &swatchName, const QString &dropDownName,
              const QString &toolTip, int colour, QWidget *parent);

    cbtnddp *dropDown() const { return m_dropDown; }
    QFrame *swatch() const { return m_swatch; }

    // The strip's colour, red in the low byte.
    int Colour() const { return m_colour; }
    // The strip and the drop-down show the colour; it counts as no choice of the user.
    void SetColour(int colour);
    // True once the user chose a colour in the palette or the custom colour dialog.
    bool Picked() const { return m_picked; }
    void ClearPicked() { m_picked = false; }
    // The palette size of the preferences: the drop-down reports its colour to the strip.
    void PaletteFromPreferences();

signals:
    // The user chose a colour: the sample is drawn again.
    void ColourChosen();

protected:
    // The hidden drop-down lies where the button is, so its palette opens under the button.
    void resizeEvent(QResizeEvent *e) override;

private:
    void stripSet(int colour);
    void custom();

    cbtnddp *m_dropDown = nullptr;
    QFrame *m_swatch = nullptr;
    int m_colour = 0;
    bool m_picked = false;
    bool m_quiet = false;
};
