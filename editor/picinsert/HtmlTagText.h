#pragma once
// Start tags as text: finding one, reading its attributes and writing it back with some
// attributes changed and every other one kept exactly as it stood. The picture dialogs work
// on the page's HTML as text (the page editor hands out a picture's or a link's outer HTML),
// in either of the page editor's two forms: values double-quoted, or simple values bare, with
// blanks allowed around "=".
#include <QList>
#include <QString>
#include <optional>

namespace HtmlTagText {

struct Attribute {
    QString name;  // as written
    QString value; // character references decoded
    bool hasValue = false;
    qsizetype start = 0, end = 0; // [start, end) of the attribute's text in the whole text
};

struct StartTag {
    QString name;                  // as written, without "<"
    qsizetype start = 0, end = 0;  // [start, end) from "<" through ">"
    qsizetype attributesEnd = 0;   // where the closing "/>" or ">" begins
    QList<Attribute> attributes;
    // The attribute of that name (any case), or nullptr.
    const Attribute *find(const QString &attribute) const;
};

// The first start tag of that element name (any case) at or after from; none when there is
// none or it does not close.
std::optional<StartTag> FindStartTag(const QString &text, const QString &element, qsizetype from = 0);
// The position of the last end tag of that element name (any case), or -1.
qsizetype LastEndTag(const QString &text, const QString &element, qsizetype *length);

// A value for a double-quoted attribute: "&", double quote, "<" and ">" as references.
QString Escaped(const QString &value);
// Character references of a value read back: the named ones of HTML's markup characters and
// "&nbsp;", decimal and hexadecimal ones; anything else stays as it stands.
QString Unescaped(const QString &value);

// One change of a tag: the value to write, or no value to remove the attribute.
struct Change {
    QString name; // lower case, as it is written when new
    std::optional<QString> value;
};
// The tag's text with the changes made: a changed attribute is written in its own place, a
// new one after the others, a removed one leaves with its leading blank; all other
// attributes and the tag's own closing stay as they were.
QString Rewritten(const QString &text, const StartTag &tag, const QList<Change> &changes);

// A style attribute's declarations: the value of one property ("" when not declared), and
// the style with one property set (empty value: removed), the others kept in order.
QString StyleProperty(const QString &style, const QString &property);
QString StyleWith(const QString &style, const QString &property, const QString &value);

} // namespace HtmlTagText
