// The texts of the address selection dialog with each object panel, the logic
// functions dialog, the thermostat dialog (every page of it) and the time
// switch editor fit their widgets in every interface language: no label,
// button, choice or tab is shown narrower than it needs, and no tab hides
// behind scroll arrows. So do the captions and values of the property window
// for every control at its narrowest (held narrower, it shows them whole as
// tool tips), and the titles of the boxes that a damaged project brings up.
#include "bindingtestsupport.h"
#include "propertyharness.h"
#include "recordingnotifier.h"
#include "workfolder.h"

#include "app/widgetnotifier.h"
#include "general/logicfuncsettingdialog.h"
#include "general/timeswitchwidget.h"
#include "groupaddr/groupaddrselectdialog.h"
#include "project/mydatabase.h"
#include "pseudotranslator.h"
#include "thermostat/thermostatsettingdialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidgetItemIterator>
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
    for (QTabBar *bar : root->findChildren<QTabBar *>()) {
        if (!bar->isVisibleTo(root))
            continue;
        for (int i = 0; i < bar->count(); ++i) {
            const QRect tab = bar->tabRect(i);
            // The width the tab's whole text takes, as the bar measures it.
            QStyleOptionTab option;
            option.initFrom(bar);
            option.shape = bar->shape();
            option.text = bar->tabText(i);
            const QSize text(bar->fontMetrics().size(Qt::TextShowMnemonic, option.text).width()
                                 + bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, bar),
                             bar->fontMetrics().height());
            const int needed = bar->style()->sizeFromContents(QStyle::CT_TabBarTab, &option, text, bar).width();
            if (tab.width() < needed)
                out << QString("tab \"%1\" is %2 px wide, needs %3").arg(option.text).arg(tab.width()).arg(needed);
            if (!bar->rect().contains(tab))
                out << QString("tab \"%1\" lies outside its bar").arg(option.text);
        }
    }
    return out;
}

// A caption or value of the property tree that its column cuts: the text,
// the indentation of the caption's level and the item's margins against the
// column's width (the value column reaches to the viewport's edge).
struct CutCell
{
    QTreeWidgetItem *row;
    int column;
    int needed;
    int room;
};

QList<CutCell> cutCells(const QTreeWidget &tree)
{
    QList<CutCell> out;
    const int margin = 2 * (tree.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &tree) + 1);
    const int valueRoom = tree.viewport()->width() - tree.columnWidth(0);
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(&tree)); *it; ++it) {
        int depth = tree.rootIsDecorated() ? 1 : 0;
        for (const QTreeWidgetItem *p = (*it)->parent(); p; p = p->parent())
            ++depth;
        const QFontMetrics metrics((*it)->font(0));
        const int caption = depth * tree.indentation() + margin + metrics.horizontalAdvance((*it)->text(0));
        if (caption > tree.columnWidth(0))
            out.append({*it, 0, caption, tree.columnWidth(0)});
        const int value = metrics.horizontalAdvance((*it)->text(1)) + margin;
        if (!(*it)->text(1).isEmpty() && value > valueRoom)
            out.append({*it, 1, value, valueRoom});
    }
    return out;
}

QStringList cutRows(const QTreeWidget &tree)
{
    QStringList out;
    for (const CutCell &cut : cutCells(tree)) {
        if (cut.column == 0)
            out << QString("\"%1\" needs %2 px of %3").arg(cut.row->text(0)).arg(cut.needed).arg(cut.room);
        else
            out << QString("value \"%1\" of \"%2\" needs %3 px of %4").arg(cut.row->text(1), cut.row->text(0))
                       .arg(cut.needed).arg(cut.room);
    }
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

// Empty when the window's title, in the bold type of a title bar, fits
// beside the bar's icon and three buttons; else what it needs.
QString titleCut(const QWidget *window)
{
    QFont bold = window->font();
    bold.setBold(true);
    const int needed = QFontMetrics(bold).horizontalAdvance(window->windowTitle()) + 110;
    return window->width() >= needed ? QString()
        : QString("\"%1\" needs %2 px, the window is %3").arg(window->windowTitle()).arg(needed).arg(window->width());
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

    void addressDialogTitleFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("itemType");
        const struct {
            const char *name;
            int itemType;
        } controls[] = {{"scene", SceneItemType}, {"switch", SwitchItemType}, {"RGB", RgbItemType},
                        {"air meter", AirMeterItemType}};
        for (const QString language : {"English", "Chinese", "German"}) {
            for (const auto &c : controls)
                QTest::addRow("%s, %s", qPrintable(language), c.name) << language << c.itemType;
        }
    }

    // The selection dialog is at least as wide as its title needs, however
    // few objects its control has.
    void addressDialogTitleFits()
    {
        QFETCH(QString, language);
        QFETCH(int, itemType);
        InterfaceLanguage scope(language);
        QVERIFY2(scope.isValid(), "build the translations first");
        QVERIFY(itemtest::usePanel(itemtest::knx320()));
        Stage s(itemType, itemtest::knx320());
        QVERIFY(s.item);
        GroupAddrSelectDialog dialog(s.item, "1/2/3;1 Bit;hall");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QString problem = titleCut(&dialog);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    void timeSwitchEditorFits_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString language : {"English", "Chinese", "German"})
            QTest::newRow(qPrintable(language)) << language;
    }

    // The seven weekday tabs whole, none behind scroll arrows, at the size
    // the editor opens with.
    void timeSwitchEditorFits()
    {
        QFETCH(QString, language);
        InterfaceLanguage scope(language);
        QVERIFY2(scope.isValid(), "build the translations first");
        TimeSwitchWidget editor(nullptr);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QCoreApplication::processEvents();
        const QStringList problems = clipped(&editor);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    void propertyCaptionsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("panelType");
        QTest::addColumn<int>("itemType");
        QTest::addColumn<int>("widthLimit");
        const struct {
            const char *name;
            int itemType;
            bool rs485;
        } controls[] = {{"switch", SwitchItemType, true},        {"dimming", DimmingItemType, true},
                        {"curtain", CurtainItemType, true},      {"scene", SceneItemType, true},
                        {"custom", CustomItemType, true},        {"air meter", AirMeterItemType, false},
                        {"RGB", RgbItemType, false},             {"thermostat", ThermostatItemType, false},
                        {"air conditioner", AirCondictionItemType, true},
                        {"music", BgMusicItemType, true}};
        for (const QString language : {"English", "Chinese", "German"}) {
            for (const auto &c : controls) {
                for (int limit : {0, 300}) {
                    const QByteArray held = limit ? QByteArray(", held at 300 px") : QByteArray();
                    QTest::addRow("%s, KNX %s%s", qPrintable(language), c.name, held.constData())
                        << language << 0 << c.itemType << limit;
                    if (c.rs485)
                        QTest::addRow("%s, RS485 %s%s", qPrintable(language), c.name, held.constData())
                            << language << 50 << c.itemType << limit;
                }
            }
        }
    }

    // At its narrowest the tree shows every caption and value whole. Held
    // narrower than its rows need (the property dock on a small screen), it
    // never scrolls sideways: a caption or value its column cuts ends in an
    // ellipsis and shows whole as the cell's tool tip.
    void propertyCaptionsFit()
    {
        QFETCH(QString, language);
        QFETCH(int, panelType);
        QFETCH(int, itemType);
        QFETCH(int, widthLimit);
        InterfaceLanguage scope(language);
        QVERIFY2(scope.isValid(), "build the translations first");
        propertytest::PropertyHarness h(panelType);
        NodeUI *item = h.add(itemType);
        QVERIFY(item);
        h.press(item);
        QVERIFY(h.tree.topLevelItemCount() > 0);
        h.tree.setWidthLimit(widthLimit);
        // As narrow as the property window can be made.
        h.tree.resize(h.tree.minimumSizeHint().width(), h.tree.height());
        QCoreApplication::processEvents();
        if (!widthLimit) {
            const QStringList problems = cutRows(h.tree);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
            return;
        }
        QCOMPARE(h.tree.width(), widthLimit);
        QVERIFY(h.tree.header()->length() <= h.tree.viewport()->width());
        QCOMPARE(h.tree.horizontalScrollBar()->maximum(), 0);
        for (const CutCell &cut : cutCells(h.tree)) {
            const QModelIndex cell = h.tree.indexFromItem(cut.row, cut.column);
            h.tree.scrollTo(cell);
            if (h.tree.visualRect(cell).isEmpty())
                continue;   // a hidden row
            const QPoint at = h.tree.visualRect(cell).center();
            QHelpEvent help(QEvent::ToolTip, at, h.tree.viewport()->mapToGlobal(at));
            QCoreApplication::sendEvent(h.tree.viewport(), &help);
            QCOMPARE(QToolTip::text(), cut.row->text(cut.column));
        }
    }

    void damagedProjectTitlesFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("panelDb");
        for (const QString language : {"English", "Chinese", "German"}) {
            QTest::addRow("%s, empty panel.db", qPrintable(language)) << language << QByteArray();
            QTest::addRow("%s, garbage", qPrintable(language)) << language << QByteArray(2048, 'g');
        }
    }

    // The box's title, in the bold type of a title bar, beside the bar's
    // icon and three buttons, fits the box that opening the project shows.
    void damagedProjectTitlesFit()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, panelDb);
        InterfaceLanguage scope(language);
        QVERIFY2(scope.isValid(), "build the translations first");
        WorkFolder work;
        QVERIFY(work.enter());
        QVERIFY(QDir().mkpath("Broken"));
        writeFile("Broken.prj", "#");
        writeFile("Broken/panel.db", panelDb);

        RecordingNotifier rec;
        MyDatabase db;
        rec.openNames << QDir::current().filePath("Broken.prj");
        db.sOpenProject();
        QCOMPARE(rec.messages.size(), 1);
        const RecordingNotifier::Message message = rec.messages.constFirst();

        WidgetNotifier boxes;
        setNotifier(&boxes);
        QString problem = "no box shown";
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            problem = titleCut(box);
            box->done(0);
        });
        boxes.message(message.icon, nullptr, message.title, message.text, message.buttons, Notifier::NoButton);
        setNotifier(&rec);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
};

QTEST_MAIN(TstDialogTextsFit)
#include "tst_dialogtextsfit.moc"
