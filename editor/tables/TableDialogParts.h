#pragma once
// What the table dialogs share: the colour rows (check box, arrow button, swatch and the hidden
// colour drop-down whose palette the button opens), the page list with its title strip, control
// placing in twips, and the Browse of a background picture.
#include "documents/DocumentDialog.h"

#include <QList>
#include <QPushButton>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class PictureBox;
class UpDown;
class cbtnddp;

namespace TableDialogParts {

// A table dialog owned by owner, placed over it before its first load.
void OwnerSet(DocumentDialog *dialog, QWidget *owner);
// A modeless table tool over the main window: owned by it, loaded once, shown and on top.
void ShowOwned(DocumentDialog *dialog);

// Labels take the size of their text again, once the dialog's fonts are set.
void FitCaptions(QWidget *dialog);
// Places a control in twips inside its parent.
void Place(QWidget *w, int left, int top, int width, int height);
QLabel *Label(QWidget *parent, const char *name, const QString &text, int left, int top);
// An up-down box with its limits and text, labelled; the label is the box's buddy.
UpDown *NumberBox(QWidget *parent, const char *name, const QString &text, int min, int max, int left, int top,
                  int width);
QCheckBox *CheckBox(QWidget *parent, const char *name, const QString &text, int left, int top, int width);
QGroupBox *Frame(QWidget *parent, const char *name, const QString &caption, int left, int top, int width, int height);
// A check box on the frame's caption line, with the label over the caption's words that ticks it.
QCheckBox *CaptionCheck(QGroupBox *frame, const char *name, const QString &text, const char *label);

// A key released on the check box moves the focus to target while the dialog is visible
// (nothing while target is disabled).
void FocusOnKeyRelease(QCheckBox *check, QWidget *target);

// The Browse of the dialogs' background picture: the program's open dialog on pictures from
// the last folder opened; the picture's path relative to the active document goes into the box.
// A cancelled dialog changes nothing. resetFilter starts the dialog at its first filter.
void PictureBrowse(QWidget *owner, QLineEdit *box, bool resetFilter);

// The swatch of a colour row: its BackColor (red in the low byte, system colours allowed) is
// the colour of the row. It takes no input.
class ColourSwatch : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int BackColor READ BackColor WRITE setBackColor)
public:
    explicit ColourSwatch(QWidget *parent);
    int BackColor() const { return m_colour; }
    void setBackColor(int colour);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int m_colour = 0;
};

// One colour row. The arrow button ("          6" in Webdings, a drop arrow at its right end)
// carries the swatch on its face; its click opens the palette of the hidden drop-down lying at
// the same place, whose pointed and picked colours go into the swatch, and whose Custom entry
// (or Alt+M) opens the colour dialog at the drop-down's colour.
class ColourRow : public QObject
{
    Q_OBJECT
public:
    // Names of the button, the swatch and the drop-down; the button's place in twips; the
    // drop-down's first colour.
    ColourRow(QWidget *parent, const char *button, const char *swatch, const char *dropDown, int left, int top,
              qint32 startColour);

    QPushButton *btn = nullptr;
    ColourSwatch *pic = nullptr;
    cbtnddp *cbtnd = nullptr;

    // Button enabled and swatch shown, or both off.
    void Show(bool on);
    // The swatch's colour as a 24-bit colour (a system colour as it looks now).
    qint32 Colour() const;
    // Drop-down and swatch take the colour.
    void SetColour(qint32 colour);
    // The palette size of the preferences; the drop-down reports its colour into the swatch.
    void PaletteApply();
    // The arrow button's Webdings font again, after the dialog's fonts were set.
    void ArrowFont();

    void btn_Click();
    void cbtnd_MoreClick();

private:
    void fromEvent(const QString &colourText);
};

// The paged dialogs (Insert Table, Table Properties): the page list on the left, the title
// strip that names the page shown, the pages at one place right of the list; F1 opens the help
// page, Esc closes, only the position is kept.
class PagesDialog : public DocumentDialog
{
    Q_OBJECT
public:
    QListWidget *lstOPTIONS = nullptr;
    PictureBox *picBORDERTITLE = nullptr;
    QLabel *lblTITLE = nullptr;

    // The page of that list item shown and the others hidden; the page's control takes the
    // focus while the dialog is visible.
    void lstOPTIONS_Click();
    // The panel shown, or nullptr.
    QWidget *PageShown() const;

protected:
    PagesDialog(QWidget *parent, const char *name, const QString &caption, int widthTwips, int heightTwips,
                const QString &helpPage, bool ctrlTab);
    // A page panel of that list item, a frame when it has a caption.
    QWidget *AddPage(const QString &item, const char *panel, const QString &frameCaption = QString());
    void SetPageFocus(QWidget *panel, QWidget *focus);
    // The dialog's opening steps they share: the title strip's gradient, the fonts (the arrow
    // buttons keep Webdings), the palettes, the first page.
    void LoadCommon(const QList<ColourRow *> &rows);
    void HelpPressed() override;
    void showEvent(QShowEvent *e) override;

private:
    struct Page {
        QString item;
        QWidget *panel;
        QWidget *focus;
    };
    QList<Page> m_pages;
    QString m_help;
    bool m_opened = false;
    void pageStep(int delta);
};

} // namespace TableDialogParts
