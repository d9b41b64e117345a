#pragma once
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>

class QLabel;
class QWebEngineLoadingInfo;

namespace platform {

// A page view that loads a local page out of sight, keeping what it showed before, and shows a
// picture of its top once the engine has laid out a screenful of it with its fonts: the page is
// seen until that is drawn, then the view keeps a picture of it over the page while the rest
// parses out of sight; the page is shown once loaded. While its page is seen, the engine draws it again and again as it
// parses, and reads the next piece of a page from the local-page scheme only between those
// turns: a big page parses ten times slower than one out of sight. Other pages load in sight.
class PageView : public QWebEngineView
{
public:
    explicit PageView(QWidget *parent = nullptr);
    // In place of QWebEngineView::setPage, so that the page's loads are followed.
    void setPage(QWebEnginePage *page);
    // Before its owner deletes the page: what the page reports as it goes is not followed.
    void releasePage();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void onLoading(const QWebEngineLoadingInfo &info);
    void seen();
    void coverDrop();
    QLabel *m_cover = nullptr;
    void askTop();
    bool m_unseen = false;
    QTimer m_topWatch;
    int m_asks = 0;
    // The picture of the top: not yet, the page shown for it, its drawing awaited, kept.
    enum class Picture { None, Asked, Drawing, Kept } m_picture = Picture::None;
    QUrl m_loading;
    QMetaObject::Connection m_follow[2];
};

}
