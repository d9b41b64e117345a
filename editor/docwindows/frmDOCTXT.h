#pragma once
// The window of one plain-text document: text, XML, style sheets and every file that is not a
// page. The text lives in one of two boxes, unwrapped (txtTEXTMAIN) or wrapped
// (txtTEXTMAINWRAPPED), chosen by the word-wrap preference. The file's bytes are kept, so an
// unedited document is written back exactly as it was read.
#include "documents/DocumentText.h"
#include "documents/DocumentWindow.h"

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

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

    QPlainTextEdit *txtTEXTMAIN = nullptr;
    QPlainTextEdit *txtTEXTMAINWRAPPED = nullptr;
    QLineEdit *txtLASTMODIFIED = nullptr;

    // The box that the word-wrap preference names: the one that holds the document.
    QPlainTextEdit *TextBox() const;
    QObject *ActiveControl() const;
    // The document's text with "\n" line ends, as it would be saved.
    QString DocumentText() const;
    // Puts a text into the shown box as a new document text (a template, a reload).
    void TextSet(const QString &text);

    // Shows the box that the word-wrap preference names, moving text and selection to it.
    Q_INVOKABLE void WordWrapSelect();
    // Lays the shown box over the window; nothing while layouts are held back.
    Q_INVOKABLE void Resize();
    // Asks to reload when the file changed on disk since it was read or written.
    Q_INVOKABLE void NewDocVersCheck();
    // The close question: 1 cancels the closing.
    Q_INVOKABLE int QueryUnload(int UnloadMode);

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
    bool CloseAllowed() override { return QueryUnload(0) == 0; }

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void TextChange(QPlainTextEdit *box);
    void FontPreferredSet();
    void PutText(const QString &text);

    QString m_tag;
    DocumentText::Loaded m_doc;  // the bytes read and their format
    bool m_edited = false;       // the text differs from what was read, as far as the box knows
};
