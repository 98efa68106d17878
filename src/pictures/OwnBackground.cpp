#include "pictures/OwnBackground.h"

#include "Sprache/Lang.h"
#include "app/UserInterface.h"
#include "eigeneKlasse/AppVars.h"
#include "files/OwnFiles.h"
#include "store/StoreLimits.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <unistd.h>

namespace {
// The n-th candidate for `name` in `folder`: the name itself, then "_2", "_3", … before ".jpg".
QString candidate(const QString &folder, const QString &name, int n)
{
    if (n < 2) return folder + QLatin1Char('/') + name;
    return folder + QLatin1Char('/') + name.chopped(4) + QStringLiteral("_%1.jpg").arg(n);
}

// Enough for every picture of one second, and a bound for a folder that
// refuses everything.
constexpr int kMaxCandidates = 1000;
} // namespace

QString OwnBackground::ownPictureName(const QDateTime &t)
{
    const QDate d = t.date();
    const QTime h = t.time();
    return QStringLiteral("IMG%1%2%3%4%5%6.jpg")
        .arg(d.year())
        .arg(d.month() - 1)
        .arg(d.dayOfWeek() % 7)
        .arg(h.hour())
        .arg(h.minute())
        .arg(h.second());
}

OwnBackground::Written OwnBackground::write(const QByteArray &bytes, const QDateTime &t)
{
    Written w;
    const QString folder = OwnFiles::backgroundFolder();
    if (!OwnFiles::makePrivateFolder(folder)) {
        w.error = QStringLiteral("the folder %1 cannot be made").arg(folder);
        return w;
    }
    const QString name = ownPictureName(t);
    for (int n = 1; n <= kMaxCandidates; ++n) {
        const QString path = candidate(folder, name, n);
        QFile out(path);
        // Created here or not at all: the name is taken by whoever creates
        // the file first, so two writers never share one.
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) continue;
            w.error = out.errorString();
            return w;
        }
        const bool ok = OwnFiles::makePrivate(out.handle()) && out.write(bytes) == bytes.size() &&
                        out.flush() && ::fsync(out.handle()) == 0;
        if (!ok) {
            w.error = out.errorString();
            out.remove();
            return w;
        }
        out.close();
        if (out.error() != QFileDevice::NoError) {
            w.error = out.errorString();
            out.remove();
            return w;
        }
        w.path = path;
        return w;
    }
    w.error = QStringLiteral("no free name for %1").arg(name);
    return w;
}

bool OwnBackground::hasRoom(qsizetype more)
{
    return AppVars::background_array_own.size() + more <= StoreLimits::maxOwnBackgrounds;
}

QString OwnBackground::fullText()
{
    return Lang::own("own_pictures_full",
                     "The picture strip is full: at most %1 own pictures can be kept. "
                     "Delete some to make room.")
        .arg(StoreLimits::maxOwnBackgrounds);
}

bool OwnBackground::enter(const QString &path)
{
    // The store keeps no more than this; a picture past it would silently
    // push the oldest one out at the next write.
    if (!hasRoom()) return false;
    AppVars::addOwnBackground(QUrl::fromLocalFile(path).toString());
    if (UserInterface *ui = UserInterface::current()) ui->reloadBackground();
    return true;
}
