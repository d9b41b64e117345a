/*
 * Builds and drives a modal window that shows one rendered page, leaving the rendering and the
 * choice of page to svc::clsPRINTING. Toolbar buttons, keys, clicks on the page and the two combo
 * boxes turn into calls on that service. The picture's place and size are held in twips, and
 * applyPicture converts them to pixels after each change; the scroll bars alter just the place.
 * Form_Resize stacks toolbar, preview area and status bar, makes the same service call as a zoom
 * choice, then places the bars. The closing work in Form_Unload runs once, from done or from the
 * destructor.
 */
#include "frmPRNTPRVW.h"

#include "clsPRINTING.h"

#include "mainwindow/KeyedToolBar.h"
#include "mainwindow/MainWindow.h"
#include "platform/commoncontrols/StatusBar.h"
#include "platform/shell/Twips.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsMETRICS.h"
#include "startup/clsOBJECTS.h"
#include "startup/clsREGISTRY.h"
#include "startup/modMETRICS.h"
#include "startup/modTEXTLIB.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <iterator>

using platform::pixelsToTwips;
using platform::twipsToPixels;

namespace {
const char *const kHelpPage = "menufileprintpreviewdlg.html";
}

frmPRNTPRVW::frmPRNTPRVW(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPRNTPRVW"));
    // Closing deletes the window, so it must be created with new, and a pointer to it must not be
    // used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Print Preview"));
    // A sizable window without minimise and maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setMinimumWidth(300);
    // Its design place and size, until the user's own placement is stored.
    setGeometry(twipsToPixels(2520), twipsToPixels(990), twipsToPixels(6795), twipsToPixels(7050));

    // Qt holds back a hidden widget's resize event until it is shown, so the geometry set above
    // does not reach Form_Resize while the child pointers are still null.
    framcTOOLBARprinprev = new QFrame(this);
    framcTOOLBARprinprev->setObjectName(QStringLiteral("framcTOOLBARprinprev"));
    framcTOOLBARprinprev->setFrameShape(QFrame::NoFrame);
    tlbPRINTPREVIEW = new KeyedToolBar(QStringLiteral("tlbPRINTPREVIEW"), framcTOOLBARprinprev);
    tlbPRINTPREVIEW->setIconSize(QSize(16, 16));
    tlbPRINTPREVIEW->AddButton(modTEXTLIB::strKEYPRINT, QStringLiteral("Print"), QStringLiteral("document-print"));
    tlbPRINTPREVIEW->AddButton(modTEXTLIB::strKEYCLOSE, QStringLiteral("Close"), QStringLiteral("window-close"));
    tlbPRINTPREVIEW->addSeparator();
    tlbPRINTPREVIEW->AddButton(modTEXTLIB::strKEYPAGEFIRST, QStringLiteral("First Page"), QStringLiteral("go-first"));
    tlbPRINTPREVIEW->AddButton(modTEXTLIB::strKEYPAGEPREVIOUS, QStringLiteral("Previous Page"),
                               QStringLiteral("go-previous"));
    cbocPAGENO = new QComboBox(tlbPRINTPREVIEW);
    cbocPAGENO->setObjectName(QStringLiteral("cbocPAGENO"));
    cbocPAGENO->setToolTip(QStringLiteral("Page Number"));
    cbocPAGENO->setMinimumWidth(twipsToPixels(800));
    // The box takes focus by click and not by Tab, which leaves the page and arrow keys with the
    // preview frame; its event filter handles them.
    cbocPAGENO->setFocusPolicy(Qt::ClickFocus);
    tlbPRINTPREVIEW->addWidget(cbocPAGENO);
    tlbPRINTPREVIEW->AddButton(modTEXTLIB::strKEYPAGENEXT, QStringLiteral("Next Page"), QStringLiteral("go-next"));
    tlbPRINTPREVIEW->AddButton(modTEXTLIB::strKEYPAGELAST, QStringLiteral("Last Page"), QStringLiteral("go-last"));
    tlbPRINTPREVIEW->addSeparator();
    cbocPAGEZOOM = new QComboBox(tlbPRINTPREVIEW);
    cbocPAGEZOOM->setObjectName(QStringLiteral("cbocPAGEZOOM"));
    cbocPAGEZOOM->setToolTip(QStringLiteral("Page Zoom"));
    cbocPAGEZOOM->setMinimumWidth(twipsToPixels(1100));
    cbocPAGEZOOM->setFocusPolicy(Qt::ClickFocus);
    tlbPRINTPREVIEW->addWidget(cbocPAGEZOOM);
    tlbPRINTPREVIEW->AddButton(modTEXTLIB::strKEYZOOMIN, QStringLiteral("Zoom In"), QStringLiteral("zoom-in"));
    tlbPRINTPREVIEW->AddButton(modTEXTLIB::strKEYZOOMOUT, QStringLiteral("Zoom Out"), QStringLiteral("zoom-out"));
    tlbPRINTPREVIEW->addSeparator();
    tlbPRINTPREVIEW->AddButton(QStringLiteral("HELP"), QStringLiteral("Help"), QStringLiteral("help-contents"));

    picFRAMEPREVIEW = new QFrame(this);
    picFRAMEPREVIEW->setObjectName(QStringLiteral("picFRAMEPREVIEW"));
    picFRAMEPREVIEW->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    picFRAMEPREVIEW->setAutoFillBackground(true);
    QPalette shadow = picFRAMEPREVIEW->palette();
    shadow.setColor(QPalette::Window, palette().color(QPalette::Dark));
    picFRAMEPREVIEW->setPalette(shadow);
    picFRAMEPREVIEW->setFocusPolicy(Qt::StrongFocus);
    picFRAMEPREVIEW->installEventFilter(this);

    imgPAGEMAIN = new QLabel(picFRAMEPREVIEW);
    imgPAGEMAIN->setObjectName(QStringLiteral("imgPAGEMAIN"));
    // The label stretches its pixmap to its own geometry, so the picture's size on screen follows
    // the label and not the pixel count of picSTOREPAGE.
    imgPAGEMAIN->setScaledContents(true);
    imgPAGEMAIN->setCursor(Qt::PointingHandCursor);
    imgPAGEMAIN->hide();
    imgPAGEMAIN->installEventFilter(this);

    vscBAR = new QScrollBar(Qt::Vertical, picFRAMEPREVIEW);
    vscBAR->setObjectName(QStringLiteral("vscBAR"));
    // A bar's value counts twips, since the change handlers use it directly as the picture's
    // offset. With steps of 1000, the range 0 to 3000 gives three steps sideways.
    vscBAR->setRange(0, 10000);
    hscBAR = new QScrollBar(Qt::Horizontal, picFRAMEPREVIEW);
    hscBAR->setObjectName(QStringLiteral("hscBAR"));
    hscBAR->setRange(0, 3000);
    for (QScrollBar *b : {vscBAR, hscBAR}) {
        b->setSingleStep(1000);
        b->setPageStep(3000);
        b->setFocusPolicy(Qt::NoFocus);
    }
    picSCRFILL1 = new QWidget(picFRAMEPREVIEW);
    picSCRFILL1->setObjectName(QStringLiteral("picSCRFILL1"));
    picSCRFILL1->setAutoFillBackground(true);

    auto *bar = new platform::StatusBar(this);
    stbSTATUS = bar;
    stbSTATUS->setObjectName(QStringLiteral("stbSTATUS"));
    stbSTATUS->setSizeGripEnabled(true);
    // StatusPanel finds a panel by its number, so the order matters: the captions are panels 1, 4
    // and 6, the blank ones 2, 3, 5 and 7.
    const struct {
        int width;
        const char *text;
    } panels[] = {{1764, "Paper Size:"}, {5292, ""}, {176, ""}, {1411, "Page No:"}, {1058, ""}, {529, "of"}, {1058, ""}};
    for (const auto &p : panels)
        bar->AddPanel(QString::fromLatin1(p.text), p.width);

    connect(tlbPRINTPREVIEW, &KeyedToolBar::ButtonClick, this, &frmPRNTPRVW::tlbPRINTPREVIEW_ButtonClick);
    // The activated signal comes from a user's choice and not from setCurrentIndex. With
    // currentIndexChanged, ComboTextSet would run the handler twice.
    connect(cbocPAGENO, QOverload<int>::of(&QComboBox::activated), this, &frmPRNTPRVW::cbocPAGENO_Click);
    connect(cbocPAGEZOOM, QOverload<int>::of(&QComboBox::activated), this, &frmPRNTPRVW::cbocPAGEZOOM_Click);
    connect(hscBAR, &QScrollBar::valueChanged, this, &frmPRNTPRVW::hscBAR_Change);
    connect(vscBAR, &QScrollBar::valueChanged, this, &frmPRNTPRVW::vscBAR_Change);
    // F1 anywhere in the window, before any control sees the key.
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, &frmPRNTPRVW::HelpOpen);

    // This must follow the building of the widgets: it hands the toolbar on and restacks two of
    // the frames.
    Form_Load();
}

// Covers a window destroyed without done having run; after done the call returns at once. The
// child widgets still exist here, as QWidget deletes them in its own destructor.
frmPRNTPRVW::~frmPRNTPRVW() { Form_Unload(); }

void frmPRNTPRVW::Form_Load()
{
    // The override cursor holds for the whole application until the matching restore below, so a
    // return added in between would leave the wait cursor showing.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    modMETRICS::FormFontsSetup(this);
    QString caption;
    if (MainWindow *main = MainWindowIfLoaded())
        if (QWidget *form = main->ActiveForm())
            caption = form->windowTitle();
    setWindowTitle(modTEXTLIB::strPRINTPREVIEW + QStringLiteral(" - ") + caption);
    if (svc::clsOBJECTS)
        svc::clsOBJECTS->ToolbarFlat(tlbPRINTPREVIEW, true);
    framcTOOLBARprinprev->raise();
    picFRAMEPREVIEW->lower();
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->FormDimensionsSetup(this, true);
    QApplication::restoreOverrideCursor();
}

void frmPRNTPRVW::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    // This stands before the visibility test, so a window that was never shown is forgotten too.
    FormForget(this);
    // A window loaded only for the service and never seen keeps nothing.
    if (!isVisible() || !svc::clsREGISTRY)
        return;
    svc::clsREGISTRY->FormDimensionsSave(this, true);
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU,
                                 modTEXTLIB::strREGROOT + QStringLiteral("frmPRNTPRVW") + modTEXTLIB::strREGDETAILS,
                                 modTEXTLIB::strZOOM, cbocPAGEZOOM->currentText());
}

void frmPRNTPRVW::done(int r)
{
    // The order matters: QDialog::done hides the window, and Form_Unload stores placement and zoom
    // only while it is still visible.
    Form_Unload();
    QDialog::done(r);
}

QLabel *frmPRNTPRVW::StatusPanel(int index) const
{
    // The cast holds because the constructor puts a platform::StatusBar into stbSTATUS, although
    // the member is declared as a plain QStatusBar.
    return static_cast<platform::StatusBar *>(stbSTATUS)->Panel(index);
}

bool frmPRNTPRVW::ComboTextSet(QComboBox *box, const QString &text)
{
    const int i = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0)
        return false;
    // Setting the index does not emit activated, so the handler is called by hand. It runs even
    // when the entry was already the selected one.
    box->setCurrentIndex(i);
    if (box == cbocPAGENO)
        cbocPAGENO_Click();
    else if (box == cbocPAGEZOOM)
        cbocPAGEZOOM_Click();
    return true;
}

void frmPRNTPRVW::SetPictureSize(int width, int height)
{
    m_width = width;
    m_height = height;
    applyPicture();
}

void frmPRNTPRVW::SetPicturePlace(int left, int top)
{
    m_left = left;
    m_top = top;
    applyPicture();
}

void frmPRNTPRVW::applyPicture()
{
    // The twips fields are the source and the pixel geometry is derived from them, so rounding
    // does not build up over repeated scrolling.
    imgPAGEMAIN->setGeometry(twipsToPixels(m_left), twipsToPixels(m_top), twipsToPixels(m_width),
                             twipsToPixels(m_height));
}

void frmPRNTPRVW::PictureShow()
{
    imgPAGEMAIN->hide();
    imgPAGEMAIN->setPixmap(QPixmap::fromImage(picSTOREPAGE));
    imgPAGEMAIN->show();
    // The page goes below its siblings, otherwise it would cover the scroll bars and the filler in
    // the same frame.
    imgPAGEMAIN->lower();
}

QSize frmPRNTPRVW::PicturePixels(int width, int height) const
{
    // Counts device pixels, so that the page can be rendered sharply on a scaled screen: a width
    // that comes to 816 pixels at a ratio of 1.5 gives 1224. Each side is at least 1, which keeps
    // the size from being empty.
    const double ratio = imgPAGEMAIN->devicePixelRatioF();
    return QSize(qMax(1, int(std::lround(twipsToPixels(width) * ratio))),
                 qMax(1, int(std::lround(twipsToPixels(height) * ratio))));
}

// Both area sizes are read from the frame as it stands, so they are current only once Form_Resize
// has placed it.
int frmPRNTPRVW::AreaWidth() const { return pixelsToTwips(picFRAMEPREVIEW->width()); }
int frmPRNTPRVW::AreaHeight() const { return pixelsToTwips(picFRAMEPREVIEW->height()); }

int frmPRNTPRVW::BarThickness() const
{
    // The metrics service gives the thickness in twips already; the style's value is in pixels and
    // needs converting.
    if (svc::clsMETRICS && svc::clsMETRICS->lngSCROLLBARWIDTH > 0)
        return int(svc::clsMETRICS->lngSCROLLBARWIDTH);
    return pixelsToTwips(style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

void frmPRNTPRVW::Form_Resize()
{
    const int innerWidth = pixelsToTwips(width());
    const int innerHeight = pixelsToTwips(height());
    const int bandHeight = pixelsToTwips(tlbPRINTPREVIEW->sizeHint().height());
    const int statusHeight = pixelsToTwips(stbSTATUS->sizeHint().height());
    framcTOOLBARprinprev->setGeometry(0, 0, width(), twipsToPixels(bandHeight));
    tlbPRINTPREVIEW->setGeometry(0, 0, width(), twipsToPixels(bandHeight));
    stbSTATUS->setGeometry(0, height() - twipsToPixels(statusHeight), width(), twipsToPixels(statusHeight));

    const int areaTop = bandHeight;
    // When the window is too low for toolbar, status bar and any area between them, the area keeps
    // its former height instead of getting a zero or negative one.
    int areaHeight = AreaHeight();
    if (innerHeight - areaTop - statusHeight > 0)
        areaHeight = innerHeight - areaTop - statusHeight;
    picFRAMEPREVIEW->setGeometry(0, twipsToPixels(areaTop), width(), twipsToPixels(areaHeight));

    const int bar = BarThickness();
    // The frame already has its new size here, so AreaWidth and AreaHeight answer for the resized
    // window if the service asks.
    if (svc::clsPRINTING)
        svc::clsPRINTING->PageZoomSelected();

    // Both bars stop 60 twips short of the area's far edges; the filler sits where they meet.
    int vLeft = innerWidth - bar - 60, vHeight = areaHeight - bar - 60;
    if (vHeight <= 0)
        vHeight = pixelsToTwips(vscBAR->height());
    vscBAR->setGeometry(twipsToPixels(vLeft), 0, twipsToPixels(bar), twipsToPixels(vHeight));
    // With a positive area this equals areaHeight - bar - 60. For example, height 7050, toolbar
    // 450, status bar 300 and bar 255 give an area of 6300, and both hTop and vHeight come to
    // 5985.
    const int hTop = innerHeight - bar - 60 - areaTop - statusHeight;
    int hWidth = pixelsToTwips(hscBAR->width());
    if (innerWidth - bar > 0)
        hWidth = vLeft;
    hscBAR->setGeometry(0, twipsToPixels(hTop), twipsToPixels(hWidth), twipsToPixels(bar));
    picSCRFILL1->setGeometry(twipsToPixels(hWidth), twipsToPixels(vHeight), twipsToPixels(bar), twipsToPixels(bar));
    vscBAR->raise();
    hscBAR->raise();
    picSCRFILL1->raise();
}

void frmPRNTPRVW::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Lays the window out before focus goes to the preview frame, where the page and arrow keys
    // work without a click first.
    Form_Resize();
    picFRAMEPREVIEW->setFocus();
}

void frmPRNTPRVW::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    Form_Resize();
}

void frmPRNTPRVW::cbocPAGENO_Click()
{
    // Text that is not a number, or an empty box, reaches the service as page 0.
    if (svc::clsPRINTING)
        svc::clsPRINTING->PageSelect(long(cbocPAGENO->currentText().toInt()));
}

void frmPRNTPRVW::cbocPAGEZOOM_Click()
{
    if (svc::clsPRINTING)
        svc::clsPRINTING->PageZoomSelected();
}

void frmPRNTPRVW::tlbPRINTPREVIEW_ButtonClick(const QString &Key)
{
    clsPRINTING *p = svc::clsPRINTING;
    // Close and Help are tested before the null check on the service, so they work without it; the
    // other buttons then do nothing.
    if (Key == modTEXTLIB::strKEYCLOSE) {
        close();
    } else if (Key == QLatin1String("HELP")) {
        HelpOpen();
    } else if (!p) {
        return;
    } else if (Key == modTEXTLIB::strKEYPRINT) {
        // What gets printed is the main window's active form, not the picture held by this window.
        if (MainWindow *main = MainWindowIfLoaded())
            p->FilePrint(main->ActiveForm());
    } else if (Key == modTEXTLIB::strKEYPAGEFIRST) {
        p->PagesGotoStart();
    } else if (Key == modTEXTLIB::strKEYPAGEPREVIOUS) {
        p->PagesGotoPrevious();
    } else if (Key == modTEXTLIB::strKEYPAGENEXT) {
        p->PagesGotoNext();
    } else if (Key == modTEXTLIB::strKEYPAGELAST) {
        p->PagesGotoEnd();
    } else if (Key == modTEXTLIB::strKEYZOOMIN) {
        p->PageZoomIn();
    } else if (Key == modTEXTLIB::strKEYZOOMOUT) {
        p->PageZoomOut();
    }
}

// The page moves against the bar, with a constant 15 twips more: value 0 puts the left edge at
// -15, value 1000 at -1015. The other coordinate stays as it was.
void frmPRNTPRVW::hscBAR_Change(int value) { SetPicturePlace(-value - 15, m_top); }

void frmPRNTPRVW::vscBAR_Change(int value) { SetPicturePlace(m_left, -value - 15); }

void frmPRNTPRVW::picFRAMEPREVIEW_KeyUp(int key)
{
    clsPRINTING *p = svc::clsPRINTING;
    // Ties a key to its toolbar button, so a page move that is disabled there is refused here as
    // well.
    auto enabled = [this](const QString &k) {
        QAction *a = tlbPRINTPREVIEW->Button(k);
        return a && a->isEnabled();
    };
    // An arrow moves its bar only where the new value lies in the bar's range.
    auto nudge = [](QScrollBar *b, int by) {
        // A step that would overshoot is dropped, not shortened: in a range of 0 to 10000, a bar
        // at 9500 stays there on Down.
        const int v = b->value() + by;
        if (v >= b->minimum() && v <= b->maximum())
            b->setValue(v);
    };
    switch (key) {
    case Qt::Key_Home:
        if (p && enabled(modTEXTLIB::strKEYPAGEFIRST))
            p->PagesGotoStart();
        break;
    case Qt::Key_PageUp:
        if (p && enabled(modTEXTLIB::strKEYPAGEPREVIOUS))
            p->PagesGotoPrevious();
        break;
    case Qt::Key_PageDown:
        if (p && enabled(modTEXTLIB::strKEYPAGENEXT))
            p->PagesGotoNext();
        break;
    case Qt::Key_End:
        if (p && enabled(modTEXTLIB::strKEYPAGELAST))
            p->PagesGotoEnd();
        break;
    case Qt::Key_Left: nudge(hscBAR, -1000); break;
    case Qt::Key_Up: nudge(vscBAR, -1000); break;
    case Qt::Key_Right: nudge(hscBAR, 1000); break;
    case Qt::Key_Down: nudge(vscBAR, 1000); break;
    default: break;
    }
}

bool frmPRNTPRVW::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == picFRAMEPREVIEW && (e->type() == QEvent::KeyRelease || e->type() == QEvent::KeyPress)) {
        auto *k = static_cast<QKeyEvent *>(e);
        static const int keys[] = {Qt::Key_Home, Qt::Key_End,  Qt::Key_PageUp, Qt::Key_PageDown,
                                   Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,    Qt::Key_Down};
        if (std::find(std::begin(keys), std::end(keys), k->key()) != std::end(keys)) {
            // The page and scroll keys act when released.
            if (e->type() == QEvent::KeyRelease && !k->isAutoRepeat())
                picFRAMEPREVIEW_KeyUp(k->key());
            // Presses and repeated releases are swallowed too, so a key held down acts once and
            // the frame does not handle it in its own way.
            return true;
        }
    }
    // A left click zooms in and a right click zooms out. Other buttons are consumed without
    // effect; with no printing service the release takes its normal course.
    if (watched == imgPAGEMAIN && e->type() == QEvent::MouseButtonRelease && svc::clsPRINTING) {
        const auto *m = static_cast<QMouseEvent *>(e);
        if (m->button() == Qt::LeftButton)
            svc::clsPRINTING->PageZoomIn();
        else if (m->button() == Qt::RightButton)
            svc::clsPRINTING->PageZoomOut();
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

void frmPRNTPRVW::HelpOpen()
{
    // F1 and the Help button both arrive here; without the library service nothing opens.
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen(QString::fromLatin1(kHelpPage));
}
