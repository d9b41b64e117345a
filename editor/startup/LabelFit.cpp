/*
 * Measures texts in the fonts the widgets hold at the moment of the call and shifts or widens the
 * neighbours to fit. Both functions work on the present geometry, so they belong after the fonts
 * and the layout are set.
 */
#include "LabelFit.h"

#include "platform/shell/Twips.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>

namespace LabelFit {

void BeforeBox(QLabel *label, QWidget *box, int gapTwips)
{
    if (!label)
        return;
    label->adjustSize();
    if (!box)
        return;
    const int clear = label->geometry().right() + platform::twipsToPixels(gapTwips);
    // The box's right edge stays put: with clear at 95, a box at x 80 and 100 wide moves to 95 and
    // becomes 85 wide. A box that already starts at or after clear is left alone.
    if (box->x() < clear)
        box->setGeometry(clear, box->y(), qMax(1, box->width() - (clear - box->x())), box->height());
}

void ListToItems(QListWidget *list)
{
    QWidget *window = list ? list->parentWidget() : nullptr;
    if (!window)
        return;
    int need = 0;
    for (int i = 0; i < list->count(); ++i)
        need = qMax(need, list->fontMetrics().horizontalAdvance(list->item(i)->text()));
    // the item's own margins, the frame, and room for the scroll bar the list may show
    need += 2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8 + 2 * list->frameWidth() +
            list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int by = need - list->width();
    // The list only grows; one that is wide enough leaves the window untouched.
    if (by <= 0)
        return;
    // The list's old right edge decides for each sibling whether it moves or widens, so it is read
    // before anything is resized.
    const int right = list->geometry().right();
    for (QWidget *w : window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w == list || w->isWindow())
            continue;
        if (w->x() > right)
            w->move(w->x() + by, w->y());
        else if (w->geometry().right() > right)
            w->resize(w->width() + by, w->height());
    }
    list->resize(list->width() + by, list->height());
    window->setFixedWidth(window->width() + by);
}

} // namespace LabelFit
