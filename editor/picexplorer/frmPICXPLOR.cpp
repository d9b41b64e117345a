/*
 * Shows a folder's pictures as thumbnails and edits one of them in memory. A new folder, file type
 * or thumbnail size runs ThumbnailsLoad, which lists the files; a zero-interval timer then adds
 * items in small batches until thumbnailsDone. Browse and edit mode swap the visible pane, and
 * ModeSwitch works out which commands are enabled. Edit commands change the bitmap held by
 * imgEDITMAIN, which reaches a file through Save As or Insert. Dialogs report back through
 * clsPICTURES, whose blnFORMUNLOAD flag also ends a running load once the window has closed.
 */
#include "frmPICXPLOR.h"

#include "EditPicture.h"
#include "FolderTree.h"
#include "PictureFilterCommands.h"
#include "PicturePageInsert.h"
#include "documents/DocumentWindow.h"
#include "frmPICCMDLG.h"
#include "frmPICPREVW.h"
#include "frmPICRENAME.h"
#include "mainwindow/KeyedToolBar.h"
#include "mainwindow/MainWindow.h"
#include "pageedit/clsDOCEDIT.h"
#include "pageprops/clsPAGPROPS.h"
#include "picinsert/clsPICTURES.h"
#include "picinsert/PictureWindows.h"
#include "picinsert/frmPICINSRT.h"
#include "platform/commondialog/CommonDialog.h"
#include "platform/shell/Twips.h"
#include "startup/Forms.h"
#include "startup/MakerAddresses.h"
#include "startup/ProgramFolder.h"
#include "startup/Services.h"
#include "startup/clsCOLRSTYLE.h"
#include "startup/clsFILEFOLDR.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsREGISTRY.h"
#include "startup/modGLOBALS.h"
#include "startup/modMETRICS.h"
#include "startup/modTEXTLIB.h"
#include "status/MessageCatalogue.h"
#include "status/clsSTATUS.h"
#include "status/frmABOUTPLR.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QMetaProperty>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

using namespace PictureExplorerRules;

namespace {
constexpr int KeyRole = Qt::UserRole; // the file name the item had when the list was filled

QString detailsKey() { return modTEXTLIB::strREGROOT + "frmPICXPLOR" + modTEXTLIB::strREGDETAILS; }

// Without the registry service a load gives the fallback and settingSave does nothing, so the
// window opens with its defaults.
QString settingLoad(const QString &item, const QString &fallback)
{
    return svc::clsREGISTRY ? svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, detailsKey(), item, fallback) : fallback;
}

void settingSave(const QString &item, const QString &value)
{
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, detailsKey(), item, value);
}
} // namespace

// Ends an in-place edit of a caption through the explorer's rename: the caption changes only
// when the file did.
class ThumbnailCaptionDelegate : public QStyledItemDelegate
{
public:
    ThumbnailCaptionDelegate(frmPICXPLOR *owner) : QStyledItemDelegate(owner), m_owner(owner) {}
    // Runs when an in-place editor commits its text. captionRename takes the old file name from
    // the item's caption, so the model may be written only after it has returned true; on false
    // the old caption stands.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        // A line edit names its text as the user property; an editor class without a user property
        // is read through "text".
        const QByteArray prop = editor->metaObject()->userProperty().name();
        const QString text = editor->property(prop.isEmpty() ? "text" : prop.constData()).toString();
        QListWidgetItem *item = m_owner->lsvTHUMBNAILS->item(index.row());
        if (item && m_owner->captionRename(item, text))
            model->setData(index, text, Qt::EditRole);
    }

private:
    frmPICXPLOR *m_owner;
};

// Owned by the main window from its creation: a window given a parent later loses its menus'
// painting on some desktops.
frmPICXPLOR::frmPICXPLOR(QWidget *parent)
    : QMainWindow(parent ? parent : static_cast<QWidget *>(MainWindowIfLoaded()),
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    // Sizable, with a title and a close box only: no minimise or maximise box.
    setObjectName("frmPICXPLOR");
    // Closing deletes the window, so Form_Unload and the destructor both call FormForget.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Picture Explorer");
    resize(platform::twipsToPixels(8430), platform::twipsToPixels(5940));
    setMinimumSize(300, 200);

    tlbWEBPREVIEW = new KeyedToolBar("tlbWEBPREVIEW", this);
    tlbWEBPREVIEW->setMovable(false);
    tlbWEBPREVIEW->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tlbWEBPREVIEW->AddButton("INSERT", "Insert Picture", "insert-image");
    tlbWEBPREVIEW->AddButton("SAVEAS", "Save As", "document-save-as");
    tlbWEBPREVIEW->AddButton("CLOSE", "Close", "window-close");
    tlbWEBPREVIEW->addSeparator();
    QAction *browse = tlbWEBPREVIEW->AddButton("BROWSE", "Browse Folders", "folder-open");
    QAction *edit = tlbWEBPREVIEW->AddButton("EDIT", "Edit Selected Picture", "image-x-generic");
    // The two mode buttons are not in an action group: enterBrowse and enterEdit set both. A click
    // on the button already checked would otherwise uncheck it and leave no mode shown.
    browse->setCheckable(true);
    edit->setCheckable(true);
    browse->setChecked(true);
    tlbWEBPREVIEW->addSeparator();
    tlbWEBPREVIEW->AddButton("HELP", "Help", "help-contents");
    tlbWEBPREVIEW->addSeparator();
    cboFILETYPE = new QComboBox(this);
    cboFILETYPE->setObjectName("cboFILETYPE");
    cboFILETYPE->setToolTip("File Type");
    cboTHUMBNAIL = new QComboBox(this);
    cboTHUMBNAIL->setObjectName("cboTHUMBNAIL");
    cboTHUMBNAIL->setToolTip("Thumbnail Size");
    tlbWEBPREVIEW->addWidget(cboFILETYPE);
    tlbWEBPREVIEW->addWidget(cboTHUMBNAIL);
    addToolBar(Qt::TopToolBarArea, tlbWEBPREVIEW);
    // The connection is to triggered, which setChecked does not send, so the mode functions can
    // set the buttons without calling this handler again.
    for (const QString &key : tlbWEBPREVIEW->Keys())
        connect(tlbWEBPREVIEW->Button(key), &QAction::triggered, this, [this, key] { tlbWEBPREVIEW_ButtonClick(key); });

    auto *central = new QWidget(this);
    auto *stack = new QVBoxLayout(central);
    stack->setContentsMargins(0, 0, 0, 0);
    picFRAMEFOLDERS = new QSplitter(Qt::Horizontal, central);
    picFRAMEFOLDERS->setChildrenCollapsible(false);
    ftvFOLDERS = new FolderTree(picFRAMEFOLDERS);
    ftvFOLDERS->setObjectName("ftvFOLDERS");
    ftvFOLDERS->setMinimumWidth(platform::twipsToPixels(1000));
    lsvTHUMBNAILS = new QListWidget(picFRAMEFOLDERS);
    lsvTHUMBNAILS->setObjectName("lsvTHUMBNAILS");
    lsvTHUMBNAILS->setMinimumWidth(platform::twipsToPixels(1000));
    lsvTHUMBNAILS->setViewMode(QListView::IconMode);
    lsvTHUMBNAILS->setMovement(QListView::Static);
    lsvTHUMBNAILS->setResizeMode(QListView::Adjust);
    lsvTHUMBNAILS->setUniformItemSizes(true);
    lsvTHUMBNAILS->setWordWrap(true);
    lsvTHUMBNAILS->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    // The menu is opened from eventFilter instead, on the release of the right button or on the
    // Menu key.
    lsvTHUMBNAILS->setContextMenuPolicy(Qt::PreventContextMenu);
    lsvTHUMBNAILS->setItemDelegate(new ThumbnailCaptionDelegate(this));
    // Two filters are needed: mouse events go to the viewport, key events to the list itself.
    lsvTHUMBNAILS->viewport()->installEventFilter(this);
    lsvTHUMBNAILS->installEventFilter(this);
    // The list takes the width that a larger window adds, and the tree keeps its own.
    picFRAMEFOLDERS->setStretchFactor(1, 1);
    framEDIT = new QScrollArea(central);
    framEDIT->setObjectName("framEDIT");
    framEDIT->setAlignment(Qt::AlignCenter);
    framEDIT->setBackgroundRole(QPalette::Base);
    // Made without a parent because setWidget hands it to the scroll area, which then owns it.
    imgEDITMAIN = new EditPicture;
    framEDIT->setWidget(imgEDITMAIN);
    framEDIT->hide();
    stack->addWidget(picFRAMEFOLDERS);
    stack->addWidget(framEDIT);
    setCentralWidget(central);

    const int panelWidths[4] = {2500, 2000, 3500, 9440};
    for (int i = 0; i < 4; ++i) {
        stbPICTURES[i] = new QLabel(this);
        // The panels may shrink to two thirds of their designed width: at 15 twips to the pixel,
        // 2500 twips give a minimum of about 110 pixels. The last panel takes the spare room.
        stbPICTURES[i]->setMinimumWidth(platform::twipsToPixels(panelWidths[i]) * 2 / 3);
        statusBar()->addWidget(stbPICTURES[i], i == 3 ? 1 : 0);
    }
    prgPICLOAD = new QProgressBar(this);
    prgPICLOAD->setRange(0, 100);
    prgPICLOAD->setTextVisible(false);
    prgPICLOAD->setMaximumHeight(statusBar()->sizeHint().height());
    statusBar()->addPermanentWidget(prgPICLOAD, 1);
    prgPICLOAD->hide();

    buildMenus();

    // With an interval of 0 the timer fires whenever the event loop has worked through its waiting
    // events, so loading runs between the user's actions.
    m_loader.setInterval(0);
    connect(&m_loader, &QTimer::timeout, this, &frmPICXPLOR::thumbnailsNext);
    connect(cboFILETYPE, &QComboBox::currentIndexChanged, this, &frmPICXPLOR::cboFILETYPE_Click);
    connect(cboTHUMBNAIL, &QComboBox::currentIndexChanged, this, &frmPICXPLOR::cboTHUMBNAIL_Click);
    connect(ftvFOLDERS, &FolderTree::SelectionChange, this, &frmPICXPLOR::ftvFOLDERS_SelectionChange);
    connect(lsvTHUMBNAILS, &QListWidget::itemDoubleClicked, this, &frmPICXPLOR::lsvTHUMBNAILS_DblClick);
    // This covers moves with the arrow keys as well as clicks. The item is null when
    // thumbnailsDone drops the current one, and then there is nothing to describe.
    connect(lsvTHUMBNAILS, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        if (item)
            PictureInfoShow(SelectedPath());
    });
    // Crop is enabled while a rectangle stands on the picture and disabled when it goes.
    connect(imgEDITMAIN, &EditPicture::CropChanged, this,
            [this](bool standing) { MenuItem("mnuADJUSTCROP")->setEnabled(standing); });

    // Loading comes last: filling the boxes already calls their handlers, and cboTHUMBNAIL_Click
    // looks up menu items that buildMenus has to have made.
    Form_Load();
}

frmPICXPLOR::~frmPICXPLOR()
{
    // Also reached without a close event, as when the parent window is destroyed, so the timer and
    // the form registration are dealt with here too.
    m_loader.stop();
    FormForget(this);
}

QAction *frmPICXPLOR::addItem(QMenu *menu, const QString &name, const QString &caption, const QString &shortcut)
{
    // Creates a menu action and enters it in m_items under its name. Names have to be unique,
    // since a second insert would replace the first, and their prefixes decide which actions are
    // switched together.
    QAction *a = menu->addAction(caption);
    a->setObjectName(name);
    if (!shortcut.isEmpty())
        a->setShortcut(QKeySequence(shortcut));
    m_items.insert(name, a);
    return a;
}

// An unknown name gives null, and the callers use the result unchecked, so a name passed here has
// to be one that buildMenus enters.
QAction *frmPICXPLOR::MenuItem(const QString &name) const { return m_items.value(name); }

void frmPICXPLOR::buildMenus()
{
    QMenu *file = menuBar()->addMenu("&File");
    file->setObjectName("mnuFILETOP");
    connect(addItem(file, "mnuINSERT", "&Insert Picture", "F8"), &QAction::triggered, this, &frmPICXPLOR::PictureInsert);
    connect(addItem(file, "mnuFILEPREVIEW", "Picture Pre&view...", "F11"), &QAction::triggered, this,
            &frmPICXPLOR::mnuRCANIMGIFPREVIEW_Click);
    file->addSeparator();
    connect(addItem(file, "mnuFILESAVE", "Save &As...", "F12"), &QAction::triggered, this, &frmPICXPLOR::PictureSaveAs);
    connect(addItem(file, "mnuFILERENAME", "&Rename..."), &QAction::triggered, this, &frmPICXPLOR::mnuRCRENAME_Click);
    file->addSeparator();
    connect(addItem(file, "mnuFILEDELETE", "&Delete", "Del"), &QAction::triggered, this, &frmPICXPLOR::mnuRCDELETE_Click);
    file->addSeparator();
    connect(addItem(file, "mnuFILEEXIT", "E&xit"), &QAction::triggered, this, &QWidget::close);

    QMenu *adjust = menuBar()->addMenu("&Adjust");
    adjust->setObjectName("mnuADJUSTTOP");
    connect(addItem(adjust, "mnuADJUSTFLIP", "&Flip", "Ctrl+F"), &QAction::triggered, this, &frmPICXPLOR::mnuADJUSTFLIP_Click);
    connect(addItem(adjust, "mnuADJUSTMIRROR", "&Mirror", "Ctrl+M"), &QAction::triggered, this,
            &frmPICXPLOR::mnuADJUSTMIRROR_Click);
    adjust->addSeparator();
    connect(addItem(adjust, "mnuADJUSTRESIZEIN", "Resize &In", "F3"), &QAction::triggered, this,
            &frmPICXPLOR::mnuADJUSTRESIZEIN_Click);
    connect(addItem(adjust, "mnuADJUSTRESIZEOUT", "Resize &Out", "F2"), &QAction::triggered, this,
            &frmPICXPLOR::mnuADJUSTRESIZEOUT_Click);
    connect(addItem(adjust, "mnuADJUSTCROP", "&Crop", "Ctrl+C"), &QAction::triggered, this, &frmPICXPLOR::mnuADJUSTCROP_Click);
    adjust->addSeparator();
    QMenu *colour = nullptr;
    QMenu *effects = nullptr;
    // The command's name picks its menu: a name starting with mnuEFFECTS goes to Effects, the
    // three names tested below go straight into Adjust, and the others go into the Color submenu.
    // Both extra menus are made when the first command needs them.
    for (const PictureFilterCommand &c : PictureFilterCommands()) {
        const QString name = QString::fromLatin1(c.menu);
        QMenu *menu = adjust;
        if (name.startsWith("mnuEFFECTS")) {
            if (!effects) {
                effects = menuBar()->addMenu("&Effects");
                effects->setObjectName("mnuEFFECTSTOP");
            }
            menu = effects;
        } else if (name != "mnuADJUSTNEGATIVE" && name != "mnuADJUSTGRAYSCALE" && name != "mnuADJUSTFADECORRECTION") {
            if (!colour) {
                colour = adjust->addMenu("Co&lor");
                colour->setObjectName("mnuADJUSTBANDCSUB");
                // The submenu's own action is entered too, and its name has the mnuADJUST prefix,
                // so the loops that disable by prefix reach it and it needs an exception there.
                m_items.insert("mnuADJUSTBANDCSUB", colour->menuAction());
            }
            menu = colour;
        }
        // The lambda captures its own copy of the steps and does not depend on the command table
        // afterwards.
        const QList<PictureFilterStep> steps = c.steps;
        connect(addItem(menu, name, QString::fromUtf8(c.caption), QString::fromLatin1(c.shortcut)), &QAction::triggered,
                this, [this, steps] {
                    // The steps run in order on the result of the one before. A step that fails
                    // ends the command, and the steps already applied stay in the picture.
                    for (const PictureFilterStep &s : steps)
                        if (!PictureFilterApply(s.filter, s.value))
                            break;
                });
    }

    QMenu *help = menuBar()->addMenu("&Help ");
    help->setObjectName("mnuHELPTOP");
    connect(addItem(help, "mnuHELPTOPICS", "Help &Center"), &QAction::triggered, this, &frmPICXPLOR::mnuHELPTOPICS_Click);
    connect(addItem(help, "mnuHELPEMAILSUPPORT", "Email &Support"), &QAction::triggered, this,
            [this] { MakerAddresses::Open(MakerAddresses::SupportMail, this); });
    connect(addItem(help, "mnuHELPZAVONLINE", "&ZAV Software Online"), &QAction::triggered, this,
            [this] { MakerAddresses::Open(MakerAddresses::HomePage, this); });
    connect(addItem(help, "mnuHELPABOUT", "&About"), &QAction::triggered, this, [this] {
        frmABOUTPLR *about = Form<frmABOUTPLR>();
        // The Dialog flag keeps it a separate window despite its new parent. Changing the parent
        // hides a widget, so show has to come after.
        about->setParent(this, about->windowFlags() | Qt::Dialog);
        about->setWindowModality(Qt::WindowModal);
        about->show();
    });

    // The list's context menu, with the File menu's keys shown beside its items.
    mnuRCTOP = new QMenu(this);
    mnuRCTOP->setObjectName("mnuRCTOP");
    mnuRCTOP->setTitle("&Right Click");
    connect(addItem(mnuRCTOP, "mnuRCEDIT", "Picture &Edit"), &QAction::triggered, this, &frmPICXPLOR::mnuRCEDIT_Click);
    mnuRCTOP->addSeparator();
    connect(addItem(mnuRCTOP, "mnuRCCOPYTOFOLDER", "Copy To &Folder..."), &QAction::triggered, this,
            &frmPICXPLOR::mnuRCCOPYTOFOLDER_Click);
    connect(addItem(mnuRCTOP, "mnuRCMOVETOFOLDER", "&Move To Folder..."), &QAction::triggered, this,
            &frmPICXPLOR::mnuRCMOVETOFOLDER_Click);
    connect(addItem(mnuRCTOP, "mnuRCRENAME", "&Rename Picture..."), &QAction::triggered, this,
            &frmPICXPLOR::mnuRCRENAME_Click);
    mnuRCTOP->addSeparator();
    // The key after the tab is text only. A second action with the real Del shortcut would make
    // the key ambiguous, and Qt would then trigger neither action.
    connect(addItem(mnuRCTOP, "mnuRCDELETE", "&Delete\tDel"), &QAction::triggered, this, &frmPICXPLOR::mnuRCDELETE_Click);
    mnuRCTOP->addSeparator();
    connect(addItem(mnuRCTOP, "mnuRCANIMGIFPREVIEW", "Picture Pre&view...\tF11"), &QAction::triggered, this,
            &frmPICXPLOR::mnuRCANIMGIFPREVIEW_Click);

    // The window opens in browse mode, where there is no edited picture to save or adjust.
    MenuItem("mnuFILESAVE")->setEnabled(false);
    for (const QString &name : m_items.keys())
        if (name.startsWith("mnuADJUST") || name.startsWith("mnuEFFECTS") || name.startsWith("mnuFX"))
            MenuItem(name)->setEnabled(false);
    // Left enabled so that the submenu can still be opened; its entries are the ones that are
    // disabled.
    MenuItem("mnuADJUSTBANDCSUB")->setEnabled(true);
}

// ---- opening and closing ------------------------------------------------------------------

void frmPICXPLOR::Form_Load()
{
    modMETRICS::FormFontsSetup(this);
    // A window touched after the user closed it (a load or dialog still at work) does not
    // come back; only the explicit commands that open it clear the flag first.
    if (svc::clsPICTURES && svc::clsPICTURES->blnFORMUNLOAD) {
        // The close is queued because this runs inside the constructor. The flag tells Form_Unload
        // to save no settings and to leave the Insert Picture dialog unopened.
        blnUNLOADATLOAD = true;
        FormForget(this);
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    blnTHUMBNAILSTOP = false;
    lngTHUMBSIZE = ThumbnailSizes().at(DefaultThumbnailIndex).edge;
    // Adding the first entry to an empty box moves its index from -1 to 0 and so calls the change
    // handler. The flag keeps those handlers from starting a load while the settings are still
    // being read.
    blnFORMLOADING = true;
    for (const ThumbnailSize &s : ThumbnailSizes())
        cboTHUMBNAIL->addItem(s.item);
    cboTHUMBNAIL->setCurrentIndex(DefaultThumbnailIndex);
    // First use: the user's pictures folder (the program folder is a hidden one here).
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString folder = settingLoad("Picture Folder", QFileInfo(pictures).isDir() ? pictures : QDir::homePath());
    if (svc::clsPICTURES)
        svc::clsPICTURES->blnFORMUNLOAD = false;
    for (const FileType &t : FileTypes())
        cboFILETYPE->addItem(t.item);
    bool ok = false;
    // Stored in twips. Text that is no number, zero or a negative value falls back to 2700, which
    // is 180 pixels at 15 twips to the pixel.
    const int bar = settingLoad("Picture Bar", "2700").toInt(&ok);
    const int treeWidth = platform::twipsToPixels(ok && bar > 0 ? bar : 2700);
    // The list gets the rest of the width, and at least one pixel when the stored tree width
    // exceeds the window.
    picFRAMEFOLDERS->setSizes({treeWidth, std::max(1, width() - treeWidth)});
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->FormDimensionsSetup(this, true);
    // An index outside the list is replaced by the default, because setting it would leave the box
    // with nothing chosen.
    const int type = settingLoad("Picture Types List Sel", QString::number(DefaultFileTypeIndex)).toInt(&ok);
    cboFILETYPE->setCurrentIndex(ok && type >= 0 && type < cboFILETYPE->count() ? type : DefaultFileTypeIndex);
    const int size = settingLoad("Picture Size", QString::number(DefaultThumbnailIndex)).toInt(&ok);
    if (ok && size >= 0 && size < cboTHUMBNAIL->count())
        cboTHUMBNAIL->setCurrentIndex(size);
    // A stored size equal to the default changes no index and calls no handler, so the edge is
    // read from the box here for either case.
    lngTHUMBSIZE = ThumbnailSizes().at(cboTHUMBNAIL->currentIndex()).edge;
    // Lifted after the type and size are restored and before the folder is selected, so that
    // ftvFOLDERS_SelectionChange can load the folder with the right choices.
    blnFORMLOADING = false;
    ftvFOLDERS->SetSelectedFolder(folder);
    blnTHUMBNAILSTOP = false;
}

void frmPICXPLOR::closeEvent(QCloseEvent *e)
{
    // Runs first because the settings are read from widgets that still have to exist.
    Form_Unload();
    QMainWindow::closeEvent(e);
}

void frmPICXPLOR::Form_Unload()
{
    // A window can be asked to close more than once; the settings are saved and the Insert Picture
    // dialog is opened on the first pass only.
    if (m_unloaded)
        return;
    m_unloaded = true;
    if (svc::clsPICTURES)
        svc::clsPICTURES->blnFORMUNLOAD = true;
    m_loader.stop();
    // A window that was made after the close and is merely going away again must not overwrite the
    // stored settings or bring up a dialog.
    if (blnUNLOADATLOAD)
        return;
    blnTHUMBNAILSTOP = true;
    settingsSave();
    FormForget(this);
    // Back to the Insert Picture dialog, which holds the picture chosen here: over a page, or
    // with no document open at all.
    if (activePage() || (MainWindowIfLoaded() && !clsDOCEDIT::ActiveForm()))
        frmPICINSRT::ShowModeless();
}

void frmPICXPLOR::settingsSave()
{
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->FormDimensionsSave(this, true);
    settingSave("Picture Folder", SelectedFolder());
    const QList<int> sizes = picFRAMEFOLDERS->sizes();
    // Saved in twips, as Form_Load expects, so the pane keeps its width in twips when the screen's
    // resolution differs.
    settingSave("Picture Bar", QString::number(platform::pixelsToTwips(sizes.isEmpty() ? 0 : sizes.first())));
    settingSave("Picture Types List Sel", QString::number(cboFILETYPE->currentIndex()));
    settingSave("Picture Size", QString::number(cboTHUMBNAIL->currentIndex()));
}

void frmPICXPLOR::keyPressEvent(QKeyEvent *e)
{
    // A main window does not close on Escape by itself as a dialog does.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (e->key() == Qt::Key_F1) {
        mnuHELPTOPICS_Click();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

// ---- choices and folders ------------------------------------------------------------------

void frmPICXPLOR::cboTHUMBNAIL_Click()
{
    // The index is -1 while the box is empty, and the edge then stays what it was.
    const int i = cboTHUMBNAIL->currentIndex();
    if (i >= 0 && i < ThumbnailSizes().size())
        lngTHUMBSIZE = ThumbnailSizes().at(i).edge;
    // These commands need a picture from the list that is about to be replaced. thumbnailsDone
    // enables them again if the new load found pictures.
    for (const char *name : {"mnuINSERT", "mnuFILEPREVIEW", "mnuFILEDELETE", "mnuFILERENAME"})
        MenuItem(name)->setEnabled(false);
    // A stop request left standing would end the new load on its first turn.
    blnTHUMBNAILSTOP = false;
    if (!blnFORMLOADING)
        ThumbnailsLoad(SelectedFolder());
}

void frmPICXPLOR::cboFILETYPE_Click()
{
    blnTHUMBNAILSTOP = false;
    if (!blnFORMLOADING)
        ThumbnailsLoad(SelectedFolder());
}

void frmPICXPLOR::ftvFOLDERS_SelectionChange(const QString &folder)
{
    // As with a new thumbnail size, the commands are off until thumbnailsDone has seen what the
    // new folder holds.
    for (const char *name : {"mnuINSERT", "mnuFILEPREVIEW", "mnuFILEDELETE", "mnuFILERENAME"})
        MenuItem(name)->setEnabled(false);
    blnTHUMBNAILSTOP = false;
    if (!blnFORMLOADING)
        ThumbnailsLoad(folder);
}

QString frmPICXPLOR::SelectedFolder() const { return ftvFOLDERS->SelectedFolder(); }

// Joins the tree's folder and the current item's caption, so a caption has to match the file's
// name on disk. The result is empty without a current item or a folder, and callers take that as
// nothing selected.
QString frmPICXPLOR::SelectedPath() const
{
    const QListWidgetItem *item = lsvTHUMBNAILS->currentItem();
    return item && !SelectedFolder().isEmpty() ? ProgramFolder::Join(SelectedFolder(), item->text()) : QString();
}

// The button's checked state is the record of the mode; there is no separate field to keep in
// step.
bool frmPICXPLOR::EditMode() const { return tlbWEBPREVIEW->Button("EDIT")->isChecked(); }

// ---- thumbnails ---------------------------------------------------------------------------

void frmPICXPLOR::ThumbnailsLoad(const QString &folder)
{
    // A load still running gives way to this one.
    m_loader.stop();
    lsvTHUMBNAILS->clear();
    // Clearing the list deletes its items. The new number lets a command that kept an item pointer
    // across a dialog see that the pointer is stale.
    ++m_listGeneration;
    StatusPanelsClear();
    // The closed window's load still ends through thumbnailsDone, which resets the buttons and the
    // cursor and sends ThumbnailsLoaded.
    if (svc::clsPICTURES && svc::clsPICTURES->blnFORMUNLOAD) {
        thumbnailsDone();
        return;
    }
    setWindowTitle(BrowseCaption(folder));
    lsvTHUMBNAILS->setIconSize(QSize(lngTHUMBSIZE, lngTHUMBSIZE));
    // A cell leaves 24 pixels beside the picture and two caption lines below it: an edge of 100
    // with a font height of 16 gives 124 by 140.
    lsvTHUMBNAILS->setGridSize(QSize(lngTHUMBSIZE + 24, lngTHUMBSIZE + 2 * fontMetrics().height() + 8));
    m_loadFolder = folder;
    // The names are listed once, here. m_loadNext is the index of the next one to add, and a file
    // that appears in the folder later waits for another load.
    m_loadFiles = PictureFiles(folder, cboFILETYPE->currentIndex());
    m_loadNext = 0;
    stbPICTURES[0]->setText(QString::number(m_loadFiles.size()) + " pictures found");
    prgPICLOAD->setValue(0);
    prgPICLOAD->show();
    setCursor(Qt::BusyCursor);
    // Returns with the list still empty; ThumbnailsLoaded marks the end. An empty folder goes the
    // same way and finishes on the first turn.
    m_loader.start();
}

void frmPICXPLOR::thumbnailsNext()
{
    // A stop takes effect at the start of a turn. The items added so far stay, and the request is
    // used up so that it cannot end a later load.
    if (blnTHUMBNAILSTOP || (svc::clsPICTURES && svc::clsPICTURES->blnFORMUNLOAD)) {
        m_loader.stop();
        blnTHUMBNAILSTOP = false;
        thumbnailsDone();
        return;
    }
    // A few pictures per turn of the event loop, so the window answers while a big folder loads:
    // never more than a batch, and fewer when big pictures take their time.
    QElapsedTimer turn;
    turn.start();
    const int n = int(m_loadFiles.size());
    const int first = m_loadNext, last = std::min(n, m_loadNext + ThumbnailsPerTurn);
    const QColor background = lsvTHUMBNAILS->palette().color(QPalette::Base);
    // The first picture of a turn is drawn whatever it costs, so that loading moves on even when
    // one takes longer than 25 ms. At 10 ms a picture a turn ends after three, as 30 is no longer
    // below 25, unless the batch is smaller.
    while (m_loadNext < last && (m_loadNext == first || turn.elapsed() < 25)) {
        const QString name = m_loadFiles.at(m_loadNext);
        const QImage square = ThumbnailRender(ProgramFolder::Join(m_loadFolder, name), lngTHUMBSIZE, background);
        auto *item = new QListWidgetItem(QIcon(QPixmap::fromImage(square)), name);
        item->setData(KeyRole, name);
        // List items are not editable by default, and renaming in place needs the flag.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        lsvTHUMBNAILS->addItem(item);
        ++m_loadNext;
    }
    stbPICTURES[1]->setText(QString::number(m_loadNext) + " of " + QString::number(n) + " loaded");
    // The product is worked out in 64 bits so that a large count cannot overflow it. 7 of 12 files
    // give 58; an empty folder gives 0 instead of a division by zero.
    prgPICLOAD->setValue(n ? int(qint64(m_loadNext) * 100 / n) : 0);
    // Sent before the test for the end, so a listener gets the final count before
    // ThumbnailsLoaded.
    emit ThumbnailsProgress(m_loadNext, n);
    if (m_loadNext >= n) {
        m_loader.stop();
        thumbnailsDone();
    }
}

void frmPICXPLOR::thumbnailsDone()
{
    // The common end of a finished, a stopped and a refused load. No item is left current, so a
    // command cannot act on a picture the user has not picked; the commands are then enabled by
    // whether the list holds anything.
    lsvTHUMBNAILS->setCurrentItem(nullptr);
    lsvTHUMBNAILS->clearSelection();
    prgPICLOAD->setValue(0);
    StatusPanelsClear();
    prgPICLOAD->hide();
    blnPICTURESFOUND = lsvTHUMBNAILS->count() > 0;
    tlbWEBPREVIEW->Button("EDIT")->setEnabled(blnPICTURESFOUND);
    tlbWEBPREVIEW->Button("INSERT")->setEnabled(blnPICTURESFOUND);
    for (const char *name : {"mnuINSERT", "mnuFILEPREVIEW", "mnuFILERENAME", "mnuFILEDELETE"})
        MenuItem(name)->setEnabled(blnPICTURESFOUND);
    unsetCursor();
    blnTHUMBNAILSTOP = false;
    emit ThumbnailsLoaded();
}

void frmPICXPLOR::StatusPanelsClear()
{
    // The first panel is left alone, since it holds the number of pictures found for the whole
    // folder.
    stbPICTURES[2]->clear();
    stbPICTURES[1]->clear();
    stbPICTURES[3]->clear();
}

void frmPICXPLOR::PictureInfoShow(const QString &path)
{
    // PictureFileInformation has to run before the getters, because width, height and depth are
    // read from what it recorded in clsPAGPROPS.
    if (path.isEmpty())
        return;
    if (svc::clsPAGPROPS) {
        svc::clsPAGPROPS->PictureFileInformation(path);
        stbPICTURES[2]->setText("Dimensions: Width: " + QString::number(svc::clsPAGPROPS->PictureAttribWidth())
                                + " Height: " + QString::number(svc::clsPAGPROPS->PictureAttribHeight()));
    }
    // The size is cut to the largest 32-bit value before the cast; a file of 3,000,000,000 bytes
    // would otherwise come out negative.
    const QFileInfo file(path);
    if (file.exists() && svc::clsLIBRARY)
        stbPICTURES[1]->setText("Size: " + svc::clsLIBRARY->MathFormatSize(qint32(std::min<qint64>(file.size(), INT32_MAX)), 2));
    if (svc::clsPAGPROPS && svc::clsCOLRSTYLE)
        stbPICTURES[3]->setText("Format: "
                                + svc::clsCOLRSTYLE->ColorDepthGet(QString::number(svc::clsPAGPROPS->PictureAttribDepth())));
}

// ---- the list -----------------------------------------------------------------------------

bool frmPICXPLOR::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == lsvTHUMBNAILS->viewport()) {
        if (e->type() == QEvent::MouseButtonPress) {
            blnRIGHTCLICK = static_cast<QMouseEvent *>(e)->button() == Qt::RightButton;
            if (blnRIGHTCLICK) {
                // The item under the pointer becomes the selected one, as with the left button.
                if (QListWidgetItem *item = lsvTHUMBNAILS->itemAt(static_cast<QMouseEvent *>(e)->position().toPoint()))
                    lsvTHUMBNAILS->setCurrentItem(item);
                // The press is kept from the view, so a right click neither starts an in-place
                // edit nor changes the selection in the view's own way.
                return true;
            }
        } else if (e->type() == QEvent::MouseButtonRelease) {
            auto *me = static_cast<QMouseEvent *>(e);
            // The menu opens when the button was also pressed in the list, not for a release whose
            // press happened elsewhere.
            if (blnRIGHTCLICK && me->button() == Qt::RightButton) {
                blnRIGHTCLICK = false;
                if (blnPICTURESFOUND)
                    contextMenuOpen(me->globalPosition().toPoint());
                return true;
            }
            // By the release the view has handled the press, so the current item is the one
            // clicked. The event then goes on to the view.
            lsvTHUMBNAILS_Click();
        }
    } else if (watched == lsvTHUMBNAILS && e->type() == QEvent::KeyPress) {
        // Opens the menu from the keyboard, at the middle of the current item or near the list's
        // corner without one. Item rectangles are in viewport coordinates, hence the mapping
        // through the viewport.
        if (static_cast<QKeyEvent *>(e)->key() == Qt::Key_Menu && blnPICTURESFOUND) {
            const QListWidgetItem *item = lsvTHUMBNAILS->currentItem();
            const QPoint at = item ? lsvTHUMBNAILS->visualItemRect(item).center() : QPoint(10, 10);
            contextMenuOpen(lsvTHUMBNAILS->viewport()->mapToGlobal(at));
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

void frmPICXPLOR::contextMenuOpen(const QPoint &globalPos)
{
    // The states are set afresh at each opening, as the current item and the mode may have changed
    // since the last one.
    MenuItem("mnuRCANIMGIFPREVIEW")->setEnabled(!EditMode() && lsvTHUMBNAILS->currentItem());
    for (const char *name : {"mnuRCEDIT", "mnuRCCOPYTOFOLDER", "mnuRCMOVETOFOLDER", "mnuRCRENAME", "mnuRCDELETE"})
        MenuItem(name)->setEnabled(lsvTHUMBNAILS->currentItem() != nullptr);
    // Opened once the mouse or key event that asked for it has been handled.
    QTimer::singleShot(0, this, [this, globalPos] { mnuRCTOP->exec(globalPos); });
}

void frmPICXPLOR::lsvTHUMBNAILS_Click()
{
    // Enabled even when the click hit no item: the handlers behind these commands look for a
    // selected picture themselves and do nothing without one.
    for (const char *name : {"mnuRCANIMGIFPREVIEW", "mnuINSERT", "mnuFILEPREVIEW", "mnuFILEDELETE", "mnuFILERENAME"})
        MenuItem(name)->setEnabled(true);
    StatusPanelsClear();
    if (lsvTHUMBNAILS->currentItem())
        PictureInfoShow(SelectedPath());
}

void frmPICXPLOR::lsvTHUMBNAILS_DblClick()
{
    // With a page active, PictureInsert merely puts the path into the Insert Picture dialog and
    // INSERTPIC then carries it out. Without one, PictureInsert has already inserted the picture.
    if (lsvTHUMBNAILS->count() > 0 && lsvTHUMBNAILS->currentItem()) {
        PictureInsert();
        if (activePage())
            Form<frmPICINSRT>()->INSERTPIC();
    }
}

bool frmPICXPLOR::itemStillListed(QListWidgetItem *item, quint64 generation) const
{
    // The generation is compared before row is asked, because after a reload the pointer refers to
    // a deleted item and must not be followed. The row test then covers an item taken out of the
    // same list.
    return item && generation == m_listGeneration && lsvTHUMBNAILS->row(item) >= 0;
}

bool frmPICXPLOR::captionRename(QListWidgetItem *item, const QString &text)
{
    // Renames the file behind an item and returns true once that has worked. The caption is left
    // to the caller, so the item's text is still the old file name throughout.
    const QString folder = SelectedFolder();
    switch (RenameCheck(folder, item->text(), text)) {
    case NameCheck::Ok:
        break;
    case NameCheck::Exists:
        svc::clsSTATUS->MessageBoxOpen(35);
        return false;
    case NameCheck::Refused:
        svc::clsSTATUS->MessageBoxOpen(MessageCatalogue::FileNameRefusedMessage, text);
        return false;
    default:
        return false; // cancelled, emptied or unchanged: nothing to do
    }
    if (!PictureRename(folder, item->text(), text)) {
        svc::clsSTATUS->MessageBoxOpen(31, ProgramFolder::Join(folder, item->text()));
        return false;
    }
    return true;
}

// ---- file commands ------------------------------------------------------------------------

void frmPICXPLOR::mnuRCRENAME_Click()
{
    // Without a selected picture there is nothing to rename (the dialog would offer the
    // name of the file last copied or moved, in whatever folder it was).
    QListWidgetItem *item = lsvTHUMBNAILS->currentItem();
    if (!item)
        return;
    // Events go on being handled while the dialog is open, so the list can be refilled and the
    // item deleted. The number saved here tells itemStillListed whether that happened.
    const quint64 generation = m_listGeneration;
    frmPICRENAME *dialog = Form<frmPICRENAME>();
    dialog->setParent(this, dialog->windowFlags() | Qt::Dialog);
    dialog->PictureSet(SelectedFolder(), item->text());
    dialog->Folder = SelectedFolder();
    if (dialog->exec() != QDialog::Accepted)
        return;
    // The new name goes to the picture the command was for, whatever is selected now.
    if (svc::clsPICTURES && svc::clsPICTURES->strPICTOPTION == modTEXTLIB::strRENAME) {
        // Setting the text in code does not pass through the delegate, so the file is not renamed
        // a second time.
        if (itemStillListed(item, generation))
            item->setText(svc::clsPICTURES->strPICTOPTIONNAME);
        // The outcome is used up here, so a later command does not find it.
        svc::clsPICTURES->strPICTOPTION.clear();
    }
}

void frmPICXPLOR::mnuRCCOPYTOFOLDER_Click() { transfer(false); }
void frmPICXPLOR::mnuRCMOVETOFOLDER_Click() { transfer(true); }

void frmPICXPLOR::transfer(bool move)
{
    // Serves both copy and move. Without a current item the dialog gets an empty name; the
    // generation is saved, as for a rename, to check the item afterwards.
    QListWidgetItem *item = lsvTHUMBNAILS->currentItem();
    const quint64 generation = m_listGeneration;
    frmPICCMDLG *dialog = Form<frmPICCMDLG>();
    dialog->setParent(this, dialog->windowFlags() | Qt::Dialog);
    dialog->PictureSet(move, SelectedFolder(), item ? item->text() : QString());
    if (dialog->exec() != QDialog::Accepted)
        return;
    // A move takes the picture the command was for out of the list; a copy changes nothing.
    if (svc::clsPICTURES && svc::clsPICTURES->strPICTOPTION == modTEXTLIB::strMOVETO) {
        if (itemStillListed(item, generation)) {
            // takeItem hands the item over to the caller, so it has to be deleted here. The flag
            // is then brought up to date, which keeps the context menu from opening over an
            // emptied list.
            delete lsvTHUMBNAILS->takeItem(lsvTHUMBNAILS->row(item));
            blnPICTURESFOUND = lsvTHUMBNAILS->count() > 0;
        }
    }
    if (svc::clsPICTURES)
        svc::clsPICTURES->strPICTOPTION.clear();
}

void frmPICXPLOR::mnuRCDELETE_Click()
{
    QListWidgetItem *item = lsvTHUMBNAILS->currentItem();
    if (!item)
        return;
    const quint64 generation = m_listGeneration;
    // The path is fixed before the question, so the file deleted is the one the user was asked
    // about.
    const QString path = ProgramFolder::Join(SelectedFolder(), item->text());
    // Any answer other than Yes leaves the file and the list as they are.
    if (svc::clsSTATUS->MessageBoxQuestionOpen(2, path) != clsSTATUS::vbYes)
        return;
    svc::clsFILEFOLDR->FileDelete(path);
    // The item the question named goes, and only once its file is gone.
    if (!svc::clsFILEFOLDR->FileExists(path) && itemStillListed(item, generation)) {
        delete lsvTHUMBNAILS->takeItem(lsvTHUMBNAILS->row(item));
        blnPICTURESFOUND = lsvTHUMBNAILS->count() > 0;
        StatusPanelsClear();
    }
}

void frmPICXPLOR::mnuRCANIMGIFPREVIEW_Click()
{
    const QString path = SelectedPath();
    if (path.isEmpty())
        return;
    // A preview still loaded is dropped first, so the new picture does not land in a window that
    // holds another picture's movie and layout.
    if (FormLoaded<frmPICPREVW>())
        FormUnload<frmPICPREVW>();
    frmPICPREVW *preview = Form<frmPICPREVW>();
    if (MainWindow *main = MainWindowIfLoaded())
        preview->setParent(main, preview->windowFlags() | Qt::Dialog);
    else
        preview->setParent(this, preview->windowFlags() | Qt::Dialog);
    // Sizes the window to the picture, so it has to come before exec shows it.
    preview->PictureShow(path);
    preview->exec();
}

void frmPICXPLOR::mnuHELPTOPICS_Click()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen(PictureExplorerRules::HelpPage);
}

// ---- modes --------------------------------------------------------------------------------

CommandState frmPICXPLOR::states() const
{
    // Collects the present states as input for ModeSwitch. Flip stands for the whole group of edit
    // commands and the type box for both boxes, because applyStates sets those groups together.
    CommandState s;
    s.insert = MenuItem("mnuINSERT")->isEnabled();
    s.preview = MenuItem("mnuFILEPREVIEW")->isEnabled();
    s.saveAs = MenuItem("mnuFILESAVE")->isEnabled();
    s.rename = MenuItem("mnuFILERENAME")->isEnabled();
    s.remove = MenuItem("mnuFILEDELETE")->isEnabled();
    s.listPreview = MenuItem("mnuRCANIMGIFPREVIEW")->isEnabled();
    s.editCommands = MenuItem("mnuADJUSTFLIP")->isEnabled();
    s.typeBoxes = cboFILETYPE->isEnabled();
    return s;
}

void frmPICXPLOR::applyStates(const CommandState &s)
{
    // Writes back what ModeSwitch returned. The edit commands are found by prefix, which takes in
    // Crop as well, while the Color submenu is left out so that it can still be opened.
    MenuItem("mnuINSERT")->setEnabled(s.insert);
    MenuItem("mnuFILEPREVIEW")->setEnabled(s.preview);
    MenuItem("mnuFILESAVE")->setEnabled(s.saveAs);
    MenuItem("mnuFILERENAME")->setEnabled(s.rename);
    MenuItem("mnuFILEDELETE")->setEnabled(s.remove);
    MenuItem("mnuRCANIMGIFPREVIEW")->setEnabled(s.listPreview);
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
        if ((it.key().startsWith("mnuADJUST") || it.key().startsWith("mnuEFFECTS") || it.key().startsWith("mnuFX"))
            && it.key() != "mnuADJUSTBANDCSUB")
            it.value()->setEnabled(s.editCommands);
    cboFILETYPE->setEnabled(s.typeBoxes);
    cboTHUMBNAIL->setEnabled(s.typeBoxes);
    tlbWEBPREVIEW->Button("SAVEAS")->setEnabled(s.saveAs);
}

void frmPICXPLOR::tlbWEBPREVIEW_ButtonClick(const QString &key)
{
    // The toolbar button also closes the window, unlike the menu item, which is connected to
    // PictureInsert directly.
    if (key == "INSERT") {
        PictureInsert();
        close();
    } else if (key == "SAVEAS") {
        PictureSaveAs();
    } else if (key == "CLOSE") {
        close();
    } else if (key == "BROWSE") {
        enterBrowse();
    } else if (key == "EDIT") {
        enterEdit(false);
    } else if (key == "HELP") {
        mnuHELPTOPICS_Click();
    }
}

void frmPICXPLOR::enterBrowse()
{
    tlbWEBPREVIEW->Button("BROWSE")->setChecked(true);
    tlbWEBPREVIEW->Button("EDIT")->setChecked(false);
    framEDIT->hide();
    picFRAMEFOLDERS->show();
    // A crop rectangle does not outlast the edit view, though the edited bitmap itself stays in
    // imgEDITMAIN.
    imgEDITMAIN->CropHide();
    setWindowTitle(BrowseCaption(SelectedFolder()));
    // ModeSwitch gets the present states with the new mode, so this is called once, after the
    // panes have been swapped.
    applyStates(ModeSwitch(Mode::Browse, lsvTHUMBNAILS->count() > 0, states()));
}

void frmPICXPLOR::mnuRCEDIT_Click()
{
    if (!enterEdit(true))
        svc::clsSTATUS->MessageBoxOpen(20);
}

bool frmPICXPLOR::enterEdit(bool fromContextMenu)
{
    // Switches to edit mode with the selected picture. From the toolbar it goes ahead even when no
    // picture can be loaded; from the context menu that case returns false, and the caller shows a
    // message.
    tlbWEBPREVIEW->Button("EDIT")->setChecked(true);
    tlbWEBPREVIEW->Button("BROWSE")->setChecked(false);
    QImage picture;
    const QString path = SelectedPath();
    if (!path.isEmpty())
        picture.load(path);
    if (fromContextMenu && picture.isNull()) {
        // The picture cannot be opened: back to browsing as it was.
        enterBrowse();
        return false;
    }
    applyStates(ModeSwitch(fromContextMenu ? Mode::PictureEdit : Mode::Edit, lsvTHUMBNAILS->count() > 0, states()));
    picFRAMEFOLDERS->hide();
    framEDIT->show();
    // Without a loaded picture the title, m_editPath and the bitmap are left as they were.
    if (!picture.isNull()) {
        m_editPath = path;
        setWindowTitle("Picture Explorer " + path);
        // The edit commands start from one pixel format, 32 bits without an alpha channel, and
        // from a picture displayed at its own size.
        editBitmapSet(picture.convertToFormat(QImage::Format_RGB32), picture.size());
    }
    // Has to follow applyStates, which enabled Crop along with the other edit commands although no
    // rectangle stands yet. CropChanged enables it once one is drawn.
    MenuItem("mnuADJUSTCROP")->setEnabled(false);
    return true;
}

void frmPICXPLOR::editBitmapSet(const QImage &bitmap, QSize displayed)
{
    // The rectangle is in the old picture's displayed pixels and would mark the wrong area on the
    // new one. The displayed size is passed apart from the bitmap, so a picture can be scaled on
    // screen alone.
    imgEDITMAIN->CropHide();
    imgEDITMAIN->SetBitmap(bitmap, displayed);
    EditAreaLayout();
}

void frmPICXPLOR::EditAreaLayout()
{
    // The picture is centred; a picture larger than the area starts scrolled to its middle.
    imgEDITMAIN->adjustSize();
    // The ranges follow the widget's size, hence adjustSize first. A picture 1000 pixels wide in a
    // view of 600 has a maximum of 400 and starts at 200.
    for (QScrollBar *bar : {framEDIT->horizontalScrollBar(), framEDIT->verticalScrollBar()})
        bar->setValue(bar->maximum() / 2);
}

bool frmPICXPLOR::PictureFilterApply(int filter, int value)
{
    // The filter works on the pixels as displayed, so a resize made before it becomes part of the
    // bitmap here. With no picture it returns false.
    QImage work = imgEDITMAIN->Displayed();
    if (work.isNull())
        return false;
    // Starts at -1 so that 0 per cent counts as a change. Values of 41.2 and 41.9 both truncate to
    // 41 and paint once.
    int progress = 0, shown = -1;
    prgPICLOAD->setValue(0);
    prgPICLOAD->show();
    const auto result = svc::clsPICTURES->PictureFilter(filter, work, value, progress, [this, &shown](float v) {
        // Repainted when the whole percentage moves, not at every row.
        const int now = int(v);
        if (now != shown) {
            shown = now;
            prgPICLOAD->setValue(now);
            prgPICLOAD->repaint();
        }
    });
    prgPICLOAD->hide();
    // The picture stays as it was, and false makes the menu command skip its remaining steps.
    if (result == PictureFilterResult::TooLarge) {
        svc::clsSTATUS->MessageBoxOpen(MessageCatalogue::PictureTooLargeMessage);
        return false;
    }
    // The filtered pixels become the new bitmap at their own size, so the next step or command
    // builds on them.
    imgEDITMAIN->SetBitmap(work, work.size());
    return true;
}

void frmPICXPLOR::mnuADJUSTFLIP_Click()
{
    QImage to;
    // Starts from the displayed pixels and keeps the displayed size. As the size does not change,
    // editBitmapSet and its recentring of the scroll bars are not used.
    svc::clsPICTURES->MirrorVertical(to, imgEDITMAIN->Displayed());
    imgEDITMAIN->SetBitmap(to, imgEDITMAIN->size());
}

void frmPICXPLOR::mnuADJUSTMIRROR_Click()
{
    QImage to;
    svc::clsPICTURES->MirrorHorizontal(to, imgEDITMAIN->Displayed());
    imgEDITMAIN->SetBitmap(to, imgEDITMAIN->size());
}

void frmPICXPLOR::mnuADJUSTRESIZEIN_Click()
{
    // The bitmap is resampled by the next command that works on the displayed pixels.
    editBitmapSet(imgEDITMAIN->Bitmap(), ResizedDisplay(imgEDITMAIN->size(), true));
}

void frmPICXPLOR::mnuADJUSTRESIZEOUT_Click()
{
    // The stored bitmap goes back unchanged and just its displayed size is new, so resizing out
    // and in again costs no detail until a command works on the displayed pixels.
    editBitmapSet(imgEDITMAIN->Bitmap(), ResizedDisplay(imgEDITMAIN->size(), false));
}

void frmPICXPLOR::mnuADJUSTCROP_Click()
{
    // A drag can run past the picture's edge, and copying from outside would add blank pixels. A
    // rectangle of 60 by 60 starting at -10, -10 is cut to 50 by 50 at the corner.
    const QRect crop = imgEDITMAIN->CropRect().intersected(QRect(QPoint(0, 0), imgEDITMAIN->size()));
    MenuItem("mnuADJUSTCROP")->setEnabled(false);
    if (crop.width() < 2 || crop.height() < 2) {
        imgEDITMAIN->CropHide();
        return; // a click without a drag crops nothing
    }
    // The rectangle is in displayed coordinates, so it is cut from the displayed pixels and not
    // from the stored bitmap, whose scale may differ.
    const QImage part = imgEDITMAIN->Displayed().copy(crop);
    editBitmapSet(part, part.size());
}

// ---- saving and inserting -----------------------------------------------------------------

bool frmPICXPLOR::PictureSaveTo(const QString &fileName)
{
    // Saves the picture as displayed, resizing included. False stands for an empty name, for no
    // picture and for a failed write alike.
    const QImage picture = imgEDITMAIN->Displayed();
    return !fileName.isEmpty() && !picture.isNull() && picture.save(fileName, "BMP");
}

void frmPICXPLOR::PictureSaveAs()
{
    const QString key = modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL;
    platform::CommonDialog dlg;
    dlg.DialogTitle = modTEXTLIB::strSAVEAS;
    dlg.InitDir = svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, key, modTEXTLIB::strCMDSAVEFOLDER, ProgramFolder::path());
    dlg.Flags = platform::CommonDialog::cdlOFNOverwritePrompt | platform::CommonDialog::cdlOFNHideReadOnly
                | platform::CommonDialog::cdlOFNExplorer;
    // A bitmap, whatever extension the name is given.
    dlg.Filter = "BMP Pictures (*.bmp)|*.bmp";
    const bool chosen = PictureWindows::CentredShow([&] { return dlg.ShowSave(this); });
    const QString name = chosen ? dlg.FileName : QString();
    // A cancelled dialog keeps the folder the next save dialog starts in.
    if (name.isEmpty())
        return;
    // Stored before the file is written, so the chosen folder is remembered even when saving
    // fails.
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, key, modTEXTLIB::strCMDSAVEFOLDER, QFileInfo(name).absolutePath());
    if (!PictureSaveTo(name))
        svc::clsSTATUS->MessageBoxOpen(31, name);
}

void frmPICXPLOR::PictureInsert()
{
    QString path;
    // In edit mode the edited pixels go to a temporary file, and its path is inserted; the
    // picture's own file is not changed. An empty path means the temporary file could not be
    // written.
    if (EditMode()) {
        path = TempPictureSave(imgEDITMAIN->Displayed());
        if (path.isEmpty()) {
            svc::clsSTATUS->MessageBoxOpen(31, TempPictureFolder());
            return;
        }
    } else {
        path = SelectedPath();
    }
    if (path.isEmpty())
        return;
    // A page takes its picture through the Insert Picture dialog, a text document at once.
    if (activePage()) {
        frmPICINSRT *d = Form<frmPICINSRT>();
        d->Form_Load();
        d->txtFILENAME->setText(path);
    } else {
        PicturePageInsert::Insert(path);
    }
}

bool frmPICXPLOR::activePage()
{
    // Decides which way a picture is inserted. Without an active document window, or with one
    // whose tag is not HTML, the answer is false.
    DocumentWindow *doc = AsDocumentWindow(clsDOCEDIT::ActiveForm());
    return doc && doc->Tag() == QLatin1String("HTML");
}
