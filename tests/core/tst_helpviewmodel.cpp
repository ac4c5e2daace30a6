/*
 * Checks the help screen's view model: which topic it settles on, that each topic has a text of
 * its own, and that the German texts keep the structure of the English ones. A topic is set first
 * and takes effect in start(), which is the order the tests follow. shown() runs that sequence on
 * a fresh view model, so its result follows the translator installed at that moment. The two
 * parsing helpers cut the HTML into paragraphs and tags so that both languages can be compared
 * piece by piece.
 */
#include "TestSupport.h"
#include "state/AppSetup.h"
#include "views/HelpViewModel.h"

#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QUrl>

namespace {

struct Shown
{
    QString title;
    QString text;
};

Shown shown(const QString &topic)
{
    HelpViewModel vm;
    vm.setTopic(topic);
    vm.start();
    return {vm.title(), vm.text()};
}

// The paragraphs and list items of a help text, without their <p>/<li> tags.
QStringList paragraphs(const QString &html)
{
    // The \1 ties the closing tag to the opening one and the lazy .*? stops at the first match, so
    // "<p>a</p><li>b</li>" gives "a" and "b". The dot also matches newlines, so a piece may run
    // over several lines.
    static const QRegularExpression piece(QStringLiteral("<(p|li)>(.*?)</\\1>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    QStringList out;
    for (auto it = piece.globalMatch(html); it.hasNext();)
        out << it.next().captured(2);
    return out;
}

// The tags of a text in order; empty when one is left open or closed out of turn.
QStringList balancedTags(const QString &html)
{
    // Matches bare lower-case tags such as <b> or </p>; a tag with attributes or digits is not
    // seen.
    static const QRegularExpression tag(QStringLiteral("<(/?)([a-z]+)>"));
    QStringList tags, open;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        tags << m.captured(0);
        // Opening tags are stacked and a closing tag must match the top one. For "<p><b>x</p>" the
        // stack holds p, b; </p> takes off b, so the result is the single text "unbalanced at
        // </p>".
        if (m.captured(1).isEmpty())
            open << m.captured(2);
        else if (open.isEmpty() || open.takeLast() != m.captured(2))
            return {QStringLiteral("unbalanced at ") + m.captured(0)};
    }
    // Tags still open at the end replace the list with one text that names them, outermost first.
    return open.isEmpty() ? tags : QStringList{QStringLiteral("left open: ") + open.join(' ')};
}

} // namespace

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
        // Topics are matched exactly, in case and in spaces; what does not match falls back to
        // AddDevice.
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
        // Setting the topic alone leaves the state at AddDevice; start() is what applies it.
        QCOMPARE(vm.state(), QString("AddDevice"));
        vm.start();
        QCOMPARE(vm.state(), state);
        QCOMPARE(HelpViewModel::matchTopic(topic), state);
    }

    void everyTopicWithItsOwnText()
    {
        const QStringList keys = HelpViewModel::topics();
        // The set drops duplicates, so equal sizes prove that no key is listed twice.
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
        // Two topics sharing one text would collapse into one member of the set and make it
        // smaller than the list of keys.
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

    void everyTopicInGerman()
    {
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/i18n/quorvel_de.qm")));
        // The English texts are collected before the translator is installed, because shown()
        // reads whatever language is active.
        QHash<QString, Shown> english;
        for (const QString &key : HelpViewModel::topics())
            english.insert(key, shown(key));
        QCoreApplication::installTranslator(&german);
        for (const QString &key : HelpViewModel::topics()) {
            const Shown de = shown(key);
            const Shown &en = english[key];
            QVERIFY2(de.title != en.title, qPrintable(key));
            // The structure stays: the same tags in the same order, all closed.
            QCOMPARE(balancedTags(de.text), balancedTags(en.text));
            const QStringList dePieces = paragraphs(de.text);
            const QStringList enPieces = paragraphs(en.text);
            // The sizes must agree before the loop, which indexes the English pieces by the German
            // count.
            QCOMPARE(dePieces.size(), enPieces.size());
            for (int i = 0; i < dePieces.size(); ++i) {
                // Comparing piece by piece finds a single paragraph left in English, which a
                // comparison of the whole text would miss.
                QVERIFY2(dePieces[i] != enPieces[i], qPrintable(key + ": " + enPieces[i]));
                QCOMPARE(balancedTags(dePieces[i]), balancedTags(enPieces[i]));
            }
        }
        QCoreApplication::removeTranslator(&german);
        // With the translator removed, a new view model must give the English text again.
        QCOMPARE(shown("MainMenu").text, english["MainMenu"].text);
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
        // No topic was set on this view model, so helpTopic() has to stay empty even after
        // start().
        QVERIFY(vm.helpTopic().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestHelpViewModel)
#include "tst_helpviewmodel.moc"
