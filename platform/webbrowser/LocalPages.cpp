#include "LocalPages.h"

#include "CharacterReferences.h"
#include "platform/shell/LocalFile.h"

#include <QBuffer>
#include <QDir>
#include <QHash>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

namespace platform::localpages {

namespace {

const char kScheme[] = "zavlocal";
// Every local page has this one host. With a host the engine gives the pages a real origin and
// keeps one renderer across loads; a path-only scheme makes each page an opaque origin, so the
// engine starts a new renderer process for every load, which makes the load several times slower.
const char kHost[] = "local";

// The scheme must be known before the engine starts, i.e. before QApplication exists; a
// static object of this file does it whenever the page components are linked in.
struct SchemeRegistration {
    SchemeRegistration()
    {
        QWebEngineUrlScheme s(kScheme);
        s.setSyntax(QWebEngineUrlScheme::Syntax::Host);
        s.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed
                   | QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
        QWebEngineUrlScheme::registerScheme(s);
    }
} g_registration;

bool isUtf8(const QByteArray &b) { return QByteArrayView(b).isValidUtf8(); }

QString metaCharset(const QByteArray &bytes)
{
    static const QRegularExpression re(
        QStringLiteral("<meta[^>]*charset\\s*=\\s*[\"']?\\s*([A-Za-z0-9_.:-]+)"),
        QRegularExpression::CaseInsensitiveOption);
    const QString head = QString::fromLatin1(bytes.left(4096));
    const auto m = re.match(head);
    return m.hasMatch() ? m.captured(1) : QString();
}

// Whether decodePage reads the bytes as UTF-8 without a byte-order mark (below).
bool readAsUtf8(const QByteArray &bytes);

QString mimeFor(const QString &path)
{
    static QMimeDatabase db;
    const QString name = db.mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
    if (name.startsWith("image/") || name.startsWith("font/") || name.startsWith("audio/")
        || name.startsWith("video/") || name == "text/css" || name.contains("javascript")
        || name == "application/json")
        return name;
    return QString();   // anything else is a page
}

class Handler : public QWebEngineUrlSchemeHandler
{
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob *job) override
    {
        if (job->requestMethod() != "GET" || job->requestUrl().host() != QLatin1String(kHost)) {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        const QString path = job->requestUrl().path();
        // Only a regular file within the bound: a FIFO or a device among a page's pictures would
        // stop the program for good.
        QByteArray bytes;
        if (!localfile::Read(servedPath(path), &bytes)) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        QByteArray mime = mimeFor(path).toLatin1();
        if (mime.isEmpty()) {
            // A page read as UTF-8 is served as it is; any other is served converted.
            if (!readAsUtf8(bytes))
                bytes = decodePage(bytes).toUtf8();
            mime = "text/html;charset=utf-8";
        }
        auto *buf = new QBuffer(job);
        buf->setData(bytes);
        buf->open(QIODevice::ReadOnly);
        job->reply(mime, buf);
    }
};

}

namespace {
// Stand-ins by the path they are shown under.
QHash<QString, QString> &standIns()
{
    static QHash<QString, QString> table;
    return table;
}

QString absolute(const QString &path)
{
    QString p = path;
    p.replace('\\', '/');
    return QDir::cleanPath(QFileInfo(p).absoluteFilePath());
}
} // namespace

void setStandIn(const QString &shown, const QString &real) { standIns().insert(absolute(shown), absolute(real)); }

void removeStandIn(const QString &shown) { standIns().remove(absolute(shown)); }

QString servedPath(const QString &shown) { return standIns().value(absolute(shown), shown); }

QString realPath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    // A file that is not there: its folder's links are followed all the same.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : folder + '/' + info.fileName();
}

bool insideFolder(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QString f = realPath(folder);
    const QString p = realPath(path);
    return p == f || p.startsWith(f.endsWith('/') ? f : f + '/');
}

QUrl urlForFile(const QString &path)
{
    QString p = absolute(path);
    for (auto it = standIns().cbegin(); it != standIns().cend(); ++it)
        if (it.value() == p) {
            p = it.key();
            break;
        }
    QUrl u;
    u.setScheme(kScheme);
    u.setHost(kHost);
    u.setPath(p);
    return u;
}

bool isLocalPageUrl(const QUrl &url)
{
    return url.scheme() == QLatin1String(kScheme);
}

QString pathOf(const QUrl &url)
{
    if (isLocalPageUrl(url))
        return url.path();
    if (url.isLocalFile())
        return url.toLocalFile();
    return QString();
}

QString displayUrl(const QUrl &url)
{
    if (isLocalPageUrl(url)) {
        QUrl f = QUrl::fromLocalFile(url.path());
        f.setFragment(url.fragment());
        return f.toString();
    }
    return url.toString();
}

namespace {

// Windows-1252 bytes 0x80..0x9F; the rest of the code page equals Latin-1.
const char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString fromCp1252(const QByteArray &b)
{
    QString out;
    out.reserve(b.size());
    for (char c : b) {
        const uchar u = uchar(c);
        out.append(u >= 0x80 && u < 0xA0 ? QChar(kCp1252High[u - 0x80]) : QChar(u));
    }
    return out;
}

// Characters outside the code page become numeric references, so nothing is lost.
QByteArray toCp1252(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    const QList<uint> cps = text.toUcs4();
    for (uint cp : cps) {
        if (cp < 0x80 || (cp >= 0xA0 && cp < 0x100)) {
            out.append(char(cp));
            continue;
        }
        int hit = -1;
        for (int i = 0; i < 32; ++i)
            if (kCp1252High[i] == cp && !(cp >= 0x80 && cp < 0xA0))
                hit = i;
        if (hit >= 0)
            out.append(char(0x80 + hit));
        else
            out.append("&#" + QByteArray::number(cp) + ';');
    }
    return out;
}


}

bool isCp1252Name(const QString &n)
{
    static const QStringList names = {"windows-1252", "cp1252", "iso-8859-1", "latin1",
                                      "iso8859-1", "us-ascii", "ascii", "x-cp1252"};
    return names.contains(n.toLower());
}

namespace {
// The encoding a declared charset is read in; "" for none the decoder knows by that name.
QString readEncoding(const QString &declared)
{
    if (declared.isEmpty())
        return QString();
    if (isCp1252Name(declared))
        return QStringLiteral("windows-1252");
    if (declared.compare("utf-8", Qt::CaseInsensitive) == 0 || declared.compare("utf8", Qt::CaseInsensitive) == 0)
        return QStringLiteral("UTF-8");
    if (QStringDecoder(declared.toLatin1().constData()).isValid())
        return declared.toLower();
    return QString();
}

// Told without decoding them.
bool readAsUtf8(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return false;
    const QString declared = readEncoding(metaCharset(bytes));
    return (declared.isEmpty() || declared == QLatin1String("UTF-8")) && isUtf8(bytes);
}
}

QString declaredEncoding(const QString &text)
{
    return readEncoding(metaCharset(text.left(4096).toLatin1()));
}

QString decodePage(const QByteArray &bytes, QString *encodingName)
{
    auto done = [&](const QString &name, const QString &text) {
        if (encodingName)
            *encodingName = name;
        return text;
    };
    // What follows the byte-order mark is the text: a second mark in it is a character (U+FEFF),
    // which the converters would drop as another mark.
    auto afterBom = [&](qsizetype size, QStringConverter::Encoding e) -> QString {
        QStringDecoder d(e, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        return d.decode(QByteArrayView(bytes).sliced(size));
    };
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return done("UTF-8 BOM", afterBom(3, QStringConverter::Utf8));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool le = bytes.startsWith("\xFF\xFE");
        return done(le ? "UTF-16LE" : "UTF-16BE", afterBom(2, le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE));
    }
    const QString declared = readEncoding(metaCharset(bytes));
    if (declared == QLatin1String("windows-1252"))
        return done("windows-1252", fromCp1252(bytes));
    if (!declared.isEmpty() && declared != QLatin1String("UTF-8")) {
        // Any other charset the system's converters know (windows-1251, koi8-r, shift_jis ...).
        QStringDecoder d(declared.toLatin1().constData(), QStringDecoder::Flag::Stateless);
        const QString text = d.decode(bytes);
        if (!d.hasError())
            return done(declared, text);
    }
    if (isUtf8(bytes))
        return done("UTF-8", QString::fromUtf8(bytes));
    return done("windows-1252", fromCp1252(bytes));
}

QByteArray encodePage(const QString &text, const QString &encodingName)
{
    if (encodingName == "UTF-8 BOM")
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    if (encodingName == "UTF-16LE" || encodingName == "UTF-16BE") {
        QStringEncoder e(encodingName == "UTF-16LE" ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE,
                         QStringEncoder::Flag::WriteBom);
        const QByteArray out = e.encode(text);
        return out;
    }
    if (encodingName == "windows-1252")
        return toCp1252(text);
    if (encodingName != "UTF-8") {
        const QByteArray name = encodingName.toLatin1();
        auto holds = [&](const QString &t) {
            QStringEncoder e(name.constData(), QStringEncoder::Flag::Stateless);
            const QByteArray b = e.encode(t);
            return !e.hasError() && QString(QStringDecoder(name.constData()).decode(b)) == t;
        };
        if (QStringEncoder(name.constData()).isValid()) {
            // What the charset cannot hold is written as a character reference.
            const QString held = holds(text) ? text : WithCharacterReferences(text, holds);
            QStringEncoder e(name.constData(), QStringEncoder::Flag::Stateless);
            return e.encode(held);
        }
    }
    return text.toUtf8();
}

void installOn(QWebEngineProfile *profile)
{
    if (profile->urlSchemeHandler(kScheme))
        return;
    profile->installUrlSchemeHandler(kScheme, new Handler(profile));
}

}
