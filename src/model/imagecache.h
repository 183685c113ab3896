#pragma once

// The images the program shows, each decoded once per file and size. A file on
// disk is known by its path, size and modification time, so a file replaced
// under the same name (a project image after a save) is read again; built-in
// images (":/...") are read once. Items share the pixmaps' data with the
// cache; the least recently used entries go when it passes its limit.
// GUI thread only; prefetch() reads files on a thread of its own. Only regular
// files and built-in images are read: anything else is a missing image.

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

namespace ImageCache {

// The image as its file holds it; a null pixmap when it cannot be read.
QPixmap pixmap(const QString &path);
// The image scaled into size (QImage::scaled's rules); null when unreadable.
// Unless the whole image is already read (or being read ahead), it is
// decoded at that size, scaled by the reader where the format allows, and
// only the scaled image is kept.
QPixmap scaled(const QString &path, const QSize &size, Qt::AspectRatioMode aspect,
               Qt::TransformationMode mode);
// The size of the image in path, read from the file's header (no decode);
// invalid when it cannot be read.
QSize imageSize(const QString &path);
// The size scaled() gives for path and size, without decoding.
QSize scaledSize(const QString &path, const QSize &size, Qt::AspectRatioMode aspect);
// Side of the square the shipped thumbnails of built-in images are scaled
// into (aspect kept, smoothly), as the palette and the icon dialog show them.
constexpr int ThumbnailSide = 64;
// The thumbnail shipped for a built-in image: ":/thumbs/<rel>" for
// ":/images/<rel>"; empty when the path is a file's or none is shipped.
QString thumbnailPath(const QString &path);
// The image scaled into a side x side square, aspect kept, smoothly. A
// built-in image with a thumbnail is taken from it (side at most
// ThumbnailSide) and never read whole; any other is scaled as scaled() does,
// a side below ThumbnailSide from the ThumbnailSide thumbnail.
QPixmap thumbnail(const QString &path, int side);
// Starts reading the images in paths on a worker thread (those larger than
// 2048 x 2048 are left to be decoded at the size they are shown); pixmap(), scaled()
// or thumbnail() of one of them later takes what was read, waits for a read
// under way, or reads the file itself when no worker has started on it yet.
// Paths already in the cache or on their way are skipped.
void prefetch(const QStringList &paths);
// Lets go of what prefetch() read or queued and nothing took.
void dropPrefetched();
// Lets go of the reads not started and waits for the one under way. Runs as
// the application object goes, so that no read outlives it; a program that
// never destroys its application object calls it before it ends.
void endReadAhead();
// Why the picture in path cannot be taken, in the user's words: it cannot
// be read (missing, no regular file, damaged or cut short: a JPEG or PNG
// whose data ends early is never shown in part), is no picture, or is larger
// than the decode limit (its full size counts: the panel decodes it whole);
// empty when it can. Decodes at most a thumbnail.
QString problem(const QString &path);
// Image files read so far, by prefetch() or on a miss of the cache.
qint64 decodeCount();
// Bytes of the pixels the cache keeps.
qint64 keptBytes();
// Picture sizes read from file headers that are kept (the most recently
// asked, up to a fixed number).
qsizetype keptSizes();
// Forgets every image, read or on its way (the pixmaps handed out stay valid).
void clear();

} // namespace ImageCache
