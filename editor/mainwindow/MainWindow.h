#pragma once
// What the rest of the program asks of the main window: the common dialog, the document
// windows, the menu items by name, the toolbars and format boxes, the two colour drop-downs,
// the tab band and the status bar. mdiPRGMAIN implements it; only the main window's own folder
// and the tests that create the window need that whole class.
//
// Document windows are reached by name on ActiveForm(); mdiPRGMAIN.h lists the members that the
// main window reads of them.
#include "platform/commondialog/CommonDialog.h"

#include <QList>
#include <QMainWindow>
#include <QString>

class KeyedToolBar;
class cbtnddp;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMdiSubWindow;
class QMenu;
class QStatusBar;
class QTabBar;
class QToolButton;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    using QMainWindow::QMainWindow;
    ~MainWindow() override;

    // Caption and Key of the tab selected last.
    QString strTABPREVIOUS;
    QString strTABPREVIOUSTXT;
    // The common dialog that serves the whole program.
    platform::CommonDialog cdlDIALOG;

    // --- Document windows
    // The active document window, or nullptr when none is open.
    virtual QWidget *ActiveForm() const = 0;
    // Takes a document window into the main window, maximised and active.
    virtual QMdiSubWindow *DocumentWindowAdd(QWidget *form) = 0;
    // The document windows in the order they were added.
    virtual QList<QWidget *> DocumentWindows() const = 0;

    // --- Menus
    // A menu item by its control name; an item of an item array by its index. nullptr when
    // there is none. A submenu's own item is its menu action.
    virtual QAction *Item(const QString &name, int index = -1) const = 0;
    // A submenu or menu of the menu bar by its control name.
    virtual QMenu *SubMenu(const QString &name) const = 0;
    // Gives the menu items their pictures, and takes them off again.
    virtual void ICONMENU() = 0;
    virtual void PopMenuRelease() = 0;

    // --- Bands, toolbars and boxes
    QFrame *cframSTANDARD = nullptr;
    QFrame *cframFORMAT = nullptr;
    QFrame *cframTABS = nullptr;
    KeyedToolBar *tlbSTANDARD = nullptr;
    KeyedToolBar *tlbFORMAT = nullptr;
    KeyedToolBar *Toolbar1 = nullptr;            // drop arrow beside OPEN
    KeyedToolBar *Toolbar2 = nullptr;            // drop arrow beside TABLE
    KeyedToolBar *tlbDDNTEXTCOLOR = nullptr;     // drop arrow beside FORECOLOR
    KeyedToolBar *tlbDDNTEXTBACKCOLOR = nullptr; // drop arrow beside BACKCOLOR, hidden
    QComboBox *cboFONTNAME = nullptr;
    QComboBox *cboFONTSIZE = nullptr;
    QComboBox *cboSTYLES = nullptr;              // hidden
    // The colour drop-down buttons, never shown themselves: they lend their palettes.
    cbtnddp *cbtndTEXTCOLOR = nullptr;
    cbtnddp *cbtndBACKCOLOR = nullptr;
    // Swatch strips; property "BackColor" holds the colour as a number (red in the low byte).
    QWidget *picTEXTCOLOR = nullptr;
    QWidget *picBACKCOLOR = nullptr;
    // The tab band.
    QTabBar *tabDOCUMENTS = nullptr;
    QToolButton *btnCLOSE = nullptr;
    QStatusBar *stbSTATUSMDI = nullptr;

    // A panel of the status bar, 1-based: 1 the menu help line, 4 "Modified"/"Original",
    // 5 the file size, 6 to 8 "CAPS", "NUM", "INS".
    virtual QLabel *StatusPanel(int Index) const = 0;

    // Shows or hides the tab band from its View menu check.
    virtual void ViewToolbarTabs() = 0;
    // Sizes the two toolbars and stacks the bands.
    virtual void MDIToolbarsPosition() = 0;
    // Puts the close button onto the selected document tab.
    virtual void TABSCLOSESHOW() = 0;
    // Selects a document tab as a click on it does.
    virtual void TabSelect(int index) = 0;

    // Opens the Help Center at its home page.
    virtual void HELPINDEX() = 0;
    // A new page made of a text file the user picks.
    virtual void IMPORTTEXTFILE() = 0;
    // In the page editor view, marks the active document modified when its page editor reports
    // a change; then the indicator.
    virtual void HTMLDirtycheck() = 0;
    // Replaces the selection of the active page window's source box by open, the selection and
    // close; false when the window has no source box.
    virtual bool InsertHTMLTAGS(const QString &TAGA, const QString &TAGB) = 0;
    // Gives a swatch strip a colour number (red in the low byte).
    virtual void SwatchSet(QWidget *swatch, long value) = 0;

    // Colour conversions of the swatches: a colour number (red in the low byte) to and from
    // QColor, and to "#RRGGBB".
    static QColor ColourFromNumber(long value);
    static long ColourToNumber(const QColor &c);
    static QString ColourHtml(long value);
};

// The main window when it is loaded, or nullptr; never creates it.
MainWindow *MainWindowIfLoaded();
// The main window, created by its first use.
MainWindow *MainWindowForm();
// Whether the main window is loaded.
bool MainWindowLoaded();
