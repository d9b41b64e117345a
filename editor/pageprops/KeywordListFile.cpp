#include "KeywordListFile.h"

#include "documents/DocumentText.h"
#include "platform/shell/LocalFile.h"

#include <QObject>
#include <QRegularExpression>

namespace KeywordListFile {

namespace {
// A keyword that an unquoted line would not give back: one with a separator or a quote in it,
// blanks at its ends, none at all, or a first character that reads as a byte-order mark.
bool needsQuotes(const QString &k)
{
    return k.isEmpty() || k != k.trimmed() || k.startsWith(QChar(0xFEFF))
           || k.contains(QRegularExpression(QStringLiteral("[\",\r\n]")));
}
} // namespace

QByteArray Bytes(const QStringList &keywords)
{
    QByteArray bytes;
    for (const QString &k : keywords) {
        QString line = k;
        if (needsQuotes(k)) {
            line.replace(u'"', QStringLiteral("\"\""));
            line = u'"' + line + u'"';
        }
        bytes += line.toUtf8() + "\r\n";
    }
    return bytes;
}

QStringList Items(const QString &text)
{
    QStringList items;
    const qsizetype n = text.size();
    auto separator = [](QChar c) { return c == u',' || c == u'\n' || c == u'\r'; };
    qsizetype i = 0;
    while (i < n) {
        while (i < n && (text[i] == u' ' || text[i] == u'\t'))
            ++i;
        QString item;
        bool quoted = false;
        if (i < n && text[i] == u'"') {
            // To the next quote that is not doubled; a doubled one is a quote of the keyword.
            quoted = true;
            ++i;
            while (i < n) {
                const qsizetype close = text.indexOf(u'"', i);
                const qsizetype end = close < 0 ? n : close;
                item += QStringView(text).sliced(i, end - i);
                i = end + 1;
                if (close >= 0 && i < n && text[i] == u'"') {
                    item += u'"';
                    ++i;
                    continue;
                }
                break;
            }
            // What follows the closing quote up to the separator is no part of a keyword.
            while (i < n && !separator(text[i]))
                ++i;
        } else {
            const qsizetype from = i;
            while (i < n && !separator(text[i]))
                ++i;
            item = text.mid(from, i - from).trimmed();
        }
        // An empty line or two commas in a row hold no keyword; a quoted empty one is one.
        if (quoted || !item.isEmpty())
            items << item;
        ++i; // the separator
    }
    return items;
}

bool Save(const QString &path, const QStringList &keywords, QString *error)
{
    return DocumentText::WriteFileAtomic(path, Bytes(keywords), error);
}

bool Load(const QString &path, QStringList *items, QString *error)
{
    QByteArray bytes;
    QString reason;
    if (!platform::localfile::Read(path, &bytes, &reason, kMaxBytes)) {
        *error = reason;
        return false;
    }
    // A file of another kind, such as a picture, is no list of words.
    if (bytes.contains('\0')) {
        *error = QObject::tr("The file holds no text.");
        return false;
    }
    *items = Items(DocumentText::Decode(bytes).text);
    return true;
}

} // namespace KeywordListFile
