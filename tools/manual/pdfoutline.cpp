/*
 * Adds a bookmark tree to an existing PDF by writing new objects after its last byte and leaving
 * the existing bytes as they are. The last trailer leads to the cross-reference table, which gives
 * object offsets; from those come the catalogue and the page objects in reading order. The entries
 * are then linked into a tree, and everything to append is built in one memory buffer. The file is
 * reopened for writing only after all parsing and checks succeed, so input that is refused stays
 * untouched.
 */
#include "pdfoutline.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The raw file plus an index into it. readXref must fill offsets before object can find anything.
struct PdfFile {
    QByteArray data;
    QHash<int, qint64> offsets; // object number -> byte offset

    // Reads the cross-reference table that starts at offset.
    bool readXref(qint64 offset)
    {
        // Also catches a bad offset: startxref text that does not parse becomes 0, and the bytes
        // there must still read "xref".
        if (!data.mid(offset, 4).startsWith("xref"))
            return false;
        // A missing newline makes indexOf return -1, so pos becomes 0 and the loop is skipped.
        qint64 pos = data.indexOf('\n', offset) + 1;
        while (pos > 0 && pos < data.size()) {
            const qint64 lineEnd = data.indexOf('\n', pos);
            if (lineEnd < 0)
                return false;
            const QList<QByteArray> head = data.mid(pos, lineEnd - pos).trimmed().split(' ');
            if (head.size() != 2)
                return true; // "trailer"
            bool ok1 = false;
            bool ok2 = false;
            const int first = head.at(0).toInt(&ok1);
            const int count = head.at(1).toInt(&ok2);
            if (!ok1 || !ok2 || count < 0)
                return false;
            pos = lineEnd + 1;
            for (int i = 0; i < count; ++i) {
                // Entries have a fixed width of 20 bytes: a 10-digit offset, a space, a 5-digit
                // generation, a space, then the type letter at index 17. Free entries ("f") are
                // left out, so looking them up fails like an unknown number.
                const QByteArray entry = data.mid(pos, 20);
                if (entry.size() < 18)
                    return false;
                if (entry.at(17) == 'n')
                    offsets.insert(first + i, entry.left(10).toLongLong());
                pos += 20;
            }
        }
        return false;
    }

    // The text between "N 0 obj" and "endobj".
    QByteArray object(int number) const
    {
        // Every failure gives an empty array: unknown number, an offset that does not land on the
        // expected header, or no "endobj". Only generation 0 matches.
        const qint64 at = offsets.value(number, -1);
        if (at < 0)
            return {};
        const QByteArray head = QByteArray::number(number) + " 0 obj";
        if (data.mid(at, head.size()) != head)
            return {};
        const qint64 end = data.indexOf("endobj", at);
        if (end < 0)
            return {};
        return data.mid(at + head.size(), end - at - head.size()).trimmed();
    }
};

// Returns the object number of the first "/key N 0 R", so "/Root 12 0 R" gives 12, or -1 without a
// match. The key goes into the pattern unescaped, so it must hold no regex metacharacters.
int refAfter(const QByteArray &dict, const char *key)
{
    const QRegularExpression re(QStringLiteral("/%1\\s+(\\d+)\\s+0\\s+R").arg(QLatin1String(key)));
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(dict));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Page objects in order, walking nested page-tree nodes.
bool collectPages(const PdfFile &pdf, int node, QList<int> *pages, int depth = 0)
{
    // Bounds the recursion, so a page tree that refers back to itself ends in failure.
    if (depth > 32)
        return false;
    const QString dict = QString::fromLatin1(pdf.object(node));
    if (dict.isEmpty())
        return false;
    // Any non-empty object that is not a /Pages node counts as a page. On failure the list may be
    // partly filled.
    if (!dict.contains(QRegularExpression(QStringLiteral("/Type\\s*/Pages\\b")))) {
        pages->append(node);
        return true;
    }
    const QRegularExpressionMatch kids =
        QRegularExpression(QStringLiteral("/Kids\\s*\\[([^\\]]*)\\]")).match(dict);
    if (!kids.hasMatch())
        return false;
    auto it = QRegularExpression(QStringLiteral("(\\d+)\\s+0\\s+R")).globalMatch(kids.captured(1));
    while (it.hasNext())
        if (!collectPages(pdf, it.next().captured(1).toInt(), pages, depth + 1))
            return false;
    return true;
}

QByteArray pdfText(const QString &text)
{
    // Hex UTF-16BE behind a byte order mark, so "A" becomes <FEFF0041>. Parentheses and
    // backslashes in titles need no escaping this way.
    QByteArray out = "<FEFF";
    for (const QChar c : text)
        out += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return out + ">";
}

} // namespace

bool addPdfOutline(const QString &path, const QList<OutlineEntry> &entries, QString *error)
{
    // error must not be null: each failure path writes through it. Success leaves it unchanged.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    PdfFile pdf;
    pdf.data = file.readAll();
    file.close();

    // Searches from the end because an updated PDF holds several trailers and the last one is
    // current.
    const qint64 startXref = pdf.data.lastIndexOf("startxref");
    const qint64 trailerAt = pdf.data.lastIndexOf("trailer");
    if (startXref < 0 || trailerAt < 0 || trailerAt > startXref) {
        *error = QStringLiteral("%1 has no trailer").arg(path);
        return false;
    }
    const qint64 prevXref = pdf.data.mid(startXref + 9, 24).trimmed().split('\n').value(0).trimmed().toLongLong();
    const QByteArray trailer = pdf.data.mid(trailerAt, startXref - trailerAt);
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("/Size\\s+(\\d+)")).match(QString::fromLatin1(trailer));
    const int root = refAfter(trailer, "Root");
    const int info = refAfter(trailer, "Info");
    if (!pdf.readXref(prevXref) || !size.hasMatch() || root < 0) {
        *error = QStringLiteral("%1: cross-reference table not understood").arg(path);
        return false;
    }
    QByteArray catalog = pdf.object(root);
    const int pagesNode = refAfter(catalog, "Pages");
    QList<int> pages;
    if (!catalog.endsWith(">>") || pagesNode < 0 || !collectPages(pdf, pagesNode, &pages)) {
        *error = QStringLiteral("%1: page tree not understood").arg(path);
        return false;
    }
    // The upper y of the first page's own MediaBox serves as the height for all bookmarks; 842 is
    // used if that page object has none.
    const QRegularExpressionMatch box = QRegularExpression(
        QStringLiteral("/MediaBox\\s*\\[\\s*[-\\d.]+\\s+[-\\d.]+\\s+[-\\d.]+\\s+([-\\d.]+)\\s*\\]"))
        .match(QString::fromLatin1(pdf.object(pages.value(0, -1))));
    const double pageHeight = box.hasMatch() ? box.captured(1).toDouble() : 842.0;

    // Tree links: parent, previous sibling, children.
    const int count = int(entries.size());
    // /Size is one above the highest object number in use, so new numbers start there. With /Size
    // 50 the outline root is 50 and entries 0 and 1 become 51 and 52.
    const int outlineRoot = size.captured(1).toInt();
    auto objectOf = [&](int i) { return i < 0 ? outlineRoot : outlineRoot + 1 + i; };
    QList<int> parent(count, -1);
    QList<QList<int>> children(count + 1); // index count = the root
    QList<int> stack;
    for (int i = 0; i < count; ++i) {
        if (entries.at(i).pageIndex < 0 || entries.at(i).pageIndex >= pages.size()) {
            *error = QStringLiteral("bookmark \"%1\" points past the last page").arg(entries.at(i).title);
            return false;
        }
        // The stack holds the chain of open ancestors. Popping entries of the same or a deeper
        // level leaves the nearest shallower one as parent: levels 1, 2, 2, 1 give parents -1, 0,
        // 0, -1.
        while (!stack.isEmpty() && entries.at(stack.last()).level >= entries.at(i).level)
            stack.removeLast();
        parent[i] = stack.isEmpty() ? -1 : stack.last();
        children[parent[i] < 0 ? count : parent[i]].append(i);
        stack.append(i);
    }

    QByteArray update = pdf.data.endsWith('\n') ? QByteArray() : QByteArray("\n");
    QList<QPair<int, qint64>> written;
    const qint64 base = pdf.data.size();
    auto writeObject = [&](int number, const QByteArray &body) {
        // The offset must be recorded before the body is appended. base plus the buffer size also
        // covers the newline that may have been put in front.
        written.append({number, base + update.size()});
        update += QByteArray::number(number) + " 0 obj\n" + body + "\nendobj\n";
    };

    const QList<int> &top = children[count];
    QByteArray rootDict = "<<\n/Type /Outlines\n";
    if (!top.isEmpty())
        rootDict += "/First " + QByteArray::number(objectOf(top.first())) + " 0 R\n/Last "
                    + QByteArray::number(objectOf(top.last())) + " 0 R\n";
    // Only top-level entries are counted, since everything below them starts folded.
    rootDict += "/Count " + QByteArray::number(top.size()) + "\n>>";
    writeObject(outlineRoot, rootDict);
    for (int i = 0; i < count; ++i) {
        const OutlineEntry &e = entries.at(i);
        const QList<int> &siblings = children[parent[i] < 0 ? count : parent[i]];
        const int at = int(siblings.indexOf(i));
        QByteArray d = "<<\n/Title " + pdfText(e.title) + "\n/Parent "
                       + QByteArray::number(objectOf(parent[i])) + " 0 R\n";
        if (at > 0)
            d += "/Prev " + QByteArray::number(objectOf(siblings.at(at - 1))) + " 0 R\n";
        if (at + 1 < siblings.size())
            d += "/Next " + QByteArray::number(objectOf(siblings.at(at + 1))) + " 0 R\n";
        const QList<int> &own = children[i];
        if (!own.isEmpty()) {
            // Sections start folded under their chapter.
            d += "/First " + QByteArray::number(objectOf(own.first())) + " 0 R\n/Last "
                 + QByteArray::number(objectOf(own.last())) + " 0 R\n/Count -"
                 + QByteArray::number(own.size()) + "\n";
        }
        // PDF y runs upwards from the bottom of the page, while topPoints runs down from the top.
        // The extra 4 points leave a little room above the target: 842 - 100 + 4 gives 746.0.
        const double y = qMax(0.0, pageHeight - e.topPoints + 4);
        d += "/Dest [" + QByteArray::number(pages.at(e.pageIndex)) + " 0 R /XYZ null "
             + QByteArray::number(y, 'f', 1) + " null]\n>>";
        writeObject(objectOf(i), d);
    }
    // Drops the closing ">>", whose presence was checked above, to add keys. The catalogue keeps
    // its object number, so this later copy replaces the old one for readers.
    catalog.chop(2);
    catalog += "/Outlines " + QByteArray::number(outlineRoot) + " 0 R\n/PageMode /UseOutlines\n>>";
    writeObject(root, catalog);

    const qint64 xrefAt = base + update.size();
    update += "xref\n0 1\n0000000000 65535 f \n";
    // Subsections need consecutive numbers, but the catalogue was written last with its old
    // number. Objects 50, 51, 52, 12 sort into the runs "12 1" and "50 3".
    std::sort(written.begin(), written.end());
    for (int i = 0; i < written.size();) {
        int j = i;
        while (j + 1 < written.size() && written.at(j + 1).first == written.at(j).first + 1)
            ++j;
        update += QByteArray::number(written.at(i).first) + ' ' + QByteArray::number(j - i + 1) + '\n';
        for (int k = i; k <= j; ++k)
            update += QByteArray::number(written.at(k).second).rightJustified(10, '0') + " 00000 n \n";
        i = j + 1;
    }
    update += "trailer\n<<\n/Size " + QByteArray::number(outlineRoot + 1 + count) + "\n/Root "
              + QByteArray::number(root) + " 0 R\n";
    if (info >= 0)
        update += "/Info " + QByteArray::number(info) + " 0 R\n";
    // /Prev chains to the former table, through which readers still find all objects not rewritten
    // here.
    update += "/Prev " + QByteArray::number(prevXref) + "\n>>\nstartxref\n"
              + QByteArray::number(xrefAt) + "\n%%EOF\n";

    if (!file.open(QIODevice::Append) || file.write(update) != update.size() || !file.flush()) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}
