#pragma once
// The program's general services: keeping the user's clipboard while the program borrows it,
// drawing a system icon into a picture box, handing links to the desktop, and the text,
// number, key and list routines that many windows share.
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QVariant>

class QListWidget;
class QWidget;

class clsLIBRARY
{
public:
    virtual ~clsLIBRARY() = default;

    // Puts back exactly what the latest ClipboardStore saved (every format it held), or
    // empties the clipboard when it saved nothing. The saved state stays for another restore.
    void ClipboardRestore();
    // Saves every format the clipboard holds (text, HTML, image, URLs, anything else) and
    // empties it, so that the caller can carry its own content through it.
    void ClipboardStore();
    // Shows the Help Center at a help page ("index.html"); returns when the user closes it.
    void HelpCenterOpen(const QString &context);
    // Draws icon number IconImage of FileName at XPos, YPos (pixels) into a PictureBox's
    // persistent image. "shell32.dll" in any folder stands for the desktop's icon theme; any
    // other file must exist and hold a picture of that number. True when drawn.
    bool IconfromWindows(const QString &FileName, QWidget *PictureControl, int XPos, int YPos, int IconImage);
    // Opens a link with the desktop (QDesktopServices): LinkType "http://" opens Address as it
    // stands, any other type LinkType + Address ("" counts as "file://"). Only the schemes of
    // LinkAllowed reach the desktop; any other link is refused and the user told, as when the
    // desktop has nothing to open it with. True when the desktop took it; an empty Address
    // opens nothing.
    bool InternetLinkRun(const QString &strHwnd, const QString &LinkType, const QString &Address);
    // Hands a document's own file to the desktop, for the program it has for the file's kind:
    // a page as InternetLinkRun opens it; any other file when it can be read and is no program
    // or desktop entry, which the desktop would start rather than show. A refused file is told
    // to the user (kMessageFileNotOpened with the system's reason, or the catalogue's
    // DocumentProgramMessage). True when the desktop took it.
    bool DocumentFileRun(const QString &strHwnd, const QString &FileName);
    static constexpr long kMessageFileNotOpened = 8;

    // Key filters of text boxes: the key code to let through, or 0.
    int KeyLock(int KeyAscii, bool Extra_Check, const QString &Extra_strText);
    int KeyLockHEX(int KeyAscii);
    // Moves or adds NewItem to the top of the list box and selects it (when not empty).
    void ListAddUnique(QListWidget *ListName, const QString &NewItem);
    // 1 when the text holds a ".", else 0.
    int MathDPointCheck(const QString &text);
    // The number with exactly DecimalPoint decimals (2 for 0) in the user's number format.
    QString MathFormat(const QString &number, int DecimalPoint);
    // A file size as "500 Bytes", "1.50Kb", "146Kb", "1.00Mb"...; FileType 1 adds the bytes.
    QString MathFormatSize(qint32 FileSize, int FileType);
    // True, after telling the user that one cannot divide by zero, when the number is 0.
    bool MathZeroCheck(const QString &number);
    // The text before its first NUL character; without one, the text trimmed of blanks.
    QString NullsTrm(const QString &strtext);
    // True when FindstrText occurs in strtext.
    bool StringFind(const QString &strtext, const QString &FindstrText);
    // Field Number (from 1) of the text cut at the one character Separator; "0" when none.
    QString StringPiece(const QString &strtext, const QString &Separator, int Number);
    int StringWordCount(const QString &strtext);
    // Sentence case, with month and day names and "I" capitalised. Keeps the text's length.
    QString TEXTCASEReplace(const QString &Texttemp);
    // Proper case: the first character and every one after a blank, tab, line end, form feed
    // or NUL in capitals, every other letter small. Keeps the text's length.
    static QString TextCaseProper(const QString &text);

    // The link schemes the desktop may open: http, https, ftp, mailto, news, and file only
    // for pages.
    static bool LinkAllowed(const QUrl &url);
    // The link InternetLinkRun makes of its arguments, before the allow-list.
    static QUrl LinkTarget(const QString &LinkType, const QString &Address);

private:
    QString TextCaseWordRestore(const QString &text, const QString &word);
    // Opens an allowed link with the desktop; a refused one, or one the desktop has no program
    // for, is told to the user with refusal or the catalogue's not-opened message.
    bool LinkOpen(const QUrl &target, bool allowed, long refusal);

    // The clipboard as the latest store found it: each format with its bytes, and the image
    // and colour that Qt keeps as values rather than bytes.
    QList<QPair<QString, QByteArray>> m_savedFormats;
    QVariant m_savedImage;
    QVariant m_savedColour;
};
