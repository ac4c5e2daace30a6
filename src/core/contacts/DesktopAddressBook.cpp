#include "AddressBook.h"

// Placeholder desktop picker until the vCard back end lands: it reports
// that it cannot show a picker.
namespace {
class NoAddressBook : public AddressBook
{
public:
    bool hasAccess() const override { return true; }
    Status authorisationStatus() const override { return Status::Authorised; }
    void requestAccess() override { emit accessReported(Status::Authorised); }
    bool isSupported() const override { return true; }
    bool showPicker() override { return false; }
};
} // namespace

AddressBook *defaultAddressBook()
{
    static NoAddressBook book;
    return &book;
}
