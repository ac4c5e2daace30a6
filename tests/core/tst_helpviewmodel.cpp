#include "TestSupport.h"
#include "state/AppSetup.h"
#include "views/HelpViewModel.h"

#include <QSet>
#include <QUrl>

class TestHelpViewModel : public QObject
{
    Q_OBJECT

private slots:
    void topicMatching_data()
    {
        QTest::addColumn<QVariant>("topic");
        QTest::addColumn<QString>("state");
        for (const QString &key : HelpViewModel::topics())
            QTest::newRow(qPrintable(key)) << QVariant(key) << key;
        QTest::newRow("lower case") << QVariant("mainmenu") << "AddDevice";
        QTest::newRow("upper case") << QVariant("SELECTDEVICE") << "AddDevice";
        QTest::newRow("one letter off in case") << QVariant("ChangePin") << "AddDevice";
        QTest::newRow("leading space") << QVariant(" MainMenu") << "AddDevice";
        QTest::newRow("trailing space") << QVariant("EditDevice ") << "AddDevice";
        QTest::newRow("unknown") << QVariant("SelectPinCode") << "AddDevice";
        QTest::newRow("empty") << QVariant(QString()) << "AddDevice";
        QTest::newRow("no topic") << QVariant() << "AddDevice";
        QTest::newRow("not a text") << QVariant(7) << "AddDevice";
    }

    void topicMatching()
    {
        QFETCH(QVariant, topic);
        QFETCH(QString, state);
        HelpViewModel vm;
        vm.setTopic(topic);
        QCOMPARE(vm.state(), QString("AddDevice"));
        vm.start();
        QCOMPARE(vm.state(), state);
        QCOMPARE(HelpViewModel::matchTopic(topic), state);
    }

    void everyTopicWithItsOwnText()
    {
        const QStringList keys = HelpViewModel::topics();
        const QSet<QString> unique(keys.begin(), keys.end());
        QCOMPARE(unique.size(), keys.size());
        // The sixteen topics of the original screens are all there.
        for (const char *key : {"AddDevice", "Authorised", "AuthorisedList", "CallButton",
                                "ChangePIN", "EditDevice", "MainMenu", "PINList", "SelectDevice",
                                "RenameRelays", "TimeProfiles", "TradeButton",
                                "AuxTriggeredAlerts", "RecurringAlerts", "Settings",
                                "PaygBalanceAlerts"})
            QVERIFY2(unique.contains(QString::fromLatin1(key)), key);
        QSet<QString> bodies;
        for (const QString &key : keys) {
            HelpViewModel vm;
            vm.setTopic(key);
            vm.start();
            QVERIFY2(!vm.title().isEmpty(), qPrintable(key));
            QVERIFY2(vm.text().size() > 300, qPrintable(key));
            QVERIFY2(vm.text().startsWith("<p>"), qPrintable(key));
            bodies.insert(vm.text());
        }
        QCOMPARE(bodies.size(), keys.size());
    }

    void commandScreensWarnAboutTheCommandText_data()
    {
        QTest::addColumn<QString>("topic");
        for (const char *key : {"Authorised", "CallButton", "ChangePIN", "TimeProfiles", "TradeButton",
                                "AuxTriggeredAlerts", "RecurringAlerts", "Settings", "PaygBalanceAlerts"})
            QTest::newRow(key) << QString(key);
    }

    void commandScreensWarnAboutTheCommandText()
    {
        QFETCH(QString, topic);
        HelpViewModel vm;
        vm.setTopic(topic);
        vm.start();
        QVERIFY(vm.text().contains("serial number"));
        QVERIFY(vm.text().contains("two spaces"));
        QVERIFY(vm.text().contains("Send"));
    }

    void versionAndAddresses()
    {
        HelpViewModel vm;
        vm.start();
        QCOMPARE(vm.version(), AppSetup::version());
        QVERIFY(!vm.version().isEmpty());
        QCOMPARE(vm.webUrl(), AppSetup::webUrl());
        QCOMPARE(vm.privacyUrl(), AppSetup::privacyUrl());
        QVERIFY(QUrl(vm.webUrl()).isValid());
        QVERIFY(vm.privacyUrl().endsWith("/app-privacy-policy.html"));
        QVERIFY(vm.helpTopic().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestHelpViewModel)
#include "tst_helpviewmodel.moc"
