#include "frmDOCHTML.h"

#include "CaretStatus.h"
#include "platform/dhtmledit/ComponentStep.h"
#include "ViewTabs.h"
#include "WorkingCopy.h"

#include "controls/buttons/cframe.h"
#include "controls/buttons/htmlcol/HTMLCol.h"

#include "documents/DocumentDialogText.h"
#include "documents/DocumentTabs.h"
#include "documents/clsDOCUMENTS.h"
#include "inserts/frmARNGSNAP.h"
#include "mainwindow/KeyedToolBar.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/frmSTORE.h"
#include "pageedit/clsFINDREPL.h"
#include "pageedit/clsPAGEEDIT.h"
#include "picexplorer/PictureExplorerRules.h"
#include "platform/dhtmledit/DHTMLEdit.h"
#include "platform/shell/Twips.h"
#include "platform/webbrowser/LocalPages.h"
#include "platform/webbrowser/SyncWait.h"
#include "platform/webbrowser/WebBrowser.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsCOLRSTYLE.h"
#include "startup/clsFILEFOLDR.h"
#include "startup/modGLOBALS.h"
#include "startup/modSYSCOLORS.h"
#include "status/clsSTATUS.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <malloc.h>
#include <utility>
#include <QToolBar>
#include <QVBoxLayout>

using namespace platform;

namespace {
const QString kPageEditorTab = "  Page Editor  ";
const QString kSourceEditorTab = "  Source Editor  ";
const QString kPagePreviewTab = " Page Preview  ";

MainWindow *mainWindow() { return MainWindowIfLoaded(); }

QAction *menuItem(const char *name)
{
    MainWindow *m = mainWindow();
    return m ? m->Item(name) : nullptr;
}

bool menuChecked(const char *name)
{
    QAction *a = menuItem(name);
    return a && a->isChecked();
}

void itemEnabled(const char *name, bool on)
{
    if (QAction *a = menuItem(name))
        a->setEnabled(on);
}

void buttonFollows(const char *key, const char *item)
{
    MainWindow *m = mainWindow();
    if (!m || !m->tlbSTANDARD)
        return;
    QAction *b = m->tlbSTANDARD->Button(key);
    QAction *a = m->Item(item);
    if (b && a)
        b->setEnabled(a->isEnabled());
}

void modifiedStatus()
{
    if (svc::clsDOCUMENTS && mainWindow())
        svc::clsDOCUMENTS->DocumentModifiedStatus();
}

// A band along the top: an etched top edge (its outer line a darker shade of the button face,
// the inner one in button highlight); the other edges are in the band's own colour.
cframe *bar(QWidget *parent, const char *name, int height, qint32 topHighlight)
{
    auto *f = new cframe(parent);
    f->setObjectName(name);
    f->setCaption(QString());
    f->setFixedHeight(height);
    f->setTopLightShadowColor(0x80000014);
    for (auto set : {&cframe::setLeftHighlightColor, &cframe::setLeftLightShadowColor, &cframe::setRightShadowColor,
                     &cframe::setRightDarkShadowColor, &cframe::setBottomShadowColor, &cframe::setBottomDarkShadowColor})
        (f->*set)(0x8000000F);
    f->setForeColor(0x80000012);
    f->setTopHighlightColor(zavctl::OLE_COLOR(topHighlight));
    return f;
}

// A one-pixel line of the preview bar.
QWidget *separatorLine(QWidget *parent, const char *name, qint32 colour)
{
    auto *line = new QWidget(parent);
    line->setObjectName(name);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, modSYSCOLORS::ToQColor(colour));
    line->setPalette(p);
    return line;
}
} // namespace

// Whether the user put the focus into the title band (a click, Tab, its mnemonic) and has not
// gone back into the page since. The band also gets the focus without the user: as the box that
// follows the page when the window is hidden behind another document's, and as the box its
// window hands the focus back to when it comes forward again. Then the page takes the keys.
class TitleFocusWatch : public QObject
{
public:
    explicit TitleFocusWatch(frmDOCHTML *window) : QObject(window), m_window(window)
    {
        // The page's own view may not stand on the screen yet when it takes the focus back after
        // a view switch; the keys are the page's from then on all the same.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (now && m_window->dhtmlEDITOR && m_window->dhtmlEDITOR->isAncestorOf(now))
                chosen = false;
            m_lastFocus = now;
        });
    }
    bool chosen = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
            const Qt::FocusReason r = static_cast<QFocusEvent *>(event)->reason();
            // A box of a window being hidden takes the focus only because the page went.
            if (!static_cast<QWidget *>(watched)->isVisible())
                return QObject::eventFilter(watched, event);
            // Qt moves the focus on with the Tab reason when the widget that had it is hidden: only
            // a Tab away from a widget still on show is the user's.
            const bool tabbed = (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason) && m_lastFocus
                                && m_lastFocus->isVisible();
            if (r == Qt::MouseFocusReason || r == Qt::ShortcutFocusReason || tabbed)
                chosen = true;
            else if (!chosen && m_window->strTABSEL == "Page Editor" && m_window->dhtmlEDITOR->isVisible()) {
                // At once, before a key typed meanwhile could reach the box.
                m_window->dhtmlEDITOR->setFocus(r);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    frmDOCHTML *m_window;
    QPointer<QWidget> m_lastFocus; // the focus before the one now coming in
};

frmDOCHTML::frmDOCHTML(QWidget *parent) : QWidget(parent)
{
    blnNORESIZE = true;
    setWindowTitle(" ");
    QFont windowFont("Tahoma");
    windowFont.setPointSizeF(8.25);
    setFont(windowFont);
    resize(platform::twipsToPixels(9150), platform::twipsToPixels(6450)); // the design size, for a restore
    // A darker shade of the button face for the bars' top edges and the preview bar's line.
    const qint32 face = modSYSCOLORS::GetSysColor(15);
    const qint32 edge = svc::clsCOLRSTYLE ? svc::clsCOLRSTYLE->ShiftColor(face, -40, true) : face;
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);

    // Page-title bar, shown in the page editor view.
    cframTITLE = bar(this, "cframTITLE", 31, edge);
    auto *titleLay = new QHBoxLayout(cframTITLE);
    titleLay->setContentsMargins(6, 3, 6, 3);
    lblPAGETITLE = new QLabel("Page Title:", cframTITLE);
    lblPAGETITLE->setObjectName("lblPAGETITLE");
    txtTITLE = new QLineEdit(cframTITLE);
    txtTITLE->setObjectName("txtTITLE");
    btnUPDATE = new QPushButton("&Update", cframTITLE);
    btnUPDATE->setObjectName("btnUPDATE");
    titleLay->addWidget(lblPAGETITLE);
    titleLay->addWidget(txtTITLE, 1);
    titleLay->addWidget(btnUPDATE);
    connect(btnUPDATE, &QPushButton::clicked, this, &frmDOCHTML::btnUPDATE_Click);
    // Enter in the title box is the Update button.
    connect(txtTITLE, &QLineEdit::returnPressed, this, &frmDOCHTML::btnUPDATE_Click);
    m_titleFocus = new TitleFocusWatch(this);
    txtTITLE->installEventFilter(m_titleFocus);
    btnUPDATE->installEventFilter(m_titleFocus);
    lay->addWidget(cframTITLE);

    // Preview bar, shown in the preview.
    cframPREVBAR = bar(this, "cframPREVBAR", 52, edge);
    auto *prevLay = new QVBoxLayout(cframPREVBAR);
    prevLay->setContentsMargins(0, 3, 0, 0);
    prevLay->setSpacing(0);
    Toolbar1 = new QToolBar(cframPREVBAR);
    Toolbar1->setObjectName("Toolbar1");
    const std::pair<const char *, const char *> buttons[] = {
        {"BACK", "Back"}, {"FORWARD", "Forward"}, {"STOP", "Stop"}, {"REFRESH", "Refresh"}, {"HOME", "Home"}};
    const char *icons[] = {"go-previous", "go-next", "process-stop", "view-refresh", "go-home"};
    int i = 0;
    for (const auto &[key, tip] : buttons) {
        QAction *a = Toolbar1->addAction(QIcon::fromTheme(icons[i++]), tip);
        a->setObjectName(key);
        a->setToolTip(tip);
        const QString k = key;
        connect(a, &QAction::triggered, this, [this, k] { Toolbar1_ButtonClick(k); });
    }
    txtADDRESS = new QLineEdit(Toolbar1);
    txtADDRESS->setObjectName("txtADDRESS");
    Toolbar1->addWidget(txtADDRESS);
    connect(txtADDRESS, &QLineEdit::returnPressed, this, [this] {
        if (webPREVIEW)
            webPREVIEW->Navigate(txtADDRESS->text());
    });
    lblTITLE = new QLabel("Title", cframPREVBAR);
    lblTITLE->setObjectName("lblTITLE");
    lblTITLE->setFont(QFont("Tahoma", 9, QFont::Bold));
    prevLay->addWidget(Toolbar1);
    prevLay->addSpacing(2);
    // An etched line under the toolbar: a shadow line, then a highlight line below it.
    prevLay->addWidget(separatorLine(cframPREVBAR, "lneSEPBOTTM", edge));
    prevLay->addWidget(separatorLine(cframPREVBAR, "lneSEPBOTTMHL", modSYSCOLORS::GetSysColor(20)));
    prevLay->addSpacing(2);
    prevLay->addWidget(lblTITLE);
    prevLay->addStretch(1);
    cframPREVBAR->hide();
    lay->addWidget(cframPREVBAR);

    txtLASTMODIFIED = new QLineEdit("Text1", this);
    txtLASTMODIFIED->setObjectName("txtLASTMODIFIED");
    txtLASTMODIFIED->hide();
    rtbTEMPSTORE = new QTextEdit(this);
    rtbTEMPSTORE->setObjectName("rtbTEMPSTORE");
    rtbTEMPSTORE->hide();

    // The three views.
    auto *editor = new DHTMLEdit(this);
    // Drawn and edited pictures are inserted from the program's own folder.
    editor->setLocalFolders({PictureExplorerRules::TempPictureFolder()});
    dhtmlEDITOR = editor;
    dhtmlEDITOR->setObjectName("dhtmlEDITOR");
    srcTEXT = new HTMLCol(this);
    srcTEXT->setObjectName("srcTEXT");
    QFont sourceFont("Courier New");
    sourceFont.setPointSizeF(9.75);
    srcTEXT->setBoxFont(sourceFont);
    // The program's text menu pops up at a right click, not the box's own.
    srcTEXT->box()->setContextMenuPolicy(Qt::PreventContextMenu);
    srcTEXT->hide();
    webPREVIEW = new platform::WebBrowser(this);
    webPREVIEW->setObjectName("webPREVIEW");
    // Drawn and edited pictures are inserted from the program's own folder.
    webPREVIEW->setLocalFolders({PictureExplorerRules::TempPictureFolder()});
    webPREVIEW->hide();
    lay->addWidget(dhtmlEDITOR, 1);
    lay->addWidget(srcTEXT, 1);
    lay->addWidget(webPREVIEW, 1);

    picTABS = new QWidget(this);
    picTABS->setObjectName("picTABS");
    picTABS->setFixedHeight(22);
    picTABS->setAutoFillBackground(true);
    lay->addWidget(picTABS);

    m_fileSizeTimer = new QTimer(this);
    m_fileSizeTimer->setSingleShot(true);
    m_fileSizeTimer->setInterval(300);
    connect(m_fileSizeTimer, &QTimer::timeout, this, &frmDOCHTML::FileSizeShow);

    // Every page-editor report that may follow a change marks the document at once.
    for (auto sig : {&DHTMLEditInterface::DisplayChanged, &DHTMLEditInterface::onkeyup,
                     &DHTMLEditInterface::onmouseup, &DHTMLEditInterface::onkeypress})
        connect(dhtmlEDITOR, sig, this, &frmDOCHTML::PageDirtyCheck);
    connect(dhtmlEDITOR, &DHTMLEditInterface::DisplayChanged, this, &frmDOCHTML::dhtmlEDITOR_DisplayChanged);
    connect(dhtmlEDITOR, &DHTMLEditInterface::DocumentComplete, this, &frmDOCHTML::dhtmlEDITOR_DocumentComplete);
    connect(dhtmlEDITOR, &DHTMLEditInterface::onkeydown, this, &frmDOCHTML::dhtmlEDITOR_onkeydown);
    connect(dhtmlEDITOR, &DHTMLEditInterface::onkeypress, this, &frmDOCHTML::dhtmlEDITOR_onkeypress);
    connect(dhtmlEDITOR, &DHTMLEditInterface::onkeyup, this, &frmDOCHTML::dhtmlEDITOR_onkeyup);
    connect(dhtmlEDITOR, &DHTMLEditInterface::onclick, this, &frmDOCHTML::dhtmlEDITOR_onclick);
    connect(dhtmlEDITOR, &DHTMLEditInterface::ondblclick, this, &frmDOCHTML::dhtmlEDITOR_ondblclick);
    connect(dhtmlEDITOR, &DHTMLEditInterface::onmousemove, this, &frmDOCHTML::dhtmlEDITOR_onmousemove);
    connect(dhtmlEDITOR, &DHTMLEditInterface::onmouseover, this, &frmDOCHTML::dhtmlEDITOR_onmouseover);
    connect(dhtmlEDITOR, &DHTMLEditInterface::onmouseup, this, &frmDOCHTML::dhtmlEDITOR_onmouseup);
    connect(dhtmlEDITOR, &DHTMLEditInterface::ShowContextMenu, this, &frmDOCHTML::dhtmlEDITOR_ShowContextMenu);
    connect(srcTEXT, &HTMLCol::Change, this, &frmDOCHTML::srcTEXT_Change);
    connect(srcTEXT, &HTMLCol::KeyDown, this, &frmDOCHTML::srcTEXT_KeyDown);
    connect(srcTEXT, &HTMLCol::KeyUp, this, &frmDOCHTML::srcTEXT_KeyUp);
    connect(srcTEXT, &HTMLCol::MouseDown, this, [this](short Button) { srcTEXT_MouseDown(Button); });
    connect(srcTEXT, &HTMLCol::SelChange, this, &frmDOCHTML::srcTEXT_SelChange);
    connect(srcTEXT, &HTMLCol::MouseUp, this, [this] { srcTEXT_SelChange(); });
    connect(webPREVIEW, &platform::WebBrowser::CommandStateChange, this, &frmDOCHTML::webPREVIEW_CommandStateChange);
    connect(webPREVIEW, &platform::WebBrowser::DocumentComplete, this, &frmDOCHTML::webPREVIEW_DocumentComplete);
    connect(webPREVIEW, &platform::WebBrowser::StatusTextChange, this, [](const QString &text) {
        if (MainWindow *m = mainWindow())
            if (QLabel *p = m->StatusPanel(1))
                p->setText(text);
    });

    // The Load steps.
    strTABDEACTIVATED.clear();
    strLASTEDITED = "PAGEEDIT";
    blnDOCUNSAVED = false;
    blnDOCLOADING = true;
    SourceMark("0");
    cTABS = new ViewTabs(this);
    connect(cTABS->strip, &cmTABS::TabDeactivated, this, &frmDOCHTML::cTABS_TabDeactivated);
    connect(cTABS->strip, &cmTABS::TabActivated, this, &frmDOCHTML::cTABS_TabActivated);
    cTABS->strip->LinkControl(picTABS);
    for (const QString &caption : {kPageEditorTab, kSourceEditorTab, kPagePreviewTab})
        cTABS->strip->TABS()->Add(caption, QString(), -1);
    // The page editor holds its empty start page, with no title: the first tab shows that
    // without waiting for the engine, which can then start on the document's own page sooner.
    m_firstTab = true;
    cTABS->strip->TABS()->Item(1)->SetActive();
    m_firstTab = false;
    cTABS->strip->RebuildImage();
    dhtmlEDITOR->show();
    srcTEXT->hide();
    webPREVIEW->hide();
    step([&] { dhtmlEDITOR->setShowDetails(menuChecked("mnuVIEWPAGEDETAILS")); });
    step([&] { dhtmlEDITOR->setShowBorders(menuChecked("mnuTABLEVIEWBORDERS")); });
    step([&] { dhtmlEDITOR->setSnapToGrid(menuChecked("mnuARRANGESNAP")); });
    frmARNGSNAP::StoredSpacingApply(dhtmlEDITOR);
    EditUndoRedoClear();
    blnDOCLOADING = false;
    StatBarCheck();
    if (cmTAB *tab = cTABS->strip->TABS()->ActiveItem())
        strTABSEL = tab->Caption().trimmed();
    WordWrapSelect();
    blnNORESIZE = false;
}

frmDOCHTML::~frmDOCHTML()
{
    // The views outlive this part of the window while the widget base destroys them; what
    // they report meanwhile (a load that stops, a history change) must not reach it.
    m_unloaded = true;
    for (QObject *view : {static_cast<QObject *>(dhtmlEDITOR), static_cast<QObject *>(srcTEXT),
                          static_cast<QObject *>(webPREVIEW), static_cast<QObject *>(cTABS->strip)})
        view->disconnect(this);
    RemoveWorkingCopies();
}

QObject *frmDOCHTML::ActiveControl() const
{
    if (strTABSEL == "Source Editor")
        return srcTEXT;
    if (strTABSEL == "Page Preview")
        return webPREVIEW;
    return dhtmlEDITOR;
}

// --- The newest text -----------------------------------------------------------------------

QString frmDOCHTML::PageSource()
{
    QString s;
    step([&] { s = dhtmlEDITOR->FilterSourceCode(dhtmlEDITOR->DocumentHTML()); });
    return s;
}

bool frmDOCHTML::PageUnchanged()
{
    auto *real = qobject_cast<DHTMLEdit *>(dhtmlEDITOR);
    if (!real || m_pageText.isNull() || m_pageTextGeneration != real->pageGeneration())
        return false;
    bool same = false;
    step([&] { same = real->SameAsLoaded(); });
    return same;
}

QString frmDOCHTML::PageText()
{
    // A page as it was loaded (or changed back to it) is the text it was loaded from, not the
    // page editor's rewrite of it: an edit in the source then changes only itself, and the
    // page is not written out whole for a look at it.
    if (PageUnchanged())
        return m_pageText;
    const QString source = PageSource();
    // Edited back to the file as it was read.
    if (!m_savedSource.isEmpty() && source == m_savedSource && !m_saved.text.isEmpty())
        return m_saved.text;
    return source;
}

QString frmDOCHTML::PageTitleSource()
{
    // Of a page as it was loaded only its title is written out, as the page editor writes it:
    // the Update button looks for it in the page editor's text.
    if (!PageUnchanged())
        return PageSource();
    QString title;
    step([&] { title = qobject_cast<DHTMLEdit *>(dhtmlEDITOR)->TitleHTML(); });
    return title;
}

void frmDOCHTML::PageTextKnown(const QString &text)
{
    auto *real = qobject_cast<DHTMLEdit *>(dhtmlEDITOR);
    m_pageText = real ? text : QString();
    m_pageTextGeneration = real ? real->pageGeneration() : 0;
}

bool frmDOCHTML::PageDirty()
{
    bool dirty = false;
    step([&] { dirty = dhtmlEDITOR->IsDirty(); });
    return dirty;
}

void frmDOCHTML::PageLoad(const QString &path, const QString &text)
{
    m_caretAway.clear();
    // Without a working copy the page editor takes the text itself, so it never shows old text.
    if (!path.isEmpty() && step([&] { dhtmlEDITOR->LoadDocument(path); }))
        m_pageLoading = true;
    else
        step([&] { dhtmlEDITOR->setDocumentHTML(text); });
    PageTextKnown(text);
}

void frmDOCHTML::PagePlaceKeep()
{
    PagePlace place;
    place.kept = step([&] {
        const DomObject body = dhtmlEDITOR->DOM().body();
        place.top = body.scrollTop();
        place.left = body.scrollLeft();
    });
    // A selected picture or table has no place in the text: the scroll position is kept alone.
    step([&] { place.bookmark = dhtmlEDITOR->DOM().selection().createRange().getBookmark(); });
    if (place.kept)
        m_place = place;
}

void frmDOCHTML::CaretKeep()
{
    m_caretAway.clear();
    // A page still on its way (a new window's empty page at the start) holds no caret of the
    // user's yet: the window going to the back does not wait for it.
    auto *real = qobject_cast<DHTMLEdit *>(dhtmlEDITOR);
    if (m_unloaded || m_pageLoading || strTABSEL != "Page Editor" || (real && !real->isReady()))
        return;
    step([&] { m_caretAway = dhtmlEDITOR->DOM().selection().createRange().getBookmark(); });
}

void frmDOCHTML::CaretRestore()
{
    const QString mark = std::exchange(m_caretAway, QString());
    if (mark.isEmpty() || m_pageLoading)
        return;
    step([&] {
        const DomObject r = dhtmlEDITOR->DOM().body().createTextRange();
        if (r.moveToBookmark(mark))
            r.select();
    });
}

void frmDOCHTML::PagePlaceRestore()
{
    if (!m_place.kept)
        return;
    const PagePlace place = m_place;
    m_place = PagePlace();
    if (!place.bookmark.isEmpty())
        step([&] {
            const DomObject r = dhtmlEDITOR->DOM().body().createTextRange();
            if (r.moveToBookmark(place.bookmark))
                r.select();
        });
    step([&] {
        const DomObject body = dhtmlEDITOR->DOM().body();
        body.setScrollLeft(place.left);
        body.setScrollTop(place.top);
    });
}

QString frmDOCHTML::NewestText()
{
    PageDirtyCheck();
    return strLASTEDITED == "SOURCEEDIT" ? srcTEXT->text() : PageText();
}

bool frmDOCHTML::HasFile() const { return QFileInfo(Caption()).isFile(); }

QString frmDOCHTML::WriteWorkingCopy(const QString &text)
{
    const QString path = HasFile() ? WorkingCopy::BesidePath(Caption()) : WorkingCopy::NewTemporaryPath();
    if (!path.isEmpty() && !m_copies.contains(path))
        m_copies << path;
    QString error;
    const QString written = WorkingCopy::Write(path, text, &error);
    if (!written.isEmpty())
        return written;
    // A stale copy would show old text as if it were the page: say so and load nothing from it.
    if (svc::clsSTATUS)
        svc::clsSTATUS->MessageBoxOpen(clsDOCUMENTS::kMessageSaveFailed, path, error);
    return QString();
}

QString frmDOCHTML::SaveTempLocation()
{
    const QString path = WorkingCopy::NewTemporaryPath();
    if (path.isEmpty())
        return path;
    m_copies << path;
    const QString text = menuChecked("mnuVIEWPAGEEDITOR") ? PageText() : srcTEXT->text();
    WorkingCopy::Write(path, text, nullptr);
    return path;
}

void frmDOCHTML::PageDirtyCheck()
{
    if (blnDOCLOADING || strTABSEL != "Page Editor" || !PageDirty())
        return;
    strLASTEDITED = "PAGEEDIT";
    SourceMark("1");
    if (!blnDOCUNSAVED) {
        blnDOCUNSAVED = true;
        modifiedStatus();
    }
}

void frmDOCHTML::PageFocus()
{
    m_titleFocus->chosen = false;
    dhtmlEDITOR->setFocus();
}

void frmDOCHTML::MarkModified()
{
    blnDOCUNSAVED = true;
    modifiedStatus();
}

// --- Views ---------------------------------------------------------------------------------

void frmDOCHTML::ViewMenuCheck(const char *checked)
{
    for (const char *name : {"mnuVIEWPAGEEDITOR", "mnuVIEWSOURCEEDITOR", "mnuVIEWPAGEPREVIEW"})
        if (QAction *a = menuItem(name))
            a->setChecked(qstrcmp(name, checked) == 0);
}

void frmDOCHTML::cTABS_TabDeactivated(cmTAB *oTab)
{
    if (oTab) {
        strTABDEACTIVATED = oTab->Caption();
        // The view being left may hold an edit no event has reported yet.
        PageDirtyCheck();
    }
}

void frmDOCHTML::cTABS_TabActivated(cmTAB *oTab)
{
    if (!oTab)
        return;
    const QString k = oTab->Key();
    if (k == strTABDEACTIVATED)
        return;
    TITLESHOW();
    blnTABSELECT = true;
    if (!blnPRGBUSY && !blnDOCLOADING) {
        if (k == kPageEditorTab) {
            PageEditShow(TitleFrame::Shown);
            ViewMenuCheck("mnuVIEWPAGEEDITOR");
            cframTITLE->show();
        } else if (k == kSourceEditorTab) {
            strTABSEL = "Source Editor";
            ClickSourceEdit();
            cframTITLE->hide();
            if (strTABSEL == "Page Editor")
                return;
            ViewMenuCheck("mnuVIEWSOURCEEDITOR");
            EditUndoRedoClear();
            EditUndoRedoUpdate();
        } else if (k == kPagePreviewTab) {
            ClickPagePreview();
            cframTITLE->hide();
            ViewMenuCheck("mnuVIEWPAGEPREVIEW");
        }
        picTABS->raise();
        Resize();
    }
    blnTABSELECT = false;
    strTABSEL = k.trimmed();
    StatBarCheck();
    if (svc::clsSTATUS && mainWindow())
        svc::clsSTATUS->ItemStatusEnabled("HTML");
    // A page editor shown again without a reload reports no change of its own: the menus
    // follow its state from here, not that of the view left (the preview has no Undo).
    if (k == kPageEditorTab && strTABSEL == "Page Editor" && !m_pageLoading)
        dhtmlEDITOR_DisplayChanged();
    Resize();
}

bool frmDOCHTML::PageHolds(const QString &text)
{
    // The page resolves its addresses against the folder its working copy would lie in, and
    // the page text it gives is that text.
    auto *real = qobject_cast<DHTMLEdit *>(dhtmlEDITOR);
    const QString folder = HasFile() ? QFileInfo(Caption()).absolutePath()
                           : svc::clsFILEFOLDR   ? svc::clsFILEFOLDR->TempInternetFolderLocation()
                                                 : QString();
    if (!real || folder.isEmpty() || QDir::cleanPath(real->pageFolder()) != QDir::cleanPath(QFileInfo(folder).absoluteFilePath()))
        return false;
    if (WorkingCopy::SameText(text, m_pageText) && PageUnchanged())
        return true;
    QString page;
    return step([&] { page = dhtmlEDITOR->FilterSourceCode(dhtmlEDITOR->DocumentHTML()); })
           && WorkingCopy::SameText(text, page);
}

void frmDOCHTML::ViewShow(QWidget *view, TitleFrame title)
{
    for (QWidget *other : {static_cast<QWidget *>(dhtmlEDITOR), static_cast<QWidget *>(srcTEXT),
                           static_cast<QWidget *>(webPREVIEW)})
        if (other != view)
            other->hide();
    cframPREVBAR->setVisible(view == webPREVIEW);
    if (title != TitleFrame::Kept)
        cframTITLE->setVisible(title == TitleFrame::Shown);
    view->show();
    // A switch of a big page leaves large texts freed; the allocator gives their memory back
    // once the switch is over.
    QTimer::singleShot(0, this, [] { malloc_trim(0); });
}

void frmDOCHTML::ClickPageEdit() { PageEditShow(TitleFrame::Kept); }

void frmDOCHTML::PageEditShow(TitleFrame title)
{
    const QString text = strLASTEDITED == "SOURCEEDIT" ? srcTEXT->text() : PageText();
    // A page editor that holds this text already shows it as it is, with its caret, scroll
    // and undo steps: it is reloaded only for a text it does not hold.
    const bool reload = m_pageLoading || !PageHolds(text);
    // The place of the page reloaded is kept for it; one still loading has none of its own
    // yet and keeps the place it was loaded for.
    if (reload && !m_pageLoading)
        PagePlaceKeep();
    ViewShow(dhtmlEDITOR, title);
    webPREVIEW->ReleasePage();
    // The view shown takes the keys, whatever had the focus before the switch (a menu, a tab).
    PageFocus();
    if (reload)
        PageLoad(WriteWorkingCopy(text), text);
    // A reloaded page gets its place back when it has loaded.
    if (!m_pageLoading)
        PagePlaceRestore();
    // The page shown again takes its size back before the keys that follow, which would else
    // scroll to keep the caret inside the size it had.
    if (!reload)
        dhtmlEDITOR->ViewSizeWait(1000);
}

void frmDOCHTML::ClickPageEditFORCE()
{
    if (blnSRCCHANGED) {
        const QString text = srcTEXT->text();
        step([&] { dhtmlEDITOR->setDocumentHTML(text); });
        blnSRCCHANGED = false;
    }
    ViewShow(dhtmlEDITOR, TitleFrame::Kept);
    if (HasFile())
        step([&] { dhtmlEDITOR->setBaseURL(QFileInfo(Caption()).absolutePath() + "/"); });
    ViewMenuCheck("mnuVIEWPAGEEDITOR");
    dhtmlEDITOR_DisplayChanged();
    cTABS->strip->TABS()->Item(1)->SetActive();
}

void frmDOCHTML::ClickSourceEdit()
{
    blnNORESIZE = true;
    bool hourglass = false;
    int count = 0;
    const bool titleShown = !cframTITLE->isHidden();
    for (;;) {
        if (strLASTEDITED == "PAGEEDIT") {
            QString s = PageText();
            for (const char *from : {"Microsoft DHTML Editing Control", "Gazettor 2005", "Gazettor 2006"})
                s.replace(QLatin1String(from), QLatin1String("Pelorin HTML"));
            SourceTextSet(s);
        }
        ViewShow(srcTEXT, TitleFrame::Hidden);
        webPREVIEW->ReleasePage();
        srcTEXT->shownBox()->setFocus();
        SourceLineShow();
        srcTEXT->ColorUpdate();
        WordWrapSelect();
        if (!srcTEXT->text().isEmpty())
            break;
        if (++count == 1) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            hourglass = true;
        }
        // The page is still loading. The wait takes no keys or clicks: a view key handled in
        // the middle of this switch would run another one inside it, and this one would then
        // show the source under the other view's tab.
        platform::waitUntil([] { return false; }, 5);
        if (count >= 2000) {
            QApplication::restoreOverrideCursor();
            hourglass = false;
            const int answer = svc::clsSTATUS ? svc::clsSTATUS->MessageBoxQuestionOpen(14, Caption()) : clsSTATUS::vbYes;
            if (answer != clsSTATUS::vbYes) {
                ViewMenuCheck("mnuVIEWPAGEEDITOR");
                cTABS->strip->TABS()->Item(1)->SetActiveFORCE();
                ViewShow(dhtmlEDITOR, titleShown ? TitleFrame::Shown : TitleFrame::Hidden);
                strTABSEL = "Page Editor";
                if (svc::clsSTATUS && mainWindow())
                    svc::clsSTATUS->ItemStatusEnabled("HTML");
            }
            break;
        }
    }
    if (hourglass)
        QApplication::restoreOverrideCursor();
    blnNORESIZE = false;
}

void frmDOCHTML::ClickPagePreview()
{
    const QString text = strLASTEDITED == "SOURCEEDIT" ? srcTEXT->text() : PageText();
    const QString path = WriteWorkingCopy(text);
    if (!path.isEmpty()) {
        webPREVIEW->Navigate2(path);
        strPREVIEWHOME = path;
    }
    ViewShow(webPREVIEW, TitleFrame::Hidden);
    webPREVIEW->setFocus();
    lblTITLE->setText("  " + DocumentDialogText::TitleFound(text).trimmed());
    // Named as the preview shows it: a copy kept elsewhere by the name of its place beside the page.
    if (QAction *home = Toolbar1->findChild<QAction *>("HOME"))
        home->setToolTip("Go to Homepage (" + QFileInfo(platform::localpages::urlForFile(strPREVIEWHOME).path()).fileName() + ")");
}

void frmDOCHTML::WordWrapSelect() { srcTEXT->setRightMargin(bytWORDWRAP == 2 ? 0 : 99999); }

void frmDOCHTML::SourceTextSet(const QString &text)
{
    // The box shows a text it holds already from its start, as after a new text, without
    // taking the whole page in again.
    if (WorkingCopy::SameText(srcTEXT->text(), text))
        srcTEXT->setSelStart(QStringLiteral("0"));
    else
        srcTEXT->setText(text);
}

// --- Window --------------------------------------------------------------------------------

void frmDOCHTML::TITLESHOW()
{
    blnTABSELECT = true;
    if (m_firstTab) {
        TitleBoxShow(QString());
        return;
    }
    // The file's own title shows while its page is on its way; the page's end of loading
    // shows the page editor's.
    if (PageOnItsWay())
        return;
    if (menuChecked("mnuVIEWPAGEEDITOR")) {
        // Source typed and not changed in the page since stays as it was typed.
        if (strLASTEDITED == "PAGEEDIT")
            SourceTextSet(PageText());
        // The title as the page editor spells it, line ends included, which Update looks for
        // in the page editor's text; the source box keeps its own line ends.
        TitleBoxShow(PageTitleSource());
        return;
    }
    TitleBoxShow(srcTEXT->text());
}

void frmDOCHTML::TitleBoxShow(const QString &source)
{
    const QString raw = DocumentDialogText::TitleFound(source);
    txtTITLE->setProperty("Tag", raw);
    txtTITLE->setText(DocumentDialogText::TitleShown(raw));
}

void frmDOCHTML::btnUPDATE_Click()
{
    QString s;
    step([&] { s = dhtmlEDITOR->DocumentHTML(); });
    // The Page Title dialog's routine: what the title box holds is written as text.
    s = DocumentDialogText::TitleReplace(s, txtTITLE->property("Tag").toString(), txtTITLE->text());
    srcTEXT->setText(s);
    if (menuChecked("mnuVIEWPAGEEDITOR") || strTABSEL == "Page Editor") {
        if (!m_pageLoading)
            PagePlaceKeep();
        PageLoad(WriteWorkingCopy(s), s);
        MarkModified();
    }
}

void frmDOCHTML::NewDocVersCheck()
{
    const QString stamp = clsDOCUMENTS::FileStamp(Caption());
    if (txtLASTMODIFIED->text() == stamp || stamp.isEmpty() || txtLASTMODIFIED->text().isEmpty())
        return;
    const int answer = svc::clsSTATUS ? svc::clsSTATUS->MessageBoxQuestionOpen(8) : clsSTATUS::vbNo;
    if (answer == clsSTATUS::vbYes && svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentReOpenType(Caption(), this);
    txtLASTMODIFIED->setText(clsDOCUMENTS::FileStamp(Caption()));
}

void frmDOCHTML::Resize()
{
    if (blnNORESIZE)
        return;
    WordWrapSelect();
}

void frmDOCHTML::StatBarCheck()
{
    MainWindow *m = mainWindow();
    if (!m)
        return;
    const bool source = menuChecked("mnuVIEWSOURCEEDITOR");
    for (int n = 2; n <= 5; ++n)
        if (QLabel *p = m->StatusPanel(n))
            p->setVisible(source);
}

int frmDOCHTML::QueryUnload(int)
{
    intCLOSECANCEL = 0;
    PageDirtyCheck();
    if (blnDOCUNSAVED) {
        blnDOCOPERATION = false;
        if (svc::clsDOCUMENTS && mainWindow())
            svc::clsDOCUMENTS->DocumentWindowFront(this);
        const int answer = svc::clsSTATUS ? svc::clsSTATUS->MessageBoxQuestionOpen(6, Caption()) : clsSTATUS::vbCancel;
        if (answer == clsSTATUS::vbCancel || answer == 0) {
            intCLOSECANCEL = 1;
            return 1;
        }
        if (answer == clsSTATUS::vbYes) {
            if (!(svc::clsDOCUMENTS && svc::clsDOCUMENTS->DocumentSaveExists())) {
                intCLOSECANCEL = 1;
                return 1;
            }
            blnDOCUNSAVED = false;
        }
    }
    return 0;
}

void frmDOCHTML::RemoveWorkingCopies()
{
    // The copies beside pages go; the files generated in the temporary folder for an untitled
    // page stay there.
    if (HasFile())
        WorkingCopy::Remove(WorkingCopy::BesidePath(Caption()));
    for (const QString &path : std::as_const(m_copies))
        if (path.endsWith(QLatin1String(".tmpfl")))
            WorkingCopy::Remove(path);
    m_copies.clear();
}

void frmDOCHTML::closeEvent(QCloseEvent *event)
{
    RemoveWorkingCopies();
    QWidget::closeEvent(event);
}

void frmDOCHTML::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Made the active document before it was first shown: the activation runs now.
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (sub && sub->mdiArea() && !m_shownOnce) {
        m_shownOnce = true;
        if (sub->mdiArea()->activeSubWindow() == sub)
            Activate();
    }
}

void frmDOCHTML::Activated(bool)
{
    if (m_shownOnce)
        Activate();
}

void frmDOCHTML::Deactivated()
{
    if (!m_active)
        return;
    m_active = false;
    CaretKeep();
}

void frmDOCHTML::Activate()
{
    MainWindow *m = mainWindow();
    if (!m || m_unloaded)
        return;
    m_active = true;
    const bool noResize = blnNORESIZE;
    blnNORESIZE = true;
    blnDOCOPERATION = true;
    auto pressed = [m](const char *key) {
        QAction *b = m->tlbSTANDARD ? m->tlbSTANDARD->Button(key) : nullptr;
        return b && KeyedToolBar::Value(b) == 1;
    };
    step([&] { dhtmlEDITOR->setShowBorders(pressed("SHOWBORDERS")); });
    step([&] { dhtmlEDITOR->setShowDetails(pressed("SHOWPAGEDETAILS")); });
    // The window's document tab comes forward; the main window's tab handler stays out of it.
    if (m->tabDOCUMENTS) {
        const int index = DocumentTabs::Find(m->tabDOCUMENTS, Caption());
        if (index >= 0 && index != m->tabDOCUMENTS->currentIndex())
            m->tabDOCUMENTS->setCurrentIndex(index);
    }
    m->MDIToolbarsPosition();
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentModifiedStatus();
    blnDOCOPERATION = false;
    if (cmTAB *tab = cTABS->strip->TABS()->ActiveItem())
        strTABSEL = tab->Caption().trimmed();
    if (strTABSEL == "Page Editor") {
        ViewMenuCheck("mnuVIEWPAGEEDITOR");
        TITLESHOW();
        blnTABSELECT = false;
        cframTITLE->show();
        // The window's first box is the title box; the keys belong to the page.
        CaretRestore();
        if (!m_titleFocus->chosen)
            dhtmlEDITOR->setFocus();
    } else if (strTABSEL == "Source Editor") {
        ViewMenuCheck("mnuVIEWSOURCEEDITOR");
        itemEnabled("mnuVIEWOBJECT3D", false);
        itemEnabled("mnuVIEWOBJECTLOCKED", false);
        cframTITLE->hide();
        // The keys go to the view on show, not to the tab strip the window came forward by.
        srcTEXT->shownBox()->setFocus();
    } else {
        ViewMenuCheck("mnuVIEWPAGEPREVIEW");
        cframTITLE->hide();
        webPREVIEW->setFocus();
    }
    StatBarCheck();
    if (svc::clsSTATUS)
        svc::clsSTATUS->ItemStatusEnabled("HTML");
    // Item by item on top of the groups the engine switched: Undo and Redo as the page has them.
    // A page still on its way gets this once it has loaded.
    if (strTABSEL == "Page Editor" && !PageOnItsWay())
        dhtmlEDITOR_DisplayChanged();
    NewDocVersCheck();
    WordWrapSelect();
    blnDOCOPERATION = false;
    blnNORESIZE = noResize;
    m->TABSCLOSESHOW();
    Resize();
}

void frmDOCHTML::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        if (MainWindow *m = mainWindow())
            m->HELPINDEX();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// --- Page-editor state refresh -------------------------------------------------------------

void frmDOCHTML::dhtmlEDITOR_DisplayChanged()
{
    MainWindow *m = mainWindow();
    if (!m || menuChecked("mnuVIEWPAGEPREVIEW") || menuChecked("mnuVIEWSOURCEEDITOR"))
        return;
    const bool page = menuChecked("mnuVIEWPAGEEDITOR");
    auto strip = [](QString s) { return s.remove('&'); };
    if (QMenu *styles = m->SubMenu("mnuFORMATSTYLESSUB")) {
        QString block;
        step([&] { block = dhtmlEDITOR->ExecCommand(DECMD_GETBLOCKFMT, OLECMDEXECOPT_DONTPROMPTUSER).toString(); });
        for (QAction *a : styles->actions())
            a->setChecked(a->text() == block);
    }
    if (m->cboFONTNAME)
        for (int n = 0; n <= 7; ++n)
            if (QAction *a = m->Item("mnuFORMATFONTSSUB", n))
                a->setChecked(strip(a->text()) == m->cboFONTNAME->currentText());
    if (m->cboFONTSIZE)
        for (int n = 0; n <= 6; ++n)
            if (QAction *a = m->Item("mnuFORMATFONTSIZESUB", n))
                a->setChecked(strip(a->text()) == m->cboFONTSIZE->currentText());
    if (blnDOCLOADING)
        return;
    struct Format {
        const char *key;
        int command;
        const char *item;
    };
    static const Format formats[] = {
        {"BOLD", DECMD_BOLD, "mnuFORMATFORMATTINGBOLD"},
        {"ITALIC", DECMD_ITALIC, "mnuFORMATFORMATTINGITALIC"},
        {"UNDERLINE", DECMD_UNDERLINE, "mnuFORMATFORMATTINGUNDERLINE"},
        {"NUMBERING", DECMD_ORDERLIST, "mnuFORMATLISTSNUMBERING"},
        {"BULLETS", DECMD_UNORDERLIST, "mnuFORMATLISTSBULLETS"},
        {"INDENTDECREASE", DECMD_OUTDENT, nullptr},
        {"INDENTINCREASE", DECMD_INDENT, nullptr},
        {"ALIGNLEFT", DECMD_JUSTIFYLEFT, "mnuFORMATALIGNLEFT"},
        {"ALIGNCENTER", DECMD_JUSTIFYCENTER, "mnuFORMATALIGNCENTER"},
        {"ALIGNRIGHT", DECMD_JUSTIFYRIGHT, "mnuFORMATALIGNRIGHT"},
    };
    // Every state this refresh shows, asked of the page at once.
    QList<int> asked = {DECMD_MAKE_ABSOLUTE, DECMD_UNDO, DECMD_SELECTALL, DECMD_REDO, DECMD_INSERTROW, DECMD_CUT};
    for (const Format &f : formats)
        asked << f.command;
    QList<int> states;
    step([&] { states = dhtmlEDITOR->QueryStatusMany(asked); });
    states.resize(asked.size(), 0);
    const auto state = [&](int command) { return states.at(asked.indexOf(command)); };
    const int abs = state(DECMD_MAKE_ABSOLUTE);
    const bool positioned = abs == DECMDF_LATCHED;
    itemEnabled("mnuVIEWOBJECT3D", abs == DECMDF_ENABLED || positioned);
    itemEnabled("mnuVIEWOBJECTLOCKED", abs == DECMDF_ENABLED || positioned);
    if (QAction *a = menuItem("mnuVIEWOBJECT3D"))
        a->setChecked(positioned);
    if (QAction *a = menuItem("mnuVIEWOBJECTLOCKED"))
        a->setChecked(abs == DECMDF_ENABLED);
    for (const char *name : {"mnuARRANGELOCKELEMT", "mnuEDITFRONT", "mnuEDITBACK", "mnuARRANGEFORWARDONE",
                             "mnuARRANGEBACKWARDONE", "mnuARRANGEABOVETEXT", "mnuARRANGEBELOWTEXT"})
        itemEnabled(name, positioned);
    // The context menus' z-order items run the Arrange commands: off where those are off.
    frmSTORE *store = Form<frmSTORE>();
    const auto storeEnabled = [](std::initializer_list<QAction *> items, bool on) {
        for (QAction *a : items)
            if (a)
                a->setEnabled(on);
    };
    storeEnabled({store->mnuTABLEBRINGFRONT, store->mnuTABLESENDBACK, store->mnuPICTUREBRINGFRONT,
                  store->mnuPICTURESENDBACK},
                 positioned);
    itemEnabled("mnuEDITUNDO", state(DECMD_UNDO) == DECMDF_ENABLED);
    buttonFollows("UNDO", "mnuEDITUNDO");
    const int all = state(DECMD_SELECTALL);
    if (all != DECMDF_ENABLED || page) {
        for (const char *name : {"mnuEDITSELECTALL", "mnuEDITFIND", "mnuEDITREPLACE", "mnuTOOLSSPELLING"})
            itemEnabled(name, all == DECMDF_ENABLED);
        storeEnabled({store->mnuEDITSPELLING, store->mnuEDITFIND}, all == DECMDF_ENABLED);
        buttonFollows("SPELLING", "mnuTOOLSSPELLING");
        buttonFollows("FIND", "mnuEDITFIND");
        buttonFollows("REPLACE", "mnuEDITREPLACE");
    }
    itemEnabled("mnuEDITREDO", state(DECMD_REDO) == DECMDF_ENABLED);
    buttonFollows("REDO", "mnuEDITREDO");
    const bool table = state(DECMD_INSERTROW) >= DECMDF_ENABLED && page;
    for (const char *name : {"mnuTABLEDELETECELLS", "mnuTABLEDELETECOLUMNS", "mnuTABLEDELETEROWS", "mnuTABLEINSERTCELL",
                             "mnuTABLEINSERTCOLUMN", "mnuTABLEINSERTROW", "mnuTABLEINSERTROWSCOLS",
                             "mnuTABLEMERGECELLS", "mnuTABLESPLITCELL"})
        itemEnabled(name, table);
    const bool cut = state(DECMD_CUT) == DECMDF_ENABLED && page;
    for (const char *name : {"mnuEDITCUT", "mnuEDITCOPY", "mnuEDITDELETE"})
        itemEnabled(name, cut);
    storeEnabled({store->mnuEDITCUT, store->mnuEDITCOPY, store->mnuTABLESELCUT, store->mnuTABLESELCOPY,
                  store->mnuTABLECUT, store->mnuTABLECOPY, store->mnuPICTURECUT, store->mnuPICTURECOPY},
                 cut);
    buttonFollows("CUT", "mnuEDITCUT");
    buttonFollows("COPY", "mnuEDITCOPY");
    for (const Format &f : formats) {
        const bool on = state(f.command) == DECMDF_LATCHED;
        if (m->tlbFORMAT)
            if (QAction *b = m->tlbFORMAT->Button(f.key))
                KeyedToolBar::SetValue(b, on ? 1 : 0);
        if (f.item)
            if (QAction *a = menuItem(f.item))
                a->setChecked(on);
    }
    if (QAction *a = menuItem("mnuFORMATALIGNFULLJUSTIFY"))
        a->setChecked(DocumentCommandValue("JustifyFull"));
    FormatButtonStateCheck("JustifyFull", "ALIGNFULLJUSTIFY");
    FormatScriptStateCheck("SuperScript", "SuperScript");
    FormatScriptStateCheck("SubScript", "SubScript");
    // The font boxes show the selection's font; the boxes send nothing back meanwhile.
    blnFONTCOMBOSET = true;
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->FontSizeDocTypeSetup();
    blnFONTCOMBOSET = false;
}

bool frmDOCHTML::DocumentCommandValue(const QString &command)
{
    bool on = false; // a failed query counts as off
    step([&] { on = dhtmlEDITOR->DOM().queryCommandValue(command); });
    return on;
}

void frmDOCHTML::FormatButtonStateCheck(const QString &command, const QString &key)
{
    const bool on = DocumentCommandValue(command);
    if (MainWindow *m = mainWindow(); m && m->tlbFORMAT)
        if (QAction *b = m->tlbFORMAT->Button(key))
            KeyedToolBar::SetValue(b, on ? 1 : 0);
}

void frmDOCHTML::FormatScriptStateCheck(const QString &command, const QString &item)
{
    const char *name = item == QLatin1String("SuperScript") ? "mnuFORMATTEXTSCRIPTSUPER"
                       : item == QLatin1String("SubScript") ? "mnuFORMATTEXTSCRIPTSUB"
                                                            : nullptr;
    const bool on = DocumentCommandValue(command);
    if (name)
        if (QAction *a = menuItem(name))
            a->setChecked(on);
}

// --- Source editor events ------------------------------------------------------------------

void frmDOCHTML::srcTEXT_Change()
{
    if (!blnTABSELECT) {
        blnSRCCHANGED = true;
        blnDOCUNSAVED = true;
        strLASTEDITED = "SOURCEEDIT";
    }
    blnUNDOGROUP = true;
    modifiedStatus();
    itemEnabled("mnuEDITUNDO", true);
    const QString text = srcTEXT->text();
    CaretStatus::TextSelectStatus(int(text.size()), srcTEXT->SelLength().toInt());
    SourceLineShow();
    if (MainWindow *m = mainWindow())
        if (QLabel *p = m->StatusPanel(5))
            p->setText(CaretStatus::FileSizeText(int(text.size())));
}

void frmDOCHTML::EndGroup()
{
    blnUNDOPENDING = true;
    blnUNDOGROUP = false;
    EditUndoNewEvent();
}

void frmDOCHTML::srcTEXT_KeyDown(short &KeyCode, short &Shift)
{
    // F3, with any Shift state, opens the Find dialog while Edit > Find Next is off (before the
    // first search); it edits nothing.
    if (KeyCode == 114) {
        const QAction *findNext = menuItem("mnuEDITFINDNEXT");
        if (svc::clsFINDREPL && !(findNext && findNext->isEnabled()))
            svc::clsFINDREPL->FindDialogShow();
        return;
    }
    if (KeyCode == 90 && Shift == 2) {
        EditUndo();
        KeyCode = Shift = 0;
    } else if (KeyCode == 89 && Shift == 2) {
        EditRedo();
        KeyCode = Shift = 0;
    } else if ((KeyCode >= 16 && KeyCode <= 18) || (KeyCode >= 33 && KeyCode <= 40)) {
        // Shift, Ctrl or Alt alone, or a caret move, edits nothing: marking it as an edit
        // would show an unchanged page as modified, and a Ctrl released between two Ctrl+Z
        // would make each undo store the text again and so step back no further.
        return;
    } else {
        itemEnabled("mnuEDITREDO", false);
        itemEnabled("mnuEDITUNDO", true);
        buttonFollows("UNDO", "mnuEDITUNDO");
        buttonFollows("REDO", "mnuEDITREDO");
        const int key = KeyCode, shift = Shift;
        if (key == 32 || (key == 9 && shift == 0) || key == 8 || key == 46)
            EndGroup();
        else if (key == 9 && shift == 2)
            return;
        if (key == 13) {
            blnUNDOGROUP = false;
            EditUndoNewEvent();
        }
        if ((key == 88 || key == 67 || key == 86) && shift == 2)
            EndGroup();
        if (shift == 6 && (key == 82 || key == 84 || key == 67)) {
            srcTEXT->setSelText(key == 82 ? QStringLiteral("\u00AE") : key == 84 ? QStringLiteral("\u2122")
                                                                                 : QStringLiteral("\u00A9"));
            EndGroup();
            KeyCode = Shift = 0; // the character is in; the box must not act on the key too
        }
        blnUNDOPENDING = true;
    }
    blnDOCUNSAVED = true;
    strLASTEDITED = "SOURCEEDIT";
}

void frmDOCHTML::srcTEXT_KeyUp(short &KeyCode, short &)
{
    if (KeyCode == 93)
        if (MainWindow *m = mainWindow()) {
            // Where the window has always put it for the context-menu key: the main window's
            // place plus 200 and 1000 twips, taken in this window.
            const QPoint at(m->x() + platform::twipsToPixels(200), m->y() + platform::twipsToPixels(1000));
            SourceContextMenu(mapToGlobal(at));
        }
    SourceLineShow();
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->EditFindReset();
}

void frmDOCHTML::srcTEXT_MouseDown(short Button)
{
    if (Button == 2) {
        frmSTORE *store = Form<frmSTORE>();
        store->MENUCHECK();
        srcTEXT->setEnabled(false);
        srcTEXT->setEnabled(true);
        if (isVisible())
            srcTEXT->box()->setFocus(Qt::MouseFocusReason);
        SourceContextMenu(QCursor::pos());
    }
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->EditFindReset();
}

void frmDOCHTML::SourceContextMenu(const QPoint &globalPos)
{
    frmSTORE *store = Form<frmSTORE>();
    store->MENUCHECK();
    // The chosen command runs before the menu returns.
    if (QMenu *menu = store->mnuEDITTOP)
        menu->exec(globalPos);
}

void frmDOCHTML::SourceMark(const char *mark) { srcTEXT->setProperty("Tag", QString::fromLatin1(mark)); }

void frmDOCHTML::SourceLineShow()
{
    // The caret's line shows in the source view only; out of sight the box may keep a big
    // text without its lines laid out, and they are not made for nothing.
    if (srcTEXT->isVisible())
        CaretStatus::TextSelectLineNumber(srcTEXT->shownBox());
}

void frmDOCHTML::srcTEXT_SelChange()
{
    SourceLineShow();
    CaretStatus::TextSelectStatus(int(srcTEXT->text().size()), srcTEXT->SelLength().toInt());
}

// --- Undo snapshots ------------------------------------------------------------------------

void frmDOCHTML::EditUndoNewEvent()
{
    if (blnUNDOGROUP)
        return;
    blnUNDOPENDING = false;
    itemEnabled("mnuEDITREDO", false);
    itemEnabled("mnuEDITUNDO", true);
    m_undo.Push({srcTEXT->text(), srcTEXT->SelStart(), srcTEXT->SelLength(), srcTEXT->Colours(), srcTEXT->boxPalette()});
    buttonFollows("UNDO", "mnuEDITUNDO");
    buttonFollows("REDO", "mnuEDITREDO");
}

void frmDOCHTML::EditUndo()
{
    blnFONTCOMBOSET = true;
    if (blnUNDOPENDING) {
        blnUNDOGROUP = false;
        blnUNDOPENDING = false;
        EditUndoNewEvent();
    }
    if (m_undo.StepBack()) {
        blnUNDOGROUP = true;
        const UndoSnapshots::Snapshot s = m_undo.Current();
        srcTEXT->setColouredText(s.text, s.colours, s.palette);
        if (m_undo.lngUNDOPOS() > 0) {
            srcTEXT->setSelStart(s.selStart);
            srcTEXT->setSelLength(s.selLength);
        }
        itemEnabled("mnuEDITREDO", true);
    }
    if (!m_undo.CanUndo())
        itemEnabled("mnuEDITUNDO", false);
    buttonFollows("UNDO", "mnuEDITUNDO");
    buttonFollows("REDO", "mnuEDITREDO");
    CaretStatus::TextSelectStatus(int(srcTEXT->text().size()), srcTEXT->SelLength().toInt());
    modifiedStatus();
    blnFONTCOMBOSET = false;
}

void frmDOCHTML::EditRedo()
{
    blnFONTCOMBOSET = true;
    if (m_undo.StepOn()) {
        blnUNDOGROUP = true;
        const UndoSnapshots::Snapshot s = m_undo.Current();
        srcTEXT->setColouredText(s.text, s.colours, s.palette);
        srcTEXT->setSelStart(s.selStart);
        srcTEXT->setSelLength(s.selLength);
        itemEnabled("mnuEDITUNDO", true);
        itemEnabled("mnuEDITREDO", m_undo.CanRedo());
    } else {
        itemEnabled("mnuEDITREDO", false);
    }
    buttonFollows("UNDO", "mnuEDITUNDO");
    buttonFollows("REDO", "mnuEDITREDO");
    CaretStatus::TextSelectStatus(int(srcTEXT->text().size()), srcTEXT->SelLength().toInt());
    modifiedStatus();
    blnFONTCOMBOSET = false;
}

void frmDOCHTML::EditUndoRedoClear()
{
    m_undo.Restart(srcTEXT->text(), srcTEXT->Colours(), srcTEXT->boxPalette());
    EditUndoRedoUpdate();
}

void frmDOCHTML::EditUndoRedoUpdate()
{
    itemEnabled("mnuEDITREDO", m_undo.CanRedo());
    buttonFollows("REDO", "mnuEDITREDO");
    modifiedStatus();
}

// --- Preview bar ---------------------------------------------------------------------------

void frmDOCHTML::Toolbar1_ButtonClick(const QString &key)
{
    if (key == "BACK")
        webPREVIEW->GoBack();
    else if (key == "FORWARD")
        webPREVIEW->GoForward();
    else if (key == "REFRESH")
        webPREVIEW->Refresh();
    else if (key == "STOP")
        webPREVIEW->Stop();
    else if (key == "HOME" && !strPREVIEWHOME.isEmpty())
        webPREVIEW->Navigate(strPREVIEWHOME);
    txtADDRESS->setText(webPREVIEW->LocationURL());
}

void frmDOCHTML::webPREVIEW_CommandStateChange(int Command, bool Enable)
{
    if (Command == 1)
        blnPREVIEWFORWARD = Enable;
    else if (Command == 2)
        blnPREVIEWBACK = Enable;
    if (QAction *b = Toolbar1->findChild<QAction *>("BACK"))
        b->setEnabled(blnPREVIEWBACK);
    if (QAction *f = Toolbar1->findChild<QAction *>("FORWARD"))
        f->setEnabled(blnPREVIEWFORWARD);
}

void frmDOCHTML::webPREVIEW_DocumentComplete()
{
    if (MainWindow *m = mainWindow())
        if (QLabel *p = m->StatusPanel(1))
            p->setText("Done");
    txtADDRESS->setText(webPREVIEW->LocationURL());
    if (webPREVIEW->isVisible())
        lblTITLE->setText("  " + webPREVIEW->Document().Title);
}

// --- Document service ----------------------------------------------------------------------

bool frmDOCHTML::Unsaved() const
{
    const_cast<frmDOCHTML *>(this)->PageDirtyCheck();
    return blnDOCUNSAVED;
}

void frmDOCHTML::SetUnsaved(bool unsaved) { blnDOCUNSAVED = unsaved; }

QString frmDOCHTML::LastModified() const { return txtLASTMODIFIED->text(); }

void frmDOCHTML::SetLastModified(const QString &stamp) { txtLASTMODIFIED->setText(stamp); }

bool frmDOCHTML::PageOnItsWay() const
{
    auto *real = qobject_cast<DHTMLEdit *>(dhtmlEDITOR);
    return m_begun && m_begun->loaded && real && !real->isReady();
}

void frmDOCHTML::FileLoadBegin(const QString &path)
{
    // The engine loads the page while the window is placed and its tab made, instead of an
    // empty page first; the window counts as loading until FileLoad has taken it.
    if (m_begun)
        return;
    if (!path.isEmpty())
        m_begun = LoadBegin(path);
    // A new page, or one FileLoad will refuse: the empty page is on its way meanwhile.
    if (auto *real = qobject_cast<DHTMLEdit *>(dhtmlEDITOR); real && !m_begun)
        real->StartEmptyPage();
}

std::optional<frmDOCHTML::BegunLoad> frmDOCHTML::LoadBegin(const QString &path)
{
    BegunLoad begun{path, {}, false, blnDOCLOADING};
    if (!WorkingCopy::ReadPage(path, &begun.doc))
        return std::nullopt;
    // The file as read is the version on disk: the check for a newer one, which may run while
    // the page editor loads, compares against it.
    SetLastModified(clsDOCUMENTS::FileStamp(path));
    // A large page shows long before the page editor has it all: its title is known already.
    TitleBoxShow(begun.doc.text);
    blnDOCLOADING = true;
    begun.loaded = step([&] { dhtmlEDITOR->LoadDocument(path); });
    if (begun.loaded)
        PageTextKnown(begun.doc.text);
    return begun;
}

bool frmDOCHTML::FileLoad(const QString &path)
{
    std::optional<BegunLoad> begun = std::exchange(m_begun, std::nullopt);
    if (begun && begun->path != path) {
        blnDOCLOADING = begun->wasLoading;
        begun.reset();
    }
    if (!begun)
        begun = LoadBegin(path);
    if (!begun)
        return false;
    const DocumentText::Loaded &doc = begun->doc;
    const bool loaded = begun->loaded;
    bool ready = loaded;
    if (auto *real = qobject_cast<DHTMLEdit *>(dhtmlEDITOR); loaded && real)
        ready = real->waitReady();
    blnDOCLOADING = begun->wasLoading;
    if (!loaded)
        return false;
    m_saved = doc;
    m_saved.format = SaveFormat(doc.text);
    // what is saved while the page is as it was read is the file as it was read
    m_savedSource = doc.text;
    strLASTEDITED = "PAGEEDIT";
    SourceMark("0");
    // The menus, buttons and font boxes follow the page loaded, not the empty one before it;
    // a page not ready yet gets this when it has loaded.
    if (ready && !blnDOCLOADING && mainWindow() && mainWindow()->ActiveForm() == this)
        dhtmlEDITOR_DisplayChanged();
    return true;
}

DocumentText::Format frmDOCHTML::SaveFormat(const QString &text) const
{
    return WorkingCopy::PageFormat(text, m_saved.format);
}

bool frmDOCHTML::FileSave(const QString &path, QString *error)
{
    const QString text = NewestText();
    const DocumentText::Format format = SaveFormat(text);
    QByteArray bytes;
    bool ok = true;
    // Unedited, or edited back to what it was (a letter and its BackSpace): as it was.
    const bool asItWas = !blnDOCUNSAVED || (!m_savedSource.isEmpty() && text == m_savedSource);
    if (asItWas && format == m_saved.format && !m_saved.original.isEmpty())
        bytes = DocumentText::BytesToSave(m_saved.text, m_saved, !m_saved.notText, &ok);
    // What the charset cannot hold is kept as character references, so nothing typed is lost.
    // Each line keeps the line end it was read with; what the save writes becomes the page
    // as saved only once it is on disk.
    DocumentText::Loaded written = m_saved;
    if (bytes.isEmpty() || !ok)
        bytes = WorkingCopy::PageBytes(text, format, &ok, nullptr, true, &written);
    if (!ok) {
        if (error)
            *error = QStringLiteral("The text cannot be written in the page's encoding.");
        return false;
    }
    if (!DocumentText::WriteFileAtomic(path, bytes, error))
        return false;
    if (!asItWas || !(format == m_saved.format) || m_saved.original.isEmpty()) {
        m_saved.text = written.text;
        m_saved.lineEnds = written.lineEnds;
        m_saved.original = bytes;
        m_saved.format = format;
        m_savedSource = text;
    }
    // The page editor counts its changes as saved only through its own save; it writes the
    // working copy, which holds the same text.
    if (strLASTEDITED == "PAGEEDIT" && PageDirty()) {
        const QString copy = WorkingCopy::BesidePath(path);
        if (!m_copies.contains(copy))
            m_copies << copy;
        if (step([&] { dhtmlEDITOR->SaveDocument(copy); })) {
            WorkingCopy::Written(copy);
            PageTextKnown(text);
        }
    }
    SourceMark("0");
    return true;
}

void frmDOCHTMLRegister()
{
    SetHtmlWindowFactory([]() -> DocumentWindow * { return new frmDOCHTML; });
}
