// The command history with 10,000 entries: opening (count and first page)
// and paging through every entry, as a list view scrolled to the end asks.
#include "BenchSupport.h"
#include "utils/UtilDB.h"
#include "utils/Variables.h"
#include "views/HistoryViewModel.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    qputenv("QUORVEL_DATA_DIR", dir.path().toUtf8());
    QCoreApplication app(argc, argv);
    Variables::getInstance()->setDevice_id(1);
    {
        UtilDB db;
        QSqlDatabase c = QSqlDatabase::database(Variables::getInstance()->connection());
        c.transaction();
        QSqlQuery q(c);
        q.prepare("INSERT INTO sms_sent (device_id, date, phone, sms, pending, screen) VALUES (?, ?, ?, ?, 0, ?)");
        for (int i = 0; i < 10000; ++i) {
            q.addBindValue(1);
            q.addBindValue(QStringLiteral("Mon Mar 3 09:05:00 GMT+0100 2025"));
            q.addBindValue(QStringLiteral("+447700900123"));
            q.addBindValue(QStringLiteral("820123 pin %1 relay 1 pulse periods  1 3").arg(i));
            q.addBindValue(QStringLiteral("ChangePinsView"));
            q.exec();
        }
        c.commit();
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
    auto median = [](QList<qint64> v) { std::sort(v.begin(), v.end()); return v.at(v.size() / 2) / 1000.0; };
    std::printf("history, 10000 entries: open (count + first page) %.0f us, every page %.0f us "
                "(%.0f us a page), filtered reload %.0f us\n",
                median(open), median(all), median(all) / 100, median(filtered));
    return 0;
}
