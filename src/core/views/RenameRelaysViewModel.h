#pragma once

#include "Relays.h"
#include "ViewModelBase.h"

#include <QString>
#include <QStringList>
#include <iterator>
#include <QtQml/qqmlregistration.h>

// The current device's relay names. Kept in the store only: nothing
// is sent to the device.
class RenameRelaysViewModel : public ViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString relay1 READ relay1 WRITE setRelay1 NOTIFY namesChanged)
    Q_PROPERTY(QString relay2 READ relay2 WRITE setRelay2 NOTIFY namesChanged)
    Q_PROPERTY(QString relay3 READ relay3 WRITE setRelay3 NOTIFY namesChanged)
    // Every relay's name, in relay order: what the face repeats over.
    Q_PROPERTY(QStringList names READ names NOTIFY namesChanged)
    Q_PROPERTY(int maxNameLength READ maxNameLength CONSTANT)

public:
    explicit RenameRelaysViewModel(QObject *parent = nullptr);

    QString helpTopic() const override { return QStringLiteral("RenameRelays"); }

    QString relay1() const { return m_names[0]; }
    QString relay2() const { return m_names[1]; }
    QString relay3() const { return m_names[2]; }
    QString relay(int k) const { return m_names[k - 1]; }
    void setRelay1(const QString &v) { setRelay(1, v); }
    void setRelay2(const QString &v) { setRelay(2, v); }
    void setRelay3(const QString &v) { setRelay(3, v); }
    // k from 1.
    Q_INVOKABLE void setRelay(int k, const QString &name);
    QStringList names() const { return QStringList(std::begin(m_names), std::end(m_names)); }
    // A longer name is cut at the field.
    static constexpr int kMaxNameLength = 30;
    int maxNameLength() const { return kMaxNameLength; }

    // Store object; the stored names into the fields and into Variables.
    Q_INVOKABLE void start() override;
    // btnRename.
    Q_INVOKABLE void save();

signals:
    void namesChanged();

private:
    QString m_names[Relays::kCount];
};
