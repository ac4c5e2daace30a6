#include "ImportCheck.h"

#include "BackupService.h"
#include "state/AppSetup.h"
#include "store/UtilDB.h"
#include "state/Variables.h"
#include "views/HistoryViewModel.h"
#include "views/ReplacementViewModel.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <algorithm>

namespace {

const char kDataDir[] = "QUORVEL_DATA_DIR";

// The current device and the store location as they were, put back on leaving.
class Lend
{
public:
    Lend()
        : m_vars(Variables::getInstance()), m_block(m_vars), m_dirSet(qEnvironmentVariableIsSet(kDataDir)),
          m_dir(qgetenv(kDataDir)), m_device(m_vars->device_id()), m_name(m_vars->name()),
          m_serial(m_vars->serial()), m_phone(m_vars->phone()), m_sms(m_vars->sms()),
          m_relays{m_vars->relay1(), m_vars->relay2(), m_vars->relay3()}
    {
    }
    ~Lend()
    {
        if (m_dirSet)
            qputenv(kDataDir, m_dir);
        else
            qunsetenv(kDataDir);
        m_vars->setDevice_id(m_device);
        m_vars->setName(m_name);
        m_vars->setSerial(m_serial);
        m_vars->setPhone(m_phone);
        m_vars->setSms(m_sms);
        m_vars->setRelay1(m_relays[0]);
        m_vars->setRelay2(m_relays[1]);
        m_vars->setRelay3(m_relays[2]);
        m_block.unblock();
        // The phone's own store is the app-wide one again.
        UtilDB reopened;
    }

private:
    Variables *m_vars;
    QSignalBlocker m_block;
    const bool m_dirSet;
    const QByteArray m_dir;
    const qint64 m_device;
    const QString m_name, m_serial, m_phone;
    const int m_sms;
    const QString m_relays[3];
};

} // namespace

bool ImportCheck::refusals(const Backup::Document &doc, QList<Finding> *out, QString *error)
{
    out->clear();
    // Work of many statements under way on the phone's store would be cut off.
    if (UtilDB::inTransaction()) {
        *error = QCoreApplication::translate("Backup", "The store is busy.");
        return false;
    }
    // Beside the phone's store, owner-only like it: the file's door codes are in the clear there.
    QTemporaryDir scratch(AppSetup::dataFile(QStringLiteral(".import-check-XXXXXX")));
    if (!scratch.isValid()) {
        *error = scratch.errorString();
        return false;
    }
    Lend lend;
    qputenv(kDataDir, QFile::encodeName(scratch.path()));
    UtilDB db;
    if (!db.openError().isEmpty()) {
        *error = db.openError();
        return false;
    }
    // Every device of the file added to the empty store, in the file's order.
    Backup::Error failed;
    if (!BackupService(UtilDB::filePath()).apply(doc, BackupService::Mode::AddNew, &failed)) {
        *error = failed.message;
        return false;
    }
    QList<DeviceRow> devices;
    db.getDevices([&devices](const StatementResult &r) { devices = rowsAs<DeviceRow>(r.rows); });
    std::sort(devices.begin(), devices.end(),
              [](const DeviceRow &a, const DeviceRow &b) { return a.device_id < b.device_id; });
    Variables *vars = Variables::getInstance();
    for (int i = 0; i < devices.size(); ++i) {
        const DeviceRow &d = devices.at(i);
        vars->setDevice_id(d.device_id);
        vars->setName(d.name);
        vars->setSerial(d.serial);
        vars->setPhone(d.phone);
        for (const ReplacementViewModel::Item &item : ReplacementViewModel::compose()) {
            if (item.refused)
                out->append({i, vars->name(), item.table ? item.table->name() : QString(),
                             HistoryViewModel::captionOf(item.screen), item.attention});
        }
    }
    return true;
}

QString ImportCheck::describe(const Finding &f)
{
    return QCoreApplication::translate("Backup", "Device \"%1\", %2 (%3): %4").arg(f.deviceName, f.screen, f.table, f.reason);
}
