/*
 * Turns the lines of the table into windows and texts. Read joins continued lines, opens a block
 * at each window line and hands the other lines to parseLine, which cuts them from left to right:
 * name, kind, designed text, then the exception and its reason. QuotedRun and sizeRun report how
 * many characters they used, so that the parser knows where to cut. The first malformed line ends
 * the reading with an empty list and a message.
 */
#include "TextTable.h"

#include <QFile>
#include <QRegularExpression>

namespace texttable {

// Texts are appended as they are read, so a run that fails later leaves its earlier texts in
// `out`. A comma must be followed by another text: "a", alone gives -1.
int QuotedRun(const QString &s, int from, QStringList *out)
{
    int i = from;
    auto skipBlanks = [&] {
        while (i < s.size() && s.at(i) == ' ')
            ++i;
    };
    for (;;) {
        skipBlanks();
        if (i >= s.size() || s.at(i) != '"')
            return -1;
        ++i;
        QString t;
        bool closed = false;
        while (i < s.size()) {
            const QChar c = s.at(i++);
            // A backslash takes the next character as it stands, whatever it is, so an escaped
            // quote does not close the text.
            if (c == '\\' && i < s.size()) {
                t += s.at(i++);
            } else if (c == '"') {
                closed = true;
                break;
            } else {
                t += c;
            }
        }
        if (!closed)
            return -1;
        out->append(t);
        // Blanks after the last text are skipped only to look for a comma and are not counted: "a"
        // followed by two blanks returns 3.
        const int afterText = i;
        skipBlanks();
        if (i < s.size() && s.at(i) == ',') {
            ++i;
            continue;
        }
        return afterText - from;
    }
}

namespace {

bool fail(QString *error, int line, const QString &what)
{
    if (error)
        *error = QStringLiteral("line %1: %2").arg(line).arg(what);
    return false;
}

// "W x H" at the start of s; the characters consumed, -1 when there is none.
int sizeRun(const QString &s, QStringList *out)
{
    // Exactly one blank stands on each side of the x; "100 x 200 grows" uses 9 characters.
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d+) x (\\d+)"));
    const QRegularExpressionMatch m = re.match(s);
    if (!m.hasMatch())
        return -1;
    *out << m.captured(1) << m.captured(2);
    return int(m.capturedLength(0));
}

bool parseLine(const QString &raw, int number, Text *t, QString *error)
{
    t->line = number;
    QString s = raw.trimmed();
    const int sp = s.indexOf(' ');
    const QString head = sp < 0 ? s : s.left(sp);
    QString rest = sp < 0 ? QString() : s.mid(sp + 1);
    auto value = [&](QStringList *out) -> bool {
        // Cutting off what was used and trimming puts the next keyword at position 0, where the
        // startsWith tests below look for it.
        const int used = t->what == What::Size ? sizeRun(rest, out) : QuotedRun(rest, 0, out);
        if (used < 0)
            return false;
        rest = rest.mid(used).trimmed();
        return true;
    };
    if (head == "title") {
        t->what = What::Title;
    } else if (head == "size") {
        t->what = What::Size;
    } else {
        // Any other first word is taken as a control's name. Exactly one blank must follow it
        // before "tip" or "items", since `rest` is not trimmed yet.
        t->control = head;
        if (rest.startsWith("tip ")) {
            t->what = What::Tip;
            rest = rest.mid(4);
        } else if (rest.startsWith("items ")) {
            t->what = What::Items;
            rest = rest.mid(6);
        }
    }
    // Before items or a size the word stays in `rest`, and the line then fails as having no
    // designed text.
    if (rest.startsWith("starts ") && t->what != What::Items && t->what != What::Size) {
        t->starts = true;
        rest = rest.mid(7);
    }
    if (!value(&t->designed))
        return fail(error, number, QStringLiteral("no text as designed"));
    if (t->what != What::Items && t->what != What::Size && t->designed.size() != 1)
        return fail(error, number, QStringLiteral("one text expected"));
    const bool grows = t->what == What::Size && rest.startsWith("grows ");
    // "absent" needs a control, so after a title or size it ends up as left over below.
    if (rest.startsWith("instead ") || grows || (rest.startsWith("absent ") && !t->control.isEmpty())) {
        // An absent control counts as kept too, with `shown` left empty; a growing window does
        // not, so its designed size stays the one to compare.
        t->kept = !grows;
        t->grows = grows;
        t->absent = rest.startsWith("absent ");
        rest = rest.mid(t->absent ? 7 : grows ? 6 : 8);
        if (t->kept && !t->absent && !value(&t->shown))
            return fail(error, number, QStringLiteral("no text shown instead"));
        if (!rest.startsWith("because ") || rest.mid(8).trimmed().isEmpty())
            return fail(error, number, QStringLiteral("a text kept on purpose needs its reason"));
        t->because = rest.mid(8).trimmed();
        // All that follows "because " is the reason, so nothing can be left over after it.
        rest.clear();
    }
    if (!rest.isEmpty())
        return fail(error, number, QStringLiteral("left over: ") + rest);
    return true;
}

} // namespace

QList<Window> Read(const QString &path, QString *error)
{
    QList<Window> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        fail(error, 0, QStringLiteral("cannot read ") + path);
        return out;
    }
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        QString l = lines.at(i).trimmed();
        // `i` moves on to the last line joined, while messages and Text::line give the first one,
        // counted from 1.
        const int first = i;
        // A run of texts may go on over several lines, each but the last ending in a comma.
        while (l.endsWith(',') && i + 1 < lines.size())
            l += ' ' + lines.at(++i).trimmed();
        if (l.isEmpty() || l.startsWith('#'))
            continue;
        if (l.startsWith("window ")) {
            out.append(Window{l.mid(7).trimmed(), first + 1, {}});
            continue;
        }
        if (out.isEmpty()) {
            fail(error, first + 1, QStringLiteral("a text before the first window"));
            return {};
        }
        Text t;
        if (!parseLine(l, first + 1, &t, error))
            return {};
        out.last().texts.append(t);
    }
    return out;
}

} // namespace texttable
