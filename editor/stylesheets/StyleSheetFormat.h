#pragma once
// What the style-sheet editor knows without a window: its 22 selectors, the property rows each
// selector offers and the title it shows, the 21 values a selector keeps with their lists and
// defaults, and the CSS text written from the checked selectors.
//
// The text: one block per selector, in list order:
//   Body { \r\n
//           font-family: Arial, Helvetica, sans-serif;\r\n
//           ...\r\n
//   }\r\n
//   \r\n
// and after the last block one more \r\n. A property is written only when its row is offered
// by the selector; the picture only when one is given. Values the user types (colours, numbers,
// the picture) go in as typed; only what would end a declaration or a block early is escaped.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace StyleSheetFormat {

// The property rows, in the order they stack in the editor.
enum Row {
    RowFonts,
    RowFontStyle,
    RowWeight,
    RowVariant,
    RowTransform,
    RowDecoration,
    RowLetterSpacing,
    RowWordSpacing,
    RowHeight,
    RowColor,
    RowBackColor,
    RowBackPosition,
    RowBackPicture,
    RowBorder,
    RowListStyleType,
    RowListStylePosition,
    RowCount
};
// The panel that holds a row ("picFONTS" ...).
QString RowPanelName(Row row);

// A selector's values, one text for each value control, as the control shows it.
enum Field {
    strFONTS,
    strFONTSIZE,
    strFONTSTYLE,
    strFONTWEIGHT,
    strFONTVARIANT,
    strFONTTRANSFORM,
    strFONTDECORATION,
    strLETTERSPACING,
    strWORDSPACING,
    strHEIGHT,
    strCOLOR,
    strBACKCOLOR,
    strBACKPOSITIONHPOSN,
    strBACKPOSITIONVPOSN,
    strBACKPICTURE,
    strBORDERLEFT,
    strBORDERRIGHT,
    strBORDERTOP,
    strBORDERBOTTOM,
    strLISTSTYLETYPE,
    strLISTSTYLEPOSITION,
    FieldCount
};
using TagValues = std::array<QString, FieldCount>;
// The values every selector starts with.
TagValues Defaults();
// The items of a field's value list in list order; empty for the boxes typed into.
QStringList ValueList(Field field);

// The 22 selectors in list order, as the list shows and the text writes them.
const QStringList &Selectors();
// The rows a selector offers, one bit per Row; 0 for a text that is no selector.
unsigned SelectorRows(const QString &selector);
inline bool Offers(unsigned rows, Row row) { return rows & (1u << row); }
// The title shown over the rows: the selector and, for some, a description ("Body (General)").
QString Title(const QString &selector);

// The font size a size item stands for ("3 (12 pt)" is "12px"); "12px" for any other text.
QString FontSizeValue(const QString &item);
// The picture as the style sheet at cssPath refers to it: a full path is made relative to the
// style sheet's folder (a browser reads url() from there), anything else is kept as it is.
QString PictureLocation(const QString &picture, const QString &cssPath);

struct Block {
    QString selector;
    TagValues values;
};
// The block of one selector, with its closing empty line.
QString BlockText(const Block &block, const QString &cssPath);
// The style sheet of the checked selectors, written for the file at cssPath: the blocks and
// one more line end, so the file ends in "}" and three line ends; "" without a block.
QString StyleSheetText(const QList<Block> &blocks, const QString &cssPath);

} // namespace StyleSheetFormat
