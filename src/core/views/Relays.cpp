#include "Relays.h"

#include "commands/Commands.h"

#include <QQmlEngine>

Relays *Relays::create(QQmlEngine *, QJSEngine *)
{
    static Relays *instance = new Relays;
    // Without C++ ownership the engine could delete the static instance, leaving later calls a
    // dangling pointer.
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

QString Relays::defaultName(int k)
{
    //: The name of relay %1 until the user renames it.
    return tr("Relay %1").arg(k);
}

QString Relays::storedDefaultName(int k)
{
    return QStringLiteral("Relay %1").arg(k);
}

QString Relays::shownName(int k, const QString &stored)
{
    return stored == storedDefaultName(k) ? defaultName(k) : stored;
}

QStringList Relays::defaultNames()
{
    QStringList names;
    for (int k = 1; k <= kCount; ++k)
        names << defaultName(k);
    return names;
}

int Relays::defaultAction(int k)
{
    return k == 1 ? Commands::kDefaultRelay1 : Commands::kDefaultRelay2;
}
