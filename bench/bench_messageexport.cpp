// Building the ".mes" export text of an RS485 project with ten full pages.

#include "model/records.h"
#include "rs485/messageexport.h"

#include <QtTest>

// Builds an RS485 project in memory once, then times turning it into export text, once for each
// checksum mode. exportText() takes the mode from its data row and reads the shared project
// without changing it, so the rows can run in any order.
class BenchMessageExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void exportText_data();
    void exportText();

private:
    Parameter_S m_project;
};

void BenchMessageExport::initTestCase()
{
    m_project.panel = Panel_S{50, QSize(320, 240)};
    int n = 0;
    // Counts up and splits the number at 256: the first address is "0/1", and 256 would give
    // "1/0". The project uses 74, so the last is "0/74".
    const auto addr = [&n] { ++n; return QStringLiteral("%1/%2").arg(n / 256).arg(n % 256); };
    // Pages 1..8: eight small controls each; page 9 an air conditioner, page 10 background music.
    for (int page = 1; page <= 8; ++page) {
        m_project.page_s.page_l.append({page, QStringLiteral("Page %1").arg(page), 0});
        for (int i = 0; i < 2; ++i) {
            Switch_S s;
            // The name is made before addr() counts on, so "Switch 0" has the address "0/1".
            s.name = QStringLiteral("Switch %1").arg(n);
            s.addr_485 = addr();
            m_project.page_s.switch_l.append({page, s});
            Dimming_S d;
            d.name = QStringLiteral("Dimmer %1").arg(n);
            d.addr_485 = addr();
            m_project.page_s.dimming_l.append({page, d});
            Scene_S sc;
            sc.name = QStringLiteral("Scene %1").arg(n);
            sc.addr_485 = addr();
            m_project.page_s.scene_l.append({page, sc});
        }
        Curtain_S c;
        c.main.name = QStringLiteral("Curtain %1").arg(n);
        c.main.addr_485 = addr();
        m_project.page_s.curtain_l.append({page, c});
        Customize_S cu;
        cu.name = QStringLiteral("Custom %1").arg(n);
        cu.addr_485 = addr();
        cu.function_485 = QStringLiteral("2A/0B");
        m_project.page_s.custom_l.append({page, cu});
    }
    m_project.page_s.page_l.append({9, QStringLiteral("Climate"), 0});
    Aircondiction ac;
    ac.name = QStringLiteral("Air conditioner");
    ac.rs485.mode_addr = addr();
    ac.rs485.speed_addr = addr();
    ac.rs485.open_close_addr = addr();
    ac.rs485.temp_up_down_addr = addr();
    m_project.page_s.aircondiction_l.append({9, ac});
    m_project.page_s.page_l.append({10, QStringLiteral("Music"), 0});
    Background_Music m;
    m.name = QStringLiteral("Music");
    // A braced list is evaluated from left to right, so the six addresses ascend from "0/69" to
    // "0/74".
    m.addr_485 = {addr(), addr(), addr(), addr(), addr(), addr()};
    m_project.page_s.bgmusic_l.append({10, m});
}

void BenchMessageExport::exportText_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("CRC") << 0;
    QTest::newRow("XOR") << 1;
    QTest::newRow("Modbus RTU CRC") << 2;
}

void BenchMessageExport::exportText()
{
    QFETCH(int, mode);
    // Declared outside the timed block so that the last result can be checked after it.
    QString text;
    QBENCHMARK {
        text = messageExportText(m_project, mode);
    }
    // Guards against timing an export that came out empty or cut short.
    QVERIFY(text.size() > 20000);
}

QTEST_GUILESS_MAIN(BenchMessageExport)
#include "bench_messageexport.moc"
