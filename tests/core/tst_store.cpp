#include "TestSupport.h"
#include "utils/UtilDB.h"

#include <QSqlDatabase>
#include <QSqlQuery>

class TestStore : public QObject
{
    Q_OBJECT
    TempStore store;

    static StatementResult run(std::function<void(UtilDB &, UtilDB::ResultFn, UtilDB::ErrorFn)> op,
                               QString *error = nullptr)
    {
        UtilDB db;
        StatementResult out;
        bool called = false;
        op(db, [&](const StatementResult &r) { out = r; called = true; },
           [&](const StoreError &e) { if (error) *error = e.detail; });
        if (!called && !error)
            qWarning("statement failed");
        return out;
    }

    static QStringList columns(const QString &table)
    {
        QStringList names;
        UtilDB db;
        QSqlQuery q(QSqlDatabase::database(Variables::getInstance()->connection()));
        q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
        while (q.next())
            names << q.value(1).toString();
        return names;
    }

private slots:
    void init() { store.clear(); }

    void freshStoreHasFullSchema()
    {
        UtilDB db;
        QVERIFY(db.openError().isEmpty());
        QSqlQuery q(QSqlDatabase::database(Variables::getInstance()->connection()));
        q.exec("SELECT name FROM sqlite_master WHERE type = 'table' AND name != 'sqlite_sequence' ORDER BY rowid");
        QStringList tables;
        while (q.next())
            tables << q.value(0).toString();
        QCOMPARE(tables, QStringList({"devices", "relays", "sms_sent", "call_buttons", "button_names",
                                      "pin_codes", "authorised", "alerts", "entrance", "profiles",
                                      "tradeButton", "auxInputAlerts", "recurringAlerts",
                                      "paygBalanceAlerts", "settings"}));
        const StatementResult r = run([](UtilDB &d, auto ok, auto err) { d.numDevices(ok, err); });
        QCOMPARE(r.rows.size(), 1);
        QCOMPARE(r.rows[0].value("num").toInt(), 0);
        QCOMPARE(QFile::permissions(store.dbPath()),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    }

    void auxAlertsAcceptTriggerColumn()
    {
        const StatementResult r = run([](UtilDB &d, auto ok, auto err) {
            d.insertAuxInputAlerts("1", "1", "1", "2", "10", "p1", "n1", "", "", "", "", "m", "3", ok, err);
        });
        QCOMPARE(r.rowsAffected, 1);
        const StatementResult g = run([](UtilDB &d, auto ok, auto err) { d.getAuxInputAlerts("1", ok, err); });
        QCOMPARE(g.rows.size(), 1);
        QCOMPARE(g.rows[0].value("trigger").toInt(), 2);
    }
};

QTEST_GUILESS_MAIN(TestStore)
#include "tst_store.moc"
