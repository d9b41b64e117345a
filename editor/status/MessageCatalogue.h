#pragma once
// The numbered catalogue of what the program tells its user: messages (one Close button) and
// questions (Yes/No or Yes/No/Cancel). Each entry holds its headline, help line, the number of
// its system icon and its button bar; the detail line is the caller's text.
#include <QString>

namespace MessageCatalogue {

enum class Bar { None, Close, YesNo, YesNoCancel };

struct Entry {
    bool found = false;
    QString headline;
    QString helpLine;
    int icon = -1;
    Bar bar = Bar::None;
};

// Message Number; Part2 fills the help line of messages 22 and 23. For messages 8, 10 and 19
// (a document that cannot be opened, written or reopened) Part2 is the system's reason, shown
// on a line of its own after the help line (ReasonLine).
Entry Message(long Number, const QString &Part2);
QString ReasonLine(const QString &reason);
Entry Question(long Number);
// The detail line of a message: Part1, or "Version: " + Part1 for message 29.
QString MessageDetail(long Number, const QString &Part1);

// The message that tells the user a link was not opened; its detail line is the link.
constexpr long LinkRefusedMessage = 41;
// The frameset dialog's settings cannot make a page; the detail line names the frame setting.
constexpr long FramesetSettingsMessage = 46;
// Printing: margins that leave no room for text, and a print job that failed.
constexpr long PrintNoRoomMessage = 52;
constexpr long PrintFailedMessage = 53;
// A typed file name that names a folder path or no file (detail: the name).
constexpr long FileNameRefusedMessage = 42;
// A picture too large for the memory a filter needs; the picture is left as it was.
constexpr long PictureTooLargeMessage = 43;
// The message that refuses to save a document onto the file of another open document; its
// detail line is that file.
constexpr long FileOpenElsewhereMessage = 44;
// Open Link refusals; the detail line is the link.
constexpr long LinkNoSiteRootMessage = 60;
constexpr long LinkProgramMessage = 61;
constexpr long LinkNoFolderMessage = 62;
// The Hyperlink dialog's OK without a location, and with no page editor to take the link.
constexpr long LinkLocationMissingMessage = 65;
constexpr long LinkPageEditorOnlyMessage = 66;
// Tables: more rows or columns than one insertion makes (detail: the counts typed), and a
// table Table Properties can no longer change.
constexpr long TableCountMessage = 75;
constexpr long TableGoneMessage = 76;
// Insert Files: a picture chosen where no picture can go, and a file that cannot be read or is
// no text (detail: the file).
constexpr long InsertPictureRefusedMessage = 70;
constexpr long InsertFileRefusedMessage = 71;
// A keyword list file that cannot be read, and one that cannot be written (detail: the file and
// the reason); the keyword list stays as it was.
constexpr long KeywordListUnreadableMessage = 80;
constexpr long KeywordListUnwritableMessage = 81;
// A style sheet cannot be linked into a page without a head; the detail line is the page.
constexpr long StyleSheetNoHeadMessage = 85;
// A listed style sheet that is no longer on disk is neither opened nor linked (detail: the file).
constexpr long StyleSheetMissingMessage = 86;
// A picture tool found no page that could take its picture; a field it needs is empty (the
// detail line names the field).
constexpr long PictureInsertRefusedMessage = 90;
constexpr long RequiredFieldMessage = 91;
// A drawn picture that no document took; the detail line is the file it was kept in.
constexpr long DrawnPictureKeptMessage = 92;
// The desktop has no program for a link it was handed (detail: the link).
constexpr long LinkNotOpenedMessage = 100;
// The maker's addresses of the Help menu: a setting that is empty.
constexpr long HomePageNotSetMessage = 101;
constexpr long SupportMailNotSetMessage = 102;
constexpr long UpdateServerNotSetMessage = 103;
constexpr long DownloadPageNotSetMessage = 104;
// A moved picture whose original could not be removed (detail: the folder the copy went to).
constexpr long PictureCopiedNotMovedMessage = 105;
// A picture tool whose picture went into no page; nothing was written.
constexpr long PictureNotInsertedMessage = 106;
// Preview In Browser of a document that is a program or a desktop entry (detail: its file).
constexpr long DocumentProgramMessage = 107;
// A file opened as text whose bytes are no text (detail: the file).
constexpr long NotTextFileMessage = 110;
// A file that could not be deleted, moved or renamed (detail: the file; the system's reason).
constexpr long FileDeleteFailedMessage = 120;
constexpr long FileMoveFailedMessage = 121;
constexpr long FileRenameFailedMessage = 122;
// Question: My Profile holds changes not yet written and another profile file is opened.
constexpr long ProfileSaveQuestion = 100;
// Question: a file whose bytes are no text is about to be written over from its text.
constexpr long NotTextSaveQuestion = 101;
// Question: a save in place that did not end left the file's earlier content in a copy (detail:
// the file, and KeptLine of the folder where the version not chosen goes).
constexpr long InterruptedSaveQuestion = 102;
QString KeptLine(const QString &folder);
}
