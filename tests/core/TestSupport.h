#pragma once

#include "sms/SmsAne.h"
#include "store/UtilDB.h"
#include "state/Variables.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QSqlQuery>
#include <QSqlError>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// A private storage directory of the test's own, emptied between cases.
class TempStore
{
public:
    TempStore()
    {
        qputenv("QUORVEL_DATA_DIR", m_dir.path().toUtf8());
        qputenv("QUORVEL_SMS_OUTBOX", outboxPath().toUtf8());
    }
    QString path() const { return m_dir.path(); }
    QString dbPath() const { return m_dir.filePath(QStringLiteral("data.db")); }
    QString outboxPath() const { return m_dir.filePath(QStringLiteral("outbox.jsonl")); }

    // Empty store, empty outbox, first-start Variables.
    void clear()
    {
        QDir dir(m_dir.path());
        for (const QString &f : dir.entryList(QDir::Files | QDir::Hidden))
            dir.remove(f);
        Variables::getInstance()->reset();
    }

    // The same, with a device current as the registry leaves one it picked.
    void clear(int deviceId, const QString &serial, const QString &phone)
    {
        clear();
        Variables *vars = Variables::getInstance();
        vars->setDevice_id(deviceId);
        vars->setSerial(serial);
        vars->setPhone(phone);
    }

private:
    QTemporaryDir m_dir;
};

// A connection of the test's own to the newest store object's file, for
// looking at it and breaking it from outside; made again for each new store
// object (the file may have been removed and made again in between).
inline QSqlDatabase storeConnection()
{
    static QString current;
    const QString name = QStringLiteral("look-") + Variables::getInstance()->connection();
    if (name != current) {
        if (!current.isEmpty()) {
            QSqlDatabase::database(current, false).close();
            QSqlDatabase::removeDatabase(current);
        }
        current = name;
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(UtilDB::filePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    }
    QSqlDatabase db = QSqlDatabase::database(name, false);
    if (!db.isOpen())
        db.open();
    return db;
}

// Every row a statement over the store's file returns, each as its values.
inline QList<QVariantList> storeRows(const QString &sql)
{
    QList<QVariantList> out;
    QSqlQuery q(storeConnection());
    if (!q.exec(sql))
        qWarning() << q.lastError().text();
    while (q.next()) {
        QVariantList row;
        for (int i = 0; i < q.record().count(); ++i)
            row << q.value(i);
        out << row;
    }
    return out;
}

// Every hand-off to the SMS composer since construction or clear(): one
// (function, number, body) a call.
class HandOffs : public QSignalSpy
{
public:
    HandOffs() : QSignalSpy(SmsAne::getInstance(), &SmsAne::handedOff) {}

    QStringList bodies() const
    {
        QStringList out;
        for (const QList<QVariant> &call : *this)
            out << call.at(2).toString();
        return out;
    }
};

// A view model as its face leaves it once shown.
template <typename ViewModel>
std::unique_ptr<ViewModel> opened()
{
    auto vm = std::make_unique<ViewModel>();
    vm->start();
    return vm;
}

// The rows one device's read hands its callback, e.g. rowsOf(&UtilDB::getSettings, "2").
inline QList<StoreRow> rowsOf(void (UtilDB::*read)(const QString &, UtilDB::ResultFn, UtilDB::ErrorFn),
                              const QString &deviceId)
{
    QList<StoreRow> rows;
    UtilDB db;
    (db.*read)(deviceId, [&](const StatementResult &r) { rows = r.rows; }, {});
    return rows;
}
