#pragma once
// The Picture Explorer's rules that need no window: thumbnail sizes and fitting, file types,
// captions, which commands each mode enables, the preview window's sizes, and the file
// operations of its rename, copy and move commands. The windows call these; tests call them
// directly.
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace PictureExplorerRules {

// The help page of the explorer and its dialogs.
inline const QString HelpPage = QStringLiteral("menuinsertpictureexplorer.html");

// ---- thumbnails ---------------------------------------------------------------------------

struct ThumbnailSize {
    QString item; // "Extra Small" ... "Extra Large"
    int edge;     // pixels
};
// The five sizes in list order; "Normal" (index 2) is the first choice.
const QList<ThumbnailSize> &ThumbnailSizes();
constexpr int DefaultThumbnailIndex = 2;

struct FileType {
    QString item;         // "Bitmap Pictures" ... "All Pictures"
    QStringList suffixes; // lower case, without the dot
};
// The five types in list order; "All Pictures" (index 3) is the first choice.
const QList<FileType> &FileTypes();
constexpr int DefaultFileTypeIndex = 3;
// Whether a file name has a suffix of the type, in any letter case (".JPG" is a JPG picture).
bool FileTypeMatches(int typeIndex, const QString &fileName);
// The folder's pictures of that type in name order; hidden files are left out.
QStringList PictureFiles(const QString &folder, int typeIndex);

// A w x h picture on an edge x edge square: it keeps its size within edge - 9, else shrinks
// to fit keeping its shape (halves to even); x and y place it centred (half pixels allowed).
struct Fit {
    int w = 0, h = 0;
    double x = 0, y = 0;
};
Fit ThumbnailFit(int w, int h, int edge);
// The square of one thumbnail: the picture decoded at its fitted size (a large JPEG is never
// decoded whole) drawn on background; an unreadable file gives the empty square.
QImage ThumbnailRender(const QString &path, int edge, const QColor &background);

// ---- captions and facts -------------------------------------------------------------------

// "Picture Explorer " + the folder, ending in one "/".
QString BrowseCaption(const QString &folder);

// ---- modes and commands -------------------------------------------------------------------

enum class Mode {
    Browse,      // the BROWSE key
    Edit,        // the EDIT key
    PictureEdit, // Picture Edit of the list's context menu
};
struct CommandState {
    bool insert = true, preview = true, saveAs = false, rename = true, remove = true;
    bool listPreview = true; // the context menu's Picture Preview
    bool editCommands = false; // Adjust and Effects
    bool typeBoxes = true;     // file-type and thumbnail-size boxes
    bool operator==(const CommandState &o) const
    {
        return insert == o.insert && preview == o.preview && saveAs == o.saveAs && rename == o.rename
               && remove == o.remove && listPreview == o.listPreview && editCommands == o.editCommands
               && typeBoxes == o.typeBoxes;
    }
};
// The states after a switch to mode, from the states before it. Both ways into the edit mode
// enable Save As: the edited picture can always be saved, whatever the document's state.
CommandState ModeSwitch(Mode mode, bool listHasPictures, CommandState before);

// ---- the preview window -------------------------------------------------------------------

// A file whose name ends in "bmp" (any case) is shown in the picture box at its decoded size;
// every other kind in the viewer, sized from the width and height its header gives.
bool PreviewInPictureBox(const QString &path);
// All in twips: the frame, the picture or viewer in it, the window and its Close button.
struct PreviewSizes {
    int frameLeft = 0, frameTop = 0, frameWidth = 0, frameHeight = 0;
    int pictureLeft = 0, pictureTop = 0;
    int viewerLeft = 0, viewerTop = 0, viewerWidth = 0, viewerHeight = 0;
    int windowWidth = 0, windowHeight = 0;
    double buttonLeft = 0;
    int buttonTop = 0;
};
// The picture box: the decoded picture's size in twips.
PreviewSizes PreviewSizing(int pictureWidth, int pictureHeight, int buttonWidth);
// The viewer: the header's size in pixels; margin pixels of the viewer lie beyond the frame's
// right and bottom edges (where its scroll bars are).
PreviewSizes PreviewViewerSizing(int widthPixels, int heightPixels, int twipsPerPixel, int margin, int buttonWidth);

// ---- edited pictures ----------------------------------------------------------------------

// Resize In and Out: the displayed size times or divided by 1.1; a size beyond the cap (or
// below one pixel) is refused and the size stays.
constexpr int MaxEditEdge = 16000;
constexpr qint64 MaxEditPixels = 64'000'000;
QSize ResizedDisplay(QSize displayed, bool enlarge);

// ---- file commands ------------------------------------------------------------------------

enum class NameCheck {
    Ok,
    Empty,     // nothing typed
    Unchanged, // the old name
    Refused,   // holds "/" or "\", or is "." or ".."
    Exists,    // another file has that name
};
NameCheck RenameCheck(const QString &folder, const QString &oldName, const QString &newName);
// Renames folder/oldName to folder/newName after RenameCheck; false when the file system
// refused (the caller keeps the old name).
bool PictureRename(const QString &folder, const QString &oldName, const QString &newName);

enum class Transfer {
    Done,
    NeedsReplace, // a file of that name is in the target folder; ask first
    Failed,       // nothing changed: the source, the target and any file there are as they were
    CopiedOnly,   // a move whose copy is in place but whose original could not be removed
};
// Copies or moves folder/name into target/name. With replace, an existing target is replaced
// only once the new copy is complete beside it.
Transfer PictureTransfer(const QString &sourceFolder, const QString &name, const QString &targetFolder, bool move,
                         bool replace);

// ---- temporary pictures -------------------------------------------------------------------

// The folder of edited pictures handed to pages: the program folder's "Draw Text".
QString TempPictureFolder();
// Writes picture as a BMP file under a free name there; "" when it cannot. These files are
// never removed: a page saved with one names it, and no open window tells which ones were.
QString TempPictureSave(const QImage &picture);

} // namespace PictureExplorerRules
