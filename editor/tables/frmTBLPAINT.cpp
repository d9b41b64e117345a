/*
 * Builds the Table Paint window and manages its opening and closing; no table is touched here. The
 * constructor makes a check box and a colour row from each entry of a small list, keeps the pairs
 * in m_rows and also hands them to the named members. Load goes through m_rows to finish the
 * colour rows, and Painting() reports whether the window is on show.
 */
#include "frmTBLPAINT.h"

#include "TableMarkup.h"

#include "controls/buttons/Separators.h"
#include "mainwindow/MainWindow.h"
#include "platform/shell/Twips.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsLIBRARY.h"
#include "startup/modMETRICS.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

using namespace TableDialogParts;
using TableMarkup::Colour;

frmTBLPAINT::frmTBLPAINT(QWidget *parent)
    : DocumentDialog(parent, QStringLiteral("frmTBLPAINT"), QStringLiteral("Table Paint"), Placement::Position,
                     Placement::Position)
{
    // setWindowFlags replaces the whole set, so only the title, the system menu and the close
    // button are asked for, which suits a window of fixed size.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(platform::twipsToPixels(7065), platform::twipsToPixels(3480));
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    framCOLORS = Frame(this, "framCOLORS", QStringLiteral(" Objects "), 135, 90, 4470, 2760);
    picframOBJECTS = new QWidget(framCOLORS);
    picframOBJECTS->setObjectName(QStringLiteral("picframOBJECTS"));
    Place(picframOBJECTS, 90, 270, 4245, 2340);
    struct Row {
        const char *check, *caption;
        int checkTop;
        const char *button, *swatch, *dropDown;
        int buttonTop;
        Colour colour;
    };
    // The order of the entries matters: the named members are taken from m_rows by index further
    // down, from 0 for the background to 3 for the shadow. Moving an entry without changing those
    // lines would tie a member to the wrong controls.
    const Row rows[] = {
        {"chkBACKCOLOR", "Backgro&und", 90, "btnBACKGROUNDCOLOR", "picBACKCOLOR", "cbtndBACKGROUNDCOLOR", 90, Colour::Back},
        {"chkBORDERCOLOR", "&Border (Mono Style)", 765, "btnBORDERCOLOR", "picTEXTCOLOR", "cbtndBORDERCOLOR", 750, Colour::Border},
        {"chkBORDERHLIGHT", "B&order highlight (3D Style)", 1440, "btnBORDERHLIGHT", "picHIGHLIGHT", "cbtndBORDERHLIGHT", 1440,
         Colour::Light},
        {"chkBORDERSHADOW", "Border &shadow (3D Style)", 1935, "btnBORDERSHADOW", "picSHADOW", "cbtndBORDERSHADOW", 1935,
         Colour::Dark},
    };
    for (const Row &r : rows) {
        QCheckBox *check = CheckBox(picframOBJECTS, r.check, QString::fromUtf8(r.caption), 90, r.checkTop, 2745);
        check->setFixedHeight(platform::twipsToPixels(330));
        auto *row = new ColourRow(picframOBJECTS, r.button, r.swatch, r.dropDown, 2925, r.buttonTop,
                                  TableMarkup::kStartColour[r.colour]);
        m_rows.append({check, row});
        // The lambda copies both pointers, since the loop variables are gone when it runs. With
        // row as the context object, the connection ends when the row is destroyed.
        connect(check, &QCheckBox::toggled, row, [check, row] { row->Show(check->isChecked()); });
    }
    chkBACKCOLOR = m_rows[0].first;
    chkBORDERCOLOR = m_rows[1].first;
    chkBORDERHLIGHT = m_rows[2].first;
    chkBORDERSHADOW = m_rows[3].first;
    rowBACKGROUND = m_rows[0].second;
    rowBORDER = m_rows[1].second;
    rowHIGHLIGHT = m_rows[2].second;
    rowSHADOW = m_rows[3].second;
    rowBACKGROUND->btn->setDefault(true);
    // The first pair spells out its type because a list of bare braces gives the loop nothing to
    // deduce from.
    for (const auto &[name, top] : {std::pair<const char *, int>{"sepbar1", 495}, {"sepbar2", 1170}}) {
        auto *s = new sepbar(picframOBJECTS);
        s->setObjectName(QString::fromLatin1(name));
        Place(s, 0, top, 4110, 195);
    }

    framFUNCTIONS = Frame(this, "framFUNCTIONS", QStringLiteral(" To Do "), 4770, 90, 2130, 2760);
    picframTODO = new QWidget(framFUNCTIONS);
    picframTODO->setObjectName(QStringLiteral("picframTODO"));
    Place(picframTODO, 90, 255, 1995, 2085);
    optAPPLYCOLOR = new QRadioButton(QStringLiteral("&Paint new color"), picframTODO);
    optAPPLYCOLOR->setObjectName(QStringLiteral("optAPPLYCOLOR"));
    Place(optAPPLYCOLOR, 135, 45, 1815, 375);
    // Both radio buttons share the parent picframTODO, so checking one clears the other. With one
    // checked from the start, a choice is set from the beginning.
    optAPPLYCOLOR->setChecked(true);
    optREMOVECOLOR = new QRadioButton(QStringLiteral("&Remove color"), picframTODO);
    optREMOVECOLOR->setObjectName(QStringLiteral("optREMOVECOLOR"));
    Place(optREMOVECOLOR, 135, 450, 1815, 375);

    btnCLOSE = new QPushButton(QStringLiteral("&Close"), this);
    btnCLOSE->setObjectName(QStringLiteral("btnCLOSE"));
    Place(btnCLOSE, 4545, 3015, 1140, 375);
    btnHELP = new QPushButton(QStringLiteral("&Help"), this);
    btnHELP->setObjectName(QStringLiteral("btnHELP"));
    Place(btnHELP, 5760, 3015, 1140, 375);
    connect(btnCLOSE, &QPushButton::clicked, this, &frmTBLPAINT::btnCLOSE_Click);
    connect(btnHELP, &QPushButton::clicked, this, &frmTBLPAINT::btnHELP_Click);
}

void frmTBLPAINT::ShowModeless() { ShowOwned(Form<frmTBLPAINT>()); }

bool frmTBLPAINT::Painting()
{
    // Looks only for a window already loaded, so asking does not create one. A loaded window that
    // is hidden counts as not painting.
    frmTBLPAINT *d = FormIfLoaded<frmTBLPAINT>();
    return d && d->isVisible();
}

void frmTBLPAINT::done(int r)
{
    // Comes before the base call, so code that runs during the closing no longer finds this
    // dialog.
    FormForget(this);
    DocumentDialog::done(r);
}

void frmTBLPAINT::Load()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    modMETRICS::FormFontsSetup(this);
    for (const auto &[check, row] : m_rows)
        row->PaletteApply();
    // Runs after FormFontsSetup, so what it sets on the rows is what stays.
    for (const auto &[check, row] : m_rows)
        row->ArrowFont();
    QApplication::restoreOverrideCursor();
}

// Closing a visible QDialog goes through reject() to done(), so the button and the title bar's
// close box both end in FormForget.
void frmTBLPAINT::btnCLOSE_Click() { close(); }

// HelpPressed() leads here too, so both ways of asking for help open the same page. Without a
// library object nothing happens.
void frmTBLPAINT::btnHELP_Click()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen(QStringLiteral("menutabletablepaint.html"));
}
