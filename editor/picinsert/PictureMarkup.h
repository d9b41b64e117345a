#pragma once
// The markup the picture dialogs write, free of any window: Insert Picture's IMG tag, what
// Picture Properties reads from and writes over a picture (or the link around it), and the
// Mouse Over Picture anchor with its script include. Every value the user typed goes in
// escaped; nothing typed can end an attribute or a tag early.
#include <QString>
#include <optional>

namespace PictureMarkup {

// --- Numbers as the dialogs read them (the leading number of a text: modNUMBERS)
// A whole number rounded with halves away from zero, as text.
QString Rounded(double value);

// --- Insert Picture
struct InsertFields {
    QString src; // the address as it goes into the page (already relative)
    QString alt, width, height, hspace, vspace, border, align;
};
// <img src="…" alt="…" WIDTH="…" height="…" hspace="…" vspace="…" border="…" align="…">:
// empty optional attributes are left out, border is always written, align only when it is not
// "Left" (any case).
QString InsertTag(const InsertFields &f);

// --- Picture Properties
struct Properties {
    QString source;  // the src value as the page writes it ("%20" kept)
    QString width, height; // a style size beats the attribute; "px" and ";" dropped
    QString alt;
    QString border = QStringLiteral("0"); // its number as text, "0" when none
    bool linked = false;
    QString address; // the link's href
    QString target;  // the link's target, "" when none
};
// What the dialog shows for a recorded picture: the first IMG tag of the text and the first
// link start tag with an address. ok is false when the text holds no IMG tag.
Properties PropertiesRead(const QString &record, bool *ok = nullptr);

// What OK does to the page: unlink the selection first or not, then put html in place of the
// selected picture.
struct Paste {
    QString html;
    bool unlink = false;
};
// The new markup from the record, what was read from it and what the dialog holds now. The
// picture tag keeps every attribute but the ones the dialog edits; a width or height whose
// number is not above 0 is removed; the style's own width and height follow the boxes when
// it declares them. A link start tag keeps its other attributes; a new link gets its end
// tag; an emptied address removes the link.
Paste PropertiesWrite(const QString &record, const Properties &read, const Properties &now);

// The aspect lock: the other box's text for a typed size, from the picture's own size
// (ownTyped is the own size of the typed side); no value when the typed text or the own size
// is no number above 0.
std::optional<QString> AspectFollow(const QString &typed, double ownTyped, double ownOther);

// --- Mouse Over Picture
struct Rollover {
    QString normal;   // the picture shown normally
    QString over;     // the picture shown while the mouse is over it
    QString name;     // the IMG element's name
    QString border;
    QString link;     // "" for no link
    QString target;   // used with a link unless it is exactly "None"
};
// The anchor with the two script calls holding the IMG element, on three lines (four with a
// link): the name and the picture go into the calls' string literals escaped for them.
QString RolloverAnchor(const Rollover &r);
// The paragraph that includes the script file from src (the link to it from the page).
QString ScriptInclude(const QString &src);
// Where OK writes scripts.js and what the include names, from the location box's text, the
// folder the folder dialog chose ("" for none; it wins over the typed text) and the saved
// page's path ("" for an untitled page). No file without a location. A typed location is a
// folder, or the script file itself when its last part is "scripts.js"; a relative one lies
// in the page's folder. The include names the file written: a chosen folder as it stands
// followed by "/scripts.js", a typed location as a link relative to the page; "scripts.js"
// beside the page. Without a location, the fixed "/scripts.js" when the location is the page's
// folder, else the chosen folder's.
struct ScriptPlace {
    QString file; // "" when no file is written (or none can be, for a relative location of an untitled page)
    QString src;
};
ScriptPlace RolloverScriptPlace(const QString &location, const QString &chosen, const QString &pagePath);
// A text as the inside of a single-quoted script string.
QString ScriptString(const QString &text);
// Whether a page already includes the script file of that src (a SCRIPT element naming it).
bool IncludesScript(const QString &html, const QString &src);
// The address in a link target listed as the page writes it after "href=" (quoted or bare,
// with any attributes that follow it): the value alone, references decoded.
QString HrefAddress(const QString &written);

} // namespace PictureMarkup
