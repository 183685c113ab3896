#include "fuzztargets.h"
#include "input.h"

#include "model/esfcodepage.h"
#include "model/groupaddrio.h"

#include <QFile>
#include <QTemporaryDir>

namespace fuzz {

namespace {

using groupaddrio::ReadResult;

// Whether the reading of the bytes in the code page holds a U+FFFD that the
// bytes do not spell, i.e. the bytes hold one the code page lacks.
bool lacksBytes(const QByteArray &bytes, const esfcodepage::CodePage &page)
{
    if (!esfcodepage::decode(bytes, page).contains(QChar::ReplacementCharacter))
        return false;
    const QByteArray spelt = page.codec == "UTF-8" ? QByteArray("\xEF\xBF\xBD")
        : page.codec == "GB18030"                  ? QByteArray("\x84\x31\xA4\x37")
                                                   : QByteArray();
    return spelt.isEmpty() || !bytes.contains(spelt);
}

bool holdsReplacement(const ReadResult &r)
{
    for (const GroupAddrData &e : r.entries) {
        if (e.name.contains(QChar::ReplacementCharacter) || e.length.contains(QChar::ReplacementCharacter))
            return true;
    }
    return false;
}

bool sameRead(const ReadResult &a, const ReadResult &b)
{
    if (a.error != b.error || a.line != b.line || a.entries.size() != b.entries.size()
        || a.leftOut.size() != b.leftOut.size())
        return false;
    for (qsizetype i = 0; i < a.entries.size(); ++i) {
        const GroupAddrData &x = a.entries.at(i), &y = b.entries.at(i);
        if (x.addr != y.addr || x.name != y.name || x.length != y.length)
            return false;
    }
    for (qsizetype i = 0; i < a.leftOut.size(); ++i) {
        if (a.leftOut.at(i).line != b.leftOut.at(i).line || a.leftOut.at(i).addr != b.leftOut.at(i).addr)
            return false;
    }
    return true;
}

// A reading of the file in the code page read: a name holds U+FFFD only
// where the bytes hold one the code page lacks.
void checkReplacement(const ReadResult &r, const QByteArray &bytes, const char *what)
{
    const esfcodepage::CodePage *page = esfcodepage::find(r.codePage);
    if (r.ok() && page && holdsReplacement(r))
        check(lacksBytes(bytes, *page), what);
}

// What the program chose reads, named, as the program read it.
void checkChosenReadsAsNamed(const ReadResult &chosen, const QString &path, ReadResult (*reader)(const QString &, const QByteArray &),
                             const esfcodepage::Choice &choice, const char *what)
{
    if (chosen.codePageFrom != ReadResult::Chosen)
        return;
    check(chosen.codePage == choice.page->codec, "the import reads in the chooser's code page");
    QList<QByteArray> tied;
    for (const esfcodepage::CodePage *p : choice.tiedWith)
        tied << p->codec;
    check(chosen.tiedWith == tied, "the import names the chooser's ties");
    check(sameRead(reader(path, chosen.codePage), chosen), what);
}

} // namespace

int groupAddr(const uint8_t *data, size_t size)
{
    Input in(data, size);
    const int pick = int(in.take<uint8_t>() % (esfcodepage::codePages().size() + 1));
    const QByteArray bytes = in.rest();

    // The chooser: a bounded sample, a code page of the list, ties apart from it.
    const QByteArray sampled = esfcodepage::sample(bytes);
    check(sampled.size() <= esfcodepage::MaxSample + sampled.count('\n'), "the sample is bounded");
    for (const QByteArray &line : sampled.split('\n'))
        check(line.size() <= esfcodepage::MaxLineSample, "a sampled line is bounded");
    const esfcodepage::Choice choice = esfcodepage::choose(bytes);
    check(choice.page && esfcodepage::find(choice.page->codec) == choice.page, "a code page of the list is chosen");
    for (const esfcodepage::CodePage *p : choice.tiedWith)
        check(p && p != choice.page && esfcodepage::find(p->codec) == p, "ties are other code pages of the list");

    static QTemporaryDir dir;
    check(dir.isValid(), "a folder for the file");
    const QString path = dir.filePath(QStringLiteral("input"));
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(), "file written");
    file.close();

    // ".esf", by the program's choice and in a code page named.
    const ReadResult esf = groupaddrio::importEsf(path);
    checkReplacement(esf, bytes, "an .esf name holds U+FFFD for bytes its code page has");
    checkChosenReadsAsNamed(esf, path, groupaddrio::importEsf, choice, "an .esf reads, named, as chosen");
    if (pick > 0) {
        const esfcodepage::CodePage &page = esfcodepage::codePages().at(pick - 1);
        const ReadResult named = groupaddrio::importEsf(path, page.codec);
        check(named.codePage == page.codec && named.codePageFrom == ReadResult::Given, "an .esf reads as named");
        checkReplacement(named, bytes, "a named .esf name holds U+FFFD for bytes its code page has");
    }

    // ".addr": never a name with U+FFFD.
    const ReadResult addr = groupaddrio::importAddr(path);
    check(!holdsReplacement(addr), "an .addr name holds U+FFFD");
    checkChosenReadsAsNamed(addr, path, groupaddrio::importAddr, choice, "an .addr reads, named, as chosen");
    if (pick > 0) {
        const ReadResult named = groupaddrio::importAddr(path, esfcodepage::codePages().at(pick - 1).codec);
        check(!holdsReplacement(named), "a named .addr name holds U+FFFD");
    }
    return 0;
}

} // namespace fuzz
