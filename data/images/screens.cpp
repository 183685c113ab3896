// Page backgrounds and the pictures of the whole-page controls. The keys of the
// 320 x 240 and 480 x 800 pictures sit on the hot-spot rectangles the items test.
#include "screens.h"

#include "painting.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace {

// Colours of one page background: top and bottom end the base gradient, while glow tints the
// corner light and, in the Page and Onekey families, the pattern too.
struct Hue { QColor top, bottom, glow; };

// background() takes its index modulo 5, so a change in the number of entries has to be made there
// too. Entry 3 is also the fixed choice for SecondLevel, so reordering the table recolours those
// pages.
const Hue kHues[5] = {
    {QColor(0x1d, 0x35, 0x57), QColor(0x0a, 0x12, 0x1f), QColor(0x4c, 0x8d, 0xf6)},
    {QColor(0x13, 0x4e, 0x5e), QColor(0x08, 0x1c, 0x24), QColor(0x4f, 0xd1, 0xc5)},
    {QColor(0x3a, 0x23, 0x52), QColor(0x11, 0x0b, 0x1d), QColor(0xb7, 0x94, 0xf6)},
    {QColor(0x2c, 0x31, 0x39), QColor(0x0e, 0x10, 0x14), QColor(0xff, 0xbb, 0x3d)},
    {QColor(0x1f, 0x3d, 0x2b), QColor(0x0a, 0x16, 0x0f), QColor(0x68, 0xd3, 0x91)},
};

// Small deterministic generator so every build paints the same pictures.
struct Lcg
{
    quint32 s;
    qreal next()
    {
        s = s * 1664525u + 1013904223u;
        // Dropping the low 8 bits, the least random ones in such a generator, leaves 24 bits;
        // divided by 2^24 they give a value from 0 up to but not including 1.
        return (s >> 8) / qreal(1 << 24);
    }
};

// Both corners belong to the rectangle, so the width is x2 - x1 + 1: corners(118, 0, 155, 36) is
// 38 wide and 37 high.
QRect corners(int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2, y2)); }

// These two tests look at the screen, not at the canvas size. A screen that matches neither gets
// the last branch of the fixed layouts, whose coordinates are not scaled to it.
bool isSmall(const ScreenSpec &s) { return s.screen == QSize(320, 240); }
bool isPortrait(const ScreenSpec &s) { return s.screen == QSize(480, 800); }

// Translucent card behind a whole-page control, so it reads on every page background.
QImage card(const QSize &size)
{
    QImage img = blank(size);
    QPainter p;
    beginPainter(p, img);
    QPainterPath path;
    // The half-pixel inset keeps the 1 px outline whole: on a 320 px canvas the path runs from 0.5
    // to 319.5 and the stroke covers 0 to 320.
    path.addRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 10, 10);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(0x1a, 0x28, 0x3b, 215));
    g.setColorAt(1, QColor(0x0c, 0x14, 0x20, 215));
    p.fillPath(path, g);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.drawPath(path);
    p.end();
    return img;
}

// Draws a readout box with one or two lines of text. The outline is made with drawPath, so the
// painter must arrive with no brush set, or the box would be filled with it.
void display(QPainter &p, const QRectF &r, const QString &big, const QString &small, const QColor &accent)
{
    QPainterPath path;
    path.addRoundedRect(r, 8, 8);
    p.fillPath(path, QColor(0, 0, 0, 90));
    p.setPen(QPen(QColor(255, 255, 255, 50), 1));
    p.drawPath(path);
    const qreal h = r.height();
    if (small.isEmpty()) {
        // The second limit keeps the text within the box by allowing 0.62 of the pixel size per
        // character. For "21.5°" in a 58 x 43 box it is 58 / (5 * 0.62) = 18.7, below half the
        // height, 21.5, so the font becomes 19 px.
        drawText(p, r, big, qMin(h * 0.5, r.width() / (big.size() * 0.62)), pal::ink, Qt::AlignCenter, true);
    } else {
        drawText(p, QRectF(r.left(), r.top() + h * 0.04, r.width(), h * 0.62), big, h * 0.42, pal::ink,
                 Qt::AlignCenter, true);
        drawText(p, QRectF(r.left(), r.top() + h * 0.62, r.width(), h * 0.34), small, h * 0.2, accent);
    }
}

// Arc gauge with a set-point value in the middle.
void dial(QPainter &p, QPointF c, qreal r, qreal fraction, const QString &value, const QString &caption,
          const QColor &accent)
{
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    const qreal w = r * 0.12;
    p.save();
    QPen track = roundPen(QColor(255, 255, 255, 45), w);
    p.setPen(track);
    // drawArc counts in sixteenths of a degree, counterclockwise from three o'clock. The track
    // runs from -45 to 225 degrees, which leaves a 90 degree gap at the bottom.
    p.drawArc(box, -45 * 16, 270 * 16);
    // The conical gradient also turns counterclockwise and starts at -45, the high end of the
    // scale. Its 0.75 stop lies 270 degrees on, at the low end, so the accent marks low values and
    // red appears only as fraction nears 1.
    QConicalGradient g(c, -45);
    g.setColorAt(0, pal::red);
    g.setColorAt(0.4, pal::amber);
    g.setColorAt(0.75, accent);
    QPen arc = roundPen(QColor(accent), w);
    arc.setBrush(g);
    p.setPen(arc);
    // A negative span runs clockwise from the low end at 225 degrees. fraction is expected between
    // 0 and 1; 0.55 spans 148.5 degrees and ends at 76.5, the angle computed next for the knob.
    p.drawArc(box, 225 * 16, qRound(-270 * 16 * fraction));
    const qreal a = qDegreesToRadians(225 - 270 * fraction);
    // Screen y grows downwards, so the sine is subtracted to move the knob up.
    const QPointF knob(c.x() + r * qCos(a), c.y() - r * qSin(a));
    p.setPen(Qt::NoPen);
    p.setBrush(pal::ink);
    p.drawEllipse(knob, w * 0.75, w * 0.75);
    p.restore();
    drawText(p, QRectF(c.x() - r, c.y() - r * 0.45, 2 * r, r * 0.7), value, r * 0.46, pal::ink, Qt::AlignCenter,
             true);
    drawText(p, QRectF(c.x() - r, c.y() + r * 0.25, 2 * r, r * 0.3), caption, r * 0.17, pal::inkDim);
}

void levelBars(QPainter &p, const QRectF &r, int level, int count, const QColor &c)
{
    // Each bar plus its gap takes 1.6 bar widths. For 3 bars in 40 x 26, bars are 8.33 wide, 13.33
    // apart and 8.67, 17.33 and 26 high; the first level bars get colour c.
    const qreal w = r.width() / (count * 1.6);
    for (int i = 0; i < count; ++i) {
        const qreal h = r.height() * (i + 1) / count;
        QRectF bar(r.left() + i * w * 1.6, r.bottom() - h, w, h);
        p.fillRect(bar, i < level ? c : QColor(255, 255, 255, 50));
    }
}

void progress(QPainter &p, const QRectF &r, qreal fraction, const QColor &c)
{
    QPainterPath track;
    track.addRoundedRect(r, r.height() / 2, r.height() / 2);
    p.fillPath(track, QColor(255, 255, 255, 45));
    QPainterPath done;
    done.addRoundedRect(QRectF(r.left(), r.top(), r.width() * fraction, r.height()), r.height() / 2, r.height() / 2);
    p.fillPath(done, c);
}

}

QImage background(const QSize &size, int variant, BgFamily family)
{
    // The family offset is added before the modulo, so equal variants differ in hue between these
    // families: variant 4 gives entry 4 for Page, 0 for Onekey and 1 for Catalogue. variant must
    // not be negative, as % could then yield a negative index.
    const int hueIndex = (variant + (family == BgFamily::Onekey ? 1 : family == BgFamily::Catalogue ? 2 : 0)) % 5;
    const Hue &hue = family == BgFamily::SecondLevel ? kHues[3] : kHues[hueIndex];
    QImage img(size, QImage::Format_RGB32);
    QPainter p;
    beginPainter(p, img);
    const qreal w = size.width(), h = size.height(), d = qMax(w, h);
    QLinearGradient base(0, 0, w * 0.3, h);
    base.setColorAt(0, hue.top);
    base.setColorAt(1, hue.bottom);
    p.fillRect(img.rect(), base);

    QColor glow = hue.glow;
    glow.setAlpha(55);
    QRadialGradient light(QPointF(w * (variant % 2 ? 0.85 : 0.15), h * 0.1), d * 0.7);
    light.setColorAt(0, glow);
    glow.setAlpha(0);
    light.setColorAt(1, glow);
    p.fillRect(img.rect(), light);

    // Only the Page case draws from rnd. Each next() advances the state, so an added or moved call
    // shifts the values after it.
    Lcg rnd{quint32(variant * 7919 + int(family) * 104729 + size.width())};
    switch (family) {
    case BgFamily::Page:
        for (int i = 0; i < 9; ++i) {
            QColor c = hue.glow;
            c.setAlpha(10 + int(rnd.next() * 16));
            const qreal r = d * (0.05 + rnd.next() * 0.12);
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawEllipse(QPointF(rnd.next() * w, rnd.next() * h), r, r);
        }
        break;
    case BgFamily::Onekey:
        for (int i = 0; i < 4; ++i) {
            QColor c = hue.glow;
            c.setAlpha(22 - i * 4);
            p.setPen(QPen(c, d * 0.012));
            p.setBrush(Qt::NoBrush);
            // The shared centre lies below the bottom edge, so only the upper parts of the rings
            // show. On 480 x 800 it is at (240, 920) and the radii are 360, 504, 648 and 792.
            const qreal r = d * (0.45 + i * 0.18);
            p.drawEllipse(QPointF(w * 0.5, h * 1.15), r, r);
        }
        break;
    case BgFamily::Catalogue: {
        QColor c(255, 255, 255, 12);
        const qreal step = d / 16;
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        for (qreal y = step / 2; y < h; y += step)
            for (qreal x = step / 2; x < w; x += step)
                p.drawEllipse(QPointF(x, y), step * 0.06, step * 0.06);
        break;
    }
    case BgFamily::SecondLevel: {
        QColor c(255, 255, 255, 9);
        for (qreal x = 0; x < w; x += w / 24)
            p.fillRect(QRectF(x, 0, w / 48, h), c);
        break;
    }
    }
    // keep the top band dark enough for the white header text
    QLinearGradient shade(0, 0, 0, h * 0.25);
    shade.setColorAt(0, QColor(0, 0, 0, 70));
    // The alpha reaches 0 exactly where the filled band ends, so no edge shows at a quarter of the
    // height.
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(0, 0, w, h * 0.25), shade);
    p.end();
    return img;
}

// Paints the thermostat page: the branch for the screen only picks positions, then one common part
// draws keys, readout and dial on the card. The temperatures are fixed text in the picture.
QImage thermostat(const ScreenSpec &s)
{
    QImage img = card(s.full);
    QPainter p;
    beginPainter(p, img);
    struct K { QRect r; Glyph g; QColor c; };
    QList<K> keys;
    // fanAuto stays a null rectangle outside the 320 x 240 layout; the isNull() test below depends
    // on that.
    QRect temp, fanAuto;
    QPointF dc;
    qreal dr;
    if (isSmall(s)) {
        keys = {{corners(118, 0, 155, 36), glyph::snow, pal::sky},
                {corners(166, 0, 203, 36), glyph::flame, pal::coral},
                {corners(237, 0, 274, 36), glyph::fanSpeed, pal::teal},
                {corners(12, 134, 49, 171), glyph::comfort, pal::amber},
                {corners(51, 134, 88, 171), glyph::standby, pal::green},
                {corners(90, 134, 127, 171), glyph::night, pal::violet},
                {corners(129, 134, 166, 171), glyph::frost, pal::sky}};
        fanAuto = corners(277, 1, 305, 17);
        temp = corners(33, 64, 90, 106);
        dc = QPointF(246, 112);
        dr = 52;
    } else if (isPortrait(s)) {
        keys = {{corners(361, 0, 446, 85), glyph::snow, pal::sky},
                {corners(260, 0, 345, 85), glyph::flame, pal::coral},
                {corners(0, 0, 85, 85), glyph::fanSpeed, pal::teal},
                {corners(16, 133, 106, 212), glyph::autoMode, pal::teal},
                {corners(0, 544, 106, 650), glyph::comfort, pal::amber},
                {corners(113, 544, 219, 650), glyph::standby, pal::green},
                {corners(226, 544, 332, 650), glyph::night, pal::violet},
                {corners(339, 544, 445, 650), glyph::frost, pal::sky}};
        temp = corners(16, 269, 85, 318);
        dc = QPointF(292, 330);
        dr = 130;
    } else {
        keys = {{corners(20, 20, 110, 110), glyph::fanSpeed, pal::teal},
                {corners(20, 130, 110, 220), glyph::autoMode, pal::teal},
                {corners(580, 20, 670, 110), glyph::flame, pal::coral},
                {corners(690, 20, 780, 110), glyph::snow, pal::sky},
                {corners(440, 300, 516, 376), glyph::comfort, pal::amber},
                {corners(526, 300, 602, 376), glyph::standby, pal::green},
                {corners(612, 300, 688, 376), glyph::night, pal::violet},
                {corners(698, 300, 774, 376), glyph::frost, pal::sky}};
        temp = corners(20, 250, 160, 320);
        dc = QPointF(300, 200);
        dr = 140;
    }
    for (const K &k : keys)
        drawKey(p, k.r, k.g, k.c);
    if (!fanAuto.isNull()) {
        QPainterPath pill;
        pill.addRoundedRect(QRectF(fanAuto).adjusted(1, 1, -1, -1), 7, 7);
        p.fillPath(pill, QColor(0x3a, 0x4d, 0x66, 230));
        p.setPen(QPen(QColor(255, 255, 255, 80), 1));
        p.drawPath(pill);
        drawText(p, fanAuto, "AUTO", 8, pal::teal, Qt::AlignCenter, true);
    }
    // The empty caption selects the one-line form of display(); in the 43 px high box a caption
    // would be only 9 px type.
    display(p, temp, QString::fromUtf8("21.5°"), isSmall(s) ? QString() : QStringLiteral("ROOM"), pal::teal);
    dial(p, dc, dr, 0.55, QString::fromUtf8("22.0°"), "SET", pal::teal);
    p.end();
    return img;
}

// Each branch has to set all ten rectangles, since the drawing below is shared and uses them
// unchecked. The picture shows one fixed state: cooling at 24 degrees with the level bars at 2 of
// 3.
QImage airConditioner(const ScreenSpec &s)
{
    QImage img = card(s.full);
    QPainter p;
    beginPainter(p, img);
    QRect heat, cool, dryK, fanK, speed, down, up, power;
    QRectF disp, bars;
    if (isSmall(s)) {
        cool = corners(12, 45, 57, 82);
        heat = corners(12, 0, 57, 37);
        dryK = corners(12, 90, 57, 127);
        fanK = corners(12, 135, 57, 172);
        speed = corners(80, 0, 127, 46);
        down = corners(265, 125, 312, 171);
        up = corners(80, 125, 127, 171);
        power = corners(265, 0, 311, 46);
        disp = QRectF(140, 52, 114, 62);
        bars = QRectF(150, 10, 40, 26);
    } else if (isPortrait(s)) {
        cool = corners(130, 337, 236, 443);
        heat = corners(17, 337, 123, 443);
        dryK = corners(243, 337, 349, 443);
        fanK = corners(356, 337, 462, 443);
        speed = corners(44, 0, 129, 85);
        down = corners(297, 513, 376, 592);
        up = corners(103, 513, 182, 592);
        power = corners(350, 0, 424, 77);
        disp = QRectF(80, 120, 320, 170);
        bars = QRectF(160, 20, 90, 50);
    } else {
        heat = corners(20, 290, 110, 380);
        cool = corners(125, 290, 215, 380);
        dryK = corners(230, 290, 320, 380);
        fanK = corners(335, 290, 425, 380);
        speed = corners(20, 20, 110, 110);
        up = corners(560, 290, 650, 380);
        down = corners(690, 290, 780, 380);
        power = corners(690, 20, 780, 110);
        disp = QRectF(180, 40, 440, 200);
        bars = QRectF(130, 40, 40, 60);
    }
    drawKey(p, heat, glyph::flame, pal::coral);
    // The lit key, the caption "COOL" and its sky accent belong together; changing the mode shown
    // means changing all three.
    drawKey(p, cool, glyph::snow, pal::sky, false, true);
    drawKey(p, dryK, glyph::drop, pal::teal);
    drawKey(p, fanK, glyph::wind, pal::teal);
    drawKey(p, speed, glyph::fanSpeed, pal::teal);
    drawKey(p, up, glyph::plus, pal::coral, true);
    drawKey(p, down, glyph::minus, pal::sky, true);
    drawKey(p, power, glyph::power, pal::green, true);
    levelBars(p, bars, 2, 3, pal::teal);
    display(p, disp, QString::fromUtf8("24°C"), "COOL", pal::sky);
    p.end();
    return img;
}

QImage bgMusic(const ScreenSpec &s)
{
    QImage img = card(s.full);
    QPainter p;
    beginPainter(p, img);
    QRect listK, power, prevK, nextK, playK, vDown, vUp;
    QRectF title, bar, volume;
    if (isSmall(s)) {
        listK = corners(12, 0, 58, 46);
        power = corners(262, 0, 308, 46);
        prevK = corners(52, 64, 98, 111);
        nextK = corners(221, 64, 267, 110);
        playK = corners(125, 43, 194, 111);
        vDown = corners(96, 128, 142, 174);
        vUp = corners(177, 128, 223, 174);
        title = QRectF(64, 6, 192, 28);
        bar = QRectF(20, 182, 280, 5);
        // The bars have to fit the gap between the two volume keys, here x 143 to 176.
        volume = QRectF(146, 142, 28, 20);
    } else if (isPortrait(s)) {
        listK = corners(123, 0, 202, 79);
        power = corners(277, 0, 356, 79);
        prevK = corners(34, 161, 113, 240);
        nextK = corners(366, 161, 445, 240);
        playK = corners(174, 136, 305, 265);
        vDown = corners(123, 322, 202, 401);
        vUp = corners(277, 322, 356, 401);
        title = QRectF(30, 460, 420, 60);
        bar = QRectF(40, 560, 400, 10);
        volume = QRectF(210, 345, 60, 36);
    } else {
        listK = corners(20, 20, 110, 110);
        power = corners(690, 20, 780, 110);
        prevK = corners(200, 150, 290, 240);
        nextK = corners(510, 150, 600, 240);
        playK = corners(330, 125, 470, 265);
        vDown = corners(250, 290, 330, 370);
        vUp = corners(470, 290, 550, 370);
        title = QRectF(130, 30, 540, 70);
        bar = QRectF(60, 385, 680, 8);
        volume = QRectF(365, 310, 70, 40);
    }
    drawKey(p, listK, glyph::list, pal::violet);
    drawKey(p, power, glyph::power, pal::green, true);
    drawKey(p, prevK, glyph::prev, pal::violet, true);
    drawKey(p, nextK, glyph::next, pal::violet, true);
    drawKey(p, playK, glyph::play, pal::violet, true, true);
    drawKey(p, vDown, glyph::volDown, pal::sky);
    drawKey(p, vUp, glyph::volUp, pal::sky);
    drawText(p, title, QString::fromUtf8("\u266a  01  Morning Light"), title.height() * 0.45, pal::ink);
    progress(p, bar, 0.35, pal::violet);
    levelBars(p, volume, 3, 5, pal::sky);
    p.end();
    return img;
}

// Paints the second page on a canvas of size s.second, not s.full. The cells are appended row by
// row, so the index in the list gives both the label number and the highlighted first entry.
QImage bgMusicSecond(const ScreenSpec &s)
{
    QImage img = card(s.second);
    QPainter p;
    beginPainter(p, img);
    QList<QRect> cells;
    QRect backCell;
    if (isSmall(s)) {
        // The column edges are listed by hand because their spacing is uneven: 80, 78 and 80 px.
        for (int i = 0; i < 4; ++i)
            cells << corners(QList<int>{18, 98, 176, 256}[i], 42, QList<int>{64, 144, 222, 302}[i], 88);
        for (int i = 0; i < 4; ++i)
            cells << corners(QList<int>{18, 98, 176, 256}[i], 114, QList<int>{64, 144, 222, 302}[i], 160);
        backCell = corners(268, 186, 302, 220);
    } else if (isPortrait(s)) {
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < 4; ++i)
                cells << corners(38 + i * 108, row * 151, 117 + i * 108, 79 + row * 151);
        backCell = corners(362, 336, 441, 415);
        drawText(p, QRectF(30, 500, 420, 60), QString::fromUtf8("\u266a  01  Morning Light"), 27, pal::ink);
        progress(p, QRectF(40, 590, 400, 10), 0.35, pal::violet);
    } else {
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < 4; ++i)
                cells << corners(80 + i * 170, 40 + row * 130, 180 + i * 170, 140 + row * 130);
        backCell = corners(650, 300, 750, 385);
    }
    for (int i = 0; i < cells.size(); ++i) {
        const QRect &c = cells[i];
        drawKey(p, c, glyph::note, i == 0 ? pal::violet : pal::inkDim, false, i == 0);
        // A quarter of the key height in whole pixels, at least 10. The 47 px keys get 11, so the
        // first row's label box runs from y 90 to 105, clear of the next row at 114.
        const int th = qMax(10, c.height() / 4);
        drawText(p, QRectF(c.left(), c.bottom() + 2, c.width(), th + 4), QString("%1").arg(i + 1, 2, 10, QChar('0')),
                 th, pal::inkDim);
    }
    drawKey(p, backCell, glyph::back, pal::ink, true);
    p.end();
    return img;
}

// Every layout supplies a square aqi, as the dial radius comes from its width alone, and four
// rows, as the loop over data indexes them without a check.
QImage airMeter(const ScreenSpec &s)
{
    QImage img = card(s.full);
    QPainter p;
    beginPainter(p, img);
    QRectF aqi, pages;
    QList<QRectF> rows;
    if (isSmall(s)) {
        aqi = QRectF(corners(50, 50, 124, 124));
        pages = QRectF(corners(19, 148, 155, 176));
        rows = {QRectF(180, 4, 132, 42), QRectF(180, 48, 132, 42), QRectF(180, 92, 132, 42),
                QRectF(180, 135, 132, 42)};
    } else if (isPortrait(s)) {
        aqi = QRectF(100, 40, 280, 280);
        pages = QRectF(120, 340, 240, 40);
        for (int i = 0; i < 4; ++i)
            rows << QRectF(40, 410 + i * 76, 400, 68);
    } else {
        aqi = QRectF(60, 40, 260, 260);
        pages = QRectF(90, 320, 200, 40);
        for (int i = 0; i < 4; ++i)
            rows << QRectF(400, 24 + i * 90, 370, 80);
    }
    const QPointF c = aqi.center();
    const qreal r = aqi.width() / 2;
    // At 0.86 of the half width the whole gauge stays inside aqi: the knob reaches 1.09 times the
    // dial radius, about 0.94 of the half width.
    dial(p, c, r * 0.86, 0.3, "42", "AQI", pal::green);

    // page indicator: four dots, the first one current
    const qreal dotR = pages.height() * 0.18;
    for (int i = 0; i < 4; ++i) {
        const QPointF pt(pages.left() + pages.width() * (i + 0.5) / 4, pages.center().y());
        p.setPen(Qt::NoPen);
        p.setBrush(i == 0 ? pal::ink : QColor(255, 255, 255, 70));
        p.drawEllipse(pt, dotR, dotR);
    }

    struct Row { Glyph g; QString value; QString unit; QColor c; };
    const Row data[4] = {{glyph::thermometer, "23.5", QString::fromUtf8("°C"), pal::coral},
                         {glyph::drop, "45", "%RH", pal::sky},
                         {glyph::leaf, "18", QString::fromUtf8("PM2.5"), pal::green},
                         {glyph::wind, "0.3", "VOC", pal::teal}};
    for (int i = 0; i < 4; ++i) {
        const QRectF &row = rows[i];
        const qreal h = row.height();
        QPainterPath bg;
        bg.addRoundedRect(row.adjusted(1, 1, -1, -1), 6, 6);
        p.fillPath(bg, QColor(255, 255, 255, 18));
        // The glyph takes an h x h square at the left with a 15% margin, and the value starts
        // right after that square. In a 42 px row the glyph is 29.4 px wide and the value starts
        // at left + 42.
        drawGlyph(p, QRectF(row.left() + h * 0.15, row.top() + h * 0.15, h * 0.7, h * 0.7), data[i].g, data[i].c,
                  false, 8);
        drawText(p, QRectF(row.left() + h, row.top(), row.width() * 0.45, h), data[i].value, h * 0.5, pal::ink,
                 Qt::AlignVCenter | Qt::AlignLeft, true);
        drawText(p, QRectF(row.left(), row.top(), row.width() - h * 0.2, h), data[i].unit, h * 0.3, pal::inkDim,
                 Qt::AlignVCenter | Qt::AlignRight);
    }
    p.end();
    return img;
}

// Derives its layout from the canvas size instead of the screen tests: bars stand beside the wheel
// on a wide canvas and lie below it otherwise.
QImage rgbPage(const ScreenSpec &s)
{
    QImage img = card(s.full);
    QPainter p;
    beginPainter(p, img);
    const qreal w = s.full.width(), h = s.full.height();
    QPointF c;
    qreal r;
    QList<QRectF> bars;
    bool vertical;
    if (w > h) {
        r = h * 0.4;
        c = QPointF(h * 0.5 + w * 0.04, h * 0.5);
        // The space is cut into five equal slots, bar and gap by turns. On 800 x 400, x0 is 232 +
        // 160 + 96 = 488 and bw is (800 - 488 - 48) / 5 = 52.8, so the last bar ends at 752.
        const qreal x0 = c.x() + r + w * 0.12, bw = (w - x0 - w * 0.06) / 5;
        for (int i = 0; i < 3; ++i)
            bars << QRectF(x0 + i * bw * 2, h * 0.12, bw, h * 0.76);
        vertical = true;
    } else {
        r = w * 0.38;
        c = QPointF(w * 0.5, w * 0.5);
        const qreal y0 = c.y() + r + h * 0.08, bh = (h - y0 - h * 0.06) / 5;
        for (int i = 0; i < 3; ++i)
            bars << QRectF(w * 0.1, y0 + i * bh * 2, w * 0.8, bh);
        vertical = false;
    }
    // colour wheel
    QConicalGradient hueG(c, 0);
    // Seven stops close the circle: the last falls on hue 0 again, so no seam shows, and the
    // modulo keeps 360, outside fromHsv's range, from being passed.
    for (int i = 0; i <= 6; ++i)
        hueG.setColorAt(i / 6.0, QColor::fromHsv((i * 60) % 360, 255, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(hueG);
    p.drawEllipse(c, r, r);
    QRadialGradient white(c, r);
    // White fades from opaque at the centre to nothing at the rim, so the colours painted before
    // it get paler inwards. The wheel must be drawn first.
    white.setColorAt(0, QColor(255, 255, 255, 255));
    white.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(white);
    p.drawEllipse(c, r, r);
    // Without this the marker would be filled with the white gradient instead of staying an open
    // ring.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal::ink, qMax<qreal>(2, r * 0.04)));
    p.drawEllipse(QPointF(c.x() + r * 0.45, c.y() - r * 0.3), r * 0.09, r * 0.09);

    // brightness, white channel and on/off level bars
    const QColor ends[3][2] = {{Qt::black, QColor(0xff, 0x5f, 0x9e)},
                               {QColor(0x55, 0x55, 0x55), Qt::white},
                               {QColor(0x22, 0x31, 0x45), pal::amber}};
    const qreal levels[3] = {0.7, 0.4, 0.85};
    for (int i = 0; i < 3; ++i) {
        const QRectF &b = bars[i];
        QLinearGradient g = vertical ? QLinearGradient(b.bottomLeft(), b.topLeft())
                                     : QLinearGradient(b.topLeft(), b.topRight());
        g.setColorAt(0, ends[i][0]);
        g.setColorAt(1, ends[i][1]);
        QPainterPath path;
        const qreal rad = qMin(b.width(), b.height()) / 2;
        path.addRoundedRect(b, rad, rad);
        p.fillPath(path, g);
        p.setPen(QPen(QColor(255, 255, 255, 80), 1));
        p.drawPath(path);
        // Levels count up from the bottom or from the left. A vertical bar from y 48 to 352 at 0.7
        // puts the knob at 352 - 212.8 = 139.2.
        const QPointF knob = vertical ? QPointF(b.center().x(), b.bottom() - b.height() * levels[i])
                                      : QPointF(b.left() + b.width() * levels[i], b.center().y());
        p.setPen(QPen(QColor(0, 0, 0, 120), 1));
        p.setBrush(pal::ink);
        p.drawEllipse(knob, rad * 1.15, rad * 1.15);
    }
    p.end();
    return img;
}
