#pragma once

#include "ViewModelBase.h"

#include <QHash>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// A relay's pulse time: picked by the relay's name, set with txtTime or the
// vertical slider, sent with the relay's number.
class SettingsViewModel : public ViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    // listRelays: {label, relay_id} per relay.
    Q_PROPERTY(QVariantList relays READ relays NOTIFY relaysChanged)
    Q_PROPERTY(int selectedRelay READ selectedRelay WRITE setSelectedRelay NOTIFY selectedRelayChanged)
    Q_PROPERTY(QString time READ time NOTIFY timeChanged)
    Q_PROPERTY(int sliderValue READ sliderValue NOTIFY timeChanged)
    Q_PROPERTY(int sliderMinimum READ sliderMinimum CONSTANT)
    Q_PROPERTY(int sliderMaximum READ sliderMaximum CONSTANT)
    // chkModemSend: send through this phone's modem (off unless turned on).
    Q_PROPERTY(bool modemSend READ modemSend WRITE setModemSend NOTIFY modemChanged)
    Q_PROPERTY(bool modemAvailable READ modemAvailable NOTIFY modemChanged)
    // lblModemReason: why the modem cannot be used, once; empty when it can.
    Q_PROPERTY(QString modemReason READ modemReason NOTIFY modemChanged)

public:
    static constexpr int kSliderMinimum = 1;
    static constexpr int kSliderMaximum = 20;
    static constexpr int kMinTime = 1;
    static constexpr int kMaxTime = 240;

    explicit SettingsViewModel(QObject *parent = nullptr);

    QString helpTopic() const override { return QStringLiteral("Settings"); }

    QVariantList relays() const;
    int selectedRelay() const { return m_selectedRelay; }
    void setSelectedRelay(int index);
    QString time() const { return m_time; }
    int sliderValue() const { return m_sliderValue; }
    int sliderMinimum() const { return kSliderMinimum; }
    int sliderMaximum() const { return kSliderMaximum; }
    bool modemSend() const;
    void setModemSend(bool on);
    bool modemAvailable() const;
    QString modemReason() const;

    // Store object, relays (the first selected), pulse times.
    Q_INVOKABLE void start() override;
    // The user picked a relay: its pulse time into the field and the slider.
    Q_INVOKABLE void pickRelay(int index);
    // The user typed into txtTime.
    Q_INVOKABLE void typeTime(const QString &text);
    // The user moved the slider.
    Q_INVOKABLE void slide(int value);
    // btnSendCommand.
    Q_INVOKABLE void send();

    // The number of the selected relay; empty when none is selected.
    QString selectedRelayNumber() const;
    // The stored pulse time of a relay by its number, "3" when none is stored.
    QString pulseTime(const QString &relayNumber) const;
    QString command() const;

    // A text read as a number and cut to a whole number; 0 when not a number.
    static double wholeSeconds(const QString &text);

signals:
    void relaysChanged();
    void selectedRelayChanged();
    void timeChanged();
    void modemChanged();

private:
    void loadRelays();
    void loadPulseTimes();
    void setTime(const QString &text, int sliderValue);
    static int sliderPosition(double seconds);

    QList<RelayRow> m_relays;
    int m_selectedRelay = -1;
    QHash<QString, QString> m_pulseTimes;
    QString m_time;
    int m_sliderValue = kSliderMinimum;
};
