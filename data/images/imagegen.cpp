// Paints every built-in image of the program into <out>/images/..., the
// thumbnails of those shown small into <out>/thumbs/..., and writes
// <out>/images.qrc listing them, ready for `rcc -binary`.
// Usage: panel_imagegen <out-dir> [--sheet <contact-sheet.png> [--only <path regex>]]
#include "painting.h"
#include "screens.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QRegularExpression>
#include <QTextStream>

#include <array>
#include <cstdio>

namespace {

// Side of the square thumbnails are scaled into (ImageCache::ThumbnailSide).
constexpr int ThumbnailSide = 64;

// From this many pixels on (backgrounds, whole-page pictures) a picture is
// written with every row unfiltered: it decodes in about a third of the time
// of the adaptive filters, and the files come out about as small.
constexpr qsizetype UnfilteredFromPixels = 128 * 128;

quint32 crc32(const QByteArray &data)
{
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xffffffffu;
    for (const char byte : data)
        c = table[(c ^ quint8(byte)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

void appendBigEndian(QByteArray &out, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((value >> shift) & 0xff));
}

void appendChunk(QByteArray &out, const char *type, const QByteArray &data)
{
    const QByteArray typed = QByteArray(type, 4) + data;
    appendBigEndian(out, quint32(data.size()));
    out += typed;
    appendBigEndian(out, crc32(typed));
}

// The image as a PNG of 8-bit RGB, or RGBA when it has an alpha channel (the
// colour types Qt's writer chooses, with the same pixel values), every row
// with filter type 0; empty for other formats.
QByteArray unfilteredPng(const QImage &img)
{
    if (img.depth() != 24 && img.depth() != 32)
        return {};
    const bool alpha = img.hasAlphaChannel();
    const QImage rows = img.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const qsizetype rowBytes = qsizetype(rows.width()) * (alpha ? 4 : 3);
    QByteArray raw;
    raw.reserve((rowBytes + 1) * rows.height());
    for (int y = 0; y < rows.height(); ++y) {
        raw.append('\0');
        raw.append(reinterpret_cast<const char *>(rows.constScanLine(y)), rowBytes);
    }
    QByteArray header;
    appendBigEndian(header, quint32(rows.width()));
    appendBigEndian(header, quint32(rows.height()));
    header += QByteArray::fromHex(alpha ? "0806000000" : "0802000000");   // depth, colour type, methods
    QByteArray density;
    appendBigEndian(density, quint32(img.dotsPerMeterX()));
    appendBigEndian(density, quint32(img.dotsPerMeterY()));
    density.append(char(1));   // per metre
    QByteArray png = QByteArray::fromHex("89504e470d0a1a0a");
    appendChunk(png, "IHDR", header);
    appendChunk(png, "pHYs", density);
    appendChunk(png, "IDAT", qCompress(raw, 9).mid(4));   // qCompress puts the length first
    appendChunk(png, "IEND", {});
    return png;
}

// Pictures the palette or the icon dialog shows small: every numbered picture
// of a panel folder with its state twins (s_N, o_N, c_N), and the curtain
// page's back button.
bool hasThumbnail(const QString &rel)
{
    static const QRegularExpression shownSmall(
        "^(rs485/)?[^/]+_inch/([^/]+/([osc]_)?\\d+|curtain_back/back)\\.png$");
    return shownSmall.match(rel).hasMatch();
}

class Writer
{
public:
    explicit Writer(const QString &root) : m_root(root) {}

    bool save(const QString &rel, const QImage &img)
    {
        const QString path = m_root + "/images/" + rel;
        if (!write(path, img))
            return false;
        m_files << "images/" + rel;
        if (hasThumbnail(rel)) {
            // Read back and scaled the way the program scales the file, so the
            // thumbnail holds the very pixels it would show.
            const QImage small = QPixmap::fromImage(QImage(path)).toImage().scaled(
                QSize(ThumbnailSide, ThumbnailSide), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            if (!write(m_root + "/thumbs/" + rel, small))
                return false;
            m_thumbs << "thumbs/" + rel;
        }
        return true;
    }

    bool writeQrc()
    {
        QFile f(m_root + "/images.qrc");
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            return false;
        QTextStream out(&f);
        out << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
        for (const QStringList *list : {&m_files, &m_thumbs})
            for (const QString &file : *list)
                out << "  <file>" << file << "</file>\n";
        out << "</qresource>\n</RCC>\n";
        return m_ok && out.status() == QTextStream::Ok;
    }

    const QStringList &files() const { return m_files; }
    QString root() const { return m_root; }

private:
    bool write(const QString &path, const QImage &img)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QByteArray png = qsizetype(img.width()) * img.height() >= UnfilteredFromPixels
            ? unfilteredPng(img) : QByteArray();
        if (img.isNull() || !(png.isEmpty() ? img.save(path, "PNG") : writeFile(path, png))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            m_ok = false;
            return false;
        }
        return true;
    }

    static bool writeFile(const QString &path, const QByteArray &data)
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size() && f.flush();
    }

    QString m_root;
    QStringList m_files;
    QStringList m_thumbs;
    bool m_ok = true;
};

struct KindSet
{
    QString kind;
    QColor accent;
    QList<Glyph> glyphs;
    TileShape shape;
};

const QList<Glyph> kSwitch = {glyph::bulb, glyph::ceilingLamp, glyph::deskLamp, glyph::spotLight,
                              glyph::socket, glyph::fan, glyph::power, glyph::toggle};
const QList<Glyph> kScene = {glyph::home, glyph::moon, glyph::sun, glyph::film,
                             glyph::dinner, glyph::party, glyph::book, glyph::leave};
const QList<Glyph> kCustom = {glyph::gear, glyph::bell, glyph::star, glyph::heart,
                              glyph::note, glyph::bolt, glyph::drop, glyph::leaf};
const QList<Glyph> kOnekey = {glyph::magic, glyph::allOff, glyph::welcome, glyph::goodNight};
const QList<Glyph> kRooms = {glyph::grid, glyph::sofa, glyph::bed, glyph::kitchen,
                             glyph::bath, glyph::desk, glyph::dining, glyph::garden};
const QList<Glyph> kCurtain = {glyph::drapes, glyph::rollerBlind, glyph::venetian, glyph::shutter};
const QList<Glyph> kLamps = {glyph::bulb, glyph::ceilingLamp, glyph::deskLamp, glyph::spotLight};

// Dimming icons: a lamp with a brightness scale (bar for 0-3, arc for 4-7); the lit state fills the scale.
QImage dimmingIcon(int px, int n, bool on)
{
    QImage img = iconTile(px, kLamps[n % 4], pal::yellow, on);
    QPainter p;
    beginPainter(p, img);
    p.scale(px / 100.0, px / 100.0);
    const QColor c = on ? pal::yellow : pal::inkDim;
    if (n < 4) {
        // small level steps along the bottom edge
        for (int i = 0; i < 4; ++i) {
            const qreal h = 4 + i * 2.5;
            p.fillRect(QRectF(60 + i * 7, 88 - h, 5, h), (on || i < 2) ? c : QColor(255, 255, 255, 50));
        }
    } else {
        p.setPen(roundPen(QColor(255, 255, 255, 50), 4));
        p.drawArc(QRectF(12, 12, 76, 76), 225 * 16, -270 * 16);
        p.setPen(roundPen(c, 4));
        p.drawArc(QRectF(12, 12, 76, 76), 225 * 16, (on ? -270 : -110) * 16);
    }
    p.end();
    return img;
}

// Curtain button: the move the button makes, in the curtain's own direction.
QImage curtainButton(int px, int n, char which)
{
    const bool vertical = n == 1 || n == 3;
    Glyph g = glyph::stopSquare;
    if (which == 'o')
        g = vertical ? glyph::arrowUp : glyph::arrowsApart;
    else if (which == 'c')
        g = vertical ? glyph::arrowDown : glyph::arrowsTogether;
    const QColor accent = which == 's' ? pal::coral : which == 'o' ? pal::teal : pal::sky;
    return iconTile(px, g, accent, true, TileShape::Circle);
}

QImage dotImage(int px, bool current)
{
    QImage img = blank(QSize(px, px));
    QPainter p;
    beginPainter(p, img);
    const qreal r = px / 2.0 - 1;
    if (current) {
        p.setPen(Qt::NoPen);
        p.setBrush(pal::ink);
    } else {
        p.setPen(QPen(QColor(255, 255, 255, 150), px / 8.0));
        p.setBrush(QColor(255, 255, 255, 40));
    }
    p.drawEllipse(QPointF(px / 2.0, px / 2.0), r - (current ? 0 : px / 16.0), r - (current ? 0 : px / 16.0));
    p.end();
    return img;
}

QImage arrowImage(const QSize &size, Glyph g)
{
    QImage img = blank(size);
    QPainter p;
    beginPainter(p, img);
    const qreal w = size.width(), h = size.height();
    QPainterPath pill;
    pill.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), w / 2, w / 2);
    p.fillPath(pill, QColor(0, 0, 0, 110));
    drawGlyph(p, QRectF(w * 0.05, h / 2 - w * 0.45, w * 0.9, w * 0.9), g, pal::ink, false, 14);
    p.end();
    return img;
}

QImage sliderBar(const QSize &size)
{
    QImage img = blank(size);
    QPainter p;
    beginPainter(p, img);
    const qreal h = size.height(), w = size.width();
    const QRectF track(h / 2, h * 0.38, w - h, h * 0.24);
    QPainterPath path;
    path.addRoundedRect(track, track.height() / 2, track.height() / 2);
    p.fillPath(path, QColor(255, 255, 255, 60));
    QLinearGradient g(track.topLeft(), track.topRight());
    g.setColorAt(0, pal::amber.darker(200));
    g.setColorAt(1, pal::yellow);
    QPainterPath done;
    done.addRoundedRect(QRectF(track.left(), track.top(), track.width() * 0.6, track.height()), track.height() / 2,
                        track.height() / 2);
    p.fillPath(done, g);
    p.setPen(QPen(QColor(0, 0, 0, 120), 1));
    p.setBrush(pal::ink);
    p.drawEllipse(QPointF(track.left() + track.width() * 0.6, h / 2), h * 0.4, h * 0.4);
    p.end();
    return img;
}

QImage bottomBar()
{
    QImage img = blank(QSize(52, 3));
    QPainter p;
    beginPainter(p, img);
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, 52, 3), 1.5, 1.5);
    p.fillPath(path, QColor(255, 255, 255, 200));
    p.end();
    return img;
}

QImage headerSetting()
{
    QImage img = blank(QSize(20, 18));
    QPainter p;
    beginPainter(p, img);
    drawGlyph(p, QRectF(1, 0, 18, 18), glyph::gear, pal::ink, false, 7);
    p.end();
    return img;
}

// With states, n.png is the on (active) look and s_n.png the off (inactive)
// one, as the icon dialog captions them; without, n.png is the plain icon.
void writeIconSet(Writer &w, const QString &dir, int px, const KindSet &set, bool withState)
{
    for (int n = 0; n < set.glyphs.size(); ++n) {
        w.save(QString("%1/%2/%3.png").arg(dir, set.kind).arg(n),
               iconTile(px, set.glyphs[n], set.accent, withState, set.shape));
        if (withState)
            w.save(QString("%1/%2/s_%3.png").arg(dir, set.kind).arg(n),
                   iconTile(px, set.glyphs[n], set.accent, false, set.shape));
    }
}

// Controls shared by both protocols: switch, dimming, curtain, scene, customize, air conditioner, music.
void writeControls(Writer &w, const QString &dir, const ScreenSpec &s)
{
    writeIconSet(w, dir, s.icon, {"switch", pal::amber, kSwitch, TileShape::Square}, true);
    for (int n = 0; n < 8; ++n) {
        w.save(QString("%1/dimming/%2.png").arg(dir).arg(n), dimmingIcon(s.icon, n, true));
        w.save(QString("%1/dimming/s_%2.png").arg(dir).arg(n), dimmingIcon(s.icon, n, false));
    }
    for (int n = 0; n < kCurtain.size(); ++n) {
        w.save(QString("%1/curtain/%2.png").arg(dir).arg(n), iconTile(s.icon, kCurtain[n], pal::teal, false));
        w.save(QString("%1/curtain/o_%2.png").arg(dir).arg(n), curtainButton(s.button, n, 'o'));
        w.save(QString("%1/curtain/c_%2.png").arg(dir).arg(n), curtainButton(s.button, n, 'c'));
        w.save(QString("%1/curtain/s_%2.png").arg(dir).arg(n), curtainButton(s.button, n, 's'));
    }
    w.save(dir + "/curtain/back.png", iconTile(s.back, glyph::back, pal::ink, false, TileShape::Circle));
    w.save(dir + "/curtain/bg.png", background(s.screen, 0, BgFamily::SecondLevel));
    writeIconSet(w, dir, s.icon, {"scene", pal::violet, kScene, TileShape::Square}, true);
    writeIconSet(w, dir, s.icon, {"customize", pal::sky, kCustom, TileShape::Square}, true);
    w.save(dir + "/aircondiction/0.png", airConditioner(s));
    w.save(dir + "/bgMusic/0.png", bgMusic(s));
    w.save(dir + "/bgMusic/second.png", bgMusicSecond(s));
    for (int n = 0; n < 5; ++n)
        w.save(QString("%1/mainBg/%2.png").arg(dir).arg(n), background(s.screen, n, BgFamily::Page));
    for (int n = 0; n < 3; ++n)
        w.save(QString("%1/onekeyBg/%2.png").arg(dir).arg(n), background(s.screen, n, BgFamily::Onekey));
}

void writeKnx(Writer &w, const ScreenSpec &s)
{
    const QString dir = s.dir;
    writeControls(w, dir, s);
    w.save(dir + "/HVAC/0.png", thermostat(s));
    w.save(dir + "/airMeter/0.png", airMeter(s));
    w.save(dir + "/RGB/0.png", rgbPage(s));
    writeIconSet(w, dir, s.onekey, {"onekey", pal::coral, kOnekey, TileShape::Circle}, true);
    w.save(dir + "/bottom/bottom.png", bottomBar());
    w.save(dir + "/header/setting.png", headerSetting());
    w.save(dir + "/curtain_back/back.png", iconTile(s.back, glyph::back, pal::ink, false, TileShape::Circle));
}

void writeRs485(Writer &w, const ScreenSpec &s)
{
    const QString dir = "rs485/" + s.dir;
    writeControls(w, dir, s);
    for (int n = 0; n < 3; ++n)
        w.save(QString("%1/catalogueBg/%2.png").arg(dir).arg(n), background(s.screen, n, BgFamily::Catalogue));
    writeIconSet(w, dir, s.icon, {"catalogueIcon", pal::green, kRooms, TileShape::Square}, false);
}

void writeCommon(Writer &w)
{
    struct AppIcon { const char *name; Glyph g; QColor c; };
    const AppIcon icons[] = {
        {"G", glyph::panelLogo, QColor(0x2b, 0x6c, 0xb0)},
        {"button_set", glyph::sliders, pal::teal.darker(130)},
        {"icon_select", glyph::picture, pal::violet.darker(140)},
        {"save", glyph::save, pal::amber.darker(140)},
        {"common_setting", glyph::gear, pal::blue.darker(120)},
        {"onescene_setting", glyph::magic, pal::coral.darker(130)},
        {"time_setting", glyph::clock, pal::teal.darker(140)},
        {"time_switch", glyph::clockSwitch, pal::green.darker(150)},
        {"quick_navigation", glyph::grid, pal::sky.darker(140)},
        {"general_setting", glyph::sliders, pal::blue.darker(140)},
        {"time_part", glyph::hourglass, pal::violet.darker(150)},
    };
    for (const AppIcon &i : icons)
        w.save(QString("icons/%1.png").arg(i.name), appIcon(QString(i.name) == "G" ? 128 : 64, i.g, i.c));
    w.save("general/setting.png", appIcon(32, glyph::gear, pal::blue.darker(120)));
    w.save("general/A.png", dotImage(16, true));
    w.save("general/B.png", dotImage(16, false));
    w.save("general/former.png", arrowImage(QSize(24, 40), glyph::chevronLeft));
    w.save("general/next.png", arrowImage(QSize(24, 40), glyph::chevronRight));
    w.save("slider/up.png", iconTile(64, glyph::sunBig, pal::yellow, true, TileShape::Circle));
    w.save("slider/down.png", iconTile(64, glyph::sunSmall, pal::yellow, false, TileShape::Circle));
    w.save("slider/slider.png", sliderBar(QSize(380, 48)));
}

// One picture holding every image, scaled into equal cells with its path underneath.
bool writeSheet(const Writer &w, const QString &target, const QRegularExpression &only)
{
    QStringList files;
    for (const QString &f : w.files())
        if (only.match(f).hasMatch())
            files << f;
    const int cell = 120, label = 28, cols = 16;
    const int rows = qMax(1, int((files.size() + cols - 1) / cols));
    QImage sheet(cols * cell, rows * (cell + label), QImage::Format_RGB32);
    sheet.fill(QColor(0x55, 0x5b, 0x66));
    QPainter p;
    beginPainter(p, sheet);
    for (int i = 0; i < files.size(); ++i) {
        const QString &rel = files[i];
        const QImage img(w.root() + "/" + rel);
        const QRect box((i % cols) * cell, (i / cols) * (cell + label), cell, cell);
        const QImage small = img.scaled(box.size() - QSize(8, 8), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawImage(box.center() - QPoint(small.width() / 2, small.height() / 2), small);
        drawText(p, QRectF(box.left(), box.bottom(), cell, label), rel.mid(7), 8, Qt::white,
                 Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere);
    }
    p.end();
    return sheet.save(target, "PNG");
}

}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: %s <out-dir> [--sheet <file.png>]\n", argv[0]);
        return 2;
    }
    const QString out = args.at(1);
    QDir(out + "/images").removeRecursively();
    QDir(out + "/thumbs").removeRecursively();

    // Geometry agreed with the catalogue (setting.db): item sizes, part sizes, one-key button.
    const QList<ScreenSpec> sizes = {
        {"3.5_inch", QSize(320, 240), 64, QSize(320, 192), QSize(320, 240), 80, 40, 100, true},
        {"5.0_inch", QSize(480, 800), 96, QSize(480, 720), QSize(480, 720), 128, 64, 160, true},
        {"7.0_inch", QSize(800, 480), 96, QSize(800, 400), QSize(800, 400), 128, 64, 160, false},
    };
    Writer w(out);
    writeCommon(w);
    for (const ScreenSpec &s : sizes) {
        writeKnx(w, s);
        if (s.rs485)
            writeRs485(w, s);
    }
    if (!w.writeQrc()) {
        std::fprintf(stderr, "cannot write %s/images.qrc\n", qPrintable(out));
        return 1;
    }
    const int sheetAt = args.indexOf("--sheet");
    const int onlyAt = args.indexOf("--only");
    const QRegularExpression only(onlyAt > 0 && onlyAt + 1 < args.size() ? args.at(onlyAt + 1) : QString());
    if (sheetAt > 0 && sheetAt + 1 < args.size() && !writeSheet(w, args.at(sheetAt + 1), only)) {
        std::fprintf(stderr, "cannot write the contact sheet\n");
        return 1;
    }
    return 0;
}
