#include "app/disksource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTimer>

namespace {

QString withSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

bool flagIsOne(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return f.readAll().trimmed() == "1";
}

} // namespace

MountedDiskSource::MountedDiskSource(QObject *parent, int intervalMs)
    : DiskSource(parent)
{
    if (intervalMs <= 0)
        return;
    m_timer = new QTimer(this);
    m_timer->setInterval(intervalMs);
    connect(m_timer, &QTimer::timeout, this, &MountedDiskSource::poll);
    QTimer::singleShot(0, this, &MountedDiskSource::poll);
    m_timer->start();
}

bool MountedDiskSource::isRemovable(const QString &device, const QString &root,
                                    const QString &sysRoot)
{
    const QString r = withSlash(root);
    if (r.startsWith(QLatin1String("/media/")) || r.startsWith(QLatin1String("/run/media/")))
        return true;
    if (!device.startsWith(QLatin1String("/dev/")))
        return false;
    // /dev/disk/by-label/... and the like are links to the real node.
    const QString canonical = QFileInfo(device).canonicalFilePath();
    const QString dev = QFileInfo(canonical.isEmpty() ? device : canonical).fileName();
    if (dev.isEmpty())
        return false;
    const QString classDir = sysRoot + QLatin1String("/class/block/") + dev;
    if (flagIsOne(classDir + QLatin1String("/removable")))
        return true;
    // A partition: the flag sits on its parent disk.
    if (QFileInfo::exists(classDir + QLatin1String("/partition"))) {
        const QString parent =
            QFileInfo(QFileInfo(classDir).canonicalFilePath()).dir().dirName();
        if (!parent.isEmpty() && flagIsOne(sysRoot + QLatin1String("/block/") + parent
                                           + QLatin1String("/removable")))
            return true;
    }
    return flagIsOne(sysRoot + QLatin1String("/block/") + dev + QLatin1String("/removable"));
}

QList<MountedVolume> MountedDiskSource::volumes() const
{
    QList<MountedVolume> list;
    const QList<QStorageInfo> mounted = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &s : mounted) {
        if (!s.isValid() || !s.isReady())
            continue;
        MountedVolume v;
        v.root = withSlash(s.rootPath());
        v.device = QString::fromLocal8Bit(s.device());
        v.name = s.name();
        if (v.name.isEmpty())
            v.name = QDir(s.rootPath()).dirName();
        if (v.name.isEmpty())
            v.name = v.root;
        if (isRemovable(v.device, v.root))
            list << v;
    }
    return list;
}

void MountedDiskSource::poll()
{
    const QList<MountedVolume> now = volumes();
    if (!m_primed) {
        m_primed = true;
        for (const MountedVolume &v : now)
            m_startRoots.insert(v.root);
        return;
    }
    QSet<QString> nowRoots;
    for (const MountedVolume &v : now)
        nowRoots.insert(v.root);
    // A disk present at start that is unmounted may come back as a new arrival.
    m_startRoots.intersect(nowRoots);

    for (int i = m_known.size() - 1; i >= 0; --i) {
        if (!nowRoots.contains(m_known.at(i).root)) {
            const QString root = m_known.takeAt(i).root;
            emit diskRemoved(root);
        }
    }
    for (const MountedVolume &v : now) {
        if (m_startRoots.contains(v.root))
            continue;
        bool known = false;
        for (const MountedVolume &k : m_known)
            known = known || k.root == v.root;
        if (!known) {
            m_known << v;
            emit diskArrived(v.root, v.name);
        }
    }
}
