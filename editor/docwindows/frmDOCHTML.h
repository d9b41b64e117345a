#pragma once
// The window that is one open HTML page, shown in one of three views: the page editor
// (dhtmlEDITOR), the source editor (srcTEXT) and the preview (webPREVIEW), switched by the
// view tabs along the bottom (cTABS), F6, F7, F8 and the View menu. Whichever editor holds
// the newest text (strLASTEDITED) hands it to the next view: to the source editor directly,
// to the page editor and the preview through a working copy on disk.
//
// The rest of the program reaches the window by name on mdiPRGMAIN::ActiveForm(): the
// properties and invokable members below, and the named child controls.
#include "PageEditorKeys.h"
#include "UndoSnapshots.h"
#include "documents/DocumentText.h"
#include "documents/DocumentWindow.h"

#include <QStringList>
#include <QWidget>
#include <optional>

class cframe;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QTimer;
class QToolBar;
class HTMLCol;
class ViewTabs;
namespace platform {
class DHTMLEditInterface;
class WebBrowser;
}
class cmTAB;
class TitleFocusWatch;

class frmDOCHTML : public QWidget, public DocumentWindow
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QString Tag READ Tag WRITE SetTag)
    Q_PROPERTY(QString strLASTEDITED MEMBER strLASTEDITED)
    Q_PROPERTY(QString strTABSEL MEMBER strTABSEL)
    Q_PROPERTY(bool blnDOCLOADING MEMBER blnDOCLOADING)
    Q_PROPERTY(bool blnSRCCHANGED MEMBER blnSRCCHANGED)
    Q_PROPERTY(bool blnDOCUNSAVED MEMBER blnDOCUNSAVED)
    Q_PROPERTY(bool blnTABSELECT MEMBER blnTABSELECT)
    Q_PROPERTY(QObject *ActiveControl READ ActiveControl)

public:
    explicit frmDOCHTML(QWidget *parent = nullptr);
    ~frmDOCHTML() override;

    // "PAGEEDIT" or "SOURCEEDIT": the editor that holds the newest text.
    QString strLASTEDITED = "PAGEEDIT";
    // "Page Editor", "Source Editor" or "Page Preview".
    QString strTABSEL = "Page Editor";
    bool blnDOCLOADING = false;
    bool blnSRCCHANGED = false;
    bool blnDOCUNSAVED = false;
    // Raised while the window itself rewrites the source box, so that is no edit.
    bool blnTABSELECT = false;

    platform::DHTMLEditInterface *dhtmlEDITOR = nullptr;
    HTMLCol *srcTEXT = nullptr;
    platform::WebBrowser *webPREVIEW = nullptr;
    ViewTabs *cTABS = nullptr;
    QWidget *picTABS = nullptr;
    cframe *cframTITLE = nullptr;
    QLabel *lblPAGETITLE = nullptr;
    QLineEdit *txtTITLE = nullptr;
    QPushButton *btnUPDATE = nullptr;
    cframe *cframPREVBAR = nullptr;
    QToolBar *Toolbar1 = nullptr;
    QLineEdit *txtADDRESS = nullptr;
    QLabel *lblTITLE = nullptr;
    QLineEdit *txtLASTMODIFIED = nullptr;
    QTextEdit *rtbTEMPSTORE = nullptr;

    QObject *ActiveControl() const;

    // --- Views
    // Shows the page editor, loaded from a working copy of the newest text.
    Q_INVOKABLE void ClickPageEdit();
    // Shows the page editor at once, carrying unsent source edits straight in.
    Q_INVOKABLE void ClickPageEditFORCE();
    // Writes the newest text to a new generated file in the temporary folder; its path.
    Q_INVOKABLE QString SaveTempLocation();
    Q_INVOKABLE void WordWrapSelect();
    // A page-editor change counts at once: marks the document when the editor reports one.
    Q_INVOKABLE void PageDirtyCheck();

    // --- Undo of the source editor
    Q_INVOKABLE void EditUndo();
    Q_INVOKABLE void EditRedo();
    Q_INVOKABLE void EditUndoNewEvent();
    Q_INVOKABLE void EditUndoRedoClear();
    Q_INVOKABLE void EditUndoRedoUpdate();
    const UndoSnapshots &UndoHistory() const { return m_undo; }

    // --- Window
    Q_INVOKABLE void TITLESHOW();
    // The page title of a source text into the title box.
    void TitleBoxShow(const QString &source);
    // The window became the active document: its view state goes back into the shared menus,
    // toolbars and status bar.
    void Activate();
    Q_INVOKABLE void NewDocVersCheck();
    Q_INVOKABLE void Resize();
    Q_INVOKABLE void StatBarCheck();
    // The close question: 1 cancels the closing.
    Q_INVOKABLE int QueryUnload(int UnloadMode);
    // The page editor's selection into menus, toolbar and font boxes.
    Q_INVOKABLE void dhtmlEDITOR_DisplayChanged();
    // The page editor's block format names become the Format > Font Styles captions.
    Q_INVOKABLE void FORMATSTYLESSETUP();

    // --- Positioning of the element selected in the page editor
    // Sends positioning command Index (0 make absolute or normal, 1 to front, 2 to back,
    // 3 forward one, 4 backward one, 5 above text, 6 below text, 8 lock); other indices send nothing.
    Q_INVOKABLE void AbsolutePosSet(int Index);
    // Both switch the element between absolute and normal positioning, whatever Index is.
    Q_INVOKABLE void AbsoluteLock(int Index);
    Q_INVOKABLE void AbsoluteUnlock(int Index);

    // The working copies this window made; all are removed when it closes.
    QStringList WorkingCopies() const { return m_copies; }

    // DocumentWindow
    QWidget *Widget() override { return this; }
    QString Caption() const override { return windowTitle(); }
    void SetCaption(const QString &caption) override { setWindowTitle(caption); }
    QString Tag() const override { return m_tag; }
    void SetTag(const QString &tag) override { m_tag = tag; }
    bool Unsaved() const override;
    void SetUnsaved(bool unsaved) override;
    void SetLoading(bool loading) override { blnDOCLOADING = loading; }
    QString LastModified() const override;
    void SetLastModified(const QString &stamp) override;
    bool FileLoad(const QString &path) override;
    void FileLoadBegin(const QString &path) override;
    bool FileSave(const QString &path, QString *error) override;
    bool NotText() const override { return m_saved.notText; }
    bool CloseAllowed() override { return QueryUnload(0) == 0; }
    void Activated(bool back) override;
    void Deactivated() override;

    // The newest text of the page, from whichever editor holds it.
    QString NewestText();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The page document's value of a named command ("JustifyFull"); false when it fails.
    bool DocumentCommandValue(const QString &command);
    // The format toolbar's button of that key pressed while the command's value is on.
    void FormatButtonStateCheck(const QString &command, const QString &key);
    // Format > Superscript ("SuperScript") or Subscript ("SubScript") checked by the value.
    void FormatScriptStateCheck(const QString &command, const QString &item);
    // A load begun before the window was placed that the page editor has not finished yet.
    bool PageOnItsWay() const;
    void cTABS_TabDeactivated(cmTAB *oTab);
    void cTABS_TabActivated(cmTAB *oTab);
    void ClickSourceEdit();
    void ClickPagePreview();
    enum class TitleFrame { Kept, Shown, Hidden };
    void PageEditShow(TitleFrame title);
    // Shows one of the three views. The others and the frames around go first, so that the
    // layout gives the view the size it had when hidden: a page kept at its size is not laid
    // out again, and the view left is not resized on its way out.
    void ViewShow(QWidget *view, TitleFrame title);
    void btnUPDATE_Click();
    void srcTEXT_Change();
    void srcTEXT_KeyDown(short &KeyCode, short &Shift);
    void srcTEXT_KeyUp(short &KeyCode, short &Shift);
    void srcTEXT_MouseDown(short Button);
    // The program's text menu over the source box, its items as the Edit menu has them.
    void SourceContextMenu(const QPoint &globalPos);
    // The source box's change marker: "1" while the page editor holds edits it has not seen.
    void SourceMark(const char *mark);
    void srcTEXT_SelChange();
    void Toolbar1_ButtonClick(const QString &key);
    void webPREVIEW_CommandStateChange(int Command, bool Enable);
    void webPREVIEW_DocumentComplete();
    // Page-editor events.
    void dhtmlEDITOR_DocumentComplete();
    void dhtmlEDITOR_onkeydown();
    void dhtmlEDITOR_onkeypress();
    void dhtmlEDITOR_onkeyup();
    // The size of the markup around the caret into the status bar.
    void FileSizeShow();
    QTimer *m_fileSizeTimer = nullptr;
    void dhtmlEDITOR_onclick();
    void dhtmlEDITOR_ondblclick();
    void dhtmlEDITOR_onmousemove();
    void dhtmlEDITOR_onmouseover();
    void dhtmlEDITOR_onmouseup();
    void dhtmlEDITOR_ShowContextMenu();
    void LinkOpen(const QString &filteredLink);
    QString PageSource();
    // The source to show for the page editor's text: the text it was loaded from while the
    // page is unchanged since.
    // Whether the page editor holds the text it was last loaded with or saved, edits taken
    // back included.
    bool PageUnchanged();
    // The page editor's text for the other views and the file.
    QString PageText();
    // The text the title box takes the title from, as the page editor spells it.
    QString PageTitleSource();
    // The caret's line and column in the status bar, while the source is on show.
    void SourceLineShow();
    void PageTextKnown(const QString &text);
    bool PageDirty();
    void PageLoad(const QString &path, const QString &text);
    // Whether the page editor holds this text now, loaded from where its working copy would be.
    bool PageHolds(const QString &text);
    // Gives the source box a text, or only its caret at the start when it holds that text.
    void SourceTextSet(const QString &text);
    // The caret, the selection and the scroll position of the page editor, kept when it is
    // left or reloaded, and put back when it shows the page again (after its reload, if any).
    void PagePlaceKeep();
    void PagePlaceRestore();
    bool HasFile() const;
    // The path the next view loads the newest text from: ".tmpfl" beside a saved page, else
    // a new generated file. Writes the text; on failure the user is told and "" returned.
    QString WriteWorkingCopy(const QString &text);
    void ViewMenuCheck(const char *checked);
    void EndGroup();
    void RemoveWorkingCopies();
    void MarkModified();
    // The format a text is written in: the document's own, in the charset the text declares.
    DocumentText::Format SaveFormat(const QString &text) const;

    QString m_tag = "HTML";
    QString strTABDEACTIVATED;
    QString strPREVIEWHOME;
    bool blnPREVIEWBACK = false;
    bool blnPREVIEWFORWARD = false;
    QString m_lastModified;
    UndoSnapshots m_undo;
    QStringList m_copies;
    // The document as last read or written: its format, and its bytes for an unedited save.
    DocumentText::Loaded m_saved;
    // The page editor's source of that document: a page edited back to it saves those bytes.
    QString m_savedSource;
    // The text the page editor was last loaded with, and which of its loads that was.
    QString m_pageText;
    int m_pageTextGeneration = 0;
    // A load begun before the window was placed: its path, whether the page editor took it and
    // the loading flag from before it.
    struct BegunLoad {
        QString path;
        DocumentText::Loaded doc;
        bool loaded = false;
        bool wasLoading = false;
    };
    std::optional<BegunLoad> m_begun;
    // Reads the file, stamps the window, shows the file's title and gives the page editor the
    // file; nothing when the file cannot be read.
    std::optional<BegunLoad> LoadBegin(const QString &path);
    // While the window's first tab is made active.
    bool m_firstTab = false;
    struct PagePlace {
        bool kept = false;
        QString bookmark;
        int top = 0, left = 0;
    } m_place;
    bool m_pageLoading = false;   // a reload of the page editor has not completed yet
    // The engine can put a page's caret back at the start when its window comes forward again
    // after a view switch: the caret is kept while another document is in front.
    void CaretKeep();
    void CaretRestore();
    QString m_caretAway;
    bool m_active = false; // the window in front of the document area
    // The page takes the keys when the window comes forward, unless the user went into the
    // title band.
    TitleFocusWatch *m_titleFocus = nullptr;
    void PageFocus();
    bool m_unloaded = false;
    bool m_shownOnce = false;
    bool blnALTDOWN = false;
    bool blnKEYSTATUSSET = false;
    PageEditorKeys::HeldKeys m_heldKeys;
    QStringList m_blockFormats;
};

// Makes the document service create its HTML windows as frmDOCHTML; called once at start.
void frmDOCHTMLRegister();
