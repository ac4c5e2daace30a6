#pragma once

#include "AddressBook.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The rows of the desktop contact picker: contacts that have a number, sorted
// by name, narrowed by a search text that matches names or numbers.
class ContactListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { TitleRole = Qt::UserRole + 1, DetailRole, HintRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_shown.size()); }
    // Contacts with a number, whatever the filter.
    int total() const { return int(m_all.size()); }

    // Contacts without a number are left out: choosing one would change nothing.
    void setContacts(const QList<Contact> &contacts);
    void setFilter(const QString &filter);
    const Contact *contactAt(int row) const;

signals:
    void countChanged();

private:
    struct Entry
    {
        Contact contact;
        QString name;       // as the flow builds it
        QString foldedName; // case and accents folded, for the search
        QStringList digits; // each number's ASCII digits
    };

    // All words in the name, or the digits (when the filter looks like a
    // number) in one of the numbers.
    static bool matches(const Entry &entry, const QStringList &words, const QString &digits);
    void refilter();

    QList<Entry> m_all;
    QList<int> m_shown;
    QString m_filter;
};
