#pragma once
// The printout of a rendered page: the browser engine's own PDF of the page (text and vector
// graphics, laid out inside the Page Setup margins) with a drawing of our own, the header and
// footer, laid over every sheet; then the sheets the print dialog chose, copy after copy.
// Free of widgets: it works on PDF bytes.
#include <QByteArray>
#include <QSizeF>
#include <QVector>
#include <functional>

class QPainter;

namespace PagePdf {

// The pages' sizes in twips, in page order; empty when the bytes are no readable PDF.
QVector<QSizeF> SheetSizes(const QByteArray &pdf);

// Draws over one sheet (0-based): the painter's unit is one twip from the sheet's top-left corner.
using SheetDraw = std::function<void(QPainter *painter, int sheet, const QSizeF &sheetTwips)>;

// The body with each sheet's drawing laid over it, keeping the sheets of chosen (0-based, in
// that order; empty: every sheet) copies times over. Empty when the body cannot be read or
// nothing is left to print.
QByteArray Compose(const QByteArray &body, const SheetDraw &draw, const QVector<int> &chosen = {}, int copies = 1);

} // namespace PagePdf
