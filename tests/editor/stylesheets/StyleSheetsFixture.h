#pragma once
// The style-sheet tools over the main window with a page window (the recording page editor and
// a real source box) and a text window, in a temporary folder, with a catalogue that records
// its messages and answers its questions from a list. File dialogs are answered by typing the
// path into their name box, as the user does.
#include "../pageedit/PageEditFixture.h"

#include "common/ModalAnswerer.h"
#include "startup/clsREGISTRY.h"
#include "startup/modTEXTLIB.h"
#include "stylesheets/StyleSheetList.h"

#include <QAbstractItemView>
#include <QFile>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

// A reference text kept in golden/.
inline QString golden(const char *name)
{
    QFile f(QStringLiteral(STYLESHEET_GOLDEN_DIR "/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(f.readAll());
}

// A page window that also records the page-editor switch the style-sheet tools call.
class CssPage : public FakePage
{
    Q_OBJECT
public:
    Q_INVOKABLE void ClickPageEdit() { windowCalls << "ClickPageEdit"; }
};

struct CssStatus : clsSTATUS {
    QList<QPair<long, QString>> messages;
    QList<long> questions;
    QList<int> answers;
    void MessageBoxOpen(long n, const QString &p1, const QString &) override { messages.append({n, p1}); }
    int MessageBoxQuestionOpen(long n, const QString &) override
    {
        questions << n;
        return answers.isEmpty() ? vbNo : answers.takeFirst();
    }
    void ItemStatusEnabled(const QString &) override {}
    void StatusBarText(const QString &) override {}
    QList<long> numbers() const
    {
        QList<long> out;
        for (const auto &m : messages)
            out << m.first;
        return out;
    }
};

// Types a path into a file dialog's name box and accepts it; "" cancels the dialog.
inline std::function<void(QWidget *)> answerFile(const QString &path, QString *seenName = nullptr,
                                                 QString *seenTitle = nullptr)
{
    return [=](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        ASSERT_TRUE(d);
        auto *name = d->findChild<QLineEdit *>("fileNameEdit");
        ASSERT_TRUE(name);
        if (seenName)
            *seenName = name->text();
        if (seenTitle)
            *seenTitle = d->windowTitle();
        if (path.isEmpty()) {
            QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
            return;
        }
        d->setOption(QFileDialog::DontConfirmOverwrite);
        // A file the dialog proposed is selected in its lists; the typed name replaces it.
        for (QAbstractItemView *view : d->findChildren<QAbstractItemView *>())
            if (view->selectionModel())
                view->selectionModel()->clear();
        name->setText(path);
        QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
    };
}

class StyleSheetsTest : public PageEditTest
{
protected:
    void SetUp() override
    {
        PageEditTest::SetUp();
        modTEXTLIB::TextLibraryLoad();
        previousStatus = svc::clsSTATUS;
        svc::clsSTATUS = &status;
        dir = testenv::freshDir(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        listStore({});
        settingSave(modTEXTLIB::strCMDOPENFOLDER, dir);
    }
    void TearDown() override
    {
        svc::clsSTATUS = previousStatus;
        PageEditTest::TearDown();
    }

    // A page window on a file of the test's folder, in a view: "P" page editor, "S" source.
    CssPage *pageOpen(const QString &name, const QString &source, const char *view)
    {
        CssPage *p = open<CssPage>(dir + "/" + name);
        p->blnTABSELECT = true;
        p->srcTEXT->setText(source);
        p->blnTABSELECT = false;
        p->blnDOCUNSAVED = false;
        p->strLASTEDITED = QString(view) == "S" ? "SOURCEEDIT" : "PAGEEDIT";
        p->strTABSEL = QString(view) == "S" ? "Source Editor" : "Page Editor";
        setView(QString(view) == "S" ? "mnuVIEWSOURCEEDITOR" : "mnuVIEWPAGEEDITOR");
        return p;
    }
    QString file(const QString &name, const QByteArray &bytes = "Body { }\r\n")
    {
        const QString p = dir + "/" + name;
        EXPECT_TRUE(testenv::writeFile(p, bytes));
        return p;
    }
    static QString key(const char *part)
    {
        return modTEXTLIB::strREGROOT + StyleSheetList::FormName + QString::fromLatin1(part);
    }
    // The manager's stored list: its count and values as they stand.
    static QString storedCount()
    {
        return svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, key("\\Items Total"), "List Total", "<none>");
    }
    static void listStore(const QStringList &entries)
    {
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, key("\\Items Total"), "List Total", QString::number(entries.size()));
        for (int i = 0; i < entries.size(); ++i)
            svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, key("\\Details"), QString::number(i + 1), entries[i]);
    }
    static QString globalSetting(const QString &name)
    {
        return svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL, name,
                                            "<none>");
    }
    static void settingSave(const QString &name, const QString &value)
    {
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL, name, value);
    }
    static void activate(QWidget *w)
    {
        auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        ASSERT_NE(sub, nullptr);
        sub->mdiArea()->setActiveSubWindow(sub);
    }

    CssStatus status;
    clsSTATUS *previousStatus = nullptr;
    QString dir;
};
