#pragma once
#include "DHTMLEditInterface.h"

#include <QJsonValue>
#include <QKeyEvent>
#include <QPointer>
#include <QQueue>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <memory>

class QWebEngineView;
class QWebEngineProfile;
class QWebChannel;

namespace platform {

class BridgeHost;
class EditorPage;
class PageView;

// The page editing component over a Qt WebEngine page in design mode. Page scripts never
// run; our bridge script runs in the application world. Every member is synchronous: it
// waits (bounded, without user input) for the page's answer.
class DHTMLEdit : public DHTMLEditInterface
{
    Q_OBJECT

public:
    explicit DHTMLEdit(QWidget *parent = nullptr);
    ~DHTMLEdit() override;

    void LoadDocument(const QString &path) override;
    void SaveDocument(const QString &path, bool prompt = false) override;
    QString DocumentHTML() override;
    void setDocumentHTML(const QString &html) override;
    QString FilterSourceCode(const QString &text) override;
    QVariant ExecCommand(int command, int option = OLECMDEXECOPT_DODEFAULT,
                         const QVariant &value = QVariant()) override;
    int QueryStatus(int command) override;
    QList<int> QueryStatusMany(const QList<int> &commands) override;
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
    void EditStepBegin() override;
    void EditStepEnd() override;

    QVariant domInvoke(const DomObject &target, const QString &member, const QVariantList &args,
                       bool put) override;

    // A page reads local files (pictures, style sheets, frames) of its own folder tree only, the
    // tree of its BaseURL when one is set, and of these folders.
    void setLocalFolders(const QStringList &folders) { m_folders = folders; }
    // Whether the page at pageUrl may read the local file at path.
    bool mayRead(const QString &path, const QUrl &pageUrl) const;

    // Starts the empty page unless a page was loaded or the empty one started already; the
    // first call that needs the page does so too.
    void StartEmptyPage();
    // Whether the current page is ready for calls now.
    bool isReady() const { return m_ready && !m_loading; }
    // Waits (bounded) until the current page is ready for calls.
    bool waitReady(int timeoutMs = 20000);
    void ViewSizeWait(int timeoutMs) override;
    QWebEngineView *view() const;
    // How long one call may wait for the page before it counts as failed.
    void setCallTimeout(int ms) { m_callTimeout = ms; }
    // The folder the current page's relative addresses resolve against (BaseURL when set).
    QString pageFolder() const { return m_base.isEmpty() ? m_folder : m_baseFolder; }
    // Moves on with every page loaded or handed over whole.
    int pageGeneration() const { return m_generation; }
    // True while the page's markup is the one it had when it was loaded, handed over whole or
    // last saved, changes made and taken back included; false when that cannot be told.
    bool SameAsLoaded();
    // The page's TITLE element as DocumentHTML writes it, "" when the page has none.
    QString TitleHTML();

    static QWebEngineProfile *editorProfile();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    enum EventType { EvDocumentComplete, EvDisplayChanged, EvContextMenu, EvMouseMove, EvMouseOver,
                     EvMouseUp, EvClick, EvDblClick, EvKeyDown, EvKeyPress, EvKeyUp };
    struct Snapshot {
        qint64 src = 0;   // element handle, 0 none
        int keyCode = 0;
        bool ctrl = false, alt = false, shift = false;
        int x = 0, y = 0;
    };
    struct Pending {
        EventType type;
        Snapshot snap;
    };

    QJsonValue bridgeFunction(const QString &name, const QJsonArray &args);
    QJsonValue runBridge(const QJsonObject &request);
    QVariant toVariant(const QJsonValue &v) const;
    QVariant mouseFacts(const QJsonObject &facts) const;
    QVariant pagePart(const QJsonObject &part) const;
    void onLoadFinished(bool ok);
    void onBridgeMessage(const QString &json);
    void handleBridgeMessage(const QString &json);
    void deliverBridgeMessages();
    void applyAids();
    void presetAids();
    QString presetText() const;
    void raise(EventType type) { raise(type, Snapshot{}); }
    void raise(EventType type, const Snapshot &snap);
    void flushEvents();
    void emitEvent(EventType type);
    void scheduleDisplayChanged();
    void releaseDisplayChanged();
    bool isPageWidget(QObject *o) const;
    bool filterKey(QObject *target, QKeyEvent *e);
    void scheduleKeys();
    // The held keys' turn from the event loop: they wait while a modal window the editor is
    // not part of is open, so that no key's handler opens a dialog inside its loop.
    void deliverHeldKeys();
    void processKeys();
    bool blockedByModal() const;
    void keysHandTo(QWidget *modal);
    // Hands the keys held back so far to the page at once, unless a handler or a call of this
    // editor runs, and waits (bounded) until the page has taken every key handed on, in a key's
    // handlers too; a read of the page then sees everything typed before it.
    void settleKeys();
    // The waiting part of it: until the page has taken every key handed on (bounded).
    void waitKeysTaken();
    void handleKey(const QPointer<QObject> &target, QKeyEvent *e);
    void sendKey(const QPointer<QObject> &target, QKeyEvent *e);
    int raiseKey(EventType type, const Snapshot &snap);
    void copySelection();
    void pasteClipboard();
    void findPrompt(bool prompt);
    QString startPage() const;

    PageView *m_view = nullptr;
    EditorPage *m_page = nullptr;
    QWebChannel *m_channel = nullptr;
    BridgeHost *m_host = nullptr;

    bool m_ready = false;
    bool m_loading = false;
    bool m_startPending = false;   // the empty page not asked for yet
    bool m_startLoading = false;   // the empty page asked for and not loaded yet
    int m_generation = 1;
    int m_callTimeout = 30000;
    int m_inCall = 0;

    // The page text last handed out, and the page and its state of change it was made of.
    QString m_html;
    int m_htmlGeneration = 0;
    int m_htmlVersion = -1;

    QString m_encoding = "UTF-8";
    QString m_lineEnd = "\r\n";
    QString m_doctype;         // the page's DOCTYPE as its text wrote it, handed out again
    QUrl m_expectedUrl;
    QString m_preset;          // the display settings the next page starts with
    QString m_base;            // BaseURL of the current page, "" for the file's own folder
    QStringList m_folders;     // open to every page besides its own folder tree
    class FolderRule;
    std::unique_ptr<FolderRule> m_folderRule;
    QString m_baseFolder;      // the same as a folder path
    QString m_folder;          // the folder of the file the current page came from
    bool m_borders = false, m_details = false, m_snap = false;
    int m_snapX = 50, m_snapY = 50;

    QQueue<Pending> m_queue;
    bool m_delivering = false;
    bool m_flushScheduled = false;
    bool m_displayScheduled = false;
    // A page once changed stays changed until it is loaded or saved: asked again, the answer
    // needs no call.
    bool m_knownDirty = false;
    // a key handed on that the page has not drawn yet, and a DisplayChanged waiting for it
    bool m_keyUndrawn = false;
    bool m_displayHeld = false;
    quint64 m_holds = 0;
    // A display change put off for the keys typed meanwhile, which go to the page first.
    bool m_displayAfterKeys = false;
    Snapshot m_event;
    bool m_synthesizing = false;
    // A middle click kept from the page, its release with it: the mouse selection could not be read.
    bool m_middleKept = false;
    // keys held back until their handlers have run, in the order they came, with the clicks
    // that came after them
    struct HeldKey {
        QPointer<QObject> target;
        std::unique_ptr<QInputEvent> event;
        int generation;   // the page it was typed into
    };
    std::deque<HeldKey> m_keys;
    bool ownsFocus() const;   // the keyboard focus is in this editor's page
    bool m_keysScheduled = false;
    QStringList m_bridgeMessages;
    bool m_keyBusy = false;
    int m_keysSent = 0;        // key presses handed to the current page
    int m_keysArrived = 0;     // of those, the ones the page is known to have taken
    int m_releasesSent = 0;    // key releases handed to the current page
    int m_releasesArrived = 0; // of those, the ones the page is known to have taken
    int m_buttonsSent = 0;     // mouse presses and releases handed to the current page
    int m_buttonsArrived = 0;  // of those, the ones the page is known to have taken
    int m_keyResult = 0;
    QSet<int> m_keysWithheld;   // pressed keys the page never saw; their release is dropped too
    QString m_findText;
    int m_findFlags = 0;
    QSize m_hiddenSize;         // the view's size when it was last hidden, the page's since
};

}
