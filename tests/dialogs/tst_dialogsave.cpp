// What "ok" does in every settings dialog: the order in which addresses are
// checked, one message per refused save with the fields kept as typed, the
// stored "/" form, and records that come back whole, also with codes their
// lists do not hold.

#include "dialogtestsupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

using namespace dialogtest;

namespace {

struct Texts {
    QString valid;        // typed with "."; accepted
    QString validStored;  // how it is saved
    QString firstBad;     // the refusal expected first
    QString laterBad;     // a refusal with another message, in later fields
    // Title of the message expected for firstBad. laterBad has to lead to a different one,
    // otherwise checkOrder() could not tell which field was reported.
    QString firstTitle;
};

// Panel types below 50 take addresses of three parts, the others of two. The same text can
// therefore change sides: "1/2/3" is the stored form for the first group and a refused entry for
// the second.
Texts textsFor(const Panel_S &p)
{
    if (p.panel_type < 50)
        return {"1.2.3", "1/2/3", "0.0.0", "16/0/0", "Group address setting error"};
    return {"1.2", "1/2", "256.1", "1/2/3", "Group address format error"};
}

} // namespace

class TstDialogSave : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(testsupport::registerImages());
        QVERIFY(usePanel(knx()));
    }
    // recordsComeBackWhole() sets the index to 2, which would otherwise carry over to the next
    // row.
    void init() { setLayoutIndex(0); }

    // For each address in turn: the ones before it valid, it refused, the ones
    // after it refused with another message. Exactly the message of that
    // address shows, nothing is emitted and every field keeps its text.
    void checkOrder_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Panel_S>("panel");
        QTest::newRow("switch knx") << Kind::SwitchKnx << knx();
        QTest::newRow("switch rs485") << Kind::SwitchRs485 << rs485();
        QTest::newRow("dimming knx") << Kind::DimmingKnx << knx();
        QTest::newRow("dimming rs485") << Kind::DimmingRs485 << rs485();
        QTest::newRow("curtain knx") << Kind::Curtain << knx();
        QTest::newRow("curtain rs485") << Kind::Curtain << rs485();
        QTest::newRow("scene knx") << Kind::Scene << knx();
        QTest::newRow("scene rs485") << Kind::Scene << rs485();
        QTest::newRow("custom knx") << Kind::CustomKnx << knx();
        QTest::newRow("custom rs485") << Kind::CustomRs485 << rs485();
    }

    void checkOrder()
    {
        QFETCH(Kind, kind);
        QFETCH(Panel_S, panel);
        const Texts t = textsFor(panel);
        // Opened only to count the address fields, which depend on the dialog and are not written
        // down in the data rows.
        Handle probe;
        openNew(probe, kind, panel);
        const int fields = probe.addressEdits.size();
        // With no field found the loop below would not run at all and the order would go
        // unchecked.
        QVERIFY(fields >= 1);

        // With three fields and bad at 1, the texts are valid, firstBad, laterBad. A dialog that
        // checked the last field before the middle one would show the wrong title.
        for (int bad = 0; bad < fields; ++bad) {
            // A fresh notifier and dialog for each round, so messages and save counts start from
            // zero.
            RecordingNotifier notes;
            Handle h;
            openNew(h, kind, panel);
            // The dialog must really be shown, since one that was never visible would fail the
            // isVisible() check after a correct refusal.
            h.dialog->show();
            QStringList typed;
            for (int i = 0; i < fields; ++i) {
                typed << (i < bad ? t.valid : i == bad ? t.firstBad : t.laterBad);
                h.addressEdits[i]->setText(typed.last());
            }
            pressOk(h);
            // The data row does not tell which round failed, so the field index goes into the
            // failure text.
            const QString where = QStringLiteral("field %1").arg(bad);
            QVERIFY2(notes.messages.size() == 1, qPrintable(where));
            QVERIFY2(notes.messages[0].title == t.firstTitle, qPrintable(where));
            QCOMPARE(h.saves, 0);
            QCOMPARE(h.updates, 0);
            QVERIFY(h.dialog->isVisible());
            // The valid fields before the bad one are compared as well: "1.2.3" must not have been
            // rewritten to "1/2/3" by a save that was then refused.
            for (int i = 0; i < fields; ++i)
                QCOMPARE(h.addressEdits[i]->text(), typed[i]);
        }

        // All valid: saved once, in the stored form.
        RecordingNotifier notes;
        Handle h;
        openNew(h, kind, panel);
        h.dialog->show();
        // as_const keeps the range loop from detaching the Qt container.
        for (QLineEdit *e : std::as_const(h.addressEdits))
            e->setText(t.valid);
        pressOk(h);
        QVERIFY(notes.messages.isEmpty());
        QCOMPARE(h.saves, 1);
        QCOMPARE(h.updates, 1);
        QCOMPARE(h.dialog->result(), int(QDialog::Accepted));
        // Builds a list with one stored text per field; with two fields on KNX that is "1/2/3"
        // twice, although "1.2.3" was typed.
        QCOMPARE(h.storedAddresses(), QStringList(QList<QString>(fields, t.validStored)));
    }

    // A refused save keeps the dialog usable: fixing the address saves.
    void refusalThenCorrection()
    {
        // One notifier covers both presses, so a count still at 1 after the second press means
        // that no new message came.
        RecordingNotifier notes;
        Handle h;
        openNew(h, Kind::SwitchKnx, knx());
        h.addressEdits[0]->setText(QStringLiteral("1/2/3"));
        // The middle part of a three-part group address goes up to 7, so 8 is refused here and the
        // 7 typed later is accepted.
        h.addressEdits[1]->setText(QStringLiteral("1/8/0"));
        pressOk(h);
        QCOMPARE(notes.messages.size(), 1);
        QCOMPARE(h.saves, 0);
        h.addressEdits[1]->setText(QStringLiteral("1/7/0"));
        pressOk(h);
        QCOMPARE(notes.messages.size(), 1);
        QCOMPARE(h.saves, 1);
        QCOMPARE(h.storedAddresses(), (QStringList{"1/2/3", "1/7/0"}));
    }

    // Loaded and saved without edits, a record comes back as it went in (the
    // position in whole numbers), whatever codes it holds: no list ever saves -1.
    void recordsComeBackWhole_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("odd");
        // Nine dialogs, each with plain and with odd codes, give 18 rows.
        for (bool odd : {false, true}) {
            const char *suffix = odd ? " out-of-list codes" : " plain";
            for (auto [name, kind] : {std::pair{"switch knx", Kind::SwitchKnx},
                                      std::pair{"switch rs485", Kind::SwitchRs485},
                                      std::pair{"dimming knx", Kind::DimmingKnx},
                                      std::pair{"dimming rs485", Kind::DimmingRs485},
                                      std::pair{"curtain knx", Kind::Curtain},
                                      std::pair{"scene knx", Kind::Scene},
                                      std::pair{"custom knx", Kind::CustomKnx},
                                      std::pair{"custom rs485", Kind::CustomRs485},
                                      std::pair{"curtain button", Kind::CurtainPart}})
                QTest::newRow(qPrintable(QString(name) + suffix)) << kind << odd;
        }
    }

    void recordsComeBackWhole()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, odd);
        setLayoutIndex(2);
        Handle h;
        // Each case describes its record as text, so one comparison at the end serves all the
        // record types.
        QString expected;
        // Both fractions are dropped, not rounded: 33.7 must come back as 33 and 41.2 as 41.
        const QPointF pos(33.7, 41.2);
        const QPointF whole(33, 41);

        switch (kind) {
        case Kind::SwitchKnx:
        case Kind::SwitchRs485: {
            Switch_S s = recordOn<Switch_S>(kind == Kind::SwitchKnx ? knx() : rs485());
            s.name = "Lamp"; s.image = ":/x/1.png"; s.pos = pos;
            s.knx = {odd ? 7 : 2, odd ? 9 : 0, "1/1/2", "1/1/1"};
            s.addr_485 = kind == Kind::SwitchRs485 ? "3/4" : "";
            s.function_485 = "11/05"; s.status = odd ? 4 : 1; s.data = 7;
            openSwitch(h, kind, s);
            // Changed only after the dialog was loaded with the fractional position, so this is
            // the expected result and not the input. The other cases do the same.
            s.pos = whole;
            expected = describe(s);
            break;
        }
        case Kind::DimmingKnx:
        case Kind::DimmingRs485: {
            Dimming_S d = recordOn<Dimming_S>(kind == Kind::DimmingKnx ? knx() : rs485());
            d.name = "Dim"; d.image = ":/x/2.png"; d.pos = pos;
            d.knx = {odd ? 5 : 0, odd ? 8 : 1, odd ? 6 : 3, odd ? 9 : 5, "1/0/1", "1/0/3", "1/0/2"};
            d.interval_period = 7;
            d.addr_485 = kind == Kind::DimmingRs485 ? "9/9" : "";
            d.data = 55; d.status = 3;
            d.mode = odd ? 4 : 1;
            d.function_485 = odd ? "11/07" : "11/02";
            // Values inside the nested nodes are set too, so that a save which lost them can show
            // up in the comparison.
            d.dim_nodes[1].name = "down"; d.dim_nodes[2].size = QSize(5, 6);
            openDimming(h, kind, d);
            d.pos = whole;
            expected = describe(d);
            break;
        }
        case Kind::Curtain: {
            Curtain_S c = curtainOn(knx(), odd ? 3 : 0);
            c.main.name = "Blind"; c.main.image = ":/x/3.png"; c.main.pos = pos;
            c.main.length = odd ? 8 : 5; c.main.priority = odd ? 6 : 1;
            c.main.travel_addr = "2/0/1"; c.main.stop_addr = "2/0/2";
            c.main.flag = odd ? 2 : 1; c.main.data = 40; c.main.status = odd ? 5 : 1;
            c.part.text = "t"; c.part.open.name = "open"; c.part.open.pos = QPointF(1.5, 2.5);
            c.part.back.image = ":/x/back.png";
            openCurtain(h, c);
            c.main.pos = whole;
            // Set after loading, for the expected record only: the saved curtain must carry this
            // code.
            c.main.function_485 = "13/01";
            expected = describe(c);
            break;
        }
        case Kind::Scene: {
            Scene_S s = recordOn<Scene_S>(knx());
            s.name = "Evening"; s.image = ":/x/4.png"; s.pos = pos;
            // The odd code is -2 and not -1, because -1 is the index a combo box reports when
            // nothing is selected; a list that saved its index would then go unnoticed.
            s.length = odd ? 7 : 3; s.priority = odd ? -2 : 0; s.group_add = "3/3/3";
            s.value1 = 40; s.value2 = 12; s.flag = odd ? 3 : 1;
            s.function_485 = "12/09"; s.status = 2; s.data = 5;
            openScene(h, s);
            s.pos = whole;
            expected = describe(s);
            break;
        }
        case Kind::CustomKnx:
        case Kind::CustomRs485: {
            Customize_S c = recordOn<Customize_S>(kind == Kind::CustomKnx ? knx() : rs485());
            c.name = "Seq"; c.image = ":/x/5.png"; c.pos = pos;
            c.priority = odd ? 11 : 2; c.num = 4;
            // Writing by index needs a record that already has six telegrams. They are numbered 0
            // to 5 with addresses "4/0/1" to "4/0/6" on KNX, more than the 4 in num, and only the
            // third gets the odd length 12.
            for (int i = 0; i < 6; ++i)
                c.telegrams[i] = {odd && i == 2 ? 12 : i, kind == Kind::CustomKnx ? QStringLiteral("4/0/%1").arg(i + 1) : QString(), i};
            // One telegram beyond the six, which has to survive the save as well.
            if (odd)
                c.telegrams.append({1, "5/5/5", 2});
            if (kind == Kind::CustomRs485) {
                c.addr_485 = "7/8";
                c.function_485 = "A1/0f";
            }
            c.data = 9; c.status = 4;
            openCustom(h, kind, c);
            c.pos = whole;
            // This telegram went in with value 2 and is expected back as 1, the top of that range.
            // The RS485 dialog is expected to keep the 2.
            if (odd && kind == Kind::CustomKnx)
                c.telegrams[2].value = 1;   // a length without an entry gives the value 0..1
            expected = describe(c);
            break;
        }
        case Kind::CurtainPart: {
            CurtainNode_S n{"open", ":/x/o_1.png", pos};
            openCurtainPart(h, rs485(), odd ? 3 : 1, n);
            n.pos = whole;
            expected = describe(n);
            break;
        }
        }
        // Created after loading, so it collects just the messages of the save; a record with odd
        // codes must be accepted without any.
        RecordingNotifier notes;
        pressOk(h);
        QVERIFY(notes.messages.isEmpty());
        QCOMPARE(h.saves, 1);
        QCOMPARE(h.saved, expected);
    }
};

QTEST_MAIN(TstDialogSave)
#include "tst_dialogsave.moc"
