#pragma once
// A point of an element in a page view, from the page's own layout, for tests that click and
// drag in the real page editor.
#include <QMouseEvent>
#include <QPoint>
#include <QPointingDevice>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace testenv {

// fx and fy: where in the element's box, as fractions of its width and height.
inline QPoint pointIn(QWebEngineView *view, const QString &selector, double fx = 0.5, double fy = 0.5)
{
    QVariant v;
    bool done = false;
    view->page()->runJavaScript(
        QString("(function () { const r = document.querySelector('%1').getBoundingClientRect();"
                " return [r.left + r.width * %2, r.top + r.height * %3]; })()")
            .arg(selector)
            .arg(fx)
            .arg(fy),
        QWebEngineScript::ApplicationWorld, [&](const QVariant &r) {
            v = r;
            done = true;
        });
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
    const QVariantList l = v.toList();
    return l.size() == 2 ? QPoint(int(l[0].toDouble()), int(l[1].toDouble())) : QPoint();
}

// A double click of the left button at a point of a widget, as the user makes it.
inline void doubleClick(QWidget *w, QPoint pos)
{
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                           QEvent::MouseButtonRelease}) {
        QTest::lastMouseTimestamp += 5;
        QMouseEvent e(t, pos, w->mapToGlobal(pos), Qt::LeftButton, t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      {}, QPointingDevice::primaryPointingDevice());
        e.setTimestamp(QTest::lastMouseTimestamp);
        QCoreApplication::sendEvent(w, &e);
    }
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

} // namespace testenv
