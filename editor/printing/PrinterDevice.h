#pragma once
// The program's current printer: one of the installed printers (the print server's queues)
// or "Print to PDF", which writes a PDF file and is always there, so a machine without a
// printer still prints. Page Setup, the print loop and the preview all use it in its present
// state: its paper size, orientation and the sizes measured from them.
#include "PageGeometry.h"

#include <QByteArray>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <memory>

class QPrinter;

class PrinterDevice
{
public:
    struct Installed {
        QString DeviceName;
        QString Port;
    };
    // The name the PDF file printer goes by.
    static QString PdfPrinterName();
    // The printers in order: the print server's queues, then the PDF file printer.
    static QList<Installed> Printers();

    PrinterDevice();
    ~PrinterDevice();

    QPrinter *printer() const { return m_printer.get(); }

    QString DeviceName() const;
    bool IsPdf() const;
    // Makes a printer of the list current; false when there is no such printer.
    bool Select(const QString &deviceName);

    // The paper-size code in force (the codes of PageGeometry::PaperSizes).
    int PaperSize() const;
    // Sets a paper size; false when the printer cannot use it (the user-defined size, a size
    // the queue does not offer), and the size in force stays.
    bool SetPaperSize(int code);
    // 1 portrait, 2 landscape.
    int Orientation() const;
    bool SetOrientation(int orientation);

    // The sheet in twips as the orientation turns it: paper, printable area and its offsets.
    PageGeometry::Paper Paper() const;
    // Device pixels: the printer's resolution, the whole sheet and the printable area.
    int Resolution() const;
    int PhysicalWidthPixels() const;
    int PhysicalHeightPixels() const;
    int ScaleWidthPixels() const;
    int ScaleHeightPixels() const;
    double TwipsPerPixelX() const;
    double TwipsPerPixelY() const;

    // The sheet in force as the page layout of a rendered page, inside these margins.
    QPageLayout PageLayout(const PageGeometry::Margins &margins) const;
    // Prints a finished PDF: the PDF printer writes it to its file, a queue takes it as a job
    // of that title with its copies. False when that failed.
    bool PrintPdf(const QByteArray &pdf, const QString &title, int copies) const;

    // The file the PDF printer writes next; "" until the print dialog or a caller names one.
    QString OutputFileName() const;
    void SetOutputFileName(const QString &path);

private:
    std::unique_ptr<QPrinter> m_printer;
    int m_paperCode = 0; // the code last set, kept where several codes share one size
};
