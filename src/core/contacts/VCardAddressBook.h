#pragma once

#include "AddressBook.h"

// The Linux address book: the platform's contacts or the user's own vCard
// file, shown in the in-app picker (ContactPicker). Access is always held.
class VCardAddressBook : public AddressBook
{
    Q_OBJECT
public:
    explicit VCardAddressBook(QObject *parent = nullptr);

    bool hasAccess() const override { return true; }
    Status authorisationStatus() const override { return Status::Authorised; }
    void requestAccess() override;
    bool isSupported() const override { return true; }
    bool showPicker() override;
};
