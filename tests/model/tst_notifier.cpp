/*
 * Checks what notifier() answers when nobody is there to ask, what it answers while a
 * RecordingNotifier exists, and how withSuffix completes a typed file name.
 */
#include "recordingnotifier.h"

#include <QtTest>

class TstNotifier : public QObject
{
    Q_OBJECT
private slots:
    void quietNotifierDeclines()
    {
        // Declining takes the refusing button among those offered: No here, Cancel for the box
        // below that has nothing else, and an empty name for a file.
        QCOMPARE(notifier().question(nullptr, "t", "x", Notifier::Yes | Notifier::No), int(Notifier::No));
        QCOMPARE(notifier().critical(nullptr, "t", "x", Notifier::Cancel), int(Notifier::Cancel));
        QVERIFY(notifier().saveFileName(nullptr, "", "", "").isEmpty());
    }
    void fakeRecordsAndAnswers()
    {
        // Nothing hands this object to notifier(); declaring it is enough for the calls below to
        // reach it.
        RecordingNotifier fake;
        fake.answers << Notifier::No;
        QCOMPARE(notifier().question(nullptr, "Save", "Save?"), int(Notifier::No));
        // The question used up the single queued answer, so this call gets Ok.
        QCOMPARE(notifier().warning(nullptr, "Warnning", "w"), int(Notifier::Ok));
        QCOMPARE(fake.titles(), QStringList({"Save", "Warnning"}));
    }

    // A name typed into a save dialog gets the suffix its filter offers.
    void suffixOfASavedName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("without") << "/tmp/list" << "/tmp/list.addr";
        QTest::newRow("with") << "/tmp/list.addr" << "/tmp/list.addr";
        QTest::newRow("other case") << "/tmp/list.ADDR" << "/tmp/list.ADDR";
        // A different suffix is kept and "addr" added after it.
        QTest::newRow("another suffix") << "/tmp/list.txt" << "/tmp/list.txt.addr";
        QTest::newRow("dotted folder") << "/tmp/v1.addr/list" << "/tmp/v1.addr/list.addr";
        QTest::newRow("cancelled") << "" << "";
    }
    void suffixOfASavedName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QCOMPARE(withSuffix(typed, "addr"), saved);
    }
};

QTEST_GUILESS_MAIN(TstNotifier)
#include "tst_notifier.moc"
