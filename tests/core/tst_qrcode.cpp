/*
 * Checks the QR code that carries an SMS by encoding a number and text, saving the picture and
 * having zbarimg read it back for an exact comparison. The other tests paint onto a red image, a
 * colour the code never uses, so untouched and blended pixels can be told apart.
 */
#include "sms/QrCode.h"

#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The composer sheet's QR code, read back by a real decoder.
class TestQrCode : public QObject
{
    Q_OBJECT

private slots:
    void decodesBackExactly_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("pixelsPerModule");
        QTest::newRow("hash ampersand plus") << "+447700900123" << "123 alert *#100# a&b +44" << 4;
        QTest::newRow("colons") << "07000111222" << "123 time 12:30: x" << 3;
        QTest::newRow("double and trailing spaces") << "+1" << "123 trade  periods  1 " << 5;
        QTest::newRow("non-ASCII letters") << "+33" << "Grüße ñ çà Ωλ" << 4;
        // Only Latin-1 letters: a reader without a character-set marker takes them for Latin-1.
        QTest::newRow("é and ü") << "+33" << "123 name Café Müller" << 4;
        QTest::newRow("one é") << "+33" << "é" << 4;
        QTest::newRow("160 characters") << "+447700900123" << QString(160, QLatin1Char('x')) << 2;
    }
    void decodesBackExactly()
    {
        QFETCH(QString, number);
        QFETCH(QString, body);
        QFETCH(int, pixelsPerModule);
        const QString zbarimg = QStandardPaths::findExecutable("zbarimg");
        if (zbarimg.isEmpty())
            QSKIP("zbarimg is missing: install zbar-tools to decode the QR code");
        const QString text = QrCode::smsText(number, body);
        QCOMPARE(text, "SMSTO:" + number + ":" + body);
        QrCode code(text);
        QVERIFY(code.size() > 0);

        QTemporaryDir dir;
        const QString png = dir.filePath("qr.png");
        QVERIFY(code.image(pixelsPerModule).save(png));
        QProcess zbar;
        // With --raw the output is the bare content without a symbology prefix, and -q drops the
        // statistics.
        zbar.start(zbarimg, {"--raw", "-q", png});
        QVERIFY(zbar.waitForFinished(30000));
        QCOMPARE(zbar.exitCode(), 0);
        QByteArray out = zbar.readAllStandardOutput();
        QVERIFY(out.endsWith('\n'));
        // Only the newline added by zbarimg is cut. Trimming would also remove the trailing space
        // that one of the rows is there to test.
        out.chop(1);
        QCOMPARE(QString::fromUtf8(out), text);
    }

    // Squares of whole pixels: every pixel is black or white, whatever the area.
    void crispAtAnyScale()
    {
        QrCode code(QrCode::smsText("+44", "1 pin 1234"));
        QImage image(333, 251, QImage::Format_RGB32);
        image.fill(Qt::red);
        QPainter painter(&image);
        // The half-pixel offset would blur the edges if the squares were not snapped to whole
        // pixels.
        code.paint(painter, QRectF(0.5, 0, 333, 251));
        painter.end();
        // Integer division rounds down. If the code and both margins came to 33 modules, a unit
        // would be 7 pixels and the side 231, leaving 83583 - 53361 = 30222 red pixels.
        const int unit = 251 / (code.size() + 2 * QrCode::kQuietZone);
        int red = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (p == qRgb(255, 0, 0))
                    ++red;
                else
                    QVERIFY2(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255), "a blended pixel");
            }
        }
        const int side = unit * (code.size() + 2 * QrCode::kQuietZone);
        QCOMPARE(red, 333 * 251 - side * side);
    }

    void tooLongDrawsNothing()
    {
        // 8000 characters exceed the largest QR code. The size is then 0 and paint() must leave
        // the image as it was.
        QrCode code(QString(8000, QLatin1Char('x')));
        QCOMPARE(code.size(), 0);
        QImage image(50, 50, QImage::Format_RGB32);
        image.fill(Qt::red);
        QPainter painter(&image);
        code.paint(painter, QRectF(0, 0, 50, 50));
        painter.end();
        QCOMPARE(image.pixel(25, 25), qRgb(255, 0, 0));
    }
};

QTEST_MAIN(TestQrCode)
#include "tst_qrcode.moc"
