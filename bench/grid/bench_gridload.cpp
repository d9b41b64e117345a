// Loads random files into a grid control for a while (default 60 s; the first argument gives
// the seconds) and reports how many it read, how many were grid files and the peak memory;
// then times a load of the largest grid the control holds. Runs offscreen.
#include "controls/grid/GridText.h"
#include "controls/grid/grd.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

namespace {
long peakMiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

QByteArray randomFile(QRandomGenerator &rng)
{
    static const char alphabet[] = "0123456789||,,\"\"\r\n\r\n ab";
    QByteArray b;
    switch (rng.bounded(4)) {
    case 0: b = QByteArray::number(rng.bounded(12000)) + "|"; break;
    case 1: b = QByteArray::number(qint64(rng.generate64() >> rng.bounded(64))) + "|"; break;
    default: break;
    }
    const int n = int(rng.bounded(rng.bounded(10) == 0 ? 200000 : 4000));
    for (int i = 0; i < n; ++i)
        b += rng.bounded(8) == 0 ? char(rng.bounded(256)) : alphabet[rng.bounded(int(sizeof alphabet) - 1)];
    return b;
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? qMax(1, atoi(argv[1])) : 60;
    QTemporaryDir dir;
    const QString path = dir.filePath("fuzz.grd");
    grd grid;
    QRandomGenerator rng{quint32(QDateTime::currentMSecsSinceEpoch())};
    QElapsedTimer t;
    t.start();
    long files = 0, accepted = 0;
    QObject::connect(&grid, &grd::FileError, [&](const QString &, const QString &) { --accepted; });
    while (t.elapsed() < seconds * 1000LL) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(randomFile(rng));
        f.close();
        ++accepted;
        grid.GridLoad(path);
        ++files;
        if (qint64(grid.RowsCurrent()) * grid.ColsCurrent() > zavgrid::MaxCells) {
            std::printf("gridload fuzz: grid beyond its bounds after file %ld\n", files);
            return 1;
        }
    }
    std::printf("gridload fuzz: %ld files in %d s, %ld grid files, peak memory %ld MiB\n", files, seconds, accepted,
                peakMiB());

    // The largest grid: as many cells as a grid holds, ten characters each.
    QStringList cells(int(zavgrid::MaxCells), QStringLiteral("0123456789"));
    QFile big(path);
    if (!big.open(QIODevice::WriteOnly))
        return 1;
    big.write(zavgrid::GridFileWrite(100, "big", cells));
    big.close();
    t.restart();
    const QString header = grid.GridLoad(path);
    std::printf("gridload large: %lld cells in %lld ms (%s), peak memory %ld MiB\n",
                qint64(grid.RowsCurrent()) * grid.ColsCurrent(), t.elapsed(), header == "big" ? "ok" : "failed",
                peakMiB());
    return header == "big" ? 0 : 1;
}
