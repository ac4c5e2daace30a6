// libFuzzer target: the stored date-time parser must never crash, and what it
// accepts must write back to a text it accepts again at the same moment.
#include "commands/Commands.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const QDateTime parsed = Commands::parseStoredDateTime(text);
    if (parsed.isValid()) {
        const QString written = Commands::storedDateTime(parsed);
        const QDateTime again = Commands::parseStoredDateTime(written);
        if (!again.isValid() || again != parsed)
            abort();
        Commands::timeText(parsed.time());
        Commands::dateText(parsed.date());
    }
    return 0;
}
