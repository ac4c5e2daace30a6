// libFuzzer target: reading a backup must never crash, and whatever it
// accepts must write back to a text that reads the same.
#include "backup/BackupFormat.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Backup::Limits limits;
    limits.maxFileBytes = 1 << 20;
    Backup::Document doc;
    Backup::Error error;
    if (!Backup::fromJson(QByteArray(reinterpret_cast<const char *>(data), int(size)), &doc, &error, limits))
        return 0;
    Backup::Document again;
    if (!Backup::fromJson(Backup::toJson(doc), &again, &error, limits) || Backup::toJson(again) != Backup::toJson(doc))
        abort();
    return 0;
}
