/*
 * Checks the history of sent commands: paging, filters, sending again and the bounded preview.
 * Rows are written straight into sms_sent, mostly after the view model has started, and then
 * activated() or a filter makes the list read them. The tests share one temporary store, which
 * init() clears before each case, so the row counts they expect hold from an empty history.
 */
#include "TestSupport.h"
#include "views/HistoryViewModel.h"

#include <QSqlDatabase>
#include <QSqlQuery>

class TestHistory : public QObject
{
    Q_OBJECT
    TempStore store;

    // n entries for the device, texts "S1 cmd <i>", ids rising with i.
    static void seed(qint64 device, int n, const QString &screen = QStringLiteral("PinView"))
    {
        // One transaction covers the whole batch, so 250 rows cost one commit instead of 250.
        QSqlDatabase db = storeConnection();
        db.transaction();
        QSqlQuery q(db);
        q.prepare("INSERT INTO sms_sent (device_id, date, phone, sms, pending, screen) VALUES (?, ?, ?, ?, 0, ?)");
        // After exec() the next addBindValue() starts again at the first placeholder, so the
        // prepared query serves each round. The date is the same in all rows, so it can not be
        // what orders them.
        for (int i = 0; i < n; ++i) {
            q.addBindValue(device);
            q.addBindValue(QStringLiteral("Mon Mar 3 09:05:00 GMT+0100 2025"));
            q.addBindValue(QStringLiteral("+44"));
            q.addBindValue(QStringLiteral("S1 cmd %1").arg(i));
            q.addBindValue(screen);
            q.exec();
        }
        db.commit();
    }

    static QStringList texts(const HistoryListModel &m)
    {
        // Reads just the rows loaded so far, so callers fetch the remaining pages first when they
        // need the full history.
        QStringList out;
        for (int i = 0; i < m.rowCount(); ++i)
            out << m.entry(i).sms;
        return out;
    }

private slots:
    void init() { store.clear(1, "S1", "+447700900123"); }

    // Pages by key: every entry of the device once, newest first, and only
    // as far as the view asks.
    void pagesThroughEveryEntryNewestFirst()
    {
        HistoryViewModel vm;
        vm.start();
        // The five entries of device 2 must not show up; a query without the device would count
        // 255.
        seed(2, 5);
        seed(1, 250);
        vm.activated();
        HistoryListModel &m = *vm.entries();
        QCOMPARE(m.total(), 250);
        QCOMPARE(m.rowCount(), HistoryListModel::kPageSize);
        // The pages hold 100, 100 and 50 rows, after which canFetchMore() turns false and ends the
        // loop.
        while (m.canFetchMore({}))
            m.fetchMore({});
        QCOMPARE(m.rowCount(), 250);
        const QStringList got = texts(m);
        QCOMPARE(got.first(), QStringLiteral("S1 cmd 249"));
        // Row 100 is the first of the second page: 249 - 100 = 149. A page starting one row off
        // would shift this text.
        QCOMPARE(got.at(100), QStringLiteral("S1 cmd 149"));
        QCOMPARE(got.last(), QStringLiteral("S1 cmd 0"));
        QCOMPARE(QSet<QString>(got.begin(), got.end()).size(), 250);
    }

    void filtersByWordAndScreen_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("expected");
        // newest first
        QTest::newRow("a word, any case") << "CMD 1" << "" << QStringList({"S1 cmd 1"});
        QTest::newRow("a screen") << "" << "TradeView" << QStringList({"S1 trade  1", "S1 delete trade "});
        QTest::newRow("both") << "delete" << "TradeView" << QStringList({"S1 delete trade "});
        // No seeded text contains a percent sign, so the list stays empty; taken as an SQL
        // wildcard it would match every row.
        QTest::newRow("a % is no wildcard") << "%" << "" << QStringList();
    }

    void filtersByWordAndScreen()
    {
        QFETCH(QString, word);
        QFETCH(QString, screen);
        QFETCH(QStringList, expected);
        HistoryViewModel vm;
        vm.start();
        seed(1, 2);
        QSqlQuery q(storeConnection());
        q.exec("INSERT INTO sms_sent (device_id, date, phone, sms, screen) VALUES "
               "(1, 'd', '+44', 'S1 delete trade ', 'TradeView'), (1, 'd', '+44', 'S1 trade  1', 'TradeView')");
        // Setting a filter is enough to reload the list here; activated() is not called after the
        // rows are inserted.
        vm.setFilter(word);
        vm.setScreenFilter(screen);
        QCOMPARE(texts(*vm.entries()), expected);
        QCOMPARE(vm.entries()->total(), expected.size());
        // The choice of screens covers PinView and TradeView whatever the filters say, so a
        // filtered list still lets the user switch.
        QCOMPARE(vm.screens().size(), 2);
    }

    // Handed off again unchanged, to the device's number; it heads the list,
    // filed under the screen of the entry it repeats.
    void sendAgainHandsOffTheExactText()
    {
        HistoryViewModel vm;
        vm.start();
        QSqlQuery q(storeConnection());
        q.exec("INSERT INTO sms_sent (device_id, date, phone, sms, screen) VALUES (1, 'd', '+1', ' S1  trade ', 'TradeButtonView')");
        vm.activated();
        HandOffs handed;
        QVERIFY(vm.sendAgain(0));
        QCOMPARE(handed.size(), 1);
        // The stored entry has '+1' as its phone; the repeat goes to the device's present number
        // instead.
        QCOMPARE(handed[0][1].toString(), QStringLiteral("+447700900123"));
        QCOMPARE(handed[0][2].toString(), QStringLiteral(" S1  trade "));
        QCOMPARE(vm.entries()->total(), 2);
        QCOMPARE(vm.entries()->entry(0).sms, QStringLiteral(" S1  trade "));
        QCOMPARE(vm.entries()->entry(0).screen, QStringLiteral("TradeButtonView"));
        // Filing the repeat under TradeButtonView must not change the view model's own screen
        // name.
        QCOMPARE(vm.screenName(), QStringLiteral("HistoryView"));
        // Each space is shown as a middle dot, which makes the outer and doubled spaces of the
        // command visible.
        QCOMPARE(vm.entries()->data(vm.entries()->index(0), HistoryListModel::ShownSmsRole).toString(),
                 QStringLiteral("\u00B7S1\u00B7\u00B7trade\u00B7"));
        QVERIFY(!vm.sendAgain(5));
    }

    // The view asks for the next page as its rows near the end of those
    // loaded, once, after control returns to the event loop.
    void rowsNearTheEndFetchTheNextPage()
    {
        HistoryViewModel vm;
        vm.start();
        seed(1, 250);
        vm.activated();
        HistoryListModel &m = *vm.entries();
        // Row 10 of 100 is far from the end, so no page is fetched.
        m.rowShown(10);
        QCoreApplication::processEvents();
        QCOMPARE(m.rowCount(), 100);
        m.rowShown(99);
        m.rowShown(99);
        QCOMPARE(m.rowCount(), 100);
        // Both calls for row 99 lead to a single fetch: 200 rows, not 250.
        QCoreApplication::processEvents();
        QCOMPARE(m.rowCount(), 200);
        m.rowShown(199);
        QCoreApplication::processEvents();
        QCOMPARE(m.rowCount(), 250);
        QVERIFY(!m.canFetchMore({}));
    }

    void previewIsBounded_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("preview");
        QTest::addColumn<bool>("cut");
        const QString limit(HistoryListModel::kPreviewLimit, QLatin1Char('x'));
        QTest::newRow("short, spaces as dots") << " S1  pin " << QStringLiteral("\u00B7S1\u00B7\u00B7pin\u00B7") << false;
        QTest::newRow("at the limit") << limit << limit << false;
        QTest::newRow("a megabyte") << QString(1 << 20, QLatin1Char('y')) << QString(HistoryListModel::kPreviewLimit, QLatin1Char('y')) << true;
        // a pair across the bound goes whole or not at all
        const QString head(HistoryListModel::kPreviewLimit - 1, QLatin1Char('z'));
        QTest::newRow("pair across the bound") << head + QStringLiteral("\U0001F600tail") << head << true;
    }

    void previewIsBounded()
    {
        QFETCH(QString, text);
        QFETCH(QString, preview);
        QFETCH(bool, cut);
        QCOMPARE(HistoryListModel::preview(text), preview);
        // The note is empty exactly when nothing was cut; otherwise it has to name the length of
        // the whole text.
        const QString note = HistoryListModel::cutNote(text);
        QCOMPARE(!note.isEmpty(), cut);
        if (cut)
            QVERIFY2(note.contains(QString::number(text.size())), qPrintable(note));
    }
};

QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
