// Reading an ".esf" file whose code page the program chooses, beside reading
// it in one code page named, for files of every shape: an export of many
// lines, one long line without a line break, one long word of accented
// letters. Choosing weighs a bounded sample, so the two should differ by a
// small factor whatever the shape. Run from the build's bin folder (Release
// build): QT_QPA_PLATFORM=offscreen build-rel/bin/bench_esfimport

#include "model/groupaddrio.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <utility>

class BenchEsfImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void importEsf_data();
    void importEsf();

private:
    QTemporaryDir m_dir;
};

void BenchEsfImport::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QTextCodec *big5 = QTextCodec::codecForName("Big5");
    QTextCodec *windows1252 = QTextCodec::codecForName("windows-1252");
    const auto write = [this](const QString &name, const QByteArray &bytes) {
        QFile f(m_dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    };
    // 60,000 addresses with Big5 names, about 3 MiB.
    QByteArray lines = "House\r\n";
    for (int i = 0; i < 60000; ++i)
        lines += QByteArray("Light.Floor.") + QByteArray::number(i / 4096) + '/' + QByteArray::number(i / 256 % 8) + '/'
            + QByteArray::number(i % 256) + '\t' + big5->fromUnicode(QString::fromUtf8("客廳燈 %1").arg(i))
            + "\tEIS 1 'Switching' (1 Bit)\tLow\t\r\n";
    write("lines.esf", lines);
    // 50,000 addresses with names of code page 936 among English ones.
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    QByteArray chinese = "House\r\n";
    for (int i = 0; i < 50000; ++i)
        chinese += QByteArray("Light.Floor.") + QByteArray::number(i / 4096) + '/' + QByteArray::number(i / 256 % 8)
            + '/' + QByteArray::number(i % 256) + '\t'
            + gbk->fromUnicode(i % 3 ? QString::fromUtf8("客厅灯 %1").arg(i) : QStringLiteral("Hall light %1").arg(i))
            + "\tEIS 1 'Switching' (1 Bit)\tLow\t\r\n";
    write("lines 936.esf", chinese);
    // 13.7 MB without a line break.
    write("one line.esf", "House " + big5->fromUnicode(QString::fromUtf8("客廳窗簾 場景 ")).repeated(1'250'000));
    // 13.7 MB of one word of accented letters.
    write("one word.esf", windows1252->fromUnicode(QString::fromUtf8("äöüéèà")).repeated(2'300'000));
}

void BenchEsfImport::importEsf_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("codePage");   // empty: the program chooses
    // Each file named in the code page it is written in, which is also the one chosen.
    const std::pair<const char *, const char *> files[] = {
        {"lines.esf", "Big5"}, {"lines 936.esf", "GB18030"}, {"one line.esf", "Big5"},
        {"one word.esf", "windows-1252"}};
    for (const auto &[file, codePage] : files) {
        QTest::addRow("%s, code page named", file) << QString::fromLatin1(file) << QByteArray(codePage);
        QTest::addRow("%s, chosen", file) << QString::fromLatin1(file) << QByteArray();
    }
}

void BenchEsfImport::importEsf()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, codePage);
    const QString path = m_dir.filePath(file);
    QBENCHMARK {
        const groupaddrio::ReadResult r = groupaddrio::importEsf(path, codePage);
        QVERIFY(r.error == groupaddrio::ReadResult::None || r.error == groupaddrio::ReadResult::BadLine);
    }
}

QTEST_MAIN(BenchEsfImport)
#include "bench_esfimport.moc"
