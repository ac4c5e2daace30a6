/*
 * Connects the address book interface to the shared ContactPicker, whose reports leave here as
 * contactsReported.
 */
#include "VCardAddressBook.h"

#include "ContactPicker.h"

VCardAddressBook::VCardAddressBook(QObject *parent) : AddressBook(parent)
{
    ContactPicker::getInstance()->setReportFn(
        [this](const QList<Contact> &contacts) { emit contactsReported(contacts); });
}

void VCardAddressBook::requestAccess()
{
    // Queued, so the answer comes after requestAccess() has returned.
    QMetaObject::invokeMethod(
        this, [this] { emit accessReported(Status::Authorised); }, Qt::QueuedConnection);
}

bool VCardAddressBook::showPicker()
{
    return ContactPicker::getInstance()->show();
}
