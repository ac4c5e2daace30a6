#pragma once

#include "TimeProfileLimit.h"
#include "ViewModelBase.h"

#include <QList>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The device's three time profiles: listProfile, the four limits with their
// boxes and pickers, the seven weekday boxes, and the set and delete
// commands. Picking a profile shows its stored copy.
class TimeProfilesViewModel : public ViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList profileEntries READ profileEntries CONSTANT)
    // 0 to 2 for profiles 1 to 3; -1 when none is selected.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(TimeProfileLimit *startTime READ startTime CONSTANT)
    Q_PROPERTY(TimeProfileLimit *endTime READ endTime CONSTANT)
    Q_PROPERTY(TimeProfileLimit *startDate READ startDate CONSTANT)
    Q_PROPERTY(TimeProfileLimit *endDate READ endDate CONSTANT)
    // Monday first.
    Q_PROPERTY(QVariantList days READ days NOTIFY daysChanged)
    Q_PROPERTY(QStringList dayLabels READ dayLabels CONSTANT)

public:
    static constexpr int kProfiles = 3;
    static constexpr int kDays = 7;

    explicit TimeProfilesViewModel(QObject *parent = nullptr);

    QString helpTopic() const override { return QStringLiteral("TimeProfiles"); }

    QStringList profileEntries() const;
    int selectedIndex() const { return m_selectedIndex; }
    TimeProfileLimit *startTime() { return &m_startTime; }
    TimeProfileLimit *endTime() { return &m_endTime; }
    TimeProfileLimit *startDate() { return &m_startDate; }
    TimeProfileLimit *endDate() { return &m_endDate; }
    QVariantList days() const;
    QStringList dayLabels() const;
    bool day(int index) const { return m_days[index]; }
    QList<ProfileRow> rows() const { return m_rows; }

    // Store object and rows, then profile 1.
    Q_INVOKABLE void start() override;
    // A user's pick in listProfile.
    Q_INVOKABLE void pickProfile(int index);
    Q_INVOKABLE void setDay(int index, bool ticked);
    // btnSendCommand and btnDelete.
    Q_INVOKABLE void send();
    Q_INVOKABLE void remove();

    QString setCommandText() const;
    QString deleteCommandText() const;

signals:
    void selectedIndexChanged();
    void daysChanged();

private:
    int profile() const { return m_selectedIndex + 1; }
    bool profileSelected() const { return m_selectedIndex >= 0 && m_selectedIndex < kProfiles; }
    void setSelectedIndex(int index);
    void reload();
    void showProfile(int profile);
    QList<TimeProfileLimit *> limits();

    int m_selectedIndex = 0;
    TimeProfileLimit m_startTime;
    TimeProfileLimit m_endTime;
    TimeProfileLimit m_startDate;
    TimeProfileLimit m_endDate;
    bool m_days[kDays] = {false, false, false, false, false, false, false};
    QList<ProfileRow> m_rows;
};
