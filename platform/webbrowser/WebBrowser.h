#pragma once
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <memory>

class QPageLayout;
class QPrinter;
class QWebEngineView;
class QWebEnginePage;
class QWebEngineProfile;

namespace platform {

class PageView;

// What the hosts read of the loaded document.
struct WebBrowserDocument {
    QString Title;   // "" when the page has none
};

// The web browser control of the preview, the Help Center and the picture viewer. Page
// scripts run here; a local page cannot reach remote addresses. Local files show as HTML
// whatever their extension.
class WebBrowser : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString LocationURL READ LocationURL)
    Q_PROPERTY(QString Tag READ Tag WRITE setTag)

public:
    enum { CSC_NAVIGATEFORWARD = 1, CSC_NAVIGATEBACK = 2 };
    enum { OLECMDID_PRINT = 6, OLECMDID_PRINTPREVIEW = 7, OLECMDID_PAGESETUP = 8 };
    enum { OLECMDEXECOPT_DODEFAULT = 0, OLECMDEXECOPT_PROMPTUSER = 1 };

    explicit WebBrowser(QWidget *parent = nullptr);
    ~WebBrowser() override;

    // Loads a local file (Windows or "/" separators); returns at once.
    Q_INVOKABLE void Navigate2(const QString &path);
    // A path or an address as typed: a text without scheme is a file when one exists, else
    // "http://" + text; "" shows an empty page.
    Q_INVOKABLE void Navigate(const QString &address);
    Q_INVOKABLE void GoBack();
    Q_INVOKABLE void GoForward();
    Q_INVOKABLE void Stop();
    Q_INVOKABLE void Refresh();

    QString LocationURL() const;
    WebBrowserDocument Document() const;

    // Print (6), print preview (7), page setup (8). Waits (bounded) for a pending load first.
    // False when it could not run (no printer, print failure); a cancelled dialog is no failure.
    Q_INVOKABLE bool ExecWB(int command, int option);
    // The page as it prints: a PDF of text and vector graphics on the layout's paper, inside
    // its margins. Waits (bounded) for a pending load first; empty when printing failed.
    QByteArray PrintToPdf(const QPageLayout &layout);

    QString Tag() const { return m_tag; }
    void setTag(const QString &t) { m_tag = t; }

    // A local page reads local files of its own folder tree only, and of the tree of the page
    // the program last loaded; these folders (and what lies below them) are open to it as well.
    void setLocalFolders(const QStringList &folders) { m_folders = folders; }
    // Whether the page now shown may read the local file at path.
    bool mayRead(const QString &path) const;
    // Whether the page may go to url by a navigation of this type (QWebEnginePage's): loads of
    // the program and of the history go anywhere; the page's own (scripts, links, forms) reach
    // only local files it may read.
    bool mayNavigate(const QUrl &url, int type) const;

    // While the browser is not on show: gives back what its page holds (the page's renderer
    // and its memory). The next navigation starts afresh; the history stays. A browser on
    // show keeps its page.
    void ReleasePage();

    // True while a navigation is under way.
    bool isLoading() const { return m_loading; }
    // Waits (bounded, no user input) until no navigation is under way.
    bool waitLoaded(int timeoutMs = 15000);

    QWebEngineView *view() const;
    QWebEnginePage *page() const;

    // The profile all browsers share (off the record, local pages served).
    static QWebEngineProfile *sharedProfile();

signals:
    void CommandStateChange(int Command, bool Enable);
    void DocumentComplete(const QString &URL);
    void StatusTextChange(const QString &Text);
    // The page tried to go where it may not (mayNavigate); it stays where it is.
    void NavigationRefused(const QUrl &URL);

private:
    void load(const QUrl &url);
    void reportHistory();
    void onLoadFinished(bool ok);
    void documentTitleAsk(int serial, int asksLeft);
    bool printTo(QPrinter *printer);

    PageView *m_view = nullptr;
    class Interceptor;
    class Page;
    std::unique_ptr<Interceptor> m_interceptor;
    std::unique_ptr<QPrinter> m_printer;   // the browser's own page setup, used by 6 and 7
    QString m_tag;
    QStringList m_folders;
    QString m_root;   // the folder of the page the program loaded last
    QString m_title;
    bool m_loading = false;
    int m_loadSerial = 0;
};

}
