/*
 * Checks how typed or pasted phone numbers and codes are reduced to plain digits, and which input
 * is refused. Each _data slot fills a table that Qt Test feeds row by row to the slot of the same
 * name, where an empty expected value stands for a refusal. Numbers and codes have separate
 * tables, because a code accepts far less.
 */
#include "commands/PhoneNumber.h"

#include <QtTest>

using namespace PhoneNumber;

class TestPhoneNumber : public QObject
{
    Q_OBJECT

private slots:
    void cleanNumber_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("number"); // empty: refused

        QTest::newRow("plain") << "07700900123" << "07700900123";
        QTest::newRow("separators") << " (01632) 960-001.5 " << "016329600015";
        // The (0) is dropped when an international prefix, + or 00, comes first; without one, as
        // in the national row below, it counts as a digit.
        QTest::newRow("trunk zero after country code") << "+44 (0)7700 900123" << "+447700900123";
        QTest::newRow("trunk zero, spaced, 00 prefix") << "0044 ( 0 ) 20-7946-0005" << "00442079460005";
        QTest::newRow("national (0) is a digit") << "(0)1632 960001" << "01632960001";
        QTest::newRow("ext.") << "+44 20 7946 0005 ext. 12" << "+442079460005";
        QTest::newRow("x") << "202-555-0143x9" << "2025550143";
        QTest::newRow("extension") << "020 7946 0005 Extension 4" << "02079460005";
        QTest::newRow("pause comma") << "01632960001,,123#" << "01632960001";
        QTest::newRow("wait semicolon") << "01632960001;4" << "01632960001";
        // The number ends at the first semicolon, so neither ext=9 nor the x in phone-context
        // matters.
        QTest::newRow("tel URI with parameters") << "tel:+1-202-555-0143;ext=9;phone-context=x1" << "+12025550143";
        QTest::newRow("tel URI, percent-encoded") << "TEL:+44%207700%20900123" << "+447700900123";
        QTest::newRow("non-breaking space, en dash") << u"+44\u00a07700\u2013900123"_qs << "+447700900123";
        QTest::newRow("other scripts' digits") << u"\uff10\uff17\uff17 \u0660\u0661"_qs << "07701";
        QTest::newRow("letters") << "0800 FLOWERS" << "";
        QTest::newRow("star and hash") << "*31#07700900123" << "";
        QTest::newRow("plus inside") << "00 44+7700" << "";
        QTest::newRow("slash") << "01632/960001" << "";
        QTest::newRow("only a plus") << " + " << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("extension alone") << "ext 12" << "";
    }
    void cleanNumber()
    {
        QFETCH(QString, raw);
        QFETCH(QString, number);
        // The qualifier is needed: inside this slot the bare name would find the slot itself.
        const Cleaned c = PhoneNumber::cleanNumber(raw);
        QCOMPARE(c.number, number);
        QCOMPARE(c.ok, !number.isEmpty());
        // A refusal must carry a reason, and a success must not.
        QCOMPARE(c.reason.isEmpty(), c.ok);
    }

    void cleanCode_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("code");
        QTest::newRow("digits") << "0123" << "0123";
        QTest::newRow("spaced") << " 12 34 " << "1234";
        QTest::newRow("plus") << "+1234" << "";
        // Brackets are refused here although cleanNumber drops them.
        QTest::newRow("brackets") << "(12)34" << "";
        QTest::newRow("hash") << "1234#" << "";
    }
    void cleanCode()
    {
        QFETCH(QString, raw);
        QFETCH(QString, code);
        const Cleaned c = PhoneNumber::cleanCode(raw);
        QCOMPARE(c.number, code);
        QCOMPARE(c.ok, !code.isEmpty());
    }

    void reasonNamesTheCharacter()
    {
        // F is the first character that cannot belong to a number, and the reason quotes it.
        QVERIFY(PhoneNumber::cleanNumber("0800 FLOWERS").reason.contains("\"F\""));
        QVERIFY(PhoneNumber::cleanNumber("00 44+7700").reason.contains('+'));
    }
};

QTEST_APPLESS_MAIN(TestPhoneNumber)
#include "tst_phonenumber.moc"
