#include "SourceTextBox.h"

#include "HTMLCol.h"
#include "RichText.h"

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRawFont>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <vector>

namespace {

// The glyphs of the lines on show, gathered by font and colour, so that the whole view takes a
// handful of drawing calls whatever the number of tags on it.
class GlyphBatch
{
public:
    int fontOf(const QRawFont &font)
    {
        for (int i = 0; i < int(m_fonts.size()); ++i)
            if (m_fonts[size_t(i)] == font)
                return i;
        m_fonts.push_back(font);
        return int(m_fonts.size()) - 1;
    }

    void add(int font, QGlyphRun::GlyphRunFlags flags, QRgb colour, quint32 glyph, const QPointF &at)
    {
        if (m_last >= m_buckets.size() || !m_buckets[m_last].is(font, flags, colour)) {
            m_last = 0;
            while (m_last < m_buckets.size() && !m_buckets[m_last].is(font, flags, colour))
                ++m_last;
            if (m_last == m_buckets.size())
                m_buckets.push_back({font, flags, colour, {}, {}});
        }
        m_buckets[m_last].glyphs.push_back(glyph);
        m_buckets[m_last].positions.push_back(at);
    }

    void draw(QPainter &painter) const
    {
        for (const Bucket &b : m_buckets) {
            QGlyphRun run;
            run.setRawFont(m_fonts[size_t(b.font)]);
            run.setFlags(b.flags);
            run.setRawData(b.glyphs.data(), b.positions.data(), int(b.glyphs.size()));
            painter.setPen(QColor::fromRgba(b.colour));
            painter.drawGlyphRun(QPointF(), run);
        }
    }

private:
    struct Bucket {
        int font;
        QGlyphRun::GlyphRunFlags flags;
        QRgb colour;
        std::vector<quint32> glyphs;
        std::vector<QPointF> positions;
        bool is(int f, QGlyphRun::GlyphRunFlags fl, QRgb c) const { return font == f && flags == fl && colour == c; }
    };
    std::vector<QRawFont> m_fonts;
    std::vector<Bucket> m_buckets;
    size_t m_last = 0;
};

// A line whose characters each make one glyph, in order, once its tabs are left out (a tab
// makes none): Latin text, which is what HTML source nearly always is. Other lines (other
// scripts, right to left, ligatures, marks) ask the layout for the glyphs of each run of one
// colour instead, which is slower but right for any text.
bool plainGlyphs(QStringView text, int *tabs)
{
    *tabs = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\t')
            ++*tabs;
        else if (!((u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u < 0x300 && u != 0xAD)))
            return false;
    }
    return true;
}

// The selections over one block, as the plain editor works them out for its drawing.
QList<QTextLayout::FormatRange> blockSelections(const QAbstractTextDocumentLayout::PaintContext &context,
                                                const QTextBlock &block)
{
    QList<QTextLayout::FormatRange> selections;
    const int blpos = block.position();
    const int bllen = block.length();
    for (const QAbstractTextDocumentLayout::Selection &range : context.selections) {
        const int selStart = range.cursor.selectionStart() - blpos;
        const int selEnd = range.cursor.selectionEnd() - blpos;
        if (selStart < bllen && selEnd > 0 && selEnd > selStart) {
            selections.append({selStart, selEnd - selStart, range.format});
        } else if (!range.cursor.hasSelection() && range.format.hasProperty(QTextFormat::FullWidthSelection)
                   && block.contains(range.cursor.position())) {
            // A full-width selection names its line by a position alone.
            const QTextLine l = block.layout()->lineForTextPosition(range.cursor.position() - blpos);
            QTextLayout::FormatRange o{l.textStart(), l.textLength(), range.format};
            if (o.start + o.length == bllen - 1)
                ++o.length; // the line end too
            selections.append(o);
        }
    }
    return selections;
}

// The background of the selections over each line of a layout: the selected part of the
// line's text, the whole line's text where the selection covers it, to the right edge for a
// full-width selection that goes on past the line.
void fillSelections(QPainter &painter, const QTextLayout &layout, const QPointF &origin,
                    const QList<QTextLayout::FormatRange> &selections, const QRectF &clip)
{
    for (const QTextLayout::FormatRange &sel : selections) {
        const QBrush bg = sel.format.background();
        if (bg.style() == Qt::NoBrush)
            continue;
        const int s = sel.start, e = sel.start + sel.length;
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            const int from = line.textStart();
            const int to = from + line.textLength() + (i == layout.lineCount() - 1 ? 1 : 0);
            if (from > e || to <= s)
                continue;
            const bool endsInLine = e < to;
            const qreal x1 = s <= from ? line.x() : line.cursorToX(s);
            qreal x2 = endsInLine ? line.cursorToX(e) : line.x() + line.naturalTextWidth();
            if (!endsInLine && sel.format.boolProperty(QTextFormat::FullWidthSelection))
                x2 = clip.right() - origin.x() + 1;
            if (x2 > x1)
                painter.fillRect(QRectF(x1, line.y(), x2 - x1, line.height()).translated(origin), bg);
        }
    }
}

} // namespace

SourceTextBox::SourceTextBox(HTMLCol *owner) : QPlainTextEdit(owner), m_owner(owner)
{
    verticalScrollBar()->installEventFilter(this);
    horizontalScrollBar()->installEventFilter(this);
}

namespace {
// What the user does to the box: it meets the whole text, not the part made so far.
bool userInput(const QEvent *e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    case QEvent::MouseMove: // a drag, not the pointer passing by
        return static_cast<const QMouseEvent *>(e)->buttons() != Qt::NoButton;
    default:
        return false;
    }
}
} // namespace

bool SourceTextBox::event(QEvent *e)
{
    if (userInput(e))
        m_owner->boxComplete();
    return QPlainTextEdit::event(e);
}

bool SourceTextBox::viewportEvent(QEvent *e)
{
    if (userInput(e))
        m_owner->boxComplete();
    return QPlainTextEdit::viewportEvent(e);
}

bool SourceTextBox::eventFilter(QObject *o, QEvent *e)
{
    if (userInput(e))
        m_owner->boxComplete();
    return QPlainTextEdit::eventFilter(o, e);
}

void SourceTextBox::keyPressEvent(QKeyEvent *e) { m_owner->boxKeyPress(e); }
void SourceTextBox::keyReleaseEvent(QKeyEvent *e)
{
    if (m_owner->boxKeyRelease(e))
        QPlainTextEdit::keyReleaseEvent(e);
}

void SourceTextBox::mousePressEvent(QMouseEvent *e)
{
    m_owner->boxMouse(HTMLCol::MouseDownEvent, e);
    QPlainTextEdit::mousePressEvent(e);
}

void SourceTextBox::mouseMoveEvent(QMouseEvent *e)
{
    m_owner->boxMouse(HTMLCol::MouseMoveEvent, e);
    QPlainTextEdit::mouseMoveEvent(e);
}

void SourceTextBox::mouseReleaseEvent(QMouseEvent *e)
{
    QPlainTextEdit::mouseReleaseEvent(e);
    m_owner->boxMouse(HTMLCol::MouseUpEvent, e);
}

void SourceTextBox::mouseDoubleClickEvent(QMouseEvent *e)
{
    QPlainTextEdit::mouseDoubleClickEvent(e);
    m_owner->boxMouse(HTMLCol::DblClickEvent, e);
}

// Draws as the plain editor does (blocks from the first on show, their selections, the caret),
// but the glyphs in their characters' colours. What the box never shows is left to the plain
// editor: the placeholder of an empty box, the background below the text, the block caret.
void SourceTextBox::paintEvent(QPaintEvent *e)
{
    const QStringView text = m_owner->boxText();
    if (document()->isEmpty() || backgroundVisible() || overwriteMode()
        || document()->characterCount() - 1 != m_owner->boxHeld()) {
        QPlainTextEdit::paintEvent(e);
        return;
    }
    QPainter painter(viewport());
    QPointF offset(contentOffset());
    QRect er = e->rect();
    const QRect viewportRect = viewport()->rect();
    const qreal maximumWidth = document()->documentLayout()->documentSize().width();
    painter.setBrushOrigin(offset);
    // The right margin stays clear of full-width selections.
    const int maxX = int(offset.x() + qMax(qreal(viewportRect.width()), maximumWidth) - document()->documentMargin()
                         + cursorWidth());
    er.setRight(qMin(er.right(), maxX));
    painter.setClipRect(er);

    const QAbstractTextDocumentLayout::PaintContext context = getPaintContext();
    const QRgb textColour = context.palette.text().color().rgba();
    painter.setPen(context.palette.text().color());
    std::vector<QRgb> palette;
    for (int rgb : m_owner->boxPalette())
        palette.push_back(rgb == htmlcol::Automatic ? textColour : QRgb(0xFF000000u | uint(rgb)));
    const bool editable = !isReadOnly();

    GlyphBatch glyphs;
    struct Caret {
        QTextLayout *layout;
        QPointF offset;
        int position;
    };
    std::vector<Caret> carets;
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF r = blockBoundingRect(block).translated(offset);
        QTextLayout *layout = block.layout();
        if (!block.isVisible()) {
            offset.ry() += r.height();
            continue;
        }
        if (r.bottom() >= er.top() && r.top() <= er.bottom()) {
            const int blpos = block.position();
            const int bllen = block.length();
            const QList<QTextLayout::FormatRange> selections = blockSelections(context, block);
            if (!layout->preeditAreaText().isEmpty()) {
                // Text being composed by an input method: its own formats, drawn plain.
                layout->draw(&painter, offset, selections, er);
            } else {
                const QPointF origin = offset + layout->position();
                fillSelections(painter, *layout, origin, selections, er);
                const uint8_t *colours = m_owner->boxColours(blpos + bllen) + blpos;
                // A selection's own text colour goes over the characters' colours.
                auto colourAt = [&](int k) -> QRgb {
                    for (auto s = selections.crbegin(); s != selections.crend(); ++s)
                        if (k >= s->start && k < s->start + s->length && s->format.foreground().style() != Qt::NoBrush)
                            return s->format.foreground().color().rgba();
                    return colours[k] < palette.size() ? palette[colours[k]] : textColour;
                };
                for (int i = 0; i < layout->lineCount(); ++i) {
                    const QTextLine line = layout->lineAt(i);
                    const QRectF lr = line.rect().translated(origin);
                    if (lr.bottom() < er.top() || lr.top() > er.bottom())
                        continue;
                    const int from = line.textStart(), length = line.textLength();
                    if (length <= 0)
                        continue;
                    int tabs = 0;
                    const QList<QGlyphRun> runs = line.glyphRuns(from, length);
                    qsizetype count = 0;
                    for (const QGlyphRun &run : runs)
                        count += run.glyphIndexes().size();
                    if (plainGlyphs(text.mid(blpos + from, length), &tabs) && count == length - tabs) {
                        int k = from;
                        for (const QGlyphRun &run : runs) {
                            const int font = glyphs.fontOf(run.rawFont());
                            const QList<quint32> indexes = run.glyphIndexes();
                            const QList<QPointF> positions = run.positions();
                            for (qsizetype j = 0; j < indexes.size(); ++j, ++k) {
                                while (text[blpos + k] == u'\t')
                                    ++k;
                                glyphs.add(font, run.flags(), colourAt(k), indexes[j], positions[j] + origin);
                            }
                        }
                    } else {
                        for (int a = from; a < from + length;) {
                            const QRgb c = colourAt(a);
                            int b = a + 1;
                            while (b < from + length && colourAt(b) == c)
                                ++b;
                            for (const QGlyphRun &run : line.glyphRuns(a, b - a)) {
                                const int font = glyphs.fontOf(run.rawFont());
                                const QList<quint32> indexes = run.glyphIndexes();
                                const QList<QPointF> positions = run.positions();
                                for (qsizetype j = 0; j < indexes.size(); ++j)
                                    glyphs.add(font, run.flags(), c, indexes[j], positions[j] + origin);
                            }
                            a = b;
                        }
                    }
                }
            }
            const bool drawCaret = (editable || (textInteractionFlags() & Qt::TextSelectableByKeyboard))
                                   && context.cursorPosition >= blpos && context.cursorPosition < blpos + bllen;
            if (drawCaret || (editable && context.cursorPosition < -1 && !layout->preeditAreaText().isEmpty())) {
                int cpos = context.cursorPosition;
                if (cpos < -1)
                    cpos = layout->preeditAreaPosition() - (cpos + 2);
                else
                    cpos -= blpos;
                carets.push_back({layout, offset, cpos});
            }
        }
        offset.ry() += r.height();
        if (offset.y() > viewportRect.height())
            break;
    }
    glyphs.draw(painter);
    painter.setPen(context.palette.text().color());
    for (const Caret &c : carets)
        c.layout->drawCursor(&painter, c.offset, c.position, cursorWidth());
}

// At a new width the plain editor lays every line out again, which gives each line of a big
// page a layout object of its own (some 260 bytes a line) kept until the text goes; the source
// view meets a new width when it is first shown, the page put in while it was hidden. A line
// that is not wrapped is laid out the same at any width when it starts at the left edge, so
// such a box takes a new width as if it had kept its width: the scroll bars follow the new
// size, the lines stay as they were laid out.
void SourceTextBox::resizeEvent(QResizeEvent *e)
{
    if (e->oldSize().width() != e->size().width() && layoutKeepsAtAnyWidth()) {
        QResizeEvent sameWidth(e->size(), QSize(e->size().width(), e->oldSize().height()));
        QPlainTextEdit::resizeEvent(&sameWidth);
        return;
    }
    QPlainTextEdit::resizeEvent(e);
}

// Whether the lines as laid out stay right at the box's new width. The width they were laid
// out at places only a line that is not left aligned, and it is the least width the text
// scrolls over: no matter while every line laid out so far fits the box, as a new layout would
// then reach no wider either.
bool SourceTextBox::layoutKeepsAtAnyWidth() const
{
    if (lineWrapMode() != NoWrap)
        return false;
    const QTextOption option = document()->defaultTextOption();
    if (option.wrapMode() != QTextOption::NoWrap || (option.alignment() & (Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify)))
        return false;
    return document()->documentLayout()->documentSize().width() <= viewport()->width();
}

// Qt 6.4 reads the first format of what is pasted without looking whether there is one, and
// crashes on an empty clipboard; with nothing to paste there is nothing to do.
void SourceTextBox::insertFromMimeData(const QMimeData *source)
{
    if (source && !source->formats().isEmpty())
        QPlainTextEdit::insertFromMimeData(source);
}
