/*
 * Shows the properties of the selected picture and pastes the edited markup over the selection.
 * Load keeps the markup from clsPICTURES in the hidden txtSRC and its parsed values in m_read; at
 * OK, PropertiesWrite gets both together with the edited Values() and returns the markup to paste.
 * PictureSizeLoad stores the file's own size in "Tag" properties of the size boxes and their
 * labels, and the bold marks, Reset, the aspect lock and the thumbnail button all work from those.
 * Load must therefore run before the other methods have anything to compare with.
 */
#include "frmPICPROPS.h"

#include "PicturePreview.h"
#include "PictureWindows.h"
#include "clsPICTURES.h"

#include "documents/DocumentWindow.h"
#include "documents/clsDOCUMENTS.h"
#include "inserts/ToolLayout.h"
#include "mainwindow/MainWindow.h"
#include "pageedit/PageEditSupport.h"
#include "pageedit/clsDOCEDIT.h"
#include "pageedit/clsPAGEEDIT.h"
#include "pageprops/clsPAGPROPS.h"
#include "platform/dhtmledit/ComponentStep.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"
#include "spinner/UpDown.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsREGISTRY.h"
#include "startup/modMETRICS.h"
#include "startup/modNUMBERS.h"
#include "startup/modTEXTLIB.h"
#include "startup/ProgramFolder.h"
#include "startup/modGLOBALS.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

using namespace ToolLayout;
using modNUMBERS::LeadingNumber;

namespace {

// Built on the first call, not at program start, when the modTEXTLIB strings of another source
// file might not be constructed yet.
const QStringList &targets()
{
    static const QStringList t{modTEXTLIB::strTARGETNONE, modTEXTLIB::strTARGETBLANK, modTEXTLIB::strTARGETSELF,
                               modTEXTLIB::strTARGETPARENT, modTEXTLIB::strTARGETTOP};
    return t;
}

void bold(QLineEdit *box, bool on)
{
    QFont f = box->font();
    f.setBold(on);
    box->setFont(f);
}

// A widget without a "Tag" gives an empty string. Until a picture's size has been read, any text
// in a size box thus counts as different from the own size.
QString tag(const QWidget *w) { return w->property("Tag").toString(); }

} // namespace

frmPICPROPS::frmPICPROPS(QWidget *parent)
    : DocumentDialog(PictureWindows::Owner(parent), QStringLiteral("frmPICPROPS"), QStringLiteral("Picture Properties"), Placement::Position,
                     Placement::Position)
{
    PictureWindows::FixedDialog(this, 6075, 6585);

    txtIMAGESOURCE = Control<QLineEdit>(this, "txtIMAGESOURCE", 1200, 135, 3420, 315);
    Label(this, "lblIMAGESOURCE", QStringLiteral("&File name:"), 135, 180, txtIMAGESOURCE);
    btnBROWSE = Button(this, "btnBROWSE", QStringLiteral("Brow&se..."), 4755, 105);
    btnBROWSE->setToolTip(QStringLiteral("Browse"));

    auto *size = Control<QGroupBox>(this, "framSIZE", 135, 555, 5760, 1620);
    size->setTitle(QStringLiteral(" Size "));
    txtPICWIDTH = Control<QLineEdit>(size, "txtPICWIDTH", 1050, 330, 975, 315);
    Label(size, "lblPICWIDTH", QStringLiteral("&Width:"), 180, 375, txtPICWIDTH);
    lblWIDTHORIG = Control<QLabel>(size, "lblWIDTHORIG", 2100, 375, 1200, 270);
    txtPICHEIGHT = Control<QLineEdit>(size, "txtPICHEIGHT", 1050, 780, 975, 315);
    Label(size, "lblPICHEIGHT", QStringLiteral("H&eight:"), 180, 825, txtPICHEIGHT);
    lblHEIGHTORIG = Control<QLabel>(size, "lblHEIGHTORIG", 2100, 825, 1200, 270);
    // Stands here until PictureSizeLoad has read a file and puts the real size in.
    for (QLabel *l : {lblWIDTHORIG, lblHEIGHTORIG})
        l->setText(QStringLiteral("  px"));
    // The bracket from the two size boxes to the lock.
    for (const auto &[name, left, top, width, height] :
         {std::tuple{"Line1", 3330, 480, 180, 15}, std::tuple{"Line2", 3330, 930, 180, 15}, std::tuple{"Line3", 3510, 480, 15, 465}}) {
        auto *line = Control<QFrame>(size, name, left, top, width, height);
        line->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
    chkLOCK = Control<QCheckBox>(size, "chkLOCK", 3645, 570, 2040, 300);
    chkLOCK->setText(QStringLiteral("&Keep Aspect Ratio"));
    chkLOCK->setChecked(true);
    chkLOCK->setToolTip(QStringLiteral("Lock the pictures ratio"));
    btnRESET = Button(size, "btnRESET", QStringLiteral("&Reset"), 1050, 1200);
    btnRESET->setToolTip(QStringLiteral("Reset Sizes to Pictures Defaut Sizes"));
    btnRESET->setEnabled(false);
    btnTHUMBNAIL = Button(size, "btnTHUMBNAIL", QStringLiteral("Thu&mbnail"), 2310, 1200);
    btnTHUMBNAIL->setToolTip(QStringLiteral("Auto create settings for thumbnails (120*120)"));

    txtALTTEXT = Control<QLineEdit>(this, "txtALTTEXT", 1200, 2295, 4695, 315);
    Label(this, "lblALTTEXT", QStringLiteral("&Alt text:"), 135, 2340, txtALTTEXT);
    udnBORDERSIZE = Control<UpDown>(this, "udnBORDERSIZE", 1200, 2745, 915, 315);
    udnBORDERSIZE->setMax(100);
    udnBORDERSIZE->setText(QStringLiteral("0"));
    Label(this, "lblBORDER", QStringLiteral("&Border:"), 135, 2790, udnBORDERSIZE);

    auto *link = Control<QGroupBox>(this, "framHYPERLINK", 135, 3240, 5760, 2520);
    link->setTitle(QStringLiteral(" Hyperlink "));
    txtBORDERHYPERLINK = Control<QTextEdit>(link, "txtBORDERHYPERLINK", 1050, 330, 3360, 660);
    txtBORDERHYPERLINK->setAcceptRichText(false);
    txtBORDERHYPERLINK->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtBORDERHYPERLINK->setTabChangesFocus(true);
    Label(link, "lblADDRESS", QStringLiteral("A&ddress:"), 180, 375, txtBORDERHYPERLINK);
    btnHTMLOPEN = Button(link, "btnHTMLOPEN", QStringLiteral("B&rowse..."), 4500, 330);
    btnHTMLOPEN->setToolTip(QStringLiteral("Browse"));
    optTargetDefaults = Control<QRadioButton>(link, "optTargetDefaults", 180, 1215, 2000, 300);
    optTargetDefaults->setText(QStringLiteral("Hyperlink &target:"));
    cboTARGET = Control<QComboBox>(link, "cboTARGET", 2250, 1200, 2160, 315);
    optCustomTarget = Control<QRadioButton>(link, "optCustomTarget", 180, 1740, 2000, 300);
    optCustomTarget->setText(QStringLiteral("C&ustom target:"));
    txtCUSTOM = Control<QLineEdit>(link, "txtCUSTOM", 2250, 1725, 2160, 315);
    txtCUSTOM->setEnabled(false);

    btnOK = Button(this, "btnOK", QStringLiteral("OK"), 2355, 6030);
    btnOK->setDefault(true);
    btnCANCEL = Button(this, "btnCANCEL", QStringLiteral("Cancel"), 3570, 6030);
    btnHELP = Button(this, "btnHELP", QStringLiteral("&Help"), 4785, 6030);
    // Holds the picture's markup as read. OK hands it to PropertiesWrite and then stores the new
    // markup in it.
    txtSRC = new QPlainTextEdit(this);
    txtSRC->setObjectName(QStringLiteral("txtSRC"));
    txtSRC->hide();

    // Runs at every change of the address, typed or browsed, so the own size follows the file
    // named there.
    connect(txtIMAGESOURCE, &QLineEdit::textChanged, this, [this](const QString &t) { PictureSizeLoad(t); });
    connect(txtPICWIDTH, &QLineEdit::textChanged, this, &frmPICPROPS::SizeChangedShow);
    connect(txtPICHEIGHT, &QLineEdit::textChanged, this, &frmPICPROPS::SizeChangedShow);
    // textEdited comes from typing alone, unlike textChanged above. When AspectLock fills the
    // other box, that box refreshes its bold mark but does not call AspectLock back, so the two
    // cannot chase each other and the typed number stays.
    connect(txtPICWIDTH, &QLineEdit::textEdited, this, [this] { AspectLock(false); });
    connect(txtPICHEIGHT, &QLineEdit::textEdited, this, [this] { AspectLock(true); });
    // clicked is not sent by setChecked, so HyperlinkParse and btnTHUMBNAIL_Click call the check
    // themselves after they set an option.
    connect(optTargetDefaults, &QRadioButton::clicked, this, &frmPICPROPS::HyperlinkTargetCheckEn);
    connect(optCustomTarget, &QRadioButton::clicked, this, &frmPICPROPS::HyperlinkTargetCheckEn);
    connect(cboTARGET, &QComboBox::currentTextChanged, this, &frmPICPROPS::HyperlinkTargetCheckEn);
    connect(txtCUSTOM, &QLineEdit::textChanged, this, &frmPICPROPS::HyperlinkTargetCheckEn);
    connect(btnOK, &QPushButton::clicked, this, &frmPICPROPS::btnOK_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &frmPICPROPS::btnCANCEL_Click);
    connect(btnHELP, &QPushButton::clicked, this, &frmPICPROPS::btnHELP_Click);
    connect(btnRESET, &QPushButton::clicked, this, &frmPICPROPS::btnRESET_Click);
    connect(btnTHUMBNAIL, &QPushButton::clicked, this, &frmPICPROPS::btnTHUMBNAIL_Click);
    connect(btnBROWSE, &QPushButton::clicked, this, &frmPICPROPS::btnBROWSE_Click);
    connect(btnHTMLOPEN, &QPushButton::clicked, this, &frmPICPROPS::btnHTMLOPEN_Click);
}

QString frmPICPROPS::documentPath() const { return PictureWindows::DocumentPath(); }

void frmPICPROPS::Load()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    modMETRICS::FormFontsSetup(this);
    cboTARGET->hide();
    cboTARGET->clear();
    cboTARGET->addItems(targets());
    cboTARGET->setCurrentIndex(0);
    cboTARGET->show();
    // The record as the page writes it: its addresses are kept as they stand.
    MouseRecordsRead();
    txtSRC->setPlainText(svc::clsPICTURES ? svc::clsPICTURES->strIMGSELECTED.trimmed() : QString());
    m_read = PictureMarkup::PropertiesRead(txtSRC->toPlainText());
    {
        // Without the block, setText would run PictureSizeLoad here, before the width and height
        // boxes are filled, and the direct call below would read the file a second time.
        const QSignalBlocker block(txtIMAGESOURCE);
        txtIMAGESOURCE->setText(m_read.source);
    }
    txtPICWIDTH->setText(m_read.width);
    txtPICHEIGHT->setText(m_read.height);
    txtALTTEXT->setText(m_read.alt);
    udnBORDERSIZE->setText(m_read.border);
    PictureSizeLoad(m_read.source);
    // Needs the filled target list, in which it looks up the target that was read.
    HyperlinkParse(m_read);
    QApplication::restoreOverrideCursor();
}

QString frmPICPROPS::OwnWidth() const { return tag(lblWIDTHORIG); }
QString frmPICPROPS::OwnHeight() const { return tag(lblHEIGHTORIG); }

void frmPICPROPS::PictureSizeLoad(const QString &path)
{
    if (!svc::clsPAGPROPS)
        return;
    // The page's address of the file, read relative to the page; "%20" may stand for a blank.
    const QString file = PicturePreview::LocalFile(path, documentPath());
    // The result stays in clsPAGPROPS, where the PictureAttrib calls below pick it up; nothing
    // that reads another picture may come in between.
    svc::clsPAGPROPS->PictureFileInformation(file);
    // A half-typed address usually names no picture. The last known size and its labels then stay
    // as they are.
    if (svc::clsPAGPROPS->PictureAttribFileType() == clsPAGPROPS::PictureNone)
        return;
    const QString h = QString::number(svc::clsPAGPROPS->PictureAttribHeight());
    const QString w = QString::number(svc::clsPAGPROPS->PictureAttribWidth());
    // The tags hold bare numbers because SizeChangedShow compares them with the text of the boxes;
    // " pixels" belongs to the labels' text only. The boxes' tags serve the marks and Reset, the
    // labels' tags the aspect lock and OwnWidth and OwnHeight.
    txtPICHEIGHT->setProperty("Tag", h);
    txtPICWIDTH->setProperty("Tag", w);
    lblHEIGHTORIG->setText(h + " pixels");
    lblWIDTHORIG->setText(w + " pixels");
    lblHEIGHTORIG->setProperty("Tag", h);
    lblWIDTHORIG->setProperty("Tag", w);
    // The box texts were not touched, so after a change of file a size that no longer fits the new
    // picture turns bold and can be reset.
    SizeChangedShow();
}

void frmPICPROPS::SizeChangedShow()
{
    // Starts from disabled, and either box can turn it on. For a picture of 400 by 300 with "400"
    // and "150" in the boxes, only the height turns bold and Reset is enabled. The comparison is
    // by text, so "50%" differs too.
    btnRESET->setEnabled(false);
    for (QLineEdit *box : {txtPICWIDTH, txtPICHEIGHT}) {
        const bool differs = box->text() != tag(box);
        if (differs)
            btnRESET->setEnabled(true);
        bold(box, differs);
    }
}

void frmPICPROPS::AspectLock(bool fromHeight)
{
    if (!chkLOCK->isChecked())
        return;
    QLineEdit *typed = fromHeight ? txtPICHEIGHT : txtPICWIDTH;
    QLineEdit *other = fromHeight ? txtPICWIDTH : txtPICHEIGHT;
    // The ratio comes from the file's own size, not from the boxes, so rounding does not add up
    // while the user types.
    const double ownTyped = LeadingNumber(tag(fromHeight ? lblHEIGHTORIG : lblWIDTHORIG));
    const double ownOther = LeadingNumber(tag(fromHeight ? lblWIDTHORIG : lblHEIGHTORIG));
    // No value from AspectFollow means there is nothing to follow, and the other box keeps its
    // text.
    if (const std::optional<QString> follow = PictureMarkup::AspectFollow(typed->text(), ownTyped, ownOther))
        other->setText(*follow);
}

void frmPICPROPS::btnRESET_Click()
{
    txtPICWIDTH->setText(tag(txtPICWIDTH));
    txtPICHEIGHT->setText(tag(txtPICHEIGHT));
    SizeChangedShow();
}

void frmPICPROPS::btnTHUMBNAIL_Click()
{
    // Back to the own size first, so that the longer side is judged on the real picture and not on
    // an edited size.
    btnRESET_Click();
    // The longer side becomes 100 and AspectLock derives the other one, provided the lock is on. A
    // picture of 400 by 300 gets width 100; with equal sides the height is the one set.
    if (LeadingNumber(txtPICWIDTH->text()) > LeadingNumber(txtPICHEIGHT->text())) {
        txtPICWIDTH->setText(QStringLiteral("100"));
        AspectLock(false);
    } else {
        txtPICHEIGHT->setText(QStringLiteral("100"));
        AspectLock(true);
    }
    // The small picture links to its own file, so a click on it opens the picture in full size.
    txtBORDERHYPERLINK->setPlainText(txtIMAGESOURCE->text());
    optTargetDefaults->setChecked(true);
    // MatchFixedString ignores case, so the entry is found however the list spells it.
    cboTARGET->setCurrentIndex(cboTARGET->findText(QStringLiteral("_Parent"), Qt::MatchFixedString));
    HyperlinkTargetCheckEn();
}

void frmPICPROPS::HyperlinkParse(const PictureMarkup::Properties &read)
{
    txtBORDERHYPERLINK->setPlainText(read.address);
    // Emptied first, because the text of this box decides below which of the two options is set.
    txtCUSTOM->clear();
    // No target selects the first entry. A name that is not in the list gives -1 and goes into the
    // custom box, which in turn selects the custom option.
    const int at = read.target.isEmpty() ? 0 : cboTARGET->findText(read.target, Qt::MatchFixedString);
    if (at >= 0)
        cboTARGET->setCurrentIndex(at);
    else
        txtCUSTOM->setText(read.target);
    (txtCUSTOM->text().isEmpty() ? optTargetDefaults : optCustomTarget)->setChecked(true);
    HyperlinkTargetCheckEn();
}

void frmPICPROPS::HyperlinkTargetCheckEn()
{
    // The option decides which of the two controls is enabled and which one strTARGET takes its
    // text from, so this has to run after every change of option, list or custom text.
    const bool list = optTargetDefaults->isChecked();
    txtCUSTOM->setEnabled(!list);
    cboTARGET->setEnabled(list);
    strTARGET = list ? cboTARGET->currentText() : txtCUSTOM->text();
    (list ? static_cast<QWidget *>(cboTARGET) : txtCUSTOM)->update();
}

PictureMarkup::Properties frmPICPROPS::Values() const
{
    // Starts from the values as read, so whatever the dialog has no control for passes through
    // unchanged.
    PictureMarkup::Properties p = m_read;
    p.source = txtIMAGESOURCE->text().trimmed();
    p.width = txtPICWIDTH->text();
    p.height = txtPICHEIGHT->text();
    p.alt = txtALTTEXT->text();
    p.border = udnBORDERSIZE->Text();
    p.address = txtBORDERHYPERLINK->toPlainText().trimmed();
    p.target = optTargetDefaults->isChecked() ? cboTARGET->currentText() : txtCUSTOM->text().trimmed();
    // A link read without a target and left at "None" keeps having none.
    if (p.target == modTEXTLIB::strTARGETNONE && m_read.target.isEmpty())
        p.target = m_read.target;
    return p;
}

// Shared by both browse buttons. The caller passes its own setter because one target is a
// QLineEdit and the other a QTextEdit. Returns true only when a file was chosen and entered.
bool frmPICPROPS::browseInto(QWidget *box, const QString &text, const std::function<void(const QString &)> &set)
{
    MainWindow *m = MainWindowIfLoaded();
    if (!m || !svc::clsREGISTRY || !svc::clsDOCUMENTS)
        return false;
    const QString key = modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL;
    m->cdlDIALOG.DialogTitle = modTEXTLIB::strOPEN;
    m->cdlDIALOG.InitDir = svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, key, modTEXTLIB::strCMDOPENFOLDER,
                                                        ProgramFolder::path());
    // The address in the box is turned into a local file path, so that the dialog opens with the
    // current file as its name.
    const QString current = PicturePreview::LocalFile(text, documentPath());
    m->cdlDIALOG.FileName = current;
    m->cdlDIALOG.FilterIndex = 1;
    m->cdlDIALOG.Flags = 2621444;
    svc::clsDOCUMENTS->CMDialogFilterInsertFiles();
    // A cancelled dialog changes nothing: neither the box nor the stored folder.
    if (!PictureWindows::CentredShow([&] { return m->cdlDIALOG.ShowOpen(this); }) || m->cdlDIALOG.FileName.isEmpty())
        return false;
    const QString chosen = m->cdlDIALOG.FileName;
    const QString folder = QFileInfo(chosen).absolutePath();
    // The folder is remembered for the next time, in the dialog and in the registry, where the
    // InitDir lookup above reads it.
    m->cdlDIALOG.InitDir = folder;
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, key, modTEXTLIB::strCMDOPENFOLDER, folder);
    set(clsPAGEEDIT::HTMLFilePathLocator(documentPath(), chosen));
    box->setFocus();
    return true;
}

void frmPICPROPS::btnBROWSE_Click()
{
    browseInto(txtIMAGESOURCE, txtIMAGESOURCE->text(), [this](const QString &v) { txtIMAGESOURCE->setText(v); });
}

void frmPICPROPS::btnHTMLOPEN_Click()
{
    browseInto(txtBORDERHYPERLINK, txtBORDERHYPERLINK->toPlainText(),
               [this](const QString &v) { txtBORDERHYPERLINK->setPlainText(v); });
}

void frmPICPROPS::btnOK_Click()
{
    // PropertiesWrite gets the old markup, the values read from it and the edited ones, so it can
    // tell what the user changed.
    const PictureMarkup::Paste paste = PictureMarkup::PropertiesWrite(txtSRC->toPlainText(), m_read, Values());
    txtSRC->setPlainText(paste.html);
    QWidget *form = clsDOCEDIT::ActiveForm();
    platform::DHTMLEditInterface *e = clsDOCEDIT::PageEditor();
    // The paste needs a page editor that holds the newest text. Without one the page stays as it
    // is and the dialog just closes.
    if (e && clsDOCEDIT::PageEditorNewest()) {
        // Any unlinking has to happen while the old picture is still selected, before Clear and
        // the paste replace it.
        if (paste.unlink && svc::clsDOCEDIT)
            svc::clsDOCEDIT->HUNLINK();
        platform::DomObject selection;
        // Each call into the page runs as a step of its own. If the selection cannot be had,
        // nothing is pasted; the result of Clear is not looked at, so the paste is tried either
        // way.
        if (platform::step([&] { selection = e->DOM().selection(); })) {
            platform::step([&] { selection.Clear(); });
            if (platform::step([&] { selection.createRange().pasteHTML(paste.html); })) {
                // Reached only after a successful paste, so a failed one does not mark the page as
                // modified.
                PageEditSupport::LastEdited(form, "PAGEEDIT");
                PageEditSupport::MarkModified(form);
            }
        }
    }
    accept();
}

void frmPICPROPS::btnCANCEL_Click() { reject(); }

void frmPICPROPS::btnHELP_Click()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen(QStringLiteral("menuinsertpictureproperties.html"));
}
