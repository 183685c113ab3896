// The field tables of the thermostat, air-conditioner and background-music
// records: every number reaches its own member, the flat names land on the
// members they name, and numbers outside a table change nothing.

#include "model/fullpagefields.h"

#include <QSet>
#include <QtTest>

namespace {

// Gives field number 5 the text "t5" if it holds text and "1005" if it holds a number. Number
// fields need digits, since the setters ignore text that is no number.
template <class Field>
QString distinctText(Field f, bool text)
{
    return text ? QStringLiteral("t%1").arg(int(f)) : QString::number(1000 + int(f));
}

} // namespace

// Checks the numbered access to three record types against their real struct members. Round trips
// write a distinct value through every number and then read them all back, which shows that no two
// share a member but not which member each one reaches. The tests with named members close that
// gap by looking into the struct itself. The rest covers numbers outside a table, lists shorter
// than expected, text that is no number, and addresses that must be empty but not null.
class TstFullPageFields : public QObject
{
    Q_OBJECT
private slots:
    // Writing a distinct value through every number and reading all of them
    // back finds each value where it was put: no two numbers share a member.
    void everyThermostatNumberHasItsOwnMember()
    {
        Thermostat_S t;
        // All writes come before the first read, so a number that overwrites another one's member
        // shows up as a wrong value below.
        for (int i = 0; i < ThermoIntCount; ++i)
            QVERIFY(setThermoInt(t, i, 1000 + i));
        // The length only runs from 0 to 8 and repeats, so the address and the value tell the
        // objects apart: k = 10 gives "a10", length 1 and value 2010.
        for (int k = 0; k < ThermoObjCount; ++k)
            QVERIFY(setThermoObj(t, k, KnxObj_S{QStringLiteral("a%1").arg(k), k % 9, 2000 + k}));
        for (int i = 0; i < ThermoIntCount; ++i)
            QCOMPARE(thermoInt(t, i), 1000 + i);
        for (int k = 0; k < ThermoObjCount; ++k) {
            const KnxObj_S o = thermoObj(t, k);
            QCOMPARE(o.addr, QStringLiteral("a%1").arg(k));
            QCOMPARE(o.length, k % 9);
            QCOMPARE(o.value, 2000 + k);
        }
    }

    void thermostatNumbersReachTheNamedMembers_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        // Position of the expected member in the members array of the test function. Both lists
        // must stay in the same order.
        QTest::addColumn<int>("which");
        QTest::newRow("system type") << 0 << "system_control_type" << 0;
        QTest::newRow("humidity period") << 6 << "humidity_sensor_period" << 1;
        QTest::newRow("first setpoint") << 14 << "setpoint_value_cool_comfort" << 2;
        // Heating at 22 and cooling at 36 hold members of the same name, control_type, so swapped
        // blocks would show only in a check by name like this one.
        QTest::newRow("heating before cooling") << 22 << "heat_control_type" << 3;
        QTest::newRow("cooling control") << 36 << "cool_control_type" << 4;
        QTest::newRow("shared heating first") << 51 << "share_continuous_heat_control_para_index" << 5;
        QTest::newRow("shared continuous cooling") << 56 << "share_continuous_cool_control_para_index" << 6;
        QTest::newRow("shared PWM cooling first") << 63 << "share_pwm_cool_control_para_index" << 7;
        QTest::newRow("last parameter") << 73 << "share_pwm_send_period" << 8;
        QTest::newRow("fan auto setting") << 76 << "fan_mode_auto_enable" << 9;
    }

    void thermostatNumbersReachTheNamedMembers()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(int, which);
        Thermostat_S t;
        QVERIFY(setThermoInt(t, index, -7));
        QCOMPARE(thermoIntName(index), name);
        // Copies taken after the write, so the array must be built below setThermoInt().
        const int members[] = {t.system_control_type,
                               t.humidity_sensor.period,
                               t.setpoint.setpoint_value_cool_comfort,
                               t.heat_control.control_type,
                               t.cool_control.control_type,
                               t.share_control.continuous_heat_control_para_index,
                               t.share_control.continuous_cool_control_para_index,
                               t.share_control.pwm_cool_control_para_index,
                               t.share_control.pwm_send_period,
                               t.fan_mode_auto_enable};
        QCOMPARE(members[which], -7);
    }

    void thermostatObjectsReachTheNamedMembers_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("which");
        // Numbers 3 and 4 are neighbours of the same type; a row for each catches the two being
        // swapped.
        QTest::newRow("heating setpoint is the fourth") << 3 << "heat_temperature_set" << 0;
        QTest::newRow("cooling setpoint") << 4 << "cool_temperature_set" << 1;
        QTest::newRow("fan speed status") << 19 << "button_fanspeed_status" << 2;
        QTest::newRow("fan manual set") << 22 << "obj_fan_mode_manual_set" << 3;
        QTest::newRow("heat protect status") << 31 << "obj_setpoint_status_heat_protect" << 4;
        QTest::newRow("heating PWM output") << 33 << "obj_pi_heat_pwm_set" << 5;
        QTest::newRow("shared PWM output") << 37 << "obj_pi_share_pwm_set" << 6;
    }

    void thermostatObjectsReachTheNamedMembers()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(int, which);
        Thermostat_S t;
        QVERIFY(setThermoObj(t, index, KnxObj_S{QStringLiteral("1/2/3"), 8, 9}));
        QCOMPARE(thermoObjName(index), name);
        // value() gives a default object when the list is too short, so a missing PI output fails
        // the comparison below instead of stopping the program as at() could.
        const KnxObj_S members[] = {t.setpoint_obj.heat, t.setpoint_obj.cool,
                                    t.button_obj.fanspeed.status, t.button_obj.fan_manual.set,
                                    t.setpoint_status_obj.heat_protect, t.pi_obj.value(PiHeatPwm),
                                    t.pi_obj.value(PiSharePwm)};
        QCOMPARE(members[which].addr, QStringLiteral("1/2/3"));
        QCOMPARE(members[which].value, 9);
    }

    void thermostatNumbersOutsideTheTable()
    {
        Thermostat_S t;
        t.pi_obj.clear();   // as a record from outside may come
        QVERIFY(!setThermoInt(t, -1, 5));
        // The count itself is the first number past the end, since valid numbers run from 0 to
        // count - 1.
        QVERIFY(!setThermoInt(t, ThermoIntCount, 5));
        QVERIFY(!setThermoObj(t, ThermoObjCount, KnxObj_S()));
        // A read outside the table gives 0, which a caller can't tell from a stored 0; only the
        // setters report a bad number.
        QCOMPARE(thermoInt(t, ThermoIntCount), 0);
        QCOMPARE(thermoObjName(-1), QString());
        // A missing PI output reads as a new one and is there once written.
        QCOMPARE(thermoObj(t, ThermoPiFirst).length, int(Length1Byte));
        // Writing one output of the emptied list brings the whole list back to its full count, not
        // just the entry written.
        QVERIFY(setThermoObj(t, ThermoPiFirst + 5, KnxObj_S{QStringLiteral("2/0/1"), 0, 1}));
        QCOMPARE(t.pi_obj.size(), int(ThermoPiObjCount));
        QCOMPARE(t.pi_obj.at(PiSharePwm).addr, QStringLiteral("2/0/1"));
    }

    void everyAirConditionerFieldHasItsOwnMember()
    {
        Aircondiction a;
        QSet<QString> names;
        for (int i = 0; i < int(AcField::count); ++i) {
            const AcField f = AcField(i);
            QVERIFY2(!acFieldName(f).isEmpty(), qPrintable(QString::number(i)));
            names.insert(acFieldName(f));
            // Every field is written before any is read, as with the thermostat, so shared members
            // can't go unnoticed.
            setAcText(a, f, distinctText(f, isAcTextField(f)));
        }
        // The set drops duplicates, so its size equals the count only if all names differ.
        QCOMPARE(names.size(), int(AcField::count));
        for (int i = 0; i < int(AcField::count); ++i) {
            const AcField f = AcField(i);
            QCOMPARE(acText(a, f), distinctText(f, isAcTextField(f)));
        }
    }

    void airConditionerNamesReachTheirMembers()
    {
        Aircondiction a;
        // acField() steps from the first field of a run: 15 past temp_heat_16 is temp_heat_31, the
        // last entry of a list that starts at 16.
        setAcInt(a, acField(AcField::temp_heat_16, 15), 77);
        setAcInt(a, acField(AcField::temp_cool_16, 0), 78);
        setAcInt(a, acField(AcField::obj_status_fanspeed_value_0, 2), 79);
        // Each mode takes six consecutive fields, with the set address at 0, the set length at 1
        // and the status address at 3. So 6 * 3 + 3 = 21 is the status address of mode 3, and 6 *
        // 1 + 1 = 7 is the set length of mode 1.
        setAcText(a, acField(AcField::obj_set_mode0_addr, 6 * 3 + 3), QStringLiteral("4/4/4"));
        setAcText(a, acField(AcField::obj_set_mode0_addr, 6 * 1 + 1), QStringLiteral("6"));
        QCOMPARE(a.temperature.temp_heat.at(15), 77);
        QCOMPARE(a.temperature.temp_cool.at(0), 78);
        QCOMPARE(a.fanspeed.obj_status_value.at(2), 79);
        QCOMPARE(a.mode_obj.at(3).status.addr, QStringLiteral("4/4/4"));
        QCOMPARE(a.mode_obj.at(1).set.length, 6);
        QCOMPARE(acFieldName(acField(AcField::temp_heat_16, 15)), QStringLiteral("temp_heat_31"));
        QCOMPARE(acFieldName(acField(AcField::obj_set_mode0_addr, 6 * 3 + 3)),
                 QStringLiteral("obj_status_mode3_addr"));
        QCOMPARE(acFieldName(acField(AcField::obj_set_mode0_addr, 6 * 1 + 1)),
                 QStringLiteral("obj_set_mode1_len"));
    }

    void shortListsReadAsZeroAndTakeNothing()
    {
        Aircondiction a;
        a.temperature.temp_cool.clear();
        a.mode_obj.clear();
        // Unlike the thermostat's PI outputs, these lists don't grow on a write: the value is
        // dropped without a report and the list stays empty.
        setAcInt(a, acField(AcField::temp_cool_16, 3), 9);
        setAcText(a, AcField::obj_set_mode0_addr, QStringLiteral("1/1/1"));
        QCOMPARE(acInt(a, acField(AcField::temp_cool_16, 3)), 0);
        QVERIFY(a.temperature.temp_cool.isEmpty());
        QVERIFY(a.mode_obj.isEmpty());
        // Text that is no number leaves the field as it was (here its default).
        setAcText(a, AcField::is_celsius, QStringLiteral("x1"));
        QCOMPARE(a.is_celsius, Aircondiction().is_celsius);
        // A plain number is taken. It also sets a known 0, which the next text, a number too large
        // for a double, must leave in place.
        setAcText(a, AcField::is_celsius, QStringLiteral("0"));
        setAcText(a, AcField::is_celsius, QStringLiteral("1e400"));
        QCOMPARE(a.is_celsius, 0);
    }

    void everyMusicFieldHasItsOwnMember()
    {
        Background_Music b;
        QSet<QString> names;
        for (int i = 0; i < int(MusicField::count); ++i) {
            const MusicField f = MusicField(i);
            QVERIFY2(!musicFieldName(f).isEmpty(), qPrintable(QString::number(i)));
            // The set collects the names so that two fields sharing one show up as a smaller size.
            names.insert(musicFieldName(f));
            setMusicText(b, f, distinctText(f, isMusicTextField(f)));
        }
        QCOMPARE(names.size(), int(MusicField::count));
        for (int i = 0; i < int(MusicField::count); ++i) {
            const MusicField f = MusicField(i);
            QCOMPARE(musicText(b, f), distinctText(f, isMusicTextField(f)));
        }
        // The round trip alone would pass with two members swapped, so one address and one list
        // entry are also checked in the struct. The enumerator is spelled "stauts" in the code.
        QCOMPARE(b.playstop.status_addr, distinctText(MusicField::obj_stauts_playstop_addr, true));
        QCOMPARE(b.music_format_obj.status_value.at(3),
                 1000 + int(musicField(MusicField::obj_status_music_format_value_0, 3)));
    }

    void addressesStartEmptyNotNull()
    {
        Thermostat_S t;
        Aircondiction a;
        Background_Music b;
        fillThermoAddresses(t);
        fillAcAddresses(a);
        fillMusicAddresses(b);
        // QString treats a null and an empty string as equal in comparisons, so isNull() is the
        // only check here that tells them apart.
        for (int k = 0; k < ThermoObjCount; ++k)
            QVERIFY(!thermoObj(t, k).addr.isNull());
        // at(3) also relies on a new record having at least four modes.
        QVERIFY(!a.mode_obj.at(3).status.addr.isNull());
        QVERIFY(!a.rs485.open_close_addr.isNull());
        QVERIFY(!b.addr_485.music_former_next_addr.isNull());
        QVERIFY(!b.obj_set_prenext_addr.isNull());
    }
};

// Runs the tests with a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(TstFullPageFields)
#include "tst_fullpagefields.moc"
