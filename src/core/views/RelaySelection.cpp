#include "RelaySelection.h"

#include "commands/Commands.h"

RelaySelection::RelaySelection(QObject *parent)
    : QObject(parent),
      m_relay{Commands::kDefaultRelay1, Commands::kDefaultRelay2, Commands::kDefaultRelay3},
      m_names{QStringLiteral("Relay 1"), QStringLiteral("Relay 2"), QStringLiteral("Relay 3")}
{
}

void RelaySelection::setRelay(int k, int index)
{
    if (k < 1 || k > 3 || m_relay[k - 1] == index)
        return;
    m_relay[k - 1] = index;
    emit changed();
}

void RelaySelection::setChk(int k, bool ticked)
{
    if (k < 1 || k > 3 || m_chk[k - 1] == ticked)
        return;
    m_chk[k - 1] = ticked;
    emit changed();
}

void RelaySelection::setRelayNames(const QStringList &names)
{
    if (m_names == names)
        return;
    m_names = names;
    emit relayNamesChanged();
}

QString RelaySelection::word(int k) const
{
    return Commands::relayWord(m_relay[k - 1] < 0 ? 0 : m_relay[k - 1]);
}

void RelaySelection::setFromWords(const QString &w1, const QString &w2, const QString &w3)
{
    setRelay(1, Commands::relayIndexForWord(w1));
    setRelay(2, Commands::relayIndexForWord(w2));
    setRelay(3, Commands::relayIndexForWord(w3));
}

QString RelaySelection::relayClause() const
{
    return Commands::relayClause(m_relay[0], m_relay[1], m_relay[2]);
}

QString RelaySelection::periodsClause() const
{
    return Commands::periodsClause(m_chk[0], m_chk[1], m_chk[2]);
}

void RelaySelection::reset()
{
    setRelay(1, Commands::kDefaultRelay1);
    setRelay(2, Commands::kDefaultRelay2);
    setRelay(3, Commands::kDefaultRelay3);
    for (int k = 1; k <= 3; ++k)
        setChk(k, false);
}
