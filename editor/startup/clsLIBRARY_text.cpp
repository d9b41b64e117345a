// The text, number, key and list routines of the general service.
#include "clsLIBRARY.h"

#include "startup/Services.h"
#include "startup/modNUMBERS.h"
#include "status/clsSTATUS.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QLocale>
#include <cmath>

namespace {
QString trimBlanks(const QString &s)
{
    // Cuts only the blank character at both ends. Tabs and line ends stay, unlike with
    // QString::trimmed().
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == ' ')
        ++b;
    while (e > b && s[e - 1] == ' ')
        --e;
    return s.mid(b, e - b);
}

// The user's number format; "grouped" writes thousands separators ("#,##0"), else none ("0.00").
QString localNumber(double v, int decimals, bool grouped)
{
    // A copy of the default locale: the changed grouping option applies to this one number and not
    // to the rest of the program.
    QLocale loc;
    QLocale::NumberOptions o = loc.numberOptions();
    if (grouped)
        o &= ~QLocale::OmitGroupSeparator;
    else
        o |= QLocale::OmitGroupSeparator;
    loc.setNumberOptions(o);
    return loc.toString(v, 'f', decimals);
}

bool readNumber(const QString &text, double *v)
{
    // The user's locale goes first, so a text that both locales can read gets its local meaning:
    // where "." groups thousands, "1.234" is 1234. The C locale then catches numbers written with
    // a decimal point that the user's locale rejects.
    bool ok = false;
    *v = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok)
        *v = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok;
}

// The word separators of proper case: NUL, tab, line feed, vertical tab, form feed, carriage
// return and blank.
bool isBlankSpace(QChar c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == QChar(0);
}
} // namespace

int clsLIBRARY::KeyLock(int KeyAscii, bool Extra_Check, const QString &Extra_strText)
{
    // 8 is the backspace key, which must pass or the user could not correct the text.
    if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9'))
        return KeyAscii;
    // One decimal point at most: with "15" in the box "." passes, with "1.5" it gives 0.
    if (Extra_Check && KeyAscii == '.')
        return MathDPointCheck(Extra_strText) == 0 ? KeyAscii : 0;
    return 0;
}

int clsLIBRARY::KeyLockHEX(int KeyAscii)
{
    if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9') || (KeyAscii >= 'A' && KeyAscii <= 'F'))
        return KeyAscii;
    // Small letters lie 32 above their capitals, so "a" (97) comes out as "A" (65) and the box
    // holds capitals only.
    if (KeyAscii >= 'a' && KeyAscii <= 'f')
        return KeyAscii - 32;
    return 0;
}

void clsLIBRARY::ListAddUnique(QListWidget *ListName, const QString &NewItem)
{
    if (!ListName)
        return;
    const bool wasShown = !ListName->isHidden();
    ListName->setVisible(false);
    for (int i = 0; i < ListName->count(); ++i) {
        if (ListName->item(i)->text() == NewItem) {
            // takeItem hands the item over to the caller, so it has to be deleted here. The loop
            // must end after it, as the rows below have moved up by one.
            if (!NewItem.isEmpty())
                delete ListName->takeItem(i);
            break;
        }
    }
    ListName->insertItem(0, NewItem);
    if (!NewItem.isEmpty())
        ListName->setCurrentRow(0);
    // A list placed on a window ends shown even if it was hidden before; a list that is a window
    // of its own returns to its earlier state.
    ListName->setVisible(!ListName->isWindow() || wasShown);
}

int clsLIBRARY::MathDPointCheck(const QString &text) { return text.contains('.') ? 1 : 0; }

QString clsLIBRARY::MathFormat(const QString &number, int DecimalPoint)
{
    double v = 0;
    // A text that is no number comes back unchanged instead of turning into 0.
    if (!readNumber(number, &v))
        return number;
    // For "3.14159", 0 and 2 both give two decimals (3.14), while a negative count gives none (3).
    const int d = DecimalPoint == 0 ? 2 : std::max(0, DecimalPoint);
    return localNumber(v, d, false);
}

QString clsLIBRARY::MathFormatSize(qint32 FileSize, int FileType)
{
    // The whole kilobytes choose the unit and the decimals, which keeps the figure to about three
    // digits. 1536 bytes give k = 1 and "1.50Kb"; 149504 give k = 146 and "146Kb". The change to
    // Mb comes at k = 1000, not 1024, so 1024000 bytes show as 0.98 with "Mb". The decimal sign is
    // that of the user's locale.
    const qint64 k = FileSize / 1024;
    QString text;
    if (FileSize < 1024)
        text = localNumber(FileSize, 0, true) + " Bytes";
    else if (k <= 9)
        text = localNumber(FileSize / 1024.0, 2, false) + "Kb";
    else if (k <= 99)
        text = localNumber(FileSize / 1024.0, 1, false) + "Kb";
    else if (k <= 999)
        text = localNumber(FileSize / 1024.0, 0, false) + "Kb";
    else if (k <= 9999)
        text = localNumber(FileSize / 1048576.0, 2, false) + "Mb";
    else if (k <= 99999)
        text = localNumber(FileSize / 1048576.0, 1, false) + "Mb";
    else if (k <= 999999)
        text = localNumber(FileSize / 1048576.0, 0, false) + "Mb";
    else
        text = localNumber(FileSize / 1073741824.0, 2, false) + "Gb";
    // Below 1024 the text already is the byte count, so it is not repeated.
    if (FileType == 1 && FileSize >= 1024)
        text += " (" + localNumber(FileSize, 0, true) + " Bytes)";
    return text;
}

bool clsLIBRARY::MathZeroCheck(const QString &number)
{
    QString t = number;
    // Commas go before the number is read, so "0,000" is tested as "0000".
    t.remove(',');
    if (modNUMBERS::LeadingNumber(t) != 0)
        return false;
    if (svc::clsSTATUS)
        svc::clsSTATUS->MessageBoxOpen(5, "", "");
    return true;
}

QString clsLIBRARY::NullsTrm(const QString &strtext)
{
    // Only a text without a NUL is trimmed. One with a NUL is cut there and keeps its blanks: "ab
    // " followed by NUL and "cd" gives "ab ". A NUL in first place gives an empty text.
    const qsizetype p = strtext.indexOf(QChar(0));
    if (p > 0)
        return strtext.left(p);
    if (p == 0)
        return QString();
    return trimBlanks(strtext);
}

bool clsLIBRARY::StringFind(const QString &strtext, const QString &FindstrText)
{
    const qsizetype n = strtext.size();
    // An empty strtext never enters the loop and gives false, even for an empty FindstrText; in
    // any other text an empty FindstrText is found at once. Since position 0 also meets the test
    // below, even a short search lets pending timers and repaints run once, and the caller must be
    // ready for that.
    for (qsizetype i = 0; i < n; ++i) {
        // A long search keeps the window painted; user input waits, so no click re-enters
        // the handler that started it.
        if (i % 4096 == 0)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (QStringView(strtext).mid(i, FindstrText.size()) == FindstrText)
            return true;
    }
    return false;
}

QString clsLIBRARY::StringPiece(const QString &strtext, const QString &Separator, int Number)
{
    // Empty fields count: in "a;b;;c" field 3 is "" and field 4 is "c", while field 5 gives "0". A
    // Separator that is not exactly one character leaves the whole text as field 1.
    const QStringList fields = Separator.size() == 1 ? strtext.split(Separator[0]) : QStringList{strtext};
    if (Number < 1 || Number > fields.size())
        return "0";
    return fields[Number - 1];
}

int clsLIBRARY::StringWordCount(const QString &strtext)
{
    QString t = strtext;
    // Has to come before the plain line ends are replaced. In "a -", line end, "b" the dash goes
    // with the line end and two words remain; otherwise it would stand alone between blanks and
    // count as a third.
    t.replace("-\r\n", " ");
    t = trimBlanks(t);
    t.replace("\r\n", " ");
    t = trimBlanks(t);
    int words = 0;
    // Runs of blanks yield empty pieces, which are skipped, so an empty text has 0 words. Only
    // blanks and CR LF pairs part words here; a tab does not.
    for (const QString &piece : t.split(' '))
        if (!piece.isEmpty())
            ++words;
    return words;
}

QString clsLIBRARY::TextCaseWordRestore(const QString &text, const QString &word)
{
    QString proper = word;
    // Raises the first letter, not the first character, because some words of the list begin with
    // a blank: " i " has to become " I ".
    for (qsizetype i = 0; i < proper.size(); ++i) {
        if (proper[i].isLetter()) {
            proper[i] = proper[i].toUpper();
            break;
        }
    }
    QString t = text;
    t.replace(word.toLower(), proper, Qt::CaseSensitive);
    return t;
}

QString clsLIBRARY::TextCaseProper(const QString &text)
{
    // Character by character, so the text keeps its length and every character its place.
    QString t = text;
    // Only blank characters start a new word, so "it's well-known" becomes "It's Well-known".
    bool wordStart = true;
    for (QChar &c : t) {
        c = wordStart ? c.toUpper() : c.toLower();
        wordStart = isBlankSpace(c);
    }
    return t;
}

QString clsLIBRARY::TEXTCASEReplace(const QString &Texttemp)
{
    // 1. proper case: the first character and each after a separator upper, every other lower
    QString t = TextCaseProper(Texttemp);
    // 2. a word after a blank starts in lower case
    for (char l = 'A'; l <= 'Z'; ++l)
        t.replace(QString(' ') + QChar(l), QString(' ') + QChar(l + 32), Qt::CaseSensitive);
    // 3. a sentence starts in upper case; names of months and days, and "I", keep theirs
    static const char *const words[] = {"january", "february", "march", "april", "may", "june", "july",
                                        "august", "september", "october", "november", "december",
                                        "monday", "tuesday", "wednesday", "thursday", "friday",
                                        "saturday", "sunday", " i ", " i'"};
    for (char u = 'A'; u <= 'Z'; ++u) {
        const QChar lower(u + 32), upper(u);
        // A sentence starts after a CR LF, after ">" (text that follows a tag) or after a full
        // stop and a blank. After "? " or "! " the letter stays small.
        t.replace(QString("\r\n") + lower, QString("\r\n") + upper, Qt::CaseSensitive);
        t.replace(QString(">") + lower, QString(">") + upper, Qt::CaseSensitive);
        t.replace(QString(". ") + lower, QString(". ") + upper, Qt::CaseSensitive);
        for (const char *w : words)
            t = TextCaseWordRestore(t, QString::fromLatin1(w));
    }
    return t;
}
