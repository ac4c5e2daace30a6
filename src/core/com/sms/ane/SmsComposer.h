#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

// One way of putting a composed message in front of the user.
class SmsComposer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~SmsComposer() override = default;

    // Returns at once: empty when the message is in front of the user (or in
    // the outbox), otherwise why it is not.
    virtual QString open(const QString &number, const QString &body) = 0;

signals:
    void status(const QString &code, const QString &level);
    // The in-app sheet back end asks the face to show the message.
    void sheetRequested(const QString &number, const QString &body);
};

// Appends {"number": ..., "body": ...} as one JSON line per hand-off. Never
// waits: a FIFO without a reader or a full pipe is a failure.
class OutboxComposer : public SmsComposer
{
    Q_OBJECT
public:
    explicit OutboxComposer(const QString &path, QObject *parent = nullptr);
    QString open(const QString &number, const QString &body) override;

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
    QString open(const QString &number, const QString &body) override;
};

// The system's SMS app, through its registered sms: handler.
class SystemAppComposer : public SmsComposer
{
    Q_OBJECT
public:
    using SmsComposer::SmsComposer;
    QString open(const QString &number, const QString &body) override;
    static bool openUrl(const QUrl &url);
};

// Desktop and Linux phones: the system's SMS app when one is registered,
// the in-app sheet otherwise or when the app will not open.
class DesktopComposer : public SmsComposer
{
    Q_OBJECT
public:
    explicit DesktopComposer(QObject *parent = nullptr);
    QString open(const QString &number, const QString &body) override;
    void setAppAvailable(bool available) { m_appAvailable = available; }

private:
    SystemAppComposer m_app;
    SheetComposer m_sheet;
    bool m_appAvailable = false;
};
