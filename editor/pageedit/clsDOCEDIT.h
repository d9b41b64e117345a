#pragma once
// The edit command layer behind the Edit, Format, Arrange, Insert and Table menus, the format
// bar's colour buttons and the context menus. Each command works on the active document window
// and goes, by the window's kind and the View menu's check, to the page editor (also when it
// is hidden behind the preview), to the source box as a tag pair around its selection, or to
// the focused text box through clsPAGEEDIT. Commands take nothing, return nothing and never
// report a failure.
#include <QString>
#include <QVariant>

class QWidget;
namespace platform {
class DHTMLEditInterface;
}

class clsDOCEDIT
{
public:
    virtual ~clsDOCEDIT() = default;

    // --- Routing, for every command of the page tools
    // What the active document shows, by its Tag and the View menu's check marks.
    enum class View { None, PageEditor, Preview, SourceView, TextWindow };
    static View ActiveView();
    // The active document window, or nullptr.
    static QWidget *ActiveForm();
    // The views whose commands go to the page editor: it is shown, or hidden behind the preview.
    static bool PageBranch(View v) { return v == View::PageEditor || v == View::Preview; }
    // The page editor of the active page window, shown or hidden; nullptr for a text window.
    static platform::DHTMLEditInterface *PageEditor();
    // True when the page editor holds the page's newest text: its view shows, or the preview
    // shows what it last held. Edits sent to it while the source box holds newer text would be
    // lost at the next view switch, or would overwrite the source edits.
    static bool PageEditorNewest();
    // Sends a command to the active page editor; false when there is none or it refuses.
    // answer, when given, receives what the command returns.
    static bool PageCommand(int id, int option, const QVariant &value = QVariant(), QVariant *answer = nullptr);
    // Replaces the source box's selection by open, the selection and close; false without a
    // source box. The box's own change handling marks the document.
    static bool SourceTagPair(const QString &open, const QString &close);
    // A colour value (red in the low byte; a system colour is resolved first) as "#RRGGBB".
    static QString ColourHtml(qint64 value);

    // --- Clipboard family
    virtual void COPY();
    virtual void CUT();
    virtual void PASTE();
    virtual void SLECTALL();
    // --- Table cells: to the page editor in every view
    virtual void DELCOL();
    virtual void DELROW();
    virtual void INSCOL();
    virtual void INSROW();
    virtual void MERGECELLS();
    virtual void HUNLINK();
    // --- Positioning of the selected element, through the window's AbsolutePosSet
    virtual void EDITSENDFRONT();
    virtual void EDITSENDBACK();
    virtual void EDITSENDFRONTONE();
    virtual void EDITSENDBACKONE();
    virtual void EDITSENDABOVETEXT();
    virtual void EDITSENDBELOWTEXT();
    virtual void EDITSENDLOCK();
    // --- Colours, indent, bullets
    // Apply the format bar's text and back colour swatches to the active document's selection.
    virtual void FORECOLOR();
    virtual void Backcolor();
    // The page editor selection's text and back colours become the format bar's colours; a
    // colour the editor does not report leaves its swatch as it is.
    virtual void picCOLOR();
    virtual void INDENT();
    // Alignment of the selection: "left", "center", "right" or "justify". In the page views the
    // page editor aligns the paragraphs; in the source view the selection is wrapped in a
    // paragraph of that alignment, as the other source commands wrap theirs.
    virtual void ALIGN(const QString &align);
    // A bulleted list at the page editor's selection, on or off; the list buttons follow.
    virtual void BulletsSelect();
    // --- View switches: the menu check and the toolbar button follow the active page editor
    virtual void ShowBorders();
    virtual void ShowPageDetails();
    // --- Format menu choices by an item's caption (its "&" dropped)
    // Selects the font or the size in the format toolbar's box, whose own handling applies it;
    // a font the box does not list changes nothing. Choosing what the box already shows
    // applies it again.
    virtual void FormatFontName(const QString &caption);
    virtual void FormatFontSize(const QString &caption);
    // The block format of that name on the page editor's selection, when the editor offers it.
    virtual void FormatBlockStyle(const QString &caption);

    // --- Dialogs
    // Font Characters and Hyperlink, modeless: a dialog that is open comes forward as it is.
    // The Hyperlink dialog is owned by the main window, or by the given window (the page
    // editor's Ctrl+K).
    virtual void FONTCHARS();
    virtual void HLINK(QWidget *owner = nullptr);
    // Font Properties and Paragraph, modal over the main window, each loaded afresh.
    virtual void FONTPROPS();
    virtual void PARAGRAPH();
    // Page Title, on the newest text: the source box is refreshed from the page editor first,
    // without counting as an edit.
    virtual void FILEPAGETITLE();
    // Page Properties, on the newest text in the same way; a page window only.
    virtual void FILEPROPS();
    // Table Properties, modeless, on the table the page editor's event came from; an open
    // dialog is only shown again.
    virtual void TABLEPROPS();
    // Table Paint, modeless; shown again when open.
    virtual void PALPAINTER();
    // The picture properties dialog on what the last mouse release recorded.
    virtual void PROPS();

    // --- Tools
    // Page Clean in the source view: the source box's text cleaned up (message 32 says how
    // much shorter it became), as one undo step; the document counts as changed.
    virtual void PAGECLEAN();

    // Copies the page editor's text into the source box without marking the document, when
    // the page editor view shows; for the dialogs that read and rewrite the source text.
    static void SourceRefresh();

private:
    void Position(int Index);
};
