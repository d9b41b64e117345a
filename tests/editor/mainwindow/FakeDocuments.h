#pragma once
// Stand-ins for the document windows: they carry the members the main window reaches by
// name, record the page editor commands they receive and ask their close question through
// the status service, as a real document window does.
#include "startup/Services.h"
#include "startup/modGLOBALS.h"
#include "status/clsSTATUS.h"

#include <QStringList>
#include <QVariant>
#include <QVBoxLayout>
#include <QTextBrowser>
#include <QWidget>

struct SentCommand {
    int id;
    int option;
    QVariant value;
};

class FakeEditor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool ShowDetails MEMBER ShowDetails)
public:
    explicit FakeEditor(QObject *parent) : QObject(parent) { setObjectName("dhtmlEDITOR"); }
    Q_INVOKABLE void ExecCommand(int id, int option, const QVariant &value) { sent.push_back({id, option, value}); }
    Q_INVOKABLE void Refresh() { ++refreshed; }
    std::vector<SentCommand> sent;
    bool ShowDetails = false;
    int refreshed = 0;
};

class FakeTab : public QObject
{
    Q_OBJECT
public:
    FakeTab(int position, QObject *parent) : QObject(parent), position(position) {}
    Q_INVOKABLE void SetActive();
    int position;
};

class FakeTabs : public QObject
{
    Q_OBJECT
public:
    explicit FakeTabs(QObject *parent) : QObject(parent)
    {
        setObjectName("cTABS");
        for (int i = 1; i <= 3; ++i)
            tabs << new FakeTab(i, this);
    }
    Q_INVOKABLE QObject *TABS(int position) { return tabs.value(position - 1); }
    QList<FakeTab *> tabs;
    int activated = 0;
};

inline void FakeTab::SetActive() { static_cast<FakeTabs *>(parent())->activated = position; }

class FakeDocument : public QWidget
{
    Q_OBJECT
public:
    // tag "HTML" gives a page window with a page editor and view tabs.
    FakeDocument(const QString &tag, const QString &caption, const QString &view = "Page Editor")
    {
        setProperty("Tag", tag);
        setWindowTitle(caption);
        if (tag == "HTML") {
            setProperty("strTABSEL", view);
            editor = new FakeEditor(this);
            tabs = new FakeTabs(this);
        }
        auto *lay = new QVBoxLayout(this);
        page = new QTextBrowser(this);
        lay->addWidget(page);
    }

    // The close question: a modified window asks question 6 with its caption.
    Q_INVOKABLE int QueryUnload(int)
    {
        ++asked;
        closeAsked << windowTitle();
        if (!modified)
            return 0;
        const int answer = svc::clsSTATUS->MessageBoxQuestionOpen(6, windowTitle());
        if (answer == clsSTATUS::vbCancel) {
            intCLOSECANCEL = 1;
            return 1;
        }
        return 0;
    }
    Q_INVOKABLE void EditUndoNewEvent() { ++undoSnapshots; }
    Q_INVOKABLE void NewDocVersCheck() { ++fileChecks; }
    // The arrange commands of the page editor, by their number.
    Q_INVOKABLE void AbsolutePosSet(int Index) { positioned << Index; }

    FakeEditor *editor = nullptr;
    FakeTabs *tabs = nullptr;
    QTextBrowser *page = nullptr;
    bool modified = false;
    int asked = 0;
    // The captions of the windows asked their close question, in order: it outlives the
    // windows, which a closing deletes.
    static inline QStringList closeAsked;
    int undoSnapshots = 0;
    int fileChecks = 0;
    QList<int> positioned;
};

// Answers the questions from a list and records what was asked.
class RecordingStatus : public clsSTATUS
{
public:
    int MessageBoxQuestionOpen(long Number, const QString &Part1) override
    {
        questions.push_back({Number, Part1});
        if (answers.empty())
            return vbCancel;
        const int a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
    std::vector<std::pair<long, QString>> questions;
    std::vector<int> answers;
};

// Records the messages too, with their detail line, instead of showing them.
struct MessageLog : RecordingStatus {
    std::vector<std::pair<long, QString>> messages;
    void MessageBoxOpen(long Number, const QString &Part1, const QString &) override { messages.push_back({Number, Part1}); }
};
