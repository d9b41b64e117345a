#include "frmDOCTXT.h"

#include "CaretStatus.h"
#include "platform/activex/ControlEvents.h"
#include "controls/buttons/cframe.h"
#include "documents/DocumentTabs.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/KeyedToolBar.h"
#include "mainwindow/frmSTORE.h"
#include "mainwindow/MainWindow.h"
#include "pageedit/clsFINDREPL.h"
#include "pageedit/clsPAGEEDIT.h"
#include "platform/shell/Twips.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsREGISTRY.h"
#include "startup/modGLOBALS.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>


namespace {
// Raised while a question of a text window is open: a file check that the main window's timer
// starts meanwhile asks nothing and reloads nothing.
bool s_questionOpen = false;

QPlainTextEdit *makeBox(QWidget *parent, const char *name, bool wrap)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setFrameShape(QFrame::NoFrame);
    box->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    box->setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    QFont font("Courier New");
    font.setPointSizeF(9.75);
    box->setFont(font);
    // The window keeps the history; the box's own would undo behind its back.
    box->setUndoRedoEnabled(false);
    // Only the program's text menu pops up, never the box's built-in one.
    box->setContextMenuPolicy(Qt::PreventContextMenu);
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

int selLength(const QPlainTextEdit *box)
{
    const QTextCursor c = box->textCursor();
    return c.selectionEnd() - c.selectionStart();
}

// Puts a snapshot back: text, caret and selection, at every position.
void snapshotPut(QPlainTextEdit *box, const UndoSnapshots::Snapshot &s)
{
    blnUNDOGROUP = true;
    box->setPlainText(s.text);
    const int end = int(box->document()->characterCount()) - 1;
    const int start = s.selStart.toInt();
    QTextCursor c = box->textCursor();
    c.setPosition(qBound(0, start, end));
    c.setPosition(qBound(0, start + s.selLength.toInt(), end), QTextCursor::KeepAnchor);
    box->setTextCursor(c);
}

MainWindow *mainWindow() { return MainWindowIfLoaded(); }

void itemEnabled(const char *name, bool on)
{
    if (MainWindow *m = mainWindow())
        if (QAction *a = m->Item(name))
            a->setEnabled(on);
}

bool itemIsEnabled(const char *name)
{
    MainWindow *m = mainWindow();
    QAction *a = m ? m->Item(name) : nullptr;
    return a && a->isEnabled();
}

// The standard toolbar's Undo and Redo buttons take their menu items' state.
void undoButtonsFollow()
{
    MainWindow *m = mainWindow();
    if (!m || !m->tlbSTANDARD)
        return;
    for (const auto &[key, item] : {std::pair{"UNDO", "mnuEDITUNDO"}, std::pair{"REDO", "mnuEDITREDO"}})
        if (QAction *b = m->tlbSTANDARD->Button(key))
            b->setEnabled(itemIsEnabled(item));
}

bool isModifierKey(int code) { return code == 16 || code == 17 || code == 18; }

void selectStatus(QPlainTextEdit *box)
{
    CaretStatus::TextSelectStatus(int(boxText(box).size()), selLength(box));
}
} // namespace

frmDOCTXT::frmDOCTXT(QWidget *parent) : QWidget(parent)
{
    setObjectName("frmDOCTXT");
    QFont windowFont("Tahoma");
    windowFont.setPointSizeF(8.25);
    setFont(windowFont);
    // The design size, which the window takes when the user restores it.
    resize(platform::twipsToPixels(8895), platform::twipsToPixels(6030));
    picBORDERTEXT = new cframe(this);
    picBORDERTEXT->setObjectName("picBORDERTEXT");
    picBORDERTEXT->setCaption(QString());
    picBORDERTEXT->setLeftHighlightColor(0x80000010);
    picBORDERTEXT->setTopHighlightColor(0x80000010);
    picBORDERTEXT->setLeftLightShadowColor(0x80000015);
    picBORDERTEXT->setTopLightShadowColor(0x80000015);
    picBORDERTEXT->setRightShadowColor(0x80000016);
    picBORDERTEXT->setBottomShadowColor(0x80000016);
    picBORDERTEXT->setRightDarkShadowColor(0x80000014);
    picBORDERTEXT->setBottomDarkShadowColor(0x80000014);
    picBORDERTEXT->setForeColor(0x80000012);
    picBORDERTEXT->setBackColor(0x80000005);
    txtTEXTMAIN = makeBox(picBORDERTEXT, "txtTEXTMAIN", false);
    txtTEXTMAINWRAPPED = makeBox(picBORDERTEXT, "txtTEXTMAINWRAPPED", true);
    txtLASTMODIFIED = new QLineEdit(this);
    txtLASTMODIFIED->setObjectName("txtLASTMODIFIED");
    txtLASTMODIFIED->hide();
    txtLASTMODIFIED->setFocusPolicy(Qt::NoFocus);
    rtbTEMPSTORE = new QTextEdit(this);
    rtbTEMPSTORE->setObjectName("rtbTEMPSTORE");
    rtbTEMPSTORE->hide();
    rtbTEMPSTORE->setFocusPolicy(Qt::NoFocus);
    for (QPlainTextEdit *box : {txtTEXTMAIN, txtTEXTMAINWRAPPED}) {
        connect(box, &QPlainTextEdit::textChanged, this, [this, box] { TextChange(box); });
        box->installEventFilter(this);
        box->viewport()->installEventFilter(this);
    }

    // The window's load.
    blnDOCUNSAVED = false;
    WordWrapSelect();
    FontPreferredSet();
    blnDOCLOADING = false;
    UndoRestart();
}

QPlainTextEdit *frmDOCTXT::TextBox() const { return m_shown ? m_shown : txtTEXTMAINWRAPPED; }

QObject *frmDOCTXT::ActiveControl() const { return TextBox(); }

QString frmDOCTXT::DocumentText() const
{
    // The text as the user sees it, however it got into the box; the text as read only while
    // the box still shows exactly that, so an unedited file keeps its bytes.
    const QString shown = boxText(TextBox());
    return shown == m_loadedBoxText ? m_doc.text : shown;
}

QByteArray frmDOCTXT::BytesToSave(const QString &shown, bool *ok, QByteArray *lineEnds) const
{
    // A file that is no text gets no line end it did not have.
    return DocumentText::BytesToSave(shown == m_loadedBoxText ? m_doc.text : shown, m_doc, !m_notText, ok, lineEnds);
}

qsizetype frmDOCTXT::SavedSize() const
{
    const QString shown = boxText(TextBox());
    return DocumentText::SavedSize(shown == m_loadedBoxText ? m_doc.text : shown, m_doc, !m_notText);
}

void frmDOCTXT::WordWrapSelect()
{
    // Activation runs it too, possibly while a file is being put in: the flag is given back
    // as it was.
    const bool loading = blnDOCLOADING;
    blnDOCLOADING = true;
    // Any value but 1 shows the wrapped box (a value no version writes counts as wrapping),
    // so that the box shown is always the one the preference names.
    QPlainTextEdit *show = bytWORDWRAP == 1 ? txtTEXTMAIN : txtTEXTMAINWRAPPED;
    QPlainTextEdit *hide = show == txtTEXTMAIN ? txtTEXTMAINWRAPPED : txtTEXTMAIN;
    if (m_shown != show) {
        if (m_shown == hide) {
            show->setPlainText(boxText(hide));
            const QTextCursor c = hide->textCursor();
            QTextCursor n = show->textCursor();
            n.setPosition(c.anchor());
            n.setPosition(c.position(), QTextCursor::KeepAnchor);
            show->setTextCursor(n);
        }
        const bool focused = hide->hasFocus();
        // Only the box on show takes the focus: the window's activation gives it to the
        // first box that takes it, and a hidden one leaves the typing nowhere.
        show->setFocusPolicy(Qt::StrongFocus);
        hide->setFocusPolicy(Qt::NoFocus);
        show->show();
        hide->hide();
        m_shown = show;
        if (focused)
            show->setFocus();
    }
    blnDOCLOADING = loading;
    Resize();
}

void frmDOCTXT::Resize()
{
    if (blnNORESIZE)
        return;
    picBORDERTEXT->setGeometry(0, 0, width(), height());
    const int inset = platform::twipsToPixels(30);
    for (QPlainTextEdit *box : {txtTEXTMAIN, txtTEXTMAINWRAPPED})
        if (box->isVisibleTo(this))
            box->setGeometry(inset, inset, qMax(0, picBORDERTEXT->width() - 2 * inset),
                             qMax(0, picBORDERTEXT->height() - 2 * inset));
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
    if (!blnSPELLCHANGE) {
        if (blnDOCLOADING)
            return;
        blnDOCUNSAVED = true;
        if (svc::clsDOCUMENTS)
            svc::clsDOCUMENTS->DocumentModifiedStatus();
        itemEnabled("mnuEDITUNDO", true);
        blnUNDOGROUP = true;
        selectStatus(box);
        CaretStatus::TextSelectLineNumber(box);
    }
    // The size of the file as it would be saved: bytes, not characters, each line end as written.
    if (MainWindow *m = mainWindow())
        if (QLabel *panel = m->StatusPanel(5))
            panel->setText("File Size: " + QLocale().toString(SavedSize() / 1000.0, 'f', 1) + " Kb");
}

void frmDOCTXT::PutText(const QString &text)
{
    TextBox()->setPlainText(text);
}

void frmDOCTXT::TextSet(const QString &text)
{
    PutText(text);
    DocumentText::Loaded doc;
    doc.text = text;
    doc.format = m_doc.format;
    m_doc = doc;
    m_notText = false;
    m_loadedBoxText = boxText(TextBox());
    UndoRestart();
}

void frmDOCTXT::SetUnsaved(bool unsaved) { blnDOCUNSAVED = unsaved; }

QString frmDOCTXT::LastModified() const { return txtLASTMODIFIED->text(); }

void frmDOCTXT::SetLastModified(const QString &stamp) { txtLASTMODIFIED->setText(stamp); }

bool frmDOCTXT::FileLoad(const QString &path)
{
    DocumentText::Loaded doc;
    // Unreadable: the window keeps what it holds; an empty text would stand for the file.
    if (!DocumentText::ReadFile(path, &doc))
        return false;
    m_doc = doc;
    const bool loading = blnDOCLOADING;
    blnDOCLOADING = true;
    PutText(m_doc.text);
    blnDOCLOADING = loading;
    m_loadedBoxText = boxText(TextBox());
    // A few characters become line breaks in the box; such a text is not written back as read.
    m_notText = m_doc.notText || m_loadedBoxText != m_doc.text;
    // Undoing every step returns to the text as opened.
    UndoRestart();
    return true;
}

bool frmDOCTXT::FileSave(const QString &path, QString *error)
{
    bool ok = false;
    const QString shown = boxText(TextBox());
    const QString text = shown == m_loadedBoxText ? m_doc.text : shown;
    QByteArray ends;
    const QByteArray bytes = BytesToSave(shown, &ok, &ends);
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
    m_doc.lineEnds = ends;
    m_loadedBoxText = boxText(TextBox());
    return true;
}

void frmDOCTXT::NewDocVersCheck()
{
    const QString stamp = clsDOCUMENTS::FileStamp(Caption());
    if (stamp == LastModified() || stamp.isEmpty() || LastModified().isEmpty())
        return;
    if (!s_questionOpen && svc::clsSTATUS) {
        s_questionOpen = true;
        const int answer = svc::clsSTATUS->MessageBoxQuestionOpen(8);
        s_questionOpen = false;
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
        int answer = clsSTATUS::vbCancel;
        if (svc::clsSTATUS) {
            const bool open = s_questionOpen;
            s_questionOpen = true;
            answer = svc::clsSTATUS->MessageBoxQuestionOpen(6, Caption());
            s_questionOpen = open;
        }
        if (answer == clsSTATUS::vbCancel || answer == 0) {
            intCLOSECANCEL = 1;
            return 1;
        }
        if (answer == clsSTATUS::vbYes && !(svc::clsDOCUMENTS && svc::clsDOCUMENTS->DocumentSaveExists())) {
            intCLOSECANCEL = 1;
            return 1;
        }
    }
    return 0;
}

void frmDOCTXT::Form_Activate()
{
    // Another window may have been active when the preference changed: the box shown must
    // be the one the preference names before anything reads it.
    WordWrapSelect();
    Resize();
    blnDOCOPERATION = true;
    MainWindow *m = mainWindow();
    if (m && m->tabDOCUMENTS) {
        const int index = DocumentTabs::Find(m->tabDOCUMENTS, Caption());
        if (index >= 0 && index != m->tabDOCUMENTS->currentIndex())
            m->tabDOCUMENTS->setCurrentIndex(index);
    }
    CaretStatus::TextSelectLineNumber(TextBox());
    selectStatus(TextBox());
    FontPreferredSet();
    if (m) {
        // The caret, selection and file-size panels are this window's, whatever view a page
        // window in front before had them hidden for.
        for (int n = 2; n <= 5; ++n)
            if (QLabel *panel = m->StatusPanel(n))
                panel->setVisible(true);
        m->MDIToolbarsPosition();
    }
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentModifiedStatus();
    blnDOCOPERATION = false;
    if (svc::clsSTATUS)
        svc::clsSTATUS->ItemStatusEnabled("TXT");
    // The engine turns Undo and Redo on for any document: they show this text's history.
    EditUndoRedoUpdate();
    NewDocVersCheck();
}

void frmDOCTXT::Activated(bool back)
{
    // The program coming back to the front with this window in front is no activation of it.
    if (!back)
        Form_Activate();
}

void frmDOCTXT::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_F1) {
        if (MainWindow *m = mainWindow())
            m->HELPINDEX();
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

// --- The boxes' events -------------------------------------------------------------------

bool frmDOCTXT::eventFilter(QObject *watched, QEvent *e)
{
    QPlainTextEdit *box = nullptr;
    for (QPlainTextEdit *b : {txtTEXTMAIN, txtTEXTMAINWRAPPED})
        if (watched == b || watched == b->viewport())
            box = b;
    if (!box)
        return QWidget::eventFilter(watched, e);
    if (watched == box && e->type() == QEvent::ShortcutOverride) {
        // Ctrl+Z and Ctrl+Y are the window's undo and redo: they reach the box's key handler.
        auto *ke = static_cast<QKeyEvent *>(e);
        const int code = platform::KeyCode(ke->key());
        if (platform::ShiftCode(ke->modifiers()) == 2 && (code == 90 || code == 89))
            e->accept();
    } else if (watched == box && e->type() == QEvent::KeyPress) {
        auto *ke = static_cast<QKeyEvent *>(e);
        if (platform::IsLinefeed(ke->key(), ke->text())) {
            QKeyEvent r(QEvent::KeyPress, Qt::Key_Return, ke->modifiers(), QStringLiteral("\r"), ke->isAutoRepeat(), ke->count());
            QCoreApplication::sendEvent(box, &r);
            return true;
        }
        int code = platform::KeyCode(ke->key());
        int shift = platform::ShiftCode(ke->modifiers());
        // Only a key the handler cancelled is dropped: punctuation has no key code of its own
        // and must still reach the box.
        const bool coded = code != 0 || shift != 0;
        Box_KeyDown(box, code, shift);
        if (coded && code == 0 && shift == 0)
            return true;
    } else if (watched == box && e->type() == QEvent::KeyRelease) {
        Box_KeyUp(box, platform::KeyCode(static_cast<QKeyEvent *>(e)->key()));
    } else if (watched == box->viewport() && e->type() == QEvent::MouseButtonPress) {
        auto *me = static_cast<QMouseEvent *>(e);
        const bool right = me->button() == Qt::RightButton;
        Box_MouseDown(box, me->button(), me->globalPosition().toPoint());
        // The program's menu has been and gone: the box's own never opens.
        if (right)
            return true;
    } else if (watched == box->viewport() && e->type() == QEvent::MouseButtonRelease) {
        Box_MouseUp(box);
    }
    return QWidget::eventFilter(watched, e);
}

void frmDOCTXT::EndGroup()
{
    blnUNDOPENDING = true;
    blnUNDOGROUP = false;
    EditUndoNewEvent();
}

void frmDOCTXT::Box_KeyDown(QPlainTextEdit *box, int &KeyCode, int &Shift)
{
    // A modifier pressed alone changes no text. Counting it as a change would make Ctrl+Z
    // store the text it is about to undo, so that it never got past one step.
    if (isModifierKey(KeyCode))
        return;
    m_undoKey = Shift == 2 && (KeyCode == 90 || KeyCode == 89);
    if (KeyCode == 90 && Shift == 2) {
        EditUndo();
        KeyCode = Shift = 0;
        return;
    }
    if (KeyCode == 89 && Shift == 2) {
        EditRedo();
        KeyCode = Shift = 0;
        return;
    }
    itemEnabled("mnuEDITREDO", false);
    itemEnabled("mnuEDITUNDO", true);
    undoButtonsFollow();

    const int key = KeyCode, shift = Shift;
    if (key == 32 || key == 9 || key == 8 || key == 46)
        EndGroup(); // a word boundary: the run typed so far becomes one step
    // F3 reaches the box only while Edit > Find Next is off: then it opens the Find dialog.
    if (key == 114 && svc::clsFINDREPL)
        svc::clsFINDREPL->FindDialogShow();

    if (key == 13) {
        blnUNDOGROUP = false;
        EditUndoNewEvent();
    }
    if (shift == 2 && (key == 88 || key == 67 || key == 86))
        EndGroup(); // before the box's own cut, copy or paste
    if (shift == 6 && (key == 82 || key == 84 || key == 67)) {
        box->insertPlainText(key == 82 ? QStringLiteral("\u00AE") : key == 84 ? QStringLiteral("\u2122")
                                                                             : QStringLiteral("\u00A9"));
        EndGroup(); // the snapshot holds the sign
        KeyCode = Shift = 0; // the sign is in; the box must not act on the key as well
    }
    blnUNDOPENDING = true;
}

void frmDOCTXT::Box_KeyUp(QPlainTextEdit *box, int KeyCode)
{
    if (KeyCode == 93 && mainWindow()) {
        const QPoint at(mainWindow()->x() + platform::twipsToPixels(200),
                        mainWindow()->y() + platform::twipsToPixels(1000));
        QPointer<QPlainTextEdit> alive(box);
        ContextMenuShow(mapToGlobal(at));
        if (!alive)
            return;
    }
    CaretStatus::TextSelectLineNumber(box);
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->EditFindReset();
    // Nor do the releases of a modifier and of Ctrl+Z or Ctrl+Y change anything since their
    // own step.
    if (box == txtTEXTMAINWRAPPED && !m_undoKey && !isModifierKey(KeyCode))
        blnUNDOPENDING = true;
}

void frmDOCTXT::Box_MouseDown(QPlainTextEdit *box, Qt::MouseButton button, const QPoint &globalPos)
{
    if (blnUNDOPENDING) {
        blnUNDOGROUP = false;
        blnUNDOPENDING = false;
        EditUndoNewEvent();
    }
    if (button == Qt::RightButton) {
        Form<frmSTORE>()->MENUCHECK();
        if (isVisible())
            box->setFocus(Qt::MouseFocusReason);
        // The command chosen runs before the menu returns; it may have closed this window.
        QPointer<frmDOCTXT> alive(this);
        ContextMenuShow(globalPos);
        if (!alive)
            return;
    }
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->EditFindReset();
    blnUNDOPENDING = true;
}

void frmDOCTXT::Box_MouseUp(QPlainTextEdit *box)
{
    CaretStatus::TextSelectLineNumber(box);
    selectStatus(box);
}

void frmDOCTXT::ContextMenuShow(const QPoint &globalPos)
{
    // The text menu of the program; its items take the Edit menu's states as they stand.
    frmSTORE *store = Form<frmSTORE>();
    store->MENUCHECK();
    if (QMenu *menu = store->mnuEDITTOP)
        menu->exec(globalPos);
}

// --- Undo snapshots ------------------------------------------------------------------------

void frmDOCTXT::UndoRestart()
{
    m_undo.Restart(boxText(TextBox()));
    EditUndoRedoUpdate();
}

void frmDOCTXT::EditUndoNewEvent()
{
    if (blnUNDOGROUP)
        return;
    blnUNDOPENDING = false;
    itemEnabled("mnuEDITREDO", false);
    itemEnabled("mnuEDITUNDO", true);
    QPlainTextEdit *box = TextBox();
    const QTextCursor c = box->textCursor();
    m_undo.Push({boxText(box), QString::number(c.selectionStart()), QString::number(selLength(box))});
    undoButtonsFollow();
}

void frmDOCTXT::EditUndo()
{
    if (blnUNDOPENDING) {
        blnUNDOGROUP = false;
        blnUNDOPENDING = false;
        EditUndoNewEvent();
    }
    QPlainTextEdit *box = TextBox();
    if (m_undo.StepBack()) {
        snapshotPut(box, m_undo.Current());
        itemEnabled("mnuEDITREDO", true);
    }
    if (!m_undo.CanUndo())
        itemEnabled("mnuEDITUNDO", false);
    undoButtonsFollow();
    selectStatus(box);
}

void frmDOCTXT::EditRedo()
{
    QPlainTextEdit *box = TextBox();
    if (m_undo.StepOn()) {
        snapshotPut(box, m_undo.Current());
        itemEnabled("mnuEDITUNDO", true);
        itemEnabled("mnuEDITREDO", m_undo.CanRedo());
    } else {
        itemEnabled("mnuEDITREDO", false);
    }
    undoButtonsFollow();
    selectStatus(box);
}

void frmDOCTXT::EditUndoRedoUpdate()
{
    itemEnabled("mnuEDITREDO", m_undo.CanRedo());
    itemEnabled("mnuEDITUNDO", m_undo.CanUndo());
    undoButtonsFollow();
}
