#pragma once

// A scene drawn into an image, and for the checks of a mark painted over an
// item's picture: the colours checked, pictures of one opaque colour, which
// hide whatever is painted under them, and the pixels of such a picture that
// a mark changed.

#include <QColor>
#include <QGraphicsScene>
#include <QImage>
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

} // namespace scenepicture
