#pragma once
#include "DHTMLEditInterface.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace platform {

// A stand-in for the page editor in tests of windows that only call it: it records every
// call and answers what the test sets. FilterSourceCode is the real rewriter.
class FakeDHTMLEdit : public DHTMLEditInterface
{
    Q_OBJECT
public:
    using DHTMLEditInterface::DHTMLEditInterface;

    // What was called, in order: "LoadDocument(path)", "ExecCommand(5000,2,)",
    // "QueryStatus(5021)", "DOM selection.createRange()", "DOM event.keyCode=0" …
    QStringList calls;
    QString html;                      // DocumentHTML; LoadDocument fills it from the file
    bool dirty = false;                // set by the commands and object-model calls that change the page
    QHash<int, int> status;            // QueryStatus answers; others answer DECMDF_ENABLED
    QHash<int, QVariant> results;      // ExecCommand answers
    QSet<int> failingCommands;         // ExecCommand of these fails
    QHash<QString, QVariant> dom;      // object model answers by member name, lower case
                                       // ("textreplaceall": what TextReplaceAll answers)
    QSet<QString> failingMembers;      // object model members (lower case) that fail
    struct Event {
        int keyCode = 0;
        bool ctrlKey = false, altKey = false;
    } event;                           // what DOM.parentWindow.event answers (keyCode writable)

    void LoadDocument(const QString &path) override;
    void SaveDocument(const QString &path, bool prompt = false) override;
    QString DocumentHTML() override;
    void setDocumentHTML(const QString &h) override;
    QString FilterSourceCode(const QString &text) override;
    QVariant ExecCommand(int command, int option = OLECMDEXECOPT_DODEFAULT,
                         const QVariant &value = QVariant()) override;
    int QueryStatus(int command) override;
    bool IsDirty() override;
    void setBaseURL(const QString &folder) override;
    bool ShowBorders() const override { return m_borders; }
    void setShowBorders(bool on) override;
    bool ShowDetails() const override { return m_details; }
    void setShowDetails(bool on) override;
    bool SnapToGrid() const override { return m_snap; }
    void setSnapToGrid(bool on) override;
    int SnapToGridX() const override { return m_snapX; }
    int SnapToGridY() const override { return m_snapY; }
    void setSnapToGridX(const QVariant &v) override;
    void setSnapToGridY(const QVariant &v) override;
    DomObject DOM() override;
    int TextReplaceAll(const QString &findText, const QString &replacement, int flags) override;
    void PrintDocument(const QVariant &prompt) override;
    QByteArray PrintToPdf(const QPageLayout &layout) override;
    void Refresh() override;
    void EditStepBegin() override { record("EditStepBegin"); }
    void EditStepEnd() override { record("EditStepEnd"); }
    QVariant domInvoke(const DomObject &target, const QString &member, const QVariantList &args,
                       bool put) override;

private:
    void record(const QString &call) { calls << call; }
    bool m_borders = false, m_details = false, m_snap = false;
    int m_snapX = 50, m_snapY = 50;
};

}
