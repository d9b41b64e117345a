/*
 * Lays out a control's text and prints it, and supplies the margins, page rectangles, and header
 * and footer drawing that rendered pages use too. A print run takes the content with PagesInit,
 * loads the margins, paginates for the current paper and then draws the chosen pages through one
 * painter. The margin, offset and rectangle members are shared state: PageRectangleSet must have
 * run for the current printer and margins before anything is drawn on paper. Margins are held in
 * inches, while layout and drawing work in twips, 1440 to the inch.
 */
#include "clsPRINTING.h"

#include "HeaderFooter.h"
#include "PrintDialog.h"
#include "frmPAGSETUP.h"
#include "mainwindow/MainWindow.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsFILEFOLDR.h"
#include "startup/clsREGISTRY.h"
#include "startup/modNUMBERS.h"
#include "startup/modTEXTLIB.h"
#include "status/MessageCatalogue.h"
#include "status/clsSTATUS.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPageRanges>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <cmath>

namespace {

QString marginsKey() { return modTEXTLIB::strREGROOT + QStringLiteral("frmPRNTPRVW") + modTEXTLIB::strREGDETAILS; }

// Without a status service the message is dropped, so callers return by themselves and don't rely
// on the box having been shown.
void message(long number)
{
    if (svc::clsSTATUS)
        svc::clsSTATUS->MessageBoxOpen(number);
}

} // namespace

clsPRINTING::clsPRINTING() = default;
clsPRINTING::~clsPRINTING() = default;

// The device is kept once made, so settings left on it by one print are still there for the next.
PrinterDevice &clsPRINTING::Printer()
{
    // The print server is asked only when something prints, not at start-up.
    if (!m_printer)
        m_printer = std::make_unique<PrinterDevice>();
    return *m_printer;
}

PageGeometry::Margins clsPRINTING::margins() const
{
    // The struct takes left, right, top, bottom, whereas PageRectangleSet and PagesCount take
    // left, top, right, bottom. All are plain doubles, so a mixed-up order compiles without
    // complaint.
    return PageGeometry::Margins{dblMARGINLEFT, dblMARGINRIGHT, dblMARGINTOP, dblMARGINBOTTOM};
}

double clsPRINTING::PageConversion(long Number, bool Show)
{
    PrinterDevice &p = Printer();
    return PageGeometry::PageConversion(Number, Show ? p.TwipsPerPixelX() : p.TwipsPerPixelY());
}

// Callers also use the list as a test: an empty string means that no printer is installed.
QString clsPRINTING::PrinterAvailableCheck()
{
    QString list;
    for (const PrinterDevice::Installed &p : PrinterDevice::Printers())
        list += p.DeviceName + QStringLiteral(" On ") + p.Port + QStringLiteral("\r\n");
    return list;
}

// The position in the array is part of the stored value's name: 0 is left, 1 right, 2 top and 3
// bottom. Reordering the array would load margins into the wrong sides.
PageGeometry::Margins clsPRINTING::StoredMargins()
{
    PageGeometry::Margins m;
    double *values[4] = {&m.left, &m.right, &m.top, &m.bottom};
    for (int i = 0; i < 4; ++i) {
        QString text = QStringLiteral("1");
        if (svc::clsREGISTRY)
            text = svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, marginsKey(),
                                                modTEXTLIB::strPAGEMARGIN + QStringLiteral(" %1").arg(i), text);
        *values[i] = qMax(0.0, modNUMBERS::LeadingNumber(text));
    }
    return m;
}

void clsPRINTING::PaperMarginsGet()
{
    const PageGeometry::Margins m = StoredMargins();
    dblMARGINLEFT = m.left;
    dblMARGINRIGHT = m.right;
    dblMARGINTOP = m.top;
    dblMARGINBOTTOM = m.bottom;
}

// Reads the paper afresh on each call, so it has to run again after the printer, its paper or the
// margins change. It also sets the current page back to 1.
void clsPRINTING::PageRectangleSet(double left, double top, double right, double bottom)
{
    lngCURRENTPAGE = 1;
    const PageGeometry::Paper paper = Printer().Paper();
    lngOFFSETX = paper.offsetX;
    lngOFFSETY = paper.offsetY;
    const PageGeometry::Rectangles r = PageGeometry::PageRectangles(paper, PageGeometry::Margins{left, right, top, bottom});
    rcPRINTABLE = r.printable;
    rcRENDER = r.render;
}

// Besides making the pages, this leaves rcRENDER and the offsets set for the same margins.
// PrintPages relies on that to place the body where it was laid out.
std::unique_ptr<Paginator> clsPRINTING::Paginate(const PrintContent &content, const PageGeometry::Margins &m)
{
    PageRectangleSet(m.left, m.top, m.right, m.bottom);
    return std::make_unique<Paginator>(content, QSizeF(rcRENDER.width(), rcRENDER.height()));
}

void clsPRINTING::PagesInit(QObject *TextName, const QString &strTAG)
{
    const bool rich = strTAG == QLatin1String("HTML");
    m_whole = PrintContent::FromControl(TextName, false, rich);
    m_hasSelection = PrintContent::HasSelection(TextName);
    // With no selection the member is emptied, so one from an earlier call can't be printed.
    m_selection = m_hasSelection ? PrintContent::FromControl(TextName, true, rich) : PrintContent{};
}

// Counts the whole text even when a selection exists. Empty text is answered here, because PagesOf
// would count it as one page.
int clsPRINTING::PagesCount(double lngleft, double lngTop, double lngRight, double lngBottom)
{
    PageRectangleSet(lngleft, lngTop, lngRight, lngBottom);
    return m_whole.text.isEmpty() ? 0 : PagesOf(m_whole, PageGeometry::Margins{lngleft, lngRight, lngTop, lngBottom});
}

int clsPRINTING::PagesOf(const PrintContent &content, const PageGeometry::Margins &m)
{
    return Paginator::PagesFor(content, Printer().Paper(), m);
}

QString clsPRINTING::PdfFileDefault() const
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        folder = QDir::homePath();
    // Only the last suffix is dropped: "notes.v2.txt" gives "notes.v2".
    QString base = QFileInfo(strPRINTFILENAME).completeBaseName().trimmed();
    if (base.isEmpty())
        base = QStringLiteral("Printout");
    // A new name each time: a print without the dialog never replaces an earlier file.
    QString path = QDir(folder).filePath(base + QStringLiteral(".pdf"));
    // If "notes.pdf" exists, "notes (2).pdf" is tried, then "notes (3).pdf", until a name is free.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(folder).filePath(QStringLiteral("%1 (%2).pdf").arg(base).arg(n));
    return path;
}

void clsPRINTING::PagesPrint(QObject *RTFName, bool HideDialog, const QString &strTAG)
{
    if (PrinterAvailableCheck().isEmpty()) {
        message(11);
        return;
    }
    PagesInit(RTFName, strTAG);
    PaperMarginsGet();
    // This count only sets the limits of the dialog. What prints is paginated again further down.
    const int count = PagesCount(dblMARGINLEFT, dblMARGINTOP, dblMARGINRIGHT, dblMARGINBOTTOM);

    QPrinter *printer = Printer().printer();
    // Without the dialog, an existing selection prints alone.
    bool selectionOnly = m_hasSelection;
    QPageRanges ranges; // 1-based pages the dialog asked for; empty: every page
    if (HideDialog) {
        printer->setCopyCount(1);
    } else {
        printer->setCopyCount(1);
        printer->setPrintRange(m_hasSelection ? QPrinter::Selection : QPrinter::AllPages);
        // The printer object outlives this call, so a page range from an earlier print is cleared
        // before the dialog reads it.
        printer->setFromTo(0, 0);
        PrintDialog dialog(printer, Printer().IsPdf(), MainWindowIfLoaded());
        dialog.setOption(QAbstractPrintDialog::PrintSelection, m_hasSelection);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, count > 0);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
        // The upper limit stays at 1 or more, even when the count is 0.
        dialog.setMinMax(1, qMax(1, count));
        if (dialog.exec() != QDialog::Accepted)
            return;
        selectionOnly = printer->printRange() == QPrinter::Selection && m_hasSelection;
        if (printer->printRange() == QPrinter::PageRange) {
            ranges = printer->pageRanges();
            // Falls back on the from and to pages when the range list is empty. An end before the
            // start is raised to it: from 3 to 0 becomes page 3 alone.
            if (ranges.isEmpty() && printer->fromPage() > 0)
                ranges.addRange(printer->fromPage(), qMax(printer->fromPage(), printer->toPage()));
        }
    }

    // The dialog may have changed the printer or its paper: the pages are laid out anew for it.
    const std::unique_ptr<Paginator> pages = Paginate(selectionOnly ? m_selection : m_whole, margins());
    if (pages->IsEmptyText())
        return;
    // The text isn't empty here, so no pages means that the margins leave no room for it.
    if (pages->PageCount() == 0) {
        message(MessageCatalogue::PrintNoRoomMessage);
        return;
    }
    QVector<int> chosen;
    // Pages are counted from 0 here and from 1 in the ranges: a choice of 2-3 selects indexes 1
    // and 2. A range past the last page selects nothing, and the print ends without a message.
    for (int page = 0; page < pages->PageCount(); ++page)
        if (ranges.isEmpty() || ranges.contains(page + 1))
            chosen << page;
    if (chosen.isEmpty())
        return;
    // The job's name in the print queue.
    printer->setDocName(strPRINTFILENAME.isEmpty() ? modTEXTLIB::strPRODUCTNAME : strPRINTFILENAME);
    if (Printer().IsPdf() && Printer().OutputFileName().isEmpty())
        Printer().SetOutputFileName(PdfFileDefault());
    // A printer that cannot print copies itself gets each copy as pages of its own.
    const int copies = printer->supportsMultipleCopies() ? 1 : qMax(1, printer->copyCount());
    if (!PrintPages(*pages, chosen, copies))
        message(MessageCatalogue::PrintFailedMessage);
}

// Expects Paginate to have run last with the margins now in the members, since the body position
// comes from rcRENDER and the offsets.
bool clsPRINTING::PrintPages(const Paginator &pages, const QVector<int> &chosen, int copies)
{
    QPrinter *printer = Printer().printer();
    QPainter painter;
    if (!painter.begin(printer)) {
        printer->abort();
        return false;
    }
    // Turns twips into device pixels: at 600 dots per inch the factor is 600 / 1440, so 1440 twips
    // become 600 pixels.
    const double scale = printer->resolution() / 1440.0;
    const int left = PageGeometry::Twips(dblMARGINLEFT), top = PageGeometry::Twips(dblMARGINTOP);
    const int right = PageGeometry::Twips(dblMARGINRIGHT), bottom = PageGeometry::Twips(dblMARGINBOTTOM);
    // With the full page in use the painter starts at the paper's corner.
    const QPointF body(rcRENDER.left + lngOFFSETX, rcRENDER.top + lngOFFSETY);
    bool first = true;
    for (int copy = 0; copy < copies; ++copy) {
        for (int page : chosen) {
            // Beginning the painter already opens the first page, so a new one is asked for only
            // before the later ones. Three pages in two copies need five calls.
            if (!first && !printer->newPage()) {
                printer->abort();
                painter.end();
                return false;
            }
            first = false;
            // Saved and restored around each page, otherwise the scale would multiply from page to
            // page.
            painter.save();
            painter.scale(scale, scale);
            pages.DrawPage(&painter, page, body);
            // The number is the page's place in the whole layout, so printing pages 3-4 shows 3
            // and 4, not 1 and 2.
            HeaderFooterPrint(&painter, QString::number(page + 1), left, top, bottom, right);
            painter.restore();
        }
    }
    if (!painter.end())
        return false;
    // The painter can end normally although the job failed, so the printer's own state is checked
    // as well.
    return printer->printerState() != QPrinter::Error && printer->printerState() != QPrinter::Aborted;
}

// The painter must already be scaled to twips, and the offsets must belong to the current printer.
// The margins come in the order left, top, bottom, right.
void clsPRINTING::HeaderFooterPrint(QPainter *painter, const QString &page, int left, int top, int bottom, int right)
{
    const PageGeometry::Paper paper = Printer().Paper();
    const HeaderFooter::Settings s = HeaderFooter::Load(strPRINTFILENAME);
    painter->save();
    // On paper the items are placed from the printable area's corner.
    painter->translate(lngOFFSETX, lngOFFSETY);
    HeaderFooter::Draw(painter, HeaderFooter::Items(HeaderFooter::Target::Paper, paper.width, paper.height, left, top,
                                                    bottom, right, s, page, QDateTime::currentDateTime()));
    painter->restore();
}

// Draws on the whole sheet given as the target, so unlike the paper version it doesn't shift by
// the printer's offsets.
void clsPRINTING::HeaderFooterPreviewDraw(QPainter *painter, const QSizeF &target, const QString &page, int left,
                                          int top, int bottom, int right)
{
    const HeaderFooter::Settings s = HeaderFooter::Load(strPRINTFILENAME);
    HeaderFooter::Draw(painter, HeaderFooter::Items(HeaderFooter::Target::Preview, target.width(), target.height(),
                                                    left, top, bottom, right, s, page, QDateTime::currentDateTime()));
}

void clsPRINTING::PageSettings()
{
    if (PrinterAvailableCheck().isEmpty()) {
        message(11);
        return;
    }
    Printer().printer()->setCopyCount(1);
    frmPAGSETUP *dialog = Form<frmPAGSETUP>();
    // The window flags are passed along because setting a parent without them would turn the
    // dialog into a child widget inside the main window.
    if (MainWindow *main = MainWindowIfLoaded())
        if (dialog->parentWidget() != main)
            dialog->setParent(main, dialog->windowFlags());
    dialog->exec();
}

QString clsPRINTING::PaperSizeText()
{
    PrinterDevice &p = Printer();
    // Rounds to hundredths and keeps two decimals: 8.268 becomes "8.27" and 11 becomes "11.00".
    auto inches = [](double v) { return QString::number(std::round(v * 100) / 100, 'f', 2); };
    return inches(PageConversion(p.PhysicalWidthPixels(), true)) + QStringLiteral(" X ") +
           inches(PageConversion(p.PhysicalHeightPixels(), false)) + QStringLiteral(" inches");
}
