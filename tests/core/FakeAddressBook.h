/*
 * Stands in for the address-book picker in tests, registered as the app-wide instance from
 * construction until destruction, which sets that instance to null. Tests choose the answers
 * through the public fields, read the counters, and fire the later reports by hand, since
 * requesting access or showing the picker emits nothing.
 */
#pragma once

#include "contacts/AddressBook.h"

// A scriptable address-book picker for tests. Installs itself as the
// app-wide picker while it lives.
class FakeAddressBook : public AddressBook
{
public:
    FakeAddressBook() { AddressBook::setInstance(this); }
    ~FakeAddressBook() override { AddressBook::setInstance(nullptr); }

    bool access = true;
    Status status = Status::Authorised;
    bool supported = true;
    bool canShow = true;
    int accessRequests = 0;
    int pickerShown = 0;

    bool hasAccess() const override { return access; }
    Status authorisationStatus() const override { return status; }
    void requestAccess() override { ++accessRequests; }
    bool isSupported() const override { return supported; }
    bool showPicker() override
    {
        if (!canShow)
            return false;
        ++pickerShown;
        return true;
    }

    // The later reports.
    void reportAccess(Status newStatus)
    {
        // State changes before the signal, so slots that ask back already see the new status.
        status = newStatus;
        access = newStatus == Status::Authorised;
        emit accessReported(newStatus);
    }
    void reportContacts(const QList<Contact> &contacts) { emit contactsReported(contacts); }
    void reportContact(const QString &first, const QString &last, const QStringList &numbers)
    {
        reportContacts({Contact{first, last, numbers}});
    }
};
