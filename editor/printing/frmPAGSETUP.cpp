/*
 * Builds the Page Setup dialog and works directly on the shared printer device while it is open.
 * Choosing a printer, paper or orientation changes the device at once, and the sample page is then
 * redrawn from the device's own measurements. Load first records how it found the printer, and
 * done() uses that record to put it back unless OK was pressed. Margins stay in their boxes until
 * OK writes them to the settings. The paper and orientation of the last OK live in static strings,
 * which the next opening applies again.
 */
#include "frmPAGSETUP.h"

#include "clsPRINTING.h"
#include "frmPAGHFSET.h"
#include "controls/buttons/Separators.h"
#include "platform/shell/Twips.h"
#include "spinner/UpDown.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsREGISTRY.h"
#include "startup/clsOBJECTS.h"
#include "startup/modMETRICS.h"
#include "startup/modSYSCOLORS.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

using platform::twipsToPixels;

// Paper and orientation codes kept as text for as long as the program runs, shared by successive
// dialogs. Empty means there is nothing to reapply. OK writes both, and Load also writes the
// orientation it ends up with.
QString frmPAGSETUP::strLASTORIENTATION;
QString frmPAGSETUP::strLASTPAPERSIZE;

namespace {

// Without a width the widget takes its natural size, as the labels here do, so its text must be
// set before the call. Other measures are twips relative to the direct parent.
void place(QWidget *w, double left, double top, double width = -1, double height = -1)
{
    if (width < 0) {
        w->adjustSize();
        w->move(twipsToPixels(left), twipsToPixels(top));
        return;
    }
    w->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// The margins are stored under the preview window's key, beside the zoom that PreviewOpen reads,
// and not under a key of this dialog.
QString marginsKey() { return modTEXTLIB::strREGROOT + QStringLiteral("frmPRNTPRVW") + modTEXTLIB::strREGDETAILS; }

// The index fixes which margin a value holds: 0 left, 1 right, 2 top, 3 bottom. Load and OK both
// list their boxes in that order, and changing it in one place would swap stored margins.
QString marginName(int i) { return modTEXTLIB::strPAGEMARGIN + QStringLiteral(" %1").arg(i); }

// Gives null when the printing service does not exist, so callers check the result before they use
// it.
PrinterDevice *printer() { return svc::clsPRINTING ? &svc::clsPRINTING->Printer() : nullptr; }

// A filled shape in a system colour (&H800000nn); its border, when it has one, in another.
void solid(QFrame *f, qint32 fill, qint32 border = 0)
{
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, modSYSCOLORS::ToQColor(fill));
    if (border)
        p.setColor(QPalette::WindowText, modSYSCOLORS::ToQColor(border));
    f->setPalette(p);
}

} // namespace

frmPAGSETUP::frmPAGSETUP(QWidget *parent)
    : DocumentDialog(parent, QStringLiteral("frmPAGSETUP"), QStringLiteral("Page Setup"), Placement::Position,
                     Placement::Position)
{
    setModal(true);
    setFixedSize(twipsToPixels(9405), twipsToPixels(5400));

    framPRINTER = new QGroupBox(QStringLiteral(" Paper "), this);
    framPRINTER->setObjectName(QStringLiteral("framPRINTER"));
    place(framPRINTER, 4365, 90, 4965, 3255);
    auto *paperBox = new QWidget(framPRINTER);
    place(paperBox, 100, 276, 4770, 2835);
    lblPRINTER = new QLabel(QStringLiteral("&Printer:"), paperBox);
    lblPRINTER->setObjectName(QStringLiteral("lblPRINTER"));
    place(lblPRINTER, 165, 105);
    cboPRINTER = new QComboBox(paperBox);
    cboPRINTER->setObjectName(QStringLiteral("cboPRINTER"));
    place(cboPRINTER, 1655, 57, 2940, 345);
    lblPRINTER->setBuddy(cboPRINTER);
    lblPAPERSIZE = new QLabel(QStringLiteral("Paper si&ze:"), paperBox);
    lblPAPERSIZE->setObjectName(QStringLiteral("lblPAPERSIZE"));
    place(lblPAPERSIZE, 165, 555);
    cboPAPERSIZE = new QComboBox(paperBox);
    cboPAPERSIZE->setObjectName(QStringLiteral("cboPAPERSIZE"));
    cboPAPERSIZE->setMaxVisibleItems(14);
    place(cboPAPERSIZE, 1655, 507, 2940, 345);
    lblPAPERSIZE->setBuddy(cboPAPERSIZE);
    lblSAMPLEWIDTH = new QLabel(QStringLiteral("Width"), paperBox);
    lblSAMPLEWIDTH->setObjectName(QStringLiteral("lblSAMPLEWIDTH"));
    place(lblSAMPLEWIDTH, 1650, 960, 1300, 255);
    lblSAMPLEHEIGHT = new QLabel(QStringLiteral("Height"), paperBox);
    lblSAMPLEHEIGHT->setObjectName(QStringLiteral("lblSAMPLEHEIGHT"));
    place(lblSAMPLEHEIGHT, 3000, 960, 1500, 255);
    lblORIENTATION = new QLabel(QStringLiteral("Orientation:"), paperBox);
    lblORIENTATION->setObjectName(QStringLiteral("lblORIENTATION"));
    place(lblORIENTATION, 165, 1350);
    optORIENTPORT = new QRadioButton(QStringLiteral("P&ortrait"), paperBox);
    optORIENTPORT->setObjectName(QStringLiteral("optORIENTPORT"));
    optORIENTPORT->setChecked(true);
    place(optORIENTPORT, 1655, 1260, 2895, 375);
    optORIENTLAND = new QRadioButton(QStringLiteral("L&andscape"), paperBox);
    optORIENTLAND->setObjectName(QStringLiteral("optORIENTLAND"));
    place(optORIENTLAND, 1655, 1575, 2895, 375);
    sepbar1 = new sepbar(paperBox);
    sepbar1->setObjectName(QStringLiteral("sepbar1"));
    sepbar1->setCaption(QStringLiteral("Header and Footer  "));
    place(sepbar1, -135, 2025, 4785, 240);
    btnHF = new QPushButton(QStringLiteral("&Edit Settings..."), paperBox);
    btnHF->setObjectName(QStringLiteral("btnHF"));
    place(btnHF, 2835, 2385, 1770, 375);

    framMARGINS = new QGroupBox(QStringLiteral(" Margins (Inches) "), this);
    framMARGINS->setObjectName(QStringLiteral("framMARGINS"));
    place(framMARGINS, 4365, 3420, 4965, 1320);
    auto *marginBox = new QWidget(framMARGINS);
    place(marginBox, 100, 276, 4725, 900);
    // Creates a label with its margin box and hands the label back through the pointer argument,
    // so one call fills two members. The label is made before the box and can be tied to it as
    // buddy only once both exist.
    auto margin = [&](const char *name, const char *caption, const char *labelName, QLabel **label, double lx,
                      double ly, double bx, double by) {
        *label = new QLabel(QString::fromLatin1(caption), marginBox);
        (*label)->setObjectName(QString::fromLatin1(labelName));
        place(*label, lx, ly);
        auto *box = new UpDown(marginBox);
        box->setObjectName(QString::fromLatin1(name));
        // Margins are inches from 0 to 100 and move in steps of a tenth.
        box->setMax(100);
        box->setMin(0);
        box->setInterval(0.1);
        box->setAllowDecPoint(true);
        box->setSyncBuddy(false);
        place(box, bx, by, 915, 330);
        (*label)->setBuddy(box);
        // All four boxes share one slot, which is enough because PageSampleDraw reads all of them
        // again.
        connect(box, &UpDown::Change, this, &frmPAGSETUP::udnMARGIN_Change);
        return box;
    };
    udnLEFT = margin("udnLEFT", "&Left:", "lblLeft", &lblLeft, 210, 105, 900, 45);
    udnRIGHT = margin("udnRIGHT", "&Right:", "lblRIGHTMARGIN", &lblRIGHTMARGIN, 210, 555, 900, 495);
    udnTOP = margin("udnTOP", "&Top:", "lblTop", &lblTop, 2550, 105, 3465, 45);
    udnBOTTOM = margin("udnBOTTOM", "&Bottom:", "lblBOTTOMMARGIN", &lblBOTTOMMARGIN, 2550, 540, 3465, 495);

    framPREVIEW = new QGroupBox(QStringLiteral(" Preview "), this);
    framPREVIEW->setObjectName(QStringLiteral("framPREVIEW"));
    place(framPREVIEW, 135, 90, 4110, 4650);
    // This is a child of the dialog and not of the Preview group, so its position is in dialog
    // coordinates. It is created after the group and therefore lies above it.
    picFRAMESAMPLE = new QWidget(this);
    picFRAMESAMPLE->setObjectName(QStringLiteral("picFRAMESAMPLE"));
    place(picFRAMESAMPLE, 270, 360, 3885, 4290);
    shpSHADOW = new QFrame(picFRAMESAMPLE);
    shpSHADOW->setObjectName(QStringLiteral("shpSHADOW"));
    solid(shpSHADOW, qint32(0x8000000F)); // button face
    picPAGESAMPLE = new QFrame(picFRAMESAMPLE);
    picPAGESAMPLE->setObjectName(QStringLiteral("picPAGESAMPLE"));
    picPAGESAMPLE->setFrameStyle(QFrame::Box | QFrame::Plain);
    picPAGESAMPLE->setAutoFillBackground(true);
    {
        QPalette p = picPAGESAMPLE->palette();
        p.setColor(QPalette::Window, Qt::white);
        picPAGESAMPLE->setPalette(p);
    }
    // The margin and text areas are children of the sample page, so they move and hide with it and
    // their positions count from its corner.
    shpMARGINAREA = new QFrame(picPAGESAMPLE);
    shpMARGINAREA->setObjectName(QStringLiteral("shpMARGINAREA"));
    shpMARGINAREA->setFrameStyle(QFrame::Box | QFrame::Plain);
    solid(shpMARGINAREA, qint32(0x80000005), qint32(0x80000006)); // window, in a window frame
    framSAMPLEMARGINS = new QFrame(picPAGESAMPLE);
    framSAMPLEMARGINS->setObjectName(QStringLiteral("framSAMPLEMARGINS"));
    framSAMPLEMARGINS->setEnabled(false);
    solid(framSAMPLEMARGINS, qint32(0x80000003)); // inactive title bar
    lblPRINTERROR = new QLabel(QStringLiteral("Printer unable to use this paper size."), picFRAMESAMPLE);
    lblPRINTERROR->setObjectName(QStringLiteral("lblPRINTERROR"));
    lblPRINTERROR->setAlignment(Qt::AlignCenter);
    lblPRINTERROR->setStyleSheet(QStringLiteral("color: #ff0000;"));
    place(lblPRINTERROR, 450, 3915, 2865, 225);
    // Starting shapes for the sample. PageSampleDraw passes the last margin and text areas back
    // into PageSample, so the first call needs valid ones. The text area lies 15 twips inside the
    // margin area on all sides: 165 + 15 = 180, and 1335 - 30 = 1305.
    m_sample.page = PageGeometry::SampleRect{1020, 990, 1725, 2220};
    m_sample.marginArea = PageGeometry::SampleRect{165, 165, 1335, 1875};
    m_sample.textArea = PageGeometry::SampleRect{180, 180, 1305, 1845};

    btnOKfrmFILPGS = new QPushButton(QStringLiteral("OK"), this);
    btnOKfrmFILPGS->setObjectName(QStringLiteral("btnOKfrmFILPGS"));
    btnOKfrmFILPGS->setDefault(true);
    place(btnOKfrmFILPGS, 5760, 4905, 1140, 375);
    btnCAncelpagset = new QPushButton(QStringLiteral("Cancel"), this);
    btnCAncelpagset->setObjectName(QStringLiteral("btnCAncelpagset"));
    place(btnCAncelpagset, 6975, 4905, 1140, 375);
    btnHELP = new QPushButton(QStringLiteral("&Help"), this);
    btnHELP->setObjectName(QStringLiteral("btnHELP"));
    place(btnHELP, 8190, 4905, 1140, 375);

    // The activated and clicked signals come from the user's own choice and not from
    // setCurrentIndex or setChecked. Code that selects something must therefore call the matching
    // slot itself, as ComboSelect and Load do.
    connect(cboPRINTER, QOverload<int>::of(&QComboBox::activated), this, &frmPAGSETUP::cboPRINTER_Click);
    connect(cboPAPERSIZE, QOverload<int>::of(&QComboBox::activated), this, &frmPAGSETUP::cboPAPERSIZE_Click);
    connect(optORIENTPORT, &QRadioButton::clicked, this, &frmPAGSETUP::optORIENTPORT_Click);
    connect(optORIENTLAND, &QRadioButton::clicked, this, &frmPAGSETUP::optORIENTLAND_Click);
    connect(btnOKfrmFILPGS, &QPushButton::clicked, this, &frmPAGSETUP::btnOKfrmFILPGS_Click);
    connect(btnCAncelpagset, &QPushButton::clicked, this, &frmPAGSETUP::btnCAncelpagset_Click);
    connect(btnHELP, &QPushButton::clicked, this, &frmPAGSETUP::btnHELP_Click);
    connect(btnHF, &QPushButton::clicked, this, &frmPAGSETUP::btnHF_Click);
}

// Selects an entry as if the user had picked it, including the work of its slot. The match is
// exact and case-sensitive, and a text not in the list changes nothing, neither the selection nor
// the printer.
void frmPAGSETUP::ComboSelect(QComboBox *box, const QString &text)
{
    const int i = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0)
        return;
    box->setCurrentIndex(i);
    if (box == cboPRINTER)
        cboPRINTER_Click();
    else
        cboPAPERSIZE_Click();
}

void frmPAGSETUP::Load()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    modMETRICS::FormFontsSetup(this);
    if (svc::clsOBJECTS) {
        svc::clsOBJECTS->ComboDropDownSize(cboPAPERSIZE, 12);
        svc::clsOBJECTS->ComboDropDownSize(cboPRINTER, 12);
    }
    PrinterDevice *p = printer();
    const bool available = svc::clsPRINTING && !svc::clsPRINTING->PrinterAvailableCheck().isEmpty();
    // With no printer the user gets message 11 and the lists stay unfilled. LoadFinalStep still
    // has to run, because it takes off the wait cursor set above.
    if (!available || !p) {
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(11);
        LoadFinalStep();
        return;
    }
    // Recorded before anything below touches the device, since selecting the printer in the list
    // already runs its slot. done() restores these three values when the dialog closes without OK.
    m_openPrinter = p->DeviceName();
    m_openPaper = p->PaperSize();
    m_openOrientation = p->Orientation();
    blnPAGESETUPOK = false;

    cboPRINTER->clear();
    for (const PrinterDevice::Installed &i : PrinterDevice::Printers())
        cboPRINTER->addItem(i.DeviceName);
    ComboSelect(cboPRINTER, p->DeviceName());

    // The last orientation goes to the printer first, because the option buttons below are set
    // from what the printer reports.
    if (!strLASTORIENTATION.isEmpty())
        p->SetOrientation(int(std::lround(strLASTORIENTATION.toDouble())));
    // Code 1 is portrait and 2 is landscape. setChecked does not emit clicked, so the slot is
    // called directly to set strORIENTATION and redraw. With another code the portrait button
    // stays checked, as the constructor left it.
    if (p->Orientation() == 1) {
        optORIENTPORT->setChecked(true);
        optORIENTPORT_Click();
    } else if (p->Orientation() == 2) {
        optORIENTLAND->setChecked(true);
        optORIENTLAND_Click();
    }

    cboPAPERSIZE->clear();
    strLASTORIENTATION = QString::number(p->Orientation());
    for (const PageGeometry::PaperSize &s : PageGeometry::PaperSizes())
        cboPAPERSIZE->addItem(s.name);
    // Applied before PaperSizeShow, which looks up the name of the printer's current size and
    // selects it in the list.
    if (!strLASTPAPERSIZE.isEmpty())
        p->SetPaperSize(int(std::lround(strLASTPAPERSIZE.toDouble())));
    PaperSizeShow();
    // A size with no name leaves the list unselected; OK then keeps that size's code.
    strPAPERSIZE = QString::number(p->PaperSize());

    UpDown *boxes[4] = {udnLEFT, udnRIGHT, udnTOP, udnBOTTOM};
    // A margin that was never stored starts at 1 inch, and so do all four when there is no
    // settings service.
    for (int i = 0; i < 4; ++i)
        boxes[i]->setText(svc::clsREGISTRY ? svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, marginsKey(),
                                                                          marginName(i), QStringLiteral("1"))
                                           : QStringLiteral("1"));
    // Drawn again now that all four margins are in their boxes; the earlier drawings in this
    // method ran before they were loaded.
    PageSampleDraw();
    // The paper code from the last OK wins over the one the printer reports, so pressing OK
    // without a change keeps it even if the printer answers with another.
    if (!strLASTPAPERSIZE.isEmpty())
        strPAPERSIZE = QString::number(int(std::lround(strLASTPAPERSIZE.toDouble())));
    if (!strLASTORIENTATION.isEmpty())
        strORIENTATION = QString::number(int(std::lround(strLASTORIENTATION.toDouble())));
    LoadFinalStep();
}

// Ends both paths of Load: it clears the paper error, enables the controls and removes the wait
// cursor. It must run once for each wait cursor Load sets, or the cursor stack would be left
// uneven.
void frmPAGSETUP::LoadFinalStep()
{
    lblPRINTERROR->setText(QString());
    picPAGESAMPLE->setVisible(true);
    lblSAMPLEWIDTH->setVisible(true);
    lblSAMPLEHEIGHT->setVisible(true);
    for (UpDown *b : {udnLEFT, udnRIGHT, udnTOP, udnBOTTOM})
        b->setEnabled(true);
    optORIENTPORT->setEnabled(true);
    optORIENTLAND->setEnabled(true);
    shpSHADOW->setVisible(true);
    btnOKfrmFILPGS->setEnabled(true);
    QApplication::restoreOverrideCursor();
}

void frmPAGSETUP::cboPRINTER_Click()
{
    if (PrinterDevice *p = printer())
        p->Select(cboPRINTER->currentText());
    btnOKfrmFILPGS->setEnabled(true);
    // The new printer may not take the chosen paper, so the size is applied and checked again.
    // This has to follow the line that enables OK, because an unusable size disables the button
    // once more.
    cboPAPERSIZE_Click();
}

// Tries the chosen paper on the printer and shows or hides the page, the labels and the error by
// the result. The sample is redrawn last, as its shadow follows the page's visibility.
void frmPAGSETUP::cboPAPERSIZE_Click()
{
    PrinterDevice *p = printer();
    bool usable = true;
    const int code = PageGeometry::PaperCode(cboPAPERSIZE->currentText());
    // A name without a code, which gives 0, is not sent to the printer and counts as usable. The
    // same holds when there is no printer device.
    if (p && code)
        usable = p->SetPaperSize(code);
    if (!usable)
        lblPRINTERROR->setText(QStringLiteral("Printer unable to use this paper size."));
    picPAGESAMPLE->setVisible(usable);
    // The list type is spelled out because the pointers are of different widget classes and no
    // common type could be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{btnHF, lblLeft, lblTop, framMARGINS, lblRIGHTMARGIN,
                                                       lblBOTTOMMARGIN, lblORIENTATION, btnOKfrmFILPGS,
                                                       optORIENTPORT, optORIENTLAND})
        w->setEnabled(usable);
    lblSAMPLEWIDTH->setVisible(usable);
    lblSAMPLEHEIGHT->setVisible(usable);
    lblPRINTERROR->setVisible(!usable);
    for (UpDown *b : {udnLEFT, udnRIGHT, udnTOP, udnBOTTOM})
        b->setEnabled(picPAGESAMPLE->isVisibleTo(picFRAMESAMPLE));
    if (p)
        strPAPERSIZE = QString::number(p->PaperSize());
    PageSampleDraw();
}

// The printer is turned before the sample is drawn, because the sample's proportions come from the
// device. The string holds the same code that done() sends to the printer after OK.
void frmPAGSETUP::optORIENTLAND_Click()
{
    if (PrinterDevice *p = printer())
        p->SetOrientation(2);
    strORIENTATION = QStringLiteral("2");
    PageSampleDraw();
    btnOKfrmFILPGS->setEnabled(true);
}

void frmPAGSETUP::optORIENTPORT_Click()
{
    strORIENTATION = QStringLiteral("1");
    if (PrinterDevice *p = printer())
        p->SetOrientation(1);
    // Must follow the change of orientation, or the sample would show the previous one.
    PageSampleDraw();
    btnOKfrmFILPGS->setEnabled(true);
}

// Affects the sample and the OK button; the stored margins stay as they are until OK.
void frmPAGSETUP::udnMARGIN_Change()
{
    PageSampleDraw();
    btnOKfrmFILPGS->setEnabled(true);
}

// Selecting the name runs cboPAPERSIZE_Click, which sends the same size to the printer again and
// refreshes the page. A size without a name leaves the list as it is.
void frmPAGSETUP::PaperSizeShow()
{
    if (PrinterDevice *p = printer()) {
        const QString name = PageGeometry::PaperName(p->PaperSize());
        if (!name.isEmpty())
            ComboSelect(cboPAPERSIZE, name);
    }
}

// Reads the device and the four margin boxes afresh on each call, so callers need to pass nothing
// but must have updated those first. Without a printer the old sample stays.
void frmPAGSETUP::PageSampleDraw()
{
    PrinterDevice *p = printer();
    if (!p)
        return;
    const double wide = PageGeometry::PageConversion(p->ScaleWidthPixels(), p->TwipsPerPixelX());
    const double high = PageGeometry::PageConversion(p->ScaleHeightPixels(), p->TwipsPerPixelY());
    // The previous margin and text areas are inputs as well as results, which is why m_sample is
    // kept between calls.
    m_sample = PageGeometry::PageSample(wide, high, udnLEFT->Text(), udnRIGHT->Text(), udnTOP->Text(),
                                        udnBOTTOM->Text(), m_sample.marginArea, m_sample.textArea);
    auto put = [](QWidget *w, const PageGeometry::SampleRect &r) { place(w, r.left, r.top, r.width, r.height); };
    put(picPAGESAMPLE, m_sample.page);
    put(shpMARGINAREA, m_sample.marginArea);
    put(framSAMPLEMARGINS, m_sample.textArea);
    put(shpSHADOW, m_sample.shadow);
    // The shadow must not remain alone when an unusable paper hides the page, and lower() keeps it
    // behind the page.
    shpSHADOW->setVisible(picPAGESAMPLE->isVisibleTo(picFRAMESAMPLE));
    shpSHADOW->lower();
    // The labels use the physical size of the sheet, while the sample page above is shaped from
    // the Scale measurements.
    lblSAMPLEWIDTH->setText(PageGeometry::InchesLabel(
        QStringLiteral("Width"), PageGeometry::PageConversion(p->PhysicalWidthPixels(), p->TwipsPerPixelX())));
    lblSAMPLEHEIGHT->setText(PageGeometry::InchesLabel(
        QStringLiteral("Height"), PageGeometry::PageConversion(p->PhysicalHeightPixels(), p->TwipsPerPixelY())));
}

void frmPAGSETUP::btnOKfrmFILPGS_Click()
{
    // Set before accept(), because accept() leads into done(), which reads this flag to decide
    // whether to keep or restore the printer's settings.
    blnPAGESETUPOK = true;
    UpDown *boxes[4] = {udnLEFT, udnRIGHT, udnTOP, udnBOTTOM};
    // The texts as they stand; the printing reads an empty one as 0, as the sample shows it.
    for (int i = 0; i < 4; ++i)
        if (svc::clsREGISTRY)
            svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, marginsKey(), marginName(i), boxes[i]->Text());
    // Remembered for the next opening. The codes are normalised to whole numbers, so "2" stays
    // "2", and text that is not a number would become "0".
    strLASTORIENTATION = QString::number(int(std::lround(strORIENTATION.toDouble())));
    strLASTPAPERSIZE = QString::number(int(std::lround(strPAPERSIZE.toDouble())));
    accept();
}

// reject() leads into done() with the flag still false, which puts the printer back.
void frmPAGSETUP::btnCAncelpagset_Click() { reject(); }

// OK, Cancel and Escape all end here, so the printer is settled in one place. That happens before
// the base class ends the dialog, and code after exec() therefore finds the final state.
void frmPAGSETUP::done(int r)
{
    if (PrinterDevice *p = printer()) {
        if (blnPAGESETUPOK) {
            // The printer itself needs no selecting after OK, as cboPRINTER_Click did that when it
            // was chosen. Paper and orientation are sent again from the accepted strings.
            p->SetPaperSize(int(std::lround(strPAPERSIZE.toDouble())));
            p->SetOrientation(int(std::lround(strORIENTATION.toDouble())));
        } else if (!m_openPrinter.isEmpty()) {
            // Closing without OK leaves the printer as this opening found it.
            p->Select(m_openPrinter);
            p->SetPaperSize(m_openPaper);
            p->SetOrientation(m_openOrientation);
        }
    }
    blnPAGESETUPOK = false;
    FormForget(this);
    DocumentDialog::done(r);
}

// Does nothing when the library service is absent.
void frmPAGSETUP::btnHELP_Click()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen(QStringLiteral("menufilepagesetup.html"));
}

void frmPAGSETUP::btnHF_Click()
{
    frmPAGHFSET *d = Form<frmPAGHFSET>();
    // Made a child of this dialog so that it opens above it, with its flags passed along so that
    // it stays a window of its own.
    if (d->parentWidget() != this)
        d->setParent(this, d->windowFlags());
    // The header and footer dialog stores its values with its own OK, so cancelling Page Setup
    // afterwards does not take them back.
    d->exec();
}
