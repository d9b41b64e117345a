#include "KeywordListFile.h"

#include "documents/DocumentText.h"

#include <QFile>
#include <QObject>

namespace KeywordListFile {

QByteArray Bytes(const QStringList &keywords)
{
    QByteArray bytes;
    for (const QString &k : keywords) {
        const bool quote = !k.contains(u'"') && (k.contains(u',') || k != k.trimmed());
        bytes += (quote ? u'"' + k + u'"' : k).toUtf8() + "\r\n";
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
        if (i < n && text[i] == u'"') {
            const qsizetype close = text.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? n : close;
            item = text.mid(i + 1, end - i - 1);
            // What follows the closing quote up to the separator is no part of a keyword.
            i = end + 1;
            while (i < n && !separator(text[i]))
                ++i;
        } else {
            const qsizetype from = i;
            while (i < n && !separator(text[i]))
                ++i;
            item = text.mid(from, i - from).trimmed();
        }
        if (!item.isEmpty())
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
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = f.errorString();
        return false;
    }
    if (f.size() > kMaxBytes) {
        *error = QObject::tr("The file is larger than a keyword list can be.");
        return false;
    }
    const QByteArray bytes = f.read(kMaxBytes + 1);
    if (f.error() != QFileDevice::NoError || bytes.size() > kMaxBytes) {
        *error = f.error() != QFileDevice::NoError ? f.errorString() : QObject::tr("The file is larger than a keyword list can be.");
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
