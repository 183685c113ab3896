// The protocol choice: which type code it sends back for each sequence of clicks.
#include "app/protolsetting.h"

#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

// Clicks through a ProtolSetting dialog and checks what leaves it: one sendPanel carrying the
// panel after Ok, or cancelled after Cancel or a plain close. The widgets are found by their
// visible text, the way a user picks them. Signal spies are attached before the deciding action
// and read after it. The panel is handed over by pointer and is a local declared before the
// dialog, so it is still there while the dialog works.
class TstProtolSetting : public QObject
{
    Q_OBJECT
private:
    static QRadioButton *radio(ProtolSetting &w, const QString &text)
    {
        for (QRadioButton *r : w.findChildren<QRadioButton *>())
            if (r->text() == text)
                return r;
        return nullptr;
    }
    static QPushButton *button(ProtolSetting &w, const QString &text)
    {
        for (QPushButton *b : w.findChildren<QPushButton *>())
            if (b->text() == text)
                return b;
        return nullptr;
    }

private slots:

    void sentTypeCode_data()
    {
        // Below 100, a code and its RS485 twin lie 50 apart: 3 becomes 53 and 49 becomes 99, and a
        // click on KNX takes 53 back to 3. Codes 100 and 200 stay as they are whatever is clicked.
        QTest::addColumn<int>("startType");
        QTest::addColumn<QString>("clicks");   // k = KNX, r = RS485
        QTest::addColumn<int>("sentType");
        QTest::newRow("KNX model, Ok at once") << 3 << "" << 3;
        QTest::newRow("RS485 then Ok") << 3 << "r" << 53;
        QTest::newRow("RS485, KNX, Ok") << 3 << "rk" << 3;
        // A repeated click must not add 50 again, which would give 103.
        QTest::newRow("RS485 twice") << 3 << "rr" << 53;
        QTest::newRow("KNX twice") << 3 << "kk" << 3;
        QTest::newRow("RS485 code left alone") << 53 << "" << 53;
        // KNX is already marked when the dialog opens, even for 53, so this click changes no mark
        // and must still bring the code down to 3.
        QTest::newRow("RS485 code, KNX clicked") << 53 << "k" << 3;
        QTest::newRow("code 49 to RS485") << 49 << "r" << 99;
        QTest::newRow("code 100 never shifts") << 100 << "rk" << 100;
        QTest::newRow("code 200 never shifts") << 200 << "r" << 200;
    }

    void sentTypeCode()
    {
        QFETCH(int, startType);
        QFETCH(QString, clicks);
        QFETCH(int, sentType);

        Panel_S panel;
        panel.panel_type = startType;
        panel.panel_size = QSize(480, 800);
        ProtolSetting w(nullptr, &panel);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QRadioButton *knx = radio(w, "Knx protocol");
        QRadioButton *rs485 = radio(w, "RS485 protocol");
        QVERIFY(knx && rs485);
        QVERIFY(knx->isChecked());
        QVERIFY(!rs485->isChecked());

        QSignalSpy sent(&w, &ProtolSetting::sendPanel);
        QSignalSpy cancelled(&w, &ProtolSetting::cancelled);
        for (QChar c : clicks)
            QTest::mouseClick(c == 'k' ? knx : rs485, Qt::LeftButton);
        QTest::mouseClick(button(w, "Ok"), Qt::LeftButton);

        QCOMPARE(sent.count(), 1);
        // The first index picks the emission, the second its argument.
        const Panel_S out = sent.at(0).at(0).value<Panel_S>();
        QCOMPARE(out.panel_type, sentType);
        QCOMPARE(out.panel_size, QSize(480, 800));
        QCOMPARE(cancelled.count(), 0);
        QCOMPARE(w.result(), int(QDialog::Accepted));
    }

    void cancelSendsNoPanel()
    {
        Panel_S panel;
        panel.panel_type = 2;
        panel.panel_size = QSize(480, 800);
        ProtolSetting w(nullptr, &panel);
        w.show();
        QSignalSpy sent(&w, &ProtolSetting::sendPanel);
        QSignalSpy cancelled(&w, &ProtolSetting::cancelled);
        QTest::mouseClick(radio(w, "RS485 protocol"), Qt::LeftButton);
        QTest::mouseClick(button(w, "Cancel"), Qt::LeftButton);
        QCOMPARE(sent.count(), 0);
        QCOMPARE(cancelled.count(), 1);
        QVERIFY(!w.isVisible());
    }

    void closingTheWindowCountsAsCancel()
    {
        Panel_S panel;
        panel.panel_size = QSize(320, 240);
        auto *w = new ProtolSetting(nullptr, &panel);
        w->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<ProtolSetting> guard = w;
        w->show();
        QSignalSpy cancelled(w, &ProtolSetting::cancelled);
        QSignalSpy sent(w, &ProtolSetting::sendPanel);
        w->close();
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(sent.count(), 0);
        // Qt defers this deletion to the event loop, so the guard turns null only while
        // QTRY_VERIFY keeps processing events.
        QTRY_VERIFY(guard.isNull());
    }

    void okDeletesAWindowThatDeletesOnClose()
    {
        Panel_S panel;
        panel.panel_size = QSize(320, 240);
        auto *w = new ProtolSetting(nullptr, &panel);
        w->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<ProtolSetting> guard = w;
        w->show();
        QSignalSpy cancelled(w, &ProtolSetting::cancelled);
        w->OK_clicked();
        // Ok closes the window too, but that must not be reported as a cancel.
        QCOMPARE(cancelled.count(), 0);
        QTRY_VERIFY(guard.isNull());
    }
};

QTEST_MAIN(TstProtolSetting)
#include "tst_protolsetting.moc"
