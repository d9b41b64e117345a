#pragma once
// The document service's tests share one main window over real text windows in a temporary
// folder, a catalogue that records its messages and answers its questions from a list, and a
// page window stand-in for the page-window maker.
#include "common/ModalAnswerer.h"
#include "common/TestEnv.h"
#include "docwindows/frmDOCTXT.h"
#include "documents/DocumentWindow.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "platform/dhtmledit/FakeDHTMLEdit.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsFILEFOLDR.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsREGISTRY.h"
#include "startup/modGLOBALS.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>

#include <gtest/gtest.h>

#include <functional>

// Records the catalogue's messages and answers its questions from a list.
struct RecordingStatus : clsSTATUS {
    QList<QPair<long, QString>> messages;
    QStringList reasons; // the second part of each message
    QList<long> questions;
    QStringList questionParts;
    QList<int> answers;
    void MessageBoxOpen(long n, const QString &p1, const QString &p2) override
    {
        messages.append({n, p1});
        reasons << p2;
    }
    int MessageBoxQuestionOpen(long n, const QString &p1) override
    {
        questions << n;
        questionParts << p1;
        return answers.isEmpty() ? vbNo : answers.takeFirst();
    }
    void ItemStatusEnabled(const QString &) override {}
    void StatusBarText(const QString &) override {}
};

struct Docs : ::testing::Test {
    RecordingStatus *status = nullptr;
    QString dir;

    void SetUp() override
    {
        modTEXTLIB::TextLibraryLoad();
        if (!svc::clsREGISTRY)
            svc::clsREGISTRY = new clsREGISTRY;
        if (!svc::clsFILEFOLDR)
            svc::clsFILEFOLDR = new clsFILEFOLDR;
        status = new RecordingStatus;
        svc::clsSTATUS = status;
        svc::clsDOCUMENTS = new clsDOCUMENTS;
        bytWORDWRAP = 2;
        Form<mdiPRGMAIN>()->show();
        svc::clsDOCUMENTS->RecentFilesListClear();
        dir = testenv::freshDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override
    {
        // Every window goes, also those of a service object a test replaced.
        for (QWidget *w : Form<mdiPRGMAIN>()->DocumentWindows())
            delete w->parentWidget();
        while (tabs()->count())
            tabs()->removeTab(0);
        SetHtmlWindowFactory(nullptr);
        delete svc::clsDOCUMENTS;
        svc::clsDOCUMENTS = nullptr;
        svc::clsSTATUS = nullptr;
        delete status;
    }

    static frmDOCTXT *active() { return qobject_cast<frmDOCTXT *>(Form<mdiPRGMAIN>()->ActiveForm()); }
    static QTabBar *tabs() { return Form<mdiPRGMAIN>()->tabDOCUMENTS; }
    static QString panel4() { return Form<mdiPRGMAIN>()->StatusPanel(4)->text(); }
    static bool saveEnabled() { return Form<mdiPRGMAIN>()->Item("mnuFILESAVE")->isEnabled(); }
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString p = dir + "/" + name;
        EXPECT_TRUE(testenv::writeFile(p, bytes));
        return p;
    }
    static void type(const QString &text)
    {
        QPlainTextEdit *box = active()->TextBox();
        box->moveCursor(QTextCursor::End);
        box->insertPlainText(text);
    }
};

// A page window as the page-window maker would give one: it loads only files that hold
// "<html", as a page editor fails on what it cannot read.
struct FakePage : QWidget, DocumentWindow {
    Q_OBJECT
public:
    FakePage()
    {
        srcTEXT = new QPlainTextEdit(this);
        srcTEXT->setObjectName("srcTEXT");
        dhtmlEDITOR = new platform::FakeDHTMLEdit(this);
        dhtmlEDITOR->setObjectName("dhtmlEDITOR");
    }
    QPlainTextEdit *srcTEXT;
    platform::FakeDHTMLEdit *dhtmlEDITOR;
    QString tag, stamp;
    bool unsaved = false;
    QWidget *Widget() override { return this; }
    QString Caption() const override { return windowTitle(); }
    void SetCaption(const QString &c) override { setWindowTitle(c); }
    QString Tag() const override { return tag; }
    void SetTag(const QString &t) override { tag = t; }
    bool Unsaved() const override { return unsaved; }
    void SetUnsaved(bool u) override { unsaved = u; }
    void SetLoading(bool) override {}
    QString LastModified() const override { return stamp; }
    void SetLastModified(const QString &s) override { stamp = s; }
    bool FileLoad(const QString &path) override { return testenv::readFile(path).contains("<html"); }
    bool FileSave(const QString &, QString *) override { return true; }
    bool CloseAllowed() override
    {
        svc::clsDOCUMENTS->DocumentTabRemove(Caption());
        return true;
    }
    Q_INVOKABLE void StatBarCheck() { ++statusChecks; }
    int statusChecks = 0;
};
