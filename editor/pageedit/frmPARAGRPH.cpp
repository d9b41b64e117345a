#include "frmPARAGRPH.h"

#include "DialogPlace.h"
#include "PageEditSupport.h"
#include "clsDOCEDIT.h"
#include "clsHTMLTOOLS.h"

#include "platform/dhtmledit/ComponentStep.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"
#include "startup/Services.h"
#include "startup/clsLIBRARY.h"
#include "startup/modMETRICS.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace FormatDialogRules;
using namespace platform;

frmPARAGRPH::frmPARAGRPH(QWidget *parent)
    : DocumentDialog(parent, "frmPARAGRPH", "Paragraph", Placement::None, Placement::Position)
{
    DialogPlace::FixedDialog(this);
    framALIGN = new QGroupBox(" Alignment ", this);
    framALIGN->setObjectName("framALIGN");
    auto *alignBox = new QVBoxLayout(framALIGN);
    const char *const alignCaptions[4] = {"&Left", "&Right", "C&enter", "&Justified"};
    for (int i = 0; i < 4; ++i) {
        optALIGN[size_t(i)] = new QRadioButton(alignCaptions[i], framALIGN);
        optALIGN[size_t(i)]->setObjectName(QString("optALIGN(%1)").arg(i));
    }
    for (int i : {AlignLeft, AlignCenter, AlignRight, AlignJustified})
        alignBox->addWidget(optALIGN[size_t(i)]);
    optALIGN[AlignLeft]->setChecked(true);

    framFORMATS = new QGroupBox(" Bullets and Numbering ", this);
    framFORMATS->setObjectName("framFORMATS");
    auto *listBox = new QVBoxLayout(framFORMATS);
    optBULLNONE = new QRadioButton("&None", framFORMATS);
    optBULLNONE->setObjectName("optBULLNONE");
    optBULLSTD = new QRadioButton("&Bullets", framFORMATS);
    optBULLSTD->setObjectName("optBULLSTD");
    optBULLNUM = new QRadioButton("Nu&mbering", framFORMATS);
    optBULLNUM->setObjectName("optBULLNUM");
    for (QRadioButton *o : {optBULLNONE, optBULLSTD, optBULLNUM})
        listBox->addWidget(o);
    listBox->addStretch();
    optBULLNONE->setChecked(true);

    btnOK = new QPushButton("OK", this);
    btnOK->setObjectName("btnOK");
    btnOK->setDefault(true);
    btnCAncel = new QPushButton("Cancel", this);
    btnCAncel->setObjectName("btnCAncel");
    btnHELP = new QPushButton("&Help", this);
    btnHELP->setObjectName("btnHELP");

    auto *grid = new QGridLayout(this);
    grid->addWidget(framALIGN, 0, 0);
    grid->addWidget(framFORMATS, 0, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {btnOK, btnCAncel, btnHELP})
        buttons->addWidget(b);
    grid->addLayout(buttons, 1, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnOK, &QPushButton::clicked, this, &frmPARAGRPH::btnOK_Click);
    connect(btnCAncel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHELP, &QPushButton::clicked, this, &frmPARAGRPH::btnHELP_Click);
}

void frmPARAGRPH::Load()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    modMETRICS::FormFontsSetup(this);
    DialogPlace::Restore(this);
    DHTMLEditInterface *e = clsDOCEDIT::PageEditor();
    auto on = [e](int command) {
        int state = 0;
        return e && step([&] { state = e->QueryStatus(command); }) && state == DECMDF_LATCHED;
    };
    bool justified = false;
    if (e)
        step([&] { justified = e->DOM().queryCommandValue(QStringLiteral("JustifyFull")); });
    m_shown = ParagraphShown(on(DECMD_JUSTIFYLEFT), on(DECMD_JUSTIFYCENTER), on(DECMD_JUSTIFYRIGHT), justified,
                             on(DECMD_UNORDERLIST), on(DECMD_ORDERLIST));
    optALIGN[size_t(m_shown.align)]->setChecked(true);
    switch (m_shown.list()) {
    case ParagraphList::Numbering: optBULLNUM->setChecked(true); break;
    case ParagraphList::Bullets: optBULLSTD->setChecked(true); break;
    case ParagraphList::None: optBULLNONE->setChecked(true); break;
    }
    QApplication::restoreOverrideCursor();
}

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
                svc::clsHTMLTOOLS->HTMLFunctionTool(s.byName);
                sent = true;
            }
        } else if (clsDOCEDIT::PageCommand(s.command, OLECMDEXECOPT_DONTPROMPTUSER)) {
            sent = true;
        }
    }
    // Only a change of the page marks the document.
    if (sent) {
        QWidget *form = clsDOCEDIT::ActiveForm();
        PageEditSupport::LastEdited(form, "PAGEEDIT");
        PageEditSupport::MarkModified(form);
    }
    accept();
}

void frmPARAGRPH::btnHELP_Click()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen(QStringLiteral("menuformatparagraph.html"));
}
