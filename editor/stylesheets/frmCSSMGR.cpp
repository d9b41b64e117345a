/*
 * Runs a non-modal window that keeps a list of style-sheet paths and links, opens, copies, renames
 * or deletes the files behind them. Selecting an entry copies its path to the file-name box;
 * linking, opening and renaming start from the box, while removing, deleting and exporting start
 * from the selected row. Changes made here live in the window, with blnCHANGES set, until
 * btnSAVE_Click hands the list over for storing; done asks about them on closing. ButtonsEnable
 * has to run after the number of entries changes, because it sets which commands can be used.
 */
#include "frmCSSMGR.h"

#include "StyleSheetLink.h"
#include "StyleSheetList.h"
#include "frmCSSRENM.h"

#include "documents/DocumentTabs.h"
#include "documents/DocumentText.h"
#include "documents/clsDOCUMENTS.h"
#include "inserts/ToolLayout.h"
#include "mainwindow/MainWindow.h"
#include "pageedit/DialogPlace.h"
#include "platform/dhtmledit/TypeAhead.h"
#include "platform/shell/LocalFile.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsFILEFOLDR.h"
#include "startup/clsOBJECTS.h"
#include "startup/modGLOBALS.h"
#include "startup/modMETRICS.h"
#include "startup/modTEXTLIB.h"
#include "status/MessageCatalogue.h"
#include "status/clsSTATUS.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>

using namespace ToolLayout;

namespace {
// "Are you sure you want to delete?" and the close question of a changed list.
constexpr long kQuestionDelete = 2;
constexpr long kQuestionSaveList = 13;
// "There is an error with that location."
constexpr long kMessageLocation = 31;

void boxColour(QLineEdit *box, bool enabled)
{
    // The window-background colour while it can be typed into, the button-face colour while not.
    QPalette p = box->palette();
    // The colour comes from the application's palette, not the box's own, which an earlier call
    // may have changed already.
    p.setColor(QPalette::Base, QApplication::palette().color(enabled ? QPalette::Base : QPalette::Button));
    box->setPalette(p);
}

// Copies a file in one step: the target is whole or as it was.
bool copyWhole(const QString &source, const QString &target)
{
    // Exporting a file onto itself writes nothing and succeeds as long as the file exists.
    if (QFileInfo(source) == QFileInfo(target))
        return QFileInfo(source).isFile();
    // Only a regular file within the bound: a FIFO in the list would block the copy for good.
    QByteArray bytes;
    // The order matters: the target is touched only after the source has been read successfully.
    return platform::localfile::Read(source, &bytes) && DocumentText::WriteFileAtomic(target, bytes);
}
} // namespace

frmCSSMGR::frmCSSMGR(QWidget *parent)
    : DocumentDialog(parent, StyleSheetList::FormName, QStringLiteral("CSS Manager"), Placement::None,
                     Placement::Position)
{
    // Non-modal, so the user can go on working in the main window and change the active page while
    // the manager is open.
    setModal(false);
    FixedSize(this, 7440, 5295);
    setFont(QFont(QStringLiteral("Arial"), 9));

    framCSS = new QGroupBox(QStringLiteral(" CSS files "), this);
    framCSS->setObjectName(QStringLiteral("framCSS"));
    Place(framCSS, 135, 90, 7170, 3705);
    auto *picCSS = Control<QWidget>(framCSS, "picCSS", 135, 270, 6900, 3300);
    lstCSSFILES = Control<QListWidget>(picCSS, "lstCSSFILES", 90, 315, 5460, 2415);
    lblLIST = Label(picCSS, "lblLIST", QStringLiteral("L&ist:"), 90, 45, lstCSSFILES);
    btnADD = Button(picCSS, "btnADD", QStringLiteral("&Add..."), 5715, 315);
    btnREMOVE = Button(picCSS, "btnREMOVE", QStringLiteral("&Delete"), 5715, 765);
    btnREMOVEALL = Button(picCSS, "btnREMOVEALL", QStringLiteral("De&lete All"), 5715, 1215);
    btnRENAME = Button(picCSS, "btnRENAME", QStringLiteral("Re&name..."), 5715, 1845);
    btnSAVE = Button(picCSS, "btnSAVE", QStringLiteral("&Save List"), 5715, 2295);
    btnDELETE = Button(picCSS, "btnDELETE", QStringLiteral("Delete to &Recycle Bin"), 1845, 2880, 2175);
    btnCSSCOPY = Button(picCSS, "btnCSSCOPY", QStringLiteral("E&xport..."), 4095, 2880, 1455);

    txtSELCT = Control<QLineEdit>(this, "txtSELCT", 135, 4320, 7170, 330);
    txtSELCT->setDragEnabled(true);
    lblFILENAME = Label(this, "lblFILENAME", QStringLiteral("&File name:"), 135, 4005, txtSELCT);
    btnINSERT = Button(this, "btnINSERT", QStringLiteral("Apply to HT&ML Document"), 1530, 4815, 2490);
    btnINSERT->setDefault(true);
    btnOPEN = Button(this, "btnOPEN", QStringLiteral("&Open as Document"), 4095, 4815, 1995);
    btnCANCEL = Button(this, "btnCANCEL", QStringLiteral("&Close"), 6165, 4815);

    // Connected to the selection rather than to a mouse click, so moving through the list with the
    // arrow keys fills the box too. The signal also comes when a selection is cleared, which the
    // handler has to allow for.
    connect(lstCSSFILES, &QListWidget::itemSelectionChanged, this, &frmCSSMGR::lstCSSFILES_Click);
    connect(lstCSSFILES, &QListWidget::itemDoubleClicked, this, &frmCSSMGR::lstCSSFILES_DblClick);
    connect(btnADD, &QPushButton::clicked, this, &frmCSSMGR::btnADD_Click);
    connect(btnREMOVE, &QPushButton::clicked, this, &frmCSSMGR::btnREMOVE_Click);
    connect(btnREMOVEALL, &QPushButton::clicked, this, &frmCSSMGR::btnREMOVEALL_Click);
    connect(btnRENAME, &QPushButton::clicked, this, &frmCSSMGR::btnRENAME_Click);
    connect(btnSAVE, &QPushButton::clicked, this, &frmCSSMGR::btnSAVE_Click);
    connect(btnDELETE, &QPushButton::clicked, this, &frmCSSMGR::btnDELETE_Click);
    connect(btnCSSCOPY, &QPushButton::clicked, this, &frmCSSMGR::btnCSSCOPY_Click);
    connect(btnOPEN, &QPushButton::clicked, this, &frmCSSMGR::btnOPEN_Click);
    connect(btnINSERT, &QPushButton::clicked, this, &frmCSSMGR::btnINSERT_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &frmCSSMGR::btnCANCEL_Click);
    // textChanged also fires when the program sets the text, so a path copied from the list
    // updates the buttons just as a typed one does.
    connect(txtSELCT, &QLineEdit::textChanged, this, &frmCSSMGR::txtSELCT_Change);
}

void frmCSSMGR::ManagerShow()
{
    frmCSSMGR *m = Form<frmCSSMGR>();
    // The window flags are passed along because setParent without them would turn the window into
    // a plain child widget. Changing the parent also hides the window, so this has to come before
    // show.
    if (MainWindow *main = MainWindowIfLoaded(); main && m->parentWidget() != main)
        m->setParent(main, m->windowFlags());
    m->Form_Load();
    m->show();
    m->raise();
    m->activateWindow();
}

void frmCSSMGR::Load()
{
    if (svc::clsOBJECTS)
        svc::clsOBJECTS->ListLoad(lstCSSFILES, StyleSheetList::FormName);
    // Runs after the list is filled, since it counts the entries.
    ButtonsEnable();
    modMETRICS::FormFontsSetup(this);
    FontsApplied(this);
    DialogPlace::Restore(this);
    // Cleared last: the list now matches the store, so closing straight away asks nothing.
    blnCHANGES = false;
}

void frmCSSMGR::HelpPressed()
{
    if (MainWindow *main = MainWindowIfLoaded())
        main->HELPINDEX();
}

void frmCSSMGR::done(int r)
{
    // Qt brings a dialog's close and Escape through here, so one question covers them all. Yes
    // saves and closes, No closes and leaves the stored list as it was, and any other answer
    // returns before the base class can close the window.
    if (blnCHANGES && svc::clsSTATUS) {
        const int answer = svc::clsSTATUS->MessageBoxQuestionOpen(kQuestionSaveList);
        if (answer == clsSTATUS::vbYes) {
            btnSAVE_Click();
        } else if (answer != clsSTATUS::vbNo) {
            return; // the manager stays open with its list
        }
    }
    DocumentDialog::done(r);
}

// --- The list ---------------------------------------------------------------------------------

void frmCSSMGR::ButtonsEnable()
{
    // Add and Save List are left out on purpose of this switch: an empty list still needs the one
    // to gain an entry and the other to store that it was emptied.
    const bool entries = lstCSSFILES->count() > 0;
    for (QWidget *w : std::initializer_list<QWidget *>{btnDELETE, btnCSSCOPY, btnINSERT, btnREMOVE, btnREMOVEALL,
                                                       btnRENAME, txtSELCT, btnOPEN})
        w->setEnabled(entries);
    boxColour(txtSELCT, entries);
    // Has to follow the loop, which goes by the entry count alone. With two entries and an empty
    // box the loop enables Apply and Open, and this call disables them again.
    txtSELCT_Change();
}

QString frmCSSMGR::SelectedEntry() const
{
    const QList<QListWidgetItem *> selected = lstCSSFILES->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void frmCSSMGR::EntryOnTop(const QString &path)
{
    // The new entry becomes row 0 and the others move down one. Nothing looks for a duplicate, so
    // the same path can stand in the list more than once.
    lstCSSFILES->insertItem(0, path);
    blnCHANGES = true;
    ButtonsEnable();
}

void frmCSSMGR::EntryAppended(const QString &path)
{
    // Leaves blnCHANGES alone, because StyleSheetList::Append has already stored the path at the
    // end of the list. Changes made earlier in the window stay marked as unsaved.
    lstCSSFILES->addItem(path);
    ButtonsEnable();
}

void frmCSSMGR::EntryRenamed(const QString &oldPath, const QString &newPath)
{
    // Goes through all rows instead of stopping at the first match, since a path can be listed
    // twice: renaming A to C turns A, B, A into C, B, C. The comparison is case-sensitive.
    for (int i = 0; i < lstCSSFILES->count(); ++i)
        if (lstCSSFILES->item(i)->text() == oldPath)
            lstCSSFILES->item(i)->setText(newPath);
    blnCHANGES = true;
}

void frmCSSMGR::lstCSSFILES_Click()
{
    const QString entry = SelectedEntry();
    // When the selection has just been cleared, the box keeps its text instead of being emptied.
    if (!lstCSSFILES->selectedItems().isEmpty())
        txtSELCT->setText(entry);
}

void frmCSSMGR::lstCSSFILES_DblClick()
{
    // Fills the box again before applying: if the user typed over the path of a row that is still
    // selected, double-clicking that row changes no selection, and the typed text would be applied
    // instead.
    lstCSSFILES_Click();
    btnINSERT_Click();
}

void frmCSSMGR::txtSELCT_Change()
{
    const bool named = !txtSELCT->text().isEmpty();
    btnINSERT->setEnabled(named);
    btnOPEN->setEnabled(named);
}

// --- Commands ---------------------------------------------------------------------------------

void frmCSSMGR::btnADD_Click()
{
    QString path;
    if (!StyleSheetLink::StyleSheetChoose(this, &path))
        return;
    EntryOnTop(path);
}

void frmCSSMGR::btnREMOVE_Click()
{
    const QList<QListWidgetItem *> selected = lstCSSFILES->selectedItems();
    // takeItem hands the item's ownership to the caller, hence the delete. With nothing selected
    // the last row goes, so A, B, C becomes A, B. Only the entry is removed; the file on disk is
    // not touched.
    if (!selected.isEmpty())
        delete lstCSSFILES->takeItem(lstCSSFILES->row(selected.first()));
    else if (lstCSSFILES->count() > 0)
        delete lstCSSFILES->takeItem(lstCSSFILES->count() - 1);
    ButtonsEnable();
    blnCHANGES = true;
}

void frmCSSMGR::btnREMOVEALL_Click()
{
    lstCSSFILES->clear();
    blnCHANGES = true;
    ButtonsEnable();
}

void frmCSSMGR::btnRENAME_Click()
{
    // Taken from the box, so it can be a typed path that differs from the selected row.
    strFILESELECTED = txtSELCT->text();
    if (strFILESELECTED.isEmpty())
        return;
    auto *d = new frmCSSRENM(this);
    // Sized for its fonts and placed before it shows.
    d->Form_Load();
    d->exec();
    // Changing a row's text does not signal a new selection, so the box is brought up to date by
    // hand. With no row selected it is emptied, which disables Apply and Open through
    // txtSELCT_Change.
    txtSELCT->setText(SelectedEntry());
}

void frmCSSMGR::btnSAVE_Click()
{
    if (svc::clsOBJECTS)
        svc::clsOBJECTS->ListSave(lstCSSFILES, StyleSheetList::FormName);
    // With the flag cleared, a later close asks nothing; done also comes through here when its
    // question is answered with Yes.
    blnCHANGES = false;
}

void frmCSSMGR::btnDELETE_Click()
{
    // The selected entry's file; with none selected there is nothing to delete.
    const QString entry = SelectedEntry();
    // Without the status service the question cannot be asked, so nothing is deleted.
    if (entry.isEmpty() || !svc::clsSTATUS)
        return;
    // Only the file is deleted; its row stays in the list until btnREMOVE_Click or
    // btnREMOVEALL_Click takes it out.
    if (svc::clsSTATUS->MessageBoxQuestionOpen(kQuestionDelete, entry) == clsSTATUS::vbYes && svc::clsFILEFOLDR)
        svc::clsFILEFOLDR->FileDelete(entry);
    ButtonsEnable();
}

void frmCSSMGR::btnCSSCOPY_Click()
{
    // The selected entry's file; with none selected there is nothing to copy.
    const QString source = SelectedEntry();
    MainWindow *main = MainWindowIfLoaded();
    if (source.isEmpty() || !main)
        return;
    // The dialog starts with the name the shared dialog holds from its last use.
    const QString target = StyleSheetList::SharedDialogAsk(this, QStringLiteral("Copy CSS to"), true, main->cdlDIALOG.FileName,
                                                           &clsDOCUMENTS::CMDialogFilterSaveCSS);
    if (target.isEmpty())
        return;
    // On failure the user is told and the list stays as it was. On success the copy becomes the
    // top entry and the source keeps its own.
    if (!copyWhole(source, target)) {
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(kMessageLocation, target);
        return;
    }
    EntryOnTop(target);
}

bool frmCSSMGR::StyleSheetThere(const QString &path)
{
    // A folder of that name does not count as a style sheet. The message is shown here, so callers
    // only have to stop on false.
    if (QFileInfo(path).isFile())
        return true;
    if (svc::clsSTATUS)
        svc::clsSTATUS->MessageBoxOpen(MessageCatalogue::StyleSheetMissingMessage, path);
    return false;
}

void frmCSSMGR::btnOPEN_Click()
{
    // The path comes from the box and need not be an entry of the list.
    if (!svc::clsDOCUMENTS || txtSELCT->text().isEmpty())
        return;
    MainWindow *main = MainWindowIfLoaded();
    // A window that holds the file is brought forward even when the file has gone from disk.
    const bool shown = main && DocumentTabs::Find(main->tabDOCUMENTS, txtSELCT->text()) >= 0;
    if (!shown && !StyleSheetThere(txtSELCT->text()))
        return;
    // The document area brings a window to the front only while the main window is active;
    // the manager stays above it.
    if (main)
        platform::TypeAheadActivateOwner(main);
    // The document service brings a window that holds the file already forward.
    svc::clsDOCUMENTS->DocumentOpenType(txtSELCT->text());
}

void frmCSSMGR::btnINSERT_Click()
{
    // The file is checked first because StyleSheetLink::Apply does not itself test for it before
    // changing the page. The manager stays open afterwards, so the same style sheet can be applied
    // to another page.
    if (!txtSELCT->text().isEmpty() && StyleSheetThere(txtSELCT->text()))
        StyleSheetLink::Apply(StyleSheetLink::Caller::Manager, txtSELCT->text());
}

// Uses close so that the question about unsaved changes in done is still asked.
void frmCSSMGR::btnCANCEL_Click() { close(); }
