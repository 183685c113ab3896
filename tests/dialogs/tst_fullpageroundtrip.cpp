// An air conditioner and a background-music control edited in their dialogs,
// saved in a KNX and in an RS485 project and opened again: the reopened
// dialogs show the edited values and give them back unchanged.

#include "fullpagedialogsupport.h"

#include "model/pagerecords.h"
#include "project/cataloguelink.h"
#include "project/projectloader.h"
#include "project/projectwriter.h"
#include "project/tablesteps.h"

#include "ui_aircondictionsettingwidget_knx.h"

#include <QDir>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>

using namespace fullpage;

namespace {

// Drives each dialog through its widgets, takes the record it hands out on OK, and writes both
// records as a two-page project into a temporary SQLite database. The project is read back into an
// empty Parameter_S, and the loaded records are compared with the saved ones, shown in fresh
// dialogs and saved again without edits. ProjectFolder ties the steps together: save has to run
// before load on the same object, because both use its directory and its database file. Both also
// use this one connection name, which is opened and removed again around each step.
const QString kConnection = QStringLiteral("tst_fullpageroundtrip");

// Owns a temporary directory that is deleted with the object, so it has to outlive both the save
// and the load. The project namespace has a class of the same name, which is why that one is
// written out in full below.
class ProjectFolder
{
public:
    ProjectFolder()
    {
        m_paths.projectDir = m_dir.path() + QStringLiteral("/main");
        // mkpath also creates missing parent directories, so the order of the folders in this list
        // does not matter.
        for (project::ImageFolder f :
             {project::ImageFolder::Switch, project::ImageFolder::Lighting,
              project::ImageFolder::Curtain, project::ImageFolder::Scene,
              project::ImageFolder::Customize, project::ImageFolder::Onescene,
              project::ImageFolder::Screensaver, project::ImageFolder::General,
              project::ImageFolder::Catalog})
            QDir().mkpath(m_paths.folder(f));
    }

    // Returns the writer's own verdict and logs its errors, so a failing QVERIFY in a test comes
    // with the reason.
    bool save(const Parameter_S &p)
    {
        bool ok = false;
        {
            // The inner block destroys the writer before close() runs. Qt expects no database
            // handle to be in use when a connection is removed, and the writer was given one.
            project::ProjectFolder folder(m_paths.projectDir);
            ProjectWriter writer(open(), p, folder, project::standardTableSteps(), project::catalogue());
            ok = writer.write();
            if (!ok)
                qWarning() << writer.errors();
        }
        close();
        return ok;
    }

    bool load(Parameter_S &p, Panel_S panel)
    {
        bool ok = false;
        p.panel = panel;
        {
            // Scoped like the writer in save, so that the loader is gone before the connection is
            // removed.
            ProjectLoader loader(open(), p, panel, m_paths, project::standardTableSteps(),
                                 project::catalogue());
            ok = loader.load();
            if (!ok)
                qWarning() << loader.errors();
        }
        close();
        return ok;
    }

private:
    QSqlDatabase open()
    {
        // The connection is registered anew on each call, which works because close() removed it
        // after the previous step. SQLite creates the file on first opening; the load then finds
        // the same panel.db that the save filled.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        db.setDatabaseName(m_paths.projectDir + QStringLiteral("/panel.db"));
        db.open();
        return db;
    }

    static void close()
    {
        {
            // Passing false fetches the handle without opening the database again. The braces end
            // the handle's life before removeDatabase, which warns if one is still around.
            QSqlDatabase db = QSqlDatabase::database(kConnection, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(kConnection);
    }

    QTemporaryDir m_dir;
    project::ProjectPaths m_paths;
};

// Builds the smallest project that holds both controls: the air conditioner carries number 1 and
// the music control number 2, the same numbers as the two pages.
Parameter_S projectWith(const Panel_S &panel, const Aircondiction &ac, const Background_Music &music)
{
    Parameter_S p;
    p.panel = panel;
    p.page_s.page_l = {{1, QStringLiteral("one"), 0}, {2, QStringLiteral("two"), 0}};
    p.page_s.aircondiction_l = {{1, ac}};
    p.page_s.bgmusic_l = {{2, music}};
    return p;
}

// The name is not stored for KNX full-page controls; everything else is.
template<typename Record>
QStringList storedDifferences(Record saved, Record loaded)
{
    // Both records are copies, so taking over the saved name affects only this comparison. An
    // empty list means that no other difference was found.
    loaded.name = saved.name;
    return differences(saved, loaded);
}

} // namespace

class TstFullPageRoundTrip : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(testsupport::registerImages());
    }

    void knxProject()
    {
        const Panel_S panel = knx();
        QVERIFY(dialogtest::usePanel(panel));
        // Created before the dialogs, so that messages raised during editing and saving are
        // recorded. The later checks for an empty title list show that no input was refused.
        RecordingNotifier notes;

        AcKnx ac;
        openAc(ac, newAc(panel));
        Ui::AircondictionSettingWidget_knx *ui = ac.dialog->ui;
        ui->comboBox_isCentigrade->setCurrentIndex(0);
        ui->spinBox_auto_change_time_value->setValue(45);
        ui->comboBox_mode_temperature->setCurrentIndex(2);
        ui->comboBox_temp_updown_func->setCurrentIndex(2);
        // Typed with dots on purpose: the reopened dialog is expected to show 2/1/9, so this also
        // covers the change of separator.
        ui->lineEdit_obj_set_temp_updown_addr->setText(QStringLiteral("2.1.9"));
        ui->comboBox_mode_fanspeed->setCurrentIndex(2);
        // Only speeds 1 to 3 are edited. The box for speed 0 keeps its value, and the reopened
        // dialog is expected to read 0, 10, 20, 30.
        setValues({ui->spinBox_obj_set_fanspeed_value_1, ui->spinBox_obj_set_fanspeed_value_2,
                   ui->spinBox_obj_set_fanspeed_value_3},
                  {10, 20, 30});
        ui->comboBox_mode->setCurrentIndex(2);
        // The length is set before the value, since 1000 needs two bytes; one byte ends at 255.
        ui->comboBox_mode3_custom_length->setCurrentIndex(Length2Byte);
        ui->spinBox_mode3_custom_value->setValue(1000);
        ui->lineEdit_mode3_custom_addr->setText(QStringLiteral("4/5/6"));
        ac.dialog->pushbutton_temp_value_Setting();
        TemperatureSendValueSettingDialog *sendValues = sendValueDialog();
        QVERIFY(sendValues);
        sendValues->spinbox_cool_list.at(2)->setValue(222);
        // The send values are confirmed before the air-conditioner dialog itself, so that 222 is
        // part of the record which ac.ok() hands out.
        sendValues->btn_ok->click();
        ac.ok();
        QCOMPARE(ac.saved.size(), 1);

        MusicKnx music;
        openMusic(music, newMusic(panel));
        music.dialog->combobox_volume_type->setCurrentIndex(1);
        music.dialog->spinbox_volume_init->setValue(33);
        music.dialog->lineedit_volume_status_addr->setText(QStringLiteral("7/7/7"));
        music.dialog->source_section.combobox_setting->setCurrentIndex(1);
        // Four different values in falling order, so two boxes swapped on the way through the
        // database would show up.
        setValues(music.dialog->source_section.spinbox_status_values, {9, 8, 7, 6});
        music.ok();
        QCOMPARE(music.saved.size(), 1);
        QCOMPARE(notes.titles(), QStringList());

        ProjectFolder folder;
        QVERIFY(folder.save(projectWith(panel, ac.last(), music.last())));
        Parameter_S opened;
        QVERIFY(folder.load(opened, panel));
        // The sizes are checked before first() is called below, because first() must not be used
        // on an empty list.
        QCOMPARE(opened.page_s.aircondiction_l.size(), 1);
        QCOMPARE(opened.page_s.bgmusic_l.size(), 1);
        const Aircondiction loadedAc = opened.page_s.aircondiction_l.first().node;
        const Background_Music loadedMusic = opened.page_s.bgmusic_l.first().node;
        QCOMPARE(storedDifferences(ac.last(), loadedAc), QStringList());
        QCOMPARE(storedDifferences(music.last(), loadedMusic), QStringList());

        AcKnx reopenedAc;
        openAc(reopenedAc, loadedAc);
        // The pointer now refers to the reopened dialog; the checks below would otherwise read the
        // widgets that were edited by hand.
        ui = reopenedAc.dialog->ui;
        QCOMPARE(ui->comboBox_isCentigrade->currentIndex(), 0);
        QCOMPARE(ui->spinBox_auto_change_time_value->value(), 45);
        QCOMPARE(ui->comboBox_temperature_mode_length->currentText(), QStringLiteral("1 Byte"));
        QVERIFY(!ui->pushButton_temp_value_setting->isHidden());
        QCOMPARE(ui->lineEdit_obj_set_temp_updown_addr->text(), QStringLiteral("2/1/9"));
        QCOMPARE(values(QList<QSpinBox *>{ui->spinBox_obj_set_fanspeed_value_0,
                                          ui->spinBox_obj_set_fanspeed_value_1,
                                          ui->spinBox_obj_set_fanspeed_value_2,
                                          ui->spinBox_obj_set_fanspeed_value_3}),
                 QList<int>({0, 10, 20, 30}));
        // Entry 2 of the mode box, chosen before saving, corresponds to page 1 of the stacked
        // widget.
        QCOMPARE(ui->stackwid_mode->currentIndex(), 1);
        QCOMPARE(ui->spinBox_mode3_custom_value->value(), 1000);
        QCOMPARE(ui->lineEdit_mode3_custom_addr->text(), QStringLiteral("4/5/6"));
        reopenedAc.dialog->pushbutton_temp_value_Setting();
        sendValues = sendValueDialog();
        QVERIFY(sendValues);
        QCOMPARE(sendValues->spinbox_cool_list.at(2)->value(), 222);
        // Closed without its OK button, so the reopened record goes on to be saved with no edits
        // made here.
        sendValues->close();
        reopenedAc.ok();
        // Opening and confirming without edits must give back the loaded record. The name is
        // compared here as well, since both sides come from after the load.
        QCOMPARE(differences(loadedAc, reopenedAc.last()), QStringList());

        MusicKnx reopenedMusic;
        openMusic(reopenedMusic, loadedMusic);
        QVERIFY(reopenedMusic.dialog->spinbox_volume_init->isVisible());
        QCOMPARE(reopenedMusic.dialog->spinbox_volume_init->value(), 33);
        QCOMPARE(reopenedMusic.dialog->lineedit_volume_status_addr->text(), QStringLiteral("7/7/7"));
        QCOMPARE(values(reopenedMusic.dialog->source_section.spinbox_status_values),
                 QList<int>({9, 8, 7, 6}));
        reopenedMusic.ok();
        QCOMPARE(differences(loadedMusic, reopenedMusic.last()), QStringList());
        QCOMPARE(notes.titles(), QStringList());
        closeSendValueDialogs();
    }

    void rs485Project()
    {
        // The panel is 800 high, which leaves room for the controls placed at y 300 and y 450.
        const Panel_S panel = rs485(480, 800);
        QVERIFY(dialogtest::usePanel(panel));
        RecordingNotifier notes;

        AcRs485 ac;
        openAc(ac, newAc(panel, QPointF(0, 300)));
        ac.dialog->combobox_mode->setCurrentIndex(3);
        ac.dialog->combobox_speed->setCurrentIndex(1);
        ac.dialog->combobox_status->setCurrentIndex(1);
        ac.dialog->spinbox_temperature->setValue(27);
        // A two-part address with a dot; it is already stored as 3/4 in the loaded record, before
        // any dialog shows it again.
        ac.dialog->lineedit_speed_addr->setText(QStringLiteral("3.4"));
        ac.dialog->lineedit_name->setText(QStringLiteral("Office"));
        ac.ok();
        QCOMPARE(ac.saved.size(), 1);

        MusicRs485 music;
        Background_Music newOne = newMusic(panel);
        newOne.pos = QPointF(0, 450);
        openMusic(music, newOne);
        music.dialog->combobox_source->setCurrentIndex(2);
        music.dialog->spinbox_volume->setValue(64);
        music.dialog->combobox_play_status->setCurrentIndex(1);
        music.dialog->lineedit_play_addr->setText(QStringLiteral("8.9"));
        music.dialog->lineedit_name->setText(QStringLiteral("Lobby"));
        music.ok();
        QCOMPARE(music.saved.size(), 1);
        QCOMPARE(notes.titles(), QStringList());

        ProjectFolder folder;
        QVERIFY(folder.save(projectWith(panel, ac.last(), music.last())));
        Parameter_S opened;
        QVERIFY(folder.load(opened, panel));
        QCOMPARE(opened.page_s.aircondiction_l.size(), 1);
        QCOMPARE(opened.page_s.bgmusic_l.size(), 1);
        const Aircondiction loadedAc = opened.page_s.aircondiction_l.first().node;
        const Background_Music loadedMusic = opened.page_s.bgmusic_l.first().node;
        QCOMPARE(loadedAc.rs485.speed_addr, QStringLiteral("3/4"));
        QCOMPARE(loadedMusic.pos, QPointF(0, 450));

        AcRs485 reopenedAc;
        openAc(reopenedAc, loadedAc);
        QCOMPARE(reopenedAc.dialog->lineedit_name->text(), QStringLiteral("Office"));
        // The choices were made by index and are checked by text: mode 3 reads "fan", speed 1
        // "middle" and status 1 "open". A shifted index would therefore be noticed.
        QCOMPARE(reopenedAc.dialog->combobox_mode->currentText(), QStringLiteral("fan"));
        QCOMPARE(reopenedAc.dialog->combobox_speed->currentText(), QStringLiteral("middle"));
        QCOMPARE(reopenedAc.dialog->combobox_status->currentText(), QStringLiteral("open"));
        QCOMPARE(reopenedAc.dialog->spinbox_temperature->value(), 27);
        QCOMPARE(reopenedAc.dialog->lineedit_speed_addr->text(), QStringLiteral("3/4"));
        reopenedAc.ok();
        QCOMPARE(differences(loadedAc, reopenedAc.last()), QStringList());
        // Compared directly with the record from before the save, without storedDifferences, so
        // the name "Office" has to survive the database too.
        QCOMPARE(differences(ac.last(), reopenedAc.last()), QStringList());

        MusicRs485 reopenedMusic;
        openMusic(reopenedMusic, loadedMusic);
        QCOMPARE(reopenedMusic.dialog->lineedit_name->text(), QStringLiteral("Lobby"));
        QCOMPARE(reopenedMusic.dialog->combobox_source->currentText(),
                 QStringLiteral("External audio source"));
        QCOMPARE(reopenedMusic.dialog->spinbox_volume->value(), 64);
        QCOMPARE(reopenedMusic.dialog->combobox_play_status->currentText(), QStringLiteral("start"));
        QCOMPARE(reopenedMusic.dialog->lineedit_play_addr->text(), QStringLiteral("8/9"));
        // The position set in the record before the first opening has to reach the spin box again,
        // and the save below must hand it back unchanged.
        QCOMPARE(reopenedMusic.dialog->spinbox_y->value(), 450);
        reopenedMusic.ok();
        QCOMPARE(reopenedMusic.last().pos, QPointF(0, 450));
        QCOMPARE(differences(loadedMusic, reopenedMusic.last()), QStringList());
        QCOMPARE(notes.titles(), QStringList());
    }
};

QTEST_MAIN(TstFullPageRoundTrip)
#include "tst_fullpageroundtrip.moc"
