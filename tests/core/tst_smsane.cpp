#include "TestSupport.h"
#include "com/sms/ane/SmsAne.h"
#include "com/sms/ane/SmsComposer.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void handle(const QUrl &url) { urls << url; }
};

class TestSmsAne : public QObject
{
    Q_OBJECT
    TempStore store; // sets QUORVEL_SMS_OUTBOX before the bridge exists

    QList<QJsonObject> outbox()
    {
        QList<QJsonObject> lines;
        QFile f(store.outboxPath());
        if (!f.open(QIODevice::ReadOnly))
            return lines;
        for (const QByteArray &line : f.readAll().split('\n')) {
            if (!line.isEmpty())
                lines << QJsonDocument::fromJson(line).object();
        }
        return lines;
    }

private slots:
    void init() { store.clear(); }

    void singletonAndConstants()
    {
        SmsAne *a = SmsAne::getInstance();
        QCOMPARE(SmsAne::getInstance(), a);
        QCOMPARE(a->extensionId(), QStringLiteral("com.sms.ane"));
        QCOMPARE(QString::fromLatin1(SmsAne::OPEN_SMS), QStringLiteral("open_sms"));
        QCOMPARE(QString::fromLatin1(SmsAne::SEND_SMS), QStringLiteral("send_sms"));
        try {
            SmsAne other(nullptr);
            QFAIL("a second bridge was created");
        } catch (const std::logic_error &e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("非法初始化单例元件"));
        }
    }

    void handOffsAppendOneJsonLineEach()
    {
        SmsAne *sms = SmsAne::getInstance();
        QSignalSpy spy(sms, &SmsAne::handedOff);
        const QString body = QStringLiteral("123 trade  periods  1 \"q\" \\ é\n");
        sms->openSMS("+447700900123", body);
        sms->sendSMS("+1", "x ");
        const QList<QJsonObject> lines = outbox();
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].value("number").toString(), QStringLiteral("+447700900123"));
        QCOMPARE(lines[0].value("body").toString(), body);
        QCOMPARE(lines[1].value("body").toString(), QStringLiteral("x "));
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy[0][0].toString(), QStringLiteral("open_sms"));
        QCOMPARE(spy[1][0].toString(), QStringLiteral("send_sms"));
        QVERIFY(OutboxComposer::jsonLine("1", "b").startsWith("{\"number\": \"1\", \"body\": \"b\"}"));
    }

    void statusEventsArePassedOn()
    {
        SmsAne *sms = SmsAne::getInstance();
        QSignalSpy spy(sms, &SmsAne::status);
        // An outbox that cannot be written reports through a status event.
        sms->setComposer(std::make_unique<OutboxComposer>(store.path() + "/missing/dir/outbox"));
        sms->openSMS("1", "b");
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy[0][0].toString(), QStringLiteral("OUTBOX_ERROR"));
        sms->setComposer(std::make_unique<OutboxComposer>(store.outboxPath()));
    }

    void sheetBackEndAsksTheFace()
    {
        SmsAne *sms = SmsAne::getInstance();
        sms->setComposer(std::make_unique<SheetComposer>());
        QSignalSpy spy(sms, &SmsAne::sheetRequested);
        sms->openSMS("+44", "1 pin 1234");
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy[0][1].toString(), QStringLiteral("1 pin 1234"));
        QVERIFY(outbox().isEmpty());
        sms->setComposer(std::make_unique<OutboxComposer>(store.outboxPath()));
    }

    void smsUrlCarriesTheWholeBody_data()
    {
        QTest::addColumn<QString>("body");
        QTest::newRow("hash and plus") << "123 alert 6 balance every 1 months message *#100# +44";
        QTest::newRow("ampersand percent question") << "a&b=c %20 ?x";
        QTest::newRow("double and trailing spaces") << "123 trade  periods  1 ";
        QTest::newRow("non-ASCII") << "Grüße ñ 門 \U0001F600";
    }
    void smsUrlCarriesTheWholeBody()
    {
        QFETCH(QString, body);
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler("sms", &catcher, "handle");
        QVERIFY(SmsAne::getInstance()->openInPhoneApp("+447700900123", body));
        QDesktopServices::unsetUrlHandler("sms");
        QCOMPARE(catcher.urls.size(), 1);
        const QUrl url = catcher.urls[0];
        QCOMPARE(url.scheme(), QStringLiteral("sms"));
        QCOMPARE(url.path(), QStringLiteral("+447700900123"));
        const QByteArray encoded = url.toEncoded(QUrl::FullyEncoded);
        const QByteArray query = encoded.mid(encoded.indexOf("?body=") + 6);
        QCOMPARE(QUrl::fromPercentEncoding(query), body);
        QVERIFY(!encoded.contains('#'));
        QVERIFY(!query.contains('+'));
    }
};

QTEST_MAIN(TestSmsAne)
#include "tst_smsane.moc"
