/*
 * Borrows and gives back the clipboard, draws a picture into a picture box, and hands links and
 * documents to the desktop. ClipboardStore fills three members that ClipboardRestore only reads,
 * so one store can serve several restores. InternetLinkRun builds a URL with LinkTarget, has
 * LinkAllowed judge it and leaves the outcome to LinkOpen, which either opens the URL or tells the
 * user why not. DocumentFileRun ends in the same LinkOpen, but lets further kinds of file through
 * after its own tests.
 */
#include "clsLIBRARY.h"

#include "platform/shell/PasteGuard.h"
#include "startup/PictureBox.h"
#include "startup/modICONS.h"
#include "startup/Services.h"
#include "startup/modTEXTLIB.h"
#include "status/MessageCatalogue.h"
#include "status/clsSTATUS.h"

#include "platform/shell/LocalFile.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <QPainter>

namespace {
const char *const imageFormat = "application/x-qt-image";
const char *const colourFormat = "application/x-color";

void tell(long message, const QUrl &url)
{
    // Without the status service the message is dropped; LinkOpen still returns false, so its
    // caller learns of the failure.
    if (svc::clsSTATUS)
        svc::clsSTATUS->MessageBoxOpen(message, url.toDisplayString(), "");
}

bool isPage(const QString &path)
{
    // suffix() is the part after the last dot, so "a.html.exe" counts as "exe" and is no page.
    static const QStringList pages = {"htm", "html", "xhtml", "xht", "shtml", "shtm"};
    return pages.contains(QFileInfo(path).suffix().toLower());
}

// "C:" or another single letter reads as a scheme to QUrl; a path is what it means.
bool hasScheme(const QString &address)
{
    const QUrl u(address);
    return u.isValid() && u.scheme().size() > 1;
}
} // namespace

void clsLIBRARY::ClipboardStore()
{
    // Emptied before the clipboard is tried, so a store that can read nothing does not leave an
    // older content to be restored.
    m_savedFormats.clear();
    m_savedImage.clear();
    m_savedColour.clear();
    QClipboard *cb = QGuiApplication::clipboard();
    if (!cb)
        return;
    // A clipboard that its program does not let us read in time saves nothing.
    if (const QMimeData *md = platform::pasteguard::Readable() ? cb->mimeData() : nullptr) {
        for (const QString &f : md->formats()) {
            if (f == QLatin1String(imageFormat))
                m_savedImage = md->imageData();
            else if (f == QLatin1String(colourFormat))
                m_savedColour = md->colorData();
            else
                m_savedFormats.append({f, md->data(f)});
        }
    }
    cb->clear();
}

void clsLIBRARY::ClipboardRestore()
{
    QClipboard *cb = QGuiApplication::clipboard();
    if (!cb)
        return;
    if (m_savedFormats.isEmpty() && !m_savedImage.isValid() && !m_savedColour.isValid()) {
        cb->clear();
        return;
    }
    // The clipboard takes ownership of the object in setMimeData, so it is not deleted here and
    // each restore builds a new one.
    auto *md = new QMimeData;
    for (const auto &f : m_savedFormats)
        md->setData(f.first, f.second);
    if (m_savedImage.isValid())
        md->setImageData(m_savedImage);
    if (m_savedColour.isValid())
        md->setColorData(m_savedColour);
    cb->setMimeData(md);
}

bool clsLIBRARY::IconfromWindows(const QString &FileName, QWidget *PictureControl, int XPos, int YPos, int IconImage)
{
    auto *box = qobject_cast<PictureBox *>(PictureControl);
    if (!box || IconImage < 0)
        return false;
    QImage picture;
    const QSize size(32, 32); // the size of a system icon
    if (modICONS::IsSystemIconLibrary(FileName)) {
        const QIcon icon = modICONS::SystemIcon(IconImage);
        if (icon.isNull())
            return false;
        picture = icon.pixmap(size).toImage();
    } else {
        if (!QFileInfo(FileName).isFile())
            return false;
        QImageReader reader(FileName);
        // Picture 0 is read without a jump, because a format that holds a single picture may not
        // support jumping at all.
        if (IconImage > 0 && !reader.jumpToImage(IconImage))
            return false;
        picture = reader.read();
    }
    if (picture.isNull())
        return false;
    box->AutoRedraw = true;
    QPainter p(&box->Image());
    p.drawImage(XPos, YPos, picture);
    p.end();
    box->update();
    return true;
}

QUrl clsLIBRARY::LinkTarget(const QString &LinkType, const QString &Address)
{
    const QString type = LinkType.isEmpty() ? modTEXTLIB::strFILE : LinkType;
    if (type == modTEXTLIB::strHTTP) {
        // The address is complete (a web address) or a path to a file.
        if (hasScheme(Address))
            return QUrl(Address, QUrl::TolerantMode);
        return QUrl::fromLocalFile(Address);
    }
    return QUrl(type + Address, QUrl::TolerantMode);
}

bool clsLIBRARY::LinkAllowed(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    static const QStringList web = {"http", "https", "ftp", "mailto", "news"};
    if (web.contains(scheme))
        return true;
    // path() leaves out query and fragment, so a file link to "a.htm#top" is judged by "htm".
    return scheme == "file" && isPage(url.path());
}

bool clsLIBRARY::InternetLinkRun(const QString &strHwnd, const QString &LinkType, const QString &Address)
{
    Q_UNUSED(strHwnd); // the desktop places the program it starts itself
    if (Address.isEmpty())
        return false;
    const QUrl target = LinkTarget(LinkType, Address);
    // The URL that was judged is the very one that is opened; building it a second time could let
    // the two differ.
    return LinkOpen(target, LinkAllowed(target), MessageCatalogue::LinkRefusedMessage);
}

bool clsLIBRARY::DocumentFileRun(const QString &strHwnd, const QString &FileName)
{
    Q_UNUSED(strHwnd);
    if (FileName.isEmpty())
        return false;
    const QUrl target = QUrl::fromLocalFile(FileName);
    // The refusal number 0 is never shown, since LinkOpen uses it only when allowed is false.
    if (LinkAllowed(target))
        return LinkOpen(target, true, 0);
    // Past the pages, only a file that can be read goes over, and none the desktop would start.
    QString reason;
    // Tested before the program check, so that a file that cannot be read is reported with the
    // system's reason and not as a program.
    if (!platform::localfile::Readable(FileName, &reason)) {
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(kMessageFileNotOpened, FileName, reason);
        return false;
    }
    return LinkOpen(target, !platform::localfile::ProgramFile(FileName), MessageCatalogue::DocumentProgramMessage);
}

bool clsLIBRARY::LinkOpen(const QUrl &target, bool allowed, long refusal)
{
    if (!allowed) {
        tell(refusal, target);
        return false;
    }
    // A desktop without a program for the link would otherwise leave the command silent.
    if (!QDesktopServices::openUrl(target)) {
        tell(MessageCatalogue::LinkNotOpenedMessage, target);
        return false;
    }
    return true;
}
