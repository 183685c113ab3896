#include "dialogs/imagelabel.h"

#include "dialogs/windowhooks.h"
#include "items/placeholder.h"
#include "model/imagecache.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

ImageLabel::ImageLabel(QWidget *parent, const QString &imageDir, int kind, const Panel_S &panel)
    : QLabel(parent), m_imageDir(imageDir), m_kind(kind), m_panel(panel)
{
    setFixedSize(64, 64);
}

void ImageLabel::setImage(const QString &path)
{
    m_path = path;
    // Decoded at the size shown, not whole.
    QPixmap picture = ImageCache::thumbnail(path, 64);
    m_missing = picture.isNull() && !path.isEmpty() && !m_standIn.isEmpty();
    if (m_missing) {
        picture = ImageCache::thumbnail(m_standIn, 64);
        if (!picture.isNull()) {
            QPainter painter(&picture);
            placeholder::paintMark(&painter, picture.rect());
        }
    }
    setPixmap(picture);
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
    QPointer<ImageLabel> self(this);
    IconChoiceFactory::open(this, m_kind, m_panel, [self](const QString &path) {
        if (self)
            self->sIconSave(path);
    });
}
