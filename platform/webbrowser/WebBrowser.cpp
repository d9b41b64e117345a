#include "WebBrowser.h"
#include "LocalPages.h"
#include "PageView.h"
#include "SyncWait.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

namespace platform {

namespace {

bool isRemote(const QUrl &u)
{
    const QString s = u.scheme().toLower();
    return s == "http" || s == "https" || s == "ftp" || s == "ws" || s == "wss";
}

bool isLocal(const QUrl &u)
{
    return localpages::isLocalPageUrl(u) || u.isLocalFile();
}

// "C:\x" or "/x" or "x.html": no scheme of its own (a drive letter is no scheme).
bool hasScheme(const QString &text)
{
    const int colon = text.indexOf(':');
    if (colon < 2)
        return false;
    for (int i = 0; i < colon; ++i) {
        const QChar c = text.at(i);
        if (!(c.isLetterOrNumber() || c == '+' || c == '-' || c == '.'))
            return false;
    }
    return true;
}

}

// A local page may not reach remote addresses, except by the user following a link, nor
// read local files outside its own folder tree. A navigation of the whole page replaces the
// page and so reads nothing into it.
class WebBrowser::Interceptor : public QWebEngineUrlRequestInterceptor
{
public:
    explicit Interceptor(const WebBrowser *browser) : m_browser(browser) {}
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        if (info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame)
            return;
        if (isLocal(info.firstPartyUrl()) && isRemote(info.requestUrl()))
            info.block(true);
        else if (isLocal(info.requestUrl()) && !m_browser->mayRead(localpages::pathOf(info.requestUrl())))
            info.block(true);
    }

private:
    const WebBrowser *m_browser;
};

bool WebBrowser::mayRead(const QString &path) const
{
    const QString page = localpages::pathOf(this->page()->url());
    if (!page.isEmpty() && localpages::insideFolder(path, QFileInfo(page).absolutePath()))
        return true;
    if (!m_root.isEmpty() && localpages::insideFolder(path, m_root))
        return true;
    for (const QString &folder : m_folders)
        if (localpages::insideFolder(path, folder))
            return true;
    return false;
}

bool WebBrowser::mayNavigate(const QUrl &url, int type) const
{
    // What the program or the user's history loads goes anywhere; what the page itself starts
    // (a script, a link, a form, a refresh) stays in the folder tree the page may read.
    switch (type) {
    case QWebEnginePage::NavigationTypeTyped:
    case QWebEnginePage::NavigationTypeBackForward:
    case QWebEnginePage::NavigationTypeReload:
        return true;
    default:
        return !isLocal(url) || mayRead(localpages::pathOf(url));
    }
}

// Keeps the page's own navigations to the browser's folder rule; sub-frames are the
// interceptor's.
class WebBrowser::Page : public QWebEnginePage
{
public:
    Page(QWebEngineProfile *profile, WebBrowser *browser, QObject *parent)
        : QWebEnginePage(profile, parent), m_browser(browser)
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        if (!isMainFrame || m_browser->mayNavigate(url, type))
            return true;
        emit m_browser->NavigationRefused(url);
        return false;
    }

private:
    WebBrowser *m_browser;
};

QWebEngineProfile *WebBrowser::sharedProfile()
{
    static QPointer<QWebEngineProfile> profile;
    if (!profile) {
        profile = new QWebEngineProfile(qApp);   // no storage name: off the record
        localpages::installOn(profile);
    }
    return profile;
}

WebBrowser::WebBrowser(QWidget *parent)
    : QWidget(parent), m_interceptor(std::make_unique<Interceptor>(this))
{
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    m_view = new PageView(this);
    auto *pg = new Page(sharedProfile(), this, m_view);
    pg->setUrlRequestInterceptor(m_interceptor.get());
    pg->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    pg->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    m_view->setPage(pg);
    lay->addWidget(m_view);
    setFocusProxy(m_view);

    connect(pg, &QWebEnginePage::loadStarted, this, [this] {
        // what a released page reports as it goes is no navigation
        if (page()->lifecycleState() == QWebEnginePage::LifecycleState::Discarded)
            return;
        m_loading = true;
        ++m_loadSerial;
    });
    connect(pg, &QWebEnginePage::loadFinished, this, &WebBrowser::onLoadFinished);
    connect(pg, &QWebEnginePage::urlChanged, this, [this] { reportHistory(); });
    connect(pg, &QWebEnginePage::linkHovered, this,
            [this](const QString &url) { emit StatusTextChange(url); });
}

WebBrowser::~WebBrowser()
{
    // The page refers to the interceptor; it goes first, and what it reports as it stops
    // reaches no host.
    if (m_view) {
        // A title asked for at the end of a load is answered, empty, as the page goes; by then
        // the view has no page and would make itself a new one in the middle of going.
        ++m_loadSerial;
        m_view->page()->disconnect(this);
        m_view->releasePage();
        delete m_view->page();
    }
}

QWebEngineView *WebBrowser::view() const
{
    return m_view;
}

QWebEnginePage *WebBrowser::page() const
{
    return m_view->page();
}

void WebBrowser::load(const QUrl &url)
{
    if (page()->lifecycleState() == QWebEnginePage::LifecycleState::Discarded)
        page()->setLifecycleState(QWebEnginePage::LifecycleState::Active);
    // The folder tree of the page the program shows stays open to it and to the pages it leads
    // to, so that a page in a subfolder reaches back to its site.
    const QString path = localpages::pathOf(url);
    m_root = path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
    m_loading = true;
    m_title.clear();
    m_view->load(url);
}

void WebBrowser::Navigate2(const QString &path)
{
    if (hasScheme(path) && !QUrl(path).isLocalFile()) {
        Navigate(path);
        return;
    }
    const QString p = hasScheme(path) ? QUrl(path).toLocalFile() : path;
    load(localpages::urlForFile(p));
}

void WebBrowser::Navigate(const QString &address)
{
    const QString a = address.trimmed();
    if (a.isEmpty()) {
        load(QUrl("about:blank"));
        return;
    }
    if (hasScheme(a)) {
        const QUrl u(a);
        if (u.isLocalFile())
            load(localpages::urlForFile(u.toLocalFile()));
        else
            load(u);
        return;
    }
    QString p = a;
    p.replace('\\', '/');
    if (QFileInfo::exists(p))
        load(localpages::urlForFile(p));
    else
        load(QUrl("http://" + a));
}

void WebBrowser::GoBack()
{
    if (page()->history()->canGoBack())
        page()->history()->back();
}

void WebBrowser::GoForward()
{
    if (page()->history()->canGoForward())
        page()->history()->forward();
}

void WebBrowser::Stop()
{
    m_view->stop();
}

void WebBrowser::Refresh()
{
    m_view->reload();
}

QString WebBrowser::LocationURL() const
{
    return localpages::displayUrl(page()->url());
}

WebBrowserDocument WebBrowser::Document() const
{
    return WebBrowserDocument{m_title};
}

void WebBrowser::reportHistory()
{
    emit CommandStateChange(CSC_NAVIGATEFORWARD, page()->history()->canGoForward());
    emit CommandStateChange(CSC_NAVIGATEBACK, page()->history()->canGoBack());
}

void WebBrowser::onLoadFinished(bool ok)
{
    // The engine's title falls back to the address; the document's own title is asked for
    // in our script world, which runs whether or not page scripts do.
    const int serial = m_loadSerial;
    if (page()->lifecycleState() == QWebEnginePage::LifecycleState::Discarded)
        return;
    // The end of a load that a newer one cut short, reported after the newer one began: the
    // newer one's own end comes, and the document is not complete yet.
    if (page()->isLoading())
        return;
    documentTitleAsk(serial, 250);
    Q_UNUSED(ok);
}

void WebBrowser::documentTitleAsk(int serial, int asksLeft)
{
    QPointer<WebBrowser> self(this);
    page()->runJavaScript(QStringLiteral("[document.readyState, document.title]"), QWebEngineScript::ApplicationWorld,
                          [self, serial, asksLeft](const QVariant &v) {
                              if (!self || serial != self->m_loadSerial)
                                  return;
                              // The question reached a document that a navigation begun meanwhile
                              // put in, still being read; the engine may report no end of its own
                              // for it, so its end is awaited here (five seconds at most: a
                              // script can leave its document open for good).
                              const QVariantList answer = v.toList();
                              if (answer.value(0).toString() != QLatin1String("complete") && asksLeft > 0) {
                                  QTimer::singleShot(20, self, [self, serial, asksLeft] {
                                      if (self && serial == self->m_loadSerial)
                                          self->documentTitleAsk(serial, asksLeft - 1);
                                  });
                                  return;
                              }
                              self->m_title = answer.value(1).toString();
                              self->m_loading = false;
                              self->reportHistory();
                              emit self->DocumentComplete(self->LocationURL());
                          });
}

void WebBrowser::ReleasePage()
{
    if (isVisible() || page()->lifecycleState() == QWebEnginePage::LifecycleState::Discarded)
        return;
    // A load under way ends here; its report, if any comes, belongs to no navigation.
    ++m_loadSerial;
    m_loading = false;
    page()->setLifecycleState(QWebEnginePage::LifecycleState::Discarded);
}

bool WebBrowser::waitLoaded(int timeoutMs)
{
    return waitUntil([this] { return !m_loading; }, timeoutMs);
}

bool WebBrowser::printTo(QPrinter *printer)
{
    bool finished = false, success = false;
    auto c = connect(m_view, &QWebEngineView::printFinished, this, [&](bool ok) {
        finished = true;
        success = ok;
    });
    m_view->print(printer);
    waitUntil([&] { return finished; }, 120000);
    disconnect(c);
    return success;
}

QByteArray WebBrowser::PrintToPdf(const QPageLayout &layout)
{
    waitLoaded();
    auto result = std::make_shared<std::pair<bool, QByteArray>>(false, QByteArray());
    page()->printToPdf(
        [result](const QByteArray &pdf) {
            result->second = pdf;
            result->first = true;
        },
        layout);
    waitUntil([result] { return result->first; }, 120000);
    return result->second;
}

bool WebBrowser::ExecWB(int command, int option)
{
    if (command != OLECMDID_PRINT && command != OLECMDID_PRINTPREVIEW && command != OLECMDID_PAGESETUP)
        return false;
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (command == OLECMDID_PAGESETUP) {
        QPageSetupDialog dlg(m_printer.get(), window());
        dlg.exec();
        return true;
    }
    waitLoaded();
    if (command == OLECMDID_PRINTPREVIEW) {
        QPrintPreviewDialog dlg(m_printer.get(), window());
        bool ok = true;
        connect(&dlg, &QPrintPreviewDialog::paintRequested, this,
                [&](QPrinter *p) { ok = printTo(p) && ok; });
        dlg.exec();
        return ok;
    }
    if (option == OLECMDEXECOPT_PROMPTUSER) {
        QPrintDialog dlg(m_printer.get(), window());
        if (dlg.exec() != QDialog::Accepted)
            return true;
    } else if (m_printer->outputFormat() == QPrinter::NativeFormat
               && QPrinterInfo::defaultPrinter().isNull()) {
        return false;
    }
    return printTo(m_printer.get());
}

}
