#pragma once

#include "DeviceListModel.h"
#include "ViewModelBase.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// The device registry: the device list, the device form and the selection
// that makes a device the current one.
class MainViewModel : public ViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY formChanged)
    Q_PROPERTY(QString serial READ serial WRITE setSerial NOTIFY formChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY formChanged)
    Q_PROPERTY(DeviceListModel *devices READ devices CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedName READ selectedName NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedPhone READ selectedPhone NOTIFY selectionChanged)
    Q_PROPERTY(bool next2Enabled READ next2Enabled NOTIFY selectionChanged)
    // What the list is narrowed to, as typed; and its order (0 stored, 1 by
    // name, 2 recently used first), remembered.
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    Q_PROPERTY(int order READ order WRITE setOrder NOTIFY searchChanged)
    // "12 of 2,000" while searching, else empty.
    Q_PROPERTY(QString searchCount READ searchCount NOTIFY searchChanged)

public:
    explicit MainViewModel(QObject *parent = nullptr);

    QString helpTopic() const override;

    QString name() const { return m_name; }
    QString serial() const { return m_serial; }
    QString phone() const { return m_phone; }
    void setName(const QString &v);
    void setSerial(const QString &v);
    void setPhone(const QString &v);

    DeviceListModel *devices() { return &m_devices; }
    int selectedIndex() const { return m_selectedIndex; }
    QString selectedName() const { return m_selectedName; }
    QString selectedPhone() const { return m_selectedPhone; }
    bool next2Enabled() const { return m_next2Enabled; }
    QString search() const { return m_search; }
    void setSearch(const QString &text);
    int order() const { return int(m_order); }
    void setOrder(int order);
    QString searchCount() const;

    // Counts the devices and shows the first form or the list.
    Q_INVOKABLE void start() override;
    // A new store object each time the app comes to the foreground.
    Q_INVOKABLE void activated() override;

    // btnAddDevice / btnNext1: add or modify, by the state.
    Q_INVOKABLE void confirmForm();
    Q_INVOKABLE void selectDevice(int index);
    // Selects the current device's row again, when the list has it and
    // nothing is selected.
    Q_INVOKABLE void reselectCurrent();
    Q_INVOKABLE void addNewDevice();
    Q_INVOKABLE void modifyDevice();
    // btnDelete of calloutDelete: deletes the current device.
    Q_INVOKABLE void deleteDevice();
    Q_INVOKABLE void back();
    Q_INVOKABLE void next();

signals:
    void formChanged();
    void selectionChanged();
    void searchChanged();

private:
    QString validate() const;
    void loadDevices();
    // The list for the search and order.
    void showDevices();
    // The selected device stays selected, highlighted where it is listed.
    void keepSelection();
    int selectedRow();
    void showFirstForm();
    void clearForm();
    void setForm(const QString &name, const QString &serial, const QString &phone);
    void clearSelection();
    void addDevice();
    void updateDevice();

    QString m_name;
    QString m_serial;
    QString m_phone;
    DeviceListModel m_devices;
    int m_selectedIndex = -1;
    QString m_selectedName;
    QString m_selectedPhone;
    bool m_next2Enabled = false;
    QString m_search;
    DeviceSearch::Query m_query;
    DeviceSearch::Order m_order = DeviceSearch::Order::Stored;
    int m_total = 0;
};
