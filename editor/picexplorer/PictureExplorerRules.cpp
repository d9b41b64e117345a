#include "PictureExplorerRules.h"

#include "startup/ProgramFolder.h"
#include "startup/Services.h"
#include "startup/clsFILEFOLDR.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace PictureExplorerRules {

const QList<ThumbnailSize> &ThumbnailSizes()
{
    static const QList<ThumbnailSize> sizes = {
        {"Extra Small", 32}, {"Small", 64}, {"Normal", 106}, {"Large", 162}, {"Extra Large", 250}};
    return sizes;
}

const QList<FileType> &FileTypes()
{
    static const QList<FileType> types = {
        {"Bitmap Pictures", {"bmp"}},
        {"JPG Pictures", {"jpg"}},
        {"GIF Pictures", {"gif"}},
        {"All Pictures", {"jpg", "png", "gif", "bmp"}},
        // After the first four, so a stored choice keeps its meaning.
        {"PNG Pictures", {"png"}},
    };
    return types;
}

bool FileTypeMatches(int typeIndex, const QString &fileName)
{
    if (typeIndex < 0 || typeIndex >= FileTypes().size())
        return false;
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0)
        return false;
    const QString suffix = fileName.mid(dot + 1).toLower();
    return FileTypes().at(typeIndex).suffixes.contains(suffix);
}

QStringList PictureFiles(const QString &folder, int typeIndex)
{
    QStringList out;
    if (folder.isEmpty())
        return out;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Readable, QDir::Name))
        if (FileTypeMatches(typeIndex, name))
            out << name;
    return out;
}

Fit ThumbnailFit(int w, int h, int edge)
{
    const int m = edge - 9;
    double fw = w, fh = h;
    if (fh > m && fh > 0) {
        fw = std::nearbyint(fw / fh * m);
        fh = m;
    }
    if (fw > m && fw > 0) {
        fh = std::nearbyint(fh / fw * m);
        fw = m;
    }
    Fit f;
    f.w = int(fw);
    f.h = int(fh);
    f.x = (edge - f.w + 1) / 2.0;
    f.y = (edge - f.h + 1) / 2.0;
    return f;
}

QImage ThumbnailRender(const QString &path, int edge, const QColor &background)
{
    QImage square(edge, edge, QImage::Format_RGB32);
    square.fill(background);
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return square;
    const Fit f = ThumbnailFit(size.width(), size.height(), edge);
    if (f.w < 1 || f.h < 1)
        return square;
    reader.setScaledSize(QSize(f.w, f.h));
    const QImage picture = reader.read();
    if (picture.isNull())
        return square;
    QPainter p(&square);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(f.x, f.y, f.w, f.h), picture);
    return square;
}

QString BrowseCaption(const QString &folder)
{
    QString f = folder;
    if (!f.endsWith(u'/'))
        f += u'/';
    return QStringLiteral("Picture Explorer ") + f;
}

CommandState ModeSwitch(Mode mode, bool listHasPictures, CommandState before)
{
    CommandState s = before;
    if (mode == Mode::Browse) {
        if (listHasPictures)
            s.insert = true;
        s.preview = s.rename = s.remove = true;
        s.saveAs = false;
        s.listPreview = listHasPictures;
        s.editCommands = false;
        s.typeBoxes = true;
    } else {
        s.insert = s.preview = s.saveAs = s.rename = s.remove = true;
        s.listPreview = false;
        s.editCommands = true;
        s.typeBoxes = false;
    }
    return s;
}

namespace {

// The window around a frame placed at 0, 0: at least 2500 wide with the frame centred, the
// Close button centred below it.
void previewWindow(PreviewSizes &p, int buttonWidth)
{
    if (2 * p.frameLeft + p.frameWidth > 2500) {
        p.windowWidth = 2 * p.frameLeft + p.frameWidth;
    } else {
        p.windowWidth = 2500;
        p.frameLeft = int(std::floor((2500 + p.frameWidth) * 0.5)) - p.frameWidth;
    }
    p.windowHeight = 2 * p.frameTop + p.frameHeight + 1200;
    p.buttonLeft = (p.windowWidth + buttonWidth) * 0.5 - buttonWidth;
    p.buttonTop = p.frameTop + p.frameHeight + 200;
}

} // namespace

bool PreviewInPictureBox(const QString &path) { return path.right(3).toUpper() == QLatin1String("BMP"); }

PreviewSizes PreviewSizing(int pictureWidth, int pictureHeight, int buttonWidth)
{
    PreviewSizes p;
    p.frameWidth = pictureWidth + 50;
    p.frameHeight = pictureHeight + 50;
    p.pictureLeft = int(std::floor((p.frameWidth - pictureWidth) * 0.5));
    p.pictureTop = int(std::floor((p.frameHeight - pictureHeight) * 0.5));
    previewWindow(p, buttonWidth);
    return p;
}

PreviewSizes PreviewViewerSizing(int widthPixels, int heightPixels, int twipsPerPixel, int margin, int buttonWidth)
{
    PreviewSizes p;
    p.viewerLeft = p.viewerTop = -30;
    p.viewerWidth = twipsPerPixel * (widthPixels + margin) + 400;
    p.viewerHeight = twipsPerPixel * (heightPixels + margin) + 400;
    p.frameWidth = p.viewerWidth - twipsPerPixel * margin;
    p.frameHeight = p.viewerHeight - twipsPerPixel * margin;
    previewWindow(p, buttonWidth);
    return p;
}

QSize ResizedDisplay(QSize displayed, bool enlarge)
{
    const double f = enlarge ? 1.1 : 1 / 1.1;
    const QSize next(int(std::nearbyint(displayed.width() * f)), int(std::nearbyint(displayed.height() * f)));
    if (next.width() < 1 || next.height() < 1 || next.width() > MaxEditEdge || next.height() > MaxEditEdge
        || qint64(next.width()) * next.height() > MaxEditPixels)
        return displayed;
    return next;
}

NameCheck RenameCheck(const QString &folder, const QString &oldName, const QString &newName)
{
    if (newName.isEmpty())
        return NameCheck::Empty;
    if (newName == oldName)
        return NameCheck::Unchanged;
    if (newName == "." || newName == ".." || newName.contains(u'/') || newName.contains(u'\\')
        || newName.contains(QChar(0)))
        return NameCheck::Refused;
    const QString target = ProgramFolder::Join(folder, newName);
    // A change of letter case alone names another file on Linux; the same file only where
    // the folder ignores case.
    if (QFileInfo::exists(target) && QFileInfo(target) != QFileInfo(ProgramFolder::Join(folder, oldName)))
        return NameCheck::Exists;
    return NameCheck::Ok;
}

bool PictureRename(const QString &folder, const QString &oldName, const QString &newName)
{
    if (RenameCheck(folder, oldName, newName) != NameCheck::Ok)
        return false;
    return QFile::rename(ProgramFolder::Join(folder, oldName), ProgramFolder::Join(folder, newName));
}

namespace {

// A free name in folder for a copy still being written.
QString partName(const QString &folder, const QString &name)
{
    for (int i = 0;; ++i) {
        const QString candidate = ProgramFolder::Join(folder, QStringLiteral(".%1.part%2").arg(name).arg(i));
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

// Copies source to target through a complete copy beside it, which then takes target's
// place in one step; target is untouched when anything fails.
bool copyReplacing(const QString &source, const QString &targetFolder, const QString &target, const QString &name)
{
    const QString part = partName(targetFolder, name);
    if (!QFile::copy(source, part))
        return false;
    std::error_code ec;
    std::filesystem::rename(part.toStdString(), target.toStdString(), ec);
    if (ec) {
        QFile::remove(part);
        return false;
    }
    return true;
}

} // namespace

Transfer PictureTransfer(const QString &sourceFolder, const QString &name, const QString &targetFolder, bool move,
                         bool replace)
{
    const QString source = ProgramFolder::Join(sourceFolder, name);
    const QString target = ProgramFolder::Join(targetFolder, name);
    const QFileInfo from(source), to(target);
    if (name.isEmpty() || !from.isFile() || !QFileInfo(targetFolder).isDir())
        return Transfer::Failed;
    if (to.exists()) {
        if (from == to || to.isDir())
            return Transfer::Failed; // onto itself, or over a folder
        if (!replace)
            return Transfer::NeedsReplace;
    }
    if (!move)
        return copyReplacing(source, targetFolder, target, name) ? Transfer::Done : Transfer::Failed;
    // A move within one file system is one rename, which also replaces a file there.
    std::error_code ec;
    std::filesystem::rename(source.toStdString(), target.toStdString(), ec);
    if (!ec)
        return Transfer::Done;
    // Across file systems (or out of a folder that refuses the rename): the copy first; the
    // source goes only once the copy is in place, and a source that stays is said to.
    if (!copyReplacing(source, targetFolder, target, name))
        return Transfer::Failed;
    return QFile::remove(source) ? Transfer::Done : Transfer::CopiedOnly;
}

QString TempPictureFolder() { return ProgramFolder::Join(ProgramFolder::path(), "Draw Text"); }

QString TempPictureSave(const QImage &picture)
{
    const QString folder = TempPictureFolder();
    if (!QDir().mkpath(folder) || !svc::clsFILEFOLDR)
        return {};
    // The name is free when it is drawn; the file is created only if it still is, so a file
    // another instance wrote in between is never overwritten.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const QString name = svc::clsFILEFOLDR->FileNameCreateTemp("bmp", folder);
        if (name.isEmpty())
            return {};
        const QString path = ProgramFolder::Join(folder, name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            continue;
        if (picture.save(&file, "BMP"))
            return path;
        file.remove();
        return {};
    }
    return {};
}

} // namespace PictureExplorerRules
