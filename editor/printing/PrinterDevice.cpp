/*
 * Wraps one QPrinter that stands either for a print queue or for the PDF file printer, told apart
 * by its output format alone. Select, SetPaperSize and SetOrientation change that printer and then
 * reset its margins to the minimum; Paper reads the sheet back from its layout, and the pixel
 * sizes are derived from Paper and the resolution. PrintPdf does not paint through the QPrinter:
 * it takes finished PDF bytes and writes them to the named file or hands them to CUPS.
 */
#include "PrinterDevice.h"

#include "startup/modNUMBERS.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cmath>
#include <cups/cups.h>

namespace {

// Half a millimetre of tolerance, because sizes that went through points or a printer's own list
// rarely come back exact.
bool sameSize(const QSizeF &a, const QSizeF &b)
{
    return std::abs(a.width() - b.width()) <= 0.5 && std::abs(a.height() - b.height()) <= 0.5;
}

// The printable area as large as the printer allows: the layout's margins are its minimum
// ones, so what the page layout calls printable is what the printer can reach.
void marginsToMinimum(QPrinter *p)
{
    // Has to run again after a change of printer, paper or orientation, since the minimum margins
    // can differ for each.
    QPageLayout l = p->pageLayout();
    p->setPageMargins(l.minimumMargins(), l.units());
}

// A point is 20 twips: the 210 mm of A4 are 595.276 points and give 11906.
int twips(double points) { return int(modNUMBERS::RoundEven(points * 20)); }

} // namespace

QString PrinterDevice::PdfPrinterName() { return QStringLiteral("Print to PDF"); }

QList<PrinterDevice::Installed> PrinterDevice::Printers()
{
    QList<Installed> list;
    for (const QPrinterInfo &info : QPrinterInfo::availablePrinters())
        list << Installed{info.printerName(), QStringLiteral("CUPS")};
    list << Installed{PdfPrinterName(), QStringLiteral("FILE:")};
    return list;
}

PrinterDevice::PrinterDevice() : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // Puts the origin at the corner of the sheet instead of the corner of the printable area.
    m_printer->setFullPage(true);
    const QPrinterInfo def = QPrinterInfo::defaultPrinter();
    if (!def.isNull()) {
        m_printer->setOutputFormat(QPrinter::NativeFormat);
        m_printer->setPrinterName(def.printerName());
    } else {
        m_printer->setOutputFormat(QPrinter::PdfFormat);
    }
    marginsToMinimum(m_printer.get());
}

PrinterDevice::~PrinterDevice() = default;

QString PrinterDevice::DeviceName() const { return IsPdf() ? PdfPrinterName() : m_printer->printerName(); }

bool PrinterDevice::IsPdf() const { return m_printer->outputFormat() == QPrinter::PdfFormat; }

bool PrinterDevice::Select(const QString &deviceName)
{
    // Taken before the switch, because a new queue can bring its own default paper and
    // orientation.
    const QPageLayout before = m_printer->pageLayout();
    if (deviceName == PdfPrinterName()) {
        m_printer->setOutputFormat(QPrinter::PdfFormat);
    } else {
        const QPrinterInfo info = QPrinterInfo::printerInfo(deviceName);
        // Leaves before anything is changed, so an unknown name keeps the current printer as it
        // was.
        if (info.isNull())
            return false;
        // A queue prints to its printer, never to the file the PDF printer wrote last.
        m_printer->setOutputFileName(QString());
        m_printer->setOutputFormat(QPrinter::NativeFormat);
        m_printer->setPrinterName(deviceName);
    }
    // The paper and orientation chosen stay where the new printer takes them.
    m_printer->setPageSize(before.pageSize());
    m_printer->setPageOrientation(before.orientation());
    marginsToMinimum(m_printer.get());
    return true;
}

int PrinterDevice::PaperSize() const
{
    const QSizeF mm = m_printer->pageLayout().pageSize().size(QPageSize::Millimeter);
    // The remembered code counts only while its size is still the one in force. After the paper
    // was changed some other way, such as through printer(), the code is looked up from the size.
    // The page size is the paper before it is turned, so landscape does not upset the comparison.
    if (m_paperCode && sameSize(PageGeometry::PaperMillimetres(m_paperCode), mm))
        return m_paperCode;
    return PageGeometry::PaperCodeOf(mm);
}

bool PrinterDevice::SetPaperSize(int code)
{
    const QSizeF mm = PageGeometry::PaperMillimetres(code);
    if (mm.isEmpty())
        return false;
    const QPageSize size(mm, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    if (!IsPdf()) {
        const QPrinterInfo info(*m_printer);
        // A queue that takes custom sizes accepts the paper at once; otherwise one of its listed
        // sizes has to match. The PDF printer skips this test.
        bool offered = info.supportsCustomPageSizes();
        for (const QPageSize &s : info.supportedPageSizes())
            offered = offered || sameSize(s.size(QPageSize::Millimeter), mm);
        if (!offered)
            return false;
    }
    if (!m_printer->setPageSize(size))
        return false;
    // Stored only once the printer has taken the size, so a refused code does not replace the one
    // in force.
    m_paperCode = code;
    marginsToMinimum(m_printer.get());
    return true;
}

int PrinterDevice::Orientation() const
{
    return m_printer->pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}

bool PrinterDevice::SetOrientation(int orientation)
{
    if (orientation != 1 && orientation != 2)
        return false;
    const bool ok = m_printer->setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    marginsToMinimum(m_printer.get());
    return ok;
}

PageGeometry::Paper PrinterDevice::Paper() const
{
    // A copy, so the change of units stays out of the printer. It makes the minimum margins below
    // come out in points, the same unit as the full size.
    QPageLayout l = m_printer->pageLayout();
    l.setUnits(QPageLayout::Point);
    // The sheet from its size in millimetres: in whole points A4 would lose a tenth of a millimetre.
    const QRectF mm = l.fullRect(QPageLayout::Millimeter);
    const QRectF full(0, 0, mm.width() * 72 / 25.4, mm.height() * 72 / 25.4);
    const QMarginsF min = l.minimumMargins();
    PageGeometry::Paper p;
    p.width = twips(full.width());
    p.height = twips(full.height());
    p.offsetX = twips(min.left());
    p.offsetY = twips(min.top());
    // With 12 point margins on both sides, A4 gives (595.276 - 24) * 20, rounded to 11426, and an
    // offset of 240.
    p.printableWidth = twips(full.width() - min.left() - min.right());
    p.printableHeight = twips(full.height() - min.top() - min.bottom());
    return p;
}

int PrinterDevice::Resolution() const { return m_printer->resolution(); }

namespace {
// 11906 twips at 1200 dots to the inch are 9921.67, rounded to 9922 pixels.
int pixels(int twips, int resolution) { return int(std::lround(twips * double(resolution) / 1440.0)); }
} // namespace

int PrinterDevice::PhysicalWidthPixels() const { return pixels(Paper().width, Resolution()); }
int PrinterDevice::PhysicalHeightPixels() const { return pixels(Paper().height, Resolution()); }
int PrinterDevice::ScaleWidthPixels() const { return pixels(Paper().printableWidth, Resolution()); }
int PrinterDevice::ScaleHeightPixels() const { return pixels(Paper().printableHeight, Resolution()); }
// 1200 dots to the inch give 1.2 twips a pixel; a resolution of 0 gives 0 instead of a division by
// zero.
double PrinterDevice::TwipsPerPixelX() const { return Resolution() > 0 ? 1440.0 / Resolution() : 0; }
double PrinterDevice::TwipsPerPixelY() const { return TwipsPerPixelX(); }

QString PrinterDevice::OutputFileName() const { return m_printer->outputFileName(); }

void PrinterDevice::SetOutputFileName(const QString &path)
{
    // Naming a file turns a queue into the PDF printer; the PDF printer keeps its name empty.
    if (IsPdf())
        m_printer->setOutputFileName(path);
}

QPageLayout PrinterDevice::PageLayout(const PageGeometry::Margins &m) const
{
    const QPageLayout now = m_printer->pageLayout();
    // A separate layout without the printer's minimum margins, so the requested ones, in inches,
    // are not held to its printable area.
    return QPageLayout(now.pageSize(), now.orientation(), QMarginsF(m.left, m.top, m.right, m.bottom),
                       QPageLayout::Inch);
}

bool PrinterDevice::PrintPdf(const QByteArray &pdf, const QString &title, int copies) const
{
    if (pdf.isEmpty())
        return false;
    // The copies argument plays no part here; the file receives the bytes as they are.
    if (IsPdf()) {
        if (OutputFileName().isEmpty())
            return false;
        // QSaveFile replaces the target only on commit, so a failed write leaves an earlier file
        // of that name intact.
        QSaveFile file(OutputFileName());
        return file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size() && file.commit();
    }
    // The queue takes the PDF itself, so what it prints keeps its text and lines.
    QTemporaryFile file;
    // CUPS reads the file by its name, so the bytes must be flushed first. The file object has to
    // live until cupsPrintFile returns, because its destructor removes the file.
    if (!file.open() || file.write(pdf) != pdf.size() || !file.flush())
        return false;
    // A printer name can carry an instance after a slash; "Office/draft" is sent to the queue
    // "Office".
    const QByteArray queue = m_printer->printerName().section(QLatin1Char('/'), 0, 0).toUtf8();
    cups_option_t *options = nullptr;
    // cupsAddOption allocates the option array, which cupsFreeOptions releases below whether or
    // not the job was accepted.
    int count = cupsAddOption("copies", QByteArray::number(qMax(1, copies)).constData(), 0, &options);
    const int job = cupsPrintFile(queue.constData(), QFile::encodeName(file.fileName()).constData(),
                                  title.toUtf8().constData(), count, options);
    cupsFreeOptions(count, options);
    // CUPS returns 0 for a failure and otherwise the job's number, so true means the job was
    // queued, not that it has been printed.
    return job > 0;
}
