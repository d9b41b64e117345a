#include "GridText.h"

#include "controls/buttons/htmlcol/RichText.h"

#include <QLocale>
#include <QRegularExpression>

#include <climits>
#include <cmath>
#include <limits>

namespace zavgrid {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// The number a text is, when the whole text (blanks around it aside) is one written with the
// decimal sign of the user's number format and no thousands separator.
bool WholeNumber(const QString &text, const QLocale &user, double *value)
{
    const QString point = user.decimalPoint();
    const QString minus = user.negativeSign();
    const QString plus = user.positiveSign();
    const QString sign = QStringLiteral("([+-]|%1|%2)?").arg(QRegularExpression::escape(minus), QRegularExpression::escape(plus));
    const QString dot = QRegularExpression::escape(point);
    const QRegularExpression number(QStringLiteral("^%1(\\d+(%2)?\\d*|(%2)\\d+)([eEdD][+-]?\\d+)?$").arg(sign, dot));
    QString t = text.trimmed();
    if (!number.match(t).hasMatch())
        return false;
    if (t.startsWith(minus) && minus != QLatin1String("-"))
        t.replace(0, minus.size(), QStringLiteral("-"));
    else if (t.startsWith(plus) && plus != QLatin1String("+"))
        t.replace(0, plus.size(), QStringLiteral("+"));
    t.replace(point, QStringLiteral("."));
    t.replace(u'd', u'e').replace(u'D', u'e');
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    *value = v == 0 ? 0.0 : v; // no "-0.00"
    return true;
}

// A number as the user writes it: the decimal sign and minus of the user's number format, no
// thousands separator.
QString UserNumber(const QString &fixed, const QLocale &user)
{
    QString t = fixed;
    t.replace(u'.', user.decimalPoint());
    if (t.startsWith(u'-'))
        t.replace(0, 1, user.negativeSign());
    return t;
}

} // namespace

QString FormatTwoDecimals(const QString &text)
{
    const QLocale user;
    double v = 0;
    return WholeNumber(text, user, &v) ? UserNumber(QString::number(v, 'f', 2), user) : text;
}

QString NumberText(double value) { return UserNumber(QString::number(value, 'g', 15), QLocale()); }

double LeadingNumber(const QString &text)
{
    // Blanks count for nothing anywhere in the number, as the platform's reader has it.
    QString digits;
    int i = 0;
    const int n = int(text.size());
    auto skip = [&] {
        while (i < n && isBlank(text[i]))
            ++i;
    };
    skip();
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        digits += text[i++];
    bool any = false, dot = false;
    for (skip(); i < n; skip()) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128) {
            digits += c;
            any = true;
        } else if (c == u'.' && !dot) {
            digits += c;
            dot = true;
        } else
            break;
        ++i;
    }
    if (!any)
        return 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E' || text[i] == u'd' || text[i] == u'D')) {
        QString exp = QStringLiteral("e");
        int j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            exp += text[j++];
        const int start = j;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128)
            exp += text[j++];
        if (j > start)
            digits += exp;
    }
    const double v = digits.toDouble();
    return std::isfinite(v) ? v : 0;
}

bool IsRefusedCharacter(QChar c) { return c == u',' || c == u'"'; }

QString PasteFilter(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (!IsRefusedCharacter(c) && c.category() != QChar::Other_Control)
            out += c;
    return out;
}

QString GridFileField(const QString &text)
{
    bool quote = text.startsWith(u' ');
    for (const QChar c : text)
        if (c == u',' || c == u'"' || c == u'\r' || c == u'\n') {
            quote = true;
            break;
        }
    if (!quote)
        return text;
    QString q = text;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

QByteArray GridFileWrite(int cols, const QString &header, const QStringList &cells)
{
    QString out = GridFileField(QString::number(cols) + u'|' + header) + QStringLiteral("\r\n");
    for (const QString &cell : cells) {
        out += GridFileField(cell);
        out += QStringLiteral("\r\n");
    }
    return out.toUtf8();
}

namespace {

// Reads the fields of a decoded grid text file one after another.
class FieldReader
{
public:
    explicit FieldReader(const QString &text) : t(text), n(int(text.size())) {}

    bool atEnd() const { return i >= n; }

    QString next()
    {
        while (i < n && t[i] == u' ')
            ++i;
        if (i < n && t[i] == u'"') {
            QString field;
            if (quoted(&field))
                return field;
        }
        return plain();
    }

private:
    bool lineEnd() const { return i < n && (t[i] == u'\r' || t[i] == u'\n'); }

    void endLine()
    {
        if (i < n && t[i] == u'\r')
            ++i;
        if (i < n && t[i] == u'\n')
            ++i;
    }

    // Up to a comma (taken) or a line end (taken).
    QString plain()
    {
        const int start = i;
        while (i < n && t[i] != u',' && !lineEnd())
            ++i;
        const QString field = t.mid(start, i - start);
        if (i < n && t[i] == u',')
            ++i;
        else
            endLine();
        return field;
    }

    // From the opening quote to its closing one; what follows the closing quote up to the
    // field's end is kept too. False, with nothing taken, when the quote is never closed:
    // the field then runs to the end of its line, the lone quote dropped.
    bool quoted(QString *field)
    {
        int j = i + 1;
        QString text;
        for (;;) {
            const int q = j >= noQuoteFrom ? -1 : int(t.indexOf(u'"', j));
            if (q < 0) {
                noQuoteFrom = qMin(noQuoteFrom, j); // later searches start further on: none can succeed
                ++i; // drop the lone quote
                const int start = i;
                while (i < n && !lineEnd())
                    ++i;
                *field = t.mid(start, i - start);
                endLine();
                return true;
            }
            text += QStringView(t).mid(j, q - j);
            if (q + 1 < n && t[q + 1] == u'"') {
                text += u'"';
                j = q + 2;
                continue;
            }
            i = q + 1;
            break;
        }
        *field = text + plain();
        return true;
    }

    const QString &t;
    int i = 0;
    const int n;
    int noQuoteFrom = INT_MAX; // no double quote lies at or after this place
};

} // namespace

GridFileContent GridFileRead(const QByteArray &bytes)
{
    GridFileContent c;
    if (bytes.size() > MaxFileBytes) {
        c.error = QStringLiteral("the file is larger than a grid can hold");
        return c;
    }
    const QString text = htmlcol::DecodeText(bytes);
    FieldReader reader(text);
    if (reader.atEnd()) { // an empty file is an empty grid
        c.ok = true;
        return c;
    }
    const QString first = reader.next();
    const qsizetype bar = first.indexOf(u'|');
    bool numeric = false;
    const QString countText = bar < 0 ? QString() : first.left(bar).trimmed();
    qlonglong count = countText.toLongLong(&numeric);
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    if (!numeric && digits.match(countText).hasMatch()) { // too long for any count
        numeric = true;
        count = std::numeric_limits<qlonglong>::max();
    }
    if (bar >= 0)
        c.header = first.mid(bar + 1);
    if (!numeric || count < 0 || (count == 0 && !reader.atEnd())) {
        c.header.clear();
        c.error = QStringLiteral("it is not a grid text file (its first line gives no column count)");
        return c;
    }
    if (count > MaxCols) {
        c.header.clear();
        c.error = QStringLiteral("it asks for %1 columns; a grid holds at most %2").arg(count).arg(MaxCols);
        return c;
    }
    c.cols = int(count);
    while (!reader.atEnd()) {
        if (c.cells.size() + c.cols > MaxCells) {
            c = GridFileContent();
            c.error = QStringLiteral("it holds more than %1 cells").arg(MaxCells);
            return c;
        }
        for (int col = 0; col < c.cols; ++col)
            c.cells << (reader.atEnd() ? QString() : reader.next());
        ++c.rows;
    }
    c.ok = true;
    return c;
}

} // namespace zavgrid
