// The settings dialog of one quick-navigation button: what it shows, the
// position limits from the catalogue icon size, the icon selection, and
// what "ok", "canel" and Escape send.
#include "cataloguetestsupport.h"
#include "pseudotranslator.h"
#include "recordingicons.h"

#include "general/cataloguesetwid.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

using namespace cataloguetest;

// Opens cataloguesetwid on records made by record() and checks what it shows and what it sends
// back. Each test that opens the dialog builds a Catalogue first, because the position limits come
// from the icon size loaded there. The pictures in m_icons are written once, when the test object
// is made, and shared by all tests.
class TstCatalogueSetWid : public QObject
{
    Q_OBJECT

    Icons m_icons;

    // page_num carries the index of the button being edited, not a number of pages; it selects the
    // name, position and icon the dialog works on. Positions are assigned by index, so a new
    // record must already hold ten of them.
    CataloguePage_485 record(int index, const Panel_S &p = panel()) const
    {
        CataloguePage_485 c;
        c.panel = p;
        c.pageBg = "bg.png";
        c.page_num = index;
        for (int n = 0; n < 10; ++n)
            c.icon_pos_l[n] = fixturePos(n);
        c.icon_l = m_icons.all();
        return c;
    }

private slots:
    void initTestCase() { QVERIFY(m_icons.ok); }

    void showsTheButton_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("first") << 0 << "Page 0";
        QTest::newRow("fifth") << 4 << "Page 4";
        QTest::newRow("last") << 9 << "Page 9";
    }

    void showsTheButton()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        Catalogue catalogue("2/6/4");
        cataloguesetwid dialog(record(index));
        QCOMPARE(dialog.lineedit_name->text(), name);
        // Button 9 lies at 4 * 90 = 360 and 100 + 120 = 220. That is inside the limits 480 - 48 =
        // 432 and 800 - 32 = 768, so no position in these rows is cut back.
        QCOMPARE(dialog.spinbox_x->value(), int(fixturePos(index).x()));
        QCOMPARE(dialog.spinbox_y->value(), int(fixturePos(index).y()));
        // Position and name are only displayed; the icon is what the user can change in this
        // dialog.
        QVERIFY(!dialog.spinbox_x->isEnabled());
        QVERIFY(!dialog.spinbox_y->isEnabled());
        QVERIFY(!dialog.lineedit_name->isEnabled());
        QVERIFY(!dialog.btn_icon->icon().isNull());
        QCOMPARE(dialog.findChild<QGroupBox *>()->title(), QString("button setting"));
        QVERIFY(dialog.btn_show_messages->isHidden());
        QCOMPARE(dialog.btn_ok->text(), QString("ok"));
        QCOMPARE(dialog.btn_cancel->text(), QString("canel"));
    }

    // Indexes outside 0 to 9 fall back to "Page 0", as the rows on both sides of the range, -1 and
    // 10, show.
    void buttonNames_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << 1 << "Page 1";
        QTest::newRow("9") << 9 << "Page 9";
        QTest::newRow("0") << 0 << "Page 0";
        QTest::newRow("10") << 10 << "Page 0";
        QTest::newRow("-1") << -1 << "Page 0";
    }

    void buttonNames()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QCOMPARE(cataloguesetwid::getButtonName(index), name);
    }

    // The name field reads as the preview captions the same button, in
    // every interface language.
    void nameAsThePreviewCaptionsIt_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : InterfaceLanguage::all())
            QTest::newRow(qPrintable(language)) << language;
    }

    void nameAsThePreviewCaptionsIt()
    {
        QFETCH(QString, language);
        // The language has to be in place before the dialog is built, as the name is read straight
        // after construction.
        InterfaceLanguage scope(language);
        QVERIFY2(scope.isValid(), "build the translations first");
        Catalogue catalogue("2/6/4");
        for (int index : {0, 1, 9}) {
            cataloguesetwid dialog(record(index));
            // The expected name is looked up under the preview's context, "catalogueWidget", so a
            // separate translation of the same words for this dialog would fail here.
            QCOMPARE(dialog.lineedit_name->text(),
                     QCoreApplication::translate("catalogueWidget", "Page %1").arg(index));
        }
        // With no translation found, both sides above would fall back to the English text and
        // still agree. The literal proves that a translation was really used.
        if (language == "Chinese")
            QCOMPARE(cataloguesetwid::getButtonName(1), QString("第1页"));
    }

    // The limit is the panel size less the icon size: 320 - 48 = 272 across and 240 - 32 = 208
    // down. So 300 becomes 272 and 230 becomes 208, while 12.7 and 40.2 only lose their fractions.
    void positionIsLimitedByTheIconSize_data()
    {
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("fractions truncated") << QPointF(12.7, 40.2) << 12 << 40;
        QTest::newRow("below the bottom") << QPointF(10, 230) << 10 << 208;
        QTest::newRow("past the right") << QPointF(300, 5) << 272 << 5;
    }

    void positionIsLimitedByTheIconSize()
    {
        QFETCH(QPointF, pos);
        QFETCH(int, x);
        QFETCH(int, y);
        // The same small panel goes into the catalogue and the record, so the icon size is found
        // for the panel the dialog is opened on.
        const Panel_S small = panel(320, 240);
        Catalogue catalogue("2/6/4", small);   // 48 x 32 catalogue icons
        CataloguePage_485 c = record(2, small);
        c.icon_pos_l[2] = pos;
        cataloguesetwid dialog(c);
        QCOMPARE(dialog.getMaxPosition(), QSize(272, 208));
        QCOMPARE(dialog.spinbox_x->maximum(), 272);
        QCOMPARE(dialog.spinbox_y->maximum(), 208);
        QCOMPARE(dialog.spinbox_x->value(), x);
        QCOMPARE(dialog.spinbox_y->value(), y);
    }

    // An icon that cannot be read shows the default icon, marked red.
    void unreadableIconShowsTheDefaultMarked()
    {
        Catalogue catalogue("2/6/4");
        CataloguePage_485 c = record(1);
        c.icon_l[1] = m_icons.dir.filePath("missing.png");
        cataloguesetwid dialog(c);
        QVERIFY(!dialog.btn_icon->icon().isNull());
        // The icon is rendered at the size the button uses and searched for one pixel of the exact
        // marking colour; the first hit ends both loops.
        const QImage image = dialog.btn_icon->icon().pixmap(dialog.btn_icon->iconSize()).toImage();
        bool red = false;
        for (int y = 0; y < image.height() && !red; ++y)
            for (int x = 0; x < image.width() && !red; ++x)
                red = image.pixelColor(x, y) == QColor(220, 0, 0);
        QVERIFY(red);
        // The default picture is for display only: the path stays that of the unreadable file.
        QCOMPARE(dialog.icon_path, c.icon_l[1]);
    }

    void okSendsTheRecordWithTheLastChoice_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("choices");
        QTest::newRow("two choices") << 6 << 2;
        QTest::newRow("no choice") << 6 << 0;
        QTest::newRow("index outside the buttons") << 12 << 1;
    }

    void okSendsTheRecordWithTheLastChoice()
    {
        QFETCH(int, index);
        QFETCH(int, choices);
        Catalogue catalogue("2/6/4");
        RecordingIcons icons;
        const CataloguePage_485 input = record(index);
        cataloguesetwid dialog(input);
        dialog.show();
        QSignalSpy saved(&dialog, &cataloguesetwid::eSaveCataloguePageParameter);
        // Both signals write into one list because two separate spies could count them but not
        // tell which came first.
        QList<QByteArray> order;
        connect(&dialog, &cataloguesetwid::eSaveCataloguePageParameter, this, [&] { order << "save"; });
        connect(&dialog, &MySettingWidget::eNeedUpdate, this, [&] { order << "update"; });

        QString last;
        for (int i = 0; i < choices; ++i) {
            // The click only asks for an icon; the answer arrives afterwards through choose().
            // Each round repeats both steps, and only the last answer may end up in the record.
            dialog.btn_icon->click();
            last = m_icons.extra(QString("choice%1").arg(i), QColor::fromHsv(i * 90, 200, 200));
            icons.choose(last);
        }
        QCOMPARE(icons.calls.size(), choices);
        if (choices) {
            QCOMPARE(icons.calls.at(0).kind, 15);
            QCOMPARE(icons.calls.at(0).panel.panel_size, panel().panel_size);
        }
        dialog.btn_ok->click();

        // The expected record differs from the input in one icon at most. Index 12 has no icon
        // slot, so the choice is dropped there, yet "ok" still sends the record unchanged.
        CataloguePage_485 expected = input;
        if (choices && index < 10)
            expected.icon_l[index] = last;
        QCOMPARE(order, (QList<QByteArray>{"save", "update"}));
        // The order check above has already established that exactly one record was saved, so
        // at(0) exists and is the only one.
        QCOMPARE(flat(saved.at(0).at(0).value<CataloguePage_485>()), flat(expected));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
    }

    // "canel" still asks for one update, while Escape ends the dialog without any signal being
    // counted.
    void cancelAndEscapeSendNoRecord_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<int>("updates");
        QTest::newRow("canel") << false << 1;
        QTest::newRow("Escape") << true << 0;
    }

    void cancelAndEscapeSendNoRecord()
    {
        QFETCH(bool, escape);
        QFETCH(int, updates);
        Catalogue catalogue("2/6/4");
        RecordingIcons icons;
        cataloguesetwid dialog(record(3));
        dialog.show();
        QSignalSpy saved(&dialog, &cataloguesetwid::eSaveCataloguePageParameter);
        QSignalSpy needUpdate(&dialog, &MySettingWidget::eNeedUpdate);
        // An icon is chosen first so that there is a change to discard; without it, a missing save
        // would say little.
        dialog.btn_icon->click();
        icons.choose(m_icons.extra("dropped", Qt::white));

        // Escape is handled by the dialog itself and does not pass through btn_cancel, which is
        // why the expected number of updates differs.
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.btn_cancel->click();
        QCOMPARE(saved.size(), 0);
        QCOMPARE(needUpdate.size(), updates);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
    }
};

QTEST_MAIN(TstCatalogueSetWid)
#include "tst_cataloguesetwid.moc"
