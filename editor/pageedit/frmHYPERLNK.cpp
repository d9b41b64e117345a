/*
 * Collects a link's text, target and location and inserts the finished link at the page editor's
 * selection. Load fills the lists, then takes the existing link's parts from the global
 * strLINKTEXT and remembers the text it shows in m_textShown. The two radio groups decide which
 * field counts: Target and Location read just the field of the checked button, and the enabling
 * methods follow the same choice. btnOK_Click checks everything before it touches the page, then
 * has linkTextHtml choose between the selection's own markup and the typed text. Every close
 * through done saves the location kind, which the next Load selects again.
 */
#include "frmHYPERLNK.h"

#include "DialogPlace.h"
#include "FormatDialogRules.h"
#include "PageEditSupport.h"
#include "clsDOCEDIT.h"
#include "clsPAGEEDIT.h"

#include "documents/clsDOCUMENTS.h"
#include "mainwindow/MainWindow.h"
#include "platform/dhtmledit/ComponentStep.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"
#include "platform/shell/Twips.h"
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
#include <algorithm>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

using namespace FormatDialogRules;
using namespace platform;

namespace {

const char *const kKindSetting = "HTMLTYPE";

// Shared by Load and done, which must agree on it for the saved location kind to be found again.
QString kindKey() { return modTEXTLIB::strREGROOT + QStringLiteral("HYPERLINK") + modTEXTLIB::strREGDETAILS; }

// Returns the widget with its own type, so creating, naming and assigning fit in one expression.
template <class W> W *named(W *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// A text that is not in the list leaves the current entry alone. Load sets entry 0 first, so an
// unlisted link type ends up as strOTHER.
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
    // The toggled signals are connected further down, so this check triggers nothing and txtCUSTOM
    // has to be disabled by hand.
    optTargetDefaults->setChecked(true);
    txtCUSTOM->setEnabled(false);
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
    optWebsiteAddress->setChecked(true);

    btnOK = named(new QPushButton("OK", this), "btnOK");
    btnOK->setDefault(true);
    btnCANCEL = named(new QPushButton("Cancel", this), "btnCANCEL");
    btnHELP = named(new QPushButton("&Help", this), "btnHELP");
    // Kept out of sight because the user has no part in it: Load hands it to HTMLDocumentFindLinks
    // along with the list to fill.
    rtbTEMPSTORE = named(new QTextEdit(this), "rtbTEMPSTORE");
    rtbTEMPSTORE->hide();

    // As designed, in twips. Each frame holds its controls in a borderless box below its caption.
    setFixedSize(twipsToPixels(7875), twipsToPixels(6090));
    // Positions are in twips relative to the widget's parent at the time, so a control must
    // already sit in its final parent.
    auto place = [](QWidget *w, int left, int top, int width, int height) {
        w->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
    };
    place(framHTXT, 135, 90, 7575, 1725);
    auto *textBox = named(new QWidget(framHTXT), "picframHTXT");
    place(textBox, 90, 270, 7395, 1365);
    // Must come before the place calls, since setParent moves a widget to 0, 0 of its new parent.
    // Radio buttons exclude each other per parent, so keeping the target pair in this box and the
    // four location buttons in the other lets both groups hold a choice of their own.
    for (QWidget *w : std::initializer_list<QWidget *>{lblPAGETEXT, txtPAGETEXT, optTargetDefaults, cboTARGET,
                                                       optCustomTarget, txtCUSTOM})
        w->setParent(textBox);
    lblPAGETEXT->move(twipsToPixels(135), twipsToPixels(180));
    lblPAGETEXT->adjustSize();
    place(txtPAGETEXT, 765, 90, 6495, 330);
    place(optTargetDefaults, 135, 585, 2220, 285);
    place(cboTARGET, 2160, 585, 2355, 315);
    place(optCustomTarget, 135, 990, 2175, 285);
    place(txtCUSTOM, 2160, 990, 2355, 330);
    place(framLOCATION, 135, 1935, 7575, 3480);
    auto *box = named(new QWidget(framLOCATION), "picframLOCATION");
    place(box, 90, 270, 7395, 3120);
    // The rows below count from this box's top: the lowest one ends at 2700 + 330 = 3030, within
    // the box's 3120.
    for (QWidget *w : std::initializer_list<QWidget *>{optWebsiteAddress, cboLINKTYPE, txtHYPERLINK, optOpenedFiles,
                                                       cboFILELISTLINK, optInCurrentFile, cboHTMLLIST, optFILENAME,
                                                       txtFILENAME, btnBROWSE})
        w->setParent(box);
    place(optWebsiteAddress, 45, 0, 1635, 330);
    place(cboLINKTYPE, 1530, 0, 960, 315);
    place(txtHYPERLINK, 45, 405, 7215, 330);
    place(optOpenedFiles, 45, 765, 1635, 330);
    place(cboFILELISTLINK, 45, 1125, 7260, 315);
    place(optInCurrentFile, 45, 1575, 2130, 330);
    place(cboHTMLLIST, 45, 1935, 7260, 315);
    place(optFILENAME, 45, 2385, 1635, 330);
    place(txtFILENAME, 45, 2700, 6765, 315);
    place(btnBROWSE, 6885, 2700, 420, 330);
    place(btnOK, 4140, 5580, 1140, 375);
    place(btnCANCEL, 5355, 5580, 1140, 375);
    place(btnHELP, 6570, 5580, 1140, 375);

    // A change of choice sends toggled twice, from the button going off and from the one going on.
    // Acting on the second alone updates the fields once.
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
    // optWebsiteAddress was checked before the connections existed, so the first enabled states
    // are set here.
    LocationControlsEnable();
}

void frmHYPERLNK::Load()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    modMETRICS::FormFontsSetup(this);
    // The constructor measured the label before FormFontsSetup ran, so it is measured again with
    // the font it has now.
    lblPAGETEXT->adjustSize();
    DialogPlace::RestoreAt(this, 2775, 1920);
    if (svc::clsOBJECTS) {
        svc::clsOBJECTS->ComboDropDownSize(cboFILELISTLINK, 12);
        svc::clsOBJECTS->ComboDropDownSize(cboHTMLLIST, 12);
    }
    MouseRecordsRead();
    // With no link record the address alone serves as the text. Otherwise the parsed record fills
    // the box further down.
    if (strLINKTEXT.isEmpty())
        txtPAGETEXT->setText(strLINKHREF);
    cboLINKTYPE->clear();
    // strOTHER has to stay first, because it is the entry that remains when selectText finds no
    // match.
    cboLINKTYPE->addItems({modTEXTLIB::strOTHER, modTEXTLIB::strHTTP, modTEXTLIB::strMAILTO, modTEXTLIB::strFILE,
                           modTEXTLIB::strFTP, modTEXTLIB::strHTTPS, modTEXTLIB::strNEWS});
    cboLINKTYPE->setCurrentIndex(0);
    // The design's width cuts the longest prefix in the desktop's fonts; the list widens to it.
    cboLINKTYPE->resize(std::max(cboLINKTYPE->width(), cboLINKTYPE->sizeHint().width()), cboLINKTYPE->height());
    cboTARGET->clear();
    cboTARGET->addItems({modTEXTLIB::strTARGETNONE, modTEXTLIB::strTARGETBLANK, modTEXTLIB::strTARGETSELF,
                         modTEXTLIB::strTARGETPARENT, modTEXTLIB::strTARGETTOP});
    cboTARGET->setCurrentIndex(0);

    QWidget *form = clsDOCEDIT::ActiveForm();
    const QString caption = form ? form->windowTitle() : QString();
    // Without the service both lists stay empty and the dialog still opens, leaving the website
    // and file name choices usable.
    if (svc::clsPAGEEDIT) {
        svc::clsPAGEEDIT->HyperlinkListReset();
        svc::clsPAGEEDIT->ComboUpdateActiveFiles(cboFILELISTLINK);
        svc::clsPAGEEDIT->HTMLDocumentFindLinks(rtbTEMPSTORE, cboHTMLLIST, caption, true);
    }
    // The lists have just passed through outside calls, so the enabled states are derived from the
    // radio buttons once more.
    LocationControlsEnable();

    QString address;
    if (!strLINKTEXT.isEmpty()) {
        const LinkRecord r = LinkTextParse(strLINKTEXT);
        address = r.address;
        optTargetDefaults->setChecked(true);
        // Compared with case, so a target that differs from a list entry in case alone counts as
        // custom. A frame called main, for example, is not found, goes into txtCUSTOM and checks
        // optCustomTarget, while an empty target keeps entry 0.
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
    // The fallback choice: if the saved kind matches none of the names tested below, this button
    // stays checked.
    optWebsiteAddress->setChecked(true);
    const LinkAddress shown = LinkAddressShown(address);
    selectText(cboLINKTYPE, shown.type);
    txtHYPERLINK->setText(shown.address);
    // The boxes show a plain ampersand in place of its entity. linkTextHtml escapes typed text
    // again, so an entity left here would be escaped twice.
    for (QLineEdit *box : {txtPAGETEXT, txtCUSTOM, txtFILENAME})
        box->setText(box->text().replace(QLatin1String("&amp;"), QLatin1String("&")));
    // Has to follow every change made to the box above. linkTextHtml takes a difference from this
    // value as an edit by the user, and an earlier copy would make untouched text look edited and
    // lose the selection's markup.
    m_textShown = txtPAGETEXT->text();

    const QString kind = svc::clsREGISTRY ? svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, kindKey(),
                                                                         QString::fromLatin1(kKindSetting), "OPENEDFILES")
                                          : QStringLiteral("OPENEDFILES");
    // Only the start is compared, so trailing characters in the stored value do no harm. Each
    // setChecked reaches LocationControlsEnable through toggled.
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
    // The two buttons exclude each other, so one of them decides for both fields.
    const bool byList = optTargetDefaults->isChecked();
    cboTARGET->setEnabled(byList);
    txtCUSTOM->setEnabled(!byList);
}

void frmHYPERLNK::LocationControlsEnable()
{
    const bool website = optWebsiteAddress->isChecked();
    const bool document = optOpenedFiles->isChecked();
    const bool file = optFILENAME->isChecked();
    // The in-file choice is what remains when the other three are off. Location ends with the same
    // fallback, so a new location kind has to be added in both.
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
    // A disabled field keeps its content, so the choice is read from the radio button and not from
    // which field is filled.
    return optTargetDefaults->isChecked() ? cboTARGET->currentText() : txtCUSTOM->text();
}

QString frmHYPERLNK::Location() const
{
    // Only the website choice passes a link type along; the other three hand over just their text.
    // An empty result is what btnOK_Click reports as a missing location.
    if (optWebsiteAddress->isChecked())
        return LinkLocation(txtHYPERLINK->text(), cboLINKTYPE->currentText());
    if (optOpenedFiles->isChecked())
        return LinkLocation(cboFILELISTLINK->currentText());
    if (optFILENAME->isChecked())
        return LinkLocation(txtFILENAME->text());
    return LinkLocation(cboHTMLLIST->currentText());
}

// Returns the HTML to put inside the link. Untouched text gives the selection's own markup, so
// bold words stay bold; edited text is escaped and loses that formatting. An empty box falls back
// to the location, so the link still has something to show.
QString frmHYPERLNK::linkTextHtml(const QString &location)
{
    const QString typed = txtPAGETEXT->text();
    if (typed == m_textShown && !typed.trimmed().isEmpty()) {
        // The selection as it stands now: its markup goes inside the link when its text is
        // what the box shows.
        if (DHTMLEditInterface *e = clsDOCEDIT::PageEditor()) {
            QString text, html;
            // The range is read inside step, and if that does not return true the typed text is
            // used. Both texts are compared with white space collapsed, so a selection broken over
            // two lines still equals the same words on one line in the box.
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
    // Escaping makes typed characters appear as typed: an ampersand becomes its entity, and an
    // angle bracket cannot open a tag. A box holding only spaces is not empty, so the spaces are
    // used and not the location.
    return (typed.isEmpty() ? location : typed).toHtmlEscaped();
}

// Both refusals return before the page is changed and without accept, so the dialog stays open
// with its entries. The missing location is reported first, whatever document is active.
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
    // Runs before linkTextHtml reads the selection, so the markup placed in the new link is what
    // this call leaves behind. With the order reversed, the old state of the selection would go
    // into the fragment.
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->HUNLINK();
    const QString fragment = LinkFragment(location, Target(), linkTextHtml(location));
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->HTMLInsert(fragment);
    PageEditSupport::MarkModified(form);
    accept();
}

void frmHYPERLNK::btnBROWSE_Click()
{
    MainWindow *m = PageEditSupport::Main();
    if (!m)
        return;
    // A reference to the main window's own dialog object, not a copy: whatever is set here stays
    // on it after this method returns.
    platform::CommonDialog &dlg = m->cdlDIALOG;
    const QString globalKey = modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL;
    dlg.DialogTitle = modTEXTLIB::strOPEN;
    QString folder = svc::clsREGISTRY ? svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, globalKey,
                                                                     modTEXTLIB::strCMDOPENFOLDER, ProgramFolder::path())
                                      : ProgramFolder::path();
    // A saved folder that no longer exists gives way to the program folder.
    dlg.InitDir = QFileInfo(folder).isDir() ? folder : ProgramFolder::path();
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->CMDialogFilterInsertFiles();
    // Cleared because the object is shared: a name left from an earlier use could otherwise pass
    // the test for a chosen file below.
    dlg.FileName.clear();
    dlg.FilterIndex = 10;
    dlg.Flags = 0x280004;
    if (svc::clsDLGHOOK)
        svc::clsDLGHOOK->DialogHookSetup();
    const bool chosen = dlg.ShowOpen(this);
    // Closed before the result is tested, so a cancelled dialog also ends the hook that was set
    // up.
    if (svc::clsDLGHOOK)
        svc::clsDLGHOOK->DialogHookClose();
    // A cancelled dialog leaves the folder and the box as they were.
    if (!chosen || dlg.FileName.isEmpty())
        return;
    // The fallback adds the closing slash itself, because absolutePath returns the folder without
    // one: a file a.html in /docs gives /docs/.
    folder = svc::clsFILEFOLDR ? svc::clsFILEFOLDR->FolderPathFromFilename(dlg.FileName)
                               : QFileInfo(dlg.FileName).absolutePath() + QLatin1Char('/');
    dlg.InitDir = folder;
    // Stored under the global key and not the hyperlink one, which is where the next Browse reads
    // its starting folder.
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, globalKey, modTEXTLIB::strCMDOPENFOLDER, folder);
    QWidget *form = clsDOCEDIT::ActiveForm();
    // The active form's title goes in with the chosen file, or an empty string if no form is
    // active, and the box shows the path that comes back.
    txtFILENAME->setText(clsPAGEEDIT::HTMLFilePathLocator(form ? form->windowTitle() : QString(), dlg.FileName));
}

void frmHYPERLNK::done(int r)
{
    // Runs for Cancel as well as OK, so the kind is remembered even if no link was made. These
    // names must match the ones Load tests, and with no button checked nothing is saved.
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
