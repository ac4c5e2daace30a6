// libFuzzer target: the vCard reader must never crash or read out of bounds,
// whatever the file holds.
#include "contacts/VCardReader.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const VCard::Result result =
        VCard::parse(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    for (const Contact &contact : result.contacts) {
        for (const QString &number : contact.numbers)
            (void)number.size();
    }
    return 0;
}
