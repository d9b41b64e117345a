/*
 * Turns a link record into an action and a path, without opening anything itself. Resolve takes
 * the address field, hands on links that have a scheme, and joins the others to the document's
 * folder or the site's root; localFile then looks at the disk to classify the result.
 * SiteRootFolder reads the setting that a caller passes in as siteRoot.
 */
#include "OpenLink.h"

#include "startup/Services.h"
#include "startup/clsREGISTRY.h"
#include "startup/modTEXTLIB.h"

#include "platform/shell/LocalFile.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace OpenLink {

namespace {

// "C:" or another single letter is no scheme; "mailto:", "http:" and "file:" are.
QString schemeOf(const QString &link)
{
    const int colon = link.indexOf(':');
    // Also covers a link with no colon, where indexOf gives -1.
    if (colon < 2)
        return QString();
    for (int i = 0; i < colon; ++i) {
        const QChar c = link.at(i);
        if (!(c.isLetterOrNumber() || c == '+' || c == '-' || c == '.') || c.unicode() > 0x7F)
            return QString();
    }
    return link.left(colon).toLower();
}

// A climb past the top stays at the top, as a browser keeps it inside the site.
QString clamped(QString path)
{
    path = QDir::cleanPath(path);
    // Each pass drops one leading "/..", so "/../../b" ends as "/b".
    while (path.startsWith("/../"))
        path.remove(0, 3);
    return path == "/.." ? QStringLiteral("/") : path;
}

Target localFile(const QString &path)
{
    const QFileInfo f(path);
    // A folder counts as missing, since only a file can open as a document.
    if (!f.exists() || f.isDir())
        return {Action::Missing, path};
    if (platform::localfile::ProgramFile(path))
        return {Action::Program, path};
    return {Action::OpenDocument, f.absoluteFilePath()};
}

} // namespace

Target Resolve(const QString &linkText, const QString &documentPath, const QString &siteRoot)
{
    QString link = linkText.section('|', 0, 0);
    link.remove('"');
    link = link.trimmed();
    if (link.isEmpty())
        return {};

    const QString scheme = schemeOf(link);
    if (scheme == "mailto")
        return {Action::Mail, link.mid(7)};
    if (scheme == "file") {
        const QUrl url(link);
        if (url.isLocalFile())
            return localFile(clamped(url.toLocalFile()));
        return {Action::Web, link};
    }
    if (!scheme.isEmpty())
        return {Action::Web, link};

    // A local link: the fragment and query are the page's business, the escapes the URL's.
    QString rel = link;
    for (const QChar stop : {QChar('#'), QChar('?')}) {
        const int at = rel.indexOf(stop);
        if (at >= 0)
            rel.truncate(at);
    }
    // Decoding comes after the cut, so a file linked as "a%23b.html" keeps its # instead of being
    // cut there.
    rel = QUrl::fromPercentEncoding(rel.toUtf8());
    if (rel.isEmpty())
        return {};

    QString base;
    if (rel.startsWith('/')) {
        if (siteRoot.isEmpty())
            return {Action::NoSiteRoot, link};
        // Clamped before the root is joined: "/../x.html" means x.html in the site's root, not in
        // the folder above it.
        rel = clamped(rel);
        base = siteRoot;
    } else {
        if (documentPath.isEmpty() || !QFileInfo(documentPath).isAbsolute())
            return {Action::NoFolder, link};
        base = QFileInfo(documentPath).absolutePath();
    }
    return localFile(clamped(base + '/' + rel));
}

QString SiteRootFolder()
{
    if (!svc::clsREGISTRY)
        return QString();
    return svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL,
                                        "Site Root Folder", "");
}

} // namespace OpenLink
