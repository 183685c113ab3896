// The air-conditioner, background-music and send-value dialogs in English,
// Chinese and German: at their fixed size every caption, choice and button
// on every tab and page is shown whole, inside the window.

#include "fullpagedialogsupport.h"

#include "ui_aircondictionsettingwidget_knx.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

using namespace fullpage;

namespace {

// Opens each dialog, walks its visible child widgets and collects one line of text for each
// caption, choice or button that is cut off or lies outside the window. cutText judges the text of
// a single widget, clipped applies it to a whole window and adds the position check, and
// shownWhole repeats that for each translation catalogue. Findings from the different dialogs are
// joined and checked only at the end, so one failing run lists them together. The translator is
// installed before the first dialog is built and removed after the last one has been measured.
bool insideScrollArea(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QScrollArea *>(p))
            return true;
    return false;
}

// Why the text of a visible caption, choice or button is not shown whole;
// empty when it is. A wrapping caption may take several lines, each word
// on one of them.
QString cutText(QWidget *w, QString *text)
{
    // The text comes back through the pointer so that clipped can quote it in its message. A
    // widget that is no label, combo box or button leaves it empty and gets an empty verdict.
    if (auto *l = qobject_cast<QLabel *>(w)) {
        *text = l->text();
        if (!l->wordWrap())
            return w->width() < w->sizeHint().width() ? QStringLiteral("too narrow") : QString();
        // The frame is already left out of contentsRect, and the label's margin counts on both
        // sides: a contents width of 100 with a margin of 4 leaves 92 for a word.
        const int room = l->contentsRect().width() - 2 * l->margin();
        for (const QString &word : l->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (l->fontMetrics().horizontalAdvance(word) > room)
                return QStringLiteral("\"%1\" does not fit in %2").arg(word).arg(room);
        // Each word may fit and the wrapped lines still be too tall together, so the height needed
        // at the present width is checked as well.
        if (l->height() < l->heightForWidth(l->width()))
            return QStringLiteral("lines cut off");
        return QString();
    }
    if (auto *c = qobject_cast<QComboBox *>(w)) {
        *text = c->currentText();
        return w->width() < w->sizeHint().width() ? QStringLiteral("too narrow") : QString();
    }
    if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        *text = b->text();
        // A button needs its text width plus 8 pixels, so a text 60 wide asks for 68. Buttons
        // without text are never reported as too narrow.
        const int needed = b->fontMetrics().horizontalAdvance(b->text()) + 8;
        return !b->text().isEmpty() && b->width() < needed ? QStringLiteral("too narrow") : QString();
    }
    return QString();
}

// Captions, choices and buttons of `window` cut off or outside the window.
QStringList clipped(QWidget *window, const QString &where)
{
    // Pending show and layout events are handled first; without this the sizes read below could
    // still be those from before a tab or mode change.
    QApplication::processEvents();
    QStringList problems;
    const QRect inside = window->rect();
    // The search reaches nested children too, but widgets on pages not in front are invisible and
    // skipped. The caller therefore has to bring each tab or page to the front and call again.
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        QString text;
        const QString cut = cutText(w, &text);
        const QString name = where + ": " + w->metaObject()->className() + " \"" + text + "\"";
        if (!cut.isEmpty())
            problems << name + ": " + cut;
        // mapTo turns the position into window coordinates, so deeply nested widgets compare
        // correctly with the window's own rectangle. Content of a scroll area may extend past the
        // view and is exempt here, though its text was still checked above.
        if (!insideScrollArea(w) && !inside.contains(QRect(w->mapTo(window, QPoint(0, 0)), w->size())))
            problems << name + " lies outside the window";
    }
    return problems;
}

} // namespace

class TstFullPageDialogTexts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(testsupport::registerImages());
        QVERIFY(dialogtest::usePanel(knx()));
    }

    void shownWhole_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("English") << QString();
        QTest::newRow("Chinese") << QStringLiteral(":/tr_SC.qm");
        QTest::newRow("German") << QStringLiteral(":/tr_de_SC.qm");
    }

    void shownWhole()
    {
        QFETCH(QString, catalogue);
        QTranslator translator;
        if (!catalogue.isEmpty()) {
            QVERIFY(translator.load(catalogue));
            QCoreApplication::installTranslator(&translator);
        }
        QStringList problems;

        // The KNX air conditioner on every tab and both mode pages, with
        // every optional row shown.
        Aircondiction r = newAc(knx());
        r.temperature.workmode_temperature = 2;
        r.temperature.workmode_temp_updown = 1;
        AcKnx acKnx;
        openAc(acKnx, r);
        Ui::AircondictionSettingWidget_knx *ui = acKnx.dialog->ui;
        // These two are shown directly, because clipped passes over hidden widgets.
        ui->label_temperature_internal_percent->show();
        ui->spinBox_temperature_internal_percent->show();
        for (int tab = 0; tab < ui->tabWidget->count(); ++tab) {
            ui->tabWidget->setCurrentIndex(tab);
            problems << clipped(acKnx.dialog.get(), QStringLiteral("air conditioner tab %1").arg(tab));
        }
        ui->comboBox_mode->setCurrentIndex(2);
        problems << clipped(acKnx.dialog.get(), QStringLiteral("air conditioner custom modes"));

        acKnx.dialog->pushbutton_temp_value_Setting();
        TemperatureSendValueSettingDialog *values = sendValueDialog();
        QVERIFY(values);
        problems << clipped(values, QStringLiteral("send values"));
        closeSendValueDialogs();

        AcRs485 acRs485;
        openAc(acRs485, newAc(rs485()));
        problems << clipped(acRs485.dialog.get(), QStringLiteral("air conditioner rs485"));

        for (const int volumeType : {0, 1}) {
            Background_Music m = newMusic(knx());
            m.volume_obj.volum_type = volumeType;
            MusicKnx musicKnx;
            openMusic(musicKnx, m);
            problems << clipped(musicKnx.dialog.get(),
                                QStringLiteral("music knx, volume type %1").arg(volumeType));
        }

        MusicRs485 musicRs485;
        openMusic(musicRs485, newMusic(rs485()));
        problems << clipped(musicRs485.dialog.get(), QStringLiteral("music rs485"));

        // This comes before the final check because QVERIFY2 returns from the function on failure.
        // The next row then starts without this row's language.
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TstFullPageDialogTexts)
#include "tst_fullpagedialogtexts.moc"
