// The thermostat item with its settings dialog and its address panel.
#include "../items/itemtestsupport.h"
#include "items/dialogfactory.h"
#include "items/thermostatui.h"
#include "thermostat/installthermostatdialogs.h"
#include "thermostat/thermostataddrwidget.h"
#include "thermostat/thermostatsettingdialog.h"
#include "thermostatfixture.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

using namespace thermofixture;

// Checks the thermostat item together with the two widgets that work on its record. editRoundTrip
// and cancelKeepsTheRecord open the item's settings dialog through sEditWidShow, find it again
// among the application's top-level widgets, change one temperature and leave by OK or Cancel,
// then compare the record and the signals the item sent. panelReadsTheItem needs no dialog: it
// hands the item to an address panel and checks which object buttons and addresses the panel
// shows. The dialogs have to be installed in initTestCase before a test opens one.
class TstThermostatItem : public QObject
{
    Q_OBJECT

    // The dialog the item opened: the only top-level thermostat dialog.
    ThermostatSettingDialog *openedDialog()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<ThermostatSettingDialog *>(w); d && d->isVisible())
                return d;
        // With no visible dialog the result is null, so callers check it with QVERIFY before they
        // touch its widgets.
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(itemtest::registerImages());
        installThermostatDialogs();
    }
    // Qt Test runs init before each test function, so no test depends on a panel left behind by
    // another.
    void init() { QVERIFY(itemtest::usePanel(itemtest::panel(2, 480, 800))); }

    void editRoundTrip()
    {
        QGraphicsScene scene(0, 0, 480, 800);
        auto *item = new ThermostatUI(itemtest::panel(2, 480, 800));
        // The scene takes ownership of the item, which is why it is made with new and not deleted
        // here.
        scene.addItem(item);
        Thermostat_S record = everyGroupChanged();
        // The fractional y is deliberate input: after OK the record is expected to hold 40, not
        // 40.2.
        record.pos = QPointF(0, 40.2);
        item->mSetParam(record);

        // Both signals write to one list because two separate spies would give counts but not
        // which signal came first.
        QList<QString> order;
        connect(item, &NodeUI::eChange, this, [&order] { order << "change"; });
        connect(item, &NodeUI::eUpdate, this, [&order] { order << "update"; });

        item->sEditWidShow();
        // QPointer turns null when the dialog is destroyed, which gives the test a way to see that
        // closing also deleted it.
        QPointer<ThermostatSettingDialog> dialog = openedDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        dialog->findChild<QDoubleSpinBox *>("doubleSpinBox_comfort_cool")->setValue(23.5);
        dialog->findChild<QPushButton *>("pushButton_ok")->click();
        // Deletion on close is deferred to the event loop, so the test has to keep processing
        // events until the pointer clears.
        QTRY_VERIFY(dialog.isNull());

        Thermostat_S expected = record;
        expected.pos = QPointF(0, 40);
        // The record keeps temperatures as whole tenths of a degree: 23.5 in the spin box becomes
        // 235.
        expected.setpoint.setpoint_value_cool_comfort = 235;
        // Comparing whole records also catches a field that the dialog changed without being asked
        // to; the differing fields are printed on failure.
        const QStringList diff = differences(expected, item->m_parameter);
        QVERIFY2(diff.isEmpty(), qPrintable(diff.join("\n")));
        QCOMPARE(order, QList<QString>({"change", "update"}));
    }

    void cancelKeepsTheRecord()
    {
        ThermostatUI item(itemtest::panel(2, 480, 800));
        const QStringList before = fields(item.m_parameter);
        QSignalSpy change(&item, &NodeUI::eChange);
        QSignalSpy update(&item, &NodeUI::eUpdate);
        item.sEditWidShow();
        QPointer<ThermostatSettingDialog> dialog = openedDialog();
        QVERIFY(dialog);
        // The value is really changed before Cancel, otherwise an unchanged record would prove
        // nothing.
        dialog->findChild<QDoubleSpinBox *>("doubleSpinBox_comfort_cool")->setValue(23.5);
        dialog->findChild<QPushButton *>("pushButton_cancel")->click();
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(fields(item.m_parameter), before);
        QCOMPARE(change.count(), 0);
        QCOMPARE(update.count(), 0);
    }

    void panelReadsTheItem()
    {
        ThermostatUI item(itemtest::panel(2, 480, 800));
        Thermostat_S t = item.m_parameter;
        t.system_control_type = 2;
        // With the share object at 0, cooling and heating get separate buttons. Control type 0
        // then shows the continuous button for cooling and 1 shows the PWM button for heating,
        // while the shared pair stays hidden.
        t.heat_cool_share_object = 0;
        t.cool_control.control_type = 0;
        t.heat_control.control_type = 1;
        t.button_obj.night.set.length = Length2ByteSigned;
        t.button_obj.night.set.addr = "4/5/6";
        item.mSetParam(t);

        ThermostatAddrWidget panel;
        // The panel is declared after the item and so is destroyed first; the item it was given
        // outlives it.
        panel.setThermostatData(&item);
        panel.setGroupAddr("1/1/1", "1 Byte");
        panel.selectFirstObject();
        // Uses isHidden because the panel itself is never shown: isVisible would be false for each
        // of its buttons.
        auto shown = [&panel](const char *key) {
            return !panel.findChild<QRadioButton *>(QString("radioButton_") + key)->isHidden();
        };
        QVERIFY(shown("cool_continuous") && shown("heat_pwm"));
        QVERIFY(!shown("cool_pwm") && !shown("heat_continuous") && !shown("temperature_set")
                && !shown("continuous") && !shown("pwm"));
        QCOMPARE(panel.findChild<QLabel *>("label_type_night_set")->text(), QString("2 Byte(signed)"));
        QCOMPARE(panel.findChild<QLabel *>("label_addr_night_set")->text(), QString("4/5/6"));

        // The panel reads the record as it is now.
        item.m_parameter.button_obj.night.set.addr = "7/7/7";
        // The record was written directly, without mSetParam, so it is this click that makes the
        // panel refresh. The night address must follow even though the click selects the comfort
        // object.
        panel.findChild<QRadioButton *>("radioButton_comfort_set")->click();
        QCOMPARE(panel.findChild<QLabel *>("label_addr_night_set")->text(), QString("7/7/7"));
        QCOMPARE(panel.currentObjectIndex(), int(ThermoObjComfortSet));
    }
};

QTEST_MAIN(TstThermostatItem)
#include "tst_thermostatitem.moc"
