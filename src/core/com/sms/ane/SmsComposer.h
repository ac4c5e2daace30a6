#pragma once

#include <QObject>
#include <QString>

// One way of putting a composed message in front of the user.
class SmsComposer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~SmsComposer() override = default;

    virtual void open(const QString &number, const QString &body) = 0;

signals:
    void status(const QString &code, const QString &level);
    // The in-app sheet back end asks the face to show the message.
    void sheetRequested(const QString &number, const QString &body);
};

// Appends {"number": ..., "body": ...} as one JSON line per hand-off.
class OutboxComposer : public SmsComposer
{
    Q_OBJECT
public:
    explicit OutboxComposer(const QString &path, QObject *parent = nullptr);
    void open(const QString &number, const QString &body) override;

    static QByteArray jsonLine(const QString &number, const QString &body);

private:
    QString m_path;
};

// Desktop: the face shows an in-app composer sheet.
class SheetComposer : public SmsComposer
{
    Q_OBJECT
public:
    using SmsComposer::SmsComposer;
    void open(const QString &number, const QString &body) override;
};
