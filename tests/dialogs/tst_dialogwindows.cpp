// Windows the settings dialogs open on top of themselves (the telegram
// window, the icon selection) and the switch dialogs' own key handling.

#include "dialogtestsupport.h"

#include "dialogs/installdialogs.h"
#include "model/rs485verifymode.h"
#include "rs485/crc_check.h"
#include "rs485/messageshow.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

using namespace dialogtest;

namespace {

// The telegram windows on screen.
QList<MessageShow *> telegramWindows()
{
    // Only visible windows count. A closed window with WA_DeleteOnClose stays in topLevelWidgets()
    // until its deferred delete runs, so without the visibility test a window closed by an earlier
    // data row could still be found.
    QList<MessageShow *> found;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *m = qobject_cast<MessageShow *>(w); m && m->isVisible())
            found << m;
    }
    return found;
}

// The program's telegram window, for one test.
struct InstalledTelegramWindow {
    // The creator is global state. Clearing it in the destructor also covers a failing QCOMPARE,
    // which returns from the test function early, so later tests do not open real windows.
    InstalledTelegramWindow() { installDialogs(); }
    ~InstalledTelegramWindow() { TelegramWindowFactory::setCreator({}); }
};

} // namespace

// Each test opens a dialog through a Handle, which collects the saves and updates. Recorders take
// the place of the telegram window, the icon selection and the message boxes, except where
// installDialogs() puts in the real telegram window.
class TstDialogWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip every test function of the class.
        QVERIFY(testsupport::registerImages());
        QVERIFY(usePanel(rs485()));
    }
    void init() { setLayoutIndex(0); }
    // Runs after every data row, failed ones too, so a verify mode set halfway through a test does
    // not reach the next row.
    void cleanup() { setRs485VerifyMode(0); }

    // Each RS485 telegram button opens the window for the text as typed, with
    // the verify mode current at the press; an empty field opens nothing.
    void showMessage_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("kindText");   // empty: the typed function code
        QTest::addColumn<int>("value");
        // The 7 is what showMessage() puts into the switch dialog's data box. The other rows get
        // no value typed, so their numbers are what a newly opened dialog sends.
        QTest::newRow("switch") << Kind::SwitchRs485 << "switch" << 7;
        QTest::newRow("dimming") << Kind::DimmingRs485 << "dimming" << 50;
        QTest::newRow("curtain") << Kind::Curtain << "curtain" << 1;
        QTest::newRow("scene") << Kind::Scene << "scene" << 0;
        QTest::newRow("custom") << Kind::CustomRs485 << "" << 0;
    }

    void showMessage()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, kindText);
        QFETCH(int, value);
        RecordingTelegrams windows;
        Handle h;
        openNew(h, kind, rs485());
        // The cast succeeds for the switch row only; the other kinds keep their opening value.
        if (auto *s = dynamic_cast<SwitchSetWid_Rs485 *>(h.dialog.get()))
            s->spinbox_data->setValue(7);
        if (h.functionEdit)
            h.functionEdit->setText("1a.02");

        // The function code is already filled in for the custom kind, so at this press only the
        // empty address can hold the window back.
        h.showMessage();
        QVERIFY(windows.calls.isEmpty());

        QLineEdit *address = h.addressEdits.last();   // the RS485 address
        address->setText("12.3");
        // Two presses in one open dialog under different modes: the first call must carry Xor and
        // the second Modbus, which fails if the mode is read once when the dialog opens.
        setRs485VerifyMode(Rs485VerifyXor);
        h.showMessage();
        setRs485VerifyMode(Rs485VerifyModbus);
        h.showMessage();
        QCOMPARE(windows.calls.size(), 2);
        QCOMPARE(windows.calls[0].address, QStringLiteral("12.3"));
        // An empty kindText stands for the custom row, where the typed code itself is passed on.
        // Like the address "12.3", it keeps its dots at this stage.
        QCOMPARE(windows.calls[0].kind, kindText.isEmpty() ? QStringLiteral("1a.02") : kindText);
        QCOMPARE(windows.calls[0].value, value);
        QCOMPARE(windows.calls[0].verifyMode, Rs485VerifyXor);
        QCOMPARE(windows.calls[1].verifyMode, Rs485VerifyModbus);
        QCOMPARE(h.saves, 0);
        QCOMPARE(address->text(), QStringLiteral("12.3"));

        // The address is still filled, so now the missing function code alone must stop the press
        // and the count stays at 2.
        if (h.functionEdit) {
            h.functionEdit->clear();
            h.showMessage();
            QCOMPARE(windows.calls.size(), 2);
        }
    }

    // With the program's hooks installed the button opens the message window
    // itself: the kind's telegrams, framed with the verify mode of the press.
    void showMessageOpensTheMessageWindow_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("function");   // of the first telegram, "Open message"
        QTest::newRow("switch") << Kind::SwitchRs485 << "Switch-Message display window" << "11/01";
        QTest::newRow("dimming") << Kind::DimmingRs485 << "Dimming-Message display window" << "11/02";
        QTest::newRow("curtain") << Kind::Curtain << "Curtain-Message display window" << "13/01";
        QTest::newRow("scene") << Kind::Scene << "Scene-Message display window" << "12/00";
        QTest::newRow("custom") << Kind::CustomRs485 << "Custom-Message display window" << "1a/02";
    }

    void showMessageOpensTheMessageWindow()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, title);
        QFETCH(QString, function);
        InstalledTelegramWindow installed;
        Handle h;
        openNew(h, kind, rs485());
        if (h.functionEdit)
            h.functionEdit->setText("1a.02");

        h.showMessage();
        QVERIFY(telegramWindows().isEmpty());

        h.addressEdits.last()->setText("12.3");
        setRs485VerifyMode(Rs485VerifyXor);
        h.showMessage();
        // The mode changes only after the window is open. The field compared below must still be
        // framed with Xor, the mode of the press.
        setRs485VerifyMode(Rs485VerifyModbus);
        const QList<MessageShow *> windows = telegramWindows();
        QCOMPARE(windows.size(), 1);
        MessageShow *window = windows.first();
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(window->windowModality(), Qt::ApplicationModal);
        QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
        const QList<QLineEdit *> fields = window->findChildren<QLineEdit *>();
        QVERIFY(!fields.isEmpty());
        // The expected telegram is built from the slash forms: the typed "12.3" has become "12/3",
        // and in the custom row "1a.02" has become "1a/02".
        QCOMPARE(fields.first()->text(), CRC_check().sendMessage("12/3", function, 1, Rs485VerifyXor));
        QCOMPARE(h.saves, 0);
        // Closing hides the window at once, so the next row's check for no telegram windows starts
        // from none.
        window->close();
    }

    void showMessageWithoutWindowInstalled()
    {
        // No creator is set here, since InstalledTelegramWindow clears its own on leaving. A press
        // with an address typed must simply return and save nothing.
        Handle h;
        openNew(h, Kind::SwitchRs485, rs485());
        h.addressEdits[0]->setText("1/2");
        h.showMessage();
        QCOMPARE(h.saves, 0);
    }

    // The icon button asks for the control's icon kind; the chosen icon is
    // saved only with "ok".
    void iconChoice_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Panel_S>("panel");
        QTest::addColumn<int>("iconKind");
        // The icon kind follows the control and not the protocol: both switch rows expect 0, both
        // dimming rows 1 and both custom rows 4.
        QTest::newRow("switch knx") << Kind::SwitchKnx << knx() << 0;
        QTest::newRow("switch rs485") << Kind::SwitchRs485 << rs485() << 0;
        QTest::newRow("dimming knx") << Kind::DimmingKnx << knx() << 1;
        QTest::newRow("dimming rs485") << Kind::DimmingRs485 << rs485() << 1;
        QTest::newRow("curtain") << Kind::Curtain << knx() << 2;
        QTest::newRow("scene") << Kind::Scene << rs485() << 3;
        QTest::newRow("custom knx") << Kind::CustomKnx << knx() << 4;
        QTest::newRow("custom rs485") << Kind::CustomRs485 << rs485() << 4;
    }

    void iconChoice()
    {
        QFETCH(Kind, kind);
        QFETCH(Panel_S, panel);
        QFETCH(int, iconKind);
        const QString chosen = QStringLiteral(":/images/icons/button_set.png");
        RecordingIcons icons;
        {
            // First round: an icon is chosen and the dialog cancelled. The inner scope destroys
            // this dialog before the second round opens a new one with the same recorder.
            Handle h;
            openNew(h, kind, panel);
            h.dialog->btn_icon->click();
            QCOMPARE(icons.calls.size(), 1);
            QCOMPARE(icons.calls[0].kind, iconKind);
            QCOMPARE(icons.calls[0].panel.panel_type, panel.panel_type);
            QCOMPARE(icons.calls[0].parent, h.dialog.get());
            icons.choose(chosen);
            QVERIFY(!h.dialog->btn_icon->icon().isNull());
            h.dialog->btn_cancel->click();
            QCOMPARE(h.saves, 0);
        }
        Handle h;
        openNew(h, kind, panel);
        h.dialog->btn_icon->click();
        icons.choose(chosen);
        pressOk(h);
        QCOMPARE(h.saves, 1);
        // The separators on both sides make the whole field match, so a longer path that merely
        // contains the chosen one does not pass.
        QVERIFY2(h.saved.contains("|" + chosen + "|"), qPrintable(h.saved));
    }

    // Return or Enter anywhere in a switch dialog saves; Escape leaves it open.
    void switchKeys_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("saves");
        QTest::newRow("knx return") << Kind::SwitchKnx << int(Qt::Key_Return) << 1;
        QTest::newRow("knx enter") << Kind::SwitchKnx << int(Qt::Key_Enter) << 1;
        QTest::newRow("rs485 return") << Kind::SwitchRs485 << int(Qt::Key_Return) << 1;
        QTest::newRow("knx escape") << Kind::SwitchKnx << int(Qt::Key_Escape) << 0;
        QTest::newRow("rs485 escape") << Kind::SwitchRs485 << int(Qt::Key_Escape) << 0;
    }

    void switchKeys()
    {
        QFETCH(Kind, kind);
        QFETCH(int, key);
        QFETCH(int, saves);
        Handle h;
        openNew(h, kind, kind == Kind::SwitchKnx ? knx() : rs485());
        h.dialog->show();
        // The window has to be on screen before it is given focus and keys, otherwise the result
        // would depend on the window system's timing.
        QVERIFY(QTest::qWaitForWindowExposed(h.dialog.get()));
        h.dialog->lineedit_name->setFocus();
        h.dialog->lineedit_name->setText("Porch");
        // The key goes to the name field and not to the dialog, so it has to travel up from the
        // focused child. Escape, which a plain QDialog answers by rejecting, must leave this one
        // visible.
        QTest::keyClick(h.dialog->lineedit_name, Qt::Key(key));
        QCOMPARE(h.saves, saves);
        QCOMPARE(h.dialog->isVisible(), saves == 0);
        if (saves)
            QVERIFY(h.saved.contains("|Porch|"));
    }

    // A refused address on Return: one message, the dialog stays.
    void switchReturnWithRefusedAddress()
    {
        RecordingNotifier notes;
        Handle h;
        openNew(h, Kind::SwitchKnx, knx());
        h.dialog->show();
        h.addressEdits[0]->setText("0/0/0");
        QTest::keyClick(h.addressEdits[0], Qt::Key_Return);
        // Exactly one message shows that Return ran the save once. If both the line edit and the
        // dialog acted on the key, the address would be refused twice.
        QCOMPARE(notes.messages.size(), 1);
        QCOMPARE(h.saves, 0);
        QVERIFY(h.dialog->isVisible());
    }

    // The other dialogs keep the dialog's own keys: Escape rejects without eNeedUpdate.
    void escapeInOtherDialogs()
    {
        Handle h;
        openNew(h, Kind::Scene, knx());
        h.dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.dialog.get()));
        // This is QDialog's own handling of Escape: the dialog closes as rejected, and neither a
        // save nor an update may be reported.
        QTest::keyClick(h.dialog.get(), Qt::Key_Escape);
        QVERIFY(!h.dialog->isVisible());
        QCOMPARE(h.saves, 0);
        QCOMPARE(h.updates, 0);
    }
};

// The class is declared in a .cpp file, so the moc output has to be included below it for the
// slots to be found.
QTEST_MAIN(TstDialogWindows)
#include "tst_dialogwindows.moc"
