#pragma once

#include "RelaySelection.h"
#include "ViewModelBase.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// The device's one trade-button setting: what each relay does and in which
// time profiles, or its deletion.
class TradeButtonViewModel : public ViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool commandSet READ commandSet WRITE setCommandSet NOTIFY commandSetChanged)
    Q_PROPERTY(RelaySelection *relays READ relays CONSTANT)

public:
    explicit TradeButtonViewModel(QObject *parent = nullptr);

    QString helpTopic() const override { return QStringLiteral("TradeButton"); }

    bool commandSet() const { return m_commandSet; }
    void setCommandSet(bool set);
    RelaySelection *relays() { return &m_relays; }

    // Store object, relay names, the stored setting.
    Q_INVOKABLE void start() override;
    // btnSendCommand: set or delete, as commandSet says.
    Q_INVOKABLE void send();

    QString setCommand() const;
    QString deleteCommand() const;

signals:
    void commandSetChanged();

private:
    // Shows the stored setting; with none stored the form stays as it is.
    void load();

    bool m_commandSet = true;
    RelaySelection m_relays;
};
