/*
 * Checks the rules for KNX and RS485 addresses at three stages: judging a finished text, turning
 * it into the form that is written back, and judging it while it is being typed. Each stage pairs
 * a _data() function, which fills a table of inputs and expected results, with a test that QtTest
 * runs once per row. A last test covers the curtain button type, which it changes and then puts
 * back.
 */
#include "model/addressrules.h"

#include <QRegularExpressionValidator>
#include <QtTest>

using addressrules::Check;

class TestAddressRules : public QObject
{
    Q_OBJECT
private slots:
    void check_data();
    void check();
    void writeBack_data();
    void writeBack();
    void typing_data();
    void typing();
    void curtainButtonTypeStartsWithThreeButtons();
};

void TestAddressRules::check_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");

    const int ok = int(Check::Ok), zero = int(Check::KnxZero), knxFmt = int(Check::KnxFormat),
              rsFmt = int(Check::Rs485Format);
    struct Row { int type; const char *text; int expected; };
    // The panel type picks the rule, and the rows sit on its edges: 0 and 49 follow the KNX rule,
    // 50 and 99 the RS485 rule, and 200 accepts the "0/0/0" that type 0 rejects. The largest KNX
    // address is 15/7/255; one more in a single part is a format error.
    const Row rows[] = {
        {0, "", ok}, {0, "1/2/3", ok}, {0, "1.2.3", ok}, {0, "15/7/255", ok},
        {0, "0/0/0", zero}, {0, "0.0.0", zero},
        {0, "16/0/0", knxFmt}, {0, "1/8/0", knxFmt}, {0, "1/0/256", knxFmt},
        {0, "01/2/3", knxFmt}, {0, "1/2/03", knxFmt}, {0, "1/2", knxFmt},
        {0, " 1/2/3", knxFmt}, {0, "1|2|3", knxFmt}, {49, "1/2", knxFmt},
        {50, "", ok}, {50, "255/255", ok}, {50, "0/0", ok}, {50, "12.34", ok},
        {50, "256/1", rsFmt}, {50, "1/2/3", rsFmt}, {50, "01/2", rsFmt}, {50, "1", rsFmt},
        {50, "1|2", rsFmt}, {99, "x", rsFmt},
        {100, "anything", ok}, {200, "0/0/0", ok},
    };
    for (const Row &r : rows)
        QTest::addRow("%d '%s'", r.type, r.text) << r.type << QString::fromLatin1(r.text) << r.expected;
}

void TestAddressRules::check()
{
    QFETCH(int, panelType);
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(int(addressrules::checkAddress(text, panelType)), expected);
}

void TestAddressRules::writeBack_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("knx dots") << "knx" << "1.2.3" << "1/2/3";
    QTest::newRow("knx incomplete") << "knx" << "1/2" << "";
    QTest::newRow("knx zero") << "knx" << "0.0.0" << "";
    QTest::newRow("rs485 dots") << "rs485" << "12.34" << "12/34";
    QTest::newRow("rs485 too big") << "rs485" << "256/1" << "";
    // Only the separator changes; the case of the hex digits is kept.
    QTest::newRow("function dots") << "function" << "A1.0f" << "A1/0f";
    QTest::newRow("function one digit") << "function" << "A/0f" << "";
}

void TestAddressRules::writeBack()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QString got;
    if (kind == "knx")
        got = addressrules::knxWriteBack(text);
    else if (kind == "rs485")
        got = addressrules::rs485WriteBack(text);
    else
        got = addressrules::rs485FunctionWriteBack(text);
    QCOMPARE(got, expected);
    // QCOMPARE treats a null and an empty QString as equal, so the promise of a non-null result
    // needs its own check.
    QVERIFY(!got.isNull());
}

void TestAddressRules::typing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");
    const int inv = QValidator::Invalid, mid = QValidator::Intermediate, acc = QValidator::Acceptable;
    QTest::newRow("knx empty") << "knx" << "" << acc;
    // "1." can still grow into "1.2.3" and is Intermediate, while "16" already exceeds the main
    // group limit of 15 and is Invalid.
    QTest::newRow("knx partial") << "knx" << "1." << mid;
    QTest::newRow("knx dots") << "knx" << "1.2.3" << acc;
    QTest::newRow("knx mixed") << "knx" << "1/2.3" << acc;
    QTest::newRow("knx bar") << "knx" << "1|" << inv;
    QTest::newRow("knx main 16") << "knx" << "16" << inv;
    QTest::newRow("rs485") << "rs485" << "10.20" << acc;
    QTest::newRow("rs485 empty") << "rs485" << "" << acc;
    QTest::newRow("rs485 partial") << "rs485" << "10." << mid;
    QTest::newRow("rs485 leading zero") << "rs485" << "07/1" << inv;
    QTest::newRow("rs485 256") << "rs485" << "256" << inv;
    QTest::newRow("function") << "function" << "a1/0F" << acc;
    QTest::newRow("function g") << "function" << "g" << inv;
    QTest::newRow("function empty") << "function" << "" << acc;
}

void TestAddressRules::typing()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(int, state);
    // Living on the stack, the owner deletes its child objects on leaving the function, also when
    // QCOMPARE returns early.
    QObject owner;
    QValidator *v = kind == "knx" ? addressrules::newKnxAddressValidator(&owner)
                  : kind == "rs485" ? addressrules::newRs485AddressValidator(&owner)
                                    : addressrules::newRs485FunctionValidator(&owner);
    int pos = 0;
    QCOMPARE(int(v->validate(text, pos)), state);
}

void TestAddressRules::curtainButtonTypeStartsWithThreeButtons()
{
    QCOMPARE(curtainButtonType(), 1);
    setCurtainButtonType(0);
    QCOMPARE(curtainButtonType(), 0);
    // Restores the starting value, which the first check of this test relies on.
    setCurtainButtonType(1);
}

// Runs on a QCoreApplication, so no display is needed. The moc output has to follow because the
// Q_OBJECT class is defined in a .cpp.
QTEST_GUILESS_MAIN(TestAddressRules)
#include "tst_addressrules.moc"
