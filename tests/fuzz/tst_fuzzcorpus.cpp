// The fuzz corpus (fuzz/corpus/<target>/): reproducers of faults found by
// fuzzing and by hand, and small valid inputs, replayed through the fuzz
// targets. A crash, a sanitizer report or a broken invariant fails the run.

#include "fuzztargets.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

using Target = int (*)(const uint8_t *, size_t);

const QList<QPair<QString, Target>> &targets()
{
    static const QList<QPair<QString, Target>> list = {
        {QStringLiteral("catalogue"), &fuzz::catalogue},
        {QStringLiteral("records"), &fuzz::records},
        {QStringLiteral("knxcodecs"), &fuzz::knxCodecs},
        {QStringLiteral("projectopen"), &fuzz::projectOpen},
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
};

QTEST_MAIN(TstFuzzCorpus)
#include "tst_fuzzcorpus.moc"
