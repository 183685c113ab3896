// Stored integer values that cannot be an int: every table reader gives the
// column's default instead of wrapping, truncating out of range or crashing.

#include "projectroundtrip.h"
#include "recordingnotifier.h"
#include "testsupport.h"

#include "model/panelparameter.h"
#include "model/records.h"
#include "model/valuerule.h"
#include "project/cataloguelink.h"
#include "project/databasehandler.h"
#include "project/tablesteps.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <optional>

using namespace project;

namespace {

// The digit 1 followed by 99 zeros, so 100 digits in all. As a double it is still finite, yet it
// is far beyond every integer type, so a reader that goes through a wide integer or through a
// double has to notice the overflow itself.
const QString Hundred = QStringLiteral("1") + QString(99, QLatin1Char('0'));

// Saves a project of the panel type with a switch and a dimmer into dir, then
// runs sql with value bound on its database.
bool saveAndChange(const QString &dir, int type, const QString &sql, const QVariant &value)
{
    Panel_S panel;
    panel.panel_type = type;
    for (const CatalogueModel &m : catalogueModels()) {
        if (m.type == type)
            panel.panel_size = m.size;
    }
    catalogueSetPanel(panel);
    Parameter_S p;
    p.panel = panel;
    newProjectGeneral(p.general_s);
    p.page_s.page_l.append({1, QStringLiteral("Hall"), 0});
    SwitchData_S s;
    s.page_num = 1;
    s.node.panel = panel;
    s.node.name = QStringLiteral("Lamp");
    // 5 here and 9 for the dimmer's interval_period differ from all values readersAgree() expects
    // (1, 2, 12 and -3), so an update that changed nothing would show up as a failure.
    s.node.data = 5;
    p.page_s.switch_l.append(s);
    DimmingData_S d;
    d.page_num = 1;
    d.node.panel = panel;
    d.node.name = QStringLiteral("Dimmer");
    d.node.interval_period = 9;
    p.page_s.dimming_l.append(d);

    DatabaseHandler h;
    // The order matters: the database is opened only after a successful save, under the file name
    // the handler then reports.
    if (!projecttest::saveAs(h, dir, p) || !h.connectDatabase(h.getDatabaseFileName()))
        return false;
    QSqlQuery q(h.database());
    q.prepare(sql);
    // The value is bound as a QVariant, not written into the SQL text, so a double, an integer and
    // a text reach the driver as different types.
    q.addBindValue(value);
    return q.exec();
}

} // namespace

// Checks the conversion at two levels. columnInt() calls valuerule::toInt() directly with a
// default of its own, while the other two tests save a real project, overwrite one column through
// saveAndChange() and read it back with a new handler. Each test slot takes its rows from the
// _data slot of the same name.
class TstStoredValues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Set before any test runs, so that the catalogue calls in saveAndChange() find the path
        // in place.
        PanelParameter::setCataloguePath(testsupport::binDir() + QStringLiteral("/setting.db"));
    }

    void columnInt_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("expected");
        // Must equal the default that columnInt() passes to toInt(). No convertible row expects 7,
        // so a result of 7 can only be the default.
        const int fallback = 7;
        QTest::newRow("integer") << QVariant(42) << 42;
        QTest::newRow("largest int") << QVariant(qlonglong(2147483647)) << 2147483647;
        // Written as a subtraction because 2147483648 does not fit an int: with a minus sign in
        // front it would have a wider type than the int column.
        QTest::newRow("smallest int") << QVariant(qlonglong(-2147483647 - 1)) << -2147483647 - 1;
        QTest::newRow("2^31") << QVariant(qlonglong(2147483648LL)) << fallback;
        // The low 32 bits of 2^40 are all zero, so plain narrowing would give 0 and not the
        // default.
        QTest::newRow("2^40") << QVariant(qlonglong(1) << 40) << fallback;
        QTest::newRow("unsigned 2^63") << QVariant(qulonglong(1) << 63) << fallback;
        QTest::newRow("real truncates") << QVariant(33.9) << 33;
        // Truncation goes toward zero: -2.5 gives -2, where rounding down would give -3.
        QTest::newRow("negative real truncates") << QVariant(-2.5) << -2;
        QTest::newRow("real 3e9") << QVariant(3e9) << fallback;
        QTest::newRow("real 1e308") << QVariant(1e308) << fallback;
        QTest::newRow("real -1e308") << QVariant(-1e308) << fallback;
        QTest::newRow("infinity") << QVariant(std::numeric_limits<double>::infinity()) << fallback;
        // NaN compares false with every bound, so a check of the form "below the minimum or above
        // the maximum" would let it through.
        QTest::newRow("nan") << QVariant(std::numeric_limits<double>::quiet_NaN()) << fallback;
        QTest::newRow("text") << QVariant(QStringLiteral(" 12 ")) << 12;
        QTest::newRow("negative text") << QVariant(QStringLiteral("-12")) << -12;
        QTest::newRow("text with leading zeros") << QVariant(QStringLiteral("0042")) << 42;
        // Nine digits are the longest text whose number always fits an int; with ten digits the
        // value decides, as the next two rows and 4294967297 show.
        QTest::newRow("text of nine digits") << QVariant(QStringLiteral("999999999")) << 999999999;
        QTest::newRow("text largest int") << QVariant(QStringLiteral("2147483647")) << 2147483647;
        QTest::newRow("text smallest int") << QVariant(QStringLiteral("-2147483648")) << -2147483647 - 1;
        QTest::newRow("text with plus sign") << QVariant(QStringLiteral("+5")) << 5;
        QTest::newRow("minus sign alone") << QVariant(QStringLiteral("-")) << fallback;
        // Arabic-Indic digits count as digits in Unicode, but the reader is expected to take ASCII
        // digits only.
        QTest::newRow("text of other digits") << QVariant(QStringLiteral("\u0661\u0662")) << fallback;
        QTest::newRow("text real") << QVariant(QStringLiteral("2.75")) << 2;
        QTest::newRow("text 3e9") << QVariant(QStringLiteral("3e9")) << fallback;
        // 2^32 + 1 would wrap to 1, which looks like an ordinary stored value.
        QTest::newRow("text 2^32 + 1") << QVariant(QStringLiteral("4294967297")) << fallback;
        QTest::newRow("text of 100 digits") << QVariant(Hundred) << fallback;
        QTest::newRow("text inf") << QVariant(QStringLiteral("inf")) << fallback;
        QTest::newRow("text nan") << QVariant(QStringLiteral("nan")) << fallback;
        QTest::newRow("no number") << QVariant(QStringLiteral("abc")) << fallback;
        QTest::newRow("empty text") << QVariant(QStringLiteral("")) << fallback;
        QTest::newRow("NULL") << QVariant() << fallback;
        QTest::newRow("blob digits") << QVariant(QByteArray("5")) << 5;
    }

    void columnInt()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, expected);
        QCOMPARE(valuerule::toInt(stored, 7), expected);
    }

    // The same stored value through the KNX and the RS485 readers.
    void readersAgree_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("expected");
        // The KNX rows go through the dimmer's table and the RS485 rows through the switch's;
        // readersAgree() picks the list to compare by the same split.
        const QString knx = QStringLiteral("update light set interval_period = ?");
        const QString rs485 = QStringLiteral("update switch set data = ?");
        // The member value counts only when inRange is true. Otherwise the expected number is the
        // default of the column, which differs between the two tables.
        struct Case { const char *name; QVariant stored; bool inRange; int value; };
        const QList<Case> cases = {
            {"real 1e308", QVariant(1e308), false, 0},
            {"infinity", QVariant(std::numeric_limits<double>::infinity()), false, 0},
            {"text 3e9", QVariant(QStringLiteral("3e9")), false, 0},
            {"text 2^32 + 1", QVariant(QStringLiteral("4294967297")), false, 0},
            {"integer 2^40", QVariant(qlonglong(1) << 40), false, 0},
            {"100 digits", QVariant(Hundred), false, 0},
            {"no number", QVariant(QStringLiteral("x")), false, 0},
            {"real in range", QVariant(12.75), true, 12},
            {"text in range", QVariant(QStringLiteral("-3")), true, -3},
        };
        for (const Case &c : cases) {
            // Each case gives two rows. "text 3e9" expects 2 from interval_period and 1 from data,
            // while "real in range" stores 12.75 and expects 12 from both.
            QTest::addRow("KNX, %s", c.name) << 1 << knx << c.stored << (c.inRange ? c.value : 2);
            QTest::addRow("RS485, %s", c.name) << 50 << rs485 << c.stored << (c.inRange ? c.value : 1);
        }
    }

    void readersAgree()
    {
        QFETCH(int, type);
        QFETCH(QString, sql);
        QFETCH(QVariant, stored);
        QFETCH(int, expected);
        // Created before the project is saved and read, so that the check at the end covers
        // messages from the whole run: falling back to a default must not notify the user.
        RecordingNotifier rec;
        QTemporaryDir tmp;
        const QString dir = tmp.path() + QStringLiteral("/site");
        QVERIFY(saveAndChange(dir, type, sql, stored));
        const std::optional<Parameter_S> p = projecttest::reloaded(dir);
        QVERIFY(p.has_value());
        if (type < 50) {
            // The size is compared first because first() must not be called on an empty list; a
            // failed QCOMPARE leaves the slot.
            QCOMPARE(p->page_s.dimming_l.size(), 1);
            QCOMPARE(p->page_s.dimming_l.first().node.interval_period, expected);
        } else {
            QCOMPARE(p->page_s.switch_l.size(), 1);
            QCOMPARE(p->page_s.switch_l.first().node.data, expected);
        }
        QVERIFY(rec.messages.isEmpty());
    }

    // A panel type that cannot be an int is no known type: the open refuses it.
    void panelTypeOutOfRange_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("text 3e9") << QVariant(QStringLiteral("3e9"));
        QTest::newRow("text 2^32 + 1") << QVariant(QStringLiteral("4294967297"));
        QTest::newRow("real 1e308") << QVariant(1e308);
    }

    void panelTypeOutOfRange()
    {
        QFETCH(QVariant, stored);
        RecordingNotifier rec;
        QTemporaryDir tmp;
        const QString dir = tmp.path() + QStringLiteral("/site");
        // The project is saved with the valid type 1 and only then changed, so the bad type is the
        // one thing that sets it apart from a normal project.
        QVERIFY(saveAndChange(dir, 1, QStringLiteral("update panel_type set type = ?"), stored));
        DatabaseHandler h;
        h.setProjectPath(dir + QStringLiteral(".prj"));
        // Connecting still succeeds; the bad type comes to light only when readPanelType() reads
        // it and gives -1.
        QVERIFY(h.connectDatabase(h.getDatabaseFileName()));
        QCOMPARE(h.readPanelType().panel_type, -1);
    }
};

// No widgets are created here, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TstStoredValues)
#include "tst_storedvalues.moc"
