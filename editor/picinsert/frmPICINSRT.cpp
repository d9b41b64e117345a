/*
 * Runs the Insert Picture dialog around one address field, txtFILENAME, which typing and the
 * recent list both write to. A change of that field asks the PicturePreview reader for the
 * picture, and its answer comes back later through previewShow, which fills the preview, the facts
 * and the recent list. INSERTPIC turns the fields into a tag and hands it to the page editor or
 * the source box. Recent pictures live twice: the hidden combo cboRECENTA is the list that is
 * loaded and saved, and the tree cboRECENT is its visible copy. Code that changes the combo must
 * therefore refill or trim the tree as well, without letting the tree write back into the address.
 */
#include "frmPICINSRT.h"

#include "PictureMarkup.h"
#include "PictureWindows.h"
#include "RecentPictures.h"
#include "clsPICTURES.h"

#include "documents/DocumentWindow.h"
#include "inserts/ToolLayout.h"
#include "mainwindow/MainWindow.h"
#include "pageedit/PageEditSupport.h"
#include "pageedit/clsDOCEDIT.h"
#include "pageedit/clsPAGEEDIT.h"
#include "picexplorer/frmPICPREVW.h"
#include "picexplorer/frmPICXPLOR.h"
#include "spinner/UpDown.h"
#include "startup/Forms.h"
#include "startup/PictureBox.h"
#include "startup/Services.h"
#include "startup/clsCOLRSTYLE.h"
#include "startup/clsFILEFOLDR.h"
#include "startup/clsLIBRARY.h"
#include "startup/modMETRICS.h"
#include "startup/modPRGMAIN.h"
#include "status/MessageCatalogue.h"
#include "status/clsSTATUS.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>

using namespace ToolLayout;

namespace {

// Nothing could take the picture: no page, a text document, or a page whose newest text the
// insert would lose.
void refused()
{
    // The services are pointers that may be null; without a status service the refusal passes
    // silently and the caller still gets its false.
    if (svc::clsSTATUS)
        svc::clsSTATUS->MessageBoxOpen(MessageCatalogue::PictureInsertRefusedMessage);
}

// Makes one settings row: the caption at the left, the edit box at 2250 and, if given, a note at
// 3825, all in twips. The captions sit 45 lower than the box, so a row at top 825 has its texts at
// 870. The note's object name is the label's name plus NOTE, which keeps it distinct from the
// label.
QLineEdit *field(QWidget *parent, const char *name, const char *label, const char *labelName, int top,
                 const char *note = nullptr)
{
    auto *box = Control<QLineEdit>(parent, name, 2250, top, 1455, 315);
    Label(parent, labelName, QString::fromUtf8(label), 180, top + 45, box);
    if (note)
        Label(parent, (QByteArray(labelName) + "NOTE").constData(), QString::fromUtf8(note), 3825, top + 45);
    return box;
}

} // namespace

// Builds both pages at the same place, with Details hidden, and wires the signals. The lists stay
// empty here; Load fills them.
frmPICINSRT::frmPICINSRT(QWidget *parent)
    : DocumentDialog(PictureWindows::Owner(parent), QStringLiteral("frmPICINSRT"), QStringLiteral("Picture"), Placement::Position,
                     Placement::Position)
{
    setModal(false);
    PictureWindows::FixedDialog(this, 8820, 5700);
    lstOPTIONS = Control<QListWidget>(this, "lstOPTIONS", 135, 135, 1185, 4905);
    picBORDERTITLE = PictureWindows::TitleStrip(this, 1440, 7215, &lblTITLE);

    // General
    picframPICTURE = Control<QWidget>(this, "picframPICTURE", 1350, 540, 7440, 4830);
    txtFILENAME = Control<QLineEdit>(picframPICTURE, "txtFILENAME", 135, 360, 5895, 330);
    Label(picframPICTURE, "lblFILENAME", QStringLiteral("&Picture or website address:"), 135, 90, txtFILENAME);
    btnBROWSE = Button(picframPICTURE, "btnBROWSE", QStringLiteral("&Browse..."), 6165, 330, 1140, 375);
    btnBROWSE->setToolTip(QStringLiteral("Browse the Picture Explorer"));
    cboRECENT = Control<QTreeWidget>(picframPICTURE, "cboRECENT", 135, 810, 7155, 2175);
    cboRECENT->setHeaderHidden(true);
    cboRECENT->setRootIsDecorated(false);
    cboRECENT->setUniformRowHeights(true);
    // The kept recent list. RecentPictures loads, reads and saves this box, so it needs the object
    // name even though it stays hidden.
    cboRECENTA = new QComboBox(this);
    cboRECENTA->setObjectName(RecentPictures::ListName);
    cboRECENTA->hide();
    btnCLEAR = Button(picframPICTURE, "btnCLEAR", QStringLiteral("Cl&ear"), 135, 3150);
    btnCLEARALL = Button(picframPICTURE, "btnCLEARALL", QStringLiteral("Clea&r All"), 1350, 3150);
    framPROPS = Control<QGroupBox>(picframPICTURE, "framPROPS", 135, 3555, 5730, 1035);
    framPROPS->setTitle(QStringLiteral(" Picture properties "));
    lblPICTYPE = Control<QLabel>(framPROPS, "lblPICTYPE", 90, 285, 3400, 270);
    lblPICHEIGHT = Control<QLabel>(framPROPS, "lblPICHEIGHT", 3570, 285, 2100, 270);
    lblPIXELDEPTH = Control<QLabel>(framPROPS, "lblPIXELDEPTH", 90, 615, 3400, 270);
    lblPICWIDTH = Control<QLabel>(framPROPS, "lblPICWIDTH", 3570, 615, 2100, 270);
    lblPICTYPE->setText(QStringLiteral("Type:"));
    lblPICHEIGHT->setText(QStringLiteral("Height:"));
    lblPIXELDEPTH->setText(QStringLiteral("Pixel depth:"));
    lblPICWIDTH->setText(QStringLiteral("Width:"));
    auto *edge = Control<QFrame>(picframPICTURE, "txtBORDER", 6015, 3330, 1275, 1185);
    edge->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    edge->setAutoFillBackground(true);
    edge->setBackgroundRole(QPalette::Base);
    framPREVIEW = Control<QWidget>(picframPICTURE, "framPREVIEW", 6060, 3375, 1185, 1095);
    picMAINDEF = Control<QWidget>(framPREVIEW, "picMAINDEF", 90, 30, 1050, 1020);
    imgMAIN = Control<QLabel>(framPREVIEW, "imgMAIN", 90, 90, 990, 885);
    // The reader is asked for a picture at twice the box's size; scaled contents shrink it to
    // whatever size previewShow gives the label.
    imgMAIN->setScaledContents(true);
    imgMAIN->hide();

    // Details
    picframDETAILS = Control<QWidget>(this, "picframDETAILS", 1350, 540, 7440, 4650);
    auto *details = Control<QGroupBox>(picframDETAILS, "framDETAILS", 135, 90, 7155, 2400);
    details->setTitle(QStringLiteral(" Details "));
    udnBORDERSIZE = Control<UpDown>(details, "udnBORDERSIZE", 2250, 330, 915, 315);
    udnBORDERSIZE->setText(QStringLiteral("0"));
    Label(details, "lblBORDER", QStringLiteral("&Border:"), 180, 375, udnBORDERSIZE);
    txtPICHEIGHT = field(details, "txtPICHEIGHT", "New h&eight:", "lblPICHEIGHTNEW", 825, "(Leave empty for default)");
    txtPICWIDTH = field(details, "txtPICWIDTH", "New &width:", "lblPICWIDTHNEW", 1320, "(Leave empty for default)");
    txtDESCRIPTION = Control<QLineEdit>(details, "txtDESCRIPTION", 2250, 1815, 4695, 315);
    Label(details, "lblDESCRIPTION", QStringLiteral("Alternati&ve text:"), 180, 1860, txtDESCRIPTION);
    auto *position = Control<QGroupBox>(picframDETAILS, "framPOSITION", 135, 2610, 7155, 1905);
    position->setTitle(QStringLiteral(" Position "));
    txtHSPACE = field(position, "txtHSPACE", "Horizontal &spacing:", "lblHSPACE", 330, "(Leave empty for default)");
    txtVSPACE = field(position, "txtVSPACE", "Ver&tical spacing:", "lblVSPACE", 825, "(Leave empty for default)");
    auto *separator = Control<QFrame>(position, "sepbar1", 180, 1260, 6795, 30);
    separator->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    cboALIGNMENT = Control<QComboBox>(position, "cboALIGNMENT", 2250, 1410, 1455, 315);
    Label(position, "lblALIGNMENT", QStringLiteral("Alig&nment:"), 180, 1455, cboALIGNMENT);
    picframDETAILS->hide();

    btnINSERT = Button(this, "btnINSERT", QStringLiteral("&Insert"), 5085, 5220);
    btnINSERT->setDefault(true);
    // There is nothing to insert yet; the first change of the address turns the button on.
    btnINSERT->setEnabled(false);
    btnCLOSE = Button(this, "btnCLOSE", QStringLiteral("&Close"), 6300, 5220);
    btnHELP = Button(this, "btnHELP", QStringLiteral("&Help"), 7515, 5220);

    // Must exist before txtFILENAME's signal is connected, because txtFILENAME_Change uses it
    // without a null check.
    m_preview = new PicturePreview(this);
    connect(m_preview, &PicturePreview::Ready, this, &frmPICINSRT::previewShow);
    connect(lstOPTIONS, &QListWidget::currentRowChanged, this, &frmPICINSRT::lstOPTIONS_Click);
    connect(txtFILENAME, &QLineEdit::textChanged, this, &frmPICINSRT::txtFILENAME_Change);
    connect(txtDESCRIPTION, &QLineEdit::textChanged, this, &frmPICINSRT::txtDESCRIPTION_Change);
    connect(btnBROWSE, &QPushButton::clicked, this, &frmPICINSRT::btnBROWSE_Click);
    connect(btnINSERT, &QPushButton::clicked, this, &frmPICINSRT::btnINSERT_Click);
    connect(btnCLOSE, &QPushButton::clicked, this, &frmPICINSRT::btnCLOSE_Click);
    connect(btnHELP, &QPushButton::clicked, this, &frmPICINSRT::btnHELP_Click);
    connect(btnCLEAR, &QPushButton::clicked, this, &frmPICINSRT::btnCLEAR_Click);
    connect(btnCLEARALL, &QPushButton::clicked, this, &frmPICINSRT::btnCLEARALL_Click);
    // itemClicked also comes when the entry is already the current one, so clicking it again
    // brings its address back after the field was edited.
    connect(cboRECENT, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *node) {
        cboRECENT_NodeClick(node);
        if (isVisible())
            txtFILENAME->setFocus();
    });
    // Moving through the list with the keys picks the entry too; the focus stays in the list.
    connect(cboRECENT, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *node) {
        // The current entry also changes when code moves it. Without the focus test such a change
        // could overwrite the address the user is typing.
        if (cboRECENT->hasFocus())
            cboRECENT_NodeClick(node);
    });
    // The first click of the pair has already put the entry into the address field, so the insert
    // works with the entry that was double-clicked.
    connect(cboRECENT, &QTreeWidget::itemDoubleClicked, this, [this] {
        btnINSERT_Click();
        close();
    });
    auto *next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(next, &QShortcut::activated, this, [this] { pageStep(1); });
    // Qt may report Tab with Shift held as Key_Backtab, so both spellings are bound to the step
    // backwards.
    for (const QKeySequence &k : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)}) {
        auto *previous = new QShortcut(k, this);
        connect(previous, &QShortcut::activated, this, [this] { pageStep(-1); });
    }
}

// Calls the page handler once more after showing, because the handler sets the focus only while
// the dialog is visible and the call made during loading can come too early for that.
frmPICINSRT *frmPICINSRT::ShowModeless()
{
    frmPICINSRT *d = PictureWindows::ShowModeless<frmPICINSRT>();
    // Typing starts in the page shown.
    d->lstOPTIONS_Click();
    return d;
}

// Fills the lists and the title. Each list is emptied before it is filled, so a second run leaves
// no duplicates.
void frmPICINSRT::Load()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    lstOPTIONS->clear();
    lstOPTIONS->addItems({QStringLiteral("General"), QStringLiteral("Details")});
    modMETRICS::FormFontsSetup(this);
    // Set after the form-wide font setup, so that the setup cannot replace the title's own font.
    lblTITLE->setFont(QFont(QStringLiteral("Verdana"), 10));
    // Changing the row runs lstOPTIONS_Click, which shows the General page and writes its name
    // into the title.
    lstOPTIONS->setCurrentRow(0);
    modPRGMAIN::PictureGradientDraw(picBORDERTITLE, 45, qint32(0x80000002), qint32(0x8000000F));
    cboALIGNMENT->clear();
    cboALIGNMENT->addItems({QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Top"), QStringLiteral("Middle"),
                            QStringLiteral("Bottom")});
    cboALIGNMENT->setCurrentIndex(0);
    // The combo has to be loaded first, since RecentTreeFill copies the tree from it.
    RecentPictures::Load(cboRECENTA);
    RecentTreeFill();
    QApplication::restoreOverrideCursor();
}

// Changes to the recent list stay in memory until this point, where they are saved. That happens
// before the base class finishes the dialog, while the combo is still there. An open preview
// window is unloaded along with the dialog.
void frmPICINSRT::done(int r)
{
    RecentPictures::Save(cboRECENTA);
    if (FormLoaded<frmPICPREVW>())
        FormUnload<frmPICPREVW>();
    DocumentDialog::done(r);
}

void frmPICINSRT::pageStep(int step)
{
    const int n = lstOPTIONS->count();
    // Wraps round at both ends. C++ keeps the sign of a negative remainder, so n is added before
    // the second one: with 2 pages, row 0 and step -1, it is (-1 + 2) % 2 = 1, the last page.
    if (n > 0)
        lstOPTIONS->setCurrentRow(((lstOPTIONS->currentRow() + step) % n + n) % n);
}

// Picks the page by the row's text, so the names compared here must match those Load adds. With no
// current row the text is empty: both pages stay as they are and the title goes blank.
void frmPICINSRT::lstOPTIONS_Click()
{
    const QListWidgetItem *item = lstOPTIONS->currentItem();
    const QString page = item ? item->text() : QString();
    if (page == QLatin1String("General")) {
        picframDETAILS->hide();
        picframPICTURE->show();
        if (isVisible())
            txtFILENAME->setFocus();
    } else if (page == QLatin1String("Details")) {
        picframDETAILS->show();
        picframPICTURE->hide();
        if (isVisible())
            udnBORDERSIZE->setFocus();
    }
    lblTITLE->setText(page);
}

QString frmPICINSRT::documentPath() const { return PictureWindows::DocumentPath(); }

void frmPICINSRT::txtFILENAME_Change()
{
    const QString address = txtFILENAME->text();
    // Each change of the address derives the alternative text anew from the file name, replacing
    // anything typed there before.
    if (svc::clsFILEFOLDR)
        txtDESCRIPTION->setText(
            svc::clsFILEFOLDR->FileNameFromPathNOExtension(svc::clsFILEFOLDR->FileNameFromPath(address, true)));
    // The preview and the facts follow once the typing pauses, read away from the keys.
    m_preview->Request(address, documentPath(), QSize(px(990), px(885)) * 2);
    btnINSERT->setEnabled(true);
    txtFILENAME->setToolTip(address);
}

// Also runs whenever the address changes, since txtFILENAME_Change sets this text; the preview's
// tool tip follows either way.
void frmPICINSRT::txtDESCRIPTION_Change()
{
    imgMAIN->setToolTip(txtDESCRIPTION->text());
    imgMAIN->setEnabled(true);
}

// Keeps the picture's proportions. A wide one gets the full 990 width: 400 x 200 becomes 990 x
// 495. A tall or square one gets the full 885 height: 200 x 400 becomes 442.5 x 885.
QSizeF frmPICINSRT::PreviewFit(double width, double height)
{
    // Written as a negated test so that NaN is turned away together with zero and negative sizes;
    // the result is then an invalid size, which previewShow raises to one pixel.
    if (!(width > 0) || !(height > 0))
        return {};
    if (width > height)
        return {990, 990 * height / width};
    return {885 * width / height, 885};
}

QString frmPICINSRT::KindText(qint32 kind)
{
    switch (kind) {
    case clsPAGPROPS::PictureGIF: return QStringLiteral("GIF File");
    case clsPAGPROPS::PictureJPEG: return QStringLiteral("JPEG File");
    case clsPAGPROPS::PicturePNG: return QStringLiteral("PNG File");
    // Takes in every other kind, so a caller must sort out PictureNone first, as previewShow does.
    default: return QStringLiteral("Bitmap File");
    }
}

void frmPICINSRT::previewShow(const PicturePreview::Result &r)
{
    // The reader answers after a delay. If the address has changed meanwhile, the answer belongs
    // to an older text and would show the wrong picture and facts.
    if (r.address != txtFILENAME->text())
        return;
    picMAINDEF->hide();
    if (r.picture.isNull()) {
        imgMAIN->clear();
        imgMAIN->hide();
    } else {
        const QSizeF fit = PreviewFit(r.pictureSize.width(), r.pictureSize.height());
        // A very flat picture can round down to nothing: 10000 x 1 fits as 990 x 0.099, whose
        // height becomes 0. At least one pixel keeps the label's size valid.
        const QSize size(std::max(1, px(int(fit.width()))), std::max(1, px(int(fit.height()))));
        imgMAIN->setPixmap(QPixmap::fromImage(r.picture));
        imgMAIN->resize(size);
        imgMAIN->move((framPREVIEW->width() - size.width()) / 2, (framPREVIEW->height() - size.height()) / 2);
        imgMAIN->show();
    }
    // Only an address for which the reader names a file is remembered here; a web address waits
    // until INSERTPIC has used it. The entry kept is the address as typed, not the file found for
    // it.
    if (!r.file.isEmpty()) {
        blnRECENTUPDATE = true;
        const QStringList before = RecentPictures::Items(cboRECENTA);
        const QStringList after = RecentPictures::Added(before, r.address);
        // An unchanged list is left alone, which spares rebuilding the tree.
        if (after != before) {
            RecentPictures::SetItems(cboRECENTA, after);
            RecentTreeFill();
        }
        blnRECENTUPDATE = false;
    }
    // The facts are judged apart from the preview picture, by their own kind.
    if (r.facts.kind != clsPAGPROPS::PictureNone) {
        lblPICTYPE->setText("Type: " + KindText(r.facts.kind));
        lblPICHEIGHT->setText("Height: " + QString::number(r.facts.height) + " pixels");
        lblPICWIDTH->setText("Width: " + QString::number(r.facts.width) + " pixels");
        lblPIXELDEPTH->setText("Pixel depth: " +
                               (svc::clsCOLRSTYLE ? svc::clsCOLRSTYLE->ColorDepthGet(QString::number(r.facts.depth)) : QString()));
    } else {
        lblPICTYPE->setText(QStringLiteral("Error reading Picture."));
        lblPICHEIGHT->clear();
        lblPICWIDTH->clear();
        lblPIXELDEPTH->clear();
    }
}

// Rebuilds the visible tree from the combo, in the same order; btnCLEAR_Click relies on tree row
// and list position being equal.
void frmPICINSRT::RecentTreeFill()
{
    // previewShow calls this with the flag already set, so the earlier value is put back at the
    // end instead of simply false.
    const bool was = blnRECENTUPDATE;
    blnRECENTUPDATE = true;
    QTreeWidgetItem *selected = cboRECENT->currentItem();
    // Remembers the row's number rather than the node, because clear() deletes the nodes. Without
    // a selection it is 0, the first row.
    const int remembered = selected ? cboRECENT->indexOfTopLevelItem(selected) : 0;
    {
        // Clearing and selecting again would send currentItemChanged, and with the focus in the
        // tree that would write an entry into the address field.
        const QSignalBlocker block(cboRECENT);
        cboRECENT->clear();
        const QStringList items = RecentPictures::Items(cboRECENTA);
        for (int i = 0; i < items.size(); ++i) {
            auto *node = new QTreeWidgetItem(QStringList(items[i]));
            node->setData(0, Qt::UserRole, items[i] + QString::number(i));
            cboRECENT->addTopLevelItem(node);
        }
        // Null when the list is now empty or shorter than the remembered row; then nothing is
        // selected.
        if (QTreeWidgetItem *node = cboRECENT->topLevelItem(remembered))
            cboRECENT->setCurrentItem(node);
    }
    blnRECENTUPDATE = was;
}

// Changes the combo's list first and then redraws the tree from it, so both hold the new order.
void frmPICINSRT::RecentRaise(const QString &path)
{
    RecentPictures::SetItems(cboRECENTA, RecentPictures::Raised(RecentPictures::Items(cboRECENTA), path));
    RecentTreeFill();
}

void frmPICINSRT::cboRECENT_NodeClick(QTreeWidgetItem *node)
{
    if (blnRECENTUPDATE || !node)
        return;
    // Setting the text starts the same chain as typing: new alternative text, a preview request
    // and Insert enabled.
    txtFILENAME->setText(node->text(0));
}

// Removes the current entry from the combo and the tree by the same position, so that the two stay
// in step without a refill. The saved list follows when the dialog is done.
void frmPICINSRT::btnCLEAR_Click()
{
    QTreeWidgetItem *node = cboRECENT->currentItem();
    if (!node)
        return;
    const int at = cboRECENT->indexOfTopLevelItem(node);
    QStringList items = RecentPictures::Items(cboRECENTA);
    if (at >= 0 && at < items.size())
        items.removeAt(at);
    RecentPictures::SetItems(cboRECENTA, items);
    // Deleting the current node makes the tree choose another one; with its signals blocked, that
    // choice cannot reach the address field.
    const QSignalBlocker block(cboRECENT);
    delete node;
}

// Empties both copies of the list. The address field keeps its text, since the tree's signals are
// blocked.
void frmPICINSRT::btnCLEARALL_Click()
{
    const QSignalBlocker block(cboRECENT);
    cboRECENT->clear();
    cboRECENTA->clear();
}

void frmPICINSRT::btnBROWSE_Click()
{
    // Reset before the explorer is shown, so that it opens with the flag false.
    if (svc::clsPICTURES)
        svc::clsPICTURES->blnFORMUNLOAD = false;
    frmPICXPLOR *explorer = Form<frmPICXPLOR>();
    // show() returns at once, so no picture is known when this method ends. Raising and activating
    // bring an explorer that is already open to the front.
    explorer->show();
    explorer->raise();
    explorer->activateWindow();
}

// Collects the fields as they stand, without checking them: sizes and spacings go on as typed,
// empty ones as empty strings. The document's path is needed because the picture's address is
// worked out in relation to it.
QString frmPICINSRT::ImageTag(const QString &documentPath) const
{
    PictureMarkup::InsertFields f;
    f.src = clsPAGEEDIT::HTMLFilePathLocator(documentPath, txtFILENAME->text());
    f.alt = txtDESCRIPTION->text();
    f.width = txtPICWIDTH->text();
    f.height = txtPICHEIGHT->text();
    f.hspace = txtHSPACE->text();
    f.vspace = txtVSPACE->text();
    f.border = udnBORDERSIZE->Text();
    f.align = cboALIGNMENT->currentText();
    return PictureMarkup::InsertTag(f);
}

bool frmPICINSRT::INSERTPIC()
{
    // Comes before the tag is built, because Load fills the alignment list that ImageTag reads.
    Form_Load();
    QWidget *form = clsDOCEDIT::ActiveForm();
    bool went = false;
    if (PageEditSupport::IsPage(form) && svc::clsPAGEEDIT) {
        const QString tag = ImageTag(documentPath());
        // The page editor may take the tag only while it holds the newest text; otherwise the
        // source box is tried, provided it is the active view. If neither applies, went stays
        // false and the user is told.
        if (clsDOCEDIT::PageEditorNewest()) {
            went = svc::clsPAGEEDIT->HTMLInsert(tag);
            if (went)
                PageEditSupport::MarkModified(form);
        } else if (clsDOCEDIT::ActiveView() == clsDOCEDIT::View::SourceView) {
            // The source box holds the newest text: the tag goes in at its caret, as typed.
            went = svc::clsPAGEEDIT->TextString(tag);
        }
    }
    // Reached with false when no page is active, the editing service is absent, neither view can
    // take the tag, or the insert itself failed. Returning here also keeps the unused address out
    // of the recent list.
    if (!went) {
        refused();
        return false;
    }
    // A web address shows no preview, so it is kept as recent once it was used.
    const QString address = txtFILENAME->text();
    // Both tests are needed: a local file was already remembered by previewShow, and a mistyped
    // file name finds no file either but has no "://" in it, so it is not kept.
    if (PicturePreview::LocalFile(address, documentPath()).isEmpty() && address.contains(QLatin1String("://"))) {
        RecentPictures::SetItems(cboRECENTA, RecentPictures::Added(RecentPictures::Items(cboRECENTA), address));
        RecentTreeFill();
    }
    return true;
}

// The result is dropped: INSERTPIC has already told the user of a refusal, and the dialog stays
// open in both cases.
void frmPICINSRT::btnINSERT_Click() { INSERTPIC(); }

// For a visible QDialog, closing goes through reject() to done(), where the recent list is saved.
void frmPICINSRT::btnCLOSE_Click() { close(); }

void frmPICINSRT::btnHELP_Click()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen(QStringLiteral("menuinsertpicture.html"));
}
