/*
 * Runs the device registry as a set of named states: a first form while nothing is stored, the
 * list, a selected device, and forms to add or modify one. loadDevices counts the stored rows and
 * chooses between form and list, while showDevices fills the list model, either in stored order or
 * from the ids a search finds. Selecting a row copies it into the shared Variables and the saved
 * selection, and modifying or deleting then works on the device held there, not on the highlighted
 * row. start must open the store before anything is read.
 */
#include "MainViewModel.h"

#include "state/DeviceSelected.h"
#include "state/Variables.h"
#include "TypedNumber.h"
#include "Relays.h"

#include <QLocale>

MainViewModel::MainViewModel(QObject *parent) : ViewModelBase(parent)
{
    setState(QStringLiteral("AddFirstDevice"));
}

QString MainViewModel::helpTopic() const
{
    const QString s = state();
    if (s == QLatin1String("ModifyDevice"))
        return QStringLiteral("EditDevice");
    if (s == QLatin1String("SelectDevice") || s == QLatin1String("DeviceSelected"))
        return QStringLiteral("SelectDevice");
    return QStringLiteral("AddDevice");
}

void MainViewModel::setName(const QString &v)
{
    if (m_name == v)
        return;
    m_name = v;
    emit formChanged();
}

void MainViewModel::setSerial(const QString &v)
{
    if (m_serial == v)
        return;
    m_serial = v;
    emit formChanged();
}

void MainViewModel::setPhone(const QString &v)
{
    if (m_phone == v)
        return;
    m_phone = v;
    emit formChanged();
}

void MainViewModel::setForm(const QString &name, const QString &serial, const QString &phone)
{
    m_name = name;
    m_serial = serial;
    m_phone = phone;
    emit formChanged();
}

void MainViewModel::clearForm()
{
    setForm({}, {}, {});
}

void MainViewModel::clearSelection()
{
    if (m_selectedIndex == -1)
        return;
    m_selectedIndex = -1;
    emit selectionChanged();
}

void MainViewModel::showFirstForm()
{
    setState(QStringLiteral("AddFirstDevice"));
    clearForm();
}

void MainViewModel::start()
{
    openStore();
    setState(QStringLiteral("AddFirstDevice"));
    // The saved number is forced into the enum's range before the cast: with orders 0 to 2, a
    // saved 7 becomes 2 and -1 becomes 0.
    m_order = DeviceSearch::Order(qBound(0, DeviceSelected::listOrder(), int(DeviceSearch::Order::Recent)));
    // An open failure is shown already: a read would only say it again.
    if (!db()->openError().isEmpty())
        return;
    loadDevices();
}

void MainViewModel::activated()
{
    openStore();
}

void MainViewModel::loadDevices()
{
    // Counted now, read as the list shows them.
    const std::optional<qint64> count = store()->count<DeviceRow>(0, storeError());
    // A failed count leaves the list, the selection and the state as they were; storeError has the
    // failure to report.
    if (!count)
        return;
    // The index belongs to the rows listed until now, so it is dropped before they are replaced.
    clearSelection();
    m_total = int(*count);
    showDevices();
    emit searchChanged();
    if (*count == 0)
        showFirstForm();
    else
        setState(QStringLiteral("SelectDevice"));
}

void MainViewModel::showDevices()
{
    // Plain stored order needs no id list and is read through pagesOf. A search or another order
    // first collects the matching ids, then reads the rows for one page of ids at a time.
    if (m_query.isEmpty() && m_order == DeviceSearch::Order::Stored) {
        m_devices.setStored(m_total, pagesOf(DeviceRow::table(), 0));
    } else {
        // Devices written since the last search (or by another version) get
        // their search text first.
        store()->makeSearchTexts(storeError());
        QList<qint64> ids;
        store()->findDevices(m_query, m_order, [&ids](const StatementResult &result) {
            ids.reserve(result.rows.size());
            for (const DeviceRow &row : rowsAs<DeviceRow>(result.rows))
                ids << row.device_id;
        }, storeError());
        m_devices.setFound(ids, m_query, [this](const QList<qint64> &page) {
            // The page is returned right after the call, so this relies on the callback having run
            // by then. If it does not run, the page is empty.
            QList<StoreRow> rows;
            store()->getDevicesById(page, [&rows](const StatementResult &r) { rows = r.rows; }, storeError());
            return rows;
        });
    }
}

// Only the highlight moves here. When the search hides the current device the index becomes -1,
// but the state and the device in Variables stay, so clearing the search can highlight it again.
void MainViewModel::keepSelection()
{
    if (state() != QLatin1String("DeviceSelected"))
        return;
    const int row = selectedRow();
    if (row != m_selectedIndex) {
        m_selectedIndex = row;
        emit selectionChanged();
    }
}

int MainViewModel::selectedRow()
{
    const qint64 id = Variables::getInstance()->device_id();
    if (m_devices.listsFound())
        return m_devices.indexOfFound(id);
    // In stored order a device's row equals the number of devices before it: with three before it,
    // it is at row 3.
    const int row = int(store()->devicesBefore(id, storeError()).value_or(-1));
    // The count alone does not prove that the device is listed, so the row found must carry the
    // same id; otherwise the answer is -1.
    return m_devices.row(row).as<DeviceRow>().device_id == id ? row : -1;
}

void MainViewModel::setSearch(const QString &text)
{
    if (text == m_search)
        return;
    m_search = text;
    const DeviceSearch::Query query = DeviceSearch::query(text);
    // The text as typed has changed but what is searched for has not, so the property is announced
    // without another search.
    if (query.text == m_query.text)
        return emit searchChanged();
    m_query = query;
    showDevices();
    // Must follow showDevices, because the row is looked up in the new list.
    keepSelection();
    emit searchChanged();
}

void MainViewModel::setOrder(int order)
{
    const auto o = DeviceSearch::Order(qBound(0, order, int(DeviceSearch::Order::Recent)));
    if (o == m_order)
        return;
    m_order = o;
    DeviceSelected::writeListOrder(int(o), storeError());
    showDevices();
    keepSelection();
    emit searchChanged();
}

QString MainViewModel::searchCount() const
{
    if (m_query.isEmpty())
        return {};
    // The C locale writes numbers without group separators, so English stands in for it and 2000
    // reads 2,000.
    const QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
    //: Devices found while searching: %1 found of %2 in all.
    return tr("%1 of %2").arg(locale.toString(m_devices.count()), locale.toString(m_total));
}

// Returns the first failure in the order of the form, or an empty text when the form can be
// stored. The phone's format is looked at only once all three fields are filled.
QString MainViewModel::validate() const
{
    // Checked as typed: a single space is a value.
    if (m_name.isEmpty())
        return tr("Name is mandatory");
    if (m_serial.isEmpty())
        return tr("Serial number is mandatory");
    if (m_phone.isEmpty())
        return tr("Phone number is mandatory");
    return TypedNumber::devicePhoneError(m_phone);
}

void MainViewModel::confirmForm()
{
    const QString failure = validate();
    if (!failure.isEmpty()) {
        showAdvert(failure);
        return;
    }
    // The other states that show a form, AddFirstDevice and AddDevice, both add.
    if (state() == QLatin1String("ModifyDevice"))
        updateDevice();
    else
        addDevice();
}

DeviceRow MainViewModel::deviceRow(qint64 id) const
{
    DeviceRow row;
    row.device_id = id;
    row.name = m_name;
    row.serial = m_serial;
    row.phone = m_phone;
    row.sms = 1;
    return row;
}

void MainViewModel::updateDevice()
{
    const qint64 id = Variables::getInstance()->device_id();
    store()->update(deviceRow(id), [this](const StatementResult &result) {
        // When no row was changed the form stays open with its values and no message is shown.
        if (result.rowsAffected < 1)
            return;
        setMsgText(tr("Device Modified"));
        loadDevices();
        // Sent last, so whoever shows the callout finds the message set and the list already
        // reloaded.
        emit calloutMessage();
    }, storeError());
}

void MainViewModel::addDevice()
{
    Variables *vars = Variables::getInstance();
    const QString name = m_name, serial = m_serial, phone = m_phone;
    vars->setName(name);
    vars->setSerial(serial);
    vars->setPhone(phone);
    // The row goes in with id 0 and its real id is taken from the result. The lambda holds the
    // local texts by reference, so it has to run before this function returns.
    store()->insert(deviceRow(0), [&](const StatementResult &result) {
        if (result.rowsAffected < 1)
            return;
        const qint64 id = result.lastInsertRowId.toLongLong();
        vars->setDevice_id(id);
        // Each new device gets relays 1 to 3 under their default names. The first one that can not
        // be written ends the work: the device and any relays before it stay stored, but the
        // device is not saved as the selection and the command list is not opened.
        for (int k = 1; k <= 3; ++k) {
            bool written = false;
            RelayRow relay;
            relay.device_id = id;
            relay.relay_id = QString::number(k);
            relay.name = Relays::storedDefaultName(k);
            store()->insert(relay, [&written](const StatementResult &) { written = true; }, storeError());
            // The registry keeps the warning in view; the new device is in its list.
            if (!written) {
                loadDevices();
                return;
            }
        }
        // sms is written on selection only: an earlier selection's value stays.
        DeviceSelected::write({{QStringLiteral("device_id"), id},
                               {QStringLiteral("name"), name},
                               {QStringLiteral("phone"), phone},
                               {QStringLiteral("serial"), serial}}, storeError());
        emit pushRequested(QStringLiteral("CommandListView"), QVariant());
    }, storeError());
}

void MainViewModel::selectDevice(int index)
{
    // A row that does not exist gives an empty result, and nothing is changed, not even the state.
    const StoreRow stored = m_devices.row(index);
    if (stored.isEmpty())
        return;
    setState(QStringLiteral("DeviceSelected"));

    const auto row = stored.as<DeviceRow>();
    Variables *vars = Variables::getInstance();
    vars->setDevice_id(row.device_id);
    vars->setName(row.name);
    vars->setPhone(row.phone);
    vars->setSerial(row.serial);
    vars->setSms(row.sms);

    DeviceSelected::write({{QStringLiteral("device_id"), vars->device_id()},
                           {QStringLiteral("name"), vars->name()},
                           {QStringLiteral("phone"), vars->phone()},
                           {QStringLiteral("serial"), vars->serial()},
                           {QStringLiteral("sms"), vars->sms()}}, storeError());

    // Only an order hint: a store that can not take it is no reason to warn.
    store()->markDeviceUsed(vars->device_id());

    // The index, name and phone share one signal, so all are set before it is sent; a binding
    // never reads the new index with the old name.
    m_selectedIndex = index;
    m_selectedName = vars->name();
    m_selectedPhone = vars->phone();
    m_next2Enabled = true;
    emit selectionChanged();
}

void MainViewModel::reselectCurrent()
{
    const qint64 id = Variables::getInstance()->device_id();
    // An id of 0 or less means there is no current device, and a selection already made is left
    // alone.
    if (id <= 0 || m_selectedIndex >= 0)
        return;
    // The list is in device_id order: a search reads a few pages only.
    int low = 0, high = m_devices.count() - 1;
    while (low <= high) {
        const int mid = low + (high - low) / 2;
        const StoreRow row = m_devices.row(mid);
        // A row that can not be read has no id to steer by, so the search ends with nothing
        // selected.
        if (row.isEmpty())
            return;
        const qint64 at = row.as<DeviceRow>().device_id;
        if (at == id) {
            selectDevice(mid);
            return;
        }
        if (at < id)
            low = mid + 1;
        else
            high = mid - 1;
    }
}

void MainViewModel::addNewDevice()
{
    setState(QStringLiteral("AddDevice"));
    clearForm();
}

void MainViewModel::modifyDevice()
{
    Variables *vars = Variables::getInstance();
    setState(QStringLiteral("ModifyDevice"));
    // Filled from the current device in Variables, the same one whose id updateDevice writes to.
    setForm(vars->name(), vars->serial(), vars->phone());
}

void MainViewModel::deleteDevice()
{
    const qint64 id = Variables::getInstance()->device_id();
    store()->deleteDevice(id, [this, id](const StatementResult &result) {
        // Done before the row count is looked at, so the saved selection is told to forget the
        // device even when the store had no such row.
        DeviceSelected::forget(id);
        if (result.rowsAffected < 1)
            return;
        setMsgText(tr("Device Deleted"));
        // Also drops the selection, and shows the first form again if this was the last device.
        loadDevices();
        emit calloutMessage();
    }, storeError());
}

void MainViewModel::back()
{
    // With no row selected the selection panel would show a stale device.
    setState(m_selectedIndex >= 0 ? QStringLiteral("DeviceSelected")
                                  : QStringLiteral("SelectDevice"));
}

void MainViewModel::next()
{
    emit pushRequested(QStringLiteral("CommandListView"), QVariant());
}
