#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// How many relays the device has and what they are called until renamed.
// Every screen that shows relays counts them from here.
class Relays : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(QStringList defaultNames READ defaultNames CONSTANT)

public:
    static constexpr int kCount = 3;

    static Relays *create(QQmlEngine *, QJSEngine *);

    int count() const { return kCount; }
    // "Relay k", k from 1, in the user's language.
    static QString defaultName(int k);
    // "Relay k" in English: what the store and backups keep for a relay
    // never renamed, whatever the language.
    static QString storedDefaultName(int k);
    // A stored name as shown: the stored default in the user's language.
    static QString shownName(int k, const QString &stored);
    static QStringList defaultNames();
    // The action a new entry starts with for relay k: relay 1 pulses, the
    // others do nothing.
    static int defaultAction(int k);

private:
    using QObject::QObject;
};
