#include "SmsAne.h"

#include "SmsComposer.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlEngine>
#include <QStandardPaths>
#include <stdexcept>

namespace {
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
        setComposer(std::make_unique<SheetComposer>());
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
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

void SmsAne::setComposer(std::unique_ptr<SmsComposer> composer)
{
    m_composer = std::move(composer);
    if (!m_composer)
        return;
    connect(m_composer.get(), &SmsComposer::status, this, &SmsAne::status);
    connect(m_composer.get(), &SmsComposer::sheetRequested, this, &SmsAne::sheetRequested);
}

void SmsAne::call(const char *function, const QString &number, const QString &content)
{
    emit handedOff(QString::fromLatin1(function), number, content);
    if (m_composer)
        m_composer->open(number, content);
}

void SmsAne::openSMS(const QString &number, const QString &content)
{
    call(OPEN_SMS, number, content);
}

void SmsAne::sendSMS(const QString &number, const QString &content)
{
    call(SEND_SMS, number, content);
}

QUrl SmsAne::smsUrl(const QString &number, const QString &body)
{
    const QByteArray encoded = "sms:" + QUrl::toPercentEncoding(number, "+") + "?body="
                               + QUrl::toPercentEncoding(body);
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

bool SmsAne::openInPhoneApp(const QString &number, const QString &body)
{
    return QDesktopServices::openUrl(smsUrl(number, body));
}

void SmsAne::copyText(const QString &text)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

bool SmsAne::phoneAppAvailable() const
{
    static const bool available = [] {
        const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
        if (xdgMime.isEmpty())
            return false;
        QProcess query;
        query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"),
                              QStringLiteral("x-scheme-handler/sms")});
        if (!query.waitForFinished(2000))
            return false;
        return !query.readAllStandardOutput().trimmed().isEmpty();
    }();
    return available;
}
