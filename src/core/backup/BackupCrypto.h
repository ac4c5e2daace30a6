#pragma once

#include "BackupFormat.h"

#include <QByteArray>
#include <QString>

// The encrypted container: a small header (magic, container version, key
// derivation and its costs, salt, stream header), then the payload in
// authenticated chunks, the last one marked final.
namespace BackupCrypto {

constexpr int kHeaderSize = 72;

// True when the bytes start like an encrypted backup.
bool looksEncrypted(const QByteArray &data);

// Key derivation costs; tests may lower them, files record what was used.
struct Costs
{
    quint64 opsLimit;
    quint64 memLimit;
};
Costs defaultCosts();

bool encrypt(const QByteArray &plain, const QString &passphrase, QByteArray *out,
             Backup::Error *error, const Costs &costs = defaultCosts());
bool decrypt(const QByteArray &data, const QString &passphrase, QByteArray *plain,
             Backup::Error *error, qint64 maxPlainBytes);

} // namespace BackupCrypto
