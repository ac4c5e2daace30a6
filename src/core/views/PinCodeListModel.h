#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The rows of getPinCodes for listPinCodes, with the action words shown
// beside the relay names ("no action" for an empty stored word).
class PinCodeListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { PinCodeRole = Qt::UserRole + 1, Action1Role, Action2Role, Action3Role };

    explicit PinCodeListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    void setRows(const QList<QVariantMap> &rows);
    QVariantMap row(int index) const;

signals:
    void countChanged();

private:
    QList<QVariantMap> m_rows;
};
