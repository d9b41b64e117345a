// The grid control's text file: GridSave writes it, GridLoad reads it back.
#include "grd.h"

#include "platform/shell/Twips.h"

#include "GridText.h"

#include <QFile>
#include <QSaveFile>

using namespace zavgrid;

void grd::reportFileError(const QString &path, const QString &message) { emit FileError(path, message); }

bool grd::GridSave(const QString &Path, const QString &Header)
{
    FlexGrid *g = grdFlxgrdMAIN;
    flexHide();
    BoxHide();
    g->setRedraw(false);
    QStringList cells;
    cells.reserve(qsizetype(g->Rows()) * g->Cols());
    for (int r = 0; r < g->Rows(); ++r)
        for (int c = 0; c < g->Cols(); ++c)
            cells << g->TextMatrix(r, c);
    // Written aside and put in place whole, so a failed save keeps the file that was there.
    QSaveFile file(Path);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        const QByteArray bytes = GridFileWrite(g->Cols(), Header, cells);
        ok = file.write(bytes) == bytes.size() && file.commit();
    }
    if (!ok)
        reportFileError(Path, QStringLiteral("The grid could not be saved to \"%1\": %2.").arg(Path, file.errorString()));
    flexShow();
    g->setRedraw(true);
    return ok;
}

QString grd::GridLoad(const QString &Path)
{
    FlexGrid *g = grdFlxgrdMAIN;
    flexHide();
    BoxHide();
    g->setRedraw(false);

    // The whole file is read and checked before the grid is touched, so a file that cannot be
    // used leaves the grid as it was.
    GridFileContent content;
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        content.error = QStringLiteral("it could not be opened (%1)").arg(file.errorString());
    else if (file.size() > MaxFileBytes)
        content.error = QStringLiteral("the file is larger than a grid can hold");
    else {
        const QByteArray bytes = file.read(MaxFileBytes + 1); // a device that reports no size stays bounded
        if (file.error() != QFileDevice::NoError)
            content.error = QStringLiteral("it could not be read (%1)").arg(file.errorString());
        else
            content = GridFileRead(bytes);
    }
    if (!content.ok) {
        reportFileError(Path, QStringLiteral("The grid file \"%1\" could not be loaded: %2.").arg(Path, content.error));
        g->setRedraw(true);
        flexShow();
        return QString();
    }

    setCursor(Qt::WaitCursor);
    // Within the grid's bounds, as the reader checked.
    g->setRows(0);
    g->setCols(content.cols);
    g->setRows(content.rows);
    auto text = std::make_shared<CellFormat>();
    text->alignment = 1;
    text->fontName = QStringLiteral("Tahoma");
    text->fontSize = 8;
    auto check = std::make_shared<CellFormat>(*text);
    check->fontName = QStringLiteral("Marlett");
    check->fontSize = 12;
    qsizetype i = 0;
    for (int r = 0; r < content.rows; ++r)
        for (int c = 0; c < content.cols; ++c, ++i) {
            g->setTextMatrix(r, c, content.cells[i]);
            const bool isCheck = c < ColTypeCount && lngCOLTYPE[size_t(c)] == CTCHECK;
            g->setFormatAt(r, c, isCheck ? check : text);
        }
    g->setCol(0);
    g->setRow(0);
    g->showCurrentCell();
    g->setRedraw(true);
    flexShow();
    unsetCursor();
    return content.header;
}
