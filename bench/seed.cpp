// Fills a store for the benchmarks: N devices, and 100 rows in each feature
// table of device 1.
#include "utils/UtilDB.h"
#include "utils/Variables.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        qWarning("usage: bench_seed data-dir devices");
        return 2;
    }
    qputenv("QUORVEL_DATA_DIR", argv[1]);
    const int devices = QString::fromLocal8Bit(argv[2]).toInt();
    UtilDB db;
    QSqlDatabase::database(Variables::getInstance()->connection()).transaction();
    for (int i = 1; i <= devices; ++i) {
        db.insertDevice(QStringLiteral("Gate %1").arg(i), QString::number(820000 + i),
                        QStringLiteral("+44770090%1").arg(i, 4, 10, QLatin1Char('0')));
        for (int r = 1; r <= 3; ++r)
            db.insertRelay(QString::number(i), QString::number(r), QStringLiteral("Relay %1").arg(r));
    }
    for (int i = 0; i < 100; ++i) {
        const QString n = QString::number(i);
        const QString phone = QStringLiteral("+4477009%1").arg(i, 5, 10, QLatin1Char('0'));
        db.insertAuthorised("1", phone, "Caller " + n, "1", "pulse", "", "", "0", "0", "0", "0");
        db.insertPinCode("1", QStringLiteral("%1").arg(1000 + i), "pulse", "", "");
    }
    for (int b = 0; b < 10; ++b) {
        db.insertCallButton("1", QString::number(b), "A", "+441", "20", "1", "0", "0", "B", "+442",
                            "20", "0", "0", "0", "", "", "20", "0", "0", "0");
        db.updateButtonName("1", QString::number(b), QString::number(30000 + b), QString(QChar('A' + b)));
    }
    QSqlDatabase::database(Variables::getInstance()->connection()).commit();
    return 0;
}
