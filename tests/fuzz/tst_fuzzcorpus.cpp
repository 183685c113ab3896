// The fuzz corpus (fuzz/corpus/<target>/): reproducers of faults found by
// fuzzing and by hand, and small valid inputs, replayed through the fuzz
// targets. A crash, a sanitizer report or a broken invariant fails the run.
// The fuzz programs refuse to run without the files they read beside them.

#include "childprocess.h"
#include "fuzztargets.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

using Target = int (*)(const uint8_t *, size_t);

const QList<QPair<QString, Target>> &targets()
{
    static const QList<QPair<QString, Target>> list = {
        {QStringLiteral("catalogue"), &fuzz::catalogue},
        {QStringLiteral("records"), &fuzz::records},
        {QStringLiteral("knxcodecs"), &fuzz::knxCodecs},
        {QStringLiteral("projectopen"), &fuzz::projectOpen},
        {QStringLiteral("groupaddr"), &fuzz::groupAddr},
    };
    return list;
}

} // namespace

class TstFuzzCorpus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { fuzz::setUp(); }

    void replay_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("file");
        for (int t = 0; t < targets().size(); ++t) {
            const QDir dir(QStringLiteral(FUZZ_CORPUS_DIR) + QLatin1Char('/') + targets().at(t).first);
            const QStringList files = dir.entryList(QDir::Files, QDir::Name);
            QVERIFY2(!files.isEmpty(), qPrintable(dir.path() + QStringLiteral(" holds no input")));
            for (const QString &f : files)
                QTest::newRow(qPrintable(targets().at(t).first + QLatin1Char('/') + f)) << t << dir.filePath(f);
        }
    }

    void replay()
    {
        QFETCH(int, target);
        QFETCH(QString, file);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray data = f.readAll();
        QCOMPARE(targets().at(target).second(reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size())),
                 0);
    }

    // A fuzz program stops at once, saying what it misses, when the catalogue
    // or the images are not beside it (every input would fail quietly and
    // nothing be fuzzed); with both it runs.
    void programNeedsItsFiles_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("beside");
        QTest::addColumn<QString>("missing");   // named on stderr; empty: it runs
        const QStringList images{QStringLiteral("sources.rcc")};
        for (const char *p : {"fuzz_catalogue", "fuzz_records", "fuzz_knxcodecs", "fuzz_projectopen", "fuzz_groupaddr"})
            QTest::addRow("%s without the catalogue", p) << p << images << "setting.db";
        QTest::newRow("without either") << "fuzz_projectopen" << QStringList() << "sources.rcc";
        QTest::newRow("with both") << "fuzz_projectopen" << (images + QStringList{"setting.db"}) << QString();
    }
    void programNeedsItsFiles()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, beside);
        QFETCH(QString, missing);
        // The program's own folder, on the build's file system so that links do.
        QTemporaryDir dir(testsupport::binDir() + QStringLiteral("/fuzz-alone-XXXXXX"));
        QVERIFY(dir.isValid());
        for (const QString &name : beside + QStringList{program}) {
            const QString from = testsupport::binDir() + QLatin1Char('/') + name;
            const QString to = dir.filePath(name);
            QVERIFY2(::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0
                         || QFile::copy(from, to),
                     qPrintable(from));
        }
        QProcess run;
        QVERIFY2(runToEnd(run, dir.filePath(program)), "the program did not end");
        const QString errors = QString::fromLocal8Bit(run.readAllStandardError());
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        if (missing.isEmpty()) {
            QCOMPARE(run.exitCode(), 0);
            QCOMPARE(errors, QString());
        } else {
            QVERIFY(run.exitCode() != 0);
            QVERIFY2(errors.contains(missing), qPrintable(errors));
        }
    }
};

QTEST_MAIN(TstFuzzCorpus)
#include "tst_fuzzcorpus.moc"
