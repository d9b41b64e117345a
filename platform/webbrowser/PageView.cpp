#include "PageView.h"

#include "LocalPages.h"

#include <QLabel>
#include <QPointer>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineScript>

namespace platform {

PageView::PageView(QWidget *parent) : QWebEngineView(parent)
{
    m_topWatch.setInterval(20);
    connect(&m_topWatch, &QTimer::timeout, this, &PageView::askTop);
}

void PageView::releasePage()
{
    for (const QMetaObject::Connection &c : m_follow)
        disconnect(c);
    m_unseen = false;
    m_topWatch.stop();
}

void PageView::coverDrop()
{
    delete m_cover;
    m_cover = nullptr;
}

void PageView::resizeEvent(QResizeEvent *event)
{
    QWebEngineView::resizeEvent(event);
    // a picture of another size is not the page any more
    coverDrop();
}

void PageView::seen()
{
    coverDrop();
    m_unseen = false;
    m_topWatch.stop();
    m_picture = Picture::None;
    page()->setVisible(isVisible());
}

// Once the laid-out page reaches past the bottom of the view, its top is shown until the engine
// has drawn it; then the view keeps that picture while the rest parses out of sight.
void PageView::askTop()
{
    if (!m_unseen || m_asks > 0)
        return;
    ++m_asks;
    // with the page's fonts in: text waiting for its font is not drawn
    static const QString top = QStringLiteral("!!document.body && document.documentElement.scrollHeight > innerHeight"
                                              " && (!document.fonts || document.fonts.status === 'loaded')");
    // The second animation frame begins only once the first has been drawn.
    static const QString draw = QStringLiteral("window.__pageViewDrawn = false; requestAnimationFrame(function () {"
                                               " requestAnimationFrame(function () { window.__pageViewDrawn = true; }); }); false");
    static const QString drawn = QStringLiteral("window.__pageViewDrawn === true");
    QPointer<PageView> self(this);
    const QUrl loading = m_loading;
    const QString &script = m_picture == Picture::None ? top : m_picture == Picture::Asked ? draw : drawn;
    page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [self, loading](const QVariant &answer) {
        if (!self)
            return;
        --self->m_asks;
        if (!answer.toBool() || !self->m_unseen || self->m_loading != loading || !self->page()->isLoading())
            return;
        if (self->m_picture == Picture::None) {
            if (!self->isVisible())
                return;
            self->m_picture = Picture::Asked;
            self->page()->setVisible(true);
            self->askTop();
        } else if (self->m_picture == Picture::Drawing) {
            self->m_picture = Picture::Kept;
            self->m_topWatch.stop();
            // A page out of sight shows nothing: the view keeps the picture over it.
            self->coverDrop();
            self->m_cover = new QLabel(self);
            self->m_cover->setPixmap(self->grab());
            self->m_cover->setGeometry(self->rect());
            self->m_cover->show();
            self->m_cover->raise();
            self->page()->setVisible(false);
        }
    });
    if (m_picture == Picture::Asked)
        m_picture = Picture::Drawing;
}

void PageView::setPage(QWebEnginePage *page)
{
    releasePage();
    QWebEngineView::setPage(page);
    m_follow[0] = connect(page, &QWebEnginePage::loadingChanged, this,
                          [this](const QWebEngineLoadingInfo &info) { onLoading(info); });
    // A page given up in the middle of a load reports no end of it.
    m_follow[1] = connect(page, &QWebEnginePage::lifecycleStateChanged, this, [this](QWebEnginePage::LifecycleState state) {
        if (state == QWebEnginePage::LifecycleState::Discarded) {
            m_unseen = false;
            m_topWatch.stop();
            coverDrop();
        }
    });
}

void PageView::showEvent(QShowEvent *event)
{
    // The view's own handler would show the page at once.
    if (m_unseen && page()->isLoading() && m_picture == Picture::Kept)
        QWidget::showEvent(event);
    else
        QWebEngineView::showEvent(event);
}

void PageView::onLoading(const QWebEngineLoadingInfo &info)
{
    if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
        m_loading = info.url();
        // Shown until its top is drawn, as any page; out of sight from then on.
        m_unseen = localpages::isLocalPageUrl(info.url());
        page()->setVisible(isVisible());
        m_picture = Picture::None;
        if (m_unseen)
            m_topWatch.start();
        else
            m_topWatch.stop();
        return;
    }
    // The end of a load that a newer one replaced changes nothing; the page is shown when
    // nothing loads any more, whichever address the end reports.
    if (!m_unseen || (info.url() != m_loading && page()->isLoading()))
        return;
    seen();
}

}
