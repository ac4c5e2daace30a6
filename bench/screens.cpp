// Pushing each feature screen to its first frame: the app's window on a
// seeded store, the current device set to device 1, each push from the
// feature menu and popped back before the next.
//   screens DATA_DIR RUNS          warm pushes of every screen, against an
//                                  empty page pushed the same way, and the
//                                  share spent in the store
//   screens DATA_DIR RUNS SCREEN   a fresh process: SCREEN's first push, then
//                                  RUNS warm pushes of it (one line: screen,
//                                  first ms, warm median ms)
//   screens --list                 the screens, one a line
// Before the first push the app is left to settle as a user's first tap
// leaves it: until it has done what it does once idle.
#include "BenchSupport.h"
#include "WindowDriver.h"

#include "state/AppSetup.h"
#include "store/UtilDB.h"
#include "state/Variables.h"
#include "views/ScreenTable.h"

#include <QGuiApplication>
#include <algorithm>
#include <random>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

// Times how long a screen takes from its push to the next frame, and how much of that the store
// uses. Driver runs script in the window's QML context and spins event loops until a frame or an
// idle stack is seen, while StoreClock adds up store work through a hook that is installed before
// any QML loads. Each Push goes through the same cycle: push, check what came on top, wait, pop,
// wait. A first pass gives the cold figures; after it come either the counted pass under callgrind
// or the shuffled rounds behind the table.
Q_IMPORT_QML_PLUGIN(Quorvel_CorePlugin)
Q_IMPORT_QML_PLUGIN(QuorvelPlugin)

namespace {

// One page to push and its figures. Entry i of `ms` and `storeMs` belongs to round i, which is
// what lets a push be paired with the floor's push of the same round. `opens` and `statements` are
// overwritten by each run, so the table shows those of the last.
struct Push
{
    QString label;
    QString objectName;
    QString js;
    double coldMs = 0;
    QList<double> ms;
    QList<double> storeMs;
    int opens = 0;
    int statements = 0;
};

// Time spent in the store (opening with its schema, and statements), taken
// by the store's work hook.
struct StoreClock
{
    qint64 openNs = 0;
    qint64 statementNs = 0;
    int opens = 0;
    int statements = 0;

    void install()
    {
        // The hook keeps a pointer to this object, so the clock must outlive the store work it
        // measures. Copies of the clock are plain snapshots of the counters and receive nothing.
        UtilDB::setWorkHook([this](UtilDB::Work work, const std::function<void()> &run) {
            QElapsedTimer timer;
            timer.start();
            run();
            const qint64 ns = timer.nsecsElapsed();
            if (work == UtilDB::Work::Open) {
                openNs += ns;
                ++opens;
            } else {
                statementNs += ns;
                ++statements;
            }
        });
    }
    double ns() const { return double(openNs + statementNs); }
};

} // namespace

// Events until the registry says it has nothing left to do once idle
// (`idleWorkDone`), as a user's first tap finds it; at most 10 s.
void settle(QObject *registry, Driver &driver)
{
    QElapsedTimer t;
    t.start();
    while (registry->property("idleWorkDone").isValid() && !registry->property("idleWorkDone").toBool()
           && t.elapsed() < 10000) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    driver.waitIdle();
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    AppSetup::configureApplication();
    if (argc == 2 && QByteArray(argv[1]) == "--list") {
        for (const ScreenInfo &screen : ScreenTable::menuScreens())
            std::printf("%s\n", qPrintable(screen.view));
        return 0;
    }
    QString only;
    if (argc == 4) {
        only = QString::fromLocal8Bit(argv[3]);
        argc = 3;
    }
    const int runs = storeAndRuns(argc, argv, "usage: bench_screens data-dir runs [screen] | --list");
    StoreClock storeClock;
    storeClock.install();

    QQmlEngine engine;
    QQuickWindow *window = appWindow(engine);
    QObject *root = window;
    Driver driver(window);
    driver.waitIdle();

    // The registry on this store shows the device list, not the first form.
    QObject *registry = driver.current();
    auto *list = registry ? registry->findChild<QQuickItem *>(QStringLiteral("listDevices")) : nullptr;
    const int shown = list ? list->property("count").toInt() : 0;
    if (!registry || registry->objectName() != QLatin1String("MainView")
        || registry->property("state").toString() != QLatin1String("SelectDevice") || shown == 0 || !list->isVisible())
        die(QStringLiteral("the registry does not show its device list"));
    settle(registry, driver);

    Variables *vars = Variables::getInstance();
    vars->setDevice_id(1);
    vars->setName(QStringLiteral("Gate 1"));
    vars->setSerial(QStringLiteral("820001"));
    vars->setPhone(QStringLiteral("+447700900001"));
    driver.eval(QStringLiteral("pushScreen('CommandListView')"));
    driver.waitIdle();

    auto once = [&](Push &p, double *ms, double *store, const QString &label = {}) {
        const StoreClock before = storeClock;
        *ms = driver.timeToFrame(p.js, label);
        *store = (storeClock.ns() - before.ns()) / 1e6;
        p.opens = storeClock.opens - before.opens;
        p.statements = storeClock.statements - before.statements;
        QObject *top = driver.current();
        if (!top || top->objectName() != p.objectName)
            die(QStringLiteral("%1 did not come on top").arg(p.objectName));
        driver.waitIdle();
        driver.eval(QStringLiteral("popScreen()"));
        driver.waitIdle();
    };

    if (!only.isEmpty()) {
        Push p{only, only, QStringLiteral("pushScreen('%1')").arg(only)};
        double store = 0;
        const bool counted = Bench::underCallgrind();
        once(p, &p.coldMs, &store, counted ? QStringLiteral("first/") + only : QString());
        if (counted) {
            double ms = 0;
            once(p, &ms, &store);
            once(p, &ms, &store, QStringLiteral("warm/") + only);
            return 0;
        }
        for (int i = 0; i < runs; ++i) {
            double ms = 0;
            once(p, &ms, &store);
            p.ms.append(ms);
        }
        std::printf("%s\t%.3f\t%.3f\n", qPrintable(only), p.coldMs, Bench::median(p.ms));
        delete root;
        return 0;
    }
    std::printf("registry: %s, listDevices shows %d devices\n",
                qPrintable(registry->property("state").toString()), shown);

    QList<Push> pushes;
    pushes.append({QStringLiteral("empty page (floor)"), QStringLiteral("EmptyPage"),
                   QStringLiteral("stack.push('qrc:/QuorvelBench/EmptyPage.qml', {})")});
    for (const ScreenInfo &screen : ScreenTable::menuScreens())
        pushes.append({screen.view, screen.view, QStringLiteral("pushScreen('%1')").arg(screen.view)});

    // A first push of each, left out: the warm figures follow.
    for (Push &p : pushes) {
        double ms = 0, store = 0;
        once(p, &ms, &store);
    }
    if (Bench::underCallgrind()) {
        for (Push &p : pushes) {
            double ms = 0, store = 0;
            once(p, &ms, &store, QStringLiteral("push/") + p.label);
        }
        return 0;
    }
    // Each round in a new order (a fixed seed, the same on every run).
    std::mt19937 shuffle(20250303);
    QList<qsizetype> order;
    for (qsizetype i = 0; i < pushes.size(); ++i)
        order.append(i);
    for (int i = 0; i < runs; ++i) {
        std::shuffle(order.begin(), order.end(), shuffle);
        for (qsizetype k : order) {
            Push &p = pushes[k];
            double ms = 0, store = 0;
            once(p, &ms, &store);
            p.ms.append(ms);
            p.storeMs.append(store);
        }
    }

    // x floor: the median of each round's ratio to the empty page's push.
    const Push &floor = pushes.first();
    std::printf("%-30s %9s %8s %9s %8s %9s\n", "warm push to first frame", "median ms", "x floor",
                "store ms", "store %", "open+stmt");
    for (const Push &p : pushes) {
        const double ms = Bench::median(p.ms), store = Bench::median(p.storeMs);
        QList<double> ratios;
        for (qsizetype i = 0; i < p.ms.size() && i < floor.ms.size(); ++i)
            ratios.append(p.ms[i] / floor.ms[i]);
        std::printf("%-30s %9.2f %8.2f %9.2f %7.1f%% %6d+%-2d\n", qPrintable(p.label), ms,
                    Bench::median(ratios), store, ms > 0 ? 100 * store / ms : 0.0, p.opens, p.statements);
    }
    delete root;
    return 0;
}
