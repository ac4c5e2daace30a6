// The command history with 10,000 entries: opening (count and first page)
// and paging through every entry, as a list view scrolled to the end asks.
#include "BenchSupport.h"
#include "store/UtilDB.h"
#include "state/Variables.h"
#include "views/HistoryViewModel.h"

#include <QCoreApplication>
#include <QTemporaryDir>

// Seeds a temporary store with 10,000 sent messages for device 1, then times a fresh view model on
// it in each of 15 rounds. A round takes three timings in a row: start(), fetching until
// canFetchMore() says no, and setting a filter on the list just paged to its end. The medians are
// printed in microseconds.
int main(int argc, char **argv)
{
    QTemporaryDir dir;
    qputenv("QUORVEL_DATA_DIR", dir.path().toUtf8());
    QCoreApplication app(argc, argv);
    Variables::getInstance()->setDevice_id(1);
    {
        UtilDB db;
        UtilDB::begin();
        SmsSentRow row;
        row.device_id = 1;
        row.date = QStringLiteral("Mon Mar 3 09:05:00 GMT+0100 2025");
        row.phone = QStringLiteral("+447700900123");
        row.screen = QStringLiteral("ChangePinsView");
        for (int i = 0; i < 10000; ++i) {
            row.sms = QStringLiteral("820123 pin %1 relay 1 pulse periods  1 3").arg(i);
            db.insert(row);
        }
        UtilDB::commit();
    }
    QList<qint64> open, all, filtered;
    for (int round = 0; round < 15; ++round) {
        QElapsedTimer t;
        t.start();
        HistoryViewModel vm;
        vm.start();
        open << t.nsecsElapsed();
        t.restart();
        while (vm.entries()->canFetchMore({}))
            vm.entries()->fetchMore({});
        all << t.nsecsElapsed();
        t.restart();
        vm.setFilter(QStringLiteral("pin 99"));
        filtered << t.nsecsElapsed();
    }
    // The list comes in by value, so sorting it leaves the caller's alone. With 15 rounds the
    // index is 7, the eighth sorted time and the true middle; 1000.0 turns nanoseconds into
    // microseconds.
    auto median = [](QList<qint64> v) { std::sort(v.begin(), v.end()); return v.at(v.size() / 2) / 1000.0; };
    std::printf("history, 10000 entries: open (count + first page) %.0f us, every page %.0f us "
                "(%.0f us a page), filtered reload %.0f us\n",
                median(open), median(all), median(all) / 100, median(filtered));
    return 0;
}
