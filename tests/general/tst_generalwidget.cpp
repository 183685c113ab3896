// The KNX common settings page: what the import shows and keeps, the panel
// language with its presets and customised texts, the rows that follow the
// selectors, the password and address fields, the colour swatch and the
// logic function dialog.
#include "generaltestsupport.h"
#include "pseudotranslator.h"
#include "recordingnotifier.h"

#include "general/colorlabel.h"
#include "general/generalwidget.h"
#include "general/logicfuncsettingdialog.h"
#include "model/uilanguage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace generaltest;

namespace {

// A page under test together with the record it is to load. The constructor does not import the
// record, so a test can look at the bare page first, or change fields of the record and then call
// importParameter(). The page has no parent and the destructor deletes it, so a Page is used in
// place and not copied.
struct Page
{
    Page()
        : record(newProject(panel(0, 320, 240)).general)
    {
        // The panel ends with this constructor, so the pointer handed over is valid only while
        // GeneralWidget is being constructed. The size 320 by 240 comes back in screenSaverRows(),
        // which looks for "320*240" in the tips text.
        Panel_S p = panel(0, 320, 240);
        page = new GeneralWidget(nullptr, &p);
    }
    ~Page() { delete page; }

    // The controls are reached by a name and a type given at run time, so renaming one in the page
    // is not noticed by the compiler.
    QComboBox *box(const char *name) const { return child<QComboBox>(page, name); }
    QLineEdit *edit(const char *name) const { return child<QLineEdit>(page, name); }
    QSpinBox *spin(const char *name) const { return child<QSpinBox>(page, name); }
    ColorLabel *swatch() const { return child<ColorLabel>(page, "colorSwatch"); }
    // Lists the seven panel texts in the order of texts() below: scene, update, brightness, fan
    // speed, setpoint, time setup, time switch. The tests compare the two lists position by
    // position, so a change of order here needs the same change there.
    QStringList fieldTexts() const
    {
        QStringList texts;
        for (const char *name : {"saveSceneEdit", "updateNowEdit", "currentValueEdit", "fanSpeedEdit",
                                 "setpointEdit", "timeSetupEdit", "timeSwitchEdit"})
            texts << edit(name)->text();
        return texts;
    }
    // Samples the first and the last of the seven fields. The result is true only with both
    // enabled, so a negated check already holds when one of them is disabled.
    bool fieldsEnabled() const { return edit("saveSceneEdit")->isEnabled() && edit("timeSwitchEdit")->isEnabled(); }
    // Shown within the page (the page itself is never shown here).
    bool shown(const char *name) const
    {
        // isHidden() tells whether the widget itself was hidden, whereas isVisible() would be
        // false for every child of a page that is not on screen. A name that is not found counts
        // as not shown, so a misspelt name would satisfy a negated check.
        auto *w = page->findChild<QWidget *>(QLatin1String(name));
        return w && !w->isHidden();
    }

    // The input of importParameter(). Changing it has no effect on the page until it is imported,
    // and what the page keeps afterwards is read from page->m_general.
    GeneralCommon_S record;
    GeneralWidget *page = nullptr;
};

// Flattens the record's texts into a list, so that one comparison covers the seven members and can
// be made against fieldTexts() directly.
QStringList texts(const Language_S &l)
{
    return {l.scene_str, l.update_str, l.dimming_str, l.fanspeed_str, l.temperature_str,
            l.time_setup_str, l.time_switch_str};
}

// Seven different texts, none of them a preset, so that two swapped members or a preset put in
// their place show up in a comparison.
Language_S custom()
{
    return {"one", "two", "three", "four", "five", "six", "seven"};
}

} // namespace

class TstGeneralWidget : public QObject
{
    Q_OBJECT

private slots:
    // uiLanguage is global and the language tests set it to 1 or 2. Qt Test runs cleanup() after
    // every test function and every data row, failed ones included, so the next page opens with
    // the English interface again.
    void cleanup() { uiLanguage = 0; }

    // The controls start with usable values, but the page's record must still equal a default
    // constructed one: showing a start value must not write it back. The English scene text, for
    // example, stands in its field while scene_str is still empty.
    void constructionWritesNothing()
    {
        Page t;
        // The reference is a default constructed record, not t.record, which already holds a new
        // project's values.
        const GeneralCommon_S untouched;
        QCOMPARE(t.page->m_general.long_click_time, untouched.long_click_time);
        QCOMPARE(t.page->m_general.language.scene_str, QString());
        QCOMPARE(t.page->m_general.password_enable, 0);
        QCOMPARE(t.spin("longPressBox")->value(), 20);
        QCOMPARE(t.box("soundBox")->currentIndex(), 1);
        QCOMPARE(t.box("saverModeBox")->currentIndex(), 1);
        QCOMPARE(t.box("timeLengthBox")->currentText(), QString("3 Byte"));
        QCOMPARE(t.fieldTexts().first(), QString("save scene ?"));
        QVERIFY(!t.fieldsEnabled());
        QVERIFY(t.swatch()->text().isEmpty());
        // The rows that depend on a selector start hidden. importShowsTheRecord() brings four of
        // them out again by storing the values they depend on.
        QVERIFY(!t.shown("timeswitchGroup"));
        QVERIFY(!t.shown("tipsText"));
        QVERIFY(!t.shown("screenLockFunctionBox"));
        QVERIFY(!t.shown("logicSettingButton"));
        QVERIFY(!t.shown("periodBox"));
        QCOMPARE(t.spin("correctionBox")->suffix(), QString("*0.1℃"));
    }

    // The stored values are picked so that the dependent rows appear: saver mode 2 brings the
    // tips, the password function the screen lock, the logic function its button, and sending the
    // temperature its period.
    void importShowsTheRecord()
    {
        Page t;
        t.record.long_click_time = 10;
        t.record.screen_saver.saver_mode = 2;
        t.record.password_enable = 1;
        t.record.logic_enable = 1;
        t.record.temp_is_send_to_bus = 1;
        t.record.temp_send_period = 120;
        t.record.obj_date_addr = "1/2/3";
        t.page->importParameter(t.record);
        QCOMPARE(t.spin("longPressBox")->value(), 10);
        QCOMPARE(t.page->m_general.long_click_time, 10);
        QCOMPARE(t.edit("dateAddrEdit")->text(), QString("1/2/3"));
        QVERIFY(t.shown("tipsText"));
        QVERIFY(t.shown("screenLockFunctionBox"));
        QVERIFY(t.shown("logicSettingButton"));
        QVERIFY(t.shown("periodBox"));
        QCOMPARE(t.spin("periodBox")->value(), 120);
        // This colour was not set above: it comes from the new project's record. Before the import
        // the swatch had no text.
        QCOMPARE(t.swatch()->text(), QString("#ffffff"));
        // Fields without a control travel unchanged.
        QCOMPARE(t.page->m_general.general_485.catalogue_page.icon_l, t.record.general_485.catalogue_page.icon_l);
        QCOMPARE(t.page->m_general.timeswitch_flag, t.record.timeswitch_flag);
    }

    // -1 follows the interface: English 0, Chinese 1, German 3 (entry 2 is
    // "customize"). The fields show what the page keeps, which the panel
    // shows: a fixed language's texts replace stored ones that differ; a
    // choice no box offers shows and keeps the stored texts.
    void languageFollowsTheInterface_data()
    {
        // "interface" is the value of uiLanguage, "stored" the language_option in the record, and
        // "shown" the expected index of the language box. A stored -1 asks to follow the
        // interface, while a shown -1 means that the box has no current entry.
        QTest::addColumn<int>("interface");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("-1 English") << 0 << -1 << 0;
        QTest::newRow("-1 Chinese") << 1 << -1 << 1;
        // Interface and box number German differently: interface 2 becomes box index 3, because
        // index 2 is taken by "customize".
        QTest::newRow("-1 German") << 2 << -1 << 3;
        // A stored language wins over the interface: with the Chinese interface, option 0 still
        // shows English.
        QTest::newRow("stored English") << 1 << 0 << 0;
        QTest::newRow("stored German") << 0 << 3 << 3;
        QTest::newRow("stored 7") << 0 << 7 << -1;
    }

    void languageFollowsTheInterface()
    {
        QFETCH(int, interface);
        QFETCH(int, stored);
        QFETCH(int, shown);
        // Set before the page is built, so that both the construction and the import see this
        // interface language.
        uiLanguage = interface;
        Page t;
        t.record.language_option = stored;
        // Texts that match no preset make it visible whether the import replaced the stored texts
        // or kept them.
        t.record.language = custom();
        t.page->importParameter(t.record);
        QCOMPARE(t.box("languageBox")->currentIndex(), shown);
        // The page keeps the resolved choice, not the request to follow: -1 under the German
        // interface is kept as 3. Option 7, which has no entry in the box, stays 7.
        QCOMPARE(t.page->m_general.language_option, shown < 0 ? stored : shown);
        // With no entry shown the custom texts must survive, otherwise the preset of the shown
        // language must have taken their place, in the fields as well as in the record.
        const QStringList expected = shown < 0 ? texts(custom()) : texts(GeneralWidget::presetTexts(shown));
        QCOMPARE(t.fieldTexts(), expected);
        QVERIFY(!t.fieldsEnabled());
        QCOMPARE(texts(t.page->m_general.language), expected);
    }

    // A new project shows the texts it stores.
    void newProjectShowsItsTexts_data()
    {
        QTest::addColumn<int>("interface");
        QTest::newRow("English") << 0;
        QTest::newRow("Chinese") << 1;
        QTest::newRow("German") << 2;
    }
    void newProjectShowsItsTexts()
    {
        QFETCH(int, interface);
        uiLanguage = interface;
        Page t;
        t.page->importParameter(t.record);
        // Whatever the interface language, the fields and the record the page keeps must agree
        // after the import, since the panel gets its texts from the record.
        QCOMPARE(t.fieldTexts(), texts(t.page->m_general.language));
        // Only with the English interface are the shown texts also compared with those the new
        // project came with. For the other two the agreement checked above is what counts.
        if (interface == 0)
            QCOMPARE(t.fieldTexts(), texts(t.record.language));
    }

    // The presets are what the panel stores and shows: no interface catalogue
    // reaches them.
    void presetsByteForByte_data()
    {
        // One row for each interface language, named after it, so that a failure tells which
        // catalogue changed a preset.
        QTest::addColumn<QString>("language");
        for (const QString &language : InterfaceLanguage::all())
            QTest::newRow(qPrintable(language)) << language;
    }
    void presetsByteForByte()
    {
        QFETCH(QString, language);
        // Declared before the page, so the page is both built and destroyed while the language
        // object still exists.
        InterfaceLanguage scope(language);
        QVERIFY2(scope.isValid(), "build the translations first");
        // The Chinese texts are given as UTF-8 bytes in hex, so neither the encoding of this
        // source nor an editor can alter them, spacing included. Their order is that of texts().
        const QList<QByteArray> expected = {
            QByteArray::fromHex("e698afe590a6e4bf9de5ad98e4b8bae5bd93e5898de59cbae699af20efbc9f"),
            QByteArray::fromHex("e698afe590a6e7ab8be58db3e69bb4e696b0e7a88be5ba8f20efbc9f"),
            QByteArray::fromHex("2020e5bd9320e5898d20e781af20e5858920e4baae20e5baa620e580bc20e4b8ba2020efbc9a"),
            QByteArray::fromHex("2020e5bd9320e5898d20e9a38e20e9809f20e8aebe20e5ae9a20e580bc20e4b8ba203a"),
            QByteArray::fromHex("2020e5bd9320e5898d20e6b8a920e5baa620e8aebe20e5ae9a20e580bc20e4b8ba203a"),
            QByteArray::fromHex("e697b6e997b4e8aebee7bdae"),
            QByteArray::fromHex("e697b6e997b4e5ae9ae697b6e599a8"),
        };
        Page t;
        t.page->importParameter(t.record);
        // The language is chosen after the import, so the presets are checked on the way through
        // the box and not on the way through importParameter().
        t.box("languageBox")->setCurrentIndex(1);
        const QStringList stored = texts(t.page->m_general.language);
        // QCOMPARE leaves the function when it fails, so the loop below cannot index past the end
        // of a shorter list.
        QCOMPARE(stored.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(stored.at(i).toUtf8(), expected.at(i));
            QCOMPARE(t.fieldTexts().at(i).toUtf8(), expected.at(i));
        }
        // Going through the fixed languages in turn shows that a preset replaces the seven texts
        // as a whole and leaves nothing of the language before it.
        t.box("languageBox")->setCurrentIndex(3);
        QCOMPARE(texts(t.page->m_general.language),
                 QStringList({"Szene speichern", "Jetzt aktualisieren", "Helligkeitswert",
                              QString::fromUtf8("Wert Lüfterstufe"), "Temperatur Sollwert",
                              "Zeit Setup", "Zeitschaltuhr"}));
        t.box("languageBox")->setCurrentIndex(0);
        QCOMPARE(texts(t.page->m_general.language),
                 QStringList({"save scene ?", "Update data now ?", "Current Brightness Value:",
                              "Current Fan Speed Value:", "Setpoint Temperature:", "Time Setup",
                              "Time Switch"}));
    }

    // Option 2 is the choice whose texts belong to the user: the import keeps the stored ones and
    // leaves the fields enabled, unlike a fixed language, where a preset replaces them and the
    // fields are locked.
    void storedCustomTextsAreEditable()
    {
        Page t;
        t.record.language_option = 2;
        t.record.language = custom();
        t.page->importParameter(t.record);
        QCOMPARE(t.box("languageBox")->currentIndex(), 2);
        QCOMPARE(t.fieldTexts(), texts(custom()));
        QVERIFY(t.fieldsEnabled());
        // The page has to hold the user's texts apart from m_general.language, because choosing a
        // fixed language overwrites that member. Imported custom texts count as the user's own.
        QCOMPARE(texts(t.page->customLanguage()), texts(custom()));
    }

    // Never customised, "customize" starts editable from the texts shown;
    // texts written there come back after another language was chosen.
    void customTextsComeBack_data()
    {
        // The box index chosen before "customize". German is 3 here, not 2.
        QTest::addColumn<int>("shown");
        QTest::newRow("from English") << 0;
        QTest::newRow("from Chinese") << 1;
        QTest::newRow("from German") << 3;
    }
    void customTextsComeBack()
    {
        QFETCH(int, shown);
        Page t;
        t.page->importParameter(t.record);
        t.box("languageBox")->setCurrentIndex(shown);
        const QStringList before = t.fieldTexts();
        // Makes sure there is text in every field, as the comparisons that follow would prove
        // nothing between empty ones.
        QCOMPARE(before.count(QString()), 0);
        t.box("languageBox")->setCurrentIndex(2);
        // The first choice of "customize" copies the shown texts: coming from German, the first
        // field still reads "Szene speichern", but it can now be edited and the record holds the
        // same text.
        QCOMPARE(t.fieldTexts(), before);
        QCOMPARE(texts(t.page->m_general.language), before);
        QVERIFY(t.fieldsEnabled());
        t.edit("saveSceneEdit")->setText("Szene?");
        t.edit("timeSwitchEdit")->setText("Uhr");

        // The German preset overwrites the record's texts and locks the fields, so "Szene?" is now
        // in neither of them and has to come back from the page's own copy.
        t.box("languageBox")->setCurrentIndex(3);
        QCOMPARE(t.page->m_general.language.scene_str, QString("Szene speichern"));
        QVERIFY(!t.fieldsEnabled());

        t.box("languageBox")->setCurrentIndex(2);
        // "Szene?" returns instead of "Szene speichern", the text shown a moment ago. The shown
        // texts are copied only as long as the user has none.
        QCOMPARE(t.page->m_general.language.scene_str, QString("Szene?"));
        QCOMPARE(t.page->m_general.language.time_switch_str, QString("Uhr"));
        QCOMPARE(t.edit("saveSceneEdit")->text(), QString("Szene?"));
        QCOMPARE(t.page->m_general.language_option, 2);
    }

    // Own texts partly written (the others cleared) stay as they are when
    // "customize" is chosen again: only when none is written do they start
    // from the texts shown.
    void partlyWrittenCustomTextsStay()
    {
        Page t;
        t.page->importParameter(t.record);
        // This first choice fills the fields from the shown language. Clearing six of them and
        // rewriting one then leaves a single text of the user's own.
        t.box("languageBox")->setCurrentIndex(2);
        for (const char *name : {"updateNowEdit", "currentValueEdit", "fanSpeedEdit", "setpointEdit",
                                 "timeSetupEdit", "timeSwitchEdit"})
            t.edit(name)->setText(QString());
        t.edit("saveSceneEdit")->setText("Szene?");
        const QStringList own = {"Szene?", "", "", "", "", "", ""};
        QCOMPARE(t.fieldTexts(), own);

        // Away to English and back. The English preset fills the seven fields in between, which is
        // the moment when the empty ones could pick up its texts.
        t.box("languageBox")->setCurrentIndex(0);
        t.box("languageBox")->setCurrentIndex(2);
        // The second field must still be empty and not read "Update data now ?". An empty text
        // counts as a choice of the user once another one is written.
        QCOMPARE(t.fieldTexts(), own);
        QCOMPARE(texts(t.page->m_general.language), own);
    }

    // The rows depend on each other in two steps: sending to the bus is offered with sensor type
    // 0, and the period needs that type and sending switched on. The steps below go through the
    // combinations in both orders.
    void temperatureRows()
    {
        Page t;
        t.record.temp_is_send_to_bus = 1;
        t.page->importParameter(t.record);
        QVERIFY(t.shown("sendToBusBox"));
        QVERIFY(t.shown("periodBox"));
        t.box("sensorTypeBox")->setCurrentIndex(1);
        QVERIFY(!t.shown("sendToBusBox"));
        QVERIFY(!t.shown("periodBox"));
        QCOMPARE(t.page->m_general.temp_sensor_type, 1);
        // Hiding a row does not reset its value. The record still says 1, so going back to sensor
        // type 0 shows the period again.
        QCOMPARE(t.page->m_general.temp_is_send_to_bus, 1);
        t.box("sensorTypeBox")->setCurrentIndex(0);
        QVERIFY(t.shown("periodBox"));
        t.box("sendToBusBox")->setCurrentIndex(0);
        QVERIFY(!t.shown("periodBox"));
        // With sending now off, leaving type 0 and returning must bring back the send row alone.
        // The period follows the send selector and is not simply shown along with its neighbour.
        t.box("sensorTypeBox")->setCurrentIndex(1);
        t.box("sensorTypeBox")->setCurrentIndex(0);
        QVERIFY(t.shown("sendToBusBox"));
        QVERIFY(!t.shown("periodBox"));
    }

    // The same rule when the values come from the import instead of a selector: the stored sensor
    // type must hide both rows although sending is on, and the hidden value is still kept.
    void storedExternalSensorOpensWithoutItsRows()
    {
        Page t;
        t.record.temp_sensor_type = 1;
        t.record.temp_is_send_to_bus = 1;
        t.page->importParameter(t.record);
        QVERIFY(!t.shown("sendToBusBox"));
        QVERIFY(!t.shown("periodBox"));
        QCOMPARE(t.page->m_general.temp_is_send_to_bus, 1);
    }

    void screenSaverRows()
    {
        Page t;
        t.page->importParameter(t.record);
        // Mode 2 is the one that brings the tips, as in importShowsTheRecord(). It is chosen
        // before the screen saver is switched off, so that the tips are there to be kept.
        t.box("saverModeBox")->setCurrentIndex(2);
        // Switching the saver off hides its time and mode rows, but the tips stay and the record
        // keeps mode 2 for when it is switched on again.
        t.box("saverFunctionBox")->setCurrentIndex(0);
        QVERIFY(t.shown("tipsText"));
        QVERIFY(!t.shown("saverTimeBox"));
        QVERIFY(!t.shown("saverModeBox"));
        QCOMPARE(t.page->m_general.screen_saver.enable, 0);
        QCOMPARE(t.page->m_general.screen_saver.saver_mode, 2);
        QVERIFY(child<QLabel>(t.page, "tipsText")->text().contains("320*240"));
    }

    void passwordField()
    {
        Page t;
        t.page->importParameter(t.record);
        QLineEdit *field = t.edit("passwordEdit");
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        // Type "None": typed digits are shown but not stored.
        QTest::keyClicks(field, "12");
        // text() returns what was typed. The password echo mode masks the display alone.
        QCOMPARE(field->text(), QString("12"));
        QVERIFY(t.page->m_general.password_str.isEmpty());
        t.box("passwordTypeBox")->setCurrentIndex(1);
        // Without this the typing would go on behind the "12" already in the field and give
        // "1298".
        field->clear();
        // Anything but a digit is refused and the field takes four characters: 9 and 8 go in, x is
        // dropped, 7 and 6 fill it up, and 5 and 4 no longer fit.
        QTest::keyClicks(field, "98x7654");
        QCOMPARE(field->text(), QString("9876"));
        QCOMPARE(t.page->m_general.password_str, QString("9876"));
        // Going back to "None" empties the field and the record together, so no old password is
        // left behind a type that has none.
        t.box("passwordTypeBox")->setCurrentIndex(0);
        QVERIFY(field->text().isEmpty());
        QVERIFY(t.page->m_general.password_str.isEmpty());
        QCOMPARE(t.page->m_general.password_type, 0);
        // Digits typed under "None" are taken when a type with a password is chosen.
        QTest::keyClicks(field, "1234");
        t.box("passwordTypeBox")->setCurrentIndex(1);
        // Choosing the type takes over what is in the field at that moment, so the order of typing
        // and choosing makes no difference to the stored password.
        QCOMPARE(t.page->m_general.password_str, QString("1234"));
    }

    // A stored choice no box offers (a damaged or foreign file) is kept as
    // stored instead of becoming -1; the box shows none.
    void storedChoicesOutsideTheBoxesAreKept()
    {
        // Each value lies outside what its box offers. The box then has no current entry, index -1
        // in Qt, and that index must not find its way back into the record.
        Page t;
        t.record.screen_saver.saver_mode = 5;
        t.record.password_type = 2;
        t.record.temp_sensor_type = 3;
        t.record.beeper_flag = 7;
        t.record.obj_time_length = -4;
        t.page->importParameter(t.record);
        const GeneralCommon_S &g = t.page->m_general;
        QCOMPARE(g.screen_saver.saver_mode, 5);
        QCOMPARE(g.password_type, 2);
        QCOMPARE(g.temp_sensor_type, 3);
        QCOMPARE(g.beeper_flag, 7);
        QCOMPARE(g.obj_time_length, -4);
        // The name is passed as the message, so a failure tells which of the five boxes it was.
        for (const char *name : {"saverModeBox", "passwordTypeBox", "sensorTypeBox", "soundBox", "timeLengthBox"})
            QVERIFY2(t.box(name)->currentIndex() == -1, name);
        // A later import of offered choices shows them again.
        Page fresh;
        // Imported into the same page, to show that a box without a current entry recovers and
        // that the odd value kept before does not outlive the next import.
        t.page->importParameter(fresh.record);
        QCOMPARE(t.box("passwordTypeBox")->currentIndex(), fresh.record.password_type);
        QCOMPARE(t.page->m_general.password_type, fresh.record.password_type);
    }

    // The password function governs the screen lock rows only. The password field itself stays
    // shown when the function is switched off.
    void passwordFunctionShowsTheScreenLock()
    {
        Page t;
        t.page->importParameter(t.record);
        t.box("passwordFunctionBox")->setCurrentIndex(1);
        QVERIFY(t.shown("screenLockFunctionBox"));
        QVERIFY(t.shown("screenLockTimeBox"));
        QCOMPARE(t.page->m_general.password_enable, 1);
        t.box("passwordFunctionBox")->setCurrentIndex(0);
        QVERIFY(!t.shown("screenLockTimeBox"));
        QVERIFY(t.shown("passwordEdit"));
    }

    // Typed with "." or "/", stored with "/"; other separators are refused.
    void addressFields_data()
    {
        // Three inputs for each of the three fields. The shown and the stored text are separate
        // columns because a dotted address stays dotted on the screen while the record gets
        // slashes.
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        for (const char *f : {"timeAddrEdit", "dateAddrEdit", "tempAddrEdit"}) {
            QTest::addRow("%s dotted", f) << QByteArray(f) << "1.2.3" << "1.2.3" << "1/2/3";
            // An unfinished address is stored as it stands. Completeness is checked by the
            // settings window when Ok is pressed, not while typing.
            QTest::addRow("%s incomplete", f) << QByteArray(f) << "1.2" << "1.2" << "1/2";
            // Not only the bars are refused: 1 goes in, the bar is dropped, 2 makes "12", the next
            // bar is dropped, and 3 would make a three-digit first number, so it is dropped too.
            QTest::addRow("%s bar refused", f) << QByteArray(f) << "1|2|3" << "12" << "12";
        }
    }

    void addressFields()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        Page t;
        t.page->importParameter(t.record);
        QLineEdit *edit = t.edit(field.constData());
        // Sent key by key, because setText() does not pass through a line edit's validator.
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), shown);
        const GeneralCommon_S &g = t.page->m_general;
        // The last branch stands for tempAddrEdit. A further field in the data needs a branch of
        // its own, or it would be compared with the temperature address.
        const QString value = field == "timeAddrEdit" ? g.obj_time_addr
                            : field == "dateAddrEdit" ? g.obj_date_addr
                                                      : g.temp_group_addr;
        QCOMPARE(value, stored);
    }

    void showFontColor_data()
    {
        // The first column is the stored colour, the second the swatch text. Valid colours are
        // shown in lower case with six digits, so "#f00" becomes "#ff0000". An empty or unreadable
        // colour gives no text.
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("shown");
        QTest::newRow("upper case") << "#FFFFFF" << "#ffffff";
        QTest::newRow("keyword") << "white" << "#ffffff";
        QTest::newRow("short form") << "#f00" << "#ff0000";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("five digits") << "#12345" << "";
    }

    void showFontColor()
    {
        QFETCH(QString, color);
        QFETCH(QString, shown);
        Page t;
        t.record.font_color = color;
        t.page->importParameter(t.record);
        QCOMPARE(t.swatch()->text(), shown);
        // The background is filled only for a valid colour, otherwise the swatch would show a
        // colour the record does not hold.
        QCOMPARE(t.swatch()->autoFillBackground(), !shown.isEmpty());
        if (!shown.isEmpty())
            QCOMPARE(t.swatch()->palette().color(QPalette::Window), QColor(shown));
        // The record keeps the spelling it was loaded with: "white" stays "white" although the
        // swatch reads "#ffffff".
        QCOMPARE(t.page->m_general.font_color, color);
    }

    void pickingAColour()
    {
        RecordingNotifier rec;
        Page t;
        t.page->importParameter(t.record);
        QSignalSpy picked(t.page, &GeneralWidget::eSetColor);
        // The answers for the two clicks, in order: red for the first, then an invalid colour,
        // which stands for a cancelled dialog.
        rec.colors << QColor(Qt::red) << QColor();
        // Any mouse button's release counts as a click.
        QTest::mouseClick(t.swatch(), Qt::RightButton);
        QCOMPARE(t.page->m_general.font_color, QString("#ff0000"));
        QCOMPARE(t.swatch()->text(), QString("#ff0000"));
        // One choice gives one signal, carrying the same text that went into the record and the
        // swatch. The count must still be 1 after the cancelled dialog.
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked.at(0).at(0).toString(), QString("#ff0000"));
        // A cancelled dialog changes nothing.
        QTest::mouseClick(t.swatch(), Qt::LeftButton);
        QCOMPARE(t.page->m_general.font_color, QString("#ff0000"));
        QCOMPARE(t.swatch()->text(), QString("#ff0000"));
        QCOMPARE(picked.size(), 1);
    }

    // A project stored without logic functions opens the dialog on one new
    // entry; the page takes the dialog's list only when it is sent.
    void logicDialogNeedsAnEntry()
    {
        Page t;
        t.record.logic_enable = 1;
        // An empty list leaves the dialog nothing to edit, so it has to supply an entry itself.
        t.record.logic_function_l.clear();
        t.page->importParameter(t.record);
        child<QPushButton>(t.page, "logicSettingButton")->click();
        LogicFuncSettingDialog *dialog = nullptr;
        // The dialog is looked up among the application's top-level windows. The visibility test
        // passes over one that exists but is not open.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<LogicFuncSettingDialog *>(w); d && d->isVisible())
                dialog = d;
        QVERIFY(dialog);
        // The dialog blocks the other windows, yet click() has already returned: it is shown
        // without a nested event loop, or these lines would not run while it is open.
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        QCOMPARE(dialog->logicFuncList().size(), 1);
        QCOMPARE(dialog->logicFuncList().at(0).input_2_type,
                 GeneralParameter::defaultLogicFunction().input_2_type);
        // The dialog's list has one entry while the page's is still empty, so merely opening the
        // dialog does not alter the record.
        QVERIFY(t.page->m_general.logic_function_l.isEmpty());
        Logic_Function f = GeneralParameter::defaultLogicFunction();
        f.inputs.group_addr_A = "1/1/1";
        // The signal is emitted by hand in place of the dialog's own button. Two entries are sent
        // so that the result, 2, differs from both the page's empty list and the dialog's single
        // entry.
        emit dialog->sSendLogicFuncList({f, f});
        QCOMPARE(t.page->m_general.logic_function_l.size(), 2);
        // Closed and flushed here, so that a pending deletion is carried out before the page goes
        // out of scope.
        dialog->close();
        flushDeletes();
    }
};

QTEST_MAIN(TstGeneralWidget)
#include "tst_generalwidget.moc"
