// One contact card with a very long value (a NOTE, a PHOTO, or both), read
// as the contact picker reads a file: the time to parse it and the peak
// memory of the process. One case a run, so that the peak is its own:
//   bench_vcard <note|photo|both> <KiB> [rounds]
#include "BenchSupport.h"
#include "contacts/VCardReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <sys/resource.h>

namespace {

long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Writes head and a value of size copies of fill, folded at 75 octets as
// exporters write it, without holding the value in memory.
bool writeFolded(QFile &file, const QByteArray &head, char fill, qsizetype size)
{
    bool ok = file.write(head) == head.size();
    qsizetype room = 75 - head.size();
    const QByteArray chunk(75, fill);
    for (qsizetype at = 0; ok && at < size;) {
        const qsizetype n = qMin(room, size - at);
        ok = file.write(chunk.constData(), n) == n && file.write("\r\n") == 2;
        at += n;
        if (ok && at < size)
            ok = file.putChar(' ');
        room = 74;
    }
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray kind = argc > 1 ? QByteArray(argv[1]) : QByteArray("both");
    const int kib = argc > 2 ? atoi(argv[2]) : 1024;
    const int rounds = argc > 3 ? atoi(argv[3]) : 3;
    const qsizetype bytes = qsizetype(kib) * 1024;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.vcf"));
    QFile file(path);
    bool ok = file.open(QIODevice::WriteOnly)
              && file.write("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Smith;Anne;;;\r\nFN:Anne Smith\r\n"
                            "TEL;TYPE=CELL:+44 7700 900123\r\n") > 0;
    if (ok && (kind == "note" || kind == "both"))
        ok = writeFolded(file, "NOTE:", 'n', bytes);
    // Any run of base64 letters will do for the picture.
    if (ok && (kind == "photo" || kind == "both"))
        ok = writeFolded(file, "PHOTO;ENCODING=b;TYPE=JPEG:", 'W', bytes / 4 * 4);
    ok = ok && file.write("TEL;TYPE=HOME:01632 960001\r\nEND:VCARD\r\n") > 0;
    if (!ok)
        return 1;
    const qint64 size = file.size();
    file.close();
    const long before = peakKiB();
    QList<double> ms;
    QString got;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        const VCard::Result result = VCard::readFile(path);
        ms << t.nsecsElapsed() / 1e6;
        if (!result.contacts.isEmpty())
            got = result.contacts.first().firstName + QLatin1Char(' ')
                  + result.contacts.first().numbers.join(QLatin1String(", "));
    }
    std::printf("%-6s %6d KiB value, file %8lld bytes: %10.1f ms (median of %d), peak %ld KiB (+%ld KiB over start), read: %s\n",
                kind.constData(), kib, qlonglong(size), Bench::median(ms), rounds, peakKiB(),
                peakKiB() - before, qPrintable(got));
    return 0;
}
