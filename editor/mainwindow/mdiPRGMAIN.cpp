#include "mdiPRGMAIN.h"

#include "ContactsPanel.h"
#include "KeyedToolBar.h"
#include "MenuTable.h"
#include "ToolbarLayout.h"
#include "WindowPlacement.h"

#include "controls/colourbutton/cbtnddp.h"
#include "documents/ActiveDocument.h"
#include "documents/DocumentTabs.h"
#include "documents/DocumentWindow.h"
#include "documents/TextImport.h"
#include "documents/clsDOCUMENTS.h"
#include "documents/frmFILELANG.h"
#include "documents/frmFILETMPSV.h"
#include "documents/frmNEWDOC.h"
#include "documents/frmOPENWD.h"
#include "docwindows/frmGOTOLINE.h"
#include "docwindows/frmWORDCONT.h"
#include "frmSTORE.h"
#include "inserts/InsertMenu.h"
#include "pageedit/clsDOCEDIT.h"
#include "pageedit/clsFINDREPL.h"
#include "pageedit/clsHTMLTOOLS.h"
#include "pageedit/clsPAGEEDIT.h"
#include "profile/frmMYPROFSET.h"
#include "platform/dhtmledit/ComponentStep.h"
#include "picinsert/frmDRAWTEXT.h"
#include "picinsert/frmPICINSRT.h"
#include "picinsert/frmPICMOPIC.h"
#include "picinsert/clsPICTURES.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"
#include "platform/shell/Twips.h"
#include "printing/clsPRINTING.h"
#include "platform/webbrowser/SyncWait.h"
#include "spelling/clsSPELLING.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsFONTS.h"
#include "stylesheets/frmCSSMGR.h"
#include "stylesheets/frmCSSNEW.h"
#include "startup/clsREGISTRY.h"
#include "startup/modGLOBALS.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"
#include "tables/clsTABLES.h"
#include "tables/frmTBLCOLROW.h"
#include "tables/frmTBLCRNEW.h"
#include "tables/frmTBLDDOWN.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDockWidget>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using platform::DHTMLEditInterface;

namespace {

const char *const kDetails = "mdiPRGMAIN";

// Page editor command ids and options sent from here.
enum : int {
    DECMD_SETBACKCOLOR = 5042,
    DECMD_SETBLOCKFMT = 5043,
    DECMD_SETFONTNAME = 5044,
    DECMD_SETFONTSIZE = 5045,
    DECMD_SETFORECOLOR = 5046,
    OLECMDEXECOPT_DONTPROMPTUSER = 2,
};

// The close question asked while the main window closes.
const int vbFormMDIForm = 4;

QString settingsKey(const QString &owner)
{
    return modTEXTLIB::strREGROOT + owner + modTEXTLIB::strREGDETAILS;
}

// "True"/"False" as the store keeps flags; numbers convert as well. False when not a flag.
bool toBoolean(const QString &text, bool *value)
{
    const QString t = text.trimmed();
    if (t.compare("True", Qt::CaseInsensitive) == 0) {
        *value = true;
        return true;
    }
    if (t.compare("False", Qt::CaseInsensitive) == 0) {
        *value = false;
        return true;
    }
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok)
        return false;
    *value = d != 0;
    return true;
}

// Mouse buttons and shift keys as the controls' events number them.
int mouseButtonNumber(Qt::MouseButton b)
{
    return b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : b == Qt::MiddleButton ? 4 : 0;
}
int shiftNumber(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

QObject *childByName(QWidget *form, const char *name)
{
    return form ? form->findChild<QObject *>(QString::fromLatin1(name)) : nullptr;
}

// Sends a page editor command to a document window; false when it has no page editor or the
// editor refuses the command.
bool editorCommand(QWidget *form, int id, int option, const QVariant &value)
{
    QObject *editor = childByName(form, "dhtmlEDITOR");
    if (!editor)
        return false;
    if (auto *e = qobject_cast<DHTMLEditInterface *>(editor)) {
        try {
            e->ExecCommand(id, option, value);
        } catch (...) {
            return false;
        }
        return true;
    }
    return QMetaObject::invokeMethod(editor, "ExecCommand", Q_ARG(int, id), Q_ARG(int, option), Q_ARG(QVariant, value));
}

bool editorShowDetails(QObject *editor)
{
    if (auto *e = qobject_cast<DHTMLEditInterface *>(editor))
        return e->ShowDetails();
    return editor->property("ShowDetails").toBool();
}

void editorShowDetailsSet(QObject *editor, bool on)
{
    if (auto *e = qobject_cast<DHTMLEditInterface *>(editor)) {
        try {
            e->setShowDetails(on);
        } catch (...) {
        }
        return;
    }
    editor->setProperty("ShowDetails", on);
}

QWidget *activeControl(QWidget *form)
{
    if (!form)
        return nullptr;
    if (auto *w = qobject_cast<QWidget *>(form->property("ActiveControl").value<QObject *>()))
        return w;
    return form->focusWidget();
}

// Items whose check mark the program shows.
bool carriesCheck(const QString &name)
{
    static const QStringList names = {
        "mnuVIEWPAGEEDITOR", "mnuVIEWSOURCEEDITOR", "mnuVIEWPAGEPREVIEW", "mnuVIEWTBARSTANDARD",
        "mnuVIEWTBARFORMAT", "mnuVIEWTBARTABS", "mnuVIEWSTATUSBAR", "mnuVIEWPAGEDETAILS",
        "mnuARRANGESNAP", "mnuTABLEVIEWBORDERS", "mnuVIEWOBJECT3D", "mnuVIEWOBJECTLOCKED",
        "mnuARRANGELOCKELEMT", "mnuFORMATFORMATTINGBOLD", "mnuFORMATFORMATTINGITALIC",
        "mnuFORMATFORMATTINGUNDERLINE", "mnuFORMATLISTSBULLETS", "mnuFORMATLISTSNUMBERING",
        "mnuFORMATALIGNLEFT", "mnuFORMATALIGNCENTER", "mnuFORMATALIGNRIGHT", "mnuFORMATALIGNFULLJUSTIFY",
        "mnuFORMATTEXTSCRIPTSUPER", "mnuFORMATTEXTSCRIPTSUB",
    };
    return names.contains(name);
}

} // namespace

mdiPRGMAIN::mdiPRGMAIN(QWidget *parent) : MainWindow(parent)
{
    setObjectName("mdiPRGMAIN");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(modTEXTLIB::strPRODUCTNAME);
    // The user cannot make the window narrower than this.
    setMinimumSize(300, 200);
    // The design size of 10890 by 6645 twips would cut the standard toolbar off: with nothing
    // stored the window takes most of the screen, placed whole. The stored placement wins.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(WindowPlacement::FirstMainWindow(screen->availableGeometry()));
    else
        resize(platform::twipsToPixels(10890), platform::twipsToPixels(6645));

    BuildMenus();
    BuildBands();
    BuildStatusBar();

    tmrTABS = new QTimer(this);
    tmrTABS->setObjectName("tmrTABS");
    tmrTABS->setInterval(200);
    connect(tmrTABS, &QTimer::timeout, this, &mdiPRGMAIN::tmrTABS_Timer);
    tmrNEWDOCCHK = new QTimer(this);
    tmrNEWDOCCHK->setObjectName("tmrNEWDOCCHK");
    tmrNEWDOCCHK->setInterval(1000);
    connect(tmrNEWDOCCHK, &QTimer::timeout, this, &mdiPRGMAIN::tmrNEWDOCCHK_Timer);

    // Load.
    MainSettingsRestore();
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->FormDimensionsSetup(this, true);
    MenuShortcutCaptionsSet();
    tabDOCUMENTS->setFont(QFont("Tahoma", 8));
    btnCLOSE->setFont(QFont("system", 10));
    cbtn1->setFont(QFont("marlett", 8));
    if (svc::clsREGISTRY) {
        const QString icons = svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, settingsKey("MDIFPRGMAIN"),
                                                           "ICONMENU", "0");
        bool ok = false;
        const double n = icons.trimmed().toDouble(&ok);
        // A value that is not a number counts as asking for the pictures.
        if (!ok || n == 1)
            ICONMENU();
    }
    {
        // A darker button face for the bands' top highlight.
        const QColor face = palette().color(QPalette::Button);
        const QColor dark(qMax(0, face.red() - 40), qMax(0, face.green() - 40), qMax(0, face.blue() - 40));
        for (QFrame *band : {cframTABS, cframFORMAT, cframSTANDARD})
            band->setProperty("TopHighlightColor", dark);
    }
    Item("mnuTOOLSPAGECLEAN")->setEnabled(false);
    if (QAction *b = tlbSTANDARD->Button("PAGECLEAN"))
        b->setEnabled(Item("mnuTOOLSPAGECLEAN")->isEnabled());

    // Initialize.
    bytTABCLICK = 1;
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->RecentFilesListLoad(this);
    cframTABS->setProperty("Top", 960);
    MDIToolbarRefresh();
    FontCombosFill();
    for (QComboBox *c : {cboFONTNAME, cboFONTSIZE, cboSTYLES})
        c->setMaxVisibleItems(20);
    // The side panel, docked at the left and hidden; it lays itself out once more.
    ContactsPanel1 = new ContactsPanel(this);
    ContactsPanel1->setObjectName("ContactsPanel1");
    auto *panelDock = new QDockWidget(this);
    panelDock->setObjectName("ContactsPanel1Dock");
    panelDock->setTitleBarWidget(new QWidget(panelDock));
    panelDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    panelDock->setWidget(ContactsPanel1);
    addDockWidget(Qt::LeftDockWidgetArea, panelDock);
    panelDock->hide();
    ContactsPanel1->SplitterBar();

    tmrTABS->start();
    tmrNEWDOCCHK->start();
}

mdiPRGMAIN::~mdiPRGMAIN() = default;

// --- Document windows -------------------------------------------------------------------

QWidget *mdiPRGMAIN::ActiveForm() const
{
    QMdiSubWindow *sub = mdiCLIENT->currentSubWindow();
    if (!sub)
        sub = mdiCLIENT->activeSubWindow();
    return sub ? sub->widget() : nullptr;
}

QMdiSubWindow *mdiPRGMAIN::DocumentWindowAdd(QWidget *form)
{
    QMdiSubWindow *sub = mdiCLIENT->addSubWindow(form);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // The window's own menu keeps its items but gives up their keys: Ctrl+W belongs to
    // File > Close and Ctrl+F4 to Sentence Case, and a key owned twice does nothing.
    for (QAction *a : sub->actions())
        a->setShortcuts({});
    // Restored, a document takes its window's own size rather than the few pixels of a window
    // never shown normal, and lies whole inside the document area.
    sub->resize(form->testAttribute(Qt::WA_Resized) ? form->size() : form->sizeHint());
    connect(sub, &QMdiSubWindow::windowStateChanged, this, [this, sub](Qt::WindowStates before, Qt::WindowStates now) {
        if ((before & Qt::WindowMaximized) && !(now & (Qt::WindowMaximized | Qt::WindowMinimized)))
            sub->setGeometry(WindowPlacement::DocumentNormal(mdiCLIENT->viewport()->rect(), sub->geometry()));
    });
    sub->showMaximized();
    mdiCLIENT->setActiveSubWindow(sub);
    return sub;
}

QList<QWidget *> mdiPRGMAIN::DocumentWindows() const
{
    QList<QWidget *> forms;
    for (QMdiSubWindow *sub : mdiCLIENT->subWindowList(QMdiArea::CreationOrder))
        if (sub->widget())
            forms << sub->widget();
    return forms;
}

// --- Menus ------------------------------------------------------------------------------

QAction *mdiPRGMAIN::Item(const QString &name, int index) const
{
    if (index >= 0) {
        const auto it = m_arrays.constFind(name);
        if (it == m_arrays.constEnd() || index >= it->size())
            return nullptr;
        return it->at(index);
    }
    return m_items.value(name);
}

QMenu *mdiPRGMAIN::SubMenu(const QString &name) const { return m_menus.value(name); }

QStringList mdiPRGMAIN::ItemNames() const { return m_names; }

bool mdiPRGMAIN::ItemChecked(const QString &name) const
{
    const QAction *a = Item(name);
    return a && a->isChecked();
}

void mdiPRGMAIN::BuildMenus()
{
    const auto &rows = MenuTable::Rows();
    QVector<QMenu *> parents;
    for (size_t i = 0; i < rows.size(); ++i) {
        const MenuTable::Row &r = rows[i];
        const QString name = QString::fromLatin1(r.name);
        const QString caption = QString::fromUtf8(r.caption);
        const bool opensMenu = r.depth == 0 || (i + 1 < rows.size() && rows[i + 1].depth > r.depth);
        parents.resize(r.depth);
        m_names << name;

        if (opensMenu) {
            QMenu *menu = r.depth == 0 ? menuBar()->addMenu(caption) : parents.last()->addMenu(caption);
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            if (r.flags & MenuTable::Hidden)
                menu->menuAction()->setVisible(false);
            m_menus.insert(name, menu);
            m_items.insert(name, menu->menuAction());
            if (r.flags & MenuTable::OpenClick) {
                const QByteArray slot = (name + "_Click").toLatin1();
                connect(menu, &QMenu::aboutToShow, this, [this, slot] { QMetaObject::invokeMethod(this, slot.constData()); });
            }
            MenuHookAttach(menu);
            parents.append(menu);
            continue;
        }

        QMenu *parent = parents.last();
        if (caption == "-") {
            QAction *sep = parent->addSeparator();
            sep->setObjectName(name);
            m_items.insert(name, sep);
            continue;
        }

        const QByteArray slot = (name + "_Click").toLatin1();
        if (r.count > 0) {
            const QStringList captions = caption.split('|');
            QVector<QAction *> items;
            for (int k = 0; k < r.count; ++k) {
                QAction *a = parent->addAction(captions.value(k));
                a->setObjectName(QString("%1(%2)").arg(name).arg(k));
                a->setVisible(!captions.value(k).isEmpty());
                connect(a, &QAction::triggered, this,
                        [this, slot, k] { QMetaObject::invokeMethod(this, slot.constData(), Q_ARG(int, k)); });
                items << a;
            }
            m_arrays.insert(name, items);
            continue;
        }

        QAction *a = parent->addAction(caption);
        a->setObjectName(name);
        if (*r.shortcut)
            a->setShortcut(QKeySequence(QString::fromLatin1(r.shortcut)));
        if (carriesCheck(name)) {
            a->setCheckable(true);
            a->setChecked(r.flags & MenuTable::Checked);
        }
        if (r.flags & MenuTable::Hidden)
            a->setVisible(false);
        connect(a, &QAction::triggered, this, [this, a, slot](bool checked) {
            // The handler turns a check over itself where the item asks for it.
            if (a->isCheckable()) {
                const QSignalBlocker block(a);
                a->setChecked(!checked);
            }
            QMetaObject::invokeMethod(this, slot.constData());
        });
        m_items.insert(name, a);
    }
    connect(menuBar(), &QMenuBar::hovered, this, [this](QAction *a) { mnutxt1_MENUTEXT(a ? a->text() : QString()); });
}

void mdiPRGMAIN::MenuHookAttach(QMenu *menu)
{
    // The menu text as the help line receives it: the caption, then a tab and the key.
    connect(menu, &QMenu::hovered, this, [this](QAction *a) {
        QString text = a->text();
        if (!a->shortcut().isEmpty())
            text += '\t' + a->shortcut().toString(QKeySequence::NativeText);
        mnutxt1_MENUTEXT(text.trimmed());
    });
    connect(menu, &QMenu::aboutToHide, this, [this] { mnutxt1_MENUTEXT(QString()); });
}

void mdiPRGMAIN::MenuShortcutCaptionsSet()
{
    for (const MenuTable::KeyHint &h : MenuTable::KeyHints())
        if (QAction *a = Item(QString::fromLatin1(h.name)))
            a->setText(QString::fromLatin1(h.text) + '\t' + QString::fromLatin1(h.hint));
}

void mdiPRGMAIN::ICONMENU()
{
    for (const MenuTable::IconRow &r : MenuTable::IconRows())
        MenuTable::PictureAttach(Item(QString::fromLatin1(r.name)), QString::fromLatin1(r.key));
    m_iconsAttached = true;
}

void mdiPRGMAIN::PopMenuRelease()
{
    if (!m_iconsAttached)
        return;
    for (const MenuTable::IconRow &r : MenuTable::IconRows())
        if (QAction *a = Item(QString::fromLatin1(r.name))) {
            a->setIcon(QIcon());
            a->setProperty("PictureIndex", QVariant());
        }
    m_iconsAttached = false;
}

// --- Bands and status bar ---------------------------------------------------------------

namespace {

QFrame *newBand(const QString &name, QWidget *parent)
{
    auto *band = new QFrame(parent);
    band->setObjectName(name);
    band->setFrameShape(QFrame::StyledPanel);
    band->setFrameShadow(QFrame::Raised);
    auto *lay = new QHBoxLayout(band);
    lay->setContentsMargins(0, platform::twipsToPixels(30), 0, 0);
    lay->setSpacing(0);
    return band;
}

QWidget *newPictureBox(const QString &name, QFrame *band)
{
    auto *box = new QWidget(band);
    box->setObjectName(name);
    auto *lay = new QHBoxLayout(box);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    band->layout()->addWidget(box);
    return box;
}

KeyedToolBar *newDropArrow(const QString &name, const QString &tip, QWidget *parent)
{
    auto *t = new KeyedToolBar(name, parent);
    QAction *a = t->AddButton("STYLE", tip, "pan-down");
    if (a->icon().isNull())
        a->setText(QString::fromUtf8("\u25BE"));
    t->setIconSize(QSize(8, 16));
    return t;
}

QWidget *newSwatch(const QString &name, QWidget *parent, const QColor &colour)
{
    auto *s = new QFrame(parent);
    s->setObjectName(name);
    s->setEnabled(false);
    s->setAttribute(Qt::WA_TransparentForMouseEvents);
    s->setAutoFillBackground(true);
    s->resize(platform::twipsToPixels(240), platform::twipsToPixels(75));
    s->setProperty("BackColor", qlonglong(mdiPRGMAIN::ColourToNumber(colour)));
    QPalette p = s->palette();
    p.setColor(QPalette::Window, colour);
    s->setPalette(p);
    return s;
}

cbtnddp *newColourDropDown(const QString &name, QWidget *parent)
{
    auto *w = new cbtnddp(parent);
    w->setObjectName(name);
    w->hide();
    return w;
}

} // namespace

void mdiPRGMAIN::BuildBands()
{
    auto *central = new QWidget(this);
    auto *lay = new QVBoxLayout(central);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    setCentralWidget(central);

    // Standard band.
    cframSTANDARD = newBand("cframSTANDARD", central);
    picframSTANDARD = newPictureBox("picframSTANDARD", cframSTANDARD);
    tlbSTANDARD = new KeyedToolBar("tlbSTANDARD", picframSTANDARD);
    picframSTANDARD->layout()->addWidget(tlbSTANDARD);
    struct B { const char *key, *tip, *icon; };
    const B standard[] = {
        {"NEW", "New HTML Document", "document-new"}, {"OPEN", "Open", "document-open"},
        {"CLOSE", "Close", "window-close"}, {"SAVE", "Save", "document-save"},
        {"SAVEAS", "Save As", "document-save-as"}, {"SAVEALL", "Save All", "document-save"},
        {"PRINT", "Print", "document-print"}, {"PRINTPREVIEW", "Print Preview", "document-print-preview"},
        {"BROWSERPREVIEW", "Preview in Browser", "web-browser"},
        {"SHOWPAGEDETAILS", "Show Page Details", "view-reveal-symbolic"}, {"SPELLING", "Spelling", "tools-check-spelling"},
        {"PAGECLEAN", "Page Clean", "edit-clear"}, {"CSSTOOLS", "Cascade Style Sheet Tools", "text-x-generic"},
        {"CUT", "Cut", "edit-cut"}, {"COPY", "Copy", "edit-copy"}, {"PASTE", "Paste", "edit-paste"},
        {"UNDO", "Undo", "edit-undo"}, {"REDO", "Redo", "edit-redo"}, {"FIND", "Find", "edit-find"},
        {"REPLACE", "Replace", "edit-find-replace"}, {"PICTURE", "Insert Pictures", "insert-image"},
        {"HYPERLINK", "Insert Hyperlink", "insert-link"}, {"FORMCOMPONENTS", "Insert Form Components", "insert-object"},
        {"SHOWBORDERS", "Show Borders", "view-grid-symbolic"}, {"TABLEPAINT", "Open Table Paint", "applications-graphics"},
        {"TABLE", "Insert New Table", "x-office-spreadsheet"}, {"HELP", "Open Help File", "help-browser"},
    };
    Toolbar1 = newDropArrow("Toolbar1", "Open", tlbSTANDARD);
    Toolbar2 = newDropArrow("Toolbar2", "Table", tlbSTANDARD);
    for (const B &b : standard) {
        tlbSTANDARD->AddButton(b.key, b.tip, b.icon);
        if (qstrcmp(b.key, "OPEN") == 0)
            tlbSTANDARD->addWidget(Toolbar1);
        if (qstrcmp(b.key, "TABLE") == 0)
            tlbSTANDARD->addWidget(Toolbar2);
    }
    for (const char *key : {"SHOWBORDERS", "SHOWPAGEDETAILS"})
        KeyedToolBar::SetStyle(tlbSTANDARD->Button(key), 1);
    connect(tlbSTANDARD, &KeyedToolBar::ButtonClick, this, &mdiPRGMAIN::tlbSTANDARD_ButtonClick);
    connect(Toolbar1, &KeyedToolBar::ButtonClick, this, &mdiPRGMAIN::Toolbar1_ButtonClick);
    connect(Toolbar2, &KeyedToolBar::ButtonClick, this, &mdiPRGMAIN::Toolbar2_ButtonClick);
    txtFIND = new QLineEdit(picframSTANDARD);
    txtFIND->setObjectName("txtFIND");
    txtFIND->hide();
    picBTNQUICKFIND = new QWidget(picframSTANDARD);
    picBTNQUICKFIND->setObjectName("picBTNQUICKFIND");
    picBTNQUICKFIND->setToolTip("Quick Find");
    picBTNQUICKFIND->hide();
    lay->addWidget(cframSTANDARD);

    // Format band.
    cframFORMAT = newBand("cframFORMAT", central);
    picframFORMAT = newPictureBox("picframFORMAT", cframFORMAT);
    tlbFORMAT = new KeyedToolBar("tlbFORMAT", picframFORMAT);
    picframFORMAT->layout()->addWidget(tlbFORMAT);
    cboFONTNAME = new QComboBox(tlbFORMAT);
    cboFONTNAME->setObjectName("cboFONTNAME");
    cboFONTNAME->setFont(QFont("Tahoma", 8));
    cboFONTNAME->setFixedWidth(platform::twipsToPixels(2600));
    cboFONTSIZE = new QComboBox(tlbFORMAT);
    cboFONTSIZE->setObjectName("cboFONTSIZE");
    cboFONTSIZE->setFixedWidth(platform::twipsToPixels(975));
    cboSTYLES = new QComboBox(tlbFORMAT);
    cboSTYLES->setObjectName("cboSTYLES");
    cboSTYLES->installEventFilter(this);
    tlbDDNTEXTCOLOR = newDropArrow("tlbDDNTEXTCOLOR", "Text Color", tlbFORMAT);
    tlbDDNTEXTBACKCOLOR = newDropArrow("tlbDDNTEXTBACKCOLOR", "Text Back Color", tlbFORMAT);
    const B format[] = {
        {"STYLE", "Style", "format-text-direction-ltr"}, {"FONTUP", "Font Size Increase", "zoom-in"},
        {"FONTDOWN", "Font Size Decrease", "zoom-out"}, {"BOLD", "Bold", "format-text-bold"},
        {"ITALIC", "Italic", "format-text-italic"}, {"UNDERLINE", "Underline", "format-text-underline"},
        {"NUMBERING", "Numbered List", "view-list-ordered-symbolic"}, {"BULLETS", "Bulleted List", "view-list-bullet-symbolic"},
        {"INDENTDECREASE", "Indentation Decrease", "format-indent-less"},
        {"INDENTINCREASE", "Indentation Increase", "format-indent-more"},
        {"TEXTCASE", "Text Case Formatting", "font-x-generic"},
        {"ALIGNLEFT", "Align Left", "format-justify-left"}, {"ALIGNCENTER", "Align Center", "format-justify-center"},
        {"ALIGNRIGHT", "Align Right", "format-justify-right"}, {"ALIGNFULLJUSTIFY", "Align Full Justify", "format-justify-fill"},
        {"ARRANGE", "Format Arrange", "object-rotate-right"}, {"COLORPICKER", "Color Picker", "color-select"},
        {"FORECOLOR", "Font Color", "insert-text"}, {"DDTEXTCOLOR", "", ""},
        {"BACKCOLOR", "Font Background Color", ":/pelorin/icons/text-background.svg"}, {"DDBACKCOLOR", "", ""},
    };
    for (const B &b : format) {
        if (qstrcmp(b.key, "DDTEXTCOLOR") == 0) {
            tlbFORMAT->AddWidgetButton(b.key, tlbDDNTEXTCOLOR);
        } else if (qstrcmp(b.key, "DDBACKCOLOR") == 0) {
            tlbFORMAT->AddWidgetButton(b.key, tlbDDNTEXTBACKCOLOR)->setVisible(false);
        } else {
            tlbFORMAT->AddButton(b.key, b.tip, b.icon);
        }
        if (qstrcmp(b.key, "STYLE") == 0) {
            tlbFORMAT->addWidget(cboFONTNAME);
            tlbFORMAT->addWidget(cboFONTSIZE);
            tlbFORMAT->addWidget(cboSTYLES)->setVisible(false);
        }
    }
    connect(tlbFORMAT, &KeyedToolBar::ButtonClick, this, &mdiPRGMAIN::tlbFORMAT_ButtonClick);
    connect(tlbDDNTEXTCOLOR, &KeyedToolBar::ButtonClick, this, &mdiPRGMAIN::tlbDDNTEXTCOLOR_ButtonClick);
    connect(tlbDDNTEXTBACKCOLOR, &KeyedToolBar::ButtonClick, this, &mdiPRGMAIN::tlbDDNTEXTBACKCOLOR_ButtonClick);
    connect(cboFONTNAME, qOverload<int>(&QComboBox::currentIndexChanged), this, &mdiPRGMAIN::cboFONTNAME_Click);
    connect(cboFONTSIZE, qOverload<int>(&QComboBox::currentIndexChanged), this, &mdiPRGMAIN::cboFONTSIZE_Click);
    connect(cboSTYLES, qOverload<int>(&QComboBox::currentIndexChanged), this, &mdiPRGMAIN::cboSTYLES_Click);

    // The colour controls: the drop-downs only lend their palettes; the strip under the Font
    // Color button shows the text colour.
    cbtndTEXTCOLOR = newColourDropDown("cbtndTEXTCOLOR", tlbFORMAT);
    cbtndBACKCOLOR = newColourDropDown("cbtndBACKCOLOR", tlbFORMAT);
    for (cbtnddp *d : {cbtndTEXTCOLOR, cbtndBACKCOLOR}) {
        d->setProperty("Palette", 5);
        d->setProperty("PopupEnabled", false);
        d->setProperty("ButtonType", 14);
    }
    cbtndTEXTCOLOR->setProperty("ToolTip", "Text Color");
    cbtndTEXTCOLOR->setProperty("Enabled", true);
    cbtndBACKCOLOR->setProperty("ToolTip", "Text Back Color");
    cbtndBACKCOLOR->setProperty("Enabled", false);
    cbtndBACKCOLOR->setProperty("SelectedColor", qlonglong(16777215));
    for (cbtnddp *d : {cbtndTEXTCOLOR, cbtndBACKCOLOR}) {
        const bool text = d == cbtndTEXTCOLOR;
        connect(d, &cbtnddp::ChangeActiveCol, this, [this, text](QString &v) {
            text ? cbtndTEXTCOLOR_ChangeActiveCol(v) : cbtndBACKCOLOR_ChangeActiveCol(v);
        });
        connect(d, &cbtnddp::ChangeSelectedCol, this, [this, text](QString &v) {
            text ? cbtndTEXTCOLOR_ChangeSelectedCol(v) : cbtndBACKCOLOR_ChangeSelectedCol(v);
        });
        connect(d, &cbtnddp::ChangeColor, this, text ? &mdiPRGMAIN::cbtndTEXTCOLOR_ChangeColor : &mdiPRGMAIN::cbtndBACKCOLOR_ChangeColor);
        connect(d, &cbtnddp::Click, this, text ? &mdiPRGMAIN::cbtndTEXTCOLOR_Click : &mdiPRGMAIN::cbtndBACKCOLOR_Click);
        connect(d, &cbtnddp::MoreClick, this, text ? &mdiPRGMAIN::cbtndTEXTCOLOR_MoreClick : &mdiPRGMAIN::cbtndBACKCOLOR_MoreClick);
        connect(d, &cbtnddp::KeyDown, this, [this, text](short &KeyCode, short &Shift) {
            text ? cbtndTEXTCOLOR_KeyDown(KeyCode, Shift) : cbtndBACKCOLOR_KeyDown(KeyCode, Shift);
        });
    }
    // The swatches start as the window text and window colours, resolved to ordinary colours.
    picTEXTCOLOR = newSwatch("picTEXTCOLOR", tlbFORMAT, palette().color(QPalette::WindowText));
    picBACKCOLOR = newSwatch("picBACKCOLOR", tlbFORMAT, palette().color(QPalette::Base));
    picBACKCOLOR->hide();
    lay->addWidget(cframFORMAT);

    // Tab band, hidden until documents exist.
    cframTABS = newBand("cframTABS", central);
    cbtn1 = new QToolButton(cframTABS);
    cbtn1->setObjectName("cbtn1");
    cbtn1->setText("6");
    cbtn1->setToolTip("Show Documents");
    cbtn1->setAutoRaise(true);
    connect(cbtn1, &QToolButton::clicked, this, &mdiPRGMAIN::cbtn1_Click);
    tabDOCUMENTS = new QTabBar(cframTABS);
    tabDOCUMENTS->setObjectName("tabDOCUMENTS");
    tabDOCUMENTS->setDrawBase(false);
    btnCLOSE = new QToolButton(tabDOCUMENTS);
    btnCLOSE->setObjectName("btnCLOSE");
    btnCLOSE->setText("x");
    btnCLOSE->setToolTip("Close Tab");
    btnCLOSE->setAutoRaise(true);
    btnCLOSE->resize(platform::twipsToPixels(180), platform::twipsToPixels(180));
    btnCLOSE->hide();
    connect(btnCLOSE, &QToolButton::clicked, this, &mdiPRGMAIN::btnCLOSE_Click);
    tabDOCUMENTS->installEventFilter(this);
    // A selection the strip makes itself (arrow keys, the wheel, a removed tab) switches
    // windows as a click does, unless the tab's window is in front already.
    connect(tabDOCUMENTS, &QTabBar::currentChanged, this, [this](int index) {
        if (m_tabSelecting || index < 0 || !svc::clsDOCUMENTS)
            return;
        QWidget *form = svc::clsDOCUMENTS->TagWindow(DocumentTabs::Tag(tabDOCUMENTS, index));
        if (!form || form == ActiveForm())
            return;
        bytTABCLICK = 98;
        tabDOCUMENTS_Click();
    });
    cframTABS->layout()->addWidget(cbtn1);
    cframTABS->layout()->addWidget(tabDOCUMENTS);
    static_cast<QHBoxLayout *>(cframTABS->layout())->addStretch(1);
    cframTABS->hide();
    lay->addWidget(cframTABS);
    for (QFrame *band : {cframSTANDARD, cframFORMAT, cframTABS})
        band->installEventFilter(this);

    mdiCLIENT = new QMdiArea(central);
    mdiCLIENT->setObjectName("mdiCLIENT");
    mdiCLIENT->setBackground(palette().brush(QPalette::Dark));
    lay->addWidget(mdiCLIENT, 1);
}

void mdiPRGMAIN::BuildStatusBar()
{
    stbSTATUSMDI = new QStatusBar(this);
    stbSTATUSMDI->setObjectName("stbSTATUSMDI");
    stbSTATUSMDI->setSizeGripEnabled(true);
    setStatusBar(stbSTATUSMDI);
    for (int i = 1; i <= 8; ++i) {
        auto *panel = new QLabel(stbSTATUSMDI);
        panel->setObjectName(QString("Panel%1").arg(i));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        if (i == 1)
            stbSTATUSMDI->addWidget(panel, 1);
        else
            stbSTATUSMDI->addPermanentWidget(panel);
        m_panels << panel;
    }
    m_panels[5]->setText("CAPS");
    m_panels[6]->setText("NUM");
    m_panels[7]->setText("INS");
    stbSTATUSMDI->installEventFilter(this);
}

QLabel *mdiPRGMAIN::StatusPanel(int Index) const
{
    return Index >= 1 && Index <= m_panels.size() ? m_panels.at(Index - 1) : nullptr;
}

bool mdiPRGMAIN::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == stbSTATUSMDI && event->type() == QEvent::MouseButtonRelease) {
        auto *me = static_cast<QMouseEvent *>(event);
        const QPoint p = me->position().toPoint();
        stbSTATUSMDI_RightClick(mouseButtonNumber(me->button()), shiftNumber(me->modifiers()), platform::pixelsToTwips(p.x()),
                                platform::pixelsToTwips(p.y()));
    }
    if (watched == cboSTYLES && event->type() == QEvent::FocusIn)
        cboSTYLES_GotFocus();
    if (watched == tabDOCUMENTS) {
        const QEvent::Type t = event->type();
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick) {
            auto *me = static_cast<QMouseEvent *>(event);
            const QPoint p = me->position().toPoint();
            const int index = tabDOCUMENTS->tabAt(p);
            const int button = mouseButtonNumber(me->button());
            tabDOCUMENTS_MouseDown(button, shiftNumber(me->modifiers()), platform::pixelsToTwips(p.x()),
                                   platform::pixelsToTwips(p.y()));
            if (index < 0)
                return true;
            // The strip's own press handling is replaced: a left click selects, the other
            // buttons leave the selection; BeforeClick and Click follow either way.
            int cancel = 0;
            // The tab menu acts on the active document: a right click on another tab brings
            // that one forward first, as a left click would, so the menu is the clicked tab's.
            if (button == 2 && index != tabDOCUMENTS->currentIndex() && !blnDOCOPERATION) {
                bytTABCLICK = 1;
                tabDOCUMENTS_BeforeClick(cancel);
                m_tabSelecting = true;
                tabDOCUMENTS->setCurrentIndex(index);
                m_tabSelecting = false;
                tabDOCUMENTS_Click();
                bytTABCLICK = 2;
            }
            tabDOCUMENTS_BeforeClick(cancel);
            if (button == 1) {
                m_tabSelecting = true;
                tabDOCUMENTS->setCurrentIndex(index);
                m_tabSelecting = false;
            }
            tabDOCUMENTS_Click();
            return true;
        }
        if (t == QEvent::MouseButtonRelease)
            return true; // not on to the band, whose right button pops up the bar menu
        if (t == QEvent::KeyPress) {
            auto *ke = static_cast<QKeyEvent *>(event);
            int code = ke->key() == Qt::Key_F1 ? 112 : ke->key();
            tabDOCUMENTS_KeyDown(code, shiftNumber(ke->modifiers()));
            if (code == 0)
                return true;
        }
    }
    if ((watched == cframSTANDARD || watched == cframFORMAT || watched == cframTABS)
        && event->type() == QEvent::MouseButtonRelease) {
        auto *me = static_cast<QMouseEvent *>(event);
        const QPoint p = me->position().toPoint();
        cframBAND_MouseUp(mouseButtonNumber(me->button()), shiftNumber(me->modifiers()), platform::pixelsToTwips(p.x()),
                          platform::pixelsToTwips(p.y()));
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- Settings ---------------------------------------------------------------------------

bool mdiPRGMAIN::SettingLoad(const QString &valueName, const QString &defaultValue, bool *value) const
{
    if (!svc::clsREGISTRY)
        return false;
    const QString text = svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, settingsKey(kDetails), valueName, defaultValue);
    return toBoolean(text, value);
}

void mdiPRGMAIN::SettingSave(const QString &valueName, bool value)
{
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, settingsKey(kDetails), valueName, value ? "True" : "False");
}

void mdiPRGMAIN::MainSettingsRestore()
{
    if (svc::clsREGISTRY) {
        svc::clsREGISTRY->DropDownPaletteSize(cbtndBACKCOLOR);
        svc::clsREGISTRY->DropDownPaletteSize(cbtndTEXTCOLOR);
    }
    bool v = false;
    if (SettingLoad("SNAP", "False", &v))
        Item("mnuARRANGESNAP")->setChecked(v);

    if (SettingLoad("Standard Toolbar", "True", &v))
        Item("mnuVIEWTBARSTANDARD")->setChecked(v);
    ViewToolbarStandard();
    if (SettingLoad("Formatting Toolbar", "False", &v))
        Item("mnuVIEWTBARFORMAT")->setChecked(v);
    ViewToolbarFormat();
    if (SettingLoad("Status Bar", "False", &v))
        Item("mnuVIEWSTATUSBAR")->setChecked(v);
    ViewStatusBar();

    if (SettingLoad("SHOWBORDERS", "True", &v))
        Item("mnuTABLEVIEWBORDERS")->setChecked(v);
    KeyedToolBar::SetValue(tlbSTANDARD->Button("SHOWBORDERS"), ItemChecked("mnuTABLEVIEWBORDERS") ? 1 : 0);
    if (SettingLoad("PAGEDETAILS", "True", &v))
        Item("mnuVIEWPAGEDETAILS")->setChecked(v);
    KeyedToolBar::SetValue(tlbSTANDARD->Button("SHOWPAGEDETAILS"), ItemChecked("mnuVIEWPAGEDETAILS") ? 1 : 0);
    if (svc::clsHTMLTOOLS)
        svc::clsHTMLTOOLS->SNAPGRIDShow();
    if (svc::clsDOCEDIT) {
        svc::clsDOCEDIT->ShowBorders();
        svc::clsDOCEDIT->ShowPageDetails();
    }
}

void mdiPRGMAIN::FontCombosFill()
{
    {
        // The installed families and the program's own font names, without vertical fonts.
        const QSignalBlocker block(cboFONTNAME);
        if (svc::clsFONTS) {
            svc::clsFONTS->AddFonts(cboFONTNAME);
            svc::clsFONTS->FontChecker(cboFONTNAME);
        }
        cboFONTNAME->setCurrentIndex(-1);
    }
    const QSignalBlocker block(cboFONTSIZE);
    cboFONTSIZE->clear();
    cboFONTSIZE->addItems({"1 (8 pt)", "2 (10 pt)", "3 (12 pt)", "4 (14 pt)", "5 (18 pt)", "6 (24 pt)", "7 (36 pt)"});
    cboFONTSIZE->setCurrentIndex(-1);
    // The designed width, or wider where the font needs it: every size reads whole.
    const QComboBox::SizeAdjustPolicy policy = cboFONTSIZE->sizeAdjustPolicy();
    cboFONTSIZE->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cboFONTSIZE->setFixedWidth(qMax(platform::twipsToPixels(975), cboFONTSIZE->sizeHint().width()));
    cboFONTSIZE->setSizeAdjustPolicy(policy);
}

// --- Bars -------------------------------------------------------------------------------

void mdiPRGMAIN::BarShow(QWidget *bar, bool shown)
{
    bar->setVisible(shown);
    if (!blnPRGBUSY)
        MDIToolbarsPosition();
}

void mdiPRGMAIN::ViewToolbarStandard() { BarShow(cframSTANDARD, ItemChecked("mnuVIEWTBARSTANDARD")); }

void mdiPRGMAIN::ViewToolbarFormat() { BarShow(cframFORMAT, ItemChecked("mnuVIEWTBARFORMAT")); }

// The tab band stays hidden while its item is.
void mdiPRGMAIN::ViewToolbarTabs()
{
    const QAction *item = Item("mnuVIEWTBARTABS");
    BarShow(cframTABS, item && item->isVisible() && item->isChecked());
}

void mdiPRGMAIN::ViewStatusBar() { BarShow(stbSTATUSMDI, ItemChecked("mnuVIEWSTATUSBAR")); }

void mdiPRGMAIN::ViewBarToggle(const QString &item, void (mdiPRGMAIN::*apply)(), const QString &valueName)
{
    QAction *a = Item(item);
    a->setChecked(!a->isChecked());
    (this->*apply)();
    SettingSave(valueName, a->isChecked());
    if (apply != &mdiPRGMAIN::ViewStatusBar)
        MDIToolbarsPosition();
}

void mdiPRGMAIN::mnuVIEWTBARSTANDARD_Click() { ViewBarToggle("mnuVIEWTBARSTANDARD", &mdiPRGMAIN::ViewToolbarStandard, "Standard Toolbar"); }

void mdiPRGMAIN::mnuVIEWTBARFORMAT_Click() { ViewBarToggle("mnuVIEWTBARFORMAT", &mdiPRGMAIN::ViewToolbarFormat, "Formatting Toolbar"); }

// The tab band's flag is the key's unnamed value.
void mdiPRGMAIN::mnuVIEWTBARTABS_Click() { ViewBarToggle("mnuVIEWTBARTABS", &mdiPRGMAIN::ViewToolbarTabs, QString()); }

void mdiPRGMAIN::mnuVIEWSTATUSBAR_Click() { ViewBarToggle("mnuVIEWSTATUSBAR", &mdiPRGMAIN::ViewStatusBar, "Status Bar"); }

void mdiPRGMAIN::MDIToolbarsPosition()
{
    if (blnPRGBUSY)
        return;
    const double m = double(lngSYSMETRICS);
    const ToolbarLayout::Heights hs = ToolbarLayout::BandHeights(platform::pixelsToTwips(tlbSTANDARD->ButtonHeight()), m);
    tlbSTANDARD->setProperty("Height", qlonglong(hs.toolbar));
    tlbFORMAT->setProperty("Height", qlonglong(hs.toolbar));
    // The toolbars fill their picture boxes; the bands grow to hold them.
    const int box = qMax(platform::twipsToPixels(hs.pictureBox), tlbSTANDARD->sizeHint().height());
    for (QWidget *p : {picframSTANDARD, picframFORMAT})
        p->setFixedHeight(box);
    const ToolbarLayout::Tops tops = ToolbarLayout::BandTops(!cframSTANDARD->isHidden(), !cframFORMAT->isHidden());
    if (tops.setStandard)
        cframSTANDARD->setProperty("Top", qlonglong(tops.standard));
    if (tops.setFormat)
        cframFORMAT->setProperty("Top", qlonglong(tops.format));
}

void mdiPRGMAIN::MDIToolbarRefresh()
{
    QPalette p = cframTABS->palette();
    p.setColor(QPalette::Window, palette().color(QPalette::Button));
    cframTABS->setPalette(p);
    for (cbtnddp *d : {cbtndTEXTCOLOR, cbtndBACKCOLOR})
        d->move(d->x(), 0);

    QWidget *fore = tlbFORMAT->widgetForAction(tlbFORMAT->Button("FORECOLOR"));
    if (!fore)
        return;
    const double m = double(lngSYSMETRICS);
    const double buttonHeight = platform::pixelsToTwips(fore->height());
    // The palettes open under the colour buttons.
    cbtndTEXTCOLOR->move(fore->x() - platform::twipsToPixels(100), 0);
    if (QWidget *back = tlbFORMAT->widgetForAction(tlbFORMAT->Button("BACKCOLOR")))
        cbtndBACKCOLOR->move(back->x() - platform::twipsToPixels(100), 0);
    const ToolbarLayout::Swatch s = ToolbarLayout::TextSwatch(platform::pixelsToTwips(fore->x()), platform::pixelsToTwips(fore->width()),
                                                              buttonHeight, platform::pixelsToTwips(picTEXTCOLOR->height()), m);
    picTEXTCOLOR->setGeometry(platform::twipsToPixels(s.left), fore->y() + platform::twipsToPixels(s.top),
                              qMax(1, platform::twipsToPixels(s.width)), picTEXTCOLOR->height());
    picTEXTCOLOR->raise();
    picBACKCOLOR->move(picBACKCOLOR->x(),
                       fore->y() + platform::twipsToPixels(ToolbarLayout::SwatchTop(buttonHeight, platform::pixelsToTwips(picBACKCOLOR->height()), m)));
}

void mdiPRGMAIN::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    if (!blnPRGBUSY)
        MDIToolbarsPosition();
    MDIToolbarRefresh();
    TABSCLOSESHOW();
    blnNORESIZE = false;
}

QPoint mdiPRGMAIN::CloseButtonPlace() const
{
    const QRect r = tabDOCUMENTS->tabRect(tabDOCUMENTS->currentIndex());
    // The button is the strip's child, so the strip's own top is 0 here.
    return QPoint(r.x() + r.width() - platform::twipsToPixels(250),
                  (r.height() - btnCLOSE->height()) / 2 + platform::twipsToPixels(30));
}

void mdiPRGMAIN::TABSCLOSESHOW()
{
    if (tabDOCUMENTS->count() < 1 || tabDOCUMENTS->currentIndex() < 0)
        return;
    btnCLOSE->move(CloseButtonPlace());
    btnCLOSE->show();
    btnCLOSE->raise();
    btnCLOSE->setFont(QFont("system", 10));
}

// --- Closing ----------------------------------------------------------------------------

void mdiPRGMAIN::closeEvent(QCloseEvent *e)
{
    if (svc::clsSPELLING)
        svc::clsSPELLING->DictionarySave();

    // Every document answers its close question first; the first Cancel stops the closing
    // with all windows kept.
    const QList<QWidget *> forms = DocumentWindows();
    for (QWidget *form : forms) {
        int cancel = 0;
        intCLOSECANCEL = 0;
        QMetaObject::invokeMethod(form, "QueryUnload", Q_RETURN_ARG(int, cancel), Q_ARG(int, vbFormMDIForm));
        if (cancel != 0 || intCLOSECANCEL != 0) {
            intCLOSECANCEL = 0;
            e->ignore();
            return;
        }
    }
    for (QWidget *form : forms)
        if (svc::clsDOCUMENTS)
            svc::clsDOCUMENTS->DocumentWindowUnload(form);
        else if (QMdiSubWindow *sub = qobject_cast<QMdiSubWindow *>(form->parentWidget()))
            delete sub;

    PopMenuRelease();
    intCLOSECANCEL = 0;
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->FormDimensionsSave(this, true);

    // The other windows close themselves, each saving its own placement as it stands.
    int cancel = 0;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w == this || !w->isVisible() || qobject_cast<QMenu *>(w) || w->windowType() == Qt::ToolTip
            || w->windowType() == Qt::Popup)
            continue;
        if (!w->close())
            cancel = 1;
        else
            cancel = intCLOSECANCEL;
    }
    if (cancel != 0) {
        e->ignore();
        return;
    }
    tmrTABS->stop();
    tmrNEWDOCCHK->stop();
    e->accept();
}

void mdiPRGMAIN::mnuFILEEXIT_Click() { close(); }

// --- View menu --------------------------------------------------------------------------

namespace {

// Activates view tab 1 (Page Editor), 2 (Source Editor) or 3 (Page Preview) of a page window.
void viewTabActivate(QWidget *form, int position)
{
    QObject *tabs = childByName(form, "cTABS");
    if (!tabs)
        return;
    QObject *tab = nullptr;
    if (!QMetaObject::invokeMethod(tabs, "TABS", Q_RETURN_ARG(QObject *, tab), Q_ARG(int, position)) || !tab)
        return;
    QMetaObject::invokeMethod(tab, "SetActive");
}

} // namespace

void mdiPRGMAIN::mnuVIEWPAGEEDITOR_Click() { viewTabActivate(ActiveForm(), 1); }

void mdiPRGMAIN::mnuVIEWSOURCEEDITOR_Click() { viewTabActivate(ActiveForm(), 2); }

void mdiPRGMAIN::mnuVIEWPAGEPREVIEW_Click() { viewTabActivate(ActiveForm(), 3); }

void mdiPRGMAIN::mnuVIEWREFRESH_Click()
{
    QWidget *form = ActiveForm();
    if (!form)
        return;
    if (form->property("Tag").toString() == "HTML") {
        if (ItemChecked("mnuVIEWSOURCEEDITOR")) {
            if (QObject *src = childByName(form, "srcTEXT")) {
                QMetaObject::invokeMethod(src, "Refresh");
                QMetaObject::invokeMethod(src, "ColorUpdate");
                if (auto *w = qobject_cast<QWidget *>(src))
                    w->setFocus();
            }
        } else if (ItemChecked("mnuVIEWPAGEEDITOR")) {
            if (QObject *editor = childByName(form, "dhtmlEDITOR")) {
                if (auto *e = qobject_cast<DHTMLEditInterface *>(editor)) {
                    try {
                        e->Refresh();
                    } catch (...) {
                    }
                } else {
                    QMetaObject::invokeMethod(editor, "Refresh");
                }
            }
        }
        return;
    }
    if (QWidget *c = activeControl(form))
        c->update();
}

void mdiPRGMAIN::mnuVIEWPAGEDETAILS_Click()
{
    if (QObject *editor = childByName(ActiveForm(), "dhtmlEDITOR"))
        editorShowDetailsSet(editor, !editorShowDetails(editor));
    // The check mark and the toolbar button follow the page editor's state.
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->ShowPageDetails();
    SettingSave("PAGEDETAILS", ItemChecked("mnuVIEWPAGEDETAILS"));
}

// --- Status bar, help line and timers -----------------------------------------------------

void mdiPRGMAIN::mnutxt1_MENUTEXT(const QString &text)
{
    if (svc::clsSTATUS)
        svc::clsSTATUS->StatusBarText(text);
}

void mdiPRGMAIN::stbSTATUSMDI_RightClick(int Button, int, int, int)
{
    if (Button == 2)
        if (QMenu *m = SubMenu("mnuVIEWTOOLBARSTOP"))
            m->popup(QCursor::pos());
}

void mdiPRGMAIN::tmrNEWDOCCHK_Timer()
{
    // A tick while the previous check still waits for its answer does nothing; nor does one
    // inside a wait for a page component or under another modal window, where its question
    // would run a second modal loop inside the first.
    if (m_newDocCheckBusy || platform::syncWaitInProgress() || QApplication::activeModalWidget())
        return;
    m_newDocCheckBusy = true;
    if (QWidget *form = ActiveForm())
        QMetaObject::invokeMethod(form, "NewDocVersCheck");
    m_newDocCheckBusy = false;
    // The close button takes the current system colours.
    btnCLOSE->setPalette(QPalette());
}

void mdiPRGMAIN::tmrTABS_Timer()
{
    // Keeps the button on the selected tab's end as tabs are renamed or the window resized;
    // it neither shows nor hides it.
    if (!ActiveForm() || tabDOCUMENTS->currentIndex() < 0)
        return;
    const QPoint place = CloseButtonPlace();
    if (btnCLOSE->x() != place.x())
        btnCLOSE->move(place.x(), btnCLOSE->y());
    if (btnCLOSE->y() != place.y())
        btnCLOSE->move(btnCLOSE->x(), place.y());
}

// --- Document tab strip -----------------------------------------------------------------

void mdiPRGMAIN::cbtn1_Click()
{
    // The window list: every open document window, the active one checked.
    QMenu *menu = SubMenu("mnuWINDOWTOP");
    if (!menu)
        return;
    menu->clear();
    const QList<QMdiSubWindow *> subs = mdiCLIENT->subWindowList(QMdiArea::CreationOrder);
    for (int i = 0; i < subs.size(); ++i) {
        QMdiSubWindow *sub = subs[i];
        if (!sub->widget())
            continue;
        QAction *a = menu->addAction(QString("&%1 %2").arg(i + 1).arg(sub->widget()->windowTitle()));
        a->setCheckable(true);
        a->setChecked(sub == mdiCLIENT->activeSubWindow());
        QPointer<QMdiSubWindow> target(sub);
        connect(a, &QAction::triggered, this, [this, target] {
            if (target)
                mdiCLIENT->setActiveSubWindow(target);
        });
    }
    const QPoint at(cbtn1->x(), cbtn1->height() + platform::twipsToPixels(30));
    menu->popup(cframTABS->mapToGlobal(at));
}

void mdiPRGMAIN::btnCLOSE_Click()
{
    if (QWidget *form = ActiveForm())
        if (svc::clsDOCUMENTS)
            svc::clsDOCUMENTS->DocumentWindowClose(form);
    TABSCLOSESHOW();
}

void mdiPRGMAIN::tabDOCUMENTS_MouseDown(int Button, int, int, int) { bytTABCLICK = quint8(Button); }

void mdiPRGMAIN::tabDOCUMENTS_BeforeClick(int &)
{
    strTABPREVIOUSTXT = DocumentTabs::Key(tabDOCUMENTS, tabDOCUMENTS->currentIndex());
    if (bytTABCLICK == 1) {
        bytTABCLICK = 98;
        btnCLOSE->hide();
    }
}

void mdiPRGMAIN::tabDOCUMENTS_Click()
{
    blnNORESIZE = false;
    const int index = tabDOCUMENTS->currentIndex();
    if (bytTABCLICK == 98) {
        bytTABCLICK = 99;
        TABSCLOSESHOW();
        const QString key = DocumentTabs::Key(tabDOCUMENTS, index);
        // A click on the tab that was selected already.
        if (key == strTABPREVIOUSTXT && tabDOCUMENTS->count() > 1)
            return;
        blnNORESIZE = true;
        strTABPREVIOUSTXT = key;
        TabWindowShow(index);
        bytTABCLICK = 0;
    } else if (bytTABCLICK == 2 && !blnDOCOPERATION) {
        // The tab menu, once the context menus provide it.
        frmSTORE *store = Form<frmSTORE>();
        QMenu *menu = store->findChild<QMenu *>("mnuRCTABTOP");
        const QAction *save = Item("mnuFILESAVE");
        for (const char *name : {"mnuRCTABSAVE", "mnuRCTABREVERT"})
            if (QAction *a = store->findChild<QAction *>(name))
                if (save)
                    a->setEnabled(save->isEnabled());
        if (menu && index >= 0)
            menu->popup(QPoint(tabDOCUMENTS->mapToGlobal(tabDOCUMENTS->tabRect(index).topLeft()).x(), QCursor::pos().y()));
        bytTABCLICK = 0;
    }
}

void mdiPRGMAIN::TabWindowShow(int index)
{
    const QString tag = DocumentTabs::Tag(tabDOCUMENTS, index);
    QWidget *form = svc::clsDOCUMENTS ? svc::clsDOCUMENTS->TagWindow(tag) : nullptr;
    auto *sub = form ? qobject_cast<QMdiSubWindow *>(form->parentWidget()) : nullptr;
    if (!sub) {
        // A tab that names no window leaves the front window as it is.
        blnNORESIZE = false;
        return;
    }
    const bool page = tag.startsWith("HTML");
    blnPRGBUSY = page;
    mdiCLIENT->setActiveSubWindow(sub);
    blnPRGBUSY = false;
    blnNORESIZE = false;
    if (page) {
        QString source;
        ActiveDocument::SourceText(form, &source);
        DocumentStatusShow(source);
    } else {
        QMetaObject::invokeMethod(form, "Resize");
    }
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentModifiedStatus();
}

void mdiPRGMAIN::tabDOCUMENTS_KeyDown(int &KeyCode, int)
{
    if (KeyCode == 112) {
        HELPINDEX();
        KeyCode = 0;
    }
}

void mdiPRGMAIN::DocumentStatusShow(const QString &text)
{
    if (QWidget *form = ActiveForm())
        QMetaObject::invokeMethod(form, "StatBarCheck");
    if (text.isEmpty())
        return;
    if (QLabel *panel = StatusPanel(5))
        panel->setText("File Size: " + QString::number(text.size() / 1000.0, 'f', 1) + " Kb");
    // Back from the one-text style the page editor uses for a clicked link's address.
    stbSTATUSMDI->clearMessage();
}

void mdiPRGMAIN::cframBAND_MouseUp(int Button, int, int, int)
{
    if (Button == 2)
        if (QMenu *m = SubMenu("mnuVIEWTOOLBARSTOP"))
            m->popup(QCursor::pos());
}

void mdiPRGMAIN::TabSelect(int index)
{
    if (index < 0 || index >= tabDOCUMENTS->count())
        return;
    int cancel = 0;
    tabDOCUMENTS_BeforeClick(cancel);
    m_tabSelecting = true;
    tabDOCUMENTS->setCurrentIndex(index);
    m_tabSelecting = false;
    tabDOCUMENTS_Click();
}

void mdiPRGMAIN::FCNCLOSEALL()
{
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentCloseAll();
}

void mdiPRGMAIN::FCNSAVEALL()
{
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentSaveAll();
}

void mdiPRGMAIN::FCNCLOSEALLOTHERS()
{
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentCloseAllOthers();
}

// --- Toolbars ---------------------------------------------------------------------------

namespace {

bool isPage(QWidget *form) { return form && form->property("Tag").toString() == "HTML"; }

// The format keys that edit the document; the others only open menus or read the selection.
bool formatKeyEdits(const QString &key)
{
    static const QStringList keys = {"BOLD", "ITALIC", "UNDERLINE", "NUMBERING", "BULLETS", "INDENTDECREASE",
                                     "INDENTINCREASE", "ALIGNLEFT", "ALIGNCENTER", "ALIGNRIGHT", "ALIGNFULLJUSTIFY",
                                     "FORECOLOR", "BACKCOLOR"};
    return keys.contains(key);
}

} // namespace

void mdiPRGMAIN::PopUnder(const char *menu, QAction *button, QWidget *band)
{
    QMenu *m = SubMenu(QString::fromLatin1(menu));
    if (!m)
        return;
    QWidget *w = nullptr;
    for (KeyedToolBar *bar : {tlbSTANDARD, tlbFORMAT})
        if (!w && button)
            w = bar->widgetForAction(button);
    const int x = w ? w->mapToGlobal(QPoint(0, 0)).x() : mapToGlobal(QPoint(platform::twipsToPixels(30), 0)).x();
    const int y = band ? band->mapToGlobal(QPoint(0, band->height())).y() : QCursor::pos().y();
    m->exec(QPoint(x, y));
}

void mdiPRGMAIN::ToolbarPrint(QWidget *form)
{
    if (!form || !svc::clsPRINTING)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    svc::clsPRINTING->ToolbarPrint(form);
    QApplication::restoreOverrideCursor();
}

void mdiPRGMAIN::tlbSTANDARD_ButtonClick(const QString &Key)
{
    QWidget *remembered = ActiveForm();
    using Handler = void (mdiPRGMAIN::*)();
    static const QHash<QString, Handler> handlers = {
        {"CLOSE", &mdiPRGMAIN::mnuFILECLOSE_Click}, {"SAVE", &mdiPRGMAIN::mnuFILESAVE_Click},
        {"SAVEAS", &mdiPRGMAIN::mnuFILESAVEAS_Click}, {"SAVEALL", &mdiPRGMAIN::mnuFILESAVEALL_Click},
        {"PRINTPREVIEW", &mdiPRGMAIN::mnuFILEPRINTPREVIEW_Click}, {"BROWSERPREVIEW", &mdiPRGMAIN::mnuFILEBROWSERPREV_Click},
        {"SHOWPAGEDETAILS", &mdiPRGMAIN::mnuVIEWPAGEDETAILS_Click}, {"SPELLING", &mdiPRGMAIN::mnuTOOLSSPELLING_Click},
        {"PAGECLEAN", &mdiPRGMAIN::mnuTOOLSPAGECLEAN_Click}, {"CUT", &mdiPRGMAIN::mnuEDITCUT_Click},
        {"COPY", &mdiPRGMAIN::mnuEDITCOPY_Click}, {"PASTE", &mdiPRGMAIN::mnuEDITPASTE_Click},
        {"UNDO", &mdiPRGMAIN::mnuEDITUNDO_Click}, {"REDO", &mdiPRGMAIN::mnuEDITREDO_Click},
        {"FIND", &mdiPRGMAIN::mnuEDITFIND_Click}, {"REPLACE", &mdiPRGMAIN::mnuEDITREPLACE_Click},
        {"HYPERLINK", &mdiPRGMAIN::mnuINSERTHYPERLINK_Click}, {"SHOWBORDERS", &mdiPRGMAIN::mnuTABLEVIEWBORDERS_Click},
        {"TABLEPAINT", &mdiPRGMAIN::mnuFORMATPALPAINT_Click}, {"HELP", &mdiPRGMAIN::mnuHELPCONTENTS_Click},
    };
    static const QHash<QString, const char *> dropDowns = {
        {"CSSTOOLS", "mnuFORMATCSSTOP"}, {"PICTURE", "mnuINSERTPICTURESTOP"}, {"FORMCOMPONENTS", "mnuINSERTFORMCOMP"}};
    if (Key == "NEW") {
        if (svc::clsDOCUMENTS)
            svc::clsDOCUMENTS->DocumentCreatehtml();
    } else if (Key == "OPEN") {
        if (svc::clsDOCUMENTS)
            svc::clsDOCUMENTS->DocumentOpenShow();
    } else if (Key == "PRINT") {
        ToolbarPrint(remembered);
    } else if (Key == "TABLE") {
        if (modTBLDDWN::Visible())
            modTBLDDWN::TableDropDownClose();
        else
            modTBLDDWN::TableDropDownShow(tlbSTANDARD);
    } else if (dropDowns.contains(Key)) {
        PopUnder(dropDowns.value(Key), tlbSTANDARD->Button(Key), cframSTANDARD);
    } else if (const Handler h = handlers.value(Key)) {
        (this->*h)();
    }
    if (isPage(ActiveForm()))
        HTMLDirtycheck();
}

void mdiPRGMAIN::tlbFORMAT_ButtonClick(const QString &Key)
{
    // A menu this opens runs its own loop, in which the window may close.
    QPointer<QWidget> remembered = ActiveForm();
    using Handler = void (mdiPRGMAIN::*)();
    static const QHash<QString, Handler> handlers = {
        {"BOLD", &mdiPRGMAIN::mnuFORMATFORMATTINGBOLD_Click}, {"ITALIC", &mdiPRGMAIN::mnuFORMATFORMATTINGITALIC_Click},
        {"UNDERLINE", &mdiPRGMAIN::mnuFORMATFORMATTINGUNDERLINE_Click}, {"NUMBERING", &mdiPRGMAIN::mnuFORMATLISTSNUMBERING_Click},
        {"BULLETS", &mdiPRGMAIN::mnuFORMATLISTSBULLETS_Click}, {"INDENTDECREASE", &mdiPRGMAIN::mnuFORMATINDENTDECREASE_Click},
        {"INDENTINCREASE", &mdiPRGMAIN::mnuFORMATINDENTINCREASE_Click}, {"ALIGNLEFT", &mdiPRGMAIN::mnuFORMATALIGNLEFT_Click},
        {"ALIGNCENTER", &mdiPRGMAIN::mnuFORMATALIGNCENTER_Click}, {"ALIGNRIGHT", &mdiPRGMAIN::mnuFORMATALIGNRIGHT_Click},
        {"ALIGNFULLJUSTIFY", &mdiPRGMAIN::mnuFORMATALIGNFULLJUSTIFY_Click}, {"COLORPICKER", &mdiPRGMAIN::mnuFORMATPICKCOLOR_Click},
        {"FORECOLOR", &mdiPRGMAIN::cbtndTEXTCOLOR_Click}, {"BACKCOLOR", &mdiPRGMAIN::cbtndBACKCOLOR_Click},
    };
    bool edited = formatKeyEdits(Key);
    if (Key == "STYLE") {
        if (remembered)
            QMetaObject::invokeMethod(remembered, "FORMATSTYLESSETUP");
        PopUnder("mnuFORMATSTYLESTOP", nullptr, cframFORMAT);
    } else if (Key == "TEXTCASE") {
        PopUnder("mnuFORMATTEXTCASETOP", tlbFORMAT->Button(Key), cframFORMAT);
    } else if (Key == "ARRANGE") {
        PopUnder("mnuARRANGETOP", tlbFORMAT->Button(Key), cframFORMAT);
    } else if (Key == "FONTUP" || Key == "FONTDOWN") {
        // The size box's own handler applies the size, in the page editor only.
        const int i = cboFONTSIZE->currentIndex();
        const int next = Key == "FONTUP" ? (i < cboFONTSIZE->count() - 1 ? i + 1 : i) : (i > 0 ? i - 1 : i);
        edited = next != i && ItemChecked("mnuVIEWPAGEEDITOR");
        cboFONTSIZE->setCurrentIndex(next);
    } else if (const Handler h = handlers.value(Key)) {
        (this->*h)();
    }
    if (!remembered) {
        HTMLDirtycheck();
        return;
    }
    // Only an edit leaves the other views out of date; a text document has no formatting.
    if (edited && isPage(remembered)) {
        for (const char *view : {"srcTEXT", "webPREVIEW"})
            if (QObject *o = childByName(remembered, view))
                o->setProperty("Tag", "1");
    }
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentModifiedStatus();
    if (!isPage(remembered) && svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->FormatCheck();
    HTMLDirtycheck();
}

void mdiPRGMAIN::Toolbar1_ButtonClick()
{
    mnuFILETOP_Click();
    QMenu *m = SubMenu("mnuFILERECENTTOP");
    QWidget *open = tlbSTANDARD->widgetForAction(tlbSTANDARD->Button("OPEN"));
    if (m && open)
        m->exec(QPoint(open->mapToGlobal(QPoint(0, 0)).x(), Toolbar1->mapToGlobal(QPoint(0, Toolbar1->height())).y()));
}

void mdiPRGMAIN::Toolbar2_ButtonClick()
{
    QMenu *m = SubMenu("mnuTABLETOP");
    QWidget *table = tlbSTANDARD->widgetForAction(tlbSTANDARD->Button("TABLE"));
    if (!m || !table)
        return;
    // To the right of the button unless the window's right edge is close.
    const int left = table->mapTo(this, QPoint(0, 0)).x();
    const bool room = platform::pixelsToTwips(x() + width() - left) > 1000;
    const QPoint at = table->mapToGlobal(QPoint(room ? platform::twipsToPixels(580) : 0, 0));
    m->exec(QPoint(at.x(), Toolbar2->mapToGlobal(QPoint(0, Toolbar2->height())).y()));
}

// The palettes open under their buttons where the bar has laid them out now.
void mdiPRGMAIN::tlbDDNTEXTCOLOR_ButtonClick()
{
    MDIToolbarRefresh();
    QMetaObject::invokeMethod(cbtndTEXTCOLOR, "ShowPopUp");
}

void mdiPRGMAIN::tlbDDNTEXTBACKCOLOR_ButtonClick()
{
    MDIToolbarRefresh();
    QMetaObject::invokeMethod(cbtndBACKCOLOR, "ShowPopUp");
}

// --- Format boxes -----------------------------------------------------------------------

void mdiPRGMAIN::cboFONTNAME_Click()
{
    QWidget *form = ActiveForm();
    if (form)
        form->setProperty("blnDOCLOADING", false);
    if (blnFONTCOMBOSET || !form || ItemChecked("mnuVIEWSOURCEEDITOR"))
        return;
    if (svc::clsFONTS && svc::clsFONTS->blnFONTGETINFO)
        return;
    editorCommand(form, DECMD_SETFONTNAME, OLECMDEXECOPT_DONTPROMPTUSER, cboFONTNAME->currentText());
}

void mdiPRGMAIN::cboFONTSIZE_Click()
{
    QWidget *form = ActiveForm();
    if (form)
        form->setProperty("blnDOCLOADING", false);
    if (blnFONTCOMBOSET || !form || ItemChecked("mnuVIEWSOURCEEDITOR"))
        return;
    if (svc::clsFONTS && svc::clsFONTS->blnFONTGETINFO)
        return;
    if (!ItemChecked("mnuVIEWPAGEEDITOR") || cboFONTSIZE->currentIndex() < 0)
        return;
    editorCommand(form, DECMD_SETFONTSIZE, OLECMDEXECOPT_DONTPROMPTUSER, QVariant::fromValue<short>(short(cboFONTSIZE->currentIndex() + 1)));
}

void mdiPRGMAIN::cboSTYLES_GotFocus()
{
    if (svc::clsFONTS)
        svc::clsFONTS->blnFONTGETINFO = true;
}

void mdiPRGMAIN::cboSTYLES_Click()
{
    if (!svc::clsFONTS || !svc::clsFONTS->blnFONTGETINFO || cboSTYLES->currentIndex() < 0)
        return;
    editorCommand(ActiveForm(), DECMD_SETBLOCKFMT, OLECMDEXECOPT_DONTPROMPTUSER, cboSTYLES->itemText(cboSTYLES->currentIndex()));
}

// --- Colour drop-downs ------------------------------------------------------------------

QColor MainWindow::ColourFromNumber(long value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

long MainWindow::ColourToNumber(const QColor &c)
{
    return long(c.red()) | (long(c.green()) << 8) | (long(c.blue()) << 16);
}

QString MainWindow::ColourHtml(long value)
{
    const QColor c = ColourFromNumber(value);
    return QString::asprintf("#%02X%02X%02X", c.red(), c.green(), c.blue());
}

void mdiPRGMAIN::SwatchSet(QWidget *swatch, long value)
{
    swatch->setProperty("BackColor", qlonglong(value));
    QPalette p = swatch->palette();
    p.setColor(QPalette::Window, ColourFromNumber(value));
    swatch->setPalette(p);
}

namespace {
// The colour an event carries as text, perhaps with a leading blank; false when not a number.
bool colourText(const QString &text, long *value)
{
    bool ok = false;
    const long v = text.trimmed().toLong(&ok);
    if (ok)
        *value = v;
    return ok;
}
} // namespace

void mdiPRGMAIN::cbtndTEXTCOLOR_ChangeActiveCol(const QString &ChangedColorVal)
{
    long v = 0;
    if (colourText(ChangedColorVal, &v))
        SwatchSet(picTEXTCOLOR, v);
}

void mdiPRGMAIN::cbtndTEXTCOLOR_ChangeSelectedCol(const QString &ChangedColorVal) { cbtndTEXTCOLOR_ChangeActiveCol(ChangedColorVal); }

void mdiPRGMAIN::cbtndBACKCOLOR_ChangeActiveCol(const QString &ChangedColorVal)
{
    long v = 0;
    if (colourText(ChangedColorVal, &v))
        SwatchSet(picBACKCOLOR, v);
}

void mdiPRGMAIN::cbtndBACKCOLOR_ChangeSelectedCol(const QString &ChangedColorVal) { cbtndBACKCOLOR_ChangeActiveCol(ChangedColorVal); }

void mdiPRGMAIN::cbtndTEXTCOLOR_ChangeColor()
{
    if (blnCOLORPICK)
        return;
    QWidget *form = ActiveForm();
    if (!form)
        return;
    if (form->property("Tag").toString() == "HTML") {
        if (!ItemChecked("mnuVIEWSOURCEEDITOR"))
            editorCommand(form, DECMD_SETFORECOLOR, OLECMDEXECOPT_DONTPROMPTUSER,
                          ColourHtml(picTEXTCOLOR->property("BackColor").toLongLong()));
        return;
    }
    if (blnUNDOPENDING) {
        blnUNDOGROUP = false;
        blnUNDOPENDING = false;
        QMetaObject::invokeMethod(form, "EditUndoNewEvent");
    }
    // Plain text boxes have no selection colour; they are left as they are.
    QWidget *c = activeControl(form);
    if (c && c->metaObject()->indexOfProperty("SelColor") >= 0)
        c->setProperty("SelColor", cbtndTEXTCOLOR->property("SelectedColor"));
    blnUNDOPENDING = true;
}

void mdiPRGMAIN::cbtndBACKCOLOR_ChangeColor()
{
    if (blnCOLORPICK)
        return;
    QWidget *form = ActiveForm();
    if (!form || form->property("Tag").toString() != "HTML" || ItemChecked("mnuVIEWSOURCEEDITOR"))
        return;
    editorCommand(form, DECMD_SETBACKCOLOR, OLECMDEXECOPT_DONTPROMPTUSER, ColourHtml(picBACKCOLOR->property("BackColor").toLongLong()));
}

void mdiPRGMAIN::cbtndTEXTCOLOR_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->FORECOLOR();
}

void mdiPRGMAIN::cbtndBACKCOLOR_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->Backcolor();
}

void mdiPRGMAIN::MoreColours(QWidget *dropDown, QWidget *swatch, bool applyText)
{
    cdlDIALOG.Color = ColourFromNumber(long(dropDown->property("SelectedColor").toLongLong()));
    cdlDIALOG.DialogTitle = "Custom Color";
    cdlDIALOG.Flags = 3;
    // A cancelled dialog changes and applies nothing.
    if (!cdlDIALOG.ShowColor(this))
        return;
    const long chosen = ColourToNumber(cdlDIALOG.Color);
    dropDown->setProperty("SelectedColor", qlonglong(chosen));
    SwatchSet(swatch, chosen);
    if (applyText)
        cbtndTEXTCOLOR_Click();
}

void mdiPRGMAIN::cbtndTEXTCOLOR_MoreClick() { MoreColours(cbtndTEXTCOLOR, picTEXTCOLOR, true); }

void mdiPRGMAIN::cbtndBACKCOLOR_MoreClick() { MoreColours(cbtndBACKCOLOR, picBACKCOLOR, false); }

// Alt+M has raised MoreClick already; only M alone opens the custom colour here.
void mdiPRGMAIN::cbtndTEXTCOLOR_KeyDown(int KeyCode, int Shift)
{
    if (KeyCode == 77 && (Shift & 4) == 0)
        cbtndTEXTCOLOR_MoreClick();
}

void mdiPRGMAIN::cbtndBACKCOLOR_KeyDown(int KeyCode, int Shift)
{
    if (KeyCode == 77 && (Shift & 4) == 0)
        cbtndBACKCOLOR_MoreClick();
}

// --- Commands of the other menus ----------------------------------------------------------

void mdiPRGMAIN::mnuFILETOP_Click()
{
    QAction *first = Item("mnuFILERECENT", 0);
    if (first)
        first->setEnabled(true);
    if (QAction *open = Item("mnuFILERECENTTOP"))
        open->setEnabled(!first || first->text().trimmed().size() != 2);
    QAction *revert = Item("mnuFILEREVERT");
    QWidget *form = ActiveForm();
    if (!form) {
        if (revert)
            revert->setEnabled(false);
        return;
    }
    const QAction *save = Item("mnuFILESAVE");
    if (revert)
        revert->setEnabled(QFileInfo(form->windowTitle()).isFile() && save && save->isEnabled());
    for (int n = 1; n <= 8; ++n)
        if (QAction *item = Item("mnuFILERECENT", n))
            item->setText(QString());
    if (!svc::clsDOCUMENTS || !first)
        return;
    svc::clsDOCUMENTS->RecentFilesListLoad();
    if (first->text().isEmpty()) {
        // The placeholder of an empty list.
        first->setText("Empty");
        first->setEnabled(false);
        first->setVisible(true);
        for (int n = 1; n <= 8; ++n)
            if (QAction *item = Item("mnuFILERECENT", n))
                item->setVisible(false);
    }
}

namespace {
// Shows a document dialog modally, owned by the main window.
template <class W> void showOwned(QWidget *owner)
{
    W *d = Form<W>();
    if (d->parentWidget() != owner)
        d->setParent(owner, d->windowFlags());
    d->exec();
}
} // namespace

void mdiPRGMAIN::mnuFILENEW_Click() { showOwned<frmNEWDOC>(this); }

void mdiPRGMAIN::mnuFILEOPEN_Click()
{
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentOpenShow();
}

void mdiPRGMAIN::mnuFILEOPENWEB_Click() { showOwned<frmOPENWD>(this); }

void mdiPRGMAIN::IMPORTTEXTFILE()
{
    // The shared dialog keeps whatever filter and folder its last user left.
    if (!cdlDIALOG.ShowOpen(this) || cdlDIALOG.FileName.isEmpty())
        return;
    TextImport::TextFileImport(cdlDIALOG.FileName);
}

void mdiPRGMAIN::mnuFILEREVERT_Click()
{
    QWidget *form = ActiveForm();
    if (!form || !svc::clsSTATUS || !svc::clsDOCUMENTS)
        return;
    if (svc::clsSTATUS->MessageBoxQuestionOpen(5) != clsSTATUS::vbYes)
        return;
    // A page goes back to its page editor first; a text window has no such member.
    if (form->metaObject()->indexOfMethod("ClickPageEdit()") >= 0)
        QMetaObject::invokeMethod(form, "ClickPageEdit");
    svc::clsDOCUMENTS->DocumentReOpenType(form->windowTitle());
}

void mdiPRGMAIN::mnuFILERECENT_Click(int Index)
{
    const QAction *first = Item("mnuFILERECENT", 0);
    if (!first || first->text() == "Empty" || first->text().trimmed().size() == 2 || !svc::clsDOCUMENTS)
        return;
    svc::clsDOCUMENTS->RecentFilesListSelectFile(QString::number(Index));
}

void mdiPRGMAIN::mnuFILECLOSE_Click()
{
    QWidget *form = ActiveForm();
    if (!form || !svc::clsDOCUMENTS)
        return;
    svc::clsDOCUMENTS->DocumentWindowClose(form);
    if (QWidget *now = ActiveForm())
        if (now->parentWidget())
            now->parentWidget()->showMaximized();
}

void mdiPRGMAIN::mnuFILECLOSEALL_Click()
{
    if (ActiveForm())
        FCNCLOSEALL();
}

void mdiPRGMAIN::mnuFILESAVE_Click()
{
    if (ActiveForm() && svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentSaveExists();
}

void mdiPRGMAIN::mnuFILESAVEAS_Click()
{
    if (ActiveForm() && svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentSaveShow();
}

void mdiPRGMAIN::mnuFILESAVEALL_Click()
{
    if (ActiveForm())
        FCNSAVEALL();
}

void mdiPRGMAIN::mnuFILESAVEASTEMPLATE_Click() { showOwned<frmFILETMPSV>(this); }

void mdiPRGMAIN::mnuFILESAVENEWENC_Click() { showOwned<frmFILELANG>(this); }

void mdiPRGMAIN::mnuFILEPRINT_Click()
{
    if (svc::clsPRINTING && ActiveForm())
        svc::clsPRINTING->FilePrint(ActiveForm());
}

void mdiPRGMAIN::mnuFILEPRINTPREVIEW_Click()
{
    if (svc::clsPRINTING && ActiveForm())
        svc::clsPRINTING->FilePrintPreview(ActiveForm());
}

void mdiPRGMAIN::mnuFILEPAGESETUP_Click()
{
    if (svc::clsPRINTING && ActiveForm())
        svc::clsPRINTING->FilePageSetup(ActiveForm());
}

void mdiPRGMAIN::mnuFILEPAGEPROPS_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->FILEPROPS();
}

void mdiPRGMAIN::mnuFILEBROWSERPREV_Click()
{
    if (!ActiveForm() || !svc::clsDOCUMENTS)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    svc::clsDOCUMENTS->DocumentBrowserPreview();
    QApplication::restoreOverrideCursor();
}

namespace {
// The Edit menu's page-editor branch: a page window outside its source view.
bool pageBranch(QWidget *form, bool sourceShown) { return isPage(form) && !sourceShown; }
} // namespace

void mdiPRGMAIN::mnuEDITUNDO_Click()
{
    QWidget *form = ActiveForm();
    if (pageBranch(form, ItemChecked("mnuVIEWSOURCEEDITOR")))
        editorCommand(form, platform::DECMD_UNDO, platform::OLECMDEXECOPT_DODEFAULT, QVariant());
    else if (form)
        QMetaObject::invokeMethod(form, "EditUndo");
}

void mdiPRGMAIN::mnuEDITREDO_Click()
{
    QWidget *form = ActiveForm();
    if (pageBranch(form, ItemChecked("mnuVIEWSOURCEEDITOR")))
        editorCommand(form, platform::DECMD_REDO, platform::OLECMDEXECOPT_DODEFAULT, QVariant());
    else if (form)
        QMetaObject::invokeMethod(form, "EditRedo");
}

void mdiPRGMAIN::mnuEDITCUT_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->CUT();
}

void mdiPRGMAIN::mnuEDITCOPY_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->COPY();
}

void mdiPRGMAIN::mnuEDITPASTE_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->PASTE();
}

void mdiPRGMAIN::mnuEDITDELETE_Click()
{
    QWidget *form = ActiveForm();
    if (pageBranch(form, ItemChecked("mnuVIEWSOURCEEDITOR")))
        editorCommand(form, platform::DECMD_DELETE, platform::OLECMDEXECOPT_DODEFAULT, QVariant());
    else if (form && svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->EditDelete();
}

void mdiPRGMAIN::mnuEDITSELECTALL_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->SLECTALL();
}

void mdiPRGMAIN::mnuEDITSELECTNONE_Click()
{
    QWidget *form = ActiveForm();
    if (pageBranch(form, ItemChecked("mnuVIEWSOURCEEDITOR"))) {
        // The caret to the very start of the page.
        if (auto *e = qobject_cast<DHTMLEditInterface *>(childByName(form, "dhtmlEDITOR")))
            platform::step([&] {
                const platform::DomObject range = e->DOM().body().createTextRange();
                range.collapse(true);
                range.select();
            });
    } else if (form && svc::clsPAGEEDIT) {
        svc::clsPAGEEDIT->EditSelectNone();
    }
}

void mdiPRGMAIN::mnuEDITFIND_Click()
{
    if (svc::clsFINDREPL)
        svc::clsFINDREPL->FCNFINDDLG();
}

void mdiPRGMAIN::mnuEDITFINDNEXT_Click()
{
    if (svc::clsFINDREPL)
        svc::clsFINDREPL->FCNFINDa();
}

void mdiPRGMAIN::mnuEDITREPLACE_Click()
{
    if (svc::clsFINDREPL)
        svc::clsFINDREPL->REPLACE();
}

void mdiPRGMAIN::mnuEDITGOTO_Click()
{
    // Modeless and owned by this window, so it stays in front while the user works on.
    frmGOTOLINE *dialog = Form<frmGOTOLINE>();
    if (dialog->parentWidget() != this)
        dialog->setParent(this, dialog->windowFlags());
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void mdiPRGMAIN::mnuINSERTPICTURE_Click()
{
    // The picture goes into the page editor: nothing while the source view shows.
    if (!ItemChecked("mnuVIEWSOURCEEDITOR"))
        frmPICINSRT::ShowModeless();
}

void mdiPRGMAIN::mnuINSERTMOPICTURE_Click() { frmPICMOPIC::ShowModeless(); }

void mdiPRGMAIN::mnuINSERTDRAWTEXT_Click() { frmDRAWTEXT::ShowModeless(); }

void mdiPRGMAIN::mnuINSERTHYPERLINK_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->HLINK();
}

void mdiPRGMAIN::mnuINSERTOBJECTSFORMPOST_Click()
{
    InsertMenu::FormComponent(this, "mnuINSERTOBJECTSFORMPOST");
}

void mdiPRGMAIN::mnuINSERTOBJECTSFORMGET_Click()
{
    InsertMenu::FormComponent(this, "mnuINSERTOBJECTSFORMGET");
}

void mdiPRGMAIN::mnuINSERTOBJECTSBUTTON_Click()
{
    InsertMenu::FormComponent(this, "mnuINSERTOBJECTSBUTTON");
}

void mdiPRGMAIN::mnuINSERTOBJECTSBUTTONRESET_Click()
{
    InsertMenu::FormComponent(this, "mnuINSERTOBJECTSBUTTONRESET");
}

void mdiPRGMAIN::mnuINSERTOBJECTSTEXTBOX_Click()
{
    InsertMenu::FormComponent(this, "mnuINSERTOBJECTSTEXTBOX");
}

void mdiPRGMAIN::mnuINSERTOBJECTSHIDDEN_Click()
{
    InsertMenu::FormComponent(this, "mnuINSERTOBJECTSHIDDEN");
}

void mdiPRGMAIN::mnuINSERTOBJECTSPWD_Click()
{
    InsertMenu::FormComponent(this, "mnuINSERTOBJECTSPWD");
}

void mdiPRGMAIN::mnuINSERTOBJECTSMULTI_Click()
{
    InsertMenu::FormComponent(this, "mnuINSERTOBJECTSMULTI");
}

void mdiPRGMAIN::mnuINSERTOBJECTSLISTBOX_Click()
{
    InsertMenu::FormComponent(this, "mnuINSERTOBJECTSLISTBOX");
}

void mdiPRGMAIN::mnuINSERTOBJECTSLISTDD_Click()
{
    InsertMenu::FormComponent(this, "mnuINSERTOBJECTSLISTDD");
}

void mdiPRGMAIN::mnuINSERTOBJECTSFIELDSET_Click()
{
    InsertMenu::FormComponent(this, "mnuINSERTOBJECTSFIELDSET");
}

void mdiPRGMAIN::mnuINSERTOBJECTSCHKBOX_Click()
{
    InsertMenu::FormComponent(this, "mnuINSERTOBJECTSCHKBOX");
}

void mdiPRGMAIN::mnuINSERTOBJECTSOPTBTN_Click()
{
    InsertMenu::FormComponent(this, "mnuINSERTOBJECTSOPTBTN");
}

void mdiPRGMAIN::mnuINSERTFONTCHARS_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->FONTCHARS();
}

void mdiPRGMAIN::mnuINSERTHLINE1PX_Click()
{
    InsertMenu::HorizontalLine(true);
}

void mdiPRGMAIN::mnuINSERTHLINE_Click()
{
    InsertMenu::HorizontalLine(false);
}

void mdiPRGMAIN::mnuINSERTMARQUEE_Click()
{
    InsertMenu::MarqueeShow(this);
}

void mdiPRGMAIN::mnuINSERTDATE_Click()
{
    InsertMenu::DateShow(this);
}

void mdiPRGMAIN::mnuINSERTTIME_Click()
{
    InsertMenu::TimeShow(this);
}

void mdiPRGMAIN::mnuINSERTLINEBREAKCA_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->HTMLLineBreakCA();
}

void mdiPRGMAIN::mnuINSERTLINEBREAKCR_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->HTMLLineBreakCR();
}

void mdiPRGMAIN::mnuINSERTLINEBREAKCL_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->HTMLLineBreakCL();
}

void mdiPRGMAIN::mnuINSERTLINEBREAK_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->HTMLLineBreak();
}

void mdiPRGMAIN::mnuINSERTHOMEADDRESS_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfileAddressHome();
}

void mdiPRGMAIN::mnuINSERTHOMEPHONE_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfilePhoneHome();
}

void mdiPRGMAIN::mnuINSERTHOMEFAX_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfileFaxHome();
}

void mdiPRGMAIN::mnuINSERTWORKADDRESS_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfileAddressWork();
}

void mdiPRGMAIN::mnuINSERTWORKPHONE_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfilePhoneWork();
}

void mdiPRGMAIN::mnuINSERTWORKFAX_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfileFaxWork();
}

void mdiPRGMAIN::mnuINSERTHOMEEMAIL_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfileEmailHome();
}

void mdiPRGMAIN::mnuINSERTWORKEMAIL_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfileEmailWork();
}

void mdiPRGMAIN::mnuINSERTHOMEWEB_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfileWebsiteHome();
}

void mdiPRGMAIN::mnuINSERTWORKWEB_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfileWebsiteWork();
}

void mdiPRGMAIN::mnuINSERTPROFILEFULLNAME_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfileFullName();
}

void mdiPRGMAIN::mnuINSERTPROFILEDOB_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfileDateOfBirth();
}

void mdiPRGMAIN::mnuINSERTPROFILEJOBTITLE_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfileJobTitle();
}

void mdiPRGMAIN::mnuINSERTPROFILEMOBILE_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfileMobile();
}

void mdiPRGMAIN::mnuINSERTPROFILENOTES_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfileNotes();
}

void mdiPRGMAIN::mnuINSERTFILES_Click()
{
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->InsertFiles();
}

void mdiPRGMAIN::mnuINSERTCOMMENT_Click()
{
    // Hidden; no command behind it.
}

void mdiPRGMAIN::mnuFORMATTOP_Click()
{
    // The Font Styles items from the page editor's block formats; a text window has none.
    if (QWidget *form = ActiveForm(); isPage(form))
        QMetaObject::invokeMethod(form, "FORMATSTYLESSETUP");
}

void mdiPRGMAIN::mnuFORMATPARAGRAPH_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->PARAGRAPH();
}

void mdiPRGMAIN::mnuFORMATPICKCOLOR_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->picCOLOR();
}

void mdiPRGMAIN::mnuVIEWOBJECT3D_Click() { FCNOBJECT3D(); }

namespace {
// The positioning state of the selected element: 7 absolutely positioned, 3 in the flow, else none.
int positionState(QWidget *form)
{
    int state = 0;
    if (auto *e = qobject_cast<DHTMLEditInterface *>(childByName(form, "dhtmlEDITOR")))
        platform::step([&] { state = e->QueryStatus(platform::DECMD_MAKE_ABSOLUTE); });
    return state;
}
} // namespace

void mdiPRGMAIN::FCNOBJECT3D()
{
    // The command switches both ways: an element already positioned stays so.
    QWidget *form = ActiveForm();
    if (isPage(form) && positionState(form) == platform::DECMDF_ENABLED)
        QMetaObject::invokeMethod(form, "AbsoluteUnlock", Q_ARG(int, 0));
}

void mdiPRGMAIN::FCNOBJECT2D()
{
    QWidget *form = ActiveForm();
    if (!isPage(form) || positionState(form) != platform::DECMDF_LATCHED)
        return;
    QMetaObject::invokeMethod(form, "AbsoluteLock", Q_ARG(int, 0));
    Item("mnuVIEWOBJECT3D")->setChecked(false);
    Item("mnuVIEWOBJECTLOCKED")->setChecked(true);
    for (const char *n : {"mnuARRANGELOCKELEMT", "mnuEDITFRONT", "mnuEDITBACK", "mnuARRANGEFORWARDONE",
                          "mnuARRANGEBACKWARDONE", "mnuARRANGEABOVETEXT", "mnuARRANGEBELOWTEXT"})
        Item(n)->setEnabled(false);
    frmSTORE *store = Form<frmSTORE>();
    for (QAction *a : {store->mnuTABLEBRINGFRONT, store->mnuTABLESENDBACK, store->mnuPICTUREBRINGFRONT,
                       store->mnuPICTURESENDBACK})
        if (a)
            a->setEnabled(false);
}

void mdiPRGMAIN::mnuVIEWOBJECTLOCKED_Click() { FCNOBJECT2D(); }

void mdiPRGMAIN::mnuARRANGELOCKELEMT_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->EDITSENDLOCK();
}

void mdiPRGMAIN::mnuEDITFRONT_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->EDITSENDFRONT();
}

void mdiPRGMAIN::mnuEDITBACK_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->EDITSENDBACK();
}

void mdiPRGMAIN::mnuARRANGEFORWARDONE_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->EDITSENDFRONTONE();
}

void mdiPRGMAIN::mnuARRANGEBACKWARDONE_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->EDITSENDBACKONE();
}

void mdiPRGMAIN::mnuARRANGEABOVETEXT_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->EDITSENDABOVETEXT();
}

void mdiPRGMAIN::mnuARRANGEBELOWTEXT_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->EDITSENDBELOWTEXT();
}

void mdiPRGMAIN::mnuARRANGESNAP_Click()
{
    QAction *snap = Item("mnuARRANGESNAP");
    snap->setChecked(!snap->isChecked());
    if (svc::clsHTMLTOOLS)
        svc::clsHTMLTOOLS->SNAPGRIDShow();
    MDIToolbarsPosition();
    SettingSave("SNAP", snap->isChecked());
}

void mdiPRGMAIN::mnuARRANGESETTINGS_Click()
{
    InsertMenu::SnapSettingsShow(this);
}

void mdiPRGMAIN::mnuFORMATFONTSSUB_Click(int Index)
{
    if (QAction *a = Item("mnuFORMATFONTSSUB", Index); a && svc::clsDOCEDIT)
        svc::clsDOCEDIT->FormatFontName(a->text());
}

void mdiPRGMAIN::mnuFORMATFONTSIZESUB_Click(int Index)
{
    if (QAction *a = Item("mnuFORMATFONTSIZESUB", Index); a && svc::clsDOCEDIT)
        svc::clsDOCEDIT->FormatFontSize(a->text());
}

void mdiPRGMAIN::mnuFORMATSTYLESSUB_Click(int Index)
{
    if (QAction *a = Item("mnuFORMATSTYLESSUB", Index); a && svc::clsDOCEDIT)
        svc::clsDOCEDIT->FormatBlockStyle(a->text());
}

// The effects of the Format menu: a page-editor command in the page views, the matching tags
// around the selection in the source editor.
void mdiPRGMAIN::FormatEffect(int command, const char *open, const char *close)
{
    QWidget *form = ActiveForm();
    if (!form || form->property("Tag").toString() != "HTML")
        return;
    if (ItemChecked("mnuVIEWSOURCEEDITOR")) {
        InsertHTMLTAGS(QString::fromLatin1(open), QString::fromLatin1(close));
        return;
    }
    editorCommand(form, command, platform::OLECMDEXECOPT_DONTPROMPTUSER, QVariant());
}

bool mdiPRGMAIN::InsertHTMLTAGS(const QString &TAGA, const QString &TAGB)
{
    QObject *src = childByName(ActiveForm(), "srcTEXT");
    if (!src || !src->property("SelText").isValid())
        return false;
    const QString selected = src->property("SelText").toString();
    return src->setProperty("SelText", TAGA + selected + TAGB);
}

void mdiPRGMAIN::HTMLDirtycheck()
{
    QWidget *form = ActiveForm();
    auto *e = qobject_cast<DHTMLEditInterface *>(childByName(form, "dhtmlEDITOR"));
    bool dirty = false;
    if (e && ItemChecked("mnuVIEWPAGEEDITOR") && platform::step([&] { dirty = e->IsDirty(); }) && dirty) {
        // While the page loads, the source box's change mark says whether it was edited.
        if (form->property("blnDOCLOADING").toBool()) {
            QObject *src = childByName(form, "srcTEXT");
            form->setProperty("blnDOCUNSAVED", src && src->property("Tag").toString() == "1");
        } else {
            form->setProperty("blnDOCUNSAVED", true);
        }
    }
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentModifiedStatus();
}

void mdiPRGMAIN::mnuFORMATFORMATTINGBOLD_Click() { FormatEffect(platform::DECMD_BOLD, "<STRONG>", "</STRONG>"); }

void mdiPRGMAIN::mnuFORMATFORMATTINGITALIC_Click() { FormatEffect(platform::DECMD_ITALIC, "<EM>", "</EM>"); }

void mdiPRGMAIN::mnuFORMATFORMATTINGUNDERLINE_Click() { FormatEffect(platform::DECMD_UNDERLINE, "<U>", "</U>"); }

void mdiPRGMAIN::mnuFORMATLISTSBULLETS_Click() { FormatEffect(platform::DECMD_UNORDERLIST, "<UL><LI>", "</LI></UL>"); }

void mdiPRGMAIN::mnuFORMATLISTSNUMBERING_Click() { FormatEffect(platform::DECMD_ORDERLIST, "<OL><LI>", "</LI></OL>"); }

// The source view aligns the paragraphs the selection touches instead of nesting a new one.
void mdiPRGMAIN::mnuFORMATALIGNLEFT_Click() { if (svc::clsDOCEDIT) svc::clsDOCEDIT->ALIGN("left"); }

void mdiPRGMAIN::mnuFORMATALIGNCENTER_Click() { if (svc::clsDOCEDIT) svc::clsDOCEDIT->ALIGN("center"); }

void mdiPRGMAIN::mnuFORMATALIGNRIGHT_Click() { if (svc::clsDOCEDIT) svc::clsDOCEDIT->ALIGN("right"); }

void mdiPRGMAIN::mnuFORMATALIGNFULLJUSTIFY_Click() { if (svc::clsDOCEDIT) svc::clsDOCEDIT->ALIGN("justify"); }

void mdiPRGMAIN::mnuFORMATINDENTINCREASE_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->INDENT();
}

void mdiPRGMAIN::mnuFORMATINDENTDECREASE_Click()
{
    QWidget *form = ActiveForm();
    if (!isPage(form)) {
        if (form && svc::clsPAGEEDIT)
            svc::clsPAGEEDIT->FormatIndentDecrease();
    } else if (!ItemChecked("mnuVIEWSOURCEEDITOR")) {
        editorCommand(form, platform::DECMD_OUTDENT, platform::OLECMDEXECOPT_DONTPROMPTUSER, QVariant());
    }
}

void mdiPRGMAIN::mnuFORMATTEXTSCRIPTSUPER_Click()
{
    if (isPage(ActiveForm()) && !ItemChecked("mnuVIEWSOURCEEDITOR") && svc::clsHTMLTOOLS)
        svc::clsHTMLTOOLS->HTMLFunctionTool("SuperScript");
}

void mdiPRGMAIN::mnuFORMATTEXTSCRIPTSUB_Click()
{
    if (isPage(ActiveForm()) && !ItemChecked("mnuVIEWSOURCEEDITOR") && svc::clsHTMLTOOLS)
        svc::clsHTMLTOOLS->HTMLFunctionTool("SubScript");
}

void mdiPRGMAIN::mnuFORMATTEXTCASEUPPER_Click() { if (svc::clsPAGEEDIT) svc::clsPAGEEDIT->TextCaseChange(TextCase::Kind::Upper); }

void mdiPRGMAIN::mnuFORMATTEXTCASELOWER_Click() { if (svc::clsPAGEEDIT) svc::clsPAGEEDIT->TextCaseChange(TextCase::Kind::Lower); }

void mdiPRGMAIN::mnuFORMATTEXTCASEPROPER_Click() { if (svc::clsPAGEEDIT) svc::clsPAGEEDIT->TextCaseChange(TextCase::Kind::Proper); }

void mdiPRGMAIN::mnuFORMATTEXTCASESENTENCE_Click() { if (svc::clsPAGEEDIT) svc::clsPAGEEDIT->TextCaseChange(TextCase::Kind::Sentence); }

void mdiPRGMAIN::mnuFORMATREMOVEFORMAT_Click()
{
    if (svc::clsHTMLTOOLS)
        svc::clsHTMLTOOLS->Removeformat();
}

// The format bar's custom text colour; a cancelled dialog applies nothing.
void mdiPRGMAIN::mnuFORMATCOLORS_Click() { cbtndTEXTCOLOR_MoreClick(); }

void mdiPRGMAIN::mnuFORMATFONTS_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->FONTPROPS();
}

void mdiPRGMAIN::mnuTOOLSSPELLING_Click()
{
    if (svc::clsSPELLING)
        svc::clsSPELLING->SPELLING();
}

void mdiPRGMAIN::mnuTOOLSPTITLE_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->FILEPAGETITLE();
}

void mdiPRGMAIN::mnuTOOLSCSSNEW_Click() { frmCSSNEW::ShowNew(); }

void mdiPRGMAIN::mnuFORMATCSSNEW_Click() { FCNCSSINSERT(); }

void mdiPRGMAIN::mnuFORMATCSSMANAGE_Click() { frmCSSMGR::ManagerShow(); }

void mdiPRGMAIN::mnuTOOLSPAGECLEAN_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->PAGECLEAN();
}

void mdiPRGMAIN::mnuINSERTHTMLCOLORCODE_Click()
{
    InsertMenu::ColourManagerOpen(this);
}

void mdiPRGMAIN::mnuTOOLSWORDCNT_Click()
{
    // Each opening counts afresh; the dialog unloads itself when closed.
    auto *dialog = new frmWORDCONT(this);
    dialog->exec();
}

void mdiPRGMAIN::mnuINSERTCALC_Click()
{
    InsertMenu::CalculatorShow(this);
}

void mdiPRGMAIN::mnuTOOLSMYPROFILE_Click() { Form<frmMYPROFSET>()->ShowOwned(); }

void mdiPRGMAIN::mnuTABLEINSERTNEWTABLE_Click()
{
    frmTBLCRNEW::ShowModeless();
}

void mdiPRGMAIN::mnuTABLEINSERTROWSCOLS_Click()
{
    frmTBLCOLROW::ShowModal(this);
}

void mdiPRGMAIN::mnuTABLEINSERTROW_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->INSROW();
}

void mdiPRGMAIN::mnuTABLEINSERTCOLUMN_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->INSCOL();
}

void mdiPRGMAIN::mnuTABLEINSERTCELL_Click()
{
    clsDOCEDIT::PageCommand(platform::DECMD_INSERTCELL, platform::OLECMDEXECOPT_DODEFAULT);
}

void mdiPRGMAIN::mnuTABLEDELETEROWS_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->DELROW();
}

void mdiPRGMAIN::mnuTABLEDELETECOLUMNS_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->DELCOL();
}

void mdiPRGMAIN::mnuTABLEDELETECELLS_Click()
{
    clsDOCEDIT::PageCommand(platform::DECMD_DELETECELLS, platform::OLECMDEXECOPT_DODEFAULT);
}

void mdiPRGMAIN::mnuTABLEMERGECELLS_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->MERGECELLS();
}

void mdiPRGMAIN::mnuTABLESPLITCELL_Click()
{
    clsDOCEDIT::PageCommand(platform::DECMD_SPLITCELL, platform::OLECMDEXECOPT_DODEFAULT);
}

void mdiPRGMAIN::mnuTABLEFILLSPACES_Click()
{
    if (svc::clsTABLES)
        svc::clsTABLES->TableAutoFill();
}

void mdiPRGMAIN::mnuFORMATPALPAINT_Click()
{
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->PALPAINTER();
}

void mdiPRGMAIN::mnuTABLEVIEWBORDERS_Click()
{
    if (auto *e = qobject_cast<DHTMLEditInterface *>(childByName(ActiveForm(), "dhtmlEDITOR"))) {
        bool on = false; // an unreadable state counts as off
        platform::step([&] { on = e->ShowBorders(); });
        platform::step([&] { e->setShowBorders(!on); });
    }
    if (svc::clsDOCEDIT)
        svc::clsDOCEDIT->ShowBorders();
    SettingSave("SHOWBORDERS", ItemChecked("mnuTABLEVIEWBORDERS"));
}

void mdiPRGMAIN::mnuWINDOWNEW_Click()
{
    if (!svc::clsDOCUMENTS)
        return;
    QWidget *form = ActiveForm();
    if (!form) {
        svc::clsDOCUMENTS->DocumentCreatehtml();
        return;
    }
    // The newest text goes straight into the copy; the clipboard stays the user's.
    QString text;
    const bool page = isPage(form);
    const bool read = ActiveDocument::NewestText(form, &text);
    DocumentWindow *made = page ? svc::clsDOCUMENTS->DocumentCreatehtml() : svc::clsDOCUMENTS->DocumentCreateTXT();
    QWidget *copy = made ? made->Widget() : nullptr;
    if (!read || !copy || copy == form)
        return;
    if (!page) {
        if (QPlainTextEdit *box = clsPAGEEDIT::TextBox(copy))
            box->setPlainText(text);
    } else if (auto *e = qobject_cast<DHTMLEditInterface *>(childByName(copy, "dhtmlEDITOR"))) {
        platform::step([&] { e->setDocumentHTML(text); });
    }
}
