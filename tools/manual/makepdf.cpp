// Turns the Markdown manual into a paginated PDF: a title page, a table of
// contents with page numbers, chapters that start on a new page, numbered
// footers and an outline (bookmarks) of the chapters and sections.
//
//   panel_manualpdf <manual.md> <image folder> <output.pdf>
//
// Every image the text names must exist in the image folder; a missing or
// unreadable one stops the build.
#include "pdfoutline.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QAbstractTextDocumentLayout>

#include <cstdio>
#include <memory>

namespace {

// Layout units: pixels at 96 dpi on an A4 page.
constexpr qreal LayoutDpi = 96.0;
// An inch is 25.4 mm, so one millimetre is about 3.78 layout pixels.
constexpr qreal MmToPx = LayoutDpi / 25.4;
// A4 comes to about 793.7 by 1122.5 layout pixels.
const QSizeF PagePx(210.0 * MmToPx, 297.0 * MmToPx);
constexpr qreal MarginSide = 22.0 * MmToPx;
constexpr qreal MarginTop = 20.0 * MmToPx;
// Larger than the top margin because the footer is drawn inside it.
constexpr qreal MarginBottom = 24.0 * MmToPx;
// The text area of one page, 166 by 253 mm or about 627.4 by 956.2 pixels. Layout, page arithmetic
// and painting all use this size; if one of them used another, headings would be reported on the
// wrong page.
const QSizeF BodyPx(PagePx.width() - 2 * MarginSide, PagePx.height() - MarginTop - MarginBottom);
// Screenshots show at this share of their pixel size, never wider than the text.
constexpr qreal ImageScale = 0.75;
const QColor HeadingColor(0x1f, 0x3a, 0x5f);
const QString BodyFamily = QStringLiteral("DejaVu Sans");
// Stays in use when the title part has no level-1 heading.
const QString ManualTitleFallback = QStringLiteral("User Manual");
// Marks the block that is a picture's caption.
constexpr int CaptionProperty = QTextFormat::UserProperty + 1;

// Prints the message and returns; it does not end the program, so the caller still has to give up
// with an exit code.
void fail(const QString &text)
{
    std::fprintf(stderr, "panel_manualpdf: %s\n", qPrintable(text));
}

QFont bodyFont(qreal points)
{
    QFont font(BodyFamily);
    font.setPointSizeF(points);
    return font;
}

using Images = QMap<QString, QImage>;

struct Heading {
    int level = 0;
    QString text;
    // Printed page numbers and bookmarks add the pages in front of the body to this value.
    int page = 0;      // 0-based page of the body document
    qreal y = 0;       // top of its first line within that page
};

// The title part is everything before the second level-1 heading.
void splitSource(const QString &source, QString *title, QString *body)
{
    const QStringList lines = source.split(QLatin1Char('\n'));
    int seen = 0;
    for (int i = 0; i < lines.size(); ++i) {
        // The count rises only on lines that start with "# ", so "## " sections do not end the
        // title part. The cut falls before the second match, which makes that heading the first
        // line of the body.
        if (lines.at(i).startsWith(QLatin1String("# ")) && ++seen == 2) {
            *title = lines.mid(0, i).join(QLatin1Char('\n'));
            *body = lines.mid(i).join(QLatin1Char('\n'));
            return;
        }
    }
    *title = source;
    // An empty body tells main that the source has fewer than two level-1 headings.
    body->clear();
}

// Sets fonts and spacing by block kind: heading, plain paragraph, or list and table text. It
// overwrites bottom margins and line heights, so it has to run before loadImages and
// centreCaptions, which set their own for pictures and captions.
void styleDocument(QTextDocument *doc, qreal baseSize)
{
    doc->setDefaultFont(bodyFont(baseSize));
    doc->setDocumentMargin(0);
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        // Works on a copy of the block's present format, because setBlockFormat below replaces the
        // whole format and would otherwise lose the heading level and the list membership.
        QTextBlockFormat bf = block.blockFormat();
        const int level = bf.headingLevel();
        if (level > 0) {
            static const qreal sizes[] = {20, 14.5, 12, 11, 10, 10};
            cursor.select(QTextCursor::BlockUnderCursor);
            QTextCharFormat cf;
            // The table holds sizes for a base of 10 points. A level-2 heading gets 14.5 points in
            // the body, and 12 / 10 * 14.5 = 17.4 in the title part with its base of 12.
            cf.setFontPointSize(baseSize / 10.0 * sizes[qBound(1, level, 6) - 1]);
            cf.setFontWeight(QFont::Bold);
            cf.setForeground(HeadingColor);
            // Merging changes size, weight and colour but leaves other character formatting, such
            // as italics, in place.
            cursor.mergeCharFormat(cf);
            // A chapter needs no space above it because it opens a page.
            bf.setTopMargin(level == 1 ? 0 : (level == 2 ? 16 : 10));
            bf.setBottomMargin(level == 1 ? 14 : 6);
        } else if (!block.textList() && !cursor.currentTable()) {
            bf.setBottomMargin(7);
            bf.setLineHeight(118, QTextBlockFormat::ProportionalHeight);
        } else {
            bf.setBottomMargin(3);
        }
        QTextCursor(block).setBlockFormat(bf);
    }
}

// Loads every image the document names, gives it a thin frame and fits it
// to the text width; false (with a message) when one is missing.
bool loadImages(QTextDocument *doc, const QString &imageDir, Images *loaded)
{
    bool ok = true;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        // Starts as true and is cleared by any visible text beside the picture, so that pictures
        // inside a sentence keep the paragraph's own format.
        bool imageOnly = true;
        bool hasImage = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) {
                if (!fragment.text().trimmed().isEmpty())
                    imageOnly = false;
                continue;
            }
            hasImage = true;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QString name = format.name();
            QImage image(imageDir + QLatin1Char('/') + name);
            if (image.isNull()) {
                fail(QStringLiteral("image \"%1\" is missing in %2").arg(name, imageDir));
                ok = false;
                // Goes on after a missing picture so that one run reports each of them; the result
                // is false all the same.
                continue;
            }
            // QPainter cannot draw on images with a colour table, so the picture is converted
            // before the frame is painted.
            image = image.convertToFormat(QImage::Format_RGB32);
            {
                QPainter p(&image);
                p.setPen(QColor(0x88, 0x88, 0x88));
                // With a one-pixel pen drawRect reaches one pixel past the rectangle's width and
                // height; without the reduction the right and bottom edges would fall outside the
                // image.
                p.drawRect(image.rect().adjusted(0, 0, -1, -1));
            }
            doc->addResource(QTextDocument::ImageResource, QUrl(name), image);
            // Keyed by name, so a picture used twice counts once. laidOut needs this map to give
            // each copy of the text its pictures.
            loaded->insert(name, image);
            qreal width = image.width() * ImageScale;
            qreal height = image.height() * ImageScale;
            const qreal maxHeight = BodyPx.height() * 0.8;
            // The width is limited first and the height second, each time scaling the other side
            // to keep the proportions. A 1000 pixel wide picture scales to 750 and is cut to about
            // 627; one of 480 by 1200 scales to 360 by 900 and ends at about 306 by 765.
            if (width > BodyPx.width()) {
                height *= BodyPx.width() / width;
                width = BodyPx.width();
            }
            if (height > maxHeight) {
                width *= maxHeight / height;
                height = maxHeight;
            }
            format.setWidth(width);
            format.setHeight(height);
            QTextCursor cursor(doc);
            // The size belongs to the character format of the picture's place in the text, so
            // exactly that fragment is selected and reformatted.
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
        if (hasImage && imageOnly) {
            QTextBlockFormat bf = block.blockFormat();
            bf.setAlignment(Qt::AlignHCenter);
            // Takes back the 118 percent line height from styleDocument, which would add empty
            // space in proportion to the picture's height.
            bf.setLineHeight(0, QTextBlockFormat::SingleHeight);
            bf.setTopMargin(6);
            bf.setBottomMargin(4);
            QTextCursor(block).setBlockFormat(bf);
        }
    }
    return ok;
}

// A paragraph in italics right under a picture is its caption: centred.
void centreCaptions(QTextDocument *doc)
{
    bool afterImage = false;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        bool image = false;
        // A blank block never counts as a caption; otherwise the block stays a candidate until
        // visible text that is not italic turns up.
        bool italic = !block.text().trimmed().isEmpty();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                image = true;
            else if (!format.fontItalic() && !it.fragment().text().trimmed().isEmpty())
                italic = false;
        }
        if (afterImage && italic && !image) {
            QTextBlockFormat bf = block.blockFormat();
            bf.setAlignment(Qt::AlignHCenter);
            bf.setBottomMargin(12);
            // paginate finds captions by this property, so captions have to be marked before it
            // runs; the property travels with the block format into the laid-out copies.
            bf.setProperty(CaptionProperty, true);
            QTextCursor(block).setBlockFormat(bf);
        }
        // Remembers just the block directly before, so an italic paragraph further down is left
        // alone.
        afterImage = image;
    }
}

// Top of the block's first line in document coordinates.
qreal blockTop(QTextDocument *doc, const QTextBlock &block)
{
    const QRectF rect = doc->documentLayout()->blockBoundingRect(block);
    const QTextLayout *layout = block.layout();
    // A block without laid-out lines has no first line to ask, so its own top has to do.
    if (layout && layout->lineCount() > 0)
        return rect.top() + layout->lineAt(0).y();
    return rect.top();
}

// The layout stacks the pages in one tall coordinate system. With a body height of about 956.2, y
// = 900 is on page 0 and y = 1000 on page 1.
int pageOf(qreal y) { return int(y / BodyPx.height()); }

// A copy of the text with a layout of its own, made after every format is
// set: the layout of a text edited while it was being laid out can leave
// blocks unplaced.
std::unique_ptr<QTextDocument> laidOut(const QTextDocument &source, const Images &images)
{
    std::unique_ptr<QTextDocument> doc(source.clone());
    doc->setDefaultFont(source.defaultFont());
    doc->setDocumentMargin(0);
    for (auto it = images.cbegin(); it != images.cend(); ++it)
        doc->addResource(QTextDocument::ImageResource, QUrl(it.key()), it.value());
    // Setting a page size is what makes the layout break the text into pages; it comes last, after
    // the font, margin and pictures that decide the line heights.
    doc->setPageSize(BodyPx);
    return doc;
}

void breakBefore(const QTextBlock &block)
{
    // Starts from the block's present format so that its margins, heading level and caption mark
    // survive.
    QTextBlockFormat bf = block.blockFormat();
    bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(block).setBlockFormat(bf);
}

// Chapters open a page; a heading that would end a page alone moves to the
// next, and so does a picture whose caption would start the next page (with
// the heading right above it).
std::unique_ptr<QTextDocument> paginate(QTextDocument *source, const Images &images)
{
    bool first = true;
    for (QTextBlock block = source->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 1)
            continue;
        // The first chapter already starts at the top of page one, so a break there is not needed.
        if (!first)
            breakBefore(block);
        first = false;
    }
    std::unique_ptr<QTextDocument> doc = laidOut(*source, images);
    // Each round adds one break at the first offending block and lays the text out again, because
    // a break shifts what follows and can cure or cause later cases. The limit guarantees an end;
    // the last layout made is the one returned.
    for (int round = 0; round < 40; ++round) {
        int moved = -1;
        for (QTextBlock block = doc->begin(); block.isValid() && moved < 0; block = block.next()) {
            // Skips chapters and headings that already have a forced break. Moving those again
            // would change nothing and use up the rounds.
            if (block.blockFormat().headingLevel() < 2
                || (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
                continue;
            const QTextBlock next = block.next();
            if (!next.isValid())
                continue;
            const QRectF nextRect = doc->documentLayout()->blockBoundingRect(next);
            // The first line's place: a picture that does not fit is pushed
            // to the next page while its block still starts on this one.
            const qreal nextBottom = blockTop(doc.get(), next) + qMin<qreal>(nextRect.height(), 40);
            // Takes at most 40 pixels of the next block into account. A heading at 930 followed by
            // a tall paragraph at 950 gives 990, which is on page 1 while the heading is on page
            // 0, so the heading moves. Subtracting 1 keeps a block that ends exactly on the edge
            // on its page.
            if (pageOf(blockTop(doc.get(), block)) != pageOf(nextBottom - 1))
                moved = block.blockNumber();
        }
        // A block that opens a page can report its top a hair above the page's edge.
        for (QTextBlock caption = doc->begin(); caption.isValid() && moved < 0; caption = caption.next()) {
            QTextBlock picture = caption.previous();
            if (!caption.blockFormat().boolProperty(CaptionProperty) || !picture.isValid()
                || pageOf(blockTop(doc.get(), picture) + 1) == pageOf(blockTop(doc.get(), caption) + 1))
                continue;
            const QTextBlock above = picture.previous();
            // The break goes before the heading instead of the picture, which keeps heading,
            // picture and caption together.
            if (above.isValid() && above.blockFormat().headingLevel() >= 2)
                picture = above;
            // A block that already has a forced break is not chosen again, so a pair that still
            // does not fit cannot keep the loop busy.
            if (!(picture.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
                moved = picture.blockNumber();
        }
        if (moved < 0)
            break;
        // The break is set in the source text and the copy is made anew. The block number found in
        // the copy fits the source because the two differ in layout, not in their blocks.
        breakBefore(source->findBlockByNumber(moved));
        doc = laidOut(*source, images);
    }
    return doc;
}

// Reads positions from the laid-out text, so it must get the same document that is painted later.
// Levels 1 to 3 are collected; the contents page uses the first two and the outline takes them
// all.
QList<Heading> headings(QTextDocument *doc)
{
    QList<Heading> list;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level < 1 || level > 3)
            continue;
        const qreal top = blockTop(doc, block);
        Heading h;
        h.level = level;
        h.text = block.text().trimmed();
        h.page = pageOf(top);
        // Turns the document position into one within the page: a top of 1200 is page 1, about
        // 243.8 pixels down.
        h.y = top - h.page * BodyPx.height();
        list.append(h);
    }
    return list;
}

// firstBodyPage is the 0-based index of the body's first page in the finished PDF, that is, the
// number of pages before it.
void buildContents(QTextDocument *toc, const QList<Heading> &list, int firstBodyPage)
{
    toc->setDefaultFont(bodyFont(10.5));
    toc->setDocumentMargin(0);
    toc->setPageSize(BodyPx);
    QTextCursor cursor(toc);
    QTextBlockFormat title;
    title.setBottomMargin(18);
    QTextCharFormat titleChars;
    titleChars.setFont(bodyFont(20));
    titleChars.setFontWeight(QFont::Bold);
    titleChars.setForeground(HeadingColor);
    // A new document already has one empty block, so the title formats that block instead of
    // inserting another above it.
    cursor.setBlockFormat(title);
    cursor.setCharFormat(titleChars);
    cursor.insertText(QStringLiteral("Contents"));
    for (const Heading &h : list) {
        if (h.level > 2)
            continue;
        QTextBlockFormat bf;
        bf.setLeftMargin(h.level == 1 ? 0 : 22);
        bf.setTopMargin(h.level == 1 ? 9 : 1);
        // Tab positions count from the block's left margin, so the margin is subtracted to line up
        // the page numbers of both levels. The one pixel keeps the tab stop inside the line.
        bf.setTabPositions({QTextOption::Tab(BodyPx.width() - bf.leftMargin() - 1, QTextOption::RightTab)});
        QTextCharFormat cf;
        cf.setFont(bodyFont(h.level == 1 ? 11 : 10));
        cf.setFontWeight(h.level == 1 ? QFont::Bold : QFont::Normal);
        cursor.insertBlock(bf, cf);
        // Adds 1 to get the number printed in the footer. With a title page and one contents page
        // firstBodyPage is 2, so a chapter on body page 0 is listed as page 3.
        cursor.insertText(h.text + QLatin1Char('\t') + QString::number(firstBodyPage + h.page + 1));
    }
}

// Paints documents one after another into a single PDF and counts the pages over all of them.
// Callers draw in layout pixels and the scale converts these to the writer's resolution. The
// painter must end before the writer goes, so the object has to be destroyed first.
class PageWriter
{
public:
    explicit PageWriter(QPdfWriter *writer) : m_writer(writer), m_painter(writer)
    {
        // Read once here, so the resolution must be set on the writer beforehand. At 600 dpi the
        // factor is 600 / 96 = 6.25.
        m_scale = writer->resolution() / LayoutDpi;
    }
    bool isActive() const { return m_painter.isActive(); }
    int pages() const { return m_pages; }

    void paintDocumentPages(QTextDocument *doc, bool footers)
    {
        const int count = doc->pageCount();
        for (int i = 0; i < count; ++i) {
            beginPage();
            m_painter.save();
            m_painter.translate(MarginSide, MarginTop);
            // The strip of the tall document that belongs to page i; page 1 covers about 956.2 to
            // 1912.4.
            const QRectF view(0, i * BodyPx.height(), BodyPx.width(), BodyPx.height());
            // A line that starts the next page sits right at this page's bottom edge.
            m_painter.setClipRect(QRectF(0, 0, BodyPx.width(), BodyPx.height() - 1));
            // Shifts the document up so that the strip's top meets the top margin. The clip was
            // set before this shift and therefore stays fixed to the page.
            m_painter.translate(0, -view.top());
            QAbstractTextDocumentLayout::PaintContext context;
            // The context works in document coordinates, so it gets the strip itself, shortened by
            // the same pixel as the painter's clip.
            context.clip = view.adjusted(0, 0, 0, -1);
            doc->documentLayout()->draw(&m_painter, context);
            m_painter.restore();
            if (footers)
                paintFooter();
        }
    }

    // Draws on one page without a footer, starting 30 percent down. The page still counts, so the
    // first contents page carries number 2.
    void paintTitlePage(QTextDocument *doc)
    {
        beginPage();
        m_painter.save();
        const qreal top = PagePx.height() * 0.3;
        m_painter.translate(MarginSide, top);
        // Centred text needs a width to be centred in, and this document has no page size that
        // would supply one.
        doc->setTextWidth(BodyPx.width());
        doc->drawContents(&m_painter);
        m_painter.restore();
    }

private:
    void beginPage()
    {
        // The writer already has its first page when painting begins; calling newPage for it too
        // would leave a blank sheet in front.
        if (m_pages > 0)
            m_writer->newPage();
        ++m_pages;
        // Starts again from the plain layout scale, so factors cannot multiply from page to page.
        m_painter.resetTransform();
        m_painter.scale(m_scale, m_scale);
    }

    void paintFooter()
    {
        // 8 mm into the bottom margin, about 281 mm from the top of the sheet and clear of the
        // text area.
        const qreal y = PagePx.height() - MarginBottom + 8 * MmToPx;
        m_painter.save();
        m_painter.setPen(QPen(QColor(0xaa, 0xaa, 0xaa), 0.6));
        m_painter.drawLine(QPointF(MarginSide, y - 4), QPointF(PagePx.width() - MarginSide, y - 4));
        m_painter.setPen(QColor(0x55, 0x55, 0x55));
        // The painter is scaled to layout pixels: size the font in those.
        QFont font(BodyFamily);
        // 8.5 points at 96 dpi are 11.33 pixels, rounded to 11 because pixel sizes are whole
        // numbers.
        font.setPixelSize(qRound(8.5 * LayoutDpi / 72.0));
        m_painter.setFont(font);
        const QRectF band(MarginSide, y, BodyPx.width(), 20);
        m_painter.drawText(band, Qt::AlignLeft | Qt::AlignTop, m_footerTitle);
        m_painter.drawText(band, Qt::AlignRight | Qt::AlignTop, QString::number(m_pages));
        m_painter.restore();
    }

public:
    // Has to be set before the first page with a footer is painted.
    QString m_footerTitle;

private:
    QPdfWriter *m_writer;
    QPainter m_painter;
    qreal m_scale = 1;
    int m_pages = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    // Text layout and fonts in Qt need a running GUI application object, even though no window is
    // opened.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        fail(QStringLiteral("usage: panel_manualpdf <manual.md> <image folder> <output.pdf>"));
        // Exit code 2 means wrong usage; failures during the work return 1.
        return 2;
    }
    QFile sourceFile(args.at(1));
    if (!sourceFile.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("cannot read %1").arg(args.at(1)));
        return 1;
    }
    const QString source = QString::fromUtf8(sourceFile.readAll());
    QString titleText;
    QString bodyText;
    splitSource(source, &titleText, &bodyText);
    if (bodyText.isEmpty()) {
        fail(QStringLiteral("the manual has no chapters"));
        return 1;
    }

    QTextDocument titleDoc;
    titleDoc.setMarkdown(titleText);
    styleDocument(&titleDoc, 12);
    QString manualTitle = ManualTitleFallback;
    for (QTextBlock block = titleDoc.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat bf = block.blockFormat();
        if (bf.headingLevel() == 1) {
            manualTitle = block.text().trimmed();
            QTextCursor cursor(block);
            cursor.select(QTextCursor::BlockUnderCursor);
            QTextCharFormat cf;
            // Replaces the 24 points that styleDocument gave this heading, so it has to come after
            // that call.
            cf.setFontPointSize(30);
            cursor.mergeCharFormat(cf);
            bf.setBottomMargin(30);
        }
        bf.setAlignment(Qt::AlignHCenter);
        QTextCursor(block).setBlockFormat(bf);
    }

    QTextDocument body;
    body.setMarkdown(bodyText);
    styleDocument(&body, 10);
    Images images;
    if (!loadImages(&body, args.at(2), &images))
        return 1;
    // Formatting must be complete before paginate, which measures the text in copies of this
    // document.
    centreCaptions(&body);
    const std::unique_ptr<QTextDocument> laid = paginate(&body, images);
    const QList<Heading> list = headings(laid.get());

    QTextDocument toc;
    // The contents follow the title page; their own length sets the body's first page.
    buildContents(&toc, list, 1 + 1);
    // The first build assumes one contents page. If the contents turn out longer, the page numbers
    // in them are off, so they are built again with the real length; with two pages the body
    // starts at index 3 instead of 2.
    const int tocPages = toc.pageCount();
    if (tocPages > 1) {
        toc.clear();
        buildContents(&toc, list, 1 + tocPages);
    }
    const int firstBodyPage = 1 + toc.pageCount();

    const QString output = args.at(3);
    // The PDF is made under a temporary name, so an existing output file stays as it is until the
    // new one has its outline.
    const QString partial = output + QStringLiteral(".part");
    {
        QPdfWriter writer(partial);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // No writer margins, because PageWriter places text and footer with its own margins
        // measured from the sheet's edge.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(600);
        writer.setTitle(manualTitle);
        writer.setCreator(QStringLiteral("panel_manualpdf"));
        PageWriter pages(&writer);
        if (!pages.isActive()) {
            fail(QStringLiteral("cannot write %1").arg(partial));
            return 1;
        }
        pages.m_footerTitle = manualTitle;
        pages.paintTitlePage(&titleDoc);
        pages.paintDocumentPages(&toc, true);
        // Leaving this block ends the painter and then the writer, which completes the file before
        // the outline is added to it.
        pages.paintDocumentPages(laid.get(), true);
    }

    QList<OutlineEntry> outline;
    for (const Heading &h : list) {
        OutlineEntry e;
        e.level = h.level;
        e.title = h.text;
        // Unlike the printed numbers this index is 0-based, so nothing is added.
        e.pageIndex = firstBodyPage + h.page;
        // Distance from the sheet's top edge in points, 72 to the inch. A heading at the very top
        // of the text area gives 20 mm, about 56.7 points.
        e.topPoints = (MarginTop + h.y) / LayoutDpi * 72.0;
        outline.append(e);
    }
    QString error;
    if (!addPdfOutline(partial, outline, &error)) {
        fail(error);
        return 1;
    }
    // QFile::rename does not replace an existing file, so the old output has to go first.
    QFile::remove(output);
    if (!QFile::rename(partial, output)) {
        fail(QStringLiteral("cannot write %1").arg(output));
        return 1;
    }
    std::printf("%s: %d images, %d headings\n", qPrintable(QFileInfo(output).fileName()),
                int(images.size()), int(list.size()));
    return 0;
}
