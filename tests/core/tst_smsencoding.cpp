/*
 * Checks how SMS text is counted: the septets of one character, then measure() for the encoding,
 * units, parts and room left of a whole text, then the summary, map and HTML that SmsText gives to
 * a caller. Most tests are pairs, where the slot ending in _data supplies rows to the slot of the
 * same name. The two alphabet tables are the expected values, both for what belongs to GSM 7-bit
 * and, by their complement, for what does not. Units are septets in GSM 7-bit and UTF-16 units in
 * UCS-2, and positions are UTF-16 indexes in either case.
 */
#include "commands/SmsEncoding.h"

#include <QSet>
#include <QtTest>

using namespace SmsEncoding;

namespace {

// The septet value just labels the test rows; the checks use the code point and the table it
// stands in.
struct Entry
{
    int septet;
    char16_t unicode;
};

// GSM 7-bit default alphabet by septet, as Unicode code points (0x1B, the
// escape, is left out).
const Entry kDefault[] = {
    {0x00, 0x0040}, {0x01, 0x00A3}, {0x02, 0x0024}, {0x03, 0x00A5}, {0x04, 0x00E8}, {0x05, 0x00E9},
    {0x06, 0x00F9}, {0x07, 0x00EC}, {0x08, 0x00F2}, {0x09, 0x00C7}, {0x0A, 0x000A}, {0x0B, 0x00D8},
    {0x0C, 0x00F8}, {0x0D, 0x000D}, {0x0E, 0x00C5}, {0x0F, 0x00E5}, {0x10, 0x0394}, {0x11, 0x005F},
    {0x12, 0x03A6}, {0x13, 0x0393}, {0x14, 0x039B}, {0x15, 0x03A9}, {0x16, 0x03A0}, {0x17, 0x03A8},
    {0x18, 0x03A3}, {0x19, 0x0398}, {0x1A, 0x039E}, {0x1C, 0x00C6}, {0x1D, 0x00E6}, {0x1E, 0x00DF},
    {0x1F, 0x00C9}, {0x20, 0x0020}, {0x21, 0x0021}, {0x22, 0x0022}, {0x23, 0x0023}, {0x24, 0x00A4},
    {0x25, 0x0025}, {0x26, 0x0026}, {0x27, 0x0027}, {0x28, 0x0028}, {0x29, 0x0029}, {0x2A, 0x002A},
    {0x2B, 0x002B}, {0x2C, 0x002C}, {0x2D, 0x002D}, {0x2E, 0x002E}, {0x2F, 0x002F}, {0x30, 0x0030},
    {0x31, 0x0031}, {0x32, 0x0032}, {0x33, 0x0033}, {0x34, 0x0034}, {0x35, 0x0035}, {0x36, 0x0036},
    {0x37, 0x0037}, {0x38, 0x0038}, {0x39, 0x0039}, {0x3A, 0x003A}, {0x3B, 0x003B}, {0x3C, 0x003C},
    {0x3D, 0x003D}, {0x3E, 0x003E}, {0x3F, 0x003F}, {0x40, 0x00A1}, {0x41, 0x0041}, {0x42, 0x0042},
    {0x43, 0x0043}, {0x44, 0x0044}, {0x45, 0x0045}, {0x46, 0x0046}, {0x47, 0x0047}, {0x48, 0x0048},
    {0x49, 0x0049}, {0x4A, 0x004A}, {0x4B, 0x004B}, {0x4C, 0x004C}, {0x4D, 0x004D}, {0x4E, 0x004E},
    {0x4F, 0x004F}, {0x50, 0x0050}, {0x51, 0x0051}, {0x52, 0x0052}, {0x53, 0x0053}, {0x54, 0x0054},
    {0x55, 0x0055}, {0x56, 0x0056}, {0x57, 0x0057}, {0x58, 0x0058}, {0x59, 0x0059}, {0x5A, 0x005A},
    {0x5B, 0x00C4}, {0x5C, 0x00D6}, {0x5D, 0x00D1}, {0x5E, 0x00DC}, {0x5F, 0x00A7}, {0x60, 0x00BF},
    {0x61, 0x0061}, {0x62, 0x0062}, {0x63, 0x0063}, {0x64, 0x0064}, {0x65, 0x0065}, {0x66, 0x0066},
    {0x67, 0x0067}, {0x68, 0x0068}, {0x69, 0x0069}, {0x6A, 0x006A}, {0x6B, 0x006B}, {0x6C, 0x006C},
    {0x6D, 0x006D}, {0x6E, 0x006E}, {0x6F, 0x006F}, {0x70, 0x0070}, {0x71, 0x0071}, {0x72, 0x0072},
    {0x73, 0x0073}, {0x74, 0x0074}, {0x75, 0x0075}, {0x76, 0x0076}, {0x77, 0x0077}, {0x78, 0x0078},
    {0x79, 0x0079}, {0x7A, 0x007A}, {0x7B, 0x00E4}, {0x7C, 0x00F6}, {0x7D, 0x00F1}, {0x7E, 0x00FC},
    {0x7F, 0x00E0},
};

// The extension table: escape, then this septet.
const Entry kExtension[] = {
    {0x0A, 0x000C}, {0x14, 0x005E}, {0x28, 0x007B}, {0x29, 0x007D}, {0x2F, 0x005C},
    {0x3C, 0x005B}, {0x3D, 0x007E}, {0x3E, 0x005D}, {0x40, 0x007C}, {0x65, 0x20AC},
};

// This takes two QChars, so it costs two units, and a character after it has a position two
// higher.
const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // U+1F600, a surrogate pair
const QString kCheck = QString::fromUtf8("\xE2\x9C\x85");       // U+2705, one unit
const QString kL = QString::fromUtf8("\xC5\x81");               // U+0141
// The euro sign is in the extension table, so it costs two septets but does not force UCS-2.
const QString kEuro = QString::fromUtf8("\xE2\x82\xAC");

QString rep(const QString &s, int n) { return s.repeated(n); }

// Builds the exact markup expected around an outside character. The background #123456 is the
// colour that markOutside() passes as 0x12, 0x34, 0x56, so the two must change together.
QString span(const QString &inner)
{
    return QStringLiteral("<span style=\"background-color:#123456;color:#ffffff;\">") + inner
           + QStringLiteral("</span>");
}

} // namespace

class TestSmsEncoding : public QObject
{
    Q_OBJECT
private slots:
    void alphabet_data()
    {
        QTest::addColumn<int>("unicode");
        QTest::addColumn<int>("septets");
        for (const Entry &e : kDefault) {
            QTest::addRow("default 0x%02X U+%04X", e.septet, e.unicode) << int(e.unicode) << 1;
        }
        // An extension character costs two septets, one for the escape and one for the character
        // itself.
        for (const Entry &e : kExtension) {
            QTest::addRow("extension 0x%02X U+%04X", e.septet, e.unicode) << int(e.unicode) << 2;
        }
    }
    void alphabet()
    {
        QFETCH(int, unicode);
        QFETCH(int, septets);
        const QChar c(unicode);
        QCOMPARE(gsmSeptets(c), septets);
        // Measuring the character as a text of its own must agree with gsmSeptets(), so the two
        // ways of counting cannot drift apart.
        const Length l = measure(QString(c));
        QCOMPARE(l.encoding, Encoding::Gsm7);
        QCOMPARE(l.units, septets);
        QVERIFY(l.outside.isEmpty());
    }

    // Look-alikes and neighbours of the tables (ç, `, ESC, tab, no-break
    // space, Greek Alpha, ...) are outside.
    void nothingElseIsInTheAlphabet()
    {
        QSet<char16_t> members;
        for (const Entry &e : kDefault)
            members.insert(e.unicode);
        for (const Entry &e : kExtension)
            members.insert(e.unicode);
        // The bound lies above the highest table member, the euro sign at U+20AC, so the loop
        // meets each member and its neighbours.
        for (int u = 0; u < 0x2200; ++u) {
            if (!members.contains(char16_t(u)))
                QVERIFY2(gsmSeptets(QChar(u)) == 0, qPrintable(QString::asprintf("U+%04X", u)));
        }
        // These two lie past the loop: half of a surrogate pair and the replacement character.
        QCOMPARE(gsmSeptets(QChar(0xD83D)), 0);
        QCOMPARE(gsmSeptets(QChar(0xFFFD)), 0);
    }

    void lengths_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gsm");
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("parts");
        QTest::addColumn<int>("left");

        // An empty text still counts as one part, with all 160 septets left.
        QTest::newRow("empty") << QString() << true << 0 << 1 << 160;
        QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << true << 4 << 1 << 156;
        QTest::newRow("160 septets") << rep("a", 160) << true << 160 << 1 << 0;
        // One septet over 160 splits the text, and each part then holds 153 because of the joining
        // header: 2 * 153 - 161 = 145 left.
        QTest::newRow("161 septets") << rep("a", 161) << true << 161 << 2 << 145;
        QTest::newRow("153*2 septets") << rep("a", 306) << true << 306 << 2 << 0;
        QTest::newRow("153*2+1 septets") << rep("a", 307) << true << 307 << 3 << 152;
        QTest::newRow("80 euros are 160 septets") << rep(kEuro, 80) << true << 160 << 1 << 0;
        QTest::newRow("159 + extension = 161") << rep("a", 159) + "[" << true << 161 << 2 << 145;
        // Here 151 letters and the two septets of "~" fill part 1 exactly, so nothing is lost.
        // With 152 letters before the extension character, as in the next row, one septet of part
        // 1 stays empty: part 2 holds 2 + 10, and 153 - 12 = 141 are left.
        QTest::newRow("extension ends part 1") << rep("a", 151) + "~" + rep("a", 8) << true << 161 << 2 << 145;
        // Septets 153 and 154 would split the escape from its character.
        QTest::newRow("extension on the boundary") << rep("a", 152) + "{" + rep("a", 10) << true << 164 << 2 << 141;

        QTest::newRow("70 UCS-2 units") << rep(kL, 70) << false << 70 << 1 << 0;
        // The UCS-2 limits are 70 units for one part and 67 for each of several: 2 * 67 - 71 = 63.
        QTest::newRow("71 UCS-2 units") << rep(kL, 71) << false << 71 << 2 << 63;
        // One outside character moves the whole text to UCS-2: 160 units need three parts, and 3 *
        // 67 - 160 = 41.
        QTest::newRow("one outside char makes all UCS-2") << rep("a", 159) + kCheck << false << 160 << 3 << 41;
        QTest::newRow("extension chars count 1 in UCS-2") << rep("[", 69) + kL << false << 70 << 1 << 0;
        QTest::newRow("35 emoji = 70 units") << rep(kEmoji, 35) << false << 70 << 1 << 0;
        // A part of 67 units holds 33 pairs and one unused unit. The other three pairs take 6
        // units of part 2, which leaves 67 - 6 = 61.
        QTest::newRow("36 emoji") << rep(kEmoji, 36) << false << 72 << 2 << 61;
        // 65 letters and a pair fill part 1 to the last unit. One letter more, as in the next row,
        // pushes the pair into part 2, where 2 + 10 units leave 55.
        QTest::newRow("emoji ends part 1") << rep("a", 65) + kEmoji + rep("a", 10) << false << 77 << 2 << 57;
        // Units 67 and 68 would split the pair.
        QTest::newRow("emoji on the boundary") << rep("a", 66) + kEmoji + rep("a", 10) << false << 78 << 2 << 55;
        QTest::newRow("lone surrogate") << QStringLiteral("a") + QChar(0xD83D) << false << 2 << 1 << 68;
    }
    void lengths()
    {
        QFETCH(QString, text);
        QFETCH(bool, gsm);
        QFETCH(int, units);
        QFETCH(int, parts);
        QFETCH(int, left);
        const Length l = measure(text);
        QCOMPARE(l.encoding, gsm ? Encoding::Gsm7 : Encoding::Ucs2);
        QCOMPARE(l.units, units);
        QCOMPARE(l.parts, parts);
        QCOMPARE(l.left, left);
        // Units lost at a part boundary lower the limit too: the row with the extension character
        // on the boundary has 164 + 141 = 305, not 306.
        QCOMPARE(l.limit, units + left);
    }

    void outside_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("positions");
        QTest::newRow("all in") << QStringLiteral("820123 alert 5 {x} \\ | ^ ~ [] ") + kEuro << QList<int>{};
        QTest::newRow("L and check") << "a" + kL + "b" + kCheck << QList<int>{1, 3};
        // The first emoji takes indexes 1 and 2 and "b" takes 3, so the second starts at 4. A pair
        // is listed by its first half.
        QTest::newRow("pair counts once") << "a" + kEmoji + "b" + kEmoji << QList<int>{1, 4};
        QTest::newRow("tab and no-break space") << QStringLiteral("a\tb") + QChar(0x00A0) << QList<int>{1, 3};
    }
    void outside()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, positions);
        QCOMPARE(measure(text).outside, positions);
    }

    void summary_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("summary");
        QTest::newRow("GSM") << QStringLiteral("820123 alert 6") << "1 message, 14 of 160";
        // Seven characters up to the space, two septets for each brace and one for x make 12.
        QTest::newRow("extension") << QStringLiteral("820123 {x}") << "1 message, 12 of 160";
        QTest::newRow("GSM, 2 parts") << rep("a", 161) << "2 messages, 161 of 306";
        QTest::newRow("UCS-2") << "a" + kL << "1 message, UCS-2, 2 of 70";
        // 73 letters and two outside characters are 75 units, and the limit shown is that of both
        // parts together, 2 * 67 = 134.
        QTest::newRow("UCS-2, 2 parts") << rep("a", 73) + kL + kCheck << "2 messages, UCS-2, 75 of 134";
    }
    void summary()
    {
        QFETCH(QString, text);
        QFETCH(QString, summary);
        QCOMPARE(SmsText().info(text).value("summary").toString(), summary);
    }

    void infoMap()
    {
        const QVariantMap info = SmsText().info("a" + kL + kCheck);
        QCOMPARE(info.value("encoding").toString(), QStringLiteral("Ucs2"));
        QCOMPARE(info.value("units").toInt(), 3);
        QCOMPARE(info.value("limit").toInt(), 70);
        QCOMPARE(info.value("parts").toInt(), 1);
        QCOMPARE(info.value("left").toInt(), 67);
        // The positions arrive as a list of variants, so that the map can be handed on without a
        // type of its own.
        QCOMPARE(info.value("outside").toList(), (QVariantList{1, 2}));
        QCOMPARE(SmsText().info("ab").value("encoding").toString(), QStringLiteral("Gsm7"));
    }

    void markOutside_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        const QString dot = QString(QChar(0x00B7));
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("spaces as dots") << QStringLiteral(" a  b ") << dot + "a" + dot + dot + "b" + dot;
        QTest::newRow("escaped") << QStringLiteral("<b>&\"") << QStringLiteral("&lt;b&gt;&amp;&quot;");
        QTest::newRow("line break") << QStringLiteral("x\ny") << QStringLiteral("x<br>y");
        // The space after the marked character still becomes a dot and "<" is still escaped, so
        // marking must not disturb the handling of its neighbours.
        QTest::newRow("outside") << "a" + kL + " <" << "a" + span(kL) + dot + "&lt;";
        QTest::newRow("outside first and last") << kCheck + "a" + kEmoji << span(kCheck) + "a" + span(kEmoji);
        // A no-break space is outside the alphabet: it is marked as itself and does not become a
        // dot like an ordinary space.
        QTest::newRow("outside space") << QStringLiteral("a") + QChar(0x00A0) + "b" << "a" + span(QChar(0x00A0)) + "b";
    }
    void markOutside()
    {
        QFETCH(QString, text);
        QFETCH(QString, html);
        QCOMPARE(SmsText().markOutside(text, QColor(0x12, 0x34, 0x56)), html);
    }
};

QTEST_GUILESS_MAIN(TestSmsEncoding)
#include "tst_smsencoding.moc"
