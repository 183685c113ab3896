// The texts of the address selection dialog with each object panel, the logic
// functions dialog and the thermostat dialog (every page of it) fit their
// widgets in every interface language: no label, button or choice is shown
// narrower than it needs.
#include "bindingtestsupport.h"

#include "general/logicfuncsettingdialog.h"
#include "groupaddr/groupaddrselectdialog.h"
#include "pseudotranslator.h"
#include "thermostat/thermostatsettingdialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

using namespace bindingtest;

namespace {

// The shown labels, buttons and choices below root that get less width than
// their text needs.
QStringList clipped(QWidget *root)
{
    QStringList out;
    const auto check = [&](QWidget *w, const QString &text) {
        if (text.isEmpty() || !w->isVisibleTo(root))
            return;
        const int needed = w->sizeHint().width();
        if (w->width() < needed)
            out << QString("%1 \"%2\" is %3 px wide, needs %4").arg(w->objectName(), text)
                       .arg(w->width()).arg(needed);
    };
    for (QLabel *l : root->findChildren<QLabel *>()) {
        if (!l->wordWrap())
            check(l, l->text());
    }
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>())
        check(b, b->text());
    for (QComboBox *c : root->findChildren<QComboBox *>())
        check(c, c->itemText(0));
    return out;
}

// Shows every page of every stacked widget below the shown dialog in turn
// and gathers what is clipped on it.
QStringList clippedOnEveryPage(QWidget *dialog)
{
    QCoreApplication::processEvents();
    QStringList out = clipped(dialog);
    for (QStackedWidget *stack : dialog->findChildren<QStackedWidget *>()) {
        // Bring the stack itself forward: each stacked ancestor shows the page holding it.
        for (QWidget *child = stack, *parent = stack->parentWidget(); parent && child != dialog;
             child = parent, parent = parent->parentWidget()) {
            if (auto *outer = qobject_cast<QStackedWidget *>(parent))
                outer->setCurrentWidget(child);
        }
        for (int i = 0; i < stack->count(); ++i) {
            stack->setCurrentIndex(i);
            QCoreApplication::processEvents();
            for (const QString &problem : clipped(stack->widget(i))) {
                if (!out.contains(problem))
                    out << problem;
            }
        }
    }
    return out;
}

} // namespace

class TstDialogTextsFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(itemtest::registerImages()); }

    void textsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("itemType");
        QTest::addColumn<QString>("dialog");
        const struct {
            const char *name;
            int itemType;
        } panels[] = {{"music", BgMusicItemType}, {"air conditioner", AirCondictionItemType},
                      {"thermostat", ThermostatItemType}, {"air meter", AirMeterItemType},
                      {"RGB", RgbItemType}, {"dimming", DimmingItemType}};
        for (const QString language : {"English", "Chinese", "German"}) {
            for (const auto &p : panels) {
                QTest::addRow("%s, address panel %s", qPrintable(language), p.name)
                    << language << p.itemType << "address";
            }
            QTest::addRow("%s, logic functions", qPrintable(language)) << language << 0 << "logic";
            QTest::addRow("%s, thermostat", qPrintable(language)) << language << 0 << "thermostat";
        }
    }

    void textsFit()
    {
        QFETCH(QString, language);
        QFETCH(int, itemType);
        QFETCH(QString, dialog);
        InterfaceLanguage scope(language);
        QVERIFY2(scope.isValid(), "build the translations first");
        QVERIFY(itemtest::usePanel(itemtest::knx320()));
        Stage s(itemType ? itemType : SwitchItemType, itemtest::knx320());
        QVERIFY(s.item);
        std::unique_ptr<QWidget> shown;
        if (dialog == "address")
            shown.reset(new GroupAddrSelectDialog(s.item, "1/2/3;1 Bit;hall"));
        else if (dialog == "logic")
            shown.reset(new LogicFuncSettingDialog);
        else
            shown.reset(new ThermostatSettingDialog);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        const QStringList problems = clippedOnEveryPage(shown.get());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }
};

QTEST_MAIN(TstDialogTextsFit)
#include "tst_dialogtextsfit.moc"
