// The "User Manual.pdf" the build puts beside the program: a PDF of several
// pages whose text can be extracted, whose contents point at the pages the
// chapters start on, whose outline follows the headings of the source, and
// whose every picture was rendered and embedded; and a source whose quoted
// window titles and messages are the English interface's own words.
#include "childprocess.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QHash>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct SourceHeading {
    int level;
    QString text;
};

QList<SourceHeading> sourceHeadings(const QString &source)
{
    QList<SourceHeading> list;
    const QRegularExpression re(QStringLiteral("^(#{1,3}) (.+)$"), QRegularExpression::MultilineOption);
    auto it = re.globalMatch(source);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        list.append({int(m.capturedLength(1)), m.captured(2).trimmed()});
    }
    return list;
}

QStringList imageNames(const QString &source)
{
    QStringList names;
    auto it = QRegularExpression(QStringLiteral("!\\[[^\\]]*\\]\\(([^)\\s]+)\\)")).globalMatch(source);
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

// Share of a grid of samples that has the most common colour: 1 for a
// picture that was never painted.
double dominantShare(const QImage &image)
{
    QHash<QRgb, int> counts;
    int total = 0;
    const int stepX = qMax(1, image.width() / 60);
    const int stepY = qMax(1, image.height() / 60);
    for (int y = 0; y < image.height(); y += stepY)
        for (int x = 0; x < image.width(); x += stepX, ++total)
            ++counts[image.pixel(x, y)];
    int most = 0;
    for (int c : std::as_const(counts))
        most = qMax(most, c);
    return total ? double(most) / total : 1.0;
}

QString decodePdfText(const QString &hex)
{
    QString out;
    for (int i = 4; i + 4 <= hex.size(); i += 4)   // after the FEFF byte-order mark
        out += QChar(char16_t(hex.mid(i, 4).toUShort(nullptr, 16)));
    return out;
}

// Calls take(context, source, translation) for every message of a catalogue.
template<typename Take>
void readCatalogue(const QString &path, const Take &take)
{
    QFile ts(path);
    if (!ts.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader xml(&ts);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            take(context, source, xml.readElementText());
    }
}

// The catalogues of one language, as paths.
QStringList catalogues(const QString &suffix)
{
    const QDir dir(QStringLiteral(PANEL_TRANSLATIONS));
    QStringList paths;
    for (const QString &name : dir.entryList({QStringLiteral("*_%1.ts").arg(suffix)}, QDir::Files))
        paths << dir.filePath(name);
    return paths;
}

// What the English interface shows for a source text: the translation in
// translations/<area>_en.ts where it has one, else the source text.
QString englishText(const QString &area, const QString &context, const QString &source)
{
    QString shown = source;
    readCatalogue(QStringLiteral(PANEL_TRANSLATIONS "/") + area + QStringLiteral("_en.ts"),
                  [&](const QString &c, const QString &s, const QString &translation) {
                      if (c == context && s == source)
                          shown = translation;
                  });
    return shown;
}

// Every text the English interface shows: each source text the code marks
// (the Chinese catalogues hold them all, as tst_translations checks), or its
// entry in the English catalogue where it has one.
QStringList englishTexts()
{
    QHash<QPair<QString, QString>, QString> english;
    for (const QString &path : catalogues(QStringLiteral("en")))
        readCatalogue(path, [&](const QString &context, const QString &source, const QString &translation) {
            english.insert({context, source}, translation);
        });
    QStringList texts;
    for (const QString &path : catalogues(QStringLiteral("zh")))
        readCatalogue(path, [&](const QString &context, const QString &source, const QString &) {
            texts << english.value({context, source}, source);
        });
    texts.removeDuplicates();
    return texts;
}

// A text as the manual quotes it: without its accelerator mark and markup,
// every run of blanks and line ends one blank.
QString asQuoted(QString text)
{
    static const QRegularExpression accelerator(QStringLiteral("\\(&.\\)$"));
    static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
    text.remove(accelerator);
    text.remove(markup);
    text.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return text.simplified();
}

// Whether a quotation is the text: a placeholder (%1) stands for any words,
// and the blanks around it may go.
bool quotes(const QString &quotation, const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("\\s*%\\d+\\s*"));
    if (!text.contains(placeholder))
        return quotation == text;
    QStringList parts = text.split(placeholder);
    for (QString &part : parts)
        part = QRegularExpression::escape(part);
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(parts.join(QStringLiteral("\\s*.*\\s*"))));
    return pattern.match(quotation).hasMatch();
}

} // namespace

class TstUserManual : public QObject
{
    Q_OBJECT
private:
    QByteArray m_pdf;
    QString m_source;
    QString m_pdftotext;

    // The text of the whole PDF, one element per page.
    QStringList pageTexts()
    {
        QProcess p;
        p.start(m_pdftotext, {QStringLiteral("-layout"), QStringLiteral(PANEL_MANUAL_PDF), QStringLiteral("-")});
        if (!finishWithin(p, "read the manual's text") || p.exitCode() != 0)
            return {};
        QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        return pages;
    }

private slots:
    void initTestCase()
    {
        QFile pdf(QStringLiteral(PANEL_MANUAL_PDF));
        QVERIFY2(pdf.open(QIODevice::ReadOnly), "the build writes User Manual.pdf beside the program");
        m_pdf = pdf.readAll();
        QFile source(QStringLiteral(PANEL_MANUAL_SOURCE));
        QVERIFY(source.open(QIODevice::ReadOnly));
        m_source = QString::fromUtf8(source.readAll());
        m_pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        QVERIFY2(!m_pdftotext.isEmpty(), "pdftotext (poppler-utils, installed by scripts/setup.sh) is needed");
    }

    // The manual quotes the program's questions and messages in the words of
    // its English interface (line ends read as spaces).
    void quotesTheProgramsWords_data()
    {
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::newRow("protocol question") << "app" << "ProtolSetting" << "Please choose the protocol of translation:";
        QTest::newRow("KNX answer") << "app" << "ProtolSetting" << "Knx protocol";
        QTest::newRow("whole-page control on a page in use")
            << "scene" << "GraphicsScene" << "This page had another item.\nPlease create another page!";
        QTest::newRow("controls beyond the tenth page")
            << "project" << "MyDatabase"
            << "Some controls of this project lie on pages that cannot be recreated. The project was not opened.";
        QTest::newRow("addresses left out") << "groupaddr" << "ImportAddrLeader" << "Addresses left out";
        QTest::newRow("panel.db that is no database") << "project" << "MyDatabase" << "Can not connect with database";
        QTest::newRow("database without a panel") << "project" << "MyDatabase" << "no panel parameter!";
    }
    void quotesTheProgramsWords()
    {
        QFETCH(QString, area);
        QFETCH(QString, context);
        QFETCH(QString, source);
        const QString quoted = QLatin1Char('"') + englishText(area, context, source).replace(QLatin1Char('\n'), QLatin1Char(' '))
                               + QLatin1Char('"');
        QVERIFY2(m_source.contains(quoted), qPrintable(quoted));
    }

    // And the other way round: every window title and message the manual
    // quotes, set in italics within quotes (*"Save ok"*), is one the English
    // interface shows.
    void quotedTitlesAndMessagesAreThePrograms()
    {
        QStringList texts;
        for (const QString &text : englishTexts())
            texts << asQuoted(text);
        static const QRegularExpression marked(QStringLiteral("(?<!\\\\)\\*\"(.+?)\"\\*"));
        static const QRegularExpression escaped(QStringLiteral("\\\\(.)"));
        QStringList quotations;
        QStringList unknown;
        for (auto it = marked.globalMatch(m_source); it.hasNext();) {
            const QString quotation = it.next().captured(1).replace(escaped, QStringLiteral("\\1")).simplified();
            quotations << quotation;
            if (std::none_of(texts.cbegin(), texts.cend(), [&](const QString &text) { return quotes(quotation, text); }))
                unknown << QLatin1Char('"') + quotation + QLatin1Char('"');
        }
        unknown.removeDuplicates();
        QVERIFY2(!quotations.isEmpty(), "the manual sets the titles and messages it quotes as *\"...\"*");
        QVERIFY2(unknown.isEmpty(), qPrintable(QStringLiteral("not shown by the program: ") + unknown.join(QStringLiteral(", "))));
    }

    void isAPdfOfSeveralPages()
    {
        QVERIFY(m_pdf.startsWith("%PDF-"));
        QVERIFY2(m_pdf.size() > 200 * 1024, "the screenshots make the manual large");
        const QRegularExpressionMatch count = QRegularExpression(QStringLiteral("/Type\\s*/Pages\\b[^>]*/Count\\s+(\\d+)"))
                                                  .match(QString::fromLatin1(m_pdf));
        QVERIFY(count.hasMatch());
        QVERIFY2(count.captured(1).toInt() > 8, qPrintable(count.captured(1)));
        QCOMPARE(pageTexts().size(), count.captured(1).toInt());
    }

    // The first page carries the first heading; every chapter's title is text.
    void headingsAreText()
    {
        const QStringList pages = pageTexts();
        QVERIFY(!pages.isEmpty());
        const QList<SourceHeading> headings = sourceHeadings(m_source);
        QVERIFY(!headings.isEmpty());
        QVERIFY2(pages.first().contains(headings.first().text), qPrintable(pages.first()));
        const QString all = pages.join(QLatin1Char('\n'));
        for (const SourceHeading &h : headings)
            QVERIFY2(all.contains(h.text), qPrintable(h.text));
    }

    // Each chapter's line in the contents names the page the chapter starts on.
    void contentsPointAtTheChapters()
    {
        const QStringList pages = pageTexts();
        QVERIFY(pages.size() > 2);
        const QString contents = pages.at(1);
        QVERIFY(contents.contains(QLatin1String("Contents")));
        const QList<SourceHeading> headings = sourceHeadings(m_source);
        int checked = 0;
        for (int i = 1; i < headings.size(); ++i) {   // the first is the title page
            if (headings.at(i).level != 1)
                continue;
            const QRegularExpression line(QStringLiteral("^\\s*%1\\s+(\\d+)\\s*$")
                                              .arg(QRegularExpression::escape(headings.at(i).text)),
                                          QRegularExpression::MultilineOption);
            const QRegularExpressionMatch m = line.match(contents);
            QVERIFY2(m.hasMatch(), qPrintable(headings.at(i).text));
            const int page = m.captured(1).toInt();
            QVERIFY(page >= 3 && page <= pages.size());
            QVERIFY2(pages.at(page - 1).trimmed().startsWith(headings.at(i).text),
                     qPrintable(headings.at(i).text + QStringLiteral(" on page ") + QString::number(page)));
            ++checked;
        }
        QVERIFY(checked > 4);
    }

    // A section heading never stands alone at the foot of a page: the last
    // line above the page number is body text.
    void noHeadingEndsAPage()
    {
        const QStringList pages = pageTexts();
        QVERIFY(pages.size() > 2);
        QStringList headingTexts;
        for (const SourceHeading &h : sourceHeadings(m_source))
            headingTexts << h.text;
        for (int i = 2; i < pages.size(); ++i) {
            QStringList lines;
            for (const QString &line : pages.at(i).split(QLatin1Char('\n')))
                if (!line.trimmed().isEmpty())
                    lines << line.trimmed();
            if (lines.size() < 2)
                continue;
            const QString last = lines.at(lines.size() - 2);   // above the footer
            QVERIFY2(!headingTexts.contains(last),
                     qPrintable(QStringLiteral("\"%1\" ends page %2").arg(last).arg(i + 1)));
        }
    }

    // The bookmarks list the headings of the source, in order, and the
    // updated file still reads without complaint.
    void outlineFollowsTheHeadings()
    {
        QStringList titles;
        auto it = QRegularExpression(QStringLiteral("/Title\\s*<(FEFF[0-9A-F]*)>")).globalMatch(QString::fromLatin1(m_pdf));
        while (it.hasNext())
            titles.append(decodePdfText(it.next().captured(1)));
        QStringList expected;
        const QList<SourceHeading> headings = sourceHeadings(m_source);
        for (int i = 1; i < headings.size(); ++i)
            expected.append(headings.at(i).text);
        QCOMPARE(titles, expected);
        QVERIFY(m_pdf.contains("/PageMode /UseOutlines"));

        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        QVERIFY(!pdfinfo.isEmpty());
        QProcess p;
        p.start(pdfinfo, {QStringLiteral(PANEL_MANUAL_PDF)});
        QVERIFY(finishWithin(p, "read the manual's outline"));
        const QString errors = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(p.exitCode(), 0);
        QVERIFY2(errors.trimmed().isEmpty(), qPrintable(errors));
    }

    // Every picture the text names was rendered (not blank) and embedded.
    void everyPictureWasRendered()
    {
        const QStringList names = imageNames(m_source);
        QVERIFY(names.size() > 10);
        for (const QString &name : names) {
            const QImage image(QStringLiteral(PANEL_MANUAL_SHOTS "/") + name);
            QVERIFY2(!image.isNull(), qPrintable(name));
            QVERIFY2(image.width() > 100 && image.height() > 40, qPrintable(name));
            QVERIFY2(dominantShare(image) < 0.97, qPrintable(name + QStringLiteral(" looks blank")));
        }
        const qsizetype embedded = m_pdf.count("/Subtype /Image");
        QVERIFY2(embedded >= names.size(),
                 qPrintable(QStringLiteral("%1 images embedded, %2 named").arg(embedded).arg(names.size())));
    }
};

QTEST_GUILESS_MAIN(TstUserManual)
#include "tst_usermanual.moc"
