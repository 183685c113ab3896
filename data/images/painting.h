#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <QString>

// Shared palette: dark slate surfaces, near-white ink, one accent per control kind.
namespace pal {
const QColor ink(0xf2, 0xf6, 0xfa);
const QColor inkDim(0x9f, 0xb3, 0xc8);
const QColor surface(0x22, 0x31, 0x45);
const QColor surfaceHi(0x33, 0x47, 0x61);
const QColor amber(0xff, 0xbb, 0x3d);
const QColor yellow(0xff, 0xd7, 0x5e);
const QColor teal(0x4f, 0xd1, 0xc5);
const QColor violet(0xb7, 0x94, 0xf6);
const QColor sky(0x63, 0xb3, 0xed);
const QColor coral(0xff, 0x8a, 0x65);
const QColor green(0x68, 0xd3, 0x91);
const QColor red(0xf5, 0x65, 0x65);
const QColor blue(0x4c, 0x8d, 0xf6);
}

// A glyph paints itself into a 100 x 100 box with the painter's current pen;
// `on` lets it add the details of its lit state.
using Glyph = void (*)(QPainter &p, bool on);

QImage blank(const QSize &size);
QPen roundPen(const QColor &c, qreal width);
void beginPainter(QPainter &p, QImage &img);

// Draws glyph g into rect r with the given colour and stroke width (in glyph units).
void drawGlyph(QPainter &p, const QRectF &r, Glyph g, const QColor &c, bool on = false, qreal stroke = 6);

enum class TileShape { Square, Circle };
// A control icon: a tile of px x px with the glyph; the lit state glows in the accent colour.
QImage iconTile(int px, Glyph g, const QColor &accent, bool on, TileShape shape = TileShape::Square);
// A toolbar / window icon: solid accent tile with a white glyph.
QImage appIcon(int px, Glyph g, const QColor &accent);

// A rounded key on a full-page picture, outlining rect r (inclusive corner points as given by the item tables).
void drawKey(QPainter &p, const QRect &r, Glyph g, const QColor &accent, bool round = false, bool lit = false);
void drawText(QPainter &p, const QRectF &r, const QString &text, qreal pixelSize, const QColor &c,
              int flags = Qt::AlignCenter, bool bold = false);

// Glyph sets, one per control kind.
namespace glyph {
// switch (8)
void bulb(QPainter &, bool);
void ceilingLamp(QPainter &, bool);
void deskLamp(QPainter &, bool);
void spotLight(QPainter &, bool);
void socket(QPainter &, bool);
void fan(QPainter &, bool);
void power(QPainter &, bool);
void toggle(QPainter &, bool);
// curtain (4) and the button symbols
void drapes(QPainter &, bool);
void rollerBlind(QPainter &, bool);
void venetian(QPainter &, bool);
void shutter(QPainter &, bool);
void arrowsApart(QPainter &, bool);
void arrowsTogether(QPainter &, bool);
void arrowUp(QPainter &, bool);
void arrowDown(QPainter &, bool);
void stopSquare(QPainter &, bool);
void back(QPainter &, bool);
// scene (8)
void home(QPainter &, bool);
void moon(QPainter &, bool);
void sun(QPainter &, bool);
void film(QPainter &, bool);
void dinner(QPainter &, bool);
void party(QPainter &, bool);
void book(QPainter &, bool);
void leave(QPainter &, bool);
// custom (8)
void gear(QPainter &, bool);
void bell(QPainter &, bool);
void star(QPainter &, bool);
void heart(QPainter &, bool);
void note(QPainter &, bool);
void bolt(QPainter &, bool);
void drop(QPainter &, bool);
void leaf(QPainter &, bool);
// one-key (4)
void magic(QPainter &, bool);
void allOff(QPainter &, bool);
void welcome(QPainter &, bool);
void goodNight(QPainter &, bool);
// rooms for the catalogue page (8)
void sofa(QPainter &, bool);
void bed(QPainter &, bool);
void kitchen(QPainter &, bool);
void bath(QPainter &, bool);
void desk(QPainter &, bool);
void dining(QPainter &, bool);
void garden(QPainter &, bool);
void garage(QPainter &, bool);
// full-page keys and program icons
void snow(QPainter &, bool);
void flame(QPainter &, bool);
void fanSpeed(QPainter &, bool);
void autoMode(QPainter &, bool);
void comfort(QPainter &, bool);
void standby(QPainter &, bool);
void night(QPainter &, bool);
void frost(QPainter &, bool);
void dry(QPainter &, bool);
void wind(QPainter &, bool);
void plus(QPainter &, bool);
void minus(QPainter &, bool);
void list(QPainter &, bool);
void prev(QPainter &, bool);
void next(QPainter &, bool);
void play(QPainter &, bool);
void volDown(QPainter &, bool);
void volUp(QPainter &, bool);
void thermometer(QPainter &, bool);
void panelLogo(QPainter &, bool);
void sliders(QPainter &, bool);
void picture(QPainter &, bool);
void save(QPainter &, bool);
void clock(QPainter &, bool);
void clockSwitch(QPainter &, bool);
void hourglass(QPainter &, bool);
void grid(QPainter &, bool);
void chevronLeft(QPainter &, bool);
void chevronRight(QPainter &, bool);
void sunSmall(QPainter &, bool);
void sunBig(QPainter &, bool);
}
