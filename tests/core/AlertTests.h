#pragma once

#include "TestSupport.h"
#include "views/AlertForm.h"
#include "views/ViewModelBase.h"

#include <QDateTime>
#include <QStringList>

// The alert screens' test store: device 7 current with serial 820001.
class AlertFixture
{
protected:
    void clearStore()
    {
        store.clear(7, "820001", "07000111222");
        handOffs.clear();
    }

    TempStore store;
    HandOffs handOffs;
};

// Dial numbers 1..3 as given, each named "Name k".
inline void fillNumbers(AlertForm *form, const QStringList &numbers)
{
    for (int k = 1; k <= 3; ++k) {
        form->setNumber(k, numbers.value(k - 1));
        form->setName(k, QStringLiteral("Name %1").arg(k));
    }
}

// Starts on 04/03/2025 at `time`.
inline void fillSchedule(AlertForm *form, const QString &months, const QString &days,
                         const QTime &time = QTime(9, 5))
{
    form->setMonths(months);
    form->setDays(days);
    form->setDateStart(QDateTime(QDate(2025, 3, 4), QTime(13, 30)));
    form->setTimeStart(QDateTime(QDate(2025, 2, 1), time));
}

// A scheduled alert's checks in the order they are made: the numbers, the
// months and the length (the command is made `length` long).
inline void addScheduleFailureRows(const char *lengthRow)
{
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QString>("months");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("failure");
    QTest::newRow("number 1 before months") << QStringList{"", "", "3"} << "25" << 0
                                            << "First dial number is mandatory";
    QTest::newRow("25 months") << QStringList{"1", "", "3"} << "25" << 0
                               << "Recurring interval can not be greater than 24 months";
    QTest::newRow("sequence") << QStringList{"1", "", "3"} << "24" << 0
                              << "Blank numbers in the dialling sequence are not allowed";
    QTest::newRow(lengthRow) << QStringList{"1"} << "" << 161
                             << "Reduce message length 1 characters. Max SMS length is 160 characters";
}

// A refused send: one warning saying `failure`, nothing handed off or stored.
inline void checkRefused(const ViewModelBase &vm, const QSignalSpy &advert, const HandOffs &handOffs,
                         const QList<StoreRow> &stored, const QString &failure)
{
    QCOMPARE(advert.count(), 1);
    QCOMPARE(vm.msgText(), failure);
    QVERIFY(handOffs.isEmpty());
    QVERIFY(stored.isEmpty());
}
