// The address add and edit window: what OK emits or refuses per protocol,
// typing, filling from a row text, and Return or Enter as OK.
#include "recordingnotifier.h"

#include "groupaddr/groupaddrlistaddwidget.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The window deletes itself when OK accepts or Cancel is pressed, so it is held through a
// QPointer, which turns null at that moment. The three field pointers are plain and dangle from
// then on, so they may be read only while gone() gives false.
struct Window {
    QPointer<GroupAddrListAddWidget> w;
    QLineEdit *addr = nullptr;
    QLineEdit *name = nullptr;
    QComboBox *length = nullptr;

    // The number is the panel type and decides the protocol: in these tests 0 gives KNX, 50 RS485,
    // and 100 or 200 neither. The children are looked up by object name, so renaming one in the
    // form leaves a null pointer here, and the first test that uses it crashes.
    explicit Window(int panelType)
        : w(new GroupAddrListAddWidget(nullptr, Panel_S{panelType, QSize(320, 240)}))
    {
        addr = w->findChild<QLineEdit *>("lineEdit_addr");
        name = w->findChild<QLineEdit *>("lineEdit_name");
        length = w->findChild<QComboBox *>("comboBox_length");
    }
    // Covers both endings: after a refused OK the window is still alive and is freed here, and
    // after an accepted one the pointer is null, which delete ignores.
    ~Window() { delete w.data(); }

    // QPushButton::click() emits at once, so whatever OK or Cancel sends has reached the spies
    // when this returns. It needs a live window, because the button is looked up through w each
    // time.
    void click(const char *button) { w->findChild<QPushButton *>(button)->click(); }
    // Whether the window is gone once deferred deletes ran.
    bool gone()
    {
        // A test function runs outside an event loop that would carry out deleteLater(), so the
        // deferred deletes are delivered by hand. The null receiver means those of all objects,
        // not just this window's.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return w.isNull();
    }
};

} // namespace

class TstGroupAddrListAdd : public QObject
{
    Q_OBJECT
private slots:
    void okChecksTheAddress_data()
    {
        QTest::addColumn<int>("panelType");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("emitted");   // empty: refused
        // The title decides which branch a row takes in the test: empty means OK accepts and
        // emits, anything else means it refuses with this title and the text in the next column.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");

        const QString knxFormat =
            "Group address format must be [0...15]/[0...7]/[0...255], but not be (0/0/0).";
        // Dots are accepted as separators but do not leave the window: 1.2.3 goes out as 1/2/3,
        // and the next row shows the two separators mixed.
        QTest::newRow("KNX with dots") << 0 << "1.2.3" << "1/2/3" << "" << "";
        QTest::newRow("KNX mixed") << 0 << "15.7/255" << "15/7/255" << "" << "";
        QTest::newRow("KNX blank") << 0 << "" << "" << "Address Blank" << "Group address is blank!";
        // All three parts are inside their ranges, so this refusal has a title and text of its own
        // instead of the format error.
        QTest::newRow("KNX 0.0.0") << 0 << "0.0.0" << "" << "Group address setting error"
                                   << "Group address can not be set (0/0/0).";
        QTest::newRow("KNX incomplete") << 0 << "1/2" << "" << "Group address format error" << knxFormat;
        // The bar is no separator for OK. The filter on typing drops it as well, see
        // setUpByProtocol, but text set by code gets past that filter.
        QTest::newRow("KNX |") << 0 << "1|2|3" << "" << "Group address format error" << knxFormat;
        // The first value past the main group's range of 0 to 15.
        QTest::newRow("KNX main 16") << 0 << "16/0/1" << "" << "Group address format error" << knxFormat;
        // As a number 03 would be in range, so the check looks at how a part is written and not
        // just at its value.
        QTest::newRow("KNX leading zero") << 0 << "1/2/03" << "" << "Group address format error" << knxFormat;
        // The trailing blank makes an otherwise good address fail; OK does not trim before
        // checking.
        QTest::newRow("KNX not trimmed") << 0 << "1/2/3 " << "" << "Group address format error" << knxFormat;

        const QString rsFormat = "Group address format must be [0...255]/[0...255].";
        // RS485 addresses have two parts, and the dot is turned into a slash here too. A third
        // part, as in the last RS485 row, is a format error.
        QTest::newRow("RS485 with dot") << 50 << "12.34" << "12/34" << "" << "";
        QTest::newRow("RS485 blank") << 50 << "" << "" << "Address Blank" << "Address is blank!";
        QTest::newRow("RS485 |") << 50 << "12|34" << "" << "Group address format error" << rsFormat;
        // One past the top of the range, since each part goes up to 255.
        QTest::newRow("RS485 256") << 50 << "256/1" << "" << "Group address format error" << rsFormat;
        QTest::newRow("RS485 three parts") << 50 << "1/2/3" << "" << "Group address format error" << rsFormat;

        // Without a known protocol there is no format check, yet the dot is still replaced: a.b is
        // emitted as a/b.
        QTest::newRow("neither, any text") << 100 << "a.b" << "a/b" << "" << "";
    }
    void okChecksTheAddress()
    {
        QFETCH(int, panelType);
        QFETCH(QString, typed);
        QFETCH(QString, emitted);
        QFETCH(QString, title);
        QFETCH(QString, text);
        // Collects the messages that OK raises, so that a refusal can be checked by its icon,
        // title and text.
        RecordingNotifier rec;
        Window win(panelType);
        QSignalSpy added(win.w.data(), &GroupAddrListAddWidget::eAddGroupAddr);
        QSignalSpy edited(win.w.data(), &GroupAddrListAddWidget::eEditGroupAddr);
        // setText() does not run a line edit's validator, unlike typed keys. That puts text such
        // as 1|2|3 in front of OK's own check.
        win.addr->setText(typed);
        // The box offers 1 Bit, 2 Bit, 4 Bit, 6 Bit, 1 Byte and 2 Byte, so index 5 is the 2 Byte
        // expected in the signal below.
        win.length->setCurrentIndex(5);
        win.name->setText("Pump");
        win.click("pushButton_ok");

        // The window was not put into edit mode, so the edit signal must stay silent whether the
        // address is accepted or refused.
        QCOMPARE(edited.count(), 0);
        if (title.isEmpty()) {
            QCOMPARE(rec.messages.size(), 0);
            QCOMPARE(added.count(), 1);
            // The arguments go out in the order address, length text, name. The length is sent as
            // the box shows it, not as a code.
            QCOMPARE(added.at(0), (QVariantList{emitted, "2 Byte", "Pump"}));
            QVERIFY(win.gone());
        } else {
            QCOMPARE(added.count(), 0);
            QCOMPARE(rec.messages.size(), 1);
            QCOMPARE(rec.messages.at(0).icon, Notifier::Information);
            QCOMPARE(rec.messages.at(0).title, title);
            QCOMPARE(rec.messages.at(0).text, text);
            // A refusal must leave the window alive, which is also what makes reading its address
            // field on the next line valid.
            QVERIFY(!win.gone());
            QCOMPARE(win.addr->text(), typed);   // kept for correction
        }
    }

    void neitherProtocolEmitsEvenBlank()
    {
        RecordingNotifier rec;
        Window win(200);
        QSignalSpy added(win.w.data(), &GroupAddrListAddWidget::eAddGroupAddr);
        win.click("pushButton_ok");
        QCOMPARE(added.count(), 1);
        // The first argument of the one emission is the address. QString compares null and empty
        // as equal, so either would pass; what counts is that a blank field was sent without the
        // "Address Blank" message that KNX and RS485 give.
        QCOMPARE(added.at(0).at(0).toString(), QString());
        QVERIFY(rec.messages.isEmpty());
    }

    void setUpByProtocol_data()
    {
        QTest::addColumn<int>("panelType");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("lengthShown");
        QTest::addColumn<QString>("typed");
        // What the address field holds after the keys in "typed" were pressed one by one.
        QTest::addColumn<QString>("kept");
        // The field refuses single characters as they come: the bar and the x are dropped, the dot
        // and the slash stay, and 1.2|/3x ends as 1.2/3. The dot becomes a slash only when OK
        // runs.
        QTest::newRow("KNX") << 0 << "group addr" << true << "1.2|/3x" << "1.2/3";
        // After the 1, the 6 would make 16 and is refused. The remaining keys still arrive, so
        // 16/1/1 ends as 1/1/1 and not as an empty field.
        QTest::newRow("KNX, main over 15") << 0 << "group addr" << true << "16/1/1" << "1/1/1";
        // The bar is dropped and the 4 after it joins the 3, giving 12.34. RS485 rows carry no
        // length, so the length box and its label are hidden.
        QTest::newRow("RS485") << 50 << "addr" << false << "12.3|4" << "12.34";
        QTest::newRow("neither") << 100 << "Addr." << true << "a|b" << "a|b";
    }
    void setUpByProtocol()
    {
        QFETCH(int, panelType);
        QFETCH(QString, label);
        QFETCH(bool, lengthShown);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        Window win(panelType);
        QCOMPARE(win.w->windowTitle(), QString("Add dialog"));
        QCOMPARE(win.w->findChild<QLabel *>("label")->text(), label);
        // isHidden() is used because the window is never shown in this test: isVisible() would be
        // false for every child, whereas isHidden() tells whether the child itself was hidden.
        QCOMPARE(!win.length->isHidden(), lengthShown);
        QCOMPARE(!win.w->findChild<QLabel *>("label_2")->isHidden(), lengthShown);
        QCOMPARE(win.length->currentText(), QString("1 Bit"));
        // keyClicks() sends separate key events, so the field judges each character against what
        // it already holds.
        QTest::keyClicks(win.addr, typed);
        QCOMPARE(win.addr->text(), kept);
    }

    void editFillsFromRowText_data()
    {
        QTest::addColumn<int>("panelType");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("addr");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("name");

        // A KNX row reads address;length;name. An RS485 row, further down, has no length and reads
        // address;name.
        QTest::newRow("KNX") << 0 << "1/2/3;2 Byte;Heat" << "1/2/3" << "2 Byte" << "Heat";
        // A length the box does not offer is shown as the row has it and kept.
        QTest::newRow("KNX, 2 Byte(float)") << 0 << "3/1/1;2 Byte(float);Setpoint AC" << "3/1/1"
                                            << "2 Byte(float)" << "Setpoint AC";
        QTest::newRow("KNX, 2 Byte(signed)") << 0 << "3/1/2;2 Byte(signed);Offset" << "3/1/2"
                                             << "2 Byte(signed)" << "Offset";
        QTest::newRow("KNX, 1 Byte(0...100%)") << 0 << "3/1/3;1 Byte(0...100%);Blind" << "3/1/3"
                                               << "1 Byte(0...100%)" << "Blind";
        // Any length text is taken over, even one that names no KNX length the box knows, so that
        // editing a row does not silently change it.
        QTest::newRow("KNX, unknown length") << 0 << "1/2/3;4 Byte;Heat" << "1/2/3" << "4 Byte" << "Heat";
        QTest::newRow("KNX, no length") << 0 << "1/2/3;;Heat" << "1/2/3" << "" << "Heat";
        // The full name counts as the box's own 1 Byte. Here the text sent on OK therefore differs
        // from the text in the row.
        QTest::newRow("KNX, full name of a length") << 0 << "1/2/3;1 Byte(unsigned);Heat" << "1/2/3"
                                                    << "1 Byte" << "Heat";
        // Lengths are matched with regard to case, so "2 byte" is not the offered "2 Byte" and is
        // kept as a text of its own.
        QTest::newRow("KNX, length differs in case") << 0 << "1/2/3;2 byte;Heat" << "1/2/3" << "2 byte" << "Heat";
        // Only the first two semicolons separate fields; everything after them belongs to the
        // name.
        QTest::newRow("KNX, name with ;") << 0 << "1/2/3;1 Byte;a;b" << "1/2/3" << "1 Byte" << "a;b";
        QTest::newRow("KNX, empty name") << 0 << "1/2/3;1 Byte;" << "1/2/3" << "1 Byte" << "";
        // A KNX row needs all three fields. With two, nothing is filled in and the window keeps
        // its blank address and its first length, 1 Bit.
        QTest::newRow("KNX, two parts") << 0 << "1/2/3;2 Byte" << "" << "1 Bit" << "";
        // The hidden length box stays at its first entry, and OK sends that 1 Bit along with the
        // RS485 address.
        QTest::newRow("RS485") << 50 << "12/34;Pump" << "12/34" << "1 Bit" << "Pump";
        QTest::newRow("RS485, one part") << 50 << "12/34" << "" << "1 Bit" << "";
        // With neither protocol the row text is not taken apart at all, even though it would be a
        // good KNX row.
        QTest::newRow("neither") << 100 << "1/2/3;2 Byte;Heat" << "" << "1 Bit" << "";
    }
    void editFillsFromRowText()
    {
        QFETCH(int, panelType);
        QFETCH(QString, row);
        QFETCH(QString, addr);
        QFETCH(QString, length);
        QFETCH(QString, name);
        RecordingNotifier rec;
        Window win(panelType);
        QSignalSpy added(win.w.data(), &GroupAddrListAddWidget::eAddGroupAddr);
        QSignalSpy edited(win.w.data(), &GroupAddrListAddWidget::eEditGroupAddr);
        // Edit mode changes the title and makes OK send eEditGroupAddr in place of eAddGroupAddr.
        win.w->setEditMode(true);
        win.w->setEditData(row);
        QCOMPARE(win.w->windowTitle(), QString("Edit Addr."));
        QCOMPARE(win.addr->text(), addr);
        QCOMPARE(win.length->currentText(), length);
        QCOMPARE(win.name->text(), name);

        // Rows that fill nothing end here: there is no address to send back.
        if (addr.isEmpty())
            return;
        win.click("pushButton_ok");
        QCOMPARE(added.count(), 0);
        QCOMPARE(edited.count(), 1);
        // OK sends back what the fields show, so a length outside the offered six, such as 2
        // Byte(float), survives an edit in which nothing was touched.
        QCOMPARE(edited.at(0), (QVariantList{addr, length, name}));
    }

    // The row's own length stands after the six offered ones; another choice replaces it.
    void keptLengthGivesWayToAChoice()
    {
        RecordingNotifier rec;
        Window win(0);
        QSignalSpy edited(win.w.data(), &GroupAddrListAddWidget::eEditGroupAddr);
        win.w->setEditMode(true);
        win.w->setEditData("3/1/1;2 Byte(float);Setpoint AC");
        QStringList items;
        for (int i = 0; i < win.length->count(); ++i)
            items << win.length->itemText(i);
        // The row's length is added as a seventh entry, which leaves indexes 0 to 5 pointing at
        // the same lengths as in a window without a row.
        QCOMPARE(items, (QStringList{"1 Bit", "2 Bit", "4 Bit", "6 Bit", "1 Byte", "2 Byte", "2 Byte(float)"}));
        // Index 1 is 2 Bit. The choice must win over the 2 Byte(float) that came with the row.
        win.length->setCurrentIndex(1);
        win.click("pushButton_ok");
        QCOMPARE(edited.count(), 1);
        QCOMPARE(edited.at(0), (QVariantList{"3/1/1", "2 Bit", "Setpoint AC"}));
    }

    void returnOrEnterRunsOk_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("emitted");
        QTest::addColumn<int>("messages");
        QTest::newRow("Return, good") << int(Qt::Key_Return) << "1.2.3" << 1 << 0;
        QTest::newRow("Enter, good") << int(Qt::Key_Enter) << "1/2/3" << 1 << 0;
        // Return goes through the same check as the button: 0.0.0 gives one message, no signal,
        // and the window stays.
        QTest::newRow("Return, refused") << int(Qt::Key_Return) << "0.0.0" << 0 << 1;
        QTest::newRow("other key") << int(Qt::Key_Space) << "1/2/3" << 0 << 0;
    }
    void returnOrEnterRunsOk()
    {
        QFETCH(int, key);
        QFETCH(QString, typed);
        QFETCH(int, emitted);
        QFETCH(int, messages);
        RecordingNotifier rec;
        Window win(0);
        QSignalSpy added(win.w.data(), &GroupAddrListAddWidget::eAddGroupAddr);
        win.addr->setText(typed);
        // The key is sent to the address field and not to the window itself, so Return has to work
        // while the installer is still in the field.
        QTest::keyClick(win.addr, Qt::Key(key));
        QCOMPARE(added.count(), emitted);
        QCOMPARE(rec.messages.size(), messages);
        // The window must close exactly when an address was emitted; a refused address and the
        // other key both leave it open.
        QCOMPARE(win.gone(), emitted == 1);
    }

    void cancelEmitsNothing()
    {
        Window win(0);
        QSignalSpy added(win.w.data(), &GroupAddrListAddWidget::eAddGroupAddr);
        // The address is a good one, so the missing signal can only be due to Cancel.
        win.addr->setText("1/2/3");
        win.click("pushButton_cancel");
        QCOMPARE(added.count(), 0);
        QVERIFY(win.gone());
    }
};

QTEST_MAIN(TstGroupAddrListAdd)
#include "tst_groupaddrlistadd.moc"
