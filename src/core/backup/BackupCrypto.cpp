/*
 * Puts a backup into a passphrase-encrypted container and takes it out again, using libsodium.
 * Argon2id turns the passphrase and a random salt into a key, and the payload runs through an
 * XChaCha20-Poly1305 stream in chunks. Both directions must keep the same order: header, an empty
 * check chunk authenticated together with the header, then the data chunks, the last tagged final.
 * decrypt() takes salt, costs and chunk size from the file, so the defaults can change within its
 * bounds without shutting out older files. The output argument is written only on success.
 */
#include "BackupCrypto.h"

#include <QCoreApplication>
#include <QtEndian>
#include <sodium.h>

namespace BackupCrypto {

namespace {

// Eight bytes without a terminating zero, so its length must come from sizeof and not from a
// string function.
const char kMagic[8] = {'Q', 'R', 'V', 'L', 'B', 'K', 'U', 'P'};
constexpr quint8 kContainerVersion = 1;
constexpr quint8 kKdfArgon2id13 = 1;
// Recorded in the header. It must stay between 1024 and 1 MiB, the range decrypt() accepts.
constexpr quint32 kChunkBytes = 64 * 1024;
constexpr int kSaltBytes = 16;
static_assert(kSaltBytes == crypto_pwhash_SALTBYTES, "salt size");
// Offsets: magic 0, version 8, key derivation 9, two zero bytes 10, chunk size 12, operations 16,
// memory 24, salt 32, stream header 48, end 72. Both functions use these numbers directly, so a
// change here must be made in both.
static_assert(kHeaderSize == 8 + 1 + 1 + 2 + 4 + 8 + 8 + kSaltBytes
                  + crypto_secretstream_xchacha20poly1305_HEADERBYTES, "header size");

// Always returns false, so a caller can report and leave in one statement. `error` may be null.
bool fail(Backup::Error *error, Backup::Status status, const QString &message)
{
    if (error)
        *error = {status, message};
    return false;
}

bool ready(Backup::Error *error)
{
    // Runs once, on first use. sodium_init() returns 1 if the library was already started, hence
    // the test for 0 or more.
    static const bool ok = sodium_init() >= 0;
    return ok || fail(error, Backup::Status::IoError, QCoreApplication::translate("Backup", "The encryption library could not start."));
}

// Passphrases typed on different keyboards compare equal once normalised.
QByteArray passphraseBytes(const QString &passphrase)
{
    // An e followed by a combining accent and a ready-made é both end up as the same two bytes.
    // Another normal form would derive other keys and lock users out of existing files.
    return passphrase.normalized(QString::NormalizationForm_C).toUtf8();
}

// Wipes the key on every way out of the function that holds it. It is handed on by pointer so that
// no second copy is left behind.
class Key
{
public:
    ~Key() { sodium_memzero(bytes, sizeof bytes); }
    unsigned char bytes[crypto_secretstream_xchacha20poly1305_KEYBYTES];
};

bool deriveKey(Key *key, const QString &passphrase, const unsigned char *salt, quint64 ops,
               quint64 mem, Backup::Error *error)
{
    QByteArray pass = passphraseBytes(passphrase);
    const int rc = crypto_pwhash(key->bytes, sizeof key->bytes, pass.constData(), quint64(pass.size()), salt,
                                 ops, size_t(mem), crypto_pwhash_ALG_ARGON2ID13);
    // Wiped before the result is looked at, so failure clears it too.
    sodium_memzero(pass.data(), size_t(pass.size()));
    return rc == 0
        || fail(error, Backup::Status::IoError, QCoreApplication::translate("Backup", "Not enough memory to derive the key from the passphrase."));
}

} // namespace

Costs defaultCosts()
{
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

bool looksEncrypted(const QByteArray &data)
{
    return data.startsWith(QByteArray::fromRawData(kMagic, sizeof kMagic));
}

// `costs` must lie within the bounds decrypt() checks, or the file could not be opened again.
bool encrypt(const QByteArray &plain, const QString &passphrase, QByteArray *out, Backup::Error *error,
             const Costs &costs)
{
    if (!ready(error))
        return false;
    // The zero fill matters: bytes 10 and 11 are never set, and decrypt() refuses a file where
    // they are not zero.
    QByteArray header(kHeaderSize, '\0');
    auto *h = reinterpret_cast<unsigned char *>(header.data());
    memcpy(h, kMagic, sizeof kMagic);
    h[8] = kContainerVersion;
    h[9] = kKdfArgon2id13;
    qToLittleEndian<quint32>(kChunkBytes, h + 12);
    qToLittleEndian<quint64>(costs.opsLimit, h + 16);
    qToLittleEndian<quint64>(costs.memLimit, h + 24);
    unsigned char *salt = h + 32;
    randombytes_buf(salt, kSaltBytes);

    Key key;
    if (!deriveKey(&key, passphrase, salt, costs.opsLimit, costs.memLimit, error))
        return false;
    crypto_secretstream_xchacha20poly1305_state state;
    // Writes the stream header into the last 24 bytes of `header`. Only now is it complete and fit
    // to be copied and authenticated.
    crypto_secretstream_xchacha20poly1305_init_push(&state, salt + kSaltBytes, key.bytes);

    // An upper bound, to reserve once: 100000 bytes give 1 + 2 = 3, namely the check chunk, 65536
    // bytes and 34464 bytes.
    const qsizetype chunks = plain.size() / kChunkBytes + 2;
    QByteArray result = header;
    result.reserve(kHeaderSize + plain.size() + chunks * crypto_secretstream_xchacha20poly1305_ABYTES);
    // First an empty chunk bound to the header: it tells a wrong passphrase
    // (or a changed header) from a damaged payload.
    result.resize(kHeaderSize + crypto_secretstream_xchacha20poly1305_ABYTES);
    crypto_secretstream_xchacha20poly1305_push(&state,
        reinterpret_cast<unsigned char *>(result.data() + kHeaderSize), nullptr, nullptr, 0,
        h, kHeaderSize, 0);
    qsizetype pos = 0;
    // The body runs at least once, so an empty backup still gets its final chunk, which decrypt()
    // insists on.
    do {
        const qsizetype n = qMin<qsizetype>(kChunkBytes, plain.size() - pos);
        const bool last = pos + n == plain.size();
        const qsizetype at = result.size();
        result.resize(at + n + crypto_secretstream_xchacha20poly1305_ABYTES);
        crypto_secretstream_xchacha20poly1305_push(&state,
            reinterpret_cast<unsigned char *>(result.data() + at), nullptr,
            reinterpret_cast<const unsigned char *>(plain.constData() + pos), quint64(n),
            nullptr, 0, last ? crypto_secretstream_xchacha20poly1305_TAG_FINAL : 0);
        pos += n;
        if (last)
            break;
    } while (true);
    sodium_memzero(&state, sizeof state);
    *out = result;
    return true;
}

bool decrypt(const QByteArray &data, const QString &passphrase, QByteArray *plain, Backup::Error *error,
             qint64 maxPlainBytes)
{
    using Backup::Status;
    if (!ready(error))
        return false;
    const QString damaged = QCoreApplication::translate("Backup", "The file is damaged or incomplete.");
    if (!looksEncrypted(data))
        return fail(error, Status::Damaged, QCoreApplication::translate("Backup", "The file is no backup of this app."));
    if (data.size() < kHeaderSize)
        return fail(error, Status::Damaged, damaged);
    // Refuses oversized files before the costly key derivation. The last term leaves room for the
    // 17 bytes each chunk adds: for 1 MiB it allows 1024, while 16 chunks of 64 KiB and the check
    // chunk need 289.
    if (data.size() > maxPlainBytes + kHeaderSize + maxPlainBytes / 1024)
        return fail(error, Status::Rejected, QCoreApplication::translate("Backup", "The file is too large to be a backup of this app."));
    const auto *h = reinterpret_cast<const unsigned char *>(data.constData());
    // Tested before the other fields, which a newer version may use differently, so the user is
    // told to update and not that the file is damaged.
    if (h[8] > kContainerVersion)
        return fail(error, Status::NewerVersion,
            QCoreApplication::translate("Backup", "The file was made by a newer version of the app. Update the app, then import it."));
    const quint32 chunkBytes = qFromLittleEndian<quint32>(h + 12);
    const quint64 ops = qFromLittleEndian<quint64>(h + 16);
    const quint64 mem = qFromLittleEndian<quint64>(h + 24);
    // Costs from the file are bounded, or a crafted header could ask for
    // gigabytes or hours.
    if (h[8] != kContainerVersion || h[9] != kKdfArgon2id13 || h[10] || h[11]
        || chunkBytes < 1024 || chunkBytes > 1024 * 1024
        || ops < crypto_pwhash_OPSLIMIT_MIN || ops > crypto_pwhash_OPSLIMIT_SENSITIVE
        || mem < crypto_pwhash_MEMLIMIT_MIN || mem > crypto_pwhash_MEMLIMIT_MODERATE)
        return fail(error, Status::Damaged, damaged);

    Key key;
    if (!deriveKey(&key, passphrase, h + 32, ops, mem, error))
        return false;
    crypto_secretstream_xchacha20poly1305_state state;
    if (crypto_secretstream_xchacha20poly1305_init_pull(&state, h + 32 + kSaltBytes, key.bytes) != 0)
        return fail(error, Status::Damaged, damaged);

    constexpr qsizetype kCheckBytes = crypto_secretstream_xchacha20poly1305_ABYTES;
    if (data.size() < kHeaderSize + kCheckBytes)
        return fail(error, Status::Damaged, damaged);
    // This is where a wrong key shows. Once the check chunk has passed, the key is proven, and
    // later failures are reported as damage.
    unsigned char tag = 0;
    if (crypto_secretstream_xchacha20poly1305_pull(&state, nullptr, nullptr, &tag,
            h + kHeaderSize, kCheckBytes, h, kHeaderSize) != 0 || tag != 0)
        return fail(error, Status::WrongPassphrase, QCoreApplication::translate("Backup", "Wrong passphrase."));

    QByteArray result;
    qsizetype pos = kHeaderSize + kCheckBytes;
    bool final = false;
    while (pos < data.size() && !final) {
        // Each stored chunk is its text plus 17 bytes. The last may be shorter, and exactly 17 is
        // a valid empty one.
        const qsizetype n = qMin<qsizetype>(chunkBytes + crypto_secretstream_xchacha20poly1305_ABYTES,
                                            data.size() - pos);
        if (n < qsizetype(crypto_secretstream_xchacha20poly1305_ABYTES))
            break;
        const qsizetype at = result.size();
        result.resize(at + n - crypto_secretstream_xchacha20poly1305_ABYTES);
        if (crypto_secretstream_xchacha20poly1305_pull(&state,
                reinterpret_cast<unsigned char *>(result.data() + at), nullptr, &tag,
                reinterpret_cast<const unsigned char *>(data.constData() + pos), quint64(n),
                nullptr, 0) != 0) {
            // Chunks already decrypted are wiped, so no part of a damaged backup is handed out.
            sodium_memzero(result.data(), size_t(result.size()));
            return fail(error, Status::Damaged, damaged);
        }
        final = tag == crypto_secretstream_xchacha20poly1305_TAG_FINAL;
        pos += n;
    }
    sodium_memzero(&state, sizeof state);
    // A file cut off between two chunks passes each chunk's own check but lacks the final tag;
    // bytes added after the final chunk leave `pos` short of the size.
    if (!final || pos != data.size()) {
        sodium_memzero(result.data(), size_t(result.size()));
        return fail(error, Status::Damaged, damaged);
    }
    *plain = result;
    return true;
}

} // namespace BackupCrypto
