#pragma once

#include "StoreRow.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <initializer_list>
#include <variant>
#include <vector>

// A table of data.db as the store describes it: its columns in order with
// their declarations, its key, and the statements made from them.
class TableShape
{
public:
    struct ColumnShape
    {
        QString name;
        QString declaration;
        bool added = false; // older files lack it: added by ALTER TABLE after the create
    };

    const QString &name() const { return m_name; }
    const QList<ColumnShape> &columns() const { return m_columns; }
    const QStringList &key() const { return m_key; }
    bool hasColumn(const QString &column) const;

    // The create statement, one add-column statement per added column, then
    // the table's indexes and triggers.
    QStringList schemaStatements() const;
    void addSchemaStatements(const QStringList &statements) { m_extraSchema += statements; }

    QString updateStatement(const QStringList &set, const QStringList &where) const;
    QString deleteStatement(const QStringList &where) const;
    // Ordered by what of the key `where` leaves open; `extra` adds select expressions.
    QString selectStatement(const QStringList &where, const QString &extra = {}) const;

    // An AUTOINCREMENT table gets a plain insert without its key; any other
    // an insert or replace of the whole row.
    const QStringList &insertColumns() const { return m_insertColumns; }
    const QString &insertStatement() const { return m_insert; }
    // Every column but the key, then the key.
    const QStringList &updateColumns() const { return m_updateColumns; }
    const QString &updateStatement() const { return m_update; }
    const QString &selectByKey() const { return m_selectByKey; }
    const QString &selectByDevice() const { return m_selectByDevice; }
    const QString &deleteByKey() const { return m_deleteByKey; }
    const QString &deleteByDevice() const { return m_deleteByDevice; }

    // Pages of what a list shows: one device's rows, or every row of a table
    // whose key is device_id alone (the devices). scope() is device_id or
    // nothing; its values are bound first.
    const QStringList &scope() const { return m_scope; }
    // num: the rows in scope.
    const QString &countInScope() const { return m_countInScope; }
    // Then limit and offset.
    const QString &selectPage() const { return m_selectPage; }
    // Then the last row's order key and limit: the rows after it. Empty when
    // the rows are ordered by more than one column.
    const QString &selectPageAfter() const { return m_selectPageAfter; }
    const QString &orderColumn() const { return m_orderColumn; }

    // Every table of data.db, in the order its schema runs.
    static const QList<const TableShape *> &all();

protected:
    TableShape(QString name, QList<ColumnShape> columns, QStringList key, bool autoIncrement);

private:
    QString m_name;
    QList<ColumnShape> m_columns;
    QStringList m_key;
    bool m_autoIncrement;
    QStringList m_insertColumns, m_updateColumns;
    QString m_insert, m_update, m_selectByKey, m_selectByDevice, m_deleteByKey, m_deleteByDevice;
    QStringList m_scope;
    QString m_countInScope, m_selectPage, m_selectPageAfter, m_orderColumn;
    QStringList m_extraSchema;
};

// A table and the typed row that holds one of its records.
template<typename Row>
class Table : public TableShape
{
public:
    using Member = std::variant<QString Row::*, qint64 Row::*, int Row::*>;
    struct Column
    {
        const char *name;
        const char *declaration;
        Member member;
        bool added = false;
    };

    Table(const char *name, std::initializer_list<Column> columns, QStringList key,
          bool autoIncrement = false)
        : TableShape(QString::fromLatin1(name), shapes(columns), std::move(key), autoIncrement)
    {
        for (const Column &c : columns)
            m_members.push_back(c.member);
    }

    // The row's values of the named columns, in that order, for binding.
    QVariantList values(const Row &row, const QStringList &names) const
    {
        QVariantList out;
        out.reserve(names.size());
        for (const QString &n : names)
            out.append(std::visit([&row](auto m) { return QVariant(row.*m); }, memberOf(n)));
        return out;
    }

    // A row from texts in column order; with fewer texts, the first columns.
    Row row(std::initializer_list<QString> texts) const
    {
        Q_ASSERT(qsizetype(texts.size()) <= columns().size());
        Row row;
        qsizetype i = 0;
        for (const QString &text : texts)
            std::visit([&](auto m) { assign(row.*m, text); }, m_members.at(i++));
        return row;
    }

    // A row holding only its key, from texts in key order.
    Row keyRow(std::initializer_list<QString> texts) const
    {
        Q_ASSERT(qsizetype(texts.size()) == key().size());
        Row row;
        qsizetype i = 0;
        for (const QString &text : texts)
            std::visit([&](auto m) { assign(row.*m, text); }, memberOf(key().at(i++)));
        return row;
    }

    // The names of the columns held in the given members, in that order.
    QStringList names(std::initializer_list<Member> members) const
    {
        QStringList out;
        for (const Member &m : members) {
            for (std::size_t i = 0; i < m_members.size(); ++i) {
                if (m_members[i] == m)
                    out << columns().at(qsizetype(i)).name;
            }
        }
        Q_ASSERT(out.size() == qsizetype(members.size()));
        return out;
    }

    Row read(const StoreRow &stored) const
    {
        Row row;
        for (qsizetype i = 0; i < columns().size(); ++i) {
            const QVariant v = stored.value(columns().at(i).name);
            std::visit([&](auto m) { assign(row.*m, v); }, m_members.at(i));
        }
        return row;
    }

private:
    static QList<ColumnShape> shapes(std::initializer_list<Column> columns)
    {
        QList<ColumnShape> out;
        for (const Column &c : columns)
            out.append({QString::fromLatin1(c.name), QString::fromLatin1(c.declaration), c.added});
        return out;
    }
    const Member &memberOf(const QString &name) const
    {
        for (qsizetype i = 0; i < columns().size(); ++i) {
            if (columns().at(i).name == name)
                return m_members.at(i);
        }
        Q_ASSERT_X(false, "Table::memberOf", qPrintable(name));
        return m_members.front();
    }
    static void assign(QString &to, const QVariant &v) { to = v.toString(); }
    static void assign(qint64 &to, const QVariant &v) { to = v.toLongLong(); }
    static void assign(int &to, const QVariant &v) { to = v.toInt(); }
    static void assign(QString &to, const QString &text) { to = text; }
    static void assign(qint64 &to, const QString &text) { to = text.toLongLong(); }
    static void assign(int &to, const QString &text) { to = text.toInt(); }

    std::vector<Member> m_members;
};

// One typed row per table; ids are 64-bit, every other value is the text the
// screens store (flags "1"/"0", numbers in digits).
struct DeviceRow
{
    qint64 device_id = 0;
    QString name, serial, phone;
    int sms = 1;
    static const Table<DeviceRow> &table();
};

// What finding and ordering the devices reads, one row per device (id is
// its device_id), kept by triggers on the devices table.
struct DeviceSearchRow
{
    qint64 id = 0;
    // DeviceSearch::key; empty until made, and again after a change of the
    // device's name, serial or phone.
    QString search;
    // When the device was last picked or sent a command (ms since the
    // epoch); 0: never.
    qint64 last_used = 0;
    static const Table<DeviceSearchRow> &table();
};

struct RelayRow
{
    qint64 device_id = 0;
    QString relay_id, name;
    static const Table<RelayRow> &table();
};

struct SmsSentRow
{
    qint64 sms_id = 0, device_id = 0;
    QString date, phone, sms;
    // 1 from just before the hand-off until the screen's own write succeeded.
    int pending = 0;
    QString screen; // the view that handed it off
    static const Table<SmsSentRow> &table();
};

struct CallButtonRow
{
    qint64 device_id = 0;
    QString button_id;
    QString name1, dial1, rings1, period1_1, period1_2, period1_3;
    QString name2, dial2, rings2, period2_1, period2_2, period2_3;
    QString name3, dial3, rings3, period3_1, period3_2, period3_3;
    static const Table<CallButtonRow> &table();
};

struct ButtonNameRow
{
    qint64 device_id = 0;
    QString button_id, number, letter;
    static const Table<ButtonNameRow> &table();
};

struct PinCodeRow
{
    qint64 device_id = 0;
    QString pin_code, relay1, relay2, relay3;
    // Time profiles "1"/"0"; null in rows stored before they were kept.
    QString period1, period2, period3;
    static const Table<PinCodeRow> &table();
};

struct AuthorisedRow
{
    qint64 device_id = 0;
    QString phone, name, mode, relay1, relay2, relay3, delay, period1, period2, period3;
    static const Table<AuthorisedRow> &table();
};

struct AlertRow
{
    qint64 device_id = 0;
    QString alert_id, aux_id, phone, name, sms;
    static const Table<AlertRow> &table();
};

struct EntranceRow
{
    qint64 entrance_id = 0, device_id = 0;
    QString phone, name, name_entrance, mode, relay;
    static const Table<EntranceRow> &table();
};

struct ProfileRow
{
    qint64 device_id = 0;
    QString num, startTimeChk, startTime, endTimeChk, endTime, startDateChk, startDate, endDateChk, endDate;
    QString mondayChk, tuesdayChk, wednesdayChk, thursdayChk, fridayChk, saturdayChk, sundayChk;
    static const Table<ProfileRow> &table();
};

struct TradeButtonRow
{
    qint64 device_id = 0;
    QString relay1, relay2, relay3;
    QString profile1, profile2, profile3, profile4, profile5, profile6, profile7, profile8, profile9;
    static const Table<TradeButtonRow> &table();
};

// The three recipients of an alert.
struct AlertRecipients
{
    QString phone1, name1, phone2, name2, phone3, name3;
};

struct AuxInputAlertRow : AlertRecipients
{
    qint64 device_id = 0;
    QString alert, input, trigger, triggerDelay, message, dailyQuota;
    static const Table<AuxInputAlertRow> &table();
};

struct RecurringAlertRow : AlertRecipients
{
    qint64 device_id = 0;
    QString startDate, startTime, months, days, message, dailyQuota;
    static const Table<RecurringAlertRow> &table();
};

struct PaygBalanceAlertRow : AlertRecipients
{
    qint64 device_id = 0;
    QString startDate, startTime, months, days, phoneBalance, command, nameBalance, dailyQuota;
    static const Table<PaygBalanceAlertRow> &table();
};

// What the replacement set-up did with each command text of a device:
// "sent" or "skipped"; a row with an empty text marks a run started over.
struct ReplacementStepRow
{
    qint64 device_id = 0;
    QString sms, status;
    static const Table<ReplacementStepRow> &table();
};

// A text a device sent to this phone, as the modem received it.
struct DeviceReplyRow
{
    qint64 reply_id = 0, device_id = 0;
    // The history entry of the command it follows; 0: none before it.
    qint64 sms_id = 0;
    QString date; // stored date-time form
    QString phone, sms;
    QString received; // the modem's own timestamp, as given
    static const Table<DeviceReplyRow> &table();
};

// A history entry the modem sent: its message object and how far it got.
struct ModemSendRow
{
    qint64 sms_id = 0, device_id = 0;
    QString path;
    QString state;  // "sent", "delivered", "trying", "failed"
    QString reason; // the network's word for a failure or a delay
    static const Table<ModemSendRow> &table();
};

struct SettingRow
{
    qint64 device_id = 0;
    QString relay, strike;
    static const Table<SettingRow> &table();
};

template<typename Row>
Row rowOf(std::initializer_list<QString> texts)
{
    return Row::table().row(texts);
}

template<typename Row>
Row keyOf(std::initializer_list<QString> texts)
{
    return Row::table().keyRow(texts);
}

template<typename Row>
Row StoreRow::as() const
{
    return Row::table().read(*this);
}

template<typename Row>
QList<Row> rowsAs(const QList<StoreRow> &rows)
{
    QList<Row> out;
    out.reserve(rows.size());
    for (const StoreRow &row : rows)
        out.append(row.as<Row>());
    return out;
}
