/*
 * Supplies one address book, built on first call and then shared.
 */
#include "VCardAddressBook.h"

AddressBook *defaultAddressBook()
{
    static VCardAddressBook book;
    return &book;
}
