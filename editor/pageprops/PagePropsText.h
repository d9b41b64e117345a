#pragma once
// The text work of the Page Properties dialog, free of widgets: reading a page's title, its
// author, description and keywords META tags and its BODY tag's colour, background and margin
// attributes from the source text, and writing changed values back into that text.
//
// The page is never parsed into a tree. Tags are found by a scan of the text that skips
// comments, scripts and styles and compares tag names without regard to letter case; only the
// first HEAD, BODY and TITLE and the META tag of each name count, and only the tags whose
// values change are rewritten: every other character of the page stays where it was.
#include <QString>
#include <QStringList>

#include <array>

namespace PagePropsText {

// --- The attribute text of one tag ("bgcolor="#FFFFFF" text=#000000"), positions from 0.
struct Attribute {
    qsizetype nameStart = -1;
    qsizetype nameEnd = -1;
    qsizetype valueStart = -1; // the value's first character (its opening quote); -1 without "="
    qsizetype end = -1;        // one past the value, or past the name without a value
    bool quoted = false;       // the value stands in quotes
    bool closed = true;        // a quoted value has its closing quote
    bool found() const { return nameStart >= 0; }
};
// The first attribute called name, compared without regard to case. A name counts only as a
// whole attribute name: never inside another name (LINK in VLINK) or inside a value (TEXT in
// texture.jpg, BACKGROUND in a style).
Attribute AttributeFind(const QString &text, const QString &name);
// The value of the attribute, without its quotes and with its character references decoded;
// "" when the attribute is missing.
QString BodyAttributeGet(const QString &text, const QString &name);
// The background picture's value: the same, "" when a quote is opened and never closed.
QString BodyAttributeQuotedGet(const QString &text, const QString &name);
// A plain attribute set: the old one (value and the blank after it) removed where it stood,
// then, when value is not empty, name=value appended at the end with every "\" made "/", and
// the whole trimmed. An empty value removes the attribute.
QString BodyAttributeSet(const QString &text, const QString &name, const QString &value);
// An attribute whose value brings its own quotes: replaced where it stands, name spelling and
// place kept; removed (with the blank after it) by an empty value; appended when missing.
QString BodyAttributeQuotedSet(const QString &text, const QString &name, const QString &value);
// An attribute value as it may be written without quotes: kept as it is when it consists of
// letters, digits and "#%+-._" only, otherwise quoted with its characters escaped.
QString PlainValue(const QString &value);

// --- Tags of a page
struct Tag {
    qsizetype start = -1;          // the "<"
    qsizetype end = -1;            // one past the ">"
    QString name;                  // as the page spells it ("Body")
    qsizetype attributesStart = -1; // where the attribute text begins, after the name and blanks
    qsizetype attributesEnd = -1;   // where it ends (before blanks, a closing "/" and the ">")
    bool found() const { return start >= 0; }
};
// The first start tag of the element from position from on, outside comments, scripts, styles
// and the other text-only elements.
Tag StartTagFind(const QString &source, const QString &element, qsizetype from = 0);
// The first META tag whose name attribute is metaName (letter case ignored).
Tag MetaTagFind(const QString &source, const QString &metaName);

// --- What the dialog reads and writes
enum ColourRow { Background, TextColour, Link, VisitedLink, ActiveLink, ColourRows };
enum MarginRow { TopMargin, LeftMargin, MarginWidth, MarginHeight, MarginRows };
// The BODY attribute of each row as it is written, and the colours a page starts with.
extern const std::array<const char *, ColourRows> kColourNames;     // "BGCOLOR" .. "ALINK"
extern const std::array<const char *, MarginRows> kMarginNames;     // "topmargin" .. "marginheight"
extern const std::array<qint32, ColourRows> kInitialColours;        // 0x00BBGGRR
// The colours the Defaults button gives the text and link rows.
extern const std::array<qint32, ColourRows> kDefaultColours;

// The page's values as the dialog shows them.
struct Page {
    QString title;
    QString description;
    QString author;
    QStringList keywords;
    std::array<qint32, ColourRows> colours = kInitialColours;
    bool backgroundPicture = false;
    QString backgroundFile;
    bool margins = false;
    std::array<QString, MarginRows> margin = {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")};
};

// What the page held when it was read, for the writer.
struct Reading {
    Page page;
    bool body = false;       // the page has a BODY start tag
    QString bodyAttributes;  // its attribute text on one line, trimmed
    // Each colour attribute's value as written ("" when missing or shorter than 2 characters),
    // and whether it is six hexadecimal digits (with or without "#").
    std::array<QString, ColourRows> colourText;
    std::array<bool, ColourRows> colourHex = {};
};

// A colour value as a page writes it: six hexadecimal digits, with or without "#", or a name
// or "#RGB" form a browser knows; false for anything else. hex tells which of the two it was.
bool ColourRead(const QString &text, qint32 *colour, bool *hex = nullptr);
// The keywords of a META content text, cut at its commas; an empty keyword between two commas
// stays, a comma after the last keyword adds none. Each keyword is trimmed.
QStringList KeywordsSplit(const QString &content);
// The keyword text OK writes: the items joined by ",", empty items before the first one left out.
QString KeywordsJoin(const QStringList &keywords);

Reading Read(const QString &source);
// The source with the values written in. loaded is what Read gave for this page; a title,
// META value or keyword list equal to what was read, or empty, is not written; a colour the
// page writes in a form other than six digits is kept as written unless its colour changed.
QString Write(const QString &source, const Reading &loaded, const Page &values);

} // namespace PagePropsText
