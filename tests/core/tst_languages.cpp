#include "TestSupport.h"
#include "commands/Commands.h"
#include "views/HistoryListModel.h"
#include "views/MainViewModel.h"
#include "views/Relays.h"
#include "views/ReplacementViewModel.h"
#include "views/ViewModelBase.h"

#include <QTranslator>

namespace {

const QString kDevice = QStringLiteral("3");

QString at(int y, int mo, int d, int h, int mi)
{
    return Commands::storedDateTime(QDateTime(QDate(y, mo, d), QTime(h, mi)));
}

// A row for every screen that sends, with dates, times, relay words and
// weekdays in them.
void seedEveryScreen()
{
    UtilDB db;
    db.insertSetting(kDevice, "1", "7");
    db.insertProfiles(kDevice, "1", "1", at(2000, 1, 1, 0, 20), "1", at(2000, 1, 1, 17, 45), "1",
                      at(2030, 12, 24, 0, 0), "1", at(2031, 2, 1, 0, 0), "1", "1", "0", "0", "1", "1", "1");
    db.insertAuthorised(kDevice, "07700900301", "Al", "2", "latch", "unlatch", "", "0", "1", "0", "0");
    db.insertAuthorised(kDevice, "07700900302", "Bea", "3", "", "pulse", "toggle", "9", "0", "0", "1");
    db.insertPinCode(kDevice, "2468", "pulse", "toggle", "");
    db.insertCallButton(kDevice, "2", "Hall", "07700900303", "5", "1", "1", "0", "", "", "", "", "", "",
                        "", "", "", "", "", "");
    db.insertTradeButton(kDevice, "4", "0", "1", "0", "1", "0", "0", "0", "0", "0", "0", "0");
    db.insertAuxInputAlerts(kDevice, "1", "1", "0", "3725", "07700900304", "Cem", "", "", "", "",
                            "Tür offen", "2");
    db.insertRecurringAlerts(kDevice, at(2031, 11, 30, 0, 0), at(2000, 1, 1, 0, 5), "0", "14",
                             "07700900305", "Dag", "", "", "", "", "Wartung", "1");
    db.insertPaygBalanceAlerts(kDevice, at(2031, 1, 2, 0, 0), at(2000, 1, 1, 23, 59), "2", "0",
                               "07700900306", "Eli", "", "", "", "", "BALANCE", "150", "", "1");
}

struct Composed
{
    QStringList texts;
    QString note;          // a confirmation's note
    QString refusal;       // a screen's validation message
    QString historyTime;   // a History entry's date and time
    QString relayName;     // relay 1, never renamed, as the screens show it
};

Composed composeEverything()
{
    Composed out;
    for (const ReplacementViewModel::Item &item : ReplacementViewModel::compose())
        out.texts << item.text;
    out.note = ViewModelBase::savedNote();
    out.refusal = ReplacementViewModel::serialRefusalOf(QStringLiteral("82O417"));
    out.historyTime = HistoryListModel::timeText(QStringLiteral("Mon Mar 3 09:05:00 GMT+0100 2025"));
    out.relayName = Relays::shownName(1, Relays::storedDefaultName(1));
    return out;
}

} // namespace

// What is sent and stored stays the same in every language and locale; what
// is shown does not.
class TestLanguages : public QObject
{
    Q_OBJECT
    TempStore store;
    QTranslator german;

private slots:
    void initTestCase()
    {
        QVERIFY(german.load(QStringLiteral(":/i18n/quorvel_de.qm")));
    }

    void init()
    {
        store.clear(kDevice.toInt(), QStringLiteral("820417"), QStringLiteral("07000111333"));
        QLocale::setDefault(QLocale::c());
        seedEveryScreen();
    }

    void cleanup()
    {
        QCoreApplication::removeTranslator(&german);
        QLocale::setDefault(QLocale::c());
    }

    void sentTextsStayWhileShownTextsFollow_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("translated");
        QTest::newRow("German, translated") << QLocale(QLocale::German, QLocale::Germany) << true;
        QTest::newRow("Arabic locale, English texts") << QLocale(QLocale::Arabic, QLocale::Egypt) << false;
        QTest::newRow("Arabic locale, German texts") << QLocale(QLocale::Arabic, QLocale::Egypt) << true;
    }

    void sentTextsStayWhileShownTextsFollow()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, translated);
        const Composed english = composeEverything();
        QCOMPARE(english.texts.size(), 10);
        QCOMPARE(english.historyTime, QStringLiteral("3 Mar 2025 09:05:00"));

        QLocale::setDefault(locale);
        if (translated)
            QVERIFY(QCoreApplication::installTranslator(&german));
        const Composed shown = composeEverything();

        for (int i = 0; i < english.texts.size(); ++i)
            QCOMPARE(shown.texts.value(i).toUtf8(), english.texts[i].toUtf8());
        QCOMPARE(shown.texts.size(), english.texts.size());
        QVERIFY2(shown.historyTime != english.historyTime, qPrintable(shown.historyTime));
        QCOMPARE(shown.note != english.note, translated);
        QCOMPARE(shown.refusal != english.refusal, translated);
        QCOMPARE(shown.relayName != english.relayName, translated);

        // A device added in another language keeps the English default names.
        MainViewModel registry;
        registry.start();
        registry.setName(QStringLiteral("Tor"));
        registry.setSerial(QStringLiteral("820418"));
        registry.setPhone(QStringLiteral("07000111444"));
        registry.confirmForm();
        QSqlQuery q(storeConnection());
        QVERIFY(q.exec(QStringLiteral("SELECT name FROM relays WHERE device_id = %1 ORDER BY relay_id")
                           .arg(Variables::getInstance()->device_id())));
        QStringList stored;
        while (q.next())
            stored << q.value(0).toString();
        QCOMPARE(stored, QStringList({"Relay 1", "Relay 2", "Relay 3"}));
    }
};

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
