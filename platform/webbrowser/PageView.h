#pragma once
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>

class QLabel;
class QWebEngineLoadingInfo;

namespace platform {

// A page view that shows a local page as its load begins, as any view does, until the engine
// has drawn a screenful of its top with its fonts; then the view keeps a picture of that over
// the page while the rest parses out of sight, and shows the page once loaded. While its page
// is seen, the engine draws it again and again as it parses, and reads the next piece of a page
// from the local-page scheme only between those turns: a big page parses ten times slower than
// one out of sight. Loaded out of sight from its start, the top came later than in a bare view:
// the engine then drew its first frame of all that it had parsed meanwhile. Other pages load in
// sight.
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
