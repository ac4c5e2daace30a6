#include "RelaySelection.h"

#include "commands/Commands.h"

RelaySelection::RelaySelection(QObject *parent) : QObject(parent), m_names(Relays::defaultNames())
{
    // m_relay has no initialiser of its own, so this loop must run before anything reads it.
    for (int k = 1; k <= Relays::kCount; ++k)
        m_relay[k - 1] = Relays::defaultAction(k);
}

QList<int> RelaySelection::actions() const
{
    return QList<int>(std::begin(m_relay), std::end(m_relay));
}

void RelaySelection::setRelay(int k, int index)
{
    // Only k is checked; the index is stored as given, so -1 can clear the selection.
    if (k < 1 || k > Relays::kCount || m_relay[k - 1] == index)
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
    // No selection is worded like index 0. k is not checked here and must lie from 1 to kCount.
    return Commands::relayWord(m_relay[k - 1] < 0 ? 0 : m_relay[k - 1]);
}

void RelaySelection::setFromWords(const QStringList &words)
{
    // value() gives an empty string past the end, so a short list still sets every relay.
    for (int k = 1; k <= Relays::kCount; ++k)
        setRelay(k, Commands::relayIndexForWord(words.value(k - 1)));
}

QString RelaySelection::relayClause() const
{
    return Commands::relayClause(m_relay[0], m_relay[1], m_relay[2]);
}

QString RelaySelection::periodsClause() const
{
    return Commands::periodsClause(m_chk[0], m_chk[1], m_chk[2]);
}

void RelaySelection::resetActions()
{
    for (int k = 1; k <= Relays::kCount; ++k)
        setRelay(k, Relays::defaultAction(k));
}

void RelaySelection::reset()
{
    // Goes through the setters, so changed() is emitted once per value that differs and not at all
    // when everything is at its default.
    resetActions();
    for (int k = 1; k <= 3; ++k)
        setChk(k, false);
}
