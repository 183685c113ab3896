#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class QThread;
class VolumeLook;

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
    QString root;          // mount point, ending with "/"
    QString device;        // block device, e.g. /dev/sdb1
    QString name;          // label, or the mount folder's name
    bool answers = true;   // its disk answered the last question asked of it
};

// How the watch asks the system; an empty member asks the system itself.
struct VolumeQuestions {
    std::function<QByteArray()> mountTable;            // the text of /proc/self/mountinfo
    std::function<bool(const QString &root)> answers;  // whether the disk at root answers (a statfs)
    QString sysRoot = QStringLiteral("/sys");
    QString labels = QStringLiteral("/dev/disk/by-label");
};

// Linux: watches the mounted volumes and reports removable ones that appear or
// go. Volumes mounted before the first poll are never reported. Nothing here
// waits on a disk: the mount table is read in a thread of the source's own,
// each volume's disk is asked in a thread of its own, one at a time, and a
// disk that has not answered for a whole interval is left out (reported gone
// where it was reported) until it answers.
class MountedDiskSource : public DiskSource
{
    Q_OBJECT
public:
    explicit MountedDiskSource(QObject *parent = nullptr, int intervalMs = 2000,
                               VolumeQuestions questions = {});
    ~MountedDiskSource() override;

    // With intervalMs <= 0 there is no watch; the owner calls poll() itself.
    // One poll: compares the removable volumes with the previous poll.
    void poll();

    // Removable: the block device's (or its parent disk's) "removable" flag
    // under sysRoot is 1, or the volume is mounted under /media or /run/media.
    static bool isRemovable(const QString &device, const QString &root,
                            const QString &sysRoot = QStringLiteral("/sys"));

    // The removable volumes that mountTable (mountinfo's text) lists, the
    // last one mounted at a folder only, each named by its label where a
    // link in the folder labels leads to its device, else by the folder it is
    // mounted at. No disk is asked.
    static QList<MountedVolume> removableIn(const QByteArray &mountTable, const QString &sysRoot,
                                            const QString &labels);

protected:
    // The volumes as last seen: by the watch, or with no watch, now.
    virtual QList<MountedVolume> volumes() const;

private:
    void seen(const QList<MountedVolume> &now);

    std::unique_ptr<VolumeLook> m_look;    // with no watch
    QThread *m_watch = nullptr;
    QList<MountedVolume> m_seen;           // what the watch reported last
    bool m_primed = false;
    QSet<QString> m_startRoots;            // present at start: never offered
    QList<MountedVolume> m_known;          // reported and still mounted
};
