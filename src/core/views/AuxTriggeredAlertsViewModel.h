#pragma once

#include "AlertForm.h"
#include "ViewModelBase.h"

#include <QStringList>
#include <QVariantList>

// Alerts 1 to 4, one per auxiliary input: the input list, the trigger
// direction and delay, and the shared alert form.
class AuxTriggeredAlertsViewModel : public ViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AlertForm *form READ form CONSTANT)
    Q_PROPERTY(QStringList inputLabels READ inputLabels NOTIFY inputLabelsChanged)
    Q_PROPERTY(int inputIndex READ inputIndex NOTIFY inputIndexChanged)
    Q_PROPERTY(QStringList triggerLabels READ triggerLabels CONSTANT)
    Q_PROPERTY(int triggerIndex READ triggerIndex WRITE setTriggerIndex NOTIFY delayChanged)
    Q_PROPERTY(int hours READ hours WRITE setHours NOTIFY delayChanged)
    Q_PROPERTY(int minutes READ minutes WRITE setMinutes NOTIFY delayChanged)
    Q_PROPERTY(int seconds READ seconds WRITE setSeconds NOTIFY delayChanged)
    Q_PROPERTY(int hoursCount READ hoursCount CONSTANT)
    Q_PROPERTY(int delaySeconds READ delaySeconds NOTIFY delayChanged)
    Q_PROPERTY(QString delayNote READ delayNote NOTIFY delayChanged)
    Q_PROPERTY(QVariantList arrayAuxInputAlerts READ arrayAuxInputAlerts NOTIFY rowsChanged)

public:
    // The hours list runs 0..kMaxHours; a longer stored delay is clamped to
    // the longest the lists can show, with a note.
    static constexpr int kMaxHours = 99;
    static constexpr int kDefaultSeconds = 10;

    explicit AuxTriggeredAlertsViewModel(QObject *parent = nullptr);

    QString helpTopic() const override { return QStringLiteral("AuxTriggeredAlerts"); }

    AlertForm *form() const { return m_form; }
    QStringList inputLabels() const { return m_inputLabels; }
    int inputIndex() const { return m_inputIndex; }
    QStringList triggerLabels() const;
    int triggerIndex() const { return m_trigger; }
    int hours() const { return m_hours; }
    int minutes() const { return m_minutes; }
    int seconds() const { return m_seconds; }
    int hoursCount() const { return kMaxHours + 1; }
    int delaySeconds() const { return m_hours * 3600 + m_minutes * 60 + m_seconds; }
    QString delayNote() const { return m_delayNote; }
    QVariantList arrayAuxInputAlerts() const;
    QList<StoreRow> rows() const { return m_rows; }

    void setTriggerIndex(int index);
    void setHours(int v);
    void setMinutes(int v);
    void setSeconds(int v);
    // Splits a delay in seconds over the three lists.
    void setDelay(qint64 seconds);

    // Four inputs from serial 820000 up; a serial that is no number is 0.
    static int inputCountForSerial(const QString &serial);

    void start() override;
    // A pick in listInput.
    Q_INVOKABLE void pickInput(int index);
    // btnSendCommand: set or delete, by the commands group.
    Q_INVOKABLE void send();
    // Reset, then fill from the stored row of input n.
    Q_INVOKABLE void searchForProfile(int n);

    QString setCommand() const;
    QString deleteCommand() const;
    int alertNumber() const { return m_inputIndex + 1; }

signals:
    void inputLabelsChanged();
    void inputIndexChanged();
    void delayChanged();
    void rowsChanged();

private:
    void readRows();
    void sendSet();
    void sendDelete();
    void delayEdited();

    AlertForm *m_form;
    QStringList m_inputLabels;
    int m_inputIndex = 0;
    int m_trigger = 0;
    int m_hours = 0;
    int m_minutes = 0;
    int m_seconds = kDefaultSeconds;
    QString m_delayNote;
    QList<StoreRow> m_rows;
};
