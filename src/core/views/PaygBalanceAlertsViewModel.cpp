/*
 * Composes and stores the alert that asks a network for the balance. Picking a network or loading
 * the stored row fills the balance command, number and name, while the shared form supplies the
 * schedule, recipients and quota. Changes to the three balance fields pass through one setter,
 * which signals them and has the form refresh its length. The first character of the balance
 * command decides whether the number is checked and sent, and the text and the stored row use the
 * same checked number.
 */
#include "PaygBalanceAlertsViewModel.h"

#include "TypedNumber.h"
#include "commands/Commands.h"
#include "state/Variables.h"

const QList<PaygBalanceAlertsViewModel::Network> &PaygBalanceAlertsViewModel::networks()
{
    // Labels are kept untranslated and go through tr each time networkLabels is called. Commands
    // starting with * have no number here, since sendsNumber would leave it out anyway.
    static const QList<Network> list = {
        {1, QStringLiteral("O2"), QStringLiteral("*#10#"), QString()},
        {2, QStringLiteral("Vodafone"), QStringLiteral("*#1345#"), QString()},
        {3, QStringLiteral("EE"), QStringLiteral("BALANCE"), QStringLiteral("150")},
        {4, QStringLiteral("Virgin Mobile"), QStringLiteral("BALANCE"), QStringLiteral("789000")},
        {5, QStringLiteral("giffgaff"), QStringLiteral("*#100#"), QString()},
        {6, QStringLiteral("Lycamobile"), QStringLiteral("*131#"), QString()},
        {7, QStringLiteral("Tesco Mobile"), QStringLiteral("*#10#"), QString()},
        //: A balance command of the user's own, for a network not listed.
        {8, QStringLiteral(QT_TR_NOOP("Custom")), QString(), QString()},
    };
    return list;
}

PaygBalanceAlertsViewModel::PaygBalanceAlertsViewModel(QObject *parent)
    : ScheduledAlertViewModel(parent)
{
    // A null number or name leaves that field as it is, so either can be filled alone.
    m_form->setExtraTarget([this](int option, const QString *number, const QString *name) {
        if (option != 4)
            return;
        if (number)
            setBalanceNumber(*number);
        if (name)
            setBalanceName(*name);
    });
    m_form->setComposer([this] { return setCommand(); });
}

QStringList PaygBalanceAlertsViewModel::networkLabels() const
{
    QStringList labels;
    for (const Network &network : networks())
        labels << tr(network.label.toUtf8().constData());
    return labels;
}

QVariantList PaygBalanceAlertsViewModel::arrayPaygBalanceAlerts() const
{
    return toVariantList(m_rows);
}

void PaygBalanceAlertsViewModel::setBalanceField(QString &field, const QString &value)
{
    if (field == value)
        return;
    field = value;
    emit balanceChanged();
    m_form->refreshLength();
}

void PaygBalanceAlertsViewModel::setBalanceCommand(const QString &v) { setBalanceField(m_balanceCommand, v); }
void PaygBalanceAlertsViewModel::setBalanceNumber(const QString &v) { setBalanceField(m_balanceNumber, v); }
void PaygBalanceAlertsViewModel::setBalanceName(const QString &v) { setBalanceField(m_balanceName, v); }

bool PaygBalanceAlertsViewModel::sendsNumber(const QString &command)
{
    // BALANCE is sent with its number, *#10# without. An empty command starts with neither sign,
    // so it counts as sending one: after picking Custom, the number is checked until a code is
    // typed.
    return !command.startsWith(QLatin1Char('#')) && !command.startsWith(QLatin1Char('*'));
}

bool PaygBalanceAlertsViewModel::balanceNumberSent() const
{
    return sendsNumber(m_balanceCommand);
}

namespace {

// One source for both the error and the value, so the number that passes screenCheck is the one
// sent and stored.
TypedNumber::Checked checkedBalanceNumber(const QString &typed)
{
    return TypedNumber::number(typed, PaygBalanceAlertsViewModel::tr("Balance number"));
}

} // namespace

QString PaygBalanceAlertsViewModel::sentBalanceNumber() const
{
    return checkedBalanceNumber(m_balanceNumber).value;
}

QString PaygBalanceAlertsViewModel::screenCheck() const
{
    // A number that will not be sent is not checked, so a bad one left in the field can not hold
    // up a command such as *#10#.
    return balanceNumberSent() ? checkedBalanceNumber(m_balanceNumber).error : QString();
}

void PaygBalanceAlertsViewModel::pickNetwork(int index)
{
    if (index < 0 || index >= networks().size())
        return;
    // Signalled on its own because the setters below may find nothing new: O2 and Tesco Mobile
    // share *#10# and an empty number, so moving between them changes the index alone.
    if (m_networkIndex != index) {
        m_networkIndex = index;
        emit balanceChanged();
    }
    setBalanceCommand(networks()[index].command);
    setBalanceNumber(networks()[index].number);
}

void PaygBalanceAlertsViewModel::load()
{
    if (!db())
        return;
    db()->get(deviceRow<PaygBalanceAlertRow>(), [this](const StatementResult &result) {
        m_rows = result.rows;
        emit rowsChanged();
        // With nothing stored, the form keeps what it holds; otherwise the first row fills it.
        if (m_rows.isEmpty())
            return;
        const auto row = m_rows.first().as<PaygBalanceAlertRow>();
        setBalanceCommand(loaded(row.command, tr("the balance command")));
        setBalanceNumber(loaded(row.phoneBalance, tr("the balance number")));
        setBalanceName(loaded(row.nameBalance, tr("the balance name")));
        fillForm(row, nullptr);
    });
}

QString PaygBalanceAlertsViewModel::balanceMessageClause(const QString &command, const QString &number)
{
    QString clause = AlertForm::messageClause(command);
    // BALANCE with 150 ends in /150, while *#10# adds nothing after the command's own clause.
    if (sendsNumber(command))
        clause += QLatin1Char('/') + number;
    return clause;
}

QString PaygBalanceAlertsViewModel::setCommand() const
{
    // A single alert has no interval, so the word once takes its place.
    const QString interval = m_form->isSingle() ? QStringLiteral(" once ") : m_form->intervalPart();
    return Commands::commandText(Variables::getInstance()->serial(),
                                 {QStringLiteral(" alert 6 balance every "), interval,
                                  m_form->startPart(), m_form->recipientsClause(),
                                  m_form->quotaClause(),
                                  balanceMessageClause(m_balanceCommand, sentBalanceNumber())});
}

QString PaygBalanceAlertsViewModel::deleteCommand() const
{
    return Commands::commandText(Variables::getInstance()->serial(),
                                 {QStringLiteral(" delete alert 6")});
}

void PaygBalanceAlertsViewModel::storeSet(UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err)
{
    // The shared form fields come from storedForm; only the balance fields are added here. The
    // name is kept in the row alone, as setCommand does not use it.
    PaygBalanceAlertRow row = storedForm<PaygBalanceAlertRow>();
    row.command = AlertForm::storedText(m_balanceCommand);
    row.phoneBalance = AlertForm::storedText(sentBalanceNumber());
    row.nameBalance = AlertForm::storedText(m_balanceName);
    db.insert(row, std::move(ok), std::move(err));
}

void PaygBalanceAlertsViewModel::storeDelete(UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err)
{
    // Removes by the same device row that load reads by.
    db.remove(deviceRow<PaygBalanceAlertRow>(), std::move(ok), std::move(err));
}
