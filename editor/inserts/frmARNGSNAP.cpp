/*
 * Shows and sets the snap grid spacing of the active page editor and keeps it in the registry.
 * Load fills the two boxes from that editor; OK hands their texts to the editor and then stores
 * them; StoredSpacingApply carries the stored texts into an editor its caller passes in. The
 * values stay text from the boxes to the editor and the registry, so judging them is left to the
 * editor. Calls on the editor go through step, so that one that fails does not stop the rest of
 * the method.
 */
#include "frmARNGSNAP.h"

#include "ToolLayout.h"

#include "controls/buttons/Separators.h"
#include "pageedit/clsDOCEDIT.h"
#include "pageedit/clsHTMLTOOLS.h"
#include "platform/dhtmledit/ComponentStep.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"
#include "startup/Services.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsREGISTRY.h"
#include "startup/modMETRICS.h"
#include "startup/modTEXTLIB.h"

#include <QApplication>
#include <QLineEdit>

using namespace ToolLayout;
using platform::DHTMLEditInterface;
using platform::step;

namespace {

// The spacing is kept under the main window's settings key, not under a key of this dialog's own
// name.
QString settingsKey() { return modTEXTLIB::strREGROOT + QStringLiteral("mdiPRGMAIN") + modTEXTLIB::strREGDETAILS; }

// A missing registry service and a missing value both come back as an empty text, which
// StoredSpacingApply takes as "nothing stored".
QString stored(const char *value)
{
    return svc::clsREGISTRY ? svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, settingsKey(), QString::fromLatin1(value),
                                                           QString())
                            : QString();
}

} // namespace

frmARNGSNAP::frmARNGSNAP(QWidget *parent)
    : DocumentDialog(parent, QStringLiteral("frmARNGSNAP"), QStringLiteral("Snap To Grid Settings"),
                     Placement::Position, Placement::Position)
{
    setModal(true);
    FixedSize(this, 4215, 2865);
    Label(this, "lblCAPTION", QStringLiteral("Enter below your new grid values."), 180, 180);
    txtSNAPX = Control<QLineEdit>(this, "txtSNAPX", 1305, 585, 1080, 315);
    txtSNAPX->setMaxLength(6);
    Label(this, "lblSNAPX", QStringLiteral("Snap to &X:"), 180, 630, txtSNAPX);
    txtSNAPY = Control<QLineEdit>(this, "txtSNAPY", 1305, 1035, 1080, 315);
    txtSNAPY->setMaxLength(6);
    Label(this, "lblSNAPY", QStringLiteral("Snap to &Y:"), 180, 1080, txtSNAPY);
    btnDEFAULT = Button(this, "btnDEFAULT", QStringLiteral("&Default"), 2745, 585);
    auto *bar = new sepbar(this);
    bar->setObjectName(QStringLiteral("sepbar1"));
    bar->setCaption(QString());
    // The negative left edge makes FontsApplied leave the bar out when it measures the room the
    // controls need.
    Place(bar, -120, 1560, 4335, 240);
    btnOK = Button(this, "btnOK", QStringLiteral("OK"), 255, 1890);
    btnOK->setDefault(true);
    btnOK->setEnabled(false);
    btnCANCEL = Button(this, "btnCANCEL", QStringLiteral("Cancel"), 1470, 1890);
    btnHELP = Button(this, "btnHELP", QStringLiteral("&Help"), 2685, 1890);

    // The filling in Load counts as a change too: a box going from empty to "50" already enables
    // OK.
    for (QLineEdit *box : {txtSNAPX, txtSNAPY})
        connect(box, &QLineEdit::textChanged, this, [this] { btnOK->setEnabled(true); });
    connect(btnDEFAULT, &QPushButton::clicked, this, &frmARNGSNAP::btnDEFAULT_Click);
    connect(btnOK, &QPushButton::clicked, this, &frmARNGSNAP::btnOK_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &frmARNGSNAP::btnCANCEL_Click);
    connect(btnHELP, &QPushButton::clicked, this, &frmARNGSNAP::btnHELP_Click);
}

void frmARNGSNAP::Load()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    modMETRICS::FormFontsSetup(this);
    FontsApplied(this);
    if (DHTMLEditInterface *e = clsDOCEDIT::PageEditor()) {
        int x = 0, y = 0;
        // Both numbers are read in one step, so the boxes are filled with a complete pair or left
        // as they were; the starting zeros are not shown after a failed read.
        if (step([&] {
                x = e->SnapToGridX();
                y = e->SnapToGridY();
            })) {
            txtSNAPX->setText(QString::number(x));
            txtSNAPY->setText(QString::number(y));
        }
    }
    QApplication::restoreOverrideCursor();
}

void frmARNGSNAP::StoredSpacingApply(DHTMLEditInterface *editor)
{
    if (!editor)
        return;
    // X and Y are applied in separate steps: a stored X that the editor refuses does not keep a
    // good Y from being set.
    const QString x = stored("SNPX"), y = stored("SNPY");
    if (!x.isEmpty())
        step([&] { editor->setSnapToGridX(x); });
    if (!y.isEmpty())
        step([&] { editor->setSnapToGridY(y); });
}

void frmARNGSNAP::btnDEFAULT_Click()
{
    // This changes the boxes alone; editor and registry follow when OK is clicked.
    txtSNAPX->setText(QStringLiteral("50"));
    txtSNAPY->setText(QStringLiteral("50"));
}

void frmARNGSNAP::btnOK_Click()
{
    // Each page window has a spacing of its own: only the active page's changes. A text the
    // editor refuses leaves its spacing unchanged.
    if (DHTMLEditInterface *e = clsDOCEDIT::PageEditor()) {
        step([&] { e->setSnapToGridX(txtSNAPX->text()); });
        step([&] { e->setSnapToGridY(txtSNAPY->text()); });
    }
    // The texts are stored as typed, even with no page editor active. StoredSpacingApply can cope
    // with a refused one, since it sets them inside a step.
    if (svc::clsREGISTRY) {
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, settingsKey(), QStringLiteral("SNPX"), txtSNAPX->text());
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, settingsKey(), QStringLiteral("SNPY"), txtSNAPY->text());
    }
    if (svc::clsHTMLTOOLS)
        svc::clsHTMLTOOLS->SNAPGRIDShow();
    accept();
}

void frmARNGSNAP::btnCANCEL_Click()
{
    reject();
}

void frmARNGSNAP::btnHELP_Click()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen(QStringLiteral("menuarrange.html"));
}
