#pragma once
// Where Open Link goes with the link the page editor reported last.
//
// A link with a scheme goes to the desktop (mail links to the mail program), where only the
// allow-list's schemes open. A link without one names a local file: "../" steps are resolved
// where they stand, from the document's folder; "/page.html" is taken from the site's root
// folder when one is set and refused otherwise; a fragment or query is left off and %-escapes
// are decoded. An existing file opens as a document, except a program or a desktop entry,
// which is never run nor opened.
#include <QString>

namespace OpenLink {

enum class Action {
    Nothing,      // no link
    OpenDocument, // path: an existing local file
    Mail,         // path: the recipient
    Web,          // path: the address, for the desktop's allow-list
    Missing,      // path: the local file the link names, which does not exist
    NoSiteRoot,   // a link from the site's root while no root folder is set
    NoFolder,     // a relative link of a document that has no file yet
    Program,      // path: an executable or a desktop entry
};

struct Target {
    Action action = Action::Nothing;
    QString path;
};

// linkText: the page editor's link record, fields separated by "|", the address first.
// documentPath: the document's file, "" while it has none. siteRoot: the site's root folder,
// "" when none is set.
Target Resolve(const QString &linkText, const QString &documentPath, const QString &siteRoot);

// Where the site's root folder is kept: GLOBAL\Details, "Site Root Folder".
QString SiteRootFolder();

} // namespace OpenLink
