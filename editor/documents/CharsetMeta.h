#pragma once
// The language encodings a page can be saved in, and the content-type declaration that names
// one: the fixed list of the encoding dialog, reading the declared charset out of a page,
// rewriting that one declaration, and writing a page's characters in the charset it declares.
// Free of widgets, so the encoding dialog, the page title and the templates share it.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace CharsetMeta {

// The 31 entries in the order the list shows them ("Cyrillic [Windows] : windows-1251").
const QStringList &Entries();
// The page value that selects entry i (equal to its charset but for "windows-1252").
QString EntryPageValue(int i);
// The charset an entry stands for: the text after its last blank.
QString EntryCharset(const QString &entry);
// The entry whose page value is exactly value (case-sensitive), or -1.
int EntryForPageValue(const QString &value);
// The entry shown when a page names none: "Western European [Windows] : Windows-1252".
int DefaultEntry();

// The value a source text declares in its content-type META tag, cleaned as the dialog shows
// it ("" when there is no such tag).
QString SourceMetaCharset(const QString &source);
// The value after the first "charset=" of a page, up to the next ">", quotes removed; found
// tells whether there was one.
QString HtmlCharset(const QString &html, bool *found);
// The charset a page declares (META http-equiv or META charset), trimmed; "" for none.
QString DeclaredCharset(const QString &html);

// The page with exactly one content-type declaration for charset: the first charset-declaring
// META tag is rewritten, any further ones are dropped, and a page without one gets the tag
// right after its head tag (any letter case), else at its start. Nothing outside META tags
// changes.
QString MetaReplace(const QString &html, const QString &charset);
// The META tag the page gets for a charset.
QString MetaTag(const QString &charset);

// The converter name for a charset, "" when this system has no converter for it.
QByteArray ConverterName(const QString &charset);
// The page's bytes in a charset with CR LF line ends and one final line end. A character the
// charset cannot hold is written as a numeric character reference, so no character is lost;
// a charset without a converter is written as ASCII with references. *exact is false when any
// reference had to be made.
QByteArray EncodePage(const QString &text, const QString &charset, bool *exact = nullptr);
// What a page's bytes say when read in a charset (as UTF-8 when it has no converter).
QString DecodePage(const QByteArray &bytes, const QString &charset);

} // namespace CharsetMeta
