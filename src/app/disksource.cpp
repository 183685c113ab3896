#include "app/disksource.h"

#include "app/applog.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <mutex>
#include <thread>

#include <sys/statfs.h>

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

// text with each escape (lead, then digits in base) as the byte it stands for.
QByteArray unescaped(const QByteArray &text, const QByteArray &lead, int digits, int base)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype digitsAt = i + lead.size();
        bool ok = false;
        int byte = 0;
        if (text.mid(i, lead.size()) == lead && digitsAt + digits <= text.size())
            byte = text.mid(digitsAt, digits).toInt(&ok, base);
        if (ok && byte >= 0 && byte < 256) {
            out += char(byte);
            i = digitsAt + digits - 1;
        } else {
            out += text.at(i);
        }
    }
    return out;
}

// A field of mountinfo: blanks, tabs and backslashes are octal escapes ("\040").
QString mountField(const QByteArray &field)
{
    return QFile::decodeName(unescaped(field, "\\", 3, 8));
}

// The label that a link in the folder labels gives the device (udev writes
// a blank in it as "\x20"); none where no link leads to it.
QString labelOf(const QString &device, const QString &labels)
{
    const QString node = QFileInfo(device).canonicalFilePath();
    if (node.isEmpty())
        return QString();
    QDirIterator it(labels, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        if (it.fileInfo().canonicalFilePath() == node)
            return QString::fromUtf8(unescaped(QFile::encodeName(it.fileName()), "\\x", 2, 16));
    }
    return QString();
}

// What the look knows of one volume's disk.
struct Asked
{
    bool asking = false;    // a question is under way
    bool late = false;      // ... and was under way at the look before too
    bool answered = false;  // the last question was answered
};

// Shared with the threads that ask the disks.
struct Disks
{
    std::mutex lock;
    QHash<QString, Asked> byRoot;
    std::function<void()> answered;   // told as a question is answered
};

} // namespace

// The removable volumes of the mount table and whether their disks answer.
// Each disk is asked in a thread of its own, never waited for; a disk whose
// question is under way is not asked again until it answers.
class VolumeLook
{
public:
    explicit VolumeLook(VolumeQuestions questions)
        : m_questions(std::move(questions))
    {
        if (!m_questions.mountTable) {
            m_questions.mountTable = [] {
                QFile table(QStringLiteral("/proc/self/mountinfo"));
                return table.open(QIODevice::ReadOnly) ? table.readAll() : QByteArray();
            };
        }
        if (!m_questions.answers) {
            m_questions.answers = [](const QString &root) {
                struct statfs fs;
                return ::statfs(QFile::encodeName(root).constData(), &fs) == 0 && fs.f_blocks > 0;
            };
        }
    }
    ~VolumeLook() { onAnswer({}); }

    // Tells told (in the thread that asked) each time a disk answers.
    void onAnswer(std::function<void()> told)
    {
        const std::lock_guard<std::mutex> lock(m_disks->lock);
        m_disks->answered = std::move(told);
    }

    // The volumes mounted now (again), or those of the look before, each
    // with whether its disk answers. Again: each disk is asked anew, but
    // where its question is still under way, which leaves it out.
    QList<MountedVolume> look(bool again)
    {
        if (again)
            m_volumes = MountedDiskSource::removableIn(m_questions.mountTable(), m_questions.sysRoot,
                                                       m_questions.labels);
        const std::lock_guard<std::mutex> lock(m_disks->lock);
        QSet<QString> roots;
        for (MountedVolume &v : m_volumes) {
            roots.insert(v.root);
            Asked &asked = m_disks->byRoot[v.root];
            if (again && asked.asking && !asked.late) {
                qCDebug(lcApp) << "disk not answering, left out until it does:" << v.root;
                asked.late = true;
            } else if (again && !asked.asking) {
                asked.asking = true;
                ask(v.root);
            }
            v.answers = asked.answered && !asked.late;
        }
        m_disks->byRoot.removeIf([&roots](const QHash<QString, Asked>::iterator it) {
            return !roots.contains(it.key()) && !it->asking;
        });
        return m_volumes;
    }

private:
    void ask(const QString &root)
    {
        std::thread([disks = m_disks, answers = m_questions.answers, root] {
            const bool answered = answers(root);
            const std::lock_guard<std::mutex> lock(disks->lock);
            disks->byRoot[root] = Asked{false, false, answered};
            if (disks->answered)
                disks->answered();
        }).detach();
    }

    VolumeQuestions m_questions;
    const std::shared_ptr<Disks> m_disks = std::make_shared<Disks>();
    QList<MountedVolume> m_volumes;
};

// Looks at the volumes in the thread it is moved to: at the start, every
// interval and as a disk answers; says each look.
class VolumeWatch : public QObject
{
    Q_OBJECT
public:
    VolumeWatch(VolumeQuestions questions, int intervalMs)
        : m_look(std::move(questions)), m_intervalMs(intervalMs)
    {
    }

    void start()
    {
        m_look.onAnswer([this] {
            QMetaObject::invokeMethod(this, [this] { emit seen(m_look.look(false)); }, Qt::QueuedConnection);
        });
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] { emit seen(m_look.look(true)); });
        timer->start(m_intervalMs);
        emit seen(m_look.look(true));
    }

signals:
    void seen(const QList<MountedVolume> &volumes);

private:
    VolumeLook m_look;
    const int m_intervalMs;
};

MountedDiskSource::MountedDiskSource(QObject *parent, int intervalMs, VolumeQuestions questions)
    : DiskSource(parent)
{
    if (intervalMs <= 0) {
        m_look = std::make_unique<VolumeLook>(std::move(questions));
        return;
    }
    m_watch = new QThread(this);
    auto *watch = new VolumeWatch(std::move(questions), intervalMs);
    watch->moveToThread(m_watch);
    connect(m_watch, &QThread::started, watch, &VolumeWatch::start);
    connect(m_watch, &QThread::finished, watch, &QObject::deleteLater);
    connect(watch, &VolumeWatch::seen, this, &MountedDiskSource::seen);
    m_watch->start();
}

MountedDiskSource::~MountedDiskSource()
{
    if (m_watch) {
        m_watch->quit();
        m_watch->wait();
    }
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

QList<MountedVolume> MountedDiskSource::removableIn(const QByteArray &mountTable, const QString &sysRoot,
                                                    const QString &labels)
{
    QList<MountedVolume> list;
    // "36 35 98:0 /mnt1 /mnt2 rw,noatime master:1 - ext3 /dev/root rw": the
    // folder mounted at fifth, the device second after the "-".
    for (const QByteArray &line : mountTable.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype dash = fields.indexOf("-");
        if (dash < 6 || dash + 2 >= fields.size())
            continue;
        MountedVolume v;
        const QString folder = mountField(fields.at(4));
        v.root = withSlash(folder);
        v.device = mountField(fields.at(dash + 2));
        // A later mount at the folder hides the earlier.
        list.removeIf([&v](const MountedVolume &m) { return m.root == v.root; });
        if (!isRemovable(v.device, v.root, sysRoot))
            continue;
        if (v.device.startsWith(QLatin1String("/dev/")))
            v.name = labelOf(v.device, labels);
        if (v.name.isEmpty())
            v.name = QDir(folder).dirName();
        if (v.name.isEmpty())
            v.name = v.root;
        list << v;
    }
    return list;
}

QList<MountedVolume> MountedDiskSource::volumes() const
{
    return m_look ? m_look->look(true) : m_seen;
}

void MountedDiskSource::seen(const QList<MountedVolume> &now)
{
    m_seen = now;
    poll();
}

void MountedDiskSource::poll()
{
    const QList<MountedVolume> now = volumes();
    QSet<QString> nowRoots;
    for (const MountedVolume &v : now)
        nowRoots.insert(v.root);
    if (!m_primed) {
        m_primed = true;
        m_startRoots = nowRoots;
        return;
    }
    // A disk present at start that is unmounted may come back as a new arrival.
    m_startRoots.intersect(nowRoots);

    const auto answering = [&now](const QString &root) {
        return std::any_of(now.cbegin(), now.cend(),
                           [&root](const MountedVolume &v) { return v.root == root && v.answers; });
    };
    for (int i = m_known.size() - 1; i >= 0; --i) {
        if (!answering(m_known.at(i).root)) {
            const QString root = m_known.takeAt(i).root;
            emit diskRemoved(root);
        }
    }
    for (const MountedVolume &v : now) {
        if (!v.answers || m_startRoots.contains(v.root))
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

#include "disksource.moc"
