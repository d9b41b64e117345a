// The main window's life cycle: it builds itself, takes the document windows in, finds
// its menu items by name, keeps its settings, runs the status bar and the timers, selects
// and closes document tabs, and closes itself.
#include "mdiPRGMAIN.h"

#include "ContactsPanel.h"
#include "KeyedToolBar.h"
#include "MenuTable.h"
#include "WindowPlacement.h"
#include "controls/colourbutton/cbtnddp.h"
#include "documents/ActiveDocument.h"
#include "documents/DocumentTabs.h"
#include "documents/DocumentWindow.h"
#include "documents/clsDOCUMENTS.h"
#include "frmSTORE.h"
#include "pageedit/clsDOCEDIT.h"
#include "pageedit/clsHTMLTOOLS.h"
#include "platform/shell/Twips.h"
#include "platform/webbrowser/SyncWait.h"
#include "spelling/clsSPELLING.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsDLGHOOK.h"
#include "startup/clsREGISTRY.h"
#include "startup/modMETRICS.h"
#include "startup/modGLOBALS.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"
#include "status/frmPLSEWAIT.h"

#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

const char *const kDetails = "mdiPRGMAIN";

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
    connect(mdiCLIENT, &QMdiArea::subWindowActivated, this, &mdiPRGMAIN::DocumentWindowActivated);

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
    modMETRICS::FormFontsSetup(this);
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
    // A document window has no control box: no window menu and no buttons of its own, also
    // when maximised; it closes through the main window's commands.
    QMdiSubWindow *sub = mdiCLIENT->addSubWindow(form, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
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

void mdiPRGMAIN::DocumentWindowActivated(QMdiSubWindow *sub)
{
    // Every way a document comes to the front (its tab, the window list, a new, opened or
    // handed-over document, the closing of the one in front) ends here, once the document area
    // has made it its active window, which the menus' states are then taken for.
    DocumentWindow *front = m_frontDocument ? AsDocumentWindow(m_frontDocument->widget()) : nullptr;
    const bool back = sub && sub == m_frontDocument;
    if (front && !back)
        front->Deactivated();
    if (!sub)
        return;
    m_frontDocument = sub;
    if (DocumentWindow *doc = AsDocumentWindow(sub->widget()))
        doc->Activated(back);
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
    // The bar takes the focus while it is worked by keys and gives it back once a command has run.
    // A menu opened by its key while the bar already has the focus (Alt+O, Escape, Alt+O) hands it
    // back to the bar itself, which then swallowed every key typed on: the widget the bar took the
    // focus from gets it again.
    // Both live with the bar: focus changes come while the window is taken down.
    QMenuBar *bar = menuBar();
    auto from = std::make_shared<QPointer<QWidget>>();
    connect(qApp, &QApplication::focusChanged, bar, [bar, from](QWidget *old, QWidget *now) {
        if (now == bar && old && old != bar && old->window() == bar->window())
            *from = old;
    });
    connect(bar, &QMenuBar::triggered, bar, [bar, from] {
        if (bar->window()->focusWidget() == bar && *from && (*from)->isVisible())
            (*from)->setFocus(Qt::MenuBarFocusReason);
    });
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

bool mdiPRGMAIN::ShowCommonDialog(const std::function<bool()> &show)
{
    if (svc::clsDLGHOOK)
        svc::clsDLGHOOK->DialogHookSetup();
    const bool shown = show();
    if (svc::clsDLGHOOK)
        svc::clsDLGHOOK->DialogHookClose();
    return shown;
}

void mdiPRGMAIN::Pause() { (new frmPLSEWAIT(this))->exec(); }

// --- Bands and status bar ---------------------------------------------------------------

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

    // The other windows close themselves, each saving its own placement. One the user can
    // resize is maximised first, so it opens maximised next time; a fixed-size one keeps its
    // place. One that refuses to close keeps the program running.
    bool cancel = false;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w == this || !w->isVisible() || qobject_cast<QMenu *>(w) || w->windowType() == Qt::ToolTip
            || w->windowType() == Qt::Popup)
            continue;
        if (w->minimumSize() != w->maximumSize() && !w->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint))
            w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        if (!w->close() || intCLOSECANCEL != 0)
            cancel = true;
        intCLOSECANCEL = 0;
    }
    if (cancel) {
        e->ignore();
        return;
    }
    tmrTABS->stop();
    tmrNEWDOCCHK->stop();
    e->accept();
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
