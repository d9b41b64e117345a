#include "DocumentText.h"

#include "documents/InterruptedSave.h"
#include "documents/LineEnds.h"

#include "platform/shell/LocalFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace DocumentText {

namespace {
// The bytes 0x80..0x9F of Windows-1252; 0 marks the five unassigned ones.
const char16_t k1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool isUtf8(const QByteArray &b) { return QByteArrayView(b).isValidUtf8(); }

char lineEndChar(LineEnd e)
{
    switch (e) {
    case LineEnd::LF: return LineEnds::LF;
    case LineEnd::CR: return LineEnds::CR;
    default: return LineEnds::CRLF;
    }
}


// Whether Windows-1252 defines every byte: five of them it leaves unassigned.
bool all1252(const QByteArray &b)
{
    for (const char c : b)
        if (const auto u = static_cast<unsigned char>(c); u >= 0x80 && u <= 0x9F && !k1252[u - 0x80])
            return false;
    return true;
}

// UTF-16 in either byte order: every character round-trips, so no check is needed.
std::optional<QStringConverter::Encoding> utf16Of(const QByteArray &encoding)
{
    if (encoding.compare("UTF-16LE", Qt::CaseInsensitive) == 0)
        return QStringConverter::Utf16LE;
    if (encoding.compare("UTF-16BE", Qt::CaseInsensitive) == 0)
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

// The byte-order mark a file in this encoding starts with, when it has one.
QByteArray bomBytes(const QByteArray &encoding)
{
    if (encoding.compare("UTF-8", Qt::CaseInsensitive) == 0)
        return "\xEF\xBB\xBF";
    if (encoding.compare("UTF-16LE", Qt::CaseInsensitive) == 0)
        return "\xFF\xFE";
    if (encoding.compare("UTF-16BE", Qt::CaseInsensitive) == 0)
        return "\xFE\xFF";
    return {};
}

// Decodes what follows a byte-order mark. A second mark is a character of the text (U+FEFF),
// which the converters would drop as another mark. *invalid tells of sequences the encoding
// does not define.
QString decodeAfterBom(const QByteArray &bytes, qsizetype bomSize, QStringConverter::Encoding e, bool *invalid)
{
    const QByteArrayView body = QByteArrayView(bytes).sliced(bomSize);
    QStringDecoder d(e, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = d.decode(body);
    *invalid = d.hasError();
    if (e != QStringConverter::Utf8 && !*invalid) {
        // The UTF-16 decoder passes half a character and lone surrogates without a word.
        bool lone = false;
        for (qsizetype i = 0; i < text.size() && !lone; ++i) {
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
            else
                lone = text[i].isSurrogate();
        }
        *invalid = lone || QByteArray(QStringEncoder(e, QStringEncoder::Flag::Stateless).encode(text)) != body;
    }
    return text;
}

QString normalise(const QString &raw)
{
    if (!raw.contains(QLatin1Char('\r')))
        return raw;
    QString t = raw;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QByteArray encodeRaw(const QString &text, const QByteArray &encoding, bool *ok)
{
    *ok = true;
    if (encoding.compare("UTF-8", Qt::CaseInsensitive) == 0)
        return text.toUtf8();
    if (encoding.compare("windows-1252", Qt::CaseInsensitive) == 0)
        return ToWindows1252(text, ok);
    if (const auto utf16 = utf16Of(encoding))
        return QStringEncoder(*utf16, QStringEncoder::Flag::Stateless).encode(text);
    QStringEncoder enc(encoding.constData(), QStringEncoder::Flag::Stateless);
    if (!enc.isValid()) {
        *ok = false;
        return {};
    }
    QByteArray out = enc.encode(text);
    if (enc.hasError()) {
        *ok = false;
        return {};
    }
    // Converters that replace what they cannot hold with '?' leave no error: check the trip back.
    QStringDecoder dec(encoding.constData(), QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    if (dec.isValid() && QString(dec.decode(out)) != text) {
        *ok = false;
        return {};
    }
    return out;
}

// A text whose line ends are set, in the format's encoding and with its byte-order mark. The
// line ends are characters of the text, so every encoding writes them as its own (two bytes
// each in UTF-16).
QByteArray withBom(const QString &text, const Format &format, bool *ok)
{
    bool good = true;
    QByteArray body = encodeRaw(text, format.encoding, &good);
    if (ok)
        *ok = good;
    if (!good)
        return {};
    if (format.bom)
        body.prepend(bomBytes(format.encoding));
    return body;
}
} // namespace

QString FromWindows1252(const QByteArray &bytes)
{
    QString s;
    s.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b <= 0x9F && k1252[b - 0x80])
            s += QChar(k1252[b - 0x80]);
        else
            s += QChar(char16_t(b));
    }
    return s;
}

QByteArray ToWindows1252(const QString &text, bool *ok)
{
    QByteArray out;
    out.reserve(text.size());
    bool good = true;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out += char(u);
            continue;
        }
        int found = -1;
        for (int i = 0; i < 32; ++i)
            if (k1252[i] == u || (k1252[i] == 0 && u == 0x80 + i)) {
                found = i;
                break;
            }
        if (found < 0) {
            good = false;
            break;
        }
        out += char(0x80 + found);
    }
    if (ok)
        *ok = good;
    return good ? out : QByteArray();
}

LineEnd DetectLineEnd(const QString &raw)
{
    qsizetype crlf = 0, lf = 0, cr = 0;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\r') {
            if (i + 1 < raw.size() && raw[i + 1] == '\n') {
                ++crlf;
                ++i;
            } else {
                ++cr;
            }
        } else if (raw[i] == '\n') {
            ++lf;
        }
    }
    if (lf > crlf && lf >= cr)
        return LineEnd::LF;
    if (cr > crlf && cr > lf)
        return LineEnd::CR;
    return LineEnd::CRLF;
}

Loaded Decode(const QByteArray &bytes)
{
    Loaded doc;
    doc.original = bytes;
    QString raw;
    bool invalid = false;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        doc.format.encoding = "UTF-8";
        doc.format.bom = true;
        raw = decodeAfterBom(bytes, 3, QStringConverter::Utf8, &invalid);
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool le = bytes.startsWith("\xFF\xFE");
        doc.format.encoding = le ? "UTF-16LE" : "UTF-16BE";
        doc.format.bom = true;
        raw = decodeAfterBom(bytes, 2, le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE, &invalid);
    } else if (isUtf8(bytes)) {
        doc.format.encoding = "UTF-8";
        raw = QString::fromUtf8(bytes);
    } else {
        doc.format.encoding = "windows-1252";
        raw = FromWindows1252(bytes);
        invalid = !all1252(bytes);
    }
    doc.notText = invalid || raw.contains(QChar(0));
    doc.format.lineEnd = DetectLineEnd(raw);
    doc.text = LineEnds::Normalised(raw, &doc.lineEnds);
    return doc;
}

bool ReadFile(const QString &path, Loaded *out, QString *reason)
{
    QByteArray bytes;
    if (!platform::localfile::Read(path, &bytes, reason))
        return false;
    *out = Decode(bytes);
    return true;
}

QByteArray Encode(const QString &text, const Format &format, bool finalLineEnd, bool *ok)
{
    // A text that still holds raw line ends (a page editor's "\r\n") gets the document's
    // style like any other line end, never a doubled one.
    QString t = normalise(text);
    if (finalLineEnd && !t.endsWith('\n'))
        t += '\n';
    if (format.lineEnd != LineEnd::LF)
        t.replace(QLatin1Char('\n'), LineEnds::Chars(lineEndChar(format.lineEnd)));
    return withBom(t, format, ok);
}

qsizetype SavedSize(const QString &text, const Loaded &doc, bool finalLineEnd)
{
    const QByteArray &e = doc.format.encoding;
    const bool utf8 = e.compare("UTF-8", Qt::CaseInsensitive) == 0;
    const bool oneByte = e.compare("windows-1252", Qt::CaseInsensitive) == 0;
    const bool twoBytes = bool(utf16Of(e));
    if ((!utf8 && !oneByte && !twoBytes) || (text == doc.text && !doc.original.isEmpty()))
        return BytesToSave(text, doc, finalLineEnd).size();
    // The bytes BytesToSave would write, counted instead of made.
    const QString t = normalise(text);
    const char fallback = lineEndChar(doc.format.lineEnd);
    const QByteArray ends = LineEnds::Carried(doc.text, doc.lineEnds, t, fallback);
    const qsizetype unit = twoBytes ? 2 : 1;
    qsizetype size = (utf8 ? t.toUtf8().size() : t.size() * unit) + ends.count(LineEnds::CRLF) * unit;
    if (finalLineEnd && !t.endsWith('\n'))
        size += ((ends.isEmpty() ? fallback : ends.back()) == LineEnds::CRLF ? 2 : 1) * unit;
    if (doc.format.bom)
        size += bomBytes(e).size();
    return size;
}

QByteArray BytesToSave(const QString &text, const Loaded &doc, bool finalLineEnd, bool *ok, QByteArray *lineEnds)
{
    if (ok)
        *ok = true;
    // A missing final line end is the one before it, in a text without any the document's style.
    const char fallback = lineEndChar(doc.format.lineEnd);
    const auto lastEnd = [&](const QByteArray &ends) { return ends.isEmpty() ? fallback : ends.back(); };
    if (text == doc.text && !doc.original.isEmpty()) {
        QByteArray out = doc.original;
        // A line end in the document's own encoding: in UTF-16 its last byte is no '\n'.
        bool good = true;
        const auto ends = [&](const char *le) { return out.endsWith(encodeRaw(QString::fromLatin1(le), doc.format.encoding, &good)); };
        if (finalLineEnd && !ends("\n") && !ends("\r"))
            out += encodeRaw(LineEnds::Chars(lastEnd(doc.lineEnds)), doc.format.encoding, &good);
        if (lineEnds)
            *lineEnds = doc.lineEnds;
        return out;
    }
    // A text that still holds raw line ends (a page editor's "\r\n") counts each as one.
    QString t = normalise(text);
    QByteArray ends = LineEnds::Carried(doc.text, doc.lineEnds, t, fallback);
    if (lineEnds)
        *lineEnds = ends;
    if (finalLineEnd && !t.endsWith('\n')) {
        ends.append(lastEnd(ends));
        t += '\n';
    }
    return withBom(LineEnds::Applied(t, ends), doc.format, ok);
}

namespace {
// The system's words for an error number.
bool failedWith(int e, QString *error)
{
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(e));
    return false;
}

mode_t modeOf(QFileDevice::Permissions p)
{
    mode_t m = 0;
    const std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR}, {QFileDevice::WriteOwner, S_IWUSR}, {QFileDevice::ExeOwner, S_IXUSR},
        {QFileDevice::ReadGroup, S_IRGRP}, {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH}, {QFileDevice::ExeOther, S_IXOTH}};
    for (const auto &[q, bit] : bits)
        if (p.testFlag(q))
            m |= bit;
    return m;
}

// The whole of bytes at the start of the file, the file cut after them and on the disk. errno
// tells why not.
bool putWhole(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return ::ftruncate(fd, off_t(bytes.size())) == 0 && ::fsync(fd) == 0;
}

// Writes over the file itself, for a folder that takes no new file beside it. The old content is
// read first and put back when the new one cannot be written whole (a full disk part way), so
// the file ends either new or as it was; against a crash or a power cut in the middle it is kept
// on the disk first, in a copy that goes once the new content is on the disk.
bool writeInPlace(const QString &path, const QByteArray &bytes, QString *error, QFileDevice::Permissions permissions)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return failedWith(errno, error);
    const auto fail = [&](int e) {
        ::close(fd);
        return failedWith(e, error);
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return fail(errno ? errno : EINVAL);
    QByteArray old(qsizetype(st.st_size), Qt::Uninitialized);
    for (qsizetype done = 0; done < old.size();) {
        const ssize_t n = ::pread(fd, old.data() + done, size_t(old.size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail(n < 0 ? errno : EIO);
        done += n;
    }
    // Without a whole copy the file is not touched.
    InterruptedSave::Guard copy;
    if (!copy.Keep(path, old, error)) {
        ::close(fd);
        return false;
    }
    if (permissions && ::fchmod(fd, modeOf(permissions)) != 0) {
        const int e = errno;
        copy.Release();
        return fail(e);
    }
    if (putWhole(fd, bytes)) {
        ::close(fd);
        copy.Release();
        return true;
    }
    const int e = errno;
    if (putWhole(fd, old))
        copy.Release();
    return fail(e);
}
} // namespace

bool WriteFileAtomic(const QString &path, const QByteArray &bytes, QString *error, QFileDevice::Permissions permissions)
{
    QSaveFile f(path);
    // What the system said to the step that failed ("No space left on device", "Read-only file
    // system"): the file's own error text is often Qt's paraphrase, or "Unknown error".
    const auto failed = [&] {
        const int e = errno;
        if (error)
            *error = e ? QString::fromLocal8Bit(std::strerror(e)) : f.errorString();
        return false;
    };
    errno = 0;
    // The new file is written beside the old one and takes its place: its mode is the file's.
    if (!f.open(QIODevice::WriteOnly)) {
        // A folder the user may not add to can still hold a file the user may write.
        if ((errno == EACCES || errno == EPERM) && QFileInfo(path).isFile())
            return writeInPlace(path, bytes, error, permissions);
        return failed();
    }
    if (permissions && !f.setPermissions(permissions))
        return failed();
    errno = 0;
    // Flushed here, so that a full disk is reported in the words the system gave the write.
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        failed();
        f.cancelWriting();
        return false;
    }
    errno = 0;
    if (!f.commit())
        return failed();
    return true;
}

} // namespace DocumentText
