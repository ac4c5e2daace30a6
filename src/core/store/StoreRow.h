#pragma once

#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// One row of a SELECT result: its values in column order, and the column
// names, which all rows of one result share (QStringList is implicitly
// shared, so a row holds a reference, not a copy).
// Reads like a QVariantMap of the row: where two columns share a name, the
// later one is the one found.
class StoreRow
{
public:
    StoreRow() = default;
    StoreRow(QStringList columns, QList<QVariant> values);

    // The value of a column; fallback for a column the row does not have.
    QVariant value(const QString &column, const QVariant &fallback = {}) const;
    QVariant value(QLatin1String column, const QVariant &fallback = {}) const;
    bool contains(const QString &column) const;
    bool isEmpty() const { return m_values.isEmpty(); }
    // An id column as the store keeps it: 64 bits, 0 when absent.
    qint64 id(QLatin1String column) const { return value(column).toLongLong(); }
    // The row as its table's typed row (DeviceRow, PinCodeRow, ...).
    template<typename Row>
    Row as() const;

    // The values in column order.
    const QList<QVariant> &values() const { return m_values; }
    // The names in column order, as the statement gave them.
    const QStringList &columns() const { return m_columns; }

    // The row as a map of column name to value, for QML and comparisons.
    QVariantMap toMap() const;

private:
    template<typename Name>
    qsizetype indexOf(const Name &column) const;

    QStringList m_columns;
    QList<QVariant> m_values;
};
Q_DECLARE_TYPEINFO(StoreRow, Q_RELOCATABLE_TYPE);

// Rows as QML takes them: a list of maps.
QVariantList toVariantList(const QList<StoreRow> &rows);
