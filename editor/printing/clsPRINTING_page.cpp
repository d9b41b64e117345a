// The rendered page of the page editor and the preview, printed and previewed: the browser
// engine lays the page out as a PDF inside the stored margins, keeping its text and vector
// graphics, and the header and footer are laid over each sheet as on every other printout.
#include "clsPRINTING.h"

#include "PagePdf.h"
#include "PrintDialog.h"
#include "mainwindow/MainWindow.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/modTEXTLIB.h"
#include "status/MessageCatalogue.h"
#include "status/clsSTATUS.h"

#include <QApplication>
#include <QPageRanges>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>
#include <QTemporaryFile>

namespace {

void message(long number)
{
    if (svc::clsSTATUS)
        svc::clsSTATUS->MessageBoxOpen(number);
}

// Margins aren't compared, only paper size and orientation. Sizes with different names but equal
// dimensions count as the same.
bool sameSheet(const QPageLayout &a, const QPageLayout &b)
{
    return a.pageSize().isEquivalentTo(b.pageSize()) && a.orientation() == b.orientation();
}

} // namespace

// Reloads the stored margins first, overwriting the margin members, so the layout never uses
// values left by an earlier call.
QPageLayout clsPRINTING::PageLayout()
{
    PaperMarginsGet();
    return Printer().PageLayout(margins());
}

// Also prepares shared state: it loads the margins and sets the offsets and rectangles that
// HeaderFooterPrint needs. It therefore has to run again whenever the printer or paper may have
// changed.
bool clsPRINTING::PageMarginsFit()
{
    if (PrinterAvailableCheck().isEmpty()) {
        message(11);
        return false;
    }
    PaperMarginsGet();
    PageRectangleSet(dblMARGINLEFT, dblMARGINTOP, dblMARGINRIGHT, dblMARGINBOTTOM);
    const PageGeometry::Paper paper = Printer().Paper();
    // The comparison is strict, so some room must remain: on paper 12240 twips (8.5 inches) wide,
    // left and right margins of 4.25 inches each are refused.
    const bool fit = PageGeometry::Twips(dblMARGINLEFT + dblMARGINRIGHT) < paper.width &&
                     PageGeometry::Twips(dblMARGINTOP + dblMARGINBOTTOM) < paper.height;
    if (!fit)
        message(MessageCatalogue::PrintNoRoomMessage);
    return fit;
}

// Renders before the dialog opens, because the dialog needs the number of sheets as its upper
// limit. An empty render function ends the call without a message.
void clsPRINTING::PagePrint(const PageRender &render, bool HideDialog)
{
    if (!render || !PageMarginsFit())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QPageLayout layout = PageLayout();
    QByteArray body = render(layout);
    const int sheets = int(PagePdf::SheetSizes(body).size());
    // Override cursors stack, so each one set is restored before a message, the dialog or a
    // return. A missed restore would leave the wait cursor on.
    QApplication::restoreOverrideCursor();
    if (sheets == 0) {
        message(MessageCatalogue::PrintFailedMessage);
        return;
    }

    QPrinter *printer = Printer().printer();
    printer->setCopyCount(1);
    QPageRanges ranges; // 1-based sheets the dialog asked for; empty: every sheet
    if (!HideDialog) {
        // Clears the choice of an earlier print, which the shared printer object still holds.
        printer->setPrintRange(QPrinter::AllPages);
        printer->setFromTo(0, 0);
        PrintDialog dialog(printer, Printer().IsPdf(), MainWindowIfLoaded());
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
        dialog.setMinMax(1, sheets);
        if (dialog.exec() != QDialog::Accepted)
            return;
        if (printer->printRange() == QPrinter::PageRange) {
            ranges = printer->pageRanges();
            if (ranges.isEmpty() && printer->fromPage() > 0)
                ranges.addRange(printer->fromPage(), qMax(printer->fromPage(), printer->toPage()));
        }
        // The dialog may have chosen another printer or paper: the page is laid out anew.
        if (!PageMarginsFit())
            return;
        const QPageLayout chosen = PageLayout();
        // Rendering is repeated only for a different sheet; otherwise the first PDF is used as it
        // is.
        if (!sameSheet(chosen, layout)) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            layout = chosen;
            body = render(layout);
            QApplication::restoreOverrideCursor();
        }
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    QVector<int> chosen;
    // Counted again, since another paper can change the number of sheets. If the dialog offered 6
    // sheets and only 4 remain, a choice of 5-6 selects none, and nothing prints.
    const int count = int(PagePdf::SheetSizes(body).size());
    for (int sheet = 0; sheet < count; ++sheet)
        if (ranges.isEmpty() || ranges.contains(sheet + 1))
            chosen << sheet;
    const int left = PageGeometry::Twips(dblMARGINLEFT), top = PageGeometry::Twips(dblMARGINTOP);
    const int right = PageGeometry::Twips(dblMARGINRIGHT), bottom = PageGeometry::Twips(dblMARGINBOTTOM);
    // The PDF printer writes every copy into its file; a queue makes the copies itself.
    const int copies = qMax(1, printer->copyCount());
    const QByteArray printout = chosen.isEmpty() ? QByteArray() :
        PagePdf::Compose(
            body,
            [&](QPainter *painter, int sheet, const QSizeF &) {
                HeaderFooterPrint(painter, QString::number(sheet + 1), left, top, bottom, right);
            },
            chosen, Printer().IsPdf() ? copies : 1);
    const QString title = strPRINTFILENAME.isEmpty() ? modTEXTLIB::strPRODUCTNAME : strPRINTFILENAME;
    if (Printer().IsPdf() && Printer().OutputFileName().isEmpty())
        Printer().SetOutputFileName(PdfFileDefault());
    // Copies are made in one place only. For 3 copies, the PDF printer gets a printout composed
    // three times and is told 1, while a queue gets it composed once and is told 3.
    const bool printed = !chosen.isEmpty() && Printer().PrintPdf(printout, title, Printer().IsPdf() ? 1 : copies);
    QApplication::restoreOverrideCursor();
    if (!chosen.isEmpty() && !printed)
        message(MessageCatalogue::PrintFailedMessage);
}

void clsPRINTING::PagePreview(const PageRender &render)
{
    if (!render || !PageMarginsFit())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int left = PageGeometry::Twips(dblMARGINLEFT), top = PageGeometry::Twips(dblMARGINTOP);
    const int right = PageGeometry::Twips(dblMARGINRIGHT), bottom = PageGeometry::Twips(dblMARGINBOTTOM);
    // No sheets are chosen here, unlike in PagePrint. The header and footer are drawn to the sheet
    // size handed to the callback, not to the printer's paper.
    const QByteArray printout = PagePdf::Compose(render(PageLayout()), [&](QPainter *painter, int sheet,
                                                                            const QSizeF &twips) {
        HeaderFooterPreviewDraw(painter, twips, QString::number(sheet + 1), left, top, bottom, right);
    });
    // The document reads its file as it renders: the file stays while the preview is open.
    QTemporaryFile file;
    auto doc = std::make_unique<QPdfDocument>();
    // The steps run in order and stop at the first failure. The flush has to come before the load,
    // because the document opens the file by name and would miss bytes still in the buffer.
    const bool loaded = !printout.isEmpty() && file.open() && file.write(printout) == printout.size() &&
                        file.flush() && doc->load(file.fileName()) == QPdfDocument::Error::None &&
                        doc->pageCount() > 0;
    QApplication::restoreOverrideCursor();
    if (!loaded) {
        message(MessageCatalogue::PrintFailedMessage);
        return;
    }
    // Only one of the two preview sources is held at a time, so the paginated text is dropped
    // before the rendered page takes its place.
    m_preview.reset();
    m_previewPage = std::move(doc);
    PreviewOpen(m_previewPage->pageCount());
    // The window is modal, so it has closed by now. The document must be released before the
    // function ends, when the temporary file it reads from is deleted.
    m_previewPage.reset();
}
