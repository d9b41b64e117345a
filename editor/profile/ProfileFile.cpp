/*
 * Turns the bytes of a profile file into numbered details and back. Read decodes the bytes, Fields
 * cuts the text into records, and DetailOfRecord says which detail a record fills. Write walks the
 * same map from the other side, so a change to DetailOfRecord changes both directions at once.
 * Nothing is kept between calls.
 */
#include "ProfileFile.h"

#include "documents/DocumentText.h"

namespace ProfileFile {

namespace {
constexpr int kRecords = 25;          // the records every profile file has
constexpr int kWorkFaxRecord = 25;    // the record after them

bool blank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
} // namespace

QVector<QString> Fields(const QString &text, int maxFields)
{
    QVector<QString> fields;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && fields.size() < maxFields) {
        while (i < n && blank(text[i]))
            ++i;
        QString value;
        if (i < n && text[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                const qsizetype q = text.indexOf(QLatin1Char('"'), i);
                if (q < 0) { // no closing quote: the field runs to the end
                    value += text.mid(i);
                    i = n;
                    break;
                }
                value += text.mid(i, q - i);
                // A doubled quote is one quote of the text, and the field goes on behind the pair.
                // For example "a""b" gives a"b: the first piece is a, the pair adds the quote, and
                // the next single quote ends the field after b.
                if (q + 1 < n && text[q + 1] == QLatin1Char('"')) {
                    value += QLatin1Char('"');
                    i = q + 2;
                    continue;
                }
                i = q + 1;
                break;
            }
            while (i < n && text[i] != QLatin1Char(',') && text[i] != QLatin1Char('\n'))
                ++i;
        } else {
            const qsizetype start = i;
            while (i < n && text[i] != QLatin1Char(',') && text[i] != QLatin1Char('\n'))
                ++i;
            value = text.mid(start, i - start).trimmed();
        }
        fields << value;
        // Stepping over the separator means that a text ending in one adds no empty last field, so
        // the line end after the final record does not count as another record.
        if (i < n)
            ++i; // the comma or line end after the field
    }
    return fields;
}

int DetailOfRecord(int record)
{
    if (record < 0)
        return -1;
    if (record < kWorkFax)
        return record;
    if (record < kRecords - 1)
        return record + 1;
    if (record == kRecords - 1)
        return kDetails - 1; // web address 2 a second time
    if (record == kWorkFaxRecord)
        return kWorkFax;
    return -1;
}

Details Read(const QByteArray &bytes)
{
    Details details(kDetails);
    // The records after the work fax fill nothing: they are not even read.
    const QVector<QString> fields = Fields(DocumentText::Decode(bytes).text, kWorkFaxRecord + 1);
    for (int r = 0; r < fields.size(); ++r) {
        // Records 23 and 24 both fill detail 24, so when a file holds both, the later one wins.
        const int d = DetailOfRecord(r);
        if (d >= 0)
            details[d] = fields[r];
    }
    return details;
}

QByteArray Write(const QVector<QString> &details)
{
    auto detail = [&](int d) { return d < details.size() ? details[d] : QString(); };
    QString text;
    auto record = [&](const QString &t) {
        QString q = t;
        q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        text += QLatin1Char('"') + q + QLatin1Char('"') + QLatin1Char('\n');
    };
    for (int r = 0; r < kRecords; ++r)
        record(detail(DetailOfRecord(r)));
    if (!detail(kWorkFax).isEmpty())
        record(detail(kWorkFax));

    DocumentText::Format format;
    format.lineEnd = DocumentText::LineEnd::CRLF;
    format.encoding = "windows-1252";
    bool ok = false;
    // Fitting the encoding is not enough. In an otherwise ASCII text, Ã followed by © becomes the
    // bytes C3 A9, which Decode takes for a UTF-8 é; the comparison below then fails and the file
    // is written as UTF-8.
    QByteArray bytes = DocumentText::Encode(text, format, false, &ok);
    // Bytes that a reader would take for UTF-8 would not read back as written.
    if (ok && DocumentText::Decode(bytes).text == DocumentText::Decode(DocumentText::Encode(text, {}, false)).text)
        return bytes;
    format.encoding = "UTF-8";
    return DocumentText::Encode(text, format, false);
}

} // namespace ProfileFile
