#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

class QTimer;

// Reports removable disks that are mounted or unmounted while the program runs.
// Roots end with "/"; names are what the user sees for the disk.
class DiskSource : public QObject
{
    Q_OBJECT
public:
    explicit DiskSource(QObject *parent = nullptr) : QObject(parent) {}

signals:
    void diskArrived(const QString &root, const QString &name);
    void diskRemoved(const QString &root);
};

// One mounted volume as the system reports it.
struct MountedVolume {
    QString root;       // mount point, ending with "/"
    QString device;     // block device, e.g. /dev/sdb1
    QString name;       // label, or the mount folder's name
};

// Linux: polls the mounted volumes and reports removable ones that appear or
// go. Volumes mounted before the first poll are never reported.
class MountedDiskSource : public DiskSource
{
    Q_OBJECT
public:
    explicit MountedDiskSource(QObject *parent = nullptr, int intervalMs = 2000);

    // With intervalMs <= 0 there is no timer; the owner calls poll() itself.
    // One poll: compares the removable volumes with the previous poll.
    void poll();

    // Removable: the block device's (or its parent disk's) "removable" flag
    // under sysRoot is 1, or the volume is mounted under /media or /run/media.
    static bool isRemovable(const QString &device, const QString &root,
                            const QString &sysRoot = QStringLiteral("/sys"));

protected:
    virtual QList<MountedVolume> volumes() const;

private:
    QTimer *m_timer = nullptr;
    bool m_primed = false;
    QSet<QString> m_startRoots;            // present at start: never offered
    QList<MountedVolume> m_known;          // reported and still mounted
};
