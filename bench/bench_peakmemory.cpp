// Peak memory (VmHWM) of the program with the largest project open, in
// fresh processes: the child bench_programwindow (the program as main()
// starts it, see there) opens the project into its window, paints the page,
// then shows every page. The project: a 5" KNX panel (480 x 800), ten pages
// each full with 15 small controls (three columns of five, the kinds taking
// turns), every control with pictures of its own (96 x 96 PNG photos, its
// state pictures beside them; a curtain's page buttons too) and a
// background photo of the panel's size: 150 controls; the number of
// pictures the project holds is printed.
//
// The child and the files beside it (sources.rcc, setting.db) are first
// copied into a folder of their own in 4 KiB writes. A file the build wrote
// in large writes sits in the page cache in folios of up to 2 MB, and a
// mapped folio counts whole in the resident size as soon as one of its pages
// is touched: the figure would follow the page cache, not the program.
//
// PANEL_BENCH_BESIDE=<another build's bin folder> runs that build's child
// too, in turn with this one on the same project, and prints both side by
// side (e.g. the main branch's build beside this one).
//
// Release build, headless, from anywhere:
//   QT_QPA_PLATFORM=offscreen build-rel/bin/bench_peakmemory

#include "benchparent.h"
#include "photofile.h"

#include "model/panelparameter.h"
#include "model/recordfactory.h"
#include "model/records.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QResource>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

constexpr int Runs = 9;   // of each child, taking turns
constexpr qint64 SmallWrite = 4096;
const QStringList ProgramFiles{QStringLiteral("bench_programwindow"), QStringLiteral("sources.rcc"),
                               QStringLiteral("setting.db")};
const QStringList Figures{QStringLiteral("startup_mib"), QStringLiteral("open_mib"), QStringLiteral("pages_mib")};

// Copies from to to in writes of SmallWrite bytes, keeping its permissions.
bool copyInSmallWrites(const QString &from, const QString &to)
{
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(SmallWrite);
        if (chunk.isEmpty() || out.write(chunk) != chunk.size())
            return false;
    }
    return out.setPermissions(in.permissions());
}

// Pictures of their own for control n in folder: "<n>.png" and its state
// pictures "s_", "o_" and "c_" beside it; the path of the first.
QString writePictures(const QString &folder, int n)
{
    const QString name = QStringLiteral("%1.png").arg(n);
    for (const QString &prefix : {QString(), QStringLiteral("s_"), QStringLiteral("o_"), QStringLiteral("c_")}) {
        if (!writePhoto(folder + QLatin1Char('/') + prefix + name, QSize(96 + n % 7, 96), "PNG"))
            return QString();
    }
    return folder + QLatin1Char('/') + name;
}

// The largest project (see the top of the file), its pictures in folder.
Parameter_S largestProject(const QString &folder)
{
    const Panel_S panel{2, QSize(480, 800)};
    PanelParameter *cat = PanelParameter::getInstance();
    cat->setPanel(panel);
    const int freeLayout = int(cat->getLayoutNames().size());
    Parameter_S p;
    p.panel = panel;
    const QString background = folder + QStringLiteral("/background.png");
    if (writePhoto(background, panel.panel_size, "PNG"))
        p.general_s.general.general_backgound = background;
    p.general_s.general.page_num = 10;
    int n = 0;
    for (int page = 1; page <= 10; ++page) {
        p.page_s.page_l.append({page, QStringLiteral("Page %1").arg(page), freeLayout});
        for (int i = 0; i < 15; ++i, ++n) {
            const QPointF pos(10 + (i % 3) * 150, 60 + (i / 3) * 130);
            const QString name = QStringLiteral("C%1").arg(n);
            const QString picture = writePictures(folder, n);
            switch (n % 5) {
            case 0: {
                Switch_S s = newSwitch(panel, name, picture);
                s.pos = pos;
                p.page_s.switch_l.append({page, s});
                break;
            }
            case 1: {
                Dimming_S d = newDimming(panel, name, picture,
                                         {QStringLiteral("up"), QStringLiteral("down"), QStringLiteral("abs"),
                                          QStringLiteral("back")});
                d.pos = pos;
                p.page_s.dimming_l.append({page, d});
                break;
            }
            case 2: {
                const QString button = writePictures(folder, 10000 + n);
                Curtain_S c = newCurtain(panel, name, picture, button, button, button, button, QStringLiteral("back"));
                c.main.pos = pos;
                c.part.curtain_type = 1;
                p.page_s.curtain_l.append({page, c});
                break;
            }
            case 3: {
                Scene_S s = newScene(panel, name, picture);
                s.pos = pos;
                p.page_s.scene_l.append({page, s});
                break;
            }
            default: {
                Customize_S c = newCustomize(panel, name, picture);
                c.pos = pos;
                p.page_s.custom_l.append({page, c});
                break;
            }
            }
        }
    }
    return p;
}

} // namespace

class BenchPeakMemory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void peakMemory();

private:
    // The program files of the build in binDir, copied in small writes into
    // a folder named name; the child's path.
    QString programCopy(const QString &binDir, const QString &name);

    QTemporaryDir m_tmp;
    QString m_marker;
};

QString BenchPeakMemory::programCopy(const QString &binDir, const QString &name)
{
    const QString folder = m_tmp.filePath(name);
    if (!QDir().mkpath(folder))
        return QString();
    for (const QString &file : ProgramFiles) {
        if (!copyInSmallWrites(binDir + QLatin1Char('/') + file, folder + QLatin1Char('/') + file))
            return QString();
    }
    return folder + QLatin1Char('/') + ProgramFiles.first();
}

void BenchPeakMemory::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    const QString bin = QCoreApplication::applicationDirPath();
    PanelParameter::setCataloguePath(bin + QStringLiteral("/setting.db"));
    QVERIFY(QResource::registerResource(bin + QStringLiteral("/sources.rcc")));
    const QString pictures = m_tmp.filePath(QStringLiteral("pictures"));
    QVERIFY(QDir().mkpath(pictures));
    const Parameter_S project = largestProject(pictures);
    QCOMPARE(project.page_s.switch_l.size() + project.page_s.dimming_l.size() + project.page_s.curtain_l.size()
                 + project.page_s.scene_l.size() + project.page_s.custom_l.size(),
             150);
    m_marker = m_tmp.filePath(QStringLiteral("Largest.prj"));
    QVERIFY(benchparent::saveProject(m_marker, project));
    QVERIFY(QDir(pictures).removeRecursively());   // the project has its copies
    int copies = 0;
    QDirIterator it(m_tmp.filePath(QStringLiteral("Largest/images")), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        copies += it.next().endsWith(QLatin1String(".png")) ? 1 : 0;
    printf("The project: 150 controls on ten pages, %d pictures of its own.\n", copies);
}

void BenchPeakMemory::peakMemory()
{
    struct Program
    {
        QString label;
        QString child;
        QMap<QString, QList<double>> samples;
    };
    QList<Program> programs{{QStringLiteral("this build"), programCopy(QCoreApplication::applicationDirPath(),
                                                                       QStringLiteral("this")), {}}};
    const QString beside = qEnvironmentVariable("PANEL_BENCH_BESIDE");
    if (!beside.isEmpty())
        programs.prepend({QDir(beside).absolutePath(), programCopy(beside, QStringLiteral("beside")), {}});
    for (const Program &p : std::as_const(programs))
        QVERIFY2(!p.child.isEmpty(), qPrintable(p.label + QStringLiteral(": its files could not be copied")));

    const QString work = m_tmp.filePath(QStringLiteral("work"));
    QVERIFY(QDir().mkpath(work));
    QStringList errors;
    for (int run = 0; run <= Runs; ++run) {   // run 0 warms the caches and the working folder up
        for (Program &p : programs) {
            QMap<QString, double> figures;
            const QString error = benchparent::runChild(p.child, {m_marker}, work, &figures);
            if (!error.isEmpty())
                errors << error;
            else if (figures.value(QStringLiteral("items")) <= 0)
                errors << p.label + QStringLiteral(": the page showed no control");
            else if (run > 0)
                for (const QString &f : Figures)
                    p.samples[f].append(figures.value(f));
        }
    }
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));

    printf("\nPeak resident memory (VmHWM, MiB), median of %d fresh processes each, in turn:\n", Runs);
    printf("  %-58s %9s %9s %9s\n", "program", "started", "open", "pages");
    for (const Program &p : std::as_const(programs)) {
        printf("  %-58s", qPrintable(p.label));
        for (const QString &f : Figures)
            printf(" %9.2f", benchparent::median(p.samples.value(f)));
        printf("\n");
    }
    for (const Program &p : std::as_const(programs)) {
        printf("  %s, open, every run:", qPrintable(p.label));
        for (double v : p.samples.value(QStringLiteral("open_mib")))
            printf(" %.2f", v);
        printf("\n");
    }
    printf("started: the window shown; open: the project open and its page painted; pages: every page shown.\n");
}

QTEST_GUILESS_MAIN(BenchPeakMemory)
#include "bench_peakmemory.moc"
