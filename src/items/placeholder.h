#pragma once

// What a control shows when its picture cannot be read (no such file, no
// image, not a regular file): its kind's default picture, at the size that
// picture has, with a marked frame over it, so the control keeps a size to
// be clicked, moved and edited. The record's picture path is left alone.

#include <QPixmap>
#include <QSize>
#include <QString>

class QPainter;
class QRect;

namespace placeholder {

// The default picture of the control kind with the graphics-item type code
// (the curtain's buttons and the catalogue page's buttons included); empty
// for any other code.
QString defaultPicture(int itemType);

struct Picture
{
    QPixmap pixmap;
    // The path could not be read: pixmap is the stand-in.
    bool missing = false;
};

// The picture in path, scaled into target (aspect kept) when target is
// valid, else at its own size. When it cannot be read: the fallback picture
// read the same way, or, when that cannot be read either, a transparent
// pixmap of target (of fallbackSize when target is invalid). Without a
// fallback (an item of no control kind) nothing stands in.
Picture load(const QString &path, const QString &fallback, const QSize &target,
             const QSize &fallbackSize);
// The picture in path can be shown scaled into target (at its own size when
// target is invalid): what load() tells apart, asked of the same cache.
bool readable(const QString &path, const QSize &target);
// The size load() gives, from the files' headers, without decoding.
QSize size(const QString &path, const QString &fallback, const QSize &target,
           const QSize &fallbackSize);

// The mark drawn over a stand-in: a dashed red frame and its diagonals.
void paintMark(QPainter *painter, const QRect &rect);

} // namespace placeholder
