#pragma once
// The grid control's pure text routines: the "0.00" number form of its cells and totals, the
// leading-number reading of its sums, the characters its text editor refuses, and the grid
// text file (a count and header record, then one record per cell) written and read without
// any widget.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zavgrid {

// Bounds of one grid: a column for every column-type entry, and a cell count that keeps a
// loaded file small in memory whatever it claims.
constexpr int MaxCols = 10001;
constexpr qint64 MaxCells = 1000000;
// A grid text file larger than this is refused before it is read.
constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;

// A text that is a number in the user's number format (its decimal sign, no thousands
// separator) comes back with two decimals in that format: "5" gives "5.00", or "5,00" where the
// decimal sign is a comma. Any other text comes back unchanged.
QString FormatTwoDecimals(const QString &text);
// A number as text in the user's number format, as FormatTwoDecimals takes it.
QString NumberText(double value);

// The number at the start of a text: blanks skipped, "." as the decimal point, an optional
// sign and exponent; 0 when the text does not start with a number ("1,5" reads 1).
double LeadingNumber(const QString &text);

// "," and the double quote: the text and date editors refuse them as typed characters.
bool IsRefusedCharacter(QChar c);
// A pasted text as the text editor takes it: the refused characters, line breaks and other
// control characters left out.
QString PasteFilter(const QString &text);

// One field of the grid text file as written: quoted (a double quote doubled) when it holds a
// comma, a double quote or a line break or begins with a blank, so that it reads back whole;
// every other text is written as it is.
QString GridFileField(const QString &text);

// The whole file: "<cols>|<header>" and then the cells row by row, every record ended by CR LF,
// in UTF-8 (the system's code page here). cells holds rows x cols texts, row by row.
QByteArray GridFileWrite(int cols, const QString &header, const QStringList &cells);

// A grid text file as read.
struct GridFileContent {
    bool ok = false;       // false: error says why, nothing else is set
    QString error;         // the reason, for the message shown to the user
    int cols = 0;
    int rows = 0;
    QString header;        // the text after the first "|" of record 1
    QStringList cells;     // rows x cols texts, row by row; a short last row is filled with ""
};

// Reads the bytes of a grid text file (UTF-8, or Windows-1252 when they are not valid UTF-8).
// Fields end at a comma or a line end; blanks at a field's start are dropped; a quoted field
// runs to its closing quote ("" inside stands for one quote) and may hold commas and line
// breaks. An empty file is an empty grid. A count above MaxCols, a first record without a
// count while cells follow, or more than MaxCells cells make it fail.
GridFileContent GridFileRead(const QByteArray &bytes);

} // namespace zavgrid
