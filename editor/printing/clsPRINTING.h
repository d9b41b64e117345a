#pragma once
// The printing service: prints a text document or the source of a page on the current printer
// with the stored margins, header and footer; counts printed pages; opens the Print Preview
// window and Page Setup; and carries the File menu's print, preview and page setup commands
// for every view of a document.
//
// Printing, the preview and Word Count lay text out through one Paginator, so the page range
// of the print dialog, the preview's pages and Word Count's page count are the printed pages.
#include "PageGeometry.h"
#include "Paginator.h"
#include "PrinterDevice.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

class QObject;
class QPageLayout;
class QPdfDocument;
class QWidget;

// The document's file name that footers show by default: set by the print commands from the
// active document window's caption before they call the service.
inline QString strPRINTFILENAME;

class clsPRINTING
{
public:
    clsPRINTING();
    virtual ~clsPRINTING();

    // --- State kept between calls
    double dblMARGINBOTTOM = 0, dblMARGINLEFT = 0, dblMARGINRIGHT = 0, dblMARGINTOP = 0; // inches
    long lngCURRENTPAGE = 0; // the page a preview opens on
    long lngPAGETOTAL = 0;   // pages of the open preview
    int lngOFFSETX = 0, lngOFFSETY = 0; // the printable area's distance from the paper's edges
    PageGeometry::Rect rcPRINTABLE, rcRENDER;

    // --- The print engine
    // Pixels of the current printer to inches (Show True across, False down); 0 without one.
    double PageConversion(long Number, bool Show);
    // Pages of the whole text that PagesInit took, at these margins in inches; 0 for an empty
    // text or margins that leave no room.
    int PagesCount(double lngleft, double lngTop, double lngRight, double lngBottom);
    // Takes what a control holds to print: its whole text, and its selection when it has one.
    // Only the exact tag "HTML" takes the source box's colours along.
    void PagesInit(QObject *TextName, const QString &strTAG);
    // Prints a control's text (its selection when one is made) on the current printer. With
    // HideDialog False the print dialog comes first; its Cancel prints nothing, and its choice
    // of all pages, the selection or a page range is what prints.
    void PagesPrint(QObject *RTFName, bool HideDialog, const QString &strTAG);
    // Loads the four margins into the dbl variables.
    void PaperMarginsGet();
    // The stored margins in inches: "1" where missing, 0 for a text that is no number.
    static PageGeometry::Margins StoredMargins();
    // One line "name On port" per installed printer, the PDF file printer included.
    QString PrinterAvailableCheck();
    // One copy, then Page Setup over the main window.
    void PageSettings();

    // --- The preview
    // Takes the control's text as PagesInit does and shows the Print Preview window modally
    // with the pages that would print.
    void PrintPreview(QObject *TextName, const QString &FormTag);
    // Renders page lngPageNumber (1 = first) of the open preview and shows it.
    void PageSelect(long lngPageNumber);
    void PagesGotoStart();
    void PagesGotoPrevious();
    void PagesGotoNext();
    void PagesGotoEnd();
    void PageZoomIn();
    void PageZoomOut();
    void PageZoomSelected();

    // --- The rendered page of the page editor and the preview
    // Renders the page for a page layout as the browser engine prints it: a PDF, empty when
    // rendering failed.
    using PageRender = std::function<QByteArray(const QPageLayout &)>;
    // The page layout of a rendered page: the current printer's paper and orientation inside
    // the stored margins.
    QPageLayout PageLayout();
    // Prints the rendered page on the current printer inside the stored margins, each sheet
    // with its header and footer. With HideDialog False the print dialog comes first; its
    // Cancel prints nothing, and its page range and copies are what prints.
    void PagePrint(const PageRender &render, bool HideDialog);
    // Shows the Print Preview window over the sheets the rendered page prints on.
    void PagePreview(const PageRender &render);

    // --- The File menu's commands for the active document window
    void FilePrint(QWidget *form);
    void FilePrintPreview(QWidget *form);
    void FilePageSetup(QWidget *form);
    // The print toolbar button: prints at once, without the print dialog.
    void ToolbarPrint(QWidget *form);

    // --- For Word Count and the windows
    // Pages a text fills on the current paper at these margins (an empty text one empty page);
    // 0 when they leave no room.
    int PagesOf(const PrintContent &content, const PageGeometry::Margins &margins);
    // The current printer, found on first use.
    PrinterDevice &Printer();
    // A page of what PagesInit took for the preview as the preview shows it (0-based page):
    // the whole sheet drawn into pixels, with its header and footer.
    QImage PageImage(int page, const QSize &pixels);
    // Pages of what the preview shows (its selection when one was made).
    int PreviewPageCount();
    // The content of the last PagesInit: the whole text, and what prints.
    const PrintContent &WholeContent() const { return m_whole; }

    // The sheet's paper size in inches as the preview's status bar writes it: "8.50 X 11.00 inches".
    QString PaperSizeText();

private:
    PageGeometry::Margins margins() const;
    // Rectangles for the current printer at these margins; sets the offsets and rectangles.
    void PageRectangleSet(double left, double top, double right, double bottom);
    std::unique_ptr<Paginator> Paginate(const PrintContent &content, const PageGeometry::Margins &m);
    // The page loop: the chosen 0-based pages, copy after copy, each with its header and
    // footer. False when the job failed; a failed job is aborted, never left open.
    bool PrintPages(const Paginator &pages, const QVector<int> &chosen, int copies);
    void HeaderFooterPrint(QPainter *painter, const QString &page, int left, int top, int bottom, int right);
    void HeaderFooterPreviewDraw(QPainter *painter, const QSizeF &target, const QString &page, int left, int top,
                                 int bottom, int right);
    // The preview window filled for pages sheets and shown modally.
    void PreviewOpen(int pages);
    // The sheet size in twips of a preview page (0-based).
    QSizeF PreviewSheetTwips(int page);
    // Whether a rendered page can print: a printer is there and the stored margins leave
    // room on its paper; false after telling the user why not.
    bool PageMarginsFit();
    // Draws a preview page (0-based) into the open preview at the size its zoom shows it.
    void PreviewPageDraw(int page);
    void PreviewToolbarUpdate();
    void PreviewLayout();
    void PreviewImageScale(double percent);
    QString PdfFileDefault() const;

    std::unique_ptr<PrinterDevice> m_printer;
    PrintContent m_whole;      // the whole text: what Word Count and the print range count
    PrintContent m_selection;  // the selection, when one was made
    bool m_hasSelection = false;
    std::unique_ptr<Paginator> m_preview; // what the open preview shows
    std::unique_ptr<QPdfDocument> m_previewPage; // or, for a rendered page, its printout
};
