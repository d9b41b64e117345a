#pragma once
// Stand-ins for what the document dialogs act on: a document window whose members are reached
// by name, its page editor and source box, a document service that records what it was asked
// and makes fake windows, and a message catalogue that records instead of showing.
#include "documents/ActiveDocument.h"
#include "documents/clsDOCUMENTS.h"
#include "status/clsSTATUS.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

// The page editor: keeps a page, loads files as a browser would (in the charset they declare).
class FakePageEditor : public QWidget
{
    Q_OBJECT
public:
    explicit FakePageEditor(QWidget *parent);
    QString html;
    QStringList loaded;      // paths, in order
    QByteArray loadedBytes;  // of the last load
    QStringList pasted;
    Q_INVOKABLE QString DocumentHTML() { return html; }
    Q_INVOKABLE void LoadDocument(const QString &path);
    Q_INVOKABLE void pasteHTML(const QString &fragment) { pasted << fragment; html += fragment; }
};

class FakeTextBox : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text)
public:
    FakeTextBox(QObject *parent, const QString &name) : QObject(parent) { setObjectName(name); }
    QString text;
};

// A document window: "Tag", "Caption", "blnDOCUNSAVED", "strTABSEL" as properties.
class FakeDocument : public QWidget
{
    Q_OBJECT
public:
    FakeDocument(const QString &tag, const QString &caption);
    FakePageEditor *editor = nullptr;
    FakeTextBox *source = nullptr;
    FakeTextBox *textMain = nullptr;
    FakeTextBox *textWrapped = nullptr;
    bool unsaved() const { return property("blnDOCUNSAVED").toBool(); }
    QString caption() const { return property("Caption").toString(); }
};

class RecordingStatus : public clsSTATUS
{
public:
    QList<long> messages;
    void MessageBoxOpen(long Number, const QString & = QString(), const QString & = QString()) override
    {
        messages << Number;
    }
    int MessageBoxQuestionOpen(long, const QString & = QString()) override { return vbCancel; }
};

class RecordingDocuments : public clsDOCUMENTS
{
public:
    std::vector<std::unique_ptr<FakeDocument>> windows;
    QPointer<QWidget> active;
    QStringList opened;
    QStringList recent;
    int htmlCount = 0;
    int textCount = 0;
    void DocumentCreatehtml() override;
    void DocumentOpenType(const QString &NewFileName) override { opened << NewFileName; }
    void RecentFilesListAdd(const QString &NewFileName) override { recent << NewFileName; }
    bool CreateText();
    FakeDocument *Add(const QString &tag, const QString &caption);
};

// Answers for the program's common file dialog: choose a path, or cancel.
std::function<void(QWidget *)> ChooseFile(const QString &path);
std::function<void(QWidget *)> CancelDialog();

// Installs the recording services and makes the active document the one they hold; restores
// everything afterwards.
class DialogServices
{
public:
    DialogServices();
    ~DialogServices();
    RecordingStatus *status = nullptr;
    RecordingDocuments *documents = nullptr;
    QString templates;  // the program folder's Templates folder, emptied

private:
    clsSTATUS *m_oldStatus;
    clsDOCUMENTS *m_oldDocuments;
    ActiveDocument::Provider m_oldProvider;
    ActiveDocument::Creator m_oldCreator;
};
