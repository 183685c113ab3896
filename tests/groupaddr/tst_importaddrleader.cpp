// The import window: each import emits the file's entries or shows why it
// read nothing, stays silent when the file dialog is cancelled, and closes
// after every attempt.
#include "recordingnotifier.h"

#include "groupaddr/importaddrleader.h"

#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TstImportAddrLeader : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void importOnce_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file");      // empty: dialog cancelled
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("emitted");
        QTest::addColumn<QString>("message");   // a text the warning holds

        const QByteArray header = "Name\tAddress\tType\tPriority\tFlags\n";
        const QByteArray good = "Lights.Floor 1.Kitchen\t1/0/7\tSwitching (1 Bit)\tLow\t\n";
        QTest::newRow("esf") << "esf" << "a.esf" << header + good + good
                             << QStringList{"1/0/7;Kitchen;1 Bit", "1/0/7;Kitchen;1 Bit"} << "";
        QTest::newRow("esf, header only") << "esf" << "b.esf" << header << QStringList() << "";
        QTest::newRow("esf, bad third line") << "esf" << "c.esf" << header + good + "x\t1/1/1\n"
                                             << QStringList() << "Line 3 of the file";
        // Addresses the panel cannot take are left out and named, the rest imported.
        const QByteArray outside = "A.B.16/0/1\tOutside\t(1 Bit)\tLow\t\n";
        QTest::newRow("esf, main group 16")
            << "esf" << "g.esf" << header + outside + good << QStringList{"1/0/7;Kitchen;1 Bit"}
            << "1 of the 2 addresses in the file \"" + m_dir.filePath("g.esf") + "\" lie in main groups 16 "
                   "to 31 and were left out; the panel takes main groups 0 to 15 only.\nline 2: 16/0/1";
        QByteArray sevenOutside;
        for (int main = 16; main < 23; ++main)
            sevenOutside += "A.B." + QByteArray::number(main) + "/0/1\tx\t(1 Bit)\n";
        QTest::newRow("esf, seven left out")
            << "esf" << "h.esf" << header + good + sevenOutside << QStringList{"1/0/7;Kitchen;1 Bit"}
            << "line 3: 16/0/1\nline 4: 17/0/1\nline 5: 18/0/1\nline 6: 19/0/1\nline 7: 20/0/1\nand 2 more";
        QTest::newRow("esf, all left out") << "esf" << "i.esf" << outside + outside << QStringList()
                                           << "2 of the 2 addresses";
        QTest::newRow("esf, missing file") << "esf" << "missing.esf" << QByteArray()
                                           << QStringList() << "Cannot read the file";
        QTest::newRow("esf, cancelled") << "esf" << "" << QByteArray() << QStringList() << "";
        QTest::newRow("addr") << "addr" << QString::fromUtf8("地址.addr")
                              << QByteArray("1/2/3;1 Bit;\xE6\xB3\xB5\n")
                              << QStringList{QString::fromUtf8("1/2/3;泵;1 Bit")} << "";
        QTest::newRow("addr, empty") << "addr" << "e.addr" << QByteArray() << QStringList() << "";
        QTest::newRow("addr, RS485 rows") << "addr" << "f.addr" << QByteArray("12/34;Pump\n")
                                          << QStringList() << "Line 1 of the file";
        QTest::newRow("addr, cancelled") << "addr" << "" << QByteArray() << QStringList() << "";
    }
    void importOnce()
    {
        QFETCH(QString, button);
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QStringList, emitted);
        QFETCH(QString, message);
        const QString path = file.isEmpty() ? QString() : m_dir.filePath(file);
        if (!file.startsWith("missing")) {
            QFile f(path);
            QVERIFY(file.isEmpty() || (f.open(QIODevice::WriteOnly) && f.write(content) == content.size()));
        }

        RecordingNotifier rec;
        rec.openNames << path;
        QPointer<ImportAddrLeader> w = new ImportAddrLeader;
        QCOMPARE(w->windowModality(), Qt::ApplicationModal);
        QSignalSpy spy(w.data(), &ImportAddrLeader::eSetGroupAddrData);
        w->findChild<QPushButton *>("pushButton_import_" + button)->click();

        QStringList got;
        if (!spy.isEmpty())
            for (const GroupAddrData &e : spy.at(0).at(0).value<QList<GroupAddrData>>())
                got << e.addr + ';' + e.name + ';' + e.length;
        QCOMPARE(spy.count(), emitted.isEmpty() ? 0 : 1);
        QCOMPARE(got, emitted);
        if (message.isEmpty()) {
            QVERIFY(rec.messages.isEmpty());
        } else {
            QCOMPARE(rec.messages.size(), 1);
            QCOMPARE(rec.messages.at(0).icon, Notifier::Warning);
            QVERIFY2(rec.messages.at(0).text.contains(message), qPrintable(rec.messages.at(0).text));
            QVERIFY2(rec.messages.at(0).text.contains(file), qPrintable(rec.messages.at(0).text));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
    }

    void tooLargeFileIsRefused()
    {
        const QString path = m_dir.filePath("big.esf");
        QFile sparse(path);
        QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(300'000'000));
        sparse.close();
        RecordingNotifier rec;
        rec.openNames << path;
        auto *w = new ImportAddrLeader;
        QSignalSpy spy(w, &ImportAddrLeader::eSetGroupAddrData);
        w->findChild<QPushButton *>("pushButton_import_esf")->click();
        QCOMPARE(spy.count(), 0);
        QCOMPARE(rec.messages.size(), 1);
        QCOMPARE(rec.messages.at(0).text, "The file \"" + path + "\" holds 286.1 MiB; an address export is "
                                          "never larger than 64 MiB. Nothing was imported.");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void cancelCloses()
    {
        QPointer<ImportAddrLeader> w = new ImportAddrLeader;
        QSignalSpy spy(w.data(), &ImportAddrLeader::eSetGroupAddrData);
        w->findChild<QPushButton *>("pushButton_cancel")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
        QCOMPARE(spy.count(), 0);
    }
};

QTEST_MAIN(TstImportAddrLeader)
#include "tst_importaddrleader.moc"
