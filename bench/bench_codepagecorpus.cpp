// How the code-page chooser reads the corpus of short ETS exports
// (tests/model/data/codepagecorpus.tsv): each row written in its language's
// Windows code page and in UTF-8, read with the code page the program
// chooses. Prints per language and code page the files read right, wrong
// silently, wrong with a tie that names a right code page, and refused, and
// the totals. With --wrong it lists every file not read right, with its reading.
//
//   build-test/bin/bench_codepagecorpus [--wrong] [corpus.tsv]

#include "codepagecorpus.h"

#include <QCoreApplication>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <array>

namespace {

using codepagecorpus::Verdict;
using Counts = std::array<int, 4>;   // by Verdict

int index(Verdict v)
{
    return int(v);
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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool listWrong = args.removeAll(QStringLiteral("--wrong")) > 0;
    const QString path = args.isEmpty() ? QStringLiteral(PANEL_SOURCE_DIR "/tests/model/data/codepagecorpus.tsv")
                                        : args.first();
    QTextStream out(stdout);
    const QList<codepagecorpus::Entry> corpus = codepagecorpus::read(path);
    QTemporaryDir dir;
    if (corpus.isEmpty() || !dir.isValid()) {
        QTextStream(stderr) << "cannot read " << path << '\n';
        return 1;
    }
    // Keyed "language code page" in the corpus's order of languages.
    QMap<QString, Counts> counts;
    QStringList order;
    Counts total{};
    QStringList wrong;
    for (const codepagecorpus::Entry &e : corpus) {
        for (const QByteArray &page : {e.codePage, QByteArray("UTF-8")}) {
            const QString key = e.language + ' ' + QString::fromLatin1(page);
            if (!counts.contains(key))
                order << key;
            const QByteArray bytes = codepagecorpus::exportBytes(e, page);
            groupaddrio::ReadResult r;
            const Verdict v = bytes.isEmpty() ? Verdict::Refused
                                              : codepagecorpus::judgeBytes(QDir(dir.path()), "corpus.esf", bytes,
                                                                          e.names, &r);
            ++counts[key][index(v)];
            ++total[index(v)];
            if (listWrong && v != Verdict::Right)
                wrong << QStringLiteral("%1 %2 %3: %4: %5")
                             .arg(e.id, QString::fromLatin1(page), v == Verdict::Tied ? "tied" : "wrong",
                                  e.names.join(" | "), codepagecorpus::describe(r));
        }
    }
    out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
               .arg(QStringLiteral("language, code page"), -28)
               .arg(QStringLiteral("files"), 6)
               .arg(QStringLiteral("right"), 6)
               .arg(QStringLiteral("wrong"), 6)
               .arg(QStringLiteral("tied"), 6)
               .arg(QStringLiteral("refused"), 8);
    for (const QString &key : std::as_const(order))
        out << row(key, counts.value(key)) << '\n';
    out << row(QStringLiteral("all"), total) << '\n';
    for (const QString &line : std::as_const(wrong))
        out << line << '\n';
    return 0;
}
