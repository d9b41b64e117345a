/*
 * Lays a drawing over each sheet of a finished PDF, then picks, orders and repeats the sheets.
 * Compose measures the body's sheets, has overlay draw a second PDF with matching sheets, merges
 * the two page by page and rebuilds the page list before written turns it into bytes. Sizes are in
 * points internally, but SheetSizes and the draw callback give them in twips. When reading or
 * merging throws a standard exception, SheetSizes and Compose return an empty result.
 */
#include "PagePdf.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <exception>
#include <memory>
#include <set>

namespace PagePdf {

namespace {

constexpr double kTwipsPerPoint = 20.0;

void open(QPDF &pdf, const char *name, const QByteArray &bytes)
{
    // A damaged file is recovered where it can be, quietly; what cannot be read throws.
    pdf.setSuppressWarnings(true);
    // The bytes are used in place, not copied, so the array must outlive all reading from pdf.
    pdf.processMemoryFile(name, bytes.constData(), size_t(bytes.size()));
}

QSizeF pointsOf(QPDFPageObjectHelper &page)
{
    // A media box need not start at 0, so the size is the difference of its corners: 10 to 605 is
    // 595 points wide.
    const QPDFObjectHandle::Rectangle r = page.getMediaBox().getArrayAsRectangle();
    return QSizeF(r.urx - r.llx, r.ury - r.lly);
}

// One sheet of the drawing for every sheet of the body, each the size of its body sheet.
QByteArray overlay(const QVector<QSizeF> &points, const SheetDraw &draw)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter and then the writer before out is read; the PDF is
        // complete only after that.
        QPdfWriter writer(&out);
        writer.setResolution(1440); // one unit a twip
        // The first sheet's size must be set before the painter starts, because starting it opens
        // page one. Later sizes are set just before newPage for the same reason.
        writer.setPageLayout(QPageLayout(QPageSize(points.value(0), QPageSize::Point), QPageLayout::Portrait,
                                         QMarginsF()));
        QPainter painter(&writer);
        for (int i = 0; i < points.size(); ++i) {
            if (i > 0) {
                writer.setPageLayout(
                    QPageLayout(QPageSize(points[i], QPageSize::Point), QPageLayout::Portrait, QMarginsF()));
                writer.newPage();
            }
            // Whatever pen, font or transform the callback sets is undone before the next sheet.
            // It receives the size in twips, such as 12240 x 15840 for 612 x 792 points.
            painter.save();
            if (draw)
                draw(&painter, i, points[i] * kTwipsPerPoint);
            painter.restore();
        }
    }
    return out.data();
}

QByteArray written(QPDF &pdf)
{
    QPDFWriter w(pdf);
    w.setOutputMemory();
    w.write();
    const std::shared_ptr<Buffer> b = w.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char *>(b->getBuffer()), qsizetype(b->getSize()));
}

} // namespace

QVector<QSizeF> SheetSizes(const QByteArray &pdf)
{
    QVector<QSizeF> sizes;
    try {
        QPDF doc;
        open(doc, "page", pdf);
        for (QPDFPageObjectHelper &p : QPDFPageDocumentHelper(doc).getAllPages())
            sizes << pointsOf(p) * kTwipsPerPoint;
    } catch (const std::exception &) {
        // Sizes gathered before the failure are dropped, so a caller gets all the sheets or none.
        sizes.clear();
    }
    return sizes;
}

QByteArray Compose(const QByteArray &body, const SheetDraw &draw, const QVector<int> &chosen, int copies)
{
    try {
        QPDF doc;
        open(doc, "page", body);
        QPDFPageDocumentHelper pagesOf(doc);
        std::vector<QPDFPageObjectHelper> pages = pagesOf.getAllPages();
        if (pages.empty())
            return {};
        QVector<QSizeF> points;
        for (QPDFPageObjectHelper &p : pages)
            points << pointsOf(p);

        // Content copied from another document may be fetched only when the result is written, so
        // drawing and drawn must both live until written(doc) returns.
        QPDF drawing;
        const QByteArray drawn = overlay(points, draw);
        open(drawing, "header and footer", drawn);
        std::vector<QPDFPageObjectHelper> over = QPDFPageDocumentHelper(drawing).getAllPages();
        if (over.size() != pages.size())
            return {};
        for (size_t i = 0; i < pages.size(); ++i) {
            QPDFPageObjectHelper &page = pages[i];
            QPDFObjectHandle form = doc.copyForeignObject(over[i].getFormXObjectForPage());
            // The true flag gives the page its own copy of resources it inherits or shares, so the
            // name added below does not show up on other pages.
            QPDFObjectHandle resources = page.getAttribute("/Resources", true);
            if (!resources.isDictionary()) {
                resources = QPDFObjectHandle::newDictionary();
                page.getObjectHandle().replaceKey("/Resources", resources);
            }
            if (!resources.getKey("/XObject").isDictionary())
                resources.replaceKey("/XObject", QPDFObjectHandle::newDictionary());
            int suffix = 0;
            const std::string name = resources.getUniqueResourceName("/Fx", suffix);
            resources.getKey("/XObject").replaceKey(name, form);
            // The flags undo the page's own rotation and scaling for the drawing and let it shrink
            // to fit the media box but not grow.
            const std::string place =
                page.placeFormXObject(form, name, page.getMediaBox().getArrayAsRectangle(), true, true, false);
            // The body's own graphics state ends before the drawing starts.
            page.addPageContents(QPDFObjectHandle::newStream(&doc, "q\n"), true);
            // The leading newline keeps Q apart from the last operator of the body's contents.
            page.addPageContents(QPDFObjectHandle::newStream(&doc, "\nQ\n" + place), false);
        }

        // Indexes count from 0; those out of range are skipped, while order and repeats are kept.
        // For three sheets, 2, 0, 9 becomes 2, 0. An empty choice means all sheets, but a choice
        // with no valid index gives an empty result.
        QVector<int> order;
        for (int i : chosen)
            if (i >= 0 && i < int(pages.size()))
                order << i;
        if (chosen.isEmpty())
            for (int i = 0; i < int(pages.size()); ++i)
                order << i;
        if (order.isEmpty())
            return {};
        for (QPDFPageObjectHelper &p : pages)
            pagesOf.removePage(p);
        std::set<int> placed;
        // Copies come out as whole sets: order 2, 0 with two copies gives 2, 0, 2, 0. A count
        // below 1 prints one set. The drawing is already merged, so repeated sheets carry it too.
        for (int copy = 0; copy < qMax(1, copies); ++copy)
            for (int i : order) {
                // A sheet printed twice is a second page object over the same contents.
                pagesOf.addPage(placed.insert(i).second ? pages[size_t(i)] : pages[size_t(i)].shallowCopyPage(),
                                false);
            }
        return written(doc);
    } catch (const std::exception &) {
        return {};
    }
}

} // namespace PagePdf
