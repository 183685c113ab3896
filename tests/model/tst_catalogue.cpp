// The panel catalogue read from fixture files: value rules, row selection,
// model lists, entry and part lookups, image paths, and the connection handling.
#include "cataloguefixture.h"
#include "recordingnotifier.h"

#include "model/panelparameter.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Flattens a part list into one line so that a single QCOMPARE covers it and a failure prints
// readable text. A part reads name:WxH:x,y with further positions after a semicolon, and parts are
// joined by a bar. A part without size and positions comes out as "close:0x0:".
QString describe(const QList<ControlUIPart_S> &parts)
{
    QStringList out;
    for (const ControlUIPart_S &p : parts) {
        QStringList pos;
        for (const QPointF &pt : p.positions)
            pos << QStringLiteral("%1,%2").arg(pt.x()).arg(pt.y());
        out << QStringLiteral("%1:%2x%3:%4").arg(p.name).arg(p.size.width()).arg(p.size.height())
                       .arg(pos.join(QLatin1Char(';')));
    }
    return out.join(QLatin1Char('|'));
}

// Answers one word, as a German or Chinese catalogue would.
class OneWordTranslator : public QTranslator
{
public:
    OneWordTranslator(const QString &source, const QString &translation)
        : m_source(source), m_translation(translation) {}
    // The base class counts as empty until a translation file is loaded, and installTranslator()
    // then returns false and sends no language change event. This translator answers from code, so
    // it has to say otherwise.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        // A null string means "no translation here", so Qt goes on to the next translator and in
        // the end to the source text. The context is ignored: the word is translated wherever it
        // is asked for.
        return QLatin1String(sourceText) == m_source ? m_translation : QString();
    }

private:
    QString m_source;
    QString m_translation;
};

// A fixture with one model of each protocol at 320x240 and geometry rows.
void addBasicRows(CatalogueFixture &f)
{
    // The keys are column indexes; in these three tables columns 1 and 2 hold the panel width and
    // height that select the row. Control rows are left to the tests, so a test that needs a
    // current model adds them with addControl().
    f.addRow("knx_project", {{1, 320}, {2, 240}, {4, "110/76"}, {5, ":/k/onekey"}, {6, 4},
                             {7, ":/k/mainBg"}, {8, 5}, {9, ":/k/onekeyBg"}, {10, 3}});
    CatalogueFixture::Columns rs{{1, 320}, {2, 240}, {3, "64/64"}, {4, ":/r/catalogueBg"},
                                 {15, "292/106"}, {16, "4/106"}, {19, "2/6/4"},
                                 {20, ":/r/catalogueIcon"}, {26, ":/r/mainBg"}, {27, 6},
                                 {28, ":/r/onekeyBg"}, {29, 2}};
    // Fills the ten catalogue positions in columns 5 to 14 with distinct pairs: i = 3 puts "30/3"
    // into column 8.
    for (int i = 0; i < 10; ++i)
        rs[5 + i] = QStringLiteral("%1/%2").arg(i * 10).arg(i);
    f.addRow("rs485_project", rs);
    f.addRow("generalSetting", {{1, 320}, {2, 240}, {4, "56/56"}, {5, "160/222"}, {6, "10/10"},
                                {13, 12}, {14, 30}, {15, 16}, {18, ":/k/bottom"}, {19, ":/k/header"}});
}

} // namespace

// Each test writes its own small catalogue, mostly through CatalogueFixture, and reads it back
// through the single PanelParameter instance. Without arguments, load() selects panel type 0 at
// 320 x 240, so rows of that size are the ones found; setPanel() then switches the same instance
// to another panel. Tests with a _data() twin run once per row of its table.
class TstCatalogue : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this after every test function and every data row, also after a failure. It
    // drops the shared instance, so nothing read from one fixture reaches the next.
    void cleanup() { PanelParameter::resetInstance(); }

    void pairRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPointF>("point");
        QTest::newRow("pair") << "12/34" << QPointF(12, 34);
        // A single number counts for both coordinates. A coordinate that is not a number becomes 0
        // without spoiling the other one, so "a/5" still gives y = 5, whereas "/5" gives 0 for
        // both.
        QTest::newRow("single number") << "7" << QPointF(7, 7);
        QTest::newRow("leading slash") << "/5" << QPointF(0, 0);
        QTest::newRow("empty") << "" << QPointF(0, 0);
        QTest::newRow("three numbers") << "1/2/3" << QPointF(1, 0);
        QTest::newRow("not a number") << "a/5" << QPointF(0, 5);
    }
    void pairRule()
    {
        QFETCH(QString, text);
        QFETCH(QPointF, point);
        QCOMPARE(PanelParameter::parsePointF(text), point);
        // Sizes follow the same rule as points, only in whole numbers, so one table serves both
        // parsers.
        QCOMPARE(PanelParameter::parseSize(text), QSize(int(point.x()), int(point.y())));
    }

    void partsRule_data()
    {
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("sizes");
        QTest::addColumn<QString>("positions");
        QTest::addColumn<QString>("expected");
        // A name text of "0" stands for no parts; the size and position given beside it are then
        // ignored.
        QTest::newRow("none") << "0" << "60/60" << "1/1" << "";
        // With one part and no bar in the text, the comma does not start a second position. A
        // single point results, and its y is 0, as for other pairs whose second half is not a
        // plain number.
        QTest::newRow("one part, one position")
                << "back" << "40/40" << "10/20,30/40" << "back:40x40:10,0";
        QTest::newRow("three parts")
                << "open/close/stop" << "60/60,60/60,60/60" << "10/10|100/10|190/10"
                << "open:60x60:10,10|close:60x60:100,10|stop:60x60:190,10";
        // Bars separate the groups of the parts, and commas separate the positions inside a group.
        // So "10/10,20/20|30/30" gives two positions to open and one to close.
        QTest::newRow("two positions")
                << "open/close" << "40/40,40/40" << "10/10,20/20|30/30"
                << "open:40x40:10,10;20,20|close:40x40:30,30";
        // The names decide how many parts there are. A name without a matching size or position
        // group still yields a part, with size 0x0 and no positions.
        QTest::newRow("missing size and group")
                << "open/close" << "40/40" << "10/10" << "open:40x40:10,10|close:0x0:";
    }
    void partsRule()
    {
        QFETCH(QString, names);
        QFETCH(QString, sizes);
        QFETCH(QString, positions);
        QFETCH(QString, expected);
        QCOMPARE(describe(PanelParameter::parseParts(names, sizes, positions)), expected);
    }

    void controlRowPartsNeedTheFlag()
    {
        CatalogueFixture f;
        // Column 13 is the flag that lets the part columns 14 to 16 count. This row has complete
        // part texts but the flag is 0, so its part list must stay empty; the next row sets it to
        // 1.
        f.addControl("KNX", "3.5", 320, 240, 0, "curtain/a/b",
                     {{13, 0}, {14, "open/close"}, {15, "1/1,1/1"}, {16, "1/1|2/2"}});
        f.addControl("KNX", "3.5", 320, 240, 0, "bgMusic/a/b",
                     {{13, 1}, {14, "bgMusic_second"}, {15, "320/192"}, {16, "0/30"}});
        const PanelModel_S model = f.load()->getCurrentModel();
        // QCOMPARE leaves the test on a mismatch, which keeps the at() calls below within the
        // list.
        QCOMPARE(model.controls.size(), 2);
        QVERIFY(model.controls.at(0).parts.isEmpty());
        QCOMPARE(describe(model.controls.at(1).parts), QStringLiteral("bgMusic_second:320x192:0,30"));
    }

    void layoutPositionsText_data()
    {
        QTest::addColumn<QStringList>("slotColumns");
        QTest::addColumn<QString>("text");
        // A slot column of "0" is a gap: it is missing from the position text but still counts as
        // a slot. This row therefore expects two positions and a slot count of three.
        QTest::newRow("gaps left out") << QStringList{"10/20", "0", "30/40"} << "10/20,30/40";
        QTest::newRow("no slot") << QStringList{} << "";
        QTest::newRow("sixteen") << QStringList(16, "1/2")
                                 << QStringList(16, "1/2").join(QLatin1Char(','));
    }
    void layoutPositionsText()
    {
        QFETCH(QStringList, slotColumns);
        QFETCH(QString, text);
        CatalogueFixture f;
        f.addLayout(320, 240, "2*4", slotColumns);
        f.addLayout(480, 800, "9*9", {"5/5"});   // another size: not read
        PanelParameter *p = f.load();
        QCOMPARE(p->getLayoutNames(), QStringList{"2*4"});
        QCOMPARE(p->getLayoutPositions(), QStringList{text});
        QCOMPARE(p->getLayoutSlotCounts(), QList<int>{int(slotColumns.size())});
        // Names, positions and slot counts cover the current panel size only, while this count
        // includes the 480 x 800 row as well.
        QCOMPARE(p->getLayoutCount(), 2);
    }

    void firstLoadWithoutRowsOfTheSize()
    {
        CatalogueFixture f;
        f.addRow("generalSetting", {{1, 480}, {2, 800}, {14, 50}});
        f.addLayout(480, 800, "2*2", {"1/1"});
        f.addControl("KNX", "5.0", 480, 800, 2, "switch");
        f.addControl("RS485", "5.0", 480, 800, 52, "switch");
        // Created before the load so that a message raised during loading would be recorded.
        // Finding no row for the panel size is not an error and must stay silent.
        RecordingNotifier fake;
        PanelParameter *p = f.load();
        QVERIFY(fake.messages.isEmpty());
        QCOMPARE(p->getHeaderHeight(), 0);
        // A value that was never read keeps the default of its type: QSize starts as -1 x -1,
        // QPointF as 0,0. Code using these sizes has to cope with the negative values.
        QCOMPARE(p->getItemSize(), QSize(-1, -1));
        QCOMPARE(p->getPageIndexPos(), QPointF(0, 0));
        QVERIFY(p->getMainBgDir().isEmpty());
        QVERIFY(p->getLayoutNames().isEmpty());
        QCOMPARE(p->getLayoutCount(), 1);
        QVERIFY(p->getCurrentModel().controls.isEmpty());
        QCOMPARE(p->getCurrentModel().size, QSize(-1, -1));
        // The model list spans all panel sizes, so both models are offered although neither fits
        // the current 320 x 240 panel.
        QCOMPARE(p->getPanelModels().types, (QList<int>{2, 52}));
    }

    void laterMatchingRowWins()
    {
        CatalogueFixture f;
        f.addRow("knx_project", {{1, 320}, {2, 240}, {7, ":/first"}, {8, 1}});
        f.addRow("knx_project", {{1, 320}, {2, 240}, {7, ":/second"}, {8, 2}});
        // This row comes last but is of another size, so it must not replace the values of the
        // second row.
        f.addRow("knx_project", {{1, 480}, {2, 800}, {7, ":/other"}, {8, 3}});
        PanelParameter *p = f.load();
        QCOMPARE(p->getMainBgDir(), QStringLiteral(":/second"));
        QCOMPARE(p->getImageCount("mainBg"), 2);
    }

    void everyMatchingRs485RowAddsTenPositions()
    {
        CatalogueFixture f;
        for (int row = 0; row < 2; ++row) {
            CatalogueFixture::Columns c{{1, 320}, {2, 240}};
            for (int i = 0; i < 10; ++i)
                c[5 + i] = QStringLiteral("%1/%2").arg(row).arg(i);
            // Single values are overwritten by a later matching row, but catalogue positions are
            // appended. The first row supplies 0/0 to 0/9 and the second 1/0 to 1/9, so index 10
            // is the first pair of the second row.
            f.addRow("rs485_project", c);
        }
        const QList<QPointF> pos = f.load()->getCataloguePositions();
        QCOMPARE(pos.size(), 20);
        QCOMPARE(pos.at(0), QPointF(0, 0));
        QCOMPARE(pos.at(9), QPointF(0, 9));
        QCOMPARE(pos.at(10), QPointF(1, 0));
        // A reload starts the list afresh.
        f.load()->setPanel(0, 320, 240);
        // Twenty again rather than forty: the list is rebuilt, not extended, when the panel is
        // loaded and set again.
        QCOMPARE(PanelParameter::getInstance()->getCataloguePositions().size(), 20);
    }

    void modelLists_data()
    {
        QTest::addColumn<int>("knxType");
        QTest::addColumn<int>("rs485Type");
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<bool>("rs485At480");
        QTest::newRow("shared name, KNX 2 / RS485 52")
                << 2 << 52 << QStringList{"5.0 Inch(480*800)", "7.0 Inch(800*480)"} << true;
        QTest::newRow("shared name, KNX 1 / RS485 51")
                << 1 << 51 << QStringList{"5.0 Inch(480*800)", "7.0 Inch(800*480)"} << true;
        // The type code decides the protocol, not the table the row stands in. Code 49 is below
        // 50, so this row from the RS485 table does not make hasRs485Model() true.
        QTest::newRow("RS485 code 49 counts as KNX")
                << 2 << 49 << QStringList{"5.0 Inch(480*800)", "7.0 Inch(800*480)"} << false;
    }
    void modelLists()
    {
        QFETCH(int, knxType);
        QFETCH(int, rs485Type);
        QFETCH(QStringList, menu);
        QFETCH(bool, rs485At480);
        CatalogueFixture f;
        // Two control rows of the same model must yield one entry in the model list, not two.
        f.addControl("KNX", "5.0", 480, 800, knxType, "switch");
        f.addControl("KNX", "5.0", 480, 800, knxType, "dimming");
        f.addControl("KNX", "7.0", 800, 480, 7, "switch");
        // The RS485 row of the shared name states another size: the KNX row's size is used.
        f.addControl("RS485", "5.0", 480, 801, rs485Type, "switch");
        PanelParameter *p = f.load();
        const PanelModels_S m = p->getPanelModels();
        // The lists are parallel: entry i of types, names and sizes describes the same model. The
        // shared name 5.0 appears twice here because the two type codes differ.
        QCOMPARE(m.types, (QList<int>{knxType, 7, rs485Type}));
        QCOMPARE(m.names, (QStringList{"5.0", "7.0", "5.0"}));
        QCOMPARE(m.sizes.at(0), QSize(480, 800));
        // The menu merges models by name. Both 5.0 models become one line, which shows the 480*800
        // of the KNX row and not the 480*801 of the RS485 row.
        QCOMPARE(p->getModelNameList(), menu);
        // The lookup compares the exact size stated in the RS485 row, so 480 x 801 can match while
        // the menu's 480 x 800 does not.
        QCOMPARE(p->hasRs485Model(480, 801), rs485At480);
        QVERIFY(!p->hasRs485Model(480, 800));
        QVERIFY(!p->hasRs485Model(800, 480));
        QVERIFY(!p->hasRs485Model(1024, 600));
    }

    void newProjectEntryForBothProtocols()
    {
        CatalogueFixture f;
        f.addControl("KNX", "5.0", 480, 800, 2, "switch");
        f.addControl("KNX", "7.0", 800, 480, 1, "switch");
        f.addControl("RS485", "5.0", 480, 800, 52, "switch");
        PanelParameter *p = f.load();
        // One menu line stands for both protocols of the 5.0 model. hasRs485Model() then tells
        // whether the chosen size can also be had as RS485: yes for 480 x 800, no for 800 x 480.
        QCOMPARE(p->getModelNameList(), (QStringList{"5.0 Inch(480*800)", "7.0 Inch(800*480)"}));
        QVERIFY(p->hasRs485Model(480, 800));
        QVERIFY(!p->hasRs485Model(800, 480));
    }

    void currentModelFollowsSizeAndType()
    {
        CatalogueFixture f;
        // The three rows share name and size, so only the type code can tell the KNX model from
        // the RS485 one.
        f.addControl("KNX", "3.5", 320, 240, 0, "switch/k", {{7, ":/k/switch"}});
        f.addControl("RS485", "3.5", 320, 240, 50, "switch/r", {{7, ":/r/switch"}});
        f.addControl("RS485", "3.5", 320, 240, 50, "dimming/r", {{7, ":/r/dimming"}});
        PanelParameter *p = f.load(50, 320, 240);
        QCOMPARE(p->getCurrentModel().type, 50);
        QCOMPARE(p->getCurrentModel().name, QStringLiteral("3.5"));
        QCOMPARE(p->getCurrentModel().controls.size(), 2);
        QCOMPARE(p->getDefaultSwitchIcon(), QStringLiteral(":/r/switch/0.png"));
        // Only the type changes here. The control list must be replaced, giving one control and
        // not three, and the icon path must follow to the KNX folder.
        p->setPanel(0, 320, 240);
        QCOMPARE(p->getCurrentModel().controls.size(), 1);
        QCOMPARE(p->getDefaultSwitchIcon(), QStringLiteral(":/k/switch/0.png"));
    }

    void switchToSizeWithoutRows()
    {
        CatalogueFixture f;
        addBasicRows(f);
        f.addLayout(320, 240, "2*4", {"1/1"});
        f.addControl("KNX", "3.5", 320, 240, 0, "switch");
        f.addControl("KNX", "9.9", 1024, 600, 9, "switch");
        PanelParameter *p = f.load();
        QCOMPARE(p->getCurrentModel().controls.size(), 1);
        // Type 9 exists, but only at 1024 x 600. A model has to match in both type and size, so no
        // control is found.
        p->setPanel(9, 640, 480);
        // Single values stay as they were when no row of the new size overwrites them, whereas the
        // lists checked below are emptied first. After such a switch the header height is still
        // that of the 320 x 240 panel.
        QCOMPARE(p->getHeaderHeight(), 30);
        QCOMPARE(p->getMainBgDir(), QStringLiteral(":/k/mainBg"));
        QVERIFY(p->getCurrentModel().controls.isEmpty());
        QVERIFY(p->getLayoutNames().isEmpty());
        QVERIFY(p->getCataloguePositions().isEmpty());
        // The model list does not depend on the selected panel and still names both models.
        QCOMPARE(p->getPanelModels().types, (QList<int>{0, 9}));
    }

    void geometryQueries()
    {
        CatalogueFixture f;
        addBasicRows(f);
        PanelParameter *p = f.load();
        // Only the height grows, by the label height from column 15 of generalSetting: 56 + 16 =
        // 72.
        QCOMPARE(p->addTextHeight(QSize(56, 56)), QSize(56, 72));
        QCOMPARE(p->getPageBottomImage(), QStringLiteral(":/k/bottom/bottom.png"));
        QCOMPARE(p->getHeaderSettingImage(), QStringLiteral(":/k/header/setting.png"));
        QCOMPARE(p->getDefaultCatalogueIcon(), QStringLiteral(":/r/catalogueIcon/1.png"));
        QCOMPARE(p->getCatalogueIconPath("3"), QStringLiteral(":/r/catalogueIcon/3.png"));
        // Both queries answer with the text of the same column, 19 of rs485_project.
        QCOMPARE(p->getCataloguePageSplit(), QStringLiteral("2/6/4"));
        QCOMPARE(p->getCatalogueLayout(), QStringLiteral("2/6/4"));
        QCOMPARE(p->getNextArrowPos(), QPointF(292, 106));
        QCOMPARE(p->getFormerArrowPos(), QPointF(4, 106));
        QCOMPARE(p->getOnekeyDefaultPos(), QPointF(110, 76));
        QCOMPARE(p->getCustomTelegramCount(), 6);
    }

    // Values that size an image, a grid or a list stay within the panel
    // (320 x 240 here) and the built-in image numbers, whatever the file says.
    void sizingValuesAreBounded_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("expected");
        const QString huge = QStringLiteral("2147483647/2147483647");
        // Width and height are limited separately, to 0..320 and 0..240. A lone "99999" first
        // counts for both sides and then becomes 320x240, while "-5/10" loses only its negative
        // side and becomes 0x10.
        QTest::newRow("item size") << "generalSetting" << 4 << huge << "itemSize" << "320x240";
        QTest::newRow("item size, one number") << "generalSetting" << 4 << "99999" << "itemSize" << "320x240";
        QTest::newRow("item size, negative") << "generalSetting" << 4 << "-5/10" << "itemSize" << "0x10";
        QTest::newRow("item size within") << "generalSetting" << 4 << "56/56" << "itemSize" << "56x56";
        QTest::newRow("page index box") << "generalSetting" << 6 << huge << "pageIndexBox" << "320x240";
        // Font size, header height and label height are single numbers and are limited by the
        // panel height, 240.
        QTest::newRow("header font size") << "generalSetting" << 13 << "2147483647" << "headerFont" << "240";
        QTest::newRow("header height") << "generalSetting" << 14 << "99999" << "headerHeight" << "240";
        QTest::newRow("label height") << "generalSetting" << 15 << "-3" << "labelHeight" << "0";
        QTest::newRow("catalogue icon size") << "rs485_project" << 3 << "5000/5000" << "catalogueIcon" << "320x240";
        // Image counts are held between 0 and 100, whichever table they come from.
        QTest::newRow("one-key icon count") << "knx_project" << 6 << "2147483647" << "onekeyCount" << "100";
        QTest::newRow("background count") << "knx_project" << 8 << "-7" << "mainBgCount" << "0";
        QTest::newRow("control size") << "KNX" << 6 << huge << "switchSize" << "320x240";
        QTest::newRow("control image count") << "KNX" << 9 << "2147483647" << "switchCount" << "100";
        QTest::newRow("curtain part size") << "KNX" << 15 << "9999/9999" << "curtainBack" << "320x240";
    }

    void sizingValuesAreBounded()
    {
        QFETCH(QString, table);
        QFETCH(int, column);
        QFETCH(QString, value);
        QFETCH(QString, query);
        QFETCH(QString, expected);
        CatalogueFixture f;
        // Control rows need addControl(), which also takes the name, size and type of the model.
        // The other tables take a plain row whose first two columns select the panel size.
        if (table == QLatin1String("KNX")) {
            CatalogueFixture::Columns switchColumns{{7, ":/k/switch"}};
            // A curtain part is read only with the flag in column 13 and a name in column 14, so a
            // complete row is prepared and the tested value then replaces one column of it, here
            // the 10/10 size.
            CatalogueFixture::Columns curtainColumns{{13, 1}, {14, "back"}, {15, "10/10"}, {16, "0/0"}};
            (query == QLatin1String("curtainBack") ? curtainColumns : switchColumns)[column] = value;
            f.addControl("KNX", "3.5", 320, 240, 0, "switch", switchColumns);
            f.addControl("KNX", "3.5", 320, 240, 0, "curtain", curtainColumns);
        } else {
            f.addRow(table, {{1, 320}, {2, 240}, {column, value}});
        }
        PanelParameter *p = f.load();
        const auto text = [](const QSize &s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); };
        // Every getter runs for each data row, but only the one named by the query is compared.
        // The label height has no getter of its own here and is obtained by adding it to a zero
        // size. A misspelt query gives an empty string and fails, since no expected text is empty.
        const QMap<QString, QString> got{
            {"itemSize", text(p->getItemSize())},
            {"pageIndexBox", text(p->getPageIndexBoxSize())},
            {"headerFont", QString::number(p->getHeaderFontSize())},
            {"headerHeight", QString::number(p->getHeaderHeight())},
            {"labelHeight", QString::number(p->addTextHeight(QSize(0, 0)).height())},
            {"catalogueIcon", text(p->getCatalogueIconSize())},
            {"onekeyCount", QString::number(p->getImageCount("onekey"))},
            {"mainBgCount", QString::number(p->getImageCount("mainBg"))},
            {"switchSize", text(p->getControlSizeByName("switch"))},
            {"switchCount", QString::number(p->getImageCount("switch"))},
            {"curtainBack", text(p->getCurtainBackSize())},
        };
        QCOMPARE(got.value(query), expected);
    }

    // A model too large for any panel is not offered.
    void oversizedModelIsIgnored()
    {
        CatalogueFixture f;
        f.addControl("KNX", "3.5", 320, 240, 0, "switch");
        f.addControl("KNX", "huge", 99999, 99999, 4, "switch");
        f.addControl("KNX", "negative", -320, 240, 5, "switch");
        PanelParameter *p = f.load();
        // The valid model next to them is still offered: a row with an impossible size is dropped
        // alone, without rejecting the catalogue.
        QCOMPARE(p->getPanelModels().types, QList<int>{0});
        // Selecting the dropped model directly, by its own type and size, must not bring its
        // controls back either.
        p->setPanel(4, 99999, 99999);
        QVERIFY(p->getCurrentModel().controls.isEmpty());
    }

    void imagesByKind_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("dir");
        QTest::addColumn<int>("count");
        // Background kinds follow the protocol of the panel: types 0 and 1 read knx_project, 50
        // and 51 read rs485_project.
        QTest::newRow("mainBg KNX") << 1 << "mainBg" << ":/k/mainBg" << 5;
        QTest::newRow("mainBg RS485") << 51 << "mainBg" << ":/r/mainBg" << 6;
        QTest::newRow("onekeyBg KNX") << 0 << "onekeyBg" << ":/k/onekeyBg" << 3;
        QTest::newRow("onekeyBg RS485") << 50 << "onekeyBg" << ":/r/onekeyBg" << 2;
        // The onekey and catalogueIcon kinds do not follow the protocol. The first comes from
        // knx_project even on an RS485 panel, the second from rs485_project even on a KNX panel.
        QTest::newRow("onekey on RS485") << 50 << "onekey" << ":/k/onekey" << 4;
        QTest::newRow("catalogueIcon KNX") << 0 << "catalogueIcon" << ":/r/catalogueIcon" << 7;
        // A kind that is not built in is searched for as part of the control names, so "custom"
        // finds "customize/x/y" and "switch" finds "other/switch".
        QTest::newRow("custom finds customize") << 0 << "custom" << ":/k/customize" << 8;
        QTest::newRow("contained later in a name") << 0 << "switch" << ":/k/other" << 2;
        QTest::newRow("unknown kind") << 0 << "lamp" << "" << 0;
    }
    void imagesByKind()
    {
        QFETCH(int, type);
        QFETCH(QString, kind);
        QFETCH(QString, dir);
        QFETCH(int, count);
        CatalogueFixture f;
        addBasicRows(f);
        // Gives each panel type the same two controls, so differences between the data rows come
        // from the type and kind alone.
        for (int t : {0, 1, 50, 51}) {
            f.addControl(t < 50 ? "KNX" : "RS485", "3.5", 320, 240, t, "other/switch",
                         {{7, ":/k/other"}, {9, 2}});
            f.addControl(t < 50 ? "KNX" : "RS485", "3.5", 320, 240, t, "customize/x/y",
                         {{7, ":/k/customize"}, {9, 8}});
        }
        PanelParameter *p = f.load(type, 320, 240);
        QCOMPARE(p->getImageDir(kind), dir);
        QCOMPARE(p->getImageCount(kind), count);
        // An unknown kind must give an empty path, not "/3.png", which would look like a file in
        // the root folder.
        QCOMPARE(p->getImagePath(kind, 3), dir.isEmpty() ? QString() : dir + "/3.png");
    }

    void entryLookups()
    {
        CatalogueFixture f;
        // Placed first on purpose: its name contains "switch" but does not begin with it. The two
        // lookups below therefore give different folders, and swapping the rows would hide the
        // difference.
        f.addControl("KNX", "3.5", 320, 240, 0, "other/switch", {{7, ":/k/other"}});
        f.addControl("KNX", "3.5", 320, 240, 0, "switch/开关/Schalter", {{7, ":/k/switch"}});
        f.addControl("KNX", "3.5", 320, 240, 0, "RGB/RGB/RGB",
                     {{6, "320/192"}, {7, ":/k/RGB"}, {11, "0/30"}});
        f.addControl("KNX", "3.5", 320, 240, 0, "HVAC/x/y",
                     {{6, "300/100"}, {7, ":/k/HVAC"}, {11, "5/40"}});
        PanelParameter *p = f.load();
        // First name element for the default icon, containment for the rest.
        QCOMPARE(p->getDefaultSwitchIcon(), QStringLiteral(":/k/switch/0.png"));
        QCOMPARE(p->getImagePath("switch", 0), QStringLiteral(":/k/other/0.png"));
        QCOMPARE(p->getDefaultIconByName("RGB"), QStringLiteral(":/k/RGB/0.png"));
        // For a control row, column 6 is the size, 7 the image folder and 11 the position.
        QCOMPARE(p->getControlSizeByName("RGB"), QSize(320, 192));
        QCOMPARE(p->getRgbPos(), QPointF(0, 30));
        QCOMPARE(p->getHvacSize(), QSize(300, 100));
        QCOMPARE(p->getHvacPos(), QPointF(5, 40));
        QCOMPARE(p->getDefaultHvacIcon(), QStringLiteral(":/k/HVAC/0.png"));
        // Missing entries give neutral answers.
        QVERIFY(p->getDefaultDimmingIcon().isEmpty());
        QVERIFY(p->getDefaultAirMeterIcon().isEmpty());
        // A missing entry gives 0 x 0 here, unlike the -1 x -1 that getItemSize() returns when
        // nothing was read.
        QCOMPARE(p->getAirMeterSize(), QSize(0, 0));
        QCOMPARE(p->getBgMusicPos(), QPointF(0, 0));
    }

    void withoutCurtainEntry()
    {
        CatalogueFixture f;
        f.addControl("KNX", "3.5", 320, 240, 0, "switch", {{7, ":/k/switch"}});
        PanelParameter *p = f.load();
        // The icon getters append a file name to the folder of the entry. Without an entry the
        // whole result must be empty, not a bare file name.
        for (const QString &s : {p->getDefaultCurtainIcon(), p->getDefaultCurtainOpenIcon(),
                                 p->getDefaultCurtainCloseIcon(), p->getDefaultCurtainStopIcon(),
                                 p->getDefaultCurtainBackIcon(), p->getCurtainPageBg()})
            QVERIFY(s.isEmpty());
        QCOMPARE(p->getCurtainOpenPos(0), QPointF(0, 0));
        QCOMPARE(p->getCurtainStopPos(), QPointF(0, 0));
        QCOMPARE(p->getCurtainBackSize(), QSize(0, 0));
    }

    void curtainParts_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QPointF>("open");
        QTest::addColumn<QPointF>("close");
        // The index picks one position from the group of a part: open has "60/86,20/86", so 0
        // gives 60,86 for the two-button layout and 1 gives 20,86 for three buttons. An index
        // outside the group, negative ones included, gives the origin.
        QTest::newRow("two buttons") << 0 << QPointF(60, 86) << QPointF(180, 86);
        QTest::newRow("three buttons") << 1 << QPointF(20, 86) << QPointF(220, 86);
        QTest::newRow("beyond the list") << 2 << QPointF(0, 0) << QPointF(0, 0);
        QTest::newRow("negative") << -1 << QPointF(0, 0) << QPointF(0, 0);
    }
    void curtainParts()
    {
        QFETCH(int, index);
        QFETCH(QPointF, open);
        QFETCH(QPointF, close);
        CatalogueFixture f;
        // An earlier entry containing "curtain" without parts does not hide the later one.
        f.addControl("KNX", "3.5", 320, 240, 0, "curtain/plain", {{7, ":/k/first"}});
        // The position groups follow the order of the names: the first belongs to open, the second
        // to close, the third to back.
        f.addControl("KNX", "3.5", 320, 240, 0, "curtain/x/y",
                     {{7, ":/k/curtain"}, {13, 1}, {14, "open/close/back"},
                      {15, "80/80,80/80,40/40"}, {16, "60/86,20/86|180/86,220/86|6/194"}});
        PanelParameter *p = f.load();
        QCOMPARE(p->getCurtainOpenPos(index), open);
        QCOMPARE(p->getCurtainClosePos(index), close);
        // "stop" is not among the part names of this row, so its position falls back to the
        // origin.
        QCOMPARE(p->getCurtainStopPos(), QPointF(0, 0));
        QCOMPARE(p->getCurtainBackPos(), QPointF(6, 194));
        QCOMPARE(p->getCurtainBackSize(), QSize(40, 40));
        // Images come from the first entry containing the key.
        QCOMPARE(p->getDefaultCurtainOpenIcon(), QStringLiteral(":/k/first/o_0.png"));
        QCOMPARE(p->getCurtainPageBg(), QStringLiteral(":/k/first/bg.png"));
    }

    void bgMusicSecondImageFollowsLanguage_data()
    {
        QTest::addColumn<QString>("music");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        // The image is found when the control name contains the word "Music" in the current
        // language. Untranslated it matches inside "bgMusic", "Musik" matches in
        // "Hintergrund-Musik" and "音乐" in "背景音乐". The last row has no "Musik" anywhere in its
        // name, so the image path is empty.
        QTest::newRow("English") << "" << "bgMusic/背景音乐/Hintergrund-Musik" << true;
        QTest::newRow("German") << "Musik" << "bgMusic/背景音乐/Hintergrund-Musik" << true;
        QTest::newRow("Chinese") << "音乐" << "bgMusic/背景音乐/Hintergrund-Musik" << true;
        QTest::newRow("German, word not in name") << "Musik" << "bgMusic/背景音乐/Hintergrund" << false;
    }
    void bgMusicSecondImageFollowsLanguage()
    {
        QFETCH(QString, music);
        QFETCH(QString, name);
        QFETCH(bool, found);
        CatalogueFixture f;
        f.addControl("KNX", "3.5", 320, 240, 0, name,
                     {{7, ":/k/bgMusic"}, {13, 1}, {14, "bgMusic_second"}, {15, "320/192"},
                      {16, "0/30"}});
        PanelParameter *p = f.load();
        // Installed only after the load, so the last data row can fail to match only if the word
        // is translated when the image is asked for. If a QCOMPARE returns early, the destructor
        // of QTranslator takes it out of the application.
        OneWordTranslator translator("Music", music);
        if (!music.isEmpty())
            QCoreApplication::installTranslator(&translator);
        QCOMPARE(p->getBgMusicSecondImage(),
                 found ? QStringLiteral(":/k/bgMusic/second.png") : QString());
        QCoreApplication::removeTranslator(&translator);
        // Position and size of the part do not depend on the language and are found even in the
        // row where the image is not.
        QCOMPARE(p->getBgMusicSecondPos(), QPointF(0, 30));
        QCOMPARE(p->getBgMusicSecondSize(), QSize(320, 192));
    }

    void unreadableCatalogue_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing file") << false;
        QTest::newRow("not a database") << true;
    }
    void unreadableCatalogue()
    {
        QFETCH(bool, exists);
        QTemporaryDir dir;
        const QString path = dir.filePath("setting.db");
        if (exists) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Long enough for a database page but without the SQLite file header, so the file
            // exists and yet cannot be read as a database.
            file.write(QByteArray(4096, 'x'));
        }
        RecordingNotifier fake;
        // The path must be set before the old instance is dropped and a new one requested, because
        // the new instance reads the file it finds configured.
        PanelParameter::setCataloguePath(path);
        PanelParameter::resetInstance();
        PanelParameter *p = PanelParameter::getInstance();
        // Exactly one message: a catalogue that cannot be read must not raise one per table or per
        // query.
        QCOMPARE(fake.messages.size(), 1);
        QCOMPARE(fake.messages.at(0).icon, Notifier::Critical);
        QCOMPARE(fake.messages.at(0).title, QStringLiteral("Cannot open database"));
        QCOMPARE(fake.messages.at(0).text,
                 QStringLiteral("Unable to establish a database connection."));
        QCOMPARE(fake.messages.at(0).buttons, int(Notifier::Cancel));
        // Opening a missing file with SQLite's usual flags would create an empty database. The
        // file has to remain absent, and a file of another kind has to keep its length.
        QCOMPARE(QFile::exists(path), exists);
        if (exists)
            QCOMPARE(QFileInfo(path).size(), qint64(4096));
        QVERIFY(p->getModelNameList().isEmpty());
        // The named connection must be removed on the failure path too, not only after a
        // successful read.
        QVERIFY(!QSqlDatabase::contains(PanelParameter::connectionName()));
        // The path is static and outlives resetInstance(), so cleanup() does not undo it. Left
        // alone, it would keep pointing into the temporary folder, which is deleted with this
        // test.
        PanelParameter::setCataloguePath(CatalogueFixture::shippedPath());
    }

    // A project open sets the panel more than once; the file is read only
    // when the panel or the file is another.
    void panelReadOncePerModelAndFile_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("reads");
        QTest::newRow("same panel") << "same" << 0;
        QTest::newRow("other protocol") << "protocol" << 1;
        QTest::newRow("other size") << "size" << 1;
        QTest::newRow("file written since") << "written" << 1;
        QTest::newRow("other file") << "file" << 1;
    }
    void panelReadOncePerModelAndFile()
    {
        QFETCH(QString, change);
        QFETCH(int, reads);
        CatalogueFixture f;
        addBasicRows(f);
        f.addLayout(320, 240, "2*4", {"1/1"});
        // A second catalogue file for the same panel. Its different layout name shows which of the
        // two files was read.
        CatalogueFixture other;
        addBasicRows(other);
        other.addLayout(320, 240, "3*3", {"2/2"});
        PanelParameter *p = f.load();
        QCOMPARE(p->getLayoutNames(), QStringList{"2*4"});

        // The counter is static and keeps growing across tests, so only the difference from here
        // on is meaningful.
        const int before = PanelParameter::fileReads();
        Panel_S panel{0, QSize(320, 240)};
        if (change == "protocol")
            panel.panel_type = 50;
        else if (change == "size")
            panel = Panel_S{2, QSize(480, 800)};
        else if (change == "written")
            QVERIFY(f.addLayout(320, 240, "2*3", {"3/3"}));
        else if (change == "file")
            PanelParameter::setCataloguePath(other.path());
        // The second call repeats the first, so it must never add a read. Even a changed panel or
        // file therefore costs one read in total, not two.
        p->setPanel(panel);
        p->setPanel(panel);
        QCOMPARE(PanelParameter::fileReads() - before, reads);
        if (change == "written")
            QCOMPARE(p->getLayoutNames(), (QStringList{"2*4", "2*3"}));
        else if (change == "file")
            QCOMPARE(p->getLayoutNames(), QStringList{"3*3"});
        else if (change == "same")
            QCOMPARE(p->getLayoutNames(), QStringList{"2*4"});
    }

    void failedReloadKeepsCatalogue()
    {
        CatalogueFixture f;
        addBasicRows(f);
        f.addControl("KNX", "3.5", 320, 240, 0, "switch", {{7, ":/k/switch"}});
        PanelParameter *p = f.load();
        QVERIFY(QFile::remove(f.path()));
        RecordingNotifier fake;
        // Asks for another type on purpose: the same panel could be answered without touching the
        // removed file, and no failure would occur.
        p->setPanel(50, 320, 240);
        QCOMPARE(fake.titles(), QStringList{"Cannot open database"});
        QVERIFY(!QFile::exists(f.path()));
        // The values of the last good read stay in use, so the model still has its one control
        // although the requested type 50 could not be loaded.
        QCOMPARE(p->getCurrentModel().controls.size(), 1);
        QCOMPARE(p->getHeaderHeight(), 30);
    }

    void missingTableIsSkippedSilently()
    {
        CatalogueFixture f;
        addBasicRows(f);
        f.addLayout(320, 240, "2*4", {"1/1"});
        // Stored in the RS485 table but with type 0, so it belongs to the current model and
        // remains available once the KNX table is gone.
        f.addControl("RS485", "3.5", 320, 240, 0, "switch", {{7, ":/r/switch"}});
        PanelParameter *p = f.load();
        QVERIFY(f.dropTable("layout"));
        QVERIFY(f.dropTable("ControlUISetting_KNX"));
        RecordingNotifier fake;
        // The panel is unchanged; dropping the tables has modified the file, and that is what
        // makes this call read it again.
        p->setPanel(0, 320, 240);
        QVERIFY(fake.messages.isEmpty());
        // A table that cannot be read leaves its earlier values in place, here the layout names
        // from the first load.
        QCOMPARE(p->getLayoutNames(), QStringList{"2*4"});
        QCOMPARE(p->getHeaderHeight(), 30);
        // The RS485 table alone still rebuilds the control list (no duplicates).
        QCOMPARE(p->getCurrentModel().controls.size(), 1);
        QCOMPARE(p->getPanelModels().types, QList<int>{0});
    }

    void projectConnectionSurvivesReload()
    {
        QTemporaryDir dir;
        {
            // Takes the default connection, the one used when no name is given. The block ends
            // before the catalogue is loaded, so no local handle keeps this connection in use.
            QSqlDatabase project = QSqlDatabase::addDatabase("QSQLITE");
            project.setDatabaseName(dir.filePath("panel.db"));
            QVERIFY(project.open());
            QSqlQuery q(project);
            QVERIFY(q.exec("create table t (v int)"));
            QVERIFY(q.exec("insert into t values (7)"));
        }
        CatalogueFixture f;
        addBasicRows(f);
        PanelParameter *p = f.load();
        p->setPanel(50, 320, 240);
        {
            // The false argument stops Qt from reopening a closed connection, which would hide
            // that the catalogue code had closed it.
            QSqlDatabase project = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
            QVERIFY(project.isOpen());
            QCOMPARE(project.databaseName(), dir.filePath("panel.db"));
            QSqlQuery q(project);
            QVERIFY(q.exec("select v from t"));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 7);
            // Writing as well as reading must still work, so the project database is not left
            // behind in a read-only state.
            QVERIFY(q.exec("insert into t values (8)"));
        }
        QVERIFY(!QSqlDatabase::contains(PanelParameter::connectionName()));
        // The handle here is a temporary that is gone at the end of the statement.
        // removeDatabase() warns when a handle or query still uses the connection, which is also
        // why the checks above sit in a block of their own.
        QSqlDatabase::database(QSqlDatabase::defaultConnection, false).close();
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    }

    void catalogueIsNeverWritten()
    {
        CatalogueFixture f;
        addBasicRows(f);
        // Takes the bytes before the first load, so both the load and the later switch of type
        // fall between the two readings.
        const QByteArray before = [&] {
            QFile file(f.path());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        PanelParameter *p = f.load();
        p->setPanel(50, 320, 240);
        QFile file(f.path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Comparing the full content also catches a change that leaves the file size as it was.
        QCOMPARE(file.readAll(), before);
    }

    void zoomFactorsSurviveReload()
    {
        CatalogueFixture f;
        PanelParameter *p = f.load();
        p->setScaleX(2.5);
        p->setScaleY(1.5);
        // Another type than the loaded one, so the file is read again. The zoom factors are set by
        // the caller and do not come from the catalogue, so the new read must leave them alone.
        p->setPanel(50, 320, 240);
        QCOMPARE(p->getScaleX(), 2.5);
        QCOMPARE(p->getScaleY(), 1.5);
    }
};

// A core application without a display is enough, and the translator test needs that application
// object to install its translator.
QTEST_GUILESS_MAIN(TstCatalogue)
#include "tst_catalogue.moc"
