// The air-meter settings dialog: tabs that follow the page count while
// hidden pages keep their contents, a save that checks and stores only the
// pages in use, in their order, and the fixed name, lengths and position.

#include "dialogtestsupport.h"

#include "dialogs/airmetersettingdialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

using namespace dialogtest;

namespace {

AirMeter_S meter(int pageNum, int pages = AirMeterPageCount)
{
    AirMeter_S m;
    m.panel = knx();
    m.name = QStringLiteral("Stored name");
    m.pos = QPointF(0, 30);
    m.page_num = pageNum;
    m.pages = QList<AirMeterPage_S>(pages);
    for (int k = 0; k < pages; ++k) {
        m.pages[k].aqi_addr = QStringLiteral("%1/0/1").arg(k + 1);
        m.pages[k].aqi_length = 1;
        for (int f = 0; f < AirMeterFuncCount; ++f) {
            m.pages[k].functions[f].addr = QStringLiteral("%1/%2/1").arg(k + 1).arg(f + 1);
            m.pages[k].functions[f].function_id = (f + 2) % 5;
            m.pages[k].functions[f].length = 0;
        }
    }
    return m;
}

QStringList tabTexts(const AirMeterSettingDialog &d)
{
    QStringList t;
    for (int i = 0; i < d.tab_pages->count(); ++i)
        t << d.tab_pages->tabText(i);
    return t;
}

// Opens a dialog on the record and records what it emits.
struct Opened {
    std::unique_ptr<AirMeterSettingDialog> dialog;
    QList<AirMeter_S> saved;
    int updates = 0;

    explicit Opened(const AirMeter_S &record)
        : dialog(new AirMeterSettingDialog(nullptr, record.panel))
    {
        QObject::connect(dialog.get(), &AirMeterSettingDialog::eSaveAirMeterParameter,
                         [this](const AirMeter_S &m) { saved << m; });
        QObject::connect(dialog.get(), &MySettingWidget::eNeedUpdate, [this] { ++updates; });
        dialog->setParameter(record);
    }
    void ok() { dialog->btn_ok->click(); }
};

} // namespace

class TstAirMeterDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(testsupport::registerImages());
        QVERIFY(usePanel(knx()));
    }

    void tabsOnOpening_data()
    {
        QTest::addColumn<int>("pageNum");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("one page") << 1 << QStringList{"Page1"};
        QTest::newRow("three pages") << 3 << QStringList{"Page1", "Page2", "Page3"};
        QTest::newRow("page count 0") << 0 << QStringList{"Page1"};
        QTest::newRow("page count 9") << 9 << QStringList{"Page1", "Page2", "Page3", "Page4"};
    }

    void tabsOnOpening()
    {
        QFETCH(int, pageNum);
        QFETCH(QStringList, tabs);
        Opened o(meter(pageNum));
        QCOMPARE(tabTexts(*o.dialog), tabs);
        QCOMPARE(o.dialog->tab_pages->currentIndex(), 0);
        QCOMPARE(o.dialog->spinbox_page_num->value(), int(tabs.size()));
        QCOMPARE(o.dialog->spinbox_page_num->minimum(), 1);
        QCOMPARE(o.dialog->spinbox_page_num->maximum(), 4);
    }

    // Pages in use show the record; the others show empty fields with
    // functions 1 to 4, and every length shows "2 Byte", fixed.
    void fieldsOnOpening()
    {
        Opened o(meter(2));
        AirMeterSettingDialog &d = *o.dialog;
        QCOMPARE(d.lineedit_name->text(), QStringLiteral("Air meter"));
        QCOMPARE(d.addressField(1, 0)->text(), QStringLiteral("2/0/1"));
        QCOMPARE(d.addressField(1, 4)->text(), QStringLiteral("2/4/1"));
        QCOMPARE(d.functionBox(1, 0)->currentIndex(), 2);
        QCOMPARE(d.functionBox(1, 3)->currentIndex(), 0);
        QCOMPARE(d.functionBox(1, 3)->currentText(), QStringLiteral("Disable"));
        QCOMPARE(d.addressField(2, 0)->text(), QString());
        for (int f = 0; f < AirMeterFuncCount; ++f)
            QCOMPARE(d.functionBox(2, f)->currentIndex(), f + 1);
        for (QComboBox *length : std::as_const(d.combobox_length)) {
            QCOMPARE(length->currentText(), QStringLiteral("2 Byte"));
            QVERIFY(!length->isEnabled());
        }
        QCOMPARE(d.combobox_length.size(), 20);
        QCOMPARE(d.combobox_function.size(), 16);
    }

    void lowerAndRaiseThePageCount()
    {
        Opened o(meter(3));
        AirMeterSettingDialog &d = *o.dialog;
        d.addressField(2, 3)->setText(QStringLiteral("5.5.5"));
        d.spinbox_page_num->setValue(2);
        QCOMPARE(tabTexts(d), (QStringList{"Page1", "Page2"}));
        d.spinbox_page_num->setValue(3);
        QCOMPARE(tabTexts(d), (QStringList{"Page1", "Page2", "Page3"}));
        QCOMPARE(d.tab_pages->widget(2), d.page_widgets.at(2));
        QCOMPARE(d.addressField(2, 3)->text(), QStringLiteral("5.5.5"));
    }

    // Only the pages in use are checked and stored; the others come back as
    // the record held them. Addresses are stored with "/", lengths as 5.
    void saveStoresThePagesInUse()
    {
        RecordingNotifier notes;
        AirMeter_S record = meter(2);
        record.pos = QPointF(250, 40);
        Opened o(record);
        AirMeterSettingDialog &d = *o.dialog;
        QVERIFY(!d.spinbox_x->isEnabled());
        QCOMPARE(d.spinbox_x->maximum(), 320);
        QCOMPARE(d.spinbox_y->maximum(), 240);
        d.addressField(0, 1)->setText(QStringLiteral("1.2.3"));
        d.functionBox(1, 2)->setCurrentIndex(0);
        d.addressField(2, 0)->setText(QStringLiteral("1/"));
        o.ok();

        QVERIFY(notes.messages.isEmpty());
        QCOMPARE(o.saved.size(), 1);
        QCOMPARE(o.updates, 1);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        const AirMeter_S &s = o.saved.first();
        QCOMPARE(s.name, QStringLiteral("Air meter"));
        QCOMPARE(s.pos, QPointF(250, 40));
        QCOMPARE(s.page_num, 2);
        QCOMPARE(s.image, record.image);
        QCOMPARE(s.pages.at(0).functions.at(0).addr, QStringLiteral("1/2/3"));
        QCOMPARE(s.pages.at(1).functions.at(2).function_id, 0);
        QCOMPARE(s.pages.at(1).functions.at(3).function_id, 0);
        for (int k = 0; k < 2; ++k) {
            QCOMPARE(s.pages.at(k).aqi_length, 5);
            for (const AirMeterFunc_S &f : s.pages.at(k).functions)
                QCOMPARE(f.length, 5);
        }
        QCOMPARE(s.pages.at(2).aqi_addr, record.pages.at(2).aqi_addr);
        QCOMPARE(s.pages.at(2).aqi_length, 1);
        QCOMPARE(s.pages.at(3).functions.at(1).addr, record.pages.at(3).functions.at(1).addr);
    }

    // With some pages in use: each field in turn refused while the ones
    // before pass and the ones after are refused otherwise. Only that
    // field's message shows, and nothing is emitted.
    void checkOrder()
    {
        const int fields = 2 * AirMeterSettingDialog::ObjectsPerPage;
        for (int bad = 0; bad < fields; ++bad) {
            RecordingNotifier notes;
            Opened o(meter(2));
            for (int i = 0; i < fields; ++i) {
                const QString text = i < bad ? QStringLiteral("1.1.1")
                    : i == bad               ? QStringLiteral("0.0.0")
                                             : QStringLiteral("16/0/0");
                o.dialog->lineedit_addr.at(i)->setText(text);
            }
            o.ok();
            const QString where = QStringLiteral("field %1").arg(bad);
            QVERIFY2(notes.titles() == QStringList{"Group address setting error"}, qPrintable(where));
            QCOMPARE(notes.messages.first().text, QStringLiteral("Group address can not be set (0/0/0)."));
            QVERIFY(o.saved.isEmpty());
            QCOMPARE(o.updates, 0);
            QCOMPARE(o.dialog->result(), int(QDialog::Rejected));
            QCOMPARE(o.dialog->lineedit_addr.at(bad)->text(), QStringLiteral("0.0.0"));
        }
    }

    // A record holding fewer pages than it uses: the missing pages show as
    // new ones and are appended on save, those raised into use as well.
    void recordWithFewerPages()
    {
        AirMeter_S record = meter(3, 1);
        Opened o(record);
        AirMeterSettingDialog &d = *o.dialog;
        QCOMPARE(tabTexts(d).size(), 3);
        QCOMPARE(d.addressField(1, 0)->text(), QString());
        QCOMPARE(d.functionBox(1, 0)->currentIndex(), 1);
        d.spinbox_page_num->setValue(4);
        d.addressField(3, 2)->setText(QStringLiteral("4.4.4"));
        o.ok();
        QCOMPARE(o.saved.size(), 1);
        const AirMeter_S &s = o.saved.first();
        QCOMPARE(s.page_num, 4);
        QCOMPARE(s.pages.size(), 4);
        QCOMPARE(s.pages.at(0).aqi_addr, QStringLiteral("1/0/1"));
        QCOMPARE(s.pages.at(3).functions.at(1).addr, QStringLiteral("4/4/4"));
        QCOMPARE(s.pages.at(3).functions.at(1).function_id, 2);
    }

    // A stored page count the box cannot show goes back as it was loaded
    // unless the user sets one.
    void storedPageCountOutsideTheBox_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("chosen");   // 0: left alone
        QTest::addColumn<int>("saved");
        QTest::newRow("9, left alone") << 9 << 0 << 9;
        QTest::newRow("0, left alone") << 0 << 0 << 0;
        QTest::newRow("9, set to 2") << 9 << 2 << 2;
        QTest::newRow("0, set to 1 and back up") << 0 << 3 << 3;
    }
    void storedPageCountOutsideTheBox()
    {
        QFETCH(int, stored);
        QFETCH(int, chosen);
        QFETCH(int, saved);
        Opened o(meter(stored));
        if (chosen)
            o.dialog->spinbox_page_num->setValue(chosen);
        o.ok();
        QCOMPARE(o.saved.size(), 1);
        QCOMPARE(o.saved.first().page_num, saved);
        QCOMPARE(o.saved.first().pages.size(), AirMeterPageCount);
    }

    // A function code the list does not hold goes back as it was loaded.
    void unknownFunctionCodeKept()
    {
        AirMeter_S record = meter(1);
        record.pages[0].functions[1].function_id = 9;
        Opened o(record);
        QCOMPARE(o.dialog->functionBox(0, 1)->currentIndex(), -1);
        o.ok();
        QCOMPARE(o.saved.size(), 1);
        QCOMPARE(o.saved.first().pages.at(0).functions.at(1).function_id, 9);
    }
};

QTEST_MAIN(TstAirMeterDialog)
#include "tst_airmeterdialog.moc"
