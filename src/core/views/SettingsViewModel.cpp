/*
 * Edits, sends and stores the pulse time of one relay. start() loads the relays and then their
 * stored times, and shows the first relay's time. After that pickRelay(), typeTime() and slide()
 * all end in setTime(), which keeps the field text and the slider in step. The text in m_time is
 * what send() checks and command() sends; the slider only mirrors it within its shorter range. The
 * modem properties pass straight through to ModemService and keep no state here.
 */
#include "SettingsViewModel.h"

#include "modem/ModemService.h"

#include "commands/Commands.h"
#include "state/Variables.h"
#include "views/Relays.h"

#include <QRegularExpression>
#include <cmath>

namespace {
const QString kDefaultPulseTime = QStringLiteral("3");
}

SettingsViewModel::SettingsViewModel(QObject *parent) : ViewModelBase(parent)
{
    // The modem properties share one notifier, so both service signals are forwarded to
    // modemChanged.
    ModemService *modem = ModemService::getInstance();
    connect(modem, &ModemService::sendEnabledChanged, this, &SettingsViewModel::modemChanged);
    connect(modem, &ModemService::availableChanged, this, &SettingsViewModel::modemChanged);
}

// Moves the selection only; pickRelay() is the call that also brings the relay's time into the
// field.
void SettingsViewModel::setSelectedRelay(int index)
{
    if (m_selectedRelay == index)
        return;
    m_selectedRelay = index;
    emit selectedRelayChanged();
}

void SettingsViewModel::start()
{
    openStore();
    loadRelays();
    setSelectedRelay(m_relays.isEmpty() ? -1 : 0);
    // Must run before pulseTime() is asked, which would otherwise answer from an empty or outdated
    // map.
    loadPulseTimes();
    // The selected relay's own time, so that what shows matches the list.
    const QString first = pulseTime(selectedRelayNumber());
    setTime(first, sliderPosition(wholeSeconds(first)));
}

void SettingsViewModel::loadRelays()
{
    m_relays = db() ? db()->rows<RelayRow>(deviceId()) : QList<RelayRow>();
    if (m_relays.isEmpty()) {
        // With no store or no stored relays, the list is made up in memory with numbers from "1"
        // to kCount, so that a relay can still be picked.
        for (int k = 1; k <= Relays::kCount; ++k) {
            RelayRow row = deviceRow<RelayRow>();
            row.relay_id = QString::number(k);
            row.name = Relays::storedDefaultName(k);
            m_relays << row;
        }
    }
    emit relaysChanged();
}

QVariantList SettingsViewModel::relays() const
{
    QVariantList entries;
    for (const RelayRow &row : m_relays)
        entries << QVariantMap{{QStringLiteral("label"), Relays::shownName(row.relay_id.toInt(), row.name)},
                               {QStringLiteral("relay_id"), row.relay_id}};
    return entries;
}

void SettingsViewModel::loadPulseTimes()
{
    m_pulseTimes.clear();
    if (!db())
        return;
    // If a relay has several rows, the last one read wins, since insert() replaces the earlier
    // value.
    for (const SettingRow &row : db()->rows<SettingRow>(deviceId()))
        m_pulseTimes.insert(row.relay, row.strike);
}

QString SettingsViewModel::selectedRelayNumber() const
{
    // Covers -1 for no selection as well as an index past the list; the check in send() then
    // answers with the relay message.
    if (m_selectedRelay < 0 || m_selectedRelay >= m_relays.size())
        return {};
    return m_relays.at(m_selectedRelay).relay_id;
}

QString SettingsViewModel::pulseTime(const QString &relayNumber) const
{
    // By the relay's number, never by position: a relay without a stored
    // time gets the default, not its neighbour's.
    return m_pulseTimes.value(relayNumber, kDefaultPulseTime);
}

double SettingsViewModel::wholeSeconds(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // 0 lies below kMinTime, so text that is not a number fails the minimum check.
    if (!ok || std::isnan(value))
        return 0;
    return std::trunc(value);
}

// The limits are compared before the cast, since converting a huge or infinite double to int is
// undefined. A typed "45" puts the slider at 20, "0" at 1 and "7" at 7.
int SettingsViewModel::sliderPosition(double seconds)
{
    if (seconds > kSliderMaximum)
        return kSliderMaximum;
    if (seconds < kSliderMinimum)
        return kSliderMinimum;
    return int(seconds);
}

void SettingsViewModel::setTime(const QString &text, int sliderValue)
{
    if (m_time == text && m_sliderValue == sliderValue)
        return;
    m_time = text;
    m_sliderValue = sliderValue;
    emit timeChanged();
}

void SettingsViewModel::pickRelay(int index)
{
    setSelectedRelay(index);
    const QString strike = pulseTime(selectedRelayNumber());
    setTime(strike, sliderPosition(wholeSeconds(strike)));
}

void SettingsViewModel::typeTime(const QString &text)
{
    setTime(text, sliderPosition(wholeSeconds(text)));
}

void SettingsViewModel::slide(int value)
{
    const int position = sliderPosition(value);
    setTime(QString::number(position), position);
}

QString SettingsViewModel::command() const
{
    return Commands::commandText(Variables::getInstance()->serial(),
                                 {QStringLiteral(" relay "), selectedRelayNumber(),
                                  QStringLiteral(" strike "), m_time});
}

void SettingsViewModel::send()
{
    Command command;
    command.validate = [this]() -> QString {
        if (selectedRelayNumber().isEmpty())
            return tr("Relay number is mandatory");
        const double seconds = wholeSeconds(m_time);
        // The device takes the text as sent: "240.9" or "1e2" must not pass.
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        // Skipped below kMinTime, so that "abc" and "0.5", both read as 0, get the minimum message
        // instead. "240.9" is cut to 240 and would pass the maximum, which is why the text itself
        // is matched.
        if (seconds >= kMinTime && !digits.match(m_time.trimmed()).hasMatch())
            return tr("Pulse time is a whole number of seconds");
        if (seconds > kMaxTime)
            return tr("Maximum pulse time is 240 sec");
        if (seconds < kMinTime)
            return tr("Minimun pulse time is 1 sec");
        return {};
    };
    command.compose = [this] { return this->command(); };
    // Kept per relay so that a later pick of that relay shows what was sent.
    command.store = [this](UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err) {
        SettingRow row = deviceRow<SettingRow>();
        row.relay = selectedRelayNumber();
        // Stored as a plain number: "007" is kept as "7".
        row.strike = QString::number(qint64(wholeSeconds(m_time)));
        db.insert(row, std::move(ok), std::move(err));
    };
    // Refreshes the map only, so the field keeps what was typed.
    command.reload = [this] { loadPulseTimes(); };
    confirm(command);
}

bool SettingsViewModel::modemSend() const
{
    return ModemService::getInstance()->sendEnabled();
}

void SettingsViewModel::setModemSend(bool on)
{
    ModemService::getInstance()->setSendEnabled(on);
}

bool SettingsViewModel::modemAvailable() const
{
    return ModemService::getInstance()->available();
}

QString SettingsViewModel::modemReason() const
{
    return ModemService::getInstance()->unavailableReason();
}
