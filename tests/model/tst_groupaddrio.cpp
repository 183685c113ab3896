// Row texts and the address files: the ".esf" and ".addr" field rules, the
// encodings and line ends they accept, and an export that fails safely.
#include "fifowatchdog.h"
#include "testsupport.h"

#include "model/esfcodepage.h"
#include "model/groupaddrio.h"
#include "model/safefile.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <cerrno>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using groupaddrio::ReadResult;

namespace {

// "addr|length|name" per entry, so a table can state what a file reads as.
QStringList flat(const QList<GroupAddrData> &entries)
{
    QStringList out;
    for (const GroupAddrData &e : entries)
        out << e.addr + '|' + e.length + '|' + e.name;
    return out;
}

// The entries as flat() gives them, then each entry left out as
// "left out: line|addr".
QStringList flat(const ReadResult &r)
{
    QStringList out = flat(r.entries);
    for (const groupaddrio::LeftOutEntry &e : r.leftOut)
        out << "left out: " + QString::number(e.line) + '|' + e.addr;
    return out;
}

QByteArray fixture(const QString &name)
{
    QFile file(testsupport::sourceDir() + "/tests/model/data/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray windows1252(const QString &text)
{
    return QTextCodec::codecForName("windows-1252")->fromUnicode(text);
}

// As Chinese Windows writes it: code page 936 (GBK), the euro sign at 0x80.
QByteArray codePage936(const QString &text)
{
    return QTextCodec::codecForName("GBK")->fromUnicode(text);
}

QByteArray encoded(const QString &text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

// Makes a folder refuse new entries, also for root (immutable flag).
bool lockFolder(const QString &dir, bool lock)
{
    QFile::setPermissions(dir, lock ? QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                    : QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ExeOwner);
#ifdef Q_OS_LINUX
    if (geteuid() == 0) {
        const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = lock ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ok && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return ok;
    }
#endif
    return true;
}

} // namespace

class TstGroupAddrIo : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void rowTextByProtocol_data()
    {
        QTest::addColumn<int>("panelType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("row");
        QTest::newRow("KNX") << 0 << "Hall light" << "1/2/3;1 Bit;Hall light";
        QTest::newRow("KNX, last KNX type") << 49 << "Hall light" << "1/2/3;1 Bit;Hall light";
        QTest::newRow("KNX, empty name") << 2 << "" << "1/2/3;1 Bit;";
        QTest::newRow("KNX, name with ;") << 0 << "a;b" << "1/2/3;1 Bit;a;b";
        QTest::newRow("RS485") << 50 << "Pump" << "1/2/3;Pump";
        QTest::newRow("RS485, last type") << 99 << "Pump" << "1/2/3;Pump";
        QTest::newRow("neither") << 100 << "Pump" << "";
        QTest::newRow("KNX, negative") << -1 << "Hall light" << "1/2/3;1 Bit;Hall light";
    }
    void rowTextByProtocol()
    {
        QFETCH(int, panelType);
        QFETCH(QString, name);
        QFETCH(QString, row);
        QCOMPARE(groupaddrio::rowText({"1/2/3", name, "1 Bit"}, panelType), row);
    }

    void esfFieldRules_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("badLine");   // 0: the file reads

        const QByteArray header = "Group name\tAddress\tType\tPriority\tFlags\n";
        const QByteArray kitchen = "Lights.Floor 1.Kitchen\t1/0/7\tSwitching (1 Bit)\tLow\t\n";
        QTest::newRow("empty file") << QByteArray() << QStringList() << 0;
        QTest::newRow("header only") << header << QStringList() << 0;
        QTest::newRow("one line") << header + kitchen << QStringList{"1/0/7|1 Bit|Kitchen"} << 0;
        QTest::newRow("last line without line end")
            << header + kitchen.chopped(1) << QStringList{"1/0/7|1 Bit|Kitchen"} << 0;
        QTest::newRow("CR LF line ends")
            << QByteArray(header + kitchen + kitchen).replace("\n", "\r\n")
            << QStringList{"1/0/7|1 Bit|Kitchen", "1/0/7|1 Bit|Kitchen"} << 0;
        QTest::newRow("four name parts: the name is all after the second dot")
            << header + "A.B.Hall.Spot\t1/1/1\tDimming (1 Byte) value\tLow\t\n"
            << QStringList{"1/1/1|1 Byte|Hall.Spot"} << 0;
        // As ETS writes it: the address ends field 1, the name is field 2.
        QTest::newRow("ETS layout")
            << header + "Licht.Erdgeschoss.1/0/7\tKitchen ceiling\tEIS 1 'Switching' (1 Bit)\tLow\t\n"
            << QStringList{"1/0/7|1 Bit|Kitchen ceiling"} << 0;
        QTest::newRow("ETS layout, dotted group and entry names, listening addresses")
            << header + "Licht.1.OG.1/1/2\tLicht 1.OG Flur\tEIS 1 'Switching' (1 Bit)\tLow\t1/1/3 1/1/4\n"
            << QStringList{"1/1/2|1 Bit|Licht 1.OG Flur"} << 0;
        QTest::newRow("ETS layout, empty name") << header + "A.B.1/1/2\t\t(2 Byte)\tLow\t\n"
                                                << QStringList{"1/1/2|2 Byte|"} << 0;
        QTest::newRow("ETS layout, address alone in field 1")
            << header + "1/1/2\tHall\t(1 Bit)\tLow\t\n" << QStringList{"1/1/2|1 Bit|Hall"} << 0;
        QTest::newRow("ETS layout wins over an address in field 2")
            << header + "A.B.1/1/2\t1/1/3\t(1 Bit)\tLow\t\n" << QStringList{"1/1/2|1 Bit|1/1/3"} << 0;
        QTest::newRow("both layouts in one file")
            << header + kitchen + "A.B.1/1/2\tHall.Spot\t(1 Byte)\tLow\t\n"
            << QStringList{"1/0/7|1 Bit|Kitchen", "1/1/2|1 Byte|Hall.Spot"} << 0;
        QTest::newRow("older layout, name holding dots")
            << header + "Licht.EG.Licht 1.OG Flur\t1/0/8\t(1 Bit)\tLow\t\n"
            << QStringList{"1/0/8|1 Bit|Licht 1.OG Flur"} << 0;
        QTest::newRow("a size the panel does not know is kept")
            << header + "Heizung.EG.3/1/2\tMeter\tEIS 11 'Counter' (4 Byte)\tLow\t\n"
            << QStringList{"3/1/2|4 Byte|Meter"} << 0;
        QTest::newRow("ETS layout, address 0/0/0") << header + "A.B.0/0/0\tHall\t(1 Bit)\tLow\t\n"
                                                   << QStringList() << 2;
        // Fields after the type may be missing (ETS3 lines end after the priority).
        QTest::newRow("ETS layout, four fields") << header + "A.B.1/1/2\tHall\t(1 Bit)\tLow\n"
                                                 << QStringList{"1/1/2|1 Bit|Hall"} << 0;
        QTest::newRow("ETS layout, three fields") << header + "A.B.1/1/2\tHall\t(1 Bit)\r\n"
                                                  << QStringList{"1/1/2|1 Bit|Hall"} << 0;
        QTest::newRow("ETS layout, two fields") << header + "A.B.1/1/2\tHall\n" << QStringList() << 2;
        QTest::newRow("CR line ends")
            << QByteArray(header + kitchen + "A.B.1/1/2\tHall\t(1 Byte)\tLow\t\n").replace("\n", "\r")
            << QStringList{"1/0/7|1 Bit|Kitchen", "1/1/2|1 Byte|Hall"} << 0;
        QTest::newRow("mixed line ends")
            << QByteArray("Name\tAddress\tType\tPriority\tFlags\r") + kitchen.chopped(1) + "\r\n"
                   + "A.B.1/1/2\tHall\t(1 Byte)\tLow\t"
            << QStringList{"1/0/7|1 Bit|Kitchen", "1/1/2|1 Byte|Hall"} << 0;
        QTest::newRow("CR line ends, bad third line")
            << QByteArray(header + kitchen + kitchen + "A.B\t1/1/1\t(1 Bit)\tLow\t\n").replace("\n", "\r")
            << QStringList() << 4;
        QTest::newRow("empty name part")
            << header + "A.B.\t1/1/1\t(2 Byte)\t\t\n" << QStringList{"1/1/1|2 Byte|"} << 0;
        QTest::newRow("four fields") << header + "A.B.C\t1/1/1\t(1 Bit)\tLow\n"
                                     << QStringList{"1/1/1|1 Bit|C"} << 0;
        // Blank lines are no entries, wherever they stand.
        QTest::newRow("empty line after header") << header + "\n" + kitchen
                                                 << QStringList{"1/0/7|1 Bit|Kitchen"} << 0;
        QTest::newRow("blank lines between, white space only, and at the end")
            << header + kitchen + " \t \r\n\r\n" + kitchen + "\n\n"
            << QStringList{"1/0/7|1 Bit|Kitchen", "1/0/7|1 Bit|Kitchen"} << 0;
        QTest::newRow("blank first line") << "\r\n" + kitchen << QStringList{"1/0/7|1 Bit|Kitchen"} << 0;
        // An export may start with its first entry (ETS5), without the project's name.
        QTest::newRow("line 1 is an entry") << kitchen + "A.B.1/1/2\tHall\t(1 Byte)\tLow\t\n"
                                            << QStringList{"1/0/7|1 Bit|Kitchen", "1/1/2|1 Byte|Hall"} << 0;
        QTest::newRow("line 1 is an entry of the ETS layout")
            << QByteArray("Licht.EG.1/0/1\tFlur\t(1 Bit)\tLow\t\r\n") << QStringList{"1/0/1|1 Bit|Flur"} << 0;
        QTest::newRow("line 1 is a name holding tabs") << QByteArray("Haus\tEG\t(1 Bit)\n") + kitchen
                                                       << QStringList{"1/0/7|1 Bit|Kitchen"} << 0;
        QTest::newRow("line 1 is the name, line 2 no entry") << QByteArray("Haus\nHaus\n")
                                                             << QStringList() << 2;
        // Main groups 16..31 are KNX but beyond the panel: left out, the rest read.
        QTest::newRow("main group 16 left out")
            << header + kitchen + "A.B.16/0/1\tOutside\t(1 Bit)\tLow\t\n" + "A.B.1/1/2\tHall\t(1 Byte)\tLow\t\n"
            << QStringList{"1/0/7|1 Bit|Kitchen", "1/1/2|1 Byte|Hall", "left out: 3|16/0/1"} << 0;
        QTest::newRow("main group 31 of the older layout, on line 1, left out")
            << "A.B.Outside\t31.7.255\t(1 Bit)\tLow\t\n" + kitchen
            << QStringList{"1/0/7|1 Bit|Kitchen", "left out: 1|31/7/255"} << 0;
        QTest::newRow("every entry left out")
            << header + "A.B.16/0/1\tx\t(1 Bit)\n" + "A.B.20/3/4\ty\t(1 Bit)\n"
            << QStringList{"left out: 2|16/0/1", "left out: 3|20/3/4"} << 0;
        QTest::newRow("main group 32 is no address") << header + kitchen + "A.B.32/0/1\tx\t(1 Bit)\tLow\t\n"
                                                     << QStringList() << 3;
        QTest::newRow("main group 16, middle group 8 is no address")
            << header + "A.B.16/8/1\tx\t(1 Bit)\tLow\t\n" + kitchen << QStringList() << 2;
        QTest::newRow("left out, then a bad line") << header + "A.B.16/0/1\tx\t(1 Bit)\n" + "x\n"
                                                   << QStringList() << 3;
        QTest::newRow("bad line after good ones discards all")
            << header + kitchen + kitchen + "A.B\t1/1/1\t(1 Bit)\tLow\t\n" << QStringList() << 4;
        QTest::newRow("two name parts") << header + "A.B\t1/1/1\t(1 Bit)\tLow\t\n"
                                        << QStringList() << 2;
        // A type without a size in brackets gives a row of no length the panel knows.
        QTest::newRow("no (") << header + "A.B.C\t1/1/1\t1 Bit\tLow\t\n" << QStringList{"1/1/1||C"} << 0;
        QTest::newRow("type Unknown") << header + "A.B.1/1/1\tSpare\tUnknown\tLow\t\n"
                                      << QStringList{"1/1/1||Spare"} << 0;
        QTest::newRow("empty type") << header + "A.B.1/1/1\tSpare\t\tLow\t\n"
                                    << QStringList{"1/1/1||Spare"} << 0;
        QTest::newRow("no ) after (") << header + "A.B.C\t1/1/1\t(1 Bit\tLow\t\n"
                                      << QStringList() << 2;
        QTest::newRow("second ( before )") << header + "A.B.C\t1/1/1\t(1 (Bit)\tLow\t\n"
                                           << QStringList() << 2;
        QTest::newRow("address 1;2") << header + kitchen + "A.B.C\t1;2\t(1 Bit)\tLow\t\n"
                                     << QStringList() << 3;
        QTest::newRow("empty address") << header + "A.B.C\t\t(1 Bit)\tLow\t\n" << QStringList() << 2;
        QTest::newRow("length holding ;") << header + "A.B.C\t1/1/1\t(1;Bit)\tLow\t\n"
                                          << QStringList() << 2;
        QTest::newRow("control characters in the name become spaces")
            << header + "A.B.Ha\x01ll\x7F\t1/1/1\t(1 Bit)\tLow\t\r\n" << QStringList{"1/1/1|1 Bit|Ha ll "} << 0;
        QTest::newRow("ETS layout, control characters in the name become spaces")
            << header + "A.B.1/1/1\tHa\x01ll\x0B\t(1 Bit)\tLow\t\r\n" << QStringList{"1/1/1|1 Bit|Ha ll "} << 0;
    }
    void esfFieldRules()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, entries);
        QFETCH(int, badLine);
        writeFile(path("rules.esf"), content);
        const ReadResult r = groupaddrio::importEsf(path("rules.esf"));
        QCOMPARE(r.error, badLine ? ReadResult::BadLine : ReadResult::None);
        QCOMPARE(r.line, badLine);
        QCOMPARE(flat(r), entries);
    }

    void esfEncodings_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("entries");

        const QString text = QString::fromUtf8("Export\tAddress\tType\tPriority\tFlags\n"
                                               "照明.一楼.厨房\t1/0/7\t开关 (1 Bit)\tLow\t\n"
                                               "Licht.EG.Straße\t3/0/1\tSchalten (1 Bit)\tLow\t\n");
        const QStringList both{QString::fromUtf8("1/0/7|1 Bit|厨房"),
                               QString::fromUtf8("3/0/1|1 Bit|Straße")};
        // The same names in each encoding an export may come in.
        const QString names = QString::fromUtf8("Export\tAddress\tType\tPriority\tFlags\n"
                                                "Licht.EG.Küche Licht\t1/0/1\tSchalten (1 Bit)\tLow\t\n"
                                                "照明.一楼.客厅\t1/0/2\t调光 (1 Byte)\tLow\t\n");
        const QStringList sameNames{QString::fromUtf8("1/0/1|1 Bit|Küche Licht"),
                                    QString::fromUtf8("1/0/2|1 Byte|客厅")};
        QTest::newRow("same names, UTF-8") << names.toUtf8() << sameNames;
        QTest::newRow("same names, UTF-8 with byte-order mark")
            << encoded(names, QStringConverter::Utf8) << sameNames;
        QTest::newRow("same names, GB18030")
            << QTextCodec::codecForName("GB18030")->fromUnicode(names) << sameNames;
        // Plain ASCII reads the same in both.
        const QByteArray ascii = "Export\tAddress\tType\tPriority\tFlags\n"
                                 "Light.Floor.Hall\t1/0/3\tSwitch (1 Bit)\tLow\t\n";
        QTest::newRow("ASCII only") << ascii << QStringList{"1/0/3|1 Bit|Hall"};
        QFile gb(testsupport::sourceDir() + "/tests/model/data/names_gb18030.esf");
        QVERIFY(gb.open(QIODevice::ReadOnly));
        QTest::newRow("GB18030 fixture, CR LF")
            << gb.readAll()
            << QStringList{QString::fromUtf8("1/0/7|1 Bit|厨房"),
                           QString::fromUtf8("1/0/8|1 Byte|客厅.主灯"),
                           QString::fromUtf8("3/0/1|1 Bit|Straße")};
        // Without a byte-order mark and not UTF-8: GB18030 when the bytes read
        // as Chinese text, Windows-1252 otherwise.
        const QByteArray latin = "Export\tAddress\tType\tPriority\tFlags\r\n"
                                 "Light.Floor.1/0/3\tHall\t(1 Bit)\tLow\t\r\n";
        QTest::newRow("GB18030, one Chinese name among Latin ones")
            << latin + QTextCodec::codecForName("GB18030")->fromUnicode(QString::fromUtf8("Light.Floor.1/0/4\t客厅\t(1 Bit)\tLow\t\r\n"))
                   + "Light.Floor.1/0/5\tStair\t(1 Bit)\tLow\t\r\n"
            << QStringList{"1/0/3|1 Bit|Hall", QString::fromUtf8("1/0/4|1 Bit|客厅"), "1/0/5|1 Bit|Stair"};
        QTest::newRow("GB18030, names after Latin letters and of one character")
            << QTextCodec::codecForName("GB18030")->fromUnicode(QString::fromUtf8("A.B.1/0/1\tLED灯带\t(1 Bit)\tLow\t\r\n"
                                                                                   "A.B.1/0/2\t灯\t(1 Bit)\tLow\t\r\n"))
            << QStringList{QString::fromUtf8("1/0/1|1 Bit|LED灯带"), QString::fromUtf8("1/0/2|1 Bit|灯")};
        QTest::newRow("Windows-1252, letters of 0x80..0x9F")
            << latin + windows1252(QString::fromUtf8("A.B.1/0/4\t„Küche“ – Ab‚ 5 € … ‘x’ “y” —\t(1 Bit)\tLow\t\r\n"))
            << QStringList{"1/0/3|1 Bit|Hall", QString::fromUtf8("1/0/4|1 Bit|„Küche“ – Ab‚ 5 € … ‘x’ “y” —")};
        // Two letters above 0x7F between ASCII letters pair up as GB2312 does,
        // and are still no Chinese text.
        QTest::newRow("Windows-1252, only pairs between letters")
            << windows1252(QString::fromUtf8("Iluminação.Piso 0.0/0/1\tIluminação Sala\t(1 Bit)\tLow\t\r\n"
                                             "Climatização.Sala.2/0/2\tVentilação Posição\t(1 Byte)\tLow\t\r\n"
                                             "Heizung.EG.3/0/2\tStellgröße\t(1 Byte)\tLow\t\r\n"))
            << QStringList{QString::fromUtf8("0/0/1|1 Bit|Iluminação Sala"),
                           QString::fromUtf8("2/0/2|1 Byte|Ventilação Posição"),
                           QString::fromUtf8("3/0/2|1 Byte|Stellgröße")};
        QTest::newRow("Windows-1252, French")
            << windows1252(QString::fromUtf8("Maison Dupont\r\n"
                                             "Éclairage.Rez-de-chaussée.1/0/1\tPlafonnier séjour\tEIS 1 'Switching' (1 Bit)\tLow\t\r\n"
                                             "Chauffage.Étage.3/0/1\tTempérature chambre nº 2 °C\tEIS 5 'Value' (2 Byte)\tLow\t\r\n"
                                             "Volets.Étage.2/0/1\tVolet cœur de maison – Noël\tEIS 1 'Switching' (1 Bit)\tLow\t\r\n"))
            << QStringList{QString::fromUtf8("1/0/1|1 Bit|Plafonnier séjour"),
                           QString::fromUtf8("3/0/1|2 Byte|Température chambre nº 2 °C"),
                           QString::fromUtf8("2/0/1|1 Bit|Volet cœur de maison – Noël")};
        // Code page 936 beyond GB2312's block: a second byte of 0x40..0xA0 or
        // a first byte of 0x81..0xA0. One such character standing alone among
        // ASCII letters shows no language; the file's other lines decide.
        const QString chinese = QString::fromUtf8("Export\r\n"
                                                  "照明.一楼.1/0/1\t厨房灯\t(1 Bit)\tLow\t\r\n"
                                                  "照明.一楼.1/0/2\t客厅主灯\t(1 Byte)\tLow\t\r\n");
        const QStringList chineseRows{QString::fromUtf8("1/0/1|1 Bit|厨房灯"),
                                      QString::fromUtf8("1/0/2|1 Byte|客厅主灯")};
        const QList<std::pair<const char *, const char *>> beyondGb2312{
            {"en dash", "Hall – Stair"},
            {"square metre", "Hall 20㎡"},
            {"traditional", "書房燈"},
            {"rare", "喆的房间"},
            {"full-width forms", "主卧（１）"},
            {"euro sign", "Meter €"}};
        for (const auto &[what, name] : beyondGb2312) {
            const QString line = QString::fromUtf8("Light.Floor.1/0/3\t%1\t(1 Bit)\tLow\t\r\n").arg(QString::fromUtf8(name));
            QTest::addRow("code page 936, %s", what)
                << codePage936(chinese + line) << chineseRows + QStringList{"1/0/3|1 Bit|" + QString::fromUtf8(name)};
        }
        QTest::newRow("code page 936, traditional names only")
            << codePage936(QString::fromUtf8("燈光.一樓.1/0/1\t書房燈\t(1 Bit)\tLow\t\r\n"
                                             "燈光.一樓.1/0/2\t客廳主燈\t(1 Bit)\tLow\t\r\n"
                                             "窗簾.臥室.2/0/1\t臥室窗簾\t(1 Bit)\tLow\t\r\n"))
            << QStringList{QString::fromUtf8("1/0/1|1 Bit|書房燈"), QString::fromUtf8("1/0/2|1 Bit|客廳主燈"),
                           QString::fromUtf8("2/0/1|1 Bit|臥室窗簾")};
        QTest::newRow("code page 936, Chinese after and before ASCII letters")
            << codePage936(QString::fromUtf8("A.B.1/0/1\t卧室A\t(1 Bit)\tLow\t\r\n"
                                             "A.B.1/0/2\tKNX网关\t(1 Bit)\tLow\t\r\n"))
            << QStringList{QString::fromUtf8("1/0/1|1 Bit|卧室A"), QString::fromUtf8("1/0/2|1 Bit|KNX网关")};
        QTest::newRow("code page 936, names of one character")
            << codePage936(QString::fromUtf8("A.B.1/0/1\t灯\t(1 Bit)\tLow\t\r\n"
                                             "A.B.1/0/2\t门\t(1 Bit)\tLow\t\r\n"))
            << QStringList{QString::fromUtf8("1/0/1|1 Bit|灯"), QString::fromUtf8("1/0/2|1 Bit|门")};
        // GB18030 writes "ä", "ö" and "ß" in four bytes each.
        QTest::newRow("GB18030, four-byte characters only")
            << QTextCodec::codecForName("GB18030")->fromUnicode(
                   QString::fromUtf8("Heizung.EG.3/0/1\tStellgröße\t(1 Byte)\tLow\t\r\n"
                                     "Heizung.EG.3/0/2\tZähler\t(4 Byte)\tLow\t\r\n"))
            << QStringList{QString::fromUtf8("3/0/1|1 Byte|Stellgröße"), QString::fromUtf8("3/0/2|4 Byte|Zähler")};
        // "\xB0" "C" has GB18030's structure: alone it shows neither language.
        const QString english = QString::fromUtf8("Export\r\n"
                                                  "Heating.Living.3/0/1\tLiving room °C\t(2 Byte)\tLow\t\r\n");
        QTest::newRow("Windows-1252, °C the only sign")
            << windows1252(english) << QStringList{QString::fromUtf8("3/0/1|2 Byte|Living room °C")};
        QTest::newRow("Windows-1252, °C and accents in pairs")
            << windows1252(english + QString::fromUtf8("Valot.Pääovi.1/0/1\tPääovi\t(1 Bit)\tLow\t\r\n"))
            << QStringList{QString::fromUtf8("3/0/1|2 Byte|Living room °C"), QString::fromUtf8("1/0/1|1 Bit|Pääovi")};
        QTest::newRow("UTF-8 with byte-order mark") << encoded(text, QStringConverter::Utf8) << both;
        QTest::newRow("UTF-8 with byte-order mark, CR LF")
            << encoded(QString(text).replace("\n", "\r\n"), QStringConverter::Utf8) << both;
        QTest::newRow("UTF-16LE with byte-order mark")
            << encoded(text, QStringConverter::Utf16LE) << both;
        QTest::newRow("UTF-16BE with byte-order mark")
            << encoded(text, QStringConverter::Utf16BE) << both;
        QTest::newRow("UTF-32LE with byte-order mark")
            << encoded(text, QStringConverter::Utf32LE) << both;
    }
    void esfEncodings()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, entries);
        // A non-ASCII file name opens too.
        const QString file = path(QString::fromUtf8("组地址.esf"));
        writeFile(file, content);
        const ReadResult r = groupaddrio::importEsf(file);
        QVERIFY(r.ok());
        QCOMPARE(flat(r.entries), entries);
    }

    // An ETS export of twenty addresses in three main groups: umlauts, dotted
    // group and entry names, listening addresses, a size the panel lacks.
    void etsExport_data()
    {
        QTest::addColumn<QByteArray>("content");
        QFile fixture(testsupport::sourceDir() + "/tests/model/data/ets_export.esf");
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        const QByteArray written = fixture.readAll();   // UTF-8, CR LF
        const QString text = QString::fromUtf8(written);
        QTextCodec *gb18030 = QTextCodec::codecForName("GB18030");
        QTest::newRow("UTF-8, CR LF") << written;
        QTest::newRow("UTF-8, LF") << QByteArray(written).replace("\r\n", "\n");
        QTest::newRow("UTF-8, CR") << QByteArray(written).replace("\r\n", "\r");
        QTest::newRow("UTF-8 with byte-order mark") << encoded(text, QStringConverter::Utf8);
        QTest::newRow("UTF-16LE with byte-order mark") << encoded(text, QStringConverter::Utf16LE);
        QTest::newRow("GB18030, CR LF") << gb18030->fromUnicode(text);
        QTest::newRow("Windows-1252, CR LF") << windows1252(text);
        QTest::newRow("GB18030, CR") << gb18030->fromUnicode(QString(text).replace("\r\n", "\r"));
    }
    void etsExport()
    {
        QFETCH(QByteArray, content);
        writeFile(path("ets.esf"), content);
        const ReadResult r = groupaddrio::importEsf(path("ets.esf"));
        QVERIFY(r.ok());
        QCOMPARE(flat(r.entries),
                 QStringList({QString::fromUtf8("1/0/1|1 Bit|Küche Decke"),
                              QString::fromUtf8("1/0/2|1 Bit|Küche Decke Status"),
                              "1/0/3|4 Bit|Esszimmer Dimmen",
                              "1/0/4|1 Byte|Esszimmer Helligkeit",
                              "1/0/5|1 Bit|Flur Wandleuchte li.",
                              "1/1/1|1 Bit|Licht 1.OG Flur",
                              "1/1/2|1 Bit|Bad Spiegel",
                              "1/1/3|1 Byte|Schlafzimmer Helligkeit",
                              "1/2/1|1 Bit|Garten Weg",
                              QString::fromUtf8("2/0/1|1 Bit|Wohnzimmer Süd Auf/Ab"),
                              QString::fromUtf8("2/0/2|1 Bit|Wohnzimmer Süd Stopp/Lamelle"),
                              QString::fromUtf8("2/0/3|1 Byte|Küche Position"),
                              "2/1/1|1 Bit|Kinderzimmer Auf/Ab",
                              "2/1/2|1 Bit|Kinderzimmer Stopp",
                              "3/0/1|2 Byte|Wohnzimmer Ist-Temperatur",
                              "3/0/2|2 Byte|Wohnzimmer Sollwert",
                              QString::fromUtf8("3/0/3|1 Byte|Wohnzimmer Stellgröße"),
                              "3/1/1|1 Byte|Bad Betriebsart",
                              QString::fromUtf8("3/1/2|4 Byte|Bad Zähler"),
                              QString::fromUtf8("3/1/3|1 Bit|Schlafzimmer Präsenz")}));
    }

    // Exports as ETS writes them on a West-European PC, in Windows-1252: a
    // German one with its project's name on line 1, a size the panel lacks,
    // a type without size, a line ending after the priority, an address in
    // main group 16 and a blank last line; a Portuguese ETS5 one starting
    // with its first entry; Finnish, French and German ones whose accented
    // letters, in pairs and alone, are each followed by a letter, so that the
    // bytes have GB18030's structure too. On a Chinese PC, in code page 936:
    // an en dash, "㎡", "℃", traditional and rare characters, full-width forms.
    void codePageExports_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("German") << "ets_german_cp1252.esf"
                                << QStringList{QString::fromUtf8("1/0/1|1 Bit|Küche Decke"),
                                               QString::fromUtf8("1/0/2|1 Bit|Küche Decke Status"),
                                               QString::fromUtf8("1/1/1|4 Bit|Bad „Spiegel“ – Dimmen"),
                                               QString::fromUtf8("3/0/1|2 Byte|Wohnzimmer Ist-Temperatur °C"),
                                               QString::fromUtf8("3/0/2|1 Byte|Wohnzimmer Stellgröße"),
                                               QString::fromUtf8("2/0/1|1 Bit|Straße Markise Auf/Ab"),
                                               QString::fromUtf8("3/1/2|4 Byte|Stromkosten €"),
                                               QString::fromUtf8("3/2/1||Reserve Übergabe"),
                                               "left out: 10|16/0/1"};
        QTest::newRow("Portuguese, ETS5") << "ets5_portuguese_cp1252.esf"
                                          << QStringList{QString::fromUtf8("0/0/1|1 Bit|Iluminação Sala"),
                                                         QString::fromUtf8("0/0/2|1 Bit|Iluminação Sala Estado"),
                                                         QString::fromUtf8("0/0/3|4 Bit|Regulação Cozinha"),
                                                         QString::fromUtf8("0/1/1|1 Bit|Escritório Candeeiro"),
                                                         "1/0/1|1 Bit|Estore Quarto Subir/Descer",
                                                         QString::fromUtf8("1/0/2|1 Byte|Estore Quarto Posição"),
                                                         "2/0/1|2 Byte|Temperatura Sala",
                                                         QString::fromUtf8("2/0/2|1 Byte|Ventilação Velocidade"),
                                                         QString::fromUtf8("2/1/1|1 Bit|Bomba de calor Função")};
        QTest::newRow("Finnish") << "ets_finnish_cp1252.esf"
                                 << QStringList{QString::fromUtf8("1/0/1|1 Bit|Pääovi valo"),
                                                QString::fromUtf8("1/0/2|1 Bit|Keittiön kattovalo"),
                                                "1/0/3|4 Bit|Olohuoneen himmennin",
                                                "1/1/1|1 Bit|Yläkerran aula",
                                                QString::fromUtf8("3/0/1|2 Byte|Makuuhuoneen lämpötila"),
                                                QString::fromUtf8("3/0/2|1 Bit|Lattialämmitys"),
                                                QString::fromUtf8("2/0/1|1 Bit|Sälekaihtimet ylös/alas"),
                                                QString::fromUtf8("3/1/1|1 Bit|Pääkytkin")};
        QTest::newRow("French") << "ets_french_cp1252.esf"
                                << QStringList{QString::fromUtf8("1/0/1|1 Bit|Plafonnier entrée"),
                                               QString::fromUtf8("1/0/2|4 Bit|Lumière séjour"),
                                               QString::fromUtf8("1/0/3|1 Bit|Façade nord"),
                                               QString::fromUtf8("1/2/1|1 Byte|Scénario créé"),
                                               QString::fromUtf8("3/0/1|1 Bit|Détecteur présence"),
                                               QString::fromUtf8("3/0/2|1 Bit|Fenêtre chambre"),
                                               QString::fromUtf8("2/0/1|1 Bit|Volet cœur de maison")};
        QTest::newRow("German, accents in pairs") << "ets_german_pairs_cp1252.esf"
                                                  << QStringList{QString::fromUtf8("1/0/1|1 Bit|Küche Decke"),
                                                                 QString::fromUtf8("1/0/2|1 Bit|Außenbeleuchtung"),
                                                                 QString::fromUtf8("1/0/3|1 Bit|Türöffner"),
                                                                 QString::fromUtf8("3/0/1|1 Byte|Stellgröße"),
                                                                 QString::fromUtf8("3/0/2|1 Bit|Fußbodenheizung"),
                                                                 QString::fromUtf8("2/0/1|1 Bit|Rollläden Süd"),
                                                                 QString::fromUtf8("3/1/1|1 Bit|Präsenzmelder Übergabe")};
        QTest::newRow("Chinese, code page 936") << "ets_chinese_cp936.esf"
                                                << QStringList{QString::fromUtf8("1/0/1|1 Bit|厨房灯"),
                                                               QString::fromUtf8("1/0/2|1 Bit|客厅 – 主灯"),
                                                               QString::fromUtf8("1/0/3|1 Byte|客厅主灯亮度"),
                                                               QString::fromUtf8("1/0/4|4 Bit|LED灯带"),
                                                               QString::fromUtf8("1/1/1|1 Bit|書房燈"),
                                                               QString::fromUtf8("1/1/2|1 Bit|喆的房间"),
                                                               QString::fromUtf8("1/1/3|1 Bit|主卧（１）"),
                                                               QString::fromUtf8("3/0/1|2 Byte|主卧温度 25℃"),
                                                               QString::fromUtf8("3/0/2|2 Byte|客厅 45㎡ 设定温度"),
                                                               QString::fromUtf8("2/0/1|1 Bit|客厅窗帘 开/关")};
    }
    void codePageExports()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, entries);
        const QByteArray content = fixture(file);
        QVERIFY(!content.isEmpty());
        writeFile(path(file), content);
        const ReadResult r = groupaddrio::importEsf(path(file));
        QVERIFY(r.ok());
        QCOMPARE(flat(r), entries);
    }

    // Short exports as ETS writes them on a PC of each code page, byte for
    // byte, read in the code page the program chooses or in the one named.
    // Zone names ("A区"), Chinese whose bytes are also valid UTF-8, "㎡" or
    // "–" as a file's only sign, and Russian words of even length all have
    // bytes that read as some other code page too; the last rows are
    // West-European files with short accented words.
    void etsCodePages_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("named");      // empty: the program chooses
        QTest::addColumn<QByteArray>("codePage");   // the one read
        QTest::addColumn<QStringList>("names");

        const auto u = [](const char *utf8) { return QString::fromUtf8(utf8); };
        QTest::newRow("936, zone names") << "ets_zones_cp936.esf" << QByteArray() << QByteArray("GB18030")
                                         << QStringList{u("A区"), u("B区"), u("C区"), u("D区"), u("E区"), u("F区")};
        QTest::newRow("936, Latin names with a zone beside Chinese ones")
            << "ets_light_zones_cp936.esf" << QByteArray() << QByteArray("GB18030")
            << QStringList{u("Light A区"), u("Light B区"), u("Light C区"), u("Light D区"), u("Light E区"),
                           u("Light F区"), u("Light G区"), u("Light H区"), u("大堂吊灯"), u("前台")};
        QTest::newRow("936, bytes that are valid UTF-8") << "ets_utf8_looking_cp936.esf" << QByteArray()
                                                         << QByteArray("GB18030")
                                                         << QStringList{u("Hall 状态"), u("一楼")};
        QTest::newRow("936, square metre the only sign") << "ets_square_metre_cp936.esf" << QByteArray()
                                                         << QByteArray("GB18030")
                                                         << QStringList{u("Meeting room 40㎡"), "Lobby"};
        QTest::newRow("936, en dash the only sign") << "ets_en_dash_cp936.esf" << QByteArray()
                                                    << QByteArray("GB18030")
                                                    << QStringList{u("Lobby – Main"), "Lobby East"};
        QTest::newRow("936, a letter before one character")
            << "ets_room_words_cp936.esf" << QByteArray() << QByteArray("GB18030")
            << QStringList{u("A厅"), u("B室"), u("C门"), u("D卧"), u("E元"), u("F温"), u("G冷")};
        QTest::newRow("1250, Polish") << "ets_polish_cp1250.esf" << QByteArray() << QByteArray("windows-1250")
                                      << QStringList{u("Łazienka światło"), "Kuchnia"};
        QTest::newRow("1250, Czech") << "ets_czech_cp1250.esf" << QByteArray() << QByteArray("windows-1250")
                                     << QStringList{u("Kuchyň"), u("Obývák")};
        QTest::newRow("1251, Russian, odd word length") << "ets_russian_odd_cp1251.esf" << QByteArray()
                                                        << QByteArray("windows-1251")
                                                        << QStringList{u("Свет люстра")};
        QTest::newRow("1251, Russian, even word lengths") << "ets_russian_even_cp1251.esf" << QByteArray()
                                                          << QByteArray("windows-1251")
                                                          << QStringList{u("Свет Холл")};
        QTest::newRow("1253, Greek") << "ets_greek_cp1253.esf" << QByteArray() << QByteArray("windows-1253")
                                     << QStringList{u("Φως σαλόνι")};
        QTest::newRow("1254, Turkish") << "ets_turkish_cp1254.esf" << QByteArray() << QByteArray("windows-1254")
                                       << QStringList{u("Işık")};
        QTest::newRow("950, named") << "ets_big5_cp950.esf" << QByteArray("Big5") << QByteArray("Big5")
                                    << QStringList{u("客廳燈"), "Hall"};
        QTest::newRow("950, named by an alias") << "ets_big5_cp950.esf" << QByteArray("windows-950")
                                                << QByteArray("Big5") << QStringList{u("客廳燈"), "Hall"};
        QTest::newRow("936 read as named, 1252") << "ets_zones_cp936.esf" << QByteArray("windows-1252")
                                                 << QByteArray("windows-1252")
                                                 << QStringList{u("AÇø"), u("BÇø"), u("CÇø"), u("DÇø"), u("EÇø"),
                                                                u("FÇø")};
        QTest::newRow("1252, Icelandic") << "ets_icelandic_cp1252.esf" << QByteArray() << QByteArray("windows-1252")
                                         << QStringList{u("Þvottahús"), u("Það er úti")};
        QTest::newRow("1252, Catalan") << "ets_catalan_cp1252.esf" << QByteArray() << QByteArray("windows-1252")
                                       << QStringList{u("Il·luminació menjador"), u("Saló")};
        QTest::newRow("1252, Spanish") << "ets_spanish_cp1252.esf" << QByteArray() << QByteArray("windows-1252")
                                       << QStringList{u("Baño"), u("Salón")};
        QTest::newRow("1252, German capitals") << "ets_german_capitals_cp1252.esf" << QByteArray()
                                               << QByteArray("windows-1252")
                                               << QStringList{u("ÜBERGABE"), u("STRAßE"), u("ÖFFNER")};
        QTest::newRow("1252, Italian") << "ets_italian_cp1252.esf" << QByteArray() << QByteArray("windows-1252")
                                       << QStringList{u("Città giardino"), u("Perché è così")};
        // UTF-8 in scripts no other code page writes.
        QTest::newRow("UTF-8, Hebrew") << "ets_hebrew_utf8.esf" << QByteArray() << QByteArray("UTF-8")
                                       << QStringList{u("תאורה סלון"), u("מסדרון"), u("מדרגות")};
        QTest::newRow("UTF-8, Arabic") << "ets_arabic_utf8.esf" << QByteArray() << QByteArray("UTF-8")
                                       << QStringList{u("إضاءة الصالة"), u("مطبخ")};
        QTest::newRow("UTF-8, Persian") << "ets_persian_utf8.esf" << QByteArray() << QByteArray("UTF-8")
                                        << QStringList{u("روشنایی پذیرایی"), u("آشپزخانه")};
        QTest::newRow("UTF-8, Armenian") << "ets_armenian_utf8.esf" << QByteArray() << QByteArray("UTF-8")
                                         << QStringList{u("Լույս հյուրասենյակ"), u("Խոհանոց")};
        // Code page 936's symbols in English names, and Chinese after a digit.
        QTest::newRow("936, number sign") << "ets_number_sign_cp936.esf" << QByteArray() << QByteArray("GB18030")
                                          << QStringList{u("Meeting room №1"), "Lobby"};
        QTest::newRow("936, degrees Celsius") << "ets_degrees_cp936.esf" << QByteArray() << QByteArray("GB18030")
                                              << QStringList{u("Floor heating 25℃"), "Lobby"};
        QTest::newRow("936, times") << "ets_times_cp936.esf" << QByteArray() << QByteArray("GB18030")
                                    << QStringList{u("Panel 2×3"), "Lobby"};
        QTest::newRow("936, circled digit") << "ets_circled_cp936.esf" << QByteArray() << QByteArray("GB18030")
                                            << QStringList{u("Scene ①"), "Lobby"};
        QTest::newRow("936, middle dot") << "ets_middle_dot_cp936.esf" << QByteArray() << QByteArray("GB18030")
                                         << QStringList{u("Hall·Stair"), "Lobby"};
        QTest::newRow("936, a character after a digit") << "ets_light_number_cp936.esf" << QByteArray()
                                                        << QByteArray("GB18030")
                                                        << QStringList{u("Light 1号"), u("Light 2号"), "Lobby"};
        QTest::newRow("950, a digit before characters") << "ets_number_lamp_cp950.esf" << QByteArray()
                                                        << QByteArray("Big5") << QStringList{u("1號燈")};
        // Readings that weighed alike, told apart by the languages of each code page.
        QTest::newRow("1250, Slovenian č") << "ets_slovenian_cp1250.esf" << QByteArray() << QByteArray("windows-1250")
                                           << QStringList{u("Luč kuhinja"), u("Luči hodnik"), u("Stikalo luči")};
        QTest::newRow("1250, Polish ę") << "ets_polish_hand_cp1250.esf" << QByteArray() << QByteArray("windows-1250")
                                        << QStringList{u("Rolety ręczne"), u("Tryb ręczny")};
        QTest::newRow("1250, Hungarian ű") << "ets_hungarian_cp1250.esf" << QByteArray()
                                           << QByteArray("windows-1250") << QStringList{u("Fűtés")};
        QTest::newRow("1250, Czech garáž") << "ets_garage_cp1250.esf" << QByteArray() << QByteArray("windows-1250")
                                           << QStringList{u("garáž")};
        QTest::newRow("1254, Turkish ş") << "ets_turkish_fireplace_cp1254.esf" << QByteArray()
                                         << QByteArray("windows-1254") << QStringList{u("Şömine")};
        QTest::newRow("1253, Greek") << "ets_greek_lighting_cp1253.esf" << QByteArray() << QByteArray("windows-1253")
                                     << QStringList{u("Φωτισμός")};
        // Each language's own vowels and letters, judged in that language:
        // Turkish "ğ" after a dotless "ı", a dotted "İ", Polish "ę" after "i"
        // (French and Portuguese put "ê" after no vowel), Hungarian "ő" and
        // Romanian "ă" before a vowel (Portuguese "õ" and "ã" stand only
        // before "e" or "o").
        QTest::newRow("1254, Turkish ı alone") << "ets_turkish_shelter_cp1254.esf" << QByteArray()
                                               << QByteArray("windows-1254")
                                               << QStringList{u("Sığınak"), "Otopark", u("Jeneratör odası")};
        QTest::newRow("1254, Turkish ı and ğ alone") << "ets_turkish_kitchen_cp1254.esf" << QByteArray()
                                                     << QByteArray("windows-1254") << QStringList{u("Mutfak ışığı")};
        QTest::newRow("1254, Turkish ı among English names")
            << "ets_turkish_english_cp1254.esf" << QByteArray() << QByteArray("windows-1254")
            << QStringList{"Hall", "Stair light", "Lobby", u("Mutfak ışığı")};
        QTest::newRow("1254, Turkish İ") << "ets_turkish_second_floor_cp1254.esf" << QByteArray()
                                         << QByteArray("windows-1254") << QStringList{u("İkinci kat")};
        QTest::newRow("1250, Polish ę") << "ets_polish_floor_cp1250.esf" << QByteArray() << QByteArray("windows-1250")
                                        << QStringList{u("Piętro"), "Schody"};
        QTest::newRow("1250, Hungarian ő") << "ets_hungarian_hall_cp1250.esf" << QByteArray()
                                           << QByteArray("windows-1250") << QStringList{u("Előadóterem")};
        QTest::newRow("1250, Romanian ă") << "ets_romanian_baths_cp1250.esf" << QByteArray()
                                          << QByteArray("windows-1250")
                                          << QStringList{u("Băi"), u("Lumina băii"), "Dormitor"};
        QTest::newRow("950, living room") << "ets_living_room_cp950.esf" << QByteArray() << QByteArray("Big5")
                                          << QStringList{u("客廳")};
        QTest::newRow("950, curtain") << "ets_curtain_cp950.esf" << QByteArray() << QByteArray("Big5")
                                      << QStringList{u("窗簾")};
        QTest::newRow("950, scene") << "ets_scene_cp950.esf" << QByteArray() << QByteArray("Big5")
                                    << QStringList{u("場景")};
    }
    void etsCodePages()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, named);
        QFETCH(QByteArray, codePage);
        QFETCH(QStringList, names);
        writeFile(path(file), fixture(file));
        const ReadResult r = groupaddrio::importEsf(path(file), named);
        QVERIFY(r.ok());
        QCOMPARE(r.codePage, codePage);
        QCOMPARE(r.codePageFrom, named.isEmpty() ? ReadResult::Chosen : ReadResult::Given);
        QStringList got;
        for (const GroupAddrData &e : r.entries)
            got << e.name;
        QCOMPARE(got, names);
    }

    // Files whose reading turns on one weight of the choice: each weight
    // zeroed reads a row below (or of the tables above) wrong, and so does
    // a private-use character's, a stray sign's, a foreign letter's or odd
    // capitals' weight halved, or a rare character's tripled.
    void codePageWeights_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("codePage");
        const auto ets = [](const char *codec, const QStringList &names) {
            QString text = QStringLiteral("Project\r\n");
            for (int i = 0; i < names.size(); ++i)
                text += QStringLiteral("Light.Floor.1/0/%1\t%2\tEIS 1 'Switching' (1 Bit)\tLow\t\r\n").arg(i + 1).arg(names.at(i));
            return QTextCodec::codecForName(codec)->fromUnicode(text);
        };
        const auto u = [](const char *utf8) { return QString::fromUtf8(utf8); };
        const QStringList english{"Hall", "Stair light", "Lobby"};
        // Odd capitals: "ΚΟΥΖΊΝΑ"-like readings of a Greek name among English ones.
        QTest::newRow("odd capitals") << ets("windows-1253", english + QStringList{u("Κουζίνα"), "Office East"})
                                      << QByteArray("windows-1253");
        // Rare characters against a stray sign, a private-use character,
        // a foreign script and odd capitals of the other readings.
        QTest::newRow("rare characters against stray signs") << ets("GBK", {u("喆的房间"), u("貔貅")})
                                                             << QByteArray("GB18030");
        QTest::newRow("rare characters against private use") << ets("GBK", {u("喆的房间"), u("琉璃灯")})
                                                             << QByteArray("GB18030");
        // A Cyrillic reading without vowels against a rare character.
        QTest::newRow("no vowel") << ets("GBK", {u("翡翠厅"), u("貔貅")}) << QByteArray("GB18030");
        // A room named by a less common character, whose other readings
        // weigh one stray sign (UTF-8's "ܷ's room", a Syriac mark), odd
        // capitals (Windows-1251's "гЖ's room") or a letter of a foreign
        // script (Windows-1251's "2жµ").
        QTest::newRow("a name against a stray sign") << ets("GBK", english + QStringList{u("芊's room")})
                                                     << QByteArray("GB18030");
        QTest::newRow("a name against odd capitals") << ets("GBK", english + QStringList{u("闫's room")})
                                                     << QByteArray("GB18030");
        QTest::newRow("a name against a foreign letter") << ets("GBK", english + QStringList{u("Bedroom 2娴")})
                                                         << QByteArray("GB18030");
        // A letter read as a sign: Windows-1252 reads Polish "ą" as "¹"
        // ("funkcj¹", "Kuchni¹"), which weighs as a letter no word holds.
        QTest::newRow("a letter read as a sign") << ets("windows-1250", {u("Sterowanie funkcją"), u("Kuchnią")})
                                                 << QByteArray("windows-1250");
        // Spanish opens a word with "¿" and "¡", which other code pages read as letters.
        QTest::newRow("Spanish opening marks") << ets("windows-1252", {u("¿Abierto?"), u("¡Atención!")})
                                               << QByteArray("windows-1252");
        // "áž…" is valid UTF-8 too, a Khmer letter glued to a Latin word ("Garច").
        QTest::newRow("a word before a sign, valid UTF-8") << ets("windows-1250", {u("Garáž…")})
                                                           << QByteArray("windows-1250");
        // Short Chinese names whose single-byte readings make short words
        // that read well, with an atypical sign: "·|Ді«З", "·|«И".
        QTest::newRow("Chinese against short words and a quote") << ets("Big5", {u("會議室")}) << QByteArray("Big5");
        QTest::newRow("Chinese against a word and a quote") << ets("Big5", {u("會客")}) << QByteArray("Big5");
        // "一楼" is valid UTF-8 ("һ¥"), whose letters read badly, and Windows-1251's "Т»ВҐ".
        QTest::newRow("Chinese that is valid UTF-8") << ets("GBK", {u("一楼")}) << QByteArray("GB18030");
        // An Icelandic word whose letters read a little below chance ("ásynja", a
        // goddess) against its Big5 reading "臃ynjanna".
        QTest::newRow("letters a little below chance against Chinese") << ets("windows-1252", {u("Ásynjanna")})
                                                                       << QByteArray("windows-1252");
        // A common Chinese character after a digit or a Latin letter, which
        // the other readings turn into signs or letters glued to it: "3¥",
        // "LED°å", "A·ç", "3±±", "3ÎÔ".
        for (const char *name : {"Room 3楼", "LED板", "Zone A风", "Tower 3北", "Room 3卧"})
            QTest::addRow("%s", name) << ets("GBK", english + QStringList{u(name)}) << QByteArray("GB18030");
        // A Latin brand or abbreviation in a Cyrillic or Greek name costs
        // nothing: short Cyrillic and Greek abbreviations read about as
        // plausibly as Chinese ("ВХ" as "抡"), whose reading mixes no
        // alphabets, and would lose to it if the mixture were charged
        // ("ΚΟΥΖ LED" if by a bit or less).
        for (const char *name : {"ВХ LED", "ЦО KNX"})
            QTest::addRow("%s", name) << ets("windows-1251", {u(name)}) << QByteArray("windows-1251");
        for (const char *name : {"ΥΠ. LED", "ΚΟΥΖ LED"})
            QTest::addRow("%s", name) << ets("windows-1253", {u(name)}) << QByteArray("windows-1253");
        // Two or three capitals are as often an abbreviation without its
        // point as a word ("ΥΠΝ", "КВ"): where no word ends so, they are not
        // read as another alphabet's word ("ХРН LED") or as Chinese.
        QTest::newRow("ΥΠΝ LED") << ets("windows-1253", {u("ΥΠΝ LED")}) << QByteArray("windows-1253");
        QTest::newRow("КВ LED") << ets("windows-1251", {u("КВ LED")}) << QByteArray("windows-1251");
        // A quote between two letters is what a single-byte reading makes of
        // UTF-8 ("PAĂ„LLE" in Windows-1250).
        QTest::newRow("a quote inside a word") << ets("UTF-8", {u("Venttiili olohuone"), u("PAÄLLE PARVEKE")})
                                               << QByteArray("UTF-8");
        // A lone letter or two of another alphabet among Latin words is not:
        // Norwegian "å" read as a Cyrillic "е" ("Lys for е lese"), a Roman
        // numeral after an English word from a Chinese PC read as Greek
        // ("Corridor Άσ").
        QTest::newRow("Lys for å lese") << ets("windows-1252", {u("Lys for å lese")}) << QByteArray("windows-1252");
        QTest::newRow("Corridor Ⅲ") << ets("GBK", {u("Corridor Ⅲ")}) << QByteArray("GB18030");
    }
    void codePageWeights()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, codePage);
        writeFile(path("weights.esf"), content);
        const ReadResult r = groupaddrio::importEsf(path("weights.esf"));
        QVERIFY(r.ok());
        QCOMPARE(r.codePage, codePage);
    }

    // Valid UTF-8 wins a tie: each file below reads as plausibly in another
    // code page, and is UTF-8. "Ölheizung" is no longer a tie: its other
    // readings ("Ã–lheizung", "Г–lheizung") weigh far more than the German.
    void utf8WinsATie_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("tied");
        QTest::newRow("Café") << QString::fromUtf8("Café") << true;
        QTest::newRow("Ölheizung") << QString::fromUtf8("Ölheizung") << false;
        QTest::newRow("Raum 25°C") << QString::fromUtf8("Raum 25°C") << true;
    }
    void utf8WinsATie()
    {
        QFETCH(QString, name);
        QFETCH(bool, tied);
        writeFile(path("utf8.esf"), "Haus\r\nLicht.EG.1/0/1\t" + name.toUtf8() + "\t(1 Bit)\tLow\t\r\n");
        const ReadResult r = groupaddrio::importEsf(path("utf8.esf"));
        QVERIFY(r.ok());
        QCOMPARE(r.codePage, QByteArray("UTF-8"));
        QCOMPARE(!r.tiedWith.isEmpty(), tied);
        QCOMPARE(r.entries.at(0).name, name);
    }

    // Where two readings still weigh alike, the one the program did not take
    // is named, unless it reads the same names.
    void remainingTieIsNamed_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QList<QByteArray>>("tiedWith");   // in the import window's order
        using Codecs = QList<QByteArray>;
        // "Luč" is a Slovenian word, "Luè" none: no language starts a word
        // "lu" before "è", so no other reading is named.
        QTest::newRow("Slovenian word alone") << "ets_slovenian_word_cp1250.esf" << QByteArray("windows-1250")
                                              << Codecs();
        // Capitals weigh as their small letters: "ГАРАЖА" and "ΣΑΛΟΝΙ" read
        // as Russian and Greek words, their other readings as no words.
        QTest::newRow("Cyrillic capitals alone") << "ets_russian_capitals_cp1251.esf" << QByteArray("windows-1251")
                                                 << Codecs();
        QTest::newRow("Greek capitals alone") << "ets_greek_capitals_cp1253.esf" << QByteArray("windows-1253")
                                              << Codecs();
        // "ВХ" (an entrance) is two letters that read as plausibly in
        // Chinese, Russian and, as an abbreviation, Greek ("ΒΥ"): every other
        // reading is named.
        QTest::newRow("Cyrillic abbreviation alone") << "ets_russian_abbreviation_cp1251.esf" << QByteArray("windows-1251")
                                                     << Codecs{"GB18030", "Big5", "windows-1253"};
        // "ΣΑΛ" (a living room, abbreviated) starts Greek words as "σαλ" does
        // ("σαλόνι"), while Russian "УБЛ" starts few: the Greek reading alone.
        QTest::newRow("Greek abbreviation alone") << "ets_greek_abbreviation_cp1253.esf" << QByteArray("windows-1253")
                                                  << Codecs();
        // An apostrophe between two letters is typed ("Kid’s room"): no
        // reading pays for it, so the Chinese one is no tie.
        QTest::newRow("apostrophe") << "ets_apostrophe_cp1252.esf" << QByteArray("windows-1252") << Codecs();
        QTest::newRow("Slovenian names") << "ets_slovenian_cp1250.esf" << QByteArray("windows-1250") << Codecs();
        QTest::newRow("Hebrew") << "ets_hebrew_utf8.esf" << QByteArray("UTF-8") << Codecs();
        // "Küche" in GB18030 is "K眉che", a character inside a Latin word.
        QTest::newRow("German UTF-8") << "ets_german_utf8.esf" << QByteArray("UTF-8") << Codecs();
        QTest::newRow("Big5 scene") << "ets_scene_cp950.esf" << QByteArray("Big5") << Codecs();
        // "Città" reads alike in Windows-1252 and 1254: no other names.
        QTest::newRow("Italian") << "ets_italian_cp1252.esf" << QByteArray("windows-1252") << Codecs();
        // "ışığı" is Turkish; its Cyrillic reading "эюэрэ" is no word to name.
        QTest::newRow("Turkish ı and ğ alone") << "ets_turkish_kitchen_cp1254.esf" << QByteArray("windows-1254")
                                               << Codecs();
        // Czech writes "ů" after a consonant only and "ě" after "b", "d", "f",
        // "m", "n", "p", "t", "v" only: "giů" and "sě" are no Czech words.
        QTest::newRow("Italian giù") << "ets_italian_blinds_cp1252.esf" << QByteArray("windows-1252") << Codecs();
        QTest::newRow("Italian sì") << "ets_italian_presence_cp1252.esf" << QByteArray("windows-1252") << Codecs();
    }
    void remainingTieIsNamed()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, codePage);
        QFETCH(QList<QByteArray>, tiedWith);
        writeFile(path(file), fixture(file));
        const ReadResult r = groupaddrio::importEsf(path(file));
        QVERIFY(r.ok());
        QCOMPARE(r.codePage, codePage);
        QCOMPARE(r.tiedWith, tiedWith);
        // Named, another code page reads without a tie to name.
        for (const QByteArray &other : tiedWith)
            QVERIFY(groupaddrio::importEsf(path(file), other).tiedWith.isEmpty());
    }

    // The program chooses from a bounded sample of the bytes: a line longer
    // than an export's is cut at a space or tab, never inside a character, and
    // the whole sample stays within its size however the file is shaped.
    void chosenFromABoundedSample_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("codePage");
        const QByteArray big5 = QTextCodec::codecForName("Big5")->fromUnicode(QString::fromUtf8("客廳燈 "));
        const QByteArray line = "Light.Floor.1/0/1\t" + big5.repeated(4000) + "\t(1 Bit)\r\n";
        QTest::newRow("one long line") << "House\r\n" + line << QByteArray("Big5");
        // One more byte before the names: the limit falls inside a character.
        QTest::newRow("a character straddling the limit")
            << "House\r\n" + QByteArray(line).insert(line.indexOf('\t') + 1, 'X') << QByteArray("Big5");
        QTest::newRow("a long line without spaces")
            << "House\r\n" + QByteArray(line).replace(' ', 'x') << QByteArray();
        QTest::newRow("many lines") << "House\r\n" + line.repeated(200) << QByteArray("Big5");
    }
    void chosenFromABoundedSample()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, codePage);
        const QByteArray sampled = esfcodepage::sample(content);
        QVERIFY(!sampled.isEmpty());
        QVERIFY2(sampled.size() <= esfcodepage::MaxSample + sampled.count('\n'), qPrintable(QString::number(sampled.size())));
        for (const QByteArray &l : sampled.split('\n'))
            QVERIFY(l.size() <= esfcodepage::MaxLineSample);
        if (!codePage.isEmpty())
            QVERIFY(!esfcodepage::decode(sampled, *esfcodepage::find(codePage)).contains(QChar(0xFFFD)));
    }

    // Where the code page came from, which decides whether the import window
    // asks; a code page no codec knows reads nothing.
    void esfCodePageSource_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("named");
        QTest::addColumn<int>("from");
        QTest::addColumn<QByteArray>("codePage");
        const QString text = QString::fromUtf8("Haus\r\nLicht.EG.1/0/1\tKüche\t(1 Bit)\tLow\t\r\n");
        QTest::newRow("plain ASCII") << QByteArray("Haus\r\nLicht.EG.1/0/1\tHall\t(1 Bit)\tLow\t\r\n")
                                     << QByteArray() << int(ReadResult::Ascii) << QByteArray("UTF-8");
        QTest::newRow("UTF-8 with byte-order mark") << encoded(text, QStringConverter::Utf8) << QByteArray()
                                                    << int(ReadResult::ByteOrderMark) << QByteArray("UTF-8");
        QTest::newRow("UTF-16LE with byte-order mark") << encoded(text, QStringConverter::Utf16LE) << QByteArray()
                                                       << int(ReadResult::ByteOrderMark) << QByteArray("UTF-16LE");
        QTest::newRow("UTF-8 without mark") << text.toUtf8() << QByteArray() << int(ReadResult::Chosen)
                                            << QByteArray("UTF-8");
        QTest::newRow("a byte-order mark, code page named") << encoded(text, QStringConverter::Utf8)
                                                            << QByteArray("UTF-8") << int(ReadResult::Given)
                                                            << QByteArray("UTF-8");
    }
    void esfCodePageSource()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, named);
        QFETCH(int, from);
        QFETCH(QByteArray, codePage);
        writeFile(path("source.esf"), content);
        const ReadResult r = groupaddrio::importEsf(path("source.esf"), named);
        QVERIFY(r.ok());
        QCOMPARE(int(r.codePageFrom), from);
        QCOMPARE(r.codePage, codePage);
        QCOMPARE(r.entries.size(), 1);
        QVERIFY(r.entries.at(0).name == "Hall" || r.entries.at(0).name == QString::fromUtf8("Küche"));
    }

    // A code page is named by its codec's name or another name of that codec;
    // a codec no ETS export is written in reads nothing, never UTF-8 instead.
    void namedCodePages_data()
    {
        QTest::addColumn<QByteArray>("named");
        QTest::addColumn<QByteArray>("codePage");   // empty: refused
        QTest::newRow("CP936") << QByteArray("CP936") << QByteArray("GB18030");
        QTest::newRow("GBK") << QByteArray("GBK") << QByteArray("GB18030");
        QTest::newRow("windows-950") << QByteArray("windows-950") << QByteArray("Big5");
        QTest::newRow("cp1251") << QByteArray("cp1251") << QByteArray("windows-1251");
        QTest::newRow("UTF-8") << QByteArray("UTF-8") << QByteArray("UTF-8");
        QTest::newRow("KOI8-R") << QByteArray("KOI8-R") << QByteArray();
        QTest::newRow("ISO-8859-5") << QByteArray("ISO-8859-5") << QByteArray();
    }
    void namedCodePages()
    {
        QFETCH(QByteArray, named);
        QFETCH(QByteArray, codePage);
        writeFile(path("named.esf"), "Haus\r\nLicht.EG.1/0/1\tHall\t(1 Bit)\tLow\t\r\n");
        const ReadResult r = groupaddrio::importEsf(path("named.esf"), named);
        QCOMPARE(r.error, codePage.isEmpty() ? ReadResult::UnknownCodePage : ReadResult::None);
        QCOMPARE(r.codePage, codePage);
        QCOMPARE(r.entries.size(), codePage.isEmpty() ? 0 : 1);
    }

    void unknownCodePageReadsNothing()
    {
        writeFile(path("named.esf"), "Haus\r\nLicht.EG.1/0/1\tHall\t(1 Bit)\tLow\t\r\n");
        const ReadResult r = groupaddrio::importEsf(path("named.esf"), "no-such-code-page");
        QCOMPARE(r.error, ReadResult::UnknownCodePage);
        QCOMPARE(r.detail, "no-such-code-page");
        QVERIFY(r.entries.isEmpty());
    }

    // ETS's CSV export of group addresses saved as ".esf" is refused as what
    // it is, whatever its separator; an ".esf" whose project name is quoted
    // is no CSV export.
    void csvExportIsRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("refused");
        const QByteArray header = "\"Group name\",\"Address\",\"Central\",\"Unfiltered\",\"Description\","
                                  "\"DatapointType\",\"Security\"\r\n";
        const QByteArray rows = "\"Lights\",\"1/-/-\",\"\",\"\",\"\",\"\",\"Auto\"\r\n"
                                "\"Kitchen\",\"1/0/1\",\"\",\"\",\"\",\"DPST-1-1\",\"Auto\"\r\n";
        QTest::newRow("comma") << header + rows << true;
        QTest::newRow("semicolon, byte-order mark")
            << "\xEF\xBB\xBF" + QByteArray(header + rows).replace("\",\"", "\";\"") << true;
        QTest::newRow("tab") << QByteArray(header + rows).replace("\",\"", "\"\t\"") << true;
        QTest::newRow("header in another language, known by its rows")
            << QByteArray("\"Gruppenname\";\"Adresse\";\"Zentral\"\r\n\"Licht\";\"1/-/-\";\"\"\r\n") << true;
        QTest::newRow("header alone") << header << true;
        QTest::newRow(".esf with a quoted project name")
            << QByteArray("\"Haus\"\r\nLicht.EG.1/0/1\tHall\t(1 Bit)\tLow\t\r\n") << false;
        QTest::newRow(".esf with a quoted project name of two fields")
            << QByteArray("\"Haus\";\"EG\"\r\nLicht.EG.1/0/1\tHall\t(1 Bit)\tLow\t\r\n") << false;
    }
    void csvExportIsRefused()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, refused);
        writeFile(path("csv.esf"), content);
        const ReadResult r = groupaddrio::importEsf(path("csv.esf"));
        QCOMPARE(r.error, refused ? ReadResult::OtherFormat : ReadResult::None);
        QCOMPARE(r.entries.size(), refused ? 0 : 1);
    }

    // A file larger than any export is refused before it is read (a sparse
    // file: nothing is written to the disk).
    void tooLargeFilesAreRefusedUnread_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<qint64>("size");
        QTest::newRow(".esf, 300 MB") << "big.esf" << qint64(300'000'000);
        QTest::newRow(".addr, one byte over") << "big.addr" << groupaddrio::MaxImportSize + 1;
    }
    void tooLargeFilesAreRefusedUnread()
    {
        QFETCH(QString, file);
        QFETCH(qint64, size);
        QFile sparse(path(file));
        QVERIFY(sparse.open(QIODevice::WriteOnly));
        sparse.write("1/2/3;1 Bit;a\n");
        QVERIFY(sparse.resize(size));
        sparse.close();
        const ReadResult r = file.endsWith(".esf") ? groupaddrio::importEsf(path(file))
                                                   : groupaddrio::importAddr(path(file));
        QCOMPARE(r.error, ReadResult::TooLarge);
        QCOMPARE(r.size, size);
        QVERIFY(r.entries.isEmpty());
        QVERIFY(QFile::remove(path(file)));
    }

    // The bound holds whatever size the file had when it was looked at: a file
    // whose content outruns the size it reports, as one growing between the
    // size check and the read does, is refused one byte past the bound.
    // /proc/self/pagemap reports no size and reads as gigabytes.
    void contentBeyondItsSizeIsRefused()
    {
        const QString file = "/proc/self/pagemap";
        QFile probe(file);
        if (!probe.open(QIODevice::ReadOnly) || probe.size() != 0 || probe.read(8).size() != 8)
            QSKIP("no file here whose content outruns its size");
        const ReadResult r = groupaddrio::importEsf(file);
        QCOMPARE(r.error, ReadResult::TooLarge);
        QCOMPARE(r.size, groupaddrio::MaxImportSize + 1);
        QVERIFY(r.entries.isEmpty());
    }

    void addrFieldRules_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("badLine");

        QTest::newRow("empty file") << QByteArray() << QStringList() << 0;
        QTest::newRow("rows in order")
            << QByteArray("1/2/3;1 Bit;Hall light\n7/1/20;2 Byte;Pump\n")
            << QStringList{"1/2/3|1 Bit|Hall light", "7/1/20|2 Byte|Pump"} << 0;
        QTest::newRow("empty fields") << QByteArray(";;\n") << QStringList() << 1;
        QTest::newRow("address 0/0/0") << QByteArray("1/2/3;1 Bit;a\n0/0/0;1 Bit;b\n") << QStringList() << 2;
        QTest::newRow("address beyond its range") << QByteArray("16/0/0;1 Bit;a\n") << QStringList() << 1;
        QTest::newRow("RS485 address") << QByteArray("12/34;1 Bit;a\n") << QStringList() << 1;
        QTest::newRow("address typed with dots") << QByteArray("1.2.3;1 Bit;a\n")
                                                 << QStringList{"1/2/3|1 Bit|a"} << 0;
        QTest::newRow("control characters in name and length become spaces")
            << QByteArray("1/2/3;1\tBit;Hall\x0C\r\n1/2/4;1 Bit;a\x01" "b\xE2\x80\xA8" "c\n")
            << QStringList{"1/2/3|1 Bit|Hall ", "1/2/4|1 Bit|a b c"} << 0;
        QTest::newRow("last line without line end") << QByteArray("1/2/3;1 Bit;a")
                                                    << QStringList{"1/2/3|1 Bit|a"} << 0;
        QTest::newRow("CR LF, byte-order mark, UTF-8 name")
            << QByteArray("\xEF\xBB\xBF" "1/2/3;1 Bit;\xE5\x8E\xA8\xE6\x88\xBF\r\n4/5/6;2 Bit;b\r\n")
            << QStringList{QString::fromUtf8("1/2/3|1 Bit|厨房"), "4/5/6|2 Bit|b"} << 0;
        QTest::newRow("name holding ;") << QByteArray("1/2/3;1 Bit;a;b;c\n")
                                        << QStringList{"1/2/3|1 Bit|a;b;c"} << 0;
        QTest::newRow("two fields (RS485 rows)") << QByteArray("12/34;Pump\n")
                                                 << QStringList() << 1;
        QTest::newRow("bad line after good ones discards all")
            << QByteArray("1/2/3;1 Bit;a\n1/2/4;1 Bit;b\n1/2/5\n") << QStringList() << 3;
        QTest::newRow("empty line") << QByteArray("1/2/3;1 Bit;a\n\n1/2/4;1 Bit;b\n")
                                    << QStringList() << 2;
        QTest::newRow("CR line ends") << QByteArray("1/2/3;1 Bit;a\r1/2/4;2 Byte;b\r")
                                      << QStringList{"1/2/3|1 Bit|a", "1/2/4|2 Byte|b"} << 0;
        QTest::newRow("CR line ends, no line end at the end")
            << QByteArray("1/2/3;1 Bit;a\r1/2/4;2 Byte;b")
            << QStringList{"1/2/3|1 Bit|a", "1/2/4|2 Byte|b"} << 0;
        // A doubled CR is a line end and an empty line.
        QTest::newRow("CR CR LF") << QByteArray("1/2/3;1 Bit;a\r\r\n1/2/4;1 Bit;b\n")
                                  << QStringList() << 2;
    }
    void addrFieldRules()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, entries);
        QFETCH(int, badLine);
        writeFile(path("rules.addr"), content);
        const ReadResult r = groupaddrio::importAddr(path("rules.addr"));
        QCOMPARE(r.error, badLine ? ReadResult::BadLine : ReadResult::None);
        QCOMPARE(r.line, badLine);
        QCOMPARE(flat(r.entries), entries);
    }

    // An ".addr" file saved by an editor in the PC's Windows code page (CR LF
    // line ends) is read in the code page the program chooses, as an ".esf"
    // is, or in the one named; valid UTF-8 and a byte-order mark read as
    // they say. A name never holds a replacement character: a line of bytes
    // the code page read lacks refuses the file at that line.
    void addrCodePages_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("named");      // empty: the program chooses
        QTest::addColumn<int>("from");
        QTest::addColumn<QByteArray>("codePage");   // the one read
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("badLine");
        const auto u = [](const char *utf8) { return QString::fromUtf8(utf8); };
        const QStringList german{u("1/0/1|1 Bit|Küche Decke"), "1/0/2|1 Bit|Wohnzimmer Stehlampe",
                                 u("3/0/1|1 Byte|Bad Stellgröße"), u("2/0/1|1 Bit|Straße Markise")};
        const QStringList russian{u("1/0/1|1 Bit|Свет кухня"), u("1/0/2|1 Bit|Гостиная люстра"),
                                  u("3/0/1|2 Byte|Температура спальня")};
        QTest::newRow("1252, German") << fixture("addr_german_cp1252.addr") << QByteArray()
                                      << int(ReadResult::Chosen) << QByteArray("windows-1252") << german << 0;
        QTest::newRow("936, Chinese") << fixture("addr_chinese_cp936.addr") << QByteArray()
                                      << int(ReadResult::Chosen) << QByteArray("GB18030")
                                      << QStringList{u("1/0/1|1 Bit|客厅主灯"), u("1/0/2|1 Byte|卧室调光"),
                                                     u("2/0/1|1 Bit|书房窗帘")}
                                      << 0;
        QTest::newRow("1251, Russian") << fixture("addr_russian_cp1251.addr") << QByteArray()
                                       << int(ReadResult::Chosen) << QByteArray("windows-1251") << russian << 0;
        QTest::newRow("1251 named") << fixture("addr_russian_cp1251.addr") << QByteArray("cp1251")
                                    << int(ReadResult::Given) << QByteArray("windows-1251") << russian << 0;
        QTest::newRow("1252 named UTF-8: its bytes are no UTF-8")
            << fixture("addr_german_cp1252.addr") << QByteArray("UTF-8") << int(ReadResult::Given)
            << QByteArray("UTF-8") << QStringList() << 1;
        const QString text = u("1/0/1;1 Bit;Küche Decke\r\n1/0/2;1 Bit;Свет\r\n");
        const QStringList both{u("1/0/1|1 Bit|Küche Decke"), u("1/0/2|1 Bit|Свет")};
        QTest::newRow("valid UTF-8") << text.toUtf8() << QByteArray() << int(ReadResult::ValidUtf8)
                                     << QByteArray("UTF-8") << both << 0;
        QTest::newRow("UTF-16LE with byte-order mark")
            << encoded(text, QStringConverter::Utf16LE) << QByteArray() << int(ReadResult::ByteOrderMark)
            << QByteArray("UTF-16LE") << both << 0;
        QTest::newRow("ASCII") << QByteArray("1/0/1;1 Bit;Hall\r\n") << QByteArray() << int(ReadResult::Ascii)
                               << QByteArray("UTF-8") << QStringList{"1/0/1|1 Bit|Hall"} << 0;
        // 0x98 0x81 0xFF: no code page has all three bytes.
        QTest::newRow("bytes no code page reads")
            << QByteArray("1/0/1;1 Bit;Hall\r\n1/0/2;1 Bit;\x98\x81\xFF\r\n") << QByteArray()
            << int(ReadResult::Chosen) << QByteArray() << QStringList() << 2;
    }
    void addrCodePages()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, named);
        QFETCH(int, from);
        QFETCH(QByteArray, codePage);
        QFETCH(QStringList, entries);
        QFETCH(int, badLine);
        QVERIFY(!content.isEmpty());
        writeFile(path("codepage.addr"), content);
        const ReadResult r = groupaddrio::importAddr(path("codepage.addr"), named);
        QCOMPARE(r.error, badLine ? ReadResult::BadLine : ReadResult::None);
        QCOMPARE(r.line, badLine);
        QCOMPARE(int(r.codePageFrom), from);
        if (!codePage.isEmpty())
            QCOMPARE(r.codePage, codePage);
        QCOMPARE(flat(r.entries), entries);
    }

    void unreadableFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("missing") << "missing.addr";
        QTest::newRow("a folder") << ".";
        QTest::newRow("a FIFO") << "fifo.addr";
    }
    void unreadableFiles()
    {
        QFETCH(QString, file);
        if (file == "fifo.addr")
            QCOMPARE(::mkfifo(QFile::encodeName(path(file)).constData(), 0600), 0);
        FifoWatchdog watchdog(file == "fifo.addr" ? QStringList{path(file)} : QStringList());
        using Reader = ReadResult (*)(const QString &);
        for (Reader reader : {Reader(groupaddrio::importEsf), Reader(groupaddrio::importAddr)}) {
            const ReadResult r = reader(path(file));
            QVERIFY(r.error == ReadResult::CannotOpen || r.error == ReadResult::CannotRead);
            QVERIFY(!r.detail.isEmpty());
            QVERIFY(r.entries.isEmpty());
        }
        QVERIFY2(!watchdog.stop(), "the import waited on the FIFO");
    }

    void exportThenImport_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("empty list") << QStringList();
        QTest::newRow("rows") << QStringList{QString::fromUtf8("7/1/20;2 Byte;泵"), "1/2/3;1 Bit;",
                                             "1/2/4;4 Byte;a;b", "15/7/255;;x"};
    }
    void exportThenImport()
    {
        QFETCH(QStringList, rows);
        const QString file = path(QString::fromUtf8("导出.addr"));
        writeFile(file, "old content that is longer than the rows");
        QString error;
        QVERIFY(groupaddrio::exportAddr(file, rows, &error));
        QVERIFY(error.isEmpty());

        QByteArray expected;
        for (const QString &row : rows)
            expected += row.toUtf8() + '\n';
        QCOMPARE(readFile(file), expected);   // UTF-8, no byte-order mark, "\n" after every row

        const ReadResult r = groupaddrio::importAddr(file);
        QVERIFY(r.ok());
        QStringList back;
        for (const GroupAddrData &e : r.entries)
            back << groupaddrio::rowText(e, 0);
        QCOMPARE(back, rows);
    }

    // What an import reads exports as rows that import again as the same rows.
    void importedRowsWriteBackExactly_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow(".addr name ending in a form feed") << "ff.addr" << QByteArray("1/2/3;1 Bit;Hall\x0C\r\n");
        QTest::newRow(".addr name holding a tab and a line separator")
            << "tab.addr" << QByteArray("1/2/3;1 Bit;a\tb\xE2\x80\xA8" "c;d\n");
        QTest::newRow(".esf name with control characters")
            << "ctl.esf" << QByteArray("Name\tAddress\tType\tPriority\tFlags\nA.B.x\x0By\x1F\t1.0.7\t(1 Bit)\t\t\n");
    }
    void importedRowsWriteBackExactly()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        writeFile(path(file), content);
        const ReadResult first = file.endsWith(".esf") ? groupaddrio::importEsf(path(file))
                                                       : groupaddrio::importAddr(path(file));
        QVERIFY(first.ok());
        QCOMPARE(first.entries.size(), 1);
        QStringList rows;
        for (const GroupAddrData &e : first.entries)
            rows << groupaddrio::rowText(e, 0);
        QVERIFY(groupaddrio::exportAddr(path("again.addr"), rows));
        const ReadResult second = groupaddrio::importAddr(path("again.addr"));
        QVERIFY(second.ok());
        QCOMPARE(flat(second.entries), flat(first.entries));
    }

    void failedExportKeepsTheFile()
    {
        const QString folder = path("locked");
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + "/list.addr";
        writeFile(file, "1/2/3;1 Bit;kept\n");
        if (!lockFolder(folder, true)) {
            lockFolder(folder, false);
            QSKIP("this file system cannot lock a folder");
        }
        QString error;
        const bool written = groupaddrio::exportAddr(file, {"4/5/6;1 Bit;new"}, &error);
        QVERIFY(lockFolder(folder, false));
        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        QCOMPARE(readFile(file), QByteArray("1/2/3;1 Bit;kept\n"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"list.addr"});

        QVERIFY(!groupaddrio::exportAddr(path("no such folder/list.addr"), {"1/2/3;1 Bit;a"}, &error));

        // A full disk, found only when the rows are flushed to it.
        safefile::setFailureHook([](safefile::Step step, const QString &) {
            return step == safefile::Step::Sync ? ENOSPC : 0;
        });
        const bool onFullDisk = groupaddrio::exportAddr(file, {"4/5/6;1 Bit;new"}, &error);
        safefile::setFailureHook({});
        QVERIFY(!onFullDisk);
        QCOMPARE(error, qt_error_string(ENOSPC));
        QCOMPARE(readFile(file), QByteArray("1/2/3;1 Bit;kept\n"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"list.addr"});
    }
};

QTEST_GUILESS_MAIN(TstGroupAddrIo)
#include "tst_groupaddrio.moc"
