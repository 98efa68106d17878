// The folder listing of the picture catalogue on any bytes: whatever comes
// back holds only plain names that can be put into an address or a path.

#include "eigeneKlasse/ServerAbfrage.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray xml(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto entries = ServerAbfrage::readVerzeichnisbaum(xml);
    if (!entries) return 0;
    for (const LoadVO &entry : *entries) {
        if (!ServerAbfrage::isSafeName(entry.name) || entry.name.contains(QLatin1Char('/')) ||
            entry.name.toUtf8().size() > ServerAbfrage::maxNameBytes)
            __builtin_trap();
        const QUrl url = ServerAbfrage::pictureUrl(
            QStringLiteral("http://127.0.0.1:1/corvallo/pics"), QStringLiteral("./a/"), entry.name);
        if (!url.isValid() || !url.query().isEmpty() || !url.fragment().isEmpty() ||
            !url.path().startsWith(QLatin1String("/corvallo/pics/a/")))
            __builtin_trap();
    }
    return 0;
}
