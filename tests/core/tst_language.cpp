#include "SeededRows.h"
#include "state/Language.h"

#include <QGuiApplication>
#include <QLocale>

using namespace SeededRows;

namespace {

// Every text handed off and composed for one stored row of each kind: from its own screen,
// then all of them from the replacement set-up.
QStringList everythingSent(TempStore &store)
{
    store.clear(5, QStringLiteral("812345"), QStringLiteral("07000111222"));
    for (const QString &kind : kKinds) {
        seed(kind);
        sendOnScreen(kind);
    }
    return outboxBodies(store) + texts(ReplacementViewModel::compose());
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT
    TempStore store;
    QStringList english;

private slots:
    void initTestCase()
    {
        QVERIFY(Language::install(QStringLiteral("en")));
        english = everythingSent(store);
        QCOMPARE(english.size(), 2 * kKinds.size());
    }

    void cleanupTestCase() { Language::install(QStringLiteral("en")); }

    void sameBytesInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");   // empty: the language's own
        QTest::newRow("German") << "de" << "";
        QTest::newRow("pseudo") << "pseudo" << "";
        QTest::newRow("pseudo right to left") << "pseudo-rtl" << "";
        // Arabic-Indic digits and another calendar's names wherever the locale is asked.
        QTest::newRow("Arabic locale") << "pseudo-rtl" << "ar_EG";
        QTest::newRow("German texts, Persian locale") << "de" << "fa_IR";
    }

    void sameBytesInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        QVERIFY(Language::install(language));
        if (!locale.isEmpty())
            QLocale::setDefault(QLocale(locale));
        if (language.startsWith(QLatin1String("pseudo")))   // the translator is really in place
            QVERIFY(Commands::relayActions().at(1).label != QLatin1String("Pulse"));

        const QStringList sent = everythingSent(store);
        QCOMPARE(sent.size(), english.size());
        for (int i = 0; i < sent.size(); ++i)
            QCOMPARE(sent.at(i).toUtf8(), english.at(i).toUtf8());
    }

    void rightToLeftFollowsTheLanguage()
    {
        QVERIFY(Language::install(QStringLiteral("pseudo-rtl")));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        QVERIFY(Language::install(QStringLiteral("pseudo")));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }

    void systemLanguages_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("code");
        QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de";
        QTest::newRow("first one we have") << QStringList{"fr-FR", "tlh", "de"} << "de";
        QTest::newRow("English before German") << QStringList{"en-GB", "de"} << "en";
        QTest::newRow("none we have") << QStringList{"fr-FR", "fr"} << "en";
        QTest::newRow("C locale") << QStringList{"C"} << "en";
        QTest::newRow("none") << QStringList{} << "en";
    }

    void systemLanguages()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, code);
        QCOMPARE(Language::pick(preferred), code);
    }

    void unknownLanguageChangesNothing()
    {
        QVERIFY(Language::install(QStringLiteral("de")));
        QVERIFY(!Language::install(QStringLiteral("xx")));
        QCOMPARE(Language::current(), QStringLiteral("de"));
        QCOMPARE(QLocale().language(), QLocale::German);
        QVERIFY(Language::available().contains(QStringLiteral("pseudo-rtl")));
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
