/*
 * Packs a palette drag into the bytes of one mime format and unpacks it again: setPayload stores
 * what encode writes, and payloadOf hands those bytes to decode.
 */
#include "model/controldrag.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

namespace controldrag {

namespace {
QString mimeType() { return QString::fromLatin1(MimeType); }
} // namespace

QByteArray encode(const Payload &payload)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    // QDataStream writes no field names, so order and types must match the reads in decode.
    out << payload.iconPath << payload.category << payload.control << payload.categoryIndex;
    return data;
}

Payload decode(const QByteArray &data)
{
    Payload payload;
    QDataStream in(data);
    in >> payload.iconPath >> payload.category >> payload.control >> payload.categoryIndex;
    return payload;
}

bool carries(const QMimeData *mime)
{
    return mime && mime->hasFormat(mimeType());
}

void setPayload(QMimeData &mime, const Payload &payload)
{
    mime.setData(mimeType(), encode(payload));
}

Payload payloadOf(const QMimeData &mime)
{
    return decode(mime.data(mimeType()));
}

} // namespace controldrag
