/*
 * Unpacks single entries from a zip archive in memory and packs one KML document into a new
 * archive, both through libzip. The two readers share one path: open the archive over the caller's
 * bytes, find an entry index, then read that entry in chunks under a byte limit. A failing step
 * returns an empty result and puts its reason in `error`. The writer reports failure by an empty
 * result alone, and frees its libzip handles by hand, whereas the readers use owning pointers.
 */
#include "files/ZipArchive.h"

#include <zip.h>

#include <memory>

namespace {

struct ArchiveCloser {
    // Discarding closes the archive without writing anything back, which suits one opened
    // read-only.
    void operator()(zip_t *z) const { zip_discard(z); }
};
struct FileCloser {
    void operator()(zip_file_t *f) const { zip_fclose(f); }
};

// The entry that holds the document, or -1.
zip_int64_t kmlEntry(zip_t *z)
{
    const zip_int64_t count = zip_get_num_entries(z, 0);
    zip_int64_t topLevel = -1, anywhere = -1;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *name = zip_get_name(z, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!name) continue;
        const QString n = QString::fromUtf8(name);
        // The whole path is compared, so "files/doc.kml" does not win here and only counts as a
        // nested ".kml". With "files/a.kml", "b.kml" and "doc.kml" the result is 2; without the
        // last it is 1.
        if (n.compare(QLatin1String("doc.kml"), Qt::CaseInsensitive) == 0) return i;
        if (!n.endsWith(QLatin1String(".kml"), Qt::CaseInsensitive)) continue;
        if (topLevel < 0 && !n.contains(QLatin1Char('/'))) topLevel = i;
        if (anywhere < 0) anywhere = i;
    }
    return topLevel >= 0 ? topLevel : anywhere;
}

} // namespace

namespace {

using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

// Opens the archive in `bytes` (which must outlive it); null with `error` set.
Archive openArchive(const QByteArray &bytes, QString *error)
{
    zip_error_t ze;
    zip_error_init(&ze);
    // The 0 leaves ownership of the buffer with the caller: libzip reads `bytes` in place and
    // never frees it.
    zip_source_t *source =
        zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &ze);
    if (!source) {
        *error = QStringLiteral("not a zip archive");
        zip_error_fini(&ze);
        return nullptr;
    }
    Archive z(zip_open_from_source(source, ZIP_RDONLY, &ze));
    if (!z) {
        // Only a successful open takes over the source, so it must be released here.
        zip_source_free(source);
        *error = QStringLiteral("not a zip archive (%1)")
                     .arg(QString::fromUtf8(zip_error_strerror(&ze)));
    }
    zip_error_fini(&ze);
    return z;
}

// The entry's bytes, read up to `maxBytes`: the size in the archive's
// directory is a claim, so the reading stops at the limit, not at what the
// header says.
QByteArray readEntry(zip_t *z, zip_int64_t entry, qint64 maxBytes, QString *error)
{
    std::unique_ptr<zip_file_t, FileCloser> f(zip_fopen_index(z, zip_uint64_t(entry), 0));
    if (!f) {
        *error = QStringLiteral("a document of the archive cannot be unpacked (%1)")
                     .arg(QString::fromUtf8(zip_strerror(z)));
        return {};
    }
    QByteArray out;
    char buffer[64 * 1024];
    for (;;) {
        const zip_int64_t n = zip_fread(f.get(), buffer, sizeof buffer);
        if (n < 0) {
            *error = QStringLiteral("a document of the archive is damaged (%1)")
                         .arg(QString::fromUtf8(zip_file_strerror(f.get())));
            return {};
        }
        // An entry of zero length also ends here, giving an empty result with `error` untouched;
        // only `error` tells it from a failure.
        if (n == 0) break;
        // Checked before appending, so `out` never exceeds the limit, while an entry of exactly
        // `maxBytes` passes. With a limit of 100000, chunks of 65536 and 40000 bytes add up to
        // 105536 and are refused.
        if (out.size() + n > maxBytes) {
            *error = QStringLiteral("a document of the archive is larger than %1 MiB")
                         .arg(maxBytes / (1024 * 1024));
            return {};
        }
        out.append(buffer, qsizetype(n));
    }
    return out;
}

} // namespace

QByteArray ZipArchive::kmlOfKmz(const QByteArray &archive, qint64 maxBytes, QString *error,
                                QString *name)
{
    const Archive z = openArchive(archive, error);
    if (!z) return {};
    const zip_int64_t entry = kmlEntry(z.get());
    if (entry < 0) {
        *error = QStringLiteral("the archive holds no KML document");
        return {};
    }
    // Set before the entry is read, so the caller gets the path even when unpacking then fails.
    if (name)
        *name = QString::fromUtf8(zip_get_name(z.get(), zip_uint64_t(entry), ZIP_FL_ENC_GUESS));
    return readEntry(z.get(), entry, maxBytes, error);
}

QByteArray ZipArchive::file(const QByteArray &archive, const QString &name, qint64 maxBytes,
                            QString *error)
{
    const Archive z = openArchive(archive, error);
    if (!z) return {};
    // Without a no-case flag the lookup is case-sensitive, unlike the search for the KML document.
    const zip_int64_t entry = zip_name_locate(z.get(), name.toUtf8().constData(), ZIP_FL_ENC_GUESS);
    if (entry < 0) {
        *error = QStringLiteral("the archive holds no %1").arg(name);
        return {};
    }
    return readEntry(z.get(), entry, maxBytes, error);
}

QByteArray ZipArchive::kmzOf(const QByteArray &kml)
{
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t *target = zip_source_buffer_create(nullptr, 0, 0, &ze);
    zip_error_fini(&ze);
    if (!target) return {};
    // The archive is written into `target`, which must outlive zip_close().
    zip_source_keep(target);
    zip_t *z = zip_open_from_source(target, ZIP_TRUNCATE, nullptr);
    if (!z) {
        // Two references are held, one from creation and one from the keep, and the failed open
        // took neither.
        zip_source_free(target);
        zip_source_free(target);
        return {};
    }
    zip_source_t *doc = zip_source_buffer(z, kml.constData(), zip_uint64_t(kml.size()), 0);
    if (!doc || zip_file_add(z, "doc.kml", doc, ZIP_FL_ENC_UTF_8) < 0) {
        // The archive owns `doc` only once the add has succeeded.
        if (doc) zip_source_free(doc);
        zip_discard(z);
        zip_source_free(target);
        return {};
    }
    // The document is read from `kml` during this call, not when it was added, so that buffer must
    // stay unchanged until then. A failed close leaves the archive open, hence the discard.
    if (zip_close(z) < 0) {
        zip_discard(z);
        zip_source_free(target);
        return {};
    }
    QByteArray out;
    zip_stat_t st;
    if (zip_source_stat(target, &st) == 0 && (st.valid & ZIP_STAT_SIZE) &&
        zip_source_open(target) == 0) {
        out.resize(qsizetype(st.size));
        const zip_int64_t n = zip_source_read(target, out.data(), st.size);
        zip_source_close(target);
        // A short read yields nothing rather than a truncated archive.
        if (n != zip_int64_t(st.size)) out.clear();
    }
    zip_source_free(target);
    return out;
}
