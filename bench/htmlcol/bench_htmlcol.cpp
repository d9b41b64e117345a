// Speed of the HTML source box on a big page, against a bare QPlainTextEdit given the same text.
//
//   bench_htmlcol PAGE            loads PAGE into both, in turn, BENCH_RUNS times (5 unless told),
//                                 lines unwrapped (BENCH_WRAP=1: wrapped at the edge)
//   bench_htmlcol --generate FILE writes the generated page (25,000 lines of tags, attributes of
//                                 every kind, comments and text) to FILE
//
// "load coloured" is what the source view does on F7: the text set, coloured, and the lines on
// show drawn. "load bare QPlainTextEdit" is the same text set into a plain editor of the same
// size and font, its lines on show drawn. "keystroke" is one typed character anywhere in the
// coloured page, its typing colour included. Each figure is the median of the runs; the runs'
// own figures go to stderr.
#include "controls/buttons/htmlcol/HTMLCol.h"
#include "controls/buttons/htmlcol/RichText.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <cstdio>

namespace {

QString generatedPage()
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

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double ms(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

// Empties an editor and lets it settle, untimed.
template <class Empty>
void settle(Empty empty)
{
    empty();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--generate")) {
        QFile out(args[2]);
        if (!out.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(args[2]));
            return 1;
        }
        out.write(generatedPage().toUtf8());
        return 0;
    }
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: bench_htmlcol PAGE | bench_htmlcol --generate FILE\n");
        return 2;
    }
    QFile in(args[1]);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "no such page: %s\n", qPrintable(args[1]));
        return 1;
    }
    // Line ends as the source view has them.
    QString text = htmlcol::DecodeText(in.readAll());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const int runs = qEnvironmentVariableIsSet("BENCH_RUNS") ? qMax(1, qEnvironmentVariableIntValue("BENCH_RUNS")) : 5;
    std::fprintf(stderr, "%s: %lld characters, %lld lines, %d runs\n", qPrintable(args[1]), (long long)text.size(),
                 (long long)text.count(u'\n'), runs);

    // The two side by side, in the source view's font, each the only one on show when timed.
    QFont font(QStringLiteral("Courier New"));
    font.setPointSizeF(9.75);
    // Lines as the source view has them: unwrapped, as the editor starts, or with BENCH_WRAP=1
    // wrapped at the edge.
    const bool wrap = qEnvironmentVariableIntValue("BENCH_WRAP") == 1;
    HTMLCol col;
    col.resize(900, 700);
    col.setRightMargin(wrap ? 0 : 99999);
    QPlainTextEdit bare;
    bare.setFont(font);
    bare.resize(900, 700);
    bare.setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);

    std::vector<double> coloured, plain;
    QElapsedTimer t;
    for (int run = 0; run < runs; ++run) {
        col.hide();
        bare.show();
        if (!QTest::qWaitForWindowExposed(&bare))
            return 1;
        settle([&] { bare.setPlainText(QString()); });
        t.start();
        bare.setPlainText(text);
        bare.viewport()->repaint();
        plain.push_back(ms(t));
        settle([&] { bare.setPlainText(QString()); });

        bare.hide();
        col.show();
        if (!QTest::qWaitForWindowExposed(&col))
            return 1;
        settle([&] { col.setText(QString()); });
        t.start();
        col.setText(text);
        col.ColorUpdate();
        col.box()->viewport()->repaint();
        coloured.push_back(ms(t));
        std::fprintf(stderr, "run %d: coloured %.1f ms, bare %.1f ms\n", run + 1, coloured.back(), plain.back());
        if (run + 1 < runs)
            settle([&] { col.setText(QString()); });
    }

    // Keys anywhere in the coloured page: the caret is put in place first, untimed.
    col.box()->setFocus();
    QRandomGenerator rng(1);
    const char keys[] = {'a', '<', ' ', '=', '"', 'x', '>', '-', '!', '/'};
    std::vector<double> key;
    for (int i = 0; i < 200; ++i) {
        const int pos = int(rng.bounded(int(col.text().size()) + 1));
        col.setSelStart(QString::number(pos));
        QApplication::processEvents();
        t.start();
        QTest::keyClick(col.box(), keys[i % int(sizeof keys)]);
        key.push_back(ms(t));
    }

    std::printf("load coloured: %.1f ms\n", median(coloured));
    std::printf("load bare QPlainTextEdit: %.1f ms\n", median(plain));
    std::printf("keystroke: %.3f ms\n", median(key));
    return 0;
}
