/*
 * Holds the app-wide picker: the unowned override when set, otherwise what defaultAddressBook()
 * returns.
 */
#include "AddressBook.h"

namespace {
AddressBook *g_override = nullptr;
}

AddressBook *defaultAddressBook();

AddressBook *AddressBook::instance()
{
    return g_override ? g_override : defaultAddressBook();
}

void AddressBook::setInstance(AddressBook *book)
{
    g_override = book;
}
