#pragma once

#include "SmsComposer.h"

#include <QObject>
#include <QHash>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QQmlEngine;
class QJSEngine;

// The bridge to the phone's SMS composer. The back end is chosen once, at
// first use: the outbox file when QUORVEL_SMS_OUTBOX is set, otherwise the
// system's SMS app when an sms: handler is registered, else the in-app sheet.
class SmsAne : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString EXTENSION_ID READ extensionId CONSTANT)
    Q_PROPERTY(QString OPEN_SMS READ openSmsName CONSTANT)
    Q_PROPERTY(QString SEND_SMS READ sendSmsName CONSTANT)
    Q_PROPERTY(bool phoneAppAvailable READ phoneAppAvailable NOTIFY phoneAppAvailableChanged)
    Q_PROPERTY(bool sheetShowing READ sheetShowing NOTIFY sheetShowingChanged)
    Q_PROPERTY(QString keptNumber READ keptNumber NOTIFY keptChanged)
    Q_PROPERTY(QString keptBody READ keptBody NOTIFY keptChanged)

public:
    static constexpr const char *EXTENSION_ID = "com.sms.ane";
    static constexpr const char *OPEN_SMS = "open_sms";
    static constexpr const char *SEND_SMS = "send_sms";
    static constexpr const char *SINGLETON_ERROR = "非法初始化单例元件";

    // Throws std::logic_error with SINGLETON_ERROR unless called by getInstance().
    explicit SmsAne(QObject *parent);
    ~SmsAne() override;

    static SmsAne *getInstance();
    static SmsAne *create(QQmlEngine *, QJSEngine *);

    // Empty when the message was handed off or is in front of the user,
    // otherwise why it was not. Whether it was handed off may be known only
    // later: see handOffPending().
    Q_INVOKABLE QString openSMS(const QString &number, const QString &content);
    Q_INVOKABLE QString sendSMS(const QString &number, const QString &content);

    // "sms:" + number + "?body=" + percent-encoded body.
    static QUrl smsUrl(const QString &number, const QString &body);
    // From the sheet: false when the launcher cannot start; a launch that
    // fails later shows the sheet again. The sheet's hand-off goes through
    // when the app takes the message.
    Q_INVOKABLE bool openInPhoneApp(const QString &number, const QString &body);
    Q_INVOKABLE void copyText(const QString &text);
    // As much of a body as the sheet lays out (a screen's stored-text limit).
    Q_INVOKABLE QString preview(const QString &body) const;
    // The text of a QR code that a phone's camera turns into this SMS.
    Q_INVOKABLE QString qrText(const QString &number, const QString &body) const;

    // Whether an sms: handler is registered; false until the first hand-off
    // or detectPhoneApp() looks.
    bool phoneAppAvailable() const { return m_phoneApp; }
    // Looks (again, e.g. after the handler set-up changed), reading the
    // freedesktop files in-process.
    void detectPhoneApp();

    // The in-app sheet is in front of the app (the face reports it closed), or
    // a launch of the SMS app, which falls back to the sheet, has not answered.
    bool sheetShowing() const { return m_sheetShowing; }
    // DONE on the sheet: its message counts as handed off when it closes.
    Q_INVOKABLE void sheetDone();
    // Closed after DONE confirms; closed any other way cancels.
    Q_INVOKABLE void sheetClosed();

    // The last openSMS()/sendSMS() call's hand-off, and whether its outcome
    // (the sheet closed, the SMS app's answer) is still to come.
    quint64 lastTicket() const { return m_lastTicket; }
    // The last hand-off's launch of the SMS app: what it said of itself
    // ("Opened in X.", or that the text waits on the clipboard) and what it
    // carried. The note is empty when no SMS app took it (the sheet, the outbox).
    struct Launch
    {
        QString note;
        QString number;
        QString body;
        // Sent already (the modem), not only handed to an app: the note says all.
        bool sent = false;
    };
    Launch lastLaunch() const { return m_launch.note.isEmpty() ? Launch{} : m_launch; }
    QString launchNote() const { return m_launch.note; }
    // The message an SMS app has, kept for the note about it: its COPY TEXT and
    // SHOW CODE. Nothing is kept for a launch that did not happen.
    void keep(const Launch &launch);
    QString keptNumber() const { return m_kept.number; }
    QString keptBody() const { return m_kept.body; }
    bool handOffPending(quint64 ticket) const { return m_pending.contains(ticket); }

    // Replaces the back end (tests).
    void setComposer(std::unique_ptr<SmsComposer> composer);
    // While set (not owned), every hand-off goes to it instead (the modem).
    void setSendingComposer(SmsComposer *composer);
    // Why a settled hand-off went nowhere, once; empty for a cancel.
    QString takeRefusal(quint64 ticket) { return m_refusals.take(ticket); }

    QString extensionId() const { return QString::fromLatin1(EXTENSION_ID); }
    QString openSmsName() const { return QString::fromLatin1(OPEN_SMS); }
    QString sendSmsName() const { return QString::fromLatin1(SEND_SMS); }

signals:
    void status(const QString &code, const QString &level);
    // Every hand-off, whichever back end took it.
    void handedOff(const QString &function, const QString &number, const QString &body);
    // The sheet back end asks the face to show this message.
    void sheetRequested(const QString &number, const QString &body);
    // A pending hand-off's outcome: false when the sheet was cancelled.
    void handOffSettled(quint64 ticket, bool handedOff);
    void phoneAppAvailableChanged();
    void sheetShowingChanged();
    void keptChanged();

private:
    QString call(const char *function, const QString &number, const QString &content);
    void setPhoneApp(bool available);
    void listenTo(SmsComposer *composer);
    void updateSheetShowing();
    void settle(quint64 ticket, bool handedOff);

    std::unique_ptr<SmsComposer> m_composer;
    SystemAppComposer m_fromSheet;
    bool m_phoneApp = false;
    bool m_sheetOpen = false;
    bool m_sheetShowing = false;
    bool m_lookedUp = false;
    bool m_sheetDone = false;
    quint64 m_sheetTicket = 0;
    quint64 m_lastTicket = 0;
    Launch m_launch;
    Launch m_kept;
    // Set while a composer's open() runs, until it shows the sheet or launches.
    quint64 m_opening = 0;
    QSet<quint64> m_pending;
    SmsComposer *m_sending = nullptr;
    QHash<quint64, QString> m_refusals;
};
