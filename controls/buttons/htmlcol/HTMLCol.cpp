#include "HTMLCol.h"

#include "RichText.h"
#include "SourceTextBox.h"
#include "platform/activex/ControlEvents.h"
#include "platform/activex/ControlFactory.h"
#include "platform/shell/SystemColors.h"
#include "platform/shell/Twips.h"
#include "platform/webbrowser/SyncWait.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QSaveFile>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

using namespace htmlcol;

static platform::ControlRegistration registration(
    QStringLiteral("ZAVControls.HTMLCol"), [](QWidget *p) -> QObject * { return new HTMLCol(p); });

namespace {

constexpr quint32 DefaultTextColour = 0x000000;
constexpr quint32 DefaultTagColour = 0xC00000;
constexpr quint32 DefaultPropertyColour = 0xC000C0;
constexpr quint32 DefaultValueColour = 0x00C000;
constexpr quint32 DefaultCommentColour = 0x0000FF;
constexpr int WindowBackground = int(0x80000005u);

// 0x00BBGGRR to 0xRRGGBB.
int rgbOf(quint32 ole) { return int(((ole & 0xFF) << 16) | (ole & 0xFF00) | ((ole >> 16) & 0xFF)); }

// The box's background in an OLE colour; one that names no colour leaves it as it was.
void backgroundSet(QWidget *box, int ole)
{
    const QColor c = platform::oleColor(quint32(ole));
    if (!c.isValid())
        return;
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, c);
    box->setPalette(pal);
}

QHash<int, QPointer<QPlainTextEdit>> &handles()
{
    static QHash<int, QPointer<QPlainTextEdit>> h;
    return h;
}

// Room to type into, so that keys do not move the whole page into a bigger buffer.
qsizetype withRoom(qsizetype size) { return size + size / 8 + 4096; }

// Characters the idle colouring takes at a time: well under a millisecond's work, so keys and
// clicks that come meanwhile wait no longer than that.
constexpr int SliceCharacters = 65536;

// Where a line ends for the box's document: at a CR LF pair, a lone CR or LF, a paragraph
// separator and the two frame marks; the box reads a line separator as a line end too.
constexpr char16_t LineEnds[] = {u'\n', u'\r', 0x2029, 0x2028, 0xFDD0, 0xFDD1};
inline bool endsLine(QChar c) { return std::find(std::begin(LineEnds), std::end(LineEnds), c.unicode()) != std::end(LineEnds); }

// True when the text holds a line end other than a line feed. Characters from U+2000 on are
// rare in source, and looking for them four at a time costs little.
bool holdsOtherLineEnds(QStringView text)
{
    if (text.contains(u'\r'))
        return true;
    const char16_t *p = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    bool high = false;
    for (; i + 4 <= n && !high; i += 4) {
        quint64 four;
        std::memcpy(&four, p + i, sizeof four);
        high = (four & 0xE000E000E000E000ull) != 0;
    }
    for (; i < n && !high; ++i)
        high = p[i] >= 0x2000;
    return high && std::any_of(std::begin(LineEnds) + 2, std::end(LineEnds), [&](char16_t c) { return text.contains(QChar(c)); });
}

// The text as the box holds it once loaded into its document, line ends as "\n"; a text with
// nothing to change comes back shared, not copied.
QString documentText(const QString &text)
{
    if (!holdsOtherLineEnds(text))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        out += endsLine(c) ? QChar(u'\n') : c;
    }
    return out;
}

// A whole number from text; false when the text is no number.
bool wholeNumber(const QString &text, int &out)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || std::fabs(v) > 2147483647.0)
        return false;
    out = int(std::nearbyint(v));
    return true;
}

} // namespace

HTMLCol::HTMLCol(QWidget *parent) : QWidget(parent)
{
    rtbTEXTBOX = new SourceTextBox(this);
    rtbTEXTBOX->setFrameShape(QFrame::NoFrame);
    rtbTEXTBOX->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    rtbTEXTBOX->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The host keeps its own undo history of the source; a second one inside the box would
    // double the memory of every big page and answer Ctrl+Z in its place.
    rtbTEXTBOX->setUndoRedoEnabled(false);
    QFont f(QStringLiteral("Courier New"));
    f.setPointSizeF(9.75);
    rtbTEXTBOX->setFont(f);
    m_palette.append(Automatic);

    static int nextHandle = 0x1000;
    m_hwnd = ++nextHandle;
    handles().insert(m_hwnd, rtbTEXTBOX);

    QTextDocument *doc = rtbTEXTBOX->document();
    connect(doc, &QTextDocument::contentsChange, this, &HTMLCol::onContentsChange);
    connect(rtbTEXTBOX, &QPlainTextEdit::textChanged, this, [this] {
        if (blnBUSY || m_quiet)
            return;
        emit Change();
        keepTextHTML();
    });
    connect(rtbTEXTBOX, &QPlainTextEdit::cursorPositionChanged, this, &HTMLCol::onCursorMoved);
    connect(rtbTEXTBOX, &QPlainTextEdit::selectionChanged, this, &HTMLCol::onCursorMoved);
    m_idle = new QTimer(this);
    m_idle->setSingleShot(true);
    m_idle->setInterval(0);
    connect(m_idle, &QTimer::timeout, this, &HTMLCol::colourSlice);
    m_making = new QTimer(this);
    m_making->setSingleShot(true);
    m_making->setInterval(0);
    connect(m_making, &QTimer::timeout, this, &HTMLCol::makeSlice);

    // Creation: default colours, wrapping at the box's edge, the patterns, the header.
    lngTEXTCOLOR = DefaultTextColour;
    lngTAGCOLOR = DefaultTagColour;
    lngPROPERTYCOLOR = DefaultPropertyColour;
    lngPROPERTYVALUECOLOR = DefaultValueColour;
    lngCOMMENTCOLOR = DefaultCommentColour;
    updateWrap();
    HeaderRTFBuild();
    blnBUSY = false;
}

HTMLCol::~HTMLCol() { handles().remove(m_hwnd); }

QPlainTextEdit *HTMLCol::BoxFromHwnd(int handle)
{
    QPlainTextEdit *b = handles().value(handle);
    if (auto *control = b ? qobject_cast<HTMLCol *>(b->parentWidget()) : nullptr)
        control->wake();
    return b;
}

QPlainTextEdit *HTMLCol::box() const
{
    wake();
    return rtbTEXTBOX;
}

QPlainTextEdit *HTMLCol::shownBox() const { return rtbTEXTBOX; }

namespace {
// From this size on the text's document goes while the box is out of sight: its text buffer,
// blocks and layouts take several times the text's own memory.
constexpr qsizetype kDormantChars = 512 * 1024;
// Making a document takes some 4 microseconds a line: a big page's takes longer than the
// switch to its source should. In sight again the document holds the lines on show first and
// takes the rest in slices of idle time of this length; keys, clicks and whatever else asks
// for the box wait for the rest.
constexpr int kMakeSliceMs = 6;
constexpr qsizetype kMakeChars = 32 * 1024;
} // namespace

void HTMLCol::showEvent(QShowEvent *e)
{
    wakeInSight();
    QWidget::showEvent(e);
}

void HTMLCol::hideEvent(QHideEvent *e)
{
    QWidget::hideEvent(e);
    if (m_text.size() >= kDormantChars)
        QTimer::singleShot(0, this, [this] {
            if (m_text.size() >= kDormantChars)
                sleep();
        });
}

void HTMLCol::sleep()
{
    if (m_dormant || isVisible())
        return;
    m_made = -1;
    m_making->stop();
    const QTextCursor c = rtbTEXTBOX->textCursor();
    m_lastAnchor = c.anchor();
    m_lastPosition = c.position();
    m_sleepHorizontal = rtbTEXTBOX->horizontalScrollBar()->value();
    m_sleepVertical = rtbTEXTBOX->verticalScrollBar()->value();
    m_quiet = true;
    rtbTEXTBOX->setPlainText(QString());
    m_quiet = false;
    m_dormant = true;
}

void HTMLCol::wake() const
{
    boxComplete();
    if (!m_dormant)
        return;
    auto *self = const_cast<HTMLCol *>(this);
    self->m_dormant = false;
    self->m_quiet = true;
    rtbTEXTBOX->setPlainText(m_text);
    const int length = int(m_text.size());
    QTextCursor c = rtbTEXTBOX->textCursor();
    c.setPosition(qBound(0, m_lastAnchor, length));
    c.setPosition(qBound(0, m_lastPosition, length), QTextCursor::KeepAnchor);
    rtbTEXTBOX->setTextCursor(c);
    rtbTEXTBOX->horizontalScrollBar()->setValue(m_sleepHorizontal);
    rtbTEXTBOX->verticalScrollBar()->setValue(m_sleepVertical);
    self->m_quiet = false;
}

void HTMLCol::wakeInSight()
{
    if (!m_dormant)
        return;
    // The lines the box shows first: from its top line to a screenful past it, and the caret's.
    // A place far down the text is made whole at once, as before.
    const int screen = rtbTEXTBOX->viewport()->height() / qMax(1, rtbTEXTBOX->fontMetrics().lineSpacing()) + 1;
    const qsizetype caret = qMax(m_lastAnchor, m_lastPosition);
    qsizetype lines = qMax(0, m_sleepVertical) + 2 * screen + 16;
    qsizetype held = 0;
    while (held < m_text.size() && (lines > 0 || held <= caret)) {
        const qsizetype end = m_text.indexOf(u'\n', held);
        held = end < 0 ? m_text.size() : end + 1;
        --lines;
        if (held > m_text.size() / 4) {
            wake();
            return;
        }
    }
    m_dormant = false;
    m_quiet = true;
    rtbTEXTBOX->setPlainText(m_text.left(held));
    QTextCursor c = rtbTEXTBOX->textCursor();
    c.setPosition(int(qMin(held, qsizetype(m_lastAnchor))));
    c.setPosition(int(qMin(held, qsizetype(m_lastPosition))), QTextCursor::KeepAnchor);
    rtbTEXTBOX->setTextCursor(c);
    rtbTEXTBOX->horizontalScrollBar()->setValue(m_sleepHorizontal);
    rtbTEXTBOX->verticalScrollBar()->setValue(m_sleepVertical);
    m_quiet = false;
    if (held < m_text.size()) {
        m_made = int(held);
        m_making->start();
    }
}

// Where a piece of the text taken into the document from `from` on ends: after a line end.
static qsizetype pieceEnd(const QString &text, qsizetype from)
{
    const qsizetype to = qMin(text.size(), from + kMakeChars);
    const qsizetype line = to < text.size() ? text.indexOf(u'\n', to) : -1;
    return line < 0 ? text.size() : line + 1;
}

void HTMLCol::makeSlice()
{
    if (m_made < 0)
        return;
    // Not inside a wait for a page: that wait is a command's, which the slice would hold up.
    if (platform::syncWaitInProgress()) {
        m_making->start(kMakeSliceMs);
        return;
    }
    m_making->setInterval(0);
    QTextDocument *doc = rtbTEXTBOX->document();
    QTextCursor end(doc);
    end.movePosition(QTextCursor::End);
    QElapsedTimer t;
    t.start();
    m_quiet = true;
    while (m_made < m_text.size() && t.elapsed() < kMakeSliceMs) {
        const qsizetype to = pieceEnd(m_text, m_made);
        // The lines made lie below the lines on show: the box is drawn again, and its scroll
        // bars take the new length, with the last piece.
        const QSignalBlocker quiet(to < m_text.size() ? doc->documentLayout() : nullptr);
        end.insertText(QStringView(m_text).mid(m_made, to - m_made).toString());
        m_made = int(to);
    }
    m_quiet = false;
    if (m_made >= m_text.size())
        m_made = -1;
    else
        m_making->start();
}

void HTMLCol::boxComplete() const
{
    if (m_made < 0)
        return;
    auto *self = const_cast<HTMLCol *>(this);
    self->m_making->stop();
    self->m_quiet = true;
    QTextCursor end(rtbTEXTBOX->document());
    end.movePosition(QTextCursor::End);
    end.insertText(QStringView(m_text).mid(m_made).toString());
    self->m_quiet = false;
    m_made = -1;
}

// ---- properties ----

int HTMLCol::BackColor() const { return m_backColor; }

void HTMLCol::setBackColor(int colour)
{
    m_backColor = colour;
    backgroundSet(rtbTEXTBOX, colour);
    emit PropertyChanged(QStringLiteral("BackColor"));
}

bool HTMLCol::Enabled() const { return rtbTEXTBOX->isEnabled(); }

void HTMLCol::setEnabledBox(bool on)
{
    rtbTEXTBOX->setEnabled(on);
    emit PropertyChanged(QStringLiteral("Enabled"));
}

QFont HTMLCol::Font() const { return rtbTEXTBOX->font(); }

void HTMLCol::setBoxFont(const QFont &font)
{
    rtbTEXTBOX->setFont(font);
    emit PropertyChanged(QStringLiteral("Font"));
}

bool HTMLCol::Locked() const { return rtbTEXTBOX->isReadOnly(); }

void HTMLCol::setLocked(bool on)
{
    rtbTEXTBOX->setReadOnly(on);
    emit PropertyChanged(QStringLiteral("Locked"));
}

void HTMLCol::setRightMargin(float twips)
{
    m_rightMargin = twips;
    updateWrap();
    emit PropertyChanged(QStringLiteral("RightMargin"));
}

// A plain editor wraps at its edge or not at all: a margin of 0 or one inside the box wraps
// at the edge, one beyond the box does not wrap.
void HTMLCol::updateWrap()
{
    const int px = platform::twipsToPixels(m_rightMargin);
    const bool wrap = m_rightMargin <= 0 || px < rtbTEXTBOX->viewport()->width();
    const auto mode = wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap;
    if (rtbTEXTBOX->lineWrapMode() != mode)
        rtbTEXTBOX->setLineWrapMode(mode);
}

// The box takes its scroll bars when it is made and keeps both.
void HTMLCol::setScrollBars(int) { emit PropertyChanged(QStringLiteral("ScrollBars")); }

int HTMLCol::selStart() const
{
    if (m_dormant)
        return qMin(m_lastAnchor, m_lastPosition);
    return rtbTEXTBOX->textCursor().selectionStart();
}

QString HTMLCol::SelLength() const
{
    if (m_dormant)
        return QString::number(qAbs(m_lastPosition - m_lastAnchor));
    const QTextCursor c = rtbTEXTBOX->textCursor();
    return QString::number(c.selectionEnd() - c.selectionStart());
}

void HTMLCol::setSelLength(const QString &length)
{
    int n;
    if (!wholeNumber(length, n))
        return;
    const int s = selStart();
    setCaret(qBound(0, s + qMax(0, n), int(m_text.size())), s);
}

QString HTMLCol::SelStart() const { return QString::number(selStart()); }

void HTMLCol::setSelStart(const QString &start)
{
    int n;
    if (!wholeNumber(start, n))
        return;
    n = qBound(0, n, int(m_text.size()));
    setCaret(n, n);
}

void HTMLCol::setCaret(int position, int anchor)
{
    if (m_dormant) {
        // as the box's caret would move
        if (position != anchor || position != m_explicitPos)
            m_explicitValid = false;
        // a caret put at the start shows the start, as the box in sight scrolls to it
        if (position == 0 && anchor == 0)
            m_sleepHorizontal = m_sleepVertical = 0;
        if (anchor != m_lastAnchor || position != m_lastPosition) {
            m_lastAnchor = anchor;
            m_lastPosition = position;
            emit SelChange();
        }
        return;
    }
    boxComplete();
    QTextCursor c = rtbTEXTBOX->textCursor();
    c.setPosition(anchor);
    c.setPosition(position, QTextCursor::KeepAnchor);
    rtbTEXTBOX->setTextCursor(c);
}

QString HTMLCol::SelText() const
{
    if (m_dormant)
        return m_text.mid(selStart(), qAbs(m_lastPosition - m_lastAnchor));
    const QTextCursor c = rtbTEXTBOX->textCursor();
    return m_text.mid(c.selectionStart(), c.selectionEnd() - c.selectionStart());
}

void HTMLCol::setSelText(const QString &text) { replaceSelection(text); }

void HTMLCol::replaceSelection(const QString &text)
{
    wake();
    QTextCursor c = rtbTEXTBOX->textCursor();
    c.insertText(text);
    rtbTEXTBOX->setTextCursor(c);
}

void HTMLCol::setText(const QString &text)
{
    loadContent(text, nullptr);
    emit PropertyChanged(QStringLiteral("Text"));
}

QString HTMLCol::TextRTF() const
{
    finishColouring();
    const QFont f = rtbTEXTBOX->font();
    const QString font = f.family() + '/' + QString::number(f.pointSizeF());
    if (m_rtfAt == m_changes && m_rtfFont == font)
        return m_rtf;
    RichContent content;
    content.text = m_text;
    content.colours.reserve(size_t(m_colour.size()));
    for (char c : std::as_const(m_colour))
        content.colours.push_back(m_palette.value(uchar(c), Automatic));
    m_rtf = RtfWrite(content, f.family(), f.pointSizeF());
    m_rtfAt = m_changes;
    m_rtfFont = font;
    return m_rtf;
}

void HTMLCol::setTextRTF(const QString &rtf)
{
    if (LooksLikeRtf(rtf)) {
        const RichContent content = RtfRead(rtf);
        QByteArray colours(qsizetype(content.colours.size()), Qt::Uninitialized);
        char *out = colours.data();
        for (int c : content.colours)
            *out++ = char(paletteIndex(c));
        loadContent(content.text, &colours);
    } else {
        loadContent(rtf, nullptr);
    }
    emit PropertyChanged(QStringLiteral("TextRTF"));
}

QByteArray HTMLCol::Colours() const
{
    finishColouring();
    return m_colour;
}

void HTMLCol::setColouredText(const QString &text, const QByteArray &colours, const QVector<int> &palette)
{
    // The colours go by their values, as through the rich text: an entry of the palette becomes
    // the box's entry of that colour, taken in the order the characters first use them; an
    // entry past the palette, and a character past the colours, is the box's own text colour.
    const qsizetype n = text.size();
    const auto *given = reinterpret_cast<const uchar *>(colours.constData());
    const bool ownPalette = palette.size() <= m_palette.size() && std::equal(palette.begin(), palette.end(), m_palette.begin());
    if (ownPalette && colours.size() == n && (n == 0 || *std::max_element(given, given + n) < palette.size())) {
        // The box's own palette (an undo step of this box): the colours stand as they are.
        loadContent(text, &colours);
    } else {
        int map[256];
        std::fill(std::begin(map), std::end(map), -1);
        QByteArray own(n, Qt::Uninitialized);
        char *out = own.data();
        for (qsizetype i = 0; i < n; ++i) {
            const uchar c = i < colours.size() ? given[i] : uchar(255);
            if (map[c] < 0)
                map[c] = paletteIndex(c < palette.size() ? palette[c] : Automatic);
            out[i] = char(map[c]);
        }
        loadContent(text, &own);
    }
    emit PropertyChanged(QStringLiteral("TextRTF"));
}

// Replaces the whole text; the characters take the given colours, or the box's text colour.
void HTMLCol::loadContent(const QString &text, const QByteArray *colours)
{
    m_loadText = documentText(text);
    m_loading = true;
    m_loadColours = colours;
    m_loadColour = colours ? -1 : 0;
    // a big text that comes while the box is out of sight waits there for it, as its text
    if (!isVisible() && m_loadText.size() >= kDormantChars)
        sleep();
    if (m_dormant) {
        // Out of sight the text is taken as the document takes a new text, without the
        // document: the same changes, the caret at the start, the same events.
        takeWholeText(m_loadText);
        // a new text shows from its start
        m_sleepHorizontal = m_sleepVertical = 0;
        if (!blnBUSY) {
            emit Change();
            keepTextHTML();
        }
        setCaret(0, 0);
    } else {
        boxComplete();
        rtbTEXTBOX->setPlainText(text);
    }
    m_loading = false;
    m_loadText.clear();
    m_loadColours = nullptr;
    m_loadColour = -1;
}

// A new text in whole, with its colours when the load brings them, else all in the colour of
// the text's first character. The colouring under way is of the text before, and void now.
void HTMLCol::takeWholeText(const QString &text)
{
    colourTo(1);
    const uint8_t colour = uint8_t(insertionColour(0, int(m_text.size())));
    m_pass.reset();
    m_passText.clear();
    ++m_changes;
    m_rtf.clear();
    const qsizetype added = text.size();
    m_text = text;
    if (m_loadColours && m_loadColours->size() == added) {
        // Shared with whoever gave them, as the text is, until either changes.
        m_colour = *m_loadColours;
    } else {
        QByteArray fresh;
        fresh.reserve(withRoom(added));
        fresh.fill(char(colour), added);
        m_colour = std::move(fresh);
    }
    m_indexStale = true;
}

// ---- colours of the characters ----

uint8_t HTMLCol::paletteIndex(int rgb)
{
    const int i = int(m_palette.indexOf(rgb));
    if (i >= 0)
        return uint8_t(i);
    if (m_palette.size() >= 255)
        return 0;
    m_palette.append(rgb);
    return uint8_t(m_palette.size() - 1);
}

// The palette entries of the five colour classes of the whole-text colouring.
void HTMLCol::classColours(uint8_t (&map)[5])
{
    const quint32 colours[5] = {lngTEXTCOLOR, lngTAGCOLOR, lngPROPERTYCOLOR, lngPROPERTYVALUECOLOR, lngCOMMENTCOLOR};
    for (int i = 0; i < 5; ++i)
        map[i] = paletteIndex(rgbOf(colours[i]));
}

// New characters take the insertion colour set at the caret, else the colour of the first
// character they replace, else that of the character before them, as a rich text box does.
int HTMLCol::insertionColour(int pos, int removed) const
{
    if (m_loadColour >= 0)
        return m_loadColour;
    if (m_explicitValid && removed == 0 && pos == m_explicitPos)
        return m_explicitColour;
    if (removed > 0 && pos < int(m_colour.size()))
        return uchar(m_colour.at(pos));
    if (pos > 0 && pos - 1 < int(m_colour.size()))
        return uchar(m_colour.at(pos - 1));
    if (!m_colour.isEmpty())
        return uchar(m_colour.at(0));
    return 0;
}

void HTMLCol::onContentsChange(int pos, int removed, int added)
{
    if (m_quiet)
        return;
    QTextDocument *doc = rtbTEXTBOX->document();
    const int oldLen = int(m_text.size());
    const int newLen = doc->characterCount() - 1;
    // The document may count its closing paragraph mark in; the lengths say what changed.
    pos = qBound(0, pos, oldLen);
    removed = qBound(0, removed, oldLen - pos);
    added = newLen - oldLen + removed;
    if (added < 0 || pos + added > newLen) {
        pos = 0;
        removed = oldLen;
        added = newLen;
    }
    const bool whole = pos == 0 && removed == oldLen;

    QString inserted;
    if (whole && m_loading && m_loadText.size() == added)
        inserted = m_loadText;
    if (added > 0 && inserted.isEmpty()) {
        QTextCursor c(doc);
        c.setPosition(pos);
        c.setPosition(pos + added, QTextCursor::KeepAnchor);
        inserted = c.selectedText();
        inserted.replace(QChar::ParagraphSeparator, u'\n');
        inserted.replace(QChar::LineSeparator, u'\n');
    }
    if (whole) {
        takeWholeText(inserted);
    } else {
        // The colouring under way is of the text before this change, which comes after it.
        finishColouring();
        const uint8_t colour = uint8_t(insertionColour(pos, removed));
        ++m_changes;
        m_rtf.clear();
        const qsizetype size = oldLen - removed + added;
        if (!m_text.isDetached() || m_text.capacity() < size)
            m_text.reserve(withRoom(size));
        m_text.replace(pos, removed, inserted);
        // The colours of the removed characters make way for those of the added ones.
        ownColours(size);
        if (size > oldLen)
            m_colour.resize(size);
        char *d = m_colour.data();
        std::memmove(d + pos + added, d + pos + removed, size_t(oldLen - pos - removed));
        if (m_loadColours && int(m_loadColours->size()) == added)
            std::memcpy(d + pos, m_loadColours->constData(), size_t(added));
        else
            std::memset(d + pos, colour, size_t(added));
        if (size < oldLen)
            m_colour.resize(size);
        if (added > 4096 || removed > 4096)
            m_indexStale = true;
        else if (!m_indexStale)
            m_index.Update(m_text, pos, removed, added);
    }

    // Text put in other than by typing (a paste, a drop, the host's inserted tags) takes the
    // colours of the whole-text colouring when it lands in plain text, so a tag shows as one at
    // once; inside a tag or a comment it keeps the colour around it.
    const bool typed = m_keyDepth > 0 && added <= 1;
    if (added > 0 && !typed && m_loadColour < 0 && !m_loadColours) {
        const DelimiterIndex &delimiters = index();
        const auto last = [&delimiters](Delimiter d, int n) { return delimiters.Last(d, n); };
        if (!htmlcol::CaretInTag(last, pos) && !htmlcol::CaretInComment(last, pos)) {
            uint8_t map[5];
            classColours(map);
            auto *out = reinterpret_cast<uint8_t *>(m_colour.data()) + pos;
            ColourCharacters(QStringView(m_text).mid(pos, added), out);
            for (int i = 0; i < added; ++i)
                out[i] = map[out[i]];
        }
    }
}

// TextHTML keeps a copy in a buffer of its own, with room to grow: sharing the text would make
// each key copy the whole page into a newly allocated buffer. A text just loaded is shared
// still with whoever gave it, so its first change copies it anyway; TextHTML shares it too.
void HTMLCol::keepTextHTML()
{
    const bool fits = TextHTML.isDetached() && TextHTML.capacity() >= m_text.size();
    if (!fits && !m_text.isDetached()) {
        TextHTML = m_text;
        return;
    }
    if (!fits) {
        TextHTML = QString();
        TextHTML.reserve(withRoom(m_text.size()));
    }
    TextHTML.resize(m_text.size());
    std::copy(m_text.constBegin(), m_text.constEnd(), TextHTML.begin());
}

const uint8_t *HTMLCol::boxColours(int end) const
{
    colourTo(end);
    return reinterpret_cast<const uint8_t *>(m_colour.constData());
}

// The colours are written in place, so a copy kept of them (an undo step) would change with
// them: before a write the box takes a buffer of its own, with room to type into.
void HTMLCol::ownColours(qsizetype size) const
{
    if (!m_colour.isDetached() || m_colour.capacity() < size)
        m_colour.reserve(withRoom(size));
}

void HTMLCol::colourTo(int end) const
{
    if (!m_pass)
        return;
    const int from = m_pass->Done();
    end = qMin(end, m_pass->Size());
    if (end > from) {
        ownColours(m_colour.size());
        auto *out = reinterpret_cast<uint8_t *>(m_colour.data());
        m_pass->ColourTo(end, out);
        for (int i = from; i < end; ++i)
            out[i] = m_passMap[out[i]];
    }
    if (m_pass->Finished()) {
        m_pass.reset();
        m_passText.clear();
    }
}

void HTMLCol::colourSlice()
{
    if (m_pass)
        colourTo(m_pass->Done() + SliceCharacters);
    else if (m_indexStale)
        index();
    if (m_pass || m_indexStale)
        m_idle->start();
}

const DelimiterIndex &HTMLCol::index() const
{
    if (m_indexStale) {
        m_index.Rebuild(m_text);
        m_indexStale = false;
    }
    return m_index;
}

void HTMLCol::setSelColour(quint32 colour)
{
    wake();
    const uint8_t idx = paletteIndex(rgbOf(colour));
    const QTextCursor c = rtbTEXTBOX->textCursor();
    if (c.hasSelection()) {
        finishColouring();
        ownColours(m_colour.size());
        std::memset(m_colour.data() + c.selectionStart(), idx, size_t(c.selectionEnd() - c.selectionStart()));
        ++m_changes;
        m_rtf.clear();
        rtbTEXTBOX->viewport()->update();
        m_explicitValid = false;
    } else {
        m_explicitColour = idx;
        m_explicitPos = c.position();
        m_explicitValid = true;
    }
}

void HTMLCol::onCursorMoved()
{
    if (m_quiet)
        return;
    const QTextCursor c = rtbTEXTBOX->textCursor();
    if (c.hasSelection() || c.position() != m_explicitPos)
        m_explicitValid = false;
    if (c.anchor() != m_lastAnchor || c.position() != m_lastPosition) {
        m_lastAnchor = c.anchor();
        m_lastPosition = c.position();
        emit SelChange();
    }
}

// ---- whole-text colouring ----

QString HTMLCol::ColorHtml(const QString &HTMLTEXT) const { return m_patterns.ColorHtml(strRTFHEADER, HTMLTEXT); }

void HTMLCol::ColorUpdate()
{
    blnBUSY = true;
    uint8_t map[5];
    classColours(map);
    // A text coloured so already, with these colours, keeps what it has.
    if (m_colouredAt != m_changes || !std::equal(map, map + 5, m_colouredMap)) {
        // The lines on show take their colours when they are drawn, the rest in idle time.
        ownColours(m_text.size());
        m_colour.resize(m_text.size());
        m_passText = m_text;
        m_pass = std::make_unique<SourceColourer>(m_passText);
        std::copy(map, map + 5, m_passMap);
        m_idle->start();
        m_rtf.clear();
        m_colouredAt = ++m_changes;
        std::copy(map, map + 5, m_colouredMap);
    }
    // The selection ends and the caret stays where it was.
    QTextCursor c = rtbTEXTBOX->textCursor();
    if (c.hasSelection()) {
        c.setPosition(c.position());
        rtbTEXTBOX->setTextCursor(c);
    }
    m_explicitValid = false;
    rtbTEXTBOX->viewport()->update();
    blnBUSY = false;
}

void HTMLCol::HeaderRTFBuild()
{
    const QString saved = m_text;
    loadContent(QString(), nullptr);
    m_headerParts = RtfHeaderSplit(TextRTF());
    HeaderColoursUpdate();
    loadContent(saved, nullptr);
    ColorUpdate();
}

// The header's colour table follows the current colours, so stored colours colour the whole
// text from the start.
void HTMLCol::HeaderColoursUpdate()
{
    const quint32 colours[5] = {lngTEXTCOLOR, lngTAGCOLOR, lngPROPERTYCOLOR, lngPROPERTYVALUECOLOR, lngCOMMENTCOLOR};
    strRTFHEADER = RtfHeader(m_headerParts, colours);
}

void HTMLCol::SetNewFontInfo() { HeaderRTFBuild(); }

// ---- typing-time colouring ----

bool HTMLCol::CaretInTag() const
{
    const DelimiterIndex &delimiters = index();
    return htmlcol::CaretInTag([&delimiters](Delimiter d, int n) { return delimiters.Last(d, n); }, selStart());
}

bool HTMLCol::CaretInComment() const
{
    const DelimiterIndex &delimiters = index();
    return htmlcol::CaretInComment([&delimiters](Delimiter d, int n) { return delimiters.Last(d, n); }, selStart());
}

bool HTMLCol::CaretInPropertyValue() const
{
    const DelimiterIndex &delimiters = index();
    return htmlcol::CaretInPropertyValue([&delimiters](Delimiter d, int n) { return delimiters.Last(d, n); },
                                         selStart());
}

void HTMLCol::TypingColour(short &KeyAscii)
{
    emit KeyPress(KeyAscii);
    // A locked box takes no typing, so the handler inserts no "=" or ">" into it either.
    if (rtbTEXTBOX->isReadOnly())
        return;
    const QChar K = QChar(char16_t(ushort(KeyAscii)));
    // A control key that writes nothing (copy, select all) must not recolour the selection.
    const bool writes = K.unicode() >= 32 || K == u'\b' || K == u'\t' || K == u'\r' || K == u'\n';
    if (!writes && rtbTEXTBOX->textCursor().hasSelection())
        return;
    blnBUSY = true;
    const int s = selStart();
    if (CaretInTag()) {
        if (K == u'-') {
            if (s >= 3) {
                setCaret(s, s - 3);
                if (SelText() == QLatin1String("<!-"))
                    setSelColour(lngCOMMENTCOLOR);
                setCaret(s, s);
            }
        } else if (K == u' ') {
            setSelColour(CaretInPropertyValue() ? lngPROPERTYVALUECOLOR : lngPROPERTYCOLOR);
        } else if (K == u'=') {
            replaceSelection(QStringLiteral("="));
            setSelColour(lngPROPERTYVALUECOLOR);
            KeyAscii = 0;
        } else if (K == u'>') {
            setSelColour(CaretInComment() ? lngCOMMENTCOLOR : lngTAGCOLOR);
            replaceSelection(QStringLiteral(">"));
            setSelColour(lngTEXTCOLOR);
            KeyAscii = 0;
        } else if (CaretInPropertyValue()) {
            setSelColour(lngPROPERTYVALUECOLOR);
        }
        if (CaretInComment())
            setSelColour(lngCOMMENTCOLOR);
    } else if (CaretInComment()) {
        setSelColour(lngCOMMENTCOLOR);
    } else if (K == u'<') {
        setSelColour(lngTAGCOLOR);
    } else {
        setSelColour(lngTEXTCOLOR);
    }
    blnBUSY = false;
}

// ---- events of the inner box ----

void HTMLCol::boxKeyPress(QKeyEvent *e)
{
    ++m_keyDepth;
    const auto done = qScopeGuard([this] { --m_keyDepth; });
    if (platform::IsLinefeed(e->key(), e->text())) {
        QKeyEvent r(QEvent::KeyPress, Qt::Key_Return, e->modifiers(), QStringLiteral("\r"), e->isAutoRepeat(), e->count());
        boxKeyPress(&r);
        e->setAccepted(r.isAccepted());
        return;
    }
    short code = platform::KeyCode(e->key());
    const short original = code;
    short shift = platform::ShiftCode(e->modifiers());
    emit KeyDown(code, shift);
    if (original != 0 && code == 0) {
        e->accept();
        return;
    }
    const QString t = e->text();
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (t.size() == 1 && !(t[0].isSurrogate())) {
        short ascii = short(t[0].unicode());
        TypingColour(ascii);
        if (ascii == 0) {
            e->accept();
            return;
        }
        if (ushort(ascii) != t[0].unicode()) {
            const QChar k = QChar(char16_t(ushort(ascii)));
            if (k == u'\b') {
                QKeyEvent b(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
                rtbTEXTBOX->baseKeyPress(&b);
            } else if (k == u'\r' || k == u'\n') {
                QKeyEvent r(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                rtbTEXTBOX->baseKeyPress(&r);
            } else {
                QKeyEvent r(QEvent::KeyPress, 0, Qt::NoModifier, QString(k));
                rtbTEXTBOX->baseKeyPress(&r);
            }
            e->accept();
            return;
        }
    }
    if (enter && (e->modifiers() & Qt::ShiftModifier)) {
        // A line end is a line end: no soft line break inside the source.
        QKeyEvent r(QEvent::KeyPress, e->key(), e->modifiers() & ~Qt::ShiftModifier, e->text());
        rtbTEXTBOX->baseKeyPress(&r);
        return;
    }
    rtbTEXTBOX->baseKeyPress(e);
}

bool HTMLCol::boxKeyRelease(QKeyEvent *e)
{
    short code = platform::KeyCode(e->key());
    const short original = code;
    short shift = platform::ShiftCode(e->modifiers());
    emit KeyUp(code, shift);
    return !(original != 0 && code == 0);
}

void HTMLCol::boxMouse(MouseKind kind, QMouseEvent *e)
{
    const QPointF p = rtbTEXTBOX->viewport()->mapTo(this, e->position().toPoint());
    const float x = float(p.x() * platform::twipsPerPixel());
    const float y = float(p.y() * platform::twipsPerPixel());
    const short shift = platform::ShiftCode(e->modifiers());
    switch (kind) {
    case MouseDownEvent: emit MouseDown(platform::ButtonCode(e->button()), shift, x, y); break;
    case MouseMoveEvent: emit MouseMove(platform::ButtonCode(e->buttons()), shift, x, y); break;
    case MouseUpEvent:
        emit MouseUp(platform::ButtonCode(e->button()), shift, x, y);
        if (e->button() == Qt::LeftButton && rtbTEXTBOX->viewport()->rect().contains(e->position().toPoint()))
            emit Click();
        break;
    case DblClickEvent: emit DblClick(); break;
    }
}

// ---- files, status, layout ----

void HTMLCol::LoadFile(const QString &bstrFilename)
{
    QFile f(bstrFilename);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QString content = DecodeText(f.readAll());
    if (LooksLikeRtf(content))
        setTextRTF(content);
    else
        setText(content);
}

void HTMLCol::SaveFile(const QString &bstrFilename, const QVariant &vFlags)
{
    QSaveFile f(bstrFilename);
    if (!f.open(QIODevice::WriteOnly))
        return;
    const bool plain = vFlags.toInt() == 1;
    f.write(plain ? m_text.toUtf8() : TextRTF().toUtf8());
    f.commit();
}

void HTMLCol::Refresh() { rtbTEXTBOX->viewport()->update(); }

void HTMLCol::GetEditStatus()
{
    wake();
    const int s = selStart();
    lCHAR = s + 1;
    const QTextBlock block = rtbTEXTBOX->document()->findBlock(s);
    int lineInBlock = 0, lineStart = block.position(), lineLength = qMax(0, block.length() - 1);
    const QTextLayout *layout = block.layout();
    if (layout && layout->lineCount() > 1) {
        const QTextLine line = layout->lineForTextPosition(s - block.position());
        if (line.isValid()) {
            lineInBlock = line.lineNumber();
            lineStart = block.position() + line.textStart();
            lineLength = line.textLength();
            if (lineStart + lineLength > block.position() + block.length() - 1)
                lineLength = block.position() + block.length() - 1 - lineStart;
        }
    }
    int line = lineInBlock;
    if (rtbTEXTBOX->lineWrapMode() == QPlainTextEdit::NoWrap) {
        line += block.blockNumber();
    } else {
        for (QTextBlock b = block.previous(); b.isValid(); b = b.previous())
            line += qMax(1, b.lineCount());
    }
    lLINE = line + 1;
    CCOL = lineLength;
    lCOL = lCHAR - lineStart;
}

void HTMLCol::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    const QRect r = contentsRect();
    rtbTEXTBOX->setGeometry(0, 0, r.width(), r.height());
    m_rightMargin = float(platform::pixelsToTwips(r.width()) - 300);
    updateWrap();
}

// ---- stored settings ----

void HTMLCol::InitProperties()
{
    lngTEXTCOLOR = DefaultTextColour;
    lngTAGCOLOR = DefaultTagColour;
    lngPROPERTYCOLOR = DefaultPropertyColour;
    lngPROPERTYVALUECOLOR = DefaultValueColour;
    lngCOMMENTCOLOR = DefaultCommentColour;
    HeaderColoursUpdate();
    blnBUSY = false;
}

void HTMLCol::ReadProperties(const platform::PropertyBag &bag)
{
    auto colour = [&](const char *key, quint32 def) {
        return quint32(bag.ReadProperty(QLatin1String(key), int(def)).toInt());
    };
    lngTEXTCOLOR = colour("HLTextColor", DefaultTextColour);
    lngTAGCOLOR = colour("HLTagColor", DefaultTagColour);
    lngPROPERTYCOLOR = colour("HLPropertyColor", DefaultPropertyColour);
    lngPROPERTYVALUECOLOR = colour("HLPropertyValueColor", DefaultValueColour);
    lngCOMMENTCOLOR = colour("HLCommentColor", DefaultCommentColour);
    HeaderColoursUpdate();

    const QFont ambient = parentWidget() ? parentWidget()->font() : QApplication::font();
    rtbTEXTBOX->setEnabled(bag.ReadProperty(QStringLiteral("Enabled"), true).toBool());
    rtbTEXTBOX->setFont(bag.ReadProperty(QStringLiteral("Font"), ambient).value<QFont>());
    m_backColor = bag.ReadProperty(QStringLiteral("BackColor"), WindowBackground).toInt();
    backgroundSet(rtbTEXTBOX, m_backColor);
    rtbTEXTBOX->setReadOnly(bag.ReadProperty(QStringLiteral("Locked"), false).toBool());
    loadContent(bag.ReadProperty(QStringLiteral("Text"), QString()).toString(), nullptr);
    // A stored rich text replaces the plain one; none stored leaves the plain text standing.
    const QString rtf = bag.ReadProperty(QStringLiteral("TextRTF"), QString()).toString();
    if (!rtf.isEmpty()) {
        const bool b = signalsBlocked();
        blockSignals(true); // reading settings is not a change of a setting
        setTextRTF(rtf);
        blockSignals(b);
        if (!b) {
            emit Change();
            keepTextHTML();
        }
    }
    m_rightMargin = bag.ReadProperty(QStringLiteral("RightMargin"), 0.0f).toFloat();
    updateWrap();
}

void HTMLCol::WriteProperties(platform::PropertyBag &bag) const
{
    bag.WriteProperty(QStringLiteral("HLTextColor"), int(lngTEXTCOLOR), int(DefaultTextColour));
    bag.WriteProperty(QStringLiteral("HLTagColor"), int(lngTAGCOLOR), int(DefaultTagColour));
    bag.WriteProperty(QStringLiteral("HLPropertyColor"), int(lngPROPERTYCOLOR), int(DefaultPropertyColour));
    bag.WriteProperty(QStringLiteral("HLPropertyValueColor"), int(lngPROPERTYVALUECOLOR), int(DefaultValueColour));
    bag.WriteProperty(QStringLiteral("HLCommentColor"), int(lngCOMMENTCOLOR), int(DefaultCommentColour));
    const QFont ambient = parentWidget() ? parentWidget()->font() : QApplication::font();
    bag.WriteProperty(QStringLiteral("Enabled"), Enabled(), true);
    bag.WriteProperty(QStringLiteral("Font"), Font(), ambient);
    bag.WriteProperty(QStringLiteral("BackColor"), m_backColor, WindowBackground);
    bag.WriteProperty(QStringLiteral("Locked"), Locked(), false);
    bag.WriteProperty(QStringLiteral("ScrollBars"), ScrollBars(), 2);
    bag.WriteProperty(QStringLiteral("Text"), m_text, QString());
    bag.WriteProperty(QStringLiteral("TextRTF"), TextRTF(), QString());
    bag.WriteProperty(QStringLiteral("RightMargin"), m_rightMargin, 0.0f);
}
