// The controls on a real page: the curtain page shown by the screen host and
// left by its back button, and a rendered page with one of each small control.

#include "itemtestsupport.h"
#include "recordingnotifier.h"
#include "scenepicture.h"

#include "app/controltree.h"
#include "items/curtainui.h"
#include "items/dialogfactory.h"
#include "items/itemrules.h"
#include "items/nodeui.h"
#include "items/secondscene.h"
#include "items/secondui.h"
#include "model/uipointsetclass.h"
#include "scene/graphicsscene.h"
#include "scene/screenwid.h"

#include <QAction>
#include <QDir>
#include <QDrag>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {

using scenepicture::render;

// Share of pixels in the rectangle that differ from the same pixels of `base`.
double changedShare(const QImage &image, const QImage &base, const QRect &rect)
{
    // Pixels are compared for exact equality, so even a slight antialiasing difference counts as
    // changed. Both images must cover the rectangle, since the coordinates go to pixel()
    // unclipped.
    int changed = 0;
    int all = 0;
    // QRect::bottom() and right() are the last row and column inside the rectangle, hence the <=
    // in both loops. A 30 x 30 rectangle gives 900 pixels, and 225 differing ones a share of 0.25.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x, ++all)
            if (image.pixel(x, y) != base.pixel(x, y))
                ++changed;
    // An empty rectangle runs neither loop, and the guard then returns 0 instead of dividing by
    // zero.
    return all ? double(changed) / all : 0.0;
}

// Triggers the menu entry with the given text, as a user's click would.
class MenuNotifier : public RecordingNotifier
{
public:
    QString choose;
    // Stands in for the blocking menu: the handlers connected to the chosen entry run inside
    // trigger(), before this returns. The match is on the exact text of the menu's own actions,
    // submenus are not searched, and no match returns null as a dismissed menu would.
    QAction *execMenu(QMenu *menu, const QPoint &) override
    {
        for (QAction *action : menu->actions()) {
            if (action->text() == choose) {
                action->trigger();
                return action;
            }
        }
        return nullptr;
    }
};

// Brings the shared panel catalogue and the layout singleton to the same panel. A QVERIFY that
// fails in here leaves only this helper: the test is marked as failed, but its caller carries on.
void usePanel(const Panel_S &panel)
{
    QVERIFY(itemtest::usePanel(panel));
    UiPointSetClass *layout = UiPointSetClass::getInstance();
    // Size and type are stored before updateLayoutList() so that the list is refreshed with the
    // new panel's values already in place.
    layout->panelPara.panelSize = panel.panel_size;
    layout->setPanelType(panel.panel_type);
    layout->updateLayoutList();
    // The index is one past the last catalogue layout: with three names, at 0 to 2, it selects 3.
    layout->SetCurrentComcoboxIndex(PanelParameter::getInstance()->getLayoutNames().size());
}

} // namespace

// Lets a Panel_S travel in a QVariant, which addColumn and QFETCH need. The macro specialises a Qt
// template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Panel_S)

class TstItemPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(itemtest::registerImages()); }

    // Runs before each test and each data row, so a row that switched to the RS485 panel does not
    // leave it in the singletons for the next one.
    void init() { usePanel(itemtest::knx320()); }
    // The creators set by the tests capture local lists by reference. They are replaced with empty
    // ones here, after each row and even after a failed check, because those lists are gone once
    // the test function returns.
    void cleanup()
    {
        for (int k = 0; k < DialogFactory::KindCount; ++k)
            DialogFactory::setCreator(DialogFactory::Kind(k), {});
    }

    // The rows use both panels, so that the request's rs485 flag is checked against more than one
    // panel type.
    void editEntryOpensSettingsDialog_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<Panel_S>("panel");
        QTest::addColumn<int>("kind");
        QTest::newRow("switch") << int(SwitchItemType) << itemtest::knx320() << int(DialogFactory::SwitchSettings);
        QTest::newRow("dimming") << int(DimmingItemType) << itemtest::rs320() << int(DialogFactory::DimmingSettings);
        QTest::newRow("curtain") << int(CurtainItemType) << itemtest::knx320() << int(DialogFactory::CurtainSettings);
        QTest::newRow("scene") << int(SceneItemType) << itemtest::rs320() << int(DialogFactory::SceneSettings);
        QTest::newRow("custom") << int(CustomItemType) << itemtest::knx320() << int(DialogFactory::CustomSettings);
    }

    void editEntryOpensSettingsDialog()
    {
        QFETCH(int, type);
        QFETCH(Panel_S, panel);
        QFETCH(int, kind);
        usePanel(panel);
        QList<DialogFactory::Request> requests;
        // Recording the request and returning null lets the test look at what was asked for
        // without a real dialog. Only the expected kind gets this creator, so a request for
        // another kind would leave the list empty and fail the size check.
        DialogFactory::setCreator(DialogFactory::Kind(kind), [&requests](const DialogFactory::Request &r) {
            requests << r;
            return nullptr;
        });
        MenuNotifier menus;
        menus.choose = QStringLiteral("Edit");
        GraphicsScene page(nullptr, &panel);
        NodeUI *item = page.addControl(type, QPointF(100, 100));
        // The event goes straight to the scene, with no view involved, so its scene position alone
        // decides which control is hit: 10 pixels inside the top left corner. sendEvent() is
        // synchronous, so the request can be checked right after it.
        QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
        event.setScenePos(item->pos() + QPointF(10, 10));
        QCoreApplication::sendEvent(&page, &event);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().item, static_cast<QGraphicsItem *>(item));
        QCOMPARE(requests.first().rs485, isRs485Panel(panel));
    }

    void copyAndPasteOnPage_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<Panel_S>("panel");
        // The loop relies on the small control types being consecutive enumerators from
        // SwitchItemType to CustomItemType.
        for (int type = SwitchItemType; type <= CustomItemType; ++type) {
            QTest::newRow(qPrintable(QString("%1 KNX").arg(type))) << type << itemtest::knx320();
            QTest::newRow(qPrintable(QString("%1 RS485").arg(type))) << type << itemtest::rs320();
        }
    }

    void copyAndPasteOnPage()
    {
        QFETCH(int, type);
        QFETCH(Panel_S, panel);
        usePanel(panel);
        RecordingNotifier notes;
        GraphicsScene page(nullptr, &panel);
        // The spy has to be connected before sCopyUI(), or the emitted list would be missed.
        QSignalSpy copied(&page, &GraphicsScene::eCopyUI);
        NodeUI *item = page.addControl(type, QPointF(30, 50));
        QVERIFY(item);
        item->adjustPos();
        item->setName(QStringLiteral("kept"));
        page.sCopyUI();
        QCOMPARE(copied.size(), 1);
        const QStringList list = copied.first().first().toStringList();
        // The first field of the copied list is the control's type number as text.
        QCOMPARE(list.value(0), QString::number(type));

        page.pasteItem(list);
        NodeUI *pasted = nullptr;
        for (QGraphicsItem *i : page.items())
            if (i != item && i->type() == type)
                pasted = dynamic_cast<NodeUI *>(i);
        QVERIFY(pasted);
        // The first five fields, which begin with the type, are left out of the comparison; from
        // index 5 on the copy must match the original exactly.
        QCOMPARE(pasted->toStringList().mid(5), item->toStringList().mid(5));
        QVERIFY(!pasted->pixmap().isNull());

        // The same list on a page of the other protocol adds nothing.
        Panel_S other = panel;
        // Only the panel type changes, to a value on the other side of isRs485Panel(), so the
        // protocol is the one difference between the two panels.
        other.panel_type = isRs485Panel(panel) ? 0 : 50;
        usePanel(other);
        GraphicsScene otherPage(nullptr, &other);
        // The count is compared with its earlier value rather than with zero, since a scene may
        // hold items of its own.
        const int before = otherPage.items().size();
        otherPage.pasteItem(list);
        QCOMPARE(otherPage.items().size(), before);
    }

    void addressDroppedOnPageControl()
    {
        QStringList texts;
        DialogFactory::setCreator(DialogFactory::KnxAddressSelect,
                                  [&texts](const DialogFactory::Request &r) {
                                      texts << r.text;
                                      return nullptr;
                                  });
        Panel_S panel = itemtest::knx320();
        GraphicsScene page(nullptr, &panel);
        NodeUI *item = page.addControl(SwitchItemType, QPointF(100, 100));
        QMimeData mime;
        mime.setText(QStringLiteral("1/1/1;light;1 Bit"));
        const QPointF at = item->pos() + QPointF(10, 10);
        // The whole sequence is needed: QGraphicsScene picks the receiving item while handling the
        // drag move, and hands the drop to that item. A drop sent alone would not reach the
        // control.
        for (QEvent::Type type : {QEvent::GraphicsSceneDragEnter, QEvent::GraphicsSceneDragMove,
                                  QEvent::GraphicsSceneDrop}) {
            QGraphicsSceneDragDropEvent event(type);
            event.setScenePos(at);
            // The event does not take ownership of the mime data, so one stack object serves all
            // three events.
            event.setMimeData(&mime);
            event.setPossibleActions(Qt::CopyAction);
            event.setProposedAction(Qt::CopyAction);
            QCoreApplication::sendEvent(&page, &event);
        }
        // Comparing the whole list checks the text and also that the dialog was requested exactly
        // once.
        QCOMPARE(texts, QStringList{QStringLiteral("1/1/1;light;1 Bit")});
    }

    void curtainPageShownAndLeft()
    {
        Panel_S panel = itemtest::knx320();
        ScreenWid screen(nullptr, &panel);
        GraphicsScene page(nullptr, &panel);
        screen.sGraphicsSceneToShow(&page);
        // The page editor's relay between page and screen host.
        connect(&page, &GraphicsScene::eShowSubPage, &screen, &ScreenWid::sSubPageToShow);
        // The screen is the context object, so the connection ends with it; the lambda holds both
        // locals by reference.
        connect(&page, &GraphicsScene::eShowCurrentPage, &screen,
                [&] { screen.sGraphicsSceneToShow(&page); });

        auto *curtain = dynamic_cast<CurtainUI *>(page.addControl(CurtainItemType, QPointF(100, 60)));
        QVERIFY(curtain);
        // Adding the curtain must not change what is shown; only the double click below may open
        // its page.
        QCOMPARE(screen.shownScene(), static_cast<QGraphicsScene *>(&page));

        // The point lies 20 pixels right of and below the position given to addControl.
        itemtest::doubleClick(&page, QPointF(120, 80));
        SecondScene *second = curtain->secondScene();
        QCOMPARE(screen.shownScene(), static_cast<QGraphicsScene *>(second));
        QVERIFY(!second->isItemSelected());
        // The picture is written to the working directory for viewing by eye. The test itself only
        // checks that it could be saved.
        const QString file = QDir::current().absoluteFilePath(QStringLiteral("items_curtain_page.png"));
        QVERIFY(render(second).save(file));
        qInfo("curtain page: %s", qPrintable(file));

        const QPointF back = second->backButton()->pos() + QPointF(5, 5);
        itemtest::click(second, back);
        QCOMPARE(screen.shownScene(), static_cast<QGraphicsScene *>(&page));
    }

    // Every control the shipped palette offers for the model reaches the page
    // through its drag payload; each small one is then selected, moved with the
    // mouse and nudged with the arrow keys, and its record follows.
    void everyPaletteControlDropsMovesAndNudges_data()
    {
        QTest::addColumn<Panel_S>("panel");
        QTest::newRow("KNX") << itemtest::knx320();
        QTest::newRow("RS485") << itemtest::rs320();
    }

    void everyPaletteControlDropsMovesAndNudges()
    {
        QFETCH(Panel_S, panel);
        usePanel(panel);
        RecordingNotifier notes;
        ControlTree palette(nullptr, panel);
        // Collects the small types that were really dropped. Without the comparison at the end, a
        // palette that offered none of them would pass unnoticed.
        QSet<int> smallTypes;
        for (int i = 0; i < palette.topLevelItemCount(); ++i) {
            // The first child of each top-level row is tried; a group without children gives null,
            // and hidden rows are passed over.
            QTreeWidgetItem *row = palette.topLevelItem(i)->child(0);
            if (!row || row->isHidden())
                continue;
            palette.setCurrentItem(row);
            // The QDrag owns its mime data, so it has to outlive the three events below. It is
            // never executed, as that would start a real drag.
            std::unique_ptr<QDrag> drag(palette.createDrag());
            QVERIFY(drag);
            GraphicsScene page(nullptr, &panel);
            const QPointF point(100, 100);
            for (QEvent::Type type : {QEvent::GraphicsSceneDragEnter, QEvent::GraphicsSceneDragMove,
                                      QEvent::GraphicsSceneDrop}) {
                QGraphicsSceneDragDropEvent event(type);
                event.setScenePos(point);
                event.setMimeData(drag->mimeData());
                event.setPossibleActions(Qt::CopyAction);
                event.setProposedAction(Qt::CopyAction);
                QCoreApplication::sendEvent(&page, &event);
            }
            QVERIFY2(page.getItemsList().size() == 1, qPrintable(row->text(0)));
            NodeUI *item = page.getItemsList().first();
            // Larger controls are checked for their arrival only; moving and nudging concern the
            // small ones.
            if (item->type() < SwitchItemType || item->type() > CustomItemType)
                continue;
            smallTypes << item->type();
            QCOMPARE(page.getCurrentItem(), static_cast<QGraphicsItem *>(item));

            const QPointF start = item->pos();
            // The grip is 5 pixels inside the control, and the mouse travels from (5, 5) to (45,
            // 25), so the control must move by (40, 20).
            itemtest::drag(&page, start + QPointF(5, 5), start + QPointF(45, 25));
            QCOMPARE(item->pos(), start + QPointF(40, 20));
            QCOMPARE(item->recordPos(), item->pos());

            page.setFocusItem(item);
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            page.sendEvent(item, &down);
            // The down key adds one step to y alone: the offset goes from (40, 20) to (40, 20 +
            // NudgeStep).
            QCOMPARE(item->recordPos(), start + QPointF(40, 20 + itemrules::NudgeStep));
            QCOMPARE(item->pos(), item->recordPos());
        }
        // The extra parentheses keep the commas in the braces from being read as further macro
        // arguments.
        QCOMPARE(smallTypes, (QSet<int>{SwitchItemType, DimmingItemType, CurtainItemType,
                                        SceneItemType, CustomItemType}));
    }

    void pageWithEachSmallControl()
    {
        RecordingNotifier notes;
        Panel_S panel = itemtest::knx320();
        GraphicsScene page(nullptr, &panel);
        page.setPageName(QStringLiteral("Living room"));
        // Taken after the page name is set and before any control is added, so later differences
        // come from the controls and not from the title.
        const QImage empty = render(&page);

        const QList<QPair<int, QPointF>> controls = {
            {SwitchItemType, {20, 50}}, {DimmingItemType, {120, 50}},
            {CurtainItemType, {220, 50}}, {SceneItemType, {20, 140}},
            {CustomItemType, {120, 140}}};
        QList<NodeUI *> items;
        for (const auto &c : controls) {
            NodeUI *item = page.addControl(c.first, c.second);
            QVERIFY(item);
            // The control is put exactly where the table says, and adjustPos() must leave it
            // there, because the pixel checks below rely on these places.
            item->setRecordPos(c.second);
            QCOMPARE(QPointF(item->adjustPos()), c.second);
            // No control should hold the focus while the page is rendered.
            item->clearFocus();
            items << item;
        }
        const QImage shot = render(&page);
        const QString file = QDir::current().absoluteFilePath(QStringLiteral("items_page.png"));
        QVERIFY(shot.save(file));
        qInfo("page with one of each small control: %s", qPrintable(file));

        for (NodeUI *item : items) {
            QVERIFY2(!item->overlapsOther(), qPrintable(item->getName()));
            // Scene coordinates are used directly as pixel coordinates of the picture, which needs
            // a rendering at scale 1 from the origin.
            const QRect icon(item->pos().toPoint(), item->pixmap().size());
            QVERIFY2(changedShare(shot, empty, icon) > 0.2, qPrintable(item->getName()));
            // The strip skips one row under the icon and ends with the label's last row. With an
            // icon 60 high and a label of 20 it covers rows 61 to 79. Text fills little of it,
            // hence the low limit of 0.02.
            const QRect label(item->pos().toPoint() + QPoint(0, icon.height() + 1),
                              QSize(icon.width(), NodeUI::labelHeight() - 1));
            QVERIFY2(changedShare(shot, empty, label) > 0.02,
                     qPrintable(item->getName() + " has no label"));
        }
    }
};

QTEST_MAIN(TstItemPage)
#include "tst_itempage.moc"
