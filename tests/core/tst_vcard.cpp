/*
 * Reads vCards from fixture files and from bytes built in memory, then drives the contact picker
 * and the number form on top of them. The reader tests compare a status and a flattened list of
 * contacts; the picker tests go through show() or pick(), wait with waitForContacts(), and only
 * then look at state, message or list, since loading ends later than the call that starts it. The
 * picker is one shared instance and takes its source from the environment or an opened file, so
 * init() clears both before each test. A test that opens the sheet also closes it, by choosing or
 * cancelling.
 */
#include "PickerSupport.h"
#include "TestSupport.h"
#include "contacts/AddressBook.h"
#include "contacts/ContactPicker.h"
#include "contacts/NumberPicking.h"
#include "contacts/VCardReader.h"

#include <QSignalSpy>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QUrl>
#include <unistd.h>

namespace {

// "first|last|number;number" for each contact: a readable diff when a card goes wrong.
QStringList described(const QList<Contact> &contacts)
{
    QStringList out;
    // Empty parts keep their bars: a contact without a number ends in one, as in
    // "Without|Nobody|", and one without a last name has two in a row, as in "Next||01632960002".
    for (const Contact &c : contacts)
        out << c.firstName + QLatin1Char('|') + c.lastName + QLatin1Char('|') + c.numbers.join(QLatin1Char(';'));
    return out;
}

// Reads the titles through the model's own rows, so the result has the order and the filter the
// sheet would show.
QStringList titles(ContactListModel *model)
{
    QStringList out;
    for (int row = 0; row < model->rowCount(); ++row)
        out << model->data(model->index(row), ContactListModel::TitleRole).toString();
    return out;
}

} // namespace

// Lets VCard::Status be a column type in refusesFiles_data(). The macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(VCard::Status)

class TestVCard : public QObject
{
    Q_OBJECT
    TempStore store; // keeps the data dir out of the user's home
    QString fixtures;
    // Kept so that cleanup() can drop the connection; otherwise each test would add one more
    // listener to the shared picker.
    QMetaObject::Connection face;
    // Lives as long as the test object, because the environment set in initTestCase() points into
    // it for the whole run.
    QTemporaryDir platformHome;

    QString fixture(const char *name) const { return fixtures + QLatin1Char('/') + QLatin1String(name); }

private slots:
    void initTestCase()
    {
        // Set before any data function runs, since those build their paths from it. If the folder
        // is not found, the check fails here and no test function is run.
        fixtures = QFINDTESTDATA("fixtures");
        QVERIFY(!fixtures.isEmpty());
        // Only the files named here: no session bus, no Plasma contacts folder.
        qputenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + platformHome.filePath("no-bus")).toUtf8());
        qputenv("XDG_DATA_HOME", platformHome.path().toUtf8());
    }

    void init()
    {
        qunsetenv("QUORVEL_CONTACTS");
        // Without this a file opened by one test would stay the source for the next one, and a
        // test that expects the OpenFile state would find contacts instead.
        ContactPicker::getInstance()->forgetOpenedFile();
        // A face listening for the sheet, as the app has one.
        if (qstrcmp(QTest::currentTestFunction(), "pickerWithoutAFaceIsNeverSilent") != 0)
            face = connect(ContactPicker::getInstance(), &ContactPicker::pickerRequested, this, [] {});
    }

    // Also runs after the test that made no connection; disconnecting a handle that is no longer
    // connected does nothing.
    void cleanup() { disconnect(face); }

    void readsCards_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("expected");

        // Quoted-printable with CHARSET (UTF-8 and Latin-1), a soft line
        // break, a base64 photo block, and a nested card that is no contact.
        QTest::newRow("2.1") << "v21.vcf"
                             << QStringList{u"Jürgen|Müller|+44 (0) 7700-900.123;01632 960001"_qs,
                                            u"Renée|François|07700 900456;01632 960002"_qs,
                                            u"Gate Keeper||+447700900789"_qs};
        // TYPE lists, a group, a fold inside a number, escaped commas, FN or
        // ORG when N is missing, no number, and a quoted parameter with ':'.
        QTest::newRow("3.0") << "v30.vcf"
                             << QStringList{u"Anne|Smith|+44 (0) 7700-900.123;(01632) 960001;020-7946-0002"_qs,
                                            u"Seán|O'Brien, Jr.|+353 87 123 4567"_qs,
                                            u"Zoë Ångström||07700 900321"_qs,
                                            u"Acme Gates, Ltd||0800 123 456"_qs,
                                            u"Without|Nobody|"_qs,
                                            u"Lee|Labelled|+44 7700 900555"_qs};
        // BOM, tel: URIs (with ext=), the first of two N, a fold through a
        // multi-byte character, lower-case names, quoted and caret-escaped
        // parameters, a folded data: URI.
        QTest::newRow("4.0") << "v40.vcf"
                             << QStringList{u"Wei|Li|+44-7700-900-004;+44-20-7946-0005;020 7946 0006"_qs,
                                            u"José|Núñez|+34 600 000 007"_qs,
                                            u"Chidi|Okafor|+234 803 000 0008;01632 960 009"_qs};
    }

    // Contacts without a number are still in the reader's result, as "Without|Nobody|" shows for
    // v30.vcf. The picker leaves that one out and sorts the rest, so its list of the same file has
    // five titles, not six.
    void readsCards()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, expected);
        const VCard::Result result = VCard::readFile(fixtures + QLatin1Char('/') + file);
        QCOMPARE(result.status, VCard::Status::Ok);
        QCOMPARE(described(result.contacts), expected);
    }

    // Big exports: binary values and nested cards hold no number and are
    // passed over, whatever their size or depth; what follows them is read.
    void readsPastPhotosAndNestedCards_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("expected");
        // 30720 bytes become 40960 base64 characters, which makes 554 folded lines of up to 74
        // characters or 539 bare lines of up to 76.
        const QByteArray base64 = QByteArray(30 * 1024, 'A').toBase64();
        QByteArray folded; // 3.0: folded with a leading space
        // Each piece brings its own line break and leading space, so the value starts on the line
        // after the PHOTO head.
        for (qsizetype i = 0; i < base64.size(); i += 74)
            folded += "\r\n " + base64.mid(i, 74);
        QByteArray bare; // 2.1: base64 lines up to a blank line
        for (qsizetype i = 0; i < base64.size(); i += 76)
            bare += "\r\n" + base64.mid(i, 76);
        QByteArray photos;
        QStringList names;
        // Odd cards are 3.0 with the folded photo, even ones 2.1 with the bare photo. The extra
        // line break after the bare photo gives the blank line that ends it; without it the TEL
        // line would run on from the base64. Card 7 is expected as "F7|L7|07700907".
        for (int i = 0; i < 100; ++i) {
            const QByteArray n = QByteArray::number(i);
            photos += (i % 2 ? "BEGIN:VCARD\r\nVERSION:3.0\r\nN:L" + n + ";F" + n
                                   + "\r\nPHOTO;ENCODING=b;TYPE=JPEG:" + folded
                             : "BEGIN:VCARD\r\nVERSION:2.1\r\nN:L" + n + ";F" + n
                                   + "\r\nPHOTO;ENCODING=BASE64;TYPE=JPEG:" + bare + "\r\n")
                      + "\r\nTEL;CELL:0770090" + n + "\r\nEND:VCARD\r\n";
            names << QStringLiteral("F%1|L%1|0770090%1").arg(i);
        }
        QTest::newRow("100 contacts with 30 KB photos") << photos << names;

        // Each AGENT opens a card inside the one before, 8000 deep, with a name and number of its
        // own that must not reach Anne's contact.
        QByteArray nested = "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Top;Anne\r\n";
        for (int i = 0; i < 8000; ++i)
            nested += "AGENT:BEGIN:VCARD\r\nN:Agent;X\r\nTEL:999\r\n";
        // One END for each AGENT, so the next TEL belongs to the outer card again. With one fewer
        // it would count as an agent's number and be lost.
        for (int i = 0; i < 8000; ++i)
            nested += "END:VCARD\r\n";
        nested += "TEL:01632960001\r\nEND:VCARD\r\nBEGIN:VCARD\r\nVERSION:3.0\r\nFN:Next\r\n"
                  "TEL:01632960002\r\nEND:VCARD\r\n";
        QTest::newRow("8000 nested AGENT cards") << nested
                                                 << QStringList{"Anne|Top|01632960001", "Next||01632960002"};
    }
    void readsPastPhotosAndNestedCards()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, expected);
        const VCard::Result result = VCard::parse(data);
        QCOMPARE(result.status, VCard::Status::Ok);
        QCOMPARE(described(result.contacts), expected);
    }

    // A value far longer than any name or number is passed over before any
    // parser sees it, with the properties a contact does not need; what is
    // around it is read, and the bytes parsed stay those of the small lines.
    void passesOverLongValues_data()
    {
        QTest::addColumn<QByteArray>("big");
        const qsizetype mb = 1024 * 1024;
        // Folds a value the 3.0 way: 70 characters after the head, then lines of a space and up to
        // 74 more. The reader must drop the continuation lines together with the head.
        const auto foldedLine = [](const QByteArray &head, const QByteArray &value) {
            QByteArray out = head + value.left(70);
            for (qsizetype at = 70; at < value.size(); at += 74)
                out += "\r\n " + value.mid(at, 74);
            return out + "\r\n";
        };
        // Each line is 24 times "=41", 72 characters, and a closing "=" that joins the next line
        // to it. The last line, "end", has no "=" and so finishes the value.
        QByteArray softBreaks = "NOTE;ENCODING=QUOTED-PRINTABLE:";
        for (qsizetype at = 0; at < mb; at += 72)
            softBreaks += QByteArray(24, 'x').replace("x", "=41") + "=\r\n";
        softBreaks += "end\r\n";
        // The name is not one the reader could know as binary, so the encoding alone tells it that
        // the lines up to the blank one belong to the value.
        QByteArray bareBase64 = "X-BLOB;ENCODING=BASE64:\r\n";
        const QByteArray base64 = QByteArray(mb, 'Z').toBase64();
        for (qsizetype at = 0; at < base64.size(); at += 76)
            bareBase64 += base64.mid(at, 76) + "\r\n";
        bareBase64 += "\r\n";

        QTest::newRow("1 MB NOTE, folded") << foldedLine("NOTE:", QByteArray(mb, 'n'));
        QTest::newRow("1 MB NOTE, one line") << "NOTE:" + QByteArray(mb, 'n') + "\r\n";
        QTest::newRow("1 MB NOTE, quoted-printable soft breaks") << softBreaks;
        QTest::newRow("1 MB PHOTO and 1 MB NOTE")
            << foldedLine("PHOTO;ENCODING=b;TYPE=JPEG:", base64) + foldedLine("NOTE:", QByteArray(mb, 'n'));
        QTest::newRow("1 MB base64 in a property of its own (2.1)") << bareBase64;
        // The overlong N comes first and must not count as the card's name, so that the later
        // N:Smith;Anne is still used.
        QTest::newRow("1 MB N before the real one") << foldedLine("N:", QByteArray(mb, 'n') + ";Nobody");
        QTest::newRow("1 MB TEL") << foldedLine("TEL:", QByteArray(mb, '7'));
        // The value alone has exactly MAX_VALUE_SIZE digits and the line is longer by the TEL:
        // before it; that is already enough to be passed over.
        QTest::newRow("just over the limit") << "TEL:" + QByteArray(VCard::MAX_VALUE_SIZE, '7') + "\r\n";
    }

    void passesOverLongValues()
    {
        QFETCH(QByteArray, big);
        for (const QByteArray version : {QByteArray("2.1"), QByteArray("3.0")}) {
            // The big value sits between the two numbers and ahead of N, so losing the place after
            // it would cost Anne her name, her second number or the whole next card.
            const QByteArray card = "BEGIN:VCARD\r\nVERSION:" + version + "\r\nFN:Anne Smith\r\n"
                                    "TEL;TYPE=CELL:+44 7700 900123\r\n" + big + "N:Smith;Anne\r\n"
                                    "TEL;TYPE=HOME:01632 960001\r\nEND:VCARD\r\n"
                                    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Next\r\nTEL:01632960002\r\nEND:VCARD\r\n";
            const VCard::Result result = VCard::parse(card);
            QCOMPARE(result.status, VCard::Status::Ok);
            QCOMPARE(described(result.contacts),
                     (QStringList{"Anne|Smith|+44 7700 900123;01632 960001", "Next||01632960002"}));
            // The two cards without the big value come to 188 bytes. The bound leaves room for
            // small extras but not for a megabyte that reached the parser.
            QVERIFY2(result.parsedBytes < 400, qPrintable(QString::number(result.parsedBytes)));
        }
    }

    void readsOddBytes_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("expected");

        // The encoder writes no byte order mark by default, so the row puts FF FE in front by
        // hand.
        QStringEncoder utf16(QStringEncoder::Utf16LE);
        QTest::newRow("UTF-16 with BOM")
            << QByteArray("\xFF\xFE")
                   + QByteArray(utf16.encode(u"BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ødegård;Åse\r\nTEL:+47 1\r\nEND:VCARD\r\n"_qs))
            << u"Åse|Ødegård|+47 1"_qs;
        // 0xFC followed by a letter is not valid UTF-8, but it is ü in Latin-1, which gives Müller
        // and Jürgen.
        QTest::newRow("8-bit without CHARSET")
            << QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nN:M\xFCller;J\xFCrgen\r\nTEL:1\r\nEND:VCARD\r\n")
            << u"Jürgen|Müller|1"_qs;
        // Two things at once: lines end in a bare LF, and the data stops without END:VCARD. The
        // card still counts.
        QTest::newRow("last card unterminated")
            << QByteArray("BEGIN:VCARD\nVERSION:3.0\nFN:Cut Off\nTEL:2\n")
            << u"Cut Off||2"_qs;
        QTest::newRow("lower-case charset, bare CHARSET")
            << QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nN;charset=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:M=FCller;J=FCrgen\r\n"
                          "TEL;CHARSET:1\r\nEND:VCARD\r\n")
            << u"Jürgen|Müller|1"_qs;
        // Lines on which libvformat would crash.
        QTest::newRow("malformed heads")
            << QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nN:Smith;Ann\r\n.X:1\r\nitem1..Y:2\r\n"
                          "TEL;X-NOTE=a.b.c:5\r\nEND:VCARD\r\n")
            << u"Ann|Smith|5"_qs;
        // Only an unescaped semicolon separates the parts of N, so "Smith\;Jones;Ann" has the last
        // name "Smith;Jones" and the first name "Ann".
        QTest::newRow("escaped semicolon in N")
            << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Smith\\;Jones;Ann\r\nTEL:3\r\nEND:VCARD\r\n")
            << u"Ann|Smith;Jones|3"_qs;
    }

    // The expected list has a single entry, so an extra contact made from a damaged line fails the
    // test as well.
    void readsOddBytes()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, expected);
        const VCard::Result result = VCard::parse(data);
        QCOMPARE(result.status, VCard::Status::Ok);
        QCOMPARE(described(result.contacts), QStringList{expected});
    }

    void refusesFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<VCard::Status>("status");

        QTest::newRow("empty file") << fixture("empty.vcf") << VCard::Status::Empty;
        QTest::newRow("not a vCard") << fixture("notvcard.vcf") << VCard::Status::NotVCard;
        QTest::newRow("no path") << QString() << VCard::Status::NoPath;
        QTest::newRow("missing") << fixture("nothing-here.vcf") << VCard::Status::Missing;
        QTest::newRow("directory") << fixtures << VCard::Status::NotAFile;
        // The path is left empty because the test makes the locked file itself.
        QTest::newRow("unreadable") << QString() << VCard::Status::Unreadable;
    }

    void refusesFiles()
    {
        QFETCH(QString, path);
        QFETCH(VCard::Status, status);
        QTemporaryDir dir;
        if (status == VCard::Status::Unreadable) {
            // Permission bits do not stop root from reading, so the case cannot be set up there.
            if (geteuid() == 0)
                QSKIP("root reads every file");
            path = dir.filePath(QStringLiteral("locked.vcf"));
            QFile::copy(fixture("v30.vcf"), path);
            // Leaves the owner write permission only; the file exists and is a regular file, but
            // opening it for reading fails.
            QFile::setPermissions(path, QFileDevice::WriteOwner);
        }
        const VCard::Result result = VCard::readFile(path);
        QCOMPARE(result.status, status);
        QVERIFY(result.contacts.isEmpty());
        // Every refusal needs some text to show, whichever status it has.
        QVERIFY(!ContactPicker::failureText(result, path, false).isEmpty());
    }

    // The desktop back end as the flow meets it.

    void pickerWithoutAFaceIsNeverSilent()
    {
        QStringList adverts;
        // The form callback does nothing here; only the advert callback matters, as the one way
        // left to tell the user that no sheet can open.
        NumberPicking picking([](int, const QString *, const QString *) {},
                              [&adverts](const QString &text) { adverts << text; });
        picking.pick(1);
        QCOMPARE(adverts, QStringList{QString::fromUtf8(NumberPicking::PICKER_MESSAGE)});
    }

    void pickerFillsTheFormFromTheFile()
    {
        qputenv("QUORVEL_CONTACTS", fixture("v30.vcf").toUtf8());
        ContactPicker *picker = ContactPicker::getInstance();
        // "old" marks fields nobody has written yet, so the checks below can tell an untouched
        // field from a filled one.
        QString number = QStringLiteral("old"), name = QStringLiteral("old");
        QStringList adverts;
        // A null pointer means that field stays as it is. The option must be the one given to
        // pick(). A failed QCOMPARE in here leaves only the lambda, though the test is still
        // marked as failed.
        NumberPicking picking(
            [&](int option, const QString *n, const QString *m) {
                QCOMPARE(option, 2);
                if (n) number = *n;
                if (m) name = *m;
            },
            [&adverts](const QString &text) { adverts << text; });
        QSignalSpy phones(&picking, &NumberPicking::calloutPhones);

        picking.pick(2);
        QVERIFY(adverts.isEmpty());
        // The request is open from pick() on, before the file has been read.
        QVERIFY(picker->pending());
        QVERIFY(waitForContacts(picker));
        QCOMPARE(picker->state(), QStringLiteral("Contacts"));
        QCOMPARE(picker->sourceText(), QStringLiteral("From v30.vcf"));
        QCOMPARE(titles(picker->contacts()),
                 (QStringList{u"Acme Gates, Ltd"_qs, u"Anne Smith"_qs, u"Lee Labelled"_qs,
                              u"Seán O'Brien, Jr."_qs, u"Zoë Ångström"_qs}));
        QCOMPARE(picker->contacts()->data(picker->contacts()->index(1), ContactListModel::HintRole),
                 QVariant(QStringLiteral("3 numbers")));

        // choose() counts rows of the filtered list. Anne is row 1 of the full list and row 0 once
        // "smith" is set; without the filter, choose(0) would take Acme Gates.
        picker->setFilter(QStringLiteral("smith"));
        picker->choose(0);
        QVERIFY(!picker->pending());
        // Anne has three numbers, so choosing her fills nothing yet: calloutPhones asks which one,
        // and select(0) writes name and number. The first number, "+44 (0) 7700-900.123", arrives
        // as "+447700900123", without its punctuation and its (0).
        QCOMPARE(name, QStringLiteral("old"));
        QCOMPARE(number, QStringLiteral("old"));
        QCOMPARE(phones.count(), 1);
        picking.select(0);
        QCOMPARE(number, QStringLiteral("+447700900123"));
        QCOMPARE(name, QStringLiteral("Anne Smith"));
    }

    void searchFilters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("name, any case") << "SMI" << QStringList{u"Anne Smith"_qs};
        QTest::newRow("accents folded") << "sean" << QStringList{u"Seán O'Brien, Jr."_qs};
        QTest::newRow("words in any order") << "angstrom zoe" << QStringList{u"Zoë Ångström"_qs};
        // Spacing and punctuation do not count in numbers: "7700 900" finds "7700-900.123" as well
        // as "07700 900321".
        QTest::newRow("number as typed")
            << "7700 900" << QStringList{u"Anne Smith"_qs, u"Lee Labelled"_qs, u"Zoë Ångström"_qs};
        // Matches Anne's second number, so the search is not limited to the first.
        QTest::newRow("a later number") << "(01632) 960" << QStringList{u"Anne Smith"_qs};
        QTest::newRow("nothing") << "xyz" << QStringList{};
    }

    void searchFilters()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        qputenv("QUORVEL_CONTACTS", fixture("v30.vcf").toUtf8());
        ContactPicker *picker = ContactPicker::getInstance();
        picker->show();
        QVERIFY(waitForContacts(picker));
        picker->setFilter(filter);
        QCOMPARE(titles(picker->contacts()), expected);
        // The text for an empty result is there exactly when no contact matches.
        QCOMPARE(picker->noMatchText().isEmpty(), !expected.isEmpty());
        picker->cancel();
    }

    // Walks one picker through its whole cycle: nothing to read, cancelled, a blank path, a wrong
    // file, a good file, a choice, and the sheet shown again.
    void withoutAFileTheSheetExplainsAndOpensOne()
    {
        ContactPicker *picker = ContactPicker::getInstance();
        QSignalSpy reported(picker, &ContactPicker::reported);
        picker->show();
        QVERIFY(waitForContacts(picker));
        QCOMPARE(picker->state(), QStringLiteral("OpenFile"));
        QVERIFY(picker->message().startsWith(QStringLiteral("Open a contacts file (.vcf)")));
        QVERIFY(!picker->message().contains(QStringLiteral("QUORVEL_CONTACTS")));

        picker->cancel();
        QCOMPARE(reported.count(), 1);
        // A cancel is reported as an empty list. takeFirst() also removes the report from the spy,
        // so the next count starts from zero.
        QCOMPARE(reported.takeFirst().at(0).toList(), QVariantList());
        picker->cancel(); // nothing pending: no second report
        QCOMPARE(reported.count(), 0);

        picker->show();
        QVERIFY(waitForContacts(picker));
        // A blank path is turned down at once, so there is nothing to wait for and the sheet stays
        // open with a hint.
        QVERIFY(!picker->openFile(QStringLiteral("  ")));
        QVERIFY(picker->message().startsWith(QStringLiteral("Type the path")));
        // Returning true means only that reading has begun. That the file is no vCard shows in the
        // message after the wait.
        QVERIFY(picker->openFile(fixture("notvcard.vcf")));
        QVERIFY(waitForContacts(picker));
        QVERIFY(picker->message().contains(QStringLiteral("is not a vCard file")));
        QCOMPARE(picker->state(), QStringLiteral("OpenFile"));
        // A file URL is accepted like a plain path.
        QVERIFY(picker->openFile(QUrl::fromLocalFile(fixture("v40.vcf")).toString()));
        QVERIFY(waitForContacts(picker));
        QCOMPARE(picker->state(), QStringLiteral("Contacts"));
        QCOMPARE(picker->contacts()->count(), 3);

        picker->choose(1);
        QCOMPARE(reported.count(), 1);
        // The report holds one map for the chosen contact. value(0) on an empty list gives an
        // invalid variant, so a missing contact fails the comparison instead of crashing.
        const QVariantMap chosen = reported.takeFirst().at(0).toList().value(0).toMap();
        QCOMPARE(chosen.value(QStringLiteral("firstName")).toString(), QStringLiteral("José"));
        QCOMPARE(chosen.value(QStringLiteral("numbers")).toStringList(), QStringList{QStringLiteral("+34 600 000 007")});

        // The opened file stays the source for the run.
        picker->show();
        QVERIFY(waitForContacts(picker));
        QCOMPARE(picker->state(), QStringLiteral("Contacts"));
        QCOMPARE(picker->contacts()->count(), 3);
        picker->cancel();
    }

    void unusableEnvironmentFileSaysWhy_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("says");

        QTest::newRow("missing") << fixture("nothing-here.vcf") << "does not exist";
        QTest::newRow("empty") << fixture("empty.vcf") << "is empty";
        // The empty path tells the test to write this file itself.
        QTest::newRow("no contact with a number") << QString() << "none with a phone number";
    }

    void unusableEnvironmentFileSaysWhy()
    {
        QFETCH(QString, path);
        QFETCH(QString, says);
        QTemporaryDir dir;
        if (path.isEmpty()) {
            path = dir.filePath(QStringLiteral("mail-only.vcf"));
            // The file object ends with this block, which flushes and closes it before the picker
            // reads the path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Both cards are valid and named but have no TEL, so the message must differ from the
            // one for an empty file.
            file.write("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:A\r\nEMAIL:a@example.com\r\nEND:VCARD\r\n"
                       "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:B\r\nEND:VCARD\r\n");
        }
        qputenv("QUORVEL_CONTACTS", path.toUtf8());
        ContactPicker *picker = ContactPicker::getInstance();
        picker->show();
        QVERIFY(waitForContacts(picker));
        // A source that gives nothing to choose from leads back to the state for opening another
        // file, with the reason in the message.
        QCOMPARE(picker->state(), QStringLiteral("OpenFile"));
        QVERIFY2(picker->message().contains(says), qPrintable(picker->message()));
        picker->cancel();
    }

    void listsVcfFilesOfTheHomeDirectory()
    {
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        QDir(home.path()).mkdir(QStringLiteral("Downloads"));
        // The listing goes by the file name: the upper-case .VCF in Downloads is found, while the
        // same contacts saved as notes.txt are not.
        QFile::copy(fixture("v30.vcf"), home.filePath(QStringLiteral("Downloads/phone.VCF")));
        QFile::copy(fixture("v30.vcf"), home.filePath(QStringLiteral("notes.txt")));
        ContactPicker *picker = ContactPicker::getInstance();
        picker->show();
        // Read without waiting, so the list must be ready when show() returns.
        QCOMPARE(picker->vcfFiles(), QStringList{QStringLiteral("~/Downloads/phone.VCF")});
        // The entry goes back exactly as listed, so openFile() has to resolve the leading "~/"
        // against HOME.
        QVERIFY(picker->openFile(picker->vcfFiles().first()));
        QVERIFY(waitForContacts(picker));
        QCOMPARE(picker->state(), QStringLiteral("Contacts"));
        picker->cancel();
        qputenv("HOME", oldHome);
    }
};

QTEST_GUILESS_MAIN(TestVCard)
#include "tst_vcard.moc"
