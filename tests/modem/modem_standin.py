#!/usr/bin/python3
"""A ModemManager stand-in for the modem tests, on the bus in DBUS_SYSTEM_BUS_ADDRESS.

--mode modem (one modem with messaging), nomodem (the service, no modem) or
denied (every call refused). The tests drive it through org.quorvel.Standin at
/standin: Receive, AddModem, FailNextSend, FailSendOf, SetDelivery, Created, Sent.
"""
import argparse
import os
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

MM = 'org.freedesktop.ModemManager1'
ROOT = '/org/freedesktop/ModemManager1'
MODEM = ROOT + '/Modem/0'
MESSAGING = MM + '.Modem.Messaging'
SMS = MM + '.Sms'
PROPS = 'org.freedesktop.DBus.Properties'
OM = 'org.freedesktop.DBus.ObjectManager'
CONTROL = 'org.quorvel.Standin'

SMS_UNKNOWN, SMS_RECEIVED, SMS_SENT = 0, 3, 5
PDU_DELIVER, PDU_SUBMIT = 1, 2
DELIVERY_UNKNOWN = 0x100


def sms_properties(state, pdu, number, text, report, timestamp):
    return {
        'State': dbus.UInt32(state),
        'PduType': dbus.UInt32(pdu),
        'Number': dbus.String(number),
        'Text': dbus.String(text),
        'DeliveryReportRequest': dbus.Boolean(report),
        'DeliveryState': dbus.UInt32(DELIVERY_UNKNOWN),
        'Timestamp': dbus.String(timestamp),
    }


class Denied(dbus.DBusException):
    _dbus_error_name = 'org.freedesktop.DBus.Error.AccessDenied'


class Sms(dbus.service.Object):
    def __init__(self, bus, path, props):
        super().__init__(bus, path)
        self.props = props

    @dbus.service.method(SMS)
    def Send(self):
        world = self.world
        failure = world.fail_text.pop(str(self.props['Text']), None)
        if not failure and world.fail_next:
            failure, world.fail_next = world.fail_next, None
        if failure:
            raise dbus.DBusException(failure[1], name=failure[0])
        world.sends.append(str(self.__dbus_object_path__))
        self.set('State', dbus.UInt32(SMS_SENT))

    def set(self, name, value):
        self.props[name] = value
        self.PropertiesChanged(SMS, {name: value}, [])

    @dbus.service.method(PROPS, in_signature='ss', out_signature='v')
    def Get(self, interface, name):
        return self.props[name]

    @dbus.service.method(PROPS, in_signature='s', out_signature='a{sv}')
    def GetAll(self, interface):
        return self.props

    @dbus.service.signal(PROPS, signature='sa{sv}as')
    def PropertiesChanged(self, interface, changed, invalidated):
        pass


class Modem(dbus.service.Object):
    def __init__(self, bus, world):
        super().__init__(bus, MODEM)
        self.world = world

    @dbus.service.method(MESSAGING, out_signature='ao')
    def List(self):
        return [dbus.ObjectPath(p) for p in self.world.messages]

    @dbus.service.method(MESSAGING, in_signature='a{sv}', out_signature='o')
    def Create(self, properties):
        world = self.world
        props = sms_properties(SMS_UNKNOWN, PDU_SUBMIT, properties.get('number', ''), properties.get('text', ''),
                               properties.get('delivery-report-request', False), '')
        world.created.append(dict(properties))
        path = world.add(props)
        self.Added(path, False)
        return path

    @dbus.service.method(MESSAGING, in_signature='o')
    def Delete(self, path):
        sms = self.world.messages.pop(str(path), None)
        if sms:
            sms.remove_from_connection()
            self.Deleted(path)

    @dbus.service.signal(MESSAGING, signature='ob')
    def Added(self, path, received):
        pass

    @dbus.service.signal(MESSAGING, signature='o')
    def Deleted(self, path):
        pass


MODEM_INTERFACES = {
    MM + '.Modem': {'State': dbus.Int32(8)},
    MESSAGING: {'Messages': dbus.Array([], signature='o')},
}


class Root(dbus.service.Object):
    def __init__(self, bus, world):
        super().__init__(bus, ROOT)
        self.world = world

    @dbus.service.method(OM, out_signature='a{oa{sa{sv}}}')
    def GetManagedObjects(self):
        if self.world.mode == 'denied':
            raise Denied('Not authorized to access the modem')
        if self.world.mode == 'nomodem':
            return {}
        return {dbus.ObjectPath(MODEM): MODEM_INTERFACES}

    @dbus.service.signal(OM, signature='oa{sa{sv}}')
    def InterfacesAdded(self, path, interfaces):
        pass


class World(dbus.service.Object):
    def __init__(self, bus, mode):
        super().__init__(bus, '/standin')
        self.bus = bus
        self.mode = mode
        self.messages = {}
        self.created = []
        self.sends = []
        self.fail_next = None
        self.fail_text = {}
        self.counter = 0
        self.modem = Modem(bus, self) if mode == 'modem' else None

    def add(self, props):
        path = '%s/SMS/%d' % (ROOT, self.counter)
        self.counter += 1
        sms = Sms(self.bus, path, props)
        sms.world = self
        self.messages[path] = sms
        return dbus.ObjectPath(path)

    @dbus.service.method(CONTROL, in_signature='sss', out_signature='o')
    def Receive(self, number, text, timestamp):
        path = self.add(sms_properties(SMS_RECEIVED, PDU_DELIVER, number, text, False, timestamp))
        self.modem.Added(path, True)
        return path

    # The modem gets ready (its messaging shows) after the service started.
    @dbus.service.method(CONTROL)
    def AddModem(self):
        self.mode = 'modem'
        self.modem = Modem(self.bus, self)
        self.root.InterfacesAdded(dbus.ObjectPath(MODEM), MODEM_INTERFACES)

    @dbus.service.method(CONTROL, in_signature='ss')
    def FailNextSend(self, name, message):
        self.fail_next = (name, message)

    @dbus.service.method(CONTROL, in_signature='sss')
    def FailSendOf(self, text, name, message):
        self.fail_text[text] = (name, message)

    @dbus.service.method(CONTROL, in_signature='ou')
    def SetDelivery(self, path, state):
        self.messages[str(path)].set('DeliveryState', dbus.UInt32(state))

    # Each Create's properties: number, text, delivery-report-request (as text).
    @dbus.service.method(CONTROL, out_signature='aa{ss}')
    def Created(self):
        return [{k: str(v) for k, v in c.items()} for c in self.created]

    @dbus.service.method(CONTROL, out_signature='ao')
    def Sent(self):
        return [dbus.ObjectPath(p) for p in self.sends]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--mode', default='modem', choices=['modem', 'nomodem', 'denied'])
    args = parser.parse_args()
    DBusGMainLoop(set_as_default=True)
    bus = dbus.bus.BusConnection(os.environ['DBUS_SYSTEM_BUS_ADDRESS'])
    world = World(bus, args.mode)
    world.root = Root(bus, world)
    name = dbus.service.BusName(MM, bus)
    print('ready', flush=True)
    GLib.MainLoop().run()


if __name__ == '__main__':
    sys.exit(main())
