#pragma once

// What the in-process benchmarks share: medians, interleaved rounds, and
// instruction counts when run under callgrind (each measured step once more,
// ending in a dump named after the step; run.sh reads the dumps).

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <functional>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define QUORVEL_BENCH_CALLGRIND 1
#endif

namespace Bench {

inline bool underCallgrind()
{
#ifdef QUORVEL_BENCH_CALLGRIND
    return RUNNING_ON_VALGRIND;
#else
    return false;
#endif
}

inline void dumpCounts(const QString &label)
{
#ifdef QUORVEL_BENCH_CALLGRIND
    CALLGRIND_DUMP_STATS_AT(label.toUtf8().constData());
#else
    Q_UNUSED(label);
#endif
}

// A dump of what every thread did so far, left out of the tables, so that
// the next counted step starts from nothing (zeroing the counts would only
// clear the calling thread's).
inline void startCounting()
{
    dumpCounts(QStringLiteral("setup"));
}

inline double median(QList<double> v)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One measured thing: its label and a run that returns milliseconds.
struct Case
{
    QString label;
    std::function<double()> run;
    QList<double> ms;
};

// Runs every case once to warm up, then `runs` rounds, one of each case per
// round, so that drift on the machine hits every case alike. Under callgrind
// each case runs once more, counted on its own.
inline void measure(QList<Case> &cases, int runs, const QString &group)
{
    for (Case &c : cases)
        c.run();
    if (underCallgrind()) {
        for (Case &c : cases) {
            startCounting();
            c.ms.append(c.run());
            dumpCounts(group + QLatin1Char('/') + c.label);
        }
        return;
    }
    for (int i = 0; i < runs; ++i) {
        for (Case &c : cases)
            c.ms.append(c.run());
    }
}

inline double elapsedMs(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

} // namespace Bench
