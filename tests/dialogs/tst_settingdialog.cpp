// The frame every settings dialog shares: the address check and its
// messages, the window, the button-setting group on load, and how "canel"
// and the title bar end a dialog.

#include "dialogtestsupport.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTest>

using namespace dialogtest;

namespace {

// The tests compare title and text in full, so rewording a message in the dialog fails the rows
// that use these constants.
const QString kZeroTitle = QStringLiteral("Group address setting error");
const QString kZeroText = QStringLiteral("Group address can not be set (0/0/0).");
const QString kFormatTitle = QStringLiteral("Group address format error");
const QString kKnxFormatText =
    QStringLiteral("Group address format must be [0...15]/[0...7]/[0...255], but not be (0/0/0).");
const QString kRs485FormatText = QStringLiteral("Group address format must be [0...255]/[0...255].");

} // namespace

// Checks MySettingWidget on its own for the address check, the frame and the icon, and through a
// Handle from openNew() or openSwitch() for the dialogs of each kind. The current panel and the
// layout index are shared by the whole run: initTestCase() selects a KNX panel, init() puts the
// layout back to 0 before each row, and a test that selects another panel has to restore the KNX
// one itself.
class TstSettingDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(testsupport::registerImages());
        QVERIFY(usePanel(knx()));
    }
    void init() { setLayoutIndex(0); }

    // The panel type decides which rule applies: the rows expect the KNX form for types 0 and 49,
    // the RS485 form for 50 and 99, and no check at all for 100 and 150. The title column doubles
    // as the expected verdict.
    void addressCheck_data()
    {
        QTest::addColumn<int>("panelType");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("title");   // empty: accepted without a message
        QTest::addColumn<QString>("text");

        QTest::newRow("knx empty") << 0 << "" << "" << "";
        QTest::newRow("knx slashes") << 0 << "15/7/255" << "" << "";
        QTest::newRow("knx dots") << 0 << "1.2.3" << "" << "";
        QTest::newRow("knx mixed separators") << 49 << "1.2/3" << "" << "";
        // All three numbers are within their ranges here, so the zero address is refused by a rule
        // of its own, with its own title and text. RS485 has no such rule: "0/0" is accepted
        // below.
        QTest::newRow("knx zero") << 0 << "0/0/0" << kZeroTitle << kZeroText;
        QTest::newRow("knx zero dotted") << 0 << "0.0.0" << kZeroTitle << kZeroText;
        QTest::newRow("knx main 16") << 0 << "16/0/0" << kFormatTitle << kKnxFormatText;
        QTest::newRow("knx middle 8") << 0 << "1/8/0" << kFormatTitle << kKnxFormatText;
        QTest::newRow("knx sub 256") << 0 << "1/0/256" << kFormatTitle << kKnxFormatText;
        // As numbers, 01 and 03 are in range. These rows hold the check to the written form, so
        // parsing the parts to integers and comparing limits would not be enough.
        QTest::newRow("knx leading zero main") << 0 << "01/2/3" << kFormatTitle << kKnxFormatText;
        QTest::newRow("knx leading zero sub") << 0 << "1/2/03" << kFormatTitle << kKnxFormatText;
        QTest::newRow("knx two levels") << 0 << "1/2" << kFormatTitle << kKnxFormatText;
        QTest::newRow("knx leading blank") << 0 << " 1/2/3" << kFormatTitle << kKnxFormatText;
        QTest::newRow("rs485 highest") << 50 << "255/255" << "" << "";
        QTest::newRow("rs485 zero") << 50 << "0/0" << "" << "";
        QTest::newRow("rs485 dots") << 99 << "12.34" << "" << "";
        QTest::newRow("rs485 empty") << 50 << "" << "" << "";
        QTest::newRow("rs485 256") << 50 << "256/1" << kFormatTitle << kRs485FormatText;
        QTest::newRow("rs485 three levels") << 50 << "1/2/3" << kFormatTitle << kRs485FormatText;
        QTest::newRow("rs485 leading zero") << 50 << "01/2" << kFormatTitle << kRs485FormatText;
        QTest::newRow("rs485 one number") << 50 << "1" << kFormatTitle << kRs485FormatText;
        QTest::newRow("rs485 bar") << 50 << "1|2" << kFormatTitle << kRs485FormatText;
        QTest::newRow("other type anything") << 100 << "no address" << "" << "";
        QTest::newRow("other type zero") << 150 << "0/0/0" << "" << "";
    }

    void addressCheck()
    {
        QFETCH(int, panelType);
        QFETCH(QString, address);
        QFETCH(QString, title);
        QFETCH(QString, text);
        // The recorder is not handed to the dialog, so it has to exist before checkGroupAddr()
        // runs for the messages to be found in it.
        RecordingNotifier notes;
        MySettingWidget dialog;
        QCOMPARE(dialog.checkGroupAddr(address, panel(panelType)), title.isEmpty());
        if (title.isEmpty()) {
            QVERIFY(notes.messages.isEmpty());
            return;
        }
        // QCOMPARE leaves the function on failure, so the count also guards the access to
        // messages[0] below.
        QCOMPARE(notes.messages.size(), 1);
        QCOMPARE(notes.messages[0].icon, Notifier::Information);
        QCOMPARE(notes.messages[0].title, title);
        QCOMPARE(notes.messages[0].text, text);
        QCOMPARE(notes.messages[0].buttons, int(Notifier::Ok));
    }

    void frameAndBottomRow()
    {
        MySettingWidget dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Setting"));
        QVERIFY(!dialog.windowIcon().isNull());
        const Qt::WindowFlags flags = dialog.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));

        // setLayout() gives the row to the dialog, which then becomes the parent of the buttons in
        // it. The stretch at index 0 comes first and pushes the three buttons to the right.
        QLayout *row = dialog.createButtonLayout();
        dialog.setLayout(row);
        QCOMPARE(row->count(), 4);
        QVERIFY(row->itemAt(0)->spacerItem());
        QCOMPARE(row->itemAt(1)->widget(), dialog.btn_show_messages);
        QCOMPARE(row->itemAt(2)->widget(), dialog.btn_ok);
        QCOMPARE(row->itemAt(3)->widget(), dialog.btn_cancel);
        // isHidden() is asked because the dialog is not shown here; isVisible() would be false for
        // every button and prove nothing.
        QVERIFY(dialog.btn_show_messages->isHidden());
        QCOMPARE(dialog.btn_cancel->text(), QStringLiteral("canel"));
    }

    void iconPath()
    {
        MySettingWidget dialog;
        dialog.createButtonSetting();
        QVERIFY(dialog.btn_icon->icon().isNull());
        dialog.setIconPath(QStringLiteral(":/images/icons/button_set.png"));
        QCOMPARE(dialog.icon_path, QStringLiteral(":/images/icons/button_set.png"));
        QVERIFY(!dialog.btn_icon->icon().isNull());
        // A path without a picture clears the icon shown before but is still kept in icon_path, so
        // the record's value is not lost just because the image cannot be loaded.
        dialog.setIconPath(QStringLiteral(":/no/such/image.png"));
        QVERIFY(dialog.btn_icon->icon().isNull());
        QCOMPARE(dialog.icon_path, QStringLiteral(":/no/such/image.png"));
    }

    // X and Y are typed only on the free layout, whatever the panel model's
    // list of grids; they are limited by the panel and show whole numbers.
    void buttonSettingOnLoad_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("editable");
        // types, sizes and names are parallel lists: entry m of each describes the same panel
        // model.
        const PanelModels_S models = CatalogueFixture::loadShipped()->getPanelModels();
        for (int m = 0; m < models.types.size(); ++m) {
            const int type = models.types.at(m);
            const QSize size = models.sizes.at(m);
            const QStringList grids = CatalogueFixture::loadShipped(type, size.width(), size.height())
                                          ->getLayoutNames();
            // The loop runs one past the grids on purpose, since the free layout follows them in
            // the list. A model with three grids gives rows 0, 1 and 2 with locked positions and
            // row 3, "free", with editable ones.
            for (int i = 0; i <= grids.size(); ++i) {
                const QString layout = i < grids.size() ? grids.at(i) : QStringLiteral("free");
                QTest::addRow("%s type %d, %s", qPrintable(models.names.at(m)), type, qPrintable(layout))
                    << type << size << i << (i == grids.size());
            }
        }
        // The loop above loaded the catalogue for one model after another, so the KNX panel is
        // selected again before the rows run.
        usePanel(knx());
    }

    void buttonSettingOnLoad()
    {
        QFETCH(int, type);
        QFETCH(QSize, size);
        QFETCH(int, layout);
        QFETCH(bool, editable);
        const Panel_S p = panel(type, size.width(), size.height());
        usePanel(p);
        // A failing QCOMPARE or QVERIFY returns at once, so a plain call at the end would be
        // skipped and the next test would start on this row's panel. The guard runs on every way
        // out.
        const auto restore = qScopeGuard([] { usePanel(knx()); });
        UiPointSetClass *layouts = UiPointSetClass::getInstance();
        // The layout list depends on the panel type, so the type is set and the list rebuilt
        // before an index is chosen. The comparison after it makes sure the index was taken;
        // otherwise the enabled state would be judged against the wrong layout.
        layouts->setPanelType(type);
        layouts->updateLayoutList();
        layouts->SetCurrentComcoboxIndex(layout);
        QCOMPARE(layouts->panelPara.whichLayout, layout);

        // Switch, dimming and custom dialogs come in one kind per protocol, while curtain and
        // scene serve both.
        const bool rs485 = panelProtocol(type) == PanelProtocol::Rs485;
        const QList<Kind> kinds = rs485
            ? QList<Kind>{Kind::SwitchRs485, Kind::DimmingRs485, Kind::Curtain, Kind::Scene, Kind::CustomRs485}
            : QList<Kind>{Kind::SwitchKnx, Kind::DimmingKnx, Kind::Curtain, Kind::Scene, Kind::CustomKnx};
        for (Kind kind : kinds) {
            Handle h;
            openNew(h, kind, p);
            MySettingWidget *d = h.dialog.get();
            const QString which = QString::number(int(kind));
            QVERIFY2(d->spinbox_x->isEnabled() == editable, qPrintable(which));
            QVERIFY2(d->spinbox_y->isEnabled() == editable, qPrintable(which));
            // The limit is the full panel size, with nothing taken off for the button itself: a
            // panel 480 wide allows X up to 480.
            QCOMPARE(d->spinbox_x->maximum(), size.width());
            QCOMPARE(d->spinbox_y->maximum(), size.height());
            QCOMPARE(d->spinbox_x->minimum(), 0);
        }
    }

    void positionTruncatedAndSavedWhole()
    {
        Switch_S s = recordOn<Switch_S>(knx());
        // Both fractions would round up, to 13 and 8, so the values 12 and 7 below can only come
        // from truncation.
        s.pos = QPointF(12.9, 7.5);
        s.name = QStringLiteral("Hall");
        s.image = QStringLiteral(":/images/icons/button_set.png");
        Handle h;
        openSwitch(h, Kind::SwitchKnx, s);
        QCOMPARE(h.dialog->spinbox_x->value(), 12);
        QCOMPARE(h.dialog->spinbox_y->value(), 7);
        QCOMPARE(h.dialog->lineedit_name->text(), QStringLiteral("Hall"));
        QCOMPARE(h.dialog->icon_path, s.image);
        h.dialog->lineedit_name->clear();
        pressOk(h);
        QCOMPARE(h.saves, 1);
        // The expected record is the opened one with just the position and name changed, so any
        // other field altered on the way through the dialog shows up in describe(). The whole
        // position is saved although the test never touches the spin boxes, and an empty name is
        // accepted.
        s.pos = QPointF(12, 7);
        s.name.clear();
        QCOMPARE(h.saved, describe(s));
    }

    // "canel" answers only eNeedUpdate(); the title bar answers nothing.
    void cancelAndClose_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("panelType");
        QTest::newRow("switch knx") << Kind::SwitchKnx << 0;
        QTest::newRow("switch rs485") << Kind::SwitchRs485 << 50;
        QTest::newRow("dimming knx") << Kind::DimmingKnx << 0;
        QTest::newRow("dimming rs485") << Kind::DimmingRs485 << 50;
        QTest::newRow("curtain") << Kind::Curtain << 0;
        QTest::newRow("scene") << Kind::Scene << 50;
        QTest::newRow("custom knx") << Kind::CustomKnx << 0;
        QTest::newRow("custom rs485") << Kind::CustomRs485 << 50;
        // CurtainPart is the one kind here that buttonSettingOnLoad() does not open.
        QTest::newRow("curtain button") << Kind::CurtainPart << 50;
    }

    // Each way out gets its own block and a fresh Handle, so the counts start anew and the first
    // dialog is gone before the second opens.
    void cancelAndClose()
    {
        QFETCH(Kind, kind);
        QFETCH(int, panelType);
        {
            Handle h;
            openNew(h, kind, panel(panelType));
            h.dialog->show();
            h.dialog->lineedit_name->setText(QStringLiteral("edited"));
            h.dialog->btn_cancel->click();
            QCOMPARE(h.updates, 1);
            QCOMPARE(h.saves, 0);
            // A new QDialog already has the result Rejected, so the visibility check after this is
            // what shows that the dialog really ended.
            QCOMPARE(h.dialog->result(), int(QDialog::Rejected));
            QVERIFY(!h.dialog->isVisible());
        }
        {
            Handle h;
            openNew(h, kind, panel(panelType));
            h.dialog->show();
            // By default QDialog answers close() by calling reject(). Zero updates here therefore
            // mean that eNeedUpdate() must stay tied to the button and not move into that shared
            // path.
            QVERIFY(h.dialog->close());
            QCOMPARE(h.updates, 0);
            QCOMPARE(h.saves, 0);
            QVERIFY(!h.dialog->isVisible());
        }
    }
};

QTEST_MAIN(TstSettingDialog)
#include "tst_settingdialog.moc"
