#pragma once

#include "DeviceSearch.h"
#include "StoreRow.h"
#include "StoreTables.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class SqliteConnection;

// What a result callback receives.
struct StatementResult
{
    QList<StoreRow> rows;
    int rowsAffected = 0;
    QVariant lastInsertRowId;
};

// What an error callback receives: the engine's detail text, shown unchanged.
struct StoreError
{
    QString detail;
};

// The store object. Constructing one opens data.db on a new connection that
// becomes the app-wide one; every statement runs on the app-wide connection.
// Operations run one statement synchronously and report through callbacks
// called before they return.
class UtilDB
{
public:
    using ResultFn = std::function<void(const StatementResult &)>;
    using ErrorFn = std::function<void(const StoreError &)>;

    UtilDB();
    ~UtilDB();
    UtilDB(const UtilDB &) = delete;
    UtilDB &operator=(const UtilDB &) = delete;

    static QString filePath();

    // Wraps the store's own work for measuring it: `run` is one open (with its
    // schema) or one statement, up to but not including its callbacks. The
    // benchmarks install one; an empty hook removes it.
    enum class Work { Open, Statement };
    using WorkHook = std::function<void(Work, const std::function<void()> &run)>;
    static void setWorkHook(WorkHook hook);

    // A transaction on the app-wide connection, for work of many statements
    // that is all or none (and one sync of the file instead of one each).
    static bool begin();
    // False with the engine's reason in `error` when the file could not take it.
    static bool commit(QString *error = nullptr);
    static void rollback();
    // True while the app-wide connection is inside a transaction.
    static bool inTransaction();

    // Empty when the store opened and its schema is readable; otherwise why not.
    QString openError() const { return m_openError; }

    // Typed rows (DeviceRow, PinCodeRow, ...). insert: a plain insert for a
    // table with an AUTOINCREMENT key, else insert or replace of the whole
    // row; update: every column but the key, in the row with the row's key.
    template<typename Row>
    void insert(const Row &row, ResultFn onResult = {}, ErrorFn onError = {})
    {
        const auto &t = Row::table();
        execQuery(t.insertStatement(), t.values(row, t.insertColumns()), std::move(onResult), std::move(onError));
    }
    template<typename Row>
    void update(const Row &row, ResultFn onResult = {}, ErrorFn onError = {})
    {
        const auto &t = Row::table();
        execQuery(t.updateStatement(), t.values(row, t.updateColumns()), std::move(onResult), std::move(onError));
    }
    // Sets the `set` columns to row's values in the rows that match `match` on
    // the `where` columns (an update that may move the key).
    template<typename Row>
    void update(const Row &row, const QStringList &set, const Row &match, const QStringList &where,
                ResultFn onResult = {}, ErrorFn onError = {})
    {
        const auto &t = Row::table();
        execQuery(t.updateStatement(set, where), t.values(row, set) + t.values(match, where),
                  std::move(onResult), std::move(onError));
    }
    template<typename Row>
    void get(const Row &key, ResultFn onResult = {}, ErrorFn onError = {})
    {
        const auto &t = Row::table();
        execQuery(t.selectByKey(), t.values(key, t.key()), std::move(onResult), std::move(onError));
    }
    template<typename Row>
    void getAll(qint64 device_id, ResultFn onResult = {}, ErrorFn onError = {})
    {
        execQuery(Row::table().selectByDevice(), {device_id}, std::move(onResult), std::move(onError));
    }
    template<typename Row>
    void remove(const Row &key, ResultFn onResult = {}, ErrorFn onError = {})
    {
        const auto &t = Row::table();
        execQuery(t.deleteByKey(), t.values(key, t.key()), std::move(onResult), std::move(onError));
    }
    template<typename Row>
    void removeAll(qint64 device_id, ResultFn onResult = {}, ErrorFn onError = {})
    {
        execQuery(Row::table().deleteByDevice(), {device_id}, std::move(onResult), std::move(onError));
    }

    // Pages of a list (see TableShape::scope): device_id is ignored for the
    // devices. countInScope gives num.
    void countInScope(const TableShape &t, qint64 device_id, ResultFn onResult = {}, ErrorFn onError = {})
    {
        execQuery(t.countInScope(), scopeValues(t, device_id), std::move(onResult), std::move(onError));
    }
    // The rows after `previous` in the table's order; from offset when the
    // table has no single order column or previous is empty.
    void getPageAfter(const TableShape &t, qint64 device_id, const StoreRow &previous, int offset, int limit,
                      ResultFn onResult = {}, ErrorFn onError = {})
    {
        if (t.selectPageAfter().isEmpty() || !previous.contains(t.orderColumn()))
            return execQuery(t.selectPage(), scopeValues(t, device_id) << limit << offset, std::move(onResult),
                             std::move(onError));
        execQuery(t.selectPageAfter(), scopeValues(t, device_id) << previous.value(t.orderColumn()) << limit,
                  std::move(onResult), std::move(onError));
    }
    template<typename Row>
    void countInScope(qint64 device_id, ResultFn onResult = {}, ErrorFn onError = {})
    {
        countInScope(Row::table(), device_id, std::move(onResult), std::move(onError));
    }
    template<typename Row>
    void getPageAfter(qint64 device_id, const StoreRow &previous, int offset, int limit,
                      ResultFn onResult = {}, ErrorFn onError = {})
    {
        getPageAfter(Row::table(), device_id, previous, offset, limit, std::move(onResult), std::move(onError));
    }

    // The operations the screens call, by name and with their values as texts.
    // devices and relays
    void insertDevice(const QString &name, const QString &serial, const QString &phone, int sms = 1,
        ResultFn onResult = {}, ErrorFn onError = {});
    void modifyDevice(qint64 device_id, const QString &name, const QString &serial, const QString &phone,
        int sms = 1, ResultFn onResult = {}, ErrorFn onError = {});
    // Removes the device's rows from every table, all or none; the result is
    // the devices row's.
    void deleteDevice(qint64 device_id, ResultFn onResult = {}, ErrorFn onError = {});
    void numDevices(ResultFn onResult = {}, ErrorFn onError = {});
    void getDevices(ResultFn onResult = {}, ErrorFn onError = {});
    // Up to limit devices in getDevices' order: from offset, or after the
    // device previous (when not empty).
    void getDevicesPage(const StoreRow &previous, int offset, int limit,
        ResultFn onResult = {}, ErrorFn onError = {});
    // Makes the search text of every device that lacks it, all or none.
    void makeSearchTexts(ErrorFn onError = {});
    // The device_id of every device the query finds (every device for an
    // empty one), in that order.
    void findDevices(const DeviceSearch::Query &query, DeviceSearch::Order order,
        ResultFn onResult = {}, ErrorFn onError = {});
    // The devices of these ids, in no particular order.
    void getDevicesById(const QList<qint64> &ids, ResultFn onResult = {}, ErrorFn onError = {});
    // num: the devices before this one in getDevices' order.
    void numDevicesBefore(qint64 device_id, ResultFn onResult = {}, ErrorFn onError = {});
    // The device was picked or sent a command: it is the most recently used.
    void markDeviceUsed(qint64 device_id, ResultFn onResult = {}, ErrorFn onError = {});
    void getRelays(const QString &device_id, ResultFn onResult = {}, ErrorFn onError = {});
    void getRelay(const QString &device_id, const QString &relay_id,
        ResultFn onResult = {}, ErrorFn onError = {});
    void insertRelay(const QString &device_id, const QString &relay_id, const QString &name,
        ResultFn onResult = {}, ErrorFn onError = {});
    void updateRelay(const QString &device_id, const QString &relay_id, const QString &name,
        ResultFn onResult = {}, ErrorFn onError = {});
    void deleteRelays(const QString &device_id, ResultFn onResult = {}, ErrorFn onError = {});

    // feature tables
    void getButtonNames(const QString &device_id,
        ResultFn onResult = {}, ErrorFn onError = {});
    void getButtonName(const QString &device_id, const QString &button_id,
        ResultFn onResult = {}, ErrorFn onError = {});
    void insertButtonName(const QString &device_id, const QString &button_id, const QString &number, const QString &letter,
        ResultFn onResult = {}, ErrorFn onError = {});
    void updateButtonName(const QString &device_id, const QString &button_id, const QString &number, const QString &letter,
        ResultFn onResult = {}, ErrorFn onError = {});
    void getCallButton(const QString &device_id, const QString &button_id,
        ResultFn onResult = {}, ErrorFn onError = {});
    void insertCallButton(const QString &device_id, const QString &button_id, const QString &name1, const QString &dial1, const QString &rings1, const QString &period1_1, const QString &period1_2, const QString &period1_3, const QString &name2, const QString &dial2, const QString &rings2, const QString &period2_1, const QString &period2_2, const QString &period2_3, const QString &name3, const QString &dial3, const QString &rings3, const QString &period3_1, const QString &period3_2, const QString &period3_3,
        ResultFn onResult = {}, ErrorFn onError = {});
    void deleteCallButton(const QString &device_id, const QString &button_id,
        ResultFn onResult = {}, ErrorFn onError = {});
    void getProfiles(const QString &device_id,
        ResultFn onResult = {}, ErrorFn onError = {});
    void insertProfiles(const QString &device_id, const QString &num, const QString &startTimeChk, const QString &startTime, const QString &endTimeChk, const QString &endTime, const QString &startDateChk, const QString &startDate, const QString &endDateChk, const QString &endDate, const QString &mondayChk, const QString &tuesdayChk, const QString &wednesdayChk, const QString &thursdayChk, const QString &fridayChk, const QString &saturdayChk, const QString &sundayChk,
        ResultFn onResult = {}, ErrorFn onError = {});
    void deleteProfile(const QString &device_id, const QString &num,
        ResultFn onResult = {}, ErrorFn onError = {});
    void getTradeButton(const QString &device_id,
        ResultFn onResult = {}, ErrorFn onError = {});
    void insertTradeButton(const QString &device_id, const QString &relay1, const QString &relay2, const QString &relay3, const QString &profile1, const QString &profile2, const QString &profile3, const QString &profile4, const QString &profile5, const QString &profile6, const QString &profile7, const QString &profile8, const QString &profile9,
        ResultFn onResult = {}, ErrorFn onError = {});
    void deleteTradeButton(const QString &device_id,
        ResultFn onResult = {}, ErrorFn onError = {});
    void getAuxInputAlerts(const QString &device_id,
        ResultFn onResult = {}, ErrorFn onError = {});
    void insertAuxInputAlerts(const QString &device_id, const QString &alert, const QString &input, const QString &trigger, const QString &triggerDelay, const QString &phone1, const QString &name1, const QString &phone2, const QString &name2, const QString &phone3, const QString &name3, const QString &message, const QString &dailyQuota,
        ResultFn onResult = {}, ErrorFn onError = {});
    void deleteAuxInputAlerts(const QString &device_id, const QString &input,
        ResultFn onResult = {}, ErrorFn onError = {});
    void getRecurringAlerts(const QString &device_id,
        ResultFn onResult = {}, ErrorFn onError = {});
    void insertRecurringAlerts(const QString &device_id, const QString &startDate, const QString &startTime, const QString &months, const QString &days, const QString &phone1, const QString &name1, const QString &phone2, const QString &name2, const QString &phone3, const QString &name3, const QString &message, const QString &dailyQuota,
        ResultFn onResult = {}, ErrorFn onError = {});
    void deleteRecurringAlerts(const QString &device_id,
        ResultFn onResult = {}, ErrorFn onError = {});
    void getPaygBalanceAlerts(const QString &device_id,
        ResultFn onResult = {}, ErrorFn onError = {});
    void insertPaygBalanceAlerts(const QString &device_id, const QString &startDate, const QString &startTime, const QString &months, const QString &days, const QString &phone1, const QString &name1, const QString &phone2, const QString &name2, const QString &phone3, const QString &name3, const QString &command, const QString &phoneBalance, const QString &nameBalance, const QString &dailyQuota,
        ResultFn onResult = {}, ErrorFn onError = {});
    void deletePaygBalanceAlerts(const QString &device_id,
        ResultFn onResult = {}, ErrorFn onError = {});
    void getPinCodes(const QString &device_id,
        ResultFn onResult = {}, ErrorFn onError = {});
    void getPinCode(const QString &device_id, const QString &pin_code,
        ResultFn onResult = {}, ErrorFn onError = {});
    // Without periods: time profiles unknown (null).
    void insertPinCode(const QString &device_id, const QString &pin_code, const QString &relay1, const QString &relay2, const QString &relay3,
        ResultFn onResult = {}, ErrorFn onError = {});
    void insertPinCode(const QString &device_id, const QString &pin_code, const QString &relay1, const QString &relay2, const QString &relay3,
        const QString &period1, const QString &period2, const QString &period3,
        ResultFn onResult = {}, ErrorFn onError = {});
    void updatePinCode(const QString &device_id, const QString &old_pin_code, const QString &new_pin_code, const QString &relay1, const QString &relay2, const QString &relay3,
        ResultFn onResult = {}, ErrorFn onError = {});
    void updateCodePinCode(const QString &device_id, const QString &old_pin_code, const QString &new_pin_code,
        ResultFn onResult = {}, ErrorFn onError = {});
    // The code and its time profiles; the relay words stay.
    void updateCodePinCode(const QString &device_id, const QString &old_pin_code, const QString &new_pin_code,
        const QString &period1, const QString &period2, const QString &period3,
        ResultFn onResult = {}, ErrorFn onError = {});
    void deletePinCode(const QString &device_id, const QString &pin_code,
        ResultFn onResult = {}, ErrorFn onError = {});
    void getAuthoriseds(const QString &device_id,
        ResultFn onResult = {}, ErrorFn onError = {});
    void getAuthorised(const QString &device_id, const QString &phone,
        ResultFn onResult = {}, ErrorFn onError = {});
    void insertAuthorised(const QString &device_id, const QString &phone, const QString &name, const QString &mode, const QString &relay1, const QString &relay2, const QString &relay3, const QString &delay, const QString &period1, const QString &period2, const QString &period3,
        ResultFn onResult = {}, ErrorFn onError = {});
    void updateAuthorised(const QString &device_id, const QString &old_phone, const QString &new_phone, const QString &name, const QString &mode, const QString &relay1, const QString &relay2, const QString &relay3, const QString &delay,
        ResultFn onResult = {}, ErrorFn onError = {});
    void deleteAuthorised(const QString &device_id, const QString &phone,
        ResultFn onResult = {}, ErrorFn onError = {});
    void getAlerts(const QString &device_id,
        ResultFn onResult = {}, ErrorFn onError = {});
    void getAlert(const QString &device_id, const QString &alert_id, const QString &aux_id,
        ResultFn onResult = {}, ErrorFn onError = {});
    void insertAlert(const QString &device_id, const QString &alert_id, const QString &aux_id, const QString &phone, const QString &name, const QString &sms,
        ResultFn onResult = {}, ErrorFn onError = {});
    void updateAlert(const QString &device_id, const QString &old_alert_id, const QString &new_alert_id, const QString &old_aux_id, const QString &new_aux_id, const QString &phone, const QString &name, const QString &sms,
        ResultFn onResult = {}, ErrorFn onError = {});
    void deleteAlert(const QString &device_id, const QString &alert_id, const QString &aux_id,
        ResultFn onResult = {}, ErrorFn onError = {});
    void getEntrances(const QString &device_id,
        ResultFn onResult = {}, ErrorFn onError = {});
    void insertEntrance(const QString &device_id, const QString &phone, const QString &name, const QString &mode, const QString &name_entrance, const QString &relay,
        ResultFn onResult = {}, ErrorFn onError = {});
    void updateEntrance(const QString &phone, const QString &name, const QString &mode, const QString &name_entrance, const QString &entrance_id, const QString &relay,
        ResultFn onResult = {}, ErrorFn onError = {});
    void updateEntrancesMode(const QString &device_id,
        ResultFn onResult = {}, ErrorFn onError = {});
    void deleteEntrance(const QString &entrance_id,
        ResultFn onResult = {}, ErrorFn onError = {});
    void getSettings(const QString &device_id,
        ResultFn onResult = {}, ErrorFn onError = {});
    void insertSetting(const QString &device_id, const QString &relay, const QString &strike,
        ResultFn onResult = {}, ErrorFn onError = {});
    void deleteSettings(const QString &device_id, const QString &relay,
        ResultFn onResult = {}, ErrorFn onError = {});

    // command history, newest first: the device's entries older than
    // beforeId (0: from the newest), at most `limit`; `filter` (if any) is
    // looked for in the text, ignoring ASCII case, and `screen` (if any) names
    // the view that handed it off.
    void getSmsSentPage(qint64 device_id, qint64 beforeId, int limit, const QString &filter,
        const QString &screen, ResultFn onResult = {}, ErrorFn onError = {});
    // The same entries' count, as `total`.
    void numSmsSent(qint64 device_id, const QString &filter, const QString &screen,
        ResultFn onResult = {}, ErrorFn onError = {});
    // The views that handed off the device's entries, as `screen`.
    void getSmsSentScreens(qint64 device_id, ResultFn onResult = {}, ErrorFn onError = {});

private:
    struct Outcome
    {
        bool ok = false;
        StatementResult result;
        StoreError error;
    };

    void open();
    // The app-wide connection: the newest store object's.
    static std::shared_ptr<SqliteConnection> &connection();
    static QVariantList scopeValues(const TableShape &table, qint64 device_id)
    {
        return table.scope().isEmpty() ? QVariantList() : QVariantList{device_id};
    }
    void execQuery(const QString &statement, const QVariantList &values,
                   ResultFn onResult, ErrorFn onError);
    // Runs one statement; rows and counts are read only when wanted.
    static Outcome run(const QString &statement, const QVariantList &values, bool wantResult);

    QString m_openError;
};
