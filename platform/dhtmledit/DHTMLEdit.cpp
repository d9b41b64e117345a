#include "DHTMLEdit.h"
#include "BridgeHost.h"
#include "EditAction.h"
#include "HtmlForms.h"
#include "RtfToHtml.h"
#include "TypeAhead.h"

#include "platform/activex/ControlEvents.h"
#include "platform/registry/Registry.h"
#include "platform/shell/LocalFile.h"
#include "platform/shell/PasteGuard.h"
#include "platform/webbrowser/LocalPages.h"
#include "platform/webbrowser/PageView.h"
#include "platform/webbrowser/SyncWait.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPageLayout>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSaveFile>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <memory>

// The bridge script is a resource of this static library; it must be registered by hand.
static void initBridgeResource()
{
    Q_INIT_RESOURCE(bridge);
}

namespace platform {

namespace {

constexpr qint64 kDocumentId = 1, kWindowId = 2, kSelectionId = 3, kEventId = 4;

const QSet<int> &knownCommands()
{
    static const QSet<int> s = {5000, 5002, 5003, 5004, 5005, 5006, 5007, 5008, 5010, 5011, 5012,
                                5013, 5014, 5015, 5018, 5019, 5020, 5021, 5022, 5023, 5024, 5025,
                                5026, 5027, 5028, 5029, 5030, 5031, 5032, 5033, 5034, 5035, 5036,
                                5037, 5038, 5039, 5040, 5041, 5042, 5043, 5044, 5045, 5046, 5047,
                                5048, 5049, 5050, 5051};
    return s;
}

// The page editor fetches nothing but the page's own resources, and only by GET.
class EditorInterceptor : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        using R = QWebEngineUrlRequestInfo;
        if (info.requestMethod() != "GET") {
            info.block(true);
            return;
        }
        switch (info.resourceType()) {
        case R::ResourceTypeMainFrame:
        case R::ResourceTypeSubFrame:
        case R::ResourceTypeStylesheet:
        case R::ResourceTypeImage:
        case R::ResourceTypeFontResource:
        case R::ResourceTypeMedia:
        case R::ResourceTypeObject:
        case R::ResourceTypeFavicon:
            return;
        default:
            info.block(true);
        }
    }
};

QString jsString(const QString &s)
{
    const QByteArray a = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(a.mid(1, a.size() - 2));
}

int virtualKey(const QKeyEvent *e)
{
    const int code = KeyCode(e->key());
    if (code)
        return code;
    const QString t = e->text();
    return t.isEmpty() ? 0 : t.at(0).toUpper().unicode();
}

// The character a key press gives, as Windows reports it; 0 when the key gives none. Ctrl+Enter
// gives Enter with Ctrl held, which the handlers make a line break of; Ctrl+J is the line feed.
int charCode(const QKeyEvent *e)
{
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const int k = e->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter)
        return 13;
    if (ctrl && k >= Qt::Key_A && k <= Qt::Key_Z)
        return 1 + (k - Qt::Key_A);
    if (ctrl || (e->modifiers() & Qt::AltModifier))
        return 0;
    if (k == Qt::Key_Backspace)
        return 8;
    const QString t = e->text();
    if (t.isEmpty() || t.at(0).unicode() < 32 || t.at(0).unicode() == 127)
        return 0;
    return t.at(0).unicode();
}

// The keys the editor or its handlers act on themselves: no shortcut of the main window takes
// them while the page has the focus.
bool editorOwnsKey(const QKeyEvent *ke)
{
    const Qt::KeyboardModifiers mods = ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    const int k = ke->key();
    if (mods == Qt::ControlModifier)
        switch (k) {
        case Qt::Key_S: case Qt::Key_O: case Qt::Key_K: case Qt::Key_H: case Qt::Key_B: case Qt::Key_I:
        case Qt::Key_U: case Qt::Key_Z: case Qt::Key_Y: case Qt::Key_V: case Qt::Key_T: case Qt::Key_R:
        case Qt::Key_Space:
            return true;
        default:
            return false;
        }
    return (mods == (Qt::ControlModifier | Qt::ShiftModifier) && k == Qt::Key_T)
           || (mods == Qt::NoModifier && k == Qt::Key_F12);
}

// The keys that type, move or edit in the page, as a text box takes them before any shortcut:
// characters, the editing and moving keys, alone or with Shift, and with Ctrl the word and
// document moves and deletes. Ctrl+X, Ctrl+C and Ctrl+A are the main window's Cut, Copy and
// Select All; the function keys and Alt with a key are shortcuts and menus.
bool pageTakesKey(const QKeyEvent *ke)
{
    const Qt::KeyboardModifiers mods = ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier);
    const int k = ke->key();
    const bool moveOrDelete = k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down
                              || k == Qt::Key_Home || k == Qt::Key_End || k == Qt::Key_PageUp
                              || k == Qt::Key_PageDown || k == Qt::Key_Backspace || k == Qt::Key_Delete;
    if (mods == Qt::NoModifier || mods == Qt::ShiftModifier)
        return k < Qt::Key_Escape || moveOrDelete || k == Qt::Key_Return || k == Qt::Key_Enter
               || k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Insert;
    if (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier))
        return moveOrDelete || k == Qt::Key_Insert;
    return false;
}

// What a key hands the page to type. A shortcut types nothing (Alt or Ctrl with a character:
// the engine would insert the letter of an Alt chord that opens no menu), and no control
// character reaches the text (Alt+Delete and Shift+Delete carry DEL); the line, tab and
// backspace characters stay, the engine's own keys need them.
QString pageText(const QKeyEvent *e)
{
    const QString t = e->text();
    for (const QChar c : t) {
        const char16_t u = c.unicode();
        if (u == '\r' || u == '\n' || u == '\t' || u == '\b')
            continue;
        if (u < 0x20 || (u >= 0x7f && u < 0xa0))
            return QString();
    }
    if (!t.isEmpty() && (e->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
        const char16_t u = t.at(0).unicode();
        if (u != '\r' && u != '\n' && u != '\t' && u != '\b')
            return QString();
    }
    return t;
}

}

// Refuses navigation the editor did not start (a followed link) and every new window.
class EditorPage : public QWebEnginePage
{
public:
    EditorPage(QWebEngineProfile *p, QObject *parent) : QWebEnginePage(p, parent) {}
    bool allowNavigation = true;

protected:
    bool acceptNavigationRequest(const QUrl &, NavigationType, bool isMainFrame) override
    {
        return !isMainFrame || allowNavigation;
    }
    QWebEnginePage *createWindow(WebWindowType) override { return nullptr; }
};

// The page's own requests for local files keep to the folder rule of its editor.
class DHTMLEdit::FolderRule : public QWebEngineUrlRequestInterceptor
{
public:
    explicit FolderRule(const DHTMLEdit *editor) : m_editor(editor) {}
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        if (info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame)
            return; // the page itself: only the editor loads one
        const QString path = localpages::pathOf(info.requestUrl());
        if (!path.isEmpty() && !m_editor->mayRead(path, info.firstPartyUrl()))
            info.block(true);
    }

private:
    const DHTMLEdit *m_editor;
};

bool DHTMLEdit::mayRead(const QString &path, const QUrl &pageUrl) const
{
    const QString page = localpages::pathOf(pageUrl);
    const QString base = localpages::pathOf(QUrl(m_base));
    const QString own = !base.isEmpty() ? base : page.isEmpty() ? QString() : QFileInfo(page).absolutePath();
    if (localpages::insideFolder(path, own))
        return true;
    for (const QString &folder : m_folders)
        if (localpages::insideFolder(path, folder))
            return true;
    return false;
}

QWebEngineProfile *DHTMLEdit::editorProfile()
{
    static QPointer<QWebEngineProfile> profile;
    if (!profile) {
        profile = new QWebEngineProfile(qApp);
        localpages::installOn(profile);
        profile->setUrlRequestInterceptor(new EditorInterceptor(profile));
        // Page scripts never run; our bridge runs in the application world regardless.
        auto *s = profile->settings();
        s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
        s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        s->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
        s->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
        // The user's proportional font, when the settings name one.
        RegValue font;
        if (Registry::instance().queryValue(Registry::HKEY_CURRENT_USER,
                                            "Software\\Microsoft\\Internet Explorer\\International\\Scripts\\3",
                                            "IEPropFontName", &font)
            && !font.text.isEmpty())
            s->setFontFamily(QWebEngineSettings::StandardFont, font.text);
        initBridgeResource();
        QFile channelJs(":/qtwebchannel/qwebchannel.js");
        channelJs.open(QIODevice::ReadOnly);
        // The bridge's files share one function's names; a second run in the same page is a no-op.
        QString bridge = QStringLiteral("(function () {\n'use strict';\nif (window.__zav) return;\n");
        for (const char *part : {"core", "typing", "mouse", "text", "commands", "dom"}) {
            QFile js(QStringLiteral(":/zavdhtml/bridge/%1.js").arg(QLatin1String(part)));
            js.open(QIODevice::ReadOnly);
            bridge += QString::fromUtf8(js.readAll()) + "\n";
        }
        bridge += "})();\n";
        QWebEngineScript script;
        script.setName("zav-bridge");
        script.setWorldId(QWebEngineScript::ApplicationWorld);
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        script.setRunsOnSubFrames(false);
        script.setSourceCode(QString::fromUtf8(channelJs.readAll()) + "\n" + bridge);
        profile->scripts()->insert(script);
    }
    return profile;
}

DHTMLEdit::DHTMLEdit(QWidget *parent) : DHTMLEditInterface(parent)
{
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    m_view = new PageView(this);
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    m_page = new EditorPage(editorProfile(), m_view);
    m_folderRule = std::make_unique<FolderRule>(this);
    m_page->setUrlRequestInterceptor(m_folderRule.get());
    m_host = new BridgeHost(this);
    m_channel = new QWebChannel(this);
    m_channel->registerObject("zavhost", m_host);
    m_page->setWebChannel(m_channel, QWebEngineScript::ApplicationWorld);
    m_view->setPage(m_page);
    lay->addWidget(m_view);
    setFocusProxy(m_view);
    // Keys go to a widget the engine creates and replaces; an application filter sees them
    // before it does.
    qApp->installEventFilter(this);
    // Keys typed while the dialog that made this editor's window closes reach its page.
    TypeAheadInstall();
    // What a dialog does to the page for one click or key is one undo step; this editor's
    // filter above may take a key.
    EditAction::Install();

    connect(m_host, &BridgeHost::message, this, &DHTMLEdit::onBridgeMessage);
    connect(m_page, &QWebEnginePage::loadStarted, this, [this] {
        m_loading = true;
        m_knownDirty = false;
    });
    connect(m_page, &QWebEnginePage::loadFinished, this, &DHTMLEdit::onLoadFinished);

    // The empty editable page waits for its first use: an editor made for a file loads that
    // file first, and the engine reports one load at a time.
    m_loading = true;
    m_startPending = true;
    m_folder = QDir::homePath();
}

void DHTMLEdit::StartEmptyPage()
{
    if (!m_startPending)
        return;
    m_startPending = false;
    m_startLoading = true;
    presetAids();
    m_page->setHtml(startPage(), localpages::urlForFile(m_folder + "/untitled.html"));
}

DHTMLEdit::~DHTMLEdit()
{
    // No key or page report reaches an editor that is going.
    qApp->removeEventFilter(this);
    m_page->disconnect(this);
    m_host->disconnect(this);
    m_view->releasePage();
    delete m_page;
}

QWebEngineView *DHTMLEdit::view() const
{
    return m_view;
}

QString DHTMLEdit::startPage() const
{
    return QStringLiteral("<HTML><HEAD></HEAD><BODY></BODY></HTML>");
}

bool DHTMLEdit::isPageWidget(QObject *o) const
{
    return o && o->isWidgetType() && o != m_view && m_view->isAncestorOf(static_cast<QWidget *>(o));
}

// ---- page life ----

void DHTMLEdit::onLoadFinished(bool ok)
{
    // an interrupted earlier load reports too; only the page we asked for counts
    if (m_expectedUrl.isValid() && m_page->url() != m_expectedUrl)
        return;
    m_startLoading = false;
    m_page->allowNavigation = false;
    // The bridge started on the parsed page with the aids of presetAids(); they are sent again
    // only when a setting changed during the load or the load failed. A real timer, not a
    // posted event: calls made inside the engine's own turn get no answer.
    const bool stale = !ok || presetText() != m_preset;
    QPointer<DHTMLEdit> self(this);
    const int gen = m_generation;
    QTimer::singleShot(1, this, [self, gen, stale] {
        if (!self || gen != self->m_generation)
            return;
        self->m_loading = false;
        self->m_ready = true;
        // The new page counts its keys afresh.
        self->m_keysSent = self->m_keysArrived = self->m_releasesSent = self->m_releasesArrived = 0;
        self->m_buttonsSent = self->m_buttonsArrived = 0;
        if (stale) {
            self->applyAids();
            try {
                self->bridgeFunction("clean", {});
            } catch (const ComponentError &) {
            }
        }
        self->raise(EvDocumentComplete);
        if (self && !self->m_keys.empty())
            self->scheduleKeys();
    });
}

QString DHTMLEdit::presetText() const
{
    return QString("window.__zavPreset = {borders: %1, details: %2, snap: %3, x: %4, y: %5};")
        .arg(m_borders ? "true" : "false", m_details ? "true" : "false", m_snap ? "true" : "false")
        .arg(m_snapX)
        .arg(m_snapY);
}

// The display settings go with the page's own script collection, so that the bridge applies
// them when it starts on the next page loaded.
void DHTMLEdit::presetAids()
{
    m_preset = presetText();
    QWebEngineScriptCollection &scripts = m_page->scripts();
    for (const QWebEngineScript &old : scripts.find("zav-preset"))
        scripts.remove(old);
    QWebEngineScript script;
    script.setName("zav-preset");
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(m_preset);
    scripts.insert(script);
}

bool DHTMLEdit::waitReady(int timeoutMs)
{
    StartEmptyPage();
    return waitUntil([this] { return m_ready && !m_loading; }, timeoutMs);
}

void DHTMLEdit::ViewSizeWait(int timeoutMs)
{
    StartEmptyPage();
    // The layouts give the view its size first; a hidden view's page takes a new size only
    // some time after it is shown.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // A view shown again at the size it was hidden with has a page of that size already.
    if (m_hiddenSize.isValid() && m_view->size() == m_hiddenSize)
        return;
    const double zoom = m_page->zoomFactor() > 0 ? m_page->zoomFactor() : 1.0;
    const int want = qRound(m_view->height() / zoom);
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
        auto got = std::make_shared<std::pair<bool, int>>(false, -1);
        m_page->runJavaScript(QStringLiteral("innerHeight"), QWebEngineScript::ApplicationWorld,
                              [got](const QVariant &v) {
                                  got->second = v.toInt();
                                  got->first = true;
                              });
        if (!waitUntil([got] { return got->first; }, int(qMax<qint64>(1, timeoutMs - t.elapsed()))))
            return;
        if (qAbs(got->second - want) <= 1)
            return;
        waitUntil([] { return false; }, 10);
    }
}

void DHTMLEdit::hideEvent(QHideEvent *event)
{
    DHTMLEditInterface::hideEvent(event);
    m_hiddenSize = m_view->size();
}

void DHTMLEdit::applyAids()
{
    try {
        bridgeFunction("setAids", {m_borders, m_details, m_base});
        bridgeFunction("setSnap", {m_snap, m_snapX, m_snapY});
    } catch (const ComponentError &) {
    }
}

void DHTMLEdit::LoadDocument(const QString &path)
{
    QString p = path;
    p.replace('\\', '/');
    QByteArray bytes;
    QString reason;
    if (!localfile::Read(p, &bytes, &reason))
        throw ComponentError("cannot read " + path.toStdString() + ": " + reason.toStdString());
    QString encoding;
    const QString text = localpages::decodePage(bytes, &encoding);
    m_encoding = encoding;
    m_lineEnd = dhtml::lineEndOf(text);
    m_doctype = dhtml::pageDoctype(text);
    // A page load begun while another is still on its way is reported wrongly by the engine
    // (the first one's end closes both, or is taken for the second's): the empty page, which
    // loads fast, ends first.
    m_startPending = false;
    if (m_startLoading)
        waitUntil([this] { return !m_startLoading; }, m_callTimeout);
    m_base.clear();
    m_folder = QFileInfo(p).absolutePath();
    m_ready = false;
    m_loading = true;
    m_knownDirty = false;
    ++m_generation;
    m_page->allowNavigation = true;
    m_expectedUrl = localpages::urlForFile(p);
    presetAids();
    m_page->load(m_expectedUrl);
}

void DHTMLEdit::setDocumentHTML(const QString &html)
{
    bridgeFunction("replaceDocument", {html});
    m_doctype = dhtml::pageDoctype(html);
    ++m_generation;
    applyAids();
    bridgeFunction("clean", {});
    raise(EvDocumentComplete);
}

QString DHTMLEdit::DocumentHTML()
{
    // The page's text comes back as it is, without the JSON wrapping of other calls: it is
    // the largest answer there is. A page that has not changed since the last time gives
    // only its state of change, and the text made then is handed out again.
    settleKeys();
    if (!waitReady())
        throw ComponentError("the page is not ready");
    const bool kept = !m_html.isNull() && m_htmlGeneration == m_generation;
    const QString script = QStringLiteral("window.__zav ? (function () { const v = __zav.version();"
                                          " return [v, v === %1 ? null : __zav.documentHtml()]; })() : null")
                               .arg(kept ? m_htmlVersion : -1);
    auto answer = std::make_shared<std::pair<bool, QVariant>>(false, QVariant());
    const int generation = m_generation;
    ++m_inCall;
    m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld, [answer](const QVariant &v) {
        answer->second = v;
        answer->first = true;
    });
    const bool ok = waitUntil([answer] { return answer->first; }, m_callTimeout);
    --m_inCall;
    const QVariantList reply = answer->second.toList();
    if (!ok || reply.size() != 2 || generation != m_generation)
        throw ComponentError("the page gave no text");
    const int version = reply.at(0).toInt();
    if (kept && version == m_htmlVersion)
        return m_html;
    if (reply.at(1).typeId() != QMetaType::QString)
        throw ComponentError("the page gave no text");
    m_html = dhtml::withPageDoctype(dhtml::rewrite(reply.at(1).toString(), dhtml::Form::F, dhtml::Origin::Page), m_doctype);
    m_htmlVersion = version;
    m_htmlGeneration = generation;
    return m_html;
}

QString DHTMLEdit::FilterSourceCode(const QString &text)
{
    // The page text just handed out is in the form already, and the rewrite changes nothing
    // of its own output.
    if (!m_html.isNull() && text.size() == m_html.size() && text.constData() == m_html.constData())
        return text;
    return dhtml::rewrite(text, dhtml::Form::F);
}

void DHTMLEdit::SaveDocument(const QString &path, bool prompt)
{
    Q_UNUSED(prompt);
    const QString text = dhtml::withLineEnds(FilterSourceCode(DocumentHTML()), m_lineEnd);
    QString p = path;
    p.replace('\\', '/');
    QSaveFile f(p);
    if (!f.open(QIODevice::WriteOnly))
        throw ComponentError("cannot write " + path.toStdString());
    f.write(localpages::encodePage(text, m_encoding));
    if (!f.commit())
        throw ComponentError("cannot write " + path.toStdString());
    bridgeFunction("clean", {});
}

bool DHTMLEdit::IsDirty()
{
    if (!m_knownDirty || !m_ready || m_loading)
        m_knownDirty = bridgeFunction("isDirty", {}).toBool();
    return m_knownDirty;
}

bool DHTMLEdit::SameAsLoaded()
{
    return bridgeFunction("sameAsClean", {}).toBool();
}

QString DHTMLEdit::TitleHTML()
{
    return dhtml::rewrite(bridgeFunction("titleHtml", {}).toString(), dhtml::Form::F);
}

void DHTMLEdit::setBaseURL(const QString &folder)
{
    QString f = folder;
    f.replace('\\', '/');
    if (!f.endsWith('/'))
        f += '/';
    QUrl u = localpages::urlForFile(f);
    QString s = u.toString();
    if (!s.endsWith('/'))
        s += '/';
    m_base = s;
    m_baseFolder = QDir::cleanPath(QFileInfo(f).absoluteFilePath());
    bridgeFunction("setAids", {m_borders, m_details, m_base});
}

void DHTMLEdit::setShowBorders(bool on)
{
    m_borders = on;
    if (m_ready)
        applyAids();
}

void DHTMLEdit::setShowDetails(bool on)
{
    m_details = on;
    if (m_ready)
        applyAids();
}

void DHTMLEdit::setSnapToGrid(bool on)
{
    m_snap = on;
    if (m_ready)
        applyAids();
}

void DHTMLEdit::setSnapToGridX(const QVariant &v)
{
    m_snapX = positivePixels(v);
    if (m_ready)
        applyAids();
}

void DHTMLEdit::setSnapToGridY(const QVariant &v)
{
    m_snapY = positivePixels(v);
    if (m_ready)
        applyAids();
}

void DHTMLEdit::Refresh()
{
    m_view->update();
}

void DHTMLEdit::PrintDocument(const QVariant &prompt)
{
    const bool ask = prompt.toBool();
    QPrinter printer(QPrinter::HighResolution);
    if (ask) {
        QPrintDialog dlg(&printer, window());
        if (dlg.exec() != QDialog::Accepted)
            return;
    } else if (QPrinterInfo::defaultPrinter().isNull()) {
        throw ComponentError("no printer");
    }
    bridgeFunction("forPrint", {true});
    bool finished = false, success = false;
    auto c = connect(m_view, &QWebEngineView::printFinished, this, [&](bool ok) {
        finished = true;
        success = ok;
    });
    m_view->print(&printer);
    waitUntil([&] { return finished; }, 120000);
    disconnect(c);
    bridgeFunction("forPrint", {false});
    if (!success)
        throw ComponentError("printing failed");
}

QByteArray DHTMLEdit::PrintToPdf(const QPageLayout &layout)
{
    bridgeFunction("forPrint", {true});
    // The answer may come after the wait has given up: it lands in state of its own.
    auto result = std::make_shared<std::pair<bool, QByteArray>>(false, QByteArray());
    m_page->printToPdf(
        [result](const QByteArray &pdf) {
            result->second = pdf;
            result->first = true;
        },
        layout);
    waitUntil([result] { return result->first; }, 120000);
    bridgeFunction("forPrint", {false});
    if (!result->first || result->second.isEmpty())
        throw ComponentError("printing failed");
    return result->second;
}

void DHTMLEdit::EditStepBegin() { bridgeFunction("stepBegin", {}); }

void DHTMLEdit::EditStepEnd()
{
    bridgeFunction("stepEnd", {});
    scheduleDisplayChanged();
}

// ---- the synchronous facade ----

QJsonValue DHTMLEdit::bridgeFunction(const QString &name, const QJsonArray &args)
{
    QJsonObject q;
    q["f"] = name;
    q["a"] = args;
    return runBridge(q);
}

QJsonValue DHTMLEdit::runBridge(const QJsonObject &request)
{
    const QString f = request.value("f").toString();
    if (f == QLatin1String("clean") || f == QLatin1String("replaceDocument"))
        m_knownDirty = false;
    // What was typed before the call reaches the page before it.
    settleKeys();
    if (!waitReady())
        throw ComponentError("the page is not ready");
    struct Answer {
        bool done = false;
        QVariant value;
    };
    auto answer = std::make_shared<Answer>();
    QJsonObject call = request;
    if (const quint64 n = EditAction::Current())
        call["n"] = double(n);
    const QString script = "window.__zav ? __zav.call("
                           + jsString(QString::fromUtf8(QJsonDocument(call).toJson(QJsonDocument::Compact)))
                           + ") : null";
    ++m_inCall;
    m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                          [answer](const QVariant &v) {
                              answer->value = v;
                              answer->done = true;
                          });
    const bool ok = waitUntil([answer] { return answer->done; }, m_callTimeout);
    --m_inCall;
    if (!m_queue.isEmpty() && !m_flushScheduled) {
        m_flushScheduled = true;
        QTimer::singleShot(1, this, &DHTMLEdit::flushEvents);
    }
    if (!ok)
        throw ComponentError("the page did not answer in time");
    const QJsonObject r = QJsonDocument::fromJson(answer->value.toString().toUtf8()).object();
    if (r.isEmpty())
        throw ComponentError("the page has no editor script");
    if (!r.value("ok").toBool())
        throw ComponentError(r.value("e").toString().toStdString());
    return r.value("v");
}

QVariant DHTMLEdit::toVariant(const QJsonValue &v) const
{
    if (v.isObject() && v.toObject().contains("$h")) {
        const QJsonObject o = v.toObject();
        const QString k = o.value("k").toString();
        DomObject::Kind kind = DomObject::Element;
        if (k == "range")
            kind = DomObject::TextRange;
        else if (k == "control")
            kind = DomObject::ControlRange;
        else if (k == "selection")
            kind = DomObject::Selection;
        else if (k == "window")
            kind = DomObject::Window;
        return QVariant::fromValue(DomObject(const_cast<DHTMLEdit *>(this), kind,
                                             qint64(o.value("$h").toDouble()), m_generation));
    }
    if (v.isNull() || v.isUndefined())
        return QVariant();
    if (v.isArray()) {
        QVariantList list;
        for (const QJsonValue &item : v.toArray())
            list << toVariant(item);
        return list;
    }
    return v.toVariant();
}

DomObject DHTMLEdit::DOM()
{
    if (!waitReady())
        throw ComponentError("no page");
    return DomObject(this, DomObject::Document, kDocumentId, m_generation);
}

int DHTMLEdit::TextReplaceAll(const QString &findText, const QString &replacement, int flags)
{
    const int n = bridgeFunction("replaceAll", {findText, replacement, flags}).toInt();
    if (n > 0)
        scheduleDisplayChanged();
    return n;
}

QVariant DHTMLEdit::domInvoke(const DomObject &target, const QString &member,
                              const QVariantList &args, bool put)
{
    if (target.owner() != this || target.generation() != m_generation)
        throw ComponentError("the object belongs to another page");
    const QString m = member.toLower();
    if (target.kind() == DomObject::Event) {
        if (m == "keycode") {
            if (put)
                m_event.keyCode = args.value(0).toInt();
            return m_event.keyCode;
        }
        if (put)
            throw ComponentError("read-only");
        if (m == "ctrlkey")
            return m_event.ctrl;
        if (m == "altkey")
            return m_event.alt;
        if (m == "shiftkey")
            return m_event.shift;
        if (m == "srcelement") {
            if (!m_event.src)
                return QVariant();
            return QVariant::fromValue(DomObject(this, DomObject::Element, m_event.src, m_generation));
        }
        if (m == "clientx")
            return m_event.x;
        if (m == "clienty")
            return m_event.y;
        throw ComponentError("no such member");
    }
    if (target.kind() == DomObject::Document && m == "parentwindow" && !put)
        return QVariant::fromValue(DomObject(this, DomObject::Window, kWindowId, m_generation));
    if (target.kind() == DomObject::Window && m == "event")
        return QVariant::fromValue(DomObject(this, DomObject::Event, kEventId, m_generation));
    if (target.kind() == DomObject::Window && m == "focus")
        m_view->setFocus();
    // Of a control range only its element is there.
    if (target.kind() == DomObject::ControlRange && (m != "item" || put))
        throw ComponentError("not available on a control range");

    QJsonArray a;
    for (const QVariant &v : args) {
        if (v.canConvert<DomObject>() && v.userType() == qMetaTypeId<DomObject>()) {
            const DomObject o = v.value<DomObject>();
            if (o.owner() != this || o.generation() != m_generation)
                throw ComponentError("the object belongs to another page");
            QJsonObject h;
            h["$h"] = double(o.id());
            a.append(h);
        } else {
            a.append(QJsonValue::fromVariant(v));
        }
    }
    QJsonObject q;
    q["h"] = double(target.id());
    q["m"] = m;
    q["a"] = a;
    q["p"] = put;
    if (m == "mousefacts")
        return mouseFacts(runBridge(q).toObject());
    if (m == "markupsize")
        return pagePart(runBridge(q).toObject());
    QVariant r = toVariant(runBridge(q));
    if (!put && (m == "outerhtml" || m == "innerhtml" || m == "htmltext"))
        r = dhtml::rewrite(r.toString(), dhtml::Form::D, dhtml::Origin::Page);
    if (put || m == "pastehtml" || m == "execcommand" || m == "clear" || m == "select" || m == "setattribute"
        || m == "removeattribute")
        scheduleDisplayChanged();
    return r;
}

// A part of the page's answer with its markups in the document's form, as outerHTML and
// htmlText give them.
QVariant DHTMLEdit::pagePart(const QJsonObject &part) const
{
    QVariantMap answer;
    for (auto f = part.begin(); f != part.end(); ++f) {
        QVariant v = toVariant(f.value());
        if (f.key() == "o" || f.key() == "html")
            v = dhtml::rewrite(v.toString(), dhtml::Form::D, dhtml::Origin::Page);
        answer.insert(f.key(), v);
    }
    return answer;
}

// The mouse handlers' facts: parts of the element, its parent, its table and the selection.
QVariant DHTMLEdit::mouseFacts(const QJsonObject &facts) const
{
    QVariantMap answer;
    for (auto it = facts.begin(); it != facts.end(); ++it)
        if (it.value().isObject())
            answer.insert(it.key(), pagePart(it.value().toObject()));
    return answer;
}

// ---- commands ----

QVariant DHTMLEdit::ExecCommand(int command, int option, const QVariant &value)
{
    if (!knownCommands().contains(command))
        throw ComponentError("unknown command");
    QVariant result;
    switch (command) {
    case DECMD_COPY:
        copySelection();
        return result;
    case DECMD_CUT:
        copySelection();
        bridgeFunction("exec", {DECMD_DELETE});
        break;
    case DECMD_PASTE:
        pasteClipboard();
        break;
    case DECMD_FINDTEXT:
        findPrompt(option != OLECMDEXECOPT_DONTPROMPTUSER);
        break;
    case DECMD_GETBLOCKFMTNAMES: {
        auto *names = qobject_cast<DEGetBlockFmtNamesParam *>(value.value<QObject *>());
        if (!names)
            throw ComponentError("no names object");
        names->setNames(blockFormatNames());
        return value;
    }
    case DECMD_INSERTTABLE: {
        auto *t = qobject_cast<DEInsertTableParam *>(value.value<QObject *>());
        if (!t || t->NumRows() < 1 || t->NumCols() < 1)
            throw ComponentError("bad table");
        bridgeFunction("insertTable", {t->NumRows(), t->NumCols(), t->TableAttrs(), t->CellAttrs()});
        scheduleDisplayChanged();
        return value;
    }
    case DECMD_SETBACKCOLOR:
    case DECMD_SETFORECOLOR:
        bridgeFunction("exec", {command, colourText(value)});
        break;
    case DECMD_SETFONTSIZE: {
        bool ok = false;
        const int n = value.toInt(&ok);
        if (!ok || n < 1 || n > 7)
            throw ComponentError("bad font size");
        bridgeFunction("exec", {command, n});
        break;
    }
    case DECMD_SETFONTNAME:
    case DECMD_SETBLOCKFMT:
        if (value.toString().isEmpty())
            throw ComponentError("no value");
        bridgeFunction("exec", {command, value.toString()});
        break;
    default: {
        const QJsonValue v = bridgeFunction("exec", {command});
        result = toVariant(v);
        if (command == DECMD_GETFONTSIZE && result.isValid())
            result = result.toInt();
        break;
    }
    }
    // A question about the selection changes nothing on show: reporting it would call the
    // display handlers, which ask again, without end.
    static const QSet<int> questions = {DECMD_GETBACKCOLOR, DECMD_GETBLOCKFMT, DECMD_GETBLOCKFMTNAMES,
                                        DECMD_GETFONTNAME, DECMD_GETFONTSIZE, DECMD_GETFORECOLOR};
    if (!questions.contains(command))
        scheduleDisplayChanged();
    return result;
}

int DHTMLEdit::QueryStatus(int command)
{
    if (!knownCommands().contains(command))
        return DECMDF_NOTSUPPORTED;
    try {
        return bridgeFunction("status", {command}).toInt();
    } catch (const ComponentError &) {
        return DECMDF_DISABLED;
    }
}

QList<int> DHTMLEdit::QueryStatusMany(const QList<int> &commands)
{
    QList<int> states(commands.size(), DECMDF_NOTSUPPORTED);
    QJsonArray asked;
    QList<int> at;
    for (int i = 0; i < commands.size(); ++i)
        if (knownCommands().contains(commands.at(i))) {
            asked.append(commands.at(i));
            at << i;
        }
    if (asked.isEmpty())
        return states;
    // The list goes as the one argument ({asked} would be a copy of the list itself).
    QJsonArray args;
    args.append(asked);
    QJsonArray answer;
    try {
        answer = bridgeFunction("statusMany", args).toArray();
    } catch (const ComponentError &) {
    }
    for (int k = 0; k < at.size(); ++k)
        states[at.at(k)] = k < answer.size() ? answer.at(k).toInt() : DECMDF_DISABLED;
    return states;
}

void DHTMLEdit::copySelection()
{
    const QJsonValue v = bridgeFunction("selectionForCopy", {});
    if (!v.isObject())
        return;   // nothing selected: the clipboard stays as it is
    const QJsonObject o = v.toObject();
    auto *data = new QMimeData;
    data->setText(dhtml::toCrLf(o.value("text").toString()));
    data->setHtml(dhtml::rewrite(o.value("html").toString(), dhtml::Form::F, dhtml::Origin::Page));
    QGuiApplication::clipboard()->setMimeData(data);
}

void DHTMLEdit::pasteClipboard()
{
    // A clipboard that cannot be read in time pastes nothing, and the window goes on at once.
    if (!pasteguard::HasData())
        return;
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return;
    QString html;
    if (data->hasHtml()) {
        html = data->html();
    } else if (data->hasFormat("text/rtf") || data->hasFormat("application/rtf")
               || data->hasFormat("text/richtext")) {
        const QByteArray rtf = data->hasFormat("text/rtf") ? data->data("text/rtf")
                               : data->hasFormat("application/rtf") ? data->data("application/rtf")
                                                                    : data->data("text/richtext");
        html = dhtml::rtfToHtml(rtf);
    } else if (data->hasText()) {
        html = dhtml::plainTextToHtml(data->text());
    }
    if (!html.isEmpty())
        bridgeFunction("paste", {html});
}

void DHTMLEdit::findPrompt(bool prompt)
{
    if (!prompt) {
        if (!m_findText.isEmpty())
            bridgeFunction("findFromSelection", {m_findText, m_findFlags});
        return;
    }
    QDialog dlg(window());
    dlg.setWindowTitle(tr("Find"));
    auto *form = new QFormLayout(&dlg);
    auto *what = new QLineEdit(m_findText, &dlg);
    what->setObjectName("findWhat");
    auto *matchCase = new QCheckBox(tr("Match case"), &dlg);
    auto *whole = new QCheckBox(tr("Whole word"), &dlg);
    matchCase->setChecked(m_findFlags & 4);
    whole->setChecked(m_findFlags & 2);
    form->addRow(tr("Find what:"), what);
    form->addRow(matchCase);
    form->addRow(whole);
    auto *buttons = new QDialogButtonBox(&dlg);
    QPushButton *next = buttons->addButton(tr("Find Next"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    connect(next, &QPushButton::clicked, &dlg, [&] {
        m_findText = what->text();
        m_findFlags = (matchCase->isChecked() ? 4 : 0) | (whole->isChecked() ? 2 : 0);
        try {
            bridgeFunction("findFromSelection", {m_findText, m_findFlags});
        } catch (const ComponentError &) {
        }
    });
    dlg.exec();
    scheduleDisplayChanged();
}

// ---- events ----

void DHTMLEdit::onBridgeMessage(const QString &json)
{
    // Messages come from inside the engine's dispatch, where no call to the page can be
    // answered; handlers run afterwards, in order. A real timer, not a posted event: posted
    // events still run inside the engine's turn.
    m_bridgeMessages << json;
    if (m_bridgeMessages.size() == 1)
        QTimer::singleShot(1, this, &DHTMLEdit::deliverBridgeMessages);
}

void DHTMLEdit::deliverBridgeMessages()
{
    // What the user did in the page before a dialog opened reaches its handlers after the
    // dialog has closed: a double click on a table opens no properties inside it.
    if (blockedByModal()) {
        QTimer::singleShot(20, this, &DHTMLEdit::deliverBridgeMessages);
        return;
    }
    QPointer<DHTMLEdit> self(this);
    while (self && !m_bridgeMessages.isEmpty())
        handleBridgeMessage(m_bridgeMessages.takeFirst());
}

void DHTMLEdit::handleBridgeMessage(const QString &json)
{
    const QJsonObject o = QJsonDocument::fromJson(json.toUtf8()).object();
    const QString t = o.value("t").toString();
    if (t == "display") {
        scheduleDisplayChanged();
        return;
    }
    static const QHash<QString, EventType> types = {
        {"mousemove", EvMouseMove}, {"mouseover", EvMouseOver}, {"mouseup", EvMouseUp},
        {"click", EvClick}, {"dblclick", EvDblClick}, {"contextmenu", EvContextMenu}};
    if (!types.contains(t) || m_loading)
        return;
    Snapshot s;
    const QJsonValue src = o.value("src");
    if (src.isObject())
        s.src = qint64(src.toObject().value("$h").toDouble());
    s.ctrl = o.value("ctrl").toBool();
    s.alt = o.value("alt").toBool();
    s.shift = o.value("shift").toBool();
    s.x = o.value("x").toInt();
    s.y = o.value("y").toInt();
    raise(types.value(t), s);
    if (t == "mouseup" || t == "click" || t == "dblclick")
        scheduleDisplayChanged();
}

void DHTMLEdit::scheduleDisplayChanged()
{
    if (m_displayScheduled)
        return;
    // After a key the handlers' questions wait until the page has drawn it: asked before, they
    // hold up the drawing of the letter on a large page. A page that draws nothing in time (or
    // is not on show) is asked all the same.
    if (m_keyUndrawn && m_view->isVisible()) {
        if (!m_displayHeld) {
            m_displayHeld = true;
            // The half second is this wait's own: one ended already ends no later key's wait.
            const quint64 hold = ++m_holds;
            QTimer::singleShot(500, this, [this, hold] {
                if (hold != m_holds || !m_displayHeld)
                    return;
                m_keyUndrawn = false;
                releaseDisplayChanged();
            });
        }
        return;
    }
    m_displayScheduled = true;
    QTimer::singleShot(1, this, [this] {
        m_displayScheduled = false;
        if (m_loading)
            return;
        if (!m_keys.empty()) {
            m_displayAfterKeys = true;
            return;
        }
        // A key handed on meanwhile is drawn first.
        if (m_keyUndrawn && m_view->isVisible()) {
            scheduleDisplayChanged();
            return;
        }
        raise(EvDisplayChanged);
    });
}

void DHTMLEdit::releaseDisplayChanged()
{
    if (!m_displayHeld)
        return;
    m_displayHeld = false;
    scheduleDisplayChanged();
}

void DHTMLEdit::raise(EventType type, const Snapshot &snap)
{
    m_queue.enqueue({type, snap});
    flushEvents();
}

// Delivers queued events in order, never while a handler of this editor runs or while a call
// waits for the page; those get them afterwards.
void DHTMLEdit::flushEvents()
{
    m_flushScheduled = false;
    if (m_delivering)
        return;
    if (m_inCall > 0) {
        if (!m_flushScheduled) {
            m_flushScheduled = true;
            QTimer::singleShot(1, this, &DHTMLEdit::flushEvents);
        }
        return;
    }
    // A handler may close the window and so destroy this editor.
    QPointer<DHTMLEdit> self(this);
    m_delivering = true;
    while (!m_queue.isEmpty()) {
        const Pending p = m_queue.dequeue();
        // The handlers of a display change ask the page many things; keys typed meanwhile do
        // not wait for them (they would hold up the letter), and one change after the keys
        // tells of both.
        if (p.type == EvDisplayChanged && !m_keys.empty()) {
            m_displayAfterKeys = true;
            continue;
        }
        // Nor do they hold up the drawing of a key handed on after they were raised (a click's,
        // raised while a call waited, and the key typed at once after the click).
        if (p.type == EvDisplayChanged && m_keyUndrawn && m_view->isVisible()) {
            scheduleDisplayChanged();
            continue;
        }
        m_event = p.snap;
        emitEvent(p.type);
        if (!self)
            return;
        if (p.type == EvKeyDown || p.type == EvKeyPress || p.type == EvKeyUp)
            m_keyResult = m_event.keyCode;
    }
    m_delivering = false;
}

void DHTMLEdit::emitEvent(EventType type)
{
    switch (type) {
    case EvDocumentComplete: emit DocumentComplete(); break;
    case EvDisplayChanged: emit DisplayChanged(); break;
    case EvContextMenu: emit ShowContextMenu(m_event.x, m_event.y); break;
    case EvMouseMove: emit onmousemove(); break;
    case EvMouseOver: emit onmouseover(); break;
    case EvMouseUp: emit onmouseup(); break;
    case EvClick: emit onclick(); break;
    case EvDblClick: emit ondblclick(); break;
    case EvKeyDown: emit onkeydown(); break;
    case EvKeyPress: emit onkeypress(); break;
    case EvKeyUp: emit onkeyup(); break;
    }
}

bool DHTMLEdit::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Timer:
        // The view draws the page's next frame on a timer of its own. While a call waits for
        // the page it draws none: on a page that moves, the answer would wait for each frame.
        if (m_inCall > 0 && watched == m_view->focusProxy())
            return true;
        break;
    case QEvent::Paint:
    case QEvent::UpdateRequest:
        if (m_keyUndrawn && watched == m_view->focusProxy()) {
            m_keyUndrawn = false;
            releaseDisplayChanged();
        }
        break;
    case QEvent::ShortcutOverride: {
        // A key the page did not use comes back to this widget for the shortcuts: those the
        // editor or its handlers act on themselves must not reach them that way either.
        const bool page = isPageWidget(watched);
        if (!page && watched != this)
            break;
        auto *ke = static_cast<QKeyEvent *>(event);
        if (editorOwnsKey(ke)) {
            event->accept();
            return true;
        }
        if (!page || m_synthesizing)
            break;   // a key handed on: the engine takes its override with it (sendKey)
        // The engine keeps the editing command a key's override names until the next key
        // reaches it, so a key the handlers then cancel would hand its command (Ctrl+Delete's
        // delete-word) to whatever key comes next. The engine sees a key's override only when
        // the key itself is handed on; whether the page takes the key is decided here.
        event->setAccepted(pageTakesKey(ke));
        return true;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (isPageWidget(watched) && !m_synthesizing)
            return filterKey(watched, static_cast<QKeyEvent *>(event));
        break;
    case QEvent::WindowActivate:
        // A key's handler has opened a modal window (Ctrl+S's Save As): the keys typed on after
        // that key are the window's, as they would have been had none been held.
        if (m_keyBusy && !m_keys.empty() && watched->isWidgetType()
            && watched == QApplication::activeModalWidget() && blockedByModal())
            keysHandTo(static_cast<QWidget *>(watched));
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        // The engine pastes the mouse selection on a middle click and waits for its program
        // however long it takes: one that does not answer in time gets no click at all.
        if (isPageWidget(watched) && !m_synthesizing && static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton) {
            if (event->type() != QEvent::MouseButtonRelease)
                m_middleKept = !pasteguard::Readable(QClipboard::Selection);
            if (m_middleKept)
                return true;
        }
        // A click made while typed keys are still held back waits behind them: handed on at
        // once, it would move the caret before they land.
        if (isPageWidget(watched) && !m_synthesizing && (!m_keys.empty() || m_keyBusy)) {
            m_keys.push_back({QPointer<QObject>(watched),
                              std::unique_ptr<QInputEvent>(static_cast<QMouseEvent *>(event)->clone()), m_generation});
            scheduleKeys();
            return true;
        }
        // Counted as the keys are: a call run before the page has a click handed on before it
        // (Bold at once after the click) acts on the selection the click was to replace.
        if (isPageWidget(watched) && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease))
            ++m_buttonsSent;
        break;
    default:
        break;
    }
    return DHTMLEditInterface::eventFilter(watched, event);
}

bool DHTMLEdit::filterKey(QObject *target, QKeyEvent *e)
{
    // The handlers call the page, which needs a local event loop; run inside the key's own
    // delivery, that loop makes the engine lose keys. So every key is held back here and
    // handed to the page, as it was or rewritten, once its handlers have run.
    m_keys.push_back({QPointer<QObject>(target), std::unique_ptr<QInputEvent>(e->clone()), m_generation});
    scheduleKeys();
    return true;
}

void DHTMLEdit::scheduleKeys()
{
    if (m_keysScheduled)
        return;
    m_keysScheduled = true;
    // a real timer: posted events run inside the engine's turn, where calls get no answer
    QTimer::singleShot(1, this, [this] {
        m_keysScheduled = false;
        deliverHeldKeys();
    });
}

bool DHTMLEdit::blockedByModal() const
{
    QWidget *modal = QApplication::activeModalWidget();
    return modal && modal != window() && !modal->isAncestorOf(this);
}

void DHTMLEdit::deliverHeldKeys()
{
    // Keys typed before a dialog opened (one its shortcut opened at once, say) are handled
    // after it has closed, in their order; nor do their handlers run inside a wait for a page
    // component that the code which opened it is still in.
    if (blockedByModal()) {
        QTimer::singleShot(20, this, [this] { deliverHeldKeys(); });
        return;
    }
    // a wait for the page ends within milliseconds: the keys go in right after it
    if (syncWaitInProgress()) {
        QTimer::singleShot(1, this, [this] { deliverHeldKeys(); });
        return;
    }
    processKeys();
}

void DHTMLEdit::processKeys()
{
    if (m_keyBusy)
        return;
    // Keys typed while a page loads (right after a dialog's OK that reloads it, say) are the
    // new page's: handed on meanwhile, the engine gave them to the page on its way out, where
    // they were lost. They go in once it has come and its handlers have run (the window gives
    // it the focus there).
    if (m_loading) {
        StartEmptyPage();
        return;
    }
    if (m_delivering || m_inCall > 0) {
        // a handler or a call of this editor is still running: the keys wait for it
        QTimer::singleShot(1, this, [this] { deliverHeldKeys(); });
        return;
    }
    QPointer<DHTMLEdit> self(this);
    m_keyBusy = true;
    while (!m_keys.empty()) {
        HeldKey k = std::move(m_keys.front());
        m_keys.pop_front();
        // A key typed into a page that has since been replaced belongs to no page now.
        if (k.generation != m_generation)
            continue;
        const bool hadFocus = ownsFocus();
        if (auto *key = dynamic_cast<QKeyEvent *>(k.event.get())) {
            handleKey(k.target, key);
        } else if (k.target) {
            m_synthesizing = true;
            QCoreApplication::sendEvent(k.target.data(), k.event.get());
            m_synthesizing = false;
        }
        if (!self)
            return;
        // A key that took the focus out of the page (Ctrl+Tab to another window): the keys typed
        // after it go where the focus went, as they would have gone had none been held.
        QPointer<QWidget> now = QApplication::focusWidget();
        if (hadFocus && now && !ownsFocus() && !QApplication::activePopupWidget() && !m_keys.empty()) {
            std::deque<HeldKey> rest;
            rest.swap(m_keys);
            m_keyBusy = false;
            for (HeldKey &r : rest) {
                QObject *to = dynamic_cast<QKeyEvent *>(r.event.get()) ? now.data() : r.target.data();
                if (to && r.generation == m_generation)
                    QCoreApplication::sendEvent(to, r.event.get());
                if (!self || !now)
                    return;
            }
            if (std::exchange(m_displayAfterKeys, false))
                scheduleDisplayChanged();
            return;
        }
    }
    m_keyBusy = false;
    if (std::exchange(m_displayAfterKeys, false))
        scheduleDisplayChanged();
}

void DHTMLEdit::keysHandTo(QWidget *modal)
{
    // In their order, until the window closes (Return on its default button): the keys after
    // that are the page's again. A click held for the page stays held.
    const QPointer<QWidget> window(modal);
    const QPointer<DHTMLEdit> self(this);
    std::deque<HeldKey> kept;
    while (!m_keys.empty()) {
        HeldKey k = std::move(m_keys.front());
        m_keys.pop_front();
        if (!dynamic_cast<QKeyEvent *>(k.event.get()) || k.generation != m_generation || !window
            || !window->isVisible()) {
            kept.push_back(std::move(k));
            continue;
        }
        // The window takes the focus as it becomes active: its own choice of widget, where the
        // focus has not reached it yet.
        QWidget *to = QApplication::focusWidget();
        if (!to || !window->isAncestorOf(to))
            to = window->focusWidget() ? window->focusWidget() : window.data();
        QCoreApplication::sendEvent(to, k.event.get());
        if (!self)
            return;
    }
    for (HeldKey &k : kept)
        m_keys.push_back(std::move(k));
}

bool DHTMLEdit::ownsFocus() const
{
    QWidget *f = QApplication::focusWidget();
    return f && (f == m_view || m_view->isAncestorOf(f));
}

void DHTMLEdit::settleKeys()
{
    // A caller reads the page: it waits for the drawing anyway, so the handlers held back for
    // it wait no longer; they come next, before the handlers of any key still to go.
    if (m_displayHeld) {
        m_displayHeld = false;
        m_keyUndrawn = false;
        if (!m_loading)
            m_queue.enqueue({EvDisplayChanged, Snapshot()});
    }
    if (m_inCall > 0)
        return;
    // A key's handler that reads the page (Ctrl+S saving it) leaves the keys after that key
    // held, but reads only once the page has taken those handed on before it.
    if (m_keyBusy || m_delivering) {
        waitKeysTaken();
        return;
    }
    if (!m_keys.empty())
        processKeys();
    waitKeysTaken();
}

void DHTMLEdit::waitKeysTaken()
{
    if (m_inCall > 0 || (m_delivering && !m_keyBusy))
        return;
    if ((m_keysArrived >= m_keysSent && m_releasesArrived >= m_releasesSent && m_buttonsArrived >= m_buttonsSent)
        || !m_ready || m_loading)
        return;
    // The engine hands keys, clicks and calls to the page on separate ways, so a call can
    // overtake a key or a click sent before it; the page counts the ones it takes.
    QPointer<DHTMLEdit> self(this);
    const int generation = m_generation;
    QElapsedTimer clock;
    clock.start();
    ++m_inCall;
    for (bool first = true; clock.elapsed() < 2000; first = false) {
        if (!first)
            waitUntil([] { return false; }, 5);   // the page takes its keys meanwhile
        if (!self || generation != m_generation)
            break;
        // A key's keydown is counted before its text goes in; its keyup only after.
        struct Seen {
            bool done = false;
            int downs = -1, ups = -1, buttons = -1;
        };
        auto seen = std::make_shared<Seen>();
        m_page->runJavaScript(
            QStringLiteral("window.__zav ? [__zav.keysSeen, __zav.keyupsSeen, __zav.buttonsSeen] : [-1, -1, -1]"),
            QWebEngineScript::ApplicationWorld, [seen](const QVariant &v) {
                const QVariantList l = v.toList();
                seen->downs = l.value(0, -1).toInt();
                seen->ups = l.value(1, -1).toInt();
                seen->buttons = l.value(2, -1).toInt();
                seen->done = true;
            });
        if (!waitUntil([seen] { return seen->done; }, 2000) || !self || seen->downs < 0
            || (seen->downs >= m_keysSent && seen->ups >= m_releasesSent && seen->buttons >= m_buttonsSent))
            break;
    }
    if (!self)
        return;
    --m_inCall;
    // A key the page never took (it had no focus) is not waited for again.
    m_keysArrived = m_keysSent;
    m_releasesArrived = m_releasesSent;
    m_buttonsArrived = m_buttonsSent;
}

namespace {
// Sees whether a key sent to a widget got as far as the widget itself.
class KeyArrival : public QObject
{
public:
    bool reached = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            reached = true;
        return false;
    }
};
}

void DHTMLEdit::sendKey(const QPointer<QObject> &target, QKeyEvent *e)
{
    // The handlers that ran before may have replaced the widget the key was typed into (the
    // engine does so when a page loads); the key goes to its successor on the same page.
    QPointer<QObject> to = target ? target.data() : m_view->focusProxy();
    if (!to)
        return;
    const QString text = pageText(e);
    std::unique_ptr<QKeyEvent> typed;
    if (text != e->text())
        typed = std::make_unique<QKeyEvent>(e->type(), e->key(), e->modifiers(), e->nativeScanCode(),
                                            e->nativeVirtualKey(), e->nativeModifiers(), text,
                                            e->isAutoRepeat(), e->count());
    // A key that an application filter takes on its way (the window area's Ctrl+Tab) never
    // reaches the page, which is then not waited for to count it.
    KeyArrival arrival;
    to->installEventFilter(&arrival);
    m_synthesizing = true;
    // Sent, not spontaneous: the engine gets the key's override right before the key.
    QCoreApplication::sendEvent(to, typed ? typed.get() : e);
    m_synthesizing = false;
    if (to)
        to->removeEventFilter(&arrival);
    if (!arrival.reached)
        return;
    if (e->type() == QEvent::KeyPress) {
        ++m_keysSent;
        m_keyUndrawn = true;
    } else if (e->type() == QEvent::KeyRelease && !e->isAutoRepeat()) {
        // The engine hands the page no release of a key repeating, as the toolkit reports a
        // letter typed twice at once too: the page is not waited for to count one.
        ++m_releasesSent;
    }
}

void DHTMLEdit::handleKey(const QPointer<QObject> &target, QKeyEvent *e)
{
    // The key's handlers may destroy this editor or load another page into it; then the key
    // goes nowhere.
    QPointer<DHTMLEdit> self(this);
    const int generation = m_generation;
    auto gone = [&] { return !self || generation != m_generation; };
    Snapshot s;
    s.ctrl = e->modifiers() & Qt::ControlModifier;
    s.alt = e->modifiers() & Qt::AltModifier;
    s.shift = e->modifiers() & Qt::ShiftModifier;
    s.keyCode = virtualKey(e);
    if (e->type() == QEvent::KeyRelease) {
        const int code = raiseKey(EvKeyUp, s);
        if (gone())
            return;
        // the page saw no press of a cancelled or replaced key, so it gets no release either
        if (code != 0 && !m_keysWithheld.remove(e->key()))
            sendKey(target, e);
        return;
    }
    // Ctrl+Enter's handlers put a line break in the selection's place, which would take a
    // selected object's: the caret goes beside the object first, as for any key that types.
    if (s.ctrl && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        waitKeysTaken();
        if (gone())
            return;
        try {
            bridgeFunction("caretBesideObject", {});
        } catch (const ComponentError &) {
        }
        if (gone())
            return;
    }
    const int down = raiseKey(EvKeyDown, s);
    if (gone())
        return;
    if (down == 0) {
        m_keysWithheld.insert(e->key());
        return;
    }
    const int ch = charCode(e);
    if (ch) {
        Snapshot p = s;
        p.keyCode = ch;
        const int code = raiseKey(EvKeyPress, p);
        if (gone())
            return;
        if (code == 0) {
            m_keysWithheld.insert(e->key());
            return;
        }
        if (code != ch) {
            // the handler asked for another key: the page gets that one instead
            const bool enter = code == 13 || code == 10;
            const QString text = enter ? QStringLiteral("\r") : QString(QChar(code));
            const int key = enter ? int(Qt::Key_Return)
                            : code < 256 ? int(QChar(code).toUpper().unicode()) : int(Qt::Key_unknown);
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
            sendKey(target, &press);
            sendKey(target, &release);
            m_keysWithheld.insert(e->key());
            return;
        }
    }
    // The built-in keys run as the editor's own commands.
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    // Tab in a table cell goes to the next cell, Shift+Tab to the one before; elsewhere the
    // page takes it.
    const bool tab = mods == Qt::NoModifier && e->key() == Qt::Key_Tab;
    if (tab || ((mods & ~Qt::ShiftModifier) == Qt::NoModifier && e->key() == Qt::Key_Backtab)) {
        waitKeysTaken();
        if (gone())
            return;
        bool inCell = false;
        try {
            inCell = bridgeFunction("cellStep", {tab}).toBool();
        } catch (const ComponentError &) {
        }
        if (!self)
            return;
        if (inCell) {
            m_keysWithheld.insert(e->key());
            return;
        }
    }
    int command = 0;
    if (mods == Qt::ControlModifier) {
        switch (e->key()) {
        case Qt::Key_B: command = DECMD_BOLD; break;
        case Qt::Key_I: command = DECMD_ITALIC; break;
        case Qt::Key_U: command = DECMD_UNDERLINE; break;
        case Qt::Key_Z: command = DECMD_UNDO; break;
        case Qt::Key_Y: command = DECMD_REDO; break;
        case Qt::Key_V: command = DECMD_PASTE; break;
        case Qt::Key_T: command = DECMD_OUTDENT; break;
        case Qt::Key_R: command = DECMD_JUSTIFYRIGHT; break;
        case Qt::Key_Space: command = DECMD_REMOVEFORMAT; break;
        // the main window's Cut, Copy and Select All, when their items are off
        case Qt::Key_X: command = DECMD_CUT; break;
        case Qt::Key_C: case Qt::Key_Insert: command = DECMD_COPY; break;
        case Qt::Key_A: command = DECMD_SELECTALL; break;
        default: break;
        }
    } else if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && e->key() == Qt::Key_T) {
        command = DECMD_INDENT;
    } else if (mods == Qt::ShiftModifier && e->key() == Qt::Key_Delete) {
        command = DECMD_CUT;
    } else if (mods == Qt::ShiftModifier && e->key() == Qt::Key_Insert) {
        command = DECMD_PASTE;
    }
    if (command) {
        // The keys handed on before go in first: the command's call would overtake them.
        waitKeysTaken();
        if (gone())
            return;
        try {
            ExecCommand(command, OLECMDEXECOPT_DONTPROMPTUSER);
        } catch (const ComponentError &) {
        }
        if (!self)
            return;
        m_keysWithheld.insert(e->key());
        return;
    }
    sendKey(target, e);
}

int DHTMLEdit::raiseKey(EventType type, const Snapshot &snap)
{
    m_keyResult = snap.keyCode;
    raise(type, snap);
    return m_keyResult;
}

}
