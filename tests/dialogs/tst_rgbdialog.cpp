// The RGB settings dialog: the rows the object type and white channel show,
// hidden fields that keep and still check their texts, the check order, and
// what a save stores.

#include "dialogtestsupport.h"

#include "dialogs/rgbsettingdialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

using namespace dialogtest;

namespace {

using Rows = QList<int>;

// Checks the dialog from outside: records go in through Opened, widgets are changed, and the saved
// records, update signals and notifier titles are compared. shownRows lists the rows whose label
// and field are both not hidden; if the two disagree it returns -1 alone, which matches no
// expected list. It reads isHidden, the widget's own flag, so the answer does not depend on the
// dialog being on screen. Each test builds its own Opened, so no edits or counts carry over.
Rows shownRows(const RgbSettingDialog &d)
{
    Rows shown;
    for (int row = 0; row < RgbSettingDialog::RowCount; ++row) {
        const bool label = !d.rowLabel(row)->isHidden();
        const bool field = !d.rowField(row)->isHidden();
        if (label != field)
            return {-1};
        if (label)
            shown << row;
    }
    return shown;
}

// Holds a dialog together with what it has emitted. The connected lambdas keep a pointer to this
// object, so it has to stay where it was constructed.
struct Opened {
    std::unique_ptr<RgbSettingDialog> dialog;
    QList<Rgb_knx> saved;
    int updates = 0;

    explicit Opened(const Rgb_knx &record)
        : dialog(new RgbSettingDialog(nullptr, record.panel))
    {
        // Connected before setParameter fills the fields, so a save or update signal sent during
        // filling would be counted and upset the tests that expect none.
        QObject::connect(dialog.get(), &RgbSettingDialog::eSaveSwitchParameter,
                         [this](const Rgb_knx &r) { saved << r; });
        QObject::connect(dialog.get(), &MySettingWidget::eNeedUpdate, [this] { ++updates; });
        dialog->setParameter(record);
    }
    // Goes through the button, so the dialog's own checks run just as they do for a user.
    void ok() { dialog->btn_ok->click(); }
    // The ten address fields in check order.
    QList<QLineEdit *> checkOrder() const
    {
        const RgbSettingDialog &d = *dialog;
        return {d.lineedit_r_set,   d.lineedit_r_status,   d.lineedit_g_set,
                d.lineedit_g_status, d.lineedit_b_set,     d.lineedit_b_status,
                d.lineedit_one_set, d.lineedit_one_status, d.lineedit_white_set,
                d.lineedit_white_status};
    }
};

Rgb_knx rgb(int objType = 0, int white = 0)
{
    Rgb_knx r;
    r.panel = knx();
    r.name = QStringLiteral("Rgb dimming");
    r.pos = QPointF(0, 30);
    r.obj_type = objType;
    r.white_channel_enable = white;
    return r;
}

} // namespace

class TstRgbDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(testsupport::registerImages());
        QVERIFY(usePanel(knx()));
    }

    void rowsOnOpening_data()
    {
        QTest::addColumn<int>("objType");
        QTest::addColumn<int>("white");
        QTest::addColumn<Rows>("shown");
        // Rows 0 and 9 appear in each case. Object type 0 adds rows 1 to 6, type 1 adds rows 7 and
        // 8 instead, and the white channel adds 10 and 11.
        QTest::newRow("three objects") << 0 << 0 << Rows{0, 1, 2, 3, 4, 5, 6, 9};
        QTest::newRow("three objects, white") << 0 << 1 << Rows{0, 1, 2, 3, 4, 5, 6, 9, 10, 11};
        QTest::newRow("one object") << 1 << 0 << Rows{0, 7, 8, 9};
        QTest::newRow("one object, white") << 1 << 1 << Rows{0, 7, 8, 9, 10, 11};
    }

    void rowsOnOpening()
    {
        QFETCH(int, objType);
        QFETCH(int, white);
        QFETCH(Rows, shown);
        Opened o(rgb(objType, white));
        QCOMPARE(shownRows(*o.dialog), shown);
        QCOMPARE(o.dialog->combobox_obj_type->currentIndex(), objType);
        QCOMPARE(o.dialog->combobox_white->currentIndex(), white);
    }

    void choicesShowTheirRows()
    {
        Rgb_knx record = rgb();
        // This field is hidden by the switch to one object and shown again later; its text must
        // still be there at the end.
        record.g_status = QStringLiteral("1/1/5");
        Opened o(record);
        RgbSettingDialog &d = *o.dialog;
        d.combobox_obj_type->setCurrentIndex(1);
        QCOMPARE(shownRows(d), (Rows{0, 7, 8, 9}));
        d.combobox_white->setCurrentIndex(1);
        QCOMPARE(shownRows(d), (Rows{0, 7, 8, 9, 10, 11}));
        d.combobox_obj_type->setCurrentIndex(0);
        d.combobox_white->setCurrentIndex(0);
        QCOMPARE(shownRows(d), (Rows{0, 1, 2, 3, 4, 5, 6, 9}));
        QCOMPARE(d.lineedit_g_status->text(), QStringLiteral("1/1/5"));
    }

    // Each address in turn refused while the ones before pass and the ones
    // after are refused otherwise, shown or not.
    void checkOrder()
    {
        Opened probe(rgb());
        const int fields = probe.checkOrder().size();
        QCOMPARE(fields, 10);
        for (int bad = 0; bad < fields; ++bad) {
            RecordingNotifier notes;
            Opened o(rgb());
            const QList<QLineEdit *> edits = o.checkOrder();
            // With bad = 2, fields 0 and 1 get a valid address, field 2 gets 0/0/0 and fields 3 to
            // 9 get the incomplete 1/2. The two kinds of refusal have different titles, so the
            // title tells which field was reached first.
            for (int i = 0; i < fields; ++i)
                edits[i]->setText(i < bad ? QStringLiteral("1.1.1")
                                  : i == bad ? QStringLiteral("0/0/0")
                                             : QStringLiteral("1/2"));
            o.ok();
            const QString where = QStringLiteral("field %1").arg(bad);
            // Exactly one title is expected. If a later field were checked earlier, the format
            // error would appear instead, and if checking went on after a refusal there would be a
            // second title.
            QVERIFY2(notes.titles() == QStringList{"Group address setting error"}, qPrintable(where));
            QVERIFY(o.saved.isEmpty());
            QCOMPARE(o.updates, 0);
        }
    }

    // An incomplete address left in a hidden field blocks the save.
    void hiddenFieldStillChecked()
    {
        RecordingNotifier notes;
        Opened o(rgb(0, 0));
        o.dialog->lineedit_one_set->setText(QStringLiteral("1.2"));
        // Makes sure the field really is hidden for object type 0; otherwise the refusal below
        // would say nothing about hidden fields.
        QVERIFY(o.dialog->lineedit_one_set->isHidden());
        o.ok();
        QCOMPARE(notes.titles(), QStringList{"Group address format error"});
        QVERIFY(o.saved.isEmpty());
    }

    void saveStoresTheChoices()
    {
        RecordingNotifier notes;
        Rgb_knx record = rgb();
        // Fractions chosen to tell cutting from rounding: 12.9 has to be saved as 12, not 13, and
        // 30.5 as 30.
        record.pos = QPointF(12.9, 30.5);
        Opened o(record);
        RgbSettingDialog &d = *o.dialog;
        QVERIFY(!d.spinbox_x->isEnabled() && !d.spinbox_y->isEnabled());
        // The upper limits equal the panel size of 320 by 240.
        QCOMPARE(d.spinbox_x->maximum(), 320);
        QCOMPARE(d.spinbox_y->maximum(), 240);
        d.lineedit_name->setText(QStringLiteral("Stripe"));
        d.combobox_obj_type->setCurrentIndex(1);
        d.combobox_white->setCurrentIndex(1);
        // Entered with dots and expected with slashes in the saved record, while the next address
        // already has slashes and must stay as it is.
        d.lineedit_one_set->setText(QStringLiteral("1.2.3"));
        d.lineedit_white_status->setText(QStringLiteral("4/5/6"));
        o.ok();
        QVERIFY(notes.messages.isEmpty());
        QCOMPARE(o.saved.size(), 1);
        // A successful save sends one record and one update and accepts the dialog, whereas the
        // refused saves in checkOrder send neither signal.
        QCOMPARE(o.updates, 1);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        const Rgb_knx &s = o.saved.first();
        QCOMPARE(s.name, QStringLiteral("Stripe"));
        QCOMPARE(s.pos, QPointF(12, 30));
        QCOMPARE(s.obj_type, 1);
        QCOMPARE(s.white_channel_enable, 1);
        QCOMPARE(s.one_obj_set, QStringLiteral("1/2/3"));
        QCOMPARE(s.white_channel_status, QStringLiteral("4/5/6"));
        QCOMPARE(s.panel.panel_size, QSize(320, 240));
    }
};

QTEST_MAIN(TstRgbDialog)
#include "tst_rgbdialog.moc"
