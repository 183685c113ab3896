#pragma once

// What a control shows when its picture cannot be read (no such file, no
// image, not a regular file): its kind's default picture, at the size that
// picture has, with a marked frame over it, so the control keeps a size to
// be clicked, moved and edited. The record's picture path is left alone.

#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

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

// How a place reads its pictures (scaled, as a thumbnail, ...): a null
// pixmap when the file cannot be read.
using Reader = std::function<QPixmap(const QString &path)>;

// The picture in path as read reads it. When it cannot be read: the
// fallback picture read the same way, or, when that cannot be read either, a
// transparent pixmap of frameSize (none when frameSize is not valid).
// Without a fallback nothing stands in.
Picture load(const QString &path, const QString &fallback, const Reader &read, const QSize &frameSize);
// As above, the pictures scaled into target (aspect kept) when target is
// valid, else at their own size; the frame is target, or fallbackSize when
// target is invalid.
Picture load(const QString &path, const QString &fallback, const QSize &target,
             const QSize &fallbackSize);
// The pixmap to show: a missing picture's stand-in with the mark painted
// into it (a copy: pixmaps the cache shares stay unmarked).
QPixmap shown(const Picture &picture);
// The picture in path can be shown scaled into target (at its own size when
// target is invalid): what load() tells apart, asked of the same cache.
bool readable(const QString &path, const QSize &target);
// The size load() gives, from the files' headers, without decoding.
QSize size(const QString &path, const QString &fallback, const QSize &target,
           const QSize &fallbackSize);

// The mark drawn over a stand-in: a dashed red frame and its diagonals.
// Every place shows it through shown(); the controls, which draw themselves,
// paint it over their picture.
void paintMark(QPainter *painter, const QRect &rect);

} // namespace placeholder
