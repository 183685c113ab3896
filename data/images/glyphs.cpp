// Hand-drawn pictograms, each in a 100 x 100 box, stroked with the painter's pen.
#include "painting.h"

#include <QtMath>

namespace {
// Fills take their colour from the pen, so one setPen() by the caller colours both outline and
// fill.
QColor penColor(QPainter &p) { return p.pen().color(); }

// Fills without stroking; glyphs that want an edge call drawPath() afterwards, so that the line
// lies on top of the fill. alpha replaces the pen colour's own alpha rather than scaling it, so
// the default fills opaquely even with a translucent pen.
void fillWith(QPainter &p, const QPainterPath &path, int alpha = 255)
{
    QColor c = penColor(p);
    c.setAlpha(alpha);
    p.fillPath(path, c);
}

// Has no outline, so its radius is exactly r whatever the pen's width.
void dot(QPainter &p, qreal x, qreal y, qreal r)
{
    QPainterPath path;
    path.addEllipse(QPointF(x, y), r, r);
    fillWith(p, path);
}

// Draws n strokes from radius r1 to r2 around c. Angles grow clockwise on screen because y points
// down, so the default start of -90 is straight up.
void rays(QPainter &p, QPointF c, qreal r1, qreal r2, int n, qreal startDeg = -90, qreal spanDeg = 360)
{
    for (int i = 0; i < n; ++i) {
        // A full circle is divided by n, as its last ray would otherwise fall on the first: 8 rays
        // stand 45 degrees apart. A smaller span is divided by n - 1 so that both its ends get a
        // ray: 5 rays over 180 degrees from -180 stand at -180, -135, -90, -45 and 0. qMax() keeps
        // a single ray from dividing by zero.
        const qreal a = qDegreesToRadians(startDeg + spanDeg * i / (spanDeg >= 360 ? n : qMax(1, n - 1)));
        p.drawLine(QPointF(c.x() + r1 * qCos(a), c.y() + r1 * qSin(a)),
                   QPointF(c.x() + r2 * qCos(a), c.y() + r2 * qSin(a)));
    }
}

// Returns a closed outline with its first tip straight up; the caller fills or strokes it. r1 is
// the radius of the tips, r2 that of the notches between them.
QPainterPath starPath(QPointF c, qreal r1, qreal r2, int points)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const qreal r = (i % 2) ? r2 : r1;
        // Tips and notches alternate, so a step is half the angle between tips: 36 degrees for 5
        // points, 45 for 4.
        const qreal a = qDegreesToRadians(-90.0 + 180.0 * i / points);
        const QPointF pt(c.x() + r * qCos(a), c.y() + r * qSin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Fills a triangle whose tip lies exactly on the given point and whose base is size behind it. For
// the tip (94, 50), direction (1, 0) and size 22 the base runs from (72, 34.6) to (72, 65.4), so a
// shaft has to reach x = 72 to meet it.
void arrowHead(QPainter &p, QPointF tip, qreal dx, qreal dy, qreal size)
{
    // dx, dy: unit direction the arrow points to
    const QPointF back(tip.x() - dx * size, tip.y() - dy * size);
    // The direction turned by 90 degrees, making the base 1.4 times as wide as the head is long.
    const QPointF side(-dy * size * 0.7, dx * size * 0.7);
    QPainterPath path;
    path.moveTo(tip);
    path.lineTo(back + side);
    path.lineTo(back - side);
    path.closeSubpath();
    fillWith(p, path);
}
}

namespace glyph {

void bulb(QPainter &p, bool on)
{
    QPainterPath path;
    path.moveTo(40, 66);
    path.cubicTo(40, 56, 28, 52, 28, 38);
    // Runs clockwise over the top of the circle around (50, 38), from its left point, where the
    // curve before ended, to its right one.
    path.arcTo(QRectF(28, 16, 44, 44), 180, -180);
    path.cubicTo(72, 52, 60, 56, 60, 66);
    path.closeSubpath();
    if (on)
        fillWith(p, path, 90);
    p.drawPath(path);
    p.drawLine(QPointF(41, 74), QPointF(59, 74));
    p.drawLine(QPointF(44, 82), QPointF(56, 82));
    // Fans over the upper half only, around the centre of the round part, leaving the neck free.
    if (on)
        rays(p, QPointF(50, 38), 30, 40, 5, -180, 180);
}

void ceilingLamp(QPainter &p, bool on)
{
    p.drawLine(QPointF(50, 12), QPointF(50, 30));
    QPainterPath shade;
    shade.moveTo(22, 58);
    shade.cubicTo(22, 38, 36, 30, 50, 30);
    shade.cubicTo(64, 30, 78, 38, 78, 58);
    shade.closeSubpath();
    // The outline is the same in both states; the state shows in the strength of the fill and in
    // what is drawn beneath.
    fillWith(p, shade, on ? 255 : 60);
    p.drawPath(shade);
    if (on) {
        p.drawLine(QPointF(36, 70), QPointF(30, 86));
        p.drawLine(QPointF(50, 72), QPointF(50, 88));
        p.drawLine(QPointF(64, 70), QPointF(70, 86));
    } else {
        // drawArc() counts in sixteenths of a degree, unlike QPainterPath::arcTo(), and positive
        // spans run counter-clockwise. From 180 over 180 degrees is therefore the lower half,
        // which shows below the shade.
        p.drawArc(QRectF(42, 52, 16, 16), 180 * 16, 180 * 16);
    }
}

void deskLamp(QPainter &p, bool on)
{
    p.drawLine(QPointF(26, 86), QPointF(62, 86));
    p.drawLine(QPointF(40, 86), QPointF(30, 56));
    p.drawLine(QPointF(30, 56), QPointF(52, 32));
    QPainterPath shade;
    shade.moveTo(46, 24);
    shade.lineTo(70, 14);
    shade.lineTo(80, 40);
    shade.closeSubpath();
    fillWith(p, shade, on ? 255 : 60);
    p.drawPath(shade);
    // Covers the joint where the two arm lines meet.
    dot(p, 30, 56, 4);
    if (on) {
        p.drawLine(QPointF(74, 48), QPointF(78, 60));
        p.drawLine(QPointF(84, 42), QPointF(92, 50));
    }
}

void spotLight(QPainter &p, bool on)
{
    p.drawLine(QPointF(20, 20), QPointF(80, 20));
    QPainterPath body;
    body.addRoundedRect(QRectF(36, 20, 28, 22), 4, 4);
    fillWith(p, body, on ? 255 : 60);
    p.drawPath(body);
    if (on) {
        QPainterPath cone;
        cone.moveTo(38, 46);
        cone.lineTo(62, 46);
        cone.lineTo(80, 86);
        cone.lineTo(20, 86);
        cone.closeSubpath();
        // The cone is a faint fill without an outline; only its two slanted sides are stroked
        // below, ending just short of its lower corners.
        fillWith(p, cone, 80);
        p.drawLine(QPointF(38, 46), QPointF(22, 84));
        p.drawLine(QPointF(62, 46), QPointF(78, 84));
    } else {
        p.drawLine(QPointF(42, 54), QPointF(58, 54));
    }
}

void socket(QPainter &p, bool on)
{
    p.drawRoundedRect(QRectF(18, 18, 64, 64), 14, 14);
    p.drawEllipse(QRectF(30, 30, 40, 40));
    dot(p, 42, 50, 5);
    dot(p, 58, 50, 5);
    // The zigzag is an open path in the upper right corner, overlapping the frame.
    if (on) {
        QPainterPath b;
        b.moveTo(78, 6);
        b.lineTo(66, 24);
        b.lineTo(76, 24);
        b.lineTo(68, 40);
        p.drawPath(b);
    }
}

void fan(QPainter &p, bool on)
{
    // The blades are drawn around the origin, so it is moved to the middle of the box first.
    p.save();
    p.translate(50, 50);
    // Turns all three blades together, so the lit glyph differs in pose as well as in fill.
    if (on)
        p.rotate(25);
    for (int i = 0; i < 3; ++i) {
        QPainterPath blade;
        blade.moveTo(0, -6);
        blade.cubicTo(-16, -20, -10, -38, 4, -38);
        blade.cubicTo(16, -38, 14, -20, 6, -6);
        blade.closeSubpath();
        fillWith(p, blade, on ? 255 : 70);
        p.drawPath(blade);
        // The turns add up, placing the blades at 0, 120 and 240 degrees from the first.
        p.rotate(120);
    }
    p.restore();
    // Needs the box's own coordinates back, hence after restore(); drawn last, it covers the roots
    // of the blades.
    dot(p, 50, 50, 7);
    if (on)
        p.drawArc(QRectF(8, 8, 84, 84), 30 * 16, 60 * 16);
}

void power(QPainter &p, bool on)
{
    // Starts at 60 degrees and runs clockwise to 120, leaving a gap of 60 degrees at the top for
    // the vertical stroke.
    p.drawArc(QRectF(22, 24, 56, 56), 60 * 16, -300 * 16);
    p.drawLine(QPointF(50, 16), QPointF(50, 50));
    if (on) {
        QPen pen = p.pen();
        QColor c = pen.color();
        c.setAlpha(90);
        pen.setColor(c);
        // The paler pen is set between save() and restore() so that the caller gets its own pen
        // back. The ring shares the centre (50, 52) with the arc.
        p.save();
        p.setPen(pen);
        p.drawEllipse(QRectF(10, 12, 80, 80));
        p.restore();
    }
}

void toggle(QPainter &p, bool on)
{
    QPainterPath track;
    track.addRoundedRect(QRectF(14, 32, 72, 36), 18, 18);
    if (on)
        fillWith(p, track, 110);
    p.drawPath(track);
    // 32 and 68 are the centres of the track's rounded ends (14 + 18 and 86 - 18), so the knob
    // keeps an even margin of 6 around it.
    dot(p, on ? 68 : 32, 50, 12);
}

void drapes(QPainter &p, bool on)
{
    p.drawLine(QPointF(12, 16), QPointF(88, 16));
    // On means drawn aside. At 34 the two halves meet at x = 50 (16 + 34 and 84 - 34); at 16 they
    // leave the space from 32 to 68 open.
    const qreal w = on ? 16 : 34;
    QPainterPath l;
    l.moveTo(16, 16);
    l.lineTo(16 + w, 16);
    l.cubicTo(16 + w - 6, 40, 16 + w + 6, 64, 16 + w, 86);
    l.lineTo(16, 86);
    l.closeSubpath();
    // The left half mirrored about x = 50; a change to one has to be made to the other.
    QPainterPath r;
    r.moveTo(84, 16);
    r.lineTo(84 - w, 16);
    r.cubicTo(84 - w + 6, 40, 84 - w - 6, 64, 84 - w, 86);
    r.lineTo(84, 86);
    r.closeSubpath();
    fillWith(p, l, 80);
    fillWith(p, r, 80);
    p.drawPath(l);
    p.drawPath(r);
}

void rollerBlind(QPainter &p, bool on)
{
    p.drawRoundedRect(QRectF(14, 12, 72, 12), 6, 6);
    // On means rolled up: the cloth is 20 high instead of 54, and the pull below it moves along
    // because it is placed from bottom.
    const qreal bottom = on ? 44 : 78;
    QPainterPath cloth;
    cloth.addRect(QRectF(20, 24, 60, bottom - 24));
    fillWith(p, cloth, 80);
    p.drawPath(cloth);
    p.drawLine(QPointF(44, bottom + 6), QPointF(56, bottom + 6));
    p.drawLine(QPointF(50, bottom), QPointF(50, bottom + 6));
}

void venetian(QPainter &p, bool on)
{
    p.drawLine(QPointF(16, 14), QPointF(84, 14));
    for (int i = 0; i < 6; ++i) {
        const qreal y = 24 + i * 11;
        // On tilts each slat by 3 up at the left and 3 down at the right; off leaves them level.
        // Their middles stay at y = 24 to 79 in both states.
        if (on)
            p.drawLine(QPointF(22, y - 3), QPointF(78, y + 3));
        else
            p.drawLine(QPointF(20, y), QPointF(80, y));
    }
    p.drawLine(QPointF(70, 14), QPointF(70, 86));
}

void shutter(QPainter &p, bool on)
{
    p.drawRect(QRectF(18, 14, 64, 72));
    // On leaves just the slats at y = 24 and 34, with a centre line beneath them; off fills the
    // frame down to y = 74.
    const int slats = on ? 2 : 6;
    for (int i = 0; i < slats; ++i)
        p.drawLine(QPointF(18, 24 + i * 10), QPointF(82, 24 + i * 10));
    if (on)
        p.drawLine(QPointF(50, 40), QPointF(50, 86));
}

// Ignores the state; the parameter is kept so that the signature matches the other glyphs, as in
// the further ones below that leave it unnamed.
void arrowsApart(QPainter &p, bool)
{
    p.drawLine(QPointF(50, 22), QPointF(50, 78));
    // The shafts run 4 units into the heads, whose bases lie at x = 28 and 72, so no gap shows
    // between them.
    p.drawLine(QPointF(40, 50), QPointF(24, 50));
    p.drawLine(QPointF(60, 50), QPointF(76, 50));
    arrowHead(p, QPointF(6, 50), -1, 0, 22);
    arrowHead(p, QPointF(94, 50), 1, 0, 22);
}

void arrowsTogether(QPainter &p, bool)
{
    p.drawLine(QPointF(50, 22), QPointF(50, 78));
    p.drawLine(QPointF(6, 50), QPointF(20, 50));
    p.drawLine(QPointF(94, 50), QPointF(80, 50));
    // The tips stop 8 units short of the centre line on either side, and the bases, at x = 20 and
    // 80, meet the ends of the shafts.
    arrowHead(p, QPointF(42, 50), 1, 0, 22);
    arrowHead(p, QPointF(58, 50), -1, 0, 22);
}

void arrowUp(QPainter &p, bool)
{
    p.drawLine(QPointF(24, 84), QPointF(76, 84));
    p.drawLine(QPointF(50, 74), QPointF(50, 34));
    arrowHead(p, QPointF(50, 14), 0, -1, 22);
}

// arrowUp() mirrored about y = 50.
void arrowDown(QPainter &p, bool)
{
    p.drawLine(QPointF(24, 16), QPointF(76, 16));
    p.drawLine(QPointF(50, 26), QPointF(50, 66));
    arrowHead(p, QPointF(50, 86), 0, 1, 22);
}

void stopSquare(QPainter &p, bool)
{
    QPainterPath sq;
    sq.addRoundedRect(QRectF(30, 30, 40, 40), 6, 6);
    fillWith(p, sq);
}

void back(QPainter &p, bool)
{
    QPainterPath path;
    path.moveTo(34, 38);
    path.lineTo(62, 38);
    path.cubicTo(80, 38, 84, 52, 84, 58);
    path.cubicTo(84, 70, 74, 80, 60, 80);
    path.lineTo(40, 80);
    p.drawPath(path);
    // The base of the head lies at x = 36, just past the start of the curve at 34, so the two
    // join.
    arrowHead(p, QPointF(16, 38), -1, 0, 20);
}

void home(QPainter &p, bool on)
{
    QPainterPath h;
    h.moveTo(14, 50);
    h.lineTo(50, 18);
    h.lineTo(86, 50);
    p.drawPath(h);
    QPainterPath body;
    body.moveTo(24, 44);
    // The walls start a little below the slanting roof, which is at about y = 41 here.
    body.lineTo(24, 84);
    body.lineTo(76, 84);
    body.lineTo(76, 44);
    p.drawPath(body);
    QPainterPath door;
    door.addRect(QRectF(42, 60, 16, 24));
    fillWith(p, door, on ? 255 : 90);
}

void moon(QPainter &p, bool on)
{
    QPainterPath m;
    m.addEllipse(QRectF(18, 18, 60, 60));
    QPainterPath cut;
    cut.addEllipse(QRectF(36, 8, 56, 56));
    // Cutting the second disc out of the path, rather than painting over it, leaves the background
    // visible there and lets the stroke follow the crescent.
    m = m.subtracted(cut);
    fillWith(p, m, on ? 255 : 70);
    p.drawPath(m);
    dot(p, 74, 70, 3);
    dot(p, 84, 50, 2.5);
}

void sun(QPainter &p, bool on)
{
    QPainterPath s;
    s.addEllipse(QPointF(50, 50), 17, 17);
    fillWith(p, s, on ? 255 : 70);
    p.drawPath(s);
    // The rays are drawn in both states; only the strength of the disc changes.
    rays(p, QPointF(50, 50), 27, 38, 8);
}

void film(QPainter &p, bool on)
{
    p.drawRoundedRect(QRectF(14, 26, 72, 48), 6, 6);
    QPainterPath tri;
    tri.moveTo(42, 38);
    tri.lineTo(62, 50);
    tri.lineTo(42, 62);
    tri.closeSubpath();
    // Off is still 150 here, so the triangle stays well visible inside the frame.
    fillWith(p, tri, on ? 255 : 150);
    p.drawLine(QPointF(34, 84), QPointF(66, 84));
}

void dinner(QPainter &p, bool on)
{
    // Both circles are centred on (50, 50); the inner one appears only when on.
    p.drawEllipse(QRectF(30, 30, 40, 40));
    if (on)
        p.drawEllipse(QRectF(40, 40, 20, 20));
    p.drawLine(QPointF(16, 16), QPointF(16, 84));
    p.drawLine(QPointF(10, 16), QPointF(10, 34));
    p.drawLine(QPointF(22, 16), QPointF(22, 34));
    p.drawLine(QPointF(10, 34), QPointF(22, 34));
    QPainterPath knife;
    knife.moveTo(84, 84);
    knife.lineTo(84, 16);
    knife.cubicTo(76, 24, 76, 46, 84, 50);
    p.drawPath(knife);
}

void party(QPainter &p, bool on)
{
    QPainterPath s = starPath(QPointF(44, 56), 30, 13, 5);
    fillWith(p, s, on ? 255 : 70);
    p.drawPath(s);
    p.drawLine(QPointF(80, 12), QPointF(80, 28));
    p.drawLine(QPointF(72, 20), QPointF(88, 20));
    dot(p, 86, 44, 3);
}

void book(QPainter &p, bool on)
{
    // Each page is an open path that begins and ends on the spine. Filling closes it along x = 50,
    // while stroking does not, so the spine is drawn once by the line at the end.
    QPainterPath l;
    l.moveTo(50, 28);
    l.cubicTo(40, 20, 24, 20, 12, 24);
    l.lineTo(12, 78);
    l.cubicTo(24, 74, 40, 74, 50, 82);
    QPainterPath r;
    r.moveTo(50, 28);
    r.cubicTo(60, 20, 76, 20, 88, 24);
    r.lineTo(88, 78);
    r.cubicTo(76, 74, 60, 74, 50, 82);
    if (on) {
        fillWith(p, l, 80);
        fillWith(p, r, 80);
    }
    p.drawPath(l);
    p.drawPath(r);
    p.drawLine(QPointF(50, 28), QPointF(50, 82));
}

void leave(QPainter &p, bool on)
{
    p.drawRect(QRectF(22, 14, 40, 72));
    dot(p, 54, 52, 4);
    p.drawLine(QPointF(66, 50), QPointF(88, 50));
    arrowHead(p, QPointF(94, 50), 1, 0, 12);
    // The fill comes after the frame and the handle, so it has to stay translucent for them to
    // show through.
    if (on) {
        QPainterPath d;
        d.addRect(QRectF(22, 14, 40, 72));
        fillWith(p, d, 70);
    }
}

void gear(QPainter &p, bool on)
{
    QPainterPath g;
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        // Four corners make one tooth: two on the outer radius, then two on the inner one. With 8
        // teeth that is 32 corners, 11.25 degrees apart.
        const qreal r = (i % 4 < 2) ? 38 : 29;
        // The added half step (5.625 degrees) puts the first tooth's corners at 5.625 and 16.875
        // degrees.
        const qreal a = qDegreesToRadians(360.0 * i / (teeth * 4) + 360.0 / (teeth * 8));
        const QPointF pt(50 + r * qCos(a), 50 + r * qSin(a));
        if (i == 0)
            g.moveTo(pt);
        else
            g.lineTo(pt);
    }
    g.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(50, 50), 11, 11);
    // The hole is part of the path, so the background shows through it and the stroke below also
    // draws its rim.
    g = g.subtracted(hole);
    fillWith(p, g, on ? 255 : 70);
    p.drawPath(g);
}

void bell(QPainter &p, bool on)
{
    QPainterPath b;
    b.moveTo(20, 72);
    b.cubicTo(30, 62, 28, 50, 30, 40);
    b.cubicTo(32, 24, 42, 18, 50, 18);
    b.cubicTo(58, 18, 68, 24, 70, 40);
    b.cubicTo(72, 50, 70, 62, 80, 72);
    b.closeSubpath();
    fillWith(p, b, on ? 255 : 70);
    p.drawPath(b);
    // The lower half of an ellipse, hanging under the rim.
    p.drawArc(QRectF(40, 70, 20, 16), 180 * 16, 180 * 16);
    if (on) {
        p.drawArc(QRectF(6, 14, 24, 40), 100 * 16, 70 * 16);
        // Mirrors the arc on the left: 100 degrees becomes 80, and the span changes its sign.
        p.drawArc(QRectF(70, 14, 24, 40), 80 * 16, -70 * 16);
    }
}

void star(QPainter &p, bool on)
{
    // Centred 4 below the middle because a five-pointed star reaches less far down than up: from
    // 54 - 38 = 16 to about 54 + 31 = 85, which leaves nearly equal margins.
    QPainterPath s = starPath(QPointF(50, 54), 38, 16, 5);
    fillWith(p, s, on ? 255 : 70);
    p.drawPath(s);
}

void heart(QPainter &p, bool on)
{
    QPainterPath h;
    // Starts and ends at the lower point; the notch between the lobes is at (50, 32).
    h.moveTo(50, 84);
    h.cubicTo(10, 56, 12, 22, 32, 20);
    h.cubicTo(42, 19, 48, 26, 50, 32);
    h.cubicTo(52, 26, 58, 19, 68, 20);
    h.cubicTo(88, 22, 90, 56, 50, 84);
    h.closeSubpath();
    fillWith(p, h, on ? 255 : 70);
    p.drawPath(h);
}

void note(QPainter &p, bool on)
{
    QPainterPath h1;
    h1.addEllipse(QRectF(18, 64, 22, 16));
    QPainterPath h2;
    h2.addEllipse(QRectF(60, 56, 22, 16));
    // The heads are solid in both states; only the beam between the stems weakens when off.
    fillWith(p, h1);
    fillWith(p, h2);
    // The stems stand 2 units inside the right edges of the heads, so they join without a step.
    p.drawLine(QPointF(38, 72), QPointF(38, 22));
    p.drawLine(QPointF(80, 64), QPointF(80, 14));
    QPainterPath beam;
    beam.moveTo(38, 22);
    beam.lineTo(80, 14);
    beam.lineTo(80, 26);
    beam.lineTo(38, 34);
    beam.closeSubpath();
    fillWith(p, beam, on ? 255 : 180);
}

void bolt(QPainter &p, bool on)
{
    QPainterPath b;
    b.moveTo(58, 10);
    b.lineTo(24, 56);
    b.lineTo(48, 56);
    b.lineTo(40, 90);
    b.lineTo(76, 42);
    b.lineTo(52, 42);
    b.closeSubpath();
    fillWith(p, b, on ? 255 : 70);
    p.drawPath(b);
}

// Also the base of dry(), which draws its stroke over this shape.
void drop(QPainter &p, bool on)
{
    QPainterPath d;
    d.moveTo(50, 12);
    d.cubicTo(62, 32, 76, 46, 76, 62);
    d.cubicTo(76, 78, 64, 88, 50, 88);
    d.cubicTo(36, 88, 24, 78, 24, 62);
    d.cubicTo(24, 46, 38, 32, 50, 12);
    d.closeSubpath();
    fillWith(p, d, on ? 255 : 70);
    p.drawPath(d);
}

void leaf(QPainter &p, bool on)
{
    QPainterPath l;
    l.moveTo(20, 82);
    l.cubicTo(16, 40, 40, 16, 84, 16);
    l.cubicTo(84, 60, 60, 84, 20, 82);
    l.closeSubpath();
    fillWith(p, l, on ? 255 : 70);
    p.drawPath(l);
    // The vein starts at the stem's end and stops short of the leaf's tip at (84, 16).
    p.drawLine(QPointF(20, 82), QPointF(62, 38));
}

void magic(QPainter &p, bool on)
{
    p.drawLine(QPointF(18, 84), QPointF(60, 42));
    // Four points, so the tips lie straight up, right, down and left.
    QPainterPath s = starPath(QPointF(68, 32), 20, 8, 4);
    fillWith(p, s, on ? 255 : 120);
    p.drawPath(s);
    dot(p, 30, 26, 4);
    dot(p, 82, 72, 4);
}

// The same picture as power(), so a change there shows here too.
void allOff(QPainter &p, bool on)
{
    power(p, on);
}

void welcome(QPainter &p, bool on)
{
    home(p, on);
    // Three rays above the peak of the roof that home() draws at (50, 18), at -150, -90 and -30
    // degrees.
    if (on)
        rays(p, QPointF(50, 18), 10, 16, 3, -150, 120);
}

void goodNight(QPainter &p, bool on)
{
    moon(p, on);
    // Sits in the hollow of the crescent and is solid in both states; only the moon fades when
    // off.
    QPainterPath s = starPath(QPointF(80, 22), 10, 4, 4);
    fillWith(p, s);
}

void sofa(QPainter &p, bool on)
{
    QPainterPath s;
    s.moveTo(12, 48);
    s.lineTo(12, 74);
    s.lineTo(88, 74);
    s.lineTo(88, 48);
    p.drawPath(s);
    p.drawRoundedRect(QRectF(22, 30, 56, 28), 6, 6);
    p.drawLine(QPointF(20, 74), QPointF(20, 84));
    p.drawLine(QPointF(80, 74), QPointF(80, 84));
    // The faint fill covers the back cushion only; it repeats the rectangle stroked above, so both
    // have to be changed together.
    if (on) {
        QPainterPath c;
        c.addRoundedRect(QRectF(22, 30, 56, 28), 6, 6);
        fillWith(p, c, 90);
    }
}

void bed(QPainter &p, bool on)
{
    p.drawLine(QPointF(12, 26), QPointF(12, 82));
    p.drawLine(QPointF(12, 68), QPointF(88, 68));
    p.drawLine(QPointF(88, 52), QPointF(88, 82));
    p.drawRoundedRect(QRectF(40, 48, 48, 20), 4, 4);
    QPainterPath pillow;
    pillow.addEllipse(QRectF(18, 46, 18, 16));
    // The pillow has no outline, so it alone carries the state, and at 150 it stays visible when
    // off.
    fillWith(p, pillow, on ? 255 : 150);
}

void kitchen(QPainter &p, bool on)
{
    p.drawRoundedRect(QRectF(18, 42, 64, 36), 8, 8);
    p.drawLine(QPointF(8, 50), QPointF(18, 50));
    p.drawLine(QPointF(82, 50), QPointF(92, 50));
    p.drawLine(QPointF(16, 36), QPointF(84, 36));
    p.drawLine(QPointF(44, 28), QPointF(56, 28));
    if (on) {
        // A quarter-turn start and half a turn counter-clockwise give the left half of each
        // ellipse, two curls above the lid.
        p.drawArc(QRectF(30, 6, 10, 16), 90 * 16, 180 * 16);
        p.drawArc(QRectF(58, 6, 10, 16), 90 * 16, 180 * 16);
    }
}

void bath(QPainter &p, bool on)
{
    QPainterPath tub;
    tub.moveTo(10, 52);
    tub.lineTo(90, 52);
    tub.lineTo(84, 76);
    tub.cubicTo(82, 80, 80, 82, 74, 82);
    tub.lineTo(26, 82);
    tub.cubicTo(20, 82, 18, 80, 16, 76);
    tub.closeSubpath();
    // Drawn at 200 rather than 255, so the fill stays a little weaker than an opaque outline.
    fillWith(p, tub, on ? 200 : 60);
    p.drawPath(tub);
    p.drawLine(QPointF(22, 52), QPointF(22, 22));
    p.drawLine(QPointF(22, 22), QPointF(36, 22));
    dot(p, 40, 32, 3);
    dot(p, 34, 40, 3);
}

void desk(QPainter &p, bool on)
{
    p.drawLine(QPointF(10, 58), QPointF(90, 58));
    p.drawLine(QPointF(18, 58), QPointF(18, 86));
    p.drawLine(QPointF(82, 58), QPointF(82, 86));
    p.drawRoundedRect(QRectF(30, 18, 40, 28), 4, 4);
    p.drawLine(QPointF(50, 46), QPointF(50, 58));
    if (on) {
        QPainterPath s;
        // Lies 4 units inside the frame on each side, leaving a border between it and the stroke.
        s.addRect(QRectF(34, 22, 32, 20));
        fillWith(p, s, 120);
    }
}

void dining(QPainter &p, bool on)
{
    p.drawLine(QPointF(14, 50), QPointF(86, 50));
    p.drawLine(QPointF(24, 50), QPointF(24, 84));
    p.drawLine(QPointF(76, 50), QPointF(76, 84));
    // Ends at y = 38, the lowest point of the circle above it.
    p.drawLine(QPointF(50, 50), QPointF(50, 38));
    QPainterPath glass;
    glass.addEllipse(QRectF(40, 18, 20, 20));
    fillWith(p, glass, on ? 255 : 90);
}

void garden(QPainter &p, bool on)
{
    QPainterPath crown;
    crown.addEllipse(QRectF(22, 12, 56, 52));
    fillWith(p, crown, on ? 255 : 70);
    p.drawPath(crown);
    // The trunk begins at the crown's lower edge, 12 + 52 = 64.
    p.drawLine(QPointF(50, 64), QPointF(50, 88));
    p.drawLine(QPointF(28, 88), QPointF(72, 88));
}

void garage(QPainter &p, bool on)
{
    QPainterPath car;
    car.moveTo(12, 66);
    car.lineTo(12, 52);
    car.lineTo(24, 50);
    car.lineTo(34, 34);
    car.lineTo(66, 34);
    car.lineTo(78, 50);
    car.lineTo(88, 52);
    car.lineTo(88, 66);
    car.closeSubpath();
    fillWith(p, car, on ? 200 : 60);
    p.drawPath(car);
    QPainterPath w;
    // The wheels reach from y = 62 to 78, overlapping the body's lower edge at 66; they are solid
    // in both states.
    w.addEllipse(QPointF(28, 70), 8, 8);
    w.addEllipse(QPointF(72, 70), 8, 8);
    fillWith(p, w);
}

void snow(QPainter &p, bool)
{
    for (int i = 0; i < 3; ++i) {
        // Each pass restores the painter, so the angle is counted from the start (0, 60, 120),
        // unlike the adding turns in fan(). A stroke runs through the centre, so three of them
        // make six arms.
        p.save();
        p.translate(50, 50);
        p.rotate(60 * i);
        p.drawLine(QPointF(0, -36), QPointF(0, 36));
        p.drawLine(QPointF(0, -24), QPointF(-10, -34));
        p.drawLine(QPointF(0, -24), QPointF(10, -34));
        p.drawLine(QPointF(0, 24), QPointF(-10, 34));
        p.drawLine(QPointF(0, 24), QPointF(10, 34));
        p.restore();
    }
}

void flame(QPainter &p, bool)
{
    QPainterPath f;
    f.moveTo(50, 10);
    f.cubicTo(64, 28, 78, 42, 76, 62);
    f.cubicTo(74, 80, 62, 88, 50, 88);
    f.cubicTo(36, 88, 24, 78, 24, 62);
    f.cubicTo(24, 50, 32, 42, 36, 34);
    f.cubicTo(40, 44, 44, 46, 46, 46);
    f.cubicTo(46, 34, 44, 22, 50, 10);
    f.closeSubpath();
    // The fill is equally faint in both states, as the state is not used.
    fillWith(p, f, 90);
    p.drawPath(f);
}

// Shares its picture with fan(), including the turned pose when on.
void fanSpeed(QPainter &p, bool on)
{
    fan(p, on);
}

void autoMode(QPainter &p, bool)
{
    // Runs counter-clockwise from 40 to 320 degrees, leaving the right side open for the arrow
    // head.
    p.drawArc(QRectF(16, 16, 68, 68), 40 * 16, 280 * 16);
    // This direction is slightly longer than a unit vector (about 1.04), so the head comes out a
    // little larger than 14.
    arrowHead(p, QPointF(80, 30), 0.3, -1, 14);
    QFont f("DejaVu Sans");
    // A pixel size counts in the painter's own units, so the letter scales with the 100 x 100 box;
    // a point size would depend on the device's resolution.
    f.setPixelSize(30);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, 0, 100, 100), Qt::AlignCenter, "A");
}

// The same picture as sun().
void comfort(QPainter &p, bool on)
{
    sun(p, on);
}

// Built like clock(), with a smaller face and other hand positions, and independent of it.
void standby(QPainter &p, bool)
{
    p.drawEllipse(QRectF(16, 16, 68, 68));
    p.drawLine(QPointF(50, 50), QPointF(50, 26));
    p.drawLine(QPointF(50, 50), QPointF(66, 60));
}

// The bare moon(), without the star that goodNight() adds.
void night(QPainter &p, bool on)
{
    moon(p, on);
}

void frost(QPainter &p, bool)
{
    QPainterPath shield;
    shield.moveTo(50, 10);
    shield.lineTo(84, 22);
    shield.cubicTo(84, 58, 70, 78, 50, 90);
    shield.cubicTo(30, 78, 16, 58, 16, 22);
    shield.closeSubpath();
    p.drawPath(shield);
    p.save();
    // The three steps together halve the drawing around (50, 50), which stays in place: the
    // snowflake's arms shrink from 36 to 18 and fit into the shield. Scaling alone would pull it
    // towards the upper left corner. A pen that is not cosmetic gets thinner by the same factor.
    p.translate(50, 50);
    p.scale(0.5, 0.5);
    p.translate(-50, -50);
    snow(p, false);
    p.restore();
}

void dry(QPainter &p, bool on)
{
    drop(p, on);
    // The diagonal is stroked in the same colour as the drop, so it stands out less where the drop
    // is solid.
    p.drawLine(QPointF(14, 86), QPointF(86, 14));
}

void wind(QPainter &p, bool)
{
    QPainterPath w;
    w.moveTo(12, 36);
    w.lineTo(66, 36);
    w.cubicTo(84, 36, 84, 14, 68, 14);
    // moveTo() starts a new line within the same path, so the three strands are not joined.
    w.moveTo(12, 54);
    w.lineTo(80, 54);
    w.moveTo(12, 72);
    w.lineTo(58, 72);
    w.cubicTo(76, 72, 76, 92, 60, 92);
    p.drawPath(w);
}

void plus(QPainter &p, bool)
{
    p.drawLine(QPointF(50, 22), QPointF(50, 78));
    // The same bar as in minus(), so the two match when shown as a pair.
    p.drawLine(QPointF(22, 50), QPointF(78, 50));
}

void minus(QPainter &p, bool)
{
    p.drawLine(QPointF(22, 50), QPointF(78, 50));
}

void list(QPainter &p, bool)
{
    for (int i = 0; i < 3; ++i) {
        // The rows lie at y = 28, 50 and 72, centred in the box.
        dot(p, 22, 28 + i * 22, 5);
        p.drawLine(QPointF(36, 28 + i * 22), QPointF(82, 28 + i * 22));
    }
}

void prev(QPainter &p, bool)
{
    QPainterPath t;
    t.moveTo(76, 24);
    t.lineTo(36, 50);
    t.lineTo(76, 76);
    t.closeSubpath();
    fillWith(p, t);
    p.drawLine(QPointF(26, 24), QPointF(26, 76));
}

// prev() mirrored about x = 50; the two have to be changed together.
void next(QPainter &p, bool)
{
    QPainterPath t;
    t.moveTo(24, 24);
    t.lineTo(64, 50);
    t.lineTo(24, 76);
    t.closeSubpath();
    fillWith(p, t);
    p.drawLine(QPointF(74, 24), QPointF(74, 76));
}

void play(QPainter &p, bool)
{
    QPainterPath t;
    // The box of the triangle lies right of the middle (36 to 80), but its centre of area is at
    // about x = 51, so it looks centred.
    t.moveTo(36, 22);
    t.lineTo(80, 50);
    t.lineTo(36, 78);
    t.closeSubpath();
    fillWith(p, t);
}

void volDown(QPainter &p, bool)
{
    QPainterPath s;
    s.moveTo(12, 40);
    s.lineTo(28, 40);
    s.lineTo(48, 22);
    s.lineTo(48, 78);
    s.lineTo(28, 60);
    s.lineTo(12, 60);
    s.closeSubpath();
    fillWith(p, s);
    // This bar is the minus sign; volUp() builds on its position.
    p.drawLine(QPointF(62, 50), QPointF(88, 50));
}

void volUp(QPainter &p, bool b)
{
    volDown(p, b);
    // Crosses the middle of volDown()'s bar, (62 + 88) / 2 = 75, with the same length of 26,
    // turning the minus into a plus.
    p.drawLine(QPointF(75, 37), QPointF(75, 63));
}

void thermometer(QPainter &p, bool)
{
    QPainterPath t;
    t.addRoundedRect(QRectF(40, 10, 20, 60), 10, 10);
    t.addEllipse(QPointF(50, 74), 15, 15);
    // The tube and the bulb overlap between y = 59 and 70; simplified() merges them into one
    // outline, without which their edges would be stroked inside each other.
    p.drawPath(t.simplified());
    dot(p, 50, 74, 8);
    p.drawLine(QPointF(50, 74), QPointF(50, 36));
}

void panelLogo(QPainter &p, bool)
{
    p.drawRoundedRect(QRectF(14, 18, 72, 64), 10, 10);
    QPainterPath cells;
    cells.addRoundedRect(QRectF(24, 30, 22, 18), 4, 4);
    cells.addRoundedRect(QRectF(54, 30, 22, 18), 4, 4);
    cells.addRoundedRect(QRectF(24, 54, 22, 18), 4, 4);
    fillWith(p, cells);
    QPainterPath on;
    on.addRoundedRect(QRectF(54, 54, 22, 18), 4, 4);
    // Filled directly because fillWith() would take the pen's colour; this cell stays amber
    // whatever the pen.
    p.fillPath(on, pal::amber);
}

void sliders(QPainter &p, bool)
{
    // ys and xs belong together by index: the line's height and the knob's position on it.
    const qreal ys[3] = {28, 50, 72};
    const qreal xs[3] = {62, 34, 54};
    for (int i = 0; i < 3; ++i) {
        p.drawLine(QPointF(14, ys[i]), QPointF(86, ys[i]));
        dot(p, xs[i], ys[i], 9);
    }
}

void picture(QPainter &p, bool)
{
    p.drawRoundedRect(QRectF(12, 20, 76, 60), 6, 6);
    QPainterPath m;
    m.moveTo(16, 76);
    m.lineTo(40, 46);
    m.lineTo(56, 64);
    m.lineTo(66, 54);
    m.lineTo(84, 76);
    m.closeSubpath();
    // The hills are filled only and stay inside the frame, 4 units clear of its sides and bottom.
    fillWith(p, m);
    dot(p, 68, 36, 6);
}

void save(QPainter &p, bool)
{
    QPainterPath tray;
    tray.moveTo(16, 58);
    tray.lineTo(16, 84);
    tray.lineTo(84, 84);
    tray.lineTo(84, 58);
    p.drawPath(tray);
    p.drawLine(QPointF(50, 12), QPointF(50, 52));
    // The tip stops at y = 70, above the tray's floor at 84; the base at 50 overlaps the shaft's
    // end at 52.
    arrowHead(p, QPointF(50, 70), 0, 1, 20);
}

void clock(QPainter &p, bool)
{
    p.drawEllipse(QRectF(14, 14, 72, 72));
    p.drawLine(QPointF(50, 50), QPointF(50, 28));
    p.drawLine(QPointF(50, 50), QPointF(66, 58));
}

void clockSwitch(QPainter &p, bool)
{
    // Runs counter-clockwise from the right to the bottom, leaving the lower right quarter open
    // for the switch.
    p.drawArc(QRectF(10, 10, 64, 64), 0, 270 * 16);
    p.drawLine(QPointF(42, 42), QPointF(42, 24));
    p.drawLine(QPointF(42, 42), QPointF(54, 48));
    QPainterPath t;
    t.addRoundedRect(QRectF(50, 62, 42, 24), 12, 12);
    p.drawPath(t);
    // Centred on the right rounded end of the track (92 - 12 = 80), the position toggle() uses for
    // on.
    dot(p, 80, 74, 7);
}

void hourglass(QPainter &p, bool)
{
    p.drawLine(QPointF(24, 14), QPointF(76, 14));
    p.drawLine(QPointF(24, 86), QPointF(76, 86));
    QPainterPath g;
    g.moveTo(30, 14);
    g.lineTo(70, 14);
    // The outline passes through (50, 50) twice, which makes two triangles meeting at a point.
    g.lineTo(50, 50);
    g.lineTo(70, 86);
    g.lineTo(30, 86);
    g.lineTo(50, 50);
    g.closeSubpath();
    p.drawPath(g);
    QPainterPath sand;
    sand.moveTo(38, 86);
    sand.lineTo(62, 86);
    sand.lineTo(50, 68);
    sand.closeSubpath();
    fillWith(p, sand);
}

void grid(QPainter &p, bool)
{
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            p.drawRoundedRect(QRectF(16 + c * 38, 16 + r * 38, 30, 30), 6, 6);
}

void chevronLeft(QPainter &p, bool)
{
    QPainterPath c;
    c.moveTo(62, 20);
    c.lineTo(32, 50);
    c.lineTo(62, 80);
    p.drawPath(c);
}

// chevronLeft() mirrored about x = 50.
void chevronRight(QPainter &p, bool)
{
    QPainterPath c;
    c.moveTo(38, 20);
    c.lineTo(68, 50);
    c.lineTo(38, 80);
    p.drawPath(c);
}

// The weaker partner of sunBig(): an unfilled disc, shorter rays and a bar like a minus sign
// below. Both look the same in either state.
void sunSmall(QPainter &p, bool on)
{
    p.drawEllipse(QPointF(50, 50), 14, 14);
    rays(p, QPointF(50, 50), 22, 28, 8);
    Q_UNUSED(on);
    p.drawLine(QPointF(38, 88), QPointF(62, 88));
}

void sunBig(QPainter &p, bool on)
{
    QPainterPath s;
    // Raised to y = 46 so that the lowest ray, ending at 46 + 36 = 82, stays clear of the plus
    // sign that starts at 84.
    s.addEllipse(QPointF(50, 46), 16, 16);
    fillWith(p, s);
    rays(p, QPointF(50, 46), 24, 36, 8);
    Q_UNUSED(on);
    p.drawLine(QPointF(38, 90), QPointF(62, 90));
    p.drawLine(QPointF(50, 84), QPointF(50, 96));
}

}
