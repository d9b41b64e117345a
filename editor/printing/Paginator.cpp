/*
 * Builds the pages of a printout from a control's text and answers questions about them.
 * FromControl gathers text, font and colours into a PrintContent; the Paginator constructor lays
 * that out once in an off-screen document and notes the page and first character of the lines it
 * finds. PageStart and DrawPage only read those tables, so a page drawn later has the same line
 * breaks as the page that was counted. Lengths, font sizes included, are in twips, and the
 * document, its paint device and the tables have to stay together for as long as the object lives.
 */
#include "Paginator.h"

#include "controls/buttons/htmlcol/RichText.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QVariant>
#include <cmath>

namespace {

// Every line end of a control's text as one "\n" (a cursor's selection gives U+2029).
QString lfText(QString t)
{
    // The pair has to go first: replacing lone "\r" before it would turn "a\r\nb" into "a\n\nb",
    // an extra empty line.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    t.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return t;
}

// The font's size in twips, so the layout gives the same lines on every device.
QFont twipsFont(QFont f)
{
    // A point is 20 twips, so a 12 point font becomes 240 pixels high on the 1440 dpi device. A
    // font set in pixels reports no point size and takes the second branch at 15 twips a pixel,
    // which is 1440 / 96.
    if (f.pointSizeF() > 0)
        f.setPixelSize(qMax(1, int(std::lround(f.pointSizeF() * 20))));
    else if (f.pixelSize() > 0)
        f.setPixelSize(f.pixelSize() * 15);
    PrintContent::NoLigatures(f);
    return f;
}

} // namespace

void PrintContent::NoLigatures(QFont &font)
{
    // Any spacing between letters, however small, turns the shaper's ligatures off.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.05); // the smallest step a layout keeps
}

QFont PrintContent::ControlFont(QObject *control)
{
    if (!control)
        return QFont();
    const QVariant f = control->property("Font");
    if (f.isValid() && f.canConvert<QFont>())
        return f.value<QFont>();
    if (auto *w = qobject_cast<QWidget *>(control))
        return w->font();
    return QFont();
}

bool PrintContent::HasSelection(QObject *control)
{
    if (auto *p = qobject_cast<QPlainTextEdit *>(control))
        return p->textCursor().hasSelection();
    if (auto *t = qobject_cast<QTextEdit *>(control))
        return t->textCursor().hasSelection();
    // A missing SelLength reads as an empty text, which converts to 0, so such a control counts as
    // having no selection.
    return control && control->property("SelLength").toString().trimmed().toDouble() > 0;
}

PrintContent PrintContent::FromControl(QObject *control, bool selectionOnly, bool rich)
{
    PrintContent c;
    if (!control)
        return c;
    c.font = ControlFont(control);
    if (auto *p = qobject_cast<QPlainTextEdit *>(control)) {
        c.text = lfText(selectionOnly ? p->textCursor().selectedText() : p->toPlainText());
        return c;
    }
    if (auto *t = qobject_cast<QTextEdit *>(control)) {
        c.text = lfText(selectionOnly ? t->textCursor().selectedText() : t->toPlainText());
        return c;
    }
    QVariant text = control->property("Text");
    if (!text.isValid())
        text = control->property("text"); // the source box's spelling
    QString whole = lfText(text.toString());
    int start = 0, length = int(whole.size());
    if (selectionOnly) {
        // Both values are clamped to the text: with 10 characters, SelStart 8 and SelLength 5 give
        // start 8 and length 2.
        start = qBound(0, control->property("SelStart").toString().toInt(), int(whole.size()));
        length = qBound(0, control->property("SelLength").toString().toInt(), int(whole.size()) - start);
    }
    c.text = whole.mid(start, length);
    if (rich) {
        const QVariant rtf = control->property("TextRTF");
        if (rtf.isValid()) {
            const htmlcol::RichContent coloured = htmlcol::RtfRead(rtf.toString());
            // Colours only where the rich form holds the same characters as the text.
            if (coloured.text == whole && coloured.colours.size() == size_t(whole.size()))
                c.colours.assign(coloured.colours.begin() + start, coloured.colours.begin() + start + length);
        }
    }
    return c;
}

Paginator::Paginator(const PrintContent &content, const QSizeF &bodyTwips)
    : m_body(bodyTwips), m_device(std::make_unique<QImage>(1, 1, QImage::Format_RGB32)),
      m_doc(std::make_unique<QTextDocument>())
{
    // 1440 dots to the inch are 1440 / 0.0254 = 56692.9 dots to the metre, rounded to 56693.
    const int dotsPerMeter = int(std::lround(1440 / 0.0254));
    m_device->setDotsPerMeterX(dotsPerMeter);
    m_device->setDotsPerMeterY(dotsPerMeter);
    // The layout keeps only a pointer to the image. m_device is declared before m_doc and so
    // destroyed after it; keep that order.
    m_doc->documentLayout()->setPaintDevice(m_device.get());
    // Qt's default document margin would narrow the lines and move them off the body's corner.
    m_doc->setDocumentMargin(0);
    m_doc->setDefaultFont(twipsFont(content.font));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTabStopDistance(720); // every half inch
    m_doc->setDefaultTextOption(option);

    // The line end after the last line starts no line of its own.
    QString text = content.text;
    // Only one line end goes: "a\n" prints one line, "a\n\n" prints two, the second empty.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    // Tested on the text as given, so a lone "\n" does not count as empty although nothing is left
    // of it after the chop.
    m_emptyText = content.text.isEmpty();
    m_doc->setPlainText(text);

    if (!content.colours.empty()) {
        QTextCursor cursor(m_doc.get());
        cursor.beginEditBlock();
        const int n = int(qMin<qsizetype>(text.size(), qsizetype(content.colours.size())));
        // Equal neighbours are formatted as one run: colours -1, 255, 255, 0 give the runs 0 to 1,
        // 1 to 3 and 3 to 4, and the first keeps the default because -1 is no colour.
        for (int i = 0; i < n;) {
            const int colour = content.colours[size_t(i)];
            int j = i + 1;
            while (j < n && content.colours[size_t(j)] == colour)
                ++j;
            if (colour >= 0) {
                cursor.setPosition(i);
                cursor.setPosition(j, QTextCursor::KeepAnchor);
                QTextCharFormat f;
                f.setForeground(QColor::fromRgb(QRgb(colour)));
                cursor.mergeCharFormat(f);
            }
            i = j;
        }
        cursor.endEditBlock();
    }

    // Leaves the page count at 0 and the tables empty, which PageStart and DrawPage catch with
    // their range checks.
    if (bodyTwips.width() < 1 || bodyTwips.height() < 1)
        return;
    m_doc->setPageSize(bodyTwips);
    m_doc->documentLayout()->documentSize(); // lays the whole text out

    const double pageHeight = bodyTwips.height();
    int blockIndex = 0;
    for (QTextBlock b = m_doc->begin(); b.isValid(); b = b.next(), ++blockIndex) {
        const QTextLayout *layout = b.layout();
        const double blockTop = layout->position().y();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine l = layout->lineAt(i);
            const double top = blockTop + l.y();
            // The half twip absorbs rounding in the layout: on pages 12960 high, a line at 12959.8
            // belongs to page 1, not to the bottom of page 0.
            const int page = int(std::floor((top + 0.5) / pageHeight));
            m_lines.push_back(Line{blockIndex, i, top, page, b.position() + l.textStart()});
        }
    }
    if (m_lines.empty())
        return;
    m_pageCount = m_lines.back().page + 1;
    // A page that no line starts on (under a line taller than a page) begins at the next line.
    const int none = int(m_lines.size());
    m_firstLine.fill(none, m_pageCount);
    for (int i = 0; i < none; ++i)
        if (m_firstLine[m_lines[size_t(i)].page] == none)
            m_firstLine[m_lines[size_t(i)].page] = i;
    // Runs backwards so that several such pages in a row all get filled: with six lines, 0, 6, 5
    // becomes 0, 5, 5. The last page has a line by construction, since the count came from it.
    for (int p = m_pageCount - 2; p >= 0; --p)
        if (m_firstLine[p] == none)
            m_firstLine[p] = m_firstLine[p + 1];
}

Paginator::~Paginator() = default;

int Paginator::PagesFor(const PrintContent &content, const PageGeometry::Paper &paper, const PageGeometry::Margins &m)
{
    // Does a complete layout in a temporary Paginator on each call, so its cost grows with the
    // text.
    const PageGeometry::Rect body = PageGeometry::PageRectangles(paper, m).render;
    return Paginator(content, QSizeF(body.width(), body.height())).PageCount();
}

int Paginator::PageStart(int page) const
{
    // The document counts one closing paragraph separator as a character; without it this is the
    // length of the text laid out.
    if (page < 0 || page >= m_pageCount)
        return int(m_doc->characterCount()) - 1;
    const int first = m_firstLine[page];
    return first < int(m_lines.size()) ? m_lines[size_t(first)].start : int(m_doc->characterCount()) - 1;
}

void Paginator::DrawPage(QPainter *painter, int page, const QPointF &origin) const
{
    if (!painter || page < 0 || page >= m_pageCount)
        return;
    const double pageTop = page * m_body.height();
    painter->save();
    painter->setPen(Qt::black);
    // On a page where no line starts, the first index points to a line of a later page, so the
    // loop ends at once and the sheet stays blank.
    for (size_t i = size_t(m_firstLine[page]); i < m_lines.size() && m_lines[i].page == page; ++i) {
        const Line &l = m_lines[i];
        const QTextLayout *layout = m_doc->findBlockByNumber(l.block).layout();
        // A line adds its own offset within the block when it draws. With pages 12960 high, a line
        // at 13200 lands 240 below the origin of page 1.
        layout->lineAt(l.line).draw(painter, origin + layout->position() - QPointF(0, pageTop));
    }
    painter->restore();
}
