#pragma once
// The services the printing tests need, a recording message catalogue, and the PDF file that
// the PDF printer writes, read back with the system's PDF tools.
#include "common/TestEnv.h"
#include "printing/HeaderFooter.h"
#include "printing/PrinterDevice.h"
#include "printing/clsPRINTING.h"
#include "startup/Services.h"
#include "startup/clsREGISTRY.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QVector>
#include <QStandardPaths>
#include <gtest/gtest.h>

class RecordingStatus : public clsSTATUS
{
public:
    void MessageBoxOpen(long Number, const QString &, const QString &) override { messages.push_back(Number); }
    int MessageBoxQuestionOpen(long, const QString &) override { return vbNo; }
    std::vector<long> messages;
};

struct PrintServices {
    RecordingStatus status;
    PrintServices()
    {
        svc::clsSTATUS = &status;
        svc::CreateAll();
        modTEXTLIB::TextLibraryLoad();
        QApplication::setQuitOnLastWindowClosed(false);
    }
    static PrintServices &get()
    {
        static PrintServices s;
        return s;
    }
};

namespace pdf {
// Runs a PDF tool and gives what it printed; "" when the tool is missing or fails.
inline QString run(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
inline int pages(const QString &path)
{
    const QString info = run("pdfinfo", {path});
    for (const QString &line : info.split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}
inline QString text(const QString &path, int page)
{
    return run("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-layout", path, "-"});
}
// A word of a printout and its box in points from the sheet's top-left corner.
struct Word {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};
struct Sheet {
    double width = 0, height = 0; // points
    QVector<Word> words;
};
// Every sheet's words as the PDF tools find them.
inline QVector<Sheet> words(const QString &path)
{
    QVector<Sheet> sheets;
    const QString xml = run("pdftotext", {"-bbox", path, "-"});
    static const QRegularExpression pageRe("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">");
    static const QRegularExpression wordRe(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    for (const QString &line : xml.split('\n')) {
        const QRegularExpressionMatch p = pageRe.match(line);
        if (p.hasMatch()) {
            sheets.push_back(Sheet{p.captured(1).toDouble(), p.captured(2).toDouble(), {}});
            continue;
        }
        const QRegularExpressionMatch w = wordRe.match(line);
        if (w.hasMatch() && !sheets.isEmpty())
            sheets.back().words.push_back(Word{w.captured(5), w.captured(1).toDouble(), w.captured(2).toDouble(),
                                               w.captured(3).toDouble(), w.captured(4).toDouble()});
    }
    return sheets;
}
// The number of pictures in a PDF (pdfimages lists one a line under two heading lines).
inline int images(const QString &path)
{
    const QStringList lines = run("pdfimages", {"-list", path}).split('\n', Qt::SkipEmptyParts);
    return lines.size() >= 2 ? int(lines.size()) - 2 : -1;
}
// A page drawn at a low resolution, to look at what the text tools cannot read.
inline QImage image(const QString &path, int page)
{
    const QString base = path + QStringLiteral(".page%1").arg(page);
    run("pdftoppm", {"-r", "30", "-f", QString::number(page), "-l", QString::number(page), "-singlefile", "-png",
                     path, base});
    QImage img(base + ".png");
    QFile::remove(base + ".png");
    return img;
}
} // namespace pdf

class PrintTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable("pdfinfo").isEmpty()) << "pdfinfo: tools/setup.sh installs it";
        ASSERT_FALSE(QStandardPaths::findExecutable("pdftotext").isEmpty());
        s = &PrintServices::get();
        s->status.messages.clear();
        printing = svc::clsPRINTING;
        ASSERT_TRUE(printing->Printer().Select(PrinterDevice::PdfPrinterName()));
        ASSERT_TRUE(printing->Printer().SetPaperSize(1)); // Letter
        ASSERT_TRUE(printing->Printer().SetOrientation(1));
        for (int i = 0; i < 4; ++i)
            setting(marginsKey(), QStringLiteral("Page Margin %1").arg(i), "1");
        headerFooter({});
    }
    static QString marginsKey()
    {
        return modTEXTLIB::strREGROOT + "frmPRNTPRVW" + modTEXTLIB::strREGDETAILS;
    }
    static void setting(const QString &key, const QString &name, const QString &value)
    {
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, key, name, value);
    }
    static QString stored(const QString &key, const QString &name)
    {
        return svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, key, name, "<missing>");
    }
    // Every header and footer switch on or off, with the texts given.
    static void headerFooter(const QMap<QString, QString> &values)
    {
        for (const char *name : {"chkTitle", "chkHLine", "chkDate", "chkTime", "chkField1", "chkField2", "chkFLine",
                                 "chkPgNo"})
            setting(HeaderFooter::SettingsKey(), name, values.value(name, "0"));
        for (const char *name : {"txtTitle", "txtField1", "txtField2"})
            if (values.contains(name))
                setting(HeaderFooter::SettingsKey(), name, values.value(name));
    }
    // A new PDF file for the PDF printer to write.
    QString pdfFile(const char *name)
    {
        const QString path = testenv::freshDir(name) + "/out.pdf";
        printing->Printer().SetOutputFileName(path);
        return path;
    }
    static QString numberedLines(int n)
    {
        QString t;
        for (int i = 1; i <= n; ++i)
            t += QStringLiteral("Line %1 of the printed text\n").arg(i);
        return t;
    }
    // A text box as a text document shows it.
    static std::unique_ptr<QPlainTextEdit> textBox(const QString &text)
    {
        auto box = std::make_unique<QPlainTextEdit>();
        box->setFont(QFont("Courier New", 10));
        box->setPlainText(text);
        return box;
    }
    PrintServices *s = nullptr;
    clsPRINTING *printing = nullptr;
};
