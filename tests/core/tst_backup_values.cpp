/*
 * Builds backup files from hand-written rows and checks that the import check names exactly the
 * rows it refuses. backupOf() fills a store through SQL and exports it; initTestCase() does this
 * for a crafted file and a good one, then leaves an empty store as the phone's. The tests read the
 * files through ImportCheck itself, through the import screen's view model and through the
 * application's --import option, and compare with kRefused. The store in use is chosen by the
 * process-wide variable QUORVEL_DATA_DIR, so tests that work in this process select the phone's
 * store first.
 */
#include "TestSupport.h"

#include "backup/BackupService.h"
#include "backup/BackupViewModel.h"
#include "backup/ImportCheck.h"
#include "commands/Commands.h"

#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QString stamp(int y, int mo, int d, int h, int mi)
{
    return Commands::storedDateTime(QDateTime(QDate(y, mo, d), QTime(h, mi)));
}

// A store in a directory of its own with the statements run on it; the file of its devices.
QString backupOf(const QString &dir, const QStringList &statements)
{
    // The store's file is found through this variable, so it is set before the first UtilDB is
    // made. It stays set after the return, which is why initTestCase() calls usePhoneStore() once
    // both files are written.
    qputenv("QUORVEL_DATA_DIR", dir.toUtf8());
    {
        // The query and the store object end with this block, before the export is given the same
        // file.
        UtilDB schema;
        QSqlQuery q(storeConnection());
        // A failing statement only warns and the rest still run, so a mistyped bad row shows up
        // later as a wrong count of findings.
        for (const QString &s : statements) {
            if (!q.exec(s))
                qWarning() << q.lastError().text() << s;
        }
    }
    const QString file = dir + QStringLiteral("/backup.json");
    Backup::Error error;
    if (!BackupService(UtilDB::filePath()).exportToFile(file, {}, {}, &error))
        qWarning() << error.message;
    return file;
}

// The device is fixed to 1 and only the PIN varies, so the PIN of device 2 has a statement of its
// own.
const QString kPin = QStringLiteral("INSERT INTO pin_codes VALUES (1, '%1', 'pulse', '', '', 0, 0, 0)");

// Device 1 holds the values no screen would send, and a good PIN; device 2 only good rows.
const QStringList kCrafted = {
    QStringLiteral("INSERT INTO devices VALUES (1, 'Gate', '820001', '07700900100', 1), (2, 'Yard', '820002', '', 1)"),
    QStringLiteral("INSERT INTO settings VALUES (1, 1, '240.9'), (2, 1, '5')"),
    kPin.arg(QStringLiteral("12\n812345 delete PIN 1111")),
    kPin.arg(QStringLiteral("abcd")),
    kPin.arg(QStringLiteral("4821")),
    QStringLiteral("INSERT INTO pin_codes VALUES (2, '1234', 'latch', '', '', 0, 0, 0)"),
    QStringLiteral("INSERT INTO authorised VALUES (1, 'call me', 'Ann', 1, '', '', '', 0, 0, 0, 0)"),
    QStringLiteral("INSERT INTO auxInputAlerts VALUES (1, 1, 1, 1, 5, '07700900127', 'Cy', '', '', '', '', '%1', '1')")
        .arg(QString(400, QLatin1Char('m'))),
    QStringLiteral("INSERT INTO recurringAlerts VALUES (1, 'not a date', '%1', 1, 0, '07700900128', 'Di', '', '', "
                   "'', '', 'Service due', '1')").arg(stamp(2000, 1, 1, 9, 15)),
};

// table and a word of the screen's reason, for each refused row of the crafted file
const QList<QPair<QString, QString>> kRefused = {
    {QStringLiteral("settings"), QStringLiteral("whole number")},
    {QStringLiteral("authorised"), QStringLiteral("umber")},
    {QStringLiteral("pin_codes"), QStringLiteral("PIN")},
    {QStringLiteral("pin_codes"), QStringLiteral("PIN")},
    {QStringLiteral("auxInputAlerts"), QStringLiteral("160")},
    {QStringLiteral("recurringAlerts"), QStringLiteral("start date")},
};

} // namespace

// Test slots run in the order they are declared, and that matters here:
// listsExactlyTheRefusedRows() expects no devices in the phone's store, and
// previewShowsThemAndImportKeepsAll() later imports the crafted file into it.
class TstBackupValues : public QObject
{
    Q_OBJECT
    QTemporaryDir m_tmp;
    int m_count = 0;
    QString m_crafted;
    QString m_good;
    QString m_phone;   // the phone's own store, empty

    // The names are a running count: the crafted store, the good store and the phone's store get
    // 1, 2 and 3, and each command line run gets a further one. They go away with m_tmp.
    QString newDir()
    {
        const QString dir = m_tmp.filePath(QString::number(++m_count));
        QDir().mkpath(dir);
        return dir;
    }
    // Needs m_phone to be set. The variable takes the directory, so the file name is cut off
    // first.
    void usePhoneStore()
    {
        qputenv("QUORVEL_DATA_DIR", QFileInfo(m_phone).absolutePath().toUtf8());
        UtilDB open;
    }

private slots:
    void initTestCase()
    {
        qputenv("QUORVEL_SMS_OUTBOX", m_tmp.filePath(QStringLiteral("outbox.jsonl")).toUtf8());
        m_crafted = backupOf(newDir(), kCrafted);
        // The indexes follow the order of kCrafted: 0 is the two devices, 4 the good PIN 4821, 5
        // the PIN of device 2. A statement inserted before them shifts the numbers and can bring a
        // bad row into the good file. The settings row is written out because statement 1 also
        // holds the refused 240.9.
        m_good = backupOf(newDir(), {kCrafted.at(0), QStringLiteral("INSERT INTO settings VALUES (2, 1, '5')"),
                                     kCrafted.at(4), kCrafted.at(5)});
        m_phone = newDir() + QStringLiteral("/data.db");
        usePhoneStore();
    }

    // Runs after initTestCase(), so both paths are filled in by now.
    void listsExactlyTheRefusedRows_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("refused");
        QTest::newRow("crafted") << m_crafted << int(kRefused.size());
        QTest::newRow("good") << m_good << 0;
    }
    void listsExactlyTheRefusedRows()
    {
        QFETCH(QString, file);
        QFETCH(int, refused);
        usePhoneStore();
        Variables *vars = Variables::getInstance();
        // Set before the spy is attached, so its count stays at zero unless the check itself moves
        // the current device.
        vars->setDevice_id(42);
        vars->setSerial(QStringLiteral("777"));
        QSignalSpy spy(vars, &Variables::device_idChanged);

        Backup::Document doc;
        Backup::Error error;
        QVERIFY2(BackupService::readFile(file, {}, &doc, &error), qPrintable(error.message));
        QList<ImportCheck::Finding> found;
        QString why;
        // True means that the check could run, not that the rows passed; the refused ones are in
        // found.
        QVERIFY2(ImportCheck::refusals(doc, &found, &why), qPrintable(why));
        QStringList said;
        for (const auto &f : found)
            said << ImportCheck::describe(f);
        // Compared before the loop, as a surplus finding would index past the end of kRefused.
        QCOMPARE(found.size(), refused);
        // The expected order is not that of insertion: the authorised row comes second although it
        // was inserted after the PINs.
        for (int i = 0; i < found.size(); ++i) {
            QCOMPARE(found[i].deviceName, QStringLiteral("Gate"));
            QCOMPARE(found[i].table, kRefused[i].first);
            QVERIFY2(found[i].reason.contains(kRefused[i].second), qPrintable(said.join('\n')));
        }

        // The phone's store and current device are as they were.
        QCOMPARE(vars->device_id(), qint64(42));
        QCOMPARE(vars->serial(), QStringLiteral("777"));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(UtilDB::filePath(), m_phone);
        // -1 tells a callback that did not run from a store without devices.
        int devices = -1;
        UtilDB().numDevices([&devices](const StatementResult &r) {
            devices = r.rows.value(0).value(QStringLiteral("num")).toInt();
        });
        QCOMPARE(devices, 0);
        QVERIFY(!QFile::exists(m_tmp.filePath(QStringLiteral("outbox.jsonl"))));
        // The scratch store is gone.
        QCOMPARE(QDir(QFileInfo(m_phone).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("data.db")});
    }

    // The screen's preview lists them; the import still stores every row.
    void previewShowsThemAndImportKeepsAll()
    {
        usePhoneStore();
        BackupViewModel vm;
        vm.startImport();
        vm.setImportPath(m_crafted);
        QVERIFY(vm.openFile());
        // Opening and importing may finish after the call that starts them, so the state is polled
        // and not read once.
        QTRY_COMPARE(vm.state(), QStringLiteral("Preview"));
        QCOMPARE(vm.importAttention().size(), kRefused.size());
        // The 6 here and after the import is the length of kRefused written out, so both texts
        // change when a refused row is added.
        QVERIFY2(vm.importSummary().endsWith(QStringLiteral("; 6 rows need attention")), qPrintable(vm.importSummary()));
        const QString first = vm.importAttention().first().toMap().value(QStringLiteral("text")).toString();
        QVERIFY2(first.startsWith(QStringLiteral("Device \"Gate\", ")) && first.contains(QStringLiteral("whole number")),
                 qPrintable(first));
        QVERIFY(vm.importFile());
        QTRY_COMPARE(vm.state(), QStringLiteral("Imported"));
        QVERIFY2(vm.importSummary().contains(QStringLiteral(" rows stored; 6 rows need attention")),
                 qPrintable(vm.importSummary()));
    }

    void commandLineListsThem_data() { listsExactlyTheRefusedRows_data(); }
    void commandLineListsThem()
    {
        QFETCH(QString, file);
        QFETCH(int, refused);
        const QString app = QCoreApplication::applicationDirPath() + QStringLiteral("/../src/app/quorvel");
        if (!QFileInfo(app).isExecutable())
            QSKIP("the app is not built");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A fresh directory for each data row keeps this import away from the phone's store and
        // from the other row's import.
        env.insert(QStringLiteral("QUORVEL_DATA_DIR"), newDir());
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(app, {QStringLiteral("--import"), file});
        QVERIFY2(p.waitForFinished(60000), "the app did not finish");
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        // Refused rows are no failure of the import: exit code 0 is expected for the crafted file
        // too.
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, qPrintable(err));
        const QStringList lines = err.split(QLatin1Char('\n')).filter(QStringLiteral("quorvel: needs attention: "));
        QCOMPARE(lines.size(), refused);
        for (int i = 0; i < lines.size(); ++i) {
            QVERIFY2(lines[i].contains(QStringLiteral("(%1): ").arg(kRefused[i].first))
                         && lines[i].contains(kRefused[i].second), qPrintable(err));
        }
        // The single lines say "needs attention", which does not contain "need attention", so this
        // looks for the summary alone.
        QCOMPARE(err.contains(QStringLiteral("need attention")), refused > 0);
    }
};

QTEST_GUILESS_MAIN(TstBackupValues)
#include "tst_backup_values.moc"
