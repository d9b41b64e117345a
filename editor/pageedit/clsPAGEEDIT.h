#pragma once
// Page editing services of the active document: putting text and markup in at the caret, the
// commands of the focused text box, the format state of the main window's toolbars, relative
// paths and the link lists of the link dialogs.
//
// Every routine works on the active document window and skips a step that fails; none shows a
// message. The clipboard is never used to move text: only Cut and Copy change it.
#include "TextCase.h"

#include <QString>
#include <QStringList>

class QAbstractButton;
class QComboBox;
class QPlainTextEdit;
class QTextEdit;
class QWidget;
namespace platform {
class DomObject;
}

class clsPAGEEDIT
{
public:
    virtual ~clsPAGEEDIT() = default;

    // --- Text insertion
    // Inserts plain text in place of the selection of the active document: in the page editor
    // view as text (each line end a line break), in the source view and a text window into the
    // focused box with the undo step. The document is marked modified when something changed
    // (text went in or a selection was replaced); true then. Nothing goes in while the page
    // preview shows, or over an object selected in the page editor.
    virtual bool TextString(const QString &WebString);
    // Puts markup in place of the page editor's selection, the editor shown or not; true when it
    // went in. Marks the page editor as the newest view; the window marks the document at its
    // next page-editor event. Nothing while the source view shows (it holds the newer text).
    virtual bool HTMLInsert(const QString &html);
    // The four line breaks of the Insert menu, in place of the page editor's selection.
    virtual void HTMLLineBreak();   // "<BR>"
    virtual void HTMLLineBreakCA(); // "<br clear="all">"
    virtual void HTMLLineBreakCL(); // "<br clear="left">"
    virtual void HTMLLineBreakCR(); // "<br clear="right">"

    // --- Letter case
    // Format > Text Case on the active document. In the page editor view the letters of the
    // selection's text change in place, every element kept; in the source view and a text
    // window the selection of the focused box changes, with the undo step. Sentence case
    // with nothing selected asks whether to change the whole document: the page's text, the
    // source's text between its tags, or the whole text of a text window. Nothing selected
    // changes nothing for the other three.
    virtual void TextCaseChange(TextCase::Kind kind);

    // --- Commands of the focused text box (the source box, a text window's box)
    // Copy changes no text and takes no undo step; Cut, Paste and Delete take it.
    virtual void EditCopy();
    virtual void EditCut();
    virtual void EditPaste();
    virtual void EditDelete();
    // Select all and none update the caret status and the Edit menu; no undo step.
    virtual void EditSelectAll();
    virtual void EditSelectNone();

    // The two halves of the undo step around an edit of a text box: before it a pending
    // snapshot is taken (the window's EditUndoNewEvent), after it one is marked pending.
    static void UndoStepBefore(QWidget *form);
    static void UndoStepAfter();
    // The focused text box of a document window: the source box of a page window in its source
    // view, the shown box of a text window; nullptr in the page editor and preview views.
    static QPlainTextEdit *TextBox(QWidget *form);
    // A box's text as typed, each position a cursor position: the plain-text export would turn
    // no-break spaces into blanks.
    static QString BoxText(const QPlainTextEdit *box);

    // --- Format state of the toolbars
    // The page editor selection's font and size into the format toolbar's boxes, each only when
    // it differs; a name or size the box does not list leaves it as it is. Callers raise
    // blnFONTCOMBOSET around it.
    virtual void FontSizeDocTypeSetup();
    // After a format button in a text window: left alignment shown, the box's change mark
    // written back as a number, the modified indicator refreshed.
    virtual void FormatCheck();
    // Indent Decrease of a text window: an undo step, as the text has no indent.
    virtual void FormatIndentDecrease();
    // Paints a table of the page editor with the choices of the Table Paint window (its check
    // boxes, option and swatches, read by name). Marks the document modified only when a colour
    // of the table changed.
    virtual void FormatPalette(const platform::DomObject &htblPAGE);
    // What FormatPalette writes: for each of bgColor, borderColor, borderColorLight and
    // borderColorDark whether it is painted and with what colour value (red in the low byte,
    // system colours allowed); apply false removes the colours instead. True when a colour of
    // the table changed.
    struct TablePaint {
        bool paint[4] = {false, false, false, false};
        qint32 colour[4] = {0, 0, 0, 0};
        bool apply = true;
    };
    static bool FormatPaletteApply(const platform::DomObject &table, const TablePaint &choice);
    // --- Relative paths and link lists
    // The link from a page to a file: relative to the page's folder with "../" steps and "/"
    // separators, made from the two paths alone (neither need exist). A page without a file
    // (no absolute path) gets the file's absolute path; a file given as no absolute path (a
    // relative link, a web address, an attribute value) comes back as it is, each "\" turned
    // into "/"; an empty file gives "". Paths compare with case.
    static QString HTMLFilePathLocator(const QString &WEBLOCN, const QString &strFILELOCATION);
    // Every open document with a file, made relative to the active one, into a combo box; the
    // first entry selected.
    virtual void ComboUpdateActiveFiles(QComboBox *ComboName);
    // The link targets of the active page's newest text (unsaved edits included; without a
    // window FileName's) into a combo box, each relative to the active document, "&amp;" read
    // as "&", the last found on top; CurrentText, when given, is left holding the scanned text.
    // ClearList empties the box first.
    virtual void HTMLDocumentFindLinks(QTextEdit *CurrentText, QComboBox *ComboName, const QString &FileName,
                                       bool ClearList);
    // Empties the Hyperlink dialog's list of open documents (loading the dialog unseen when it
    // is not loaded).
    virtual void HyperlinkListReset();
    // The href values of a page in order of appearance: double-quoted, single-quoted or bare,
    // "href" in any case, "%20" read as a blank, outer blanks removed. A quoted value that does
    // not close within 800 characters ends the list.
    static QStringList LinkTargets(const QString &html);
    // The text after the first occurrence of Search (any case) up to the next "<"; "" when
    // Search does not occur or no "<" follows.
    static QString TextFind(const QString &WebString, const QString &Search);
    // A folder path as the file system stores it, without a trailing "/" (but "/" itself); ""
    // when no folder exists there.
    static QString TextConvertPropercase(const QString &strtext);

    // --- Find and replace in a text control (the source box, a text window's box)
    // One search action on the control: 1 Find Next, 2 Replace, 3 Replace All, with the find
    // and replace boxes' texts and the two option boxes (ticked: case-sensitive, whole words
    // only). It starts at the end of the control's own selection, so each document keeps its
    // own place. The number of replacements made; the end messages 22 and 23 say when nothing
    // more is found. Any other action, an empty find text or no text control does nothing.
    virtual int EditFindMain(long eFINDTYPE, QObject *TextName, QComboBox *SearchName, QComboBox *ReplaceName,
                             QAbstractButton *Check, QAbstractButton *WholeWord);
    // The match counters to 0.
    virtual void EditFindReset();
    // The end message of the current dialog click has been shown; the dialog clears it.
    bool blnMSGALREADY = false;

    // --- Page clean-up and Insert Files
    // The page's HTML with line breaks, tabs, runs of blanks and blanks between tags taken out
    // and a fixed set of tags in capitals; preformatted text, text areas, scripts, style
    // sheets, comments and character references such as &nbsp; come back byte for byte. Shows
    // message 32 with how much shorter the text became.
    virtual QString HTMLCleanPage(const QString &WebText);
    // Insert > Files: the chosen files into the active document at the caret, in the order the
    // dialog gives them: a picture in a page as an image tag with a relative link, a ".html"
    // file in the page editor as markup, any other file as its text (escaped in a page). All
    // files are read before anything goes in; the document is marked only when something went
    // in. A picture in the source view or the preview is refused with a message.
    virtual void InsertFiles();
    // The image-swap script the Mouse Over Picture dialog writes as "scripts.js".
    static QString JavaScriptMouseOverFile();

    // --- Profile
    // Defined in editor/profile/clsPAGEEDIT_profile.cpp.
    // The Insert > My Profile items: each puts its detail, or its joined address or name, in
    // at the caret of the active document; an empty detail puts nothing in.
    void ProfileAddressHome();
    void ProfileAddressWork();
    void ProfileFullName();
    void ProfileDateOfBirth();
    void ProfileJobTitle();
    void ProfileMobile();
    void ProfileNotes();
    void ProfilePhoneHome();
    void ProfileFaxHome();
    void ProfilePhoneWork();
    void ProfileFaxWork();
    void ProfileEmailHome();
    void ProfileEmailWork();
    void ProfileWebsiteHome();
    void ProfileWebsiteWork();
    // The profile folder, ending in "/": the stored "Profile Location" while it holds a profile
    // file in a folder of the user's own, else the program folder, which is then stored.
    QString ProfileLocation();
    // Fills a drop-down list with the country names, in alphabetical order.
    void CountriesComboAdd(QComboBox *ComboName);
    // A web address with "http://" in front unless it starts with "http://", "https://" or
    // "ftp://" (any case); "" stays "".
    static QString HTMLAddressUpdateCheck(const QString &WebString);
    // Enables the Insert > My Profile items from the profile's details.
    virtual void ProfileUpdateMenu();
    // The page views' proportional font, as the Preferences dialog offers it; "" when unset.
    QString FontIELoad();
    void FontIESave(const QString &NewFontName);
};
