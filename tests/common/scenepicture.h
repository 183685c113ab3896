#pragma once

// A scene drawn into an image, and for the checks of a mark painted over an
// item's picture: the colours checked, pictures of one opaque colour, which
// hide whatever is painted under them, the pixels of such a picture that
// a mark changed, and the pixels of a mark that compare one item's with
// another's.

#include <QColor>
#include <QGraphicsScene>
#include <QImage>
#include <QStringList>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTest>
#include <QtGlobal>

namespace scenepicture {

// Rows of a "colour" column: the picture colours a mark is checked over,
// red among them (a red mark must still show on it).
inline void addColourRows()
{
    QTest::addColumn<QColor>("colour");
    QTest::newRow("green") << QColor(0, 160, 0);
    QTest::newRow("white") << QColor(Qt::white);
    QTest::newRow("red") << QColor(255, 0, 0);
    QTest::newRow("black") << QColor(Qt::black);
}

// Writes a picture of one opaque colour to path; false when it cannot.
inline bool writeOpaquePicture(const QString &path, const QSize &size, const QColor &colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture.save(path);
}

// The scene's rectangle drawn on black.
inline QImage render(QGraphicsScene *scene)
{
    const QRectF rect = scene->sceneRect();
    QImage image(rect.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    scene->render(&painter, QRectF(QPointF(0, 0), rect.size()), rect);
    return image;
}

// The pixels of rect in image that differ clearly from colour (by more than
// 60 summed over red, green and blue).
inline int changedPixels(const QImage &image, const QRect &rect, const QColor &colour)
{
    int changed = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int apart = qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green())
                + qAbs(c.blue() - colour.blue());
            if (apart > 60)
                ++changed;
        }
    }
    return changed;
}

// What a mark over the picture in rect changes at the least: a line around it.
inline int markAtLeast(const QRect &rect)
{
    return rect.width() + rect.height();
}

// The pixels across the left edge of rect, in its middle row: where a mark
// has its frame, its lining and its tint, and no text or picture of the
// items checked. Two marks of one look over one colour give the same pixels,
// whatever the sizes of their items.
inline QStringList markEdge(const QImage &image, const QRect &rect)
{
    QStringList edge;
    const int y = rect.top() + rect.height() / 2;
    for (int x = rect.left(); x < rect.left() + 6; ++x)
        edge << image.pixelColor(x, y).name(QColor::HexArgb);
    return edge;
}

} // namespace scenepicture
