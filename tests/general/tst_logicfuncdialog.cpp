// The logic functions dialog: the address checks when an entry is left and
// on "Ok", the return to a refused entry, New and Delete, and the fields the
// dialog does not show.
#include "recordingnotifier.h"

#include "general/logicfuncsettingdialog.h"
#include "model/generalparameter.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

namespace {

// The tests compare these constants with the dialog's messages as whole strings, so they have to
// match its wording to the letter. FormatTitle belongs to FormatText; the other two texts come
// under SettingTitle.
const QString FormatTitle = QStringLiteral("Group address format error");
const QString SettingTitle = QStringLiteral("Group address setting error");
const QString FormatText =
    QStringLiteral("Group address format must be [0...15]/[0...7]/[0...255], but not be (0/0/0).");
const QString ZeroText = QStringLiteral("Group address can not be set (0/0/0).");
const QString SameText = QStringLiteral("Input group address can not the same width output group address!");

// Addresses A, B, false output, true output; "-" stands for empty.
Logic_Function entry(const QString &addresses = QStringLiteral("- - - -"))
{
    // Starting from the program's defaults leaves only the four addresses to differ, so a refusal
    // can be traced to them.
    Logic_Function f = GeneralParameter::defaultLogicFunction();
    // Exactly four words are needed, since at(3) is read below. "1/2/3 - - 1/2/3" sets input A and
    // the true output and leaves input B and the false output empty.
    QStringList a = addresses.split(' ');
    for (QString &t : a)
        if (t == "-")
            t.clear();
    f.inputs.group_addr_A = a.at(0);
    f.inputs.group_addr_B = a.at(1);
    f.group_addr_false_o = a.at(2);
    f.group_addr_true_o = a.at(3);
    return f;
}

// The delay serves as a tag: entry i carries send_delay i, so a test can tell which entries remain
// after a deletion, when the names have been given out anew.
QList<Logic_Function> entries(int n)
{
    QList<Logic_Function> list;
    for (int i = 0; i < n; ++i) {
        Logic_Function f = entry();
        f.send_delay = i;
        list << f;
    }
    return list;
}

// Bundles the dialog with what it reports. "Ok" is judged by emissions and sent, refusals by the
// notifier's messages, and the stored state by widget.logicFuncList().
struct Dialog
{
    explicit Dialog(const QList<Logic_Function> &list)
    {
        // The list is loaded before the signal is connected, so emissions counts only what happens
        // after loading.
        widget.setLogicFuncList(list);
        QObject::connect(&widget, &LogicFuncSettingDialog::sSendLogicFuncList,
                         [this](const QList<Logic_Function> &l) {
                             ++emissions;
                             sent = l;
                         });
    }
    // findChild returns null for an unknown name and the callers use the result unchecked, so a
    // renamed widget crashes the test rather than failing a comparison.
    template <class T>
    T *child(const char *name) { return widget.findChild<T *>(QLatin1String(name)); }
    QComboBox *selector() { return child<QComboBox>("comboBox_logic_func_list"); }
    QPushButton *button(const char *name) { return child<QPushButton>(name); }
    QStringList items()
    {
        QStringList out;
        for (int i = 0; i < selector()->count(); ++i)
            out << selector()->itemText(i);
        return out;
    }
    // The texts come in the order in which the messages were raised, so comparing the list also
    // checks which check ran first.
    QStringList texts() const
    {
        QStringList out;
        for (const auto &m : notifier.messages)
            out << m.text;
        return out;
    }

    // Declared before the widget, so it is in place before the dialog is built and is destroyed
    // after it.
    RecordingNotifier notifier;
    LogicFuncSettingDialog widget;
    int emissions = 0;
    // Holds only the last list sent; emissions tells whether there was one, and whether there were
    // more.
    QList<Logic_Function> sent;
};

} // namespace

// Entries live in the dialog's list while the widgets show one of them. Leaving an entry or
// pressing "Ok" writes the widgets back and runs the checks, so a test that edits a field has to
// do one of the two before it looks for the value in the list.
class TstLogicFuncDialog : public QObject
{
    Q_OBJECT

private slots:
    // The rows sit on both sides of the two limits: Delete needs at least two entries, and New
    // stops at 32.
    void buttonsFollowTheNumberOfEntries_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("newEnabled");
        QTest::addColumn<bool>("deleteEnabled");
        QTest::newRow("none: one new entry") << 0 << 1 << true << false;
        QTest::newRow("one") << 1 << 1 << true << false;
        QTest::newRow("two") << 2 << 2 << true << true;
        QTest::newRow("31") << 31 << 31 << true << true;
        QTest::newRow("32") << 32 << 32 << false << true;
    }

    void buttonsFollowTheNumberOfEntries()
    {
        QFETCH(int, count);
        QFETCH(int, shown);
        QFETCH(bool, newEnabled);
        QFETCH(bool, deleteEnabled);
        Dialog d(entries(count));
        QCOMPARE(d.selector()->count(), shown);
        QCOMPARE(d.items().first(), QStringLiteral("logic 1"));
        // The first name of a loaded list has a small letter and the later ones a capital: 32
        // entries run from "logic 1" to "Logic 32".
        QCOMPARE(d.items().last(), shown == 1 ? QStringLiteral("logic 1") : QStringLiteral("Logic %1").arg(shown));
        QCOMPARE(d.button("pushButton_add")->isEnabled(), newEnabled);
        QCOMPARE(d.button("pushButton_delete")->isEnabled(), deleteEnabled);

        d.button("pushButton_ok")->click();
        QCOMPARE(d.emissions, 1);
        QCOMPARE(d.sent.size(), shown);
        QCOMPARE(d.widget.result(), int(QDialog::Accepted));
        // An empty list is not sent back empty: the dialog makes one entry, and these two values
        // show that it carries the defaults rather than zeros.
        if (count == 0) {
            QCOMPARE(d.sent.at(0).initial_A, 1);
            QCOMPARE(d.sent.at(0).input_2_type, 3);
        }
    }

    void newAddsDefaultsUpToThirtyTwo()
    {
        // 31 entries leave room for exactly one more. The last one gets length 4 and value 99, so
        // if the new entry merely kept what the widgets showed, the zeros expected below would not
        // appear.
        QList<Logic_Function> list = entries(31);
        list[30].inputs.length_A = 4;
        list[30].inputs.value_A = 99;
        Dialog d(list);
        d.selector()->setCurrentIndex(30);
        d.button("pushButton_add")->click();
        QCOMPARE(d.items().last(), QStringLiteral("Logic 32"));
        QCOMPARE(d.widget.currentIndex(), 31);
        QCOMPARE(d.selector()->currentIndex(), 31);
        QCOMPARE(d.child<QComboBox>("comboBox_inpu_A_length")->currentIndex(), 0);
        QCOMPARE(d.child<QSpinBox>("spinBox_input_A_value")->value(), 0);
        QCOMPARE(d.child<QComboBox>("comboBox_input_2")->currentIndex(), 3);
        QVERIFY(!d.button("pushButton_add")->isEnabled());
        QVERIFY(d.button("pushButton_delete")->isEnabled());

        // Going from 32 back to 31 must enable New again.
        d.button("pushButton_delete")->click();
        QVERIFY(d.button("pushButton_add")->isEnabled());
        QCOMPARE(d.selector()->count(), 31);
    }

    void deleteDropsTheShownEntryAndRenames()
    {
        Dialog d(entries(5));
        d.selector()->setCurrentIndex(2);
        // This edit belongs to the entry about to be deleted. It has to vanish with it and not be
        // written into the entry shown next, whose delay is checked to be 0.
        d.child<QSpinBox>("spinBox_delay_output")->setValue(500);
        d.button("pushButton_delete")->click();
        QCOMPARE(d.items(), (QStringList{"Logic 1", "Logic 2", "Logic 3", "Logic 4"}));
        QCOMPARE(d.selector()->currentIndex(), 0);
        QCOMPARE(d.widget.currentIndex(), 0);
        QCOMPARE(d.child<QSpinBox>("spinBox_delay_output")->value(), 0);
        QList<int> delays;
        for (const Logic_Function &f : d.widget.logicFuncList())
            delays << f.send_delay;
        // Only the entry tagged 2 is gone and the rest keep their order, although the names now
        // run from 1 to 4 without a gap.
        QCOMPARE(delays, (QList<int>{0, 1, 3, 4}));

        // After each deletion the first entry is shown, so three more clicks take the tags 0, 1
        // and 3 and leave 4.
        for (int i = 0; i < 3; ++i)
            d.button("pushButton_delete")->click();
        QCOMPARE(d.items(), QStringList{"Logic 1"});
        QVERIFY(!d.button("pushButton_delete")->isEnabled());
        QCOMPARE(d.widget.logicFuncList().at(0).send_delay, 4);
        // click() does nothing on a disabled button, so the last entry stays.
        d.button("pushButton_delete")->click();
        QCOMPARE(d.widget.logicFuncList().size(), 1);
    }

    // Leaving the entry runs the address checks, then the input/output checks;
    // "Ok" runs them the other way round, each sequence stopping at its first failure.
    void checks_data()
    {
        QTest::addColumn<QString>("addresses");
        QTest::addColumn<QStringList>("onLeave");
        QTest::addColumn<QStringList>("onOk");
        QTest::newRow("all empty") << "- - - -" << QStringList() << QStringList();
        QTest::newRow("valid, no outputs") << "1/2/3 1/2/4 - -" << QStringList() << QStringList();
        QTest::newRow("valid") << "1/2/3 1/2/4 2/0/1 2/0/2" << QStringList() << QStringList();
        QTest::newRow("input A is the true output")
            << "1/2/3 - - 1/2/3" << QStringList{SameText} << QStringList{SameText};
        // The dots are turned into slashes before the comparison; otherwise 1.2.3 would not be
        // found equal to the output 1/2/3.
        QTest::newRow("dotted input equals stored output")
            << "1.2.3 - 1/2/3 -" << QStringList{SameText} << QStringList{SameText};
        // Both faults at once tell the two orders apart. Leaving reports the format of B and still
        // goes on to find A equal to the false output; "Ok" meets the equal addresses first and
        // stops there, so the format is never reported.
        QTest::newRow("bad B and A is the false output")
            << "1/2/3 1|2|3 1/2/3 -" << QStringList{FormatText, SameText} << QStringList{SameText};
        QTest::newRow("zero address") << "0/0/0 - - -" << QStringList{ZeroText} << QStringList{ZeroText};
        QTest::newRow("incomplete") << "- 1/2/ - -" << QStringList{FormatText} << QStringList{FormatText};
        // 16 is one above the largest first part, 15.
        QTest::newRow("bad true output") << "- - - 16/0/0" << QStringList{FormatText} << QStringList{FormatText};
    }

    void checks()
    {
        QFETCH(QString, addresses);
        QFETCH(QStringList, onLeave);
        QFETCH(QStringList, onOk);
        // The second entry is blank and passes the checks, so the messages can come only from the
        // first one.
        const QList<Logic_Function> list = {entry(addresses), entry()};

        Dialog leaving(list);
        leaving.selector()->setCurrentIndex(1);
        QCOMPARE(leaving.texts(), onLeave);
        // Row 1 was selected; a refusal brings the selector and the dialog's own index back to 0,
        // and the two must agree.
        const int back = onLeave.isEmpty() ? 1 : 0;
        QCOMPARE(leaving.selector()->currentIndex(), back);
        QCOMPARE(leaving.widget.currentIndex(), back);
        if (!onLeave.isEmpty()) {
            // Back on the entry, which shows what was stored.
            const QString a = leaving.widget.logicFuncList().at(0).inputs.group_addr_A;
            // A refused entry is stored all the same, with its dots already turned into slashes,
            // and the field is filled again from that stored text.
            QVERIFY(!a.contains('.'));
            QCOMPARE(leaving.child<QLineEdit>("lineEdit_input_A_group_addr")->text(), a);
        }

        // A fresh dialog, because leaving has already rewritten the first one's entry and filled
        // its message list.
        Dialog ok(list);
        ok.button("pushButton_ok")->click();
        QCOMPARE(ok.texts(), onOk);
        QCOMPARE(ok.emissions, onOk.isEmpty() ? 1 : 0);
        // Rejected is also the result a QDialog starts with, so for a refused "Ok" this shows that
        // the dialog was not accepted, not that it was closed.
        QCOMPARE(ok.widget.result(), int(onOk.isEmpty() ? QDialog::Accepted : QDialog::Rejected));
        for (const auto &m : ok.notifier.messages)
            QCOMPARE(m.title, m.text == FormatText ? FormatTitle : SettingTitle);
    }

    void typedDotsAreStoredAsSlashes()
    {
        Dialog d(entries(2));
        auto *field = d.child<QLineEdit>("lineEdit_result_true_group_addr");
        // The field drops the bar, and after "12." it drops the 9 as well, because the middle part
        // ends at 7. What remains is "12.", which can be typed but is incomplete, so "Ok" refuses
        // it.
        QTest::keyClicks(field, "1|2.9");
        QCOMPARE(field->text(), QStringLiteral("12."));
        d.button("pushButton_ok")->click();
        QCOMPARE(d.texts(), QStringList{FormatText});
        // setText does not go through the validator as typing does. The second "Ok" also shows
        // that the dialog can still be used after a refusal.
        field->setText("1.2.3");
        d.button("pushButton_ok")->click();
        QCOMPARE(d.emissions, 1);
        QCOMPARE(d.sent.at(0).group_addr_true_o, QStringLiteral("1/2/3"));
    }

    // Neither entry passes: the return goes one step and ends on the entry left.
    void twoFailingEntriesDoNotLoop()
    {
        // Leaving the first entry reports the zero address and turns back. Turning back leaves the
        // second entry, which reports its equal addresses, but this time no further return
        // follows; without that stop the two would send each other back for ever.
        Dialog d({entry("0/0/0 - - -"), entry("1/1/1 - 1/1/1 -")});
        d.selector()->setCurrentIndex(1);
        QCOMPARE(d.selector()->currentIndex(), 0);
        QCOMPARE(d.widget.currentIndex(), 0);
        QCOMPARE(d.texts(), (QStringList{ZeroText, SameText}));
        d.button("pushButton_ok")->click();
        QCOMPARE(d.emissions, 0);
    }

    void newAfterAFailedCheckStaysOnTheShownEntry()
    {
        Dialog d({entry("1/1/1 - 1/1/1 -")});
        // New adds an entry and moves to it, which counts as leaving the first one. That check
        // fails and the selection returns, but the added entry stays in the list. It is blank, so
        // leaving it again adds no second message.
        d.button("pushButton_add")->click();
        QCOMPARE(d.selector()->count(), 2);
        QCOMPARE(d.widget.logicFuncList().size(), 2);
        QCOMPARE(d.selector()->currentIndex(), 0);
        QCOMPARE(d.widget.currentIndex(), 0);
        QCOMPARE(d.texts(), QStringList{SameText});
    }

    void editsFollowTheirEntry()
    {
        Dialog d(entries(2));
        d.child<QComboBox>("comboBox_logic_type_A_and_B")->setCurrentIndex(2);
        d.child<QComboBox>("comboBox_send_optput_object")->setCurrentIndex(1);
        d.selector()->setCurrentIndex(1);
        // The second entry shows its own value, not the 2 just chosen for the first.
        QCOMPARE(d.child<QComboBox>("comboBox_logic_type_A_and_B")->currentIndex(), 0);
        d.child<QComboBox>("comboBox_initial_B")->setCurrentIndex(0);
        // Changing the selection is what stores the edit of initial_B, so it must reach the sent
        // list although "Ok" is pressed on the other entry.
        d.selector()->setCurrentIndex(0);
        QCOMPARE(d.child<QComboBox>("comboBox_logic_type_A_and_B")->currentIndex(), 2);
        d.button("pushButton_ok")->click();
        QCOMPARE(d.sent.at(0).logic_func_1_2, 2);
        QCOMPARE(d.sent.at(0).send_condiction, 1);
        QCOMPARE(d.sent.at(1).initial_B, 0);
        QCOMPARE(d.sent.at(1).logic_func_1_2, 0);
    }

    void fieldsNotShownComeBackUnchanged()
    {
        QList<Logic_Function> list = entries(2);
        // The values differ between the two entries, so a mix-up between them is noticed as well
        // as a loss.
        for (int i = 0; i < 2; ++i) {
            list[i].initial_C = 7 + i;
            list[i].input_3_type = 2 + i;
            list[i].logic_func_3_and_1_2 = 1 + i;
        }
        Dialog d(list);
        // Going there and back writes both entries from the widgets once, which is where fields
        // without a widget could be lost.
        d.selector()->setCurrentIndex(1);
        d.selector()->setCurrentIndex(0);
        d.button("pushButton_ok")->click();
        QCOMPARE(d.sent.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(d.sent.at(i).initial_C, 7 + i);
            QCOMPARE(d.sent.at(i).input_3_type, 2 + i);
            QCOMPARE(d.sent.at(i).logic_func_3_and_1_2, 1 + i);
        }
    }

    // Each row pairs a length box with the spin box it limits. The names are passed on as they
    // stand, so they must match the dialog's object names exactly.
    void lengthLimitsItsValue_data()
    {
        QTest::addColumn<QByteArray>("length");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("input A") << QByteArray("comboBox_inpu_A_length") << QByteArray("spinBox_input_A_value");
        QTest::newRow("input B") << QByteArray("comboBox_input_B_length") << QByteArray("spinBox_input_B_value");
        QTest::newRow("false output") << QByteArray("comboBox_result_is_false_length")
                                      << QByteArray("spinBox_result_is_false_value");
        QTest::newRow("true output") << QByteArray("comboBox_result_true_length")
                                     << QByteArray("spinBox_result_true_value");
    }

    void lengthLimitsItsValue()
    {
        QFETCH(QByteArray, length);
        QFETCH(QByteArray, value);
        Dialog d(entries(1));
        auto *box = d.child<QComboBox>(length.constData());
        auto *spin = d.child<QSpinBox>(value.constData());
        QCOMPARE(spin->maximum(), 1);
        // 300 is entered at index 5; changing to index 4 lowers the value to 255, and index 3
        // lowers the limit to 63. Index 0, shown at the start, allows only 0 and 1.
        box->setCurrentIndex(5);
        spin->setValue(300);
        box->setCurrentIndex(4);
        QCOMPARE(spin->value(), 255);
        box->setCurrentIndex(3);
        QCOMPARE(spin->maximum(), 63);
    }

    void storedValueAboveItsRangeShowsTheMaximum()
    {
        QList<Logic_Function> list = entries(1);
        // Length 2 ends at 15, so the stored 40 is shown as 15. The limit has to be set before the
        // value: with a limit of 1 still in place the box would show 1.
        list[0].length_true_o = 2;
        list[0].value_true_o = 40;
        Dialog d(list);
        QCOMPARE(d.child<QSpinBox>("spinBox_result_true_value")->value(), 15);
    }

    void cancelEmitsNothing()
    {
        Dialog d(entries(2));
        d.child<QSpinBox>("spinBox_delay_output")->setValue(9);
        // New changes the dialog's own list at once, yet neither the added entry nor the edited
        // delay may reach the receiver after a cancel.
        d.button("pushButton_add")->click();
        d.button("pushButton_cancel")->click();
        QCOMPARE(d.emissions, 0);
        QCOMPARE(d.widget.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TstLogicFuncDialog)
#include "tst_logicfuncdialog.moc"
