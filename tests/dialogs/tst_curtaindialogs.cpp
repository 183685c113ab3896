// The curtain dialog's protocol rows, its status list following the button
// type together with the process-wide button type, and the dialog of one
// button of the curtain's second-level page.

#include "dialogtestsupport.h"

#include "model/addressrules.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

using namespace dialogtest;

namespace {

// Texts come back in index order, so comparing with a list checks order and length too, and an
// entry added twice makes the comparison fail.
QStringList entries(const QComboBox *box)
{
    QStringList l;
    for (int i = 0; i < box->count(); ++i)
        l << box->itemText(i);
    return l;
}

// The position in each list is the status code stored in the record. "open" is therefore 2 with
// three buttons and 1 with two, and this shift is what the status tests below depend on.
const QStringList kThree = {"close", "stop", "open"};
const QStringList kTwo = {"close", "open"};

} // namespace

class TstCurtainDialogs : public QObject
{
    Q_OBJECT
private slots:
    // A failed check here makes Qt Test skip the test functions, so none of them runs without its
    // images or panel.
    void initTestCase()
    {
        QVERIFY(testsupport::registerImages());
        QVERIFY(usePanel(knx()));
    }
    // Qt Test calls this before each data row. The layout index and the button type outlive a
    // dialog, and partPositionAndName leaves the layout index at 3, so both are put back here.
    void init()
    {
        setLayoutIndex(0);
        setCurtainButtonType(1);
    }
    // This runs even when a failed check has left the test early, so the process-wide type does
    // not stay at 0.
    void cleanup() { setCurtainButtonType(1); }

    void rowsOfTheProtocol_data()
    {
        QTest::addColumn<int>("panelType");
        QTest::addColumn<bool>("knxRows");
        QTest::addColumn<bool>("rs485Rows");
        QTest::addColumn<bool>("dataRow");
        QTest::newRow("knx") << 0 << true << false << false;
        QTest::newRow("rs485") << 50 << false << true << false;
        // Type 100 counts as neither protocol: both groups of rows stay visible, and the data row
        // appears as well.
        QTest::newRow("other type") << 100 << true << true << true;
    }

    void rowsOfTheProtocol()
    {
        QFETCH(int, panelType);
        QFETCH(bool, knxRows);
        QFETCH(bool, rs485Rows);
        QFETCH(bool, dataRow);
        CurtainSetWid d(nullptr, panel(panelType));
        // The dialog is never shown, so isVisible() would be false for every field. isHidden()
        // tells whether the field itself was hidden explicitly.
        for (QWidget *w : std::initializer_list<QWidget *>{
                 d.combobox_length, d.combobox_priority, d.lineedit_travel_addr,
                 d.lineedit_stop_addr, d.combobox_flag})
            QCOMPARE(!w->isHidden(), knxRows);
        for (QWidget *w : std::initializer_list<QWidget *>{d.lineedit_addr, d.btn_show_message,
                                                            d.combobox_status})
            QCOMPARE(!w->isHidden(), rs485Rows);
        QCOMPARE(!d.spinbox_data->isHidden(), dataRow);
        QVERIFY(!d.combobox_button_type->isHidden());
        QVERIFY(!d.combobox_priority->isEnabled());
    }

    // Loading and switching the button type: the status list and the
    // process-wide type follow; the list never holds "stop" twice.
    void buttonType_data()
    {
        QTest::addColumn<int>("loadedType");
        QTest::addColumn<QStringList>("listOnLoad");
        QTest::addColumn<int>("flagOnLoad");
        QTest::newRow("three buttons") << 1 << kThree << 1;
        QTest::newRow("two buttons") << 0 << kTwo << 0;
        // A type that is neither 0 nor 1 is treated like three buttons, both in the list and in
        // the process-wide type.
        QTest::newRow("unknown type") << 4 << kThree << 1;
    }

    void buttonType()
    {
        QFETCH(int, loadedType);
        QFETCH(QStringList, listOnLoad);
        QFETCH(int, flagOnLoad);
        CurtainSetWid d(nullptr, rs485());
        // Constructing the dialog must leave the process-wide type alone; the checks after
        // setParameter() cover what loading does to it.
        QCOMPARE(curtainButtonType(), 1);
        d.setParameter(curtainOn(rs485(), loadedType));
        QCOMPARE(entries(d.combobox_status), listOnLoad);
        QCOMPARE(curtainButtonType(), flagOnLoad);

        // Going to two, three and two again would expose a "stop" that is inserted twice or not
        // removed. For the row loaded with type 0 the first call changes nothing, as the box
        // already stands at index 0.
        d.combobox_button_type->setCurrentIndex(0);
        QCOMPARE(entries(d.combobox_status), kTwo);
        QCOMPARE(curtainButtonType(), 0);
        d.combobox_button_type->setCurrentIndex(1);
        QCOMPARE(entries(d.combobox_status), kThree);
        QCOMPARE(curtainButtonType(), 1);
        d.combobox_button_type->setCurrentIndex(0);
        QCOMPARE(entries(d.combobox_status), kTwo);
    }

    // A three-button curtain leaves the process-wide type as it was.
    void threeButtonLoadKeepsTheFlag()
    {
        // The type has to start at 0 here. The three-button rows of buttonType() start at 1
        // through init(), so they would pass even if loading wrote a 1.
        setCurtainButtonType(0);
        CurtainSetWid d(nullptr, rs485());
        d.setParameter(curtainOn(rs485(), 1));
        QCOMPARE(curtainButtonType(), 0);
    }

    // The status keeps its meaning when the type changes; a status the list
    // lacks shows nothing and is saved as loaded.
    void statusAcrossTypes_data()
    {
        QTest::addColumn<int>("loadedType");
        QTest::addColumn<int>("loadedStatus");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("newType");
        QTest::addColumn<int>("savedStatus");
        // Status 2 is "open" among three entries. After the switch "open" sits at index 1, so 1 is
        // saved; the next row goes the other way, from 1 to 2.
        QTest::newRow("open, three to two") << 1 << 2 << "open" << 0 << 1;
        QTest::newRow("open, two to three") << 0 << 1 << "open" << 1 << 2;
        QTest::newRow("close kept") << 1 << 0 << "close" << 0 << 0;
        // The two-button list ends at index 1, so status 2 selects nothing. The save must return
        // the loaded 2 and not the box's index of -1.
        QTest::newRow("two buttons status 2") << 0 << 2 << "" << 0 << 2;
        QTest::newRow("status 7") << 1 << 7 << "" << 1 << 7;
    }

    void statusAcrossTypes()
    {
        QFETCH(int, loadedType);
        QFETCH(int, loadedStatus);
        QFETCH(QString, shown);
        QFETCH(int, newType);
        QFETCH(int, savedStatus);
        Curtain_S c = curtainOn(rs485(), loadedType);
        c.main.status = loadedStatus;
        Handle h;
        openCurtain(h, c);
        // The handle holds the dialog by its base class. The cast is unchecked, so it must match
        // the kind that the open call created.
        auto *d = static_cast<CurtainSetWid *>(h.dialog.get());
        QCOMPARE(d->combobox_status->currentText(), shown);
        d->combobox_button_type->setCurrentIndex(newType);
        pressOk(h);
        QCOMPARE(h.saves, 1);
        QCOMPARE(d->m_parameter.main.status, savedStatus);
        QCOMPARE(d->m_parameter.part.curtain_type, newType);
    }

    void savedFields()
    {
        Curtain_S c = curtainOn(knx());
        // Neither of these two values survives the save: data 250 comes back as 100, and the
        // function code 77/77 is replaced by 13/01, although this is a KNX panel whose rows for
        // them are hidden.
        c.main.data = 250;
        c.main.function_485 = "77/77";
        Handle h;
        openCurtain(h, c);
        auto *d = static_cast<CurtainSetWid *>(h.dialog.get());
        d->combobox_length->setCurrentIndex(Length2Byte);
        d->combobox_flag->setCurrentIndex(1);
        d->lineedit_travel_addr->setText("3.1.4");
        pressOk(h);
        QCOMPARE(h.saves, 1);
        QCOMPARE(d->m_parameter.main.length, int(Length2Byte));
        QCOMPARE(d->m_parameter.main.flag, 1);
        QCOMPARE(d->m_parameter.main.travel_addr, QStringLiteral("3/1/4"));
        QCOMPARE(d->m_parameter.main.function_485, QStringLiteral("13/01"));
        QCOMPARE(d->m_parameter.main.data, 100);
    }

    // ---- one button of the second-level page

    void partPositionAndName_data()
    {
        QTest::addColumn<int>("part");
        // The back button, part 0, is the one whose position is locked; the other three can be
        // moved.
        QTest::addColumn<bool>("movable");
        QTest::newRow("back") << 0 << false;
        QTest::newRow("open") << 1 << true;
        QTest::newRow("stop") << 2 << true;
        QTest::newRow("close") << 3 << true;
    }

    void partPositionAndName()
    {
        QFETCH(int, part);
        QFETCH(bool, movable);
        setLayoutIndex(3);   // the page layout plays no part here
        Handle h;
        openCurtainPart(h, panel(50, 480, 272), part,
                        {"button", ":/images/icons/button_set.png", QPointF(260.5, 180.0)});
        MySettingWidget *d = h.dialog.get();
        QCOMPARE(d->spinbox_x->isEnabled(), movable);
        QCOMPARE(d->spinbox_y->isEnabled(), movable);
        QCOMPARE(d->spinbox_x->maximum(), 480);
        QCOMPARE(d->spinbox_y->maximum(), 272);
        QVERIFY(!d->lineedit_name->isEnabled());
        QCOMPARE(d->lineedit_name->text(), QStringLiteral("button"));
        QVERIFY(!d->btn_icon->icon().isNull());
        // setValue() also works on a disabled spin box, so the locked part has to be left out
        // here. Otherwise the test would move it in a way the user cannot.
        if (movable)
            d->spinbox_x->setValue(300);
        pressOk(h);
        QCOMPARE(h.saves, 1);
        QCOMPARE(h.updates, 1);
        // The spin boxes hold whole numbers, so the loaded x of 260.5 is saved as 260 even when
        // nobody touches it. A moved part gets 300, and y stays at 180 in both cases.
        CurtainNode_S expected{"button", ":/images/icons/button_set.png",
                               QPointF(movable ? 300 : 260, 180)};
        QCOMPARE(h.saved, describe(expected));
    }

    void partIcon_data()
    {
        QTest::addColumn<int>("panelType");
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("iconKind");   // -1: the icon button does nothing
        QTest::newRow("knx open") << 0 << 1 << -1;
        // For the RS485 panel types the expected kind is 11 plus the part number, so part 3 gives
        // 14. Types 50, 52 and 99 share this rule.
        QTest::newRow("rs485 back") << 50 << 0 << 11;
        QTest::newRow("rs485 open") << 50 << 1 << 12;
        QTest::newRow("rs485 stop") << 52 << 2 << 13;
        QTest::newRow("rs485 close") << 99 << 3 << 14;
    }

    void partIcon()
    {
        QFETCH(int, panelType);
        QFETCH(int, part);
        QFETCH(int, iconKind);
        RecordingIcons icons;
        const CurtainNode_S node{"b", ":/x/o_1.png", QPointF(3, 4)};
        // The first pass cancels after choosing an icon and expects no save; the second presses OK
        // and expects the new image in the saved node, with name and position unchanged.
        for (bool keep : {false, true}) {
            Handle h;
            openCurtainPart(h, panel(panelType), part, node);
            h.dialog->btn_icon->click();
            // With no icon choice to make, there is nothing to keep or cancel, so the first pass
            // is enough.
            if (iconKind < 0) {
                QVERIFY(icons.calls.isEmpty());
                return;
            }
            QCOMPARE(icons.calls.size(), 1);
            QCOMPARE(icons.calls[0].kind, iconKind);
            QCOMPARE(icons.calls[0].panel.panel_type, panelType);
            QCOMPARE(icons.calls[0].parent, h.dialog.get());
            icons.choose(":/images/icons/button_set.png");
            QVERIFY(!h.dialog->btn_icon->icon().isNull());
            if (keep) {
                pressOk(h);
                CurtainNode_S expected = node;
                expected.image = ":/images/icons/button_set.png";
                QCOMPARE(h.saved, describe(expected));
            } else {
                h.dialog->btn_cancel->click();
                QCOMPARE(h.saves, 0);
            }
            // The recorder lives across both passes. Without this, the second pass would count two
            // calls and fail the check for one.
            icons.calls.clear();
        }
    }
};

QTEST_MAIN(TstCurtainDialogs)
#include "tst_curtaindialogs.moc"
