// The image cache: one read per file however often and at whatever sizes an
// image is asked for, a file replaced under the same name read again,
// unreadable files answered with a null pixmap without being read again,
// files that are no regular files never waited on, and pictures read ahead
// on worker threads handed out as a read would give them, the reads ending
// with the application.

#include "childprocess.h"
#include "fifowatchdog.h"
#include "photofile.h"

#include "model/imagecache.h"

#include <QBuffer>
#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstdlib>
#include <sys/stat.h>

namespace {

bool writePng(const QString &path, const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image.save(path, "PNG");
}

// Names the folder of pictures a child process of this test reads ahead.
const char *const ChildPictures = "TST_IMAGECACHE_READ_AHEAD";

// The child: a program that starts, reads every picture of folder ahead and
// ends at once, its application object going while the reads are under way.
int readAheadAndEnd(const QString &folder)
{
    int argc = 1;
    char name[] = "tst_imagecache";
    char *argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    const QDir dir(folder);
    QStringList paths;
    for (const QString &entry : dir.entryList(QDir::Files | QDir::System, QDir::Name))
        paths << dir.filePath(entry);
    ImageCache::prefetch(paths);
    return 0;
}

} // namespace

class TstImageCache : public QObject
{
    Q_OBJECT
public:
    static void initMain()
    {
        const QString folder = qEnvironmentVariable(ChildPictures);
        if (!folder.isEmpty())
            std::exit(readAheadAndEnd(folder));
    }

private:
    QTemporaryDir m_dir;

private slots:
    void init() { ImageCache::clear(); }

    void oneReadForEverySizeAsked()
    {
        const QString path = m_dir.filePath("icon.png");
        QVERIFY(writePng(path, QSize(40, 20), Qt::red));
        const qint64 before = ImageCache::decodeCount();

        const QPixmap original = ImageCache::pixmap(path);
        QCOMPARE(original.size(), QSize(40, 20));
        QCOMPARE(original.toImage().pixelColor(0, 0), QColor(Qt::red));
        const QPixmap half = ImageCache::scaled(path, QSize(20, 20), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(half.size(), QSize(20, 10));
        const QPixmap stretched =
            ImageCache::scaled(path, QSize(10, 30), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QCOMPARE(stretched.size(), QSize(10, 30));
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(ImageCache::pixmap(path).cacheKey(), original.cacheKey());
            QCOMPARE(ImageCache::scaled(path, QSize(20, 20), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                         .cacheKey(),
                     half.cacheKey());
        }
        QCOMPARE(ImageCache::decodeCount() - before, qint64(1));
    }

    void fileReplacedUnderTheSameNameIsReadAgain()
    {
        const QString path = m_dir.filePath("100.png");
        QVERIFY(writePng(path, QSize(8, 8), Qt::red));
        QCOMPARE(ImageCache::pixmap(path).toImage().pixelColor(0, 0), QColor(Qt::red));
        const QPixmap redScaled = ImageCache::scaled(path, QSize(4, 4), Qt::KeepAspectRatio, Qt::FastTransformation);

        // A save writes another picture of the same size under the same name.
        QVERIFY(writePng(path, QSize(8, 8), Qt::blue));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        file.close();

        const qint64 before = ImageCache::decodeCount();
        QCOMPARE(ImageCache::pixmap(path).toImage().pixelColor(0, 0), QColor(Qt::blue));
        const QPixmap blueScaled = ImageCache::scaled(path, QSize(4, 4), Qt::KeepAspectRatio, Qt::FastTransformation);
        QCOMPARE(blueScaled.toImage().pixelColor(0, 0), QColor(Qt::blue));
        QVERIFY(blueScaled.cacheKey() != redScaled.cacheKey());
        QCOMPARE(ImageCache::decodeCount() - before, qint64(1));
    }

    // A copy that keeps the modification time (cp -p, an archive, a disk
    // with coarse times) brings another picture of the same size.
    void fileReplacedWithItsOldTimeIsReadAgain()
    {
        const QString path = m_dir.filePath("101.png");
        QVERIFY(writePng(path, QSize(8, 8), Qt::red));
        const QDateTime stamp = QFileInfo(path).lastModified();
        const qint64 redSize = QFileInfo(path).size();
        QCOMPARE(ImageCache::pixmap(path).toImage().pixelColor(0, 0), QColor(Qt::red));

        QVERIFY(writePng(path, QSize(8, 8), Qt::green));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
        file.close();
        QCOMPARE(QFileInfo(path).size(), redSize);
        QCOMPARE(QFileInfo(path).lastModified(), stamp);

        QCOMPARE(ImageCache::pixmap(path).toImage().pixelColor(0, 0), QColor(Qt::green));
    }

    void unreadableFileGivesNullOnce_data()
    {
        QTest::addColumn<QByteArray>("content");   // empty: no file at all
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not an image") << QByteArray("no picture here");
    }
    void unreadableFileGivesNullOnce()
    {
        QFETCH(QByteArray, content);
        const QString path = m_dir.filePath(QStringLiteral("bad-%1.png").arg(QTest::currentDataTag()));
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        const qint64 before = ImageCache::decodeCount();
        QVERIFY(ImageCache::pixmap(path).isNull());
        QVERIFY(ImageCache::scaled(path, QSize(10, 10), Qt::KeepAspectRatio, Qt::SmoothTransformation).isNull());
        QVERIFY(ImageCache::pixmap(path).isNull());
        QCOMPARE(ImageCache::decodeCount() - before, qint64(1));

        // Once a readable picture is there, it is shown.
        QVERIFY(writePng(path, QSize(3, 3), Qt::green));
        QCOMPARE(ImageCache::pixmap(path).size(), QSize(3, 3));
    }

    // A picture that is no regular file is missing to every read, ahead or
    // not, and no read waits on it; a picture behind it is still read.
    void specialFilesAreMissing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("ahead");
        for (const bool ahead : {false, true}) {
            const char *how = ahead ? ", read ahead" : "";
            QTest::addRow("FIFO%s", how) << "fifo" << ahead;
            QTest::addRow("link to a FIFO%s", how) << "link" << ahead;
            QTest::addRow("folder%s", how) << "folder" << ahead;
        }
    }
    void specialFilesAreMissing()
    {
        QFETCH(QString, kind);
        QFETCH(bool, ahead);
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        const QString path = m_dir.filePath(QStringLiteral("special-%1.png").arg(tag));
        const QString fifo = kind == "link" ? m_dir.filePath(QStringLiteral("fifo-%1").arg(tag)) : path;
        if (kind == "folder") {
            QVERIFY(QDir().mkdir(path));
        } else {
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
            if (kind == "link")
                QVERIFY(QFile::link(fifo, path));
        }
        const QString next = m_dir.filePath(QStringLiteral("next-%1.png").arg(tag));
        QVERIFY(writePng(next, QSize(300, 200), Qt::blue));

        FifoWatchdog watchdog(kind == "folder" ? QStringList() : QStringList{fifo});
        if (ahead)
            ImageCache::prefetch({path, next});
        QVERIFY(!ImageCache::imageSize(path).isValid());
        QVERIFY(ImageCache::pixmap(path).isNull());
        QVERIFY(ImageCache::scaled(path, QSize(10, 10), Qt::KeepAspectRatio, Qt::SmoothTransformation).isNull());
        QVERIFY(ImageCache::thumbnail(path, 20).isNull());
        QCOMPARE(ImageCache::pixmap(next).toImage().pixelColor(150, 100), QColor(Qt::blue));
        QVERIFY2(!watchdog.stop(), "a read waited on the FIFO");
    }

    // A user's picture may be a link to a picture: it is read as the picture.
    void linkToAPictureIsRead()
    {
        const QString picture = m_dir.filePath("linked-target.png");
        const QString link = m_dir.filePath("linked.png");
        QVERIFY(writePng(picture, QSize(30, 20), Qt::green));
        QVERIFY(QFile::link(picture, link));
        QCOMPARE(ImageCache::imageSize(link), QSize(30, 20));
        ImageCache::prefetch({link});
        QCOMPARE(ImageCache::pixmap(link).toImage().pixelColor(15, 10), QColor(Qt::green));
    }

    // The read-ahead ends with the application object: a program that ends
    // while pictures are read ahead exits cleanly, a FIFO among them too.
    void readAheadEndsWithTheApplication_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("pictures") << false;
        QTest::newRow("a FIFO and pictures") << true;
    }
    void readAheadEndsWithTheApplication()
    {
        QFETCH(bool, fifo);
        QTemporaryDir pictures;
        QVERIFY(pictures.isValid());
        if (fifo)
            QCOMPARE(::mkfifo(QFile::encodeName(pictures.filePath("000.png")).constData(), 0600), 0);
        // Noise, so that each picture takes a while to decode.
        QImage noise(700, 700, QImage::Format_RGB32);
        QRandomGenerator random(7);
        for (int y = 0; y < noise.height(); ++y) {
            auto *line = reinterpret_cast<quint32 *>(noise.scanLine(y));
            for (int x = 0; x < noise.width(); ++x)
                line[x] = random.generate() | 0xff000000u;
        }
        for (int i = 1; i <= 24; ++i)
            QVERIFY(noise.save(pictures.filePath(QStringLiteral("%1.png").arg(i, 3, 10, QLatin1Char('0'))), "PNG"));

        QProcessEnvironment env;
        env.insert(QString::fromLatin1(ChildPictures), pictures.path());
        for (int run = 0; run < 5; ++run) {
            QProcess child;
            QVERIFY2(runToEnd(child, QCoreApplication::applicationFilePath(), {}, env, 30000),
                     "the program did not end");
            const QByteArray errors = child.readAllStandardError();
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, errors.constData());
            QCOMPARE(errors, QByteArray());
        }
    }

    void emptyPathReadsNothing()
    {
        const qint64 before = ImageCache::decodeCount();
        QVERIFY(ImageCache::pixmap(QString()).isNull());
        QVERIFY(ImageCache::scaled(QString(), QSize(5, 5), Qt::KeepAspectRatio, Qt::FastTransformation).isNull());
        QCOMPARE(ImageCache::decodeCount(), before);
    }

    // Large opaque pictures are kept at 24 bits with their exact colours;
    // icons and pictures with transparency keep their format. Sizes come from the header alone.
    void largeOpaquePicturesKeptCompact_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("depth");
        QTest::newRow("large opaque") << QSize(480, 720) << QColor(Qt::darkCyan) << 24;
        QTest::newRow("large, transparent corner") << QSize(480, 720) << QColor(0, 0, 255, 128) << 32;
        QTest::newRow("small opaque icon") << QSize(56, 56) << QColor(Qt::darkCyan) << 32;
    }
    void largeOpaquePicturesKeptCompact()
    {
        QFETCH(QSize, size);
        QFETCH(QColor, color);
        QFETCH(int, depth);
        const QString path = m_dir.filePath(QStringLiteral("compact-%1.png").arg(QTest::currentDataTag()));
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::darkCyan);
        image.setPixelColor(0, 0, color);
        QVERIFY(image.save(path, "PNG"));

        const qint64 before = ImageCache::decodeCount();
        QCOMPARE(ImageCache::imageSize(path), size);
        QCOMPARE(ImageCache::scaledSize(path, QSize(60, 60), Qt::KeepAspectRatio), size.scaled(60, 60, Qt::KeepAspectRatio));
        QCOMPARE(ImageCache::decodeCount(), before);

        const QPixmap pixmap = ImageCache::pixmap(path);
        QCOMPARE(pixmap.size(), size);
        QCOMPARE(pixmap.depth(), depth);
        const QColor centre = pixmap.toImage().pixelColor(size.width() / 2, size.height() / 2);
        const QColor expected(Qt::darkCyan);
        QCOMPARE(centre, expected);
        QCOMPARE(ImageCache::decodeCount() - before, qint64(1));
    }

    // A picture read ahead is the picture a read gives, in the same format,
    // read once, whether the worker got to it or it is taken back.
    void readAheadGivesWhatAReadGives_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("corner");   // invalid: no file
        QTest::addColumn<bool>("dropped");    // let go before it is asked for
        for (const bool dropped : {false, true}) {
            const char *when = dropped ? ", dropped" : "";
            QTest::addRow("large opaque%s", when) << QSize(480, 800) << QColor(Qt::darkCyan) << dropped;
            QTest::addRow("large translucent%s", when) << QSize(480, 720) << QColor(0, 0, 255, 128) << dropped;
            QTest::addRow("small icon%s", when) << QSize(96, 96) << QColor(Qt::red) << dropped;
            QTest::addRow("missing%s", when) << QSize() << QColor() << dropped;
        }
    }
    void readAheadGivesWhatAReadGives()
    {
        QFETCH(QSize, size);
        QFETCH(QColor, corner);
        QFETCH(bool, dropped);
        const QString path = m_dir.filePath(QStringLiteral("ahead-%1.png").arg(QTest::currentDataTag()));
        if (corner.isValid()) {
            QImage image(size, QImage::Format_ARGB32);
            image.fill(QColor(200, 120, 40));
            image.setPixelColor(0, 0, corner);
            QVERIFY(image.save(path, "PNG"));
        }
        const QPixmap read = ImageCache::pixmap(path);
        ImageCache::clear();

        const qint64 before = ImageCache::decodeCount();
        ImageCache::prefetch({path, path, QString()});
        if (dropped)
            ImageCache::dropPrefetched();
        const QPixmap ahead = ImageCache::pixmap(path);
        QCOMPARE(ahead.isNull(), read.isNull());
        QCOMPARE(ahead.depth(), read.depth());
        QCOMPARE(ahead.toImage(), read.toImage());
        QCOMPARE(ImageCache::pixmap(path).cacheKey(), ahead.cacheKey());
        // A dropped read the worker had already made is the one read more.
        QVERIFY(ImageCache::decodeCount() - before >= 1);
        QVERIFY(ImageCache::decodeCount() - before <= (dropped ? 2 : 1));
    }

    // What is in the cache or already on its way is not read again.
    void readAheadSkipsWhatIsThere()
    {
        const QString shown = m_dir.filePath("shown.png");
        const QString next = m_dir.filePath("next.png");
        QVERIFY(writePng(shown, QSize(200, 200), Qt::red));
        QVERIFY(writePng(next, QSize(200, 200), Qt::blue));
        const QPixmap pixmap = ImageCache::pixmap(shown);

        const qint64 before = ImageCache::decodeCount();
        ImageCache::prefetch({shown, next});
        ImageCache::prefetch({next, shown});
        QCOMPARE(ImageCache::decodeCount() - before, qint64(1));
        QCOMPARE(ImageCache::pixmap(next).toImage().pixelColor(100, 100), QColor(Qt::blue));
        QCOMPARE(ImageCache::pixmap(shown).cacheKey(), pixmap.cacheKey());
        QCOMPARE(ImageCache::decodeCount() - before, qint64(1));
    }

    // A file written anew after it was read ahead shows its new picture.
    void fileReplacedAfterReadAheadIsReadAgain()
    {
        const QString path = m_dir.filePath("200.png");
        QVERIFY(writePng(path, QSize(300, 300), Qt::red));
        ImageCache::prefetch({path});

        QVERIFY(writePng(path, QSize(300, 300), Qt::blue));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        file.close();

        QCOMPARE(ImageCache::pixmap(path).toImage().pixelColor(150, 150), QColor(Qt::blue));
        ImageCache::dropPrefetched();
    }

    // A JPEG or PNG whose data ends early is refused alike, never shown in
    // part, and the toolkit says nothing on stderr; the same pictures whole
    // are shown, a JPEG's embedded thumbnail and a progressive JPEG's many
    // scans included.
    void cutShortPicturesAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("cut");
        for (const char *kind : {"PNG", "JPEG named .png", "progressive JPEG", "JPEG with a thumbnail"}) {
            QTest::addRow("%s, whole", kind) << QString::fromLatin1(kind) << false;
            QTest::addRow("%s, cut short", kind) << QString::fromLatin1(kind) << true;
        }
    }
    void cutShortPicturesAreRefused()
    {
        QFETCH(QString, kind);
        QFETCH(bool, cut);
        QTest::failOnWarning(QRegularExpression(".*"));
        QImage image(200, 150, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x, y, (x * y) & 255));
        QByteArray data;
        {
            QBuffer buffer(&data);
            QVERIFY(buffer.open(QIODevice::WriteOnly));
            QImageWriter writer(&buffer, kind == "PNG" ? "PNG" : "JPEG");
            writer.setProgressiveScanWrite(kind == "progressive JPEG");
            QVERIFY(writer.write(image));
        }
        if (kind == "JPEG with a thumbnail") {
            // An application segment holding a whole small JPEG, end marker included.
            QByteArray thumb;
            QBuffer buffer(&thumb);
            QVERIFY(buffer.open(QIODevice::WriteOnly));
            QVERIFY(image.scaled(20, 15).save(&buffer, "JPEG"));
            const QByteArray body = QByteArray("Exif\0\0", 6) + thumb;
            QByteArray segment("\xff\xe1", 2);
            segment.append(char((body.size() + 2) >> 8)).append(char((body.size() + 2) & 0xff)).append(body);
            data.insert(2, segment);
        }
        if (cut)
            data.truncate(data.size() * 3 / 4);
        const QString path = m_dir.filePath(QStringLiteral("%1-%2.png").arg(kind).arg(cut));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
        file.close();

        const QString problem = ImageCache::problem(path);
        const QPixmap whole = ImageCache::pixmap(path);
        const QPixmap scaled = ImageCache::scaled(path, QSize(50, 50), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (cut) {
            QVERIFY2(problem.contains("damaged or incomplete"), qPrintable(problem));
            QVERIFY(whole.isNull());
            QVERIFY(scaled.isNull());
        } else {
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            QCOMPARE(whole.size(), QSize(200, 150));
            QCOMPARE(scaled.size(), QSize(200, 150).scaled(50, 50, Qt::KeepAspectRatio));
        }
    }

    // The sizes read from file headers are kept for the files asked last,
    // not for every file ever asked.
    void headerSizesStayBounded()
    {
        const QString path = m_dir.filePath("icon.png");
        QVERIFY(writePng(path, QSize(4, 3), Qt::red));
        QCOMPARE(ImageCache::imageSize(path), QSize(4, 3));
        const int asked = 20000;
        for (int i = 0; i < asked; ++i)
            QVERIFY(!ImageCache::imageSize(m_dir.filePath(QStringLiteral("gone-%1.png").arg(i))).isValid());
        QVERIFY2(ImageCache::keptSizes() < asked / 4, qPrintable(QString::number(ImageCache::keptSizes())));
        QCOMPARE(ImageCache::imageSize(path), QSize(4, 3));
        ImageCache::clear();
        QCOMPARE(ImageCache::keptSizes(), 0);
    }

    // Why a picture cannot be taken, in words; the toolkit says nothing on
    // stderr meanwhile. A picture whose whole decode passes the limit is too
    // large even where a scaled decode would fit: the panel decodes it whole.
    void problemSaysWhy_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("limitMiB");   // 0: the toolkit's default
        QTest::addColumn<QStringList>("words");   // empty: no problem
        // The largest square the toolkit's limit takes at 32 bits per pixel.
        const int side = int(std::sqrt(QImageReader::allocationLimit() * 1024.0 * 1024.0 / 4));
        QTest::newRow("10000 x 10000 PNG") << "huge.png" << 0
                                           << QStringList{"is too large", "10000 x 10000",
                                                          QStringLiteral("%1 x %1").arg(side), "huge.png"};
        QTest::newRow("photo over a lower limit")
            << "photo.png" << 16 << QStringList{"is too large", "3000 x 2000", "2048 x 2048"};
        QTest::newRow("photo") << "photo.png" << 0 << QStringList{};
        QTest::newRow("text named .png") << "notes.png" << 0 << QStringList{"is not a picture", "notes.png"};
        QTest::newRow("missing") << "gone.png" << 0 << QStringList{"cannot be read", "gone.png"};
        QTest::newRow("folder") << "folder.png" << 0 << QStringList{"cannot be read", "folder.png"};
    }
    void problemSaysWhy()
    {
        QFETCH(QString, file);
        QFETCH(int, limitMiB);
        QFETCH(QStringList, words);
        QTest::failOnWarning(QRegularExpression(".*"));
        const QString path = m_dir.filePath(file);
        if (file == "huge.png" && !QFile::exists(path)) {
            // 1 bit per pixel: a small file and image, 400 MB at 32 bits.
            QImage huge(10000, 10000, QImage::Format_Mono);
            huge.fill(0);
            QVERIFY(huge.save(path, "PNG"));
        }
        if (file == "photo.png" && !QFile::exists(path))
            QVERIFY(writePhoto(path, QSize(3000, 2000)));
        if (file == "notes.png") {
            QFile notes(path);
            QVERIFY(notes.open(QIODevice::WriteOnly));
            notes.write("not a picture\n");
        }
        if (file == "folder.png")
            QVERIFY(QDir().mkpath(path));
        const int limit = QImageReader::allocationLimit();
        if (limitMiB)
            QImageReader::setAllocationLimit(limitMiB);
        const QString problem = ImageCache::problem(path);
        const QPixmap shown = ImageCache::scaled(path, QSize(80, 80), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QImageReader::setAllocationLimit(limit);
        for (const QString &word : words)
            QVERIFY2(problem.contains(word), qPrintable(problem));
        QCOMPARE(problem.isEmpty(), words.isEmpty());
        if (words.isEmpty())
            QCOMPARE(shown.size(), QSize(80, 53));
    }
};

QTEST_MAIN(TstImageCache)
#include "tst_imagecache.moc"
