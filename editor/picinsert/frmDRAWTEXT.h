#pragma once
// Draw Text: one line of text drawn as a picture in a chosen font, colours and look (normal,
// gradient, shadow, glow) over a background colour or picture. The right mouse button places
// the text, the left one marks a part of the picture. Save As writes the picture (or the
// marked part) as a bitmap; Insert All and Insert Selection write it into the "Draw Text"
// folder and put it into the active page. Modeless and sizable; it starts afresh each time.
#include "TextEffects.h"
#include "documents/DocumentDialog.h"

#include <QFont>
#include <QImage>
#include <QRect>

class KeyedToolBar;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class cbtnddp;
class pnl;

// The drawing area: the drawn picture at its top-left corner and the selection's dotted
// outline, drawn so that it shows on any colour.
class DrawTextArea : public QWidget
{
public:
    explicit DrawTextArea(QWidget *parent = nullptr);
    const QImage &Picture() const { return m_picture; }
    void SetPicture(const QImage &picture);
    // The selection in pixels; an empty rectangle hides it.
    void SetSelection(const QRect &pixels);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QImage m_picture;
    QRect m_selection;
};

class frmDRAWTEXT : public DocumentDialog
{
    Q_OBJECT
public:
    explicit frmDRAWTEXT(QWidget *parent = nullptr);

    // Shows the window modeless over the main window; an open one only comes to the front.
    static frmDRAWTEXT *ShowModeless();

    enum Look { FXNORMAL, FXGRADIENT, FXSHADOW, FXGLOW };
    // Everything a drawing is made of.
    struct Drawing {
        QString text;
        QFont font;
        qint32 textColour = 0xFF0000, shadowColour = 0x00FF00, backColour = 0xFFFFFF;
        QString backPicture;
        Look look = FXNORMAL;
        QPoint at; // the text's top-left corner, in pixels
    };
    // The prints of a drawing's look (the effects' distances: gradient 7, shadow 3, glow 2).
    static QList<TextEffects::Print> LookPrints(const Drawing &d);
    // The drawing on a picture of that size: the background colour, the background picture at
    // its own size from the top-left corner, then the text in its look.
    static QImage DrawingRender(const Drawing &d, QSize size);
    // The part of a picture inside a selection given in twips (its start point and size): the
    // outline's last column and row left out, stretched to the selection's size; what lies
    // beyond the picture in the background colour. A null picture when the selection holds no
    // pixel.
    static QImage SelectionCut(const QImage &picture, QPoint startTwips, QSize sizeTwips, qint32 backColour);

    // The tag of a drawn picture: the file's full path as its only attribute.
    static QString PictureTag(const QString &picturePath);

    // What the window draws now.
    Drawing Current() const;

    QLineEdit *txtMAIN = nullptr;
    KeyedToolBar *tlbDRAWTEXT = nullptr;
    QComboBox *cboFONTNAME = nullptr;
    QComboBox *cboFONTSIZE = nullptr;
    cbtnddp *btndTEXTCOLORdraw = nullptr;
    cbtnddp *btndSHADOWCOLOR = nullptr;
    cbtnddp *btndBACKCOLORdraw = nullptr;
    QLabel *picCOLTEXT = nullptr;
    QLabel *picCOLTEXTSHADOW = nullptr;
    QLabel *picCOLTEXTBACK = nullptr;
    DrawTextArea *picMAINWINDOW = nullptr;
    pnl *pnlBOTTOM = nullptr;
    QPushButton *btnSAVE = nullptr;
    QPushButton *btnSEL = nullptr;
    QPushButton *btnINS = nullptr;
    QPushButton *btnCANCEL = nullptr;
    QPushButton *btnHELP = nullptr;

    // The text model: where the text stands (twips) and its font.
    QPoint TextPosition() const { return m_textAt; }
    void SetTextPosition(QPoint twips);
    // The selection (twips): its start point and size; empty while none shows.
    QRect Selection() const { return m_cropShown ? QRect(m_selStart, m_cropSize) : QRect(); }
    QString strBACKPICTURE;

public slots:
    void txtMAIN_Change();
    void cboFONTNAME_Click();
    void cboFONTSIZE_Click();
    void tlbDRAWTEXT_ButtonClick(const QString &key);
    void btnSAVE_Click();
    void btnINS_Click();
    void btnSEL_Click();
    void btnCANCEL_Click();
    void btnHELP_Click();

protected:
    void Load() override;
    void HelpPressed() override { btnHELP_Click(); }
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void DrawTextRender();
    void selectionClear();
    void layoutControls();
    void colourButtonsPlace();
    void colourConnect(cbtnddp *button, QLabel *swatch, bool customFromSwatch);
    void customColour(cbtnddp *button, QLabel *swatch, bool fromSwatch);
    void backgroundPicture();
    // Writes the picture into the "Draw Text" folder, puts it into the active document and
    // makes it the first recent picture; true when it went in (the window then closes). The
    // user is told where a picture that went nowhere was kept.
    bool PictureSaveInsert(const QImage &picture);
    bool PictureFileInsert(const QString &path);
    void areaMouse(QEvent *e);

    QFont m_font;
    QPoint m_textAt{540, 405};
    QPoint m_selStart;
    QSize m_cropSize;
    bool m_cropShown = false;
    bool blnMOUSEDOWN = false;
    Qt::MouseButton m_dragButton = Qt::NoButton;
};
