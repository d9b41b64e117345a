#pragma once
// The window of one plain-text document: text, XML, style sheets and every file that is not a
// page. The text lives in one of two boxes, unwrapped (txtTEXTMAIN) or wrapped
// (txtTEXTMAINWRAPPED), chosen by the word-wrap preference. The file's bytes are kept, so an
// unedited document is written back exactly as it was read.
#include "UndoSnapshots.h"
#include "documents/DocumentText.h"
#include "documents/DocumentWindow.h"

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QTextEdit;
class cframe;

class frmDOCTXT : public QWidget, public DocumentWindow
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QString Tag READ Tag WRITE SetTag)
    Q_PROPERTY(bool blnDOCUNSAVED MEMBER blnDOCUNSAVED)
    Q_PROPERTY(bool blnDOCLOADING MEMBER blnDOCLOADING)
    Q_PROPERTY(QObject *ActiveControl READ ActiveControl)
public:
    explicit frmDOCTXT(QWidget *parent = nullptr);

    bool blnDOCUNSAVED = false;
    bool blnDOCLOADING = false;

    cframe *picBORDERTEXT = nullptr;
    QPlainTextEdit *txtTEXTMAIN = nullptr;
    QPlainTextEdit *txtTEXTMAINWRAPPED = nullptr;
    QLineEdit *txtLASTMODIFIED = nullptr;
    // Scratch store that printing and file insertion fill and read.
    QTextEdit *rtbTEMPSTORE = nullptr;

    // The shown box: the one that holds the document. Everything that reads or writes the
    // document goes through it, so a preference changed while another window was active
    // never makes a stale box count.
    QPlainTextEdit *TextBox() const;
    QObject *ActiveControl() const;
    // The document's text with "\n" line ends, as it would be saved.
    QString DocumentText() const;
    // Puts a text into the shown box as a new document text (a template, a reload).
    void TextSet(const QString &text);

    // Shows the box that the word-wrap preference names, moving text and selection to it.
    Q_INVOKABLE void WordWrapSelect();
    // Lays the frame over the window and the shown box inside it; nothing while layouts are
    // held back.
    Q_INVOKABLE void Resize();
    // Asks to reload when the file changed on disk since it was read or written.
    Q_INVOKABLE void NewDocVersCheck();
    // The close question: 1 cancels the closing.
    Q_INVOKABLE int QueryUnload(int UnloadMode);
    // The steps of becoming the active document window.
    Q_INVOKABLE void Form_Activate();

    // --- Undo of the shown box
    Q_INVOKABLE void EditUndo();
    Q_INVOKABLE void EditRedo();
    Q_INVOKABLE void EditUndoNewEvent();
    Q_INVOKABLE void EditUndoRedoUpdate();
    const UndoSnapshots &UndoHistory() const { return m_undo; }

    // DocumentWindow
    QWidget *Widget() override { return this; }
    QString Caption() const override { return windowTitle(); }
    void SetCaption(const QString &caption) override { setWindowTitle(caption); }
    QString Tag() const override { return m_tag; }
    void SetTag(const QString &tag) override { m_tag = tag; }
    bool Unsaved() const override { return blnDOCUNSAVED; }
    void SetUnsaved(bool unsaved) override;
    void SetLoading(bool loading) override { blnDOCLOADING = loading; }
    QString LastModified() const override;
    void SetLastModified(const QString &stamp) override;
    bool FileLoad(const QString &path) override;
    bool FileSave(const QString &path, QString *error) override;
    bool NotText() const override { return m_notText; }
    bool CloseAllowed() override { return QueryUnload(0) == 0; }
    void Activated(bool back) override;
    // The size of the file the document would be saved as, in bytes.
    qsizetype SavedSize() const;

protected:
    void resizeEvent(QResizeEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void TextChange(QPlainTextEdit *box);
    // Both boxes' handlers; KeyCode and Shift cleared keep the key from the box.
    void Box_KeyDown(QPlainTextEdit *box, int &KeyCode, int &Shift);
    void Box_KeyUp(QPlainTextEdit *box, int KeyCode);
    void Box_MouseDown(QPlainTextEdit *box, Qt::MouseButton button, const QPoint &globalPos);
    void Box_MouseUp(QPlainTextEdit *box);
    void ContextMenuShow(const QPoint &globalPos);
    // Ends the current run of typing with a snapshot.
    void EndGroup();
    void FontPreferredSet();
    void PutText(const QString &text);
    // A new history whose first step is the text now in the shown box.
    void UndoRestart();

    QString m_tag;
    QPlainTextEdit *m_shown = nullptr;
    bool m_undoKey = false; // the key last pressed was Ctrl+Z or Ctrl+Y
    UndoSnapshots m_undo;
    // The document's bytes as they would be written from the text the box shows.
    QByteArray BytesToSave(const QString &shown, bool *ok, QByteArray *lineEnds = nullptr) const;

    DocumentText::Loaded m_doc;  // the bytes read and their format
    QString m_loadedBoxText;     // what the box showed right after the text was read or saved
    bool m_notText = false;      // the file read is no text, or the box could not hold it as it is
};
