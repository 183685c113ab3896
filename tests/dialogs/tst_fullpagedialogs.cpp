// The RS485 air-conditioner dialog, both background-music dialogs and the
// temperature send-value dialog: which widget edits which field, the fields
// of the other protocol passing through, the check orders and messages, the
// telegram window of the typed addresses, and the dialogs as the items open
// them.

#include "fullpagedialogsupport.h"

#include "dialogs/installdialogs.h"
#include "items/aircondictionui.h"
#include "items/bgmusicui.h"
#include "model/rs485verifymode.h"
#include "rs485/messageshow.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace fullpage;
using dialogtest::openDialog;

namespace {

// Every KNX field of a music record set apart from its default.
Background_Music musicWithKnxFields(const Panel_S &p)
{
    // The loop runs from obj_power_setting_value to the end of the enum, so it relies on the KNX
    // fields standing together there. Text fields get "3/4/<i>" and numbers 40 + i, which makes
    // each value unique to its field, so a mixed-up pair shows in a comparison.
    Background_Music b = newMusic(p);
    for (int i = int(MusicField::obj_power_setting_value); i < int(MusicField::count); ++i) {
        const MusicField f = MusicField(i);
        if (isMusicTextField(f))
            setMusicText(b, f, QStringLiteral("3/4/%1").arg(i));
        else
            setMusicInt(b, f, 40 + i);
    }
    // The choice fields are set again because 40 + i is no index of a two-entry combo box. Ones
    // and zeros are mixed so that a choice stored in a neighbour's field is noticed.
    b.power.setting_value = 1;
    b.playstop.setting_value = 0;
    b.obj_prenext_setting_value = 1;
    b.volume_obj.obj_volum_setting_value = 0;
    b.volume_obj.volum_type = 1;
    b.volume_obj.volum_init = 42;
    b.mode_obj.setting_value = b.music_format_obj.setting_value = 1;
    return b;
}

Background_Music musicWithRs485Fields(const Panel_S &p)
{
    // Six different addresses and values that differ from those of a new control, so that a lost
    // or swapped RS485 field shows.
    Background_Music b = newMusic(p);
    b.isOpen = 1;
    b.isPlay = 0;
    b.volume = 77;
    b.mode = 2;
    b.voice_source = 3;
    b.addr_485 = {"1/1", "1/2", "1/3", "1/4", "1/5", "1/6"};
    return b;
}

QList<QLineEdit *> musicKnxAddresses(const bgMusicSettingDialog_Knx *d)
{
    // The order is the one in which the dialog checks its addresses on "ok", and addressOrder()
    // depends on it. musicKnxFields() also refers to the edits by their index here, for example 4
    // for the play/stop address that is sent and 10 for the volume feedback, so a reordering has
    // to be made in both places.
    return {d->mode_section.lineedit_set_addr,   d->mode_section.lineedit_status_addr,
            d->source_section.lineedit_set_addr, d->source_section.lineedit_status_addr,
            d->lineedit_playstop_set_addr,       d->lineedit_playstop_status_addr,
            d->lineedit_power_set_addr,          d->lineedit_power_status_addr,
            d->lineedit_prenext_set_addr,        d->lineedit_volume_set_addr,
            d->lineedit_volume_status_addr};
}

QList<QLineEdit *> musicRs485Addresses(const bgMusicSettingDialog_rs485 *d)
{
    // Check order again. musicRs485Fields() types "5.<index>" by this list, which is why the music
    // change address is expected as "5/1" and the volume address as "5/5".
    return {d->lineedit_mode_addr, d->lineedit_music_change_addr, d->lineedit_status_addr,
            d->lineedit_play_addr, d->lineedit_source_addr,       d->lineedit_volume_addr};
}

QList<QLineEdit *> acRs485Addresses(const AircondictionSettingDialog_rs485 *d)
{
    // The check order puts the status address second, while the record holds mode, speed,
    // temperature, status. Tests that fill the record by index therefore build a list of their
    // own.
    return {d->lineedit_mode_addr, d->lineedit_status_addr, d->lineedit_speed_addr,
            d->lineedit_temperature_addr};
}

// Fills `edits` for one refused address at `bad`: valid before it, refused
// otherwise after it.
void typeForRefusal(const QList<QLineEdit *> &edits, int bad, const QString &valid,
                    const QString &refused, const QString &laterRefused)
{
    // With four edits and bad = 2 the texts become valid, valid, refused, laterRefused. Everything
    // after the expected field is wrong too, so a dialog that checks in another order or goes on
    // after the first refusal gives itself away.
    for (int i = 0; i < edits.size(); ++i)
        edits.at(i)->setText(i < bad ? valid : i == bad ? refused : laterRefused);
}

QList<QSpinBox *> sectionBoxes(const bgMusicSettingDialog_Knx::ValueSection &s)
{
    // The set values come first and the status values second, so the first four places of an
    // eight-character enabled mask belong to the set values.
    return s.spinbox_set_values + s.spinbox_status_values;
}

void closeAll()
{
    // The send-value dialogs go first because they do not belong to a parent widget and would
    // outlive the dialog that opened them. The loop ends when openDialog() finds nothing more, so
    // a closed dialog must no longer count as open. The deferred deletes are sent by hand, as no
    // event loop runs between the closing and the next test.
    closeSendValueDialogs();
    while (MySettingWidget *d = openDialog())
        d->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Most tests follow one pattern: build a record, open it in a holder such as AcRs485 or MusicKnx,
// edit widgets, press "ok" and compare the saved record with an expected copy through
// differences(). An empty difference list covers the untouched fields as well. The last tests go
// through the installed factories instead.
class TstFullPageDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(testsupport::registerImages());
        // The project panel is KNX for the whole class, and the RS485 tests hand their panel over
        // inside the record. A test that changes the project panel has to put it back.
        QVERIFY(dialogtest::usePanel(knx()));
    }
    void cleanup()
    {
        // Runs after failed tests too, where a dialog may have been left open and the verify mode
        // changed.
        closeAll();
        setRs485VerifyMode(Rs485VerifyCrc);
    }

    // ---- air conditioner, RS485 -------------------------------------------------------

    void acRs485Fields()
    {
        Aircondiction r = newAc(rs485(480, 800), QPointF(12.7, 450.2));
        // In order: mode, speed, open state, temperature, then the addresses of mode, speed,
        // temperature and status. The two lines after it set KNX fields away from their defaults
        // to see them pass through.
        r.rs485 = {2, 3, 1, 20, "1/1", "1/2", "1/3", "1/4"};
        r.is_celsius = 0;
        r.fanspeed.obj_set_value = {4, 3, 2, 1};
        AcRs485 o;
        openAc(o, r);
        AircondictionSettingDialog_rs485 *d = o.dialog.get();
        QCOMPARE(d->combobox_mode->currentText(), QStringLiteral("dehumidity"));
        QCOMPARE(d->combobox_speed->currentText(), QStringLiteral("auto"));
        QCOMPARE(d->combobox_status->currentText(), QStringLiteral("open"));
        QCOMPARE(d->spinbox_temperature->value(), 20);
        QCOMPARE(d->lineedit_mode_addr->text(), QStringLiteral("1/1"));
        QCOMPARE(d->lineedit_speed_addr->text(), QStringLiteral("1/2"));
        QCOMPARE(d->lineedit_temperature_addr->text(), QStringLiteral("1/3"));
        QCOMPARE(d->lineedit_status_addr->text(), QStringLiteral("1/4"));
        // The position is shown but cannot be edited. The spin boxes hold whole numbers, so 450.2
        // appears as 450.
        QVERIFY(!d->spinbox_x->isEnabled());
        QVERIFY(!d->spinbox_y->isEnabled());
        QCOMPARE(d->spinbox_y->value(), 450);
        QVERIFY(d->btn_show_messages->isVisible());

        d->combobox_mode->setCurrentIndex(1);
        d->combobox_speed->setCurrentText(QStringLiteral("low"));
        d->combobox_status->setCurrentIndex(0);
        // One above the limit on purpose: the spin box stops at 30, and 30 is what the expected
        // record holds.
        d->spinbox_temperature->setValue(31);
        d->lineedit_name->setText(QStringLiteral("Room.2"));
        const QList<QLineEdit *> edits = {d->lineedit_mode_addr, d->lineedit_speed_addr,
                                          d->lineedit_temperature_addr, d->lineedit_status_addr};
        // Typing key by key sends each character through the field's own input rules, which
        // setText() would bypass for a validator. The old text is cleared first because typing
        // adds to it. The dots come back as slashes, "9.0" as "9/0".
        for (int i = 0; i < edits.size(); ++i) {
            edits.at(i)->clear();
            QTest::keyClicks(edits.at(i), QStringLiteral("9.%1").arg(i));
        }
        RecordingNotifier notes;
        o.ok();
        QCOMPARE(notes.titles(), QStringList());
        QCOMPARE(o.saved.size(), 1);
        Aircondiction expected = r;
        expected.name = QStringLiteral("Room.2");
        // The fractions are cut off by passing through the integer position boxes: (12.7, 450.2)
        // is saved as (12, 450) although nobody edited it.
        expected.pos = QPointF(12, 450);
        expected.rs485 = {1, 2, 0, 30, "9/0", "9/1", "9/2", "9/3"};
        QCOMPARE(differences(expected, o.last()), QStringList());
        QCOMPARE(o.updates, 1);
    }

    // A stored temperature outside 16..30 and codes outside the lists.
    void acRs485StoredValues_data()
    {
        QTest::addColumn<int>("temperature");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("savedTemperature");
        // Opening clamps the temperature into 16..30, and the clamped number is what "ok" saves:
        // 12 becomes 16, 35 becomes 30 and 22 stays.
        QTest::newRow("12") << 12 << 0 << 16;
        QTest::newRow("35") << 35 << 0 << 30;
        QTest::newRow("codes outside the lists") << 22 << 9 << 22;
    }

    void acRs485StoredValues()
    {
        QFETCH(int, temperature);
        QFETCH(int, code);
        QFETCH(int, savedTemperature);
        Aircondiction r = newAc(rs485());
        r.rs485.temperature = temperature;
        // Code 9 has no entry in the mode, speed or status list. It must still come back as 9, so
        // an unedited choice may not be overwritten with the index of whatever the box shows. Only
        // the temperature of the expected record is changed below.
        r.rs485.mode = r.rs485.speed = r.rs485.isOpen = code;
        AcRs485 o;
        openAc(o, r);
        QCOMPARE(o.dialog->spinbox_temperature->value(), savedTemperature);
        o.ok();
        QCOMPARE(o.saved.size(), 1);
        Aircondiction expected = r;
        expected.rs485.temperature = savedTemperature;
        QCOMPARE(differences(expected, o.last()), QStringList());
    }

    // ---- address check orders of the RS485 dialogs and the KNX music dialog -------------

    void addressOrder_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("air conditioner rs485") << "acRs485";
        QTest::newRow("music rs485") << "musicRs485";
        QTest::newRow("music knx") << "musicKnx";
    }

    void addressOrder()
    {
        QFETCH(QString, dialog);
        const bool knxPanel = dialog == "musicKnx";
        // The text after the bad address is wrong in a different way from the bad one itself. All
        // the valid texts use dots, which these fields accept as separators.
        const QString valid = knxPanel ? "1.2.3" : "1.2";
        const QString refused = knxPanel ? "0/0/0" : "256/1";
        const QString later = knxPanel ? "1/2/" : "1/";
        const QString title = knxPanel ? "Group address setting error" : "Group address format error";
        // The loop has no end condition because the number of addresses is known only after the
        // dialog is open. Each round uses new holders and moves the refused address one place on,
        // and the break comes once it has moved past the last one.
        for (int bad = 0;; ++bad) {
            RecordingNotifier notes;
            AcRs485 ac;
            MusicRs485 music;
            MusicKnx musicKnx;
            QList<QLineEdit *> edits;
            int saves = 0;
            if (dialog == "acRs485") {
                openAc(ac, newAc(rs485()));
                edits = acRs485Addresses(ac.dialog.get());
            } else if (dialog == "musicRs485") {
                openMusic(music, newMusic(rs485()));
                edits = musicRs485Addresses(music.dialog.get());
            } else {
                openMusic(musicKnx, newMusic(knx()));
                edits = musicKnxAddresses(musicKnx.dialog.get());
            }
            if (bad == edits.size())
                break;
            typeForRefusal(edits, bad, valid, refused, later);
            // Only the holder opened above has a dialog, so a null test is enough to tell which of
            // the three to confirm.
            if (ac.dialog) {
                ac.ok();
                saves = ac.saved.size();
            } else if (music.dialog) {
                music.ok();
                saves = music.saved.size();
            } else {
                musicKnx.ok();
                saves = musicKnx.saved.size();
            }
            // One title and no more: the check stops at the first refusal. On a mismatch the index
            // of the address is printed, since the rounds share one data row.
            QVERIFY2(notes.titles() == QStringList{title}, qPrintable(QString::number(bad)));
            QCOMPARE(saves, 0);
            // The refused text stays in its field so that the user can correct it.
            QCOMPARE(edits.at(bad)->text(), refused);
        }
    }

    // ---- background music, KNX ----------------------------------------------------------

    void musicKnxNewControl()
    {
        // Created before the dialog opens, so a message during loading would be caught as well as
        // one on "ok".
        RecordingNotifier notes;
        const Background_Music r = newMusic(knx(480, 800));
        MusicKnx o;
        openMusic(o, r);
        bgMusicSettingDialog_Knx *d = o.dialog.get();
        QVERIFY(!d->btn_show_messages->isVisible());
        QCOMPARE(d->combobox_volume_type->currentText(), QStringLiteral("1 bit"));
        QCOMPARE(d->spinbox_volume_init->value(), 5);
        for (const auto *s : {&d->mode_section, &d->source_section}) {
            QCOMPARE(s->combobox_setting->currentText(), QStringLiteral("default"));
            // A new control shows 0 to 3 in the set values and again in the status values. Under
            // "default" all eight boxes are disabled, though their numbers remain visible.
            QCOMPARE(values(sectionBoxes(*s)), QList<int>({0, 1, 2, 3, 0, 1, 2, 3}));
            QCOMPARE(enabledMask(sectionBoxes(*s)), QStringLiteral("00000000"));
        }
        o.ok();
        QCOMPARE(notes.titles(), QStringList());
        QCOMPARE(o.saved.size(), 1);
        QCOMPARE(differences(r, o.last()), QStringList());
    }

    // Loaded as stored, and every widget's edit reaches its own field; the
    // RS485 fields pass through.
    void musicKnxFields()
    {
        Background_Music r = musicWithKnxFields(knx());
        const Background_Music rs485Part = musicWithRs485Fields(knx());
        // The RS485 part is copied over field by field onto the KNX record. No widget of this
        // dialog shows these values, so they can only survive if the dialog keeps the record it
        // was given.
        r.isOpen = rs485Part.isOpen;
        r.isPlay = rs485Part.isPlay;
        r.volume = rs485Part.volume;
        r.mode = rs485Part.mode;
        r.voice_source = rs485Part.voice_source;
        r.addr_485 = rs485Part.addr_485;
        for (QList<int> *values : {&r.mode_obj.set_value, &r.mode_obj.status_value,
                                   &r.music_format_obj.set_value, &r.music_format_obj.status_value})
            *values = {7, 8, 9, 10};
        // The second number is an index into musicKnxAddresses(). The table serves twice, first to
        // check the loaded text and later to type a new address and expect it in the same field.
        const QList<QPair<MusicField, int>> addressFields = {
            {MusicField::obj_set_mode_addr, 0},         {MusicField::obj_status_mode_addr, 1},
            {MusicField::obj_set_music_format_addr, 2}, {MusicField::obj_status_music_format_addr, 3},
            {MusicField::obj_set_playstop_addr, 4},     {MusicField::obj_stauts_playstop_addr, 5},
            {MusicField::obj_set_power_addr, 6},        {MusicField::obj_status_power_addr, 7},
            {MusicField::obj_set_prenext_addr, 8},      {MusicField::obj_set_volum_addr, 9},
            {MusicField::obj_status_volum_addr, 10}};
        MusicKnx o;
        openMusic(o, r);
        bgMusicSettingDialog_Knx *d = o.dialog.get();
        const QList<QLineEdit *> edits = musicKnxAddresses(d);
        for (const auto &[field, index] : addressFields)
            QCOMPARE(edits.at(index)->text(), musicText(r, field));
        const QList<QPair<QComboBox *, MusicField>> choices = {
            {d->combobox_power_setting, MusicField::obj_power_setting_value},
            {d->combobox_playstop_setting, MusicField::obj_playstop_setting_value},
            {d->combobox_prenext_setting, MusicField::obj_prenext_setting_value},
            {d->combobox_volume_setting, MusicField::obj_volum_setting_value},
            {d->combobox_volume_type, MusicField::volum_type},
            {d->mode_section.combobox_setting, MusicField::obj_mode_setting_value},
            {d->source_section.combobox_setting, MusicField::obj_music_format_setting_value}};
        for (const auto &[box, field] : choices)
            QCOMPARE(box->currentIndex(), musicInt(r, field));
        QCOMPARE(d->spinbox_volume_init->value(), 42);
        QCOMPARE(enabledMask(sectionBoxes(d->mode_section)), QStringLiteral("11111111"));

        Background_Music expected = r;
        // Each of these boxes has two entries, so 1 - index always picks the other one: power goes
        // from 1 to 0, play/stop from 0 to 1. Changing the choice of the two sections to "default"
        // also resets their value boxes.
        for (const auto &[box, field] : choices) {
            const int index = 1 - box->currentIndex();
            box->setCurrentIndex(index);
            setMusicInt(expected, field, index);
        }
        // Back to custom: the values were reset to 0..3 by "default"; new values now.
        d->mode_section.combobox_setting->setCurrentIndex(1);
        d->source_section.combobox_setting->setCurrentIndex(1);
        // The loop above left these at 0 in the expected record, but the sections have just been
        // switched to custom again.
        expected.mode_obj.setting_value = expected.music_format_obj.setting_value = 1;
        const QList<QPair<QList<QSpinBox *>, MusicField>> values = {
            {d->mode_section.spinbox_set_values, MusicField::obj_set_mode_value_0},
            {d->mode_section.spinbox_status_values, MusicField::obj_status_mode_value_0},
            {d->source_section.spinbox_set_values, MusicField::obj_set_music_format_value_0},
            {d->source_section.spinbox_status_values, MusicField::obj_status_music_format_value_0}};
        // The sixteen boxes get 100 to 115, each number once: the set values of the mode section
        // 100 to 103, its status values 104 to 107, and so on. A value that lands in the wrong
        // field or section therefore shows, and no array repeats a number, which the dialog would
        // refuse.
        int next = 100;
        for (const auto &[boxes, first] : values) {
            for (int i = 0; i < boxes.size(); ++i) {
                boxes.at(i)->setValue(next);
                setMusicInt(expected, musicField(first, i), next++);
            }
        }
        // The length has been flipped from "1 byte" to "1 bit", so this box is hidden by now, as
        // is the volume feedback address at index 10. Both edits must be saved all the same.
        d->spinbox_volume_init->setValue(99);
        expected.volume_obj.volum_init = 99;
        for (const auto &[field, index] : addressFields) {
            edits.at(index)->clear();
            QTest::keyClicks(edits.at(index), QStringLiteral("5.6.%1").arg(index));
            setMusicText(expected, field, QStringLiteral("5/6/%1").arg(index));
        }
        d->lineedit_name->setText(QStringLiteral("Music.A"));
        expected.name = QStringLiteral("Music.A");

        RecordingNotifier notes;
        o.ok();
        QCOMPARE(notes.titles(), QStringList());
        QCOMPARE(o.saved.size(), 1);
        QCOMPARE(differences(expected, o.last()), QStringList());
    }

    // "length:" shows the widgets of its choice; a feedback address typed
    // under "1 byte" is saved and checked after going back to "1 bit".
    void musicKnxVolumeLength()
    {
        MusicKnx o;
        openMusic(o, newMusic(knx()));
        bgMusicSettingDialog_Knx *d = o.dialog.get();
        // The pointer is captured by reference because it is set to a second dialog further down
        // and the same lambda then has to read that one.
        const auto state = [&d] {
            return QList<bool>{d->label_volume_setting->isVisible(), d->combobox_volume_setting->isVisible(),
                               d->label_volume_init->isVisible(), d->spinbox_volume_init->isVisible(),
                               d->label_volume_status_addr->isVisible(),
                               d->lineedit_volume_status_addr->isVisible()};
        };
        const QList<bool> oneBit = {true, true, false, false, false, false};
        const QList<bool> oneByte = {false, false, true, true, true, true};
        QCOMPARE(state(), oneBit);
        d->combobox_volume_type->setCurrentIndex(1);
        QCOMPARE(state(), oneByte);
        // This address is refused on "ok". Going back to "1 bit" hides the field without clearing
        // or excusing it, so the user gets a message about an address that is not on screen.
        d->lineedit_volume_status_addr->setText(QStringLiteral("16/0/0"));
        d->combobox_volume_type->setCurrentIndex(0);
        QCOMPARE(state(), oneBit);

        RecordingNotifier notes;
        o.ok();
        QCOMPARE(notes.titles(), QStringList{QStringLiteral("Group address format error")});
        QCOMPARE(o.saved.size(), 0);
        d->lineedit_volume_status_addr->setText(QStringLiteral("1.0.7"));
        o.ok();
        QCOMPARE(o.saved.size(), 1);
        // The corrected address is stored even though the saved length is "1 bit", so switching
        // the length later finds it again.
        QCOMPARE(o.last().volume_obj.obj_status_volum_addr, QStringLiteral("1/0/7"));
        QCOMPARE(o.last().volume_obj.volum_type, 0);

        // Stored as "1 byte": opens on the widgets of "1 byte".
        Background_Music byte = newMusic(knx());
        // The length is set in the record and the box is not touched, which checks that loading
        // updates the visible widgets and not just a change made by the user.
        byte.volume_obj.volum_type = 1;
        MusicKnx again;
        openMusic(again, byte);
        d = again.dialog.get();
        QCOMPARE(state(), oneByte);
    }

    // The send-value choice of the mode and music-source sections.
    void musicKnxSendValueChoice_data()
    {
        QTest::addColumn<bool>("source");
        QTest::addColumn<int>("loaded");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QString>("enabled");
        // Set values first, then status values, in the order of sectionBoxes(). A chosen value of
        // -1 leaves the combo box as it was loaded.
        const QList<int> stored = {9, 8, 7, 6, 5, 4, 3, 2};
        const QList<int> reset = {0, 1, 2, 3, 0, 1, 2, 3};
        for (const bool source : {false, true}) {
            const char *s = source ? "source" : "mode";
            QTest::addRow("%s default, stored values shown", s) << source << 0 << -1 << stored << "00000000";
            QTest::addRow("%s custom loaded", s) << source << 1 << -1 << stored << "11111111";
            // Only a change to "default" resets the numbers to 0 to 3. A record loaded as
            // "default" keeps showing its stored numbers, and a change to custom keeps them and
            // enables the boxes.
            QTest::addRow("%s custom to default", s) << source << 1 << 0 << reset << "00000000";
            QTest::addRow("%s default to custom", s) << source << 0 << 1 << stored << "11111111";
        }
    }

    void musicKnxSendValueChoice()
    {
        QFETCH(bool, source);
        QFETCH(int, loaded);
        QFETCH(int, chosen);
        QFETCH(QList<int>, shown);
        QFETCH(QString, enabled);
        Background_Music r = newMusic(knx());
        // The reference points into the record r, so the assignments below change what the dialog
        // is opened with.
        BgMusicValueObj_S &obj = source ? r.music_format_obj : r.mode_obj;
        obj.setting_value = loaded;
        obj.set_value = {9, 8, 7, 6};
        obj.status_value = {5, 4, 3, 2};
        MusicKnx o;
        openMusic(o, r);
        const auto &section = source ? o.dialog->source_section : o.dialog->mode_section;
        const auto &other = source ? o.dialog->mode_section : o.dialog->source_section;
        if (chosen >= 0)
            section.combobox_setting->setCurrentIndex(chosen);
        QCOMPARE(values(sectionBoxes(section)), shown);
        QCOMPARE(enabledMask(sectionBoxes(section)), enabled);
        // The section that is not under test keeps the numbers of a new control, so the two
        // sections do not share their reset or their enabled state.
        QCOMPARE(values(sectionBoxes(other)), QList<int>({0, 1, 2, 3, 0, 1, 2, 3}));
    }

    // Each of the four value arrays must hold four different numbers; the
    // values are checked before the addresses.
    void musicKnxValueCheck_data()
    {
        QTest::addColumn<int>("array");   // -1: none repeated
        QTest::addColumn<bool>("badAddress");
        QTest::newRow("distinct") << -1 << false;
        QTest::newRow("distinct, bad address") << -1 << true;
        // Two rows for each array, with and without a bad address. Together they show that the
        // value check answers first whenever both are wrong.
        for (int a = 0; a < 4; ++a) {
            QTest::addRow("array %d repeated", a) << a << false;
            QTest::addRow("array %d repeated, bad address", a) << a << true;
        }
    }

    void musicKnxValueCheck()
    {
        QFETCH(int, array);
        QFETCH(bool, badAddress);
        Background_Music r = newMusic(knx());
        // Custom is chosen for both sections so that the four arrays are open to editing and in
        // use when "ok" checks them.
        r.mode_obj.setting_value = r.music_format_obj.setting_value = 1;
        QList<QList<int> *> arrays = {&r.mode_obj.set_value, &r.mode_obj.status_value,
                                      &r.music_format_obj.set_value,
                                      &r.music_format_obj.status_value};
        // The repeated number stands first and last, 4, 5, 6, 4, so comparing neighbours alone
        // would miss it. The arrays share their numbers with each other, and the row with none
        // repeated must pass: a number has to be unique only within its own array.
        for (int a = 0; a < arrays.size(); ++a)
            *arrays.at(a) = a == array ? QList<int>{4, 5, 6, 4} : QList<int>{4, 5, 6, 7};
        MusicKnx o;
        openMusic(o, r);
        // This is the last address in the check order and, for a new control with "1 bit", a
        // hidden one.
        if (badAddress)
            o.dialog->lineedit_volume_status_addr->setText(QStringLiteral("0/0/0"));
        RecordingNotifier notes;
        o.ok();
        if (array < 0 && !badAddress) {
            QCOMPARE(notes.titles(), QStringList());
            QCOMPARE(differences(r, o.last()), QStringList());
            return;
        }
        // A repeated value and a bad address together still give a single message, the one about
        // the values.
        QCOMPARE(notes.messages.size(), 1);
        if (array >= 0) {
            QCOMPARE(notes.messages.first().title, QStringLiteral("Send data format error"));
            QCOMPARE(notes.messages.first().text, QStringLiteral("Send data must be different value!"));
        } else {
            QCOMPARE(notes.messages.first().title, QStringLiteral("Group address setting error"));
        }
        // After a refusal nothing may leave the dialog, neither the record nor the request for an
        // update.
        QCOMPARE(o.saved.size(), 0);
        QCOMPARE(o.updates, 0);
    }

    // ---- background music, RS485 ----------------------------------------------------------

    void musicRs485Fields()
    {
        const Background_Music knxPart = musicWithKnxFields(rs485());
        Background_Music r = musicWithRs485Fields(rs485(480, 800));
        // The record is put together from the KNX fields of one and the RS485 fields, name and
        // panel of the other. This dialog has no widgets for the KNX part, so those fields must
        // pass through it unchanged.
        Background_Music withKnx = knxPart;
        withKnx.panel = r.panel;
        withKnx.name = r.name;
        withKnx.isOpen = r.isOpen;
        withKnx.isPlay = r.isPlay;
        withKnx.volume = r.volume;
        withKnx.mode = r.mode;
        withKnx.voice_source = r.voice_source;
        withKnx.addr_485 = r.addr_485;
        withKnx.pos = QPointF(0, 450);
        r = withKnx;
        MusicRs485 o;
        openMusic(o, r);
        bgMusicSettingDialog_rs485 *d = o.dialog.get();
        // Stored codes are indexes into the lists: mode 2 is "random", open state 1 is "open",
        // play state 0 is "stop" and source 3 is "FM".
        QCOMPARE(d->combobox_mode->currentText(), QStringLiteral("random"));
        QCOMPARE(d->combobox_status->currentText(), QStringLiteral("open"));
        QCOMPARE(d->combobox_play_status->currentText(), QStringLiteral("stop"));
        QCOMPARE(d->combobox_source->currentText(), QStringLiteral("FM"));
        QCOMPARE(d->spinbox_volume->value(), 77);
        // The pairs go by field name and not by check order, so a widget loaded from a neighbour's
        // address is found.
        const QList<QPair<QLineEdit *, QString>> addresses = {
            {d->lineedit_mode_addr, r.addr_485.mode_addr},
            {d->lineedit_source_addr, r.addr_485.source_addr},
            {d->lineedit_status_addr, r.addr_485.open_close_addr},
            {d->lineedit_play_addr, r.addr_485.play_stop_addr},
            {d->lineedit_volume_addr, r.addr_485.volume_addr},
            {d->lineedit_music_change_addr, r.addr_485.music_former_next_addr}};
        for (const auto &[edit, text] : addresses)
            QCOMPARE(edit->text(), text);

        // Unchanged: the record comes back whole, the position below 450 included.
        o.ok();
        QCOMPARE(o.saved.size(), 1);
        QCOMPARE(differences(r, o.last()), QStringList());

        // A new holder with the same record, so the edits start from the stored values and not
        // from the dialog just confirmed.
        MusicRs485 edited;
        openMusic(edited, r);
        d = edited.dialog.get();
        d->combobox_mode->setCurrentIndex(3);
        d->combobox_status->setCurrentIndex(0);
        d->combobox_play_status->setCurrentIndex(1);
        d->combobox_source->setCurrentIndex(1);
        // Selecting all first makes the typed digits replace the old 77. The third 9 would make
        // 999, above the limit of 100, so the box rejects that key and stays at 99. A number set
        // from code is clamped instead, 250 to 100.
        QTest::keyClick(d->spinbox_volume, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d->spinbox_volume, QStringLiteral("999"));
        QCOMPARE(d->spinbox_volume->value(), 99);
        d->spinbox_volume->setValue(250);
        QCOMPARE(d->spinbox_volume->value(), 100);
        const QList<QLineEdit *> edits = musicRs485Addresses(d);
        for (int i = 0; i < edits.size(); ++i) {
            edits.at(i)->clear();
            QTest::keyClicks(edits.at(i), QStringLiteral("5.%1").arg(i));
        }
        RecordingNotifier notes;
        edited.ok();
        QCOMPARE(notes.titles(), QStringList());
        Background_Music expected = r;
        expected.mode = 3;
        expected.isOpen = 0;
        expected.isPlay = 1;
        expected.voice_source = 1;
        expected.volume = 100;
        expected.addr_485.mode_addr = "5/0";
        // The numbers follow musicRs485Addresses(): index 1 is the music change, 2 the status, 3
        // play/stop, 4 the source and 5 the volume.
        expected.addr_485.music_former_next_addr = "5/1";
        expected.addr_485.open_close_addr = "5/2";
        expected.addr_485.play_stop_addr = "5/3";
        expected.addr_485.source_addr = "5/4";
        expected.addr_485.volume_addr = "5/5";
        QCOMPARE(differences(expected, edited.last()), QStringList());
    }

    void musicRs485NewControl()
    {
        RecordingNotifier notes;
        const Background_Music r = newMusic(rs485());
        MusicRs485 o;
        openMusic(o, r);
        // Opened and confirmed without an edit, the defaults must appear as list entries and then
        // return as the same record.
        QCOMPARE(o.dialog->combobox_status->currentText(), QStringLiteral("close"));
        QCOMPARE(o.dialog->combobox_play_status->currentText(), QStringLiteral("stop"));
        QCOMPARE(o.dialog->combobox_mode->currentText(), QStringLiteral("order cycle"));
        QCOMPARE(o.dialog->combobox_source->currentText(), QStringLiteral("U disk"));
        QCOMPARE(o.dialog->spinbox_volume->value(), 10);
        o.ok();
        QCOMPARE(notes.titles(), QStringList());
        QCOMPARE(differences(r, o.last()), QStringList());
    }

    // "show messages" hands the addresses as typed to the telegram window,
    // with the verify mode in force, even when all are empty; the dialog
    // stays open with its inputs.
    void showMessages()
    {
        RecordingRecordTelegrams telegrams;
        RecordingNotifier notes;
        setRs485VerifyMode(Rs485VerifyModbus);

        MusicRs485 music;
        openMusic(music, newMusic(rs485()));
        music.dialog->btn_show_messages->click();
        QCOMPARE(telegrams.musicCalls.size(), 1);
        // With nothing typed the call still goes out, and it equals a default record. The dialog
        // passes on the addresses alone, not the name, panel or settings of the control being
        // edited.
        QCOMPARE(describe(telegrams.musicCalls.first()), describe(Background_Music()));
        const QList<QLineEdit *> edits = musicRs485Addresses(music.dialog.get());
        for (int i = 0; i < edits.size(); ++i)
            edits.at(i)->setText(QStringLiteral("5.%1").arg(i));
        music.dialog->btn_show_messages->click();
        const BgMusicAddr485_S &sent = telegrams.musicCalls.last().addr_485;
        // The addresses arrive with the dots as typed. The change to slashes belongs to saving, so
        // a telegram can be looked at before the input has been checked.
        QCOMPARE(QStringList({sent.mode_addr, sent.music_former_next_addr, sent.open_close_addr,
                              sent.play_stop_addr, sent.source_addr, sent.volume_addr}),
                 QStringList({"5.0", "5.1", "5.2", "5.3", "5.4", "5.5"}));
        QVERIFY(music.dialog->isVisible());
        QCOMPARE(edits.at(0)->text(), QStringLiteral("5.0"));
        QCOMPARE(music.saved.size(), 0);

        AcRs485 ac;
        openAc(ac, newAc(rs485()));
        // The list follows the order of the comparison below, with the status third. It is neither
        // the check order nor the order of the record.
        const QList<QLineEdit *> acEdits = {ac.dialog->lineedit_mode_addr, ac.dialog->lineedit_speed_addr,
                                            ac.dialog->lineedit_status_addr,
                                            ac.dialog->lineedit_temperature_addr};
        for (int i = 0; i < acEdits.size(); ++i)
            acEdits.at(i)->setText(QStringLiteral("7.%1").arg(i));
        ac.dialog->btn_show_messages->click();
        QCOMPARE(telegrams.acCalls.size(), 1);
        const Ac_485 &acSent = telegrams.acCalls.first().rs485;
        QCOMPARE(QStringList({acSent.mode_addr, acSent.speed_addr, acSent.open_close_addr,
                              acSent.temp_up_down_addr}),
                 QStringList({"7.0", "7.1", "7.2", "7.3"}));
        // Each call names the dialog whose button was pressed as the parent: two presses in the
        // music dialog, then one in the air-conditioner dialog.
        QCOMPARE(telegrams.parents, QList<QWidget *>({music.dialog.get(), music.dialog.get(),
                                                      ac.dialog.get()}));
        // The 2 is the value of Rs485VerifyModbus, set at the top of the test and read at each of
        // the three presses.
        QCOMPARE(telegrams.modes, QList<int>({2, 2, 2}));
        QCOMPARE(notes.titles(), QStringList());
    }

    // The icon button of all four dialogs changes nothing.
    void iconButtonDoesNothing()
    {
        dialogtest::RecordingIcons icons;
        AcRs485 ac;
        openAc(ac, newAc(rs485()));
        MusicKnx musicKnx;
        openMusic(musicKnx, newMusic(knx()));
        MusicRs485 musicRs485;
        openMusic(musicRs485, newMusic(rs485()));
        // The dialogs are handled through their common base, which owns both the button and the
        // icon path.
        for (MySettingWidget *d : std::initializer_list<MySettingWidget *>{
                 ac.dialog.get(), musicKnx.dialog.get(), musicRs485.dialog.get()}) {
            const QString icon = d->icon_path;
            d->btn_icon->click();
            QCOMPARE(d->icon_path, icon);
        }
        QCOMPARE(icons.calls.size(), 0);
        // Opening leaves the panel's default icon in place, so the unchanged path is a real one
        // and not just the same text before and after.
        QCOMPARE(ac.dialog->icon_path, PanelParameter::getInstance()->getDefaultAircondictionIcon());
        QCOMPARE(musicKnx.dialog->icon_path, PanelParameter::getInstance()->getDefaultBgMusicIcon());
    }

    // ---- temperature send values ------------------------------------------------------------

    void sendValueDialog()
    {
        TemperatureSendValueSettingDialog d(nullptr);
        QCOMPARE(d.windowTitle(), QStringLiteral("Temperature value setting dialog"));
        QCOMPARE(d.spinbox_heat_list.size(), 16);
        QCOMPARE(d.spinbox_cool_list.size(), 16);
        // Every signal adds two lists, first the cool values and then the heat values. The size is
        // therefore twice the number of signals.
        QList<QList<int>> sent;
        connect(&d, &TemperatureSendValueSettingDialog::sSendTempValueListPara,
                [&sent](const QList<int> &cool, const QList<int> &heat) { sent << cool << heat; });
        // The setter takes the cool values first, the same order as the signal. The two lists
        // start at different numbers so that an exchange of heat and cool fails.
        d.setTempValueLists(rangeValues(32, 16), rangeValues(16, 16));
        QCOMPARE(values(d.spinbox_heat_list), rangeValues(16, 16));
        QCOMPARE(values(d.spinbox_cool_list), rangeValues(32, 16));
        QList<int> outside = rangeValues(0, 16);
        // The boxes hold one byte, 0 to 255: 300 is clamped to 255 and -4 to 0.
        outside[0] = 300;
        outside[1] = -4;
        d.setTempValueLists(outside, rangeValues(16, 16));
        QCOMPARE(d.spinbox_cool_list.at(0)->value(), 255);
        QCOMPARE(d.spinbox_cool_list.at(1)->value(), 0);

        // Closing the window and pressing cancel are both tried, and neither may send anything.
        d.show();
        d.close();
        d.show();
        d.btn_cancel->click();
        QCOMPARE(sent.size(), 0);
        QCOMPARE(d.result(), int(QDialog::Rejected));

        // The lists are loaded again because the clamped numbers from above are still in the
        // boxes.
        d.setTempValueLists(rangeValues(32, 16), rangeValues(16, 16));
        d.show();
        d.btn_ok->click();
        // Exactly one signal, since a second one would add two more lists.
        QCOMPARE(sent, QList<QList<int>>({rangeValues(32, 16), rangeValues(16, 16)}));
        QCOMPARE(d.result(), int(QDialog::Accepted));

        QStringList captions;
        for (const QLabel *l : d.findChildren<QLabel *>())
            captions << l->text();
        // The first and last of the sixteen captions, 16 to 31 degrees, one for each pair of heat
        // and cool boxes.
        QVERIFY(captions.contains(QStringLiteral("Adapt to 16℃")));
        QVERIFY(captions.contains(QStringLiteral("Adapt to 31℃")));

        QWidget parent;
        TemperatureSendValueSettingDialog child(&parent);
        // The dialog does not become a child of the widget it is given, so that widget's
        // destruction does not delete it. Whoever opens it has to see to its closing, as
        // closeAll() does here.
        QVERIFY(!child.parent());
    }

    // ---- as the items open them ---------------------------------------------------------------

    void openedByTheItems_data()
    {
        QTest::addColumn<bool>("music");
        QTest::addColumn<Panel_S>("panel");
        QTest::addColumn<QString>("className");
        QTest::newRow("air conditioner knx") << false << knx() << "AircondictionSettingDialog_knx";
        QTest::newRow("air conditioner rs485") << false << rs485() << "AircondictionSettingDialog_rs485";
        QTest::newRow("music knx") << true << knx() << "bgMusicSettingDialog_Knx";
        QTest::newRow("music rs485") << true << rs485() << "bgMusicSettingDialog_rs485";
    }

    void openedByTheItems()
    {
        QFETCH(bool, music);
        QFETCH(Panel_S, panel);
        QFETCH(QString, className);
        // The creators and the project panel are global. Both are put back at the end of the test,
        // as the other tests expect a KNX project without the program's factories.
        installDialogs();
        QVERIFY(dialogtest::usePanel(panel));
        std::unique_ptr<FullPageUI> item;
        if (music)
            item = std::make_unique<BgMusicUI>(panel);
        else
            item = std::make_unique<AirCondictionUI>(panel);
        QSignalSpy changed(item.get(), &NodeUI::eChange);
        // The name is read again from the item at each call, so the lambda shows the current state
        // and not a copy. The casts hold because the same flag chose the class of the item above.
        const auto name = [&] {
            return music ? static_cast<BgMusicUI *>(item.get())->m_parameter.name
                         : static_cast<AirCondictionUI *>(item.get())->m_parameter.name;
        };
        const QString before = name();

        // Cancel has to come first: it leaves the name as it was, so the second opening can be
        // compared with the same text. The other way round, the name would already be "Edited".
        for (const QString &answer : {QStringLiteral("canel"), QStringLiteral("ok")}) {
            item->sEditWidShow();
            // A QPointer becomes null when its object is deleted, which is how the check below
            // proves that closing really destroys the dialog.
            QPointer<MySettingWidget> d = openDialog();
            QVERIFY(d);
            QCOMPARE(QString::fromLatin1(d->metaObject()->className()), className);
            QCOMPARE(d->windowModality(), Qt::ApplicationModal);
            QVERIFY(d->testAttribute(Qt::WA_DeleteOnClose));
            QCOMPARE(d->parent(), nullptr);
            QCOMPARE(d->lineedit_name->text(), before);
            // Only the RS485 project keeps the name.
            QCOMPARE(d->lineedit_name->isEnabled(), isRs485PanelType(panel.panel_type));
            // setText() works on a disabled field too, so the KNX rows also get a changed name and
            // can show that "ok" reaches the item.
            d->lineedit_name->setText(QStringLiteral("Edited"));
            (answer == "ok" ? d->btn_ok : d->btn_cancel)->click();
            // WA_DeleteOnClose only posts the deletion. It has to be delivered here, because the
            // test does not return to the event loop.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!d);
            QCOMPARE(name(), answer == "ok" ? QStringLiteral("Edited") : before);
        }
        // One signal over both rounds: "ok" reports a change and cancel does not.
        QCOMPARE(changed.size(), 1);
        for (int k = 0; k < DialogFactory::KindCount; ++k)
            DialogFactory::setCreator(DialogFactory::Kind(k), {});
        QVERIFY(dialogtest::usePanel(knx()));
    }

    // Send values confirmed and then "canel": the control keeps its record.
    void sendValuesThenCancel()
    {
        installDialogs();
        AirCondictionUI item(knx());
        // The text form of the whole record is kept, so the comparison at the end covers every
        // field that describe() writes out and not just the heat values.
        const QString before = describe(item.m_parameter);
        item.sEditWidShow();
        auto *d = qobject_cast<AircondictionSettingDialog_knx *>(openDialog());
        QVERIFY(d);
        d->pushbutton_temp_value_Setting();
        // The namespace is needed because this class has a test slot of the same name, which would
        // hide the helper function.
        TemperatureSendValueSettingDialog *values = fullpage::sendValueDialog();
        QVERIFY(values);
        values->spinbox_heat_list.at(4)->setValue(200);
        values->btn_ok->click();
        // Confirming the inner dialog writes to the settings dialog's own copy of the record. The
        // item gets that copy only through "ok", so cancel drops the 200 again.
        QCOMPARE(d->m_parameter.temperature.temp_heat.at(4), 200);
        d->btn_cancel->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(describe(item.m_parameter), before);
        for (int k = 0; k < DialogFactory::KindCount; ++k)
            DialogFactory::setCreator(DialogFactory::Kind(k), {});
    }

    // The program's telegram window for the typed addresses.
    void telegramWindowInstalled()
    {
        installDialogs();
        RecordingNotifier notes;
        MusicRs485 music;
        openMusic(music, newMusic(rs485()));
        music.dialog->btn_show_messages->click();
        // The addresses are empty and the window opens nevertheless. It is looked up among the
        // dialog's children, so the search also proves that the telegram window belongs to the
        // dialog.
        auto windows = music.dialog->findChildren<MessageShow *>();
        QCOMPARE(windows.size(), 1);
        QCOMPARE(windows.first()->windowTitle(), QStringLiteral("Bgmusic-Message display window"));
        QCOMPARE(windows.first()->windowModality(), Qt::ApplicationModal);
        windows.first()->close();

        AcRs485 ac;
        openAc(ac, newAc(rs485()));
        ac.dialog->btn_show_messages->click();
        const auto acWindows = ac.dialog->findChildren<MessageShow *>();
        QCOMPARE(acWindows.size(), 1);
        QCOMPARE(acWindows.first()->windowTitle(), QStringLiteral("Aircondiction-Message display window"));
        acWindows.first()->close();
        // Both windows were closed with their dialogs still alive. Delivering the deletes now
        // removes them before the dialogs are destroyed at the end of the test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(notes.titles(), QStringList());
        // installDialogs() fills separate hooks for the single controls, the air conditioner, the
        // music and each kind of dialog. All of them are cleared, since any one left behind would
        // affect a later test.
        TelegramWindowFactory::setCreator({});
        TelegramWindowFactory::setAircondictionCreator({});
        TelegramWindowFactory::setBgMusicCreator({});
        for (int k = 0; k < DialogFactory::KindCount; ++k)
            DialogFactory::setCreator(DialogFactory::Kind(k), {});
    }
};

// The moc output is included below because the class with its slots is declared in this .cpp file.
QTEST_MAIN(TstFullPageDialogs)
#include "tst_fullpagedialogs.moc"
