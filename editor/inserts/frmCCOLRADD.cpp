/*
 * Takes six hexadecimal digits and adds them as a colour code to the open colour manager's list.
 * Each change of the box runs through txtCODE_Change, which rewrites the text with CodeDigits
 * until it is stable and then enables Add when all six digits are there. Add looks the manager up
 * at that moment, puts the code into its list and closes this window.
 */
#include "frmCCOLRADD.h"

#include "ToolLayout.h"
#include "frmCCOLRINS.h"

#include "controls/buttons/Separators.h"
#include "mainwindow/MainWindow.h"
#include "startup/Forms.h"
#include "startup/PictureBox.h"
#include "startup/Services.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsREGISTRY.h"
#include "startup/modMETRICS.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>

using namespace ToolLayout;

frmCCOLRADD::frmCCOLRADD(QWidget *parent)
    : DocumentDialog(parent, QStringLiteral("frmCCOLRADD"), QStringLiteral("New Color"), Placement::Position,
                     Placement::Position)
{
    setModal(false);
    FixedSize(this, 5040, 2190);
    Label(this, "lblINFO", QStringLiteral("Enter a 6 digit number below to make a new color."), 840, 150);
    picICON = Control<PictureBox>(this, "picICON", 165, 165, 480, 480);
    txtCODE = Control<QLineEdit>(this, "txtCODE", 1800, 600, 1455, 315);
    txtCODE->setMaxLength(6);
    Label(this, "lblCODE", QStringLiteral("&Code:"), 840, 645, txtCODE);
    lblSHARP = Label(this, "lblSHARP", QStringLiteral("#"), 1620, 645);
    auto *bar = new sepbar(this);
    bar->setObjectName(QStringLiteral("sepbar1"));
    bar->setCaption(QString());
    Place(bar, -120, 1050, 5160, 240);
    btnADD = Button(this, "btnADD", QStringLiteral("&Add"), 2400, 1320);
    // Stays disabled until txtCODE_Change has counted six digits.
    btnADD->setEnabled(false);
    btnADD->setDefault(true);
    btnCANCEL = Button(this, "btnCANCEL", QStringLiteral("Cancel"), 3615, 1320);

    // Typing and pasting pass the same filter.
    connect(txtCODE, &QLineEdit::textChanged, this, &frmCCOLRADD::txtCODE_Change);
    connect(btnADD, &QPushButton::clicked, this, &frmCCOLRADD::btnADD_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &frmCCOLRADD::btnCANCEL_Click);
}

void frmCCOLRADD::Load()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    modMETRICS::FormFontsSetup(this);
    FontsApplied(this);
    // The icon is taken from a system library, whose folder comes from the registry service;
    // without both services the picture stays empty.
    if (svc::clsLIBRARY && svc::clsREGISTRY)
        svc::clsLIBRARY->IconfromWindows(svc::clsREGISTRY->SpecialFLDRSystem() + QStringLiteral("/shell32.dll"), picICON,
                                         0, 0, 161);
    QApplication::restoreOverrideCursor();
}

// This dialog has no help page of its own: help opens the main window's index, and nothing happens
// when the main window is not loaded.
void frmCCOLRADD::HelpPressed()
{
    if (MainWindow *m = MainWindowIfLoaded())
        m->HELPINDEX();
}

// Other characters are dropped, not refused, and the cut to six comes last. "#1a-2b" gives "1A2B",
// and "12-ab-cd-ef" gives "12ABCD".
QString frmCCOLRADD::CodeDigits(const QString &typed)
{
    QString out;
    for (const QChar c : typed) {
        const QChar u = c.toUpper();
        if ((u >= QLatin1Char('0') && u <= QLatin1Char('9')) || (u >= QLatin1Char('A') && u <= QLatin1Char('F')))
            out += u;
    }
    return out.left(6);
}

void frmCCOLRADD::txtCODE_Change()
{
    const QString digits = CodeDigits(txtCODE->text());
    // Setting the text calls this method again, and that inner call sets the Add button, so the
    // outer one returns. It ends there, because filtered digits pass the filter unchanged. The
    // caret is put back since setText moves it to the end: "a" typed in front of "123" becomes
    // "A123" with the caret still after the first character.
    if (digits != txtCODE->text()) {
        const int caret = qMin(txtCODE->cursorPosition(), int(digits.size()));
        txtCODE->setText(digits);
        txtCODE->setCursorPosition(caret);
        return;
    }
    btnADD->setEnabled(digits.size() == 6);
}

void frmCCOLRADD::btnADD_Click()
{
    if (txtCODE->text().size() != 6)
        return;
    // Without a loaded manager there is no list to add to, and the dialog just closes. The code is
    // joined with the label's sign, so "1A2B3C" is added as "#1A2B3C".
    if (frmCCOLRINS *manager = FormIfLoaded<frmCCOLRINS>()) {
        if (svc::clsLIBRARY)
            svc::clsLIBRARY->ListAddUnique(manager->lstWEBCOLORS, lblSHARP->text() + txtCODE->text());
        manager->DeleteButtonsEnable(true);
    }
    close();
}

void frmCCOLRADD::btnCANCEL_Click()
{
    close();
}
