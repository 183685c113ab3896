// The time switch page: weekday selectors tied to their flags by name, and
// the editor it opens, whose result replaces only the mode and the rows.
#include "placementcheck.h"
#include "timeswitchtestsupport.h"

#include "general/timeswitchalterwidget.h"
#include "general/timeswitchsetwidget.h"
#include "general/timeswitchwidget.h"

#include <QComboBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace timeswitchtest;

namespace {

// Starts at Sunday. weekdayFlagsByName() does index arithmetic modulo 7 on this list, and each
// name must also be a key in flagOf().
const QStringList Days = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};

// Gives a pointer to member, so one expression, data.*flagOf(day), can both read and set the flag
// of a day known only at run time. A name outside the table yields a null member pointer, which
// must not be dereferenced.
int DataTimeswitchStru::*flagOf(const QString &day)
{
    static const QHash<QString, int DataTimeswitchStru::*> flags = {
        {"SUN", &DataTimeswitchStru::Sun_enable}, {"MON", &DataTimeswitchStru::Mon_enable},
        {"TUE", &DataTimeswitchStru::Tue_enable}, {"WED", &DataTimeswitchStru::Wed_enable},
        {"THU", &DataTimeswitchStru::Thu_enable}, {"FRI", &DataTimeswitchStru::Fri_enable},
        {"SAT", &DataTimeswitchStru::Sat_enable}};
    return flags.value(day);
}

// Picks the first push button not hidden within the page. isVisibleTo() is used because most tests
// never show the page, and isVisible() would then be false for each button. The tests click the
// result directly, so the button that opens the editor has to stay the first visible one.
QPushButton *settingButton(TimeswitchSetWidget &page)
{
    for (QPushButton *b : page.findChildren<QPushButton *>())
        if (b->isVisibleTo(&page))
            return b;
    return nullptr;
}

} // namespace

class TstTimeswitchPage : public QObject
{
    Q_OBJECT

private slots:
    // No record is imported here, so this fixes the page's own defaults.
    void newPageEnablesEveryDay()
    {
        TimeswitchSetWidget page;
        for (const QString &day : Days)
            QCOMPARE(page.weekdayBox(day)->currentText(), QStringLiteral("enable"));
    }

    // Each weekday travels alone, in both directions, whatever the record's order.
    void weekdayFlagsByName_data()
    {
        // One row per weekday, so a failure names the day whose box and flag are mismatched.
        QTest::addColumn<QString>("day");
        for (const QString &day : Days)
            QTest::newRow(qPrintable(day)) << day;
    }

    void weekdayFlagsByName()
    {
        QFETCH(QString, day);
        // The expectations below rely on record() leaving the other six flags at 1. Index 0 of a
        // box stands for flag 0 and index 1 for flag 1.
        DataTimeswitchStru data = record(0, {});
        data.*flagOf(day) = 0;
        TimeswitchSetWidget page;
        page.importParameter(&data);
        for (const QString &d : Days)
            QCOMPARE(page.weekdayBox(d)->currentIndex(), d == day ? 0 : 1);

        // Now the other direction: the cleared day is switched on and a different one off. For
        // "FRI", index 5, the other is (5 + 3) % 7 = 1, "MON". An offset of 3 can never land on
        // the same day in a list of seven.
        page.weekdayBox(day)->setCurrentIndex(1);
        const QString other = Days.at((Days.indexOf(day) + 3) % 7);
        page.weekdayBox(other)->setCurrentIndex(0);
        const DataTimeswitchStru *saved = page.getTimeswitchData();
        for (const QString &d : Days)
            QCOMPARE(saved->*flagOf(d), d == other ? 0 : 1);
    }

    // A flag with no matching entry leaves the box without a selection. Saving must not write that
    // -1 back: the 5 survives until the user really picks an entry, and only then becomes 0.
    void unknownFlagIsKept()
    {
        DataTimeswitchStru data = record(0, {});
        data.Wed_enable = 5;
        TimeswitchSetWidget page;
        page.importParameter(&data);
        QCOMPARE(page.weekdayBox("WED")->currentIndex(), -1);
        QCOMPARE(page.getTimeswitchData()->Wed_enable, 5);
        page.weekdayBox("WED")->setCurrentIndex(0);
        QCOMPARE(page.getTimeswitchData()->Wed_enable, 0);
    }

    // One flag is cleared in the record and another in the page's box before the editor opens.
    // Both must survive OK, which shows that the editor's result is merged into the page's record
    // instead of replacing it.
    void editorOkReplacesModeAndRowsOnly()
    {
        DataTimeswitchStru data = record(0, {"1 08:00 A", "7 06:00 G"});
        data.Fri_enable = 0;
        TimeswitchSetWidget page;
        page.importParameter(&data);
        page.weekdayBox("MON")->setCurrentIndex(0);

        settingButton(page)->click();
        // The QPointer turns null when the editor is deleted, so the QTRY_VERIFY(!editor) further
        // down waits for the deletion itself and not just for the window to close.
        QPointer<TimeSwitchWidget> editor = shownWindow<TimeSwitchWidget>();
        QVERIFY(editor);
        // The window is modal, yet click() has already returned, so the page must open it without
        // a blocking exec().
        QCOMPARE(editor->windowModality(), Qt::ApplicationModal);
        editor->findChild<QComboBox *>("comboBox_mode")->setCurrentIndex(1);
        editor->findChild<QPushButton *>("pushButton_ok")->click();
        QTRY_VERIFY(!editor);

        const DataTimeswitchStru *saved = page.getTimeswitchData();
        QCOMPARE(saved->switch_mode, 1);
        // The row of day 1 goes with mode 0; after the change to mode 1 only the row of day 7 is
        // left.
        QCOMPARE(texts(saved->node_l), QStringList{"7 06:00 G"});
        QCOMPARE(saved->Fri_enable, 0);
        QCOMPARE(saved->Mon_enable, 0);
        QCOMPARE(saved->Sun_enable, 1);

        // Opened again, the editor starts from the page's record as it now stands.
        settingButton(page)->click();
        editor = shownWindow<TimeSwitchWidget>();
        QVERIFY(editor);
        // With mode 1 and the day 7 row saved, the reopened editor must come up on day 7 and not
        // on the days of mode 0.
        QCOMPARE(editor->shownDay(), 7);
        editor->findChild<QPushButton *>("pushButton_cancel")->click();
        QTRY_VERIFY(!editor);
    }

    // The editor opens centred on the page's window, its telegram window
    // centred on the editor.
    void editorWindowsOpenCentred()
    {
        DataTimeswitchStru data = record(0, {"0 08:00 A"});
        TimeswitchSetWidget page;
        page.importParameter(&data);
        page.setGeometry(150, 100, 500, 400);
        page.show();
        // Centring is measured on real window geometry, so here, unlike in the other tests, the
        // page is shown and each window is waited for before it is compared.
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        settingButton(page)->click();
        QPointer<TimeSwitchWidget> editor = shownWindow<TimeSwitchWidget>();
        QVERIFY(editor);
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        // An empty text means the placement is right; otherwise the text tells what is off and
        // becomes the failure message.
        QString wrong = placementcheck::misplaced(editor, &page);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

        // The record's only row is on day 0 and is expected in the Sunday list. Selecting it gives
        // the alter button a row to work on.
        editor->findChild<QListWidget *>("listWidget_sun")->setCurrentRow(0);
        editor->findChild<QPushButton *>("pushButton_time_alter")->click();
        QPointer<TimeswitchAlterWidget> telegrams = shownWindow<TimeswitchAlterWidget>();
        QVERIFY(telegrams);
        QVERIFY(QTest::qWaitForWindowExposed(telegrams));
        wrong = placementcheck::misplaced(telegrams, editor);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        telegrams->close();
        editor->close();
        QTRY_VERIFY(!editor);
    }

    // Both kinds of edit, mode and rows, are made before cancelling, so the editor has to work on
    // its own copy until OK is pressed.
    void editorCancelChangesNothing()
    {
        DataTimeswitchStru data = record(0, {"1 08:00 A"});
        TimeswitchSetWidget page;
        page.importParameter(&data);
        settingButton(page)->click();
        QPointer<TimeSwitchWidget> editor = shownWindow<TimeSwitchWidget>();
        QVERIFY(editor);
        editor->findChild<QComboBox *>("comboBox_mode")->setCurrentIndex(1);
        editor->findChild<QPushButton *>("pushButton_delete")->click();
        editor->findChild<QPushButton *>("pushButton_cancel")->click();
        QTRY_VERIFY(!editor);
        const DataTimeswitchStru *saved = page.getTimeswitchData();
        QCOMPARE(saved->switch_mode, 0);
        QCOMPARE(texts(saved->node_l), QStringList{"1 08:00 A"});
    }
};

// The class with Q_OBJECT lives in this .cpp file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(TstTimeswitchPage)
#include "tst_timeswitchpage.moc"
