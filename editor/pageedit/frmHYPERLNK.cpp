#include "frmHYPERLNK.h"

#include "DialogPlace.h"
#include "FormatDialogRules.h"
#include "PageEditSupport.h"
#include "clsDOCEDIT.h"
#include "clsPAGEEDIT.h"

#include "documents/clsDOCUMENTS.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "platform/dhtmledit/ComponentStep.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"
#include "startup/ProgramFolder.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsDLGHOOK.h"
#include "startup/clsFILEFOLDR.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsOBJECTS.h"
#include "startup/clsREGISTRY.h"
#include "startup/modGLOBALS.h"
#include "startup/modMETRICS.h"
#include "startup/modTEXTLIB.h"
#include "status/MessageCatalogue.h"
#include "status/clsSTATUS.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace FormatDialogRules;
using namespace platform;

namespace {

const char *const kKindSetting = "HTMLTYPE";

QString kindKey() { return modTEXTLIB::strREGROOT + QStringLiteral("HYPERLINK") + modTEXTLIB::strREGDETAILS; }

template <class W> W *named(W *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

void selectText(QComboBox *box, const QString &text)
{
    const int i = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        box->setCurrentIndex(i);
}

} // namespace

frmHYPERLNK::frmHYPERLNK(QWidget *parent)
    : DocumentDialog(parent, "frmHYPERLNK", "Hyperlink", Placement::None, Placement::Position)
{
    DialogPlace::FixedDialog(this);
    framHTXT = named(new QGroupBox(" Hyperlink Text ", this), "framHTXT");
    lblPAGETEXT = named(new QLabel("Te&xt:", framHTXT), "lblPAGETEXT");
    txtPAGETEXT = named(new QLineEdit(framHTXT), "txtPAGETEXT");
    lblPAGETEXT->setBuddy(txtPAGETEXT);
    optTargetDefaults = named(new QRadioButton("Hyperlink &target:", framHTXT), "optTargetDefaults");
    cboTARGET = named(new QComboBox(framHTXT), "cboTARGET");
    optCustomTarget = named(new QRadioButton("C&ustom target:", framHTXT), "optCustomTarget");
    txtCUSTOM = named(new QLineEdit(framHTXT), "txtCUSTOM");
    optTargetDefaults->setChecked(true);
    txtCUSTOM->setEnabled(false);
    auto *text = new QGridLayout(framHTXT);
    text->addWidget(lblPAGETEXT, 0, 0);
    text->addWidget(txtPAGETEXT, 0, 1, 1, 2);
    text->addWidget(optTargetDefaults, 1, 0);
    text->addWidget(cboTARGET, 1, 1);
    text->addWidget(optCustomTarget, 2, 0);
    text->addWidget(txtCUSTOM, 2, 1);
    text->setColumnStretch(2, 1);
    cboTARGET->setMinimumWidth(157);
    txtCUSTOM->setMinimumWidth(157);

    framLOCATION = named(new QGroupBox(" Location ", this), "framLOCATION");
    optWebsiteAddress = named(new QRadioButton("&Website:", framLOCATION), "optWebsiteAddress");
    cboLINKTYPE = named(new QComboBox(framLOCATION), "cboLINKTYPE");
    txtHYPERLINK = named(new QLineEdit(framLOCATION), "txtHYPERLINK");
    optOpenedFiles = named(new QRadioButton("&Document:", framLOCATION), "optOpenedFiles");
    cboFILELISTLINK = named(new QComboBox(framLOCATION), "cboFILELISTLINK");
    optInCurrentFile = named(new QRadioButton("In cu&rrent file:", framLOCATION), "optInCurrentFile");
    cboHTMLLIST = named(new QComboBox(framLOCATION), "cboHTMLLIST");
    optFILENAME = named(new QRadioButton("&File name:", framLOCATION), "optFILENAME");
    txtFILENAME = named(new QLineEdit(framLOCATION), "txtFILENAME");
    btnBROWSE = named(new QPushButton("...", framLOCATION), "btnBROWSE");
    btnBROWSE->setToolTip("Browse");
    btnBROWSE->setFixedWidth(28);
    optWebsiteAddress->setChecked(true);
    auto *location = new QGridLayout(framLOCATION);
    auto *website = new QHBoxLayout;
    website->addWidget(optWebsiteAddress);
    website->addWidget(cboLINKTYPE);
    website->addStretch();
    location->addLayout(website, 0, 0, 1, 2);
    location->addWidget(txtHYPERLINK, 1, 0, 1, 2);
    location->addWidget(optOpenedFiles, 2, 0, 1, 2);
    location->addWidget(cboFILELISTLINK, 3, 0, 1, 2);
    location->addWidget(optInCurrentFile, 4, 0, 1, 2);
    location->addWidget(cboHTMLLIST, 5, 0, 1, 2);
    location->addWidget(optFILENAME, 6, 0, 1, 2);
    location->addWidget(txtFILENAME, 7, 0);
    location->addWidget(btnBROWSE, 7, 1);

    btnOK = named(new QPushButton("OK", this), "btnOK");
    btnOK->setDefault(true);
    btnCANCEL = named(new QPushButton("Cancel", this), "btnCANCEL");
    btnHELP = named(new QPushButton("&Help", this), "btnHELP");
    rtbTEMPSTORE = named(new QTextEdit(this), "rtbTEMPSTORE");
    rtbTEMPSTORE->hide();

    auto *lay = new QVBoxLayout(this);
    lay->addWidget(framHTXT);
    lay->addWidget(framLOCATION);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {btnOK, btnCANCEL, btnHELP})
        buttons->addWidget(b);
    lay->addLayout(buttons);
    setMinimumWidth(525);
    lay->setSizeConstraint(QLayout::SetFixedSize);

    for (QRadioButton *o : {optTargetDefaults, optCustomTarget})
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                HyperlinkTargetCheckEn();
        });
    for (QRadioButton *o : {optWebsiteAddress, optOpenedFiles, optInCurrentFile, optFILENAME})
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                LocationControlsEnable();
        });
    connect(btnOK, &QPushButton::clicked, this, &frmHYPERLNK::btnOK_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHELP, &QPushButton::clicked, this, &frmHYPERLNK::btnHELP_Click);
    connect(btnBROWSE, &QPushButton::clicked, this, &frmHYPERLNK::btnBROWSE_Click);
    LocationControlsEnable();
}

void frmHYPERLNK::Load()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    modMETRICS::FormFontsSetup(this);
    DialogPlace::Restore(this);
    if (svc::clsOBJECTS) {
        svc::clsOBJECTS->ComboDropDownSize(cboFILELISTLINK, 12);
        svc::clsOBJECTS->ComboDropDownSize(cboHTMLLIST, 12);
    }
    if (strLINKTEXT.isEmpty())
        txtPAGETEXT->setText(strLINKHREF);
    cboLINKTYPE->clear();
    cboLINKTYPE->addItems({modTEXTLIB::strOTHER, modTEXTLIB::strHTTP, modTEXTLIB::strMAILTO, modTEXTLIB::strFILE,
                           modTEXTLIB::strFTP, modTEXTLIB::strHTTPS, modTEXTLIB::strNEWS});
    cboLINKTYPE->setCurrentIndex(0);
    cboTARGET->clear();
    cboTARGET->addItems({modTEXTLIB::strTARGETNONE, modTEXTLIB::strTARGETBLANK, modTEXTLIB::strTARGETSELF,
                         modTEXTLIB::strTARGETPARENT, modTEXTLIB::strTARGETTOP});
    cboTARGET->setCurrentIndex(0);

    QWidget *form = clsDOCEDIT::ActiveForm();
    const QString caption = form ? form->windowTitle() : QString();
    if (svc::clsPAGEEDIT) {
        svc::clsPAGEEDIT->HyperlinkListReset();
        svc::clsPAGEEDIT->ComboUpdateActiveFiles(cboFILELISTLINK);
        svc::clsPAGEEDIT->HTMLDocumentFindLinks(rtbTEMPSTORE, cboHTMLLIST, caption, true);
    }
    LocationControlsEnable();

    QString address;
    if (!strLINKTEXT.isEmpty()) {
        const LinkRecord r = LinkTextParse(strLINKTEXT);
        address = r.address;
        optTargetDefaults->setChecked(true);
        const int listed = cboTARGET->findText(r.target, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (listed >= 0) {
            cboTARGET->setCurrentIndex(listed);
        } else if (!r.target.isEmpty()) {
            txtCUSTOM->setText(r.target);
            optCustomTarget->setChecked(true);
        }
        txtPAGETEXT->setText(r.text);
    }
    // A selection over the whole page describes no link text.
    for (const char *tag : {"<BODY", "<HEAD"})
        if (txtPAGETEXT->text().toUpper().contains(QLatin1String(tag)))
            txtPAGETEXT->clear();
    optWebsiteAddress->setChecked(true);
    const LinkAddress shown = LinkAddressShown(address);
    selectText(cboLINKTYPE, shown.type);
    txtHYPERLINK->setText(shown.address);
    for (QLineEdit *box : {txtPAGETEXT, txtCUSTOM, txtFILENAME})
        box->setText(box->text().replace(QLatin1String("&amp;"), QLatin1String("&")));
    m_textShown = txtPAGETEXT->text();

    const QString kind = svc::clsREGISTRY ? svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, kindKey(),
                                                                         QString::fromLatin1(kKindSetting), "OPENEDFILES")
                                          : QStringLiteral("OPENEDFILES");
    if (kind.startsWith(QLatin1String("OPENEDFILES")))
        optOpenedFiles->setChecked(true);
    else if (kind.startsWith(QLatin1String("INCURRENTFILES")))
        optInCurrentFile->setChecked(true);
    else if (kind.startsWith(QLatin1String("WEBSITEADDRESS")))
        optWebsiteAddress->setChecked(true);
    else if (kind.startsWith(QLatin1String("FILENAME")))
        optFILENAME->setChecked(true);
    QApplication::restoreOverrideCursor();
}

void frmHYPERLNK::HyperlinkTargetCheckEn()
{
    const bool byList = optTargetDefaults->isChecked();
    cboTARGET->setEnabled(byList);
    txtCUSTOM->setEnabled(!byList);
}

void frmHYPERLNK::LocationControlsEnable()
{
    const bool website = optWebsiteAddress->isChecked();
    const bool document = optOpenedFiles->isChecked();
    const bool file = optFILENAME->isChecked();
    const bool inFile = !website && !document && !file;
    txtHYPERLINK->setEnabled(website);
    cboLINKTYPE->setEnabled(website);
    cboFILELISTLINK->setEnabled(document);
    cboHTMLLIST->setEnabled(inFile);
    txtFILENAME->setEnabled(file);
    btnBROWSE->setEnabled(file);
}

QString frmHYPERLNK::Target() const
{
    return optTargetDefaults->isChecked() ? cboTARGET->currentText() : txtCUSTOM->text();
}

QString frmHYPERLNK::Location() const
{
    if (optWebsiteAddress->isChecked())
        return LinkLocation(txtHYPERLINK->text(), cboLINKTYPE->currentText());
    if (optOpenedFiles->isChecked())
        return LinkLocation(cboFILELISTLINK->currentText());
    if (optFILENAME->isChecked())
        return LinkLocation(txtFILENAME->text());
    return LinkLocation(cboHTMLLIST->currentText());
}

QString frmHYPERLNK::linkTextHtml(const QString &location)
{
    const QString typed = txtPAGETEXT->text();
    if (typed == m_textShown && !typed.trimmed().isEmpty()) {
        // The selection as it stands now: its markup goes inside the link when its text is
        // what the box shows.
        if (DHTMLEditInterface *e = clsDOCEDIT::PageEditor()) {
            QString text, html;
            if (step([&] {
                    DomObject range = e->DOM().selection().createRange();
                    text = range.text();
                    html = range.htmlText();
                })
                && !html.isEmpty() && text.simplified() == typed.simplified())
                return html;
        }
        // A picture the selection described is the page's markup, not typed text.
        if (typed.trimmed().startsWith(QLatin1String("<IMG"), Qt::CaseInsensitive))
            return typed;
    }
    return (typed.isEmpty() ? location : typed).toHtmlEscaped();
}

void frmHYPERLNK::btnOK_Click()
{
    const QString location = Location();
    if (location.isEmpty()) {
        // Nothing to link to: the selection stays as it is and the user can fill the location.
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(MessageCatalogue::LinkLocationMissingMessage);
        return;
    }
    QWidget *form = clsDOCEDIT::ActiveForm();
    // Only the page editor takes a link, and only while it holds the page's newest text.
    if (!PageEditSupport::IsPage(form) || !clsDOCEDIT::PageEditorNewest() || !clsDOCEDIT::PageEditor()) {
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(MessageCatalogue::LinkPageEditorOnlyMessage);
        return;
    }
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->HUNLINK();
    const QString fragment = LinkFragment(location, Target(), linkTextHtml(location));
    if (svc::clsPAGEEDIT && svc::clsPAGEEDIT->HTMLInsert(fragment))
        PageEditSupport::MarkModified(form);
    accept();
}

void frmHYPERLNK::btnBROWSE_Click()
{
    mdiPRGMAIN *m = PageEditSupport::Main();
    if (!m)
        return;
    platform::CommonDialog &dlg = m->cdlDIALOG;
    const QString globalKey = modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL;
    dlg.DialogTitle = modTEXTLIB::strOPEN;
    QString folder = svc::clsREGISTRY ? svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, globalKey,
                                                                     modTEXTLIB::strCMDOPENFOLDER, ProgramFolder::path())
                                      : ProgramFolder::path();
    dlg.InitDir = QFileInfo(folder).isDir() ? folder : ProgramFolder::path();
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->CMDialogFilterInsertFiles();
    dlg.FileName.clear();
    dlg.FilterIndex = 10;
    dlg.Flags = 0x280004;
    if (svc::clsDLGHOOK)
        svc::clsDLGHOOK->DialogHookSetup();
    const bool chosen = dlg.ShowOpen(this);
    if (svc::clsDLGHOOK)
        svc::clsDLGHOOK->DialogHookClose();
    // A cancelled dialog leaves the folder and the box as they were.
    if (!chosen || dlg.FileName.isEmpty())
        return;
    folder = svc::clsFILEFOLDR ? svc::clsFILEFOLDR->FolderPathFromFilename(dlg.FileName)
                               : QFileInfo(dlg.FileName).absolutePath() + QLatin1Char('/');
    dlg.InitDir = folder;
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, globalKey, modTEXTLIB::strCMDOPENFOLDER, folder);
    QWidget *form = clsDOCEDIT::ActiveForm();
    txtFILENAME->setText(clsPAGEEDIT::HTMLFilePathLocator(form ? form->windowTitle() : QString(), dlg.FileName));
}

void frmHYPERLNK::done(int r)
{
    const char *kind = optOpenedFiles->isChecked()     ? "OPENEDFILES"
                       : optInCurrentFile->isChecked()  ? "INCURRENTFILES"
                       : optWebsiteAddress->isChecked() ? "WEBSITEADDRESS"
                       : optFILENAME->isChecked()       ? "FILENAME"
                                                        : nullptr;
    if (kind && svc::clsREGISTRY)
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, kindKey(), QString::fromLatin1(kKindSetting),
                                     QString::fromLatin1(kind));
    // The next opening loads a new dialog, while this one is deleted.
    FormForget(this);
    DocumentDialog::done(r);
}

void frmHYPERLNK::btnHELP_Click()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen(QStringLiteral("menuinserthyperlink.html"));
}
