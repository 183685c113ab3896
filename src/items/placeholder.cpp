#include "items/placeholder.h"

#include "model/imagecache.h"
#include "model/knxcodes.h"
#include "model/panelparameter.h"

#include <QPainter>
#include <QPen>

namespace placeholder {

namespace {

QPixmap read(const QString &path, const QSize &target)
{
    if (path.isEmpty())
        return QPixmap();
    // Aspect is kept, so the result may be smaller than target: a 200x100 picture in a 50x50
    // target becomes 50x25. A target with a zero or negative side means the picture's own size.
    if (target.isValid() && !target.isEmpty())
        return ImageCache::scaled(path, target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return ImageCache::pixmap(path);
}

QSize readSize(const QString &path, const QSize &target)
{
    if (path.isEmpty())
        return QSize();
    if (target.isValid() && !target.isEmpty())
        return ImageCache::scaledSize(path, target, Qt::KeepAspectRatio);
    return ImageCache::imageSize(path);
}

bool usable(const QSize &size)
{
    // QSize(0, 0) is valid for Qt but empty, hence the second test.
    return size.isValid() && !size.isEmpty();
}

QSize frameSize(const QSize &target, const QSize &fallbackSize)
{
    return usable(target) ? target : fallbackSize;
}

} // namespace

QString defaultPicture(int itemType)
{
    const PanelParameter *catalogue = PanelParameter::getInstance();
    switch (itemType) {
    case SwitchItemType:
        return catalogue->getDefaultSwitchIcon();
    case DimmingItemType:
        return catalogue->getDefaultDimmingIcon();
    case CurtainItemType:
        return catalogue->getDefaultCurtainIcon();
    case SceneItemType:
        return catalogue->getDefaultSceneIcon();
    case CustomItemType:
        return catalogue->getDefaultCustomizeIcon();
    case ThermostatItemType:
        return catalogue->getDefaultHvacIcon();
    case AirCondictionItemType:
        return catalogue->getDefaultAircondictionIcon();
    case BgMusicItemType:
        return catalogue->getDefaultBgMusicIcon();
    case AirMeterItemType:
        return catalogue->getDefaultAirMeterIcon();
    case RgbItemType:
        return catalogue->getDefaultIconByName(QStringLiteral("RGB"));
    case CatalogueItemType:
        return catalogue->getDefaultCatalogueIcon();
    case CurtainOpenItemType:
        return catalogue->getDefaultCurtainOpenIcon();
    case CurtainCloseItemType:
        return catalogue->getDefaultCurtainCloseIcon();
    case CurtainStopItemType:
        return catalogue->getDefaultCurtainStopIcon();
    default:
        return QString();
    }
}

bool readable(const QString &path, const QSize &target)
{
    return !read(path, target).isNull();
}

Picture load(const QString &path, const QString &fallback, const Reader &readPicture, const QSize &frame)
{
    Picture picture{readPicture(path), false};
    if (!picture.pixmap.isNull() || fallback.isEmpty())
        return picture;
    picture.missing = true;
    if (fallback != path)
        picture.pixmap = readPicture(fallback);
    if (picture.pixmap.isNull() && usable(frame)) {
        picture.pixmap = QPixmap(frame);
        // A new QPixmap holds undefined pixels until it is filled.
        picture.pixmap.fill(Qt::transparent);
    }
    return picture;
}

Picture load(const QString &path, const QString &fallback, const QSize &target,
             const QSize &fallbackSize)
{
    // The lambda may hold target by reference because the reader is called only before load()
    // returns.
    return load(path, fallback, [&target](const QString &file) { return read(file, target); },
                frameSize(target, fallbackSize));
}

QPixmap shown(const Picture &picture)
{
    if (!picture.missing || picture.pixmap.isNull())
        return picture.pixmap;
    QPixmap marked = picture.pixmap;
    QPainter painter(&marked);
    paintMark(&painter, marked.rect());
    return marked;
}

QSize size(const QString &path, const QString &fallback, const QSize &target,
           const QSize &fallbackSize)
{
    const QSize own = readSize(path, target);
    // Without a fallback the unusable size itself is returned, so callers can get an invalid or
    // empty QSize.
    if (usable(own) || fallback.isEmpty())
        return own;
    const QSize standIn = fallback != path ? readSize(fallback, target) : QSize();
    return usable(standIn) ? standIn : frameSize(target, fallbackSize);
}

void paintMark(QPainter *painter, const QRect &rect)
{
    if (rect.isEmpty())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(QColor(220, 0, 0), 2, Qt::DashLine);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // The inset keeps the 2-pixel pen inside rect: for 10x10 at the origin the frame is 8x8 at (1,
    // 1), and its lines cover 0 to 2 and 8 to 10.
    const QRect frame = rect.adjusted(1, 1, -1, -1);
    painter->drawRect(frame);
    pen.setStyle(Qt::SolidLine);
    pen.setWidth(1);
    painter->setPen(pen);
    painter->drawLine(frame.topLeft(), frame.bottomRight());
    painter->drawLine(frame.topRight(), frame.bottomLeft());
    painter->restore();
}

} // namespace placeholder
