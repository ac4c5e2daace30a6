/*
 * Gives each outgoing message a ticket, passes it to a back end and follows the ticket until its
 * outcome is known. Back ends answer through signals, during open() or later, and listenTo() turns
 * these into the sheet's state, the launch note and the settled signal. A ticket stays in the
 * pending set only while its outcome is open, which keeps it from being settled twice. The sheet
 * can also pass its message on to the SMS app, and the ticket moves with it.
 */
#include "SmsAne.h"

#include "HandlerLookup.h"
#include "QrCode.h"
#include "views/ViewModelBase.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlEngine>
#include <stdexcept>
#include <utility>

namespace {
// True only while getInstance() constructs the object; the constructor throws otherwise.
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
    // The handler is looked up at the first hand-off, not while the app starts.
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
    // Without this the QML engine could take ownership of the parentless object and delete it,
    // while getInstance() keeps returning the pointer.
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

void SmsAne::setComposer(std::unique_ptr<SmsComposer> composer)
{
    m_composer = std::move(composer);
    if (m_composer) {
        listenTo(m_composer.get());
        // A new desktop back end starts with the app marked unavailable, so it is given the result
        // of the last look-up.
        if (auto *desktop = qobject_cast<DesktopComposer *>(m_composer.get()))
            desktop->setAppAvailable(m_phoneApp);
    }
    updateSheetShowing();
}

void SmsAne::listenTo(SmsComposer *composer)
{
    connect(composer, &SmsComposer::status, this, &SmsAne::status);
    connect(composer, &SmsComposer::status, this, [this](const QString &code, const QString &level) {
        // Only SMS_APP_ codes describe a launch; others, such as OUTBOX_ERROR, are relayed but
        // leave the note alone.
        if (code.startsWith(QLatin1String("SMS_APP_"))) {
            m_launch.note = level;
            m_launch.sent = code == QLatin1String("SMS_APP_SENT");
        }
    });
    connect(composer, &SmsComposer::sheetRequested, this,
            [this](const QString &number, const QString &body, quint64 ticket) {
                if (ticket == m_opening)
                    m_opening = 0;
                // A launch that failed opened nothing.
                m_launch = {};
                // The face shows one message: one it replaces was not sent.
                if (m_sheetTicket != ticket)
                    settle(std::exchange(m_sheetTicket, ticket), false);
                // A DONE pressed for the message shown before must not confirm this one.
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
    connect(composer, &SmsComposer::refused, this, [this](quint64 ticket, const QString &reason) {
        if (m_pending.contains(ticket))
            m_refusals.insert(ticket, reason);
        settle(ticket, false);
    });
}

void SmsAne::setSendingComposer(SmsComposer *composer)
{
    if (m_sending == composer)
        return;
    // Not owned, so its connections have to be cut here; otherwise setting the same composer again
    // later would deliver each signal twice.
    if (m_sending)
        disconnect(m_sending, nullptr, this, nullptr);
    m_sending = composer;
    if (m_sending)
        listenTo(m_sending);
    updateSheetShowing();
}

void SmsAne::settle(quint64 ticket, bool handedOff)
{
    // Signals only if the ticket was still pending: late or repeated answers, and ticket 0, do
    // nothing.
    if (m_pending.remove(ticket))
        emit handOffSettled(ticket, handedOff);
}

void SmsAne::updateSheetShowing()
{
    const bool showing = m_sheetOpen || m_fromSheet.launching() || (m_composer && m_composer->launching())
                         || (m_sending && m_sending->launching());
    if (m_sheetShowing == showing)
        return;
    m_sheetShowing = showing;
    emit sheetShowingChanged();
}

void SmsAne::sheetDone()
{
    m_sheetDone = true;
}

void SmsAne::sheetClosed()
{
    m_sheetOpen = false;
    updateSheetShowing();
    // Both values are reset as they are read, so the next close counts as a cancel unless DONE
    // comes first. After openInPhoneApp() took the ticket it is 0 here, and closing settles
    // nothing.
    settle(std::exchange(m_sheetTicket, 0), std::exchange(m_sheetDone, false));
}

QString SmsAne::call(const char *function, const QString &number, const QString &content)
{
    emit handedOff(QString::fromLatin1(function), number, content);
    if (!m_lookedUp)
        detectPhoneApp();
    // Counted up before use, so the first ticket is 1 and 0 can stand for "none".
    const quint64 ticket = ++m_lastTicket;
    m_launch = {{}, number, content};
    keep({});
    SmsComposer *composer = m_sending ? m_sending : m_composer.get();
    if (!composer)
        return {};
    // Pending and opening are set before open(), because a back end may emit sheetRequested() or
    // launched() from inside it. Either one clears m_opening; if it still holds the ticket
    // afterwards, as with the outbox, there is nothing to wait for and handOffSettled() is not
    // emitted.
    m_pending.insert(ticket);
    m_opening = ticket;
    composer->setTicket(ticket);
    const QString failure = composer->open(number, content);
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
    // The plus sign of a number stays readable, while ? and & are encoded, so the first literal ?
    // is the separator: "+4670" and "Hi & you" give sms:+4670?body=Hi%20%26%20you.
    const QByteArray encoded = "sms:" + QUrl::toPercentEncoding(number, "+") + "?body="
                               + QUrl::toPercentEncoding(body);
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

bool SmsAne::openInPhoneApp(const QString &number, const QString &body)
{
    // The launch carries the sheet's hand-off on: closing the sheet now is no cancel.
    const quint64 ticket = std::exchange(m_sheetTicket, 0);
    // If this launch fails later, sheetRequested() returns with the same ticket and the sheet
    // holds the hand-off again.
    m_fromSheet.setTicket(ticket);
    m_launch = {{}, number, body};
    if (m_fromSheet.open(number, body).isEmpty())
        return true;
    // Nothing was launched, so the ticket goes back and closing the sheet settles it as usual.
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

void SmsAne::keep(const Launch &launch)
{
    // A launch without a note counts as none, so keep({}) clears what was kept. Only number and
    // body are compared, the two values that keptChanged() announces.
    const Launch kept = launch.note.isEmpty() ? Launch{} : launch;
    if (kept.number == m_kept.number && kept.body == m_kept.body)
        return;
    m_kept = kept;
    emit keptChanged();
}

void SmsAne::copyText(const QString &text)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

void SmsAne::setPhoneApp(bool available)
{
    if (auto *desktop = qobject_cast<DesktopComposer *>(m_composer.get()))
        desktop->setAppAvailable(available);
    if (m_phoneApp == available)
        return;
    m_phoneApp = available;
    emit phoneAppAvailableChanged();
}

void SmsAne::detectPhoneApp()
{
    m_lookedUp = true;
    setPhoneApp(HandlerLookup().defaultHandler(QStringLiteral("x-scheme-handler/sms")).isValid());
}
