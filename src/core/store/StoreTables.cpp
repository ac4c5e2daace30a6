#include "StoreTables.h"

namespace {

QString placeholders(qsizetype n)
{
    QStringList marks;
    for (qsizetype i = 0; i < n; ++i)
        marks << QStringLiteral("?");
    return marks.join(QLatin1String(", "));
}

// "a = ?, b = ?" or "a = ? AND b = ?"
QString assignments(const QStringList &columns, QLatin1String separator)
{
    QStringList parts;
    for (const QString &c : columns)
        parts << c + QLatin1String(" = ?");
    return parts.join(separator);
}

} // namespace

TableShape::TableShape(QString name, QList<ColumnShape> columns, QStringList key, bool autoIncrement)
    : m_name(std::move(name)), m_columns(std::move(columns)), m_key(std::move(key)),
      m_autoIncrement(autoIncrement)
{
    QStringList all, rest;
    for (const ColumnShape &c : m_columns) {
        all << c.name;
        if (!m_key.contains(c.name))
            rest << c.name;
    }
    m_insertColumns = m_autoIncrement ? rest : all;
    m_insert = QStringLiteral("INSERT %1INTO %2 (%3) VALUES (%4)")
                   .arg(m_autoIncrement ? QString() : QStringLiteral("OR REPLACE "), m_name,
                        m_insertColumns.join(QLatin1String(", ")), placeholders(m_insertColumns.size()));
    m_updateColumns = rest + m_key;
    m_update = updateStatement(rest, m_key);
    m_selectByKey = selectStatement(m_key);
    m_deleteByKey = deleteStatement(m_key);
    const QStringList device{QStringLiteral("device_id")};
    if (hasColumn(device.first())) {
        m_selectByDevice = selectStatement(device);
        m_deleteByDevice = deleteStatement(device);
        if (m_key != device)
            m_scope = device;
    }
    QStringList order;
    for (const QString &k : m_key) {
        if (!m_scope.contains(k))
            order << k;
    }
    const QString where = m_scope.isEmpty() ? QString()
                                            : QLatin1String(" WHERE ") + assignments(m_scope, QLatin1String(" AND "));
    m_countInScope = QStringLiteral("SELECT COUNT(*) AS num FROM %1%2").arg(m_name, where);
    m_selectPage = selectStatement(m_scope) + QLatin1String(" LIMIT ? OFFSET ?");
    if (order.size() == 1) {
        m_orderColumn = order.first();
        m_selectPageAfter = QStringLiteral("SELECT * FROM %1 WHERE %2%3 > ? ORDER BY %3 LIMIT ?")
                                .arg(m_name,
                                     m_scope.isEmpty() ? QString() : assignments(m_scope, QLatin1String(" AND ")) + QLatin1String(" AND "),
                                     m_orderColumn);
    }
}

bool TableShape::hasColumn(const QString &column) const
{
    for (const ColumnShape &c : m_columns) {
        if (c.name == column)
            return true;
    }
    return false;
}

QStringList TableShape::schemaStatements() const
{
    QStringList defs;
    for (const ColumnShape &c : m_columns) {
        QString def = c.name + QLatin1Char(' ') + c.declaration;
        if (m_key.size() == 1 && m_key.first() == c.name)
            def += m_autoIncrement ? QLatin1String(" PRIMARY KEY AUTOINCREMENT") : QLatin1String(" PRIMARY KEY");
        defs << def;
    }
    if (m_key.size() > 1)
        defs << QStringLiteral("PRIMARY KEY (%1)").arg(m_key.join(QLatin1String(", ")));
    QStringList out{QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(m_name, defs.join(QLatin1String(", ")))};
    for (const ColumnShape &c : m_columns) {
        if (c.added)
            out << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(m_name, c.name, c.declaration);
    }
    return out + m_extraSchema;
}

QString TableShape::updateStatement(const QStringList &set, const QStringList &where) const
{
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3")
        .arg(m_name, assignments(set, QLatin1String(", ")), assignments(where, QLatin1String(" AND ")));
}

QString TableShape::deleteStatement(const QStringList &where) const
{
    return QStringLiteral("DELETE FROM %1 WHERE %2").arg(m_name, assignments(where, QLatin1String(" AND ")));
}

QString TableShape::selectStatement(const QStringList &where, const QString &extra) const
{
    QString sql = QStringLiteral("SELECT *");
    if (!extra.isEmpty())
        sql += QLatin1String(", ") + extra;
    sql += QLatin1String(" FROM ") + m_name;
    if (!where.isEmpty())
        sql += QLatin1String(" WHERE ") + assignments(where, QLatin1String(" AND "));
    QStringList order;
    for (const QString &k : m_key) {
        if (!where.contains(k))
            order << k;
    }
    if (!order.isEmpty())
        sql += QLatin1String(" ORDER BY ") + order.join(QLatin1String(", "));
    return sql;
}

#define COLUMN(name, declaration) {#name, declaration, &Row::name}
#define ADDED(name, declaration) {#name, declaration, &Row::name, true}

const Table<DeviceRow> &DeviceRow::table()
{
    using Row = DeviceRow;
    static const Table<Row> t("devices", {
        COLUMN(device_id, "INTEGER"), COLUMN(name, "TEXT"), COLUMN(serial, "TEXT"), COLUMN(phone, "TEXT"),
        COLUMN(sms, "INTEGER"),
    }, {"device_id"}, true);
    return t;
}

const Table<DeviceSearchRow> &DeviceSearchRow::table()
{
    using Row = DeviceSearchRow;
    static const Table<Row> t = [] {
        Table<Row> search("device_search", {
            COLUMN(id, "INTEGER"), COLUMN(search, "TEXT NOT NULL DEFAULT ''"),
            COLUMN(last_used, "INTEGER NOT NULL DEFAULT 0"),
        }, {"id"});
        // Whoever writes the devices (an import, another version), their rows
        // here follow; a file from before gets a row per device.
        search.addSchemaStatements({
            QStringLiteral("INSERT OR IGNORE INTO device_search (id) SELECT device_id FROM devices"),
            QStringLiteral("CREATE TRIGGER IF NOT EXISTS device_search_add AFTER INSERT ON devices "
                           "BEGIN INSERT OR REPLACE INTO device_search (id) VALUES (NEW.device_id); END"),
            QStringLiteral("CREATE TRIGGER IF NOT EXISTS device_search_stale AFTER UPDATE OF name, serial, phone "
                           "ON devices BEGIN UPDATE device_search SET search = '' WHERE id = NEW.device_id; END"),
            QStringLiteral("CREATE TRIGGER IF NOT EXISTS device_search_gone AFTER DELETE ON devices "
                           "BEGIN DELETE FROM device_search WHERE id = OLD.device_id; END"),
            QStringLiteral("CREATE INDEX IF NOT EXISTS device_search_stale ON device_search (id) WHERE search = ''"),
            QStringLiteral("CREATE INDEX IF NOT EXISTS device_search_by_text ON device_search (search)"),
            QStringLiteral("CREATE INDEX IF NOT EXISTS device_search_by_use ON device_search (last_used DESC, search)"),
        });
        return search;
    }();
    return t;
}

const Table<RelayRow> &RelayRow::table()
{
    using Row = RelayRow;
    static const Table<Row> t("relays", {
        COLUMN(device_id, "INTEGER"), COLUMN(relay_id, "INTEGER"), COLUMN(name, "TEXT"),
    }, {"device_id", "relay_id"});
    return t;
}

const Table<SmsSentRow> &SmsSentRow::table()
{
    using Row = SmsSentRow;
    static const Table<Row> t("sms_sent", {
        COLUMN(sms_id, "INTEGER"), COLUMN(device_id, "INTEGER"), COLUMN(date, "TEXT"), COLUMN(phone, "TEXT"),
        COLUMN(sms, "TEXT"), ADDED(pending, "INTEGER"), ADDED(screen, "TEXT"),
    }, {"sms_id"}, true);
    return t;
}

const Table<CallButtonRow> &CallButtonRow::table()
{
    using Row = CallButtonRow;
    static const Table<Row> t("call_buttons", {
        COLUMN(device_id, "INTEGER NOT NULL"), COLUMN(button_id, "INTEGER NOT NULL"),
        COLUMN(name1, "TEXT"), COLUMN(dial1, "TEXT"), COLUMN(rings1, "INTEGER"),
        ADDED(period1_1, "INTEGER"), ADDED(period1_2, "INTEGER"), ADDED(period1_3, "INTEGER"),
        COLUMN(name2, "TEXT"), COLUMN(dial2, "TEXT"), COLUMN(rings2, "INTEGER"),
        ADDED(period2_1, "INTEGER"), ADDED(period2_2, "INTEGER"), ADDED(period2_3, "INTEGER"),
        COLUMN(name3, "TEXT"), COLUMN(dial3, "TEXT"), COLUMN(rings3, "INTEGER"),
        ADDED(period3_1, "INTEGER"), ADDED(period3_2, "INTEGER"), ADDED(period3_3, "INTEGER"),
    }, {"device_id", "button_id"});
    return t;
}

const Table<ButtonNameRow> &ButtonNameRow::table()
{
    using Row = ButtonNameRow;
    static const Table<Row> t("button_names", {
        COLUMN(device_id, "INTEGER NOT NULL"), COLUMN(button_id, "INTEGER NOT NULL"),
        COLUMN(number, "INTEGER"), COLUMN(letter, "TEXT"),
    }, {"device_id", "button_id"});
    return t;
}

const Table<PinCodeRow> &PinCodeRow::table()
{
    using Row = PinCodeRow;
    static const Table<Row> t("pin_codes", {
        COLUMN(device_id, "INTEGER NOT NULL"), COLUMN(pin_code, "TEXT NOT NULL"),
        COLUMN(relay1, "TEXT"), COLUMN(relay2, "TEXT"), COLUMN(relay3, "TEXT"),
        ADDED(period1, "INTEGER"), ADDED(period2, "INTEGER"), ADDED(period3, "INTEGER"),
    }, {"device_id", "pin_code"});
    return t;
}

const Table<AuthorisedRow> &AuthorisedRow::table()
{
    using Row = AuthorisedRow;
    static const Table<Row> t("authorised", {
        COLUMN(device_id, "INTEGER NOT NULL"), COLUMN(phone, "TEXT NOT NULL"), COLUMN(name, "TEXT NOT NULL"),
        COLUMN(mode, "int"), COLUMN(relay1, "TEXT"), COLUMN(relay2, "TEXT"), COLUMN(relay3, "TEXT"),
        COLUMN(delay, "int"),
        ADDED(period1, "INTEGER"), ADDED(period2, "INTEGER"), ADDED(period3, "INTEGER"),
    }, {"device_id", "phone"});
    return t;
}

const Table<AlertRow> &AlertRow::table()
{
    using Row = AlertRow;
    static const Table<Row> t("alerts", {
        COLUMN(device_id, "INTEGER NOT NULL"), COLUMN(alert_id, "INTEGER NOT NULL"),
        COLUMN(aux_id, "INTEGER NOT NULL"), COLUMN(phone, "TEXT NOT NULL"), COLUMN(name, "TEXT NOT NULL"),
        COLUMN(sms, "TEXT NOT NULL"),
    }, {"device_id", "alert_id", "aux_id"});
    return t;
}

const Table<EntranceRow> &EntranceRow::table()
{
    using Row = EntranceRow;
    static const Table<Row> t("entrance", {
        COLUMN(entrance_id, "INTEGER"), COLUMN(device_id, "INTEGER NOT NULL"),
        COLUMN(phone, "TEXT NOT NULL"), COLUMN(name, "TEXT NOT NULL"),
        COLUMN(name_entrance, "TEXT NOT NULL"), COLUMN(mode, "INTEGER NOT NULL"),
        COLUMN(relay, "INTEGER NOT NULL"),
    }, {"entrance_id"}, true);
    return t;
}

const Table<ProfileRow> &ProfileRow::table()
{
    using Row = ProfileRow;
    static const Table<Row> t("profiles", {
        COLUMN(device_id, "INTEGER NOT NULL"), COLUMN(num, "INTEGER NOT NULL"),
        COLUMN(startTimeChk, "INTEGER NOT NULL"), COLUMN(startTime, "TEXT NOT NULL"),
        COLUMN(endTimeChk, "INTEGER NOT NULL"), COLUMN(endTime, "TEXT NOT NULL"),
        COLUMN(startDateChk, "INTEGER NOT NULL"), COLUMN(startDate, "TEXT NOT NULL"),
        COLUMN(endDateChk, "INTEGER NOT NULL"), COLUMN(endDate, "TEXT NOT NULL"),
        COLUMN(mondayChk, "INTEGER NOT NULL"), COLUMN(tuesdayChk, "INTEGER NOT NULL"),
        COLUMN(wednesdayChk, "INTEGER NOT NULL"), COLUMN(thursdayChk, "INTEGER NOT NULL"),
        COLUMN(fridayChk, "INTEGER NOT NULL"), COLUMN(saturdayChk, "INTEGER NOT NULL"),
        COLUMN(sundayChk, "INTEGER NOT NULL"),
    }, {"device_id", "num"});
    return t;
}

const Table<TradeButtonRow> &TradeButtonRow::table()
{
    using Row = TradeButtonRow;
    static const Table<Row> t("tradeButton", {
        COLUMN(device_id, "INTEGER"),
        COLUMN(relay1, "INTEGER NOT NULL"), COLUMN(relay2, "INTEGER NOT NULL"), COLUMN(relay3, "INTEGER NOT NULL"),
        COLUMN(profile1, "INTEGER NOT NULL"), COLUMN(profile2, "INTEGER NOT NULL"),
        COLUMN(profile3, "INTEGER NOT NULL"), COLUMN(profile4, "INTEGER NOT NULL"),
        COLUMN(profile5, "INTEGER NOT NULL"), COLUMN(profile6, "INTEGER NOT NULL"),
        COLUMN(profile7, "INTEGER NOT NULL"), COLUMN(profile8, "INTEGER NOT NULL"),
        COLUMN(profile9, "INTEGER NOT NULL"),
    }, {"device_id"});
    return t;
}

#define RECIPIENTS \
    COLUMN(phone1, "TEXT NOT NULL"), COLUMN(name1, "TEXT NOT NULL"), \
    COLUMN(phone2, "TEXT NOT NULL"), COLUMN(name2, "TEXT NOT NULL"), \
    COLUMN(phone3, "TEXT NOT NULL"), COLUMN(name3, "TEXT NOT NULL")

const Table<AuxInputAlertRow> &AuxInputAlertRow::table()
{
    using Row = AuxInputAlertRow;
    static const Table<Row> t("auxInputAlerts", {
        COLUMN(device_id, "INTEGER NOT NULL"), COLUMN(alert, "INTEGER NOT NULL"),
        COLUMN(input, "INTEGER NOT NULL"), COLUMN(trigger, "INTEGER NOT NULL"),
        COLUMN(triggerDelay, "INTEGER NOT NULL"), RECIPIENTS,
        COLUMN(message, "TEXT NOT NULL"), COLUMN(dailyQuota, "TEXT NOT NULL"),
    }, {"device_id", "input"});
    return t;
}

const Table<RecurringAlertRow> &RecurringAlertRow::table()
{
    using Row = RecurringAlertRow;
    static const Table<Row> t("recurringAlerts", {
        COLUMN(device_id, "INTEGER"), COLUMN(startDate, "TEXT NOT NULL"), COLUMN(startTime, "TEXT NOT NULL"),
        COLUMN(months, "INTEGER NOT NULL"), COLUMN(days, "INTEGER NOT NULL"), RECIPIENTS,
        COLUMN(message, "TEXT NOT NULL"), COLUMN(dailyQuota, "TEXT NOT NULL"),
    }, {"device_id"});
    return t;
}

const Table<PaygBalanceAlertRow> &PaygBalanceAlertRow::table()
{
    using Row = PaygBalanceAlertRow;
    static const Table<Row> t("paygBalanceAlerts", {
        COLUMN(device_id, "INTEGER"), COLUMN(startDate, "TEXT NOT NULL"), COLUMN(startTime, "TEXT NOT NULL"),
        COLUMN(months, "INTEGER NOT NULL"), COLUMN(days, "INTEGER NOT NULL"), RECIPIENTS,
        COLUMN(phoneBalance, "TEXT NOT NULL"), COLUMN(command, "TEXT NOT NULL"),
        COLUMN(nameBalance, "TEXT NOT NULL"), COLUMN(dailyQuota, "TEXT NOT NULL"),
    }, {"device_id"});
    return t;
}

const Table<SettingRow> &SettingRow::table()
{
    using Row = SettingRow;
    static const Table<Row> t("settings", {
        COLUMN(device_id, "INTEGER NOT NULL"), COLUMN(relay, "INTEGER NOT NULL"),
        COLUMN(strike, "INTEGER NOT NULL"),
    }, {"device_id", "relay"});
    return t;
}

const Table<ReplacementStepRow> &ReplacementStepRow::table()
{
    using Row = ReplacementStepRow;
    static const Table<Row> t("replacement_steps", {
        COLUMN(device_id, "INTEGER NOT NULL"), COLUMN(sms, "TEXT NOT NULL"), COLUMN(status, "TEXT NOT NULL"),
    }, {"device_id", "sms"});
    return t;
}

const Table<DeviceReplyRow> &DeviceReplyRow::table()
{
    using Row = DeviceReplyRow;
    static const Table<Row> t("device_replies", {
        COLUMN(reply_id, "INTEGER"), COLUMN(device_id, "INTEGER NOT NULL"), COLUMN(sms_id, "INTEGER NOT NULL"),
        COLUMN(date, "TEXT NOT NULL"), COLUMN(phone, "TEXT NOT NULL"), COLUMN(sms, "TEXT NOT NULL"),
        COLUMN(received, "TEXT NOT NULL"),
    }, {"reply_id"}, true);
    return t;
}

const Table<ModemSendRow> &ModemSendRow::table()
{
    using Row = ModemSendRow;
    static const Table<Row> t("modem_sends", {
        COLUMN(sms_id, "INTEGER"), COLUMN(device_id, "INTEGER NOT NULL"), COLUMN(path, "TEXT NOT NULL"),
        COLUMN(state, "TEXT NOT NULL"), COLUMN(reason, "TEXT NOT NULL"),
    }, {"sms_id"});
    return t;
}

const QList<const TableShape *> &TableShape::all()
{
    static const QList<const TableShape *> tables = {
        &DeviceRow::table(), &RelayRow::table(), &SmsSentRow::table(), &CallButtonRow::table(),
        &ButtonNameRow::table(), &PinCodeRow::table(), &AuthorisedRow::table(), &AlertRow::table(),
        &EntranceRow::table(), &ProfileRow::table(), &TradeButtonRow::table(),
        &AuxInputAlertRow::table(), &RecurringAlertRow::table(), &PaygBalanceAlertRow::table(),
        &SettingRow::table(), &ReplacementStepRow::table(), &DeviceSearchRow::table(),
        &DeviceReplyRow::table(), &ModemSendRow::table(),
    };
    return tables;
}
