#pragma once

#include <QObject>
#include <QProcessEnvironment>
#include <QString>

// One way of putting a composed message in front of the user.
class SmsComposer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~SmsComposer() override = default;

    // Returns at once: empty when the message is in front of the user, in
    // the outbox, or on its way to the SMS app; otherwise why it is not.
    virtual QString open(const QString &number, const QString &body) = 0;
    // A launch of the SMS app has not answered yet.
    virtual bool launching() const { return false; }

    // What a started program gets: the app's environment without the backup passphrase.
    static QProcessEnvironment childEnvironment();

    // The hand-off the next open() is for, named in the signals about it.
    quint64 ticket() const { return m_ticket; }
    void setTicket(quint64 ticket) { m_ticket = ticket; }

signals:
    void status(const QString &code, const QString &level);
    // The in-app sheet back end asks the face to show the message.
    void sheetRequested(const QString &number, const QString &body, quint64 ticket);
    void launchingChanged();
    // A launch was started; opened() follows when the app took the message,
    // sheetRequested() when it did not.
    void launched(quint64 ticket);
    void opened(quint64 ticket);
    // After launched(): the message went nowhere, and why.
    void refused(quint64 ticket, const QString &reason);

private:
    quint64 m_ticket = 0;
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

// The system's SMS app, through its registered sms: handler, started by
// xdg-open. The launcher's answer comes later: a failure (handler exit
// status, an Exec line it cannot run, no display) asks for the in-app sheet.
class SystemAppComposer : public SmsComposer
{
    Q_OBJECT
public:
    using SmsComposer::SmsComposer;
    QString open(const QString &number, const QString &body) override;
    bool launching() const override { return m_unanswered > 0; }

    // A launcher still running this long is taken as the app in front of the
    // user (xdg-open waits for a handler that stays open).
    static constexpr int kAnswerMs = 10000;

private:
    void setUnanswered(int delta);
    int m_unanswered = 0;
};

// Desktop and Linux phones: the system's SMS app when one is registered,
// the in-app sheet otherwise or when the app will not open.
class DesktopComposer : public SmsComposer
{
    Q_OBJECT
public:
    explicit DesktopComposer(QObject *parent = nullptr);
    QString open(const QString &number, const QString &body) override;
    bool launching() const override { return m_app.launching(); }
    void setAppAvailable(bool available) { m_appAvailable = available; }

private:
    SystemAppComposer m_app;
    SheetComposer m_sheet;
    bool m_appAvailable = false;
};
