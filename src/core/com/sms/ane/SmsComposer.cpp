/*
 * Implements the ways to deliver a composed message: a JSON line appended to an outbox, a signal
 * asking for the in-app sheet, or an sms: URL opened by the system. Each open() returns an empty
 * string on success or the reason for failure. DesktopComposer combines the last two, trying the
 * app first and falling back to the sheet.
 */
#include "SmsComposer.h"

#include "SmsAne.h"

#include <QDesktopServices>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

OutboxComposer::OutboxComposer(const QString &path, QObject *parent)
    : SmsComposer(parent), m_path(path)
{
}

// Lets Qt do the escaping by wrapping the string in a one-element array and cutting off the
// brackets: ["a"] becomes "a" with its quotes kept.
static QByteArray jsonString(const QString &s)
{
    QByteArray array = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray OutboxComposer::jsonLine(const QString &number, const QString &body)
{
    return "{\"number\": " + jsonString(number) + ", \"body\": " + jsonString(body) + "}\n";
}

static QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString OutboxComposer::open(const QString &number, const QString &body)
{
    // O_NONBLOCK: opening a FIFO that nobody reads fails with ENXIO instead of
    // hanging the UI thread.
    const QByteArray path = QFile::encodeName(m_path);
    int fd;
    // A signal can interrupt the call before it opens anything, so EINTR means try again.
    do {
        fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    QString failure;
    if (fd < 0) {
        failure = systemError(errno);
    } else {
        const QByteArray line = jsonLine(number, body);
        qsizetype done = 0;
        // One write may take only part of the line, so done marks where the next begins. A full
        // pipe gives EAGAIN, which ends the loop as a failure instead of waiting.
        while (done < line.size()) {
            const ssize_t n = ::write(fd, line.constData() + done, size_t(line.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                // A write that returns 0 sets no errno, so EIO stands in for it.
                failure = systemError(n < 0 ? errno : EIO);
                break;
            }
            done += n;
        }
        // Closing can report a late write error, but it must not replace an earlier, more telling
        // one.
        if (::close(fd) != 0 && failure.isEmpty() && errno != EINTR)
            failure = systemError(errno);
    }
    if (!failure.isEmpty()) {
        failure = m_path + QStringLiteral(": ") + failure;
        emit status(QStringLiteral("OUTBOX_ERROR"), failure);
    }
    return failure;
}

QString SheetComposer::open(const QString &number, const QString &body)
{
    emit sheetRequested(number, body);
    return {};
}

bool SystemAppComposer::openUrl(const QUrl &url)
{
    if (QDesktopServices::openUrl(url))
        return true;
    // Platform plugins without URL services (offscreen, eglfs): the handler
    // was found through xdg-mime, so xdg-open reaches it as well.
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // True here means that xdg-open was started, not that an app appeared. The encoded URL is pure
    // ASCII, so Latin-1 loses nothing.
    return !xdgOpen.isEmpty()
           && QProcess::startDetached(xdgOpen, {QString::fromLatin1(url.toEncoded(QUrl::FullyEncoded))});
}

QString SystemAppComposer::open(const QString &number, const QString &body)
{
    if (openUrl(SmsAne::smsUrl(number, body)))
        return {};
    return QStringLiteral("The SMS app could not be opened.");
}

DesktopComposer::DesktopComposer(QObject *parent) : SmsComposer(parent)
{
    // Listeners connect to the outer composer only; without this relay the inner sheet's requests
    // would reach nobody.
    connect(&m_sheet, &SmsComposer::sheetRequested, this, &SmsComposer::sheetRequested);
}

QString DesktopComposer::open(const QString &number, const QString &body)
{
    // The app's error text is dropped on purpose of the fallback: the sheet takes the message, so
    // the caller sees success.
    if (m_appAvailable && m_app.open(number, body).isEmpty())
        return {};
    return m_sheet.open(number, body);
}
