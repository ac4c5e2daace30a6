/*
 * Carries a message out in one of three ways: as a JSON line appended to a file, as a request for
 * the in-app sheet, or as an sms: URI given to xdg-open. An error known at once is the return
 * value of open(); what becomes of a started launcher arrives later as signals that carry the
 * ticket set before the call. The desktop composer joins the last two ways, trying the app first
 * and using the sheet when the launch fails, whether at once or later.
 */
#include "SmsComposer.h"

#include "HandlerLookup.h"
#include "SmsAne.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <utility>

QProcessEnvironment SmsComposer::childEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The launcher hands its environment on to the app it starts, so the variable has to go before
    // the first process.
    env.remove(QStringLiteral("QUORVEL_PASSPHRASE"));
    return env;
}

OutboxComposer::OutboxComposer(const QString &path, QObject *parent)
    : SmsComposer(parent), m_path(path)
{
}

static QByteArray jsonString(const QString &s)
{
    // QJsonDocument writes only arrays and objects, so the string is wrapped in an array and the
    // two brackets are cut off: ["Hi"] becomes "Hi", with quotes and escapes done by Qt.
    QByteArray array = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray OutboxComposer::jsonLine(const QString &number, const QString &body)
{
    // A line break in the body is escaped by jsonString(), so the only raw one is at the end and a
    // reader can split by lines.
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
    do {
        // O_APPEND puts each write at the current end of a file. Mode 0600 applies when the file
        // is created and keeps the messages readable by its owner only.
        fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    QString failure;
    if (fd < 0) {
        failure = systemError(errno);
    } else {
        const QByteArray line = jsonLine(number, body);
        qsizetype done = 0;
        while (done < line.size()) {
            // A write may take only part of the line, so the loop goes on from done. A full pipe
            // gives EAGAIN, which ends the loop as a failure instead of waiting.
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
    emit sheetRequested(number, body, ticket());
    return {};
}

void SystemAppComposer::setUnanswered(int delta)
{
    // A count, not a flag, as launches can overlap: with two running, one answer leaves 1 and
    // launching() stays true.
    m_unanswered += delta;
    emit launchingChanged();
}

QString SystemAppComposer::open(const QString &number, const QString &body)
{
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty())
        return tr("The SMS app could not be opened.");

    // Not a child of ours: an SMS app that xdg-open waits for outlives this object.
    auto *launcher = new QProcess;
    launcher->setProcessEnvironment(childEnvironment());
    launcher->setStandardInputFile(QProcess::nullDevice());
    // Its messages quote the URL, and with it the door codes.
    launcher->setStandardOutputFile(QProcess::nullDevice());
    launcher->setStandardErrorFile(QProcess::nullDevice());

    // Shared by the callbacks below. The two flags are separate because the timer can answer while
    // the launcher still runs, and its end must still be handled after that.
    struct Launch
    {
        bool unanswered = true;
        bool over = false;
    };
    auto launch = std::make_shared<Launch>();
    const quint64 ticket = this->ticket();
    auto answered = [this, launch, ticket](bool opened) {
        if (!std::exchange(launch->unanswered, false))
            return;
        setUnanswered(-1);
        if (opened)
            emit this->opened(ticket);
    };
    auto end = [this, launcher, launch, answered, number, body, ticket](bool opened) {
        if (std::exchange(launch->over, true))
            return;
        // The sheet is requested before the launch counts as answered, so SmsAne's sheetShowing
        // does not drop to false in between. A failure after the timer has answered still brings
        // up the sheet, but the launch is not answered again.
        if (!opened)
            emit sheetRequested(number, body, ticket);
        answered(opened);
        launcher->deleteLater();
    };
    connect(launcher, &QProcess::finished, this, [end](int code, QProcess::ExitStatus status) {
        end(status == QProcess::NormalExit && code == 0);
    });
    connect(launcher, &QProcess::errorOccurred, this, [end](QProcess::ProcessError error) {
        // Only a failed start is handled here, as finished() does not follow it; a crash arrives
        // through finished() as an abnormal exit.
        if (error == QProcess::FailedToStart)
            end(false);
    });
    // The launcher is its own context here, so it is deleted even if this composer is gone and the
    // handlers above are disconnected.
    connect(launcher, &QProcess::finished, launcher, &QObject::deleteLater);
    QTimer::singleShot(kAnswerMs, this, [answered] { answered(true); });
    QByteArray uri = SmsAne::smsUrl(number, body).toEncoded(QUrl::FullyEncoded);
    const HandlerLookup lookup;
    const HandlerLookup::Handler handler = lookup.defaultHandler(QStringLiteral("x-scheme-handler/sms"));
    const bool named = !handler.name.isEmpty();
    // The encoded body has no literal ?, so cutting at the first one leaves just the number:
    // sms:+4670?body=Hi becomes sms:+4670.
    if (handler.isValid() && lookup.dropsBody(handler)) {
        // It would open empty: the number only, and the text to paste.
        uri.truncate(uri.indexOf('?'));
        if (QClipboard *clipboard = QGuiApplication::clipboard())
            clipboard->setText(body);
        //: %1: the name of the SMS app
        emit status(QStringLiteral("SMS_APP_WITHOUT_TEXT"),
                    named ? tr("%1 opens with the number only. The text is on the clipboard: paste it into the message.")
                                .arg(handler.name)
                          : tr("The SMS app opens with the number only. The text is on the clipboard: paste it into the message."));
    } else {
        //: %1: the name of the SMS app
        emit status(QStringLiteral("SMS_APP_OPENED"),
                    named ? tr("Opened in %1.").arg(handler.name) : tr("Opened in the SMS app."));
    }
    // Counted and announced before start(), which can report a failure from inside the call: end()
    // then lowers a count that was raised, and the sheet request follows launched().
    setUnanswered(1);
    emit launched(ticket);
    // The URI is a single argument and no shell is involved, so its characters need no quoting.
    launcher->start(xdgOpen, {QString::fromLatin1(uri)});
    return {};
}

DesktopComposer::DesktopComposer(QObject *parent) : SmsComposer(parent)
{
    // The parts' signals are passed on as this composer's own, so a listener need not know which
    // part sent them. The app's sheetRequested() is relayed too, which is how a launch that fails
    // later ends up on the sheet.
    connect(&m_sheet, &SmsComposer::sheetRequested, this, &SmsComposer::sheetRequested);
    connect(&m_app, &SmsComposer::sheetRequested, this, &SmsComposer::sheetRequested);
    connect(&m_app, &SmsComposer::launchingChanged, this, &SmsComposer::launchingChanged);
    connect(&m_app, &SmsComposer::launched, this, &SmsComposer::launched);
    connect(&m_app, &SmsComposer::opened, this, &SmsComposer::opened);
    connect(&m_app, &SmsComposer::status, this, &SmsComposer::status);
}

QString DesktopComposer::open(const QString &number, const QString &body)
{
    // Both parts get the ticket up front, since the sheet may take over within this call.
    m_app.setTicket(ticket());
    m_sheet.setTicket(ticket());
    // An error returned by the app is dropped here, because the sheet then shows the message
    // instead.
    if (m_appAvailable && m_app.open(number, body).isEmpty())
        return {};
    return m_sheet.open(number, body);
}
