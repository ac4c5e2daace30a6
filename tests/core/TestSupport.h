#pragma once

#include "utils/Variables.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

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
