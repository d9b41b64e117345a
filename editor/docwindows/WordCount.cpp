/*
 * Computes the word count figures from plain text whose line ends are first brought to one form.
 * Words and characters work on the CR LF text from CrLfText, lines and pages on the LF text that
 * storeText derives from it. Lines come from a Qt layout at a fixed resolution and width, pages
 * from Paginator, and Count gathers them all.
 */
#include "WordCount.h"
#include "TextTrim.h"

#include "printing/Paginator.h"
#include "printing/clsPRINTING.h"
#include "startup/Services.h"
#include "startup/clsLIBRARY.h"
#include "startup/modNUMBERS.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace WordCount {
namespace {

// The text as the store holds it: every line end one LF.
QString storeText(const QString &text)
{
    // Going through CrLfText first also catches lone CRs and the Unicode separators, which the
    // replacement below would miss.
    QString t = CrLfText(text);
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return t;
}

// Lays text out at a fixed 96 dpi, whatever screen the program runs on, so that inches and
// font points agree. The image only serves as the layout's paint device.
struct FixedDpiDocument {
    // Declared before doc so that it outlives the layout that points to it.
    QImage device{1, 1, QImage::Format_RGB32};
    QTextDocument doc;

    FixedDpiDocument(const QString &text, const QFont &font)
    {
        // 96 / 0.0254 is about 3779.5, rounded to 3780 dots per metre.
        const int dotsPerMeter = qRound(96 / 0.0254);
        device.setDotsPerMeterX(dotsPerMeter);
        device.setDotsPerMeterY(dotsPerMeter);
        doc.documentLayout()->setPaintDevice(&device);
        doc.setDefaultFont(font);
        // The default margin would narrow the width left for the lines.
        doc.setDocumentMargin(0);
        doc.setPlainText(text);
    }
};

} // namespace

QString CrLfText(const QString &text)
{
    QString out;
    out.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == '\r') {
            // The LF of a pair is skipped, so CR LF CR gives two line ends, not three.
            out += QLatin1String("\r\n");
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if (c == '\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            out += QLatin1String("\r\n");
        } else {
            out += c;
        }
    }
    return out;
}

int Words(const QString &text)
{
    clsLIBRARY library;
    return library.StringWordCount(CrLfText(text));
}

int Characters(const QString &text)
{
    QString t = CrLfText(text);
    // Replaced before trimming, so outer line ends go with the outer spaces: " ab" plus a line end
    // counts 2. Tabs still count.
    t.replace(QLatin1String("\r\n"), QLatin1String(" "));
    return int(TrimSpaces(t).size());
}

int Lines(const QString &text, const QFont &font)
{
    const QString t = storeText(text);
    qsizetype last = t.size() - 1;
    // Only the end is skipped; blank lines before the text still count, so two line ends followed
    // by "a" give 3 lines.
    while (last >= 0 && (t[last] == ' ' || t[last] == '\n'))
        --last;
    if (last < 0)
        return 1;

    FixedDpiDocument store(t, font);
    store.doc.setTextWidth(kStoreWidthPixels);
    store.doc.documentLayout()->documentSize(); // lays the whole text out

    int line = 0;
    for (QTextBlock b = store.doc.begin(); b.isValid(); b = b.next()) {
        const int start = b.position();
        // The block's length includes its separator, so the blocks cover every position without
        // gaps. If the first paragraph wraps onto 2 lines and the last character is on the first
        // line of the second, the result is 2 + 0 + 1 = 3.
        if (last >= start && last < start + b.length()) {
            const QTextLine l = b.layout()->lineForTextPosition(int(last) - start);
            return line + (l.isValid() ? l.lineNumber() : 0) + 1;
        }
        line += qMax(1, b.layout()->lineCount());
    }
    return line;
}

int Pages(const QString &text, const QFont &font, int left, int top, int right, int bottom)
{
    if (left < 0 || top < 0 || right < 0 || bottom < 0)
        return 0;
    // Margins takes left, right, top, bottom, unlike this function's parameter order.
    return Pages(text, font, Margins{double(left), double(right), double(top), double(bottom)}, PageGeometry::Paper{});
}

int Pages(const QString &text, const QFont &font, const Margins &margins, const PageGeometry::Paper &paper)
{
    PrintContent content;
    content.text = storeText(text);
    content.font = font;
    return Paginator::PagesFor(content, paper, margins);
}

Margins MarginsLoad() { return clsPRINTING::StoredMargins(); }

Figures Count(const QString &documentText, const QString &selectionText, const QFont &font, const Margins &margins)
{
    Figures f;
    f.words = Words(documentText);
    f.characters = Characters(documentText);
    f.wordsSelected = Words(selectionText);
    f.charactersSelected = Characters(selectionText);
    // The printer's paper, each margin taken as the nearest whole inch (halves to the even one).
    const PageGeometry::Paper paper = svc::clsPRINTING ? svc::clsPRINTING->Printer().Paper() : PageGeometry::Paper{};
    // A margin of 1.5 becomes 2, and so does 2.5. The rounded values serve the page count alone;
    // Lines depends on neither margins nor paper.
    const Margins whole{modNUMBERS::RoundEven(margins.left), modNUMBERS::RoundEven(margins.right),
                        modNUMBERS::RoundEven(margins.top), modNUMBERS::RoundEven(margins.bottom)};
    f.pages = Pages(documentText, font, whole, paper);
    f.lines = Lines(documentText, font);
    return f;
}

} // namespace WordCount
