#pragma once
#include <QByteArray>
#include <QString>
#include <QUrl>

class QWebEngineProfile;

namespace platform {

// Local files reach the page views through a scheme of our own, so that a working copy with
// any extension (".tmpfl") is shown as HTML instead of text or a download, and the page's
// bytes are decoded by the program's rule rather than the engine's guess.
namespace localpages {

// The URL under which the view loads a local file: a stand-in's under the path it is shown as.
QUrl urlForFile(const QString &path);

// A file read in another's place: the views load `real` under the address of `shown`, so that
// its relative links and pictures resolve, and the folder rule holds, as if it lay at `shown`.
// A page's working copy goes elsewhere so when the page's own folder cannot be written.
void setStandIn(const QString &shown, const QString &real);
void removeStandIn(const QString &shown);
// The file a path is served from: its stand-in, else the path itself.
QString servedPath(const QString &shown);

// The path with "." and ".." resolved and its links followed (for a file that is not there, its
// folder's).
QString realPath(const QString &path);
// Whether path lies in folder or below it, links followed: the rule by which a local page may
// read local files.
bool insideFolder(const QString &path, const QString &folder);
// True for URLs of that scheme.
bool isLocalPageUrl(const QUrl &url);
// The local path behind a local-page or file URL; empty for anything else.
QString pathOf(const QUrl &url);
// What the user sees: a local page as "file:///…", anything else unchanged.
QString displayUrl(const QUrl &url);

// True for the charset labels read as Windows-1252 (iso-8859-1, us-ascii and the like).
bool isCp1252Name(const QString &name);

// Decodes page bytes: a BOM first, then a META charset the decoder knows, then UTF-8 when the
// bytes are valid UTF-8, else Windows-1252. encodingName (optional) receives the name used.
QString decodePage(const QByteArray &bytes, QString *encodingName = nullptr);
// The encoding decodePage reads a page in by the META charset its text declares: "UTF-8",
// "windows-1252" for the labels read as such, or a charset the decoder knows, lower case;
// "" when the text declares none of these, so that its bytes decide.
QString declaredEncoding(const QString &text);
// Encodes text back into the named encoding (as given by decodePage); a BOM is kept when the
// source had one (bomOf).
QByteArray encodePage(const QString &text, const QString &encodingName);

// Serves local files on the given profile (once per profile).
void installOn(QWebEngineProfile *profile);

}
}
