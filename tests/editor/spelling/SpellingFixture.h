#pragma once
// The main window over the program's services with a status service that records its
// messages, a small dictionary in the program folder, and an answerer that gives the Spelling
// dialog its answers the moment it shows (no polling: thousands of words are answered fast).
#include "common/TestEnv.h"
#include "docwindows/frmDOCHTML.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "spelling/SpellingFlags.h"
#include "spelling/clsSPELLING.h"
#include "spelling/frmSPELLING.h"
#include "startup/Forms.h"
#include "startup/ProgramFolder.h"
#include "startup/Services.h"
#include "startup/modGLOBALS.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include <vector>

struct RecordingMessages : clsSTATUS {
    QStringList messages; // "number:part2"
    int answer = vbNo;
    void MessageBoxOpen(long Number, const QString &, const QString &Part2) override
    {
        messages << QString::number(Number) + ":" + Part2;
    }
    int MessageBoxQuestionOpen(long, const QString &) override { return answer; }
};

struct SpellingServices {
    RecordingMessages status;
    clsSPELLING *spelling = nullptr;
    SpellingServices()
    {
        svc::clsSTATUS = &status;
        svc::CreateAll();
        spelling = svc::clsSPELLING;
        modTEXTLIB::TextLibraryLoad();
        QApplication::setQuitOnLastWindowClosed(false);
        frmDOCHTMLRegister();
        Form<mdiPRGMAIN>()->show();
    }
    static SpellingServices &get()
    {
        static SpellingServices s;
        return s;
    }
};

// Answers each showing of the Spelling dialog with the next action (Cancel once they run out),
// noting the word asked about, its suggestions and how deep the stack stood.
class DialogAnswers : public QObject
{
public:
    using Action = std::function<void(frmSPELLING *)>;
    explicit DialogAnswers(std::vector<Action> actions, Action otherwise = cancel())
        : m_actions(std::move(actions)), m_otherwise(std::move(otherwise))
    {
        qApp->installEventFilter(this);
    }
    ~DialogAnswers() override { qApp->removeEventFilter(this); }

    static Action press(QPushButton *frmSPELLING::*button)
    {
        return [button](frmSPELLING *d) { (d->*button)->click(); };
    }
    static Action cancel() { return press(&frmSPELLING::btnCANCEL); }
    static Action ignore() { return press(&frmSPELLING::btnIGNOREALL); }
    static Action replace(const QString &with, QPushButton *frmSPELLING::*button = &frmSPELLING::btnREPLACEALL)
    {
        return [with, button](frmSPELLING *d) {
            d->txtREPLACE->setText(with);
            (d->*button)->click();
        };
    }

    QStringList words;
    std::vector<QStringList> suggestions;
    std::vector<quintptr> stack;
    bool replaceOnceShown = false;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            if (auto *d = qobject_cast<frmSPELLING *>(watched)) {
                QPointer<frmSPELLING> dlg(d);
                QMetaObject::invokeMethod(this, [this, dlg] { if (dlg) answer(dlg); }, Qt::QueuedConnection);
            }
        return false;
    }

private:
    void answer(frmSPELLING *d)
    {
        volatile int marker = 0;
        stack.push_back(quintptr(&marker));
        words << d->txtUNKNOWN->text();
        QStringList s;
        for (int i = 0; i < d->lstSUGGESTIONS->count(); ++i)
            s << d->lstSUGGESTIONS->item(i)->text();
        suggestions.push_back(s);
        replaceOnceShown = d->btnREPLACEONCE->isVisibleTo(d);
        const size_t n = size_t(words.size()) - 1;
        (n < m_actions.size() ? m_actions[n] : m_otherwise)(d);
    }
    std::vector<Action> m_actions;
    Action m_otherwise;
};

class SpellingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s = &SpellingServices::get();
        svc::clsSTATUS = &s->status;
        // a fresh service each time: words ignored in one case count in no other
        spelling = std::make_unique<clsSPELLING>();
        svc::clsSPELLING = spelling.get();
        s->status.messages.clear();
        blnUNDOPENDING = blnUNDOGROUP = false;
    }
    void TearDown() override
    {
        FormUnload<frmSPELLING>();
        for (QWidget *w : Form<mdiPRGMAIN>()->DocumentWindows()) {
            s->status.answer = clsSTATUS::vbNo;
            svc::clsDOCUMENTS->DocumentWindowClose(w);
        }
        svc::clsSPELLING = s->spelling;
    }
    // The dictionary of the next check.
    static void dictionary(const QByteArray &lines)
    {
        ASSERT_TRUE(testenv::writeFile(ProgramFolder::Join(ProgramFolder::path(), "Wordslst_US.dct"), lines));
        blnDICTIONARYLOADED = false;
    }
    static void spell() { Form<mdiPRGMAIN>()->Item("mnuTOOLSSPELLING")->trigger(); }
    static QWidget *active() { return Form<mdiPRGMAIN>()->ActiveForm(); }
    QStringList messages() const { return s->status.messages; }
    SpellingServices *s = nullptr;
    std::unique_ptr<clsSPELLING> spelling;
};
