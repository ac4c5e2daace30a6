#include "StoreRow.h"

StoreRow::StoreRow(QStringList columns, QList<QVariant> values)
    : m_columns(std::move(columns)), m_values(std::move(values))
{
    Q_ASSERT(m_columns.size() == m_values.size());
}

template<typename Name>
qsizetype StoreRow::indexOf(const Name &column) const
{
    // From the end: in a map of the row a later column of the same name wins.
    for (qsizetype i = m_columns.size() - 1; i >= 0; --i) {
        if (m_columns.at(i) == column)
            return i;
    }
    return -1;
}

QVariant StoreRow::value(const QString &column, const QVariant &fallback) const
{
    const qsizetype i = indexOf(column);
    return i < 0 ? fallback : m_values.at(i);
}

QVariant StoreRow::value(QLatin1String column, const QVariant &fallback) const
{
    const qsizetype i = indexOf(column);
    return i < 0 ? fallback : m_values.at(i);
}

bool StoreRow::contains(const QString &column) const
{
    return indexOf(column) >= 0;
}

QVariantMap StoreRow::toMap() const
{
    QVariantMap map;
    for (qsizetype i = 0; i < m_columns.size(); ++i)
        map.insert(m_columns.at(i), m_values.at(i));
    return map;
}

QVariantList toVariantList(const QList<StoreRow> &rows)
{
    QVariantList list;
    list.reserve(rows.size());
    for (const StoreRow &row : rows)
        list << row.toMap();
    return list;
}
