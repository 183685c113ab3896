/*
 * Holds the shared drawing steps for the pictures: transparent canvases, painter set-up, and
 * glyphs, tiles, keys and text drawn on them. The two icon builders own their image and painter:
 * they scale the painter so that coordinates run from 0 to 100, fill a tile, pass the same painter
 * to drawGlyph and end it before returning the image. drawKey and drawText instead work on a
 * painter the caller has already begun, in its coordinates, and restore its state when done.
 */
#include "painting.h"

#include <QLinearGradient>
#include <QRadialGradient>

QImage blank(const QSize &size)
{
    // The constructor leaves the pixels uninitialised, so the fill is needed before anything
    // translucent is blended in.
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QPen roundPen(const QColor &c, qreal width)
{
    QPen pen(c, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void beginPainter(QPainter &p, QImage &img)
{
    // begin() resets the painter's settings, so the hints have to come after it.
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

void drawGlyph(QPainter &p, const QRectF &r, Glyph g, const QColor &c, bool on, qreal stroke)
{
    p.save();
    p.translate(r.topLeft());
    // Pen width scales along with the shape: stroke 7 in a 56-unit rect on a 200 px tile comes out
    // at 7 * 0.56 * 2 = 7.84 px.
    p.scale(r.width() / 100.0, r.height() / 100.0);
    p.setPen(roundPen(c, stroke));
    p.setBrush(Qt::NoBrush);
    g(p, on);
    p.restore();
}

QImage iconTile(int px, Glyph g, const QColor &accent, bool on, TileShape shape)
{
    QImage img = blank(QSize(px, px));
    QPainter p;
    beginPainter(p, img);
    p.scale(px / 100.0, px / 100.0);
    const QRectF box(4, 4, 92, 92);
    QPainterPath tile;
    if (shape == TileShape::Circle)
        tile.addEllipse(box);
    else
        tile.addRoundedRect(box, 22, 22);

    QLinearGradient fill(0, 4, 0, 96);
    if (on) {
        fill.setColorAt(0, accent.darker(230));
        fill.setColorAt(1, accent.darker(420));
    } else {
        fill.setColorAt(0, QColor(0x3a, 0x4d, 0x66, 235));
        fill.setColorAt(1, QColor(0x1c, 0x29, 0x3a, 235));
    }
    p.fillPath(tile, fill);
    if (on) {
        QRadialGradient glow(QPointF(50, 46), 46);
        QColor a = accent;
        a.setAlpha(120);
        glow.setColorAt(0, a);
        a.setAlpha(0);
        glow.setColorAt(1, a);
        p.fillPath(tile, glow);
    }
    p.setPen(QPen(on ? accent : QColor(255, 255, 255, 70), on ? 3.5 : 2));
    p.drawPath(tile);
    drawGlyph(p, QRectF(22, 22, 56, 56), g, on ? accent.lighter(115) : pal::ink, on, 7);
    p.end();
    return img;
}

QImage appIcon(int px, Glyph g, const QColor &accent)
{
    QImage img = blank(QSize(px, px));
    QPainter p;
    beginPainter(p, img);
    p.scale(px / 100.0, px / 100.0);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(3, 3, 94, 94), 20, 20);
    QLinearGradient fill(0, 0, 0, 100);
    fill.setColorAt(0, accent);
    fill.setColorAt(1, accent.darker(160));
    p.fillPath(tile, fill);
    drawGlyph(p, QRectF(18, 18, 64, 64), g, Qt::white, false, 8);
    p.end();
    return img;
}

void drawKey(QPainter &p, const QRect &r, Glyph g, const QColor &accent, bool round, bool lit)
{
    // r holds inclusive corner points; draw the key just inside them
    const QRectF box(r.left() + 1.5, r.top() + 1.5, r.width() - 2, r.height() - 2);
    p.save();
    QPainterPath path;
    const qreal rad = qMin(box.width(), box.height()) * 0.22;
    if (round)
        path.addEllipse(box);
    else
        path.addRoundedRect(box, rad, rad);
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, lit ? accent.darker(200) : QColor(0x3a, 0x4d, 0x66, 230));
    fill.setColorAt(1, lit ? accent.darker(380) : QColor(0x1c, 0x29, 0x3a, 230));
    p.fillPath(path, fill);
    p.setPen(QPen(lit ? accent : QColor(255, 255, 255, 80), qMax<qreal>(1.0, box.width() / 40)));
    // drawPath also fills with the painter's current brush, so the caller must leave it at
    // Qt::NoBrush or the gradient gets covered.
    p.drawPath(path);
    // Sizing by the shorter side keeps the glyph square and undistorted on an oblong key.
    const qreal side = qMin(box.width(), box.height()) * 0.62;
    const QRectF gr(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    drawGlyph(p, gr, g, lit ? accent.lighter(120) : accent, lit, 8);
    p.restore();
}

void drawText(QPainter &p, const QRectF &r, const QString &text, qreal pixelSize, const QColor &c, int flags,
              bool bold)
{
    p.save();
    QFont f("DejaVu Sans");
    // setPixelSize needs a value above 0, hence the floor of 1 after rounding.
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, flags, text);
    p.restore();
}
