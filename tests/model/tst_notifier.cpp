#include "recordingnotifier.h"

#include <QtTest>

class TstNotifier : public QObject
{
    Q_OBJECT
private slots:
    void quietNotifierDeclines()
    {
        QCOMPARE(notifier().question(nullptr, "t", "x", Notifier::Yes | Notifier::No), int(Notifier::No));
        QCOMPARE(notifier().critical(nullptr, "t", "x", Notifier::Cancel), int(Notifier::Cancel));
        QVERIFY(notifier().saveFileName(nullptr, "", "", "").isEmpty());
    }
    void fakeRecordsAndAnswers()
    {
        RecordingNotifier fake;
        fake.answers << Notifier::No;
        QCOMPARE(notifier().question(nullptr, "Save", "Save?"), int(Notifier::No));
        QCOMPARE(notifier().warning(nullptr, "Warnning", "w"), int(Notifier::Ok));
        QCOMPARE(fake.titles(), QStringList({"Save", "Warnning"}));
    }
};

QTEST_GUILESS_MAIN(TstNotifier)
#include "tst_notifier.moc"
