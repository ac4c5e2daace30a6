#include "TestSupport.h"
#include "state/DeviceSelected.h"
#include "store/UtilDB.h"
#include "views/MainViewModel.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

class TestMainViewModel : public QObject
{
    Q_OBJECT
    TempStore store;

    // Stores a device without going through the view model, so a running one learns of it only at
    // its next start(). The id is written by the result callback and returned straight afterwards,
    // which relies on insertDevice() calling back before it returns; without a callback the result
    // is 0.
    static int addRow(const QString &name, const QString &serial, const QString &phone, int sms = 1)
    {
        UtilDB db;
        int id = 0;
        db.insertDevice(name, serial, phone, sms,
                        [&](const StatementResult &r) { id = r.lastInsertRowId.toInt(); });
        return id;
    }

    // Returns each row as a map from column name to value. A failed query logs a warning and gives
    // an empty list, the same result as an empty table. Callers use value(0) on the list, which
    // yields an empty map when there is no row, so a missing row fails the comparison instead of
    // reading out of range.
    static QList<QVariantMap> rows(const QString &sql)
    {
        QList<QVariantMap> out;
        QSqlQuery q(storeConnection());
        if (!q.exec(sql))
            qWarning() << q.lastError().text();
        while (q.next()) {
            QVariantMap row;
            for (int i = 0; i < q.record().count(); ++i)
                row.insert(q.record().fieldName(i), q.value(i));
            out << row;
        }
        return out;
    }

    // QVERIFY2 returns only from the function it stands in, so a failed statement marks the test
    // as failed but the calling test carries on with its next line.
    static void exec(const QString &sql)
    {
        QSqlQuery q(storeConnection());
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
    }

    // Asks the model through index() and data() as a view would, so reading a name can also load
    // the page that holds it.
    static QString rowName(MainViewModel &vm, int i)
    {
        return vm.devices()->data(vm.devices()->index(i), DeviceListModel::NameRole).toString();
    }

    // Only sets the form's fields; confirmForm() is what checks and stores them.
    static void fill(MainViewModel &vm, const QString &name, const QString &serial,
                     const QString &phone)
    {
        vm.setName(name);
        vm.setSerial(serial);
        vm.setPhone(phone);
    }

private slots:
    void init() { store.clear(); }

    // The empty form is already the state before start(), and start() on an empty store must keep
    // it.
    void firstStartShowsEmptyForm()
    {
        MainViewModel vm;
        QCOMPARE(vm.state(), QString("AddFirstDevice"));
        vm.start();
        QCOMPARE(vm.state(), QString("AddFirstDevice"));
        QCOMPARE(vm.helpTopic(), QString("AddDevice"));
        QVERIFY(vm.name().isEmpty() && vm.serial().isEmpty() && vm.phone().isEmpty());
        QCOMPARE(vm.devices()->count(), 0);
        // The database file has to exist after start() even though no device was saved.
        QVERIFY(QFile::exists(store.dbPath()));

        Variables *v = Variables::getInstance();
        // With no device chosen the singleton holds id 0, empty texts and the default relay names,
        // but sms is 1, not 0.
        QCOMPARE(v->device_id(), 0);
        QVERIFY(v->name().isEmpty() && v->serial().isEmpty() && v->phone().isEmpty());
        QCOMPARE(v->sms(), 1);
        QCOMPARE(QStringList({v->relay1(), v->relay2(), v->relay3()}),
                 QStringList({"Relay 1", "Relay 2", "Relay 3"}));
    }

    // A stored device is never preselected: the index is -1 even though two rows are loaded.
    void storedDevicesShowListWithNothingSelected()
    {
        addRow("Front gate", "820123", "+447700900123");
        addRow("Yard door", "710001", "07700900456");
        MainViewModel vm;
        vm.start();
        QCOMPARE(vm.state(), QString("SelectDevice"));
        QCOMPARE(vm.helpTopic(), QString("SelectDevice"));
        QCOMPARE(vm.selectedIndex(), -1);
        QCOMPARE(vm.devices()->count(), 2);
        const QModelIndex second = vm.devices()->index(1);
        QCOMPARE(vm.devices()->data(second, DeviceListModel::NameRole).toString(), QString("Yard door"));
        QCOMPARE(vm.devices()->data(second, DeviceListModel::SerialRole).toString(), QString("710001"));
        QCOMPARE(vm.devices()->data(second, DeviceListModel::PhoneRole).toString(), QString("07700900456"));
    }

    void formChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("message");
        // The fields are checked in the order name, serial, phone, and just the first gap is
        // reported, so an empty form complains about the name alone.
        QTest::newRow("all empty") << "" << "" << "" << "Name is mandatory";
        QTest::newRow("name only") << "Gate" << "" << "" << "Serial number is mandatory";
        // The phone is filled, but the missing serial is still what gets reported.
        QTest::newRow("no serial") << "Gate" << "" << "0770" << "Serial number is mandatory";
        QTest::newRow("no phone") << "Gate" << "820123" << "" << "Phone number is mandatory";
        QTest::newRow("no name") << "" << "820123" << "0770" << "Name is mandatory";
        // Fields are not trimmed before the check, so one space counts as a value; the empty
        // message marks this row as the accepted case.
        QTest::newRow("single spaces pass") << " " << " " << " " << "";
    }

    // An empty expected message means the form is accepted. Otherwise the refusal must leave no
    // trace: no row, no push, the same state, and no current device in Variables.
    void formChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, serial);
        QFETCH(QString, phone);
        QFETCH(QString, message);
        MainViewModel vm;
        vm.start();
        QSignalSpy advert(&vm, &MainViewModel::calloutMessageAdvert);
        QSignalSpy push(&vm, &MainViewModel::pushRequested);
        fill(vm, name, serial, phone);
        vm.confirmForm();
        if (message.isEmpty()) {
            QCOMPARE(advert.count(), 0);
            QCOMPARE(push.count(), 1);
            // The spaces are stored just as typed, one in each column.
            QCOMPARE(rows("SELECT name, serial, phone FROM devices").value(0),
                     QVariantMap({{"name", " "}, {"serial", " "}, {"phone", " "}}));
        } else {
            QCOMPARE(advert.count(), 1);
            QCOMPARE(vm.msgText(), message);
            QCOMPARE(push.count(), 0);
            QCOMPARE(rows("SELECT * FROM devices").size(), 0);
            QCOMPARE(vm.state(), QString("AddFirstDevice"));
            QVERIFY(Variables::getInstance()->name().isEmpty());
        }
    }

    // Serial and phone are both blanked, yet one advert appears, for the serial, which comes
    // first. The edit form stays open and the stored row keeps its old serial.
    void modifyFormHasTheSameChecks()
    {
        addRow("Front gate", "820123", "+447700900123");
        MainViewModel vm;
        vm.start();
        vm.selectDevice(0);
        vm.modifyDevice();
        QSignalSpy advert(&vm, &MainViewModel::calloutMessageAdvert);
        vm.setSerial("");
        vm.setPhone("");
        vm.confirmForm();
        QCOMPARE(advert.count(), 1);
        QCOMPARE(vm.msgText(), QString("Serial number is mandatory"));
        QCOMPARE(vm.state(), QString("ModifyDevice"));
        QCOMPARE(rows("SELECT serial FROM devices").value(0).value("serial").toString(), QString("820123"));
    }

    void addingGoesStraightToTheMenu_data()
    {
        QTest::addColumn<bool>("first");
        QTest::newRow("first device") << true;
        QTest::newRow("another device") << false;
    }

    // Adding the first device and adding a further one must end alike: a row, its relays, the new
    // device as the current one, and the command menu on top.
    void addingGoesStraightToTheMenu()
    {
        QFETCH(bool, first);
        if (!first)
            addRow("Front gate", "820123", "+447700900123");
        MainViewModel vm;
        vm.start();
        // On an empty store start() has already opened the form. With a device stored it shows the
        // list, so the form must be asked for.
        if (!first)
            vm.addNewDevice();
        QCOMPARE(vm.state(), first ? QString("AddFirstDevice") : QString("AddDevice"));
        QSignalSpy push(&vm, &MainViewModel::pushRequested);
        QSignalSpy message(&vm, &MainViewModel::calloutMessage);
        fill(vm, "Yard door", "710001", "07700900456");
        vm.confirmForm();

        QCOMPARE(push.count(), 1);
        QCOMPARE(push.at(0).at(0).toString(), QString("CommandListView"));
        // The second signal argument is an invalid QVariant, so the menu is opened without any
        // parameter.
        QVERIFY(!push.at(0).at(1).isValid());
        // Adding shows no confirmation, unlike modifying or deleting; the push to the menu is the
        // only reaction.
        QCOMPARE(message.count(), 0);

        const QList<QVariantMap> devices = rows("SELECT * FROM devices ORDER BY device_id");
        QCOMPARE(devices.size(), first ? 1 : 2);
        // Sorted by id, the device just added is the last row, whether it is the only one or the
        // second.
        const QVariantMap added = devices.last();
        QCOMPARE(added.value("sms").toInt(), 1);
        Variables *v = Variables::getInstance();
        QCOMPARE(v->device_id(), added.value("device_id").toInt());
        QCOMPARE(v->name(), QString("Yard door"));
        QCOMPARE(v->serial(), QString("710001"));
        QCOMPARE(v->phone(), QString("07700900456"));

        // Confirming the form also stores three relays for the new device, numbered from 1 and
        // named "Relay 1" to "Relay 3".
        const QList<QVariantMap> relays = rows(
            QString("SELECT relay_id, name FROM relays WHERE device_id = %1 ORDER BY relay_id")
                .arg(v->device_id()));
        QCOMPARE(relays.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(relays[i].value("relay_id").toInt(), i + 1);
            QCOMPARE(relays[i].value("name").toString(), QString("Relay %1").arg(i + 1));
        }

        const QVariantMap record = DeviceSelected::read();
        QCOMPARE(record.value("device_id").toInt(), v->device_id());
        QCOMPARE(record.value("name").toString(), QString("Yard door"));
        QCOMPARE(record.value("phone").toString(), QString("07700900456"));
        QCOMPARE(record.value("serial").toString(), QString("710001"));
        // Nothing was selected beforehand, so the saved record has no sms entry, although the
        // table row holds 1. The next test covers the case with an earlier selection.
        QVERIFY(!record.contains("sms"));
    }

    // The sms value of the selected device outlives the add: Variables and the saved record stay
    // at 0 from "Old unit", while the new table row gets 1. The first two therefore describe the
    // earlier selection, not the stored device.
    void addAfterSelectionKeepsTheSelectedSms()
    {
        addRow("Old unit", "500001", "0770", 0);
        MainViewModel vm;
        vm.start();
        vm.selectDevice(0);
        QCOMPARE(Variables::getInstance()->sms(), 0);
        vm.addNewDevice();
        fill(vm, "New unit", "820001", "0771");
        vm.confirmForm();

        QCOMPARE(Variables::getInstance()->sms(), 0);
        const QVariantMap record = DeviceSelected::read();
        QCOMPARE(record.value("name").toString(), QString("New unit"));
        QCOMPARE(record.value("sms").toInt(), 0);
        QCOMPARE(rows("SELECT sms FROM devices WHERE name = 'New unit'").value(0).value("sms").toInt(), 1);
    }

    // Two taps in a row show that the later one wins everywhere: first device a is recorded, then
    // b replaces it in the view model, in Variables and in the saved record. Each tap emits
    // selectionChanged once.
    void selectingMakesTheDeviceCurrent()
    {
        const int a = addRow("Front gate", "820123", "+447700900123");
        const int b = addRow("Yard door", "710001", "07700900456");
        MainViewModel vm;
        vm.start();
        // Moving on is disabled until a device is selected.
        QVERIFY(!vm.next2Enabled());
        QSignalSpy selection(&vm, &MainViewModel::selectionChanged);

        vm.selectDevice(0);
        QCOMPARE(DeviceSelected::read().value("device_id").toInt(), a);
        vm.selectDevice(1);
        QCOMPARE(vm.state(), QString("DeviceSelected"));
        QCOMPARE(vm.helpTopic(), QString("SelectDevice"));
        QCOMPARE(vm.selectedIndex(), 1);
        QCOMPARE(vm.selectedName(), QString("Yard door"));
        QCOMPARE(vm.selectedPhone(), QString("07700900456"));
        QVERIFY(vm.next2Enabled());
        QCOMPARE(selection.count(), 2);

        Variables *v = Variables::getInstance();
        QCOMPARE(v->device_id(), b);
        QCOMPARE(v->name(), QString("Yard door"));
        QCOMPARE(v->serial(), QString("710001"));
        QCOMPARE(v->phone(), QString("07700900456"));
        QCOMPARE(v->sms(), 1);
        const QVariantMap record = DeviceSelected::read();
        // A record written by selecting has five entries, sms among them; one written by a first
        // add has no sms.
        QCOMPARE(record.size(), 5);
        QCOMPARE(record.value("device_id").toInt(), b);
        QCOMPARE(record.value("name").toString(), QString("Yard door"));
        QCOMPARE(record.value("phone").toString(), QString("07700900456"));
        QCOMPARE(record.value("serial").toString(), QString("710001"));
        QCOMPARE(record.value("sms").toInt(), 1);

        QSignalSpy push(&vm, &MainViewModel::pushRequested);
        vm.next();
        QCOMPARE(push.count(), 1);
        QCOMPARE(push.at(0).at(0).toString(), QString("CommandListView"));
    }

    // Editing changes the table and the list, but not the current device: Variables and the saved
    // record keep "Front gate" and 820123 until the device is selected again.
    void modifyUpdatesTheRowOnly()
    {
        const int a = addRow("Front gate", "820123", "+447700900123");
        addRow("Yard door", "710001", "07700900456");
        MainViewModel vm;
        vm.start();
        vm.selectDevice(0);
        // Taken after the selection and before the edit, so the comparison at the end shows the
        // record was not rewritten.
        const QVariantMap recordBefore = DeviceSelected::read();

        // Opening the edit form copies the selected device into it, so a field the user leaves
        // alone, here the phone, is saved back unchanged.
        vm.modifyDevice();
        QCOMPARE(vm.state(), QString("ModifyDevice"));
        QCOMPARE(vm.helpTopic(), QString("EditDevice"));
        QCOMPARE(vm.name(), QString("Front gate"));
        QCOMPARE(vm.serial(), QString("820123"));
        QCOMPARE(vm.phone(), QString("+447700900123"));

        QString stateAtMessage;
        // The slot runs while the signal is being emitted, so it captures the state and the first
        // row's name as they are when the message opens, not after confirmForm() has finished.
        connect(&vm, &MainViewModel::calloutMessage, this,
                [&] { stateAtMessage = vm.state() + "/" + rowName(vm, 0); });
        vm.setName("Main gate");
        vm.setSerial("820124");
        vm.confirmForm();

        QCOMPARE(vm.msgText(), QString("Device Modified"));
        // The list is reloaded before the confirmation opens.
        QCOMPARE(stateAtMessage, QString("SelectDevice/Main gate"));
        QCOMPARE(vm.state(), QString("SelectDevice"));
        // Saving an edit drops the selection, so a further change needs a new selectDevice().
        QCOMPARE(vm.selectedIndex(), -1);
        QCOMPARE(vm.devices()->count(), 2);
        QCOMPARE(rows(QString("SELECT name, serial, phone, sms FROM devices WHERE device_id = %1").arg(a)).value(0),
                 QVariantMap({{"name", "Main gate"}, {"serial", "820124"},
                              {"phone", "+447700900123"}, {"sms", 1}}));
        QCOMPARE(Variables::getInstance()->name(), QString("Front gate"));
        QCOMPARE(Variables::getInstance()->serial(), QString("820123"));
        QCOMPARE(DeviceSelected::read(), recordBefore);
    }

    void deleteRemovesTheDeviceAndItsRows_data()
    {
        QTest::addColumn<int>("devices");
        QTest::addColumn<QString>("after");
        QTest::newRow("one of two") << 2 << "SelectDevice";
        QTest::newRow("the only one") << 1 << "AddFirstDevice";
    }

    // Deleting must take the device's relays along and show the list again, or the empty form once
    // no device is left.
    void deleteRemovesTheDeviceAndItsRows()
    {
        QFETCH(int, devices);
        QFETCH(QString, after);
        MainViewModel vm;
        vm.start();
        // The device is added through the form rather than with addRow(), because confirming the
        // form is what creates the relay rows whose removal is checked below.
        fill(vm, "Front gate", "820123", "+447700900123");
        vm.confirmForm();
        const int id = Variables::getInstance()->device_id();
        if (devices > 1)
            addRow("Yard door", "710001", "07700900456");
        // A second start() reloads the list, which picks up the row that addRow() stored directly
        // and leaves the add form.
        vm.start();
        vm.selectDevice(0);
        // Read before the delete to prove that a record for this device existed; otherwise the
        // empty record at the end would show nothing.
        const QVariantMap record = DeviceSelected::read();

        QString stateAtMessage;
        connect(&vm, &MainViewModel::calloutMessage, this, [&] { stateAtMessage = vm.state(); });
        vm.deleteDevice();

        QCOMPARE(vm.msgText(), QString("Device Deleted"));
        QCOMPARE(stateAtMessage, after);
        QCOMPARE(vm.state(), after);
        QCOMPARE(vm.selectedIndex(), -1);
        QCOMPARE(vm.devices()->count(), devices - 1);
        if (devices == 1)
            QVERIFY(vm.name().isEmpty() && vm.serial().isEmpty() && vm.phone().isEmpty());
        QCOMPARE(rows(QString("SELECT * FROM devices WHERE device_id = %1").arg(id)).size(), 0);
        QCOMPARE(rows(QString("SELECT * FROM relays WHERE device_id = %1").arg(id)).size(), 0);
        // Variables still holds the deleted device's id and name, while the saved record is
        // emptied. Code that reads the singleton after a delete must expect this.
        QCOMPARE(Variables::getInstance()->device_id(), id);
        QCOMPARE(Variables::getInstance()->name(), QString("Front gate"));
        QCOMPARE(record.value("device_id").toInt(), id);
        QVERIFY(DeviceSelected::read().isEmpty());
    }

    void noRowAffectedShowsNothing()
    {
        const int id = addRow("Front gate", "820123", "+447700900123");
        MainViewModel vm;
        vm.start();
        vm.selectDevice(0);
        // The row is removed without the view model's knowledge, so its delete and update
        // statements succeed but match nothing.
        exec(QString("DELETE FROM devices WHERE device_id = %1").arg(id));
        QSignalSpy message(&vm, &MainViewModel::calloutMessage);
        QSignalSpy advert(&vm, &MainViewModel::calloutMessageAdvert);

        vm.deleteDevice();
        // With no row affected there is neither a confirmation nor an error, and the state stays
        // put: the selection after the delete, the edit form after the save.
        QCOMPARE(vm.state(), QString("DeviceSelected"));
        vm.modifyDevice();
        vm.confirmForm();
        QCOMPARE(vm.state(), QString("ModifyDevice"));
        QCOMPARE(message.count(), 0);
        QCOMPARE(advert.count(), 0);
    }

    void transitions_data()
    {
        // Steps are carried out in order by transitions(); state and topic are what must hold
        // after the last one.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("topic");
        QTest::newRow("list, add") << QStringList{"add"} << "AddDevice" << "AddDevice";
        QTest::newRow("selected, add") << QStringList{"select", "add"} << "AddDevice" << "AddDevice";
        QTest::newRow("selected, modify") << QStringList{"select", "modify"} << "ModifyDevice" << "EditDevice";
        QTest::newRow("selected, pick another") << QStringList{"select", "select"} << "DeviceSelected" << "SelectDevice";
        // Going back from the add form restores the selection that was there before it.
        QTest::newRow("add from selected, back") << QStringList{"select", "add", "back"} << "DeviceSelected" << "SelectDevice";
        QTest::newRow("modify, back") << QStringList{"select", "modify", "back"} << "DeviceSelected" << "SelectDevice";
        // Nothing selected: no stale selection panel.
        QTest::newRow("add from list, back") << QStringList{"add", "back"} << "SelectDevice" << "SelectDevice";
        // Confirming the edit has cleared the selection, so going back from the add form leads to
        // the plain list, not to the device edited earlier.
        QTest::newRow("after modify, add, back") << QStringList{"select", "modify", "confirm", "add", "back"}
                                                 << "SelectDevice" << "SelectDevice";
    }

    // Replays each row's steps on two stored devices. None of the paths, the confirmed edit
    // included, may push another screen.
    void transitions()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, state);
        QFETCH(QString, topic);
        addRow("Front gate", "820123", "+447700900123");
        addRow("Yard door", "710001", "07700900456");
        MainViewModel vm;
        vm.start();
        QSignalSpy push(&vm, &MainViewModel::pushRequested);
        for (const QString &step : steps) {
            if (step == "add") {
                // Leaves text in the form first, so the check after addNewDevice() proves that the
                // form is cleared and not merely unused.
                vm.setName("typed");
                vm.addNewDevice();
                QVERIFY(vm.name().isEmpty() && vm.serial().isEmpty() && vm.phone().isEmpty());
            } else if (step == "select") {
                // Picks the other device if the first is selected and the first one otherwise, so
                // "select", "select" goes to row 0 and then to row 1.
                vm.selectDevice(vm.selectedIndex() == 0 ? 1 : 0);
            } else if (step == "modify") {
                vm.modifyDevice();
            } else if (step == "confirm") {
                vm.confirmForm();
            } else if (step == "back") {
                vm.back();
            }
        }
        QCOMPARE(vm.state(), state);
        QCOMPARE(vm.helpTopic(), topic);
        QCOMPARE(push.count(), 0);
    }

    void failedWritesShowTheStoreDetail_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("add") << "add";
        QTest::newRow("modify") << "modify";
        QTest::newRow("delete") << "delete";
    }

    // A write that the store rejects must report the store's own error once and otherwise change
    // nothing, so the user is still where they were.
    void failedWritesShowTheStoreDetail()
    {
        QFETCH(QString, operation);
        addRow("Front gate", "820123", "+447700900123");
        MainViewModel vm;
        vm.start();
        vm.selectDevice(0);
        if (operation == "add") {
            vm.addNewDevice();
            fill(vm, "Yard door", "710001", "07700900456");
        } else if (operation == "modify") {
            vm.modifyDevice();
        }
        const QString stateBefore = vm.state();
        // The table is dropped only after the list is loaded, a device is selected and the form is
        // open; those steps need it, and only the write itself should fail.
        exec("DROP TABLE devices");
        QSignalSpy advert(&vm, &MainViewModel::calloutMessageAdvert);
        QSignalSpy message(&vm, &MainViewModel::calloutMessage);
        QSignalSpy push(&vm, &MainViewModel::pushRequested);

        if (operation == "delete")
            vm.deleteDevice();
        else
            vm.confirmForm();

        QCOMPARE(advert.count(), 1);
        // The check asks only for the table's name in the text, which shows that the store's
        // detail reaches the user without fixing its wording.
        QVERIFY2(vm.msgText().contains("devices"), qPrintable(vm.msgText()));
        QCOMPARE(message.count(), 0);
        QCOMPARE(push.count(), 0);
        QCOMPARE(vm.state(), stateBefore);
        // After a failed add or edit the typed values stay in the form for another try. The delete
        // never filled the form, so there is nothing to check.
        if (operation != "delete")
            QVERIFY(!vm.name().isEmpty());
    }

    void unopenableStoreShowsItsError()
    {
        QFile file(store.dbPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Fills the database path with bytes that are not an SQLite file, so the store cannot be
        // used. start() must then raise one advert and stay on the empty form.
        file.write(QByteArray(4096, 'x'));
        file.close();
        MainViewModel vm;
        QSignalSpy advert(&vm, &MainViewModel::calloutMessageAdvert);
        vm.start();
        QCOMPARE(advert.count(), 1);
        QVERIFY(!vm.msgText().isEmpty());
        QCOMPARE(vm.state(), QString("AddFirstDevice"));
    }

    // Coming back to the foreground swaps the store connection and the UtilDB object, but the user
    // must notice nothing: state and selected row survive.
    void activationReopensTheStore()
    {
        addRow("Front gate", "820123", "+447700900123");
        MainViewModel vm;
        vm.start();
        vm.selectDevice(0);
        const QString before = Variables::getInstance()->connection();
        // Kept only to compare addresses; it must not be used after activated(), which replaces
        // the object.
        UtilDB *dbBefore = vm.db();
        vm.activated();
        QVERIFY(Variables::getInstance()->connection() != before);
        QVERIFY(vm.db() != dbBefore);
        QCOMPARE(vm.state(), QString("DeviceSelected"));
        QCOMPARE(vm.selectedIndex(), 0);

        // The new store object serves the next write.
        vm.modifyDevice();
        vm.setName("Main gate");
        vm.confirmForm();
        QCOMPARE(vm.msgText(), QString("Device Modified"));
    }

    // A long list is counted at start and read as it is shown: every row
    // in the store's order across pages, in either direction, and a change
    // shows at once.
    void longListLoads()
    {
        {
            // The enclosing block ends this UtilDB's life before the view model opens the store.
            UtilDB db;
            // One transaction around the 2000 inserts spares the store a separate commit for each
            // of them.
            UtilDB::begin();
            for (int i = 0; i < 2000; ++i)
                db.insertDevice(QString("Unit %1").arg(i), QString::number(800000 + i), "0770");
            UtilDB::commit();
        }
        // Takes out 21 rows, leaving 1979, and puts a gap in the ids so that a row's position can
        // no longer be worked out from its id.
        exec("DELETE FROM devices WHERE device_id BETWEEN 40 AND 60");
        MainViewModel vm;
        vm.start();
        QCOMPARE(vm.devices()->count(), 1979);
        QCOMPARE(vm.devices()->pagesRead(), 0);
        // Jumps to the end before anything else is read. Past the gap a name runs 21 ahead of its
        // index, so index 1978 is "Unit 1999".
        QCOMPARE(rowName(vm, 1978), QString("Unit 1999"));

        const QList<QVariantMap> stored = rows("SELECT name FROM devices ORDER BY device_id");
        // Covers both sides of the gap, where index 38 is "Unit 38" and index 39 is "Unit 60", and
        // then a few rows further on and the last one.
        for (int i : {0, 38, 39, 40, 49, 50, 51, 1978})
            QCOMPARE(rowName(vm, i), stored.at(i).value("name").toString());
        // Compares by hand so that a failure can name the row; QCOMPARE would show the two texts
        // but not the index.
        for (int i = 0; i < vm.devices()->count(); ++i) {
            if (rowName(vm, i) != stored.at(i).value("name").toString())
                QFAIL(qPrintable(QString("row %1: %2").arg(i).arg(rowName(vm, i))));
        }
        // The last valid index is 1978, so this one is past the end and must give an empty name.
        QCOMPARE(rowName(vm, 1979), QString());

        // Index 1500 is "Unit 1521", whose serial is 800000 + 1521.
        vm.selectDevice(1500);
        QCOMPARE(Variables::getInstance()->serial(), QString("801521"));
        vm.deleteDevice();
        QCOMPARE(vm.devices()->count(), 1978);
        // The row after the deleted one moves up to its index, so a page read before the delete
        // must not be shown again.
        QCOMPARE(rowName(vm, 1500), QString("Unit 1522"));
        // The delete cleared the selection, so the same index is selected anew before editing. The
        // list is ordered by id, so the renamed device stays at 1500.
        vm.selectDevice(1500);
        vm.modifyDevice();
        vm.setName("Renamed");
        vm.confirmForm();
        QCOMPARE(rowName(vm, 1500), QString("Renamed"));
    }
};

QTEST_GUILESS_MAIN(TestMainViewModel)
#include "tst_mainviewmodel.moc"
