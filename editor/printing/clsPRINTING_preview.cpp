// The preview half of the printing service: opening the Print Preview window, rendering a page
// into it, and its page moves and zoom steps.
#include "clsPRINTING.h"

#include "PreviewRules.h"
#include "frmPRNTPRVW.h"
#include "mainwindow/KeyedToolBar.h"
#include "mainwindow/MainWindow.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsREGISTRY.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPdfDocument>
#include <QScrollBar>

// A rendered document in m_previewPage takes precedence over the paginated text in m_preview, the
// same order PreviewSheetTwips and PageImage follow. With neither present the count is 0, which
// PageSelect raises to 1 before it clamps.
int clsPRINTING::PreviewPageCount()
{
    if (m_previewPage)
        return m_previewPage->pageCount();
    return m_preview ? m_preview->PageCount() : 0;
}

QSizeF clsPRINTING::PreviewSheetTwips(int page)
{
    // pagePointSize answers in points and a point is 20 twips, so a 612 by 792 point page becomes
    // 12240 by 15840. Without a rendered document the printer's current paper serves for all pages
    // and the page argument is not used.
    if (m_previewPage)
        return m_previewPage->pagePointSize(page) * 20.0;
    const PageGeometry::Paper paper = Printer().Paper();
    return QSizeF(paper.width, paper.height);
}

// Draws one page, counted from 0, into a new white image and returns it. The sheet is stretched to
// the pixels asked for, so the caller must pass a size with the sheet's proportions to avoid
// distortion.
QImage clsPRINTING::PageImage(int page, const QSize &pixels)
{
    const QSizeF sheet = PreviewSheetTwips(page);
    // A side of 0 is raised to 1, because a painter cannot start on an empty image.
    QImage image(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (m_previewPage) {
        // The printout drawn as it prints, header and footer included.
        painter.drawImage(0, 0, m_previewPage->render(page, image.size()));
        return image;
    }
    // The margins are fetched again for each drawn page, so the body and the header and footer
    // below use the same current values. Text that has not been paginated yet is paginated here;
    // otherwise the existing pagination is kept and just the page rectangle is set from the
    // margins.
    PaperMarginsGet();
    if (!m_preview)
        m_preview = Paginate(m_hasSelection ? m_selection : m_whole, margins());
    else
        PageRectangleSet(dblMARGINLEFT, dblMARGINTOP, dblMARGINRIGHT, dblMARGINBOTTOM);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // From here on one painter unit is one twip of the sheet. A 12240 twip sheet on an 816 pixel
    // image gives a factor of 816 / 12240, so 15 twips fall on one pixel. The body offset and the
    // header and footer margins depend on this scale being set first.
    painter.scale(image.width() / sheet.width(), image.height() / sheet.height());
    // The body where the printer puts it on the sheet: the preview shows the printed page.
    m_preview->DrawPage(&painter, page, QPointF(rcRENDER.left + lngOFFSETX, rcRENDER.top + lngOFFSETY));
    // Page indexes start at 0 while the number shown to the reader starts at 1, so index 0 is
    // labelled "1".
    HeaderFooterPreviewDraw(&painter, sheet, QString::number(page + 1), PageGeometry::Twips(dblMARGINLEFT),
                            PageGeometry::Twips(dblMARGINTOP), PageGeometry::Twips(dblMARGINBOTTOM),
                            PageGeometry::Twips(dblMARGINRIGHT));
    return image;
}

void clsPRINTING::PrintPreview(QObject *TextName, const QString &FormTag)
{
    // Without an available printer there is no paper to lay the text out on, so the user gets
    // message 11 and no window opens.
    if (PrinterAvailableCheck().isEmpty()) {
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(11);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PagesInit(TextName, FormTag);
    PaperMarginsGet();
    // The preview shows what Print would print: the selection when one is made.
    m_previewPage.reset();
    m_preview = Paginate(m_hasSelection ? m_selection : m_whole, margins());
    QApplication::restoreOverrideCursor();
    // An empty text may give no pages, yet the page list needs one entry to select, hence at least
    // 1. The wait cursor was taken off just before because PreviewOpen sets and removes its own.
    PreviewOpen(qMax(1, m_preview->PageCount()));
}

// Fills the window's page and zoom lists, restores the stored zoom, sets up the toolbar and status
// panels, and then blocks in exec until the window closes. The page source, m_preview or
// m_previewPage, must be in place before the call, as PageSelect does nothing without one.
void clsPRINTING::PreviewOpen(int pages)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    lngCURRENTPAGE = 1;

    frmPRNTPRVW *w = Form<frmPRNTPRVW>();
    w->cbocPAGEZOOM->clear();
    w->cbocPAGEZOOM->addItems(PreviewRules::ZoomEntries());
    w->cbocPAGENO->clear();
    for (int i = 1; i <= pages; ++i)
        w->cbocPAGENO->addItem(QString::number(i));
    // The total comes from the filled list, so the page buttons and the status panel agree with
    // what the user can choose.
    lngPAGETOTAL = w->cbocPAGENO->count();
    const QString stored =
        svc::clsREGISTRY ? svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU,
                                                        modTEXTLIB::strREGROOT + QStringLiteral("frmPRNTPRVW") +
                                                            modTEXTLIB::strREGDETAILS,
                                                        modTEXTLIB::strZOOM, PreviewRules::DefaultZoom())
                         : PreviewRules::DefaultZoom();
    // PreviewPageDraw reads the zoom from this box to decide how many pixels to draw, so the
    // stored zoom goes in before a page is chosen. It is set once more through ComboTextSet after
    // the page and the first scaling.
    w->cbocPAGEZOOM->setCurrentText(PreviewRules::ZoomRestored(stored));
    w->ComboTextSet(w->cbocPAGENO, QString::number(lngCURRENTPAGE));
    PreviewImageScale(100);
    w->ComboTextSet(w->cbocPAGEZOOM, PreviewRules::ZoomRestored(stored));
    PreviewToolbarUpdate();
    if (QLabel *l = w->StatusPanel(2))
        l->setText(PaperSizeText());
    if (QLabel *l = w->StatusPanel(7))
        l->setText(QString::number(lngPAGETOTAL));
    // The window flags are passed along because setParent without them would turn the window into
    // a plain child widget inside the main window.
    if (MainWindow *main = MainWindowIfLoaded())
        if (w->parentWidget() != main)
            w->setParent(main, w->windowFlags());
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->FormDimensionsSetup(w, true);
    // The cursor has to be restored before exec, or the wait cursor would stay for as long as the
    // window is open.
    QApplication::restoreOverrideCursor();
    w->exec();
}

void clsPRINTING::PageSelect(long lngPageNumber)
{
    frmPRNTPRVW *w = FormIfLoaded<frmPRNTPRVW>();
    if (!w || (!m_preview && !m_previewPage))
        return;
    // The number asked for counts from 1 and is clamped to the existing pages, then turned into an
    // index. With 3 pages, 9 becomes 3 and gives index 2, while 0 becomes 1 and gives index 0.
    const int page = int(qBound(1L, lngPageNumber, long(qMax(1, PreviewPageCount())))) - 1;
    PreviewPageDraw(page);
    PreviewToolbarUpdate();
    if (QLabel *l = w->StatusPanel(5))
        l->setText(w->cbocPAGENO->currentText());
    if (QLabel *l = w->StatusPanel(7))
        l->setText(QString::number(lngPAGETOTAL));
}

void clsPRINTING::PreviewPageDraw(int page)
{
    frmPRNTPRVW *w = FormIfLoaded<frmPRNTPRVW>();
    if (!w)
        return;
    // Only as many pixels as the zoom shows: a zoom that shows more draws the page anew.
    const QSize sheet = PreviewSheetTwips(page).toSize();
    // A zoom text that yields no positive percentage is treated as 100, so the picture never gets
    // a zero or negative size from it.
    double percent = PreviewRules::ZoomPercent(w->cbocPAGEZOOM->currentText());
    if (percent <= 0)
        percent = 100;
    const PreviewRules::PictureSize shown = PreviewRules::PictureAt(sheet.width(), sheet.height(), percent);
    // The image, its sheet size and its index are stored together. PreviewImageScale later sizes
    // the picture from StorePageTwips, and PageZoomSelected redraws StorePageIndex when the image
    // is too coarse, so the three must describe the same page.
    w->picSTOREPAGE = PageImage(page, w->PicturePixels(shown.width, shown.height));
    w->StorePageTwips = sheet;
    w->StorePageIndex = page;
    w->PictureShow();
}

// Button states come from the page total and the text in the page box, not from lngCURRENTPAGE, so
// the box must hold its new text before this runs.
void clsPRINTING::PreviewToolbarUpdate()
{
    frmPRNTPRVW *w = FormIfLoaded<frmPRNTPRVW>();
    if (!w)
        return;
    const PreviewRules::PageButtons b = PreviewRules::PageButtonStates(int(lngPAGETOTAL), w->cbocPAGENO->currentText());
    auto set = [w](const QString &key, bool on) {
        if (QAction *a = w->tlbPRINTPREVIEW->Button(key))
            a->setEnabled(on);
    };
    set(modTEXTLIB::strKEYPAGEFIRST, b.first);
    set(modTEXTLIB::strKEYPAGEPREVIOUS, b.previous);
    set(modTEXTLIB::strKEYPAGENEXT, b.next);
    set(modTEXTLIB::strKEYPAGELAST, b.last);
}

namespace {
void pageMove(PreviewRules::Move move, long pages)
{
    frmPRNTPRVW *w = FormIfLoaded<frmPRNTPRVW>();
    if (!w)
        return;
    // An empty answer means there is nowhere to move, and the box is then left untouched.
    // Otherwise the page box is the one place the move is written to; lngCURRENTPAGE is not
    // changed here.
    const QString text = PreviewRules::PageMove(move, int(pages), w->cbocPAGENO->currentText());
    if (!text.isEmpty())
        w->ComboTextSet(w->cbocPAGENO, text);
}
} // namespace

void clsPRINTING::PagesGotoStart()
{
    pageMove(PreviewRules::Move::Start, lngPAGETOTAL);
    // Runs even when the move changed nothing, which keeps the buttons in step with the box at
    // either end of the document.
    PreviewToolbarUpdate();
}

void clsPRINTING::PagesGotoPrevious()
{
    pageMove(PreviewRules::Move::Previous, lngPAGETOTAL);
    PreviewToolbarUpdate();
}

void clsPRINTING::PagesGotoNext()
{
    pageMove(PreviewRules::Move::Next, lngPAGETOTAL);
    PreviewToolbarUpdate();
}

void clsPRINTING::PagesGotoEnd()
{
    pageMove(PreviewRules::Move::End, lngPAGETOTAL);
    PreviewToolbarUpdate();
}

namespace {
// Writes the next zoom entry in or out; nothing at either end.
void zoomStep(bool in)
{
    if (frmPRNTPRVW *w = FormIfLoaded<frmPRNTPRVW>()) {
        const QString text = w->cbocPAGEZOOM->currentText();
        const QString next = in ? PreviewRules::ZoomInStep(text) : PreviewRules::ZoomOutStep(text);
        if (!next.isEmpty())
            w->ComboTextSet(w->cbocPAGEZOOM, next);
    }
}
} // namespace

void clsPRINTING::PageZoomIn()
{
    zoomStep(true);
    // Brings the zoom buttons and scroll bars in line with the box and the picture, also when the
    // step found no further entry.
    PreviewLayout();
}

void clsPRINTING::PageZoomOut()
{
    zoomStep(false);
    PreviewLayout();
}

// Changes the displayed size alone and draws no new page. It works from the sheet size recorded by
// the last PreviewPageDraw.
void clsPRINTING::PreviewImageScale(double percent)
{
    frmPRNTPRVW *w = FormIfLoaded<frmPRNTPRVW>();
    if (!w)
        return;
    const PreviewRules::PictureSize p =
        PreviewRules::PictureAt(w->StorePageTwips.width(), w->StorePageTwips.height(), percent);
    w->SetPictureSize(p.width, p.height);
}

void clsPRINTING::PageZoomSelected()
{
    frmPRNTPRVW *w = FormIfLoaded<frmPRNTPRVW>();
    if (!w)
        return;
    PreviewImageScale(PreviewRules::ZoomPercent(w->cbocPAGEZOOM->currentText()));
    const QSize shown = w->PicturePixels(w->PictureWidth(), w->PictureHeight());
    // The picture already has its new size here, so the stored image can be compared with it. An
    // image 800 pixels wide is drawn again when it must fill 1600, but kept when it shrinks to
    // 400. An index below 0 means no page is stored to redraw.
    if (w->StorePageIndex >= 0 && (m_preview || m_previewPage) &&
        (w->picSTOREPAGE.width() < shown.width() || w->picSTOREPAGE.height() < shown.height()))
        PreviewPageDraw(w->StorePageIndex);
    // The position depends on the picture's size, so it is worked out after the scaling above.
    const PreviewRules::Area area{w->AreaWidth(), w->AreaHeight(), w->BarThickness()};
    const PreviewRules::PictureSize pic{w->PictureWidth(), w->PictureHeight()};
    w->SetPicturePlace(PreviewRules::PictureLeft(area, pic), PreviewRules::PictureTop(area, pic));
    PreviewLayout();
}

void clsPRINTING::PreviewLayout()
{
    frmPRNTPRVW *w = FormIfLoaded<frmPRNTPRVW>();
    if (!w)
        return;
    const PreviewRules::ZoomButtons z = PreviewRules::ZoomButtonStates(w->cbocPAGEZOOM->currentText());
    // A zoom text that ZoomButtonStates does not know leaves both zoom buttons as they were.
    if (z.known) {
        if (QAction *a = w->tlbPRINTPREVIEW->Button(modTEXTLIB::strKEYZOOMIN))
            a->setEnabled(z.zoomIn);
        if (QAction *a = w->tlbPRINTPREVIEW->Button(modTEXTLIB::strKEYZOOMOUT))
            a->setEnabled(z.zoomOut);
    }
    const PreviewRules::Area area{w->AreaWidth(), w->AreaHeight(), w->BarThickness()};
    const PreviewRules::Bars bars =
        PreviewRules::ScrollBars(area, PreviewRules::PictureSize{w->PictureWidth(), w->PictureHeight()});
    // The bars' values stay; the picture keeps its place until a bar moves.
    const QSignalBlocker bv(w->vscBAR), bh(w->hscBAR);
    w->vscBAR->setEnabled(bars.verticalEnabled);
    w->hscBAR->setEnabled(bars.horizontalEnabled);
    // A picture smaller than the area can give a negative maximum. Without the floor of 0, Qt
    // would pull the bar's minimum down along with it.
    w->vscBAR->setMaximum(qMax(0, bars.verticalMax));
    w->hscBAR->setMaximum(qMax(0, bars.horizontalMax));
}
