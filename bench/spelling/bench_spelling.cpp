// Speed of the spell checker: bench_spelling FILE loads the US dictionary, checks every word
// of FILE (plain text, UTF-8) with the Preferences' default switches, and builds the
// suggestion list of each unfamiliar word. Prints
//   words <n> unfamiliar <m> load <ms> ms check <ms> ms suggest <us> us
// load and check are the medians of five runs; suggest is the median time of one list.
#include "../common/benchfigures.h"
#include "spelling/WordScanner.h"
#include "spelling/clsSPELLING.h"
#include "startup/ProgramFolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench::median;
using bench::msSince;

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_spelling FILE\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QString text = QString::fromUtf8(in.readAll());
    const QString dict = ProgramFolder::Join(ProgramFolder::shippedDataDir(), "Wordslst_US.dct");

    clsSPELLING spelling;
    std::vector<double> loads;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        spelling.DictionaryFileLoad(dict);
        loads.push_back(msSince(t));
    }
    if (spelling.DictionaryNotFound()) {
        std::fprintf(stderr, "no dictionary at %s\n", qPrintable(dict));
        return 1;
    }

    qsizetype words = 0;
    std::vector<QString> unfamiliar;
    std::vector<double> checks;
    for (int i = 0; i < 5; ++i) {
        WordScanner scanner(spelling.Store(), SpellSwitches{});
        words = 0;
        QElapsedTimer t;
        t.start();
        WordScanner::Hit hit;
        qsizetype from = 0;
        while (scanner.Next(text, from, -1, &hit, &words) == WordScanner::Result::Found) {
            if (i == 0)
                unfamiliar.push_back(text.mid(hit.start, hit.length));
            from = hit.start + hit.length;
        }
        checks.push_back(msSince(t));
    }

    std::vector<double> lists;
    qsizetype shown = 0;
    for (const QString &w : unfamiliar) {
        QElapsedTimer t;
        t.start();
        shown += spelling.SuggestionsFor(w).size();
        lists.push_back(double(t.nsecsElapsed()) / 1e3);
    }
    std::printf("words %lld unfamiliar %zu load %.1f ms check %.2f ms suggest %.1f us\n", (long long)words,
                unfamiliar.size(), median(loads), median(checks), median(lists));
    return shown < 0;
}
