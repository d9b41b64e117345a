#include "frmDOCTXT.h"

#include "documents/clsDOCUMENTS.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsREGISTRY.h"
#include "startup/modGLOBALS.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>


namespace {
QPlainTextEdit *makeBox(QWidget *parent, const char *name, bool wrap)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setFrameShape(QFrame::NoFrame);
    box->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    box->setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    box->setFont(QFont("Courier New", 10));
    box->hide();
    return box;
}

// The box's text as typed. The plain-text export turns no-break spaces into blanks, so the
// raw text is taken and only its block separators become line ends.
QString boxText(const QPlainTextEdit *box)
{
    QString t = box->document()->toRawText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return t;
}
} // namespace

frmDOCTXT::frmDOCTXT(QWidget *parent) : QWidget(parent)
{
    setObjectName("frmDOCTXT");
    setFont(QFont("Tahoma", 8));
    txtTEXTMAIN = makeBox(this, "txtTEXTMAIN", false);
    txtTEXTMAINWRAPPED = makeBox(this, "txtTEXTMAINWRAPPED", true);
    txtLASTMODIFIED = new QLineEdit(this);
    txtLASTMODIFIED->setObjectName("txtLASTMODIFIED");
    txtLASTMODIFIED->hide();
    for (QPlainTextEdit *box : {txtTEXTMAIN, txtTEXTMAINWRAPPED})
        connect(box, &QPlainTextEdit::textChanged, this, [this, box] { TextChange(box); });

    // The window's load.
    blnDOCUNSAVED = false;
    WordWrapSelect();
    FontPreferredSet();
    blnDOCLOADING = false;
}

QPlainTextEdit *frmDOCTXT::TextBox() const { return bytWORDWRAP == 1 ? txtTEXTMAIN : txtTEXTMAINWRAPPED; }

QObject *frmDOCTXT::ActiveControl() const { return TextBox(); }

QString frmDOCTXT::DocumentText() const { return m_edited ? boxText(TextBox()) : m_doc.text; }

void frmDOCTXT::WordWrapSelect()
{
    blnDOCLOADING = true;
    // Any value but 1 shows the wrapped box, so that the box shown is always the one read.
    QPlainTextEdit *show = bytWORDWRAP == 1 ? txtTEXTMAIN : txtTEXTMAINWRAPPED;
    QPlainTextEdit *hide = show == txtTEXTMAIN ? txtTEXTMAINWRAPPED : txtTEXTMAIN;
    if (!show->isVisibleTo(this)) {
        if (hide->isVisibleTo(this) || !boxText(hide).isEmpty()) {
            show->setPlainText(boxText(hide));
            QTextCursor c = hide->textCursor();
            QTextCursor n = show->textCursor();
            n.setPosition(c.anchor());
            n.setPosition(c.position(), QTextCursor::KeepAnchor);
            show->setTextCursor(n);
        }
        show->show();
        hide->hide();
    }
    blnDOCLOADING = false;
    Resize();
}

void frmDOCTXT::Resize()
{
    if (blnNORESIZE)
        return;
    const int inset = 2; // 30 twips
    for (QPlainTextEdit *box : {txtTEXTMAIN, txtTEXTMAINWRAPPED})
        if (box->isVisibleTo(this))
            box->setGeometry(inset, inset, qMax(0, width() - 2 * inset), qMax(0, height() - 2 * inset));
}

void frmDOCTXT::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    Resize();
}

void frmDOCTXT::FontPreferredSet()
{
    if (!svc::clsREGISTRY)
        return;
    const QString key = modTEXTLIB::strREGROOT + modTEXTLIB::strREGPREFERENCES + modTEXTLIB::strREGDETAILS;
    const QString size = svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, key, "Text Font Size", "10");
    const QString name = svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, key, "Text Font Name", "Courier New");
    for (QPlainTextEdit *box : {txtTEXTMAIN, txtTEXTMAINWRAPPED}) {
        QFont f = box->font();
        bool ok = false;
        const double pt = size.toDouble(&ok);
        if (ok && pt > 0)
            f.setPointSizeF(pt);
        f.setFamily(name);
        f.setItalic(false);
        box->setFont(f);
    }
}

void frmDOCTXT::TextChange(QPlainTextEdit *box)
{
    if (box != TextBox())
        return; // the hidden box receiving the shown one's text
    if (blnDOCLOADING)
        return;
    m_edited = true;
    blnDOCUNSAVED = true;
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentModifiedStatus();
    if (FormLoaded<mdiPRGMAIN>()) {
        if (QAction *undo = Form<mdiPRGMAIN>()->Item("mnuEDITUNDO"))
            undo->setEnabled(true);
        if (QLabel *panel = Form<mdiPRGMAIN>()->StatusPanel(5))
            panel->setText("File Size: " + QString::number(boxText(box).size() / 1000.0, 'f', 1)
                           + " Kb");
    }
    blnUNDOGROUP = true;
}

void frmDOCTXT::PutText(const QString &text)
{
    TextBox()->setPlainText(text);
}

void frmDOCTXT::TextSet(const QString &text)
{
    PutText(text);
    m_doc = DocumentText::Loaded{text, m_doc.format, QByteArray()};
    m_edited = false;
}

void frmDOCTXT::SetUnsaved(bool unsaved) { blnDOCUNSAVED = unsaved; }

QString frmDOCTXT::LastModified() const { return txtLASTMODIFIED->text(); }

void frmDOCTXT::SetLastModified(const QString &stamp) { txtLASTMODIFIED->setText(stamp); }

bool frmDOCTXT::FileLoad(const QString &path)
{
    DocumentText::Loaded doc;
    if (!DocumentText::ReadFile(path, &doc))
        doc = DocumentText::Loaded{}; // unreadable: an empty text named by the path
    m_doc = doc;
    m_edited = false;
    const bool loading = blnDOCLOADING;
    blnDOCLOADING = true;
    PutText(m_doc.text);
    blnDOCLOADING = loading;
    return true;
}

bool frmDOCTXT::FileSave(const QString &path, QString *error)
{
    bool ok = false;
    const QString text = DocumentText();
    const QByteArray bytes = DocumentText::BytesToSave(text, m_doc, true, &ok);
    if (!ok) {
        if (error)
            *error = tr("The text holds characters that its encoding cannot hold.");
        return false;
    }
    if (!DocumentText::WriteFileAtomic(path, bytes, error))
        return false;
    // What is on disk now is the document's new original.
    m_doc.original = bytes;
    m_doc.text = text;
    m_edited = false;
    return true;
}

void frmDOCTXT::NewDocVersCheck()
{
    static bool asking = false;
    const QString stamp = clsDOCUMENTS::FileStamp(Caption());
    if (stamp == LastModified() || stamp.isEmpty() || LastModified().isEmpty())
        return;
    if (!asking && svc::clsSTATUS) {
        asking = true;
        const int answer = svc::clsSTATUS->MessageBoxQuestionOpen(8, Caption());
        asking = false;
        if (answer == clsSTATUS::vbYes && svc::clsDOCUMENTS)
            svc::clsDOCUMENTS->DocumentReOpenType(Caption(), this);
    }
    SetLastModified(clsDOCUMENTS::FileStamp(Caption()));
}

int frmDOCTXT::QueryUnload(int)
{
    intCLOSECANCEL = 0;
    if (blnDOCUNSAVED) {
        blnDOCOPERATION = false;
        if (svc::clsDOCUMENTS)
            svc::clsDOCUMENTS->DocumentWindowFront(this);
        const int answer = svc::clsSTATUS ? svc::clsSTATUS->MessageBoxQuestionOpen(6, Caption()) : clsSTATUS::vbCancel;
        if (answer == clsSTATUS::vbCancel || answer == 0) {
            intCLOSECANCEL = 1;
            return 1;
        }
        if (answer == clsSTATUS::vbYes && !(svc::clsDOCUMENTS && svc::clsDOCUMENTS->DocumentSaveExists())) {
            intCLOSECANCEL = 1;
            return 1;
        }
    }
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentTabRemove(Caption());
    return 0;
}
