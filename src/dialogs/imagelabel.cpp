/*
 * Shows the picture of a setting and lets a left click choose another. The click opens the icon
 * selection, whose answer comes back through sIconSave(), which shows the picture and emits
 * eImageChange(); setImage() alone stays silent.
 */
#include "dialogs/imagelabel.h"

#include "dialogs/windowhooks.h"
#include "items/placeholder.h"
#include "model/imagecache.h"

#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>

ImageLabel::ImageLabel(QWidget *parent, const QString &imageDir, int kind, const Panel_S &panel)
    : QLabel(parent), m_imageDir(imageDir), m_kind(kind), m_panel(panel)
{
    setFixedSize(64, 64);
}

void ImageLabel::setImage(const QString &path)
{
    // The path is kept even if the file cannot be read, so image() still returns it and
    // setStandIn() can load it again.
    m_path = path;
    // Decoded at the size shown, not whole; one that cannot be read shows
    // the stand-in, marked.
    const placeholder::Picture picture =
        path.isEmpty() ? placeholder::Picture()
                       : placeholder::load(path, m_standIn,
                                           [](const QString &file) { return ImageCache::thumbnail(file, 64); },
                                           QSize());
    m_missing = picture.missing;
    setPixmap(placeholder::shown(picture));
}

void ImageLabel::setStandIn(const QString &path)
{
    m_standIn = path;
    setImage(m_path);
}

void ImageLabel::sIconSave(QString path)
{
    setImage(path);
    emit eImageChange(path);
}

void ImageLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The selection may answer after the label is gone; the QPointer is then null and the answer
    // is dropped.
    QPointer<ImageLabel> self(this);
    IconChoiceFactory::open(this, m_kind, m_panel, [self](const QString &path) {
        if (self)
            self->sIconSave(path);
    });
}
