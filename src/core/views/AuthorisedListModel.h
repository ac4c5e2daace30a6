#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The rows of getAuthoriseds for listAuthorised, with each entry's mode
// caption and the action words shown beside the relay names.
class AuthorisedListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        PhoneRole = Qt::UserRole + 1,
        NameRole,
        ModeRole,
        DelayRole,
        ModeCaptionRole,
        ShowsRelaysRole,
        Action1Role,
        Action2Role,
        Action3Role,
    };

    explicit AuthorisedListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    void setRows(const QList<QVariantMap> &rows);
    // The stored row; empty for a row that does not exist.
    QVariantMap row(int index) const;

    // "Authorised", "Reject call and trigger relays" or the answer caption.
    static QString modeCaption(int mode, const QString &delay);

signals:
    void countChanged();

private:
    QList<QVariantMap> m_rows;
};
