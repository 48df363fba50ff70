#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <cstdio>

// The best of several runs, in milliseconds: the least disturbed by the machine.
template<typename F>
double bestOf(int runs, F f)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        best = std::min(best, double(t.nsecsElapsed()) / 1e6);
    }
    return best;
}

inline void report(const char *what, double ours, double baseline)
{
    std::printf("%-44s %9.2f ms   baseline %9.2f ms   ratio %5.2f\n", what, ours, baseline,
                ours / baseline);
}

// Where the files of a run go: the folder given as the first argument, or the
// temporary folder, so that a benchmark can be pointed at the disk to measure.
inline QString scratchTemplate(int argc, char *argv[])
{
    const QString base = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    return base + QStringLiteral("/bench-XXXXXX");
}
