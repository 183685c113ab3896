// After a save the window's records take over the image paths of the project
// read back: only paths that name files, only image fields, and each saved
// record goes to the control it was gathered from. A copied control's
// pictures are copied whole, or not at all.
#include "model/safefile.h"
#include "model/savedimages.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

Switch_S switchWith(const QString &name, const QString &image)
{
    Switch_S s;
    s.name = name;
    s.image = image;
    return s;
}

} // namespace

class TstSavedImages : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    QString file(const QString &name)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        f.write("x");
        return path;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void onlyPathsThatNameFilesAreTaken_data()
    {
        QTest::addColumn<QString>("savedImage");
        QTest::addColumn<bool>("taken");
        QTest::newRow("project file") << "100.png" << true;
        QTest::newRow("built-in") << ":/images/switch/1.png" << false;
        QTest::newRow("missing file") << "missing.png" << false;
        QTest::newRow("empty") << "" << false;
    }

    void onlyPathsThatNameFilesAreTaken()
    {
        QFETCH(QString, savedImage);
        QFETCH(bool, taken);
        if (savedImage == "100.png")
            savedImage = file(savedImage);
        else if (savedImage == "missing.png")
            savedImage = m_dir.filePath(savedImage);
        ControlRecord live = switchWith("live", "/elsewhere/a.png");
        const ControlRecord saved = switchWith("saved", savedImage);
        QCOMPARE(savedimages::adopt(live, saved), taken);
        QCOMPARE(std::get<Switch_S>(live).image, taken ? savedImage : QString("/elsewhere/a.png"));
        QCOMPARE(std::get<Switch_S>(live).name, QString("live"));
    }

    void curtainTakesItsButtonPictures()
    {
        Curtain_S live;
        live.main.name = "live";
        Curtain_S saved;
        saved.main.image = file("c100.png");
        saved.part.open.image = file("o_100.png");
        saved.part.close.image = ":/images/curtain/c_1.png";
        saved.part.stop.image = file("s_100.png");
        saved.part.back.image = file("back_100.png");
        live.part.close.image = "/elsewhere/c_x.png";
        ControlRecord record = live;
        QVERIFY(savedimages::adopt(record, saved));
        const Curtain_S &after = std::get<Curtain_S>(record);
        QCOMPARE(after.main.image, saved.main.image);
        QCOMPARE(after.part.open.image, saved.part.open.image);
        QCOMPARE(after.part.close.image, QString("/elsewhere/c_x.png"));
        QCOMPARE(after.part.stop.image, saved.part.stop.image);
        QCOMPARE(after.part.back.image, saved.part.back.image);
        QCOMPARE(after.main.name, QString("live"));

        // A record of another kind is no match.
        QVERIFY(!savedimages::adopt(record, switchWith("s", file("100.png"))));
    }

    void generalTakesItsPicturesOnly()
    {
        General_S live;
        live.general.font_color = "#111111";
        live.general.general_backgound = "/elsewhere/bg.png";
        General_S saved;
        saved.general.font_color = "#222222";
        saved.general.general_backgound = file("general100.png");
        saved.onekey.icon = ":/images/onekey/1.png";
        saved.general.general_485.catalogue_page.icon_l[2] = file("icon2_100.png");
        QVERIFY(savedimages::adopt(live, saved));
        QCOMPARE(live.general.general_backgound, saved.general.general_backgound);
        QCOMPARE(live.general.general_485.catalogue_page.icon_l.at(2),
                 saved.general.general_485.catalogue_page.icon_l.at(2));
        QVERIFY(live.onekey.icon.isEmpty());
        QCOMPARE(live.general.font_color, QString("#111111"));
        QVERIFY(!savedimages::adopt(live, saved));
    }

    // The controls are met page by page with the kinds mixed; the n-th switch
    // met takes the n-th saved switch. A kind whose counts differ is left alone.
    void savedRecordsGoToTheControlsTheyWereGatheredFrom()
    {
        const QString a = file("switch100.png");
        const QString b = file("switch101.png");
        const QString d = file("light100.png");
        Page_S gathered;
        addControl(gathered, 1, switchWith("A", "/u/a.png"));
        addControl(gathered, 1, Dimming_S());
        addControl(gathered, 2, switchWith("B", "/u/b.png"));
        Page_S saved;
        addControl(saved, 1, switchWith("A", a));
        addControl(saved, 2, switchWith("B", b));
        Dimming_S light;
        light.image = d;
        addControl(saved, 1, light);
        addControl(saved, 1, light);   // not as many lights as gathered

        savedimages::Matcher matcher(gathered, saved);
        ControlRecord first = switchWith("A", "/u/a.png");
        ControlRecord dimming = Dimming_S();
        ControlRecord second = switchWith("B", "/u/b.png");
        QVERIFY(matcher.adoptNext(first));
        QVERIFY(!matcher.adoptNext(dimming));
        QVERIFY(matcher.adoptNext(second));
        QCOMPARE(std::get<Switch_S>(first).image, a);
        QCOMPARE(std::get<Switch_S>(second).image, b);
        QVERIFY(std::get<Dimming_S>(dimming).image.isEmpty());
    }

    // A project built in a staging folder names its files in the folder it
    // then replaced; a folder that merely starts with the same text is not it.
    void movedFolderOnlyAtItsBoundary()
    {
        Parameter_S p;
        addControl(p.page_s, 1, switchWith("A", "/p/.site-stage/images/switch/100.png"));
        Curtain_S c;
        c.part.open.image = "/p/.site-stage/images/curtain/o_100.png";
        addControl(p.page_s, 1, c);
        addControl(p.page_s, 1, switchWith("B", "/p/.site-stage2/images/switch/101.png"));
        p.general_s.general.general_backgound = "/p/.site-stage/images/general/100.png";
        savedimages::moveFolder(p, "/p/.site-stage", "/p/site");
        QCOMPARE(p.page_s.switch_l.at(0).node.image, QString("/p/site/images/switch/100.png"));
        QCOMPARE(p.page_s.curtain_l.at(0).node.part.open.image, QString("/p/site/images/curtain/o_100.png"));
        QCOMPARE(p.page_s.switch_l.at(1).node.image, QString("/p/.site-stage2/images/switch/101.png"));
        QCOMPARE(p.general_s.general.general_backgound, QString("/p/site/images/general/100.png"));
    }

    void picturesCopiedWholeOrNotAtAll_data()
    {
        QTest::addColumn<QString>("failing");   // the file whose write finds the disk full
        QTest::newRow("all fit") << "";
        QTest::newRow("picture does not fit") << "pic.png";
        QTest::newRow("state picture does not fit") << "s_pic.png";
        QTest::newRow("folder cannot be made") << "folder";
    }

    // Each picture goes with its state picture through the safe writer; a
    // failure is said and leaves the record and the folder as they were.
    void picturesCopiedWholeOrNotAtAll()
    {
        QFETCH(QString, failing);
        QTemporaryDir source;
        QTemporaryDir copies;
        const QString picture = source.filePath("pic.png");
        QFile(file("pic.png")).copy(picture);
        QFile(file("s_pic.png")).copy(source.filePath("s_pic.png"));
        ControlRecord record = switchWith("copied", picture);
        // A folder below a file cannot be made.
        const QString folder = failing == "folder" ? picture + "/0" : copies.filePath("0");
        safefile::setFailureHook([failing](safefile::Step step, const QString &target) {
            return step == safefile::Step::Write && QFileInfo(target).fileName() == failing ? ENOSPC : 0;
        });
        QString error;
        const savedimages::CopyResult result = savedimages::copyPictures(record, folder, &error);
        safefile::setFailureHook({});
        QStringList left;
        QDirIterator it(copies.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            left << QDir(copies.path()).relativeFilePath(it.next());
        left.sort();
        if (failing.isEmpty()) {
            QCOMPARE(result, savedimages::CopyResult::Copied);
            const QString copied = std::get<Switch_S>(record).image;
            QCOMPARE(copied, folder + "/0/pic.png");
            QCOMPARE(left, (QStringList{"0", "0/0", "0/0/pic.png", "0/0/s_pic.png"}));
            return;
        }
        QCOMPARE(result, savedimages::CopyResult::Failed);
        QCOMPARE(std::get<Switch_S>(record).image, picture);
        QCOMPARE(left, QStringList());
        const QString named = failing == "folder" ? folder : source.filePath(failing);
        QVERIFY2(error.startsWith(named + ": "), qPrintable(error));
        if (failing != "folder")
            QVERIFY2(error.endsWith(qt_error_string(ENOSPC)), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TstSavedImages)
#include "tst_savedimages.moc"
