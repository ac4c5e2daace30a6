/*
 * Reads the contacts of Evolution Data Server by blocking D-Bus calls and returns them as one
 * parsed result. readEvolution() finds the two service names, bookUids() lists the enabled address
 * books, bookCards() fetches the vCard texts of each, and VCard::parse() reads them joined
 * together. Every method call to the data server goes through call(), which sets g_unresponsive
 * after a timeout; from then on calls fail at once and readEvolution() reports Missing. Builds
 * without D-Bus support get a version that reports Missing straight away.
 */
#include "ContactSources.h"

#ifdef QUORVEL_HAVE_DBUS
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFileInfo>
#include <QRegularExpression>
#include <atomic>
#endif

// Evolution Data Server over its D-Bus API: the source registry lists the
// address books, the factory opens one, and the book hands its contacts out
// as vCard texts, which the same reader as the files parses.

namespace ContactSources {

#ifndef QUORVEL_HAVE_DBUS

VCard::Result readEvolution()
{
    // Missing holds no contacts, so the search for a source moves on to the next one.
    VCard::Result result;
    result.status = VCard::Status::Missing;
    return result;
}

#else

namespace {

const QString DS = QStringLiteral("org.gnome.evolution.dataserver.");
// A running service answers at once; one the bus must start first gets
// longer. A call that times out ends the reading of the data server for the
// rest of the run: a hung one must not hold the picker on every tap.
constexpr int TIMEOUT_MS = 3000;
constexpr int STARTING_TIMEOUT_MS = 10000;
// Set in call() and not cleared again. Atomic because readEvolution() may run on any thread.
std::atomic<bool> g_unresponsive{false};

bool sessionBusLikely()
{
    // Without an address libdbus would try to autolaunch a bus.
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    // The session bus socket usually lies here even when the address variable is not set.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

// The newest versioned name, running or activatable: "...Sources5".
QString serviceName(QDBusConnectionInterface *bus, const QString &stem)
{
    // Both lists are needed: a service that is not running yet appears only among the activatable
    // names, and the first call to it makes the bus start it.
    QStringList names = bus->registeredServiceNames().value();
    names += bus->activatableServiceNames().value();
    const QRegularExpression pattern(QLatin1Char('^') + QRegularExpression::escape(DS + stem)
                                     + QStringLiteral("(\\d+)$"));
    QString best;
    int bestVersion = -1;
    for (const QString &name : names) {
        const QRegularExpressionMatch m = pattern.match(name);
        // Versions are compared as numbers, so Sources10 beats Sources5, which a text comparison
        // would put first. A name found in both lists is simply met twice.
        if (m.hasMatch() && m.captured(1).toInt() > bestVersion) {
            bestVersion = m.captured(1).toInt();
            best = name;
        }
    }
    return best;
}

QDBusMessage call(const QDBusConnection &bus, const QString &service, const QString &path,
                  const QString &interface, const QString &method, const QVariantList &args = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    // Answers with an error of the same kind as a real timeout, without sending anything, so
    // callers need no check of their own between calls.
    if (g_unresponsive)
        return message.createErrorReply(QDBusError::NoReply, QStringLiteral("not answering"));
    message.setArguments(args);
    // Asked before the call, since the call itself may start the service: 3 seconds for one
    // already running, 10 for one that has to start.
    const bool running = bus.interface()->isServiceRegistered(service);
    const QDBusMessage reply = bus.call(message, QDBus::Block, running ? TIMEOUT_MS : STARTING_TIMEOUT_MS);
    // Only a missing answer marks the service as hung. Other errors, such as a book that cannot be
    // opened, fail just the one call.
    if (reply.type() == QDBusMessage::ErrorMessage
        && (reply.errorName() == QDBusError::errorString(QDBusError::NoReply)
            || reply.errorName() == QDBusError::errorString(QDBusError::Timeout)))
        g_unresponsive = true;
    return reply;
}

// An enabled address book, from the key file that describes a source.
bool isEnabledBook(const QString &data)
{
    // Enabled unless the file says otherwise: "[Data Source]", "Enabled=true", "[Address Book]"
    // gives true, and so does the same text without the Enabled line. With "Enabled=false", or
    // without the "[Address Book]" group, the answer is false.
    bool book = false;
    bool enabled = true;
    QString group;
    for (const QString &raw : data.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2);
            // Stays true once the group has been seen, because other groups may follow it.
            book = book || group == QLatin1String("Address Book");
        } else if (group == QLatin1String("Data Source") && line.startsWith(QLatin1String("Enabled="))) {
            // 8 is the length of "Enabled=". Any value but "false", in whatever case, counts as
            // enabled.
            enabled = line.mid(8).trimmed().compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
        }
    }
    return book && enabled;
}

// The UIDs of the enabled address books, sorted. Empty both when there are none and when the call
// fails; readEvolution() treats the two alike.
QStringList bookUids(const QDBusConnection &bus, const QString &sources)
{
    const QDBusMessage reply = call(bus, sources, QStringLiteral("/org/gnome/evolution/dataserver/SourceManager"),
                                    QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                                    QStringLiteral("GetManagedObjects"));
    QStringList uids;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return uids;
    // a{oa{sa{sv}}}
    const QDBusArgument objects = reply.arguments().first().value<QDBusArgument>();
    // The begin, read and end calls must mirror the signature exactly: an outer map of object
    // paths, each holding a map from interface name to properties.
    objects.beginMap();
    while (!objects.atEnd()) {
        objects.beginMapEntry();
        QDBusObjectPath path;
        // The path is not used, but has to be read to reach the interfaces behind it.
        objects >> path;
        objects.beginMap();
        while (!objects.atEnd()) {
            QString interface;
            QVariantMap properties;
            objects.beginMapEntry();
            objects >> interface >> properties;
            objects.endMapEntry();
            if (interface == DS + QStringLiteral("Source")
                && isEnabledBook(properties.value(QStringLiteral("Data")).toString()))
                uids << properties.value(QStringLiteral("UID")).toString();
        }
        objects.endMap();
        objects.endMapEntry();
    }
    objects.endMap();
    uids.removeAll(QString());
    // The order of a D-Bus map is not fixed; sorting keeps the contacts in the same order from one
    // read to the next.
    uids.sort();
    return uids;
}

// The vCard texts of one address book, empty when it cannot be opened.
QStringList bookCards(const QDBusConnection &bus, const QString &factory, const QString &uid)
{
    const QDBusMessage opened = call(bus, factory, QStringLiteral("/org/gnome/evolution/dataserver/AddressBookFactory"),
                                     DS + QStringLiteral("AddressBookFactory"),
                                     QStringLiteral("OpenAddressBook"), {uid});
    // The reply carries the book's object path and the bus name that serves it; the calls below
    // need both, as the book may live in another service than the factory.
    if (opened.type() != QDBusMessage::ReplyMessage || opened.arguments().size() < 2)
        return {};
    const QString path = opened.arguments().at(0).toString();
    const QString service = opened.arguments().at(1).toString();
    const QString book = DS + QStringLiteral("AddressBook");
    if (call(bus, service, path, book, QStringLiteral("Open")).type() != QDBusMessage::ReplyMessage)
        return {};
    const QDBusMessage list = call(bus, service, path, book, QStringLiteral("GetContactList"),
                                   {QStringLiteral("(contains \"x-evolution-any-field\" \"\")")});
    // Closed before the list is checked, so that a book whose listing failed is closed too.
    call(bus, service, path, book, QStringLiteral("Close"));
    if (list.type() != QDBusMessage::ReplyMessage || list.arguments().isEmpty())
        return {};
    return list.arguments().first().toStringList();
}

} // namespace

VCard::Result readEvolution()
{
    VCard::Result result;
    result.status = VCard::Status::Missing;
    if (g_unresponsive || !sessionBusLikely())
        return result;
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return result;
    const QString sources = serviceName(bus.interface(), QStringLiteral("Sources"));
    const QString factory = serviceName(bus.interface(), QStringLiteral("AddressBook"));
    if (sources.isEmpty() || factory.isEmpty())
        return result;
    QStringList uids = bookUids(bus, sources);
    // With no book listed, the built-in one is tried by its fixed UID.
    if (uids.isEmpty())
        uids << QStringLiteral("system-address-book");
    QStringList cards;
    for (const QString &uid : uids)
        cards += bookCards(bus, factory, uid);
    // A timeout part of the way through discards the cards already gathered: the caller gets
    // Missing and turns to another source instead of showing half an address book.
    if (g_unresponsive)
        return result;
    // The line break puts each card's BEGIN on a line of its own, which the parser needs to find
    // it. With no cards at all the text is blank and the status becomes Empty.
    return VCard::parse(cards.join(QStringLiteral("\r\n")).toUtf8());
}

#endif

} // namespace ContactSources
