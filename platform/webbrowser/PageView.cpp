#include "PageView.h"

#include "LocalPages.h"

#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>

namespace platform {

void PageView::releasePage()
{
    for (const QMetaObject::Connection &c : m_follow)
        disconnect(c);
    m_unseen = false;
}

void PageView::setPage(QWebEnginePage *page)
{
    releasePage();
    QWebEngineView::setPage(page);
    m_follow[0] = connect(page, &QWebEnginePage::loadingChanged, this,
                          [this](const QWebEngineLoadingInfo &info) { onLoading(info); });
    // A page given up in the middle of a load reports no end of it.
    m_follow[1] = connect(page, &QWebEnginePage::lifecycleStateChanged, this, [this](QWebEnginePage::LifecycleState state) {
        if (state == QWebEnginePage::LifecycleState::Discarded)
            m_unseen = false;
    });
}

void PageView::showEvent(QShowEvent *event)
{
    // The view's own handler would show the page at once.
    if (m_unseen && page()->isLoading())
        QWidget::showEvent(event);
    else
        QWebEngineView::showEvent(event);
}

void PageView::onLoading(const QWebEngineLoadingInfo &info)
{
    if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
        m_loading = info.url();
        const bool unseen = localpages::isLocalPageUrl(info.url());
        if (unseen != m_unseen) {
            m_unseen = unseen;
            page()->setVisible(!unseen && isVisible());
        }
        return;
    }
    // The end of a load that a newer one replaced changes nothing; the page is shown when
    // nothing loads any more, whichever address the end reports.
    if (!m_unseen || (info.url() != m_loading && page()->isLoading()))
        return;
    m_unseen = false;
    page()->setVisible(isVisible());
}

}
