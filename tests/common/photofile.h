#pragma once

// A picture as a phone takes it, written for tests and benchmarks: smooth
// colour gradients with a little grain, large, as JPEG (or any format the
// toolkit writes) under any file name.

#include <QImage>
#include <QImageWriter>
#include <QSize>
#include <QString>

inline bool writePhoto(const QString &path, const QSize &size, const QByteArray &format = "JPEG")
{
    QImage image(size, QImage::Format_RGB32);
    const int w = size.width();
    const int h = size.height();
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int grain = int((uint(x) * 2654435761u ^ uint(y) * 40503u) >> 29);   // 0..7
            line[x] = qRgb(40 + 180 * x / w + grain, 60 + 150 * y / h + grain,
                           200 - 120 * (x + y) / (w + h) + grain);
        }
    }
    QImageWriter writer(path, format);
    writer.setQuality(85);
    return writer.write(image);
}
