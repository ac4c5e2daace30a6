#include "SmsComposer.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

OutboxComposer::OutboxComposer(const QString &path, QObject *parent)
    : SmsComposer(parent), m_path(path)
{
}

static QByteArray jsonString(const QString &s)
{
    QByteArray array = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray OutboxComposer::jsonLine(const QString &number, const QString &body)
{
    return "{\"number\": " + jsonString(number) + ", \"body\": " + jsonString(body) + "}\n";
}

void OutboxComposer::open(const QString &number, const QString &body)
{
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        emit status(QStringLiteral("OUTBOX_ERROR"), file.errorString());
        return;
    }
    const QByteArray line = jsonLine(number, body);
    if (file.write(line) != line.size() || !file.flush())
        emit status(QStringLiteral("OUTBOX_ERROR"), file.errorString());
}

void SheetComposer::open(const QString &number, const QString &body)
{
    emit sheetRequested(number, body);
}
