#pragma once

// The drag a palette row starts and a page scene takes: mime data of type
// MimeType whose bytes are, in QDataStream's default format, the control's
// picture path, the category row's caption, the control row's caption and
// the category row's index (qint32).

#include <QByteArray>
#include <QString>

class QMimeData;

namespace controldrag {

inline constexpr char MimeType[] = "application/x-dnditemdata";

struct Payload
{
    QString iconPath;
    QString category;
    QString control;
    qint32 categoryIndex = 0;
};

QByteArray encode(const Payload &payload);
// Fields that short data lacks stay empty (index 0).
Payload decode(const QByteArray &data);

// True when mime carries a palette drag.
bool carries(const QMimeData *mime);
// Puts the payload into mime.
void setPayload(QMimeData &mime, const Payload &payload);
// The payload mime carries; empty when it carries none.
Payload payloadOf(const QMimeData &mime);

} // namespace controldrag
