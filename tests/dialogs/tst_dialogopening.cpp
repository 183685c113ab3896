// The dialogs as the control items open them through the dialog factory:
// the variant of the panel's protocol, loaded with the item's record, modal
// and deleted on close; "ok" changes the item and marks the project changed,
// "canel" and the title bar leave it as it was.

#include "dialogtestsupport.h"

#include "dialogs/installdialogs.h"
#include "items/airmeterui.h"
#include "items/curtainui.h"
#include "items/customui.h"
#include "items/dialogfactory.h"
#include "items/dimmingui.h"
#include "items/rgbui.h"
#include "items/sceneui.h"
#include "items/secondscene.h"
#include "items/secondui.h"
#include "items/switchui.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <memory>

using namespace dialogtest;

namespace {

// Ownership goes to the caller. A type without a case gives a null pointer, so a new data row
// needs its case here before the tests can use the item.
std::unique_ptr<NodeUI> makeItem(int type, const Panel_S &panel)
{
    switch (type) {
    case SwitchItemType: return std::make_unique<SwitchUI>(panel);
    case DimmingItemType: return std::make_unique<DimmingUI>(panel);
    case CurtainItemType: return std::make_unique<CurtainUI>(panel);
    case SceneItemType: return std::make_unique<SceneUI>(panel);
    case CustomItemType: return std::make_unique<CustomUI>(panel);
    default: return nullptr;
    }
}

// A cast gives null when the item is of another class, and that call is then skipped. The ifs are
// not chained with else, so an item matching two of these classes would be asked to open twice.
void openSettings(NodeUI *item)
{
    if (auto *i = qobject_cast<SwitchUI *>(item)) i->sEditWidShow();
    if (auto *i = qobject_cast<DimmingUI *>(item)) i->sEditWidShow();
    if (auto *i = qobject_cast<CurtainUI *>(item)) i->sEditWidShow();
    if (auto *i = qobject_cast<SceneUI *>(item)) i->sEditWidShow();
    if (auto *i = qobject_cast<CustomUI *>(item)) i->sEditWidShow();
}

// Reads the record itself and not getName(), so editAndAnswer() can check the two separately. The
// curtain keeps its name one level deeper, in main; an item of no listed class gives an empty
// string.
QString recordName(NodeUI *item)
{
    if (auto *i = qobject_cast<SwitchUI *>(item)) return i->m_parameter.name;
    if (auto *i = qobject_cast<DimmingUI *>(item)) return i->m_parameter.name;
    if (auto *i = qobject_cast<CurtainUI *>(item)) return i->m_parameter.main.name;
    if (auto *i = qobject_cast<SceneUI *>(item)) return i->m_parameter.name;
    if (auto *i = qobject_cast<CustomUI *>(item)) return i->m_parameter.name;
    return {};
}

// Same lookup as recordName(); an item of no listed class gives the point (0, 0).
QPointF recordPos(NodeUI *item)
{
    if (auto *i = qobject_cast<SwitchUI *>(item)) return i->m_parameter.pos;
    if (auto *i = qobject_cast<DimmingUI *>(item)) return i->m_parameter.pos;
    if (auto *i = qobject_cast<CurtainUI *>(item)) return i->m_parameter.main.pos;
    if (auto *i = qobject_cast<SceneUI *>(item)) return i->m_parameter.pos;
    if (auto *i = qobject_cast<CustomUI *>(item)) return i->m_parameter.pos;
    return {};
}

// Closes whatever settings dialog is still open and lets deferred deletes run.
void closeAll()
{
    // openDialog() is asked again after each close, so several open dialogs are closed in turn.
    // The loop relies on close() taking the dialog out of what openDialog() finds; one that stayed
    // open would keep it running.
    while (MySettingWidget *d = openDialog())
        d->close();
    // A delete-on-close widget is deleted through a posted event, and a test function does not get
    // back to the event loop to run it. The null receiver means the deferred deletes of all
    // objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TstDialogOpening : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(testsupport::registerImages());
        // The items reach their dialogs through creators held by DialogFactory, so this has to run
        // before the first item is asked to open one.
        installDialogs();
    }
    // editAndAnswer() moves the index to 2; without this the next row would start with that value.
    void init() { setLayoutIndex(0); }
    // A failed check returns from the test function at once and can leave a dialog open. This runs
    // after failures too, so the next row does not find the old dialog.
    void cleanup() { closeAll(); }
    void cleanupTestCase()
    {
        // The creators are static and outlive the test object, so an empty one is set for each
        // kind. The loop counts on the kinds being numbered from 0 up to KindCount without gaps.
        for (int k = 0; k < DialogFactory::KindCount; ++k)
            DialogFactory::setCreator(DialogFactory::Kind(k), {});
    }

    void editAndAnswer_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<Panel_S>("panel");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("answer");   // "ok", "canel" or "close"
        // Curtain and scene use one dialog class on both panels, while switch, dimming and custom
        // have one class for each protocol.
        const QList<std::tuple<const char *, int, Panel_S, const char *>> dialogs = {
            {"switch knx", SwitchItemType, knx(), "SwitchSetWid_Knx"},
            {"switch rs485", SwitchItemType, rs485(), "SwitchSetWid_Rs485"},
            {"dimming knx", DimmingItemType, knx(), "DimmingSetWid_Knx"},
            {"dimming rs485", DimmingItemType, rs485(), "DimmingSetWid_Rs485"},
            {"curtain knx", CurtainItemType, knx(), "CurtainSetWid"},
            {"curtain rs485", CurtainItemType, rs485(), "CurtainSetWid"},
            {"scene knx", SceneItemType, knx(), "SceneSetWid"},
            {"scene rs485", SceneItemType, rs485(), "SceneSetWid"},
            {"custom knx", CustomItemType, knx(), "CustomSettingDialog_Knx"},
            {"custom rs485", CustomItemType, rs485(), "CustomSettingDialog_RS485"},
        };
        // Ten dialogs with three answers each give 30 rows, named like "switch knx, ok".
        for (const auto &[name, type, panel, className] : dialogs)
            for (const char *answer : {"ok", "canel", "close"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(name, answer)))
                    << type << panel << QString(className) << QString(answer);
    }

    void editAndAnswer()
    {
        QFETCH(int, type);
        QFETCH(Panel_S, panel);
        QFETCH(QString, className);
        QFETCH(QString, answer);
        QVERIFY(usePanel(panel));
        setLayoutIndex(2);
        std::unique_ptr<NodeUI> item = makeItem(type, panel);
        // Taken before the dialog opens, because "ok" overwrites the name in the record.
        const QString before = recordName(item.get());
        // Both spies are in place before the dialog opens, so a signal sent merely by opening
        // would also spoil the counts below.
        QSignalSpy changed(item.get(), &NodeUI::eChange);
        QSignalSpy updated(item.get(), &NodeUI::eUpdate);

        openSettings(item.get());
        // The QPointer turns null when the dialog is destroyed, which is how the delete is proved
        // further down; a plain pointer would dangle there.
        QPointer<MySettingWidget> dialog = openDialog();
        QVERIFY(dialog);
        // The meta object names the class the factory really created, although the pointer is of
        // the base class.
        QCOMPARE(QString(dialog->metaObject()->className()), className);
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        // With no parent to delete it, the dialog depends on the delete-on-close attribute to be
        // freed.
        QVERIFY(!dialog->parent());
        QCOMPARE(dialog->lineedit_name->text(), before);

        // The fields are edited for every answer, so a "canel" or a close that saved them would
        // show up as a changed name.
        dialog->lineedit_name->setText("Edited");
        dialog->spinbox_x->setValue(30);
        if (answer == "ok")
            dialog->btn_ok->click();
        else if (answer == "canel")
            dialog->btn_cancel->click();
        else
            dialog->close();
        // Closing has only posted the delete; without this the dialog would still exist at the
        // next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dialog);

        const bool saved = answer == "ok";
        QCOMPARE(recordName(item.get()), saved ? QStringLiteral("Edited") : before);
        QCOMPARE(item->getName(), saved ? QStringLiteral("Edited") : before);
        // The two signals tell the answers apart: "ok" gives one eChange and one eUpdate, "canel"
        // gives no eChange but one eUpdate, and closing by the title bar gives neither.
        QCOMPARE(changed.count(), saved ? 1 : 0);
        QCOMPARE(updated.count(), answer == "close" ? 0 : 1);
        if (saved)
            QCOMPARE(recordPos(item.get()).x(), 30.0);
    }

    // A control whose picture cannot be read shows its kind's default picture
    // on the icon button, marked as on the page; a readable one is shown as it is.
    void missingPictureShowsTheMarkedStandIn_data()
    {
        QTest::addColumn<int>("type");
        // The cast is needed because the column is declared as int, and Qt Test refuses a value
        // streamed in as the enum type.
        QTest::newRow("switch") << int(SwitchItemType);
        QTest::newRow("dimming") << int(DimmingItemType);
        QTest::newRow("curtain") << int(CurtainItemType);
        QTest::newRow("scene") << int(SceneItemType);
        QTest::newRow("custom") << int(CustomItemType);
    }
    void missingPictureShowsTheMarkedStandIn()
    {
        QFETCH(int, type);
        QVERIFY(usePanel(knx()));
        std::unique_ptr<NodeUI> item = makeItem(type, knx());
        // True as soon as one pixel is nearly opaque and clearly red. For example (255, 0, 0) at
        // full alpha counts, while (200, 80, 80) does not, since its green and blue are not below
        // 60. An empty image gives false.
        const auto markedRed = [](const QPushButton *button) {
            const QImage image = button->icon().pixmap(button->iconSize()).toImage();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (c.alpha() > 200 && c.red() > 180 && c.green() < 60 && c.blue() < 60)
                        return true;
                }
            return false;
        };
        // The pass with the untouched picture comes first and must find no red, so the red of the
        // second pass can only come from the mark. The order matters because the second pass
        // changes the item's record.
        for (const bool missing : {false, true}) {
            if (missing) {
                // This is a copy, so the new path reaches the item only through setRecord(). The
                // variant holds one record type, and get_if gives null for the others, so a single
                // assignment takes effect.
                ControlRecord record = item->record();
                const QString gone = QStringLiteral("/no/such/folder/gone.png");
                if (auto *r = std::get_if<Switch_S>(&record)) r->image = gone;
                if (auto *r = std::get_if<Dimming_S>(&record)) r->image = gone;
                if (auto *r = std::get_if<Curtain_S>(&record)) r->main.image = gone;
                if (auto *r = std::get_if<Scene_S>(&record)) r->image = gone;
                if (auto *r = std::get_if<Customize_S>(&record)) r->image = gone;
                QVERIFY(item->setRecord(record));
            }
            openSettings(item.get());
            QPointer<MySettingWidget> dialog = openDialog();
            QVERIFY(dialog);
            // Holds in both passes: even without a readable picture the button must not be empty.
            QVERIFY(!dialog->btn_icon->icon().isNull());
            QCOMPARE(markedRed(dialog->btn_icon), missing);
            // The first dialog has to be gone before the second pass, or openDialog() could return
            // the old one.
            closeAll();
        }
    }

    // On an RS485 panel the open button of a curtain's second-level page
    // takes a new icon; on KNX its icon button does nothing.
    void curtainPageButtonIcon_data()
    {
        QTest::addColumn<Panel_S>("panel");
        QTest::addColumn<bool>("iconOffered");
        QTest::newRow("rs485") << rs485() << true;
        QTest::newRow("knx") << knx() << false;
    }

    void curtainPageButtonIcon()
    {
        QFETCH(Panel_S, panel);
        QFETCH(bool, iconOffered);
        QVERIFY(usePanel(panel));
        // Clicking the icon button only records a request here; the answer comes later, when the
        // test calls choose(). It is created before the curtain and so outlives it.
        RecordingIcons icons;
        CurtainUI curtain(panel);
        CurtainOpen *open = curtain.secondScene()->openButton();
        QVERIFY(open);
        // A copy, as "ok" writes into this same part of the curtain's record.
        const CurtainNode_S before = curtain.m_parameter.part.open;
        QSignalSpy changed(open, &SecondUI::eChange);

        open->sEditWidShow();
        QPointer<MySettingWidget> dialog = openDialog();
        QVERIFY(dialog);
        QVERIFY(qobject_cast<CurtainPartSetWid *>(dialog));
        QCOMPARE(dialog->lineedit_name->text(), before.name);
        dialog->btn_icon->click();
        // Checked before anything is chosen: one request on RS485, none on KNX, where the click
        // must have no effect.
        QCOMPARE(icons.calls.size(), iconOffered ? 1 : 0);
        const QString chosen = QStringLiteral(":/images/icons/button_set.png");
        if (iconOffered) {
            QCOMPARE(icons.calls[0].kind, 12);
            icons.choose(chosen);
        }
        dialog->btn_ok->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dialog);

        // The new path must arrive both in the curtain's own record and in the button on the page;
        // on KNX both keep the old one.
        QCOMPARE(curtain.m_parameter.part.open.image, iconOffered ? chosen : before.image);
        QCOMPARE(open->getImage(), iconOffered ? chosen : before.image);
        QCOMPARE(curtain.m_parameter.part.open.name, before.name);
        // One change is expected on KNX too, so "ok" reports a change even when no field was
        // edited.
        QCOMPARE(changed.count(), 1);
    }

    void curtainBackButtonKeepsItsPosition()
    {
        QVERIFY(usePanel(rs485()));
        CurtainUI curtain(rs485());
        CurtainBackUI *back = curtain.secondScene()->backButton();
        QVERIFY(back);
        // Copied before the dialog opens, to compare with the node after saving.
        const QPointF pos = back->node().pos;
        back->sEditWidShow();
        QPointer<MySettingWidget> dialog = openDialog();
        QVERIFY(dialog);
        QVERIFY(!dialog->spinbox_x->isEnabled());
        QVERIFY(!dialog->spinbox_y->isEnabled());
        dialog->btn_ok->click();
        // The saved position loses its fraction even though the fields are locked: a position of
        // (12.6, 7.2) would come back as (12, 7).
        QCOMPARE(back->node().pos, QPointF(int(pos.x()), int(pos.y())));
    }

    // The air meter and the RGB light open their own dialogs; only "ok"
    // changes the control.
    void fullPageControls_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("answer");
        // Two controls with three answers each give six rows.
        for (const char *answer : {"ok", "canel", "close"}) {
            QTest::addRow("air meter, %s", answer)
                << int(AirMeterItemType) << "AirMeterSettingDialog" << QString(answer);
            QTest::addRow("rgb, %s", answer) << int(RgbItemType) << "RgbSettingDialog" << QString(answer);
        }
    }

    void fullPageControls()
    {
        QFETCH(int, type);
        QFETCH(QString, className);
        QFETCH(QString, answer);
        QVERIFY(usePanel(knx()));
        std::unique_ptr<NodeUI> item;
        if (type == AirMeterItemType)
            item = std::make_unique<AirMeterUi>(knx());
        else
            item = std::make_unique<RgbUI>(knx());
        // Fetches the record anew at each call, so the same lambda serves before and after the
        // answer. The name is returned by value and outlives the local record. A record of neither
        // type would make std::get throw.
        const auto name = [&item] {
            const ControlRecord r = item->record();
            if (const auto *m = std::get_if<AirMeter_S>(&r))
                return m->name;
            return std::get<Rgb_knx>(r).name;
        };
        const QString before = name();
        QSignalSpy changed(item.get(), &NodeUI::eChange);
        QSignalSpy updated(item.get(), &NodeUI::eUpdate);

        item->sEditWidShow();
        QPointer<MySettingWidget> dialog = openDialog();
        QVERIFY(dialog);
        QCOMPARE(QString(dialog->metaObject()->className()), className);
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!dialog->parent());
        QCOMPARE(dialog->lineedit_name->text(), before);
        // The project keeps no name for them: shown, not edited.
        QVERIFY(!dialog->lineedit_name->isEnabled());

        // Disabling a field stops the user, not setText(), so this text does get in. It shows that
        // "ok" still carries the field's content into the record.
        dialog->lineedit_name->setText("Edited");
        if (answer == "ok")
            dialog->btn_ok->click();
        else if (answer == "canel")
            dialog->btn_cancel->click();
        else
            dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dialog);

        const bool saved = answer == "ok";
        QCOMPARE(name(), saved ? QStringLiteral("Edited") : before);
        QCOMPARE(changed.count(), saved ? 1 : 0);
        // Same pattern as for the other items: "canel" still sends one eUpdate, the title bar
        // none.
        QCOMPARE(updated.count(), answer == "close" ? 0 : 1);
    }
};

QTEST_MAIN(TstDialogOpening)
#include "tst_dialogopening.moc"
