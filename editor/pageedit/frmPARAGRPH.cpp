/*
 * Builds the Paragraph dialog, sets its option buttons from the formatting at the page editor's
 * selection, and turns the user's choice into editing commands. Load keeps what it read in
 * m_shown, and btnOK_Click passes that state with the buttons' current choice to ParagraphSteps,
 * which yields the commands to send. Load therefore has to run before OK, or the choice is
 * compared with a default state.
 */
#include "frmPARAGRPH.h"

#include "DialogPlace.h"
#include "PageEditSupport.h"
#include "clsDOCEDIT.h"
#include "clsHTMLTOOLS.h"

#include "platform/dhtmledit/ComponentStep.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"
#include "platform/shell/Twips.h"
#include "startup/Services.h"
#include "startup/clsLIBRARY.h"
#include "startup/modMETRICS.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

using namespace FormatDialogRules;
using namespace platform;

frmPARAGRPH::frmPARAGRPH(QWidget *parent)
    : DocumentDialog(parent, "frmPARAGRPH", "Paragraph", Placement::None, Placement::Position)
{
    DialogPlace::FixedDialog(this);
    // As designed, in twips: two frames side by side, each holding its options in a borderless box,
    // and the buttons below them.
    setFixedSize(twipsToPixels(5685), twipsToPixels(2640));
    auto place = [](QWidget *w, int left, int top, int width, int height) {
        w->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
    };
    framALIGN = new QGroupBox(" Alignment ", this);
    framALIGN->setObjectName("framALIGN");
    place(framALIGN, 135, 90, 2490, 1905);
    // Radio buttons exclude one another among siblings of one parent, so the alignments and the
    // list styles need separate parents to keep one choice each.
    auto *alignBox = new QWidget(framALIGN);
    alignBox->setObjectName("picframALIGNMENT");
    place(alignBox, 90, 270, 2310, 1545);
    // The captions follow the index, not the order on screen: button 1 is Right and button 2 is
    // Center.
    const char *const alignCaptions[4] = {"&Left", "&Right", "C&enter", "&Justified"};
    for (int i = 0; i < 4; ++i) {
        optALIGN[size_t(i)] = new QRadioButton(alignCaptions[i], alignBox);
        optALIGN[size_t(i)]->setObjectName(QString("optALIGN(%1)").arg(i));
    }
    int top = 0;
    // Rows are placed in reading order while the indexes stay put: Center (index 2) lands at 360
    // and Right (index 1) at 720.
    for (int i : {AlignLeft, AlignCenter, AlignRight, AlignJustified}) {
        place(optALIGN[size_t(i)], 180, top, 2130, 375); // within the box
        top += 360;
    }
    optALIGN[AlignLeft]->setChecked(true);

    framFORMATS = new QGroupBox(" Bullets and Numbering ", this);
    framFORMATS->setObjectName("framFORMATS");
    place(framFORMATS, 2790, 90, 2715, 1905);
    auto *listBox = new QWidget(framFORMATS);
    listBox->setObjectName("picframBULLETSNUM");
    place(listBox, 135, 270, 2490, 1545);
    optBULLNONE = new QRadioButton("&None", listBox);
    optBULLNONE->setObjectName("optBULLNONE");
    optBULLSTD = new QRadioButton("&Bullets", listBox);
    optBULLSTD->setObjectName("optBULLSTD");
    optBULLNUM = new QRadioButton("Nu&mbering", listBox);
    optBULLNUM->setObjectName("optBULLNUM");
    top = 0;
    for (QRadioButton *o : {optBULLNONE, optBULLSTD, optBULLNUM}) {
        place(o, 135, top, 2355, 375);
        top += 360;
    }
    optBULLNONE->setChecked(true);

    btnOK = new QPushButton("OK", this);
    btnOK->setObjectName("btnOK");
    btnOK->setDefault(true);
    place(btnOK, 1935, 2160, 1140, 375);
    btnCAncel = new QPushButton("Cancel", this);
    btnCAncel->setObjectName("btnCAncel");
    place(btnCAncel, 3150, 2160, 1140, 375);
    btnHELP = new QPushButton("&Help", this);
    btnHELP->setObjectName("btnHELP");
    // The right edge, 4365 + 1140 = 5505, lines up with that of the list frame, 2790 + 2715.
    place(btnHELP, 4365, 2160, 1140, 375);

    connect(btnOK, &QPushButton::clicked, this, &frmPARAGRPH::btnOK_Click);
    connect(btnCAncel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHELP, &QPushButton::clicked, this, &frmPARAGRPH::btnHELP_Click);
}

void frmPARAGRPH::Load()
{
    // Override cursors stack, so this needs the matching restore at the end; an early return in
    // between would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    modMETRICS::FormFontsSetup(this);
    DialogPlace::RestoreAt(this, 3345, 3195);
    DHTMLEditInterface *e = clsDOCEDIT::PageEditor();
    // A command counts as on only when its status is exactly latched; with no page editor, or when
    // the query step fails, it counts as off.
    auto on = [e](int command) {
        int state = 0;
        return e && step([&] { state = e->QueryStatus(command); }) && state == DECMDF_LATCHED;
    };
    // Justified is asked of the page's DOM by command name, unlike the other states, and stays
    // false when there is no editor.
    bool justified = false;
    if (e)
        step([&] { justified = e->DOM().queryCommandValue(QStringLiteral("JustifyFull")); });
    m_shown = ParagraphShown(on(DECMD_JUSTIFYLEFT), on(DECMD_JUSTIFYCENTER), on(DECMD_JUSTIFYRIGHT), justified,
                             on(DECMD_UNORDERLIST), on(DECMD_ORDERLIST));
    // The alignment is used directly as an index into optALIGN, so it must stay within 0 to 3.
    optALIGN[size_t(m_shown.align)]->setChecked(true);
    switch (m_shown.list()) {
    case ParagraphList::Numbering: optBULLNUM->setChecked(true); break;
    case ParagraphList::Bullets: optBULLSTD->setChecked(true); break;
    case ParagraphList::None: optBULLNONE->setChecked(true); break;
    }
    QApplication::restoreOverrideCursor();
}

// The button's index is itself the alignment value that ParagraphSteps takes; Left stands in if no
// button is checked.
int frmPARAGRPH::alignChosen() const
{
    for (int i = 0; i < 4; ++i)
        if (optALIGN[size_t(i)]->isChecked())
            return i;
    return AlignLeft;
}

ParagraphList frmPARAGRPH::listChosen() const
{
    return optBULLNUM->isChecked() ? ParagraphList::Numbering
           : optBULLSTD->isChecked() ? ParagraphList::Bullets
                                     : ParagraphList::None;
}

void frmPARAGRPH::btnOK_Click()
{
    bool sent = false;
    for (const ParagraphStep &s : ParagraphSteps(m_shown, alignChosen(), listChosen())) {
        if (!s.byName.isEmpty()) {
            if (svc::clsHTMLTOOLS) {
                // A step with a name goes through the HTML tools and counts as sent once called,
                // since no result is looked at; without that service it is skipped. A numbered
                // command counts only when PageCommand reports success.
                svc::clsHTMLTOOLS->HTMLFunctionTool(s.byName);
                sent = true;
            }
        } else if (clsDOCEDIT::PageCommand(s.command, OLECMDEXECOPT_DONTPROMPTUSER)) {
            sent = true;
        }
    }
    QWidget *form = clsDOCEDIT::ActiveForm();
    if (sent)
        PageEditSupport::LastEdited(form, "PAGEEDIT");
    // OK marks the document, whether or not anything changed.
    PageEditSupport::MarkModified(form);
    accept();
}

void frmPARAGRPH::btnHELP_Click()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen(QStringLiteral("menuformatparagraph.html"));
}
