// Speed of the HTML source box on a big page: loading 1 MB of source coloured against loading
// it plain, and the cost of one keystroke (typing colour included) anywhere in that page.
#include "controls/buttons/htmlcol/HTMLCol.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <cstdio>

namespace {

// 25,000 lines of about 42 characters: tags with attributes of every kind, comments, text.
QString page()
{
    const char *lines[] = {
        "<tr><td class=\"c%1\" width=80>%1</td></tr>",
        "<!-- section %1 -->",
        "plain text of the page, line %1",
        "<p align='left' id=\"p%1\">Text</p>",
        "<a href=\"p%1.html\" target=_top>link</a>",
        "<img src=\"i%1.gif\" width=32 height=32>",
    };
    QString s;
    s.reserve(1100000);
    for (int i = 0; i < 25000; ++i) {
        QString l = QString::fromLatin1(lines[i % 6]).arg(i);
        while (l.size() < 40)
            l += u' ';
        s += l;
        s += u'\n';
    }
    return s;
}

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

double median(const std::vector<double> &v) { return percentile(v, 0.5); }

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString text = page();
    std::printf("page: %lld characters, %lld lines\n", (long long)text.size(), (long long)text.count(u'\n'));

    HTMLCol col;
    col.resize(900, 700);
    col.show();
    QTest::qWaitForWindowExposed(&col);
    QPlainTextEdit *box = col.box();

    std::vector<double> plain, coloured, colourOnly;
    QElapsedTimer t;
    for (int round = 0; round < 5; ++round) {
        col.setText(QString());
        QApplication::processEvents();
        t.start();
        col.setText(text);
        box->viewport()->repaint();
        plain.push_back(t.nsecsElapsed() / 1e6);

        col.setText(QString());
        QApplication::processEvents();
        t.start();
        col.setText(text);
        col.ColorUpdate();
        box->viewport()->repaint();
        coloured.push_back(t.nsecsElapsed() / 1e6);

        // The colouring alone: every character's colour worked out, the lines on show painted.
        t.start();
        col.ColorUpdate();
        box->viewport()->repaint();
        colourOnly.push_back(t.nsecsElapsed() / 1e6);
    }
    const double p = median(plain), c = median(coloured);
    std::printf("(a) load without colouring: %.1f ms\n", p);
    std::printf("    load with colouring:    %.1f ms\n", c);
    std::printf("    ratio: %.2f (target <= 3)\n", c / p);
    std::printf("    ColorUpdate alone:      %.1f ms (lines take their colours as they come into view)\n", median(colourOnly));

    // Keys anywhere in the coloured page: the caret is put in place first, untimed.
    QRandomGenerator rng(1);
    const char keys[] = {'a', '<', ' ', '=', '"', 'x', '>', '-', '!', '/'};
    std::vector<double> key, keyPaint;
    for (int i = 0; i < 400; ++i) {
        const int pos = i < 4 ? (i * int(col.text().size())) / 3 : int(rng.bounded(int(col.text().size()) + 1));
        col.setSelStart(QString::number(pos));
        QApplication::processEvents();
        const char k = keys[i % int(sizeof keys)];
        t.start();
        QTest::keyClick(box, k);
        key.push_back(t.nsecsElapsed() / 1e6);
        box->viewport()->repaint();
        keyPaint.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("(b) keystroke, colour included: median %.3f ms, 95%% %.3f ms, max %.3f ms (target < 2 ms)\n",
                median(key), percentile(key, 0.95), *std::max_element(key.begin(), key.end()));
    std::printf("    keystroke and repaint:      median %.3f ms, max %.3f ms\n", median(keyPaint),
                *std::max_element(keyPaint.begin(), keyPaint.end()));
    return 0;
}
