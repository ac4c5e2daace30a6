/*
 * Drives the process-wide SmsAne bridge through its interchangeable composers and checks what
 * comes out at the far end: JSON lines in an outbox file, Qt signals, or the URI that a registered
 * sms: handler receives. The bridge is a singleton that outlives each test, so a test that swaps
 * the composer puts an OutboxComposer on the store's own path back. TempStore is a member of the
 * test class because its environment must be in place before the first getInstance() call. The
 * phone app tests also change XDG variables, and detection has to run while those changes hold.
 */
#include "TestSupport.h"
#include "com/sms/ane/SmsAne.h"
#include "com/sms/ane/SmsComposer.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <sys/stat.h>

// Q_OBJECT and the slot are both needed: QDesktopServices calls the handler by its name "handle"
// through the meta-object, not through a pointer.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void handle(const QUrl &url) { urls << url; }
};

// A registered sms: handler whose Exec writes the URI it gets to a file.
class FakeSmsHandler
{
public:
    FakeSmsHandler()
    {
        // The temporary folder plays both the XDG data home (desktop entries) and the XDG config
        // home (default applications), so the user's own settings stay untouched.
        QDir root(m_dir.path());
        root.mkpath("data/applications");
        root.mkpath("config");
        const QString script = root.filePath("handler.sh");
        // The script writes to a .part file and then renames it. The test waits for uri.txt to
        // exist, so without the rename it could read a file that is still empty or half written.
        // The '%s' format keeps percent signs in the URI from being taken as printf directives and
        // adds no newline.
        write(script, "#!/bin/sh\nprintf '%s' \"$1\" > \"" + QFile::encodeName(uriPath()) + ".part\"\n"
                      "mv \"" + QFile::encodeName(uriPath()) + ".part\" \"" + QFile::encodeName(uriPath()) + "\"\n");
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        write(root.filePath("data/applications/quorvel-fake-sms.desktop"),
              "[Desktop Entry]\nType=Application\nName=Fake SMS\nExec=" + QFile::encodeName(script)
                  + " %u\nMimeType=x-scheme-handler/sms;\n");
        write(root.filePath("config/mimeapps.list"),
              "[Default Applications]\nx-scheme-handler/sms=quorvel-fake-sms.desktop\n");
        // The values are saved in this order, and the destructor restores them by index, so both
        // lists must keep the same names in the same order.
        for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "WAYLAND_DISPLAY"})
            m_saved << qgetenv(name);
        qputenv("XDG_DATA_HOME", root.filePath("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", root.filePath("config").toUtf8());
        // xdg-open only looks at handlers when it thinks there is a display.
        qputenv("WAYLAND_DISPLAY", "quorvel-test");
    }
    ~FakeSmsHandler()
    {
        const char *names[] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "WAYLAND_DISPLAY"};
        for (int i = 0; i < 3; ++i) {
            // qgetenv() gives an empty array for an unset variable, so one that was set but empty
            // also ends up unset.
            if (m_saved[i].isEmpty())
                qunsetenv(names[i]);
            else
                qputenv(names[i], m_saved[i]);
        }
    }
    QString uriPath() const { return m_dir.filePath("uri.txt"); }

private:
    // QVERIFY returns from the function it stands in, which is why this helper returns void. On
    // failure it records the error and leaves the helper, but the constructor goes on.
    static void write(const QString &path, const QByteArray &text)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QTemporaryDir m_dir;
    QList<QByteArray> m_saved;
};

class TestSmsAne : public QObject
{
    Q_OBJECT
    TempStore store; // sets QUORVEL_SMS_OUTBOX before the bridge exists

    // An outbox that cannot be opened reads as no lines, so a test can check that nothing was
    // written without creating the file first.
    QList<QJsonObject> outbox()
    {
        QList<QJsonObject> lines;
        QFile f(store.outboxPath());
        if (!f.open(QIODevice::ReadOnly))
            return lines;
        for (const QByteArray &line : f.readAll().split('\n')) {
            // The newline after the last entry makes split() return an empty last piece, which is
            // not an entry.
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
        // QFAIL returns at once, so the test passes this block only through the exception and its
        // exact text.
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
        // The newline inside the body is the hard case: it has to be escaped in the JSON, or
        // outbox() would split this one message into two lines. The double spaces show that white
        // space is not collapsed.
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
        // Parsing hides key order and spacing, so this checks the raw text: number before body,
        // with one space after each colon and comma.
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

    // Each fault is reported at once, never hangs, and names its cause.
    void unwritableOutboxFailsAtOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("directory") << "dir";
        QTest::newRow("missing folder") << "missing";
        QTest::newRow("full device") << "full";
        // Opening a FIFO for writing normally blocks until a reader appears, so this row would
        // hang if the composer used a plain blocking open.
        QTest::newRow("FIFO without reader") << "fifo";
    }
    void unwritableOutboxFailsAtOnce()
    {
        QFETCH(QString, kind);
        QString path = store.path() + "/fault";
        if (kind == "dir")
            QVERIFY(QDir(store.path()).mkpath("fault"));
        else if (kind == "missing")
            path = store.path() + "/missing/outbox";
        else if (kind == "full")
            path = "/dev/full";
        else
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        SmsAne *sms = SmsAne::getInstance();
        sms->setComposer(std::make_unique<OutboxComposer>(path));
        QSignalSpy status(sms, &SmsAne::status);
        const QString failure = sms->openSMS("1", "b");
        // The working composer goes back before the checks, because a failed check leaves the
        // function and the next test would inherit the faulty path.
        sms->setComposer(std::make_unique<OutboxComposer>(store.outboxPath()));
        // The message has to be the path, a colon and a space, and then at least one more
        // character that tells the cause.
        QVERIFY2(failure.startsWith(path + ": ") && failure.size() > path.size() + 2, qPrintable(failure));
        QCOMPARE(status.size(), 1);
        QCOMPARE(status[0][0].toString(), QStringLiteral("OUTBOX_ERROR"));
        // The fault is either a directory or a FIFO; the call that doesn't fit simply fails. The
        // other two rows create nothing here.
        QDir(store.path()).rmdir("fault");
        QFile::remove(store.path() + "/fault");
    }

    void sheetClosingIsTracked()
    {
        SmsAne *sms = SmsAne::getInstance();
        sms->setComposer(std::make_unique<SheetComposer>());
        QSignalSpy showing(sms, &SmsAne::sheetShowingChanged);
        QCOMPARE(sms->openSMS("1", "a"), QString());
        QCOMPARE(sms->openSMS("1", "b"), QString());
        QVERIFY(sms->sheetShowing());
        sms->sheetClosed();
        QVERIFY(!sms->sheetShowing());
        // Three calls give two changes: the first open turns showing on, the second finds it on
        // already, and closing turns it off.
        QCOMPARE(showing.size(), 2);
        sms->setComposer(std::make_unique<OutboxComposer>(store.outboxPath()));
    }

    // The system's SMS app gets the exact body, through a real sms: handler.
    void systemSmsAppGetsTheExactBody_data()
    {
        QTest::addColumn<QString>("body");
        // Unencoded, the hash would start a fragment, the ampersand could split the query, and a
        // plus could be read as a space.
        QTest::newRow("hash ampersand plus") << "123 alert *#100# a&b +44";
        QTest::newRow("percent question") << "100% ?x=%20";
        QTest::newRow("newline") << "line 1\nline 2";
        QTest::newRow("double and trailing spaces") << "123 trade  periods  1 ";
        QTest::newRow("non-ASCII and emoji") << "Grüße ñ 門 \U0001F600";
    }
    void systemSmsAppGetsTheExactBody()
    {
        QFETCH(QString, body);
        if (QStandardPaths::findExecutable("xdg-open").isEmpty())
            QSKIP("xdg-open is not installed (xdg-utils)");
        // The handler must exist before detectPhoneApp() and live until the URI has been read,
        // since its destructor restores the environment and its folder goes with it.
        FakeSmsHandler handler;
        SmsAne *sms = SmsAne::getInstance();
        sms->detectPhoneApp();
        QTRY_VERIFY(sms->phoneAppAvailable());
        sms->setComposer(std::make_unique<DesktopComposer>());
        QSignalSpy sheet(sms, &SmsAne::sheetRequested);
        const QString failure = sms->openSMS("+447700900123", body);
        sms->setComposer(std::make_unique<OutboxComposer>(store.outboxPath()));
        QCOMPARE(failure, QString());
        // The handler runs in a process of its own, so the file can appear well after openSMS()
        // has returned.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(handler.uriPath()), 10000);
        QCOMPARE(sheet.size(), 0);
        QFile f(handler.uriPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray uri = f.readAll();
        QVERIFY2(uri.startsWith("sms:+447700900123?body="), uri.constData());
        // Six is the length of "?body=". fromPercentEncoding() leaves a plus as it is, so a space
        // sent as a plus would show up as a difference.
        QCOMPARE(QUrl::fromPercentEncoding(uri.mid(uri.indexOf("?body=") + 6)), body);
    }

    void noHandlerMeansTheSheet()
    {
        QTemporaryDir empty;
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME"), savedData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_CONFIG_HOME", empty.path().toUtf8());
        qputenv("XDG_DATA_HOME", empty.path().toUtf8());
        SmsAne *sms = SmsAne::getInstance();
        sms->detectPhoneApp();
        // Detection is waited for before the variables are restored, so that it looks at the empty
        // folders.
        QTRY_VERIFY(!sms->phoneAppAvailable());
        qputenv("XDG_CONFIG_HOME", saved);
        qputenv("XDG_DATA_HOME", savedData);
        sms->setComposer(std::make_unique<DesktopComposer>());
        QSignalSpy sheet(sms, &SmsAne::sheetRequested);
        QCOMPARE(sms->openSMS("+44", "x"), QString());
        // Falling back to the sheet counts as success: openSMS() returns no error and asks for the
        // sheet once.
        QCOMPARE(sheet.size(), 1);
        sms->sheetClosed();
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
        // Closing the sheet resets the shared showing state, on which the signal count in
        // sheetClosingIsTracked() depends.
        sms->sheetClosed();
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
        // The handler is taken off before any check can leave the function, because catcher is a
        // local object.
        QDesktopServices::unsetUrlHandler("sms");
        QCOMPARE(catcher.urls.size(), 1);
        const QUrl url = catcher.urls[0];
        QCOMPARE(url.scheme(), QStringLiteral("sms"));
        QCOMPARE(url.path(), QStringLiteral("+447700900123"));
        const QByteArray encoded = url.toEncoded(QUrl::FullyEncoded);
        const QByteArray query = encoded.mid(encoded.indexOf("?body=") + 6);
        QCOMPARE(QUrl::fromPercentEncoding(query), body);
        // The encoded bytes are checked as well as the decoded body: a bare hash would cut the URL
        // short for a receiver, and a bare plus may be turned into a space.
        QVERIFY(!encoded.contains('#'));
        QVERIFY(!query.contains('+'));
    }
};

QTEST_MAIN(TestSmsAne)
#include "tst_smsane.moc"
