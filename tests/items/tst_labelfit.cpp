// The label under a new small control on the smallest panel, in every
// interface language: it fits between the neighbouring layout slots and
// stays inside the panel.
#include "itemtestsupport.h"

#include "app/startup.h"
#include "items/curtainui.h"
#include "items/customui.h"
#include "items/dimmingui.h"
#include "items/sceneui.h"
#include "items/switchui.h"

#include <QFont>
#include <QFontMetrics>
#include <QMap>
#include <QTranslator>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

using MakeItem = std::function<NodeUI *(const Panel_S &)>;

const QMap<QString, MakeItem> &smallControls()
{
    static const QMap<QString, MakeItem> m = {
        {"switch", [](const Panel_S &p) -> NodeUI * { return new SwitchUI(p); }},
        {"dimming", [](const Panel_S &p) -> NodeUI * { return new DimmingUI(p); }},
        {"curtain", [](const Panel_S &p) -> NodeUI * { return new CurtainUI(p); }},
        {"scene", [](const Panel_S &p) -> NodeUI * { return new SceneUI(p); }},
        {"custom", [](const Panel_S &p) -> NodeUI * { return new CustomUI(p); }},
    };
    return m;
}

// Widest label that neither reaches a neighbouring slot's label nor crosses
// the panel's edge, over every grid layout of the loaded panel.
int widestLabel(const PanelParameter *catalogue)
{
    const int icon = catalogue->getItemSize().width();
    const int panelWidth = catalogue->getPanelSize().width();
    int widest = panelWidth;
    for (const QString &layout : catalogue->getLayoutPositions()) {
        QMap<int, QList<int>> rows; // y -> x of the slots
        for (const QString &slot : layout.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QStringList xy = slot.split(QLatin1Char('/'));
            if (xy.size() == 2)
                rows[xy.at(1).toInt()] << xy.at(0).toInt();
        }
        for (QList<int> xs : rows) {
            std::sort(xs.begin(), xs.end());
            for (int i = 0; i < xs.size(); ++i) {
                const int centre = xs.at(i) + icon / 2;
                widest = qMin(widest, 2 * qMin(centre, panelWidth - centre));
                if (i > 0)
                    widest = qMin(widest, xs.at(i) - xs.at(i - 1));
            }
        }
    }
    return widest;
}

} // namespace

class TstLabelFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(itemtest::registerImages());
        startup::installFontFallbacks();
    }

    // The page font stands in for the panel's: it must draw the degree signs
    // of the thermostat and air-conditioner pages as well as Chinese.
    void pageFontDrawsItsSigns()
    {
        QFont font(QStringLiteral("YaHei"));
        font.setPixelSize(20);
        const QFontMetrics metrics(font);
        for (const QString &sign : {QStringLiteral("℃"), QStringLiteral("℉"), QStringLiteral("摄")})
            QVERIFY2(!metrics.boundingRect(sign).isEmpty(), qPrintable(sign + " draws nothing"));
    }

    void labelFitsItsSlot_data()
    {
        QTest::addColumn<QString>("qm");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");   // empty: the new control's own name
        for (const QString &language : {QString(), QString("tr_SC.qm"), QString("tr_de_SC.qm")}) {
            for (auto it = smallControls().cbegin(); it != smallControls().cend(); ++it) {
                const QString row = (language.isEmpty() ? QString("English") : language) + ' ' + it.key();
                QTest::newRow(qPrintable(row)) << language << it.key() << QString();
            }
        }
        // Names the installer gives, too long to be shown whole in a slot.
        QTest::newRow("long name") << QString() << "switch" << "Living room ceiling light by the window";
        QTest::newRow("long Chinese name") << QString() << "dimming" << QString::fromUtf8("客厅靠窗的吊灯和两侧的壁灯一起调光");
    }

    void labelFitsItsSlot()
    {
        QFETCH(QString, qm);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QTranslator translator;
        if (!qm.isEmpty()) {
            QVERIFY2(translator.load(testsupport::binDir() + "/../translations/" + qm),
                     "build the translations first");
            QCoreApplication::installTranslator(&translator);
        }
        const Panel_S panel = itemtest::knx320();
        PanelParameter *catalogue = itemtest::usePanel(panel);
        QVERIFY(catalogue);
        std::unique_ptr<NodeUI> item(smallControls().value(control)(panel));
        QCoreApplication::removeTranslator(&translator);
        if (!name.isEmpty())
            item->setName(name);
        else
            QCOMPARE(item->labelText(), item->getName());   // a control's own name is shown whole

        const int size = item->labelPixelSize();
        QVERIFY(size > 0);
        QFont font(QStringLiteral("YaHei"));
        font.setPixelSize(size);
        const int width = QFontMetrics(font).horizontalAdvance(item->labelText());
        const int widest = widestLabel(catalogue);
        QVERIFY2(width <= widest, qPrintable(QString("\"%1\" is %2 px wide at %3 px, the slot allows %4")
                                                 .arg(item->labelText()).arg(width).arg(size).arg(widest)));
        // Never smaller than two thirds of the largest line the strip holds.
        int tallest = 1;
        for (QFont f(QStringLiteral("YaHei")); ; ++tallest) {
            f.setPixelSize(tallest + 1);
            if (QFontMetrics(f).height() >= NodeUI::labelHeight())
                break;
        }
        QVERIFY2(size >= tallest * 2 / 3, qPrintable(QString("%1 px, the strip holds %2 px").arg(size).arg(tallest)));
    }
};

QTEST_MAIN(TstLabelFit)
#include "tst_labelfit.moc"
