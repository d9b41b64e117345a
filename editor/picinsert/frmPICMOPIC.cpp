/*
 * Collects two picture addresses, a name, a border and an optional link, and inserts them as a
 * rollover picture into the active page. Load fills boxes and lists from the document and the
 * registry, and the option slots keep the enabled states in step. The folder dialog reports
 * through ScriptFolderChosen, which leaves the folder in the location box's "Tag" and the agreed
 * path in m_replaceAgreed; ScriptPlace and scriptMayWrite read them at OK. okSteps finishes its
 * checks before it touches the page and writes the script file last, so a refused check leaves
 * both page and disk alone.
 */
#include "frmPICMOPIC.h"

#include "PictureMarkup.h"
#include "PictureWindows.h"
#include "frmPICMODLG.h"

#include "documents/ActiveDocument.h"
#include "documents/DocumentWindow.h"
#include "documents/clsDOCUMENTS.h"
#include "inserts/ToolLayout.h"
#include "mainwindow/MainWindow.h"
#include "pageedit/PageEditSupport.h"
#include "pageedit/clsDOCEDIT.h"
#include "pageedit/clsHTMLTOOLS.h"
#include "pageedit/clsPAGEEDIT.h"
#include "spinner/UpDown.h"
#include "startup/Forms.h"
#include "startup/PictureBox.h"
#include "startup/ProgramFolder.h"
#include "startup/Services.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsOBJECTS.h"
#include "startup/clsREGISTRY.h"
#include "startup/modMETRICS.h"
#include "startup/modPRGMAIN.h"
#include "startup/modTEXTLIB.h"
#include "status/MessageCatalogue.h"
#include "status/clsSTATUS.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QPaintEvent>
#include <QTextEdit>
#include <QTimer>

using namespace ToolLayout;

namespace {

const QString ScriptName = QStringLiteral("scripts.js");

// Load reads the last link kind under this key and LinkKindClick stores it there, so both must
// build the key here.
QString linkKindKey() { return modTEXTLIB::strREGROOT + QStringLiteral("frmPICMOPIC") + modTEXTLIB::strREGDETAILS; }

// The label starts 45 units below the top of its box: with top 90 the box sits at 90 and the label
// at 135.
QLineEdit *row(QWidget *page, const char *name, const char *label, const char *labelName, int top, int width = 4305)
{
    auto *box = Control<QLineEdit>(page, name, 2250, top, width, 315);
    Label(page, labelName, QString::fromUtf8(label), 135, top + 45, box);
    return box;
}

QPushButton *dots(QWidget *page, const char *name, int left, int top)
{
    QPushButton *b = Button(page, name, QStringLiteral("..."), left, top, 375, 315);
    b->setToolTip(QStringLiteral("Select new Location"));
    return b;
}

QRadioButton *option(QWidget *parent, const char *name, const char *caption, int left, int top, int width = 1800)
{
    auto *o = Control<QRadioButton>(parent, name, left, top, width, 300);
    o->setText(QString::fromUtf8(caption));
    return o;
}

// Selects the whole text of a box whenever it takes the focus.
class SelectOnFocus : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        // The selection is queued because the box handles the focus, and the click that may have
        // brought it, after this filter and would undo it. Returning false lets that handling go
        // ahead.
        if (e->type() == QEvent::FocusIn)
            if (auto *box = qobject_cast<QLineEdit *>(watched))
                QTimer::singleShot(0, box, &QLineEdit::selectAll);
        return false;
    }
};

} // namespace

frmPICMOPIC::frmPICMOPIC(QWidget *parent)
    : DocumentDialog(PictureWindows::Owner(parent), QStringLiteral("frmPICMOPIC"), QStringLiteral("Mouse Over Picture"), Placement::Position,
                     Placement::Position)
{
    setModal(false);
    PictureWindows::FixedDialog(this, 8640, 5130);
    lstPICTURE = Control<QListWidget>(this, "lstPICTURE", 135, 135, 1185, 4305);
    picBORDERTITLE = PictureWindows::TitleStrip(this, 1440, 7035, &lblTITLE);
    lblTITLE->setText(QStringLiteral("Layout"));

    picFRAMEOBJECT = Control<QWidget>(this, "picFRAMEOBJECT", 1350, 540, 7155, 3990);
    txtPICTURE1 = row(picFRAMEOBJECT, "txtPICTURE1", "No&rmal picture:", "lblPICTURE1", 90);
    btnPICTURE1 = dots(picFRAMEOBJECT, "btnPICTURE1", 6600, 90);
    txtPICTURE2 = row(picFRAMEOBJECT, "txtPICTURE2", "&Mouse over picture:", "lblPICTURE2", 540);
    btnPICTURE2 = dots(picFRAMEOBJECT, "btnPICTURE2", 6600, 540);
    txtNAME = row(picFRAMEOBJECT, "txtNAME", "Unique picture n&ame:", "lblNAME", 990, 2500);
    udnBORDERSIZE = Control<UpDown>(picFRAMEOBJECT, "udnBORDERSIZE", 2250, 1440, 915, 315);
    udnBORDERSIZE->setMax(100);
    udnBORDERSIZE->setText(QStringLiteral("0"));
    Label(picFRAMEOBJECT, "lblBORDER", QStringLiteral("&Border size:"), 135, 1485, udnBORDERSIZE);
    framJAVASCRIPT = Control<QGroupBox>(picFRAMEOBJECT, "framJAVASCRIPT", 135, 1935, 6870, 1950);
    framJAVASCRIPT->setTitle(QStringLiteral(" Javascript file path "));
    auto *note = Control<QLabel>(framJAVASCRIPT, "lblNOTE", 180, 270, 6510, 495);
    note->setWordWrap(true);
    note->setText(QStringLiteral("The path you use below is relavent to the web document you are using. Please make sure "
                                 "the document is already saved."));
    optJAVADEFLOCN = option(framJAVASCRIPT, "optJAVADEFLOCN", "&Default path:", 180, 870);
    txtJAVADEFLOCN = Control<QLineEdit>(framJAVASCRIPT, "txtJAVADEFLOCN", 1980, 840, 4320, 315);
    txtJAVADEFLOCN->setReadOnly(true);
    optJAVACUSTLOCN = option(framJAVASCRIPT, "optJAVACUSTLOCN", "&Custom path:", 180, 1350);
    txtJAVALOCN = Control<QLineEdit>(framJAVASCRIPT, "txtJAVALOCN", 1980, 1320, 4320, 315);
    btnJAVAOPEN = dots(framJAVASCRIPT, "btnJAVAOPEN", 6360, 1320);
    optJAVADEFLOCN->setChecked(true);
    m_location = new QButtonGroup(this);
    m_location->addButton(optJAVADEFLOCN, 1);
    m_location->addButton(optJAVACUSTLOCN, 2);

    // Covers the same rectangle as picFRAMEOBJECT, so one of the two has to be hidden at any time;
    // lstPICTURE_Click swaps them.
    picFRAMEHYPERLINK = Control<QWidget>(this, "picFRAMEHYPERLINK", 1350, 540, 7155, 3990);
    optTARGETDEF = option(picFRAMEHYPERLINK, "optTARGETDEF", "Target &defaults:", 135, 120);
    cboTARGET = Control<QComboBox>(picFRAMEHYPERLINK, "cboTARGET", 2100, 90, 2000, 315);
    optTARGETCUSTOM = option(picFRAMEHYPERLINK, "optTARGETCUSTOM", "C&ustom target:", 135, 570);
    txtCUSTOM = Control<QLineEdit>(picFRAMEHYPERLINK, "txtCUSTOM", 2100, 540, 2000, 315);
    txtCUSTOM->setEnabled(false);
    optTARGETDEF->setChecked(true);
    m_targets = new QButtonGroup(this);
    m_targets->addButton(optTARGETDEF);
    m_targets->addButton(optTARGETCUSTOM);
    framLOCATION = Control<QGroupBox>(picFRAMEHYPERLINK, "framLOCATION", 135, 1035, 6870, 1980);
    framLOCATION->setTitle(QStringLiteral(" Hyperlink location "));
    optWEBADDRESS = option(framLOCATION, "optWEBADDRESS", "&Website address:", 180, 390, 1905);
    cboLINKTYPE = Control<QComboBox>(framLOCATION, "cboLINKTYPE", 2100, 360, 1155, 315);
    txtHYPERLINK = Control<QLineEdit>(framLOCATION, "txtHYPERLINK", 3330, 360, 3360, 315);
    optOPENEDFILES = option(framLOCATION, "optOPENEDFILES", "&Opened files:", 180, 900);
    cboFILELIST = Control<QComboBox>(framLOCATION, "cboFILELIST", 2100, 870, 4590, 315);
    optCURRENTFILE = option(framLOCATION, "optCURRENTFILE", "In &current file:", 180, 1410);
    cboHTMLLIST = Control<QComboBox>(framLOCATION, "cboHTMLLIST", 2100, 1380, 4590, 315);
    optWEBADDRESS->setChecked(true);
    // The ids are the values LinkKindClick stores in the registry and Load reads back: 1 website
    // address, 2 opened file, 3 current file. Renumbering them would misread choices already
    // stored.
    m_kinds = new QButtonGroup(this);
    m_kinds->addButton(optWEBADDRESS, 1);
    m_kinds->addButton(optOPENEDFILES, 2);
    m_kinds->addButton(optCURRENTFILE, 3);
    picFRAMEHYPERLINK->hide();

    // A hidden work area: Load hands it to WebFilePathURL along with the list of the current file.
    rtbTEMPSTORE = new QTextEdit(this);
    rtbTEMPSTORE->setObjectName(QStringLiteral("rtbTEMPSTORE"));
    rtbTEMPSTORE->hide();
    btnOK = Button(this, "btnOK", QStringLiteral("OK"), 4950, 4635);
    btnOK->setDefault(true);
    btnCANCEL = Button(this, "btnCANCEL", QStringLiteral("Cancel"), 6165, 4635);
    btnHELP = Button(this, "btnHELP", QStringLiteral("&Help"), 7380, 4635);

    // One filter serves all the boxes. As a child of the dialog it lives as long as they need it.
    auto *select = new SelectOnFocus(this);
    for (QLineEdit *box : {txtPICTURE1, txtPICTURE2, txtNAME, txtHYPERLINK, txtCUSTOM, txtJAVADEFLOCN, txtJAVALOCN})
        box->installEventFilter(select);
    for (QLineEdit *box : {txtPICTURE1, txtNAME, txtHYPERLINK, txtCUSTOM, txtJAVALOCN})
        connect(box, &QLineEdit::textChanged, btnOK, [this] { btnOK->setEnabled(true); });
    // activated comes only from a choice by the user, so filling the list in Load does not trigger
    // it.
    connect(cboTARGET, &QComboBox::activated, btnOK, [this] { btnOK->setEnabled(true); });
    connect(lstPICTURE, &QListWidget::currentRowChanged, this, &frmPICMOPIC::lstPICTURE_Click);
    connect(btnPICTURE1, &QPushButton::clicked, this, &frmPICMOPIC::btnPICTURE1_Click);
    connect(btnPICTURE2, &QPushButton::clicked, this, &frmPICMOPIC::btnPICTURE2_Click);
    connect(btnJAVAOPEN, &QPushButton::clicked, this, &frmPICMOPIC::btnJAVAOPEN_Click);
    // clicked is not sent when code calls setChecked. That is why Load calls LocationOptionClick,
    // TargetRule and LinkKindClick itself after it sets the options.
    connect(optJAVADEFLOCN, &QRadioButton::clicked, this, &frmPICMOPIC::LocationOptionClick);
    connect(optJAVACUSTLOCN, &QRadioButton::clicked, this, &frmPICMOPIC::LocationOptionClick);
    connect(optTARGETDEF, &QRadioButton::clicked, this, [this] {
        btnOK->setEnabled(true);
        TargetRule();
    });
    connect(optTARGETCUSTOM, &QRadioButton::clicked, this, [this] {
        btnOK->setEnabled(true);
        TargetRule();
    });
    for (QRadioButton *o : {optWEBADDRESS, optOPENEDFILES, optCURRENTFILE})
        connect(o, &QRadioButton::clicked, this, &frmPICMOPIC::LinkKindClick);
    connect(btnOK, &QPushButton::clicked, this, &frmPICMOPIC::btnOK_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &frmPICMOPIC::btnCANCEL_Click);
    connect(btnHELP, &QPushButton::clicked, this, &frmPICMOPIC::btnHELP_Click);
}

// An open dialog keeps what it read when it loaded.
frmPICMOPIC *frmPICMOPIC::ShowModeless() { return PictureWindows::ShowModeless<frmPICMOPIC>(); }

QString frmPICMOPIC::documentPath() const { return PictureWindows::DocumentPath(); }

QString frmPICMOPIC::documentFolder() const
{
    const QString path = documentPath();
    // Only an existing file with an absolute path counts as saved: "/site/a/page.html" gives
    // "/site/a/", while an untitled document gives an empty string. Load and ScriptPlace take the
    // empty string as "no file yet".
    return QFileInfo(path).isAbsolute() && QFileInfo(path).isFile() ? QFileInfo(path).absolutePath() + u'/' : QString();
}

void frmPICMOPIC::Load()
{
    // Override cursors stack up, so this one needs its restoreOverrideCursor at the end; an early
    // return added in between would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    lstPICTURE->clear();
    lstPICTURE->addItems({QStringLiteral("Pictures"), QStringLiteral("Hyperlink")});
    TitleStripPaint();
    if (svc::clsOBJECTS) {
        svc::clsOBJECTS->ButtonReposition(btnPICTURE1, txtPICTURE1);
        svc::clsOBJECTS->ButtonReposition(btnPICTURE2, txtPICTURE2);
        svc::clsOBJECTS->ButtonReposition(btnJAVAOPEN, txtJAVALOCN);
    }
    modMETRICS::FormFontsSetup(this);
    lblTITLE->setFont(QFont(QStringLiteral("Verdana"), 10));
    cboLINKTYPE->clear();
    cboLINKTYPE->addItems({modTEXTLIB::strOTHER, modTEXTLIB::strHTTP, modTEXTLIB::strMAILTO, modTEXTLIB::strFILE,
                           modTEXTLIB::strFTP, modTEXTLIB::strHTTPS, modTEXTLIB::strNEWS});
    // Index 0 is the strOTHER entry, for which Link puts no prefix before the typed address.
    cboLINKTYPE->setCurrentIndex(0);
    cboTARGET->clear();
    cboTARGET->addItems({modTEXTLIB::strTARGETNONE, modTEXTLIB::strTARGETBLANK, modTEXTLIB::strTARGETSELF,
                         modTEXTLIB::strTARGETPARENT, modTEXTLIB::strTARGETTOP});
    cboTARGET->setCurrentIndex(0);

    // A page without a file has no folder to default to: the custom option is chosen, the default
    // one is disabled and both location boxes start empty.
    const QString folder = documentFolder();
    (folder.isEmpty() ? optJAVACUSTLOCN : optJAVADEFLOCN)->setChecked(true);
    LocationOptionClick();
    txtJAVADEFLOCN->setText(folder);
    txtJAVALOCN->setText(folder);
    // An empty "Tag" says that no folder has come from the folder dialog yet.
    txtJAVALOCN->setProperty("Tag", QString());
    optJAVADEFLOCN->setEnabled(!folder.isEmpty());
    TargetRule();

    const QString kind =
        svc::clsREGISTRY ? svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, linkKindKey(), QString(), QStringLiteral("1"))
                         : QStringLiteral("1");
    // toInt gives 0 for text that is no number, so whatever is not 2 or 3 selects the website
    // address. A stored "7" does so too, and LinkKindClick below then stores 1 in its place.
    const int k = kind.trimmed().toInt();
    (k == 2 ? optOPENEDFILES : k == 3 ? optCURRENTFILE : optWEBADDRESS)->setChecked(true);
    LinkKindClick();

    // The lists are filled only after the options are set, and the list for the current file only
    // when the page exists on disk to be read.
    if (!folder.isEmpty() && svc::clsHTMLTOOLS)
        svc::clsHTMLTOOLS->WebFilePathURL(rtbTEMPSTORE, cboHTMLLIST, documentPath(), true);
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ComboUpdateActiveFiles(cboFILELIST);
    // Sorting moves the rows, so the chosen entry is remembered by its text and looked up again
    // afterwards. findText gives -1 when the text is gone, which max turns into the first row; on
    // an empty list index 0 selects nothing.
    for (QComboBox *list : {cboHTMLLIST, cboFILELIST}) {
        const QString chosen = list->currentText();
        list->model()->sort(0);
        list->setCurrentIndex(std::max(0, list->findText(chosen)));
    }
    lstPICTURE->setCurrentRow(0);
    // Called directly as well, because setCurrentRow sends no signal when row 0 is already the
    // current one.
    lstPICTURE_Click();
    QApplication::restoreOverrideCursor();
}

void frmPICMOPIC::TitleStripPaint()
{
    modPRGMAIN::PictureGradientDraw(picBORDERTITLE, 45, qint32(0x80000002), qint32(0x8000000F));
}

void frmPICMOPIC::paintEvent(QPaintEvent *e)
{
    DocumentDialog::paintEvent(e);
    // Every paint of the window paints the title strip again, once the paint is done; the paint
    // of the strip's own area that its repaint brings is none of them.
    if (!picBORDERTITLE->geometry().contains(e->rect()))
        QTimer::singleShot(0, this, &frmPICMOPIC::TitleStripPaint);
}

void frmPICMOPIC::lstPICTURE_Click()
{
    const QListWidgetItem *item = lstPICTURE->currentItem();
    // Without a current item, as can happen while the list is cleared, the name is empty: both
    // frames stay as they are and the title goes blank.
    const QString page = item ? item->text() : QString();
    if (page == QLatin1String("Pictures")) {
        picFRAMEOBJECT->show();
        picFRAMEHYPERLINK->hide();
        txtPICTURE1->setFocus();
    } else if (page == QLatin1String("Hyperlink")) {
        picFRAMEOBJECT->hide();
        picFRAMEHYPERLINK->show();
    }
    lblTITLE->setText(page);
}

void frmPICMOPIC::LocationOptionClick()
{
    // Only the enabled states follow the option. The texts stay, so a typed custom path survives a
    // switch to the default and back.
    const bool custom = optJAVACUSTLOCN->isChecked();
    txtJAVADEFLOCN->setEnabled(!custom);
    txtJAVALOCN->setEnabled(custom);
    btnJAVAOPEN->setEnabled(custom);
    btnOK->setEnabled(true);
}

void frmPICMOPIC::TargetRule()
{
    // The rule itself lives in clsHTMLTOOLS, which gets the whole dialog and reaches the target
    // controls through its public members. Without that service the controls stay as they are.
    if (svc::clsHTMLTOOLS)
        svc::clsHTMLTOOLS->HyperlinkTargetCheck(this);
}

void frmPICMOPIC::LinkKindClick()
{
    // checkedId is -1 when no button of the group is checked; the test for a positive id keeps
    // that out of the registry.
    const int kind = m_kinds->checkedId();
    if (svc::clsREGISTRY && kind > 0)
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, linkKindKey(), QString(), QString::number(kind));
    TargetRule();
}

// Shared by both browse buttons. An empty choice leaves the box untouched; any other path is first
// turned into an address as seen from the document.
void frmPICMOPIC::pictureBrowse(QLineEdit *box)
{
    const QString chosen = PictureWindows::PictureOpenChoose(this);
    if (!chosen.isEmpty())
        box->setText(clsPAGEEDIT::HTMLFilePathLocator(documentPath(), chosen));
}

void frmPICMOPIC::btnPICTURE1_Click() { pictureBrowse(txtPICTURE1); }
void frmPICMOPIC::btnPICTURE2_Click() { pictureBrowse(txtPICTURE2); }

void frmPICMOPIC::btnJAVAOPEN_Click()
{
    auto *d = new frmPICMODLG(MainWindowIfLoaded());
    // Blocks until the folder dialog closes. A confirmed folder arrives through ScriptFolderChosen
    // while exec is still running, so the return value is not needed.
    d->exec();
}

void frmPICMOPIC::ScriptFolderChosen(const QString &folder, bool replaceAgreed)
{
    // Box and "Tag" start out equal and differ once the user types over the folder; ScriptPlace
    // passes both on.
    txtJAVALOCN->setText(folder);
    txtJAVALOCN->setProperty("Tag", folder);
    // Kept in the same cleaned form that scriptMayWrite compares: "/site/js/" becomes
    // "/site/js//scripts.js" and then "/site/js/scripts.js". A choice without agreement clears
    // whatever was agreed for an earlier folder.
    m_replaceAgreed = replaceAgreed ? QDir::cleanPath(folder + u'/' + ScriptName) : QString();
}

// An unsaved document may still have a path text of its own, so an empty one is passed unless
// documentFolder has found a real file.
PictureMarkup::ScriptPlace frmPICMOPIC::ScriptPlace() const
{
    // The location box and the folder the folder dialog chose decide, whichever option is set.
    return PictureMarkup::RolloverScriptPlace(txtJAVALOCN->text(), txtJAVALOCN->property("Tag").toString(),
                                              documentFolder().isEmpty() ? QString() : documentPath());
}

// The list's "none" entry is returned as its text like the others, so the builder of the anchor
// has to recognise it.
QString frmPICMOPIC::Target() const { return optTARGETDEF->isChecked() ? cboTARGET->currentText() : txtCUSTOM->text(); }

QString frmPICMOPIC::Link() const
{
    if (optOPENEDFILES->isChecked())
        return cboFILELIST->currentText();
    if (optCURRENTFILE->isChecked())
        return PictureMarkup::HrefAddress(cboHTMLLIST->currentText()); // listed as the page writes it
    const QString typed = txtHYPERLINK->text();
    // Has to come before the prefix is added, or an empty box would yield a link made of the
    // prefix alone.
    if (typed.isEmpty())
        return QString();
    // A prefix the user typed as well is taken out before the chosen one goes in front, so it is
    // not doubled: with prefix P, both "Pabc" and "abc" give "Pabc".
    const QString prefix = cboLINKTYPE->currentText() == modTEXTLIB::strOTHER ? QString() : cboLINKTYPE->currentText();
    QString address = typed;
    if (!prefix.isEmpty())
        address.remove(prefix);
    return prefix + address;
}

// scriptWrite saves this text and sameScript compares files with it, so both must take it from
// here. After a change to it, scripts written earlier count as different files and are replaced
// only after a question.
QString frmPICMOPIC::ScriptFileText() { return clsPAGEEDIT::JavaScriptMouseOverFile() + QStringLiteral("\r\n"); }

namespace {
// Whether the file at path is the script as it is written.
bool sameScript(const QString &path)
{
    // At most 1 << 20 = 1,048,576 bytes are read, so a huge file of that name is not loaded whole
    // just to be told apart. A file that cannot be opened counts as different.
    QFile existing(path);
    return existing.open(QIODevice::ReadOnly) && existing.read(1 << 20) == frmPICMOPIC::ScriptFileText().toLatin1();
}
} // namespace

// The agreement holds for one exact path: after a Yes for one folder, a location typed later is
// asked about again. A missing file or the same script needs no question, and without a message
// service the answer is yes.
bool frmPICMOPIC::scriptMayWrite(const QString &path)
{
    // Another file of that name is replaced only after a Yes (or the folder dialog's).
    if (!QFileInfo::exists(path) || sameScript(path) || QDir::cleanPath(path) == m_replaceAgreed || !svc::clsSTATUS)
        return true;
    return svc::clsSTATUS->MessageBoxQuestionOpen(3, path) == clsSTATUS::vbYes;
}

bool frmPICMOPIC::scriptPlaceWritable(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    // A new file needs only a writable folder. One that exists must be writable itself, so a
    // read-only script is refused here, before the page is changed.
    return folder.isDir() && folder.isWritable() && (!file.exists() || (file.isFile() && file.isWritable()));
}

bool frmPICMOPIC::scriptWrite(const QString &path)
{
    // The same script already there is used as it is.
    if (sameScript(path))
        return true;
    // By now the picture is in the page, so a failed save is only reported; okSteps closes the
    // dialog all the same.
    if (svc::clsDOCUMENTS && svc::clsDOCUMENTS->DocumentSaveText(ScriptFileText(), path))
        return true;
    if (svc::clsSTATUS)
        svc::clsSTATUS->MessageBoxOpen(31, path);
    return false;
}

void frmPICMOPIC::btnOK_Click()
{
    if (okSteps())
        close();
}

// The order matters: required boxes, a view that can take the picture, the script location, the
// question about replacing, then the insertion and last the script file. Each refusal before the
// insertion leaves the page unchanged and the dialog open.
bool frmPICMOPIC::okSteps()
{
    const std::pair<QLineEdit *, const char *> required[] = {
        {txtPICTURE1, "Picture 1"}, {txtPICTURE2, "Picture 2"}, {txtNAME, "Picture Name"}};
    for (const auto &[box, name] : required)
        if (box->text().isEmpty()) {
            if (svc::clsSTATUS)
                svc::clsSTATUS->MessageBoxOpen(MessageCatalogue::RequiredFieldMessage, QString::fromLatin1(name));
            // The required boxes are on the "Pictures" page, which must be in front before one can
            // take the focus. Changing the row focuses txtPICTURE1, so the focus for the empty box
            // has to be set after it.
            lstPICTURE->setCurrentRow(0);
            box->setFocus();
            return false;
        }
    QWidget *form = clsDOCEDIT::ActiveForm();
    // The two flags choose the route of the insertion: HTMLInsert for the page editor, TextString
    // for the source view. If both hold, the page editor wins; if neither does, the insertion is
    // refused.
    const bool page = PageEditSupport::IsPage(form) && clsDOCEDIT::PageEditorNewest();
    const bool source = PageEditSupport::IsPage(form) && clsDOCEDIT::ActiveView() == clsDOCEDIT::View::SourceView;
    if (!page && !source) {
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(MessageCatalogue::PictureInsertRefusedMessage);
        return false;
    }
    // Worked out once, so the checks, the include and the file written at the end all refer to the
    // same place.
    const PictureMarkup::ScriptPlace place = ScriptPlace();
    // A location that cannot take the script is told before anything goes in: the page gets
    // no include of a script that is not there.
    if (!txtJAVALOCN->text().isEmpty() && !scriptPlaceWritable(place.file)) {
        // When no file path could be worked out, the message names what stands in the location box
        // instead.
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(31, place.file.isEmpty() ? txtJAVALOCN->text() : place.file);
        return false;
    }
    if (!place.file.isEmpty() && !scriptMayWrite(place.file))
        return false;
    QString newest;
    ActiveDocument::NewestText(form, &newest);
    // A page that already includes this script file gets no second include.
    const QString include = PictureMarkup::IncludesScript(newest, place.src) ? QString() : PictureMarkup::ScriptInclude(place.src);
    PictureMarkup::Rollover r;
    // Pictures are linked relative to the page, as the browse buttons enter them.
    auto linked = [this](const QString &typed) {
        // If the locator gives nothing for an address, the typed text is used, so the picture does
        // not lose its source.
        const QString link = clsPAGEEDIT::HTMLFilePathLocator(documentPath(), typed);
        return link.isEmpty() ? typed : link;
    };
    r.normal = linked(txtPICTURE1->text());
    r.over = linked(txtPICTURE2->text());
    r.name = txtNAME->text();
    r.border = udnBORDERSIZE->Text();
    r.link = Link();
    r.target = Target();
    const QString anchor = PictureMarkup::RolloverAnchor(r);
    // Stays false when the page service is missing, so that case is reported like a failed
    // insertion.
    bool inserted = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (page && svc::clsPAGEEDIT) {
        // The include goes in ahead of the anchor as a separate insertion; the result of the
        // anchor alone decides whether OK succeeded.
        if (!include.isEmpty())
            svc::clsPAGEEDIT->HTMLInsert(include);
        // Must run before the anchor goes in, since HTML allows no anchor inside another.
        if (svc::clsDOCEDIT)
            svc::clsDOCEDIT->HUNLINK();
        inserted = svc::clsPAGEEDIT->HTMLInsert(anchor);
        if (inserted)
            PageEditSupport::MarkModified(form);
    } else if (svc::clsPAGEEDIT) {
        // The source view gets both parts as one text, the include on its own line above the
        // anchor.
        inserted = svc::clsPAGEEDIT->TextString(include.isEmpty() ? anchor : include + QStringLiteral("\r\n") + anchor);
    }
    QApplication::restoreOverrideCursor();
    // The script file is written only for a picture that went in; the dialog stays for another try.
    if (!inserted) {
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(MessageCatalogue::PictureNotInsertedMessage);
        return false;
    }
    // No location, no script file.
    if (!place.file.isEmpty())
        scriptWrite(place.file);
    return true;
}

void frmPICMOPIC::btnCANCEL_Click() { close(); }

void frmPICMOPIC::btnHELP_Click()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen(QStringLiteral("menuinsertmouseoverpicture.html"));
}
