#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtQuickTest/quicktest.h>

#include "sms/SmsAne.h"
#include "state/AppSetup.h"
#include "state/Language.h"
#include "state/Variables.h"

Q_IMPORT_QML_PLUGIN(Quorvel_CorePlugin)
Q_IMPORT_QML_PLUGIN(QuorvelPlugin)

// Stands in for an SMS app that takes each message, reporting its launch as
// the system's SMS app does.
class LaunchingComposer : public SmsComposer
{
public:
    QString open(const QString &, const QString &) override
    {
        const quint64 handOff = ticket();
        emit status(QStringLiteral("SMS_APP_OPENED"), QStringLiteral("Opened in Test SMS."));
        emit launched(handOff);
        QTimer::singleShot(0, this, [this, handOff] { emit opened(handOff); });
        return {};
    }
};

// What the QML tests need from outside QML: a store of their own and a look
// at the outbox.
class TestSupport : public QObject
{
    Q_OBJECT
public:
    explicit TestSupport(QObject *parent = nullptr) : QObject(parent)
    {
        qputenv("QUORVEL_DATA_DIR", m_dir.path().toUtf8());
        qputenv("QUORVEL_SMS_OUTBOX", outboxPath().toUtf8());
    }

    Q_INVOKABLE QString dataDir() const { return m_dir.path(); }
    Q_INVOKABLE QString outboxPath() const { return m_dir.filePath(QStringLiteral("outbox.jsonl")); }

    // Empty store and outbox, first-start current device.
    Q_INVOKABLE void clear()
    {
        QDir dir(m_dir.path());
        for (const QString &f : dir.entryList(QDir::Files | QDir::Hidden))
            dir.remove(f);
        Variables::getInstance()->reset();
    }

    // The bodies handed off so far, oldest first.
    Q_INVOKABLE QStringList outbox() const
    {
        QStringList bodies;
        QFile file(outboxPath());
        if (!file.open(QIODevice::ReadOnly))
            return bodies;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (!line.isEmpty())
                bodies << QString::fromUtf8(line);
        }
        return bodies;
    }

    // Hand-offs go to the in-app sheet instead of the outbox, or back.
    Q_INVOKABLE void useSheet(bool sheet)
    {
        if (sheet)
            SmsAne::getInstance()->setComposer(std::make_unique<SheetComposer>());
        else
            SmsAne::getInstance()->setComposer(std::make_unique<OutboxComposer>(outboxPath()));
    }

    // Hand-offs go to an SMS app that takes them (back with useSheet(false)).
    Q_INVOKABLE void useSmsApp() { SmsAne::getInstance()->setComposer(std::make_unique<LaunchingComposer>()); }

    Q_INVOKABLE bool canDecodeQr() const { return !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty(); }
    // What zbarimg reads in a picture of a QR code; "" when it reads nothing
    // or is not installed.
    Q_INVOKABLE QString decodeQr(const QString &png) const
    {
        const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
        if (zbarimg.isEmpty())
            return {};
        QProcess zbar;
        zbar.start(zbarimg, {QStringLiteral("--raw"), QStringLiteral("-q"), png});
        if (!zbar.waitForFinished(30000) || zbar.exitCode() != 0)
            return {};
        QByteArray out = zbar.readAllStandardOutput();
        if (out.endsWith('\n'))
            out.chop(1);
        return QString::fromUtf8(out);
    }

    // Runs SQL on data.db through a connection of its own (seeding fixtures).
    Q_INVOKABLE QString execSql(const QString &sql)
    {
        QString error;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-support"));
            db.setDatabaseName(QDir(m_dir.path()).filePath(QStringLiteral("data.db")));
            if (!db.open()) {
                error = db.lastError().text();
            } else {
                QSqlQuery q(db);
                for (const QString &statement : sql.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                    if (statement.trimmed().isEmpty())
                        continue;
                    if (!q.exec(statement)) {
                        error = q.lastError().text();
                        break;
                    }
                }
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("test-support"));
        return error;
    }

    // Saves what the window of the item shows, popups included.
    Q_INVOKABLE bool grab(QObject *itemOrWindow, const QString &path)
    {
        QQuickWindow *window = qobject_cast<QQuickWindow *>(itemOrWindow);
        if (!window) {
            if (auto *item = qobject_cast<QQuickItem *>(itemOrWindow))
                window = item->window();
        }
        if (!window)
            return false;
        QDir().mkpath(QFileInfo(path).absolutePath());
        return window->grabWindow().save(path);
    }

    Q_INVOKABLE QString env(const QString &name) const { return qEnvironmentVariable(qPrintable(name)); }

    // Shows what is made from now on in this language ("en", "de", "pseudo", "pseudo-rtl"),
    // as --lang does; false for a code the app does not know.
    Q_INVOKABLE bool setLanguage(const QString &code)
    {
        if (!Language::install(code))
            return false;
        if (m_engine)
            m_engine->retranslate();
        return true;
    }
    void setEngine(QQmlEngine *engine) { m_engine = engine; }

    // Where pictures taken for looking at go: the folder GALLERY_DIR names,
    // created on demand, or "" (take none) when it is not set.
    Q_INVOKABLE QString shotDir() const
    {
        const QString dir = qEnvironmentVariable("GALLERY_DIR");
        if (dir.isEmpty() || !QDir().mkpath(dir))
            return QString();
        return dir + QLatin1Char('/');
    }

private:
    QTemporaryDir m_dir;
    QQmlEngine *m_engine = nullptr;
};

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        AppSetup::configureApplication();
        // QUORVEL_LANG: the language of the whole run (the gallery's pictures in German).
        const QString language = qEnvironmentVariable("QUORVEL_LANG");
        if (!language.isEmpty() && !Language::install(language))
            qFatal("QUORVEL_LANG names no language of the app");
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->addImportPath(QStringLiteral(QUORVEL_TEST_IMPORTS)); // QuorvelTest
        engine->rootContext()->setContextProperty(QStringLiteral("testSupport"), &m_support);
        m_support.setEngine(engine);
    }

private:
    TestSupport m_support;
};

QUICK_TEST_MAIN_WITH_SETUP(quorvel_ui, Setup)

#include "tst_ui.moc"
