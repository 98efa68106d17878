// The reminder file that the app and its helper program share, on any bytes:
// what is taken must write back to a file that reads the same.

#include "platform/ReminderFile.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto r = platform::ReminderFile::parse(bytes);
    if (r) {
        if (r->token.isEmpty() || r->dueMs < 0) __builtin_trap();
        const auto again = platform::ReminderFile::parse(r->toBytes());
        if (!again || again->token != r->token || again->title != r->title ||
            again->body != r->body || again->dueMs != r->dueMs || again->shownId != r->shownId)
            __builtin_trap();
    }
    return 0;
}
