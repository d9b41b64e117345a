/*
 * Runs Qt's file, colour, font and print dialogs from the fields of one object, which are the
 * input and, except for printing, also receive the result. Opening and saving share prepare for
 * filters and title and startDir for the starting place, then write back the chosen files and the
 * filter index. A cancelled dialog returns before a field is assigned, so the last accepted choice
 * seeds the next call.
 */
#include "CommonDialog.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

namespace platform {

QStringList CommonDialog::QtFilters(const QString &filter)
{
    QStringList out;
    const QStringList parts = filter.split('|');
    // Parts pair up as description and patterns, and a last description without patterns is
    // dropped. "Text (*.txt)|*.txt;*.log" becomes "Text (*.txt *.log)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns = patterns.replace(';', ' ').simplified();
        QString desc = parts[i];
        // Descriptions often carry their patterns already: "Web Pages (*.html)".
        if (desc.contains('('))
            desc = desc.left(desc.indexOf('(')).trimmed();
        out << QStringLiteral("%1 (%2)").arg(desc, patterns);
    }
    return out;
}

// An absolute file name wins over the initial folder and a relative one is joined to it. A
// relative name without a folder is ignored, and the empty result leaves the dialog at its own
// starting place.
static QString startDir(const QString &initDir, const QString &fileName)
{
    if (!fileName.isEmpty()) {
        const QFileInfo fi(fileName);
        if (fi.isAbsolute())
            return fileName;
        if (!initDir.isEmpty())
            return initDir + "/" + fileName;
    }
    return initDir;
}

static void prepare(QFileDialog &d, const CommonDialog &c)
{
    const QStringList filters = CommonDialog::QtFilters(c.Filter);
    if (!filters.isEmpty()) {
        d.setNameFilters(filters);
        // An index outside 1 to the number of filters leaves the dialog's own preselection.
        if (c.FilterIndex >= 1 && c.FilterIndex <= filters.size())
            d.selectNameFilter(filters[c.FilterIndex - 1]);
    }
    if (!c.DialogTitle.isEmpty())
        d.setWindowTitle(c.DialogTitle);
}

namespace {

// Names compared as a file list shows them: case aside, runs of digits by their value.
int naturalCompare(const QString &a, const QString &b)
{
    // Each round consumes a whole digit run from both names or one character from both, so the two
    // positions stay at matching places: "file2" comes before "file10".
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype ei = i, ej = j;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            // leading zeros aside, the longer run is the bigger number
            const QString x = a.mid(i, ei - i).remove(QRegularExpression("^0+(?=.)"));
            const QString y = b.mid(j, ej - j).remove(QRegularExpression("^0+(?=.)"));
            // Comparing length and then text avoids a conversion to a number, so a long run cannot
            // overflow: 9 is shorter than 10, and 12 against 15 is settled by text. The pattern
            // always leaves one digit, so "000" becomes "0".
            if (x.size() != y.size())
                return x.size() < y.size() ? -1 : 1;
            if (const int c = x.compare(y))
                return c;
            // Runs of equal value, such as 007 and 7, count as equal and the scan goes on behind
            // both.
            i = ei;
            j = ej;
            continue;
        }
        const QChar x = a[i].toCaseFolded(), y = b[j].toCaseFolded();
        if (x != y)
            return x < y ? -1 : 1;
        ++i;
        ++j;
    }
    // At least one name is used up here, so the one with characters left sorts later. Zero means
    // equal apart from case and leading zeros.
    return int(a.size() - i) - int(b.size() - j);
}

} // namespace

// The dialog gives several chosen files in the order of its list once it has read the folder, and
// in the typed order before that; the folder's listing order holds either way.
QStringList CommonDialog::ListingOrder(QStringList files)
{
    std::stable_sort(files.begin(), files.end(), [](const QString &a, const QString &b) {
        const int c = naturalCompare(QFileInfo(a).fileName(), QFileInfo(b).fileName());
        // Names that compare equal, such as "A.txt" and "a.txt", fall back to the full path, so
        // the result does not depend on the order they were picked in.
        return c != 0 ? c < 0 : a < b;
    });
    return files;
}

bool CommonDialog::ShowOpen(QWidget *parent)
{
    QFileDialog d(parent);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode((Flags & cdlOFNAllowMultiselect) ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    prepare(d, *this);
    const QString start = startDir(InitDir, FileName);
    // An existing folder becomes the dialog's directory; other paths are preselected as a file.
    if (!start.isEmpty())
        QFileInfo(start).isDir() ? d.setDirectory(start) : d.selectFile(start);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return false;
    FileNames = ListingOrder(d.selectedFiles());
    FileName = FileNames.first();
    // A selected filter that is not in the list gives -1 + 1 = 0, which prepare ignores on the
    // next call.
    FilterIndex = int(d.nameFilters().indexOf(d.selectedNameFilter())) + 1;
    return true;
}

bool CommonDialog::ShowSave(QWidget *parent)
{
    QFileDialog d(parent);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    // Qt asks before overwriting by default, so a missing flag has to switch the question off.
    if (!(Flags & cdlOFNOverwritePrompt))
        d.setOption(QFileDialog::DontConfirmOverwrite);
    prepare(d, *this);
    const QString start = startDir(InitDir, FileName);
    if (!start.isEmpty())
        QFileInfo(start).isDir() ? d.setDirectory(start) : d.selectFile(start);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return false;
    FileNames = d.selectedFiles();
    FileName = FileNames.first();
    FilterIndex = int(d.nameFilters().indexOf(d.selectedNameFilter())) + 1;
    return true;
}

bool CommonDialog::ShowColor(QWidget *parent)
{
    // Cancelling shows up as an invalid colour. An unset Color starts the dialog at black.
    const QColor c = QColorDialog::getColor(Color.isValid() ? Color : QColor(Qt::black), parent, DialogTitle);
    if (!c.isValid())
        return false;
    Color = c;
    return true;
}

bool CommonDialog::ShowFont(QWidget *parent)
{
    bool ok = false;
    // A cancelled dialog hands back the initial font, so only ok tells whether the user chose one.
    const QFont f = QFontDialog::getFont(&ok, Font, parent, DialogTitle);
    if (!ok)
        return false;
    Font = f;
    return true;
}

bool CommonDialog::ShowPrinter(QPrinter *printer, QWidget *parent)
{
    // Without a printer no dialog opens, and the caller sees the same result as for a cancel.
    if (!printer)
        return false;
    QPrintDialog d(printer, parent);
    if (!DialogTitle.isEmpty())
        d.setWindowTitle(DialogTitle);
    return d.exec() == QDialog::Accepted;
}

} // namespace platform
