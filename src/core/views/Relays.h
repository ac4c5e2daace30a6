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
    // "Relay k", k from 1.
    static QString defaultName(int k);
    static QStringList defaultNames();
    // The action a new entry starts with for relay k: relay 1 pulses, the
    // others do nothing.
    static int defaultAction(int k);

private:
    using QObject::QObject;
};
