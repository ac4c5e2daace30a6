// Fills a store for the benchmarks: N devices with their three relay names,
// ROWS (100 unless given) rows in every feature table of device 1 (one row where the table holds
// one per device), and 99 PIN codes for device 2, one below the screen's
// limit, for the confirmed-command benchmark.
#include "commands/Commands.h"
#include "store/UtilDB.h"
#include "state/Variables.h"

#include <QCoreApplication>
#include <QDateTime>

// Opens the store in the given directory and fills it through the store's own insert methods,
// between one begin() and one commit(). The directory goes into the environment before the store
// object is built. The inserts share one error callback, so a failed row does not stop the
// seeding: the rest is still inserted and committed, and the exit code is 1. A wrong number of
// arguments exits with 2.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        qWarning("usage: bench_seed data-dir devices [rows]");
        return 2;
    }
    const int rows = argc == 4 ? QString::fromLocal8Bit(argv[3]).toInt() : 100;
    qputenv("QUORVEL_DATA_DIR", argv[1]);
    const int devices = QString::fromLocal8Bit(argv[2]).toInt();
    UtilDB db;
    if (!db.openError().isEmpty()) {
        qWarning("bench_seed: %s", qPrintable(db.openError()));
        return 1;
    }
    bool failed = false;
    const UtilDB::ErrorFn fail = [&](const StoreError &e) {
        // Prints the first error only, as one cause could otherwise repeat for thousands of rows.
        if (!failed)
            qWarning("bench_seed: %s", qPrintable(e.detail));
        failed = true;
    };
    UtilDB::begin();
    for (int i = 1; i <= devices; ++i) {
        // Device 1 becomes "Gate 1", serial 820001, phone +447700900001, the values the screens
        // benchmark sets as its current device. Four digits is a minimum width: device 10000 gets
        // a number one digit longer.
        db.insertDevice(QStringLiteral("Gate %1").arg(i), QString::number(820000 + i),
                        QStringLiteral("+44770090%1").arg(i, 4, 10, QLatin1Char('0')), 1, {}, fail);
        // Relays name their device by the loop counter, not by an id handed back, so this counts
        // on devices being numbered from 1 in the order inserted.
        for (int r = 1; r <= 3; ++r)
            db.insertRelay(QString::number(i), QString::number(r), QStringLiteral("Relay %1").arg(r), {}, fail);
    }

    const QString d = QStringLiteral("1");
    const QDateTime at(QDate(2025, 3, 3), QTime(9, 5));
    const QString date = Commands::storedDateTime(at);
    // 3 March 09:05 plus 30 days and 8 hours is 2 April 17:05, so the end differs from the start
    // in both date and time.
    const QString later = Commands::storedDateTime(at.addDays(30).addSecs(8 * 3600));
    for (int i = 0; i < rows; ++i) {
        // Some tables below are numbered from 0 (`n`) and others from 1 (`n1`).
        const QString n = QString::number(i), n1 = QString::number(i + 1);
        const QString phone = QStringLiteral("+4477009%1").arg(i, 5, 10, QLatin1Char('0'));
        const QString phone2 = QStringLiteral("+4477019%1").arg(i, 5, 10, QLatin1Char('0'));
        db.insertAuthorised(d, phone, "Caller " + n, "1", "pulse", "", "", "0", "1", "0", "0", {}, fail);
        db.insertPinCode(d, QString::number(1000 + i), "pulse", "", "on", {}, fail);
        db.insertCallButton(d, n, "Office", phone, "20", "1", "0", "0", "Desk", phone2, "20", "0", "1",
                            "0", "", "", "20", "0", "0", "0", {}, fail);
        // Codes stay distinct while the letters wrap after 26: row 27 gets 30027 and "B".
        db.insertButtonName(d, n, QString::number(30000 + i), QString(QChar('A' + i % 26)), {}, fail);
        db.insertProfiles(d, n1, "1", date, "1", later, "1", date, "1", later, "1", "1", "1", "1", "1",
                          "0", "0", {}, fail);
        // The screen stores alert n on input n.
        db.insertAuxInputAlerts(d, n1, n1, "1", "30", phone, "Site " + n,
                                phone2, "Guard " + n, "", "", "Gate " + n + " forced", "5", {}, fail);
        db.insertSetting(d, n1, QString::number(1 + i % 9), {}, fail);
        db.insertAlert(d, n1, QString::number(i % 4 + 1), phone, "Site " + n, "Alert " + n, {}, fail);
        db.insertEntrance(d, phone, "Caller " + n, "1", "Entrance " + n, QString::number(i % 3 + 1), {}, fail);
    }
    // One row per device in these.
    db.insertTradeButton(d, "1", "0", "0", "1", "0", "0", "1", "0", "0", "1", "0", "0", {}, fail);
    db.insertRecurringAlerts(d, date, date, "1", "0", "+447700900001", "Owner", "", "", "", "",
                             "Service the gate", "3", {}, fail);
    db.insertPaygBalanceAlerts(d, date, date, "1", "0", "+447700900001", "Owner", "", "", "", "",
                               "*#100#", "+447700900002", "Network", "2", {}, fail);

    // Codes 2001 to 2099. The command benchmark adds 2001 again, which replaces that row, so its
    // count stays at 99 on every run.
    for (int i = 1; i < 100; ++i)
        db.insertPinCode(QStringLiteral("2"), QString::number(2000 + i), "pulse", "", "", {}, fail);
    UtilDB::commit();
    return failed ? 1 : 0;
}
