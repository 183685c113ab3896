#include "model/imagecache.h"

#include "model/modellog.h"
#include "model/regularfile.h"

#include <QCache>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QThreadPool>

#include <atomic>
#include <cstring>
#include <cmath>
#include <future>
#include <memory>

#if defined(Q_OS_LINUX)
#include <sys/stat.h>
#endif

namespace {

// Decoded and scaled images together; a 800 x 480 background is 1.5 MiB.
constexpr qsizetype CacheLimitBytes = 48 * 1024 * 1024;
// Past this, images that nothing shows any more are let go first.
constexpr qsizetype KeepUnusedBytes = 4 * 1024 * 1024;

QCache<QString, QPixmap> &cache()
{
    static QCache<QString, QPixmap> c(CacheLimitBytes);
    return c;
}

qint64 s_decodes = 0;

// Pictures read ahead whole at most this large; a larger one is decoded at
// the size it is shown when it is asked for.
constexpr qint64 ReadAheadMaxPixels = 2048 * 2048;

// Sizes read from file headers, by file identity: the most recently asked
// ones (a file replaced under its name comes with a new identity, so the
// table would otherwise grow with every file and every version of it).
constexpr int KeptHeaderSizes = 2048;

QCache<QString, QSize> &headerSizes()
{
    static QCache<QString, QSize> sizes(KeptHeaderSizes);
    return sizes;
}

// Opaque pictures from this many pixels on (page backgrounds) are kept at 24
// bits per pixel instead of 32: the same colours in three quarters of the
// memory. (At 16 bits a background's gradients show bands.) Icons and
// pictures with transparency keep their format.
constexpr qsizetype CompactFromPixels = 128 * 128;

bool isOpaque(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return true;
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

// The image in the format its pixmap keeps, converted where it was read (on a
// worker thread for prefetch()): large opaque pictures at 24 bits, other large
// ones premultiplied as the pixmap would convert them.
QImage prepared(QImage image)
{
    if (qsizetype(image.width()) * image.height() < CompactFromPixels)
        return image;
    if (isOpaque(image))
        image.convertTo(QImage::Format_RGB888);
    else if (image.format() == QImage::Format_ARGB32)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

// Pixels a full decode may hold: the reader's allocation limit at 32 bits per
// pixel; 0 when the limit is off.
qint64 largestPixels()
{
    const int megabytes = QImageReader::allocationLimit();
    return megabytes <= 0 ? 0 : qint64(megabytes) * 1024 * 1024 / 4;
}

bool overLimit(const QSize &size)
{
    const qint64 largest = largestPixels();
    return largest > 0 && size.isValid() && qint64(size.width()) * size.height() > largest;
}

// Reads a file front to back in blocks.
class ByteStream
{
public:
    explicit ByteStream(QIODevice &device) : m_device(device) {}

    // The next byte; -1 at the end.
    int get()
    {
        if (m_pos == m_block.size() && !fill())
            return -1;
        return uchar(m_block.at(m_pos++));
    }
    // Passes n bytes; false when the file ends first.
    bool skip(qint64 n)
    {
        while (n > 0) {
            if (m_pos == m_block.size() && !fill())
                return false;
            const qint64 step = qMin<qint64>(n, m_block.size() - m_pos);
            m_pos += step;
            n -= step;
        }
        return true;
    }
    // Moves to the next byte 0xFF; false when there is none.
    bool toNextFF()
    {
        for (;;) {
            if (m_pos == m_block.size() && !fill())
                return false;
            const char *at = m_block.constData() + m_pos;
            const void *found = std::memchr(at, 0xFF, size_t(m_block.size() - m_pos));
            if (found) {
                m_pos += static_cast<const char *>(found) - at;
                return true;
            }
            m_pos = m_block.size();
        }
    }

private:
    bool fill()
    {
        m_block = m_device.read(64 * 1024);
        m_pos = 0;
        return !m_block.isEmpty();
    }

    QIODevice &m_device;
    QByteArray m_block;
    qsizetype m_pos = 0;
};

// A JPEG stream after its start marker reaches its end marker. Segments are
// passed by their lengths (an embedded thumbnail's end marker is not taken
// for the picture's); in coded data a 0xFF is followed by 0 (a stuffed
// byte), a restart marker or the next marker.
bool jpegReachesItsEnd(ByteStream &in)
{
    for (;;) {
        if (!in.toNextFF())
            return false;
        in.get();
        int marker = in.get();
        while (marker == 0xFF)
            marker = in.get();
        if (marker < 0)
            return false;
        if (marker == 0xD9)
            return true;
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue;   // no segment follows
        const int high = in.get();
        const int low = in.get();
        if (low < 0)
            return false;
        const int length = (high << 8) | low;
        if (length < 2 || !in.skip(length - 2))
            return false;
    }
}

// A PNG file's chunks, each whole, reach its end chunk.
bool pngReachesItsEnd(QFile &file)
{
    const qint64 size = file.size();
    qint64 pos = 8;
    while (pos + 12 <= size) {
        if (!file.seek(pos))
            return false;
        const QByteArray head = file.read(8);
        if (head.size() != 8)
            return false;
        const quint32 length = (quint32(uchar(head[0])) << 24) | (quint32(uchar(head[1])) << 16)
                               | (quint32(uchar(head[2])) << 8) | quint32(uchar(head[3]));
        if (head.mid(4) == "IEND")
            return true;
        pos += 12 + qint64(length);
    }
    return false;
}

// A JPEG or PNG file whose data ends early (a copy cut short). The toolkit
// would show the part there is, or refuse it, with a complaint on stderr
// either way. Leaves the file at its start.
bool endsEarly(QFile &file)
{
    static const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);
    const QByteArray start = file.peek(8);
    bool early = false;
    if (start.startsWith(pngSignature)) {
        early = !pngReachesItsEnd(file);
    } else if (start.startsWith("\xff\xd8\xff")) {
        file.seek(2);
        ByteStream in(file);
        early = !jpegReachesItsEnd(in);
    }
    file.seek(0);
    return early;
}

// The picture in path decoded at size (the reader scales where the format
// can, JPEG; others are decoded whole and scaled once). An invalid size
// decodes it whole. A picture whose decode the reader's allocation limit
// would refuse is not read at all, so the reader has nothing to complain
// about on stderr.
QImage readImage(const QString &path, const QSize &size, Qt::TransformationMode mode)
{
    QFile file;
    if (!regularfile::open(file, path))
        return QImage();
    // The program's own pictures are whole.
    if (!path.startsWith(QLatin1Char(':')) && endsEarly(file)) {
        qCDebug(lcModel) << "picture ends early, not read:" << path;
        return QImage();
    }
    QImageReader reader(&file);
    const QSize whole = reader.size();
    const bool scaling = size.isValid() && !size.isEmpty() && size != whole;
    // Only JPEG decodes scaled without the whole picture in memory.
    const bool scaledDecode = scaling && reader.format() == "jpeg" && !overLimit(size);
    if (overLimit(whole) && !scaledDecode) {
        qCDebug(lcModel) << "picture over the decode limit, not read:" << path << whole;
        return QImage();
    }
    if (scaling) {
        reader.setScaledSize(size);
        reader.setQuality(mode == Qt::SmoothTransformation ? 100 : 0);
    }
    QImage image = reader.read();
    if (scaling && !image.isNull() && image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, mode);
    return image;
}

QPixmap toPixmap(QImage image)
{
    if (image.format() == QImage::Format_RGB888)
        return QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
    return QPixmap::fromImage(std::move(image));
}

// The thread prefetch() reads on. One is enough to have a page's pictures
// ready while the window is built; each more thread keeps memory of its own.
QThreadPool &readerPool()
{
    struct Readers : QThreadPool
    {
        Readers() { setMaxThreadCount(1); }
    };
    static Readers pool;
    return pool;
}

bool s_endsWithApplication = false;

void endWithApplication()
{
    s_endsWithApplication = false;
    ImageCache::endReadAhead();
}

// The reader pool, its reads ended as the application object goes (the
// object's destructor runs the routine; one made later ties them again).
QThreadPool &readers()
{
    if (!s_endsWithApplication) {
        s_endsWithApplication = true;
        qAddPostRoutine(endWithApplication);
    }
    return readerPool();
}

// An image prefetch() reads. Until a worker takes it up, the GUI thread may
// take it back and read it itself rather than wait for the worker.
struct Prefetch
{
    enum State { Queued, Reading, TakenBack };
    std::atomic<int> state{Queued};
    std::promise<QImage> promise;
    std::shared_future<QImage> image = promise.get_future().share();
};

// Images prefetch() reads or has read, by file key, until a pixmap is made of them.
QHash<QString, std::shared_ptr<Prefetch>> &pending()
{
    static QHash<QString, std::shared_ptr<Prefetch>> images;
    return images;
}

// The status change time to the finest step the system keeps, and the file's
// inode: a picture written a moment after the last one still differs.
QString changeStamp(const QFileInfo &fi)
{
#if defined(Q_OS_LINUX)
    struct stat st;
    if (::stat(QFile::encodeName(fi.filePath()).constData(), &st) == 0)
        return QString::number(qint64(st.st_ctim.tv_sec)) + QLatin1Char('.')
               + QString::number(qint64(st.st_ctim.tv_nsec)) + QLatin1Char('|')
               + QString::number(quint64(st.st_ino));
#endif
    return QString::number(fi.metadataChangeTime().toMSecsSinceEpoch());
}

// Identity of the file behind path: built-in images never change, files are
// told apart by size, modification time and status change time (which a
// copy that keeps the modification time still changes).
QString fileKey(const QString &path)
{
    if (path.startsWith(QLatin1Char(':')))
        return path;
    const QFileInfo fi(path);
    if (!fi.exists())
        return path + QStringLiteral("|missing");
    return path + QLatin1Char('|') + QString::number(fi.size()) + QLatin1Char('|')
           + QString::number(fi.lastModified().toMSecsSinceEpoch()) + QLatin1Char('|') + changeStamp(fi);
}

qsizetype costOf(const QPixmap &p)
{
    const qsizetype bytes = qsizetype(p.width()) * p.height() * qMax(1, p.depth() / 8);
    return qMax<qsizetype>(1, bytes);
}

// Drops the entries whose pixmap no item, icon or scene shares any more.
void dropUnused()
{
    const QList<QString> keys = cache().keys();
    for (const QString &key : keys) {
        const QPixmap *p = cache().object(key);
        if (p && !p->isNull() && p->isDetached())
            cache().remove(key);
    }
}

QPixmap remember(const QString &key, const QPixmap &p)
{
    const qsizetype cost = costOf(p);
    if (cost > CacheLimitBytes)
        return p;
    if (cache().totalCost() + cost > KeepUnusedBytes)
        dropUnused();
    cache().insert(key, new QPixmap(p), cost);
    return p;
}

QPixmap decoded(const QString &path, const QString &key)
{
    if (const QPixmap *p = cache().object(key))
        return *p;
    QPixmap pixmap;
    std::shared_ptr<Prefetch> ahead = pending().take(key);
    int queued = Prefetch::Queued;
    if (ahead && !ahead->state.compare_exchange_strong(queued, Prefetch::TakenBack)) {
        pixmap = toPixmap(ahead->image.get());   // being read: wait for it
    } else if (!path.isEmpty()) {
        if (!ahead)
            ++s_decodes;
        qCDebug(lcModel) << "decoding image" << path;
        pixmap = toPixmap(prepared(readImage(path, QSize(), Qt::FastTransformation)));
    }
    return remember(key, pixmap);
}

} // namespace

namespace ImageCache {

QPixmap pixmap(const QString &path)
{
    return decoded(path, fileKey(path));
}

QPixmap scaled(const QString &path, const QSize &size, Qt::AspectRatioMode aspect, Qt::TransformationMode mode)
{
    const QString key = fileKey(path);
    const QString scaledKey = key + QStringLiteral("|%1x%2|%3|%4")
                                        .arg(size.width())
                                        .arg(size.height())
                                        .arg(int(aspect))
                                        .arg(int(mode));
    if (const QPixmap *p = cache().object(scaledKey))
        return *p;
    // A picture not yet read whole is decoded at the size asked for; only
    // that is kept.
    if (!path.isEmpty() && !cache().contains(key) && !pending().contains(key)) {
        const QSize original = imageSize(path);
        const QSize target = scaledSize(path, size, aspect);
        if (!target.isEmpty() && target != original && target.width() <= original.width()
            && target.height() <= original.height()) {
            ++s_decodes;
            qCDebug(lcModel) << "decoding image" << path << "at" << target;
            return remember(scaledKey, toPixmap(prepared(readImage(path, target, mode))));
        }
    }
    const QPixmap original = decoded(path, key);
    if (original.isNull() || original.size() == size)
        return remember(scaledKey, original);
    return remember(scaledKey, QPixmap::fromImage(original.toImage().scaled(size, aspect, mode)));
}

QSize imageSize(const QString &path)
{
    const QString key = fileKey(path);
    if (const QPixmap *p = cache().object(key))
        return p->size();
    if (const QSize *known = headerSizes().object(key))
        return *known;
    QFile file;
    const QSize size = regularfile::open(file, path) ? QImageReader(&file).size() : QSize();
    headerSizes().insert(key, new QSize(size));
    return size;
}

QSize scaledSize(const QString &path, const QSize &size, Qt::AspectRatioMode aspect)
{
    const QSize original = imageSize(path);
    if (!original.isValid() || original.isEmpty() || original == size)
        return original;
    return original.scaled(size, aspect);
}

QString thumbnailPath(const QString &path)
{
    const QLatin1String images(":/images/");
    if (!path.startsWith(images))
        return QString();
    const QString thumb = QStringLiteral(":/thumbs/") + path.mid(images.size());
    return QFile::exists(thumb) ? thumb : QString();
}

QPixmap thumbnail(const QString &path, int side)
{
    const QString thumb = side <= ThumbnailSide ? thumbnailPath(path) : QString();
    const QSize square(side, side);
    if (side > ThumbnailSide || (side == ThumbnailSide && thumb.isEmpty()))
        return scaled(path, square, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (side == ThumbnailSide)
        return pixmap(thumb);
    // Smaller ones come from the ThumbnailSide one: a file is decoded once
    // for every thumbnail size.
    const QString key = fileKey(thumb.isEmpty() ? path : thumb) + QStringLiteral("|thumb%1").arg(side);
    if (const QPixmap *p = cache().object(key))
        return *p;
    const QPixmap base = thumbnail(path, ThumbnailSide);
    return remember(key, base.isNull() ? base
                                       : QPixmap::fromImage(base.toImage().scaled(square, Qt::KeepAspectRatio,
                                                                                  Qt::SmoothTransformation)));
}

void prefetch(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (path.isEmpty())
            continue;
        const QString key = fileKey(path);
        if (cache().contains(key) || pending().contains(key))
            continue;
        // A large picture (a photo) is shown scaled: read ahead whole it
        // would cost its full size for nothing.
        const QSize size = imageSize(path);
        if (size.isValid() && qint64(size.width()) * size.height() > ReadAheadMaxPixels)
            continue;
        ++s_decodes;
        qCDebug(lcModel) << "reading image ahead" << path;
        auto ahead = std::make_shared<Prefetch>();
        pending().insert(key, ahead);
        readers().start([ahead, path] {
            int queued = Prefetch::Queued;
            if (ahead->state.compare_exchange_strong(queued, Prefetch::Reading))
                ahead->promise.set_value(prepared(readImage(path, QSize(), Qt::FastTransformation)));
        });
    }
}

void dropPrefetched()
{
    for (const std::shared_ptr<Prefetch> &ahead : std::as_const(pending())) {
        int queued = Prefetch::Queued;
        if (ahead->state.compare_exchange_strong(queued, Prefetch::TakenBack))
            --s_decodes;   // never read
    }
    pending().clear();
}

void endReadAhead()
{
    dropPrefetched();
    readerPool().clear();
    readerPool().waitForDone();
}

QString problem(const QString &path)
{
    const QString name = QDir::toNativeSeparators(path);
    const auto unreadable = [&name](const QString &reason) {
        return QCoreApplication::translate("ImageCache", "The picture %1 cannot be read: %2").arg(name, reason);
    };
    QFile file;
    QString reason;
    if (!regularfile::open(file, path, regularfile::Links::Follow, &reason))
        return unreadable(reason);
    QImageReader reader(&file);
    if (!reader.canRead())
        return QCoreApplication::translate("ImageCache", "The file %1 is not a picture.").arg(name);
    const QSize size = reader.size();
    if (overLimit(size)) {
        const qint64 largest = largestPixels();
        return QCoreApplication::translate("ImageCache",
                                           "The picture %1 is too large: %2 x %3 pixels. The program takes "
                                           "pictures of at most %4 pixels (e.g. %5 x %5).")
            .arg(name)
            .arg(size.width())
            .arg(size.height())
            .arg(QLocale().toString(largest))
            .arg(int(std::sqrt(double(largest))));
    }
    file.close();
    // Decoded at the size a chooser shows it anyway.
    if (thumbnail(path, ThumbnailSide).isNull())
        return unreadable(QCoreApplication::translate("ImageCache", "the file is damaged or incomplete"));
    return QString();
}

qint64 decodeCount()
{
    return s_decodes;
}

qint64 keptBytes()
{
    return cache().totalCost();
}

qsizetype keptSizes()
{
    return headerSizes().size();
}

void clear()
{
    cache().clear();
    headerSizes().clear();
    dropPrefetched();
}

} // namespace ImageCache
