/*
 * Hands text messages to a composer and follows each one by a ticket until its outcome is known.
 * call() draws the ticket and opens the composer, whose signals bring the ticket back to the
 * handlers set up in listenTo(): a sheet is shown, or an app is launched and then opened. settle()
 * reports the outcome, and m_pending ensures that this happens at most once per ticket. When the
 * user moves on from the sheet to the phone's app, m_fromSheet takes over the sheet's ticket.
 * There is one instance, shared by C++ and QML.
 */
#include "SmsAne.h"

#include "QrCode.h"
#include "views/ViewModelBase.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlEngine>
#include <QStandardPaths>
#include <stdexcept>
#include <utility>

namespace {
// True only while getInstance() runs the constructor, which throws at any other time.
bool g_creating = false;
}

SmsAne::SmsAne(QObject *parent) : QObject(parent)
{
    if (!g_creating)
        throw std::logic_error(SINGLETON_ERROR);
    const QString outbox = qEnvironmentVariable("QUORVEL_SMS_OUTBOX");
    if (!outbox.isEmpty())
        setComposer(std::make_unique<OutboxComposer>(outbox));
    else
        setComposer(std::make_unique<DesktopComposer>());
    listenTo(&m_fromSheet);
    detectPhoneApp();
}

SmsAne::~SmsAne() = default;

SmsAne *SmsAne::getInstance()
{
    static SmsAne *instance = [] {
        g_creating = true;
        auto *created = new SmsAne(nullptr);
        g_creating = false;
        return created;
    }();
    return instance;
}

SmsAne *SmsAne::create(QQmlEngine *, QJSEngine *)
{
    SmsAne *instance = getInstance();
    // Without this the QML engine would take ownership and delete an object that C++ still uses.
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

void SmsAne::setComposer(std::unique_ptr<SmsComposer> composer)
{
    m_composer = std::move(composer);
    // A null composer is allowed: call() then announces the message but opens nothing. A new
    // desktop composer is given the last detection result, since detection does not run again for
    // it.
    if (m_composer) {
        listenTo(m_composer.get());
        if (auto *desktop = qobject_cast<DesktopComposer *>(m_composer.get()))
            desktop->setAppAvailable(m_phoneApp);
    }
    updateSheetShowing();
}

void SmsAne::listenTo(SmsComposer *composer)
{
    connect(composer, &SmsComposer::status, this, &SmsAne::status);
    connect(composer, &SmsComposer::sheetRequested, this,
            [this](const QString &number, const QString &body, quint64 ticket) {
                // Clearing m_opening tells call(), which may still be waiting in open(), that the
                // sheet took the message.
                if (ticket == m_opening)
                    m_opening = 0;
                // The face shows one message: one it replaces was not sent.
                if (m_sheetTicket != ticket)
                    settle(std::exchange(m_sheetTicket, ticket), false);
                m_sheetDone = false;
                m_sheetOpen = true;
                updateSheetShowing();
                emit sheetRequested(number, body);
            });
    connect(composer, &SmsComposer::launchingChanged, this, &SmsAne::updateSheetShowing);
    connect(composer, &SmsComposer::launched, this, [this](quint64 ticket) {
        if (ticket == m_opening)
            m_opening = 0;
    });
    connect(composer, &SmsComposer::opened, this, [this](quint64 ticket) { settle(ticket, true); });
}

void SmsAne::settle(quint64 ticket, bool handedOff)
{
    // remove() is false for a ticket that is unknown or already settled, so a late signal reports
    // nothing.
    if (m_pending.remove(ticket))
        emit handOffSettled(ticket, handedOff);
}

void SmsAne::updateSheetShowing()
{
    // While a launch is still under way, closing the sheet leaves this true, and no change is
    // signalled until the launch ends.
    const bool showing = m_sheetOpen || m_fromSheet.launching() || (m_composer && m_composer->launching());
    if (m_sheetShowing == showing)
        return;
    m_sheetShowing = showing;
    emit sheetShowingChanged();
}

void SmsAne::sheetDone()
{
    // Has to come before sheetClosed(), which otherwise settles the message as not sent.
    m_sheetDone = true;
}

void SmsAne::sheetClosed()
{
    m_sheetOpen = false;
    updateSheetShowing();
    // Both values are reset as they are read, so the next sheet starts clean. The ticket is 0 here
    // if openInPhoneApp() has passed it on.
    settle(std::exchange(m_sheetTicket, 0), std::exchange(m_sheetDone, false));
}

QString SmsAne::call(const char *function, const QString &number, const QString &content)
{
    emit handedOff(QString::fromLatin1(function), number, content);
    const quint64 ticket = ++m_lastTicket;
    if (!m_composer)
        return {};
    m_pending.insert(ticket);
    // Set before open(), because the composer may signal during that call. If m_opening still
    // holds the ticket afterwards, the ticket is dropped without handOffSettled, and the caller
    // has just the returned text.
    m_opening = ticket;
    m_composer->setTicket(ticket);
    const QString failure = m_composer->open(number, content);
    // Neither the sheet nor a launch took it: its outcome is known now.
    if (!failure.isEmpty() || std::exchange(m_opening, 0) == ticket)
        m_pending.remove(ticket);
    return failure;
}

QString SmsAne::openSMS(const QString &number, const QString &content)
{
    return call(OPEN_SMS, number, content);
}

QString SmsAne::sendSMS(const QString &number, const QString &content)
{
    return call(SEND_SMS, number, content);
}

QUrl SmsAne::smsUrl(const QString &number, const QString &body)
{
    // The body is fully encoded, so its own "&" or "?" cannot be read as part of the URL: number
    // "+123" with body "a & b" gives "sms:+123?body=a%20%26%20b".
    const QByteArray encoded = "sms:" + QUrl::toPercentEncoding(number, "+") + "?body="
                               + QUrl::toPercentEncoding(body);
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

bool SmsAne::openInPhoneApp(const QString &number, const QString &body)
{
    // The launch carries the sheet's hand-off on: closing the sheet now is no cancel.
    const quint64 ticket = std::exchange(m_sheetTicket, 0);
    m_fromSheet.setTicket(ticket);
    if (m_fromSheet.open(number, body).isEmpty())
        return true;
    // A failed launch gives the ticket back, so closing the sheet still settles it.
    m_sheetTicket = ticket;
    return false;
}

QString SmsAne::qrText(const QString &number, const QString &body) const
{
    return QrCode::smsText(number, body);
}

QString SmsAne::preview(const QString &body) const
{
    return ViewModelBase::shownPart(body);
}

void SmsAne::copyText(const QString &text)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

void SmsAne::setPhoneApp(bool available)
{
    // The composer is told even when the value is unchanged; the signal below is for real changes.
    if (auto *desktop = qobject_cast<DesktopComposer *>(m_composer.get()))
        desktop->setAppAvailable(available);
    if (m_phoneApp == available)
        return;
    m_phoneApp = available;
    emit phoneAppAvailableChanged();
}

void SmsAne::detectPhoneApp()
{
    // Disconnected before the kill, since the old query's finished signal would otherwise set the
    // phone app's state and clear m_query after the new query is stored there.
    if (m_query) {
        m_query->disconnect(this);
        m_query->kill();
        m_query->deleteLater();
        m_query = nullptr;
    }
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty()) {
        setPhoneApp(false);
        return;
    }
    auto *query = new QProcess(this);
    query->setProcessEnvironment(SmsComposer::childEnvironment());
    m_query = query;
    // xdg-mime prints the default handler of a scheme and may succeed with no output when there is
    // none, so the output counts as well as the exit code.
    connect(query, &QProcess::finished, this, [this, query](int code, QProcess::ExitStatus exit) {
        setPhoneApp(exit == QProcess::NormalExit && code == 0
                    && !query->readAllStandardOutput().trimmed().isEmpty());
        query->deleteLater();
        m_query = nullptr;
    });
    // QProcess does not emit finished after a failed start, so that case is cleaned up here. A
    // crash does emit it and is left to the handler above.
    connect(query, &QProcess::errorOccurred, this, [this, query](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        setPhoneApp(false);
        query->deleteLater();
        m_query = nullptr;
    });
    query->start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"),
                           QStringLiteral("x-scheme-handler/sms")});
}
