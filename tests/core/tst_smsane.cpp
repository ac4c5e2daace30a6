/*
 * Checks the bridge that hands texts to an SMS app, through its interchangeable composers: an
 * outbox file, the in-app sheet and the desktop's own handler. Desktop tests install a fake
 * handler in a temporary environment and reach it through the real xdg-open, so its answer arrives
 * later and has to be waited for. A command confirmed in a view model is stored only once its
 * hand-off is settled, by an opened app or by DONE on the sheet. The bridge is one shared object:
 * tests that change its composer set the outbox composer again before they end.
 */
#include "TestSupport.h"
#include "sms/SmsAne.h"
#include "sms/SmsComposer.h"
#include "views/ReplacementViewModel.h"
#include "views/ViewModelBase.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <sys/stat.h>

// A view model without a screen of its own, so that confirm() and its notes can be tested apart
// from any screen's rules. open() must come before confirm(), which writes to the store.
class ProbeViewModel : public ViewModelBase
{
public:
    void open() { openStore(); }
};

// A registered sms: handler, reached through the real xdg-open. Its script
// writes the URI it gets and its environment to files, then exits as told;
// an xdg-mime ahead in PATH writes its environment and runs the real one.
class FakeSmsHandler
{
public:
    // Opens exits with 0. ExitsWithFailure records its input as well but then exits with 1.
    // UnparsableExec has an opening quote that is never closed, and NoDisplay leaves both display
    // variables unset; in these two the script never starts.
    enum Kind { Opens, ExitsWithFailure, UnparsableExec, NoDisplay };

    // id: its desktop entry; release: the version its AppStream metainfo lists.
    explicit FakeSmsHandler(Kind kind = Opens, const QByteArray &id = "quorvel-fake-sms.desktop",
                            const QByteArray &release = {})
    {
        QDir root(m_dir.path());
        root.mkpath("data/applications");
        root.mkpath("config");
        root.mkpath("bin");
        const QByteArray uri = QFile::encodeName(uriPath());
        const QString script = root.filePath("handler.sh");
        // The URI is written to a .part file and renamed, so a file under the final name is
        // complete. printf '%s' writes it without a line end and without reading percent signs in
        // it as formats.
        writeScript(script, "#!/bin/sh\nenv > \"" + QFile::encodeName(envPath()) + "\"\n"
                            "printf '%s' \"$1\" > \"" + uri + ".part\"\nmv \"" + uri + ".part\" \"" + uri + "\"\n"
                            + (kind == ExitsWithFailure ? "exit 1\n" : ""));
        // Looked up before PATH is changed below. Afterwards the search would find the wrapper
        // itself, which would then run itself without end.
        const QByteArray xdgMime = QFile::encodeName(QStandardPaths::findExecutable("xdg-mime"));
        writeScript(root.filePath("bin/xdg-mime"), "#!/bin/sh\nenv > \"" + QFile::encodeName(xdgMimeEnvPath())
                                                     + "\"\nexec \"" + xdgMime + "\" \"$@\"\n");
        const QByteArray exec = kind == UnparsableExec ? "\"" + QFile::encodeName(script) + " %u"
                                                       : QFile::encodeName(script) + " %u";
        write(root.filePath("data/applications/" + id),
              "[Desktop Entry]\nType=Application\nName=Fake SMS\nExec=" + exec
                  + "\nMimeType=x-scheme-handler/sms;\n");
        // Makes the entry the default for sms: links; xdg-mime and xdg-open read the choice from
        // this file.
        write(root.filePath("config/mimeapps.list"), "[Default Applications]\nx-scheme-handler/sms=" + id + "\n");
        // With no release given there is no metainfo file at all, which is how an app of unknown
        // version is staged.
        if (!release.isEmpty()) {
            root.mkpath("data/metainfo");
            // chopped(8) takes off ".desktop", so "org.kde.spacebar.desktop" gives
            // "org.kde.spacebar". An older release stands second in the list, so reading the wrong
            // entry would give 22.11.0.
            write(root.filePath("data/metainfo/" + id.chopped(8) + ".appdata.xml"),
                  "<?xml version=\"1.0\"?>\n<component type=\"desktop-application\"><releases>"
                  "<release version=\"" + release + "\" date=\"2023-01-05\"/>"
                  "<release version=\"22.11.0\"/></releases></component>\n");
        }
        set("XDG_DATA_HOME", root.filePath("data").toUtf8());
        set("XDG_CONFIG_HOME", root.filePath("config").toUtf8());
        set("PATH", root.filePath("bin").toUtf8() + ':' + qgetenv("PATH"));
        // The plain xdg-open path, whatever desktop the tests run under; it
        // only looks at handlers when it thinks there is a display.
        set("XDG_CURRENT_DESKTOP", {});
        set("DESKTOP_SESSION", {});
        set("DISPLAY", {});
        set("WAYLAND_DISPLAY", kind == NoDisplay ? QByteArray() : QByteArray("quorvel-test"));
    }
    // Puts the environment back, as it belongs to the whole test process. A null value marks a
    // variable that was not set before, and that one is removed instead of being left behind
    // empty.
    ~FakeSmsHandler()
    {
        // Backwards, so that a name set twice would end with the value saved first, the one from
        // before this object.
        for (auto it = m_saved.crbegin(); it != m_saved.crend(); ++it) {
            if (it->second.isNull())
                qunsetenv(it->first);
            else
                qputenv(it->first, it->second);
        }
    }
    QString uriPath() const { return m_dir.filePath("uri.txt"); }
    QString envPath() const { return m_dir.filePath("handler.env"); }
    QString xdgMimeEnvPath() const { return m_dir.filePath("xdg-mime.env"); }

    // A file that does not exist yet reads as empty, which lets a test poll for it without a
    // separate check.
    static QByteArray contents(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    // Remembers the old value, then sets the new one; an empty value removes the variable. Only
    // the pointer to the name is kept, so the name must outlive this object, as the string
    // literals passed here do.
    void set(const char *name, const QByteArray &value)
    {
        m_saved.append({name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray()});
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    static void write(const QString &path, const QByteArray &text)
    {
        // If the file cannot be opened the test is marked as failed, but only this helper returns
        // and the constructor carries on.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    static void writeScript(const QString &path, const QByteArray &text)
    {
        write(path, text);
        // The launcher starts the file as a program, so it needs the execute bit; the other bits
        // keep it readable for the shell.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Removed together with its files after the destructor's body has run, so the environment no
    // longer points here by then.
    QTemporaryDir m_dir;
    QList<std::pair<const char *, QByteArray>> m_saved;
};

class TestSmsAne : public QObject
{
    Q_OBJECT
    TempStore store; // sets QUORVEL_SMS_OUTBOX before the bridge exists

    // Reads the outbox as one JSON object per line. A file that was never written means no
    // hand-off and gives an empty list; the empty piece after the last line end is skipped.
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

    // The desktop back end, once the handler set-up in the environment is known.
    static SmsAne *useDesktopComposer()
    {
        SmsAne *sms = SmsAne::getInstance();
        // Detection runs on its own and answers later. A FakeSmsHandler has to exist before this
        // call, since the lookup reads the environment that it sets.
        sms->detectPhoneApp();
        // The macro leaves with a plain return on a timeout, which a function returning a pointer
        // does not allow, so it sits in a lambda. After a timeout the test counts as failed but
        // the bridge is still returned.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(sms->phoneAppAvailable(), 10000); }();
        sms->setComposer(std::make_unique<DesktopComposer>());
        return sms;
    }

    // A command whose effects can be counted: once handed off it leaves one PIN row for device 1
    // and one history row, and before that neither.
    static ViewModelBase::Command pinCommand()
    {
        ViewModelBase::Command c;
        c.compose = [] { return QStringLiteral("S1 pin 1234"); };
        c.store = [](UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err) {
            db.insertPinCode("1", "1234", "pulse", "", "", ok, err);
        };
        return c;
    }

    // Gives -1 when the query fails, so a broken query cannot pass for the expected 0.
    static int historyCount()
    {
        QSqlQuery q(storeConnection());
        return q.exec("SELECT COUNT(*) FROM sms_sent") && q.next() ? q.value(0).toInt() : -1;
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
            // The constructor must throw once the single instance exists; if it returns, QFAIL
            // ends the test here.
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
        // The line end inside the body is the hard part: unless it is escaped, the outbox would
        // split one text over two lines. Quotes, the backslash, double spaces and é must survive
        // as well.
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
        // Compared as text and not parsed, so the order of the keys and the blanks after colons
        // and comma are fixed too.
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
        // The bridge outlives this test, so later ones would otherwise inherit an outbox that
        // cannot be written.
        sms->setComposer(std::make_unique<OutboxComposer>(store.outboxPath()));
    }

    // Each fault is reported at once, never hangs, and names its cause.
    void unwritableOutboxFailsAtOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("directory") << "dir";
        QTest::newRow("missing folder") << "missing";
        // /dev/full opens normally and fails only on writing, so a check of the open alone would
        // miss it.
        QTest::newRow("full device") << "full";
        // Opening a FIFO for writing normally blocks until somebody reads it, so this row would
        // hang if the outbox were opened the plain way.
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
        // Restored before the checks, because a failing check returns from the test at once.
        sms->setComposer(std::make_unique<OutboxComposer>(store.outboxPath()));
        // The answer has the form "path: reason"; the length test makes sure that something
        // follows the colon and the blank.
        QVERIFY2(failure.startsWith(path + ": ") && failure.size() > path.size() + 2, qPrintable(failure));
        QCOMPARE(status.size(), 1);
        QCOMPARE(status[0][0].toString(), QStringLiteral("OUTBOX_ERROR"));
        // The name may be a directory or a FIFO, depending on the row. Each call removes only its
        // own sort and does nothing otherwise.
        QDir(store.path()).rmdir("fault");
        QFile::remove(store.path() + "/fault");
    }

    void sheetClosingIsTracked()
    {
        SmsAne *sms = SmsAne::getInstance();
        sms->setComposer(std::make_unique<SheetComposer>());
        QSignalSpy showing(sms, &SmsAne::sheetShowingChanged);
        QCOMPARE(sms->openSMS("1", "a"), QString());
        // A second text while the sheet is up neither raises the signal again nor needs a second
        // close: showing is a yes or no, not a count. Hence two changes in all, one to shown and
        // one to closed.
        QCOMPARE(sms->openSMS("1", "b"), QString());
        QVERIFY(sms->sheetShowing());
        sms->sheetClosed();
        QVERIFY(!sms->sheetShowing());
        QCOMPARE(showing.size(), 2);
        sms->setComposer(std::make_unique<OutboxComposer>(store.outboxPath()));
    }

    // The system's SMS app gets the exact body, through a real sms: handler;
    // what follows the hand-off waits for the launcher's answer.
    void systemSmsAppGetsTheExactBody_data()
    {
        QTest::addColumn<QString>("body");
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
        // Built before the desktop composer is set, because its constructor prepares the
        // environment that detection and xdg-open read.
        FakeSmsHandler handler;
        SmsAne *sms = useDesktopComposer();
        QSignalSpy sheet(sms, &SmsAne::sheetRequested);
        // An empty answer says only that the launch was started. sheetShowing() stays true until
        // the launcher has answered, so the wait below is the real check.
        QCOMPARE(sms->openSMS("+447700900123", body), QString());
        QVERIFY(sms->sheetShowing());
        QTRY_VERIFY_WITH_TIMEOUT(!sms->sheetShowing(), 8000);
        sms->setComposer(std::make_unique<OutboxComposer>(store.outboxPath()));
        QCOMPARE(sheet.size(), 0);
        const QByteArray uri = FakeSmsHandler::contents(handler.uriPath());
        QVERIFY2(uri.startsWith("sms:+447700900123?body="), uri.constData());
        // Skips the six characters of "?body=" and decodes the rest, so the comparison is with the
        // text that an app would show.
        QCOMPARE(QUrl::fromPercentEncoding(uri.mid(uri.indexOf("?body=") + 6)), body);
    }

    // An SMS app known to open empty when the URI has a body gets the number
    // alone, with the text on the clipboard and a note that says so.
    void handlerWithoutBodyGetsTheNumberAndTheClipboard_data()
    {
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QByteArray>("release");
        QTest::addColumn<bool>("numberOnly");
        // App and version decide together. Spacebar at 23.01.0 or of unknown version gets the
        // number alone, Spacebar at 24.02.0 gets the body, and so does another app that lists
        // 23.01.0.
        QTest::newRow("Spacebar 23.01") << QByteArray("org.kde.spacebar.desktop") << QByteArray("23.01.0") << true;
        QTest::newRow("Spacebar, version unknown") << QByteArray("org.kde.spacebar.desktop") << QByteArray() << true;
        QTest::newRow("a later Spacebar") << QByteArray("org.kde.spacebar.desktop") << QByteArray("24.02.0") << false;
        QTest::newRow("another app") << QByteArray("quorvel-fake-sms.desktop") << QByteArray("23.01.0") << false;
    }
    void handlerWithoutBodyGetsTheNumberAndTheClipboard()
    {
        QFETCH(QByteArray, id);
        QFETCH(QByteArray, release);
        QFETCH(bool, numberOnly);
        const QString body = QStringLiteral("123 alert #1& +2%  é");
        FakeSmsHandler handler(FakeSmsHandler::Opens, id, release);
        // A known text, so that a clipboard left alone can be told from one that was written.
        QGuiApplication::clipboard()->setText("before");
        SmsAne *sms = useDesktopComposer();
        QSignalSpy status(sms, &SmsAne::status);
        QCOMPARE(sms->openSMS("+447700900123", body), QString());
        QTRY_VERIFY_WITH_TIMEOUT(!sms->sheetShowing(), 8000);
        sms->setComposer(std::make_unique<OutboxComposer>(store.outboxPath()));
        QTRY_VERIFY(QFile::exists(handler.uriPath()));
        const QByteArray uri = FakeSmsHandler::contents(handler.uriPath());
        QCOMPARE(status.size(), 1);
        const QString note = status[0][1].toString();
        if (numberOnly) {
            // The whole URI is compared: even an empty "?body=" at its end would count as a body.
            QCOMPARE(uri, QByteArray("sms:+447700900123"));
            QCOMPARE(QGuiApplication::clipboard()->text(), body);
            QCOMPARE(status[0][0].toString(), "SMS_APP_WITHOUT_TEXT");
            // "Fake SMS" is the Name line of the desktop entry, so the note speaks of the app the
            // user knows and not of its file.
            QVERIFY2(note.contains("Fake SMS") && note.contains("clipboard"), qPrintable(note));
        } else {
            QCOMPARE(QUrl::fromPercentEncoding(uri.mid(uri.indexOf("?body=") + 6)), body);
            QCOMPARE(QGuiApplication::clipboard()->text(), "before");
            QCOMPARE(status[0][0].toString(), "SMS_APP_OPENED");
            QCOMPARE(note, "Opened in Fake SMS.");
        }
    }

    // A launch that fails shows the in-app sheet, and nothing is stored until
    // the user is done there: DONE stores, closing it otherwise stores nothing.
    // A launch that goes through is the hand-off.
    void failedLaunchShowsTheSheet_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("sheetShown");
        QTest::addColumn<bool>("done");
        QTest::newRow("handler opens") << int(FakeSmsHandler::Opens) << false << false;
        QTest::newRow("handler exits 1, DONE") << int(FakeSmsHandler::ExitsWithFailure) << true << true;
        QTest::newRow("handler exits 1, closed") << int(FakeSmsHandler::ExitsWithFailure) << true << false;
        QTest::newRow("Exec line cannot be parsed, DONE") << int(FakeSmsHandler::UnparsableExec) << true << true;
        QTest::newRow("no display, closed") << int(FakeSmsHandler::NoDisplay) << true << false;
    }
    void failedLaunchShowsTheSheet()
    {
        QFETCH(int, kind);
        QFETCH(bool, sheetShown);
        QFETCH(bool, done);
        if (QStandardPaths::findExecutable("xdg-open").isEmpty())
            QSKIP("xdg-open is not installed (xdg-utils)");
        FakeSmsHandler handler{FakeSmsHandler::Kind(kind)};
        SmsAne *sms = useDesktopComposer();
        ProbeViewModel vm;
        vm.open();
        QSignalSpy sheet(sms, &SmsAne::sheetRequested);
        QSignalSpy note(&vm, &ViewModelBase::calloutHandedOff);
        QVERIFY(vm.confirm(pinCommand()));
        // confirm() returned true, yet nothing may be noted or stored, since the launcher has not
        // answered. Storing now would record a text that perhaps never went anywhere.
        QCOMPARE(note.size(), 0);
        QCOMPARE(rowsOf(&UtilDB::getPinCodes, "1").size(), 0);
        // The two outcomes end differently: a failed launch is over when the sheet is requested, a
        // good one when the bridge stops counting as showing.
        if (sheetShown)
            QTRY_COMPARE_WITH_TIMEOUT(sheet.size(), 1, 8000);
        else
            QTRY_VERIFY_WITH_TIMEOUT(!sms->sheetShowing(), 8000);
        QCOMPARE(sheet.size(), sheetShown ? 1 : 0);
        // A launch that went through stores without DONE. With the sheet, DONE alone decides: the
        // handler that exits with 1 stores one row after DONE and none after a plain close.
        const bool stores = !sheetShown || done;
        if (sheetShown) {
            QCOMPARE(sheet[0][1].toString(), QStringLiteral("S1 pin 1234"));
            // From the first launch until the sheet closes the state never drops to closed, since
            // that would settle the command too early.
            QVERIFY(sms->sheetShowing());
            QCOMPARE(note.size(), 0);
            QCOMPARE(rowsOf(&UtilDB::getPinCodes, "1").size(), 0);
            // DONE comes before the close, as on the sheet itself: sheetClosed() settles the
            // command, and without an earlier sheetDone() it settles it as cancelled.
            if (done)
                sms->sheetDone();
            sms->sheetClosed();
        }
        sms->setComposer(std::make_unique<OutboxComposer>(store.outboxPath()));
        QCOMPARE(note.size(), stores ? 1 : 0);
        // The note names the app only when it really opened.
        const QString opened = sheetShown ? QString() : QStringLiteral("Opened in Fake SMS.\n");
        QCOMPARE(vm.msgNote(), stores ? opened + ViewModelBase::savedNote() : QString());
        if (!stores)
            QCOMPARE(vm.msgText(), ViewModelBase::cancelledNote());
        // The note's way back to the text, only where an app has it.
        QCOMPARE(sms->keptBody(), sheetShown ? QString() : QStringLiteral("S1 pin 1234"));
        QCOMPARE(rowsOf(&UtilDB::getPinCodes, "1").size(), stores ? 1 : 0);
        QCOMPARE(historyCount(), stores ? 1 : 0);
        // The handler ran whenever it could be: a failure is its exit status.
        QCOMPARE(QFile::exists(handler.uriPath()), kind == FakeSmsHandler::Opens || kind == FakeSmsHandler::ExitsWithFailure);
    }

    // "Open in phone app" on the sheet hands the command off once the app
    // takes it; a launch that fails brings the sheet back, still undecided.
    void openFromTheSheetIsTheHandOff_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("done");
        QTest::newRow("app opens") << int(FakeSmsHandler::Opens) << false;
        QTest::newRow("app fails, then DONE") << int(FakeSmsHandler::ExitsWithFailure) << true;
        QTest::newRow("app fails, then closed") << int(FakeSmsHandler::ExitsWithFailure) << false;
    }
    void openFromTheSheetIsTheHandOff()
    {
        QFETCH(int, kind);
        QFETCH(bool, done);
        if (QStandardPaths::findExecutable("xdg-open").isEmpty())
            QSKIP("xdg-open is not installed (xdg-utils)");
        FakeSmsHandler handler{FakeSmsHandler::Kind(kind)};
        SmsAne *sms = SmsAne::getInstance();
        // This composer goes straight to the sheet, so the first sheet request comes from
        // confirm() and no launch is involved yet.
        sms->setComposer(std::make_unique<SheetComposer>());
        ProbeViewModel vm;
        vm.open();
        QSignalSpy sheet(sms, &SmsAne::sheetRequested);
        QVERIFY(vm.confirm(pinCommand()));
        QCOMPARE(sheet.size(), 1);
        QVERIFY(sms->openInPhoneApp("+44", "S1 pin 1234"));
        // The sheet closes while the launch is still under way. This close must not count as a
        // cancel, so the command stays open and no row exists yet.
        sms->sheetClosed();
        QCOMPARE(rowsOf(&UtilDB::getPinCodes, "1").size(), 0);
        const bool opens = kind == FakeSmsHandler::Opens;
        if (opens) {
            QTRY_VERIFY_WITH_TIMEOUT(!sms->sheetShowing(), 8000);
        } else {
            // The count reaches 2: one request from confirm() and one because the launch failed.
            // The command is undecided again at that point.
            QTRY_COMPARE_WITH_TIMEOUT(sheet.size(), 2, 8000);
            QCOMPARE(rowsOf(&UtilDB::getPinCodes, "1").size(), 0);
            if (done)
                sms->sheetDone();
            sms->sheetClosed();
        }
        sms->setComposer(std::make_unique<OutboxComposer>(store.outboxPath()));
        const bool stores = opens || done;
        QCOMPARE(rowsOf(&UtilDB::getPinCodes, "1").size(), stores ? 1 : 0);
        QCOMPARE(historyCount(), stores ? 1 : 0);
        const QString opened = opens ? QStringLiteral("Opened in Fake SMS.\n") : QString();
        QCOMPARE(vm.msgNote(), stores ? opened + ViewModelBase::savedNote() : QString());
        // Number and text are kept for a way back only when the app took them; after DONE or a
        // cancel on the sheet both are empty.
        QCOMPARE(sms->keptNumber(), opens ? QStringLiteral("+44") : QString());
        QCOMPARE(sms->keptBody(), opens ? QStringLiteral("S1 pin 1234") : QString());
    }

    // The replacement set-up moves on only when its command was handed off.
    void replacementWaitsForTheSheet_data()
    {
        QTest::addColumn<bool>("done");
        QTest::newRow("DONE") << true;
        QTest::newRow("closed") << false;
    }
    void replacementWaitsForTheSheet()
    {
        QFETCH(bool, done);
        store.clear(5, "812345", "07000111222");
        // One stored setting gives the replacement run something to send; without a row count()
        // would be 0 and send() would refuse.
        UtilDB().insertSetting("5", "2", "12");
        ReplacementViewModel vm;
        vm.start();
        QVERIFY(vm.count() > 0);
        SmsAne *sms = SmsAne::getInstance();
        sms->setComposer(std::make_unique<SheetComposer>());
        // send() returns true because the sheet was shown, but the position stays at 0 until the
        // sheet is settled. Moving on here would skip a text that the user then cancels.
        QVERIFY2(vm.send(), qPrintable(vm.msgText()));
        QCOMPARE(vm.position(), 0);
        if (done)
            sms->sheetDone();
        sms->sheetClosed();
        sms->setComposer(std::make_unique<OutboxComposer>(store.outboxPath()));
        // DONE moves the run to position 1 and adds one history row; a plain close leaves both at
        // 0, so the same text is offered again.
        QCOMPARE(vm.position(), done ? 1 : 0);
        QCOMPARE(historyCount(), done ? 1 : 0);
    }

    // The sheet's own button: a launch that fails brings the sheet back.
    void openFromTheSheetThatFailsShowsItAgain()
    {
        if (QStandardPaths::findExecutable("xdg-open").isEmpty())
            QSKIP("xdg-open is not installed (xdg-utils)");
        FakeSmsHandler handler(FakeSmsHandler::ExitsWithFailure);
        SmsAne *sms = SmsAne::getInstance();
        QSignalSpy sheet(sms, &SmsAne::sheetRequested);
        // Called with no command waiting and without a change of composer: opening the phone app
        // from the sheet does not depend on the back end that is set.
        QVERIFY(sms->openInPhoneApp("+44", "1 pin 1234"));
        sms->sheetClosed();
        // Still counted as showing after the close, because the launch has not been answered.
        QVERIFY(sms->sheetShowing());
        QTRY_COMPARE_WITH_TIMEOUT(sheet.size(), 1, 8000);
        QCOMPARE(sheet[0][1].toString(), QStringLiteral("1 pin 1234"));
        // No launch is running any more, so this close really ends it, unlike the one above.
        sms->sheetClosed();
        QVERIFY(!sms->sheetShowing());
    }

    // The backup passphrase stays in this process: neither xdg-mime nor the
    // handler that xdg-open starts sees it.
    void childrenDoNotGetThePassphrase()
    {
        if (QStandardPaths::findExecutable("xdg-open").isEmpty())
            QSKIP("xdg-open is not installed (xdg-utils)");
        FakeSmsHandler handler;
        // Set before the desktop composer is prepared, because detection already starts xdg-mime
        // and that child has to be covered as well.
        qputenv("QUORVEL_PASSPHRASE", "correct horse battery");
        SmsAne *sms = useDesktopComposer();
        QCOMPARE(sms->openSMS("+44", "x"), QString());
        QTRY_VERIFY_WITH_TIMEOUT(!sms->sheetShowing(), 8000);
        // The fake handler restores only the variables it set itself, so this one is removed by
        // hand.
        qunsetenv("QUORVEL_PASSPHRASE");
        sms->setComposer(std::make_unique<OutboxComposer>(store.outboxPath()));
        for (const QString &path : {handler.xdgMimeEnvPath(), handler.envPath()}) {
            // The handler query may still be writing its copy.
            QTRY_VERIFY2(FakeSmsHandler::contents(path).contains("XDG_CONFIG_HOME="), qPrintable(path));
            // Read only after a variable known to be there was seen. An empty copy would pass the
            // next check without proving anything.
            const QByteArray env = FakeSmsHandler::contents(path);
            QVERIFY2(!env.contains("QUORVEL_PASSPHRASE") && !env.contains("correct horse"), qPrintable(path));
        }
    }

    // The recipient is the device's number cleaned, not as it was typed into
    // the registry; the history entry names the same number.
    void recipientIsTheCleanedNumber_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("recipient");
        // The bracketed trunk zero goes along with blanks, brackets and dash, as it's not dialled
        // after +44; the plus stays.
        QTest::newRow("trunk zero, brackets, dash") << "+44 (0)20 7946-0018" << "+442079460018";
        QTest::newRow("spaces and dots") << " 07700.900 123 " << "07700900123";
        QTest::newRow("already clean") << "+447700900123" << "+447700900123";
        // Text that holds no number is passed on unchanged, so old entries still reach the
        // composer.
        QTest::newRow("stored before numbers were checked") << "call me" << "call me";
    }
    void recipientIsTheCleanedNumber()
    {
        QFETCH(QString, stored);
        QFETCH(QString, recipient);
        store.clear(1, "S1", stored);
        ProbeViewModel vm;
        vm.open();
        // Has no store step, so confirm() must manage without one: the text goes out and only the
        // history row is written.
        ViewModelBase::Command c;
        c.compose = [] { return QStringLiteral("S1 trade"); };
        QVERIFY(vm.confirm(c));
        const QList<QJsonObject> lines = outbox();
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0].value("number").toString(), recipient);
        QSqlQuery q(storeConnection());
        QVERIFY(q.exec("SELECT phone FROM sms_sent"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), recipient);
    }

    void noHandlerMeansTheSheet()
    {
        QTemporaryDir empty;
        // An empty folder stands in for the user's configuration and data, so no default sms:
        // handler is found there; both old values are kept to be put back.
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME"), savedData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_CONFIG_HOME", empty.path().toUtf8());
        qputenv("XDG_DATA_HOME", empty.path().toUtf8());
        SmsAne *sms = SmsAne::getInstance();
        sms->detectPhoneApp();
        QTRY_VERIFY(!sms->phoneAppAvailable());
        // Put back as soon as detection has answered. What follows uses that answer, not the
        // environment.
        qputenv("XDG_CONFIG_HOME", saved);
        qputenv("XDG_DATA_HOME", savedData);
        sms->setComposer(std::make_unique<DesktopComposer>());
        QSignalSpy sheet(sms, &SmsAne::sheetRequested);
        QCOMPARE(sms->openSMS("+44", "x"), QString());
        // Requested within the call, with nothing to wait for, since no launch is tried when no
        // app is known.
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
        // The sheet takes the place of the outbox here, so no line may be written to the file.
        QVERIFY(outbox().isEmpty());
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
        const QUrl url = SmsAne::smsUrl("+447700900123", body);
        QCOMPARE(url.scheme(), QStringLiteral("sms"));
        QCOMPARE(url.path(), QStringLiteral("+447700900123"));
        // Fully encoded is the form that leaves the app; a check on the QUrl object alone would
        // not show which characters stay bare.
        const QByteArray encoded = url.toEncoded(QUrl::FullyEncoded);
        const QByteArray query = encoded.mid(encoded.indexOf("?body=") + 6);
        QCOMPARE(QUrl::fromPercentEncoding(query), body);
        // A bare # would start the fragment, and everything after it would be lost from the text:
        // "message *#100#" would end at the star.
        QVERIFY(!encoded.contains('#'));
        // Some programs read a bare plus in a query as a blank, so "+44" in the body has to be
        // encoded. Only the query is checked, since the number in front keeps its plus.
        QVERIFY(!query.contains('+'));
    }
};

// Runs with a GUI application, not the guiless main, because the clipboard checks need a
// QGuiApplication.
QTEST_MAIN(TestSmsAne)
#include "tst_smsane.moc"
