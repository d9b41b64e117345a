#pragma once
#include <QUrl>
#include <QWebEngineView>

class QWebEngineLoadingInfo;

namespace platform {

// A page view that shows a local page once it has loaded, keeping what it showed before until
// then. While its page is seen, the engine draws it again and again as it parses, and reads the
// next piece of a page from the local-page scheme only between those turns: a big page parses
// ten times slower than one out of sight. Other pages load in sight as usual.
class PageView : public QWebEngineView
{
public:
    explicit PageView(QWidget *parent = nullptr) : QWebEngineView(parent) {}
    // In place of QWebEngineView::setPage, so that the page's loads are followed.
    void setPage(QWebEnginePage *page);
    // Before its owner deletes the page: what the page reports as it goes is not followed.
    void releasePage();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void onLoading(const QWebEngineLoadingInfo &info);
    bool m_unseen = false;
    QUrl m_loading;
    QMetaObject::Connection m_follow[2];
};

}
