// The ".mes" export: whole files for small projects, the save path with its
// failures, the verify mode of the opened project and the Chinese labels.
#include "recordingnotifier.h"
#include "testsupport.h"

#include "app/mainwindow.h"
#include "model/panelparameter.h"
#include "model/rs485verifymode.h"
#include "model/safefile.h"
#include "project/mydatabase.h"
#include "rs485/crc_check.h"
#include "rs485/messageexport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cerrno>

namespace {

// Panel type 50 is the one for which the tests below expect an export; exportRefusals uses types 0
// and 100 for projects that are turned away.
const Panel_S kRs485{50, QSize(320, 240)};

// Expected telegrams come from the same builder the export relies on, so the long rows check
// labels, function codes, data values and order. The bytes themselves are pinned by the literals
// in the "one switch, XOR" row and in dottedAddresses.
QString S(const QString &addr, const QString &f, int d, int mode)
{
    return CRC_check().sendMessage(addr, f, d, mode);
}

QString F(const QString &addr, const QString &f, int d, int mode)
{
    return CRC_check().feedbackMessage(addr, f, d, mode);
}

// The first line of an export, with the name of the check and not its number. No empty line
// separates it from the first control.
QString header(const QString &check)
{
    return "\t\t\tVerify mode of message: " + check + "\n";
}

Switch_S switchAt(const QString &name, const QString &addr, const QString &function = "11/01")
{
    Switch_S s;
    s.name = name;
    s.addr_485 = addr;
    s.function_485 = function;
    return s;
}

// The parameters run power, mode, speed, temperature, but the exported groups run mode, power,
// speed, temperature. An empty address leaves its group out.
Aircondiction acAt(const QString &name, const QString &power, const QString &mode, const QString &speed,
                   const QString &temperature)
{
    Aircondiction a;
    a.name = name;
    a.rs485.open_close_addr = power;
    a.rs485.mode_addr = mode;
    a.rs485.speed_addr = speed;
    a.rs485.temp_up_down_addr = temperature;
    return a;
}

// The list is positional, and value() gives an empty string for a missing entry, so a short list
// simply leaves the last groups without an address.
Background_Music musicAt(const QString &name, const QStringList &a)   // mode, skip, power, play, source, volume
{
    Background_Music m;
    m.name = name;
    m.addr_485.mode_addr = a.value(0);
    m.addr_485.music_former_next_addr = a.value(1);
    m.addr_485.open_close_addr = a.value(2);
    m.addr_485.play_stop_addr = a.value(3);
    m.addr_485.source_addr = a.value(4);
    m.addr_485.volume_addr = a.value(5);
    return m;
}

// The switch-like block of a control (switch, scene, custom).
QString onOffBlock(const QString &name, const QString &a, const QString &f, int m)
{
    // Open is data 1 and close is data 0. The send labels have a space after the colon and the
    // feedback labels have none; the files are compared character by character, so that difference
    // matters.
    return name + ":\n"
           "send message(open): " + S(a, f, 1, m) + "\n"
           "feedback message(open):" + F(a, f, 1, m) + "\n"
           "send message(close): " + S(a, f, 0, m) + "\n"
           "feedback message(close):" + F(a, f, 0, m) + "\n\n";
}

// The block of a control whose address or function text is rejected: its name and four labels
// stay, each with "0" in place of the telegram.
QString zeroBlock(const QString &name)
{
    return name + ":\nsend message(open): 0\nfeedback message(open):0\n"
                  "send message(close): 0\nfeedback message(close):0\n\n";
}

} // namespace

// Lets a whole project travel through a test data column, which stores its values as QVariant. It
// has to stand at global scope and before the first addColumn or QFETCH of this type.
Q_DECLARE_METATYPE(Parameter_S)

class TstMessageExport : public QObject
{
    Q_OBJECT
private:
    // Shared by the tests that write a successful export, so they use different file names
    // (light.mes, zh.mes). The folder is deleted together with the test object.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Points the panel catalogue at the copy beside the test program, once and before the
        // first database or window is created.
        PanelParameter::setCataloguePath(testsupport::binDir() + "/setting.db");
    }

    void cleanup()
    {
        // The verify mode is global state. Resetting it after each test function and data row
        // keeps one case from leaking into the next, even when a failed check left the test early.
        setRs485VerifyMode(Rs485VerifyCrc);
    }

    void fileText_data()
    {
        QTest::addColumn<Parameter_S>("project");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("expected");

        // One variable serves for the whole table. Each row stores its own copy, so resetting or
        // extending p later does not change the rows already added.
        Parameter_S p;
        p.panel = kRs485;
        p.page_s.switch_l << SwitchData_S{1, switchAt("Light", "1/2")};
        // Literal bytes on purpose, independent of S and F. Going from open to close changes the
        // data byte from 01 to 00, and the XOR byte follows from ED to EC.
        QTest::newRow("one switch, XOR") << p << 1
            << "\t\t\tVerify mode of message: XOR\n"
               "Light:\n"
               "send message(open): A5 5A 01 02 11 01 00 01 00 00 00 ED\n"
               "feedback message(open):5A A5 01 02 11 01 00 01 00 00 00 ED\n"
               "send message(close): A5 5A 01 02 11 01 00 00 00 00 00 EC\n"
               "feedback message(close):5A A5 01 02 11 01 00 00 00 00 00 EC\n"
               "\n";

        p = Parameter_S();
        // A known mode without controls still gives the header line, while an unknown mode, in the
        // next row, gives an empty text without even the header.
        QTest::newRow("no controls") << p << 2 << header("Modbus RTU CRC");
        QTest::newRow("unknown mode, nothing") << p << 7 << QString();

        // These five control types vanish completely when their address is empty, name included;
        // "S" must not appear. Air conditioners and background music differ: they print their name
        // in any case.
        p.page_s.switch_l << SwitchData_S{1, switchAt("S", "")};
        p.page_s.dimming_l << DimmingData_S{1, {}};
        p.page_s.curtain_l << CurtainData_S{1, {}};
        p.page_s.scene_l << SceneData_S{1, {}};
        p.page_s.custom_l << CustomizeData_S{1, {}};
        QTest::newRow("controls without address") << p << 1 << header("XOR");

        // Type order; controls of all pages together, in list order.
        p = Parameter_S();
        Dimming_S dim;
        dim.name = "Dim";
        dim.addr_485 = "3/4";
        dim.function_485 = "11/03";   // not used
        Curtain_S curtain;
        curtain.main.name = "Blind";
        curtain.main.addr_485 = "5/6";
        curtain.part.curtain_type = 0;   // two buttons: the stop line stays
        Scene_S scene;
        scene.name = "Evening";
        // The builder itself does not split at a dot, so the export has to turn "7.8" into "7/8"
        // before building the telegram. The same holds for the function text "0a.ff" below.
        scene.addr_485 = "7.8";
        scene.function_485 = "99/99";   // not used
        Customize_S custom;
        custom.name = "Fan";
        custom.addr_485 = "9/10";
        custom.function_485 = "0a.ff";
        // The lists are filled in the reverse of the expected type order, so the result cannot
        // come from the order of insertion. B stands before A in the switch list and must stay
        // there, although its page number is higher.
        p.page_s.custom_l << CustomizeData_S{1, custom};
        p.page_s.scene_l << SceneData_S{2, scene};
        p.page_s.curtain_l << CurtainData_S{3, curtain};
        p.page_s.dimming_l << DimmingData_S{1, dim};
        p.page_s.switch_l << SwitchData_S{2, switchAt("B", "2/2")} << SwitchData_S{1, switchAt("A", "1/1", "11/05")};
        const int m = 0;
        // Switch and custom controls use their own function text; dimmer, curtain and scene have
        // fixed codes. Dimming up, stop and down are data 2, 4 and 3 without feedback lines, and
        // the absolute value goes out under 11/03 with data 0. The curtain has no feedback lines
        // at all.
        QTest::newRow("every small control, CRC") << p << m
            << header("CRC") + onOffBlock("B", "2/2", "11/01", m) + onOffBlock("A", "1/1", "11/05", m)
                   + "Dim:\n"
                     "send message(open): " + S("3/4", "11/02", 1, m) + "\n"
                     "feedback message(open):" + F("3/4", "11/02", 1, m) + "\n"
                     "send message(close): " + S("3/4", "11/02", 0, m) + "\n"
                     "feedback message(close):" + F("3/4", "11/02", 0, m) + "\n"
                     "send message(dimming up):" + S("3/4", "11/02", 2, m) + "\n"
                     "send message(dimming stop):" + S("3/4", "11/02", 4, m) + "\n"
                     "send message(dimming down):" + S("3/4", "11/02", 3, m) + "\n"
                     "send message(dimming absolutely): " + S("3/4", "11/03", 0, m) + "\n"
                     "feedback message(dimming absolutely):" + F("3/4", "11/03", 0, m) + "\n\n"
                     "Blind:\n"
                     "send message(open): " + S("5/6", "13/01", 1, m) + "\n"
                     "send message(close): " + S("5/6", "13/01", 0, m) + "\n"
                     "send message(stop): " + S("5/6", "13/01", 2, m) + "\n\n"
                   + onOffBlock("Evening", "7/8", "12/00", m) + onOffBlock("Fan", "9/10", "0a/ff", m);

        // Malformed texts give "0" telegrams; the export goes on.
        p = Parameter_S();
        // The export is stricter than the builder, which would accept the first three: it ignores
        // a third part, cuts 256 to 00 and reads the function "1/2" as 01 02. Here they must come
        // out as "0", and "Good" shows that a bad control does not disturb the next one.
        p.page_s.switch_l << SwitchData_S{1, switchAt("Three parts", "1/2/3")}
                          << SwitchData_S{1, switchAt("Too big", "256/1")}
                          << SwitchData_S{1, switchAt("Bad code", "1/2", "1/2")}
                          << SwitchData_S{1, switchAt("No code", "1/2", "")}
                          << SwitchData_S{1, switchAt("Good", "4/4")};
        // Only the temperature address is filled, and wrongly. A malformed address still prints
        // its group, with "0" telegrams, whereas the three empty ones print nothing.
        p.page_s.aircondiction_l << AircondictionData_S{1, acAt("Cool", "", "", "", "x")};
        QTest::newRow("malformed texts") << p << 1
            << header("XOR") + zeroBlock("Three parts") + zeroBlock("Too big") + zeroBlock("Bad code")
                   + zeroBlock("No code") + onOffBlock("Good", "4/4", "11/01", 1)
                   + "Cool:\n\n"
                     "temperature control:\nsend message(warming): 0\nsend message(cooling):0\n"
                     "feedback message(show temperature): 0\n\n";

        // Air conditioners: name and empty line; groups follow each other and
        // only the temperature group ends with an empty line.
        p = Parameter_S();
        p.page_s.aircondiction_l << AircondictionData_S{1, acAt("Empty", "", "", "", "")}
                                 << AircondictionData_S{1, acAt("Speed", "", "", "2/3", "")}
                                 << AircondictionData_S{2, acAt("Full", "1/1", "1/2", "1/3", "1/4")};
        // Only the last position, the volume address, is set. The volume group is the one music
        // group that ends with an empty line.
        p.page_s.bgmusic_l << Background_MusicData_S{1, musicAt("Radio", {"", "", "", "", "", "6/6"})};
        QString ac = header("Modbus RTU CRC") + "Empty:\n\nSpeed:\n\n";
        // Used for both "Speed" and "Full". The data values do not follow the printed order: high
        // 2, middle 1, low 0, auto 3.
        const auto speed = [](const QString &a) {
            // Hides the outer m, which is 0 for the CRC row. It must stay equal to mb below, or
            // this group would carry a different check than the rest of the expected text.
            const int m = 2;
            return "fan speed:\nsend message(high speed): " + S(a, "14/03", 2, m) + "\n"
                   "feedback message(high speed):" + F(a, "14/03", 2, m) + "\n"
                   "send message(middle speed): " + S(a, "14/03", 1, m) + "\n"
                   "feedback message(middle speed):" + F(a, "14/03", 1, m) + "\n"
                   "send message(low speed): " + S(a, "14/03", 0, m) + "\n"
                   "feedback message(low speed):" + F(a, "14/03", 0, m) + "\n"
                   "send message(auto speed): " + S(a, "14/03", 3, m) + "\n"
                   "feedback message(auto speed):" + F(a, "14/03", 3, m) + "\n";
        };
        const int mb = 2;
        // "Full:" follows the last fan speed line directly, without an empty line. Within "Full"
        // the temperature commands use function 14/02, but the feedback of the shown temperature
        // uses 14/04.
        ac += speed("2/3") + "Full:\n\n"
              "mode:\n"
              "send message(cool mode): " + S("1/2", "14/01", 0, mb) + "\n"
              "feedback message(cool mode):" + F("1/2", "14/01", 0, mb) + "\n"
              "send message(heat mode): " + S("1/2", "14/01", 1, mb) + "\n"
              "feedback message(heat mode):" + F("1/2", "14/01", 1, mb) + "\n"
              "send message(humidity mode): " + S("1/2", "14/01", 2, mb) + "\n"
              "feedback message(humidity mode):" + F("1/2", "14/01", 2, mb) + "\n"
              "send message(fan mode): " + S("1/2", "14/01", 3, mb) + "\n"
              "feedback message(fan mode):" + F("1/2", "14/01", 3, mb) + "\n"
              "aircondiction status:\n"
              "send message(open): " + S("1/1", "14/00", 1, mb) + "\n"
              "feedback message(open):" + F("1/1", "14/00", 1, mb) + "\n"
              "send message(close): " + S("1/1", "14/00", 0, mb) + "\n"
              "feedback message(close):" + F("1/1", "14/00", 0, mb) + "\n"
              + speed("1/3") +
              "temperature control:\n"
              "send message(warming): " + S("1/4", "14/02", 1, mb) + "\n"
              "send message(cooling):" + S("1/4", "14/02", 0, mb) + "\n"
              "feedback message(show temperature): " + F("1/4", "14/04", 1, mb) + "\n\n"
              "Radio:\n\n"
              "volumn control:\n"
              "send message(volumn up): " + S("6/6", "15/03", 1, mb) + "\n"
              "send message(volumn down):" + S("6/6", "15/03", 0, mb) + "\n\n";
        QTest::newRow("air conditioners") << p << mb << ac;

        p = Parameter_S();
        p.page_s.bgmusic_l << Background_MusicData_S{1, musicAt("Hall", {"1/1", "1/2", "1/3", "1/4", "1/5", ""})};
        const int x = 1;
        // Five of the six groups, each with its own function code: mode 15/05, skip 15/02, power
        // 15/00, play 15/01, source 15/04. Skip has send lines only, with 0 for the former and 1
        // for the next title.
        QTest::newRow("background music") << p << x
            << header("XOR") + "Hall:\n\n"
               "mode:\n"
               "send message(order cycle): " + S("1/1", "15/05", 0, x) + "\n"
               "feedback message(order cycle):" + F("1/1", "15/05", 0, x) + "\n"
               "send message(single cycle): " + S("1/1", "15/05", 1, x) + "\n"
               "feedback message(single cycle):" + F("1/1", "15/05", 1, x) + "\n"
               "send message(random): " + S("1/1", "15/05", 2, x) + "\n"
               "feedback message(random):" + F("1/1", "15/05", 2, x) + "\n"
               "send message(all repeate): " + S("1/1", "15/05", 3, x) + "\n"
               "feedback message(all repeate):" + F("1/1", "15/05", 3, x) + "\n"
               "music skip:\n"
               "send message(former music): " + S("1/2", "15/02", 0, x) + "\n"
               "send message(next music):" + S("1/2", "15/02", 1, x) + "\n"
               "bgmusic status:\n"
               "send message(open): " + S("1/3", "15/00", 1, x) + "\n"
               "feedback message(open):" + F("1/3", "15/00", 1, x) + "\n"
               "send message(close): " + S("1/3", "15/00", 0, x) + "\n"
               "feedback message(close):" + F("1/3", "15/00", 0, x) + "\n"
               "music play or stop:\n"
               "send message(music play): " + S("1/4", "15/01", 1, x) + "\n"
               "feedback message(music play):" + F("1/4", "15/01", 1, x) + "\n"
               "send message(music stop): " + S("1/4", "15/01", 0, x) + "\n"
               "feedback message(music stop):" + F("1/4", "15/01", 0, x) + "\n"
               "music sources:\n"
               "send message(U disk): " + S("1/5", "15/04", 0, x) + "\n"
               "feedback message(U disk):" + F("1/5", "15/04", 0, x) + "\n"
               "send message(SD card): " + S("1/5", "15/04", 1, x) + "\n"
               "feedback message(SD card):" + F("1/5", "15/04", 1, x) + "\n"
               "send message(External source): " + S("1/5", "15/04", 2, x) + "\n"
               "feedback message(External source):" + F("1/5", "15/04", 2, x) + "\n"
               "send message(FM source): " + S("1/5", "15/04", 3, x) + "\n"
               "feedback message(FM source):" + F("1/5", "15/04", 3, x) + "\n";   // no volume: no empty line
    }

    void fileText()
    {
        QFETCH(Parameter_S, project);
        QFETCH(int, mode);
        QFETCH(QString, expected);
        // Builds the text straight from the record, with the mode passed in; no database, dialog
        // or global verify mode takes part.
        QCOMPARE(messageExportText(project, mode), expected);
    }

    // An address written with "." exports exactly as with "/".
    void dottedAddresses()
    {
        Parameter_S dotted, slashed;
        dotted.page_s.aircondiction_l << AircondictionData_S{1, acAt("AC", "3.7", "3.7", "3.7", "3.7")};
        slashed.page_s.aircondiction_l << AircondictionData_S{1, acAt("AC", "3/7", "3/7", "3/7", "3/7")};
        // The same address in the four fields brings the four air conditioner groups into the
        // comparison, under each known check mode.
        for (int mode : {0, 1, 2})
            QCOMPARE(messageExportText(dotted, mode), messageExportText(slashed, mode));
        // Equality alone would also hold if both spellings gave "0", so one real telegram is
        // pinned: FF^03^07 = FB, ^14^04 = EB, ^01 = EA.
        QVERIFY(messageExportText(dotted, 1).contains("feedback message(show temperature): "
                                                      "5A A5 03 07 14 04 00 01 00 00 00 EA\n"));
    }

    // getAllMessages reads the record sSetAllSetting copied and the verify mode.
    void entriesOfTheDatabase()
    {
        MyDatabase db;
        Parameter_S p;
        p.panel = kRs485;
        p.page_s.switch_l << SwitchData_S{1, switchAt("Light", "1/2")};
        p.page_s.aircondiction_l << AircondictionData_S{1, acAt("AC", "", "", "", "")};
        db.sSetAllSetting(&p);
        // Set after the record was handed over: the mode is read when the messages are asked for
        // and corresponds to the number 2 in the comparison below.
        setRs485VerifyMode(Rs485VerifyModbus);
        const QStringList entries = db.getAllMessages();
        QCOMPARE(entries, messageExportEntries(p, 2));
        // One entry for each of the two controls, and none for the header line. The air
        // conditioner counts although it has no address.
        QCOMPARE(entries.size(), 2);
        // The entry ends with one line break; the file text shows two after such a name, as in the
        // "Empty" control of fileText_data.
        QCOMPARE(entries.at(1), QString("AC:\n"));
    }

    void exportWritesFile_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("with suffix") << "light.mes";
        // The export adds the missing suffix itself, so both rows must end up in the same
        // light.mes.
        QTest::newRow("without suffix") << "light";
    }
    void exportWritesFile()
    {
        QFETCH(QString, typed);
        RecordingNotifier rec;
        MyDatabase db;
        Parameter_S p;
        p.panel = kRs485;
        p.page_s.switch_l << SwitchData_S{1, switchAt("Light", "1/2")};
        db.sSetAllSetting(&p);
        setRs485VerifyMode(Rs485VerifyXor);
        const QString file = m_dir.filePath("light.mes");
        // Longer than the new export, so any remainder of the old content would show up in the
        // comparison.
        writeFile(file, "an older and much longer export that must go away entirely\n");
        // Queues the answer for the save dialog. This has to happen before exportMessage, which
        // asks for the name while it runs.
        rec.saveNames << m_dir.filePath(typed);
        db.exportMessage();
        QCOMPARE(readFile(file), messageExportText(p, 1).toUtf8());
        // A successful export is silent, and under the name typed without a suffix no file may
        // appear.
        QVERIFY(rec.messages.isEmpty());
        QVERIFY(!QFileInfo::exists(m_dir.filePath("light")));
    }

    void exportRefusals_data()
    {
        QTest::addColumn<int>("panelType");
        QTest::addColumn<QString>("answer");       // what the save dialog returns
        QTest::addColumn<bool>("dialog");          // the dialog was asked
        QTest::addColumn<bool>("error");           // an error box was shown
        QTest::addColumn<bool>("fullDisk");        // the flush to the disk fails
        // With a panel that is not RS485 the export ends before the dialog and without any
        // message.
        QTest::newRow("KNX project") << 0 << "out.mes" << false << false << false;
        QTest::newRow("no RS485 panel") << 100 << "out.mes" << false << false << false;
        QTest::newRow("cancelled") << 50 << "" << true << false << false;
        // An existing folder and a missing parent folder are both reported in one error box, after
        // the dialog has been answered.
        QTest::newRow("target is a folder") << 50 << "folder.mes" << true << true << false;
        QTest::newRow("missing folder") << 50 << "missing/out.mes" << true << true << false;
        QTest::newRow("full disk") << 50 << "out.mes" << true << true << true;
    }

    void exportRefusals()
    {
        QFETCH(int, panelType);
        QFETCH(QString, answer);
        QFETCH(bool, dialog);
        QFETCH(bool, error);
        QFETCH(bool, fullDisk);
        // A fresh folder for each row, because the last check lists its complete content.
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder.mes"));
        const QByteArray old = "kept\n";
        writeFile(dir.filePath("out.mes"), old);
        writeFile(dir.filePath("folder.mes/inside"), old);

        RecordingNotifier rec;
        MyDatabase db;
        Parameter_S p;
        p.panel = Panel_S{panelType, QSize(320, 240)};
        // The project has something to export, so a missing file comes from the refusal and not
        // from an empty project.
        p.page_s.switch_l << SwitchData_S{1, switchAt("Light", "1/2")};
        db.sSetAllSetting(&p);
        // A cancelled dialog returns an empty name. Passing the empty answer through filePath
        // would give the path of the folder instead.
        rec.saveNames << (answer.isEmpty() ? QString() : dir.filePath(answer));
        // Fails just the flush step with "no space left"; 0 lets the other steps run normally. The
        // failure thus comes late, when a careless save would already have damaged the old file.
        if (fullDisk)
            safefile::setFailureHook([](safefile::Step step, const QString &) {
                return step == safefile::Step::Sync ? ENOSPC : 0;
            });
        db.exportMessage();
        // The hook is global and must be gone before the checks, since a failing check leaves the
        // function at once.
        safefile::setFailureHook({});

        // The recorder hands out each queued name once, so an empty queue proves that the dialog
        // was asked.
        QCOMPARE(rec.saveNames.isEmpty(), dialog);
        QCOMPARE(rec.messages.size(), error ? 1 : 0);
        if (error) {
            QCOMPARE(rec.messages.first().icon, Notifier::Critical);
            // The box must name the chosen path, and for the full disk also the system's text for
            // the error.
            QVERIFY2(rec.messages.first().text.contains(dir.filePath(answer)),
                     qPrintable(rec.messages.first().text));
            if (fullDisk)
                QVERIFY2(rec.messages.first().text.contains(qt_error_string(ENOSPC)),
                         qPrintable(rec.messages.first().text));
        }
        // Holds for each row: whether refused, cancelled or failed, the export leaves the existing
        // files with their old bytes.
        QCOMPARE(readFile(dir.filePath("out.mes")), old);
        QCOMPARE(readFile(dir.filePath("folder.mes/inside")), old);
        // Hidden entries are listed too, so a temporary file left behind by a failed save would be
        // found. The "missing" folder must not have been created either.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{"folder.mes", "out.mes"}));
    }

    // The dialog the export asks with.
    void saveDialog()
    {
        // Replaces the queued answers of the recorder with a log of the arguments, so that the
        // question itself can be compared.
        struct Asking : RecordingNotifier {
            QStringList asked;
            QString saveFileName(QObject *parent, const QString &caption, const QString &dir,
                                 const QString &filter) override
            {
                asked << (parent ? "parent" : "no parent") << caption << dir << filter;
                // An empty name means cancelled, so the export stops here and writes nothing.
                return QString();
            }
        } rec;
        MyDatabase db;
        Parameter_S p;
        p.panel = kRs485;
        db.sSetAllSetting(&p);
        db.exportMessage();
        QCOMPARE(rec.asked, (QStringList{"no parent", "Export messages", "untitled.mes",
                                         "mes Files (*.mes);; mes Files (*.mes)"}));
    }

    // With the Chinese interface: Chinese labels, names kept, UTF-8 without BOM.
    void chineseLabels()
    {
        QTranslator translator;
        // The compiled translation is looked up relative to the test program; without it the
        // labels would stay English and the checks below would fail.
        QVERIFY2(translator.load(testsupport::binDir() + "/../translations/tr_SC.qm"),
                 "build the translations first");
        QCoreApplication::installTranslator(&translator);
        RecordingNotifier rec;
        MyDatabase db;
        Parameter_S p;
        p.panel = kRs485;
        p.page_s.switch_l << SwitchData_S{1, switchAt(QString::fromUtf8("客厅灯"), "1/2")};
        p.page_s.aircondiction_l << AircondictionData_S{1, acAt(QString::fromUtf8("空调"), "1/3", "", "", "")};
        db.sSetAllSetting(&p);
        setRs485VerifyMode(Rs485VerifyXor);
        const QString file = m_dir.filePath("zh.mes");
        rec.saveNames << file;
        db.exportMessage();
        // Taken out right after the export, as other tests expect English labels. The Chinese
        // texts below are fixed literals and need no translator.
        QCoreApplication::removeTranslator(&translator);

        const QByteArray bytes = readFile(file);
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        const QString text = QString::fromUtf8(bytes);
        // Bytes that are not valid UTF-8 would turn into replacement characters when decoded, and
        // encoding them again would give different bytes.
        QCOMPARE(text.toUtf8(), bytes);
        const QStringList lines = text.split('\n');
        // Line numbers in the file: 0 header, 1 to 5 the switch, 6 empty, 7 the air conditioner, 8
        // empty, 9 its first group. The labels use the full-width colon, while the one after a
        // control name stays ASCII.
        QCOMPARE(lines.value(0), QString::fromUtf8("\t\t\t报文校验方式：XOR"));
        QCOMPARE(lines.value(1), QString::fromUtf8("客厅灯:"));
        QCOMPARE(lines.value(2), QString::fromUtf8("发送报文(打开)： A5 5A 01 02 11 01 00 01 00 00 00 ED"));
        QCOMPARE(lines.value(3), QString::fromUtf8("反馈报文(打开)：5A A5 01 02 11 01 00 01 00 00 00 ED"));
        QCOMPARE(lines.value(7), QString::fromUtf8("空调:"));
        QCOMPARE(lines.value(9), QString::fromUtf8("空调状态："));
        // Address 1/3 and function 14/00 appear right after the head A5 5A; the rest of the line
        // is left unchecked.
        QVERIFY(lines.value(10).startsWith(QString::fromUtf8("发送报文(打开)： A5 5A 01 03 14 00")));
    }

    // The export follows the opened project's verify mode, through the menu.
    void verifyModeOfTheOpenedProject()
    {
        QTemporaryDir cwd;
        const QString oldCwd = QDir::currentPath();
        // Relative paths used while the window lives now lead into the temporary folder. The old
        // directory is restored at the end, before that folder is deleted, since Windows does not
        // remove a folder that is still current.
        QVERIFY(QDir::setCurrent(cwd.path()));
        RecordingNotifier rec;
        {
            // The inner block destroys the window before the working directory is changed back and
            // while the recorder still exists.
            MainWindow mw;
            QAction *save = mw.findChild<QAction *>("saveAction");
            QAction *open = mw.findChild<QAction *>("openAction");
            QAction *close = mw.findChild<QAction *>("closeAction");
            QAction *exportAction = mw.findChild<QAction *>("exportMessagesAction");
            // The actions are found by object name; renaming one in the window gives a null
            // pointer, which is caught here before it is used.
            QVERIFY(save && open && close && exportAction);

            // Two saved RS485 projects with one switch each, stored with verify 2 and 1.
            const QStringList files = {cwd.filePath("modbus.prj"), cwd.filePath("xor.prj")};
            for (int i = 0; i < 2; ++i) {
                mw.database()->eNewCustomProject(kRs485);
                QCOMPARE(mw.currentPanel().panel_type, 50);
                Parameter_S p;
                p.panel = kRs485;
                p.page_s.page_l << PageName_S{1, "Hall", 0};
                p.page_s.switch_l << SwitchData_S{1, switchAt("Light", "1/2")};
                p.page_s.switch_l.last().node.panel = kRs485;
                // Gives 2 for modbus.prj and 1 for xor.prj, in step with the files list; the
                // export checks below use the same 2 - i.
                p.general_s.general.general_485.verify = 2 - i;
                p.general_s.general.page_num = 1;
                mw.sOpen(&p);
                mw.database()->sChangePageNumFlg(true);
                mw.database()->sChangeNeedSave();
                rec.saveNames << files.at(i);
                save->trigger();
                QVERIFY2(rec.titles().contains("Save ok"), qPrintable(rec.titles().join(", ")));
                // Clears the "Save ok" of this round. Otherwise it would satisfy the check of the
                // second round and break the later checks for no messages.
                rec.messages.clear();
                close->trigger();
            }

            // Starts from a mode that neither file holds, so the first export can show Modbus only
            // if opening the project set it.
            setRs485VerifyMode(Rs485VerifyCrc);
            const QStringList checks = {"Modbus RTU CRC", "XOR"};
            for (int i = 0; i < 2; ++i) {
                rec.openNames << files.at(i);
                // In the second round the first project is still open, so this also covers
                // switching straight from one project to another.
                open->trigger();
                QVERIFY2(rec.messages.isEmpty(), qPrintable(rec.titles().join(", ")));
                const QString out = cwd.filePath(QString("export%1.mes").arg(i));
                rec.saveNames << out;
                QVERIFY(exportAction->isVisible());
                exportAction->trigger();
                const QString text = QString::fromUtf8(readFile(out));
                QVERIFY2(text.startsWith(header(checks.at(i)) + "Light:\n"), qPrintable(text));
                // The header could be right while the telegrams use another check, so one send and
                // one feedback telegram are compared as well.
                QVERIFY2(text.contains("send message(open): " + S("1/2", "11/01", 1, 2 - i) + "\n"),
                         qPrintable(text));
                QVERIFY2(text.contains("feedback message(close):" + F("1/2", "11/01", 0, 2 - i) + "\n"),
                         qPrintable(text));
            }
            // A new project starts with the CRC check.
            close->trigger();
            // The project opened last used XOR, so a CRC header here shows that the new project
            // resets the mode. It has no controls, hence the header is the whole file.
            mw.database()->eNewCustomProject(kRs485);
            rec.saveNames << cwd.filePath("new.mes");
            exportAction->trigger();
            QCOMPARE(QString::fromUtf8(readFile(cwd.filePath("new.mes"))), header("CRC"));
            QVERIFY(rec.messages.isEmpty());
        }
        QDir::setCurrent(oldCwd);
    }
};

// The main window and its actions need a full GUI application object, unlike the telegram tests,
// which run without one.
QTEST_MAIN(TstMessageExport)
#include "tst_messageexport.moc"
