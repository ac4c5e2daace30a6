/*
 * Holds one dialling entry as typed and turns it into a command clause. The text is cleaned only
 * when read through sentNumber, so the field keeps showing what was entered. clause() checks
 * nothing itself: numberError and ringsValid give the verdict beforehand.
 */
#include "CallButtonSlot.h"

#include "commands/Commands.h"
#include "TypedNumber.h"

#include <cmath>

CallButtonSlot::CallButtonSlot(QObject *parent) : QObject(parent) {}

void CallButtonSlot::setNumber(const QString &v)
{
    if (m_number == v)
        return;
    m_number = v;
    emit changed();
}

void CallButtonSlot::setName(const QString &v)
{
    if (m_name == v)
        return;
    m_name = v;
    emit changed();
}

void CallButtonSlot::setRings(const QString &v)
{
    if (m_rings == v)
        return;
    m_rings = v;
    emit changed();
}

void CallButtonSlot::setPeriod(int k, bool ticked)
{
    // k counts from 1, the array from 0.
    if (k < 1 || k > 3 || m_period[k - 1] == ticked)
        return;
    m_period[k - 1] = ticked;
    emit changed();
}

bool CallButtonSlot::ringsValid() const
{
    bool ok = false;
    const double value = m_rings.toDouble(&ok);
    if (!ok || std::isnan(value))
        return false;
    // "0.9" is cut to 0 and fails, "1.5" is cut to 1 and passes.
    return std::trunc(value) >= 1;
}

void CallButtonSlot::clear()
{
    // Going through the setters emits changed() only for fields that really differ.
    setNumber({});
    setName({});
    setRings(QString::fromLatin1(kDefaultRings));
    for (int k = 1; k <= 3; ++k)
        setPeriod(k, false);
}

QString CallButtonSlot::sentNumber() const
{
    // No field name is needed, as the error text is dropped.
    return TypedNumber::number(m_number, {}).value;
}

QString CallButtonSlot::numberError(const QString &field) const
{
    return TypedNumber::number(m_number, field).error;
}

QString CallButtonSlot::clause() const
{
    return QStringLiteral(" dial ") + sentNumber() + QStringLiteral(" ring ") + m_rings
        + Commands::periodsClause(m_period[0], m_period[1], m_period[2]);
}
