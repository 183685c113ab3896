#include "dialogs/imagelabel.h"

#include "dialogs/windowhooks.h"
#include "model/regularfile.h"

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
    m_path = path;
    const QPixmap pixmap = QPixmap::fromImage(regularfile::image(path));
    setPixmap(pixmap.isNull() ? QPixmap()
                              : pixmap.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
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
