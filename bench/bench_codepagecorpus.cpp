// How the code-page chooser reads corpora of short ETS exports, and how two
// builds of it compare, file by file. No timing.
//
//   bench_codepagecorpus [--wrong] [corpus.tsv]
//       One table of tests/model/data (codepagecorpus.tsv unless another is
//       named): each row written in its language's Windows code page and in
//       UTF-8, read with the code page the program chooses. Prints per
//       language and code page the files read right, wrong silently, wrong
//       with a tie that names a right code page, and refused; --wrong lists
//       every file not read right, with its reading.
//   bench_codepagecorpus --verdicts OUT [FOLDER...]
//       Every corpus at hand, one line a file in OUT (corpus, file, language
//       and code page, verdict, reading): the tables of tests/model/data,
//       its exports whose name says their code page ("ets_french_cp1252.esf",
//       read right where they read as in that code page), and each FOLDER of
//       exports that come with what they should read as: beside each file F
//       (.esf or .addr) F.expect ("address|length|name" a line) and F.meta
//       ("<language> <python codec> bom|nobom"), or that holds cases.txt (a
//       line a file: its path in the folder, a tab, the python codec it was
//       written in; the file should read as it reads in that code page).
//       Prints each corpus's table.
//   bench_codepagecorpus --compare BEFORE AFTER [--right LIST]...
//       Two verdict files (the same corpora read by two builds) side by side:
//       per corpus the tables of both, then the files whose verdict changed,
//       right to not right first, then those whose verdict stayed but whose
//       named code pages (the one read, those of the tie) changed, those
//       right before that name one they did not name first; each LIST
//       ("<corpus>:<file of paths>") names files that must read right after,
//       and those that do not are listed. Exits 1 where a file right before
//       is not right after or names a code page it did not name, or a file
//       of a LIST is not right.
//   bench_codepagecorpus --read FILE
//       The code page chosen for one file, the tie, whether the choice is a
//       guess, and the names.
//
// A build of an older commit compares with this one when this file is built
// there (it needs only groupaddrio and tests/common/codepagecorpus.h).

#include "codepagecorpus.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <array>

namespace {

using codepagecorpus::Verdict;
using Counts = std::array<int, 4>;   // by Verdict

const char *const VerdictNames[] = {"right", "tied", "wrong", "refused"};

int index(Verdict v)
{
    return int(v);
}

QString header(const QString &first)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(first, -28)
        .arg(QStringLiteral("files"), 6)
        .arg(QStringLiteral("right"), 6)
        .arg(QStringLiteral("wrong"), 6)
        .arg(QStringLiteral("tied"), 6)
        .arg(QStringLiteral("refused"), 8);
}

QString row(const QString &what, const Counts &c)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(what, -28)
        .arg(c[0] + c[1] + c[2] + c[3], 6)
        .arg(c[index(Verdict::Right)], 6)
        .arg(c[index(Verdict::Wrong)], 6)
        .arg(c[index(Verdict::Tied)], 6)
        .arg(c[index(Verdict::Refused)], 8);
}

// right/wrong/tied/refused, as the side-by-side table writes it.
QString cell(const Counts &c)
{
    return QStringLiteral("%1/%2/%3/%4")
        .arg(c[index(Verdict::Right)])
        .arg(c[index(Verdict::Wrong)])
        .arg(c[index(Verdict::Tied)])
        .arg(c[index(Verdict::Refused)]);
}

// One file's verdict: a line of the verdict file.
struct FileVerdict {
    QString corpus;   // "codepagecorpus", "codepagenames", "data", or the folder's name
    QString file;     // unique within the corpus
    QString group;    // "fr windows-1252", "fr UTF-8", ...
    Verdict verdict = Verdict::Refused;
    QString reading;  // codepagecorpus::describe()
};

QString line(const FileVerdict &v)
{
    return QStringList{v.corpus, v.file, v.group, QString::fromLatin1(VerdictNames[index(v.verdict)]), v.reading}
        .join(QLatin1Char('\t'));
}

// Per corpus, its groups in the order first met, and their counts.
struct Tables {
    QStringList corpora;
    QMap<QString, QStringList> groups;
    QMap<QString, Counts> counts;   // keyed corpus + '\t' + group

    void add(const FileVerdict &v)
    {
        if (!corpora.contains(v.corpus))
            corpora << v.corpus;
        QStringList &g = groups[v.corpus];
        if (!g.contains(v.group))
            g << v.group;
        ++counts[v.corpus + '\t' + v.group][index(v.verdict)];
    }
    Counts of(const QString &corpus, const QString &group) const { return counts.value(corpus + '\t' + group); }
    Counts total(const QString &corpus) const
    {
        Counts t{};
        for (const QString &g : groups.value(corpus)) {
            const Counts c = of(corpus, g);
            for (size_t k = 0; k < t.size(); ++k)
                t[k] += c[k];
        }
        return t;
    }
};

void printTables(QTextStream &out, const Tables &tables)
{
    for (const QString &corpus : tables.corpora) {
        out << '\n' << corpus << '\n' << header(QStringLiteral("language, code page")) << '\n';
        for (const QString &g : tables.groups.value(corpus))
            out << row(g, tables.of(corpus, g)) << '\n';
        out << row(QStringLiteral("all"), tables.total(corpus)) << '\n';
    }
}

// --- the corpora ---

// A table of tests/model/data: each row in its code page and in UTF-8.
void readTable(const QString &corpus, const QString &path, const QDir &scratch, QList<FileVerdict> *verdicts)
{
    for (const codepagecorpus::Entry &e : codepagecorpus::read(path)) {
        for (const QByteArray &page : {e.codePage, QByteArray("UTF-8")}) {
            groupaddrio::ReadResult r;
            const Verdict v = codepagecorpus::judgeEntry(scratch, e, page, &r);
            verdicts->append({corpus, e.id + ' ' + QString::fromLatin1(page),
                              e.language + ' ' + QString::fromLatin1(page), v, codepagecorpus::describe(r)});
        }
    }
}

bool sameEntries(const groupaddrio::ReadResult &a, const groupaddrio::ReadResult &b)
{
    if (a.entries.size() != b.entries.size())
        return false;
    for (qsizetype i = 0; i < a.entries.size(); ++i) {
        const GroupAddrData &x = a.entries.at(i), &y = b.entries.at(i);
        if (x.addr != y.addr || x.length != y.length || x.name != y.name)
            return false;
    }
    return true;
}

// The code page of codePages() a python codec name writes ("cp1251",
// "cp936", "big5", "utf-8"); empty for another.
QByteArray codePageOfCodec(const QString &codec)
{
    const QString c = codec.toLower();
    if (c == QLatin1String("cp936") || c == QLatin1String("gb18030") || c == QLatin1String("gbk"))
        return "GB18030";
    if (c == QLatin1String("cp950") || c == QLatin1String("big5"))
        return "Big5";
    if (c == QLatin1String("utf-8") || c == QLatin1String("utf8"))
        return "UTF-8";
    if (c.startsWith(QLatin1String("cp125")) && c.size() == 6)
        return "windows-" + c.mid(2).toLatin1();
    return {};
}

// Whether the file reads with the code page chosen as it reads with its
// own: Right, else Tied where a code page of the tie does, else Wrong.
Verdict verdictOf(const QString &path, const QByteArray &page, groupaddrio::ReadResult *chosen)
{
    const bool addr = path.endsWith(QLatin1String(".addr"));
    const auto import = [&](const QByteArray &codePage) {
        return addr ? groupaddrio::importAddr(path, codePage) : groupaddrio::importEsf(path, codePage);
    };
    *chosen = import(QByteArray());
    const groupaddrio::ReadResult expected = import(page);
    if (!chosen->ok() || !expected.ok())
        return Verdict::Refused;
    if (sameEntries(*chosen, expected))
        return Verdict::Right;
    for (const QByteArray &tied : chosen->tiedWith) {
        if (sameEntries(import(tied), expected))
            return Verdict::Tied;
    }
    return Verdict::Wrong;
}

// The exports of tests/model/data whose name says the code page they were
// written in: right where the choice reads them as that code page does.
void readDataFiles(const QString &folder, QList<FileVerdict> *verdicts)
{
    static const QRegularExpression named(QStringLiteral("_(cp(\\d+)|utf8|gb18030)\\.(esf|addr)$"));
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.esf"), QStringLiteral("*.addr")}, QDir::Files,
                                                     QDir::Name);
    for (const QString &name : files) {
        const QRegularExpressionMatch m = named.match(name);
        if (!m.hasMatch())
            continue;
        const QString number = m.captured(2);
        const QByteArray page = m.captured(1) == QLatin1String("utf8") ? QByteArray("UTF-8")
            : m.captured(1) == QLatin1String("gb18030") || number == QLatin1String("936") ? QByteArray("GB18030")
            : number == QLatin1String("950")                                               ? QByteArray("Big5")
                                                                                           : "windows-" + number.toLatin1();
        groupaddrio::ReadResult chosen;
        const Verdict v = verdictOf(folder + '/' + name, page, &chosen);
        verdicts->append({QStringLiteral("data"), name, QString::fromLatin1(page), v, codepagecorpus::describe(chosen)});
    }
}

// A folder whose cases.txt names each file and the codec it was written in;
// false where it names none.
bool readCases(const QString &folder, const QString &corpus, QList<FileVerdict> *verdicts)
{
    QFile cases(folder + QLatin1String("/cases.txt"));
    if (!cases.open(QIODevice::ReadOnly))
        return false;
    const qsizetype before = verdicts->size();
    for (const QByteArray &bytes : cases.readAll().split('\n')) {
        const QStringList f = QString::fromUtf8(bytes).trimmed().split(QLatin1Char('\t'));
        const QByteArray page = codePageOfCodec(f.value(1));
        if (f.size() != 2 || page.isEmpty() || !QFileInfo::exists(folder + '/' + f.at(0)))
            continue;
        groupaddrio::ReadResult r;
        const Verdict v = verdictOf(folder + '/' + f.at(0), page, &r);
        verdicts->append({corpus, f.at(0), f.at(0).section(QLatin1Char('/'), 0, 0) + ' ' + QString::fromLatin1(page),
                          v, codepagecorpus::describe(r)});
    }
    return verdicts->size() > before;
}

// A folder of exports with F.expect and F.meta beside each file F, or with
// cases.txt; false where it holds none.
bool readFolder(const QString &given, QList<FileVerdict> *verdicts)
{
    const QString folder = QFileInfo(given).absoluteFilePath();
    const QString corpus = QFileInfo(folder).fileName();
    if (QFileInfo::exists(folder + QLatin1String("/cases.txt")))
        return readCases(folder, corpus, verdicts);
    const qsizetype before = verdicts->size();
    QStringList files;
    QDirIterator it(folder, {QStringLiteral("*.esf"), QStringLiteral("*.addr")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    for (const QString &file : files) {
        const QString path = folder + '/' + file;
        QFile meta(path + QLatin1String(".meta")), expect(path + QLatin1String(".expect"));
        if (!meta.open(QIODevice::ReadOnly) || !expect.open(QIODevice::ReadOnly))
            continue;
        const QStringList about = QString::fromUtf8(meta.readAll()).simplified().split(QLatin1Char(' '));
        QString page = about.value(1);
        page = page == QLatin1String("cp936") ? QStringLiteral("GB18030")
            : page == QLatin1String("cp950")  ? QStringLiteral("Big5")
            : page.startsWith(QLatin1String("cp")) ? QStringLiteral("windows-") + page.mid(2)
                                                   : page.toUpper();
        if (about.value(2) == QLatin1String("bom"))
            page += QLatin1String(" BOM");
        QStringList wanted = QString::fromUtf8(expect.readAll()).split(QLatin1Char('\n'));
        while (!wanted.isEmpty() && wanted.last().isEmpty())
            wanted.removeLast();
        const bool addr = file.endsWith(QLatin1String(".addr"));
        const auto import = [&](const QByteArray &codePage) {
            return addr ? groupaddrio::importAddr(path, codePage) : groupaddrio::importEsf(path, codePage);
        };
        const auto asExpected = [&wanted](const groupaddrio::ReadResult &r) {
            QStringList got;
            for (const GroupAddrData &e : r.entries)
                got << e.addr + '|' + e.length + '|' + e.name;
            return r.ok() && got == wanted;
        };
        const groupaddrio::ReadResult r = import(QByteArray());
        Verdict v = !r.ok() ? Verdict::Refused : asExpected(r) ? Verdict::Right : Verdict::Wrong;
        for (const QByteArray &tied : r.tiedWith) {
            if (v == Verdict::Wrong && asExpected(import(tied)))
                v = Verdict::Tied;
        }
        verdicts->append({corpus, file, about.value(0) + ' ' + page, v, codepagecorpus::describe(r)});
    }
    return verdicts->size() > before;
}

QList<FileVerdict> readVerdicts(const QString &path, bool *ok)
{
    QList<FileVerdict> list;
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    if (!*ok)
        return list;
    for (const QByteArray &bytes : file.readAll().split('\n')) {
        if (bytes.isEmpty())
            continue;
        const QStringList f = QString::fromUtf8(bytes).split(QLatin1Char('\t'));
        const int v = f.size() < 5 ? -1 : int(std::find(std::begin(VerdictNames), std::end(VerdictNames),
                                                          f.at(3).toLatin1()) - std::begin(VerdictNames));
        if (v < 0 || v >= int(std::size(VerdictNames))) {
            *ok = false;
            return {};
        }
        list.append({f.at(0), f.at(1), f.at(2), Verdict(v), f.at(4)});
    }
    return list;
}

int writeVerdicts(const QString &path, const QStringList &folders, QTextStream &out)
{
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return 1;
    const QString data = QStringLiteral(PANEL_SOURCE_DIR "/tests/model/data");
    QList<FileVerdict> verdicts;
    for (const QString &table : QDir(data).entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name))
        readTable(QFileInfo(table).completeBaseName(), data + '/' + table, QDir(scratch.path()), &verdicts);
    readDataFiles(data, &verdicts);
    for (const QString &folder : folders) {
        if (!readFolder(QDir::cleanPath(folder), &verdicts)) {
            QTextStream(stderr) << "no export with its .expect and .meta in " << folder << '\n';
            return 1;
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream(stderr) << "cannot write " << path << '\n';
        return 1;
    }
    Tables tables;
    for (const FileVerdict &v : std::as_const(verdicts)) {
        file.write((line(v) + '\n').toUtf8());
        tables.add(v);
    }
    printTables(out, tables);
    return 0;
}

// The code pages a reading names: the one read and those of its tie, as
// codepagecorpus::describe() writes them; empty where it was refused.
QStringList named(const QString &reading)
{
    static const QString read = QStringLiteral("read in "), as = QStringLiteral(" as "), tie = QStringLiteral(", tie: ");
    if (!reading.startsWith(read))
        return {};
    QStringList pages{reading.mid(read.size(), reading.indexOf(as) - read.size())};
    const QString tied = reading.mid(reading.lastIndexOf(tie) + tie.size());
    if (tied != QLatin1String("none"))
        pages << tied.split(QLatin1Char(' '));
    return pages;
}

int compare(const QString &beforePath, const QString &afterPath, const QStringList &lists, QTextStream &out)
{
    bool ok = false, ok2 = false;
    const QList<FileVerdict> before = readVerdicts(beforePath, &ok), after = readVerdicts(afterPath, &ok2);
    if (!ok || !ok2) {
        QTextStream(stderr) << "cannot read " << (ok ? afterPath : beforePath) << '\n';
        return 2;
    }
    Tables tb, ta;
    QMap<QString, FileVerdict> was;
    for (const FileVerdict &v : before) {
        tb.add(v);
        was.insert(v.corpus + '\t' + v.file, v);
    }
    QMap<QString, FileVerdict> now;
    for (const FileVerdict &v : after) {
        ta.add(v);
        now.insert(v.corpus + '\t' + v.file, v);
    }
    QStringList corpora = tb.corpora;
    for (const QString &c : ta.corpora) {
        if (!corpora.contains(c))
            corpora << c;
    }
    bool worse = false;
    for (const QString &corpus : std::as_const(corpora)) {
        out << '\n' << corpus << ": right/wrong silently/tied/refused, before and after\n";
        QStringList groups = tb.groups.value(corpus);
        for (const QString &g : ta.groups.value(corpus)) {
            if (!groups.contains(g))
                groups << g;
        }
        int same = 0;
        for (const QString &g : std::as_const(groups)) {
            const Counts b = tb.of(corpus, g), a = ta.of(corpus, g);
            if (b == a && b[index(Verdict::Right)] == b[0] + b[1] + b[2] + b[3]) {
                ++same;
                continue;
            }
            const bool lessRight = a[index(Verdict::Right)] < b[index(Verdict::Right)];
            out << QStringLiteral("  %1 %2 %3%4\n").arg(g, -24).arg(cell(b), 14).arg(cell(a), 14)
                       .arg(lessRight ? QStringLiteral("  fewer right") : QString());
        }
        out << QStringLiteral("  %1 %2 %3\n").arg(QStringLiteral("all"), -24).arg(cell(tb.total(corpus)), 14)
                   .arg(cell(ta.total(corpus)), 14);
        if (same > 0)
            out << "  (" << same << " more languages and code pages right on every file in both)\n";
        QStringList lost, gained, other, namesMore, namesOther;
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            const FileVerdict &a = it.value();
            if (a.corpus != corpus)
                continue;
            const auto b = was.constFind(it.key());
            const QStringList namedBefore = b == was.cend() ? QStringList() : named(b->reading), namedAfter = named(a.reading);
            if (b == was.cend() || (b->verdict == a.verdict && namedBefore == namedAfter))
                continue;
            const QString text = QStringLiteral("    %1 (%2): %3 -> %4: %5\n      was: %6\n")
                                     .arg(a.file, a.group, QString::fromLatin1(VerdictNames[index(b->verdict)]),
                                          QString::fromLatin1(VerdictNames[index(a.verdict)]), a.reading, b->reading);
            const bool namesNew = std::any_of(namedAfter.cbegin(), namedAfter.cend(), [&](const QString &page) {
                return !namedBefore.contains(page);
            });
            if (b->verdict == Verdict::Right && a.verdict != Verdict::Right)
                lost << text;
            else if (a.verdict == Verdict::Right && b->verdict != Verdict::Right)
                gained << text;
            else if (b->verdict != a.verdict)
                other << text;
            else if (a.verdict == Verdict::Right && namesNew)
                namesMore << text;
            else
                namesOther << text;
        }
        out << "  right before, not right after: " << lost.size() << '\n' << lost.join(QString());
        out << "  not right before, right after: " << gained.size() << '\n' << gained.join(QString());
        out << "  other changes of the verdict: " << other.size() << '\n' << other.join(QString());
        out << "  right before and after, naming a code page it did not name: " << namesMore.size() << '\n'
            << namesMore.join(QString());
        out << "  the same verdict, other code pages named: " << namesOther.size() << '\n' << namesOther.join(QString());
        worse = worse || !lost.isEmpty() || !namesMore.isEmpty();
    }
    for (const QString &list : lists) {
        const QString corpus = list.section(QLatin1Char(':'), 0, 0), path = list.section(QLatin1Char(':'), 1);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            QTextStream(stderr) << "cannot read " << path << '\n';
            return 2;
        }
        int files = 0;
        QStringList notRight;
        for (const QByteArray &name : file.readAll().split('\n')) {
            if (name.trimmed().isEmpty())
                continue;
            ++files;
            const auto v = now.constFind(corpus + '\t' + QString::fromUtf8(name.trimmed()));
            if (v == now.cend() || v->verdict != Verdict::Right)
                notRight << QStringLiteral("    %1: %2\n").arg(QString::fromUtf8(name.trimmed()),
                                                             v == now.cend() ? QStringLiteral("not read") : v->reading);
        }
        out << '\n' << QFileInfo(path).fileName() << " (" << corpus << "): " << files << " files, "
            << notRight.size() << " not right after\n" << notRight.join(QString());
        worse = worse || !notRight.isEmpty();
    }
    return worse ? 1 : 0;
}

int readOne(const QString &path, QTextStream &out)
{
    const groupaddrio::ReadResult r = path.endsWith(QLatin1String(".addr")) ? groupaddrio::importAddr(path)
                                                                             : groupaddrio::importEsf(path);
    out << codepagecorpus::describe(r) << (r.guess ? ", a guess" : "") << '\n';
    for (const GroupAddrData &e : r.entries)
        out << "  " << e.addr << '|' << e.length << '|' << e.name << '\n';
    return r.ok() ? 0 : 1;
}

int table(const QString &path, bool listWrong, QTextStream &out)
{
    QTemporaryDir dir;
    QList<FileVerdict> verdicts;
    if (dir.isValid())
        readTable(QStringLiteral("corpus"), path, QDir(dir.path()), &verdicts);
    if (verdicts.isEmpty()) {
        QTextStream(stderr) << "cannot read " << path << '\n';
        return 1;
    }
    Tables tables;
    for (const FileVerdict &v : std::as_const(verdicts))
        tables.add(v);
    out << header(QStringLiteral("language, code page")) << '\n';
    for (const QString &g : tables.groups.value(QStringLiteral("corpus")))
        out << row(g, tables.of(QStringLiteral("corpus"), g)) << '\n';
    out << row(QStringLiteral("all"), tables.total(QStringLiteral("corpus"))) << '\n';
    if (listWrong) {
        for (const FileVerdict &v : std::as_const(verdicts)) {
            if (v.verdict != Verdict::Right)
                out << v.file << ' ' << VerdictNames[index(v.verdict)] << ": " << v.reading << '\n';
        }
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QTextStream out(stdout);
    if (args.value(0) == QLatin1String("--verdicts") && args.size() >= 2)
        return writeVerdicts(args.at(1), args.mid(2), out);
    if (args.value(0) == QLatin1String("--compare") && args.size() >= 3) {
        QStringList lists;
        for (qsizetype i = 3; i + 1 < args.size(); i += 2) {
            if (args.at(i) == QLatin1String("--right"))
                lists << args.at(i + 1);
        }
        return compare(args.at(1), args.at(2), lists, out);
    }
    if (args.value(0) == QLatin1String("--read") && args.size() == 2)
        return readOne(args.at(1), out);
    const bool listWrong = args.removeAll(QStringLiteral("--wrong")) > 0;
    return table(args.isEmpty() ? QStringLiteral(PANEL_SOURCE_DIR "/tests/model/data/codepagecorpus.tsv") : args.first(),
                 listWrong, out);
}
