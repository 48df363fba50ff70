#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

// The program and its floor run in turns, each pair giving one ratio, so that
// whatever else the machine does meanwhile weighs on both alike. Which of the
// two goes first alternates. The figure is the median ratio, with the least and
// the greatest beside it.
struct PairedRuns {
    std::vector<double> ours;  // milliseconds
    std::vector<double> floor;
    std::vector<double> ratios;
};

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// `ours` and `floor` each do one run and return the milliseconds it took, so
// that they can leave their preparation out of the time.
template<typename Ours, typename Floor>
PairedRuns runPairs(int pairs, Ours ours, Floor floor)
{
    PairedRuns runs;
    for (int i = 0; i < pairs; ++i) {
        double a, b;
        if (i % 2 == 0) {
            a = ours(i);
            b = floor(i);
        } else {
            b = floor(i);
            a = ours(i);
        }
        runs.ours.push_back(a);
        runs.floor.push_back(b);
        runs.ratios.push_back(a / b);
    }
    return runs;
}

// One line: the median times, the median ratio with its range, and the goal.
inline void reportPairs(const char *what, const PairedRuns &runs, double goal = 0)
{
    const auto [least, most] = std::minmax_element(runs.ratios.begin(), runs.ratios.end());
    std::printf("%-46s %9.2f ms  floor %9.2f ms  ratio %5.2f (%.2f-%.2f, %zu pairs)", what,
                median(runs.ours), median(runs.floor), median(runs.ratios), *least, *most,
                runs.ratios.size());
    if (goal > 0)
        std::printf("  goal <= %.2f", goal);
    std::printf("\n");
    std::fflush(stdout);
}

// The arguments every benchmark takes: --full for the sizes and run counts
// measured by hand, and a folder for the files (a disk to measure); the
// temporary folder when none is given.
struct BenchArguments {
    bool full = false;
    QString folder = QDir::tempPath();
};

inline BenchArguments benchArguments(int argc, char *argv[])
{
    BenchArguments args;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--full") == 0)
            args.full = true;
        else
            args.folder = QString::fromLocal8Bit(argv[i]);
    }
    return args;
}
