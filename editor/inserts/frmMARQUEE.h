#pragma once
// Insert > Marquee: one scrolling-text element built from the user's text and options and put
// in place of the page editor's selection of the active page. Modeless; it keeps its choices
// across inserts and forgets them when it closes.
#include "documents/DocumentDialog.h"

#include <QString>
#include <QVector>

class cbtnddp;
class QLabel;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class UpDown;

class frmMARQUEE : public DocumentDialog
{
    Q_OBJECT
public:
    explicit frmMARQUEE(QWidget *parent = nullptr);

    // What one marquee is made of; colours have red in the low byte.
    struct Marquee {
        QString align = QStringLiteral("left");
        QString behavior = QStringLiteral("Scroll");
        QString direction = QStringLiteral("left");
        QString amount = QStringLiteral("6");
        QString delay = QStringLiteral("90");
        qint32 backColor = 16777215;
        qint32 textColor = 16728064;
        QString text;
    };
    // The element: values without quotes, and the text as typed, so markup typed there stays
    // markup.
    static QString MarqueeHTML(const Marquee &m);
    // The choices the dialog shows now.
    Marquee Choices();

    QLineEdit *txtTEXTBAR = nullptr;
    QListWidget *lstLIST = nullptr;
    QGroupBox *framSPEED = nullptr;
    QGroupBox *framMOVEMENT = nullptr;
    QGroupBox *framFORMAT = nullptr;
    QGroupBox *framALIGNMENT = nullptr;
    QGroupBox *framDIRECTION = nullptr;
    UpDown *udnDELAY = nullptr;
    UpDown *udnSPEED = nullptr;
    QVector<QRadioButton *> optBEHAVIOR;
    QVector<QRadioButton *> optALIGN;
    QVector<QRadioButton *> optDIRECTION;
    QLabel *picTEXTCOLOR = nullptr;
    QPushButton *btnTEXTCOLOR = nullptr;
    cbtnddp *cbtndTEXTCOLOR = nullptr;
    QLabel *picBACKCOLOR = nullptr;
    QPushButton *btnBACKGROUNDCOLOR = nullptr;
    cbtnddp *cbtndBACKCOLOR = nullptr;
    QPushButton *btnINSERT = nullptr;
    QPushButton *btnCANCEL = nullptr;
    QPushButton *btnHELP = nullptr;

public slots:
    void btnINSERT_Click();
    void btnCANCEL_Click();
    void btnHELP_Click();
    void lstLIST_Click();

protected:
    void Load() override;
    void HelpPressed() override { btnHELP_Click(); }

private:
    void CustomColour(cbtnddp *button, QLabel *swatch);
    void ColourRow(QGroupBox *frame, int top, const char *label, const char *labelName, const char *swatchName,
                   const char *buttonName, const char *dropName, QLabel **swatch, QPushButton **button,
                   cbtnddp **drop);
};
