// Fields whose choices depend on each other: value ranges by length (scene,
// custom telegrams), the custom dialog's rows and number of telegrams, its
// RS485 function code, and the dimming dialogs' fixed lists and mode codes.

#include "dialogtestsupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

using namespace dialogtest;

namespace {

// The cast is unchecked, so the handle must have been opened with Kind::CustomKnx. The RS485 kind
// uses CustomSetWid instead.
CustomSettingDialog_Knx *customKnx(Handle &h)
{
    return static_cast<CustomSettingDialog_Knx *>(h.dialog.get());
}

// This is not the opposite of rowHidden(): a row with, say, its address hidden but its label still
// visible fails both. A row that is only partly switched is therefore caught whichever state a
// test expects.
bool rowShown(const CustomSettingDialog_Knx::TelegramRow &row)
{
    return !row.lineedit_addr->isHidden() && !row.combobox_length->isHidden()
        && !row.spinbox_value->isHidden() && !row.label_addr->isHidden()
        && !row.label_length->isHidden() && !row.label_value->isHidden();
}

bool rowHidden(const CustomSettingDialog_Knx::TelegramRow &row)
{
    return row.lineedit_addr->isHidden() && row.combobox_length->isHidden()
        && row.spinbox_value->isHidden() && row.label_addr->isHidden()
        && row.label_length->isHidden() && row.label_value->isHidden();
}

} // namespace

class TstDialogFields : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(testsupport::registerImages());
        QVERIFY(usePanel(knx()));
    }
    void init() { setLayoutIndex(0); }

    // ---- scene

    void sceneValueRange_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("maximum");
        // Up to 6 Bit the maximum is two to the number of bits, minus one: 4 Bit gives 15 and 6
        // Bit gives 63. The byte lengths do not widen the range further, so scene values stop at
        // 63.
        QTest::newRow("1 Bit") << 0 << 1;
        QTest::newRow("2 Bit") << 1 << 3;
        QTest::newRow("4 Bit") << 2 << 15;
        QTest::newRow("6 Bit") << 3 << 63;
        QTest::newRow("1 Byte") << 4 << 63;
        QTest::newRow("2 Byte") << 5 << 63;
    }

    // The value follows the loaded length and, when the length changes, is
    // brought into the new range.
    void sceneValueRange()
    {
        QFETCH(int, length);
        QFETCH(int, maximum);
        Scene_S s = recordOn<Scene_S>(knx());
        s.length = length;
        // The first value fits the 63 of the longer lengths but not the 1, 3 or 15 of the short
        // ones. The second is above 63, so it shows the cut that is made even for a hidden field.
        s.value1 = 50;
        s.value2 = 90;
        Handle h;
        openScene(h, s);
        auto *d = static_cast<SceneSetWid *>(h.dialog.get());
        QCOMPARE(d->spinbox_value->minimum(), 0);
        QCOMPARE(d->spinbox_value->maximum(), maximum);
        QCOMPARE(d->spinbox_value->value(), qMin(50, maximum));
        QVERIFY(d->spinbox_value2->isHidden());
        QCOMPARE(d->spinbox_value2->maximum(), 63);

        // Length 5 makes room for 40, and length 2 then cuts it to 15. The cut is not undone by a
        // longer length: going back to one with maximum 63 leaves 15, while 1 Bit cuts it again to
        // 1.
        d->combobox_length->setCurrentIndex(5);
        d->spinbox_value->setValue(40);
        d->combobox_length->setCurrentIndex(2);
        QCOMPARE(d->spinbox_value->value(), 15);
        d->combobox_length->setCurrentIndex(length);
        pressOk(h);
        QCOMPARE(d->m_parameter.value1, qMin(15, maximum));
        // The second value has no visible field on this panel, yet it is saved from its box, whose
        // maximum has turned the loaded 90 into 63.
        QCOMPARE(d->m_parameter.value2, 63);
        QCOMPARE(d->m_parameter.length, length);
    }

    void sceneRowsOfTheProtocol_data()
    {
        QTest::addColumn<int>("panelType");
        QTest::addColumn<bool>("knxRows");
        QTest::addColumn<bool>("rs485Rows");
        QTest::newRow("knx") << 0 << true << false;
        QTest::newRow("rs485") << 50 << false << true;
        // A type belonging to neither protocol hides nothing, so both groups of rows are expected.
        QTest::newRow("other type") << 120 << true << true;
    }

    void sceneRowsOfTheProtocol()
    {
        QFETCH(int, panelType);
        QFETCH(bool, knxRows);
        QFETCH(bool, rs485Rows);
        SceneSetWid d(nullptr, panel(panelType));
        // As the dialog is not shown, isHidden() is the check that works here; isVisible() would
        // be false for every field.
        for (QWidget *w : std::initializer_list<QWidget *>{d.combobox_length, d.combobox_priority,
                                                            d.lineedit_group_addr, d.spinbox_value,
                                                            d.combobox_flag})
            QCOMPARE(!w->isHidden(), knxRows);
        QCOMPARE(!d.lineedit_addr->isHidden(), rs485Rows);
        QCOMPARE(!d.btn_show_message->isHidden(), rs485Rows);
        QVERIFY(!d.combobox_priority->isEnabled());
    }

    // ---- custom telegrams, KNX

    void customValueRange_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("1 Bit") << 0 << 0 << 1 << "";
        QTest::newRow("2 Bit") << 1 << 0 << 3 << "";
        QTest::newRow("4 Bit") << 2 << 0 << 15 << "";
        QTest::newRow("6 Bit") << 3 << 0 << 63 << "";
        QTest::newRow("1 Byte") << 4 << 0 << 255 << "";
        QTest::newRow("2 Byte") << 5 << 0 << 65535 << "";
        // The two one-byte lengths differ: the plain one runs to 255, this one to 100 with a
        // percent sign.
        QTest::newRow("1 Byte percent") << 6 << 0 << 100 << "%";
        QTest::newRow("2 Byte signed") << 7 << -32768 << 32767 << "";
        // The box holds whole hundredths. The bounds are -2048 times 32768 and 2047 times 32768,
        // so the lowest value, -67108864, stands for -671088.64.
        QTest::newRow("2 Byte float") << 8 << -67108864 << 67076096 << "*0.01";
    }

    // Choosing a length in one row sets that row's range and suffix only;
    // a value outside moves to the nearest bound; the suffix goes again.
    void customValueRange()
    {
        QFETCH(int, length);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(QString, suffix);
        Handle h;
        openCustom(h, Kind::CustomKnx, recordOn<Customize_S>(knx()));
        CustomSettingDialog_Knx *d = customKnx(h);
        const auto &row = d->telegram_rows[4];
        // The float length comes first because its range can hold -70000. That number lies below
        // the minimum of the other lengths, so switching to one of them must move the value: to
        // -32768 for the signed length, to 0 for the unsigned ones. The float row itself keeps
        // -70000.
        row.combobox_length->setCurrentIndex(Length2ByteFloat);
        row.spinbox_value->setValue(-70000);
        row.combobox_length->setCurrentIndex(length);
        QCOMPARE(row.spinbox_value->minimum(), minimum);
        QCOMPARE(row.spinbox_value->maximum(), maximum);
        QCOMPARE(row.spinbox_value->suffix(), suffix);
        QCOMPARE(row.spinbox_value->value(), qBound(minimum, -70000, maximum));
        // Row 3 still has the 1 Bit maximum, which shows that the change in row 4 did not reach
        // its neighbour.
        QCOMPARE(d->telegram_rows[3].spinbox_value->maximum(), 1);

        const QPair<int, int> range = CustomSettingDialog_Knx::valueRange(length);
        QCOMPARE(range.first, minimum);
        QCOMPARE(range.second, maximum);
        // Codes on either side of the list, 9 and -1, fall back to the 1 Bit range.
        QCOMPARE(CustomSettingDialog_Knx::valueRange(9), qMakePair(0, 1));
        QCOMPARE(CustomSettingDialog_Knx::valueRange(-1), qMakePair(0, 1));
    }

    void customLoadedRowsAndRanges()
    {
        Customize_S c = recordOn<Customize_S>(knx());
        // A spin box clamps what it is given, so loading has to apply the length's range before
        // the value. In the 1 Bit range -2150 would turn into 0 and the 80 of the next telegram
        // into 1.
        c.telegrams[0] = {Length2ByteFloat, "1/1/1", -2150};
        c.telegrams[1] = {Length1BytePercent, "1/1/2", 80};
        c.num = 2;
        Handle h;
        openCustom(h, Kind::CustomKnx, c);
        CustomSettingDialog_Knx *d = customKnx(h);
        QCOMPARE(d->telegram_rows.size(), 6);
        QCOMPARE(d->telegram_rows[0].spinbox_value->value(), -2150);
        QCOMPARE(d->telegram_rows[0].spinbox_value->suffix(), QStringLiteral("*0.01"));
        QCOMPARE(d->telegram_rows[1].spinbox_value->value(), 80);
        QCOMPARE(d->telegram_rows[1].lineedit_addr->text(), QStringLiteral("1/1/2"));
        // The rows beyond the two in use must not take over the ranges of the loaded ones; they
        // stay at 1 Bit.
        for (int i = 2; i < 6; ++i)
            QCOMPARE(d->telegram_rows[i].spinbox_value->maximum(), 1);
        QVERIFY(!d->combobox_priority->isEnabled());
        QCOMPARE(d->combobox_priority->currentIndex(), int(PriorityLow));
    }

    // Fewer telegrams in use hide rows; hidden rows keep, check and save their contents.
    void customNumberOfTelegrams()
    {
        Customize_S c = recordOn<Customize_S>(knx());
        c.num = 6;
        // Each telegram gets its own address and value, so mixed-up rows would show: index 4 holds
        // 2/0/5 and 40, which is checked again after the save.
        for (int i = 0; i < 6; ++i)
            c.telegrams[i] = {Length1Byte, QStringLiteral("2/0/%1").arg(i + 1), 10 * i};
        Handle h;
        openCustom(h, Kind::CustomKnx, c);
        CustomSettingDialog_Knx *d = customKnx(h);
        for (const auto &row : d->telegram_rows)
            QVERIFY(rowShown(row));

        // With three in use, rows 0 to 2 stay visible and rows 3 to 5 disappear, fields and labels
        // together.
        d->spinbox_telegram_num->setValue(3);
        for (int i = 0; i < 6; ++i)
            QVERIFY(i < 3 ? rowShown(d->telegram_rows[i]) : rowHidden(d->telegram_rows[i]));
        QCOMPARE(d->telegram_rows[4].lineedit_addr->text(), QStringLiteral("2/0/5"));

        {
            // The recorder lives for this block alone, so the one message counted belongs to the
            // refused save and not to the later, accepted one.
            RecordingNotifier notes;
            // Row 5 is hidden at this point, yet its address still blocks the save: in a
            // three-part KNX address the middle number ends at 7, so 9 is refused.
            d->telegram_rows[5].lineedit_addr->setText("2/9/1");
            pressOk(h);
            QCOMPARE(notes.messages.size(), 1);
            QCOMPARE(notes.messages[0].title, QStringLiteral("Group address format error"));
            QCOMPARE(h.saves, 0);
        }
        d->telegram_rows[5].lineedit_addr->setText("2.0.9");
        pressOk(h);
        QCOMPARE(h.saves, 1);
        const Customize_S &saved = d->m_parameter;
        QCOMPARE(saved.num, 3);
        // Lowering the number to 3 changes num but does not shorten the list, so raising it again
        // later finds the old telegrams.
        QCOMPARE(saved.telegrams.size(), 6);
        QCOMPARE(saved.telegrams[4].addr, QStringLiteral("2/0/5"));
        QCOMPARE(saved.telegrams[4].value, 40);
        QCOMPARE(saved.telegrams[5].addr, QStringLiteral("2/0/9"));
    }

    void customShortAndLongRecords_data()
    {
        QTest::addColumn<int>("telegrams");
        QTest::addColumn<int>("num");
        QTest::addColumn<int>("shownRows");
        QTest::addColumn<int>("savedNum");
        QTest::addColumn<int>("savedTelegrams");
        // A list shorter than the six rows is filled up to six on saving, while num stays as
        // loaded.
        QTest::newRow("two telegrams") << 2 << 2 << 2 << 2 << 6;
        // A count the box cannot show is kept.
        QTest::newRow("none, num 0") << 0 << 0 << 1 << 0 << 6;
        // Here the record exceeds the dialog: six rows are shown, but the count of 7 and all eight
        // telegrams must come back. Cutting either to six would lose data the user never saw.
        QTest::newRow("eight telegrams, num 7") << 8 << 7 << 6 << 7 << 8;
        QTest::newRow("ten telegrams, num 10") << 10 << 10 << 6 << 10 << 10;
    }

    void customShortAndLongRecords()
    {
        QFETCH(int, telegrams);
        QFETCH(int, num);
        QFETCH(int, shownRows);
        QFETCH(int, savedNum);
        QFETCH(int, savedTelegrams);
        Customize_S c = recordOn<Customize_S>(knx());
        // The list is rebuilt from nothing so that its length is exactly the row's number,
        // whatever recordOn() put there.
        c.telegrams.clear();
        for (int i = 0; i < telegrams; ++i)
            c.telegrams.append({Length2Bit, QStringLiteral("6/0/%1").arg(i + 1), 2});
        c.num = num;
        Handle h;
        openCustom(h, Kind::CustomKnx, c);
        CustomSettingDialog_Knx *d = customKnx(h);
        for (int i = 0; i < 6; ++i)
            QVERIFY(i < shownRows ? rowShown(d->telegram_rows[i]) : rowHidden(d->telegram_rows[i]));
        pressOk(h);
        QCOMPARE(h.saves, 1);
        QCOMPARE(d->m_parameter.num, savedNum);
        QCOMPARE(d->m_parameter.telegrams.size(), savedTelegrams);
        for (int i = 0; i < savedTelegrams; ++i) {
            const Telegram_S &t = d->m_parameter.telegrams[i];
            // This covers the loaded telegrams past the sixth too. With ten loaded, indexes 6 to 9
            // have no row in the dialog and must still carry 6/0/7 to 6/0/10.
            if (i < telegrams) {
                QCOMPARE(t.addr, QStringLiteral("6/0/%1").arg(i + 1));
                QCOMPARE(t.length, int(Length2Bit));
            } else {
                // Telegrams added to fill the list are blank: no address, length code 0 and value
                // 0.
                QVERIFY(t.addr.isEmpty());
                QCOMPARE(t.length, 0);
                QCOMPARE(t.value, 0);
            }
        }
    }

    // ---- custom telegrams, RS485

    void customFunctionCode_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("message");   // empty: saved
        QTest::addColumn<QString>("storedAddress");
        QTest::addColumn<QString>("storedFunction");
        QTest::newRow("both empty") << "" << "" << "" << "" << "";
        QTest::newRow("dotted") << "1.2" << "11.01" << "" << "1/2" << "11/01";
        // The dot becomes a slash, but the letters are left alone: A1.0f is stored as A1/0f,
        // neither raised nor lowered in case.
        QTest::newRow("case kept") << "3/4" << "A1.0f" << "" << "3/4" << "A1/0f";
        QTest::newRow("one digit") << "3/4" << "A" << "Function format error" << "" << "";
        QTest::newRow("three pairs") << "3/4" << "11/22/33" << "Function format error" << "" << "";
        // Both fields are wrong in this row, and a single message about the address is expected.
        // That fixes the order: address first, function code after it, stopping at the first
        // error.
        QTest::newRow("address first") << "300/4" << "A" << "Group address format error" << "" << "";
    }

    void customFunctionCode()
    {
        QFETCH(QString, address);
        QFETCH(QString, function);
        QFETCH(QString, message);
        QFETCH(QString, storedAddress);
        QFETCH(QString, storedFunction);
        Customize_S c = recordOn<Customize_S>(rs485());
        // Priority, num and the second telegram are set in the record and not touched through the
        // dialog. They must pass through an RS485 save unchanged, as checked at the end.
        c.priority = 1;
        c.num = 3;
        c.telegrams[1] = {Length4Bit, "7/7/7", 9};
        Handle h;
        openCustom(h, Kind::CustomRs485, c);
        QCOMPARE(h.functionEdit->placeholderText(), QStringLiteral("xx/xx"));
        h.addressEdits[0]->setText(address);
        h.functionEdit->setText(function);
        RecordingNotifier notes;
        pressOk(h);
        auto *d = static_cast<CustomSetWid *>(h.dialog.get());
        if (!message.isEmpty()) {
            QCOMPARE(notes.messages.size(), 1);
            QCOMPARE(notes.messages[0].title, message);
            QCOMPARE(h.saves, 0);
            // A refused save leaves the typed text in place for the user to correct.
            QCOMPARE(h.functionEdit->text(), function);
            return;
        }
        QVERIFY(notes.messages.isEmpty());
        QCOMPARE(h.saves, 1);
        QCOMPARE(d->m_parameter.addr_485, storedAddress);
        QCOMPARE(d->m_parameter.function_485, storedFunction);
        QCOMPARE(d->m_parameter.priority, 1);
        QCOMPARE(d->m_parameter.num, 3);
        QCOMPARE(d->m_parameter.telegrams[1].addr, QStringLiteral("7/7/7"));
    }

    // ---- dimming

    void dimmingKnxNewControl()
    {
        Handle h;
        openNew(h, Kind::DimmingKnx, knx());
        auto *d = static_cast<DimmingSetWid_Knx *>(h.dialog.get());
        // A new control starts with these defaults. Of the three lengths, the switch length is the
        // one the user can change; the priority is fixed as well.
        QCOMPARE(d->combobox_priority->currentText(), QStringLiteral("Low"));
        QCOMPARE(d->combobox_switch_length->currentText(), QStringLiteral("1 Bit"));
        QCOMPARE(d->combobox_dimming_length->currentText(), QStringLiteral("1 Byte"));
        QCOMPARE(d->combobox_status_length->currentText(), QStringLiteral("1 Byte"));
        QCOMPARE(d->spinbox_interval->value(), 2);
        QVERIFY(d->combobox_switch_length->isEnabled());
        QVERIFY(!d->combobox_priority->isEnabled());
        QVERIFY(!d->combobox_dimming_length->isEnabled());
        QVERIFY(!d->combobox_status_length->isEnabled());

        Dimming_S r = recordOn<Dimming_S>(knx());
        // An interval of 0 is below the box's minimum, so it is shown as 1 and also saved as 1.
        // This differs from the telegram count, where a number the box cannot show is kept as
        // loaded.
        r.interval_period = 0;
        Handle z;
        openDimming(z, Kind::DimmingKnx, r);
        auto *dz = static_cast<DimmingSetWid_Knx *>(z.dialog.get());
        QCOMPARE(dz->spinbox_interval->value(), 1);
        pressOk(z);
        QCOMPARE(dz->m_parameter.interval_period, 1);
    }

    void dimmingModeGivesFunction_data()
    {
        QTest::addColumn<int>("loadedMode");
        QTest::addColumn<int>("chosen");   // -1: left as loaded
        QTest::addColumn<int>("savedMode");
        QTest::addColumn<QString>("savedFunction");
        QTest::newRow("actively") << 0 << 1 << 1 << "11/02";
        QTest::newRow("absolutely") << 1 << 0 << 0 << "11/03";
        // Nothing is chosen here, but the loaded 11/09 still becomes 11/02: a known mode sets the
        // function code on every save, not just after a change.
        QTest::newRow("loaded 1 kept") << 1 << -1 << 1 << "11/02";
        // Mode 6 has no code of its own, so both the mode and the loaded function code go back
        // unchanged until the user picks a mode, as the next row does.
        QTest::newRow("unknown mode") << 6 << -1 << 6 << "11/09";
        QTest::newRow("unknown mode changed") << 6 << 0 << 0 << "11/03";
    }

    void dimmingModeGivesFunction()
    {
        QFETCH(int, loadedMode);
        QFETCH(int, chosen);
        QFETCH(int, savedMode);
        QFETCH(QString, savedFunction);
        Dimming_S r = recordOn<Dimming_S>(rs485());
        r.mode = loadedMode;
        // This differs from 11/02 and 11/03, the codes of the two modes, so the saved value shows
        // whether the dialog wrote a code or kept the loaded one.
        r.function_485 = "11/09";
        Handle h;
        openDimming(h, Kind::DimmingRs485, r);
        auto *d = static_cast<DimmingSetWid_Rs485 *>(h.dialog.get());
        // The list has entries for modes 0 and 1; mode 6 leaves the box without a selection, at
        // -1.
        QCOMPARE(d->combobox_mode->currentIndex(), loadedMode < 2 ? loadedMode : -1);
        if (chosen >= 0)
            d->combobox_mode->setCurrentIndex(chosen);
        pressOk(h);
        QCOMPARE(d->m_parameter.mode, savedMode);
        QCOMPARE(d->m_parameter.function_485, savedFunction);
    }
};

QTEST_MAIN(TstDialogFields)
#include "tst_dialogfields.moc"
