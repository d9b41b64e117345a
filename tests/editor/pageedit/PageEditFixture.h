#pragma once
// A main window over the program's services with two stand-in document windows that carry
// what the editing services reach by name: a page window with the recording page editor
// (FakeDHTMLEdit) and a real source box, and a text window with one text box. Both keep the
// document windows' contract: an edit of a box marks the document modified, and
// EditUndoNewEvent, EditUndo, EditRedo and AbsolutePosSet are counted or recorded.
#include "common/TestEnv.h"

#include "controls/buttons/htmlcol/HTMLCol.h"
#include "documents/DocumentWindow.h"
#include "mainwindow/KeyedToolBar.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "platform/dhtmledit/FakeDHTMLEdit.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsDLGHOOK.h"
#include "startup/clsFONTS.h"
#include "startup/modGLOBALS.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>
#include <gtest/gtest.h>

class FakeWindow : public QWidget, public DocumentWindow
{
    Q_OBJECT
    Q_PROPERTY(QString Tag READ Tag)
    Q_PROPERTY(bool blnDOCUNSAVED MEMBER blnDOCUNSAVED)
    Q_PROPERTY(bool blnDOCLOADING MEMBER blnDOCLOADING)
    Q_PROPERTY(QObject *ActiveControl READ ActiveControl)
public:
    explicit FakeWindow(const QString &tag) : m_tag(tag) { new QVBoxLayout(this); }
    bool blnDOCUNSAVED = false;
    bool blnDOCLOADING = false;
    int snapshots = 0;
    QStringList windowCalls;
    virtual QObject *ActiveControl() const = 0;

    Q_INVOKABLE void EditUndoNewEvent()
    {
        if (!blnUNDOGROUP)
            ++snapshots;
        blnUNDOPENDING = false;
    }
    Q_INVOKABLE void EditUndo() { windowCalls << "EditUndo"; }
    Q_INVOKABLE void EditRedo() { windowCalls << "EditRedo"; }

    QWidget *Widget() override { return this; }
    QString Caption() const override { return windowTitle(); }
    void SetCaption(const QString &c) override { setWindowTitle(c); }
    QString Tag() const override { return m_tag; }
    void SetTag(const QString &t) override { m_tag = t; }
    bool Unsaved() const override { return blnDOCUNSAVED; }
    void SetUnsaved(bool u) override { blnDOCUNSAVED = u; }
    void SetLoading(bool l) override { blnDOCLOADING = l; }
    QString LastModified() const override { return QString(); }
    void SetLastModified(const QString &) override {}
    bool FileLoad(const QString &) override { return false; }
    bool FileSave(const QString &, QString *) override { return false; }
    bool CloseAllowed() override { return true; }

protected:
    // What the windows do when the user changes a box's text.
    void BoxChanged()
    {
        if (!blnTABSELECT) {
            blnDOCUNSAVED = true;
            setProperty("strLASTEDITED", "SOURCEEDIT");
        }
        blnUNDOGROUP = true;
    }

public:
    bool blnTABSELECT = false;

private:
    QString m_tag;
};

class FakePage : public FakeWindow
{
    Q_OBJECT
    Q_PROPERTY(QString strLASTEDITED MEMBER strLASTEDITED)
    Q_PROPERTY(QString strTABSEL MEMBER strTABSEL)
    Q_PROPERTY(bool blnTABSELECT MEMBER blnTABSELECT)
public:
    FakePage() : FakeWindow("HTML")
    {
        dhtmlEDITOR = new platform::FakeDHTMLEdit(this);
        dhtmlEDITOR->setObjectName("dhtmlEDITOR");
        srcTEXT = new HTMLCol(this);
        srcTEXT->setObjectName("srcTEXT");
        layout()->addWidget(dhtmlEDITOR);
        layout()->addWidget(srcTEXT);
        connect(srcTEXT, &HTMLCol::Change, this, [this] { BoxChanged(); });
    }
    QString strLASTEDITED = "PAGEEDIT";
    QString strTABSEL = "Page Editor";
    platform::FakeDHTMLEdit *dhtmlEDITOR = nullptr;
    HTMLCol *srcTEXT = nullptr;

    QObject *ActiveControl() const override { return strTABSEL == "Source Editor" ? static_cast<QObject *>(srcTEXT) : dhtmlEDITOR; }
    Q_INVOKABLE void AbsolutePosSet(int Index) { windowCalls << QString("AbsolutePosSet(%1)").arg(Index); }
    Q_INVOKABLE void AbsoluteLock(int Index) { windowCalls << QString("AbsoluteLock(%1)").arg(Index); }
    Q_INVOKABLE void AbsoluteUnlock(int Index) { windowCalls << QString("AbsoluteUnlock(%1)").arg(Index); }
};

class FakeText : public FakeWindow
{
    Q_OBJECT
public:
    FakeText() : FakeWindow("TXT")
    {
        box = new QPlainTextEdit(this);
        // The name the document service reads a text window's text by.
        box->setObjectName("txtTEXTMAINWRAPPED");
        layout()->addWidget(box);
        connect(box, &QPlainTextEdit::textChanged, this, [this] { BoxChanged(); });
    }
    QPlainTextEdit *box = nullptr;
    QObject *ActiveControl() const override { return box; }
};

// What went into a recording page editor as markup, in order.
inline QStringList PastedHTML(const platform::FakeDHTMLEdit *e)
{
    QStringList out;
    for (const QString &c : e->calls)
        if (c.startsWith("DOM range.pasteHTML("))
            out << c.mid(20, c.size() - 21);
    return out;
}

// Whether a dialog stands where the common-dialog centring puts it on its screen.
inline bool CentredOnScreen(QWidget *w)
{
    const QRect screen = w->screen()->geometry();
    int x = 0, y = 0;
    ModDLGHOOK::CentrePosition(screen.width(), screen.height(), w->frameGeometry().width(), w->frameGeometry().height(),
                               1440.0 / w->screen()->logicalDotsPerInchX(), &x, &y);
    return w->pos() == screen.topLeft() + QPoint(x, y);
}

struct PageEditServices {
    PageEditServices()
    {
        svc::CreateAll();
        modTEXTLIB::TextLibraryLoad();
        QApplication::setQuitOnLastWindowClosed(false);
    }
    static PageEditServices &get()
    {
        static PageEditServices s;
        return s;
    }
};

class PageEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PageEditServices::get();
        blnPRGBUSY = false;
        blnCOLORPICK = false;
        blnFONTCOMBOSET = false;
        svc::clsFONTS->blnFONTGETINFO = false;
        if (FormLoaded<mdiPRGMAIN>())
            FormUnload<mdiPRGMAIN>();
        main = Form<mdiPRGMAIN>();
        main->show();
    }
    void TearDown() override
    {
        if (FormLoaded<mdiPRGMAIN>())
            FormUnload<mdiPRGMAIN>();
    }
    template <class W> W *open(const QString &caption = QString())
    {
        auto *w = new W;
        w->setWindowTitle(caption.isEmpty() ? QStringLiteral("Document") : caption);
        main->DocumentWindowAdd(w);
        return w;
    }
    // The View menu's check marks as a page window's view leaves them.
    void setView(const char *item)
    {
        for (const char *n : {"mnuVIEWPAGEEDITOR", "mnuVIEWSOURCEEDITOR", "mnuVIEWPAGEPREVIEW"})
            main->Item(n)->setChecked(qstrcmp(n, item) == 0);
    }
    void call(const char *slot) { ASSERT_TRUE(QMetaObject::invokeMethod(main, slot)) << slot; }
    void call(const char *slot, const QString &arg)
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(main, slot, Q_ARG(QString, arg))) << slot;
    }
    mdiPRGMAIN *main = nullptr;
};
