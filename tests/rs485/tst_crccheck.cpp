// The RS485 telegram builder: frame, check bytes and the texts it accepts.
#include "rs485/crc_check.h"

#include <QtTest>

// Compares the RS485 telegrams for a send and its feedback with complete literal byte strings,
// then tests the check sums and the hex formatter on their own. The rows from telegrams_data fill
// six columns that telegrams reads back by name, running both builders on the same input. A frame
// has twelve bytes: two head bytes, two address bytes, two function bytes, a zero, the data byte,
// two zeros and two check bytes. The object under test is const and built anew in each test, so
// nothing carries over between rows.
class TstCrcCheck : public QObject
{
    Q_OBJECT
private slots:
    void telegrams_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("data");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("send");
        QTest::addColumn<QString>("feedback");

        QTest::newRow("CRC") << "1/2" << "11/01" << 1 << 0
            << "A5 5A 01 02 11 01 00 01 00 00 40 BF" << "5A A5 01 02 11 01 00 01 00 00 30 B8";
        // Both directions end in ED because XOR ignores order: A5^5A = FF either way round, then
        // ^01^02 = FC, ^11^01 = EC, ^01 = ED.
        QTest::newRow("XOR") << "1/2" << "11/01" << 1 << 1
            << "A5 5A 01 02 11 01 00 01 00 00 00 ED" << "5A A5 01 02 11 01 00 01 00 00 00 ED";
        QTest::newRow("Modbus") << "1/2" << "11/01" << 1 << 2
            << "A5 5A 01 02 11 01 00 01 00 00 69 7B" << "5A A5 01 02 11 01 00 01 00 00 19 7C";
        QTest::newRow("unknown mode") << "1/2" << "11/01" << 1 << 3
            << "A5 5A 01 02 11 01 00 01 00 00 00 00" << "5A A5 01 02 11 01 00 01 00 00 00 00";
        // A mode outside 0 to 2, negative ones included, still yields a full frame, with both
        // check bytes zero.
        QTest::newRow("negative mode") << "1/2" << "11/01" << 1 << -1
            << "A5 5A 01 02 11 01 00 01 00 00 00 00" << "5A A5 01 02 11 01 00 01 00 00 00 00";

        // An empty address or function gives the plain text "0" in place of a frame, whatever the
        // check mode.
        QTest::newRow("empty address") << "" << "11/01" << 1 << 0 << "0" << "0";
        QTest::newRow("empty function") << "1/2" << "" << 1 << 1 << "0" << "0";
        QTest::newRow("both empty") << "" << "" << 0 << 2 << "0" << "0";

        // Byte layout, without check bytes (mode 3).
        QTest::newRow("highest address") << "255/255" << "11/01" << 0 << 3
            << "A5 5A FF FF 11 01 00 00 00 00 00 00" << "5A A5 FF FF 11 01 00 00 00 00 00 00";
        QTest::newRow("address 0/0") << "0/0" << "11/01" << 0 << 3
            << "A5 5A 00 00 11 01 00 00 00 00 00 00" << "5A A5 00 00 11 01 00 00 00 00 00 00";
        QTest::newRow("lower-case function") << "1/2" << "0a/ff" << 0 << 3
            << "A5 5A 01 02 0A FF 00 00 00 00 00 00" << "5A A5 01 02 0A FF 00 00 00 00 00 00";
        // Address parts are read as decimal, function parts as hex, and each keeps its low byte:
        // 300 = 0x12C gives 2C, while 256 gives 00.
        QTest::newRow("low eight bits") << "300/256" << "1FF/100" << 256 << 3
            << "A5 5A 2C 00 FF 00 00 00 00 00 00 00" << "5A A5 2C 00 FF 00 00 00 00 00 00 00";
        QTest::newRow("negative data") << "1/2" << "11/01" << -1 << 3
            << "A5 5A 01 02 11 01 00 FF 00 00 00 00" << "5A A5 01 02 11 01 00 FF 00 00 00 00";
        // The empty part keeps its place and counts as 0, so the 2 becomes an ignored third part.
        QTest::newRow("empty middle part") << "1//2" << "11/01" << 0 << 3
            << "A5 5A 01 00 11 01 00 00 00 00 00 00" << "5A A5 01 00 11 01 00 00 00 00 00 00";
        QTest::newRow("third part ignored") << "1/2/3" << "11/01/7" << 0 << 3
            << "A5 5A 01 02 11 01 00 00 00 00 00 00" << "5A A5 01 02 11 01 00 00 00 00 00 00";
        QTest::newRow("one address part") << "7" << "11/01" << 0 << 3
            << "A5 5A 07 00 11 01 00 00 00 00 00 00" << "5A A5 07 00 11 01 00 00 00 00 00 00";
        QTest::newRow("one function part") << "1/2" << "11" << 0 << 3
            << "A5 5A 01 02 11 00 00 00 00 00 00 00" << "5A A5 01 02 11 00 00 00 00 00 00 00";
        QTest::newRow("not numbers") << "x/2.5" << "zz/g1" << 0 << 3
            << "A5 5A 00 00 00 00 00 00 00 00 00 00" << "5A A5 00 00 00 00 00 00 00 00 00 00";
        QTest::newRow("dot is no separator") << "1.2" << "11.01" << 0 << 3
            << "A5 5A 00 00 00 00 00 00 00 00 00 00" << "5A A5 00 00 00 00 00 00 00 00 00 00";
    }

    void telegrams()
    {
        QFETCH(QString, address);
        QFETCH(QString, function);
        QFETCH(int, data);
        QFETCH(int, mode);
        QFETCH(QString, send);
        QFETCH(QString, feedback);
        const CRC_check crc;
        QCOMPARE(crc.sendMessage(address, function, data, mode), send);
        QCOMPARE(crc.feedbackMessage(address, function, data, mode), feedback);
    }

    // The two CRCs over the usual check text "123456789", and over nothing.
    void checks()
    {
        const CRC_check crc;
        const QByteArray digits("123456789");
        const auto *u = reinterpret_cast<const unsigned char *>(digits.constData());
        QCOMPARE(crc.crcCheck(u, 9), quint16(0x39E3));      // register 0xE339, low byte first
        QCOMPARE(crc.modbusCrc(u, 9), quint16(0x374B));     // register 0x4B37
        // No input is not a zero result for either CRC.
        QCOMPARE(crc.crcCheck(u, 0), quint16(0xE0C1));
        QCOMPARE(crc.modbusCrc(u, 0), quint16(0xFFFF));
        // 31^32 = 03, and 03^33 = 30.
        QCOMPARE(crc.xorCheck("\x31\x32\x33", 3), char(0x30));
        QCOMPARE(crc.xorCheck(digits.constData(), 0), char(0));
        // A negative length counts as no data and must not read the buffer.
        QCOMPARE(crc.xorCheck(digits.constData(), -4), char(0));
        QCOMPARE(crc.toHexString(QByteArray()), QString());
        // The explicit length 3 keeps the final zero byte, at which a plain C string would end.
        QCOMPARE(crc.toHexString(QByteArray("\x0a\xff\x00", 3)), QString("0A FF 00"));
    }
};

QTEST_GUILESS_MAIN(TstCrcCheck)
#include "tst_crccheck.moc"
