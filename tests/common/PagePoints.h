#pragma once
// A point of an element in a page view, from the page's own layout, for tests that click and
// drag in the real page editor; what a page's script answers.
#include "common/TestEnv.h"
#include <QMouseEvent>
#include <QPoint>
#include <QPointingDevice>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace testenv {

// What a script answers, run in the page in the program's own world.
inline QVariant scriptAnswer(QWebEnginePage *page, const QString &script)
{
    QVariant v;
    bool done = false;
    page->runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant &r) {
        v = r;
        done = true;
    });
    EXPECT_TRUE(testenv::waitFor([&] { return done; }, 10000));
    return v;
}

// The width of the page's first picture once it has loaded or failed: 0 for a picture not
// shown, -1 for none that settled.
inline int firstPictureWidth(QWebEnginePage *page)
{
    const QString script = QStringLiteral("(function () { const i = document.images[0];"
                                          " return i && i.complete ? i.naturalWidth : -1; })()");
    int width = -1;
    (void)testenv::waitFor([&] { return (width = scriptAnswer(page, script).toInt()) >= 0; }, 20000);
    return width;
}

// The page's body in short: an element as its tag name with its content in brackets, the one
// of id "o" as [TAG] alone, a line break as "/", text as it shows (no-break spaces as blanks).
inline QString bodyShape(QWebEnginePage *page)
{
    return scriptAnswer(page, QStringLiteral(R"((function () {
        function w(n) {
          if (n.nodeType === 3) return n.data.replace(/\u00a0/g, ' ');
          if (n.nodeType !== 1) return '';
          if (n.id === 'o') return '[' + n.tagName + ']';
          if (n.tagName === 'BR') return '/';
          return n.tagName + '(' + Array.from(n.childNodes).map(w).join('') + ')';
        }
        return Array.from(document.body.childNodes).map(w).join('');
    })())")).toString();
}

// The point that a script of the page answers as [x, y]; a null point when it answers else.
inline QPoint pointFrom(QWebEngineView *view, const QString &script)
{
    const QVariantList l = scriptAnswer(view->page(), script).toList();
    return l.size() == 2 ? QPoint(int(l[0].toDouble()), int(l[1].toDouble())) : QPoint();
}

// fx and fy: where in the element's box, as fractions of its width and height.
inline QPoint pointIn(QWebEngineView *view, const QString &selector, double fx = 0.5, double fy = 0.5)
{
    return pointFrom(view, QString("(function () { const r = document.querySelector('%1').getBoundingClientRect();"
                                   " return [r.left + r.width * %2, r.top + r.height * %3]; })()")
                               .arg(selector)
                               .arg(fx)
                               .arg(fy));
}

// The middle of the first occurrence of a text in the page (within one text of it).
inline QPoint pointOfText(QWebEngineView *view, const QString &text)
{
    return pointFrom(view, QString("(function (w) { const t = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);"
                                   " for (let n = t.nextNode(); n; n = t.nextNode()) { const i = n.data.indexOf(w); if (i < 0) continue;"
                                   " const r = document.createRange(); r.setStart(n, i); r.setEnd(n, i + w.length);"
                                   " const b = r.getBoundingClientRect(); return [b.left + b.width / 2, b.top + b.height / 2]; }"
                                   " return null; })('%1')")
                               .arg(text));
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
