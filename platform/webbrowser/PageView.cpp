#include "PageView.h"

#include "LocalPages.h"

#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>

namespace platform {

void PageView::setPage(QWebEnginePage *page)
{
    if (QWebEnginePage *old = this->page())
        disconnect(old, &QWebEnginePage::loadingChanged, this, nullptr);
    m_unseen = false;
    QWebEngineView::setPage(page);
    connect(page, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo &info) { onLoading(info); });
}

void PageView::showEvent(QShowEvent *event)
{
    // The view's own handler would show the page at once.
    if (m_unseen)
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
    // The end of a load that a newer one replaced changes nothing.
    if (!m_unseen || info.url() != m_loading)
        return;
    m_unseen = false;
    page()->setVisible(isVisible());
}

}
