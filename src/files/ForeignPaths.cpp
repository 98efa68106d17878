#include "files/ForeignPaths.h"

#include "files/OwnFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QStringList>

#include <algorithm>

Q_LOGGING_CATEGORY(lcForeignPaths, "pinvale.files.foreign")

namespace {

// `path` made absolute and clean, then with its deepest existing folder
// resolved as the system resolves it (symbolic links, "/proc/self/root"),
// the part that does not exist yet appended as it stands.
QString resolved(const QString &path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString head = clean;
    QString tail;
    while (!head.isEmpty()) {
        const QString real = QFileInfo(head).canonicalFilePath();
        if (!real.isEmpty()) return tail.isEmpty() ? real : QDir::cleanPath(real + tail);
        const qsizetype slash = head.lastIndexOf(QLatin1Char('/'));
        if (slash < 0) break;
        tail = head.sliced(slash) + tail;
        head.truncate(slash);
    }
    return clean;
}

bool inside(const QString &path, const QString &folder)
{
    if (folder.isEmpty()) return false;
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

bool insideOwnFolder(const QString &path)
{
    // The background folder lies inside the private folder; it is named on
    // its own all the same, in case it ever moves.
    for (const QString &folder :
         {OwnFiles::privateFolder(), OwnFiles::backgroundFolder(), OwnFiles::photoFolder()}) {
        if (folder.isEmpty()) continue;
        const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
        if (inside(path, clean) || inside(path, resolved(clean))) return true;
    }
    return false;
}

/**
 * namesOwnFile() for many records at once. A list from another phone holds
 * thousands of records whose photos lie in a few folders: asking the file
 * system about the app's folders and about each record's folder once, not
 * once a record, takes the gate from most of a second to a few milliseconds
 * at 10,000 records. The answer is namesOwnFile()'s for every path.
 */
class Gate {
public:
    Gate()
    {
        for (const QString &folder :
             {OwnFiles::privateFolder(), OwnFiles::backgroundFolder(), OwnFiles::photoFolder()}) {
            if (folder.isEmpty()) continue;
            const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
            m_folders << clean << resolved(clean);
        }
    }
    bool namesOwnFile(const QString &pathOrUrl)
    {
        const QString path = OwnFiles::localPath(pathOrUrl);
        if (path.isEmpty()) return false;
        if (path.contains(QChar(0))) return true;
        const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        return isOwn(clean) || isOwn(resolvedFile(clean));
    }

private:
    bool isOwn(const QString &path) const
    {
        return std::any_of(m_folders.cbegin(), m_folders.cend(),
                           [&](const QString &f) { return inside(path, f); });
    }
    // resolved() of a clean absolute path: a file that exists is resolved
    // itself (it may be a link); one that does not is its folder's
    // resolution with its name appended, which is what resolved() walks to.
    QString resolvedFile(const QString &clean)
    {
        if (QFileInfo::exists(clean)) return resolved(clean);
        const qsizetype slash = clean.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0) return resolved(clean);
        const QString folder = clean.first(slash);
        auto it = m_resolvedFolders.constFind(folder);
        if (it == m_resolvedFolders.cend()) it = m_resolvedFolders.insert(folder, resolved(folder));
        return QDir::cleanPath(*it + clean.sliced(slash));
    }

    QStringList m_folders;
    QHash<QString, QString> m_resolvedFolders;
};

} // namespace

namespace ForeignPaths {

QString identity(const QString &pathOrUrl)
{
    const QString path = OwnFiles::localPath(pathOrUrl);
    if (path.isEmpty() || path.contains(QChar(0))) return {};
    return resolved(path);
}

bool namesOwnFile(const QString &pathOrUrl)
{
    const QString path = OwnFiles::localPath(pathOrUrl);
    if (path.isEmpty()) return false;
    // A NUL ends the path where the system reads it: refused as one of ours.
    if (path.contains(QChar(0))) return true;
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return insideOwnFolder(clean) || insideOwnFolder(resolved(path));
}

qsizetype disarm(QList<PositionVO> &records)
{
    qsizetype cleared = 0;
    Gate gate;
    for (PositionVO &r : records) {
        if (r.url.isEmpty() || !gate.namesOwnFile(r.url)) continue;
        qCDebug(lcForeignPaths) << "an incoming record names a file of this app; path cleared";
        r.url.clear();
        ++cleared;
    }
    return cleared;
}

bool isStillNamed(const QString &pathOrUrl, const QList<PositionVO> &positions,
                  const QString &backgroundUrl, const QStringList &ownBackgrounds)
{
    const QString id = identity(pathOrUrl);
    if (id.isEmpty()) return false;
    // Only a path that ends in the same name can be the same file: the
    // resolving, which asks the file system, is kept for those.
    const QString name = QFileInfo(id).fileName();
    const auto same = [&id, &name](const QString &other) {
        return !other.isEmpty() && OwnFiles::localPath(other).endsWith(name) &&
               identity(other) == id;
    };
    if (same(backgroundUrl)) return true;
    for (const QString &own : ownBackgrounds)
        if (same(own)) return true;
    for (const PositionVO &r : positions)
        if (same(r.url)) return true;
    return false;
}

} // namespace ForeignPaths
