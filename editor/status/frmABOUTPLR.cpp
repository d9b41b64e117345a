/*
 * Builds the whole About box in its constructor, after which little is left to run but the support
 * button's click and the closing. The order there matters: controls are created and placed first,
 * FormFontsSetup then goes over them, and the real texts and last point sizes follow. The legal
 * texts come from static functions, so they can be had without a window.
 */
#include "frmABOUTPLR.h"

#include "controls/buttons/Separators.h"
#include "controls/buttons/cbtn.h"
#include "platform/shell/Twips.h"
#include "startup/MakerAddresses.h"
#include "startup/PictureBox.h"
#include "startup/modMETRICS.h"
#include "startup/modPRGMAIN.h"
#include "startup/modTEXTLIB.h"
#include "status/StatusDialogs.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

using statusdlg::label;
using statusdlg::px;
using statusdlg::setPointSize;
using statusdlg::tw;

QString frmABOUTPLR::LegalWarning()
{
    // The pieces join into one string without a line break, so a piece that stops inside a
    // sentence must carry its own trailing space.
    return "Warning: this computer program is protected by copyright law. Copying or passing on "
           "this program, or any part of it, without permission may be against the law.";
}

QString frmABOUTPLR::Disclaimer()
{
    return "Pelorin HTML is provided as it is, without any warranty of any kind. The maker is not "
           "liable for any loss or damage, of data or otherwise, that comes from using it. Always "
           "keep copies of your pages.";
}

QString frmABOUTPLR::Copyright() { return "Copyright (C) " + modTEXTLIB::strCOMPANYNAME; }

frmABOUTPLR::frmABOUTPLR(QWidget *parent) : QDialog(parent)
{
    setObjectName("frmABOUTPLR");
    setWindowTitle("About");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(px(7680), px(6960));

    // Created before the labels, so it lies beneath them: Qt puts later siblings on top.
    auto *Shape1 = new QWidget(this);
    Shape1->setObjectName("Shape1");
    // Reaches past the left, top and right edges, from -270 to 7755 in a window 7680 wide, and
    // ends at 1590, above the picture that starts at 1710.
    Shape1->setGeometry(tw(-270, -225, 8025, 1815));
    Shape1->setAutoFillBackground(true);
    statusdlg::colour(Shape1, QPalette::Window, Qt::white);

    Label3 = label(this, "Label3", QRect(px(90), px(180), px(7000), px(900)), QColor(192, 0, 0), false);
    Label3->setText(modTEXTLIB::strPRODUCTNAME);
    Label3->setFont(QFont("Times New Roman", 36));
    lblVERSION = label(this, "lblVERSION", QRect(px(180), px(1035), px(6000), px(330)), QColor(64, 64, 64), false);
    // Holds only until the load steps below set strVERSIONLABEL; the 14.25 points likewise give
    // way to 9.
    lblVERSION->setText("Version 1.0");
    lblVERSION->setFont(statusdlg::designFont("Times New Roman", 14.25));

    // the side picture: the title strips' gradient, upright
    Picture1 = new PictureBox(this);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(tw(90, 1710, 2520, 4365));

    lblWARNING = label(this, "lblWARNING", tw(2790, 1800, 4665, 1215), Qt::black);
    lblDISC = label(this, "lblDISC", tw(2790, 3105, 4575, 2220), Qt::black);
    lblCOPYRIGHT = label(this, "lblCOPYRIGHT", tw(2835, 5850, 3825, 300), Qt::black);

    auto *sepbar1 = new sepbar(this);
    sepbar1->setObjectName("sepbar1");
    sepbar1->setCaption("");
    sepbar1->setGeometry(tw(-180, 6210, 7710, 150));

    cbtnEMAIL = new cbtn(this);
    cbtnEMAIL->setObjectName("cbtnEMAIL");
    cbtnEMAIL->InitProperties(); // as a button placed on a window starts: enabled, takes clicks
    cbtnEMAIL->setGeometry(tw(135, 6525, 2310, 330));
    cbtnEMAIL->setButtonType(7);
    cbtnEMAIL->setCaption("ZAV Software Support");
    cbtnEMAIL->setToolTipText("Send an Email");
    QFont mail("Arial", 9);
    mail.setUnderline(true);
    cbtnEMAIL->setFontProperty(mail);
    cbtnEMAIL->setMouseIcon(QImage()); // the custom pointer: the link hand
    cbtnEMAIL->setCursor(Qt::PointingHandCursor);
    // Packs the three colour parts with the first in the lowest byte: 236, 233 and 216 make
    // 14215660.
    cbtnEMAIL->setBackColor(236 + 256 * 233 + 65536 * 216);
    connect(cbtnEMAIL, &cbtn::Click, this, &frmABOUTPLR::cbtnEMAIL_Click);

    btnCLOSE = new QPushButton("&Close", this);
    btnCLOSE->setObjectName("btnCLOSE");
    btnCLOSE->setGeometry(tw(6255, 6480, 1140, 375));
    btnCLOSE->setDefault(true);
    btnCLOSE->setFont(QFont("Arial", 9));
    connect(btnCLOSE, &QPushButton::clicked, this, &frmABOUTPLR::close);

    // Load
    modMETRICS::FormFontsSetup(this);
    lblVERSION->setText(modTEXTLIB::strVERSIONLABEL);
    lblWARNING->setText(LegalWarning());
    lblCOPYRIGHT->setText(Copyright());
    lblDISC->setText(Disclaimer());
    // The two calls cancel out and the button keeps its width, so both amounts must stay equal.
    cbtnEMAIL->resize(cbtnEMAIL->width() + px(15), cbtnEMAIL->height());
    cbtnEMAIL->resize(cbtnEMAIL->width() - px(15), cbtnEMAIL->height());
    // Set after FormFontsSetup, so these sizes have the last word whatever that call chose.
    setPointSize(lblWARNING, 8);
    setPointSize(lblDISC, 8);
    setPointSize(lblVERSION, 9);
    // Both colours have the top bit set, so as qint32 they are negative numbers; the cast keeps
    // the bits unchanged.
    modPRGMAIN::PictureGradientDraw(Picture1, 270, qint32(0x80000002), qint32(0x8000000F));

    statusdlg::helpOnF1(this);
    // Close is the default and the cancel button, also while the support button has the focus.
    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
        statusdlg::keyPresses(this, key, btnCLOSE);
    // Half the window's size taken from the screen's centre gives the top left corner: a 512 by
    // 464 window centred on (959, 539) goes to (703, 307). Without a screen the position is left
    // alone.
    if (const QScreen *s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - QPoint(width() / 2, height() / 2));
}

// The box stays open; it is passed along as the second argument.
void frmABOUTPLR::cbtnEMAIL_Click() { MakerAddresses::Open(MakerAddresses::SupportMail, this); }
