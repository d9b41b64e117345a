#pragma once
// The rules of the Font Properties, Font Characters, Hyperlink and Paragraph dialogs, free of
// any window: the HTML font sizes, the paragraph commands OK sends, the link record of the page
// editor's selection and the markup the dialogs put into the page.
#include <QList>
#include <QString>
#include <QStringList>

namespace FormatDialogRules {

// --- Font sizes
// The seven entries of the size lists, "1 (8 pt)" to "7 (36 pt)".
const QStringList &FontSizeEntries();
// The entry of an HTML size the editor reports ("5" gives "5 (18 pt)"); anything else, an
// empty text included, gives "3 (12 pt)".
QString FontSizeEntry(const QString &size);
// The points of an entry by its first character (8 to 36); 0 when it names no size.
int FontSizePoints(const QString &entry);

// --- Paragraph
// The alignment options by their index in the dialog.
enum ParagraphAlign { AlignLeft = 0, AlignRight = 1, AlignCenter = 2, AlignJustified = 3 };
enum class ParagraphList { None, Bullets, Numbering };
// What the dialog shows for the selection: the first alignment that is on, Left when none is;
// Numbering when a numbered list is on, else Bullets when a bulleted one is, else None.
struct ParagraphState {
    int align = AlignLeft;
    bool bullets = false;   // the bulleted-list command is on
    bool numbering = false; // the numbered-list command is on
    ParagraphList list() const;
};
ParagraphState ParagraphShown(bool left, bool center, bool right, bool justified, bool bullets, bool numbering);
// One command OK sends: an editor command number, or a document command by name.
struct ParagraphStep {
    int command = 0;
    QString byName;
    bool operator==(const ParagraphStep &o) const { return command == o.command && byName == o.byName; }
};
// What OK sends for the choice: the chosen alignment every time, then a list command only to
// change the list; None turns off whichever list is on.
QList<ParagraphStep> ParagraphSteps(const ParagraphState &shown, int align, ParagraphList list);

// --- Links
// The page editor's record of the selection, "address|text|target": the address is the text
// before the first "|", the target the text after the last one when there are two, and the link
// text all between, so a "|" in the link text stays in it.
struct LinkRecord {
    QString address;
    QString text;
    QString target;
};
LinkRecord LinkTextParse(const QString &record);
// The link-type list's entry and the address box's text for an address: "http://" taken off
// the front; "mailto:" for an address with "@" (every "mailto:" taken out of it); "http://"
// for one with "www" in it; else "Other". "&amp;" reads as "&"; double quotes are dropped.
struct LinkAddress {
    QString type;
    QString address;
};
LinkAddress LinkAddressShown(const QString &address);
// The location of the link: the text without double quotes and apostrophes, after the prefix
// of the link type ("Other" or "" adds none); "" when the text is empty.
QString LinkLocation(const QString &typed, const QString &prefix = QString());
// The A element: HREF the location, TARGET the target unless it is "None" or empty, both
// quoted and escaped, around the link text given as markup.
QString LinkFragment(const QString &location, const QString &target, const QString &textHtml);

// --- Font characters
// What Insert puts in: in the page editor a FONT element naming the font, around the character;
// in the source view the same markup as text, the character trimmed of blanks; both escaped, so
// "<" and "&" stay characters.
QString FontCharPage(const QString &font, const QString &character);
QString FontCharSource(const QString &font, const QString &character);

} // namespace FormatDialogRules
